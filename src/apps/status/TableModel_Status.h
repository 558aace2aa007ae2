#pragma once

#include "framework/table/FamilyTableModel.h"

// The status App's table: the cached mark as "Aktueller Status" and per date the "Statusname" of
// the pupil's last event, each in the colour of its mark.
class TableModel_Status : public FamilyTableModel<TableModel_Status>
{
    Q_OBJECT

public:
    using FamilyTableModel::FamilyTableModel;

    static const Family family;
};
