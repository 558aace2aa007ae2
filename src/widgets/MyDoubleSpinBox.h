#pragma once

#include <QDoubleSpinBox>

class QLineEdit;

// The program's decimal spin box: centred text, no word prediction.
class MyDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit MyDoubleSpinBox(QWidget* parent = nullptr);

    QLineEdit* getLineEdit() const { return lineEdit(); }
};
