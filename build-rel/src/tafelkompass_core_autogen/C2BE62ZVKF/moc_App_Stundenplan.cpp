/****************************************************************************
** Meta object code from reading C++ file 'App_Stundenplan.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/stundenplan/App_Stundenplan.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'App_Stundenplan.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives App_Stundenplan its run-time description for Qt: the signal notizKursBeendet as method 0,
// then the slots propagateEndSignal and notizKursBeendetSlot. An emission collects the addresses
// of its arguments and goes to QMetaObject::activate with index 0. A call by number goes through
// AbstractApp's qt_metacall first, and the remainder selects a case in qt_static_metacall, which
// casts the addresses back to their types. The casts rely on the argument types and order listed
// in the integer table, so the two must agree.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_App_Stundenplan_t {
    QByteArrayData data[9];
    // The last name starts at 97 and has 20 characters plus a NUL, giving 118.
    char stringdata0[118];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_App_Stundenplan_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_App_Stundenplan_t qt_meta_stringdata_App_Stundenplan = {
    {
QT_MOC_LITERAL(0, 0, 15), // "App_Stundenplan"
QT_MOC_LITERAL(1, 16, 16), // "notizKursBeendet"
QT_MOC_LITERAL(2, 33, 0), // ""
QT_MOC_LITERAL(3, 34, 8), // "kursName"
QT_MOC_LITERAL(4, 43, 17), // "notizHinterlassen"
QT_MOC_LITERAL(5, 61, 18), // "propagateEndSignal"
QT_MOC_LITERAL(6, 80, 9), // "successor"
QT_MOC_LITERAL(7, 90, 6), // "raumId"
QT_MOC_LITERAL(8, 97, 20) // "notizKursBeendetSlot"

    },
    "App_Stundenplan\0notizKursBeendet\0\0"
    "kursName\0notizHinterlassen\0"
    "propagateEndSignal\0successor\0raumId\0"
    "notizKursBeendetSlot"
};
#undef QT_MOC_LITERAL

// Three rows of five follow the 14-integer header, so parameters start at 29. A list holds the
// return type, then the argument types, then the argument names: the signal with two arguments
// needs 1 + 2 + 2 = 5 integers, so propagateEndSignal starts at 34. With three arguments it needs
// 7, so notizKursBeendetSlot starts at 41.
static const uint qt_meta_data_App_Stundenplan[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    2,   29,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       5,    3,   34,    2, 0x0a /* Public */,
       8,    2,   41,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::Bool,    3,    4,

 // slots: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString,    6,    7,    3,
    QMetaType::Void, QMetaType::QString, QMetaType::Bool,    3,    4,

       0        // eod
};

void App_Stundenplan::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<App_Stundenplan *>(_o);
        (void)_t;
        switch (_id) {
        // The addresses are cast without a check, so the caller must supply a QString and a bool
        // in this order. Both are copied, as the signal takes them by value.
        case 0: _t->notizKursBeendet((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 1: _t->propagateEndSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 2: _t->notizKursBeendetSlot((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (App_Stundenplan::*)(QString , bool );
            // The alias must repeat the signal's exact parameter list, or the cast of its address
            // would not compile.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&App_Stundenplan::notizKursBeendet)) {
                *result = 0;
                return;
            }
        }
    }
}

// The parent link names AbstractApp, the same base that qt_metacast and qt_metacall defer to. All
// three have to agree for casts and method numbers to work.
QT_INIT_METAOBJECT const QMetaObject App_Stundenplan::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractApp::staticMetaObject>(),
    qt_meta_stringdata_App_Stundenplan.data,
    qt_meta_data_App_Stundenplan,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *App_Stundenplan::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *App_Stundenplan::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // strcmp makes the match case-sensitive and requires the whole name.
    if (!strcmp(_clname, qt_meta_stringdata_App_Stundenplan.stringdata0))
        return static_cast<void*>(this);
    return AbstractApp::qt_metacast(_clname);
}

int App_Stundenplan::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractApp::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        // Three methods belong to this class, so local numbers 0 to 2 end up negative, which marks
        // them as handled.
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // No registration is offered for these arguments; QString and bool are built-in Qt meta
        // types and need none.
        if (_id < 3)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 3;
    }
    return _id;
}

// SIGNAL 0
void App_Stundenplan::notizKursBeendet(QString _t1, bool _t2)
{
    // The array points at this function's own parameters. They live until activate returns, which
    // is long enough for direct receivers; queued ones get copies.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
