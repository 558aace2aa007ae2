/*
 * Lays out and paints the titles of a horizontal header. On a paint, drawControl computes the
 * title's size with sizeHintFor, stores it in the header's model, then draws the text flat or
 * rotated. Both functions split the title at its first line break and test for the same leading
 * blank, so a change to one layout has to be made in the other too. Across the text, a line takes
 * twice the half value.
 */
#include "framework/table/VerticalTextHeaderStyle.h"

#include "model/MyModel.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {
const QString M = QStringLiteral("m");

// The appended letter widens the measured text, which leaves a margin after its last character.
int advance(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text + M);
}
} // namespace

VerticalTextHeaderStyle::VerticalTextHeaderStyle(MyModel* model, int half, QStyle* base)
    : QProxyStyle(base), m_half(half), m_model(model)
{
}

QSize VerticalTextHeaderStyle::sizeHintFor(const QString& text, const QFontMetrics& metrics, int half,
                                           int sectionHint)
{
    const int lineBreak = text.indexOf(QLatin1Char('\n'));
    const QString first = lineBreak < 0 ? text : text.left(lineBreak);
    const QString second = lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
    if (text.startsWith(QLatin1Char(' '))) {
        if (lineBreak < 0)
            return QSize(qMax(sectionHint, advance(metrics, text)), 2 * half);
        return QSize(qMax(sectionHint, qMax(advance(metrics, first), advance(metrics, second))), 4 * half);
    }
    // A rotated title swaps the axes: with half 8 and an advance of 60 the size is 16 by 60. The
    // sectionHint counts only for flat titles.
    if (lineBreak < 0)
        return QSize(2 * half, advance(metrics, text));
    return QSize(4 * half, qMax(advance(metrics, first), advance(metrics, QStringLiteral(" ") + second)));
}

void VerticalTextHeaderStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                          const QWidget* widget) const
{
    const auto* header = qobject_cast<const QHeaderView*>(widget);
    const auto* headerOption = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderLabel || !header || !headerOption || header->orientation() != Qt::Horizontal) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    const QString text = headerOption->text;
    const QRect rect = headerOption->rect;
    const int left = rect.left();
    const int bottom = rect.bottom();
    const int middle = (rect.left() + rect.right()) / 2;
    const int section = headerOption->section;
    const QFontMetrics& metrics = headerOption->fontMetrics;
    const int half = m_half;

    // A section without a stored hint yields the invalid size (-1, -1), so its first paint stores
    // one.
    if (QAbstractItemModel* model = header->model()) {
        const QSize hint = sizeHintFor(text, metrics, half, header->sectionSizeHint(section));
        if (model->headerData(section, Qt::Horizontal, Qt::SizeHintRole).toSize() != hint)
            model->setHeaderData(section, Qt::Horizontal, hint, Qt::SizeHintRole);
    }

    const int lineBreak = text.indexOf(QLatin1Char('\n'));
    const QString first = lineBreak < 0 ? text : text.left(lineBreak);
    const QString second = lineBreak < 0 ? QString() : text.mid(lineBreak + 1);

    painter->save();
    if (text.startsWith(QLatin1Char(' '))) {
        if (lineBreak < 0) {
            painter->drawText(QPoint(left, bottom - half), text);
        } else {
            // The points are baselines: with bottom 39 and half 10 the lines stand at 9 and 29.
            painter->drawText(QPoint(left, bottom - 3 * half), first);
            painter->drawText(QPoint(left, bottom - half), second);
        }
    } else if (lineBreak < 0) {
        // After the turn x runs up the screen and y to the right, so the letters extend leftwards
        // from the baseline at middle + half.
        painter->translate(middle + half, bottom);
        painter->rotate(-90);
        painter->drawText(QPoint(0, 0), text);
    } else {
        painter->translate(middle - half, bottom);
        painter->rotate(-90);
        painter->drawText(QPoint(0, 0), first);
        painter->setPen(m_model ? m_model->color4 : QColor(222, 202, 128));
        // In the rotated axes y = 2 * half puts this baseline to the right of the first, at middle
        // + half.
        painter->drawText(QPoint(0, 2 * half), QStringLiteral(" ") + second);
    }
    painter->restore();
}
