// The course on the desk: one pupil button per person on the seat of the current room, with the
// roads for pupils without a seat (another seating plan, free places, the seating plan App).

#include "app/MainWindow.h"

#include "app/AppLogging.h"
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/DeskPhotoLoader.h"
#include "desk/GraphicsTextEditableItem.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/SitzplanAlternative.h"

#include <QDomElement>

namespace {

const QString Black = QStringLiteral("#000000");

} // namespace

void MainWindow::showKurs()
{
    static const QStringList withoutCourse{QStringLiteral("Kurse"), QStringLiteral("Apps"),
                                           QStringLiteral("Raumbau")};
    if (withoutCourse.contains(m_currentAppName))
        return;
    showKurs(currentKursName);
    // A panel asks whatever the App shows: behind a table, or in an App without pupils on the
    // desk, the pupils stay hidden as the display has them.
    AbstractApp* app = currentApp.data();
    if (!app || !app->showsPersons() || app->getDisplayState() == QLatin1String("Tabelle"))
        setPersonButtonsVisible(false);
}

void MainWindow::removePersonButtons()
{
    buttonToId.clear();
    idToButton.clear();
    unplacedButtons.clear();
    pendingPhotos.clear();
    freePlacedButtons.clear();
    // One of them may have started this rebuild: they go once its signal has returned.
    for (ButtonItem* button : qAsConst(personButtons)) {
        button->disconnect();
        button->hide();
        button->deleteLater();
    }
    personButtons.clear();
}

void MainWindow::connectPersonButton(ButtonItem* button, bool withRClickMenu)
{
    // The pupil's context window (a button dropped on the desk) and right-click panel belong to the
    // main window, whichever App is current.
    connect(button, &ButtonItem::openButtonContext, this, &MainWindow::openButtonContext,
            Qt::UniqueConnection);
    if (withRClickMenu)
        connect(button, &ButtonItem::openRClickMenu, this, &MainWindow::openRClickMenu, Qt::UniqueConnection);
    AbstractApp* app = currentApp.data();
    if (!app)
        return;
    connect(button, &ButtonItem::buttonClicked, app, &AbstractApp::buttonClicked, Qt::UniqueConnection);
    connect(button, &ButtonItem::buttonUpClicked, app, &AbstractApp::buttonUpClicked, Qt::UniqueConnection);
    connect(button, &ButtonItem::buttonDownClicked, app, &AbstractApp::buttonDownClicked,
            Qt::UniqueConnection);
    connect(button, &ButtonItem::buttonHasBeenMoved, app, &AbstractApp::buttonWasMoved, Qt::UniqueConnection);
    // A pupil moved towards the edge may take the scene with it.
    connect(button, &ButtonItem::buttonHasBeenMoved, this, &MainWindow::updateDeskScrollRange,
            Qt::UniqueConnection);
}

void MainWindow::resetStaleAbsence(const QString& personId, const QString& kursName)
{
    // The state of the day lives in the attendance element; only an existing value is reset.
    static const QString App = QStringLiteral("Anwesenheit");
    static const QString Zustand = QStringLiteral("Zustand");
    static const QString Kurs = QStringLiteral("Kurs");
    const QDomElement element = model->findPersonApp(personId, App, kursName);
    bool present = false;
    for (QDomElement child = element.firstChildElement(Zustand); !child.isNull();
         child = child.nextSiblingElement(Zustand)) {
        if (child.attribute(Kurs) == kursName) {
            present = child.text() != QLatin1String("anwesend");
            break;
        }
    }
    if (!present)
        return;
    // The state of the day is the button's cache: putting it right changes no data.
    MyModel::UnmarkedWrites cache(model);
    model->setAppValue(personId, App, kursName, Zustand, QStringLiteral("anwesend"), Kurs, kursName);
    // The log carries no pupil's name: the id tells the developer enough.
    qCDebug(lcApp).noquote() << "Falscher Eintrag bei Person " + personId + " entfernt.";
}

