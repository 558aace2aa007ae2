/*
 * Overrides the drop step of the help button: it gathers the tagged items under the note, settles
 * which one is meant and emits notizNeeded at most once.
 */
#include "desk/NotizButton.h"

#include <QGraphicsScene>

NotizButton::NotizButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene)
    : HelperButton(size, model, parent, scene)
{
    setData(0, QStringLiteral("NotizenPerson"));
}

void NotizButton::findDropTarget()
{
    const QList<QGraphicsItem*> under = itemsUnder();
    const QRectF rect = dropRect();
    QHash<QString, QGraphicsItem*> tagged = taggedItems(under);

    int termine = 0;
    for (const QGraphicsItem* item : under)
        termine += item->data(0).toString() == QLatin1String("Termin") ? 1 : 0;
    if (termine >= 2 && scene()) {
        // Of several appointments under the note, the one that is topmost at the note's middle;
        // the note button itself does not count.
        const QPointF probe = scenePos() + QPointF(m_size / 2, getTotalHeight() / 2);
        const QList<QGraphicsItem*> atProbe = scene()->items(probe);
        for (QGraphicsItem* item : atProbe) {
            // The scene lists the topmost item first, and the note or its children could head that
            // list.
            if (item == this || isAncestorOf(item))
                continue;
            // Only the first foreign item decides: a Termin becomes the sole entry and so wins
            // even over a ButtonItem, anything else leaves the earlier choice.
            if (item->data(0).toString() == QLatin1String("Termin"))
                tagged = {{QStringLiteral("Termin"), item}};
            break;
        }
    }

    if (tagged.isEmpty()) {
        emit notizNeeded(QStringLiteral("Hintergrund"), QString(), rect, nullptr);
        return;
    }
    // The order is the priority: a ButtonItem lying on the Pult wins over it.
    for (const QString& tag :
         {QStringLiteral("ButtonItem"), QStringLiteral("Termin"), QStringLiteral("Pult")}) {
        if (QGraphicsItem* item = tagged.value(tag)) {
            emit notizNeeded(tag, QString(), rect, item);
            return;
        }
    }
}
