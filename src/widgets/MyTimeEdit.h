#pragma once

#include <QTimeEdit>

class QLineEdit;

// The program's time field: centred text, no word prediction.
class MyTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit MyTimeEdit(const QTime& time, QWidget* parent = nullptr);

    QLineEdit* getLineEdit() const { return lineEdit(); }
};
