// Display states of the current App and the zoom, which rebuilds the App and every item that
// depends on the factor.

#include "app/MainWindow.h"

#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/PultObject.h"
#include "desk/TischKlasse.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

void MainWindow::setPersonButtonsVisible(bool visible)
{
    for (ButtonItem* button : qAsConst(personButtons))
        button->setVisible(visible && !unplacedButtons.contains(button));
}

void MainWindow::setPultIconsVisible(bool visible)
{
    for (AppButton* icon : qAsConst(pultIcons))
        icon->setVisible(visible);
}

void MainWindow::setPersonButtonsMovable(bool movable)
{
    for (ButtonItem* button : qAsConst(personButtons))
        button->setMovable(movable);
}

void MainWindow::setTischeVisible(bool visible)
{
    for (TischKlasse* tisch : qAsConst(tische))
        tisch->setVisible(visible);
}

void MainWindow::setTischeEditable(bool editable)
{
    for (TischKlasse* tisch : qAsConst(tische)) {
        tisch->setEditable(editable);
        tisch->setAusgewaehlt(true);
    }
}

void MainWindow::changeCurrentDisplay(const QString& displayTyp)
{
    AbstractApp* app = currentApp.data();
    if (!app) {
        // No App: the desk with its icons alone.
        if (pult)
            pult->show();
        setPersonButtonsVisible(false);
        setTischeVisible(false);
        setPultIconsVisible(true);
        return;
    }
    const QString state = app->getDisplayStates().contains(displayTyp) ? displayTyp : QStringLiteral("Sitzplan");
    if (state == QLatin1String("Tabelle")) {
        if (pult)
            pult->hide();
        setPersonButtonsVisible(false);
        setTischeVisible(false);
        setPultIconsVisible(false);
        app->showAppButtons(false);
        app->showTabelle();
        return;
    }
    if (pult)
        pult->show();
    setPersonButtonsVisible(app->showsPersons());
    setTischeVisible(app->showsRoom());
    updateAllButtonsData();
    setPultIconsVisible(true);
    app->showAppButtons(true);
    app->hideTabelle();
    // The desk may have changed its size while the table was shown.
    placeUnseatedAgain();
    if (currentKursName == QLatin1String(" [kurslos] ")) {
        const QStringList kurse = model->getKurse();
        if (!kurse.isEmpty())
            changeCurrentKurs(kurse.first());
    }
}

double MainWindow::boundedZoom(double factor)
{
    return qBound(ZoomMin, factor, ZoomMax);
}

void MainWindow::zoomPlus()
{
    if (model)
        rebuildAfterZoom(boundedZoom(model->getZoomFactor(scene) + ZoomStep));
}

void MainWindow::zoomMinus()
{
    if (model)
        rebuildAfterZoom(boundedZoom(model->getZoomFactor(scene) - ZoomStep));
}

void MainWindow::zoomValue(double value)
{
    // Exactly 0 is the automatic zoom; anything else stays inside the range.
    rebuildAfterZoom(value == 0.0 ? 0.0 : boundedZoom(value));
}

void MainWindow::zoomAuto()
{
    rebuildAfterZoom(0.0);
}

void MainWindow::rebuildAfterZoom(double factor)
{
    if (!model || !prefModel)
        return;
    // Two decimals, as the preference keeps it, so that the next run starts where this one is.
    const double stored = factor == 0.0 ? 0.0 : QString::number(factor, 'f', 2).toDouble();
    prefModel->setZoom(stored);
    model->setZoomFactor(stored);
    appDispatcher();
    if (currentApp)
        currentApp->viewportResize();
    if (pult)
        pult->updatePultPixmap();
    resizeRect();
    showPultIcons();
}
