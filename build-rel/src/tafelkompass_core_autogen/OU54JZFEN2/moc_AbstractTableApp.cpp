/****************************************************************************
** Meta object code from reading C++ file 'AbstractTableApp.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/app/AbstractTableApp.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'AbstractTableApp.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Supplies the Qt meta object for AbstractTableApp, a layer of four slots on top of AbstractApp
// and without signals of its own. Ids pass through AbstractApp::qt_metacall first, which removes
// the inherited ones, and the remainder 0 to 3 is dispatched here. Name casts and the meta object
// chain likewise continue into AbstractApp.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_AbstractTableApp_t {
    // Must match the 16 literals below, indexes 0 to 15.
    QByteArrayData data[16];
    // The last string starts at 165 and has 5 characters plus a terminator, giving 171.
    char stringdata0[171];
};
// Defined anew because offsetof names this class's struct; the previous definition was removed
// with #undef. With 24-byte headers the text starts at 384, and entry 4 stores 384 + 49 - 96 =
// 337.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_AbstractTableApp_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_AbstractTableApp_t qt_meta_stringdata_AbstractTableApp = {
    {
QT_MOC_LITERAL(0, 0, 16), // "AbstractTableApp"
QT_MOC_LITERAL(1, 17, 18), // "tableButtonClicked"
QT_MOC_LITERAL(2, 36, 0), // ""
QT_MOC_LITERAL(3, 37, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 49, 6), // "button"
QT_MOC_LITERAL(5, 56, 10), // "buttonName"
QT_MOC_LITERAL(6, 67, 17), // "tabelleWasChanged"
QT_MOC_LITERAL(7, 85, 11), // "QModelIndex"
QT_MOC_LITERAL(8, 97, 7), // "topLeft"
QT_MOC_LITERAL(9, 105, 11), // "bottomRight"
QT_MOC_LITERAL(10, 117, 17), // "tabelleDataChange"
QT_MOC_LITERAL(11, 135, 2), // "id"
QT_MOC_LITERAL(12, 138, 8), // "dataRole"
QT_MOC_LITERAL(13, 147, 4), // "data"
QT_MOC_LITERAL(14, 152, 12), // "QModelIndex&"
QT_MOC_LITERAL(15, 165, 5) // "index"

    },
    "AbstractTableApp\0tableButtonClicked\0"
    "\0ButtonItem*\0button\0buttonName\0"
    "tabelleWasChanged\0QModelIndex\0topLeft\0"
    "bottomRight\0tabelleDataChange\0id\0"
    "dataRole\0data\0QModelIndex&\0index"
};
#undef QT_MOC_LITERAL

// Four rows after 14 header values put the first parameter list at 14 + 4 * 5 = 34. The first two
// rows share name 1 but differ in argument type, so they are true overloads and not a
// default-argument clone.
static const uint qt_meta_data_AbstractTableApp[] = {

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
       1,    1,   34,    2, 0x0a /* Public */,
       1,    1,   37,    2, 0x0a /* Public */,
       6,    2,   40,    2, 0x0a /* Public */,
      10,    4,   45,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, 0x80000000 | 7, 0x80000000 | 7,    8,    9,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, 0x80000000 | 14,   11,   12,   13,   15,

       0        // eod
};

// Has no IndexOfMethod branch because there are no signals to look up. Inherited signals are found
// through AbstractApp, whose member pointer type they keep.
void AbstractTableApp::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<AbstractTableApp *>(_o);
        (void)_t;
        switch (_id) {
        // Overload for a button pointer; id 1 is the one taking the button's name as a string. The
        // cast type selects which of the two is called.
        case 0: _t->tableButtonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 1: _t->tableButtonClicked((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // AbstractApp also lists a slot with this signature. A lookup by name starts at the most
        // derived class, so on this type it finds local id 2 here.
        case 2: _t->tabelleWasChanged((*reinterpret_cast< QModelIndex(*)>(_a[1])),(*reinterpret_cast< QModelIndex(*)>(_a[2]))); break;
        case 3: _t->tabelleDataChange((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QModelIndex(*)>(_a[4]))); break;
        default: ;
        }
    }
}

// The super link must name the direct base, AbstractApp, or its 47 methods would be missing from
// the id offsets.
QT_INIT_METAOBJECT const QMetaObject AbstractTableApp::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractApp::staticMetaObject>(),
    qt_meta_stringdata_AbstractTableApp.data,
    qt_meta_data_AbstractTableApp,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *AbstractTableApp::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Tries its own name first, then AbstractApp, which goes on to QObject.
void *AbstractTableApp::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_AbstractTableApp.stringdata0))
        return static_cast<void*>(this);
    return AbstractApp::qt_metacast(_clname);
}

// After the base call, 50 - 47 = 3 reaches this level and runs tabelleDataChange; subtracting 4
// gives -1, which tells a derived class to stop.
int AbstractTableApp::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractApp::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 4)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 4;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // No meta type id is offered for the arguments of these four slots either.
        if (_id < 4)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 4;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
