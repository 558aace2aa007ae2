#include "desk/ClassroomGraphicsView.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {
// As far as a finger may wander on a tap: farther, and the press becomes a drag.
constexpr int DragThreshold = 3;
} // namespace

ClassroomGraphicsView::ClassroomGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    // A scene no larger than the view stays where its items are, at the top left.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool ClassroomGraphicsView::event(QEvent* event)
{
    QGraphicsView::event(event);
    return true;
}

QPointF ClassroomGraphicsView::visibleOrigin() const
{
    return mapToScene(QPoint(0, 0));
}

void ClassroomGraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    emit viewportResized();
}

bool ClassroomGraphicsView::canScroll() const
{
    return horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum() ||
           verticalScrollBar()->maximum() > verticalScrollBar()->minimum();
}

void ClassroomGraphicsView::mousePressEvent(QMouseEvent* event)
{
    m_dragPossible = false;
    m_dragging = false;
    QGraphicsView::mousePressEvent(event);
    if (event->isAccepted() || event->button() != Qt::LeftButton || !canScroll())
        return;
    m_dragPossible = true;
    m_pressPos = event->pos();
    m_scrollAtPress = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    event->accept();
}

void ClassroomGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragPossible && (event->buttons() & Qt::LeftButton)) {
        const QPoint moved = event->pos() - m_pressPos;
        if (m_dragging || qAbs(moved.x()) > DragThreshold || qAbs(moved.y()) > DragThreshold) {
            m_dragging = true;
            horizontalScrollBar()->setValue(m_scrollAtPress.x() - moved.x());
            verticalScrollBar()->setValue(m_scrollAtPress.y() - moved.y());
            event->accept();
            return;
        }
    }
    QGraphicsView::mouseMoveEvent(event);
}

void ClassroomGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dragged = m_dragging && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton) {
        m_dragPossible = false;
        m_dragging = false;
    }
    if (dragged) {
        // The scene heard the press on free desk; the release of a drag reaches no App as a tap.
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}
