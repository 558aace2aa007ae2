/*
 * Marks headings by a text under Qt::UserRole and makes those rows neither selectable nor enabled.
 */
#include "widgets/HeaderComboBoxModel.h"

const QString HeaderComboBoxModel::HeadingMark = QStringLiteral("groupbox");

HeaderComboBoxModel::HeaderComboBoxModel(QObject* parent) : QStandardItemModel(parent) {}

HeaderComboBoxModel::~HeaderComboBoxModel() = default;

bool HeaderComboBoxModel::isHeading(const QModelIndex& index)
{
    return index.isValid() && index.data(Qt::UserRole).toString() == HeadingMark;
}

Qt::ItemFlags HeaderComboBoxModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QStandardItemModel::flags(index);
    // Other flags are kept. An index of another model is not tested for the mark.
    if (index.model() == this && isHeading(index))
        return base & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return base;
}
