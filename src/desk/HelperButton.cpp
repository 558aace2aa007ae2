/*
 * Lets the user drag a button onto something on the desk and reports what lies under it. While the
 * button is movable, a release searches the colliding items for the tag in their data key 0, emits
 * the pupil's button or the help topic found, and sends the button back to the place given to
 * setHomePos(). While it is not movable, a plain tap goes through ButtonItem's click signals and
 * comes out as helperClickedSignal().
 */
#include "desk/HelperButton.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace {

// The topics whose extra text is the item's data key 1.
const QStringList TopicsWithName = {
    QStringLiteral("AppButton"),      QStringLiteral("KursButton"),    QStringLiteral("NotizButton"),
    QStringLiteral("NotizenPerson"),  QStringLiteral("NotizenGlobal"), QStringLiteral("NotizenKurs"),
    QStringLiteral("NotizenAppKurs"),
};

} // namespace

const QStringList& HelperButton::helpTopics()
{
    // The order is a priority: findDropTarget() reports the first topic that lies under the
    // button. A drop touching both an AppButton and the Pult therefore asks for AppButton, and a
    // new topic must stand before those it should win against.
    static const QStringList topics = {
        QStringLiteral("PultPosLeiste"),
        QStringLiteral("EinzelDoppelButton"),
        QStringLiteral("BerechneButton"),
        QStringLiteral("RasterButtonSitzplan"),
        QStringLiteral("SitzplanEditorButton"),
        QStringLiteral("RasterButtonRaumbau"),
        QStringLiteral("AppButton"),
        QStringLiteral("KursButton"),
        QStringLiteral("NotizButton"),
        QStringLiteral("NotizenPerson"),
        QStringLiteral("NotizenGlobal"),
        QStringLiteral("NotizenKurs"),
        QStringLiteral("NotizenAppKurs"),
        QStringLiteral("ButtonItem"),
        QStringLiteral("PlusButtonApps"),
        QStringLiteral("PlusButtonBasis"),
        QStringLiteral("PlusButtonKurse"),
        QStringLiteral("KurslosButton"),
        QStringLiteral("RechtsButton"),
        QStringLiteral("LinksButton"),
        QStringLiteral("WocheGeradeUngerade"),
        QStringLiteral("Standardstunde"),
        QStringLiteral("Wochentag"),
        QStringLiteral("Termin"),
        QStringLiteral("tableObject"),
        QStringLiteral("Steuerleiste"),
        QStringLiteral("tableSingleMultiButton"),
        QStringLiteral("tableAllNoneButton"),
        QStringLiteral("tableNotizenButton"),
        QStringLiteral("tableEreignisseButton"),
        QStringLiteral("tableNarrowButton"),
        QStringLiteral("tabelleAnwesenheit"),
        QStringLiteral("tabelleHausaufgaben"),
        QStringLiteral("Pult"),
    };
    return topics;
}

HelperButton::HelperButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene)
    : ButtonItem(size, model, parent, scene)
{
    setMovable(true);
    setZValue(99);
    // Never to be taken for a pupil's button.
    setData(0, QString());
    connect(this, &ButtonItem::buttonClicked, this, &HelperButton::clickedSlot, Qt::UniqueConnection);
}

void HelperButton::reDraw()
{
    ButtonItem::reDraw();
}

QRectF HelperButton::boundingRect() const
{
    return ButtonItem::boundingRect();
}

// A square of whole units, so a size of 80.6 gives 80. Collisions are tested with this shape:
// whatever the bounding rectangle covers beyond the square does not count as touching.
QPainterPath HelperButton::shape() const
{
    QPainterPath path;
    const int n = int(m_size);
    path.addRect(0, 0, n, n);
    return path;
}

void HelperButton::setHomePos(double x, double y)
{
    m_homeX = int(x);
    m_homeY = int(y);
    setPos(x, y);
}

double HelperButton::getHeight() const
{
    return boundingRect().height();
}

void HelperButton::clickedSlot(ButtonItem*)
{
    emit helperClickedSignal(this);
}

void HelperButton::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    setZValue(200);
    // The toolkit moves every selected movable item along: this button must go alone.
    if (QGraphicsScene* own = scene()) {
        const QList<QGraphicsItem*> selected = own->selectedItems();
        for (QGraphicsItem* item : selected)
            item->setSelected(false);
    }
}

// Passes over ButtonItem's handler, with its ghost, and leaves the dragging to QGraphicsItem.
void HelperButton::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

// Keeps ButtonItem from emitting buttonDoubleClicked().
void HelperButton::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) {}

void HelperButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setZValue(99);
    if (isMovable()) {
        // The search uses the button's present position, so it has to come before the return home.
        // A tap without a drag takes this way too and emits no click.
        findDropTarget();
        setPos(m_homeX, m_homeY);
    } else if (m_notDragged) {
        // Ends with buttonClicked(), which the constructor connected to clickedSlot().
        emitClickByRegion(event->pos());
        return;
    } else {
        findDropTarget();
        // Also sets m_notDragged back to true. The press handler here does not do so, and the next
        // tap would otherwise be taken for a drop.
        resetGhost();
    }
    event->ignore();
    QGraphicsItem::mouseReleaseEvent(event);
}

QList<QGraphicsItem*> HelperButton::itemsUnder() const
{
    return collidingItems(Qt::IntersectsItemShape);
}

QRectF HelperButton::dropRect() const
{
    const QRectF own = boundingRect();
    return QRectF(scenePos(), own.size());
}

// Untagged items are left out. Where several items share a tag, the last in the list stays,
// because insert() replaces the earlier one.
QHash<QString, QGraphicsItem*> HelperButton::taggedItems(const QList<QGraphicsItem*>& items)
{
    QHash<QString, QGraphicsItem*> tagged;
    for (QGraphicsItem* item : items) {
        const QString tag = item->data(0).toString();
        if (!tag.isEmpty())
            tagged.insert(tag, item);
    }
    return tagged;
}

void HelperButton::findDropTarget()
{
    const QList<QGraphicsItem*> under = itemsUnder();
    const QRectF rect = dropRect();

    ButtonItem* chosen = nullptr;
    int pupilButtons = 0;
    for (QGraphicsItem* item : under) {
        // The counter rises only for pupils' buttons, and the first of them is remembered.
        if (item->data(0).toString() == QLatin1String("ButtonItem") && ++pupilButtons == 1)
            chosen = qobject_cast<ButtonItem*>(item->toGraphicsObject());
    }
    const QHash<QString, QGraphicsItem*> tagged = taggedItems(under);

    // Only an unambiguous drop chooses a pupil: between two seats the count is 2 and nobody is
    // chosen, though the help topic is still looked for below.
    if (pupilButtons == 1 && chosen)
        emit ButtonItemChosen(chosen);
    if (tagged.isEmpty())
        emit helpNeeded(QStringLiteral("Hintergrund"), QString(), rect);
    // At most one topic is reported for a drop. If the only tags found are not in the list, the
    // loop ends without a signal.
    for (const QString& topic : helpTopics()) {
        QGraphicsItem* item = tagged.value(topic);
        if (!item)
            continue;
        const QString zusatz = TopicsWithName.contains(topic) ? item->data(1).toString() : QString();
        emit helpNeeded(topic, zusatz, rect);
        return;
    }
}
