#pragma once

#include "framework/editor/AbstractVorfallEdit.h"

// The editor of one plus/minus mark: the mark, the occasion, whether the signed mark was shown,
// date, time and course. Saving, deleting and discarding are the base's; the event is addressed
// under its own course, whatever scope the caller passed.
class VorfallEdit_PlusMinus : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_PlusMinus(QString id, QString appName, QString bereich, QString vorfallId, MyModel* model,
                          MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel, QObject* owner,
                          QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VorfallEdit_PlusMinus() override;

    void createFields() override;
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;

    // The scope under which the event is read and written.
    QString scope() const { return bereich; }
};
