#pragma once

#include "framework/panels/FamilyListModel.h"

// A pupil's counting events: "Wert", "+/-" ("auf", "ab" or "-"), "Kurs" and "Datum".
class ListModelZaehlen : public FamilyListModel<ListModelZaehlen>
{
    Q_OBJECT

public:
    using FamilyListModel::FamilyListModel;

    static QString direction(const QString& wert);
    static const QList<Column> columns;
};