void MainWindow::showKurs(const QString& kursName)
{
    if (!model || !prefModel || !scene)
        return;
    const bool verteilen =
        prefModel->getValue(QStringLiteral("SitzplanFehltVerteilen")) != QLatin1String("nein");
    const bool anderenVerwenden =
        prefModel->getValue(QStringLiteral("SitzplanFehltAnderenVerwenden")) != QLatin1String("nein");
    const bool appWechsel =
        prefModel->getValue(QStringLiteral("SitzplanFehltAppWechsel")) == QLatin1String("ja");

    const QStringList ids = model->getPersonsOfKurs(kursName, false);
    removePersonButtons();
    const double zoom = model->getZoomFactor(scene);
    const double size = personButtonSize();
    const QString icons = model->getIconsPath();
    const QString bilder = model->getBilderPath();
    const QString today = AbstractApp::getCurrentDateString();
    // The photos the store has to read are read side by side while the course is already shown;
    // each follows on its button.
    const QSet<QString> reading = photoLoader->request(deskPhotoNames(ids), bilder, ButtonItem::photoEdgeFor(size));

    QList<ButtonItem*> ohneSitz;
    QList<SitzplatzEintrag> gesammelt;
    for (const QString& id : ids) {
        auto* button = new ButtonItem(size, model, nullptr, scene);
        // A long name is cut at the button's edge, so that it never runs into the neighbours'.
        button->setLabelWidth(size, false);
        buttonToId.insert(button, id);
        idToButton.insert(id, button);
        personButtons.prepend(button);

        QPointF seat = model->getSitzplatz(id, kursName, currentRoomId);
        if (seat.x() < 0 || seat.y() < 0) {
            ohneSitz.append(button);
            button->hide();
            if (anderenVerwenden)
                gesammelt += model->getSitzplaetzeOfPerson(id);
            seat = QPointF(qMax(0.0, seat.x()), qMax(0.0, seat.y()));
        }
        button->setPos(seat.x() * zoom, seat.y() * zoom);

        if (model->getPersonValue(id, QStringLiteral("Klebezettel")) == QLatin1String("ja"))
            button->setBottomLeftIcon(QStringLiteral("notizenicon.png"), icons, false);
        if (!model->isAnwesend(id)) {
            const QHash<QString, QString> last =
                model->getLastVorfall(id, QStringLiteral("Anwesenheit"), kursName);
            if (last.value(QStringLiteral("Datum")) == today)
                button->setOverlay(QStringLiteral("crossedoutsingle.png"), icons, false);
            else
                resetStaleAbsence(id, kursName);
        }
        // Without a photo, or with one that cannot be read: the placeholder portrait.
        const QString bild = model->getBildname(id);
        if (reading.contains(bild)) {
            button->setPhoto(QString(), QString(), false);
            pendingPhotos.insert(bilder + bild, button);
        } else if (bild.isEmpty() || !button->setPhoto(bild, bilder, false)) {
            button->setPhoto(model->getPhotoPlaceholder(id), icons, false);
        }
        button->setTopText(model->getVorname(id), Black, false);
        button->setBottomText(model->getNachname(id), Black, true);
        scene->addItem(button);
        connectPersonButton(button, true);
    }

    if (anderenVerwenden && !gesammelt.isEmpty()) {
        const QList<SitzplanAlternative> alternativen = SitzplanAlternative::fromSeats(gesammelt);
        const int index = VorfallEdit_AlternativSitzplan::choose(
            alternativen, QString::number(ohneSitz.size()), m_currentAppName, currentKursName, stores());
        if (index >= 0 && index < alternativen.size()) {
            const SitzplanAlternative& chosen = alternativen.at(index);
            static const QString Raum = QStringLiteral("Raum");
            for (auto it = ohneSitz.begin(); it != ohneSitz.end();) {
                ButtonItem* button = *it;
                const QString id = buttonToId.value(button);
                const QString x = model->getPersonKursValue(id, chosen.kurstitel, QStringLiteral("PosX"),
                                                            Raum, chosen.raumId);
                const QString y = model->getPersonKursValue(id, chosen.kurstitel, QStringLiteral("PosY"),
                                                            Raum, chosen.raumId);
                if (x.isEmpty() || y.isEmpty()) {
                    ++it;
                    continue;
                }
                model->setPersonKursValue(id, currentKursName, QStringLiteral("PosX"), x, Raum,
                                          currentRoomId);
                model->setPersonKursValue(id, currentKursName, QStringLiteral("PosY"), y, Raum,
                                          currentRoomId);
                button->setPos(x.toDouble() * zoom, y.toDouble() * zoom);
                button->show();
                it = ohneSitz.erase(it);
            }
        }
    }

    if (verteilen && !ohneSitz.isEmpty()) {
        placeInFreePlaces(ohneSitz, size);
        for (ButtonItem* button : qAsConst(ohneSitz))
            button->show();
        freePlacedButtons = ohneSitz;
        freePlacedOn = model->getSceneRect().size();
        ohneSitz.clear();
    }
    for (ButtonItem* button : qAsConst(ohneSitz))
        unplacedButtons.insert(button);

    if (currentApp)
        currentApp->setPersonButtonHashes(buttonToId, idToButton);
    updateDeskScrollRange();
    if (appWechsel && !gesammelt.isEmpty())
        createApp(QStringLiteral("Spezialtyp"), QStringLiteral("Sitzplan"), false);
}

