#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsTextItem;

// A small push button inside the scene, child of another item: a light grey rectangle with a
// bold caption and a centred icon. Reports a click, or, once the pointer has been dragged more
// than 30 units vertically, the offset dragged so far.
class GraphicsPushButton : public QGraphicsObject
{
    Q_OBJECT

public:
    GraphicsPushButton(const QString& text, QGraphicsItem* parent);

    void setText(const QString& text);
    void setIcon(const QString& file, const QString& folder);
    void setSize(double width, double height);
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    void setFrameVisible(bool visible);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QGraphicsPixmapItem* iconItem() const { return m_iconItem; }
    QGraphicsRectItem* frameItem() const { return m_frameItem; }
    QGraphicsTextItem* captionItem() const { return m_captionItem; }

signals:
    void clicked();
    void mouseBeingMovedSignal(QPointF offset);
    void mouseMovedRelease();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void layout();

    QPointF m_pressPoint;
    bool m_moved = false;
    double m_height = 20;
    double m_width = 20;
    QPixmap m_icon;
    // The icon's path and the height it was last scaled to; the scaled icons are shared through the
    // toolkit's pixmap cache, since every table of a room has the same six.
    QString m_iconPath;
    int m_scaledHeight = -1;
    // A caption that never held a text has no text document: the handles of every table have none.
    bool m_captionSet = false;
    QGraphicsPixmapItem* m_iconItem;
    QGraphicsRectItem* m_frameItem;
    QGraphicsTextItem* m_captionItem;
};
