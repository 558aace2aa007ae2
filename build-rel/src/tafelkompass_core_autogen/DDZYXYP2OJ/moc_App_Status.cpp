/****************************************************************************
** Meta object code from reading C++ file 'App_Status.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/status/App_Status.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'App_Status.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Makes the two slots of App_Status, buttonClicked and updateData, callable by number and visible
// to Qt's introspection. The strings and integers describe them, staticMetaObject joins that
// description to the base class's, and qt_metacall strips the inherited ids before the static
// dispatcher makes the call. The class declares no signals here, so there are no emitting bodies
// and no lookup by member pointer.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_App_Status_t {
    QByteArrayData data[7];
    char stringdata0[59];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_App_Status_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_App_Status_t qt_meta_stringdata_App_Status = {
    {
QT_MOC_LITERAL(0, 0, 10), // "App_Status"
QT_MOC_LITERAL(1, 11, 13), // "buttonClicked"
QT_MOC_LITERAL(2, 25, 0), // ""
QT_MOC_LITERAL(3, 26, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 38, 6), // "button"
QT_MOC_LITERAL(5, 45, 10), // "updateData"
QT_MOC_LITERAL(6, 56, 2) // "id"

    },
    "App_Status\0buttonClicked\0\0ButtonItem*\0"
    "button\0updateData\0id"
};
#undef QT_MOC_LITERAL

// Two rows from index 14 end at 24, where the block for buttonClicked begins; the one for
// updateData follows at 27. ButtonItem* is given by string index 3, while QString is a built-in
// type and is stored directly as its id.
static const uint qt_meta_data_App_Status[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,   24,    2, 0x0a /* Public */,
       5,    1,   27,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,    6,

       0        // eod
};

void App_Status::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<App_Status *>(_o);
        (void)_t;
        switch (_id) {
        // _a[1] is the address of a ButtonItem* variable, not the ButtonItem* itself, hence the
        // extra level of indirection in the cast.
        case 0: _t->buttonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 1: _t->updateData((*reinterpret_cast< QString(*)>(_a[1]))); break;
        default: ;
        }
    }
}

// The parent is a template instantiated with this class and its table model. Linking its
// staticMetaObject keeps inherited methods reachable and lets qobject_cast walk up the chain.
QT_INIT_METAOBJECT const QMetaObject App_Status::staticMetaObject = { {
    QMetaObject::SuperData::link<FamilyTableApp<App_Status,TableModel_Status>::staticMetaObject>(),
    qt_meta_stringdata_App_Status.data,
    qt_meta_data_App_Status,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *App_Status::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *App_Status::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // A match returns this as an untyped pointer, so the caller must cast it back to exactly the
    // class it asked for. Other names are passed up to the base.
    if (!strcmp(_clname, qt_meta_stringdata_App_Status.stringdata0))
        return static_cast<void*>(this);
    return FamilyTableApp<App_Status,TableModel_Status>::qt_metacast(_clname);
}

int App_Status::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // Ids handled by the base come back negative and end the call. If the base has n methods, id n
    // arrives below as 0 and selects buttonClicked.
    _id = FamilyTableApp<App_Status,TableModel_Status>::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // No argument type of the two slots is registered here, so the reply is -1 without going
        // through the dispatcher, which has no branch for this request.
        if (_id < 2)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 2;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
