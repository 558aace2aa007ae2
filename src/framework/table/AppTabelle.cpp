/*
 * Shows a table in the model's colours and fits its columns and rows to their contents, measuring
 * repeated content as rarely as it can. A fit opens a measure session; the size hints that Qt asks
 * for during the resizing then look sizes up by content, titles in the header and cells first per
 * column, then by shown text. The stored sizes go with the outermost session, so cells, fonts and
 * delegates must not change while one runs. Content that the keys cannot describe is left to the
 * delegate or to Qt.
 */
#include "framework/table/AppTabelle.h"

#include "framework/table/AppTableModel.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

// The column titles of the view, each content measured once in a fit: a table of a long term has
// a thousand columns under a few dozen distinct titles. Without Q_OBJECT, so that style sheets and
// styles see a header view like any other.
class AppTabelle::Header : public QHeaderView
{
public:
    explicit Header(AppTabelle* view) : QHeaderView(Qt::Horizontal, view), m_view(view)
    {
        // As the toolkit sets up the header of a table view.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    // Outside a fit there are no stored measures, and the title is measured anew on each call.
    // Within one, text and alignment identify a title; another role that affects its size must
    // either join the key or be excluded like the font.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QAbstractItemModel* titles = model();
        Measures* measures = m_view->m_measures;
        // A title of its own size, font or picture is measured as the toolkit measures it.
        if (!measures || !titles ||
            titles->headerData(logicalIndex, orientation(), Qt::SizeHintRole).isValid() ||
            titles->headerData(logicalIndex, orientation(), Qt::FontRole).isValid() ||
            titles->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        // The header's own state (font, style, sort indicator) stays the same within a fit.
        TitleKey key;
        key.text = titles->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        key.alignment = titles->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt();
        const auto found = measures->titles.constFind(key);
        if (found != measures->titles.constEnd())
            return found.value();
        const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        measures->titles.insert(key, size);
        return size;
    }

private:
    AppTabelle* m_view;
};

AppTabelle::AppTabelle(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, QObject* owner,
                       QStyle* style, QWidget* parent)
    : QTableView(parent), m_cornerButton(new QPushButton), m_model(model), m_roomModel(roomModel),
      m_schedModel(schedModel), m_owner(owner)
{
    // Must precede styleThis() and the other calls on horizontalHeader(), which would otherwise
    // configure the header that this one replaces. The view takes ownership of it.
    setHorizontalHeader(new Header(this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    // Undoes what the Header constructor has set, so that a selection does not emphasise the
    // column titles.
    horizontalHeader()->setHighlightSections(false);
    setInputMethodHints(inputMethodHints() | Qt::ImhNoPredictiveText);
    m_cornerButton->setAutoDefault(false);
    m_cornerButton->setDefault(false);
    setCornerWidget(m_cornerButton);
    styleThis();
    // Without a style the view keeps the application's. setStyle() does not take ownership, so the
    // caller has to keep the style alive as long as the view uses it.
    if (style)
        setStyle(style);
}

AppTabelle::~AppTabelle() = default;

void AppTabelle::styleThis()
{
    const int h = MyModel::getWidgetHeight(m_owner);
    // Multiplying first keeps the rounding loss small: a widget height of 50 gives 33, where 2 *
    // (50 / 3) would give 32. The editors' style sheet uses this height too, so it has to be set
    // before one is opened.
    m_itemHeight = (2 * h) / 3;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(false);

    // Without a model the table falls back to fixed colours; editorStyleSheet repeats the same
    // pair so that an editor matches its table.
    const QString c1 = m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString c2 = m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");
    QString sheet = QStringLiteral("QTableView {background-color: ") + c1 +
                    QStringLiteral(";}QHeaderView::section {background-color: ") + c2 +
                    QStringLiteral(";color: ") + c1 + QStringLiteral(";padding-left: 4px;border: 1px solid ") + c1 +
                    QStringLiteral(";}QHeaderView {background-color: ") + c2 + QStringLiteral(";color: ") + c1 +
                    QStringLiteral(";}QTableView::item { min-height:") + QString::number(m_itemHeight) +
                    QStringLiteral("px;  }QTableView QTableCornerButton::section {background-color: ") + c2 +
                    QStringLiteral(";border: 0px solid black;}");
    if (m_model)
        sheet += m_model->getScrollAreaStyleSheet(m_owner, 0);
    // Replaces the whole earlier sheet, so styleThis can be called again without rules piling up.
    setStyleSheet(sheet);
    setAlternatingRowColors(false);
}

QString AppTabelle::editorStyleSheet() const
{
    const QString c1 = m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString c2 = m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");
    return QStringLiteral("background-color: ") + c1 + QStringLiteral(";color: ") + c2 +
           QStringLiteral(";min-height: ") + QString::number(m_itemHeight) +
           QStringLiteral("px;margin: 0px; /*padding: 0px;*/ border: 0px;");
}

// Works as a switch: one call selects, the next clears, as long as no other selection change came
// between. m_allSelected remembers the state and m_selectingAll marks the change that this method
// causes itself.
void AppTabelle::selectAll()
{
    if (m_allSelected) {
        if (selectionModel())
            selectionModel()->clear();
        // Set here as well because clearing an empty selection reports no change, and
        // selectionChanged would then not reset it.
        m_allSelected = false;
        return;
    }
    m_allSelected = true;
    m_selectingAll = true;
    QTableView::selectAll();
    // A select-all that changed nothing (single selection) leaves the flag for the next change.
    m_selectingAll = false;
}

// A change from elsewhere, such as a tap on a row, ends the "all selected" state, so the following
// selectAll selects again instead of clearing.
void AppTabelle::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!m_selectingAll)
        m_allSelected = false;
    m_selectingAll = false;
    QTableView::selectionChanged(selected, deselected);
}

void AppTabelle::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // Going through the global position gives viewport coordinates, which indexAt expects,
    // whichever widget the event's own position refers to.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // An empty id is sent for a place without a cell and for a cell without a person, so receivers
    // have to handle it.
    emit openContext(index.isValid() ? index.data(PersonIdRole).toString() : QString());
}

