#include "widgets/SelectSingleCharLineEdit.h"

#include "widgets/ControlSettings.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

SelectSingleCharLineEdit::SelectSingleCharLineEdit(QWidget* parent) : QLineEdit(parent)
{
    ControlSettings::noPrediction(this);
    connect(this, &QLineEdit::cursorPositionChanged, this, &SelectSingleCharLineEdit::cursorPositionSlot);
    connect(this, &QLineEdit::selectionChanged, this, &SelectSingleCharLineEdit::selectionChangedSlot);
}

void SelectSingleCharLineEdit::cursorPositionSlot(int, int)
{
    if (m_follow)
        selectCharAtCursor();
}

void SelectSingleCharLineEdit::selectionChangedSlot()
{
    if (m_follow)
        selectCharAtCursor();
}

void SelectSingleCharLineEdit::selectNext()
{
    if (m_follow)
        selectCharAtCursor();
}

void SelectSingleCharLineEdit::selectCharAtCursor()
{
    const int position = cursorPosition();
    const int length = text().length();
    if (position < length)
        selectQuietly(position);
    else if (length > 0)
        selectQuietly(length - 1);
}

void SelectSingleCharLineEdit::selectQuietly(int position)
{
    // The selection moves the cursor behind the selected character; that change must not come
    // back through the slots.
    m_follow = false;
    setSelection(position, 1);
    m_follow = true;
}

void SelectSingleCharLineEdit::stepBackQuietly()
{
    m_follow = false;
    setCursorPosition(cursorPosition() - 1);
    m_follow = true;
}

void SelectSingleCharLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Return:
        clearFocus();
        event->accept();
        return;
    case Qt::Key_Right:
        // The selected character lies before the cursor: step back onto it, so that the
        // toolkit's step to the right lands on the next one.
        if (cursorPosition() < text().length())
            stepBackQuietly();
        else
            selectCharAtCursor();
        break;
    case Qt::Key_Left:
        if (cursorPosition() <= 1) {
            if (!text().isEmpty())
                selectQuietly(0);
        } else
            stepBackQuietly();
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!text().isEmpty())
            selectQuietly(key == Qt::Key_Home ? 0 : text().length() - 1);
        event->accept();
        return;
    case Qt::Key_Backspace:
        break;
    default:
        if (!(key >= Qt::Key_0 && key <= Qt::Key_9) && !(key >= Qt::Key_A && key <= Qt::Key_F)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

int SelectSingleCharLineEdit::placeAt(int x) const
{
    QString shown = text();
    if (shown.isEmpty())
        return -1;
    // A hidden key shows one mask character per place.
    if (echoMode() == Password || (echoMode() == PasswordEchoOnEdit && !hasFocus()))
        shown.fill(QChar(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this)));
    // The toolkit places the cursor on the nearest boundary between two characters, so a click on
    // the right half of a place would select the next one. The cells are measured from the
    // cursor, whose position on the screen the line knows, with the line's own font.
    const QFontMetricsF metrics(font());
    const qreal origin = cursorRect().center().x() - metrics.horizontalAdvance(shown.left(cursorPosition()));
    for (int place = 0; place < shown.length() - 1; ++place)
        if (x < origin + metrics.horizontalAdvance(shown.left(place + 1)))
            return place;
    return shown.length() - 1;
}

void SelectSingleCharLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const int place = placeAt(event->pos().x());
    if (place >= 0)
        selectQuietly(place);
    event->accept();
}

void SelectSingleCharLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    // A finger that moves while it presses ends on the place it lifts from, never on a range.
    if (!(event->buttons() & Qt::LeftButton)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const int place = placeAt(event->pos().x());
    if (place >= 0)
        selectQuietly(place);
    event->accept();
}

void SelectSingleCharLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The toolkit would select the whole word of digits.
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    mousePressEvent(event);
}

void SelectSingleCharLineEdit::focusOutEvent(QFocusEvent* event)
{
    // The toolkit drops the selection when the focus leaves, and the cursor then stands behind
    // the selected place: the place is kept, so that coming back edits the same one.
    const int place = hasSelectedText() ? selectionStart() : -1;
    m_follow = false;
    QLineEdit::focusOutEvent(event);
    m_follow = true;
    if (place >= 0 && place < text().length())
        selectQuietly(place);
}
