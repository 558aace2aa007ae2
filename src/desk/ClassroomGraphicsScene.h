#pragma once

#include <QGraphicsScene>
#include <QPointF>

// The desk scene. Every mouse release and every context-menu request anywhere in the scene is
// reported as a scene position, before any item sees it, so that the current App hears of taps on
// empty desk as well as on buttons.
class ClassroomGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ClassroomGraphicsScene(QObject* parent = nullptr);

signals:
    void clicked(QPointF pos);
    void rightClicked(QPointF pos);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
};
