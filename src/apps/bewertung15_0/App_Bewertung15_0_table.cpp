#include "apps/bewertung15_0/App_Bewertung15_0.h"

#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "desk/ButtonItem.h"
#include "desk/HelperButton.h"
#include "framework/AppTabelle.h"
#include "framework/AppTableDisplay.h"
#include "framework/AppTableToolbar.h"
#include "framework/EventBlockColumns.h"
#include "framework/MyExtensionDelegate.h"
#include "framework/MyTextFileDelegate.h"
#include "framework/XlsTableExport.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QSortFilterProxyModel>

namespace {
const QString Black = QStringLiteral("#000000");
using Col = TableModel_Bewertung15_0::Column;

EventBlockColumns blocksOf(const TableModel_Bewertung15_0* model)
{
    return EventBlockColumns(model->getEventColumnsBegin(), model->getAnlassColumnsBegin(),
                             model->getReiheColumnsBegin(), model->getReiheColumnsEnd());
}
} // namespace

void App_Bewertung15_0::connectTable()
{
    connect(this, &AbstractApp::tabelleEditedSignal, this, &App_Bewertung15_0::tabelleDataChange,
            Qt::UniqueConnection);
    m_display = new AppTableDisplay(m_model, m_roomModel, m_schedModel, m_prefModel, m_scene, this);
    connect(m_display, &AppTableDisplay::cellEdited, this,
            [this](QString id, QString key, QString text, QModelIndex index) {
                emit tabelleEditedSignal(id, key, text, index);
            });
    connect(m_display, &AppTableDisplay::personRenamed, this,
            [this](QString id, QString vorname, QString nachnameShown) {
                if (ButtonItem* button = m_idToButton.value(id)) {
                    button->setTopText(vorname, Black, true);
                    button->setBottomText(nachnameShown, Black, true);
                }
            });
    connect(m_display, &AppTableDisplay::openContext, this, &AbstractApp::openContext);
    connect(m_display->toolbar(), &AppTableToolbar::exportRequested, this, &App_Bewertung15_0::xlsExport);
}

QString App_Bewertung15_0::getDisplayState()
{
    return m_display->isShown() ? QStringLiteral("Tabelle") : QStringLiteral("Sitzplan");
}

QStringList App_Bewertung15_0::getDisplayStates()
{
    return {QStringLiteral("Sitzplan"), QStringLiteral("Tabelle")};
}

void App_Bewertung15_0::clear()
{
    hideTabelle();
    AbstractApp::clear();
}

void App_Bewertung15_0::setClicksBlocked(bool blocked)
{
    AbstractApp::setClicksBlocked(blocked);
    m_display->setClicksBlocked(blocked);
}

TableModel_Bewertung15_0* App_Bewertung15_0::tableModel() const
{
    return qobject_cast<TableModel_Bewertung15_0*>(m_display->model());
}

QSortFilterProxyModel* App_Bewertung15_0::proxyModel() const
{
    return m_display->proxy();
}

AppTabelle* App_Bewertung15_0::tableView() const
{
    return m_display->view();
}

QGraphicsProxyWidget* App_Bewertung15_0::tableProxyWidget() const
{
    return m_display->proxyWidget();
}

ButtonItem* App_Bewertung15_0::toolbarButton(const QString& name) const
{
    return m_toolbarButtons.button(name);
}

QString App_Bewertung15_0::ereignisseMode() const
{
    return m_display->toolbar()->columnBlockState();
}

QList<int> App_Bewertung15_0::averagesLeftOut() const
{
    const QString mode = m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("Anzeigemodus"));
    if (mode == QLatin1String("Prozent-Durchschnitt"))
        return {Col::PunkteDurchschnitt, Col::PunkteNote};
    if (mode == QLatin1String("Noten-Durchschnitt"))
        return {Col::ProzentPunkte, Col::ProzentNote};
    return {};
}

