/*
 * Turns the release of the left or right mouse button into a signal and finds the cell under an
 * event, with an invalid index for a position outside the rows and columns.
 */
#include "import/FotoTableView.h"

#include <QMouseEvent>

FotoTableView::FotoTableView(QWidget* parent) : QTableView(parent) {}

QModelIndex FotoTableView::cellAt(const QMouseEvent* event) const
{
    if (!event)
        return QModelIndex();
    const QPoint pos = event->localPos().toPoint();
    if (rowAt(pos.y()) < 0 || columnAt(pos.x()) < 0)
        return QModelIndex();
    return indexAt(pos);
}

void FotoTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonClicked(event);
    else if (event->button() == Qt::RightButton)
        emit rightButtonClicked(event);
}
