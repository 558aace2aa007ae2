/*
 * Centres the decimal spin box's line and switches word prediction off for it.
 */
#include "widgets/MyDoubleSpinBox.h"

#include "widgets/ControlSettings.h"

#include <QLineEdit>

MyDoubleSpinBox::MyDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    ControlSettings::centreText(lineEdit());
    ControlSettings::noPrediction(lineEdit());
}
