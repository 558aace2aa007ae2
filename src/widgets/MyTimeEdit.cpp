#include "widgets/MyTimeEdit.h"

#include "widgets/ControlSettings.h"

#include <QLineEdit>

MyTimeEdit::MyTimeEdit(const QTime& time, QWidget* parent) : QTimeEdit(time, parent)
{
    ControlSettings::centreText(lineEdit());
    ControlSettings::noPrediction(lineEdit());
}
