#pragma once

#include "framework/VorfallListModel.h"

class MyModel;

// A pupil's counting events: "Wert", "+/-" ("auf", "ab" or "-"), "Kurs" and "Datum".
class ListModelZaehlen : public VorfallListModel
{
    Q_OBJECT

public:
    ListModelZaehlen(const QString& appName, const QString& kursName, const QString& personId, MyModel* model,
                     int rowHeight, QObject* parent = nullptr);
    ~ListModelZaehlen() override;

    void addVorfall(const QString& vorfallId, const QString& wert, const QString& direction, const QString& kurs,
                    const QDateTime& dateTime, int rowHeight);
    static QString direction(const QString& wert);
};
