#pragma once

#include "desk/ButtonItem.h"

#include <QHash>
#include <QRectF>

// The help button at the desk's lower edge: dragged onto something of the desk and let go, it
// names a help topic for what lies under it and jumps back home. When exactly one pupil button
// lies under it, it also hands that button over.
class HelperButton : public ButtonItem
{
    Q_OBJECT

public:
    HelperButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene);

    void reDraw() override;
    QRectF boundingRect() const override;
    // The icon square only: the name lines below take part in no collision.
    QPainterPath shape() const override;

    // Stores the home position cut to whole numbers and moves the button to (x, y) exactly.
    void setHomePos(double x, double y);
    QPointF homePos() const { return QPointF(m_homeX, m_homeY); }
    double getHeight() const;

    // The topics in the order in which they win when the button covers several tagged items.
    static const QStringList& helpTopics();

public slots:
    void clickedSlot(ButtonItem* button);

signals:
    void helperClickedSignal(HelperButton* helperButton);
    void helpNeeded(QString objekt, QString zusatzInfo, QRectF rect);
    void ButtonItemChosen(ButtonItem* b);
    void helperDoubleClicked(QString appName);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    // What the button does with the items under it when it is let go.
    virtual void findDropTarget();
    QList<QGraphicsItem*> itemsUnder() const;
    // The button's scene rectangle at the drop.
    QRectF dropRect() const;
    // Tag to item over the colliding items; later items replace earlier ones of the same tag.
    static QHash<QString, QGraphicsItem*> taggedItems(const QList<QGraphicsItem*>& items);

private:
    double m_homeX = 0;
    double m_homeY = 0;
};
