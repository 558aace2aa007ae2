#include "framework/table/TableCell.h"

#include "framework/table/AppTabelle.h"

#include <QMap>

QVariant* TableCell::slot(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return &m_display;
    case Qt::BackgroundRole:
        return &m_background;
    case Qt::ForegroundRole:
        return &m_foreground;
    case Qt::TextAlignmentRole:
        return &m_alignment;
    case AppTabelle::PersonIdRole:
        return &m_id;
    case AppTabelle::ColumnKeyRole:
        return &m_key;
    case AppTabelle::ExtraRole:
        return &m_extra;
    case AppTabelle::SortRole:
        return &m_sort;
    default:
        return nullptr;
    }
}

const QVariant* TableCell::slot(int role) const
{
    return const_cast<TableCell*>(this)->slot(role);
}

QVariant TableCell::data(int role) const
{
    if (const QVariant* value = slot(role))
        return *value;
    for (const QPair<int, QVariant>& other : m_other) {
        if (other.first == role)
            return other.second;
    }
    return QVariant();
}

void TableCell::setData(const QVariant& value, int role)
{
    if (QVariant* own = slot(role)) {
        *own = value;
        return;
    }
    for (int i = 0; i < m_other.size(); ++i) {
        if (m_other.at(i).first == role) {
            if (value.isValid())
                m_other[i].second = value;
            else
                m_other.remove(i);
            return;
        }
    }
    if (value.isValid())
        m_other.append(qMakePair(role, value));
}

QMap<int, QVariant> TableCell::itemData() const
{
    QMap<int, QVariant> roles;
    for (int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole),
                     int(Qt::TextAlignmentRole), int(AppTabelle::PersonIdRole),
                     int(AppTabelle::ColumnKeyRole), int(AppTabelle::ExtraRole), int(AppTabelle::SortRole)}) {
        const QVariant value = *slot(role);
        if (value.isValid())
            roles.insert(role, value);
    }
    for (const QPair<int, QVariant>& other : m_other)
        roles.insert(other.first, other.second);
    return roles;
}
