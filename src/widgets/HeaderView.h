#pragma once

#include <QHeaderView>

// A header exactly as tall as the minimum height its owner gives it.
class HeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit HeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~HeaderView() override;

    QSize sizeHint() const override;
};
