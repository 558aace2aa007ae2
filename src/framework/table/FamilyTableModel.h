#pragma once

#include "framework/Stores.h"

#include "framework/table/EventTableModel.h"

#include <QGraphicsScene>

// The table model of an App family that states its table in Table::family (an EventTableModel::Family).
// The family's table class derives from it with its own name and takes its constructor over.
template <class Table> class FamilyTableModel : public EventTableModel
{
public:
    FamilyTableModel(const QString& appName, const QString& kursName, const Stores& stores,
                     QObject* parent = nullptr, bool withNotes = true)
        : EventTableModel(Table::family, withNotes, appName, kursName, stores, parent)
    {
        buildTable();
    }
};
