#include "apps/stundenplan/StundenplanElement.h"

#include <QPainter>

StundenplanElement::StundenplanElement(const QString& terminId, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_terminId(terminId)
{
    setData(0, QStringLiteral("Termin"));
}

void StundenplanElement::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
}

void StundenplanElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setBrush(Qt::white);
    painter->drawRect(m_rect);
}
