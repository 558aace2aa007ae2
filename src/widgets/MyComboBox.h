#pragma once

#include <QComboBox>

class QLineEdit;

// The program's choice: it shows its choice in a read-only, centred line without word
// prediction, and makes itself so again on every change event, so that a style, font or
// enabled change (or a caller that switched editing off) cannot bring back a line that can be
// typed over or left-aligned text.
class MyComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MyComboBox(QWidget* parent = nullptr);

    // Null while the combo box is not editable.
    QLineEdit* getLineEdit() const { return lineEdit(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void makeReadOnlyLine();
};
