#include "framework/app/PultSlotButton.h"

#include "desk/ButtonItem.h"
#include "model/MyModel.h"

#include <QGraphicsScene>

ButtonItem* PultSlotButton::create(MyModel* model, QGraphicsScene* scene, const QString& tag, int slot,
                                   const QString& picture)
{
    auto* button = new ButtonItem(edge(model), model, nullptr, scene);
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

double PultSlotButton::edge(MyModel* model)
{
    // Read as a floating-point number: a size with a fraction must not give an icon of size 0. A
    // missing or non-numeric size gives edge 0: nothing to press, no harm.
    return model->getMetaDBValue(QStringLiteral("PultIconGröße")).toDouble() * model->getZoomFactor(nullptr) *
           model->getPultIconFaktor();
}

void PultSlotButton::place(ButtonItem* button, MyModel* model, int slot)
{
    if (!button)
        return;
    const QPointF at = model->getPultButtonPos(slot, true);
    button->setPos(button->standingPos(at, model->getPultRect().bottom()));
}
