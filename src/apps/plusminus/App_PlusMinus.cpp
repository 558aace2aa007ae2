#include "apps/plusminus/App_PlusMinus.h"

#include "apps/plusminus/TableModel_PlusMinus.h"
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
#include "widgets/Wahlfeld.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSortFilterProxyModel>

const QString App_PlusMinus::Typ = QStringLiteral("Bewertung+-");

namespace {
const QString KeyWert = QStringLiteral("Wert");
const QString KeyKurs = QStringLiteral("Kurs");
const QString Black = QStringLiteral("#000000");
const QString Anlass = QStringLiteral("Anlass");
constexpr int NotizenColumn = 12;

EventBlockColumns blocksOf(const TableModel_PlusMinus* model)
{
    return EventBlockColumns(model->getEventColumnsBegin(), model->getAnlassColumnsBegin(),
                             model->getReiheColumnsBegin(), model->getReiheColumnsEnd());
}
} // namespace

QStringList App_PlusMinus::padValues()
{
    return {QStringLiteral("X"), QStringLiteral("++"), QStringLiteral("+"),
            QString(),           QStringLiteral("T!"), QStringLiteral("0"),
            QStringLiteral("NB"), QStringLiteral("--"), QStringLiteral("-")};
}

App_PlusMinus::App_PlusMinus(QString appName, QString kursName, QString roomId, MyModel* model,
                             MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                             QGraphicsScene* scene, QObject* parent)
    : AbstractApp(appName, kursName, roomId, model, roomModel, schedModel, prefModel, scene, parent)
{
    setAppName(appName);
    m_mehrfacheingabe =
        m_model->getMetaAppValue(appName, kursName, QStringLiteral("Mehrfacheingabe")) == QLatin1String("ja");
    connect(this, &AbstractApp::tabelleEditedSignal, this, &App_PlusMinus::tabelleDataChange,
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
    AppTableToolbar* toolbar = m_display->toolbar();
    connect(toolbar, &AppTableToolbar::exportRequested, this, &App_PlusMinus::xlsExport);
    connect(toolbar, &AppTableToolbar::columnBlockChanged, this,
            [this](const QString& state) { m_ereignisseMode = state; });
}

App_PlusMinus::~App_PlusMinus() = default;

// --- the desk --------------------------------------------------------------------------------

void App_PlusMinus::createAnwendung(QString personId)
{
    const QString scope = m_model->hasMetaApp(m_appName, QStringLiteral("global")) ? QStringLiteral("global")
                                                                                   : m_kursName;
    m_model->addAppToPerson(personId, m_appName, Typ, scope);
}

void App_PlusMinus::buttonClicked(ButtonItem* button)
{
    if (m_clicksBlocked || !button)
        return;
    const QString id = m_buttonToId.value(button);
    const QHash<QString, QString> today = getVorfallOfTheDay(id);
    const bool highlight =
        m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("Mehrfacheingabe")) != QLatin1String("ja") &&
        !today.isEmpty();
    const QString lastWert = today.value(KeyWert);

    Wahlfeld::Request request;
    request.id = id;
    request.kursTitel = m_kursName;
    request.rows = 3;
    request.columns = 3;
    request.anlass = m_lastAnlass;
    request.scenePos = button->scenePos();
    const QStringList values = padValues();
    for (const QString& value : values) {
        Wahlfeld::Key key;
        key.text = value;
        if (value == QLatin1String("X"))
            key.textColour = m_model->colorString5;
        else if (value.isEmpty())
            key.picture = m_model->getBildname(id);
        else if (highlight && value == lastWert) {
            key.textColour = QStringLiteral("white");
            key.background = m_model->colorString5;
            key.pressedTextColour = QStringLiteral("black");
            key.pressedBackground = QStringLiteral("lightgray");
        }
        request.keys.append(key);
    }
    // Centred over the button: its scene position read as a point of the first view, mapped to the screen.
    QPoint point(int(button->scenePos().x()), int(button->scenePos().y()));
    const QList<QGraphicsView*> views = m_scene->views();
    if (!views.isEmpty())
        point = views.first()->mapToGlobal(point);
    point += QPoint(int(button->getSize()) / 2, int(button->getTotalHeight()) / 2);
    request.screenPoint = point;

    Wahlfeld::open(request, m_model, m_scene, this, button, this,
                   [this](const Wahlfeld::Choice& choice) { acceptResult(choice.value, choice.anlass, choice.id); });
}

