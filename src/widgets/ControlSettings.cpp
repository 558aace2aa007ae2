/*
 * Applies alignment and input hints directly to the widget it is given, and does nothing for a
 * null pointer.
 */
#include "widgets/ControlSettings.h"

#include <QLineEdit>

namespace ControlSettings {

void centreText(QLineEdit* lineEdit)
{
    if (lineEdit)
        lineEdit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void noPrediction(QWidget* widget)
{
    if (widget)
        widget->setInputMethodHints(widget->inputMethodHints() | Qt::ImhNoPredictiveText);
}

} // namespace ControlSettings
