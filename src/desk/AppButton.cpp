/*
 * Shows an App as a button and turns mouse input on it into signals, on the desk and in the
 * administration's bar. setApp reads the App's icon, type and positions from the model and lays
 * the button out for the mode. In the bar, a drag moves a ghost, and for a global App
 * mouseMoveEvent also shows a cursor over the place it would land on. mouseReleaseEvent relies on
 * those cursors: the one still visible decides which position signal is sent.
 */
#include "desk/AppButton.h"

#include "desk/GraphicsTextEditableItem.h"
#include "model/MyModel.h"

#include <QBrush>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

AppButton::AppButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene,
                     const QString& appName, const QString& bereich, bool deskMode, bool global,
                     bool nameOnTop)
    : ButtonItem(size, model, parent, scene), m_deskMode(deskMode)
{
    setApp(appName, bereich, global, nameOnTop);
    topItem()->setFont(m_nameFont);
    bottomItem()->setFont(m_nameFont);
    // The base class reports a click with a ButtonItem; clickedSlot passes it on as a signal that
    // carries the AppButton.
    connect(this, &ButtonItem::buttonClicked, this, &AppButton::clickedSlot, Qt::UniqueConnection);
}

AppButton::~AppButton()
{
    // The cursors are no children of the button, so they would stay in the scene after it is gone.
    removeCursors();
}

// Both cursors are made and removed together, so testing one pointer is enough.
void AppButton::ensureCursors()
{
    if (m_pultCursor)
        return;
    m_pultCursor = new QGraphicsRectItem;
    m_pultCursor->setBrush(QBrush(QColor(255, 0, 0, 100), Qt::SolidPattern));
    // 4 lies between a resting button at 3 and one being dragged, which mouseMoveEvent raises to
    // 5.
    m_pultCursor->setZValue(4);
    m_pultCursor->hide();
    m_appCursor = new QGraphicsRectItem;
    m_appCursor->setBrush(QBrush(QColor(0, 255, 0, 100), Qt::SolidPattern));
    m_appCursor->hide();
    // A button that is not in a scene itself falls back on the scene it was constructed with.
    if (QGraphicsScene* own = scene() ? scene() : m_scene) {
        own->addItem(m_pultCursor);
        own->addItem(m_appCursor);
    }
}

// Deleting an item also takes it out of its scene. The pointers go back to null so that
// ensureCursors makes new ones at the next drag.
void AppButton::removeCursors()
{
    delete m_pultCursor;
    delete m_appCursor;
    m_pultCursor = nullptr;
    m_appCursor = nullptr;
}

bool AppButton::sceneEvent(QEvent* event)
{
    // The mouse grab can be lost without a release; the cursors must not outlive the drag then
    // either.
    if (event->type() == QEvent::UngrabMouse)
        removeCursors();
    return ButtonItem::sceneEvent(event);
}

void AppButton::setApp(const QString& appName, const QString& bereich, bool global, bool nameOnTop)
{
    m_bereich = bereich;
    const bool onTop = m_barPosition != 0 ? (m_barPosition % 2 == 1) : nameOnTop;
    // The tag under key 0 replaces the base class's "ButtonItem". Items are told apart by this
    // key, as ghostMeetsSlotBar does for the slot bar.
    setData(0, QStringLiteral("AppButton"));
    m_appName = appName;
    m_global = global;
    const QString icons = m_model->getIconsPath();
    setBackground(global && !m_deskMode ? QStringLiteral("backgroundGlobal.png")
                                        : QStringLiteral("background.png"),
                  icons, true);
    setData(1, appName);
    m_appType = m_model->getAppType(appName, bereich);
    setData(2, m_appType);
    m_pultPosition = m_model->getPultPosition(appName);
    // The bar position is read from the "global" area, whatever area the button itself was given.
    m_barPosition =
        m_model->getMetaAppValue(appName, QStringLiteral("global"), QStringLiteral("Position")).toInt();
    QString icon = m_model->getMetaAppValue(appName, bereich, QStringLiteral("Icon"));
    if (icon.isEmpty())
        icon = QStringLiteral("appIcon.png");
    setPhoto(icon, icons, true);
    if (!m_deskMode) {
        setPos(m_model->getAppIconPos(m_barPosition));
        const QString black = QStringLiteral("#000000");
        // The name goes on one of the two lines and the other is emptied, which also clears a name
        // left by an earlier call.
        setTopText(onTop ? appName : QString(), black, true);
        setBottomText(onTop ? QString() : appName, black, true);
    } else {
        // Position 0 means that the App has no desk slot, so its desk button is hidden.
        if (m_pultPosition == 0)
            hide();
        setPos(m_model->getPultButtonPos(m_pultPosition, false));
        setBackground(QStringLiteral("backgroundApp.png"), icons, true);
    }
}

