#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"

class MyYesNoWidget;
class QCheckBox;

// The editor of one attendance event: type, day, hours or minutes, excused or never to be
// excused, whether it counts, time, course and reason. "Entschuldigt" and "Nie entschuldigen"
// exclude each other; the editor folds the second into "Entschuldigt" = "nie" when it saves.
class VorfallEdit_Anwesenheit : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Anwesenheit(const QString& id, const QString& appName, const QString& bereich,
                            const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~VorfallEdit_Anwesenheit() override;

    void createFields() override;
    void attributeChanged(const QString& attribute, const QString& value, QObject* sender) override;

    MyYesNoWidget* entschuldigtWidget() const { return m_entschuldigt; }
    QCheckBox* nieCheckBox() const { return m_nie; }

public slots:
    void vorfallUebernehmen(bool closeAndUpdate) override;

private:
    MyYesNoWidget* m_entschuldigt = nullptr;
    QCheckBox* m_nie = nullptr;
    QString m_storedEntschuldigt;
};
