#pragma once

#include <QPointer>
#include <QString>

class ButtonItem;
class MyModel;
class QGraphicsScene;

// The button at desk slot 1, standing on the lower desk edge, that switches the placement grid
// shared by the room builder and the seating plan App. Its picture follows the grid setting; the
// App that owns it deletes it in its clear().
class RasterButton
{
public:
    // The tag names the button for the context help.
    static ButtonItem* create(MyModel* model, QGraphicsScene* scene, const QString& tag);
    // At desk slot 1 of the lower row; the desk may have changed size.
    static void place(ButtonItem* button, MyModel* model);
    // Flips the grid setting and shows the new state.
    static void toggle(ButtonItem* button, MyModel* model);
    static void showState(ButtonItem* button, MyModel* model);

    static constexpr double StackingValue = 89;
};
