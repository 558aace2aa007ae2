/*
 * Opens and closes the windows around the desk: context panels, event editors and right-click
 * panels. What opens is decided by an AppFamily row, found by the App's kind; a row without the
 * matching function opens nothing. Panels go through two hosts, which are built together at first
 * need and reused by later calls, and the hosts' signals come back here to open editors or to
 * redraw the desk. Editors are made straight from the row, remembered in vorfallEdit and connected
 * to the current App, whose updateData() then runs when they report changes.
 */
#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AbstractApp.h"
#include "framework/app/AppFamily.h"
#include "framework/editor/AbstractVorfallEdit.h"
#include "framework/panels/AbstractRClickMenu.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "framework/panels/ContextWindowHost.h"
#include "framework/panels/RClickMenuHost.h"
#include "model/MyModel.h"


Stores MainWindow::stores() const
{
    // The values are matched by position, so their order has to follow that of Stores.
    return {model, roomModel, schedModel, prefModel, scene};
}

// Has to run before a host is used. The first call builds both hosts with their connections, later
// calls return at once; without that test each opening would make a new host and connect its
// signals again. As both are made in one go, a caller that has run this may use contextHost and
// rClickHost without testing them for null.
void MainWindow::createWindowHosts()
{
    if (contextHost)
        return;
    contextHost = new ContextWindowHost(
        stores(),
        [this](const QString& appName, const QString& appType, const QString& id,
               const QString& kurs) -> ContextWidget* {
            // For a kind without a context panel the host gets nullptr. stores() is asked anew for
            // each panel, so the panel gets the pointers of that moment.
            const AppFamily* row = AppFamilies::find(AppFamilies::kindOf(appType, appName));
            if (!row || !row->context)
                return nullptr;
            ContextWidget* widget = row->context(appName, id, kurs, stores());
            if (widget)
                widget->setObjectName(appName);
            return widget;
        },
        this);
    // openVorfallEdit is overloaded, so the connection has to spell out the parameter list: this
    // host sends no data list, the right-click host below does.
    connect(contextHost, &ContextWindowHost::vorfallZuBearbeiten, this,
            QOverload<const QString&, const QString&, const QString&, const QString&, bool>::of(
                &MainWindow::openVorfallEdit));
    connect(contextHost, &ContextWindowHost::vorfallNeuErstellen, this, &MainWindow::openNewVorfallEdit);
    connect(contextHost, &ContextWindowHost::contextClosed, this, &MainWindow::contextIsBeingClosed);
    connect(contextHost, &ContextWindowHost::showKursPlease, this, qOverload<>(&MainWindow::showKurs));
    connect(contextHost, &ContextWindowHost::editAppsSignal, this,
            qOverload<const QString&, const QString&>(&MainWindow::editApps));

    rClickHost = new RClickMenuHost(this);
    connect(rClickHost, &RClickMenuHost::vorfallZuBearbeiten, this,
            QOverload<const QString&, const QString&, const QString&, const QString&, bool,
                      const QStringList&>::of(&MainWindow::openVorfallEdit));
    // However the panel went (its own button, an edit, Escape), the desk is drawn anew.
    connect(rClickHost, &RClickMenuHost::rClickMenuClosed, this, [this] {
        rClickMenuOpen = false;
        redrawPersonButtons();
    });
}

ContextDialog* MainWindow::contextWindow() const
{
    return contextHost ? contextHost->window() : nullptr;
}

AbstractRClickMenu* MainWindow::rClickPanel() const
{
    return rClickHost ? rClickHost->panel() : nullptr;
}

QString MainWindow::currentAppNameForWindows() const
{
    // A live App's own name wins; m_currentAppName serves while there is no App object.
    return currentApp ? currentApp->getAppName() : m_currentAppName;
}

void MainWindow::redrawPersonButtons()
{
    if (!currentApp)
        return;
    for (auto it = buttonToId.cbegin(); it != buttonToId.cend(); ++it)
        currentApp->updateButtonData(it.key(), it.value());
}

