#pragma once

#include <QTextEdit>

// The rich-text field of the notes editor; a type of its own so that styles and help can name it.
class NTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;
};