void App_PlusMinus::acceptResult(QString result, QString anlass, QString id)
{
    // The photo carries no value, Escape gives none: no change.
    if (result.isEmpty() || result == QLatin1String("X"))
        return;
    valueChange(m_idToButton.value(id), result, anlass);
    m_lastAnlass = anlass;
}

void App_PlusMinus::valueChange(ButtonItem* button, QString changeValue, QString anlass)
{
    if (m_clicksBlocked)
        return;
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    const QHash<QString, QString> today = getVorfallOfTheDay(id);
    if (!m_mehrfacheingabe && !today.isEmpty()) {
        const QString vorfallId = today.value(QStringLiteral("ID"));
        if (today.value(KeyWert) == changeValue) {
            // Choosing today's mark again takes it back.
            m_model->deleteVorfall(id, m_appName, m_kursName, vorfallId);
        } else {
            m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, KeyWert, changeValue);
            m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, QStringLiteral("Uhrzeit"),
                                     getCurrentTimeString());
        }
    } else {
        const QHash<QString, QString> fields{{KeyWert, changeValue}, {Anlass, anlass}};
        if (m_mehrfacheingabe) {
            if (!m_model->hasPersonApp(id, m_appName, m_kursName))
                createAnwendung(id);
            QHash<QString, QString> values = fields;
            values.insert(QStringLiteral("Datum"), getCurrentDateString());
            values.insert(QStringLiteral("Uhrzeit"), getCurrentTimeString());
            values.insert(KeyKurs, m_kursName);
            m_model->createVorfall(id, m_appName, m_kursName, values);
        } else {
            ensureVorfallOfTheDay(id, fields);
        }
    }
    updateData(id);
}

void App_PlusMinus::updateData(QString id)
{
    if (id.isEmpty())
        return;
    ButtonItem* button = m_idToButton.value(id);
    if (!button)
        return;
    const QString wert = getVorfallOfTheDay(id).value(KeyWert);
    const QString count = QString::number(m_model->getVorfallList(id, m_appName, m_kursName).size());
    // Written only when they change: a redraw alone leaves the data unmodified.
    if (m_model->getAppValue(id, m_appName, m_kursName, QStringLiteral("Data1"), KeyKurs, m_kursName) != wert)
        m_model->setAppValue(id, m_appName, m_kursName, QStringLiteral("Data1"), wert, KeyKurs, m_kursName, false);
    if (m_model->getAppValue(id, m_appName, m_kursName, QStringLiteral("Data3"), KeyKurs, m_kursName) != count &&
        m_model->hasPersonApp(id, m_appName, m_kursName))
        m_model->setAppValue(id, m_appName, m_kursName, QStringLiteral("Data3"), count, KeyKurs, m_kursName, false);
    button->setTopRightText(wert, QString(), true);
    button->setBottomRightText(count, QStringLiteral("lightgray"), true);
}

