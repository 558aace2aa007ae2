#pragma once

#include "framework/KursVorfallEdit.h"

// The editor of one status event: its "Statusname" among the App's marks, date, time and course.
class VorfallEdit_Status : public KursVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Status(const QString& id, const QString& appName, const QString& bereich, const QString& vorfallId,
                       MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                       QObject* owner, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VorfallEdit_Status() override;

    // A new status event at the first mark for the editor; empty when none could be made.
    static QString createNew(MyModel* model, const QString& id, const QString& appName, const QString& bereich);

protected:
    void addValueRow(const QString& value) override;
};
