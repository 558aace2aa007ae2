#pragma once

#include <QStyledItemDelegate>

class MyModel;

// Draws the headings of the file dialog's look-in list as a plain bar in colour 4 of the colour
// scheme; every enabled row is drawn as usual.
class HeaderComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    HeaderComboBoxDelegate(MyModel* model, QObject* parent = nullptr);
    ~HeaderComboBoxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    MyModel* m_model;
};
