#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"

#include <QTime>

// The lesson editor of the attendance App: whether the running lesson is a single or a double
// lesson and when it began. "Ok" stores the lesson by hand in the App's settings, where it holds
// until the lesson is over, and announces it; no event is written.
class VorfallEdit_EinzelDoppel : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_EinzelDoppel(const QString& id, const QString& appName, const QString& bereich,
                             const QString& vorfallId, const Stores& stores, const QTime& beginn,
                             bool doppelstunde, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~VorfallEdit_EinzelDoppel() override;

    void createFields() override;

signals:
    void updateStundenStatus(QTime beginn, bool doppelstunde);

public slots:
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallUebernehmen() { vorfallUebernehmen(true); }

private:
    QTime m_beginn;
    bool m_doppelstunde;
    // The values the editor opened with.
    QHash<QString, QString> m_suggested;
};
