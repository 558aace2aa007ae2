#include "framework/app/PultSlotButton.h"

#include "desk/ButtonItem.h"
#include "model/MyModel.h"

#include <QGraphicsScene>

ButtonItem* PultSlotButton::create(MyModel* model, QGraphicsScene* scene, const QString& tag, int slot,
                                   const QString& picture)
{
    // A missing or non-numeric icon size gives a button of edge 0: nothing to press, no harm.
    const double edge = model->getMetaDBValue(QStringLiteral("PultIconGröße")).toInt() *
                        model->getZoomFactor(nullptr) * model->getPultIconFaktor();
    auto* button = new ButtonItem(edge, model, nullptr, scene);
    button->setData(0, tag);
    button->setZValue(StackingValue);
    button->setBackground(QString(), QString(), false);
    button->setPhoto(picture, model->getIconsPath(), true);
    button->setMovable(false);
    button->setClickOnly();
    place(button, model, slot);
    scene->addItem(button);
    return button;
}

void PultSlotButton::place(ButtonItem* button, MyModel* model, int slot)
{
    if (!button)
        return;
    const QPointF at = model->getPultButtonPos(slot, true);
    button->setPos(button->standingPos(at, model->getPultRect().bottom()));
}
