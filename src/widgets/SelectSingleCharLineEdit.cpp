#include "widgets/SelectSingleCharLineEdit.h"

#include "widgets/ControlSettings.h"

#include <QKeyEvent>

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
