/*
 * Each handler emits its signal first and then passes the event to QGraphicsScene, without which
 * no item would get its release or menu request.
 */
#include "desk/ClassroomGraphicsScene.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>

ClassroomGraphicsScene::ClassroomGraphicsScene(QObject* parent) : QGraphicsScene(parent) {}

void ClassroomGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    emit clicked(event->scenePos());
    QGraphicsScene::mouseReleaseEvent(event);
}

void ClassroomGraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    emit rightClicked(event->scenePos());
    QGraphicsScene::contextMenuEvent(event);
}
