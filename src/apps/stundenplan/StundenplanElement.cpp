/*
 * Builds one timetable box from child items laid out on a shared rectangle, and sorts mouse
 * gestures on it into clicks, moves and drops. The constructor creates the children first and
 * calls setRect last, which positions them from m_rect; later text and size changes pass through
 * setMarkup and setRect again. A press stores its position, a move beyond a threshold shows the
 * drag ghost and clears m_clickPending, and the release reads that flag to tell a click from a
 * drop. dropGhost sets the flag again for the next gesture.
 */
#include "apps/stundenplan/StundenplanElement.h"

#include "model/MyModel.h"

#include <QBrush>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QLineF>
#include <QPainterPath>
#include <QPixmap>
#include <QTextDocument>
#include <QtMath>

namespace {
// A box with one of these two ids ignores mouse moves, so its ghost stays hidden and its release
// still counts as a click.
const QString TagHeader = QStringLiteral("[Tagname]");
const QString WeekSwitch = QStringLiteral("[Wochensetting]");
} // namespace

StundenplanElement::StundenplanElement(const QString& terminId, QGraphicsScene* scene, MyModel* model,
                                       MyRoomModel* roomModel, MySchedModel* schedModel, const QRectF& rect,
                                       double notizWidth, double notizHeight)
    : QGraphicsObject(nullptr), m_scene(scene), m_notizSize(notizWidth, notizHeight), m_terminId(terminId),
      m_model(model), m_roomModel(roomModel), m_schedModel(schedModel)
{
    // Qt ignores a left press on an item that is neither selectable nor movable, and such an item
    // then gets no move or release. The gestures below depend on this flag.
    setFlag(ItemIsSelectable, true);
    setData(0, QStringLiteral("Hallo"));

    m_backItem = new QGraphicsRectItem(this);
    m_backItem->setData(0, QStringLiteral("back"));
    m_backItem->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_textItem = new QGraphicsTextItem(this);
    m_textItem->setData(0, QStringLiteral("Text"));

    const QString icons = m_model ? m_model->getIconsPath() : QString();
    // Kept at its original size as the source for the scaling in setRect; rescaling the already
    // scaled picture would lose detail.
    m_movingPixmap = new QPixmap(icons + QStringLiteral("movingPlan.png"));
    m_moveItem = new QGraphicsPixmapItem(*m_movingPixmap, this);
    m_moveItem->setData(0, QStringLiteral("moveIt"));
    m_moveItem->hide();
    m_moveItem->setFlags(ItemIsMovable | ItemIsSelectable);
    m_moveItem->setZValue(1);

    // The icon is left out only when both sizes are zero.
    if (!(qFuzzyIsNull(notizWidth) && qFuzzyIsNull(notizHeight))) {
        m_notizPixmap = m_model ? m_model->getPixmap(QStringLiteral("notizenicon.png"), icons, true, notizWidth,
                                                     notizHeight, Qt::KeepAspectRatio)
                                : nullptr;
        // An empty pixmap stands in when none is delivered, so the item exists and hasNotizIcon
        // stays true. It has its own pointer because the destructor may delete this one but not
        // the cached one.
        if (!m_notizPixmap) {
            m_emptyNotizPixmap = new QPixmap();
            m_notizPixmap = m_emptyNotizPixmap;
        }
        m_notizItem = new QGraphicsPixmapItem(*m_notizPixmap, this);
        m_notizItem->hide();
        m_notizItem->setZValue(10);
    }

    if (m_scene)
        m_scene->addItem(this);
    setVisible(true);
    // Comes last because it uses the children created above.
    setRect(rect);
}

StundenplanElement::~StundenplanElement()
{
    // The children go with the element; the notes pixmap belongs to the store's cache.
    delete m_movingPixmap;
    delete m_emptyNotizPixmap;
}

void StundenplanElement::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void StundenplanElement::setRect(const QRectF& r)
{
    // Must precede the change of m_rect: boundingRect returns that member, and the scene has to
    // note the old area first.
    prepareGeometryChange();
    m_rect = r;
    m_backItem->setRect(r);
    m_textItem->setTextWidth(r.width());
    m_textItem->setPos(r.x(), r.y());
    m_moveItem->setPos(r.x(), r.y());
    m_moveItem->setPixmap(m_movingPixmap->scaled(int(r.width()), int(r.height()), Qt::IgnoreAspectRatio,
                                                 Qt::FastTransformation));
    if (m_notizItem) {
        // Puts the icon's lower right corner on the box's. With a box at x = 100, 80 wide, and an
        // icon 16 wide, the icon starts at 164.
        const QRectF b = m_notizItem->boundingRect();
        m_notizItem->setPos(r.x() + r.width() - (b.x() + b.width()), r.y() + r.height() - (b.y() + b.height()));
    }
}

