#include "widgets/BlankDateEdit.h"

#include "model/Clock.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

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

QSize BlankDateEdit::sizeHint() const
{
    return roomForTheDate(QDateEdit::sizeHint());
}

QSize BlankDateEdit::minimumSizeHint() const
{
    return roomForTheDate(QDateEdit::minimumSizeHint());
}

QSize BlankDateEdit::roomForTheDate(QSize hint) const
{
    // The toolkit sizes the field for its text and the style's usual arrow; an arrow widened by a
    // style sheet then covers most of the date. Widen the hint until the text area beside the
    // arrow holds the widest date, with the line edit's margins and the cursor.
    if (!calendarPopup())
        return hint;
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    option.subControls = QStyle::SC_ComboBoxEditField;
    option.rect = QRect(QPoint(0, 0), hint);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QFontMetrics metrics = fontMetrics();
    int text = 0;
    for (const QDateTime& shown : {minimumDateTime(), maximumDateTime(), dateTime()})
        text = qMax(text, metrics.horizontalAdvance(textFromDateTime(shown)));
    const int needed = text + 2 * 2 + 2;
    if (field.width() < needed)
        hint.rwidth() += needed - field.width();
    return hint;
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
