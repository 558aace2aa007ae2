#include "desk/ClassroomGraphicsView.h"

ClassroomGraphicsView::ClassroomGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
}

bool ClassroomGraphicsView::event(QEvent* event)
{
    QGraphicsView::event(event);
    return true;
}
