#include "widgets/MyDoubleSpinBox.h"

#include "widgets/ControlSettings.h"

MyDoubleSpinBox::MyDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    ControlSettings::centreText(lineEdit());
    ControlSettings::noPrediction(lineEdit());
}
