/*
 * Runs an App's table display beside its desk buttons. showTabelle gets a model from the App,
 * hands it to the display, hides columns by preference, sorts the rows and builds the toolbar
 * buttons; hideTabelle takes all that away again. An edited cell travels from the display through
 * tabelleEditedSignal to tabelleDataChange, which asks the display to rename the person, and
 * personRenamed then brings the new name to the desk button. Apart from the table, a pupil's
 * events are condensed into cached marks that are drawn on the desk button. The export reads the
 * same column state as the screen.
 */
#include "framework/app/AbstractTableApp.h"

#include "desk/ButtonItem.h"
#include "desk/HelperButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableModel.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/AppTableToolbarButtons.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "framework/table/XlsTableExport.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QSortFilterProxyModel>

#include <utility>

namespace {
const QString Kurs = QStringLiteral("Kurs");
const QString Sitzplan = QStringLiteral("Sitzplan");
const QString Tabelle = QStringLiteral("Tabelle");
const QString EreignisseButton = QStringLiteral("tableEreignisseButton");

QString preference(MyPrefModel* prefs, const char* key)
{
    // Without a preference store each preference reads as an empty string, so callers compare with
    // the one text that matters to them.
    return prefs ? prefs->getValue(QLatin1String(key)) : QString();
}
} // namespace

AbstractTableApp::AbstractTableApp(const QString& appType, const QString& tableTag, const QString& appName,
                                   const QString& kursName, const QString& roomId, const Stores& stores,
                                   QObject* parent)
    : AbstractApp(appName, kursName, roomId, stores, parent), m_appType(appType), m_tableTag(tableTag),
      m_display(new AppTableDisplay(stores, this)),
      m_buttons(std::make_unique<AppTableToolbarButtons<ButtonItem>>())
{
    setAppName(appName);
    m_display->toolbar()->setColumnBlock(EreignisseButton, QStringLiteral("Ereignisse"),
                                         QStringLiteral("tableereignisse.png"));
    // The slot is virtual, so an App's override is reached through this one connection and needs
    // none of its own.
    connect(this, &AbstractApp::tabelleEditedSignal, this, &AbstractTableApp::tabelleDataChange,
            Qt::UniqueConnection);
    // The arguments are taken by value, which makes index a modifiable object that the slot's
    // QModelIndex& can bind to.
    connect(m_display, &AppTableDisplay::cellEdited, this,
            [this](QString id, QString key, QString text, QModelIndex index) {
                emit tabelleEditedSignal(id, key, text, index);
            });
    connect(m_display, &AppTableDisplay::openContext, this, &AbstractApp::openContext);
    connect(m_display, &AppTableDisplay::personRenamed, this,
            [this](const QString& id, const QString& vorname, const QString& nachname) {
                // A pupil in the table need not have a desk button; value() then gives null and
                // the rename shows in the table alone.
                if (ButtonItem* button = m_idToButton.value(id)) {
                    button->setTopText(vorname, QStringLiteral("#000000"), true);
                    button->setBottomText(nachname, QStringLiteral("#000000"), true);
                }
            });
    connect(m_display->toolbar(), &AppTableToolbar::exportRequested, this, &AbstractTableApp::xlsExport);
}

AbstractTableApp::~AbstractTableApp()
{
    m_buttons->remove();
}

void AbstractTableApp::clear()
{
    // The desk buttons go with the first clear: a second one must not show them again.
    if (m_cleared)
        return;
    // Set before the work starts, so a nested call returns at once. hideTabelle has to run before
    // the base's clear, because it shows the desk buttons again.
    m_cleared = true;
    hideTabelle();
    AbstractApp::clear();
}

void AbstractTableApp::createAnwendung(QString personId)
{
    // An App registered for all courses gives the pupil an element in "global"; any other App
    // gives one that belongs to the current course.
    const QString bereich =
        m_model->hasMetaApp(m_appName, QStringLiteral("global")) ? QStringLiteral("global") : m_kursName;
    m_model->addAppToPerson(personId, m_appName, m_appType, bereich);
}

QString AbstractTableApp::cachedValue(const QString& personId, const QString& key) const
{
    return m_model->getAppValue(personId, m_appName, m_kursName, key, Kurs, m_kursName);
}

void AbstractTableApp::setCachedValue(const QString& personId, const QString& key, const QString& value)
{
    // The button's cache, computed from the events: drawing it is no change of the data.
    MyModel::UnmarkedWrites cache(m_model);
    // The last argument is what refreshCachedMarks calls createKeys: with false, a key that the
    // cache does not hold yet is not created here.
    m_model->setAppValue(personId, m_appName, m_kursName, key, value, Kurs, m_kursName, false);
}