namespace {

// A pupil's button with its name lines, at a place of the desk.
QRectF pupilRect(const ButtonItem* button, const QPointF& place)
{
    const double height = button->getSize() + button->topItem()->boundingRect().height() +
                          button->bottomItem()->boundingRect().height();
    return QRectF(place, QSizeF(button->getSize(), height));
}

} // namespace

MainWindow::PlaceUse MainWindow::placeUse(const ButtonItem* button, const QRectF& rect,
                                          const QSet<ButtonItem*>& pending) const
{
    PlaceUse use = PlaceUse::Free;
    // The course's pupils by their places, also while a display hides them.
    for (ButtonItem* pupil : personButtons) {
        if (pupil == button || pending.contains(pupil) || unplacedButtons.contains(pupil))
            continue;
        if (pupilRect(pupil, pupil->scenePos()).intersects(rect))
            use = PlaceUse::PupilsOnly;
    }
    // Anything else that is shown, but the room's tables, on which pupils sit.
    const QList<QGraphicsItem*> under = scene->items(rect, Qt::IntersectsItemShape);
    for (QGraphicsItem* item : under) {
        QGraphicsItem* top = item->topLevelItem();
        if (top == button || !item->isVisible() || !top->isVisible())
            continue;
        auto* pupil = qobject_cast<ButtonItem*>(top->toGraphicsObject());
        if (pupil && buttonToId.contains(pupil))
            continue;
        if (top->data(0).toString() != QLatin1String("tableObject"))
            return PlaceUse::Taken;
    }
    return use;
}

void MainWindow::placeInFreePlaces(const QList<ButtonItem*>& buttons, double buttonSize)
{
    const int s = int(buttonSize * 1.3);
    const int r = int(buttonSize * 1.5);
    // The pupils' part of the desk: above the board, as wide as the window.
    const QSize area = model->getKursAreaSize(scene);
    QSet<ButtonItem*> pending(buttons.cbegin(), buttons.cend());
    // Once the desk is full, the pupils that remain share places with pupils, one after the other.
    int shared = 0;
    for (ButtonItem* button : buttons) {
        pending.remove(button);
        // The places of the grid, then those of the grid offset by half a step, each with room for
        // the whole button and its name lines.
        QList<QRectF> places;
        if (s > 0 && r > 0) {
            const QRectF unit = pupilRect(button, QPointF(0, 0));
            for (const QPoint& start : {QPoint(0, 0), QPoint(s / 2, r / 2)}) {
                for (int y = start.y(); y + unit.height() <= area.height(); y += r)
                    for (int x = start.x(); x + unit.width() <= area.width(); x += s)
                        places.append(unit.translated(x, y));
            }
        }
        QList<QPointF> sharable;
        QPointF chosen(0, 0);
        bool found = false;
        for (const QRectF& place : qAsConst(places)) {
            const PlaceUse use = placeUse(button, place, pending);
            if (use == PlaceUse::Free) {
                chosen = place.topLeft();
                found = true;
                break;
            }
            if (use == PlaceUse::PupilsOnly)
                sharable.append(place.topLeft());
        }
        if (!found && !sharable.isEmpty())
            chosen = sharable.at(shared++ % sharable.size());
        button->setPos(chosen);
    }
}

void MainWindow::placeUnseatedAgain()
{
    if (freePlacedButtons.isEmpty() || !model || model->getSceneRect().size() == freePlacedOn)
        return;
    // Only on the desk as it is shown: a table or the start-up hides it, and places found then
    // would be wrong once it is back.
    if (!pult || !pult->isVisible())
        return;
    freePlacedButtons = stillUnseated();
    freePlacedOn = model->getSceneRect().size();
    if (!freePlacedButtons.isEmpty())
        placeInFreePlaces(freePlacedButtons, freePlacedButtons.first()->getSize());
}

QList<ButtonItem*> MainWindow::stillUnseated() const
{
    QList<ButtonItem*> unseated;
    for (ButtonItem* button : qAsConst(freePlacedButtons)) {
        const QPointF seat = model->getSitzplatz(buttonToId.value(button), currentKursName, currentRoomId);
        if (seat.x() < 0 || seat.y() < 0)
            unseated.append(button);
    }
    return unseated;
}

void MainWindow::updateAllButtonsData()
{
    AbstractApp* app = currentApp.data();
    if (!app)
        return;
    for (ButtonItem* button : qAsConst(personButtons)) {
        app->updateButtonData(button, buttonToId.value(button));
        connectPersonButton(button, false);
    }
}
