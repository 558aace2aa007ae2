/*
 * Turns a push button by rotating the painter, not the widget. setOrientation() picks the size
 * policy, sizeHint() swaps the sides of an upright button, and paintEvent() lets the style draw
 * its normal face in the turned coordinates.
 */
#include "widgets/OrientationButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

OrientationButton::OrientationButton(QWidget* parent) : QPushButton(parent) {}

OrientationButton::OrientationButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

OrientationButton::OrientationButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

void OrientationButton::setOrientation(int orientation)
{
    m_orientation = orientation;
    if (orientation == Horizontal)
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    else if (orientation == Vertical)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSize OrientationButton::sizeHint() const
{
    const QSize hint = QPushButton::sizeHint();
    return m_orientation == Vertical ? hint.transposed() : hint;
}

void OrientationButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const bool vertical = m_orientation == Vertical;
    if (vertical && !m_mirrored) {
        // After this quarter turn x runs down and y to the left, so the origin must move to the
        // top right corner: at a width of 30 it lands on (30, 0).
        painter.rotate(90);
        painter.translate(0, -width());
    } else if (vertical) {
        painter.rotate(-90);
        painter.translate(-height(), 0);
    } else if (m_mirrored) {
        painter.rotate(180);
        painter.translate(-width(), -height());
    }

    QStyleOptionButton option;
    initStyleOption(&option);
    // In the turned coordinates a 30 x 100 widget is 100 x 30.
    if (vertical)
        option.rect.setSize(option.rect.size().transposed());
    painter.drawControl(QStyle::CE_PushButton, option);
}
