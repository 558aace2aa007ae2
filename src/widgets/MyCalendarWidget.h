#pragma once

#include <QCalendarWidget>

// The pop-up calendar of the program's date field; the field sets it up.
class MyCalendarWidget : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit MyCalendarWidget(QWidget* parent = nullptr);
};
