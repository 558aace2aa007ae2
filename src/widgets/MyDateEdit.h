#pragma once

#include <QDateEdit>

class MyCalendarWidget;
class QLineEdit;

// The program's date field: "dd.MM.yyyy", centred, with a pop-up calendar that starts the week
// on Monday. A date clicked in the calendar always reaches the listeners of dateChanged and
// editingFinished, also when it is the date already shown.
class MyDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    MyDateEdit(const QDate& date, QWidget* parent = nullptr);
    // Starts from a null date, for which the toolkit shows its own initial date.
    explicit MyDateEdit(QWidget* parent = nullptr);

    // The wanted pop-up size; the width is applied when the field paints.
    void setCalendarSize(int width, int height);
    QLineEdit* getLineEdit() const { return lineEdit(); }
    MyCalendarWidget* getCalendar() const { return m_calendar; }

public slots:
    void dateSelected(const QDate& date);
    void dateSelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MyCalendarWidget* m_calendar = nullptr;
    int m_calendarWidth = 0;
    int m_calendarHeight = 0;
};
