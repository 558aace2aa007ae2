/*
 * A text editor without line wrap that emits editingFinished when it loses the focus. okClicked()
 * takes the same path by hand.
 */
#include "framework/table/MyTextFileDelegateTextEditor.h"

#include <QFocusEvent>
#include <QKeyEvent>

MyTextFileDelegateTextEditor::MyTextFileDelegateTextEditor(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setInputMethodHints(Qt::ImhNoPredictiveText);
    setLineWrapMode(QTextEdit::NoWrap);
    setStyleSheet(QStringLiteral("QTextEdit {background-color: rgb(255,245,190);color: rgb(90,31,0);padding: "
                                 "0px;}QScrollBar:horizontal  {background-color: rgb(90,31,0); color: "
                                 "rgb(253,231,146);}"));
}

void MyTextFileDelegateTextEditor::okClicked()
{
    // The handler is called directly with a made-up event; the focus itself does not move.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    focusOutEvent(&event);
}

void MyTextFileDelegateTextEditor::keyPressEvent(QKeyEvent* event)
{
    ensureCursorVisible();
    // This key closes the editor and is not passed on to the base class.
    if (event->key() == Qt::Key_MediaPrevious) {
        activateWindow();
        raise();
        close();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void MyTextFileDelegateTextEditor::focusOutEvent(QFocusEvent* event)
{
    // The reason of the event is not tested, so a change of window ends the edit just as Tab does.
    emit editingFinished();
    QTextEdit::focusOutEvent(event);
}
