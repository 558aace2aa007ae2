#include "widgets/MyDateEdit.h"

#include "model/Clock.h"
#include "model/MySchedModel.h"
#include "widgets/ControlSettings.h"
#include "widgets/MyCalendarWidget.h"

#include <QLineEdit>

namespace {
// What the toolkit's date field shows when it is built without a date.
const QDate InitialDate(2000, 1, 1);
} // namespace

MyDateEdit::MyDateEdit(const QDate& date, QWidget* parent)
    : QDateEdit(date.isValid() ? date : InitialDate, parent)
{
    ControlSettings::centreText(lineEdit());
    ControlSettings::noPrediction(lineEdit());
    setLocale(MySchedModel::germanLocale());
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));

    setCalendarPopup(true);
    m_calendar = new MyCalendarWidget(this);
    // The toolkit moves the calendar into its pop-up window, which keeps it hidden until the
    // pop-up opens. Hiding it explicitly would leave the pop-up empty.
    setCalendarWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, &MyDateEdit::dateSelected);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &MyDateEdit::dateSelectionChanged);

    m_calendar->setDateEditEnabled(false);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_calendar->setNavigationBarVisible(true);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    const QDate today = Clock::today();
    m_calendar->setCurrentPage(today.year(), today.month());
}

MyDateEdit::MyDateEdit(QWidget* parent) : MyDateEdit(QDate(), parent) {}

void MyDateEdit::setCalendarSize(int width, int height)
{
    m_calendarWidth = width;
    m_calendarHeight = height;
}

void MyDateEdit::dateSelected(const QDate& date)
{
    // Through another date first, so that the toolkit reports the chosen one even when it is
    // the date already shown; then once more for listeners of an explicit pick, and the edit
    // counts as finished.
    setDate(InitialDate);
    setDate(date);
    emit dateChanged(this->date());
    emit editingFinished();
}

void MyDateEdit::dateSelectionChanged() {}

void MyDateEdit::paintEvent(QPaintEvent* event)
{
    if ((m_calendarWidth != 0 || m_calendarHeight != 0) && calendarPopup() && calendarWidget()) {
        calendarWidget()->setMinimumWidth(m_calendarWidth);
        calendarWidget()->setMaximumWidth(m_calendarWidth);
    }
    QDateEdit::paintEvent(event);
}
