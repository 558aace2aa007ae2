/****************************************************************************
** Meta object code from reading C++ file 'App_Zensur.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/zensur/App_Zensur.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'App_Zensur.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives App_Zensur its Qt run-time description, so that its slots can be found by name and called
// through an index. A string table holds the names, an integer table describes the slots by
// pointing into those strings, and staticMetaObject joins both to the dispatcher and to the
// meta-object of AbstractTableApp. A call by index enters qt_metacall, passes through the base
// class first and then reaches qt_static_metacall. Slot order, counts and offsets are repeated in
// several places and must agree.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_App_Zensur_t {
    QByteArrayData data[14];
    // The last string starts at 138, has 10 characters and needs a terminator: 138 + 10 + 1 = 149.
    char stringdata0[149];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_App_Zensur_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_App_Zensur_t qt_meta_stringdata_App_Zensur = {
    {
QT_MOC_LITERAL(0, 0, 10), // "App_Zensur"
QT_MOC_LITERAL(1, 11, 13), // "buttonClicked"
QT_MOC_LITERAL(2, 25, 0), // ""
QT_MOC_LITERAL(3, 26, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 38, 6), // "button"
QT_MOC_LITERAL(5, 45, 11), // "valueChange"
QT_MOC_LITERAL(6, 57, 11), // "changeValue"
QT_MOC_LITERAL(7, 69, 9), // "berechnen"
QT_MOC_LITERAL(8, 79, 24), // "uebernehmenButtonClicked"
QT_MOC_LITERAL(9, 104, 10), // "updateData"
QT_MOC_LITERAL(10, 115, 2), // "id"
QT_MOC_LITERAL(11, 118, 12), // "acceptResult"
QT_MOC_LITERAL(12, 131, 6), // "result"
QT_MOC_LITERAL(13, 138, 10) // "leerString"

    },
    "App_Zensur\0buttonClicked\0\0ButtonItem*\0"
    "button\0valueChange\0changeValue\0berechnen\0"
    "uebernehmenButtonClicked\0updateData\0"
    "id\0acceptResult\0result\0leerString"
};
#undef QT_MOC_LITERAL

// Offsets count from the start of this array. The header takes 14 words and the 7 slot entries
// take 5 each, so the first parameter block sits at 14 + 35 = 49. That block uses 3 words (return
// type, argument type, argument name), so the next begins at 52. In 0x80000000 | 3 the high bit
// marks a type given by name, here string 3.
static const uint qt_meta_data_App_Zensur[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       7,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,   49,    2, 0x0a /* Public */,
       5,    2,   52,    2, 0x0a /* Public */,
       7,    0,   57,    2, 0x0a /* Public */,
       8,    1,   58,    2, 0x0a /* Public */,
       9,    1,   61,    2, 0x0a /* Public */,
       9,    0,   64,    2, 0x2a /* Public | MethodCloned */,
      11,    3,   65,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,    6,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,   10,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString,   12,   13,   10,

       0        // eod
};

void App_Zensur::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<App_Zensur *>(_o);
        (void)_t;
        switch (_id) {
        // Arguments begin at _a[1] because _a[0] is reserved for a return value. Each pointer is
        // read as the exact slot parameter type without a check.
        case 0: _t->buttonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 1: _t->valueChange((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 2: _t->berechnen(); break;
        case 3: _t->uebernehmenButtonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 4: _t->updateData((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // This is the MethodCloned entry: it passes nothing, so the default argument from the
        // declaration supplies the value.
        case 5: _t->updateData(); break;
        case 6: _t->acceptResult((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject App_Zensur::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractTableApp::staticMetaObject>(),
    qt_meta_stringdata_App_Zensur.data,
    qt_meta_data_App_Zensur,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *App_Zensur::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *App_Zensur::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_App_Zensur.stringdata0))
        return static_cast<void*>(this);
    return AbstractTableApp::qt_metacast(_clname);
}

int App_Zensur::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractTableApp::qt_metacall(_c, _id, _a);
    // A negative id means that a base class has already handled the call.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 7)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracting this class's own count leaves a derived class an id that starts at 0, or a
        // negative one if the call was handled here.
        _id -= 7;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Answers -1 for each slot argument, so this class registers no argument types itself.
        if (_id < 7)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 7;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
