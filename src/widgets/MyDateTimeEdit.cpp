#include "widgets/MyDateTimeEdit.h"

#include "widgets/ControlSettings.h"

#include <QLineEdit>

MyDateTimeEdit::MyDateTimeEdit(const QDateTime& dateTime, QWidget* parent) : QDateTimeEdit(dateTime, parent)
{
    ControlSettings::centreText(getLineEdit());
}

QLineEdit* MyDateTimeEdit::getLineEdit() const
{
    QLineEdit* edit = lineEdit();
    ControlSettings::noPrediction(edit);
    return edit;
}
