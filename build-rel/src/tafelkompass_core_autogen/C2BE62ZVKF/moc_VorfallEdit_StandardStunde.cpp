/****************************************************************************
** Meta object code from reading C++ file 'VorfallEdit_StandardStunde.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/stundenplan/VorfallEdit_StandardStunde.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'VorfallEdit_StandardStunde.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Makes the four slots of VorfallEdit_StandardStunde callable by number through Qt's meta-object
// system. The tables describe the slots, qt_metacall first offers a call to AbstractVorfallEdit,
// and qt_static_metacall then picks the slot for the remaining number. The class declares no
// signals of its own, so there are no signal bodies and no lookup by member pointer.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_VorfallEdit_StandardStunde_t {
    QByteArrayData data[6];
    // 79 for the start of the last string, 15 characters and a terminator make 95.
    char stringdata0[95];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_VorfallEdit_StandardStunde_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_VorfallEdit_StandardStunde_t qt_meta_stringdata_VorfallEdit_StandardStunde = {
    {
QT_MOC_LITERAL(0, 0, 26), // "VorfallEdit_StandardStunde"
QT_MOC_LITERAL(1, 27, 16), // "lineBeingChanged"
QT_MOC_LITERAL(2, 44, 0), // ""
QT_MOC_LITERAL(3, 45, 18), // "vorfallUebernehmen"
QT_MOC_LITERAL(4, 64, 14), // "closeAndUpdate"
QT_MOC_LITERAL(5, 79, 15) // "vorfallLoeschen"

    },
    "VorfallEdit_StandardStunde\0lineBeingChanged\0"
    "\0vorfallUebernehmen\0closeAndUpdate\0"
    "vorfallLoeschen"
};
#undef QT_MOC_LITERAL

// Four rows of 5 numbers after the 14 header numbers place the first parameter block at 34. String
// 3 occurs in two rows: these are separate overloads, since the second lacks the MethodCloned
// flag.
static const uint qt_meta_data_VorfallEdit_StandardStunde[] = {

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
       1,    0,   34,    2, 0x0a /* Public */,
       3,    1,   35,    2, 0x0a /* Public */,
       3,    0,   38,    2, 0x0a /* Public */,
       5,    0,   39,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,    4,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

// Reacts to InvokeMetaMethod alone; other requests pass through without effect.
void VorfallEdit_StandardStunde::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<VorfallEdit_StandardStunde *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->lineBeingChanged(); break;
        // Numbers 1 and 2 differ by the bool argument, so a caller that wants the overload without
        // it must use 2.
        case 1: _t->vorfallUebernehmen((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 2: _t->vorfallUebernehmen(); break;
        case 3: _t->vorfallLoeschen(); break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject VorfallEdit_StandardStunde::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractVorfallEdit::staticMetaObject>(),
    qt_meta_stringdata_VorfallEdit_StandardStunde.data,
    qt_meta_data_VorfallEdit_StandardStunde,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *VorfallEdit_StandardStunde::metaObject() const
{
    // Asks the object's private data first, so that a dynamic meta-object wins if one is set.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *VorfallEdit_StandardStunde::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_VorfallEdit_StandardStunde.stringdata0))
        return static_cast<void*>(this);
    // Names unknown here are passed up the inheritance chain, which makes casts to base classes
    // work.
    return AbstractVorfallEdit::qt_metacast(_clname);
}

int VorfallEdit_StandardStunde::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractVorfallEdit::qt_metacall(_c, _id, _a);
    // Stop here, or a call finished by the base would be counted down again.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 4)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 4;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // The one argument among these slots is a bool, a built-in type, so -1 can be answered
        // directly without the static function.
        if (_id < 4)
            *reinterpret_cast<int*>(_a[0]) = -1;
        // The count goes down for this request too, keeping the numbering the same for subclasses.
        _id -= 4;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
