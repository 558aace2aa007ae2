/*
 * Holds the cells, columns and titles of an App's table and keeps them in step with what
 * buildColumns(), buildRowIds() and buildRow() deliver. reload() fetches everything anew inside a
 * model reset; updateRow() rebuilds a single row and reports only the cells that differ, falling
 * back to reload() when the columns no longer match. The cells come from newCell(), which shares
 * brushes, column keys and the parts common to a row. The constructor leaves the table empty, so
 * build() has to be called before there is anything to show.
 */
#include "framework/table/AppTableModel.h"

#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QBrush>

#include <algorithm>

namespace {

// Identical values, at once where both hold one and the same text: the cells of a row are made
// from one id and one extra value.
bool sameShared(const QVariant& a, const QVariant& b)
{
    // Strings that share one buffer are equal without comparing a character; everything else takes
    // the full comparison below.
    if (a.userType() == QMetaType::QString && b.userType() == QMetaType::QString &&
        static_cast<const QString*>(a.constData())->constData() ==
            static_cast<const QString*>(b.constData())->constData())
        return true;
    return TableCell::identical(a, b);
}

QVector<int> changedRoles(int role)
{
    // Display and edit role stand for one value in a cell, so a change of either is reported for
    // both.
    return role == Qt::DisplayRole || role == Qt::EditRole ? QVector<int>{Qt::DisplayRole, Qt::EditRole}
                                                           : QVector<int>{role};
}
} // namespace

AppTableModel::AppTableModel(const QString& appName, const QString& kurs, const Stores& stores,
                             QObject* parent)
    : QAbstractTableModel(parent), m_appName(appName), m_kurs(kurs), m_model(stores.model),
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

void AppTableModel::setHeaderAlignment(Qt::Alignment alignment)
{
    // Remembered because fill() makes new titles on every reload and gives them this alignment;
    // called before build(), the loop has nothing to do yet.
    m_headerAlignment = int(alignment);
    for (int c = 0; c < m_headers.size(); ++c)
        setHeaderData(c, Qt::Horizontal, m_headerAlignment, Qt::TextAlignmentRole);
}

void AppTableModel::setShortLabels(bool shortLabels)
{
    m_shortLabels = shortLabels;
    applyLabels();
}

void AppTableModel::applyLabels()
{
    int first = -1;
    int last = -1;
    for (int c = 0; c < m_columns.size() && c < m_headers.size(); ++c) {
        const ColumnInfo& column = m_columns.at(c);
        const QString label = m_shortLabels ? column.shortLabel : column.longLabel;
        // Written straight into the title, past setHeaderData(), which would send a signal for
        // each column.
        QVariant& shown = m_headers[c][Qt::DisplayRole];
        if (TableCell::sameValue(shown, label))
            continue;
        shown = label;
        if (first < 0)
            first = c;
        last = c;
    }
    // One signal for all changed titles: a table of thousands of columns switches at once.
    if (first >= 0)
        emit headerDataChanged(Qt::Horizontal, first, last);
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
    // The first cell speaks for the whole row, so buildRow() must put the person id there. Without
    // such a row or without columns the result is empty.
    const TableCell* cell = item(row, 0);
    return cell ? cell->data(AppTabelle::PersonIdRole).toString() : QString();
}

int AppTableModel::rowOfId(const QString& id) const
{
    // Searches from the top and returns the first match, so of two rows with the same id only the
    // upper one is found.
    for (int r = 0; r < m_rows.size(); ++r) {
        if (rowId(r) == id)
            return r;
    }
    return -1;
}

const TableCell* AppTableModel::item(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).size())
        return nullptr;
    // Points into the row storage: do not keep it across a call that adds, removes or reloads
    // rows.
    return &m_rows.at(row).at(column);
}

void AppTableModel::appendRow(const TableRow& cells)
{
    // No signal is sent here; the caller brackets the call with a reset or a row insertion. With 5
    // columns, a row of 3 cells gets empty cells for columns 3 and 4, and a row of 7 loses its
    // last two.
    m_rows.append(cells);
    TableRow& row = m_rows.last();
    const int columns = m_columns.size();
    while (row.size() < columns)
        row.append(makeCell(QString(), rowId(m_rows.size() - 1), keyOfColumn(row.size())));
    if (row.size() > columns)
        row.resize(columns);
}

