// The App editor opened by the main window: from the control bar's App button, an App's request
// and a context panel's request.

#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "framework/app/AbstractApp.h"
#include "framework/app/AppFamily.h"
#include "framework/editor/AbstractVorfallEdit.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "model/MyModel.h"

namespace {
// The App an editor opened by the main window edits, under its name of now, and whether it is the
// App of that name in the window's course (a global App, or one of that course).
constexpr const char* EditedAppProperty = "tafelEditedApp";
constexpr const char* EditedScopeProperty = "tafelEditedScope";
} // namespace

void MainWindow::editApps(const QString& appName, const QString& kurs)
{
    if (clicksBlocked || !model)
        return;
    const bool fromPanel = !appName.isEmpty() && !kurs.isEmpty();
    const QString name = fromPanel ? appName : currentAppNameForWindows();
    const QString scope = fromPanel ? kurs : currentKursName;
    const AppFamily* family = AppFamilies::find(QStringLiteral("Apps"));
    if (!family || !family->editor)
        return;
    AbstractVorfallEdit* editor = family->editor(QString(), name, scope, QString(), stores(), nullptr);
    if (!editor)
        return;
    editor->setProperty(EditedAppProperty, name);
    editor->setProperty(EditedScopeProperty,
                        model->hasMetaApp(name, QStringLiteral("global")) ? QStringLiteral("global") : scope);
    editor->show();
    // Told first, so that the rebuild below finds the App under its name of now.
    connect(editor, SIGNAL(appPreferencesChanged(QString, bool, bool)), this,
            SLOT(appChangedByEditor(QString, bool, bool)), Qt::UniqueConnection);
    // The editor tells of changed Apps; the desk icons, the control bar's list and the App follow.
    connect(editor, SIGNAL(pultIconsNeedUpdate()), this, SLOT(showPultIcons()), Qt::UniqueConnection);
    if (steuerleiste)
        connect(editor, SIGNAL(pultIconsNeedUpdate()), steuerleiste, SLOT(updateAppList()),
                Qt::UniqueConnection);
    connect(editor, SIGNAL(pultIconsNeedUpdate()), this, SLOT(appDispatcher()), Qt::UniqueConnection);
    connect(this, &MainWindow::reDrawNecessary, editor, &AbstractVorfallEdit::reDraw, Qt::UniqueConnection);
    // A panel that asked shows the changed settings once the editor has gone.
    if (fromPanel) {
        if (ContextDialog* window = contextWindow())
            connect(editor, &QObject::destroyed, window, &ContextDialog::rewriteCurrentWidget,
                    Qt::UniqueConnection);
    }
}

void MainWindow::appChangedByEditor(const QString& appName, bool newApp, bool deletedApp)
{
    QObject* editor = sender();
    if (!editor || newApp)
        return;
    const QString edited = editor->property(EditedAppProperty).toString();
    const QString scope = editor->property(EditedScopeProperty).toString();
    // An App of the same name bound to another course is another App.
    if (edited.isEmpty() || (scope != QLatin1String("global") && scope != currentKursName))
        return;
    if (deletedApp) {
        // The App switch would refuse the name as an unknown kind; nothing leads back to it.
        previousApps.removeAll(edited);
        nextApps.removeAll(edited);
        if (m_currentAppName == edited) {
            m_currentAppName = QStringLiteral("Stundenplan");
            if (currentApp)
                currentApp->setAppName(m_currentAppName);
        }
        return;
    }
    if (appName.isEmpty() || appName == edited)
        return;
    editor->setProperty(EditedAppProperty, appName);
    for (QStringList* history : {&previousApps, &nextApps})
        for (QString& entry : *history)
            if (entry == edited)
                entry = appName;
    if (m_currentAppName == edited) {
        m_currentAppName = appName;
        if (currentApp)
            currentApp->setAppName(appName);
    }
}
