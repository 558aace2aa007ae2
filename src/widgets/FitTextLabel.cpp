/*
 * Searches downwards from the wanted pixel size for the first font size at which the wrapped text
 * fits the label, and repeats the search on every resize.
 */
#include "widgets/FitTextLabel.h"

#include <QFontMetrics>

FitTextLabel::FitTextLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

void FitTextLabel::setPixelSize(int pixels)
{
    m_pixelSize = qMax(1, pixels);
    fitText();
}

void FitTextLabel::fitText()
{
    // Until setPixelSize() has run, the size is 0 and the label keeps its font.
    if (m_pixelSize < 1)
        return;
    QFont fitted = font();
    const QString shown = text();
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int pixels = m_pixelSize;
    if (!shown.isEmpty() && room.width() > 0 && room.height() > 0) {
        // Size 1 is the floor and is taken without measuring.
        for (; pixels > 1; --pixels) {
            fitted.setPixelSize(pixels);
            const QRect needed =
                QFontMetrics(fitted).boundingRect(room, int(alignment()) | Qt::TextWordWrap, shown);
            // The width is checked too, since a single long word cannot wrap and may stick out
            // sideways.
            if (needed.width() <= room.width() && needed.height() <= room.height())
                break;
        }
    }
    fitted.setPixelSize(pixels);
    if (fitted != font())
        setFont(fitted);
}

QSize FitTextLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize FitTextLabel::minimumSizeHint() const
{
    return QSize(minimumWidth(), qMax(minimumHeight(), fontMetrics().height()));
}

void FitTextLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitText();
}
