#pragma once

#include "framework/KursVorfallEdit.h"

// The editor of one counting event: its "Wert" ("Einzelwert"), date, time and course.
class VorfallEdit_Zaehlen : public KursVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Zaehlen(const QString& id, const QString& appName, const QString& bereich, const QString& vorfallId,
                        MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                        QObject* owner, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VorfallEdit_Zaehlen() override;

    // A new counting event with "Wert" 0 for the editor; empty when none could be made.
    static QString createNew(MyModel* model, const QString& id, const QString& appName, const QString& bereich);

protected:
    void addValueRow(const QString& value) override;
};
