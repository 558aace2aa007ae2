/*
 * Turns a desk button into a switch for the model's grid setting: the picture is read from that
 * setting, and creation and placing go to PultSlotButton with one fixed slot.
 */
#include "framework/app/RasterButton.h"

#include "desk/ButtonItem.h"
#include "framework/app/PultSlotButton.h"
#include "model/MyModel.h"

namespace {
const int Slot = 1;

QString pictureOf(const MyModel* model)
{
    return model->isGridOn() ? QStringLiteral("gridon.png") : QStringLiteral("gridoff.png");
}
} // namespace

ButtonItem* RasterButton::create(MyModel* model, QGraphicsScene* scene, const QString& tag)
{
    return PultSlotButton::create(model, scene, tag, Slot, pictureOf(model));
}

void RasterButton::place(ButtonItem* button, MyModel* model)
{
    PultSlotButton::place(button, model, Slot);
}

void RasterButton::toggle(ButtonItem* button, MyModel* model)
{
    model->setGridOn(!model->isGridOn());
    // The setting flips even without a button; only the redraw needs one.
    if (!button)
        return;
    showState(button, model);
    button->setZValue(StackingValue);
}

void RasterButton::showState(ButtonItem* button, MyModel* model)
{
    button->setPhoto(pictureOf(model), model->getIconsPath(), true);
}