// --- context windows -----------------------------------------------------------------------------

void MainWindow::openContext(const QString& id, const QString& firstApp)
{
    if (clicksBlocked || !model)
        return;
    createWindowHosts();
    // The host outlives a single opening, so it is told the App and the course each time, and
    // before the panel opens; otherwise it would still hold those of the last opening.
    contextHost->setCurrentApp(currentAppNameForWindows());
    contextHost->setCurrentKurs(currentKursName);
    contextHost->openContext(id, firstApp);
}

void MainWindow::openButtonContext(ButtonItem* button)
{
    openContext(buttonToId.value(button), QStringLiteral("[current]"));
}

ContextWidget* MainWindow::getContextWidget(const QString& appName, const QString& appType, const QString& id,
                                            const QString& kursName)
{
    if (!model)
        return nullptr;
    createWindowHosts();
    return contextHost->getContextWidget(appName, appType, id, kursName);
}

void MainWindow::connectContext(ContextWidget* widget)
{
    if (contextHost)
        contextHost->connectContext(widget);
}

void MainWindow::changeContextWidget(const QString& appName, const QString& appType, const QString& id,
                                     const QString& kurs)
{
    if (contextHost)
        contextHost->changeContextWidget(appName, appType, id, kurs);
}

// Edits made in the panel can concern both views of the App, so the desk's buttons and the table
// are brought up to date.
void MainWindow::contextIsBeingClosed()
{
    redrawPersonButtons();
    if (currentApp)
        currentApp->updateTabelle();
}

// --- event editors -------------------------------------------------------------------------------

void MainWindow::openVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                                 const QString& vorfallId, bool closeSender, const QStringList& dataList,
                                 bool neuAngelegt)
{
    Q_UNUSED(dataList)
    if (clicksBlocked || !model)
        return;
    createWindowHosts();
    // The asking panel is closed before the editor is made. That is why the window is asked for
    // again further down, and tested, instead of being kept from here.
    if (closeSender && contextHost->isOpen())
        contextHost->window()->close();
    // A panel showing all courses ("(Alle)") names no scope: the event's own course is the one its
    // App lives in (a course App is unknown to the global scope) and the one its editor works in.
    QString scope = bereich;
    // With an empty bereich and the vorfallId "17", the events listed for this id and App are
    // searched for the ID "17"; if that event has the Kurs "7b", scope becomes "7b". If none
    // matches, scope stays empty and the type is looked up with it.
    if (scope.isEmpty() && !vorfallId.isEmpty()) {
        const QList<QHash<QString, QString>> events = model->getVorfallList(id, appName, QString());
        for (const QHash<QString, QString>& event : events) {
            if (event.value(QStringLiteral("ID")) == vorfallId) {
                scope = event.value(QStringLiteral("Kurs"));
                break;
            }
        }
    }
    const AppFamily* row =
        AppFamilies::find(AppFamilies::kindOf(model->getAppTypeMap(scope).value(appName), appName));
    if (!row || !row->editor)
        return;
    // A row may name another App for its editor than the one asked for, and it decides whether the
    // editor gets this window as its last argument or none.
    AbstractVorfallEdit* editor =
        row->editor(id, row->editorAppName.isEmpty() ? appName : row->editorAppName, scope, vorfallId,
                    stores(), row->editorInMainWindow ? this : nullptr);
    if (!editor)
        return;
    vorfallEdit = editor;
    if (neuAngelegt)
        editor->changeToNew();
    editor->show();
    // The panel window is told once the editor has been destroyed; the current App follows the
    // editor's own dataNeedsUpdate, connected in connectEditor().
    if (ContextDialog* window = contextHost->window())
        connect(editor, &QObject::destroyed, window, &ContextDialog::dataNeedsUpdate);
    connectEditor(editor, row);
}

