#pragma once

#include <QGraphicsScene>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;

// The four stores and the desk's scene, as every App, editor, panel and table model of an App family
// is built with them.
struct Stores
{
    MyModel* model = nullptr;
    MyRoomModel* roomModel = nullptr;
    MySchedModel* schedModel = nullptr;
    MyPrefModel* prefModel = nullptr;
    QGraphicsScene* scene = nullptr;
};
