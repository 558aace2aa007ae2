/*
 * Widens the header's own size hint, in both directions, to its minimum size at least.
 */
#include "widgets/HeaderView.h"

HeaderView::HeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

HeaderView::~HeaderView() = default;

QSize HeaderView::sizeHint() const
{
    return QHeaderView::sizeHint().expandedTo(minimumSize());
}
