#pragma once

#include <QTextEdit>

class QFocusEvent;
class QKeyEvent;

// The in-place rich-text editor of a notes cell. Leaving it ends the edit (editingFinished).
class MyTextFileDelegateTextEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit MyTextFileDelegateTextEditor(QWidget* parent = nullptr);

public slots:
    // As if the focus had left by the Tab key.
    void okClicked();

signals:
    void editingFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