// The editor exists only after the base call, so its style is set afterwards. The search covers
// the direct children of the viewport, where the delegates' editors live, and may restyle one that
// is already open.
bool AppTabelle::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTableView::edit(index, trigger, event);
    const QString sheet = editorStyleSheet();
    const QList<QWidget*> editors = viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* editor : editors) {
        // QExpandingLineEdit is a private class of Qt and cannot be named in a cast, hence the
        // test on its class name. Other kinds of editor keep their own look.
        if (QString::fromLatin1(editor->metaObject()->className()).contains(QLatin1String("QExpandingLineEdit")))
            editor->setStyleSheet(sheet);
    }
    return opened;
}

// Takes the style's settings off a widget and everything below it. Objects that are not widgets
// are passed over, but their children are still visited.
void unpolishRecursively(QObject* object)
{
    if (!object)
        return;
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->style()->unpolish(widget);
    const QObjectList children = object->children();
    for (QObject* child : children)
        unpolishRecursively(child);
}

void qSortLocaleAware(QStringList::iterator begin, QStringList::iterator end)
{
    // Compares by the rules of the user's locale; by character code "Ä" would come after "Z". The
    // sort is not stable, so texts that compare equal may change places.
    std::sort(begin, end, [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
}

void qSortLocaleAware(QStringList& texts)
{
    qSortLocaleAware(texts.begin(), texts.end());
}

// The measures of one fit: made by the outermost fit, shared by everything it measures.
class AppTabelle::MeasureSession
{
public:
    // Only the session that finds no measures in place installs its own. Nested ones, such as
    // sizeHintForColumn within fitToContents, share those and leave them alone when they end.
    explicit MeasureSession(const AppTabelle* view) : m_view(view), m_own(!view->m_measures)
    {
        if (m_own)
            m_view->m_measures = &m_measures;
    }
    ~MeasureSession()
    {
        // The measures are a member of this object, so the view's pointer must be cleared before
        // they go. That also keeps a later fit from using outdated sizes.
        if (m_own)
            m_view->m_measures = nullptr;
    }
    MeasureSession(const MeasureSession&) = delete;
    MeasureSession& operator=(const MeasureSession&) = delete;

private:
    const AppTabelle* m_view;
    bool m_own;
    Measures m_measures;
};

namespace {
// The delegates of the tables size a cell as the toolkit's styled delegate does, from the text
// they show.
bool isMeasuredByText(const QAbstractItemDelegate* delegate)
{
    // The exact class is compared, not its ancestry: a subclass with its own meta-object may size
    // cells differently and therefore does not qualify.
    const QMetaObject* kind = delegate ? delegate->metaObject() : nullptr;
    return kind == &QStyledItemDelegate::staticMetaObject || kind == &MyExtensionDelegate::staticMetaObject ||
           kind == &MyTextFileDelegate::staticMetaObject;
}
} // namespace

uint qHash(const AppTabelle::MeasureKey& key, uint seed)
{
    // The hash only spreads the keys; equality decides on a match, so a collision costs time but
    // not correctness. The casts to uint keep the shifts defined for the -2 that marks a missing
    // size hint.
    return qHash(key.text, seed) ^ qHash(quintptr(key.kind)) ^ uint(key.alignment) ^
           (uint(key.fixed.width()) << 8) ^ (uint(key.fixed.height()) << 16) ^
           (uint(key.space.width()) << 4) ^ (uint(key.space.height()) << 20) ^ uint(key.hasText);
}

uint qHash(const AppTabelle::TitleKey& key, uint seed)
{
    return qHash(key.text, seed) ^ (uint(key.alignment) << 4);
}

uint qHash(const AppTabelle::ContentKey& key, uint seed)
{
    return qHash(key.text, seed) ^ qHash(key.texts, seed) ^ uint(key.type) ^ (uint(key.alignment) << 12) ^
           (uint(key.fixed.width()) << 8) ^ (uint(key.fixed.height()) << 20);
}

namespace {
// While it lives, the columns' sizes change without the header placing each changed section on
// screen, which measures every section before it: a table of a thousand columns is switched or
// fitted at once, and drawn anew when done.
class ColumnsChange
{
public:
    // Remembers whether the header was updating, so that a change made while updates are already
    // off does not switch them on at its end.
    explicit ColumnsChange(QTableView* view)
        : m_view(view), m_updates(view->horizontalHeader()->updatesEnabled())
    {
        m_view->horizontalHeader()->setUpdatesEnabled(false);
    }
    ~ColumnsChange()
    {
        m_view->horizontalHeader()->setUpdatesEnabled(m_updates);
        // The header's updates say nothing about the cells, so the viewport is asked to repaint
        // separately.
        m_view->viewport()->update();
    }
    ColumnsChange(const ColumnsChange&) = delete;
    ColumnsChange& operator=(const ColumnsChange&) = delete;

private:
    QTableView* m_view;
    bool m_updates;
};
} // namespace

// Each resize comes back to sizeHintForColumn and to the header's title measure. One session
// around the loop lets columns share what they measured. Hidden columns are skipped and keep their
// width, so one that is shown later needs another fit.
void AppTabelle::fitColumnsToContents()
{
    const MeasureSession session(this);
    const int columns = model() ? model()->columnCount() : 0;
    const ColumnsChange change(this);
    for (int column = 0; column < columns; ++column) {
        if (!isColumnHidden(column))
            resizeColumnToContents(column);
    }
}

void AppTabelle::setColumnsHidden(const QList<int>& columns, bool hidden)
{
    const ColumnsChange change(this);
    for (int column : columns)
        setColumnHidden(column, hidden);
}

void AppTabelle::fitToContents()
{
    const MeasureSession session(this);
    // Columns come first, because wrapped text gets its height from the column's width. The rows
    // then find many cells already measured in the shared session.
    fitColumnsToContents();
    resizeRowsToContents();
}

// Finds the cell behind a view index, either directly or through one proxy. With another model or
// a chain of proxies the result is null, and the caller measures without stored sizes.
const TableCell* AppTabelle::cellOf(const QModelIndex& index) const
{
    const QAbstractItemModel* shown = index.model();
    if (const auto* table = qobject_cast<const AppTableModel*>(shown))
        return table->item(index.row(), index.column());
    const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(shown);
    const auto* table = proxy ? qobject_cast<const AppTableModel*>(proxy->sourceModel()) : nullptr;
    if (!table)
        return nullptr;
    const QModelIndex source = proxy->mapToSource(index);
    return table->item(source.row(), source.column());
}

QSize AppTabelle::cellSizeHint(const QModelIndex& index, const QStyleOptionViewItem& option) const
{
    QAbstractItemDelegate* delegate = itemDelegate(index);
    if (!delegate)
        return QSize();
    // The delegates of the tables size a cell as the toolkit's styled delegate does, from the text
    // they show: a text once measured is known for every cell that shows it.
    const QMetaObject* kind = delegate->metaObject();
    // The cell is looked up only when its size could be stored; null leads to the delegate's own
    // measuring below.
    const TableCell* cell = isMeasuredByText(delegate) && m_measures ? cellOf(index) : nullptr;
    if (!cell || cell->data(Qt::FontRole).isValid() || cell->data(Qt::DecorationRole).isValid() ||
        cell->data(Qt::CheckStateRole).isValid())
        return delegate->sizeHint(option, index);

    // The cast holds because a cell was looked up only for the delegate classes that
    // isMeasuredByText accepts.
    auto* styled = static_cast<QStyledItemDelegate*>(delegate);
    MeasureKey key;
    key.kind = kind;
    const QVariant display = cell->data(Qt::DisplayRole);
    key.hasText = display.isValid() && !display.isNull();
    if (key.hasText)
        key.text = styled->displayText(display, option.locale);
    key.alignment = cell->data(Qt::TextAlignmentRole).toInt();
    const QVariant fixed = cell->data(Qt::SizeHintRole);
    // An invalid QSize is (-1, -1), so (-2, -2) keeps "no size hint" apart from a hint that is set
    // but invalid.
    key.fixed = fixed.isValid() ? fixed.toSize() : QSize(-2, -2);
    // Wrapped text gets its height from the space it is given, so the same text in columns of
    // different width needs separate entries.
    key.space = option.rect.size();
    auto found = m_measures->byText.constFind(key);
    if (found != m_measures->byText.constEnd())
        return found.value();
    const QSize size = delegate->sizeHint(option, index);
    m_measures->byText.insert(key, size);
    return size;
}

// Returns the source table only if the view shows all its rows and columns, at most reordered by a
// proxy. The callers may then read cells straight from the table. For any other setup the result
// is null and they go through view indexes.
const AppTableModel* AppTabelle::shownTable(const QSortFilterProxyModel** proxy) const
{
    QAbstractItemModel* shown = model();
    *proxy = qobject_cast<const QSortFilterProxyModel*>(shown);
    const AppTableModel* table = qobject_cast<const AppTableModel*>(*proxy ? (*proxy)->sourceModel() : shown);
    // Equal counts mean that the proxy filters nothing out: with 28 of 30 rows left, reading the
    // table directly would let two unseen rows widen a column.
    if (!table || rootIndex().isValid() || verticalHeader()->hiddenSectionCount() > 0 ||
        shown->rowCount() != table->rowCount() || shown->columnCount() != table->columnCount())
        return nullptr;
    // A delegate of a row would size its cells otherwise than their column's.
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (itemDelegateForRow(row))
            return nullptr;
    }
    return table;
}

// The quick way to a cell's size: it compares the raw content within one column and needs neither
// a view index nor the displayed text on a hit. A miss goes on to cellSizeHint, which may know the
// text from another column. The plain flag tells the caller that the size came from text alone,
// without font, picture or check box.
QSize AppTabelle::contentSize(const AppTableModel* table, const QSortFilterProxyModel* proxy, int sourceRow,
                              int column, const QStyleOptionViewItem& option, bool* plain) const
{
    // Kept as a function because mapping back through the proxy takes time and is needed only when
    // the cell is really measured.
    const auto viewIndex = [&] {
        const QModelIndex source = table->index(sourceRow, column);
        return proxy ? proxy->mapFromSource(source) : source;
    };
    *plain = false;
    if (!m_measures)
        return cellSizeHint(viewIndex(), option);
    auto measures = m_measures->byColumn.find(column);
    // The test of the delegate is made once per column and kept with its sizes. The iterator stays
    // usable below because cellSizeHint adds to byText of the session, not to byColumn.
    if (measures == m_measures->byColumn.end()) {
        // Without row delegates every cell of the column has the column's delegate.
        QAbstractItemDelegate* delegate = itemDelegateForColumn(column);
        measures = m_measures->byColumn.insert(column, ColumnMeasures());
        measures->byText = isMeasuredByText(delegate ? delegate : itemDelegate());
    }
    const TableCell* cell = table->item(sourceRow, column);
    // Read in place: a fit reads every cell of the shown columns, most of them of the roles every
    // cell has.
    const auto holds = [cell](int role) {
        const QVariant* value = cell->find(role);
        return value && value->isValid();
    };
    if (!cell || !measures->byText ||
        (cell->hasOtherRoles() &&
         (holds(Qt::FontRole) || holds(Qt::DecorationRole) || holds(Qt::CheckStateRole))))
        return cellSizeHint(viewIndex(), option);
    // The key has no room for the option's rectangle, so callers must pass the same unwrapped
    // option throughout a session.
    ContentKey key;
    const QVariant& display = *cell->find(Qt::DisplayRole);
    // The type belongs to the key: an empty text and an empty list would otherwise look alike.
    // Null content gets the negated type, so a null string is stored under -10 and an empty one
    // under 10.
    key.type = display.userType();
    if (key.type == QMetaType::QString)
        key.text = display.toString();
    else if (key.type == QMetaType::QStringList)
        key.texts = display.toStringList();
    else if (display.isValid())
        return cellSizeHint(viewIndex(), option);
    // A null text shows nothing at all, an empty one an empty line.
    if (display.isValid() && display.isNull())
        key.type = -key.type;
    const QVariant* alignment = cell->find(Qt::TextAlignmentRole);
    key.alignment = alignment ? alignment->toInt() : 0;
    const QVariant* fixed = cell->hasOtherRoles() ? cell->find(Qt::SizeHintRole) : nullptr;
    key.fixed = fixed && fixed->isValid() ? fixed->toSize() : QSize(-2, -2);
    *plain = true;
    const auto found = measures->sizes.constFind(key);
    if (found != measures->sizes.constEnd())
        return found.value();
    const QSize size = cellSizeHint(viewIndex(), option);
    measures->sizes.insert(key, size);
    return size;
}

// The widest cell decides the width, plus one pixel for the grid line: 119 becomes 120. The title
// is not included; the header measures it on its own.
int AppTabelle::sizeHintForColumn(int column) const
{
    QAbstractItemModel* shown = model();
    const int precision = horizontalHeader()->resizeContentsPrecision();
    const int rows = shown ? shown->rowCount() : 0;
    // Beyond the precision the toolkit measures a part of the rows only.
    if (!shown || precision == 0 || (precision > 0 && rows > precision))
        return QTableView::sizeHintForColumn(column);
    const MeasureSession session(this);
    ensurePolished();
    const QStyleOptionViewItem option = viewOptions();
    int hint = 0;
    const QSortFilterProxyModel* proxy = nullptr;
    if (const AppTableModel* table = shownTable(&proxy)) {
        // Every row counts the same: the model's cells are read in its own order.
        bool plain = false;
        for (int row = 0; row < rows; ++row)
            hint = qMax(hint, contentSize(table, proxy, row, column, option, &plain).width());
        return showGrid() ? hint + 1 : hint;
    }
    for (int row = 0; row < rows; ++row) {
        // On this path rows may be hidden, and a hidden row must not widen the column.
        if (!verticalHeader()->isSectionHidden(row))
            hint = qMax(hint, cellSizeHint(shown->index(row, column, rootIndex()), option).width());
    }
    return showGrid() ? hint + 1 : hint;
}

// Works in two steps: it first collects the columns to measure, then takes the tallest of their
// cells in this row. The collecting runs over visual positions, since columns may have been moved,
// but stores logical indexes.
int AppTabelle::sizeHintForRow(int row) const
{
    QAbstractItemModel* shown = model();
    QHeaderView* header = horizontalHeader();
    const int precision = verticalHeader()->resizeContentsPrecision();
    const int columns = shown ? shown->columnCount() : 0;
    if (!shown || precision == 0)
        return QTableView::sizeHintForRow(row);
    // The shown columns the toolkit measures: those on screen, then alternately one more to the
    // left and to the right, up to the precision (all of them without one).
    QList<int> measured;
    const int left = qMax(0, header->visualIndexAt(0));
    int right = header->visualIndexAt(viewport()->width());
    // No section lies at the right edge when the columns end before it; the last column is then
    // the limit.
    if (right == -1)
        right = columns - 1;
    int column = left;
    // A precision of -1 never equals the size of the list, so neither loop stops early and every
    // shown column is collected.
    for (; column <= right && measured.size() != precision; ++column) {
        const int logical = header->logicalIndex(column);
        if (!header->isSectionHidden(logical))
            measured.append(logical);
    }
    int idxLeft = left;
    int idxRight = column - 1;
    // With positions 3 to 5 of ten on screen, none hidden and a precision of 6, the order is 3, 4,
    // 5, then 2, 6, 1: an odd count goes left, an even one right. Once one side is used up, the
    // other supplies the rest.
    while (measured.size() != precision && (idxLeft > 0 || idxRight < columns - 1)) {
        int logical = -1;
        if ((measured.size() % 2 && idxLeft > 0) || idxRight == columns - 1) {
            while (idxLeft > 0 && logical < 0) {
                --idxLeft;
                if (!header->isSectionHidden(header->logicalIndex(idxLeft)))
                    logical = header->logicalIndex(idxLeft);
            }
        } else {
            while (idxRight < columns - 1 && logical < 0) {
                ++idxRight;
                if (!header->isSectionHidden(header->logicalIndex(idxRight)))
                    logical = header->logicalIndex(idxRight);
            }
        }
        // Stays -1 when only hidden columns were left on that side; the loop then goes on with the
        // other side or ends.
        if (logical >= 0)
            measured.append(logical);
    }
    const MeasureSession session(this);
    ensurePolished();
    QStyleOptionViewItem option = viewOptions();
    int hint = 0;
    const QSortFilterProxyModel* proxy = nullptr;
    if (const AppTableModel* table = shownTable(&proxy)) {
        const int sourceRow = proxy ? proxy->mapToSource(proxy->index(row, 0)).row() : row;
        // The loop below changes option's rectangle for wrapped cells. This copy keeps the stored
        // sizes independent of the columns visited before.
        const QStyleOptionViewItem unwrapped = option;
        for (int column : qAsConst(measured)) {
            bool plain = false;
            const QSize size = contentSize(table, proxy, sourceRow, column, unwrapped, &plain);
            // Text that fits into its column's width lays out as without a wrap.
            if (!wordWrap() || (plain && size.width() <= columnWidth(column) - (showGrid() ? 1 : 0))) {
                hint = qMax(hint, size.height());
                continue;
            }
            option.rect.setY(rowViewportPosition(row));
            // The height must be set after the top edge, because setY moves only that edge and so
            // changes the height. The same holds for setX and the width.
            option.rect.setHeight(qMax(rowHeight(row), 1));
            option.rect.setX(columnViewportPosition(column));
            option.rect.setWidth(columnWidth(column) - (showGrid() ? 1 : 0));
            const QModelIndex source = table->index(sourceRow, column);
            hint = qMax(hint, cellSizeHint(proxy ? proxy->mapFromSource(source) : source, option).height());
        }
        return showGrid() ? hint + 1 : hint;
    }
    // Reached when shownTable gave no table. Here cells are measured through view indexes, and
    // only the sizes stored by shown text can save work.
    for (int column : qAsConst(measured)) {
        if (wordWrap()) {
            // Wrapped text is measured in the column's width, as the toolkit does.
            option.rect.setY(rowViewportPosition(row));
            option.rect.setHeight(qMax(rowHeight(row), 1));
            option.rect.setX(columnViewportPosition(column));
            option.rect.setWidth(columnWidth(column) - (showGrid() ? 1 : 0));
        }
        hint = qMax(hint, cellSizeHint(shown->index(row, column, rootIndex()), option).height());
    }
    return showGrid() ? hint + 1 : hint;
}
