#pragma once

#include <QDateTimeEdit>

class QLineEdit;

// The program's date and time field: centred text, no word prediction.
class MyDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit MyDateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);

    // Adds the no-prediction hint again on every call, so that a dialog that replaced the
    // line's hints still gets a line without word prediction.
    QLineEdit* getLineEdit() const;
};
