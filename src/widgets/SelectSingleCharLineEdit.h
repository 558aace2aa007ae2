#pragma once

#include <QLineEdit>

// A line for entering a key one hexadecimal digit at a time: the character at the cursor is
// always selected (the last one when the cursor stands at the end), so that a typed digit
// overwrites it and the next one becomes selected. Only 0-9, A-F, Backspace, Left and Right
// reach the line; Home and End select the first and the last place; Return gives up the
// keyboard focus. A click, a double click or a drag selects the place under the pointer.
class SelectSingleCharLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit SelectSingleCharLineEdit(QWidget* parent = nullptr);

public slots:
    void cursorPositionSlot(int oldPosition, int newPosition);
    void selectionChangedSlot();
    void selectNext();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The place (character index) whose cell holds the x position; -1 for an empty text.
    int placeAt(int x) const;
    void selectCharAtCursor();
    void selectQuietly(int position);
    // Moves the cursor back by one without the selection following it.
    void stepBackQuietly();

    bool m_follow = true;
};
