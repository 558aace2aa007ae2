/*
 * Puts an App's table into the desk scene, takes it away again, and turns changes of its cells
 * into edits. Data runs from the table model through a sort proxy to the view; the proxy's
 * dataChanged comes back as one cellEdited per cell, and a changed name can then go through
 * renamePerson(). A refused name is written back with the proxy's signals blocked, so it does not
 * come round again as an edit. show() begins with hide(), so one table at most is held at a time.
 */
#include "framework/table/AppTableDisplay.h"

#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableModel.h"
#include "framework/table/AppTableToolbar.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/FlickCharm.h"
#include "widgets/MyMessageBox.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>

namespace {
// Compared with the column key of an edited cell; this one is also the name under which the store
// is asked for the surname.
const QString Nachname = QStringLiteral("Nachname");
const QString Vorname = QStringLiteral("Vorname");
} // namespace

AppTableDisplay::AppTableDisplay(const Stores& stores, QObject* parent)
    : QObject(parent), m_model(stores.model), m_roomModel(stores.roomModel), m_schedModel(stores.schedModel),
      m_prefs(stores.prefModel), m_scene(stores.scene), m_toolbar(new AppTableToolbar(stores.prefModel, this))
{
}

AppTableDisplay::~AppTableDisplay()
{
    // The proxy widget takes its embedded view with it, so the view goes before the proxy it
    // shows, and the proxy before its source model.
    delete m_proxyWidget.data();
    delete m_proxy.data();
    delete m_tableModel.data();
    delete m_flickCharm.data();
}

AppTabelle* AppTableDisplay::show(AppTableModel* model, const QString& tag, const QSizeF& size,
                                  const SetUp& setUp, bool extraColumnsShown)
{
    // Runs before the null check: show(nullptr) still takes down the table shown so far.
    hide();
    if (!model)
        return nullptr;
    m_tableModel = model;
    // Reset before shortLabels() is read, so that the model's labels follow the fresh state and
    // not that of the last table.
    m_toolbar->reset(extraColumnsShown);
    model->setShortLabels(m_toolbar->shortLabels());

    auto* proxy = new QSortFilterProxyModel;
    proxy->setDynamicSortFilter(true);
    proxy->setSortLocaleAware(true);
    proxy->setSourceModel(model);
    proxy->setSortRole(AppTabelle::SortRole);
    m_proxy = proxy;

    auto* view = new AppTabelle(m_model, m_roomModel, m_schedModel, m_scene);
    view->setModel(proxy);
    m_view = view;
    if (setUp)
        setUp(view, proxy);
    // The toolbar hides the blocks not on screen before the columns are measured.
    m_toolbar->setView(view);
    view->styleThis();
    view->fitToContents();
    // Turning sorting on makes the view sort at once by the column and order its header indicates.
    view->setSortingEnabled(true);

    QGraphicsProxyWidget* item = m_scene ? m_scene->addWidget(view) : nullptr;
    if (item) {
        view->setProxyWidget(item);
        item->setData(0, tag);
        item->setMinimumSize(size);
        item->setMaximumSize(size);
        item->resize(size);
        item->setVisible(true);
    }
    m_proxyWidget = item;

    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setFilterKeyColumn(-1);

    // Connected only after setUp and the fit, so that changes made to the cells there are not
    // reported as edits.
    connect(proxy, &QSortFilterProxyModel::dataChanged, this, &AppTableDisplay::tabelleWasChanged,
            Qt::UniqueConnection);
    connect(view, &AppTabelle::openContext, this, &AppTableDisplay::openContext);
    m_toolbar->setModel(model);
    m_toolbar->setClicksBlocked(m_clicksBlocked);

    m_flickCharm = new FlickCharm(this);
    // Only a stored "nein" turns the scrollbars off; without a preference model they are on.
    m_flickCharm->setShowScrollbars(
        !(m_prefs && m_prefs->getValue(QStringLiteral("ScrollbarWithFlickcharm")) == QLatin1String("nein")));
    m_flickCharm->activateOn(view);
    return view;
}

void AppTableDisplay::hide()
{
    m_toolbar->setView(nullptr);
    m_toolbar->setModel(nullptr);
    // The table may be hidden from one of its own signals: everything goes through the event loop.
    if (m_proxy)
        disconnect(m_proxy, nullptr, this, nullptr);
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    // removeItem() hands the item over to the caller, so it must be deleted here, and the view
    // goes with it. A view shown without a scene has no item and is deleted by itself.
    if (m_proxyWidget) {
        if (QGraphicsScene* scene = m_proxyWidget->scene())
            scene->removeItem(m_proxyWidget);
        m_proxyWidget->deleteLater();
    } else if (m_view) {
        m_view->deleteLater();
    }
    if (m_proxy)
        m_proxy->deleteLater();
    if (m_tableModel)
        m_tableModel->deleteLater();
    if (m_flickCharm)
        m_flickCharm->deleteLater();
    // The objects live on until the event loop runs, so the pointers are cleared by hand:
    // isShown() is false at once, and show() can set new ones that the pending deletions do not
    // touch.
    m_proxyWidget = nullptr;
    m_view = nullptr;
    m_proxy = nullptr;
    m_tableModel = nullptr;
    m_flickCharm = nullptr;
}