void AppTableModel::fill()
{
    // Columns and their keys have to stand before the first buildRow(), because makeCell() with a
    // column number looks its key up in m_columnKeys and would otherwise give the cell an empty
    // key.
    m_columns = buildColumns();
    m_columnKeys.clear();
    m_columnKeys.reserve(m_columns.size());
    for (const ColumnInfo& column : qAsConst(m_columns))
        m_columnKeys.append(column.key);
    m_headers = QVector<QMap<int, QVariant>>(m_columns.size());
    const QStringList ids = buildRowIds();
    m_rows.reserve(ids.size());
    for (const QString& id : ids) {
        // Padded here although appendRow() pads too: that one reads the id from the row's first
        // cell, which a row without any cells does not have.
        TableRow cells = buildRow(id);
        // A short row is filled with empty cells of its id.
        while (cells.size() < m_columns.size())
            cells.append(makeCell(QString(), id, keyOfColumn(cells.size())));
        appendRow(cells);
    }
    for (int c = 0; c < m_columns.size(); ++c) {
        const ColumnInfo& column = m_columns.at(c);
        m_headers[c].insert(Qt::DisplayRole, m_shortLabels ? column.shortLabel : column.longLabel);
        if (m_headerAlignment.isValid())
            m_headers[c].insert(Qt::TextAlignmentRole, m_headerAlignment);
    }
}

void AppTableModel::reload()
{
    beginResetModel();
    // The rows go before m_rowParts, since cells are made with the address of an entry in it.
    m_rows.clear();
    m_rowParts.clear();
    m_columns.clear();
    m_columnKeys.clear();
    m_headers.clear();
    fill();
    endResetModel();
}

void AppTableModel::updateRow(const QString& id)
{
    const int row = rowOfId(id);
    // A person who no longer belongs in the table loses the row; one who belongs but has none yet
    // gets it further down.
    if (!buildRowIds().contains(id)) {
        if (row >= 0)
            removeRows(row, 1);
        return;
    }
    const QList<ColumnInfo> columnsNow = buildColumns();
    // Columns count as the same when their keys agree in number and order; labels are not
    // compared.
    bool sameColumns = columnsNow.size() == m_columns.size();
    for (int c = 0; sameColumns && c < columnsNow.size(); ++c)
        sameColumns = columnsNow.at(c).key == m_columns.at(c).key;
    // The fresh row's shared parts serve only its comparison when the row is already shown.
    const size_t partsBefore = m_rowParts.size();
    const TableRow cells = sameColumns ? buildRow(id) : TableRow();
    // A row with too few or too many cells also leads to a full reload, where fill() and
    // appendRow() bring it to the right length.
    if (!sameColumns || cells.size() != m_columns.size()) {
        reload();
        return;
    }
    // The new row goes to the end whatever its place in buildRowIds(). Its row parts are kept, as
    // these very cells are the ones shown from now on.
    if (row < 0) {
        const int at = m_rows.size();
        beginInsertRows(QModelIndex(), at, at);
        appendRow(cells);
        endInsertRows();
        return;
    }
    // The roles a rebuilt row can change; each changed cell is one change with the roles it changed.
    static const int roles[] = {Qt::DisplayRole,         Qt::BackgroundRole,        Qt::ForegroundRole,
                                Qt::TextAlignmentRole,   AppTabelle::PersonIdRole,  AppTabelle::ColumnKeyRole,
                                AppTabelle::ExtraRole,   AppTabelle::SortRole,      Qt::ToolTipRole,
                                Qt::DecorationRole};
    for (int c = 0; c < cells.size(); ++c) {
        const TableCell& fresh = cells.at(c);
        QMap<int, QVariant> changed;
        const TableCell& old = m_rows.at(row).at(c);
        for (int role : roles) {
            // The edit role is missing from the list because setItemData() reports it along with
            // the display role. A role not listed, such as the font, is not compared and stays as
            // it was.
            const QVariant value = fresh.data(role);
            if (old.data(role) != value)
                changed.insert(role, value);
        }
        if (!changed.isEmpty())
            setItemData(index(row, c), changed);
    }
    // The shown cells keep their own parts and take changed values as their own.
    m_rowParts.erase(m_rowParts.begin() + qint64(partsBefore), m_rowParts.end());
}

void AppTableModel::removeRowOf(const QString& id)
{
    const int row = rowOfId(id);
    if (row >= 0)
        removeRows(row, 1);
}

int AppTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a cell has no rows or columns beneath it.
    return parent.isValid() ? 0 : m_rows.size();
}

int AppTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant AppTableModel::data(const QModelIndex& index, int role) const
{
    // An index of another model, such as the sort proxy, has row numbers that may mean other rows
    // here, so it gets no value.
    const TableCell* cell =
        index.isValid() && index.model() == this ? item(index.row(), index.column()) : nullptr;
    return cell ? cell->data(role) : QVariant();
}

bool AppTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this || !item(index.row(), index.column()))
        return false;
    TableCell& cell = m_rows[index.row()][index.column()];
    // An unchanged value counts as success but sends no signal, so confirming an editor without a
    // change does not become an edit in AppTableDisplay.
    if (TableCell::sameValue(cell.data(role), value))
        return true;
    cell.setData(value, role);
    emit dataChanged(index, index, changedRoles(role));
    return true;
}

QMap<int, QVariant> AppTableModel::itemData(const QModelIndex& index) const
{
    const TableCell* cell =
        index.isValid() && index.model() == this ? item(index.row(), index.column()) : nullptr;
    return cell ? cell->itemData() : QMap<int, QVariant>();
}

