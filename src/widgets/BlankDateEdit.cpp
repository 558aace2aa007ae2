#include "widgets/BlankDateEdit.h"

#include "model/Clock.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

BlankDateEdit::BlankDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setMinimumDate(noDate());
    setSpecialValueText(QStringLiteral(" "));
    setDate(noDate());
    // Any date that reaches the listeners is the user's (or the owner's) own.
    connect(this, &QDateEdit::dateChanged, this, [this] { m_showsStartDate = false; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    lineEdit()->installEventFilter(this);
}

bool BlankDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A tap into the start date selects its day, as the tab key does, so that typing replaces
    // it instead of being refused in the middle of a number.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease && m_showsStartDate && !m_typed)
        setSelectedSection(QDateTimeEdit::DaySection);
    return QDateEdit::eventFilter(watched, event);
}

void BlankDateEdit::focusInEvent(QFocusEvent* event)
{
    if (isBlank()) {
        const QSignalBlocker quiet(this);
        setDate(Clock::today());
        m_showsStartDate = true;
        m_typed = false;
    }
    QDateEdit::focusInEvent(event);
}

void BlankDateEdit::focusOutEvent(QFocusEvent* event)
{
    // Ends the typing first: a typed date is reported and then kept.
    QDateEdit::focusOutEvent(event);
    // The calendar pop-up takes the focus only for a while.
    if (!m_showsStartDate || event->reason() == Qt::PopupFocusReason)
        return;
    m_showsStartDate = false;
    if (m_typed) {
        // Typed, but to today's date, which changed nothing: what the field shows is the input.
        emit dateChanged(date());
        return;
    }
    const QSignalBlocker quiet(this);
    setDate(noDate());
}