void AbstractTableApp::refreshCachedMarks(const QString& personId, bool createKeys)
{
    // An empty id is never looked up. Without a button the method ends here, before the events are
    // walked, so the cache stays as it was too.
    ButtonItem* button = personId.isEmpty() ? nullptr : m_idToButton.value(personId);
    if (!button)
        return;
    // One walk over the pupil's events gives today's mark and their number.
    VorfallOfTheDayPick pick;
    int events = 0;
    // The pick sees each event and chooses the one of the day itself, while the counter takes them
    // all: three events of which one is today's give that one's "Wert" and the count "3".
    m_model->forEachVorfall(personId, m_appName, m_kursName, [&](const VorfallRef& event) {
        pick.see(event);
        ++events;
    });
    // With no event of the day the field is missing and today becomes empty, which also clears an
    // older mark from the cache and the button.
    const QString today = pick.fields().value(QStringLiteral("Wert"));
    const QString count = QString::number(events);
    for (const auto& entry :
         {std::make_pair(QStringLiteral("Data1"), today), std::make_pair(QStringLiteral("Data3"), count)}) {
        // A redraw alone leaves the data unmodified.
        if (cachedValue(personId, entry.first) != entry.second) {
            MyModel::UnmarkedWrites cache(m_model);
            m_model->setAppValue(personId, m_appName, m_kursName, entry.first, entry.second, Kurs, m_kursName,
                                 createKeys);
        }
    }
    button->setTopRightText(today, QString(), true);
    button->setBottomRightText(count, QStringLiteral("lightgray"), true);
}

void AbstractTableApp::drawCachedMarks(ButtonItem* button, const QString& personId)
{
    if (!button)
        return;
    // The flag is lowered before updateData runs, so a request raised during the update survives
    // until the next drawing. The cached values are read only afterwards, so that they are the
    // fresh ones.
    if (m_model->isUpdateNotwendig(personId, m_appName, m_kursName)) {
        m_model->setUpdateNotwendig(personId, m_appName, m_kursName, false);
        updateData(personId);
    }
    // A cached mark of an earlier day is no mark of today.
    const QString today =
        getVorfallOfTheDay(personId).isEmpty() ? QString() : cachedValue(personId, QStringLiteral("Data1"));
    // The cache keeps no day with "Data1". If it still holds "2" from yesterday and the pupil has
    // no event today, the corner stays empty.
    button->setTopRightText(today, QStringLiteral("white"), true);
    // refreshCachedMarks stores the count as text, so a pupil whose events are all gone has "0"
    // here, which is drawn as nothing.
    QString count = cachedValue(personId, QStringLiteral("Data3"));
    if (count == QLatin1String("0"))
        count.clear();
    button->setBottomRightText(count, QStringLiteral("lightgray"), true);
    // The button may still carry a fade or an overlay from an earlier drawing; both are reset so
    // that only the cached marks show.
    button->setFaded(false, 0, true);
    button->setOverlay(QString(), QString(), true);
    const QString icon = cachedValue(personId, QStringLiteral("Icon"));
    button->setTopLeftIcon(icon, icon.isEmpty() ? QString() : m_model->getIconsPath(), true);
}

QString AbstractTableApp::setting(const QString& key) const
{
    return m_model->getMetaAppValue(m_appName, m_kursName, key);
}

QSizeF AbstractTableApp::tableSize()
{
    // The table takes the full window width and reaches down to where the button bar begins.
    return QSizeF(MyModel::mainWindowSize(m_scene).width(), getButtonBarY(true));
}

