/*
 * Reports an empty model throughout: no rows, no columns, invalid indexes and invalid data, which
 * keeps the answers consistent with each other.
 */
#include "model/PassiveItemModel.h"

QModelIndex PassiveItemModel::index(int, int, const QModelIndex&) const
{
    return QModelIndex();
}

QModelIndex PassiveItemModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int PassiveItemModel::rowCount(const QModelIndex&) const
{
    return 0;
}

int PassiveItemModel::columnCount(const QModelIndex&) const
{
    return 0;
}

QVariant PassiveItemModel::data(const QModelIndex&, int) const
{
    return QVariant();
}