void App_PlusMinus::updateButtonData(ButtonItem* button, QString personId)
{
    if (!button)
        return;
    if (m_model->isUpdateNotwendig(personId, m_appName, m_kursName)) {
        m_model->setUpdateNotwendig(personId, m_appName, m_kursName, false);
        updateData(personId);
    }
    QString d1 = m_model->getAppValue(personId, m_appName, m_kursName, QStringLiteral("Data1"), KeyKurs, m_kursName);
    if (getVorfallOfTheDay(personId).isEmpty())
        d1.clear();
    button->setTopRightText(d1, QStringLiteral("white"), true);
    QString d3 = m_model->getAppValue(personId, m_appName, m_kursName, QStringLiteral("Data3"), KeyKurs, m_kursName);
    if (d3 == QLatin1String("0"))
        d3.clear();
    button->setBottomRightText(d3, QStringLiteral("lightgray"), true);
    button->setFaded(false, 0, true);
    button->setOverlay(QString(), QString(), true);
    const QString icon =
        m_model->getAppValue(personId, m_appName, m_kursName, QStringLiteral("Icon"), KeyKurs, m_kursName);
    if (icon.isEmpty())
        button->setTopLeftIcon(QString(), QString(), true);
    else
        button->setTopLeftIcon(icon, m_model->getIconsPath(), true);
}

void App_PlusMinus::clear()
{
    // The desk buttons go with the first clear; a second one must not reach them.
    if (m_ended)
        return;
    m_ended = true;
    hideTabelle();
    AbstractApp::clear();
}

void App_PlusMinus::showAppButtons(bool visible)
{
    AbstractApp::showAppButtons(visible);
}

QString App_PlusMinus::getDisplayState()
{
    return m_display->isShown() ? QStringLiteral("Tabelle") : QStringLiteral("Sitzplan");
}

QStringList App_PlusMinus::getDisplayStates()
{
    return {QStringLiteral("Sitzplan"), QStringLiteral("Tabelle")};
}

void App_PlusMinus::setClicksBlocked(bool blocked)
{
    AbstractApp::setClicksBlocked(blocked);
    m_display->setClicksBlocked(blocked);
}

// --- the table -------------------------------------------------------------------------------

TableModel_PlusMinus* App_PlusMinus::tableModel() const
{
    return qobject_cast<TableModel_PlusMinus*>(m_display->model());
}

QSortFilterProxyModel* App_PlusMinus::proxyModel() const
{
    return m_display->proxy();
}

AppTabelle* App_PlusMinus::tableView() const
{
    return m_display->view();
}

QGraphicsProxyWidget* App_PlusMinus::tableProxyWidget() const
{
    return m_display->proxyWidget();
}

QString App_PlusMinus::selectionMode() const
{
    return m_display->toolbar()->selectionState();
}

QString App_PlusMinus::allNoneMode() const
{
    return m_display->toolbar()->allNoneState();
}

bool App_PlusMinus::narrowHeaders() const
{
    return m_display->toolbar()->shortLabels();
}

void App_PlusMinus::showTabelle()
{
    // The notes column is never shown in this table.
    m_prefModel->setValue(QStringLiteral("TabelleNotizenZeigen"), QStringLiteral("nein"));
    auto* model =
        new TableModel_PlusMinus(m_appName, m_kursName, m_model, m_roomModel, m_schedModel, m_prefModel, m_scene);
    const EventBlockColumns blocks = blocksOf(model);
    m_ereignisseMode =
        EventBlockColumns::modeFromPreference(m_prefModel->getValue(QStringLiteral("TabelleEreignisseZeigen")));
    blocks.setUpButton(m_display->toolbar(), m_ereignisseMode);

    MyModel* store = m_model;
    QGraphicsScene* scene = m_scene;
    auto setUp = [store, scene, blocks](AppTabelle* view, QSortFilterProxyModel*) {
        // Delegates belong to the view: they go with the table.
        auto extension = [&](int column, const QString& suffix, int line) {
            auto* delegate = new MyExtensionDelegate(store, scene, suffix, false, line);
            delegate->setParent(view);
            view->setItemDelegateForColumn(column, delegate);
        };
        extension(2, QStringLiteral("%"), 3);
        extension(3, QStringLiteral(" Pkt"), 0);
        extension(4, QString(), 0);
        extension(5, QStringLiteral(" x"), 3);
        for (int column = 6; column <= 11; ++column)
            extension(column, QStringLiteral(" x"), 0);
        auto* notes = new MyTextFileDelegate(view->model(), store, scene, 5 * view->rowHeight(1), false, 3);
        notes->setParent(view);
        view->setItemDelegateForColumn(NotizenColumn, notes);
        view->setColumnHidden(NotizenColumn, true);
        blocks.forEachColumn(2, 2, 3, [&](int column, int line) { extension(column, QString(), line); });
    };
    const QSizeF size(MyModel::mainWindowSize(m_scene).width(), getButtonBarY(true));
    m_display->show(model, QStringLiteral("tabellePlusMinus"), size, setUp);
    m_display->sortByName(0, 1);
    if (AppTabelle* view = m_display->view())
        view->resizeColumnsToContents();
    createToolbar();
}

