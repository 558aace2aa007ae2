#pragma once

#include <QStandardItem>
#include <QStandardItemModel>

// Whether the cells of one row of an import table can be selected: a row chosen for the import or
// kept out of it as a whole.
inline void setStandardRowSelectable(QStandardItemModel& model, int row, bool selectable)
{
    for (int c = 0; c < model.columnCount(); ++c)
        if (QStandardItem* cell = model.item(row, c))
            cell->setSelectable(selectable);
}
