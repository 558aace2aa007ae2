/*
 * Paints disabled rows as flat heading bars with left-aligned text and leaves enabled rows to the
 * standard delegate.
 */
#include "widgets/HeaderComboBoxDelegate.h"

#include "model/MyModel.h"

#include <QPainter>

HeaderComboBoxDelegate::HeaderComboBoxDelegate(MyModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

HeaderComboBoxDelegate::~HeaderComboBoxDelegate() = default;

void HeaderComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // HeaderComboBoxModel::flags() takes the enabled flag from headings, which is how they are
    // recognised here.
    if (index.flags() & Qt::ItemIsEnabled) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Without a model a fixed colour stands in.
    const QColor heading = m_model ? m_model->color4 : QColor(222, 202, 128);
    painter->fillRect(option.rect, heading);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}
