// The App icons on the desk and the tables of the current room.

#include "app/MainWindow.h"

#include "desk/AppButton.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/TischKlasse.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"

namespace {
const QString Pultposition = QStringLiteral("Pultposition");
}

// The slot width is the horizontal distance between slots 1 and 2, read anew on each call, so the
// result follows the current desk layout. With slots 80 apart and icons of 64 the label gets 120;
// an icon of 130 would get its own 130, since a label is never narrower than its icon.
double MainWindow::pultIconLabelWidth(double iconSize) const
{
    // Neighbouring slots write their names on different lines: a name may take one and a half
    // slots and still keeps half a slot away from the next name on its line.
    const double slotWidth = model->getPultButtonPos(2, false).x() - model->getPultButtonPos(1, false).x();
    return qMax(iconSize, 1.5 * slotWidth);
}

double MainWindow::pultIconSize()
{
    const double size = model->getMetaDBValue(QStringLiteral("PultIconGröße")).toDouble() *
                        model->getZoomFactor(scene) * model->getPultIconFaktor();
    return size == 0.0 ? 200 : size;
}

// An empty or non-numeric entry also becomes 0 here, so the result does not tell an App without a
// slot from one in slot 0. showPultIcons therefore tests the stored text itself before it converts
// it.
int MainWindow::pultSlotOf(const QString& appName) const
{
    // The course's scope first: a course App keeps its slot in its own element.
    return model->getMetaAppValue(appName, currentKursName, Pultposition).toInt();
}

// Rebuilds the icons from the Apps of the current course: the old buttons are retired first, then
// each App with a stored slot gets a new one. Call it when the Apps or their names change;
// updatePultIcons is enough when just the positions or the slot width did.
void MainWindow::showPultIcons()
{
    if (!model || !scene)
        return;
    // An icon may be the sender of the click that led here.
    for (AppButton* icon : qAsConst(pultIcons)) {
        // After the disconnect an old icon can no longer reach this window, and hiding takes it
        // off the desk at once, while the object itself lives on until the event loop runs the
        // deferred deletion.
        icon->disconnect(this);
        icon->hide();
        icon->deleteLater();
    }
    // The pointers must go now: they dangle once the deferred deletion has run, and
    // updatePultIcons dereferences each entry of the list.
    pultIcons.clear();

    const QMap<QString, QString> apps = model->getAppTypeMap(currentKursName);
    const double size = pultIconSize();
    const QString colour = MyModel::colorToHex(model->color1);
    const QString black = QStringLiteral("#000000");
    for (auto it = apps.cbegin(); it != apps.cend(); ++it) {
        const QString& name = it.key();
        const QString slotText = model->getMetaAppValue(name, currentKursName, Pultposition);
        if (slotText.isEmpty())
            continue;
        const int slot = slotText.toInt();
        auto* icon = new AppButton(size, model, nullptr, scene, name, QString(), true, false, false);
        // The button finds only a global App's slot; a course App's comes from its own scope.
        icon->setPos(model->getPultButtonPos(slot, false));
        icon->show();
        icon->setZValue(5);
        icon->setLabelWidth(pultIconLabelWidth(size), false);
        pultIcons.append(icon);
        // Odd slots carry the name above the icon, even ones below: slot 3 on top, slot 4 at the
        // bottom. The widened labels of pultIconLabelWidth depend on this alternation.
        const bool odd = slot % 2 != 0;
        icon->setTopText(odd ? name : QString(), odd ? colour : black, true);
        icon->setBottomText(odd ? QString() : name, odd ? black : colour, true);
        scene->addItem(icon);
        connect(icon, &AppButton::appClickedSignal, this, &MainWindow::appButtonClicked, Qt::UniqueConnection);
    }
}

void MainWindow::updatePultIcons()
{
    if (!model)
        return;
    for (AppButton* icon : qAsConst(pultIcons)) {
        // The App name comes back from the item's data under key 1. An icon without a name stays
        // where it is but still gets its label width adjusted.
        const QString name = icon->data(1).toString();
        if (!name.isEmpty())
            icon->setPos(model->getPultButtonPos(pultSlotOf(name), false));
        // The slots' width follows the desk's.
        const double width = pultIconLabelWidth(icon->getSize());
        if (width != icon->labelWidth())
            icon->setLabelWidth(width, true);
    }
}

