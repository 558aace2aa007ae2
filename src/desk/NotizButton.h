#pragma once

#include "desk/HelperButton.h"

// The note button at the desk's lower edge: dropped on a pupil's button, a timetable appointment,
// the desk or the background, it asks for the note of what lies under it.
class NotizButton : public HelperButton
{
    Q_OBJECT

public:
    NotizButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene);

signals:
    void helperClickedSignal(NotizButton* NotizButton);
    void notizNeeded(QString objekt, QString zusatzInfo, QRectF rect, QGraphicsItem* target);
    void helperDoubleClicked(QString appName);

protected:
    void findDropTarget() override;
};
