#include "widgets/ControlSettings.h"

#include <QLineEdit>

namespace ControlSettings {

void centreText(QLineEdit* lineEdit)
{
    if (lineEdit)
        lineEdit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void noPrediction(QLineEdit* lineEdit)
{
    if (lineEdit)
        lineEdit->setInputMethodHints(lineEdit->inputMethodHints() | Qt::ImhNoPredictiveText);
}

} // namespace ControlSettings
