/****************************************************************************
** Meta object code from reading C++ file 'NotizButton.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/NotizButton.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'NotizButton.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives NotizButton its runtime meta-object, so its three signals can be emitted, connected and
// called by number. A signal body packs the addresses of its arguments into a void* array and
// hands it to QMetaObject::activate. Calls by index come in through qt_metacall, which lets
// HelperButton take its own indices first and passes the rest to qt_static_metacall. The string
// table, the integer table and the switch cases share one numbering, so they have to change
// together.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_NotizButton_t {
    QByteArrayData data[12];
    // The last string starts at 123 and has 7 characters, so with its terminator the block needs
    // 131 bytes.
    char stringdata0[131];
};
// Each header stores the distance from itself to its characters, which is why idx headers are
// subtracted. With 24-byte headers, entry 4 sits at byte 96 and stores 288 + 46 - 96 = 238, which
// leads to byte 334, the start of "notizNeeded".
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_NotizButton_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_NotizButton_t qt_meta_stringdata_NotizButton = {
    {
QT_MOC_LITERAL(0, 0, 11), // "NotizButton"
QT_MOC_LITERAL(1, 12, 19), // "helperClickedSignal"
QT_MOC_LITERAL(2, 32, 0), // ""
QT_MOC_LITERAL(3, 33, 12), // "NotizButton*"
QT_MOC_LITERAL(4, 46, 11), // "notizNeeded"
QT_MOC_LITERAL(5, 58, 6), // "objekt"
QT_MOC_LITERAL(6, 65, 10), // "zusatzInfo"
QT_MOC_LITERAL(7, 76, 4), // "rect"
QT_MOC_LITERAL(8, 81, 14), // "QGraphicsItem*"
QT_MOC_LITERAL(9, 96, 6), // "target"
QT_MOC_LITERAL(10, 103, 19), // "helperDoubleClicked"
QT_MOC_LITERAL(11, 123, 7) // "appName"

    },
    "NotizButton\0helperClickedSignal\0\0"
    "NotizButton*\0notizNeeded\0objekt\0"
    "zusatzInfo\0rect\0QGraphicsItem*\0target\0"
    "helperDoubleClicked\0appName"
};
#undef QT_MOC_LITERAL

// Offsets count integers from the start of the array: 14 header values plus 3 rows of 5 put the
// first parameter block at 29. A block holds the return type, the argument types and then the
// argument names, so notizNeeded takes 9 integers and the next block starts at 41. The bit
// 0x80000000 marks a type given by name through its string index.
static const uint qt_meta_data_NotizButton[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       3,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   29,    2, 0x06 /* Public */,
       4,    4,   32,    2, 0x06 /* Public */,
      10,    1,   41,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    0,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QRectF, 0x80000000 | 8,    5,    6,    7,    9,
    QMetaType::Void, QMetaType::QString,   11,

       0        // eod
};

// Works on indices local to this class. The cast of _o is unchecked, so for InvokeMetaMethod the
// caller must pass a NotizButton.
void NotizButton::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<NotizButton *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->helperClickedSignal((*reinterpret_cast< NotizButton*(*)>(_a[1]))); break;
        case 1: _t->notizNeeded((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QRectF(*)>(_a[3])),(*reinterpret_cast< QGraphicsItem*(*)>(_a[4]))); break;
        case 2: _t->helperDoubleClicked((*reinterpret_cast< QString(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        // An answer of -1 means there is no type to register here. Just the two pointer arguments
        // yield an id, argument 0 of signal 0 and argument 3 of signal 1, because the remaining
        // types are built into QMetaType.
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 0:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< NotizButton* >(); break;
            }
            break;
        case 1:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 3:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< QGraphicsItem* >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Turns a pointer to a signal into its local index, as pointer-based connect needs.
        // Without a match *result keeps the value the caller put there.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (NotizButton::*)(NotizButton * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&NotizButton::helperClickedSignal)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (NotizButton::*)(QString , QString , QRectF , QGraphicsItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&NotizButton::notizNeeded)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (NotizButton::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&NotizButton::helperDoubleClicked)) {
                *result = 2;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject NotizButton::staticMetaObject = { {
    QMetaObject::SuperData::link<HelperButton::staticMetaObject>(),
    qt_meta_stringdata_NotizButton.data,
    qt_meta_data_NotizButton,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *NotizButton::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Compares class names as text and climbs to the base class on a mismatch, so a cast to an
// ancestor's name also succeeds.
void *NotizButton::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_NotizButton.stringdata0))
        return static_cast<void*>(this);
    return HelperButton::qt_metacast(_clname);
}

int NotizButton::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = HelperButton::qt_metacall(_c, _id, _a);
    // A negative index means an ancestor has already handled the call.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracting the method count tells a subclass what is left: 1 becomes -2, meaning done,
        // while 5 becomes 2, the subclass's own third method.
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 3;
    }
    return _id;
}

// SIGNAL 0
void NotizButton::helperClickedSignal(NotizButton * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void NotizButton::notizNeeded(QString _t1, QString _t2, QRectF _t3, QGraphicsItem * _t4)
{
    // Slot 0 is for a return value and stays null because the signal returns void. The entries
    // point at this call's parameters, so they are valid just until it returns. For _t4 the
    // pointer is passed on, not the item, so a queued receiver depends on the item still existing.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void NotizButton::helperDoubleClicked(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
