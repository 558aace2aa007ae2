/*
 * Builds a button from three child items, which layout() sizes and centres after a change of text,
 * icon or size. The mouse handlers sort a press into a click or a drag: the press stores its
 * point, a move far enough sets m_moved, and the release reads that flag, emits the matching
 * signal and clears it for the next press.
 */
#include "desk/GraphicsPushButton.h"

#include "desk/DeskLogging.h"

#include <QBrush>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPixmapCache>

GraphicsPushButton::GraphicsPushButton(const QString& text, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_iconItem(new QGraphicsPixmapItem(this)),
      m_frameItem(new QGraphicsRectItem(this)), m_captionItem(new QGraphicsTextItem(this))
{
    setFlag(QGraphicsItem::ItemIsSelectable);
    m_frameItem->setRect(0, 0, m_width, m_height);
    m_frameItem->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    setText(text);
    m_iconItem->setZValue(9);
    m_captionItem->setZValue(8);
    m_frameItem->setZValue(7);
    setZValue(6);
}

void GraphicsPushButton::setText(const QString& text)
{
    if (!text.isEmpty() || m_captionSet) {
        m_captionItem->setHtml(QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"));
        m_captionSet = true;
    }
    layout();
}

void GraphicsPushButton::setIcon(const QString& file, const QString& folder)
{
    if (file.isEmpty()) {
        m_iconItem->hide();
        return;
    }
    QPixmap loaded;
    if (!loaded.load(folder + file))
        qCDebug(lcDesk).noquote() << "------------------" << folder << file
                                  << " konnte nicht geladen werden!";
    m_icon = loaded;
    m_iconPath = folder + file;
    // The height alone would not tell layout() that the picture changed; -1 forces a new scaling.
    m_scaledHeight = -1;
    // Must come before layout(), which scales no hidden icon.
    m_iconItem->show();
    layout();
}

void GraphicsPushButton::setSize(double width, double height)
{
    m_width = width;
    m_height = height;
    layout();
}

void GraphicsPushButton::setFrameVisible(bool visible)
{
    m_frameItem->setVisible(visible);
}

QRectF GraphicsPushButton::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

// Empty because the child items paint themselves.
void GraphicsPushButton::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void GraphicsPushButton::layout()
{
    prepareGeometryChange();
    m_frameItem->setRect(0, 0, m_width, m_height);
    const QRectF frame = m_frameItem->rect();
    const auto centre = [&frame](QGraphicsItem* item) {
        const QRectF own = item->boundingRect();
        item->setPos(frame.width() / 2 - own.width() / 2, frame.height() / 2 - own.height() / 2);
    };
    centre(m_captionItem);
    // At the default height of 20, 20 / 1.3 = 15.38 gives an icon 15 units high.
    const int iconHeight = int(m_height / 1.3);
    if (!m_icon.isNull() && m_iconItem->isVisibleTo(this) && iconHeight != m_scaledHeight) {
        const QString key = QStringLiteral("GraphicsPushButton@%1:").arg(iconHeight) + m_iconPath;
        QPixmap scaled;
        if (!QPixmapCache::find(key, &scaled)) {
            scaled = m_icon.scaledToHeight(iconHeight, Qt::SmoothTransformation);
            QPixmapCache::insert(key, scaled);
        }
        m_iconItem->setPixmap(scaled);
        m_scaledHeight = iconHeight;
    }
    // Centred only now, since the new pixmap decides the icon's bounding rectangle.
    centre(m_iconItem);
}

void GraphicsPushButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Kept in scene coordinates: if the drag moves the parent, the button's own coordinates move
    // along and would falsify the offset.
    m_pressPoint = mapToScene(event->pos());
}

void GraphicsPushButton::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF point = mapToScene(event->pos());
    if (!m_moved) {
        // From a press at y = 100, a move to 130 still counts as a click and 131 starts the drag.
        // That move reports nothing yet; offsets follow with the next one, also when the pointer
        // comes back within the 30 units.
        if (qAbs(point.y() - m_pressPoint.y()) > 30)
            m_moved = true;
        return;
    }
    emit mouseBeingMovedSignal(point - m_pressPoint);
}

void GraphicsPushButton::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    if (m_moved)
        emit mouseMovedRelease();
    else
        emit clicked();
    m_moved = false;
}
