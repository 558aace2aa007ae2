// Display states of the current App and the zoom, which resizes the desk's items in place (the
// App and what it shows stay) or, for an App that cannot, builds the App anew.

#include "app/MainWindow.h"

#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/DeskPhotoLoader.h"
#include "desk/PultObject.h"
#include "desk/TischKlasse.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"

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
        updateDeskScrollRange();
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
    updateDeskScrollRange();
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
    // Written once the zooming has settled (or at the next save, autosave or close), not at every
    // step of a teacher holding Ctrl++.
    prefModel->setValue(QStringLiteral("Zoom"), MyPrefModel::zoomText(stored));
    zoomPreferenceTimer.start();
    model->setZoomFactor(stored);
    if (zoomInPlace())
        return;
    appDispatcher();
    if (currentApp)
        currentApp->viewportResize();
    if (pult)
        pult->updatePultPixmap();
    resizeRect();
    showPultIcons();
}

void MainWindow::flushZoomPreference()
{
    if (!zoomPreferenceTimer.isActive())
        return;
    zoomPreferenceTimer.stop();
    if (prefModel)
        prefModel->save();
}

bool MainWindow::zoomInPlace()
{
    AbstractApp* app = currentApp.data();
    if (!app || !pult || !scene)
        return false;
    // The desk's height follows the size of its icons; its title stands on its new bottom edge.
    pult->updatePultPixmap();
    pult->setTitle(m_currentAppName);
    pult->setPos(model->getPultRect().topLeft());
    if (!app->applyZoom())
        return false;
    resizePersonButtons();
    resizeTische();
    const double iconSize = pultIconSize();
    for (AppButton* icon : qAsConst(pultIcons))
        icon->setSize(iconSize, pultIconLabelWidth(iconSize));
    updatePultIcons();
    updateDeskScrollRange();
    return true;
}

double MainWindow::personButtonSize()
{
    return model->getMetaDBValue(QStringLiteral("ButtonGröße")).toDouble() * model->getZoomFactor(scene);
}

void MainWindow::readPhotosNow(const QStringList& personIds, double buttonSize)
{
    photoLoader->readNow(deskPhotoNames(personIds), model->getBilderPath(), ButtonItem::photoEdgeFor(buttonSize));
}

QStringList MainWindow::deskPhotoNames(const QStringList& personIds) const
{
    // The placeholder portraits come from the icons, not from the photos folder.
    QStringList names;
    for (const QString& id : personIds) {
        const QString bild = model->getBildname(id);
        names.append(ButtonItem::isPlaceholderPhoto(bild) ? QString() : bild);
    }
    return names;
}

void MainWindow::waitForPhotos()
{
    if (photoLoader)
        photoLoader->waitForPhotos();
}

void MainWindow::photoReady(const QString& fileName, const QString& folder, bool readable)
{
    const QList<ButtonItem*> waiting = pendingPhotos.values(folder + fileName);
    pendingPhotos.remove(folder + fileName);
    for (ButtonItem* button : waiting) {
        if (!readable || !button->replacePhoto(fileName, folder))
            button->replacePhoto(model->getPhotoPlaceholder(buttonToId.value(button)), model->getIconsPath());
    }
}

void MainWindow::resizePersonButtons()
{
    const double zoom = model->getZoomFactor(scene);
    const double size = personButtonSize();
    // Mostly scaled from what was read for the last size; a photo still being read arrives first.
    readPhotosNow(buttonToId.values(), size);
    for (ButtonItem* button : qAsConst(personButtons)) {
        // A long name is cut at the button's edge, so that it never runs into the neighbours'.
        button->setSize(size, size);
        const QPointF seat = model->getSitzplatz(buttonToId.value(button), currentKursName, currentRoomId);
        if (seat.x() >= 0 && seat.y() >= 0)
            button->setPos(seat * zoom);
    }
    // The pupils in free places find them anew among the buttons of the new size.
    freePlacedButtons = stillUnseated();
    if (!freePlacedButtons.isEmpty())
        placeInFreePlaces(freePlacedButtons, size);
}

void MainWindow::resizeTische()
{
    const double zoom = model->getZoomFactor(scene);
    const double unit = roomModel->getTischSize() * zoom;
    const int handles = tischHandleSize();
    sitzPositionen.clear();
    for (TischKlasse* tisch : qAsConst(tische)) {
        tisch->setUnit(unit);
        tisch->setHandleSize(handles);
        tisch->setPos(roomModel->getTischPos(tisch->getRaumId(), tisch->getTischId()) * zoom);
        sitzPositionen += tisch->getSeatPositions();
    }
}
