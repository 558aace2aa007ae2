#pragma once

#include <QGraphicsObject>
#include <QRectF>
#include <QString>

// A box of the weekly timetable on the desk, tagged "Termin" when it shows a timetable entry.
// So far only what the App base reads of it: the id of the entry it shows.
class StundenplanElement : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit StundenplanElement(const QString& terminId, QGraphicsItem* parent = nullptr);

    QString getTerminId() const { return m_terminId; }
    void setRect(const QRectF& rect);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_terminId;
    QRectF m_rect;
};
