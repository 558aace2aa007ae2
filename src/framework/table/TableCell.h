#pragma once

#include <QBrush>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// One cell of an App table as its model keeps it: the values of the roles the views, delegates and
// exports read, held in place, and any other role beside them. A value type, so that a table of
// thousands of cells is a few vectors rather than an object per cell. Qt::EditRole is the display
// role, as in the toolkit's item models; an invalid value removes the role.
class TableCell
{
public:
    static constexpr Qt::ItemFlags DefaultFlags =
        Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                      Qt::ItemIsDropEnabled);

    TableCell() = default;
    // A cell of the roles every table cell has, made at once.
    TableCell(const QVariant& display, const QVariant& background, const QVariant& foreground,
              const QVariant& alignment, const QVariant& id, const QVariant& key, const QVariant& extra,
              const QVariant& sort)
        : m_display(display), m_background(background), m_foreground(foreground), m_alignment(alignment),
          m_id(id), m_key(key), m_extra(extra), m_sort(sort)
    {
    }

    QVariant data(int role = Qt::DisplayRole) const;
    void setData(const QVariant& value, int role);
    // The roles that hold a value, as the toolkit's item models list them.
    QMap<int, QVariant> itemData() const;

    QString text() const { return data(Qt::DisplayRole).toString(); }
    QBrush background() const { return qvariant_cast<QBrush>(data(Qt::BackgroundRole)); }
    QBrush foreground() const { return qvariant_cast<QBrush>(data(Qt::ForegroundRole)); }

    Qt::ItemFlags flags() const { return m_flags; }
    void setFlags(Qt::ItemFlags flags) { m_flags = flags; }
    bool isEditable() const { return m_flags & Qt::ItemIsEditable; }
    void setEditable(bool editable) { m_flags.setFlag(Qt::ItemIsEditable, editable); }

private:
    QVariant* slot(int role);
    const QVariant* slot(int role) const;

    QVariant m_display;
    QVariant m_background;
    QVariant m_foreground;
    QVariant m_alignment;
    QVariant m_id;
    QVariant m_key;
    QVariant m_extra;
    QVariant m_sort;
    QVector<QPair<int, QVariant>> m_other;
    Qt::ItemFlags m_flags = DefaultFlags;
};

using TableRow = QVector<TableCell>;
Q_DECLARE_TYPEINFO(TableCell, Q_MOVABLE_TYPE);