// The base redraw puts the names at the left and right edges, so they have to be centred after it.
void AppButton::reDraw()
{
    ButtonItem::reDraw();
    centerTopText();
    centerBottomText();
    topItem()->setFont(m_nameFont);
    bottomItem()->setFont(m_nameFont);
}

void AppButton::clickedSlot(ButtonItem*)
{
    emit appClickedSignal(this);
}

void AppButton::showPultPositionCursor(int pultPos)
{
    const double s = m_model->getMetaDBValue(QStringLiteral("PultIconGröße")).toDouble() *
                     m_model->getZoomFactor(nullptr) * m_model->getPultIconFaktor();
    // The square is 2.4 icons wide and centred on the slot. For an icon of 50 it measures 120 and
    // starts 35 to the left of and above the slot's corner.
    const double g = 2.4 * s;
    const QPointF p = m_model->getPultButtonPos(pultPos, false);
    ensureCursors();
    m_pultCursor->setRect(p.x() - (g - s) / 2, p.y() - (g - s) / 2, g, g);
    m_pultCursor->show();
}

void AppButton::hidePultPositionCursor()
{
    if (m_pultCursor)
        m_pultCursor->hide();
}

void AppButton::showAppPositionCursor(int pultPos)
{
    const double c = m_model->getMetaDBValue(QStringLiteral("AppIconGröße")).toDouble();
    const QPointF p = m_model->getAppIconPos(pultPos);
    ensureCursors();
    // A narrow upright bar at the left edge of the place. For an icon size of 100 it is 20 wide
    // and 140 high and starts 20 above the place, so it sticks out equally at top and bottom.
    m_appCursor->setRect(p.x(), p.y() - (1.4 * c - c) / 2, 0.2 * c, 1.4 * c);
    m_appCursor->show();
}

void AppButton::hideAppPositionCursor()
{
    if (m_appCursor)
        m_appCursor->hide();
}

bool AppButton::ghostMeetsSlotBar() const
{
    const QList<QGraphicsItem*> under = ghostItem()->collidingItems(Qt::IntersectsItemBoundingRect);
    for (const QGraphicsItem* item : under) {
        if (item->data(0).toString() == QLatin1String("PultPosLeiste"))
            return true;
    }
    return false;
}

int AppButton::pultSlotAt(const QPointF& scenePos) const
{
    if (!ghostMeetsSlotBar())
        return -1;
    // The slot width is the distance between slots 1 and 2. With these at x 100 and 160 it is 60,
    // so a point at x 170 lies in slot 2. A point exactly on a border belongs to no slot. The
    // height need not be tested, since the ghost already touches the bar.
    const double w = m_model->getPultButtonPos(2, false).x() - m_model->getPultButtonPos(1, false).x();
    for (int i = 1; i <= 9; ++i) {
        const double x = m_model->getPultButtonPos(i, false).x();
        if (x < scenePos.x() && scenePos.x() < x + w)
            return i;
    }
    return -1;
}

void AppButton::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    setZValue(5);
    if (m_deskMode || isMovable()) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    showGhostBeyondThreshold(event->pos());
    // An App that is not global gets the ghost but no cursors, so its release sends no position
    // signal.
    if (!m_global)
        return;
    const int slot = pultSlotAt(event->scenePos());
    if (slot == -1)
        hidePultPositionCursor();
    else
        showPultPositionCursor(slot);
    const int place = m_model->getAppPositionAt(event->scenePos(), QString());
    if (place == -1)
        hideAppPositionCursor();
    else
        showAppPositionCursor(place);
    QGraphicsItem::mouseMoveEvent(event);
}

void AppButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The visibility must be read before removeCursors, which deletes both items. If both are
    // shown, the bar place wins over the desk slot.
    const bool barCursor = cursorShown(m_appCursor);
    const bool slotCursor = cursorShown(m_pultCursor);
    removeCursors();
    if (barCursor)
        emit appPositionSignal(m_appName, m_model->getAppPositionAt(event->scenePos(), QString()));
    else if (slotCursor)
        emit pultPositionSignal(m_appName, pultSlotAt(event->scenePos()));

    // A desk button treats any release as a click; the ghost handling below is for the bar.
    if (m_deskMode) {
        emit buttonClicked(this);
        return;
    }
    setZValue(3);
    if (m_notDragged || isMovable()) {
        if (!isMovable()) {
            emitClickByRegion(event->pos());
            return;
        }
        emit buttonHasBeenMoved(this, shiftAlone(event->modifiers()));
        event->ignore();
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    dropGhost();
    const QList<QGraphicsItem*> bar = ghostItem()->collidingItems(Qt::IntersectsItemBoundingRect);
    for (const QGraphicsItem* item : bar) {
        if (item->data(0).toString() == QLatin1String("PultPosLeiste"))
            emit pultPosChangeSignal(this);
    }
    resetGhost();
    event->ignore();
    QGraphicsItem::mouseReleaseEvent(event);
}

void AppButton::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // On the desk a double click sends no signal from here.
    if (!m_deskMode)
        emit appDoubleClicked(m_appName);
}
