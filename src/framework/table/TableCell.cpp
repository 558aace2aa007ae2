/*
 * Holds a cell's values by role in three places: slots of its own, the values shared by its row,
 * and the list m_other for the rest. find() looks in the slots, then in m_other, then in the row,
 * so an entry in m_other hides the row's value. setData() keeps that list short by storing only
 * what differs from the row.
 */
#include "framework/table/TableCell.h"

#include "framework/table/AppTabelle.h"

#include <QMap>

namespace {
// The roles every cell has, in the order the toolkit's item models list them.
const int CellRoles[] = {Qt::DisplayRole,       Qt::BackgroundRole,       Qt::ForegroundRole,
                         Qt::TextAlignmentRole, AppTabelle::PersonIdRole, AppTabelle::ColumnKeyRole,
                         AppTabelle::ExtraRole, AppTabelle::SortRole};

// The roles whose values rowSlot() takes from the row.
bool isRowRole(int role)
{
    return role == Qt::ForegroundRole || role == Qt::TextAlignmentRole || role == AppTabelle::PersonIdRole ||
           role == AppTabelle::ExtraRole;
}
} // namespace

QVariant* TableCell::slot(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    // Both roles share one value, so setting either changes the other.
    case Qt::EditRole:
        return &m_display;
    case Qt::BackgroundRole:
        return &m_background;
    case AppTabelle::ColumnKeyRole:
        return &m_key;
    case AppTabelle::SortRole:
        return &m_sort;
    default:
        return nullptr;
    }
}

const QVariant* TableCell::rowSlot(int role) const
{
    // A cell without a row has no shared values.
    if (!m_row)
        return nullptr;
    switch (role) {
    case Qt::ForegroundRole:
        return &m_row->foreground;
    case Qt::TextAlignmentRole:
        return &m_row->alignment;
    case AppTabelle::PersonIdRole:
        return &m_row->id;
    case AppTabelle::ExtraRole:
        return &m_row->extra;
    default:
        return nullptr;
    }
}

const QVariant* TableCell::other(int role) const
{
    for (const QPair<int, QVariant>& other : m_other) {
        if (other.first == role)
            return &other.second;
    }
    return nullptr;
}

const QVariant* TableCell::find(int role) const
{
    // The cast only lets slot() serve here too; nothing is written. An own slot is returned even
    // when its value is invalid.
    if (const QVariant* value = const_cast<TableCell*>(this)->slot(role))
        return value;
    if (const QVariant* value = m_other.isEmpty() ? nullptr : other(role))
        return value;
    return rowSlot(role);
}

QVariant TableCell::data(int role) const
{
    const QVariant* value = find(role);
    return value ? *value : QVariant();
}

void TableCell::setData(const QVariant& value, int role)
{
    // An invalid value simply empties the slot.
    if (QVariant* own = slot(role)) {
        *own = value;
        return;
    }
    const bool rowRole = isRowRole(role);
    for (int i = 0; i < m_other.size(); ++i) {
        if (m_other.at(i).first != role)
            continue;
        // A value of the row's own is the row's again; an invalid one stays beside it as "none".
        const QVariant* shared = rowRole ? rowSlot(role) : nullptr;
        // With a black foreground in the row, setting red adds an entry and setting black again
        // removes it. Setting an invalid value keeps an entry, because without it find() would
        // give the row's black.
        if (shared ? identical(*shared, value) : (!rowRole && !value.isValid()))
            m_other.remove(i);
        else
            m_other[i].second = value;
        return;
    }
    if (rowRole) {
        const QVariant* shared = rowSlot(role);
        // Without a row an invalid value needs no entry, since find() gives nothing anyway.
        if (shared ? !identical(*shared, value) : value.isValid())
            m_other.append(qMakePair(role, value));
        return;
    }
    if (value.isValid())
        m_other.append(qMakePair(role, value));
}

QMap<int, QVariant> TableCell::itemData() const
{
    QMap<int, QVariant> roles;
    // Invalid values are left out. The edit role is not in the list, so its value appears only
    // under the display role.
    for (int role : CellRoles) {
        const QVariant* value = find(role);
        if (value && value->isValid())
            roles.insert(role, *value);
    }
    // Adds the roles outside CellRoles; a row role met again here only gets the same value once
    // more.
    for (const QPair<int, QVariant>& other : m_other) {
        if (other.second.isValid())
            roles.insert(other.first, other.second);
    }
    return roles;
}
