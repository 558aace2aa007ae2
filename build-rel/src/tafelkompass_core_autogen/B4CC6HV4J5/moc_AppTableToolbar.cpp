/****************************************************************************
** Meta object code from reading C++ file 'AppTableToolbar.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/table/AppTableToolbar.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'AppTableToolbar.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives AppTableToolbar its run-time description for Qt's signal and slot system: a string table,
// an integer table that refers to it by index, and functions that turn a method number into a real
// call. Emitting a signal packs the argument addresses into an array and hands it, with the
// signal's number, to QMetaObject::activate. Calls by number enter through qt_metacall, where
// QObject takes its share of the numbers first and the rest goes to qt_static_metacall. The
// numbers 0 to 3 must mean the same method in the table, the switch and the signal bodies.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_AppTableToolbar_t {
    QByteArrayData data[10];
    // Holds ten NUL-terminated names back to back. The last starts at 112 and has 10 characters,
    // so 112 + 10 + 1 gives 123.
    char stringdata0[123];
};
// Each entry stores the distance from itself to its text, which is why idx entries are subtracted.
// Entry 1 has ofs 16 because "AppTableToolbar" fills 15 characters plus its NUL.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_AppTableToolbar_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_AppTableToolbar_t qt_meta_stringdata_AppTableToolbar = {
    {
QT_MOC_LITERAL(0, 0, 15), // "AppTableToolbar"
QT_MOC_LITERAL(1, 16, 11), // "faceChanged"
QT_MOC_LITERAL(2, 28, 0), // ""
QT_MOC_LITERAL(3, 29, 17), // "ToolbarButtonFace"
QT_MOC_LITERAL(4, 47, 4), // "face"
QT_MOC_LITERAL(5, 52, 18), // "columnBlockChanged"
QT_MOC_LITERAL(6, 71, 5), // "state"
QT_MOC_LITERAL(7, 77, 15), // "exportRequested"
QT_MOC_LITERAL(8, 93, 18), // "tableButtonClicked"
QT_MOC_LITERAL(9, 112, 10) // "buttonName"

    },
    "AppTableToolbar\0faceChanged\0\0"
    "ToolbarButtonFace\0face\0columnBlockChanged\0"
    "state\0exportRequested\0tableButtonClicked\0"
    "buttonName"
};
#undef QT_MOC_LITERAL

// The header fills 14 integers, so the method rows start at 14. Four rows of five end at 34, where
// the parameter lists begin. faceChanged takes three integers there (return type, argument type,
// argument name), which puts columnBlockChanged at 37. The value 0x80000000 | 3 marks a type given
// by name, here string 3, ToolbarButtonFace.
static const uint qt_meta_data_AppTableToolbar[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       4,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       3,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   34,    2, 0x06 /* Public */,
       5,    1,   37,    2, 0x06 /* Public */,
       7,    0,   40,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       8,    1,   41,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,    6,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::QString,    9,

       0        // eod
};

void AppTableToolbar::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<AppTableToolbar *>(_o);
        (void)_t;
        switch (_id) {
        // Arguments start at _a[1] because _a[0] is kept for a return value. Calling a signal here
        // emits it.
        case 0: _t->faceChanged((*reinterpret_cast< const ToolbarButtonFace(*)>(_a[1]))); break;
        case 1: _t->columnBlockChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 2: _t->exportRequested(); break;
        case 3: _t->tableButtonClicked((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (AppTableToolbar::*)(const ToolbarButtonFace & );
            // Finds a signal's number from a member pointer, as connect() needs. Without a match
            // *result stays unchanged, so the search can go on in the base class.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppTableToolbar::faceChanged)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (AppTableToolbar::*)(const QString & );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppTableToolbar::columnBlockChanged)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (AppTableToolbar::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppTableToolbar::exportRequested)) {
                *result = 2;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject AppTableToolbar::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_AppTableToolbar.data,
    qt_meta_data_AppTableToolbar,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *AppTableToolbar::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *AppTableToolbar::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The class name is the first string in stringdata0, so its NUL ends the comparison there.
    if (!strcmp(_clname, qt_meta_stringdata_AppTableToolbar.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int AppTableToolbar::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    // A negative number means that QObject has already handled the call.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 4)
            qt_static_metacall(this, _c, _id, _a);
        // Removes this class's four methods, so a subclass sees its own numbers start at 0.
        _id -= 4;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Reports -1 because no argument type is registered here. A queued connection carrying
        // ToolbarButtonFace needs that type registered elsewhere.
        if (_id < 4)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 4;
    }
    return _id;
}

// SIGNAL 0
void AppTableToolbar::faceChanged(const ToolbarButtonFace & _t1)
{
    // Slot 0 is null because the signal returns void.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void AppTableToolbar::columnBlockChanged(const QString & _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void AppTableToolbar::exportRequested()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
