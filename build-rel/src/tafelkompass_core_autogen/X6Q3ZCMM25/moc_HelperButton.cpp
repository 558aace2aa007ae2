/****************************************************************************
** Meta object code from reading C++ file 'HelperButton.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/HelperButton.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'HelperButton.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Makes the signals and the slot of HelperButton usable through Qt's meta-object system. Four
// signals (ids 0 to 3) leave through their bodies at the end, which collect argument addresses for
// QMetaObject::activate; the slot clickedSlot (id 4) is called through the dispatcher. Because
// some arguments are pointers to application classes, the dispatcher also answers a third kind of
// request, registering those pointer types with QMetaType. Ids pass through ButtonItem first, so
// the numbers used here are what remains after its methods are taken off.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_HelperButton_t {
    QByteArrayData data[16];
    // The last name starts at 166 and has 6 characters, so 166 + 6 + 1 for the terminator gives
    // 173.
    char stringdata0[173];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_HelperButton_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_HelperButton_t qt_meta_stringdata_HelperButton = {
    {
QT_MOC_LITERAL(0, 0, 12), // "HelperButton"
QT_MOC_LITERAL(1, 13, 19), // "helperClickedSignal"
QT_MOC_LITERAL(2, 33, 0), // ""
QT_MOC_LITERAL(3, 34, 13), // "HelperButton*"
QT_MOC_LITERAL(4, 48, 12), // "helperButton"
QT_MOC_LITERAL(5, 61, 10), // "helpNeeded"
QT_MOC_LITERAL(6, 72, 6), // "objekt"
QT_MOC_LITERAL(7, 79, 10), // "zusatzInfo"
QT_MOC_LITERAL(8, 90, 4), // "rect"
QT_MOC_LITERAL(9, 95, 16), // "ButtonItemChosen"
QT_MOC_LITERAL(10, 112, 11), // "ButtonItem*"
QT_MOC_LITERAL(11, 124, 1), // "b"
QT_MOC_LITERAL(12, 126, 19), // "helperDoubleClicked"
QT_MOC_LITERAL(13, 146, 7), // "appName"
QT_MOC_LITERAL(14, 154, 11), // "clickedSlot"
QT_MOC_LITERAL(15, 166, 6) // "button"

    },
    "HelperButton\0helperClickedSignal\0\0"
    "HelperButton*\0helperButton\0helpNeeded\0"
    "objekt\0zusatzInfo\0rect\0ButtonItemChosen\0"
    "ButtonItem*\0b\0helperDoubleClicked\0"
    "appName\0clickedSlot\0button"
};
#undef QT_MOC_LITERAL

// A type word with the top bit set is not a type id but an index into the string table: 0x80000000
// | 3 names the type as entry 3, "HelperButton*", to be resolved at run time. Parameters begin at
// 14 + 5 * 5 = 39. helpNeeded takes seven integers (one return type, three argument types, three
// names), so it fills 42 to 48 and the next signal starts at 49.
static const uint qt_meta_data_HelperButton[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   39,    2, 0x06 /* Public */,
       5,    3,   42,    2, 0x06 /* Public */,
       9,    1,   49,    2, 0x06 /* Public */,
      12,    1,   52,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      14,    1,   55,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QRectF,    6,    7,    8,
    QMetaType::Void, 0x80000000 | 10,   11,
    QMetaType::Void, QMetaType::QString,   13,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 10,   15,

       0        // eod
};

void HelperButton::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<HelperButton *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->helperClickedSignal((*reinterpret_cast< HelperButton*(*)>(_a[1]))); break;
        // The casts must match the declared parameter types in order, because the void pointers
        // carry no type that could be checked.
        case 1: _t->helpNeeded((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QRectF(*)>(_a[3]))); break;
        case 2: _t->ButtonItemChosen((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 3: _t->helperDoubleClicked((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 4: _t->clickedSlot((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Here _id is the method, *_a[1] the argument's position counted from 0, and *_a[0]
        // receives the type id. Ids 0, 2 and 4 take pointers to application classes; 1 and 3 use
        // QString and QRectF, which QMetaType already knows, so they fall to the default and
        // report -1.
        switch (_id) {
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 0:
            // The signal has one argument, so position 0 registers HelperButton* and other
            // positions give -1. Registering the same type again returns the same id, so repeated
            // requests do no harm.
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< HelperButton* >(); break;
            }
            break;
        case 2:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        // The slot has its own case although signal 2 uses the same ButtonItem* type, because the
        // request is answered per method id.
        case 4:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Compares with the four signals in turn and stops at the first match. clickedSlot is not
        // among them, so a pointer to it leaves *result as it was.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (HelperButton::*)(HelperButton * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&HelperButton::helperClickedSignal)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (HelperButton::*)(QString , QString , QRectF );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&HelperButton::helpNeeded)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (HelperButton::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&HelperButton::ButtonItemChosen)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (HelperButton::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&HelperButton::helperDoubleClicked)) {
                *result = 3;
                return;
            }
        }
    }
}

// The chain goes through ButtonItem, so inherited signals and slots are found there before the
// search reaches its own bases.
QT_INIT_METAOBJECT const QMetaObject HelperButton::staticMetaObject = { {
    QMetaObject::SuperData::link<ButtonItem::staticMetaObject>(),
    qt_meta_stringdata_HelperButton.data,
    qt_meta_data_HelperButton,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *HelperButton::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *HelperButton::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_HelperButton.stringdata0))
        return static_cast<void*>(this);
    return ButtonItem::qt_metacast(_clname);
}

int HelperButton::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // ButtonItem's methods are numbered before the five here, so its qt_metacall has to run first
    // to turn the full id into a local one.
    _id = ButtonItem::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // The request is forwarded to the dispatcher, which knows the pointer arguments; answering
        // -1 here would leave HelperButton* and ButtonItem* unregistered for queued connections.
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        // For example, 4 (clickedSlot) becomes -1 and ends the search, while 7 becomes 2 for a
        // subclass.
        _id -= 5;
    }
    return _id;
}

// SIGNAL 0
void HelperButton::helperClickedSignal(HelperButton * _t1)
{
    // _t1 is itself a pointer, so _a[1] holds the address of a pointer, which the dispatcher
    // dereferences once. The button is not copied, so with a queued connection it must still exist
    // when the slot runs.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void HelperButton::helpNeeded(QString _t1, QString _t2, QRectF _t3)
{
    // Positions 1 to 3 follow the declaration: two strings, then the rectangle. The dispatcher's
    // case 1 reads them in the same order.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void HelperButton::ButtonItemChosen(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void HelperButton::helperDoubleClicked(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
