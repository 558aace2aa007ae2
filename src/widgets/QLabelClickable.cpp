/*
 * Emits clicked() before the base class handles the release, whichever mouse button it was and
 * wherever the pointer stood.
 */
#include "widgets/QLabelClickable.h"

QLabelClickable::QLabelClickable(const QString& text, QWidget* parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

QLabelClickable::QLabelClickable(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

void QLabelClickable::mouseReleaseEvent(QMouseEvent* event)
{
    emit clicked();
    QLabel::mouseReleaseEvent(event);
}
