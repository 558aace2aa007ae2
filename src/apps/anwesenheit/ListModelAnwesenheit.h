#pragma once

#include "framework/panels/FamilyListModel.h"

// A pupil's attendance events in the context panel: "Typ" ("Fehlstd." or "Versp."), "E/S" (the
// excuse letter), "Dauer" (hours or minutes with the unit), "Kurs" and "Datum".
class ListModelAnwesenheit : public FamilyListModel<ListModelAnwesenheit>
{
    Q_OBJECT

public:
    using FamilyListModel::FamilyListModel;

    // "E" excused, "-" never to be excused, empty otherwise; "S" for school reasons ("Zählbar"
    // other than "ja") replaces either.
    static QString excuseLetter(const QHash<QString, QString>& event);
    static const QList<Column> columns;
};
