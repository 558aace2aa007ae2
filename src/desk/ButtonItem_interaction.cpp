#include "desk/ButtonItem.h"

#include "desk/GraphicsTextEditableItem.h"

#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QTapAndHoldGesture>
#include <QTimer>

namespace {

bool isObstacle(const QGraphicsItem* item)
{
    const QString tag = item->data(0).toString();
    return tag == QLatin1String("Pult") || tag == QLatin1String("Steuerleiste");
}

} // namespace

bool ButtonItem::isMovable() const
{
    return flags() & QGraphicsItem::ItemIsMovable;
}

void ButtonItem::setMovable(bool movable)
{
    setFlag(QGraphicsItem::ItemIsMovable, movable);
    m_ghostItem->setFlag(QGraphicsItem::ItemIsMovable, !movable);
}

bool ButtonItem::shiftAlone(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ShiftModifier;
}

// --- pointer ---------------------------------------------------------------------------------

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Every press starts afresh: the release of an earlier one may never have come (a right-click
    // panel shown during the press takes it), and this tap must not count as its end.
    resetGhost();
    m_pressButton = event->button();
    m_pressPos = event->pos();
    QGraphicsItem::mousePressEvent(event);
}

void ButtonItem::showGhostBeyondThreshold(const QPointF& pos)
{
    if (QLineF(pos, m_pressPos).length() > 0.9 * m_size) {
        const int half = int(m_size / 2);
        m_ghostItem->show();
        m_ghostItem->setPos(pos.x() - half, pos.y() - half);
        m_notDragged = false;
    }
}

void ButtonItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    setZValue(200);
    if (!isMovable() && !m_clickOnly)
        showGhostBeyondThreshold(event->pos());
    QGraphicsItem::mouseMoveEvent(event);
}

void ButtonItem::emitClickByRegion(const QPointF& pos)
{
    if (pos.y() < m_size / 2)
        emit buttonUpClicked(this);
    else if (pos.y() < m_size)
        emit buttonDownClicked(this);
    else
        emit buttonNameClicked(this);
    emit buttonClicked(this);
}

void ButtonItem::dropGhost()
{
    const QList<QGraphicsItem*> under = m_ghostItem->collidingItems(Qt::ContainsItemBoundingRect);
    for (const QGraphicsItem* item : under) {
        if (item->data(0).toString() == QLatin1String("Pult"))
            emit openButtonContext(this);
    }
}

void ButtonItem::resetGhost()
{
    m_notDragged = true;
    m_ghostItem->setPos(0, 0);
    m_ghostItem->hide();
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setZValue(3);
    if (m_clickOnly) {
        emit buttonClicked(this);
        return;
    }
    if (!m_notDragged && !isMovable()) {
        dropGhost();
        resetGhost();
        event->ignore();
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    if (!isMovable()) {
        emitClickByRegion(event->pos());
        return;
    }
    pushOff();
    // Reported also after a push, so that the stored seat is the one shown.
    emit buttonHasBeenMoved(this, shiftAlone(event->modifiers()));
    event->ignore();
    QGraphicsItem::mouseReleaseEvent(event);
}

bool ButtonItem::meetsObstacle() const
{
    const QList<QGraphicsItem*> colliding = collidingItems(Qt::IntersectsItemShape);
    for (const QGraphicsItem* item : colliding) {
        if (isObstacle(item))
            return true;
    }
    return false;
}

void ButtonItem::pushOff()
{
    QGraphicsScene* own = scene();
    if (!own)
        return;
    // Dragged past the scene's edge: back inside first.
    const QRectF area = own->sceneRect();
    const QRectF rect = sceneBoundingRect();
    const QPointF offset = rect.topLeft() - scenePos();
    const double left = qMax(area.left(), qMin(rect.left(), area.right() - rect.width()));
    const double top = qMax(area.top(), qMin(rect.top(), area.bottom() - rect.height()));
    if (left != rect.left() || top != rect.top())
        setPos(mapToParent(mapFromScene(QPointF(left, top) - offset)));

    // Up one unit at a time, never above the scene's top edge.
    while (meetsObstacle() && sceneBoundingRect().top() - 1 >= area.top())
        setY(y() - 1);
}

void ButtonItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    emit buttonDoubleClicked(this);
}

void ButtonItem::contextMenuEvent(QGraphicsSceneContextMenuEvent*)
{
    emit openRClickMenu(this);
}

bool ButtonItem::sceneEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::TouchBegin:
        // A new press: a long press from now on is a new one.
        m_holdHandled = false;
        m_pressButton = Qt::LeftButton;
        break;
    case QEvent::Gesture:
        return holdGesture(static_cast<QGestureEvent*>(event));
    default:
        break;
    }
    return QGraphicsObject::sceneEvent(event);
}

bool ButtonItem::holdGesture(QGestureEvent* gestures)
{
    QGesture* hold = gestures->gesture(Qt::TapAndHoldGesture);
    if (!hold)
        return false;
    gestures->accept(hold);
    // The toolkit recognises one long press for the view and for the button, and delivers each
    // of their states: the panel opens once, when the first of them starts. A right click opened
    // it already; the toolkit's timer also runs out on a right press whose release the panel took.
    if (hold->state() != Qt::GestureStarted || m_holdHandled || m_pressButton == Qt::RightButton)
        return false;
    m_holdHandled = true;
    QGraphicsSceneContextMenuEvent menu(QEvent::GraphicsSceneContextMenu);
    contextMenuEvent(&menu);
    // The release that ends the long press is no click.
    m_notDragged = false;
    return false;
}

void ButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    emit buttonHoverEnter(this);
    update(boundingRect());
}

void ButtonItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) {}

void ButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    emit buttonHoverLeave(this);
    update(boundingRect());
}

// --- name lines ------------------------------------------------------------------------------

void ButtonItem::textItemTabPressed()
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("TopItem"))
        emit topItemTabPressed(this, m_topItem->toPlainText());
    if (name == QLatin1String("BottomItem"))
        emit bottomItemTabPressed(this, m_bottomItem->toPlainText());
}

void ButtonItem::textItemEnterPressed()
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("TopItem"))
        emit topItemEnterPressed(this, m_topItem->toPlainText());
    if (name == QLatin1String("BottomItem"))
        emit bottomItemEnterPressed(this, m_bottomItem->toPlainText());
}

// --- flash -----------------------------------------------------------------------------------

void ButtonItem::signalizeButton(int msecs)
{
    signalizeButtonPrivate(msecs);
}

void ButtonItem::signalizeButtonPrivate(int msecs)
{
    if (msecs < 1)
        msecs = m_flashRemaining;
    m_flashRemaining = msecs - 100;
    if (m_flashRemaining <= 0) {
        m_flashTimer->stop();
        setVisible(true);
        return;
    }
    setVisible(!isVisible());
    m_flashTimer->start();
}
