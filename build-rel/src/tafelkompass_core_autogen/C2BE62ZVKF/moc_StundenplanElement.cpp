/****************************************************************************
** Meta object code from reading C++ file 'StundenplanElement.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/stundenplan/StundenplanElement.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'StundenplanElement.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives Qt's runtime the tables and entry points it needs to find and call the signals and slots
// of StundenplanElement by number. A string pool and an integer table describe the methods, and
// staticMetaObject ties both to qt_static_metacall and to the meta-object of QGraphicsObject. A
// call by number enters qt_metacall, goes through the base class first and then reaches the switch
// in qt_static_metacall. The signal bodies work the other way: they pack pointers to their
// arguments and hand them to QMetaObject::activate. Table, switches and signal bodies must agree
// on the method numbers 0 to 6.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_StundenplanElement_t {
    // Headers and characters share one struct because a header finds its text through a relative
    // offset, so it stays valid wherever the library is loaded.
    QByteArrayData data[13];
    // The last string starts at 167 and has 6 characters plus a terminator, so 167 + 6 + 1 = 174.
    char stringdata0[174];
};
// The offset counts from the header itself, hence the subtraction of idx headers. For index 1 with
// ofs 19 it is 13 headers up to stringdata0, plus 19 bytes, minus 1 header.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_StundenplanElement_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_StundenplanElement_t qt_meta_stringdata_StundenplanElement = {
    {
QT_MOC_LITERAL(0, 0, 18), // "StundenplanElement"
QT_MOC_LITERAL(1, 19, 14), // "elementClicked"
QT_MOC_LITERAL(2, 34, 0), // ""
QT_MOC_LITERAL(3, 35, 19), // "StundenplanElement*"
QT_MOC_LITERAL(4, 55, 7), // "element"
QT_MOC_LITERAL(5, 63, 19), // "elementHasBeenMoved"
QT_MOC_LITERAL(6, 83, 12), // "shiftPressed"
QT_MOC_LITERAL(7, 96, 18), // "openElementContext"
QT_MOC_LITERAL(8, 115, 2), // "id"
QT_MOC_LITERAL(9, 118, 20), // "elementDoubleClicked"
QT_MOC_LITERAL(10, 139, 19), // "elementRightClicked"
QT_MOC_LITERAL(11, 159, 7), // "inflate"
QT_MOC_LITERAL(12, 167, 6) // "inhalt"

    },
    "StundenplanElement\0elementClicked\0\0"
    "StundenplanElement*\0element\0"
    "elementHasBeenMoved\0shiftPressed\0"
    "openElementContext\0id\0elementDoubleClicked\0"
    "elementRightClicked\0inflate\0inhalt"
};
#undef QT_MOC_LITERAL

// Names and types are indexes into the string pool. The method rows start at 14, right after the
// header, and 7 rows of 5 numbers put the first parameter block at 14 + 35 = 49. A block holds the
// return type, the argument types and the argument names, so two arguments take 5 numbers (52 to
// 57). The bit 0x80000000 marks a type given by name, here string 3, instead of by a built-in type
// id.
static const uint qt_meta_data_StundenplanElement[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       7,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       6,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   49,    2, 0x06 /* Public */,
       5,    2,   52,    2, 0x06 /* Public */,
       5,    1,   57,    2, 0x26 /* Public | MethodCloned */,
       7,    2,   60,    2, 0x06 /* Public */,
       9,    1,   65,    2, 0x06 /* Public */,
      10,    1,   68,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      11,    1,   71,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3, QMetaType::Bool,    4,    6,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,    8,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,

 // slots: parameters
    QMetaType::Void, QMetaType::QStringList,   12,

       0        // eod
};