void StundenplanElement::setMarkup(const QString& html, const QString& colorName)
{
    // The text enters the markup unchanged, so callers escape it first. inflate does so line by
    // line, to keep its own line break tags working.
    m_textItem->setHtml(QStringLiteral("<font color=") + colorName + QStringLiteral("><strong>") + html +
                        QStringLiteral("</strong></font>"));
    m_textItem->setTextWidth(m_rect.width());
    m_textItem->setPos(m_rect.x(), m_rect.y());
}

void StundenplanElement::setText(const QString& text, const QString& colorName)
{
    setMarkup(text.toHtmlEscaped(), colorName);
}

QString StundenplanElement::getText() const
{
    // Markup and escaping are gone from the result, which lets wocheUmschalten read the shown week
    // back from its switch.
    return m_textItem->toPlainText();
}

void StundenplanElement::setColor(const QColor& color)
{
    m_backItem->setBrush(QBrush(color, Qt::SolidPattern));
}

QColor StundenplanElement::color() const
{
    return m_backItem->brush().color();
}

void StundenplanElement::setTranslucent(bool on)
{
    QColor c = m_backItem->brush().color();
    c.setAlphaF(on ? 0.6 : 1.0);
    m_backItem->setBrush(QBrush(c, Qt::SolidPattern));
}

void StundenplanElement::setFont(const QFont& font)
{
    m_textItem->setFont(font);
}

QFont StundenplanElement::font() const
{
    return m_textItem->font();
}

void StundenplanElement::setNotizIconVisible(bool visible)
{
    if (m_notizItem)
        m_notizItem->setVisible(visible);
}

bool StundenplanElement::isNotizIconVisible() const
{
    // isVisible would also be false while the box itself is hidden, for instance by the week
    // switch; this asks for the icon's own state.
    return m_notizItem && m_notizItem->isVisibleTo(this);
}

QPainterPath StundenplanElement::elementShape() const
{
    QPainterPath path;
    path.addRect(0, 0, int(m_rect.width()), int(m_rect.height()));
    return path;
}

void StundenplanElement::inflate(QStringList inhalt)
{
    if (inhalt.isEmpty())
        return;
    QStringList escaped;
    for (const QString& line : qAsConst(inhalt))
        escaped << line.toHtmlEscaped();
    setMarkup(escaped.join(QStringLiteral("<br>")), QStringLiteral("black"));
    // Measured after setMarkup, since wrapping at the current width decides the height. A box 60
    // high becomes 85 for text 85 high and stays at 60 for text 40 high.
    const QSizeF size = m_textItem->document()->size();
    setRect(QRectF(m_rect.x(), m_rect.y(), size.width(), qMax(m_rect.height(), size.height())));
    setColor(QColor(200, 200, 255));
}

// --- pointer ---------------------------------------------------------------------------------

void StundenplanElement::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressPos = event->pos();
    QGraphicsObject::mousePressEvent(event);
}

void StundenplanElement::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_terminId == TagHeader || m_terminId == WeekSwitch)
        return;
    // Children are stacked with their parent, so raising the box also lifts its ghost over boxes
    // with a lower value.
    setZValue(5);
    if (isMovable()) {
        QGraphicsObject::mouseMoveEvent(event);
        return;
    }
    const QPointF p = event->pos();
    // Shorter movements remain a click: a box 50 high needs more than 45 units of travel. Once
    // cleared, the flag stays false until the drop, even if the pointer returns.
    if (QLineF(m_pressPos, p).length() > 0.9 * m_rect.height()) {
        const int k = int(0.5 * m_rect.height());
        m_moveItem->setPos(p.x() - k, p.y() - k);
        m_moveItem->show();
        m_clickPending = false;
    }
    QGraphicsObject::mouseMoveEvent(event);
}

void StundenplanElement::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setZValue(3);
    if (m_clickPending && !isMovable()) {
        // The receiver may end the whole timetable: nothing of this element is used afterwards.
        emit elementClicked(this);
        return;
    }
    if (isMovable()) {
        // The comparison is exact, so Shift together with another modifier does not count as
        // Shift.
        emit elementHasBeenMoved(this, event->modifiers() == Qt::ShiftModifier);
        QGraphicsObject::mouseReleaseEvent(event);
        return;
    }
    dropGhost();
    QGraphicsObject::mouseReleaseEvent(event);
}

void StundenplanElement::dropGhost()
{
    // Read before the ghost is moved back and hidden, because this is where it was dropped.
    const QRectF ghost = m_moveItem->sceneBoundingRect();
    m_clickPending = true;
    QList<QGraphicsItem*> hits;
    if (scene())
        hits = scene()->items(ghost, Qt::IntersectsItemBoundingRect);
    m_moveItem->setPos(0, 0);
    m_moveItem->hide();
    for (QGraphicsItem* item : qAsConst(hits)) {
        // The search also finds this box and its neighbours; the tag singles out the drop target,
        // and a drop elsewhere emits nothing.
        if (item->data(0).toString() == QLatin1String("Pult"))
            emit openElementContext(this, m_terminId);
    }
}

void StundenplanElement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    emit elementDoubleClicked(this);
}

void StundenplanElement::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->accept();
    emit elementRightClicked(this);
}
