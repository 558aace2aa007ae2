#pragma once

#include <QString>

class ButtonItem;
class MyModel;
class QGraphicsScene;

// A plain picture button of an App at one of the numbered slots of the desk's lower row, standing
// on the desk's lower edge (the grid switch at slot 1, for instance). The App that owns it deletes
// it in its clear().
class PultSlotButton
{
public:
    // The tag names the button for the context help; the picture comes from the icons folder.
    static ButtonItem* create(MyModel* model, QGraphicsScene* scene, const QString& tag, int slot,
                              const QString& picture);
    // At its slot again: the desk may have changed size.
    static void place(ButtonItem* button, MyModel* model, int slot);
    // The edge of the desk's icons at the current zoom.
    static double edge(MyModel* model);

    static constexpr double StackingValue = 89;
};
