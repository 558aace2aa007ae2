#pragma once

#include "framework/panels/VorfallListModel.h"

class MyModel;

// A pupil's attendance events in the context panel: "Typ" ("Fehlstd." or "Versp."), "E/S" (the
// excuse letter), "Dauer" (hours or minutes with the unit), "Kurs" and "Datum".
class ListModelAnwesenheit : public VorfallListModel
{
    Q_OBJECT

public:
    // An empty course title lists the events of all the pupil's courses.
    ListModelAnwesenheit(const QString& kursName, const QString& personId, MyModel* model, int rowHeight,
                         QObject* parent = nullptr);
    ~ListModelAnwesenheit() override;

    // "E" excused, "-" never to be excused, empty otherwise; "S" for school reasons ("Zählbar"
    // other than "ja") replaces either.
    static QString excuseLetter(const QHash<QString, QString>& event);
};
