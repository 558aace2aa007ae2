#include "widgets/MyComboBox.h"

#include "widgets/ControlSettings.h"

#include <QLineEdit>

MyComboBox::MyComboBox(QWidget* parent) : QComboBox(parent)
{
    makeReadOnlyLine();
}

void MyComboBox::makeReadOnlyLine()
{
    // Each step leaves an already fitting combo box untouched, so no further change event
    // comes back from here.
    setEditable(true);
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    edit->setReadOnly(true);
    ControlSettings::centreText(edit);
    // A combo box's line takes its input-method hints from the combo box.
    ControlSettings::noPrediction(this);
}

void MyComboBox::changeEvent(QEvent* event)
{
    makeReadOnlyLine();
    QComboBox::changeEvent(event);
}
