/*
 * Turns resize and show events into one signal without arguments.
 */
#include "app/CentralWidget.h"

#include <QEvent>

void CentralWidget::resizeEvent(QResizeEvent*)
{
    emit centralWidgetWasResized();
}

bool CentralWidget::event(QEvent* event)
{
    // Showing again at an unchanged size brings no resize event.
    if (event->type() == QEvent::Show)
        emit centralWidgetWasResized();
    event->ignore();
    QWidget::event(event);
    return true;
}
