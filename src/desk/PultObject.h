#pragma once

#include <QGraphicsObject>
#include <QString>

class MyModel;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsTextItem;

// The picture of the teacher's desk with its title line; desk buttons dropped on it (tag "Pult")
// open the pupil's context panel. Sized from the desk rectangle that the main data store computes.
class PultObject : public QGraphicsObject
{
    Q_OBJECT

public:
    PultObject(QGraphicsScene* scene, QGraphicsObject* parent, MyModel* model);
    ~PultObject() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // False, changing nothing, when the picture cannot be loaded.
    bool loadPixmap(const QString& fileName, const QString& folder);
    // Recomputes the desk rectangle for the scene and reloads the picture at its size.
    void updatePultPixmap();
    // The App's name as a heading centred on the picture's bottom edge; shown as plain text.
    void setTitle(const QString& text);

    QGraphicsTextItem* titleItem() const { return m_title; }

private:
    MyModel* m_model;
    QGraphicsScene* m_scene;
    // Holds, measures and paints the picture; never added to a scene.
    QGraphicsPixmapItem* m_picture;
    QGraphicsTextItem* m_title;
};
