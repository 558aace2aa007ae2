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
//
// The roles every cell of a row has alike (the row id, the extra value, the colour of the text, the
// alignment) are held once for the row, in a TableCell::RowPart the table model keeps; a cell that
// is given another value for one of them keeps that value beside.
class TableCell
{
public:
    static constexpr Qt::ItemFlags DefaultFlags =
        Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                      Qt::ItemIsDropEnabled);

    // The roles a row's cells share, held by the table model for as long as its cells live.
    struct RowPart
    {
        QVariant id;
        QVariant extra;
        QVariant foreground;
        QVariant alignment;
    };

    // A value counts as the same as the toolkit's item models count it: the same type and value.
    static bool sameValue(const QVariant& a, const QVariant& b)
    {
        return a.isValid() == b.isValid() && (!a.isValid() || (a.userType() == b.userType() && a == b));
    }

    // The same and telling apart what reads alike: a null text and an empty one.
    static bool identical(const QVariant& a, const QVariant& b)
    {
        return sameValue(a, b) && a.isNull() == b.isNull();
    }

    TableCell() = default;
    // A cell of the roles every table cell has, made at once.
    TableCell(const QVariant& display, const QVariant& background, const QVariant& key, const QVariant& sort,
              const RowPart* row)
        : m_display(display), m_background(background), m_key(key), m_sort(sort), m_row(row)
    {
    }

    QVariant data(int role = Qt::DisplayRole) const;
    // The value of a role as the cell holds it, without a copy; null where the cell holds none.
    const QVariant* find(int role) const;
    void setData(const QVariant& value, int role);
    // The roles that hold a value, as the toolkit's item models list them.
    QMap<int, QVariant> itemData() const;
    // Whether the cell holds a role beyond those every table cell has (a font, a picture, a size),
    // or a value of its own for one its row shares.
    bool hasOtherRoles() const { return !m_other.isEmpty(); }

    QString text() const { return data(Qt::DisplayRole).toString(); }
    QBrush background() const { return qvariant_cast<QBrush>(data(Qt::BackgroundRole)); }
    QBrush foreground() const { return qvariant_cast<QBrush>(data(Qt::ForegroundRole)); }

    Qt::ItemFlags flags() const { return m_flags; }
    void setFlags(Qt::ItemFlags flags) { m_flags = flags; }
    bool isEditable() const { return m_flags & Qt::ItemIsEditable; }
    void setEditable(bool editable) { m_flags.setFlag(Qt::ItemIsEditable, editable); }

private:
    QVariant* slot(int role);
    const QVariant* rowSlot(int role) const;
    const QVariant* other(int role) const;

    QVariant m_display;
    QVariant m_background;
    QVariant m_key;
    QVariant m_sort;
    const RowPart* m_row = nullptr;
    // Roles beyond the cell's own and its row's, and the row's roles this cell holds otherwise (an
    // invalid value: this cell has none of it).
    QVector<QPair<int, QVariant>> m_other;
    Qt::ItemFlags m_flags = DefaultFlags;
};

using TableRow = QVector<TableCell>;
Q_DECLARE_TYPEINFO(TableCell, Q_MOVABLE_TYPE);