void App_PlusMinus::createToolbar()
{
    MyModel* store = m_model;
    QGraphicsScene* scene = m_scene;
    const int size = getButtonSize(false);
    m_toolbarButtons.build(
        m_display->toolbar(), m_scene, [store, scene, size] { return new ButtonItem(size, store, nullptr, scene); },
        m_model->getIconsPath());
    m_tableButtons = m_toolbarButtons.buttons();
    m_tableButtons.append(m_helperButton);
    placeToolbar();
}

void App_PlusMinus::placeToolbar()
{
    for (int i = 0; i < m_tableButtons.size(); ++i) {
        const QPointF pos = getTableButtonPos(i);
        if (m_tableButtons.at(i) == m_helperButton)
            m_helperButton->setHomePos(pos.x(), pos.y());
        else
            m_tableButtons.at(i)->setPos(pos);
    }
}

void App_PlusMinus::hideTabelle()
{
    m_display->hide();
    m_toolbarButtons.remove();
    m_tableButtons.clear();
    showAppButtons(true);
}

void App_PlusMinus::viewportResize()
{
    AbstractApp::viewportResize();
    if (m_display && m_display->fit(QSizeF(MyModel::mainWindowSize(m_scene).width(), getButtonBarY(true))))
        placeToolbar();
}

void App_PlusMinus::tableButtonClicked(ButtonItem* button)
{
    if (button)
        tableButtonClicked(button->objectName());
}

void App_PlusMinus::tableButtonClicked(QString buttonName)
{
    if (m_clicksBlocked)
        return;
    m_display->toolbar()->tableButtonClicked(buttonName);
}

void App_PlusMinus::tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    if (m_clicksBlocked)
        return;
    m_display->tabelleWasChanged(topLeft, bottomRight);
}

void App_PlusMinus::tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index)
{
    if (m_clicksBlocked)
        return;
    m_display->renamePerson(id, dataRole, data, index);
}

bool App_PlusMinus::isColumnHidden(int column) const
{
    if (column == NotizenColumn)
        return true;
    const TableModel_PlusMinus* model = tableModel();
    // Without a block on screen the export takes no event column as a candidate.
    if (!model || m_ereignisseMode.isEmpty() || column < model->getEventColumnsBegin())
        return false;
    return !blocksOf(model).inBlock(column, m_ereignisseMode);
}

void App_PlusMinus::xlsExport()
{
    const TableModel_PlusMinus* model = tableModel();
    QSortFilterProxyModel* proxy = m_display->proxy();
    if (!model || !proxy)
        return;
    XlsTableExport::Parameters parameters;
    parameters.appName = m_appName;
    parameters.kursName = m_kursName;
    // Without an event block on screen only the fixed columns are candidates.
    parameters.columnCount =
        m_ereignisseMode.isEmpty() ? model->getEventColumnsBegin() : model->getReiheColumnsEnd();
    parameters.leftOut = [this](int column) { return isColumnHidden(column); };
    parameters.askAboveLimit = true;
    parameters.sumRow = false;
    XlsTableExport(m_model, m_prefModel, m_scene).run(proxy, parameters);
}
