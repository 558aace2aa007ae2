#pragma once

#include "framework/Stores.h"

#include "framework/table/EventBlockColumns.h"
#include "framework/table/TableCell.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <deque>
#include <optional>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;

// The base of the Apps' table models: one row per person (or course) read from the stores, the
// columns named by a key (role 258) with a long and a short header label. An App family adds its
// column enum, its rows and its cells; the base keeps the labels, builds the cells with the roles
// every view, delegate and export reads, and turns store changes into the model's signals:
// reload() is a reset, updateRow() a change, an insertion or a removal of one row.
//
// The model serves the cells from the rows it built, held as values: a table of thousands of
// cells is opened without an item object per cell. Cells can be edited through setData as in the
// toolkit's item models (a change of a value is one dataChanged of that cell).
//
// The stores emit nothing; the App calls these after it has written to a store.
class AppTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct ColumnInfo
    {
        QString key;
        QString longLabel;
        QString shortLabel;
    };

    AppTableModel(const QString& appName, const QString& kurs, const Stores& stores,
                  QObject* parent = nullptr);
    ~AppTableModel() override;

    QString appName() const { return m_appName; }
    QString kurs() const { return m_kurs; }

    void setShortLabels(bool shortLabels);
    bool shortLabels() const { return m_shortLabels; }
    QList<ColumnInfo> columns() const { return m_columns; }
    // -1 when no column has that key.
    int columnOfKey(const QString& key) const;
    QString keyOfColumn(int column) const;
    QString rowId(int row) const;
    // -1 when no row has that id.
    int rowOfId(const QString& id) const;

    // Builds the whole table afresh from the stores, as one reset.
    void reload();
    // The row of id afresh from the stores: changed cells are reported as changes, a new row is
    // appended, a row whose id no longer belongs is removed. A row that needs other columns than
    // the table has makes the whole table reload.
    void updateRow(const QString& id);
    void removeRowOf(const QString& id);

    // The cell as the model holds it; null outside the table.
    const TableCell* item(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // A cell with the roles of the Apps' tables: the row id (257), the column key (258), an extra
    // value (259, when valid) and the sort key (266; the display text when invalid), in the colours
    // of the colour scheme.
    TableCell makeCell(const QVariant& display, const QString& rowId, const QString& key,
                       const QVariant& sortKey = QVariant(), const QVariant& extra = QVariant()) const;
    // The same for a cell of a column of the table as it is built, for a row of thousands of cells:
    // the row id as the row's cells share it, the column's key as the column's cells share it.
    TableCell makeCell(const QVariant& display, const QVariant& rowId, int column,
                       const QVariant& sortKey = QVariant(), const QVariant& extra = QVariant()) const;

    // The three blocks of event columns of a marks table (by date, by occasion, in stored order)
    // as the table is built now, for a table that has them; the base has none.
    virtual std::optional<EventBlockColumns> eventBlocks() const;

protected:
    // The columns of the table; may depend on the data (read when the table is built).
    virtual QList<ColumnInfo> buildColumns() = 0;
    // The row ids in their first order.
    virtual QStringList buildRowIds() = 0;
    // The cells of one row, one per column.
    virtual TableRow buildRow(const QString& id) = 0;
    // Builds the table on construction of the derived model; call from its constructor.
    void build();
    // The alignment of every column title, kept when the table is built afresh.
    void setHeaderAlignment(Qt::Alignment alignment);

    QString m_appName;
    QString m_kurs;
    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    MyPrefModel* m_prefs;
    QObject* m_owner;

private:
    void fill();
    void applyLabels();
    void appendRow(const TableRow& cells);
    TableCell newCell(const QVariant& display, const QVariant& rowId, const QVariant& key,
                      const QVariant& sortKey, const QVariant& extra) const;

    QList<ColumnInfo> m_columns;
    // The columns' keys as the cells hold them.
    QVector<QVariant> m_columnKeys;
    QVariant m_headerAlignment;
    QVector<TableRow> m_rows;
    // The roles of the column titles, the label under the display role.
    QVector<QMap<int, QVariant>> m_headers;
    bool m_shortLabels = false;
    mutable QBrush m_backgroundBrush;
    mutable QBrush m_foregroundBrush;
    // The two brushes as the cells hold them.
    mutable QVariant m_background;
    mutable QVariant m_foreground;
    // What the cells of a row share; never moved while the cells live (until the table is built
    // afresh). The last one made serves the next cell of the same row.
    mutable std::deque<TableCell::RowPart> m_rowParts;
};
