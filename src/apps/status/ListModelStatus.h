#pragma once

#include "framework/VorfallListModel.h"

class MyModel;

// A pupil's status events: "Status", "Kurs" and "Datum".
class ListModelStatus : public VorfallListModel
{
    Q_OBJECT

public:
    ListModelStatus(const QString& appName, const QString& kursName, const QString& personId, MyModel* model,
                    int rowHeight, QObject* parent = nullptr);
    ~ListModelStatus() override;

    void addVorfall(const QString& vorfallId, const QString& statusname, const QString& kurs,
                    const QDateTime& dateTime, int rowHeight);
};
