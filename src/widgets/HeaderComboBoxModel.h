#pragma once

#include <QStandardItemModel>

// The item model of the file dialog's look-in list: a row whose Qt::UserRole text is "groupbox"
// is a heading that can be neither selected nor chosen.
class HeaderComboBoxModel : public QStandardItemModel
{
public:
    static const QString HeadingMark; // "groupbox"

    explicit HeaderComboBoxModel(QObject* parent = nullptr);
    ~HeaderComboBoxModel() override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static bool isHeading(const QModelIndex& index);
};
