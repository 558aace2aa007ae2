#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AbstractApp.h"
#include "settings/SettingsTabWidget.h"

#include <QScreen>

SettingsTabWidget* MainWindow::settingsDialog() const
{
    return settingsTabWidget.data();
}

void MainWindow::showSettings()
{
    if (!model || !prefModel)
        return;
    if (settingsTabWidget) {
        settingsTabWidget->raise();
        settingsTabWidget->activateWindow();
        return;
    }
    auto* dialog = new SettingsTabWidget(model, roomModel, schedModel, prefModel, scene, m_currentAppName,
                                         currentKursName);
    settingsTabWidget = dialog;
    // The full screen also where no window manager maximises the dialog.
    if (const QScreen* shown = screen())
        dialog->resize(shown->availableGeometry().size());
    dialog->setWindowState(Qt::WindowMaximized);
    connectSettings(dialog);
    dialog->show();
}

void MainWindow::connectSettings(SettingsTabWidget* dialog)
{
    // Each follow-up only where its connection was made, so that closing undoes exactly what
    // opening did.
    if (connect(dialog, &SettingsTabWidget::isAboutToClose, this, &QWidget::show, Qt::UniqueConnection))
        hide();
    if (steuerleiste &&
        connect(dialog, &SettingsTabWidget::isAboutToClose, steuerleiste, &QWidget::show, Qt::UniqueConnection))
        steuerleiste->hide();
    if (AbstractApp* app = currentApp.data();
        app && connect(dialog, &SettingsTabWidget::isAboutToClose, app, &AbstractApp::enableClicks,
                       Qt::UniqueConnection))
        app->setClicksBlocked(true);
    if (connect(dialog, &SettingsTabWidget::isAboutToClose, this, &MainWindow::enableClicks, Qt::UniqueConnection))
        clicksBlocked = true;
    connect(dialog, &SettingsTabWidget::changeZoom, this, &MainWindow::zoomValue, Qt::UniqueConnection);
    connect(dialog, &SettingsTabWidget::startAutoSaveTimerSignal, this, &MainWindow::startAutoSaveTimer,
            Qt::UniqueConnection);
    connect(dialog, &SettingsTabWidget::stopAutoSaveTimerSignal, this, &MainWindow::stopAutoSaveTimer,
            Qt::UniqueConnection);
    connect(dialog, &SettingsTabWidget::loadBackupSignal, this, &MainWindow::loadBackupSlot, Qt::UniqueConnection);
    connect(dialog, &SettingsTabWidget::changeDataPathSignal, this, &MainWindow::changeDataPath,
            Qt::UniqueConnection);
    connect(dialog, &SettingsTabWidget::dataMustBeSavedNow, this, qOverload<>(&MainWindow::save),
            Qt::UniqueConnection);
    connect(dialog, &SettingsTabWidget::wantsToBeDeleted, this, &MainWindow::closeAChildWidget,
            Qt::UniqueConnection);
}

void MainWindow::retireSettings(SettingsTabWidget* dialog)
{
    // The dialog asks from inside its own handlers (its close, its "Ok", its folder button): it goes
    // once the event loop turns. Its apply holds a LongRunGuard, so no close reaches it while the
    // apply lets events through.
    dialog->clear();
    dialog->hide();
    dialog->deleteLater();
}