void App_Bewertung15_0::showTabelle()
{
    // The notes column is never shown in this table.
    m_prefModel->setValue(QStringLiteral("TabelleNotizenZeigen"), QStringLiteral("nein"));
    const bool notesShown = m_prefModel->getValue(QStringLiteral("TabelleNotizenZeigen")) == QLatin1String("ja");
    auto* model = new TableModel_Bewertung15_0(m_appName, m_kursName, m_model, m_roomModel, m_schedModel,
                                               m_prefModel, m_scene);
    const EventBlockColumns blocks = blocksOf(model);
    blocks.setUpButton(m_display->toolbar(), EventBlockColumns::modeFromPreference(m_prefModel->getValue(
                                                 QStringLiteral("TabelleEreignisseZeigen"))));

    MyModel* store = m_model;
    QGraphicsScene* scene = m_scene;
    const QList<int> leftOut = averagesLeftOut();
    const QString noteSuffix = QLatin1Char('_') + m_appName + QStringLiteral("_Notizen.htm");
    auto setUp = [=](AppTabelle* view, QSortFilterProxyModel*) {
        // Delegates belong to the view: they go with the table.
        auto extension = [&](int column, const QString& suffix, int line) {
            auto* delegate = new MyExtensionDelegate(store, scene, suffix, false, line);
            delegate->setParent(view);
            view->setItemDelegateForColumn(column, delegate);
        };
        const QString pkt = QStringLiteral(" Pkt");
        const QString times = QStringLiteral(" x");
        extension(Col::ProzentDurchschnitt, QStringLiteral("%"), 3);
        extension(Col::ProzentPunkte, pkt, 2);
        extension(Col::ProzentNote, QString(), 0);
        extension(Col::PunkteDurchschnitt, pkt, 2);
        extension(Col::PunkteNote, QString(), 0);
        extension(Col::Anzahl, times, 3);
        extension(Col::Gewertet, times, 0);
        extension(Col::OhneUnterschrift, times, 0);
        auto* notes = new MyTextFileDelegate(view->model(), store, scene, 5 * view->rowHeight(1), false, 3);
        notes->setNoteSuffix(noteSuffix);
        notes->setParent(view);
        view->setItemDelegateForColumn(Col::Notizen, notes);
        for (int column : leftOut)
            view->setColumnHidden(column, true);
        view->setColumnHidden(Col::Notizen, !notesShown);
        blocks.forEachColumn(3, 3, 4, [&](int column, int line) { extension(column, QString(), line); });
    };
    const QSizeF size(MyModel::mainWindowSize(m_scene).width(), getButtonBarY(true));
    m_display->show(model, QStringLiteral("tabelleBewertung15_0"), size, setUp);
    m_display->sortByName(Col::Nachname, Col::Vorname);
    if (AppTabelle* view = m_display->view())
        view->resizeColumnsToContents();

    const int buttonSize = getButtonSize(false);
    m_toolbarButtons.build(
        m_display->toolbar(), m_scene,
        [store, scene, buttonSize] { return new ButtonItem(buttonSize, store, nullptr, scene); },
        m_model->getIconsPath());
    m_tableButtons = m_toolbarButtons.buttons();
    m_tableButtons.append(m_helperButton);
    placeToolbar();
}

void App_Bewertung15_0::placeToolbar()
{
    const QList<ButtonItem*> row = m_toolbarButtons.buttons();
    for (int i = 0; i < row.size(); ++i)
        row.at(i)->setPos(getTableButtonPos(i));
    if (m_helperButton) {
        const QPointF home = getTableButtonPos(row.size());
        m_helperButton->setHomePos(home.x(), home.y());
    }
}

void App_Bewertung15_0::hideTabelle()
{
    m_display->hide();
    m_toolbarButtons.remove();
    m_tableButtons.clear();
    showAppButtons(true);
}

void App_Bewertung15_0::viewportResize()
{
    AbstractApp::viewportResize();
    if (m_display && m_display->fit(QSizeF(MyModel::mainWindowSize(m_scene).width(), getButtonBarY(true))))
        placeToolbar();
}

void App_Bewertung15_0::tableButtonClicked(ButtonItem* button)
{
    if (button)
        tableButtonClicked(button->objectName());
}

// The toolbar and the display are told of blocked clicks (setClicksBlocked) and do nothing then.
void App_Bewertung15_0::tableButtonClicked(QString buttonName)
{
    m_display->toolbar()->tableButtonClicked(buttonName);
}

void App_Bewertung15_0::tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    m_display->tabelleWasChanged(topLeft, bottomRight);
}

void App_Bewertung15_0::tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index)
{
    if (m_clicksBlocked)
        return;
    m_display->renamePerson(id, dataRole, data, index);
}

bool App_Bewertung15_0::isColumnHidden(int column) const
{
    if (column == Col::Notizen || averagesLeftOut().contains(column))
        return true;
    const TableModel_Bewertung15_0* model = tableModel();
    if (!model)
        return false;
    const EventBlockColumns blocks = blocksOf(model);
    // With no block on screen every event column is hidden.
    return blocks.isEventColumn(column) && !blocks.inBlock(column, ereignisseMode());
}

void App_Bewertung15_0::xlsExport()
{
    const TableModel_Bewertung15_0* model = tableModel();
    QSortFilterProxyModel* proxy = m_display->proxy();
    if (!model || !proxy)
        return;
    XlsTableExport::Parameters parameters;
    parameters.appName = m_appName;
    parameters.kursName = m_kursName;
    parameters.columnCount =
        ereignisseMode().isEmpty() ? model->getEventColumnsBegin() : model->getReiheColumnsEnd();
    parameters.leftOut = [this](int column) { return isColumnHidden(column); };
    parameters.askAboveLimit = true;
    parameters.sumRow = false;
    XlsTableExport(m_model, m_prefModel, m_scene).run(proxy, parameters);
}
