#pragma once

#include "framework/table/FamilyTableModel.h"

// The counting App's table: the cached counter as "Aktueller Stand", coloured by the thresholds,
// and per date the "Wert" of the pupil's last event, sorted highest first.
class TableModel_Zaehlen : public FamilyTableModel<TableModel_Zaehlen>
{
    Q_OBJECT

public:
    using FamilyTableModel::FamilyTableModel;

    static const Family family;
};
