/*
 * Fills a one-column list with the rooms of the store; without a store it holds just the header.
 */
#include "apps/raumbau/ListModelRaumbau.h"

#include "model/MyRoomModel.h"

#include <QSize>

ListModelRaumbau::ListModelRaumbau(const MyRoomModel* roomModel, int rowHeight, QObject* parent)
    : QStandardItemModel(0, 1, parent)
{
    auto* header = new QStandardItem(tr("Räume"));
    header->setSizeHint(QSize(1, rowHeight));
    setHorizontalHeaderItem(0, header);
    if (!roomModel)
        return;
    for (const QString& id : roomModel->getRaumIds()) {
        auto* item = new QStandardItem(roomModel->getRaumName(id));
        item->setSizeHint(QSize(1, rowHeight));
        item->setData(id, RaumIdRole);
        item->setEditable(false);
        // Each room goes in at the top, so ids A, B, C appear as C, B, A.
        insertRow(0, item);
    }
}
