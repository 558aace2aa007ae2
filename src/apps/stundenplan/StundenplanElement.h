#pragma once

#include "desk/TerminItem.h"

#include <QGraphicsObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class MyModel;
class MyRoomModel;
class MySchedModel;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QPixmap;

// One box of the weekly timetable on the desk: a day header, the week switch, a standard lesson's
// label or an appointment. It draws nothing itself; its children (box, text, notes icon, drag
// ghost) do. It turns the pointer's gestures into signals: a click, a double click, a right click,
// and a drag of its ghost onto the teacher's desk, which asks for the box's editor.
class StundenplanElement : public QGraphicsObject, public TerminItem
{
    Q_OBJECT

public:
    // A notes size of (0, 0) gives a box without notes icon. The element adds itself to the scene.
    StundenplanElement(const QString& terminId, QGraphicsScene* scene, MyModel* model, MyRoomModel* roomModel,
                       MySchedModel* schedModel, const QRectF& rect, double notizWidth, double notizHeight);
    ~StundenplanElement() override;

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setRect(const QRectF& rect);
    // The colour name goes into the markup as given; the text is taken as plain text.
    void setText(const QString& text, const QString& colorName);
    QString getText() const;
    void setColor(const QColor& color);
    QColor color() const;
    void setTranslucent(bool on);
    void setFont(const QFont& font);
    QFont font() const;
    void setNotizIconVisible(bool visible);
    bool hasNotizIcon() const { return m_notizItem != nullptr; }
    bool isNotizIconVisible() const;
    QString getTerminId() const override { return m_terminId; }
    double getWidth() const { return m_rect.width(); }
    double getHeight() const { return m_rect.height(); }
    bool isMovable() const { return flags() & ItemIsMovable; }
    QPainterPath elementShape() const;

    // The children, for the timetable's tests.
    QGraphicsRectItem* backItem() const { return m_backItem; }
    QGraphicsTextItem* textItem() const { return m_textItem; }
    QGraphicsPixmapItem* ghostItem() const { return m_moveItem; }
    QGraphicsPixmapItem* notizItem() const { return m_notizItem; }

signals:
    void elementClicked(StundenplanElement* element);
    void elementHasBeenMoved(StundenplanElement* element, bool shiftPressed = false);
    void openElementContext(StundenplanElement* element, QString id);
    void elementDoubleClicked(StundenplanElement* element);
    void elementRightClicked(StundenplanElement* element);

public slots:
    // Shows the lines one below the other and grows the box to fit them; it never gets lower.
    void inflate(QStringList inhalt);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    // The lines as markup: each escaped, joined by line breaks.
    void setMarkup(const QString& html, const QString& colorName);
    void dropGhost();

    bool m_clickPending = true;
    QRectF m_rect;
    QGraphicsRectItem* m_backItem = nullptr;
    QGraphicsTextItem* m_textItem = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QPixmap* m_movingPixmap = nullptr;
    QGraphicsPixmapItem* m_moveItem = nullptr;
    QPixmap* m_notizPixmap = nullptr;
    QGraphicsPixmapItem* m_notizItem = nullptr;
    QSizeF m_notizSize;
    QString m_terminId;
    MyModel* m_model = nullptr;
    MyRoomModel* m_roomModel = nullptr;
    MySchedModel* m_schedModel = nullptr;
    QPointF m_pressPos;
    QPixmap* m_emptyNotizPixmap = nullptr;
};
