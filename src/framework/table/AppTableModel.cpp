#include "framework/table/AppTableModel.h"

#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QBrush>
#include <QSignalBlocker>

AppTableModel::AppTableModel(const QString& appName, const QString& kurs, const Stores& stores,
                             QObject* parent)
    : QStandardItemModel(parent), m_appName(appName), m_kurs(kurs), m_model(stores.model),
      m_roomModel(stores.roomModel), m_schedModel(stores.schedModel), m_prefs(stores.prefModel),
      m_owner(stores.scene)
{
}

AppTableModel::~AppTableModel() = default;

std::optional<EventBlockColumns> AppTableModel::eventBlocks() const
{
    return std::nullopt;
}

void AppTableModel::build()
{
    reload();
}

void AppTableModel::setShortLabels(bool shortLabels)
{
    m_shortLabels = shortLabels;
    applyLabels();
}

void AppTableModel::applyLabels()
{
    for (int c = 0; c < m_columns.size() && c < columnCount(); ++c) {
        const ColumnInfo& column = m_columns.at(c);
        setHeaderData(c, Qt::Horizontal, m_shortLabels ? column.shortLabel : column.longLabel,
                      Qt::DisplayRole);
    }
}

int AppTableModel::columnOfKey(const QString& key) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns.at(c).key == key)
            return c;
    }
    return -1;
}

QString AppTableModel::keyOfColumn(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).key : QString();
}

QString AppTableModel::rowId(int row) const
{
    const QStandardItem* cell = item(row, 0);
    return cell ? cell->data(AppTabelle::PersonIdRole).toString() : QString();
}

int AppTableModel::rowOfId(const QString& id) const
{
    for (int r = 0; r < rowCount(); ++r) {
        if (rowId(r) == id)
            return r;
    }
    return -1;
}

void AppTableModel::fill()
{
    m_columns = buildColumns();
    setColumnCount(m_columns.size());
    const QStringList ids = buildRowIds();
    for (const QString& id : ids) {
        QList<QStandardItem*> cells = buildRow(id);
        while (cells.size() < m_columns.size())
            cells.append(makeCell(QString(), id, keyOfColumn(cells.size())));
        while (cells.size() > m_columns.size())
            delete cells.takeLast();
        appendRow(cells);
    }
    applyLabels();
}

void AppTableModel::reload()
{
    beginResetModel();
    {
        // One reset instead of the many signals of the refill.
        const QSignalBlocker blocker(this);
        removeRows(0, rowCount());
        setColumnCount(0);
        fill();
    }
    endResetModel();
}

void AppTableModel::updateRow(const QString& id)
{
    const int row = rowOfId(id);
    if (!buildRowIds().contains(id)) {
        if (row >= 0)
            removeRow(row);
        return;
    }
    const QList<ColumnInfo> columnsNow = buildColumns();
    bool sameColumns = columnsNow.size() == m_columns.size();
    for (int c = 0; sameColumns && c < columnsNow.size(); ++c)
        sameColumns = columnsNow.at(c).key == m_columns.at(c).key;
    QList<QStandardItem*> cells = sameColumns ? buildRow(id) : QList<QStandardItem*>();
    if (!sameColumns || cells.size() != m_columns.size()) {
        qDeleteAll(cells);
        reload();
        return;
    }
    if (row < 0) {
        appendRow(cells);
        return;
    }
    for (int c = 0; c < cells.size(); ++c) {
        QStandardItem* fresh = cells.at(c);
        QStandardItem* old = item(row, c);
        QMap<int, QVariant> roles;
        for (int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole),
                         int(Qt::TextAlignmentRole), int(AppTabelle::PersonIdRole),
                         int(AppTabelle::ColumnKeyRole), int(AppTabelle::ExtraRole),
                         int(AppTabelle::SortRole), int(Qt::ToolTipRole), int(Qt::DecorationRole)}) {
            const QVariant value = fresh->data(role);
            if (!old || old->data(role) != value)
                roles.insert(role, value);
        }
        if (!old)
            setItem(row, c, fresh);
        else {
            if (!roles.isEmpty())
                setItemData(index(row, c), roles);
            delete fresh;
        }
    }
}

void AppTableModel::removeRowOf(const QString& id)
{
    const int row = rowOfId(id);
    if (row >= 0)
        removeRow(row);
}

QStandardItem* AppTableModel::makeCell(const QVariant& display, const QString& rowId, const QString& key,
                                       const QVariant& sortKey, const QVariant& extra) const
{
    // One brush of each colour for all cells: a table of thousands of cells would otherwise make
    // two brushes per cell. The colours are checked, so that a change of scheme still shows.
    const QColor background = m_model ? m_model->color1 : QColor(253, 231, 146);
    const QColor foreground = m_model ? m_model->color2 : QColor(90, 31, 0);
    if (m_backgroundBrush.color() != background || m_backgroundBrush.style() != Qt::SolidPattern)
        m_backgroundBrush = QBrush(background);
    if (m_foregroundBrush.color() != foreground || m_foregroundBrush.style() != Qt::SolidPattern)
        m_foregroundBrush = QBrush(foreground);
    auto* cell = new QStandardItem;
    cell->setData(display, Qt::DisplayRole);
    cell->setData(m_backgroundBrush, Qt::BackgroundRole);
    cell->setData(m_foregroundBrush, Qt::ForegroundRole);
    cell->setData(int(Qt::AlignTop), Qt::TextAlignmentRole);
    cell->setData(rowId, AppTabelle::PersonIdRole);
    cell->setData(key, AppTabelle::ColumnKeyRole);
    if (extra.isValid())
        cell->setData(extra, AppTabelle::ExtraRole);
    cell->setData(sortKey.isValid() ? sortKey : display, AppTabelle::SortRole);
    return cell;
}
