#include "framework/app/RasterButton.h"

#include "desk/ButtonItem.h"
#include "model/MyModel.h"

#include <QGraphicsScene>

ButtonItem* RasterButton::create(MyModel* model, QGraphicsScene* scene, const QString& tag)
{
    // A missing or non-numeric icon size gives a button of edge 0: nothing to press, no harm.
    const double edge = model->getMetaDBValue(QStringLiteral("PultIconGröße")).toInt() *
                        model->getZoomFactor(nullptr) * model->getPultIconFaktor();
    auto* button = new ButtonItem(edge, model, nullptr, scene);
    button->setData(0, tag);
    button->setZValue(StackingValue);
    button->setBackground(QString(), QString(), false);
    showState(button, model);
    button->setMovable(false);
    button->setClickOnly();
    place(button, model);
    scene->addItem(button);
    return button;
}

void RasterButton::place(ButtonItem* button, MyModel* model)
{
    if (!button)
        return;
    const QPointF slot = model->getPultButtonPos(1, true);
    button->setPos(button->standingPos(slot, model->getPultRect().bottom()));
}

void RasterButton::toggle(ButtonItem* button, MyModel* model)
{
    model->setGridOn(!model->isGridOn());
    if (!button)
        return;
    showState(button, model);
    button->setZValue(StackingValue);
}

void RasterButton::showState(ButtonItem* button, MyModel* model)
{
    button->setPhoto(model->isGridOn() ? QStringLiteral("gridon.png") : QStringLiteral("gridoff.png"),
                     model->getIconsPath(), true);
}
