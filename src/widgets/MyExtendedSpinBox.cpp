/*
 * Puts a spin box between two jump buttons and passes its signals on as its own. Setters and
 * getters go straight to the inner spin box, which holds the only copy of the value and the range.
 * A click on either button runs jumpToTen, which steps the spin box and then reports the result.
 */
#include "widgets/MyExtendedSpinBox.h"

#include "widgets/MySpinBox.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

MyExtendedSpinBox::MyExtendedSpinBox(QWidget* parent)
    : QWidget(parent), m_spinBox(new MySpinBox(this)), m_leftButton(new QPushButton(this)),
      m_rightButton(new QPushButton(this)), m_layout(new QHBoxLayout)
{
    m_spinBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);

    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);
    m_layout->addWidget(m_leftButton);
    m_layout->addWidget(m_spinBox);
    m_layout->addWidget(m_rightButton);

    connect(m_spinBox, &QSpinBox::textChanged, this,
            qOverload<const QString&>(&MyExtendedSpinBox::valueChanged));
    connect(m_spinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            qOverload<int>(&MyExtendedSpinBox::valueChanged));
    connect(m_spinBox, &QSpinBox::editingFinished, this, &MyExtendedSpinBox::editingFinished);
    connect(m_leftButton, &QPushButton::clicked, this, &MyExtendedSpinBox::left10clicked);
    connect(m_rightButton, &QPushButton::clicked, this, &MyExtendedSpinBox::right10clicked);
}

void MyExtendedSpinBox::setMinimum(int minimum)
{
    m_spinBox->setMinimum(minimum);
}

void MyExtendedSpinBox::setMaximum(int maximum)
{
    m_spinBox->setMaximum(maximum);
}

void MyExtendedSpinBox::setValue(int value)
{
    m_spinBox->setValue(value);
}

int MyExtendedSpinBox::value() const
{
    return m_spinBox->value();
}

QLineEdit* MyExtendedSpinBox::getLineEdit() const
{
    return m_spinBox->getLineEdit();
}

void MyExtendedSpinBox::setMaximumHeights(int height)
{
    m_spinBox->setMaximumHeight(height);
    m_leftButton->setMaximumHeight(height);
    m_rightButton->setMaximumHeight(height);
    setMaximumHeight(height);
}

void MyExtendedSpinBox::setSpinBoxContentsMargins(int left, int top, int right, int bottom)
{
    m_spinBox->setContentsMargins(left, top, right, bottom);
    setContentsMargins(0, 0, 0, 0);
}

int MyExtendedSpinBox::getSpinBoxHeight() const
{
    return m_spinBox->height();
}

void MyExtendedSpinBox::jumpToTen(int direction)
{
    // The step comes before the test, so a value already on a ten moves on. With steps of 1, 23
    // going up stops at 30, and 30 going down stops at 20; with a maximum of 25, 23 stops at 25.
    for (;;) {
        const int before = m_spinBox->value();
        m_spinBox->stepBy(direction);
        const int now = m_spinBox->value();
        if (now % 10 == 0)
            break;
        const bool inside = direction < 0 ? now > m_spinBox->minimum() : now < m_spinBox->maximum();
        // A step that did not move the value onward (a bound, or wrapping) ends the jump.
        const bool movedOn = direction < 0 ? now < before : now > before;
        // Without this check a range that holds no multiple of ten, such as 1 to 9, would keep the
        // loop running at its bound.
        if (!inside || !movedOn)
            break;
    }
    // The final value is reported once more, also when nothing moved, and the jump counts as a
    // finished edit, which stepping alone does not signal.
    emit valueChanged(m_spinBox->value());
    emit valueChanged(m_spinBox->text());
    emit editingFinished();
}

void MyExtendedSpinBox::left10clicked()
{
    jumpToTen(-1);
}

void MyExtendedSpinBox::right10clicked()
{
    jumpToTen(+1);
}