// Meant to be called once for each editor: the connection to updateData() is not a unique one, so
// a second call would make the App update twice for each change.
void MainWindow::connectEditor(AbstractVorfallEdit* editor, const AppFamily* row)
{
    if (currentApp)
        connect(editor, &AbstractVorfallEdit::dataNeedsUpdate, currentApp.data(), &AbstractApp::updateData);
    connect(this, &MainWindow::reDrawNecessary, editor, &AbstractVorfallEdit::reDraw, Qt::UniqueConnection);
    if (row->editorStartsApps)
        connect(editor, &AbstractVorfallEdit::newApplication, this,
                qOverload<const QString&, const QString&, const QString&>(&MainWindow::appDispatcher),
                Qt::UniqueConnection);
    // Only the room builder's editor has this signal.
    if (row->editorUpdatesRooms && steuerleiste)
        connect(editor, SIGNAL(roomsUpdaten()), steuerleiste, SLOT(updateRoomList()), Qt::UniqueConnection);
}

void MainWindow::openNewRoomEditor()
{
    // One such editor at a time, however often an App is asked for meanwhile.
    if (vorfallEdit && vorfallEdit->isVisible() &&
        qstrcmp(vorfallEdit->metaObject()->className(), "VorfallEdit_Raumbau") == 0)
        return;
    const AppFamily* row = AppFamilies::find(QStringLiteral("Raumbau"));
    if (!row || !row->editor)
        return;
    // The course is passed both as id and as scope, and no event ID goes with it.
    AbstractVorfallEdit* editor =
        row->editor(currentKursName, QStringLiteral("Raumbau"), currentKursName, QString(), stores(), nullptr);
    if (!editor)
        return;
    vorfallEdit = editor;
    connectEditor(editor, row);
    editor->show();
}

void MainWindow::openNewVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                                    bool closeSender)
{
    if (clicksBlocked || !model)
        return;
    const QString type = model->getAppType(appName, currentKursName);
    const AppFamily* row = AppFamilies::find(AppFamilies::kindOf(type, appName));
    // An event that no editor would show is not made either.
    if (!row || !row->editor)
        return;
    QString vorfallId;
    // The event is made before its editor, which needs the ID; an empty ID means that none was
    // made, and nothing opens. A row without newEvent goes on with an empty ID. Either way the
    // last argument below makes the editor call changeToNew().
    if (row->newEvent) {
        vorfallId = AppFamilies::createNewEvent(model, type, id, appName, bereich);
        if (vorfallId.isEmpty())
            return;
    }
    openVorfallEdit(id, appName, bereich, vorfallId, closeSender, QStringList(), true);
}

// --- right-click panels --------------------------------------------------------------------------

void MainWindow::openRClickMenu(ButtonItem* button)
{
    if (clicksBlocked || rClickMenuOpen || !model || !button)
        return;
    const QPoint pos = button->screenPoint();
    const QString appName = currentAppNameForWindows();
    const AppFamily* row =
        AppFamilies::find(AppFamilies::kindOf(model->getAppTypeMap(currentKursName).value(appName), appName));
    if (!row || !row->rClick)
        return;
    createWindowHosts();
    // Set before the panel is built, so that a second request meanwhile is turned away at the top.
    // If open() answers false, no closing signal is waited for and the flag is taken back here;
    // otherwise it would block each later right-click panel.
    rClickMenuOpen = true;
    AppFamily::RClickRequest request;
    request.screenPos = pos;
    request.id = buttonToId.value(button);
    request.kurs = currentKursName;
    request.app = currentApp;
    request.appName = appName;
    request.button = button;
    AbstractRClickMenu* panel = row->rClick(request, stores());
    if (!rClickHost->open(panel, row->rClickTitle))
        rClickMenuOpen = false;
}

// Leaves rClickMenuOpen as it is: the handler of rClickMenuClosed clears it and redraws the
// buttons, the same way as for a panel closed by other means.
void MainWindow::closeRClickMenu()
{
    if (rClickMenuOpen && rClickHost)
        rClickHost->closeRClickMenu();
}