void AbstractTableApp::showTabelle()
{
    // A table still shown goes with its buttons first, so that nothing of it stays behind.
    m_display->hide();
    m_buttons->remove();
    m_tableButtons.clear();

    if (m_prefModel)
        m_prefModel->setValue(QStringLiteral("TabelleNotizenZeigen"), QStringLiteral("nein"));
    m_notesShown = preference(m_prefModel, "TabelleNotizenZeigen") == QLatin1String("ja");
    const bool eventsShown = blockShownAtStart();

    // m_notesShown must be settled by now, since it tells the model whether to read the notes at
    // all.
    AppTableModel* model = makeTableModel(m_notesShown);
    const int columns = model->columnCount();
    const int notes = notesColumn();
    const int block = firstBlockColumn();
    AppTableToolbar* toolbar = m_display->toolbar();
    // The table keeps its own copy of the model's blocks, replaced with every new table. It is
    // empty for a model without blocks, and exportParameters and eventBlocks() rely on that.
    m_eventBlocks = model->eventBlocks();
    // Event blocks show and hide themselves as the toolbar steps through them.
    const bool toggle = !m_eventBlocks && block >= 0;
    if (m_eventBlocks) {
        m_eventBlocks->setUpButton(toolbar, EventBlockColumns::modeFromPreference(
                                                preference(m_prefModel, "TabelleEreignisseZeigen")));
    } else if (toggle) {
        // The block runs from its first column to the last one of the model: with block 4 and 7
        // columns it holds 4, 5 and 6.
        QList<int> blockColumns;
        for (int c = block; c < columns; ++c)
            blockColumns.append(c);
        toolbar->setBlockColumns(blockColumns);
    } else {
        // Neither event blocks nor a block of the App's own: the entry made in the constructor is
        // overwritten with empty texts.
        toolbar->setColumnBlock(QString(), QString(), QString());
    }

    const bool notesShown = m_notesShown;
    // The callback receives the view and its sort proxy, so delegates and hidden columns are set
    // through them. It captures plain copies of the column numbers and flags worked out above.
    m_display->show(
        model, m_tableTag, tableSize(),
        [this, columns, notes, block, toggle, notesShown, eventsShown](AppTabelle* view,
                                                                       QSortFilterProxyModel* proxy) {
            // The delegates come first, because an App's override may set up any column; the
            // hiding below then has the last word.
            setUpDelegates(view, proxy, columns);
            if (notes >= 0 && notes < columns)
                view->setColumnHidden(notes, !notesShown);
            // The list stays empty unless the App's own button toggles the block, so event blocks
            // are not touched here. With block 4, 7 columns and the preference "nein", columns 4
            // to 6 start hidden.
            QList<int> events;
            for (int c = block; toggle && c < columns; ++c)
                events.append(c);
            view->setColumnsHidden(events, !eventsShown);
        },
        eventsShown);
    // Rows are ordered by surname and then first name. This precedes tableShown, so the App's hook
    // finds the table in its final order.
    m_display->sortByName(NachnameColumn, VornameColumn);
    tableShown();

    // Built after tableShown, so that what the hook changes in the toolbar is there when the
    // buttons are made from it.
    m_buttons->build(
        toolbar, m_scene,
        [this]() { return new ButtonItem(getButtonSize(false), m_model, nullptr, m_scene); },
        m_model->getIconsPath());
    // The helper button closes the row, matching the place that placeTableButtons gives it.
    m_tableButtons = m_buttons->buttons();
    m_tableButtons.append(m_helperButton);
    placeTableButtons();
}

bool AbstractTableApp::blockShownAtStart() const
{
    // Only an explicit "nein" hides the block; a preference never set, or no preference store at
    // all, shows it.
    return preference(m_prefModel, "TabelleEreignisseZeigen") != QLatin1String("nein");
}

void AbstractTableApp::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount)
{
    setColumnDelegate(view, AktuellColumn, new MyExtensionDelegate(m_model, m_scene, QString(), false, 3));
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    // The App's own notes, which the column shows.
    notes->setNoteSuffix(QLatin1Char('_') + m_appName + QStringLiteral("_Notizen.htm"));
    setColumnDelegate(view, NotizenColumn, notes);
    // Editable date columns with a line alternate with read-only ones without.
    for (int c = FirstDateColumn; c < columnCount; c += 2) {
        // With 9 columns the editable ones are 4, 6 and 8, the first with line width 3 and the
        // others with 2; columns 5 and 7 are read-only.
        setColumnDelegate(
            view, c,
            new MyExtensionDelegate(m_model, m_scene, QString(), true, c == FirstDateColumn ? 3 : 2));
        // An odd number of date columns leaves the last one without a partner, so the column after
        // it must be checked.
        if (c + 1 < columnCount)
            setColumnDelegate(view, c + 1, new MyExtensionDelegate(m_model, m_scene, false, 0));
    }
}

void AbstractTableApp::setColumnDelegate(AppTabelle* view, int column, QStyledItemDelegate* delegate)
{
    // A Qt view does not own the delegates it is given. As a child of the view the delegate lives
    // exactly as long as it is needed.
    delegate->setParent(view);
    view->setItemDelegateForColumn(column, delegate);
}

void AbstractTableApp::setValueDelegate(AppTabelle* view, int column, const QString& suffix, int lineWidth)
{
    // Delegates of one suffix and width draw and measure alike. One each keeps a marks table of
    // thousands of event columns quick to set up: the view compares a new delegate with every
    // column's before it takes it.
    forgetDelegatesOfOtherViews(view);
    // The reference points into the hash: a missing key is inserted as a null pointer, and the
    // assignment below fills that very entry. Two columns with suffix "%" and width 2 share a
    // delegate, one with width 3 gets another.
    QPointer<MyExtensionDelegate>& shared = m_valueDelegates[qMakePair(suffix, lineWidth)];
    if (!shared) {
        shared = new MyExtensionDelegate(m_model, m_scene, suffix, false, lineWidth);
        shared->setParent(view);
    }
    view->setItemDelegateForColumn(column, shared);
}

