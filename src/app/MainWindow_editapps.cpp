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
    editor->show();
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
