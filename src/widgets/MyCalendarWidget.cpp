#include "widgets/MyCalendarWidget.h"

MyCalendarWidget::MyCalendarWidget(QWidget* parent) : QCalendarWidget(parent) {}