// Creates the item and enters it in both lookup maps, which must stay in step. Position, angle and
// the entry in tische are left to the callers, showTische and createNewTableAt.
TischKlasse* MainWindow::makeTisch(const QString& tischId, const QString& raumId, int sitze)
{
    const double unit = roomModel->getTischSize() * model->getZoomFactor(scene);
    auto* tisch = new TischKlasse(tischId, raumId, unit, sitze, roomModel, model, nullptr, scene);
    tischToId.insert(tisch, tischId);
    idToTisch.insert(tischId, tisch);
    connect(tisch, &TischKlasse::closed, this, &MainWindow::deleteTable, Qt::UniqueConnection);
    connect(tisch, &TischKlasse::createClone, this, &MainWindow::createNewTableAt, Qt::UniqueConnection);
    tisch->setHandleSize(tischHandleSize());
    return tisch;
}

// The handle is 7 mm converted to pixels, unless the seat is smaller than four such handles; then
// it is a third of the seat. With 30 pixels for 7 mm, a seat of 120 keeps 30 and a seat of 60 gets
// 20.
int MainWindow::tischHandleSize() const
{
    const int seat = int(roomModel->getTischSize() * model->getZoomFactor(nullptr));
    const int handle = MyModel::mmToPx(7, scene);
    return seat < 4 * handle ? seat / 3 : handle;
}

void MainWindow::updateTischHandles()
{
    if (!roomModel || !model)
        return;
    const int size = tischHandleSize();
    for (TischKlasse* tisch : qAsConst(tische))
        tisch->setHandleSize(size);
}

// Replaces the tables on the desk by those of the given room. Maps, list and seat positions are
// emptied before the new tables are made, so that no id leads to a table already waiting for its
// deletion.
void MainWindow::showTische(const QString& raumId)
{
    if (!roomModel || !model || !scene)
        return;
    const QStringList ids = roomModel->getTischIds(raumId);
    tischToId.clear();
    idToTisch.clear();
    for (TischKlasse* tisch : qAsConst(tische)) {
        tisch->disconnect(this);
        tisch->hide();
        tisch->deleteLater();
    }
    tische.clear();
    sitzPositionen.clear();
    const double zoom = model->getZoomFactor(scene);
    for (const QString& id : ids) {
        TischKlasse* tisch = makeTisch(id, raumId, roomModel->getTischSitze(raumId, id));
        tisch->dreheTisch(roomModel->getTischWinkel(raumId, id));
        // Stored positions are free of the zoom: a stored x of 100 at zoom 1.5 is shown at 150.
        // createNewTableAt divides by the zoom for the way back.
        tisch->setPos(roomModel->getTischPos(raumId, id) * zoom);
        sitzPositionen += tisch->getSeatPositions();
        tisch->setAusgewaehlt(false);
        tische.append(tisch);
    }
}

// An empty copyId gives a table with two seats and no turn; otherwise seats and angle come from
// that table of the current room. Half the length and half a unit are taken off pos before
// snapping, so that the unturned table is centred on it.
void MainWindow::createNewTableAt(QPointF pos, QString copyId)
{
    if (!roomModel || !model)
        return;
    const QString id = roomModel->newTischId(currentRoomId);
    int sitze = 2;
    double winkel = 0.0;
    if (!copyId.isEmpty()) {
        sitze = roomModel->getTischSitze(currentRoomId, copyId);
        winkel = roomModel->getTischWinkel(currentRoomId, copyId);
    }
    TischKlasse* tisch = makeTisch(id, currentRoomId, sitze);
    tisch->setPos(tisch->snapToRaster(pos - QPointF(tisch->getLength() / 2.0, tisch->getUnit() / 2.0), true));
    tisch->setEditable(true);
    tisch->setAusgewaehlt(true);
    double zoom = model->getZoomFactor(scene);
    // The positions below are divided by the zoom, so a zoom of zero is replaced by 1.
    if (zoom == 0.0)
        zoom = 1.0;
    MyRoomModel::TischMap values;
    values.insert(QStringLiteral("TischID"), id);
    values.insert(QStringLiteral("Sitze"), QString::number(tisch->getSitze()));
    values.insert(QStringLiteral("Winkel"), QStringLiteral("0"));
    values.insert(QStringLiteral("PosX"), QString::number(tisch->x() / zoom, 'f', 2));
    values.insert(QStringLiteral("PosY"), QString::number(tisch->y() / zoom, 'f', 2));
    roomModel->createTisch(currentRoomId, values);
    tisch->dreheTisch(winkel);
    tische.append(tisch);
}

// The room model drops the table even when no item is known for the id; value() then yields null
// and nothing is left to take off the desk.
void MainWindow::deleteTable(QString tableId)
{
    TischKlasse* tisch = idToTisch.value(tableId);
    roomModel->deleteTisch(currentRoomId, tableId);
    idToTisch.remove(tableId);
    if (!tisch)
        return;
    tischToId.remove(tisch);
    tische.removeAll(tisch);
    tisch->hide();
    // The table is emitting closed(): it goes once that has returned.
    tisch->disconnect(this);
    tisch->deleteLater();
}
