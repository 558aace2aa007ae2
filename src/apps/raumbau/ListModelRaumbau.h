#pragma once

#include <QStandardItemModel>

class MyRoomModel;

// The rooms of the room store, one row each: the name as display text, the id under Qt::UserRole,
// so that two rooms of one name stay apart.
class ListModelRaumbau : public QStandardItemModel
{
    Q_OBJECT

public:
    ListModelRaumbau(const MyRoomModel* roomModel, int rowHeight, QObject* parent = nullptr);

    static constexpr int RaumIdRole = Qt::UserRole;
};
