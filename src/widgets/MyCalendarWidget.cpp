#include "widgets/MyCalendarWidget.h"

#include "model/MySchedModel.h"

MyCalendarWidget::MyCalendarWidget(QWidget* parent) : QCalendarWidget(parent)
{
    // German month and day names, whatever the system's language.
    setLocale(MySchedModel::germanLocale());
}