// Serves three requests chosen by _c: calling a method, registering an argument type, and turning
// a signal's member pointer into its number. The meaning of _a changes with the request.
void StundenplanElement::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is unchecked, so _o must really be a StundenplanElement.
        auto *_t = static_cast<StundenplanElement *>(_o);
        (void)_t;
        switch (_id) {
        // Arguments start at _a[1] because _a[0] is reserved for a return value, which these void
        // methods leave alone.
        case 0: _t->elementClicked((*reinterpret_cast< StundenplanElement*(*)>(_a[1]))); break;
        case 1: _t->elementHasBeenMoved((*reinterpret_cast< StundenplanElement*(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        // Number 2 is the one-argument clone of number 1. The call leaves out the bool, so the
        // default from the class declaration applies.
        case 2: _t->elementHasBeenMoved((*reinterpret_cast< StundenplanElement*(*)>(_a[1]))); break;
        case 3: _t->openElementContext((*reinterpret_cast< StundenplanElement*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 4: _t->elementDoubleClicked((*reinterpret_cast< StundenplanElement*(*)>(_a[1]))); break;
        case 5: _t->elementRightClicked((*reinterpret_cast< StundenplanElement*(*)>(_a[1]))); break;
        case 6: _t->inflate((*reinterpret_cast< QStringList(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        // Covers number 6 as well: the QStringList of inflate is a built-in type and needs no
        // registration here.
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 0:
            // _a[1] points to the zero-based argument position, and the type id or -1 is written
            // through _a[0].
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 1:
            switch (*reinterpret_cast<int*>(_a[1])) {
            // Position 1 is the bool, already known to Qt, so it ends up here with -1.
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 2:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 3:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 4:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 5:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Nothing is written when no signal matches, so the caller has to preset the result to
        // recognise a miss.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (StundenplanElement::*)(StundenplanElement * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&StundenplanElement::elementClicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (StundenplanElement::*)(StundenplanElement * , bool );
            // The cast to _t fixes the expected signature. The clone with number 2 has no test of
            // its own, as it shares this one member function, and the numbers therefore jump from
            // 1 to 3.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&StundenplanElement::elementHasBeenMoved)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (StundenplanElement::*)(StundenplanElement * , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&StundenplanElement::openElementContext)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (StundenplanElement::*)(StundenplanElement * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&StundenplanElement::elementDoubleClicked)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (StundenplanElement::*)(StundenplanElement * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&StundenplanElement::elementRightClicked)) {
                *result = 5;
                return;
            }
        }
    }
}

// The link to QGraphicsObject lets lookups continue in the base class for names not found in these
// tables.
QT_INIT_METAOBJECT const QMetaObject StundenplanElement::staticMetaObject = { {
    QMetaObject::SuperData::link<QGraphicsObject::staticMetaObject>(),
    qt_meta_stringdata_StundenplanElement.data,
    qt_meta_data_StundenplanElement,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *StundenplanElement::metaObject() const
{
    // An object may carry a dynamic meta-object installed at run time, which then takes precedence
    // over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *StundenplanElement::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_StundenplanElement.stringdata0))
        return static_cast<void*>(this);
    // TerminItem is a further base class, so its part may lie at another address than this.
    // Casting before the conversion to void* yields the right pointer.
    if (!strcmp(_clname, "TerminItem"))
        return static_cast< TerminItem*>(this);
    return QGraphicsObject::qt_metacast(_clname);
}

int StundenplanElement::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class goes first because its methods occupy the lower numbers; what comes back is
    // relative to this class.
    _id = QGraphicsObject::qt_metacall(_c, _id, _a);
    // A negative number means that a base class has already dealt with the call.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 7)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracting the 7 methods signals the outcome to a subclass: 6 becomes -1 and is done,
        // while 9 becomes 2 and is the subclass's method 2.
        _id -= 7;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 7)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 7;
    }
    return _id;
}

// SIGNAL 0
void StundenplanElement::elementClicked(StundenplanElement * _t1)
{
    // Slot 0 is null as there is no return value. The array points at the parameter itself, so it
    // is valid just for the duration of this call.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void StundenplanElement::elementHasBeenMoved(StundenplanElement * _t1, bool _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // The number must match the IndexOfMethod result above, otherwise receivers of another signal
    // would be called.
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 3
void StundenplanElement::openElementContext(StundenplanElement * _t1, QString _t2)
{
    // _t2 is this function's own QString copy, and its address is what gets passed on.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // Uses 3, not 2, since the clone of elementHasBeenMoved takes up number 2.
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void StundenplanElement::elementDoubleClicked(StundenplanElement * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void StundenplanElement::elementRightClicked(StundenplanElement * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 5, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
