#pragma once

#include "framework/panels/FamilyListModel.h"

// A pupil's homework events in the context panel: "Typ" ("Hausaufgaben", "Material", "Email"),
// "gez." (shown later or not), "Wert", "Kurs" and "Datum".
class ListModelHausaufgaben : public FamilyListModel<ListModelHausaufgaben>
{
    Q_OBJECT

public:
    using FamilyListModel::FamilyListModel;

    // "Wert" with one decimal at the most: "1", "0.5", "-3"; an empty or unreadable value is "0".
    static QString wertText(const QString& wert);
    static const QList<Column> columns;
};
