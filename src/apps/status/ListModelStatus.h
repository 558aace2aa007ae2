#pragma once

#include "framework/panels/FamilyListModel.h"

// A pupil's status events: "Status" (the mark's name), "Kurs" and "Datum".
class ListModelStatus : public FamilyListModel<ListModelStatus>
{
    Q_OBJECT

public:
    using FamilyListModel::FamilyListModel;

    static const QList<Column> columns;
};