bool AppTableModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles)
{
    if (!index.isValid() || index.model() != this || !item(index.row(), index.column()))
        return false;
    TableCell& cell = m_rows[index.row()][index.column()];
    bool changed = false;
    // All roles are written before the one signal at the end. AppTableDisplay turns each
    // dataChanged into cellEdited, so a signal per role would report the same cell several times.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (TableCell::sameValue(cell.data(it.key()), it.value()))
            continue;
        cell.setData(it.value(), it.key());
        changed = true;
    }
    if (!changed)
        return true;
    // All the roles given, the display role with the edit role.
    QVector<int> keys = roles.keys().toVector();
    const bool display = keys.contains(Qt::DisplayRole);
    const bool edit = keys.contains(Qt::EditRole);
    if (display && !edit)
        keys.append(Qt::EditRole);
    else if (edit && !display)
        keys.append(Qt::DisplayRole);
    emit dataChanged(index, index, keys);
    return true;
}

Qt::ItemFlags AppTableModel::flags(const QModelIndex& index) const
{
    // Outside the cells the table takes drops only, as the toolkit's item models say.
    if (!index.isValid() || index.model() != this)
        return Qt::ItemIsDropEnabled;
    const TableCell* cell = item(index.row(), index.column());
    return cell ? cell->flags() : TableCell::DefaultFlags;
}

QVariant AppTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Titles are kept under the display role only, so the edit role reads that entry. Other
    // sections, the row numbers among them, are left to the base class.
    if (orientation == Qt::Horizontal && section >= 0 && section < m_headers.size())
        return m_headers.at(section).value(role == Qt::EditRole ? int(Qt::DisplayRole) : role);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool AppTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // The rows have no titles of their own: the vertical header numbers them.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return false;
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    QMap<int, QVariant>& roles = m_headers[section];
    if (TableCell::sameValue(roles.value(role), value))
        return true;
    // An invalid value takes the role away. A title text set here lasts until applyLabels() or
    // fill() puts the column's own label back.
    if (value.isValid())
        roles.insert(role, value);
    else
        roles.remove(role);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool AppTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // All or nothing: with 3 rows, removing 2 from row 2 on gives 4 > 3, so nothing goes.
    if (parent.isValid() || count < 1 || row < 0 || row + count > m_rows.size())
        return false;
    // The last row is inclusive: row 2 and count 3 announce rows 2 to 4. The row parts are left
    // alone until the next reload.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

TableCell AppTableModel::makeCell(const QVariant& display, const QString& rowId, const QString& key,
                                  const QVariant& sortKey, const QVariant& extra) const
{
    return newCell(display, rowId, key, sortKey, extra);
}

TableCell AppTableModel::makeCell(const QVariant& display, const QVariant& rowId, int column,
                                  const QVariant& sortKey, const QVariant& extra) const
{
    // A column outside the table gives the cell an empty text as key, not an invalid value. Valid
    // columns hand out the ready-made key, so no new text is made per cell.
    static const QVariant noKey = QString();
    return newCell(display, rowId,
                   column >= 0 && column < m_columnKeys.size() ? m_columnKeys.at(column) : noKey, sortKey,
                   extra);
}

TableCell AppTableModel::newCell(const QVariant& display, const QVariant& rowId, const QVariant& key,
                                 const QVariant& sortKey, const QVariant& extra) const
{
    // One brush of each colour for all cells: a table of thousands of cells would otherwise make
    // two brushes per cell. The colours are checked, so that a change of scheme still shows.
    const QColor background = m_model ? m_model->color1 : QColor(253, 231, 146);
    const QColor foreground = m_model ? m_model->color2 : QColor(90, 31, 0);
    // The style is checked too, because a default brush has a colour but no pattern: the first
    // call makes the brush even if the wanted colour is the default one.
    if (m_backgroundBrush.color() != background || m_backgroundBrush.style() != Qt::SolidPattern) {
        m_backgroundBrush = QBrush(background);
        m_background = m_backgroundBrush;
    }
    if (m_foregroundBrush.color() != foreground || m_foregroundBrush.style() != Qt::SolidPattern) {
        m_foregroundBrush = QBrush(foreground);
        m_foreground = m_foregroundBrush;
    }
    static const QVariant top = QVariant(int(Qt::AlignTop));
    // Only the last entry is compared, so cells share a part while they are made one after another
    // with the same id, extra value and text colour. Four cells of one id with the extras A, A, B,
    // A make three entries: the last A does not find the first again.
    if (m_rowParts.empty() || !sameShared(m_rowParts.back().id, rowId) ||
        !sameShared(m_rowParts.back().extra, extra) ||
        !sameShared(m_rowParts.back().foreground, m_foreground))
        m_rowParts.push_back(TableCell::RowPart{rowId, extra, m_foreground, top});
    // Without a sort key of its own the cell sorts by what it displays.
    return TableCell(display, m_background, key, sortKey.isValid() ? sortKey : display, &m_rowParts.back());
}
