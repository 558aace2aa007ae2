#pragma once

#include <QSize>
#include <QSpinBox>

class QLineEdit;

// The program's integer spin box: centred text, no word prediction, and a size hint that its
// user can fix.
class MySpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit MySpinBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // From now on the size hint is this size; negative sides count as 0.
    void setSizeHint(int width, int height);
    QLineEdit* getLineEdit() const { return lineEdit(); }

private:
    QSize m_sizeHint;
    bool m_sizeHintFixed = false;
};
