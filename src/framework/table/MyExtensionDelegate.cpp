/*
 * Shows value cells with a suffix or as two joined texts and draws a line at their left edge. The
 * constructor turns the line width into pixels once, and paint() uses that result for each cell.
 */
#include "framework/table/MyExtensionDelegate.h"

#include "model/MyModel.h"

#include <QPainter>
#include <QPen>

void drawCellSeparator(QPainter* painter, const QRect& cell, const QColor& color, int pixels)
{
    // Needed because a pen of width 0 would still draw a line one pixel wide.
    if (pixels <= 0)
        return;
    // The view paints its cells with the same painter, so the pen must not carry over to the next
    // one.
    painter->save();
    painter->setPen(QPen(color, pixels));
    painter->drawLine(cell.topLeft(), cell.bottomLeft());
    painter->restore();
}

// The owner is not the Qt parent and so does not delete the delegate; it serves to find the
// resolution.
MyExtensionDelegate::MyExtensionDelegate(MyModel* model, QObject* owner, const QString& suffix, bool editable,
                                         int lineWidth)
    : QStyledItemDelegate(nullptr), m_owner(owner), m_suffix(suffix), m_editable(editable), m_listMode(false),
      m_lineWidth(lineWidth), m_linePixels(lineWidth > 0 ? linePixels(lineWidth, MyModel::getDpi(owner)) : 0),
      m_model(model), m_lineColor(model ? model->color2 : QColor(90, 31, 0))
{
}

MyExtensionDelegate::MyExtensionDelegate(MyModel* model, QObject* owner, bool editable, int lineWidth)
    : MyExtensionDelegate(model, owner, QString(), editable, lineWidth)
{
    m_listMode = true;
}

MyExtensionDelegate::~MyExtensionDelegate() = default;

int MyExtensionDelegate::linePixels(int w, int dpi)
{
    // Width 3 at 96 dpi is 2.88 and gives 3 pixels; width 1 at 40 dpi rounds to 0, so no line is
    // drawn.
    return w > 0 ? qRound(w * dpi / 100.0) : 0;
}

QString MyExtensionDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (m_listMode && value.userType() == QMetaType::QStringList) {
        const QStringList texts = value.toStringList();
        // value() gives an empty text for a missing entry, so shorter lists are fine.
        return texts.value(0) + texts.value(1);
    }
    if (value.userType() == QMetaType::QString) {
        const QString text = value.toString();
        // An empty cell shows no lone suffix. Values that are not texts, such as numbers, go to
        // the base class without one.
        return text.isEmpty() ? text : text + m_suffix;
    }
    return QStyledItemDelegate::displayText(value, locale);
}

QWidget* MyExtensionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    // With a null editor the view starts no edit.
    return m_editable ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
}

void MyExtensionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    // The line comes second, or the cell's background would cover it.
    QStyledItemDelegate::paint(painter, option, index);
    drawCellSeparator(painter, option.rect, m_lineColor, m_linePixels);
}
