/****************************************************************************
** Meta object code from reading C++ file 'App_Zaehlen.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/zaehlen/App_Zaehlen.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'App_Zaehlen.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Describes App_Zaehlen to Qt and routes numbered calls to its four slots. Requests enter at
// qt_metacall, go first to the FamilyTableApp base, and reach qt_static_metacall with an id from 0
// to 3 if they belong to this class. That id is the row position in the integer table and the case
// label in the dispatcher, so both must keep the same order. The class adds no signals of its own.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_App_Zaehlen_t {
    QByteArrayData data[10];
    // The last string, "id", starts at 95, so 95 + 2 characters + 1 terminator gives 98.
    char stringdata0[98];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_App_Zaehlen_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_App_Zaehlen_t qt_meta_stringdata_App_Zaehlen = {
    {
QT_MOC_LITERAL(0, 0, 11), // "App_Zaehlen"
QT_MOC_LITERAL(1, 12, 11), // "valueChange"
QT_MOC_LITERAL(2, 24, 0), // ""
QT_MOC_LITERAL(3, 25, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 37, 6), // "button"
QT_MOC_LITERAL(5, 44, 5), // "value"
QT_MOC_LITERAL(6, 50, 15), // "buttonUpClicked"
QT_MOC_LITERAL(7, 66, 17), // "buttonDownClicked"
QT_MOC_LITERAL(8, 84, 10), // "updateData"
QT_MOC_LITERAL(9, 95, 2) // "id"

    },
    "App_Zaehlen\0valueChange\0\0ButtonItem*\0"
    "button\0value\0buttonUpClicked\0"
    "buttonDownClicked\0updateData\0id"
};
#undef QT_MOC_LITERAL

// Four rows of five cells move the parameter blocks to 14 + 20 = 34. valueChange has two arguments
// and takes 1 + 2 * 2 = 5 cells, so buttonUpClicked begins at 39, and the one-argument blocks then
// advance by three to 42 and 45.
static const uint qt_meta_data_App_Zaehlen[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       4,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    2,   34,    2, 0x0a /* Public */,
       6,    1,   39,    2, 0x0a /* Public */,
       7,    1,   42,    2, 0x0a /* Public */,
       8,    1,   45,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 3, QMetaType::Int,    4,    5,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,    9,

       0        // eod
};

void App_Zaehlen::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<App_Zaehlen *>(_o);
        (void)_t;
        switch (_id) {
        // The button comes from _a[1] and the int from _a[2]. The order must follow the types in
        // the parameter block, because a swapped pair would be reinterpreted without a run-time
        // error.
        case 0: _t->valueChange((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 1: _t->buttonUpClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 2: _t->buttonDownClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 3: _t->updateData((*reinterpret_cast< QString(*)>(_a[1]))); break;
        default: ;
        }
    }
}

// The initializer order is fixed by QMetaObject: parent, strings, integers, dispatcher, then two
// optional pointers that are null here. The tables are referenced, not copied, so they have static
// storage.
QT_INIT_METAOBJECT const QMetaObject App_Zaehlen::staticMetaObject = { {
    QMetaObject::SuperData::link<FamilyTableApp<App_Zaehlen,TableModel_Zaehlen>::staticMetaObject>(),
    qt_meta_stringdata_App_Zaehlen.data,
    qt_meta_data_App_Zaehlen,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *App_Zaehlen::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *App_Zaehlen::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Comparing names instead of addresses lets the cast work from a plain string. A null name has
    // been ruled out above, since strcmp may not receive one.
    if (!strcmp(_clname, qt_meta_stringdata_App_Zaehlen.stringdata0))
        return static_cast<void*>(this);
    return FamilyTableApp<App_Zaehlen,TableModel_Zaehlen>::qt_metacast(_clname);
}

int App_Zaehlen::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = FamilyTableApp<App_Zaehlen,TableModel_Zaehlen>::qt_metacall(_c, _id, _a);
    // A negative id must not reach the tests below: it would pass the check against 4 and be
    // lowered a second time.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 4)
            qt_static_metacall(this, _c, _id, _a);
        // The subtraction also runs for ids that are too large, since a derived class expects them
        // relative to its own first method. Id 3 becomes -1 and id 4 becomes 0.
        _id -= 4;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 4)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 4;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
