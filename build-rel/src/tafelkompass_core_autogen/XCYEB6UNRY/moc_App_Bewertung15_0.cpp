/****************************************************************************
** Meta object code from reading C++ file 'App_Bewertung15_0.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/bewertung15_0/App_Bewertung15_0.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'App_Bewertung15_0.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Makes the five slot entries of App_Bewertung15_0 callable by name or index; the class declares
// no signals here, so nothing is emitted. A call enters qt_metacall with an absolute index,
// AbstractTableApp strips off its own range, and the remainder from 0 to 4 selects a case in
// qt_static_metacall. The table rows and the cases must stay in the same order.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_App_Bewertung15_0_t {
    QByteArrayData data[12];
    char stringdata0[117];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_App_Bewertung15_0_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// Entry 2 is the empty tag shared by all rows, and entry 7, "anlass", names an argument of two
// different slots.
static const qt_meta_stringdata_App_Bewertung15_0_t qt_meta_stringdata_App_Bewertung15_0 = {
    {
QT_MOC_LITERAL(0, 0, 17), // "App_Bewertung15_0"
QT_MOC_LITERAL(1, 18, 13), // "buttonClicked"
QT_MOC_LITERAL(2, 32, 0), // ""
QT_MOC_LITERAL(3, 33, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 45, 6), // "button"
QT_MOC_LITERAL(5, 52, 11), // "valueChange"
QT_MOC_LITERAL(6, 64, 11), // "changeValue"
QT_MOC_LITERAL(7, 76, 6), // "anlass"
QT_MOC_LITERAL(8, 83, 10), // "updateData"
QT_MOC_LITERAL(9, 94, 2), // "id"
QT_MOC_LITERAL(10, 97, 12), // "acceptResult"
QT_MOC_LITERAL(11, 110, 6) // "result"

    },
    "App_Bewertung15_0\0buttonClicked\0\0"
    "ButtonItem*\0button\0valueChange\0"
    "changeValue\0anlass\0updateData\0id\0"
    "acceptResult\0result"
};
#undef QT_MOC_LITERAL

// Parameter blocks start at 14 + 5 * 5 = 39. valueChange has three arguments and so takes 1 + 2 *
// 3 = 7 integers, from 42 to 48. The row flagged MethodCloned is updateData with its default
// argument left out, which gets an index of its own.
static const uint qt_meta_data_App_Bewertung15_0[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,   39,    2, 0x0a /* Public */,
       5,    3,   42,    2, 0x0a /* Public */,
       8,    1,   49,    2, 0x0a /* Public */,
       8,    0,   52,    2, 0x2a /* Public | MethodCloned */,
      10,    2,   53,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString, QMetaType::QString,    4,    6,    7,
    QMetaType::Void, QMetaType::QString,    9,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   11,    7,

       0        // eod
};

// Handles invocation alone: without signals there is no member pointer to look up.
void App_Bewertung15_0::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<App_Bewertung15_0 *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->buttonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 1: _t->valueChange((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 2: _t->updateData((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // Leaves the argument to the default in the declaration, so a change of that default
        // reaches callers by index once this is rebuilt.
        case 3: _t->updateData(); break;
        case 4: _t->acceptResult((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        default: ;
        }
    }
}

// The base named here must agree with the one used in qt_metacast and qt_metacall, or casts and
// index offsets would follow different chains.
QT_INIT_METAOBJECT const QMetaObject App_Bewertung15_0::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractTableApp::staticMetaObject>(),
    qt_meta_stringdata_App_Bewertung15_0.data,
    qt_meta_data_App_Bewertung15_0,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *App_Bewertung15_0::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// The comparison is exact and case-sensitive, against the first string of the table.
void *App_Bewertung15_0::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_App_Bewertung15_0.stringdata0))
        return static_cast<void*>(this);
    return AbstractTableApp::qt_metacast(_clname);
}

int App_Bewertung15_0::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractTableApp::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Answers -1 for ButtonItem* as well, so a queued call of slot 0 or 1 relies on that type
        // being registered elsewhere.
        if (_id < 5)
            *reinterpret_cast<int*>(_a[0]) = -1;
        // Takes off the five entries, clone included: 3 becomes -2 (handled) and 6 becomes 1 for a
        // subclass.
        _id -= 5;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
