#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QString>

class GraphicsPushButton;
class MyModel;
class MyRoomModel;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;

// One table of a room on the desk: a row of square seats, each as wide and deep as the unit.
// In the room builder the table is editable: dragged, snapped to the placement grid, turned in
// 45 degree steps or freely, lengthened, shortened, cloned and removed by six handles that show
// while it is selected. Every change goes into the room store at once, positions and angle unzoomed.
class TischKlasse : public QGraphicsObject
{
    Q_OBJECT

public:
    TischKlasse(const QString& tischId, const QString& raumId, double unit, int sitze, MyRoomModel* roomModel,
                MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene);
    ~TischKlasse() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString getTischId() const { return m_tischId; }
    QString getRaumId() const { return m_raumId; }
    double getUnit() const { return m_unit; }
    double getLength() const { return m_sitze * m_unit; }
    int getSitze() const { return m_sitze; }
    double getWinkel() const { return m_winkel; }
    int getHandleSize() const { return m_handleSize; }
    bool isEditable() const { return m_editable; }
    bool isAusgewaehlt() const { return m_ausgewaehlt; }
    // With the grid on a position snaps unless Shift alone is held (notShift false); with the grid
    // off only then.
    QPointF snapToRaster(const QPointF& pos, bool notShift) const;
    // Scene positions of the seat centres, first to last, through position and rotation.
    QList<QPointF> getSeatPositions() const;
    // A new seat size (a zoom): the table keeps its seats and angle; nothing is written.
    void setUnit(double unit);

    // The rules behind the operations above, without a table.
    static QPointF snapToRaster(const QPointF& pos, bool notShift, bool gridOn, double zoom);
    // The nearest multiple of step; exactly half-way goes towards zero.
    static double snapCoordinate(double value, double step);
    static double angleAfterStepRight(double angle);
    static double angleAfterStepLeft(double angle);

    // The six handles in their order: turn left, turn right, one seat more, one seat less, clone,
    // remove.
    enum Handle
    {
        TurnLeft,
        TurnRight,
        MoreSeats,
        FewerSeats,
        Clone,
        Remove
    };
    GraphicsPushButton* handle(Handle which) const { return m_handles.at(which); }
    QGraphicsRectItem* outlineItem() const { return m_outline; }
    QGraphicsPixmapItem* pictureItem() const { return m_picture; }

public slots:
    // Absolute: replaces the previous angle and writes it to the room store.
    void dreheTisch(double localAngle);
    void dreheTischLinks();
    void dreheTischRechts();
    void dreheTischGraduellLinks(QPointF offset);
    void dreheTischGraduellRechts(QPointF offset);
    void erweitereTisch();
    void verkleinereTisch();
    void kloneTisch();
    void entferneTisch();
    void setHandleSize(int size);
    void setAusgewaehlt(bool flag);
    void setAusgewaehlt() { setAusgewaehlt(true); }
    void setEditable(bool flag);
    void setEditable() { setEditable(true); }

signals:
    void clicked();
    void getsActivated(QString id);
    // The table neither hides nor deletes itself: its owner does, once this signal has returned.
    void closed(QString id);
    void createClone(QPointF pos, QString cloneId);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void arrangeHandles();
    void updateTischPixmap();
    void seatsChanged();
    // The turn of the given angle about the table's middle.
    void applyAngle(double localAngle);
    double zoom() const;

    QString m_tischId;
    QString m_raumId;
    double m_unit;
    int m_sitze;
    double m_winkel = 0.0;
    int m_handleSize = 0;
    bool m_editable = false;
    bool m_ausgewaehlt = false;
    QGraphicsRectItem* m_outline = nullptr;
    QGraphicsPixmapItem* m_picture = nullptr;
    QList<GraphicsPushButton*> m_handles;
    MyRoomModel* m_roomModel;
    MyModel* m_model;
    QGraphicsScene* m_scene;
};