void AbstractTableApp::setListDelegate(AppTabelle* view, int column, int lineWidth)
{
    forgetDelegatesOfOtherViews(view);
    // List delegates take no suffix, so the line width alone is the key. They have a table of
    // their own and never mix with the value delegates.
    QPointer<MyExtensionDelegate>& shared = m_listDelegates[lineWidth];
    if (!shared) {
        shared = new MyExtensionDelegate(m_model, m_scene, false, lineWidth);
        shared->setParent(view);
    }
    view->setItemDelegateForColumn(column, shared);
}

void AbstractTableApp::forgetDelegatesOfOtherViews(AppTabelle* view)
{
    // The view is held in a QPointer, which turns null when the view is deleted. A new view at the
    // same address is therefore not mistaken for the old one.
    if (m_valueDelegatesView == view)
        return;
    // Only the pointers are dropped; the delegates are children of their old view and go with it.
    m_valueDelegates.clear();
    m_listDelegates.clear();
    m_valueDelegatesView = view;
}

void AbstractTableApp::placeTableButtons()
{
    const QList<ButtonItem*> row = m_buttons->buttons();
    for (int i = 0; i < row.size(); ++i)
        row.at(i)->setPos(getTableButtonPos(i));
    // The helper takes the first free place: with buttons at 0 to 4 it stands at 5.
    const QPointF helper = getTableButtonPos(row.size());
    m_helperButton->setHomePos(helper.x(), helper.y());
}

void AbstractTableApp::hideTabelle()
{
    // clear() calls this whether or not a table is on screen. Resetting the blocks makes
    // eventBlocks() null again, so no later call sees those of a closed table.
    m_display->hide();
    m_eventBlocks.reset();
    m_buttons->remove();
    m_tableButtons.clear();
    // The App's own desk buttons come back with the base's.
    showAppButtons(true);
}

void AbstractTableApp::viewportResize()
{
    AbstractApp::viewportResize();
    // A resize can arrive while a table is being set up, when its buttons do not yet match the
    // toolbar's faces. It is passed over, as showTabelle places the buttons itself at its end.
    if (!m_display->isShown() || m_buttons->buttons().size() != m_display->toolbar()->faces().size())
        return;
    m_display->view()->styleThis();
    m_display->view()->fitColumnsToContents();
    if (QGraphicsProxyWidget* item = m_display->proxyWidget()) {
        const QSizeF size = tableSize();
        // Minimum and maximum are both set to the new size, which pins the item to it whatever
        // size its content would prefer.
        item->setMinimumSize(size);
        item->setMaximumSize(size);
        item->resize(size);
    }
    placeTableButtons();
}

bool AbstractTableApp::applyZoom()
{
    resizeDeskButtons();
    // The buttons get their size before viewportResize, which restyles the table and then places
    // them in the row.
    for (ButtonItem* button : m_buttons->buttons())
        button->setSize(getButtonSize(false));
    viewportResize();
    return true;
}

void AbstractTableApp::showAppButtons(bool visible)
{
    AbstractApp::showAppButtons(visible);
}

QString AbstractTableApp::getDisplayState()
{
    return m_display->isShown() ? Tabelle : Sitzplan;
}

QStringList AbstractTableApp::getDisplayStates()
{
    return {Sitzplan, Tabelle};
}

void AbstractTableApp::setClicksBlocked(bool blocked)
{
    AbstractApp::setClicksBlocked(blocked);
    m_display->setClicksBlocked(blocked);
}

AppTableModel* AbstractTableApp::shownTableModel() const
{
    return m_display->model();
}

std::optional<QString> AbstractTableApp::storedCellText(const QString&, const QString&, const QString&) const
{
    // By default no cell is backed by the store, so restoreBlockedEdits leaves each cell alone
    // until an App overrides this.
    return std::nullopt;
}

void AbstractTableApp::restoreEditsWhileBlocked()
{
    // Needs a shown table: without a proxy nothing is connected. The tableShown hook is a fitting
    // place for the call, and repeating it for the same proxy adds no second connection.
    if (QSortFilterProxyModel* proxy = tableProxy())
        connect(proxy, &QSortFilterProxyModel::dataChanged, this, &AbstractTableApp::restoreBlockedEdits,
                Qt::UniqueConnection);
}