void AppTableDisplay::setClicksBlocked(bool blocked)
{
    // Kept here as well, because show() passes it on to the toolbar again for the next table.
    m_clicksBlocked = blocked;
    m_toolbar->setClicksBlocked(blocked);
}

bool AppTableDisplay::fit(const QSizeF& size)
{
    if (!m_view || !m_proxyWidget)
        return false;
    m_view->styleThis();
    m_view->fitColumnsToContents();
    m_proxyWidget->setMinimumSize(size);
    m_proxyWidget->setMaximumSize(size);
    m_proxyWidget->resize(size);
    return true;
}

void AppTableDisplay::sortByName(int nachnameColumn, int vornameColumn)
{
    if (!m_proxy)
        return;
    // The proxy's sort is stable, so the lesser key goes first. Tom Meier, Anna Meier, Zoe Abel
    // become Anna, Tom, Zoe by first name, then Zoe Abel, Anna Meier, Tom Meier by surname.
    m_proxy->sort(vornameColumn, Qt::AscendingOrder);
    m_proxy->sort(nachnameColumn, Qt::AscendingOrder);
}

void AppTableDisplay::tabelleWasChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (m_clicksBlocked || !m_proxy)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            const QModelIndex cell = m_proxy->index(row, column, topLeft.parent());
            emit cellEdited(cell.data(AppTabelle::PersonIdRole).toString(),
                            cell.data(AppTabelle::ColumnKeyRole).toString(),
                            cell.data(Qt::DisplayRole).toString(), cell);
        }
    }
}

void AppTableDisplay::writeBack(const QModelIndex& proxyIndex, const QString& value)
{
    if (!m_proxy || !proxyIndex.isValid() || proxyIndex.model() != m_proxy)
        return;
    {
        // With the proxy silent, its dataChanged reaches neither tabelleWasChanged() nor the view;
        // the value still goes through to the source model.
        const QSignalBlocker blocker(m_proxy);
        m_proxy->setData(proxyIndex, value, Qt::EditRole);
    }
    // The view heard nothing of the change.
    if (m_view)
        m_view->update(proxyIndex);
}

AppTableDisplay::RenameResult AppTableDisplay::renamePerson(const QString& id, const QString& key,
                                                            const QString& text,
                                                            const QModelIndex& proxyIndex)
{
    if (key != Nachname && key != Vorname)
        return RenameResult::NotAName;
    if (!m_model || m_model->findPerson(id).isNull())
        return RenameResult::PersonMissing;

    // Only one half of the name was edited; the other half comes from the store.
    const bool isNachname = key == Nachname;
    const QString titel = m_model->getPersonValue(id, QStringLiteral("Namenstitel"));
    const QString vorname = isNachname ? m_model->getVorname(id) : text;
    const QString nachname =
        isNachname ? m_model->nachnameFromDisplay(id, text) : m_model->getPersonValue(id, Nachname);
    // Compared as the names are shown: first name, a blank, surname with its title.
    const QString candidate = MyModel::displayName(vorname, MyModel::nachnameMitTitel(titel, nachname));

    const QList<PersonEintrag> entries = m_model->getAllPersonEntries(false);
    for (const PersonEintrag& entry : entries) {
        // The person's own entry is left out, or retyping an unchanged name would be refused. If
        // Anna Meier is to become Tom and another person is Tom Meier, the candidate "Tom Meier"
        // is found and nothing is stored.
        if (entry.id != id && MyModel::displayName(entry.vorname, entry.nachname) == candidate) {
            MyMessageBox::information(m_model, m_prefs, m_scene, nullptr, QStringLiteral("Name vergeben"),
                                      QStringLiteral("Diesen Namen gibt es leider schon!\n\nBitte wählen Sie "
                                                     "einen anderen."));
            writeBack(proxyIndex, isNachname ? m_model->getNachname(id) : m_model->getVorname(id));
            return RenameResult::Refused;
        }
    }
    if (!m_model->setPersonNames(id, vorname, nachname))
        return RenameResult::PersonMissing;
    emit personRenamed(id, vorname, MyModel::nachnameMitTitel(titel, nachname));
    return RenameResult::Stored;
}
