/*
 * A spin box that reports Qt's own size hint until a caller fixes another.
 */
#include "widgets/MySpinBox.h"

#include "widgets/ControlSettings.h"

#include <QLineEdit>

MySpinBox::MySpinBox(QWidget* parent) : QSpinBox(parent)
{
    ControlSettings::centreText(lineEdit());
    ControlSettings::noPrediction(lineEdit());
}

QSize MySpinBox::sizeHint() const
{
    return m_sizeHintFixed ? m_sizeHint : QSpinBox::sizeHint();
}

void MySpinBox::setSizeHint(int width, int height)
{
    // A width of -5 becomes 0, keeping the hint valid.
    m_sizeHint = QSize(qMax(width, 0), qMax(height, 0));
    m_sizeHintFixed = true;
    // Without this, a layout could keep using the old hint.
    updateGeometry();
}