void AbstractTableApp::restoreBlockedEdits(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    QSortFilterProxyModel* proxy = tableProxy();
    // Edits made while clicks are allowed are left as they are, as are indexes that belong to
    // another model than the current proxy.
    if (!m_clicksBlocked || !proxy || topLeft.model() != proxy)
        return;
    // Row by row through the person ids: a restored name may move its row in the sorted view.
    QList<QPersistentModelIndex> cells;
    // The cells are gathered before any is written: a change from row 2, column 0 to row 3, column
    // 1 gives four. Persistent indexes follow their cells when the proxy sorts again.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            cells.append(proxy->index(row, column, topLeft.parent()));
    for (const QPersistentModelIndex& cell : qAsConst(cells)) {
        // A write-back to an earlier cell can make the proxy drop a row, which leaves its
        // persistent indexes invalid.
        if (!cell.isValid())
            continue;
        const QString shown = cell.data(Qt::DisplayRole).toString();
        const std::optional<QString> stored = storedCellText(cell.data(AppTabelle::PersonIdRole).toString(),
                                                             cell.data(AppTabelle::ColumnKeyRole).toString(), shown);
        // The write-back raises one more change, which finds the cell as stored.
        if (stored && *stored != shown)
            proxy->setData(cell, *stored, Qt::EditRole);
    }
}

QSortFilterProxyModel* AbstractTableApp::tableProxy() const
{
    return m_display->proxy();
}

ButtonItem* AbstractTableApp::tableButton(const QString& name) const
{
    return m_buttons->button(name);
}

bool AbstractTableApp::eventColumnsShown() const
{
    return m_display->toolbar()->extraColumnsShown();
}

QString AbstractTableApp::selectionMode() const
{
    return m_display->toolbar()->selectionState();
}

QString AbstractTableApp::allNoneMode() const
{
    return m_display->toolbar()->allNoneState();
}

bool AbstractTableApp::narrowHeaders() const
{
    return m_display->toolbar()->shortLabels();
}

QString AbstractTableApp::ereignisseMode() const
{
    return m_display->toolbar()->columnBlockState();
}

bool AbstractTableApp::isColumnHidden(int column) const
{
    return column == notesColumn() && !m_notesShown;
}

void AbstractTableApp::tableButtonClicked(ButtonItem* button)
{
    // Toolbar actions are looked up by name, so a button is reduced to its object name; null is
    // ignored.
    if (button)
        tableButtonClicked(button->objectName());
}

void AbstractTableApp::tableButtonClicked(QString buttonName)
{
    m_display->toolbar()->tableButtonClicked(buttonName);
}

void AbstractTableApp::tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    m_display->tabelleWasChanged(topLeft, bottomRight);
}

void AbstractTableApp::tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index)
{
    // While clicks are blocked the edit ends here and nothing is renamed. The cell gets its stored
    // text back only if the App has called restoreEditsWhileBlocked.
    if (m_clicksBlocked)
        return;
    m_display->renamePerson(id, dataRole, data, index);
}

XlsTableExport::Parameters AbstractTableApp::exportParameters() const
{
    XlsTableExport::Parameters parameters;
    parameters.appName = m_appName;
    parameters.kursName = m_kursName;
    // The count below covers columns from the left, including hidden ones; leftOut removes those.
    // With a hidden block starting at 4 the count is 4, and with the notes hidden too three
    // columns are written.
    const QSortFilterProxyModel* proxy = m_display->proxy();
    const int block = firstBlockColumn();
    // Event blocks go by the toolbar's mode: empty means up to where the events begin, any other
    // mode up to the end of the last block. Other tables export everything if they have no block
    // or show it, else the columns before it; qMax turns a negative block into 0.
    if (m_eventBlocks)
        parameters.columnCount =
            ereignisseMode().isEmpty() ? m_eventBlocks->eventBegin() : m_eventBlocks->reiheEnd();
    else if (proxy && (block < 0 || eventColumnsShown()))
        parameters.columnCount = proxy->columnCount();
    else
        parameters.columnCount = qMax(block, 0);
    // The export runs modally while the App is there.
    parameters.leftOut = [this](int column) { return isColumnHidden(column); };
    parameters.askAboveLimit = exportAsksAboveLimit();
    parameters.sumRow = exportSumRow();
    return parameters;
}

void AbstractTableApp::xlsExport()
{
    // Without a shown table there is no proxy and nothing is exported.
    if (QSortFilterProxyModel* proxy = m_display->proxy())
        XlsTableExport(m_model, m_prefModel, m_scene).run(proxy, exportParameters());
}
