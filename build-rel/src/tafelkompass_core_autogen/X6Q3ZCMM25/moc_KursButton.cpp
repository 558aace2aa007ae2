/****************************************************************************
** Meta object code from reading C++ file 'KursButton.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/KursButton.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'KursButton.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Provides the Qt meta-object of KursButton: five signals, ids 0 to 4, and the slot clickedSlot,
// id 5. An emitted signal packs the addresses of its arguments and goes to QMetaObject::activate,
// while calls by id pass ButtonItem's qt_metacall, then this class's, and end in the switch of
// qt_static_metacall. That function also registers the pointer types used as arguments and finds
// the id for a signal's member pointer. Several signals share the same parameter types, so the ids
// alone keep them apart and must match in the tables, the switch and the signal bodies.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_KursButton_t {
    QByteArrayData data[14];
    // "button" starts at 167 and needs 6 characters and a terminator, so the block is 167 + 6 + 1
    // = 174 bytes.
    char stringdata0[174];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_KursButton_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_KursButton_t qt_meta_stringdata_KursButton = {
    {
QT_MOC_LITERAL(0, 0, 10), // "KursButton"
QT_MOC_LITERAL(1, 11, 17), // "kursClickedSignal"
QT_MOC_LITERAL(2, 29, 0), // ""
QT_MOC_LITERAL(3, 30, 11), // "KursButton*"
QT_MOC_LITERAL(4, 42, 10), // "kursButton"
QT_MOC_LITERAL(5, 53, 17), // "kursDoubleClicked"
QT_MOC_LITERAL(6, 71, 8), // "kursName"
QT_MOC_LITERAL(7, 80, 19), // "pultPosChangeSignal"
QT_MOC_LITERAL(8, 100, 18), // "pultPositionSignal"
QT_MOC_LITERAL(9, 119, 4), // "ziel"
QT_MOC_LITERAL(10, 124, 18), // "kursPositionSignal"
QT_MOC_LITERAL(11, 143, 11), // "clickedSlot"
QT_MOC_LITERAL(12, 155, 11), // "ButtonItem*"
QT_MOC_LITERAL(13, 167, 6) // "button"

    },
    "KursButton\0kursClickedSignal\0\0KursButton*\0"
    "kursButton\0kursDoubleClicked\0kursName\0"
    "pultPosChangeSignal\0pultPositionSignal\0"
    "ziel\0kursPositionSignal\0clickedSlot\0"
    "ButtonItem*\0button"
};
#undef QT_MOC_LITERAL

// Six method rows put the parameters at 14 + 6 * 5 = 44. The three signals with one argument take
// three integers each (44, 47, 50), the two with a QString and an int take five (53, 58), and the
// slot follows at 63. The signal count of 5 tells Qt that the first five rows are signals, so the
// slot's row has to stay behind them.
static const uint qt_meta_data_KursButton[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       6,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   44,    2, 0x06 /* Public */,
       5,    1,   47,    2, 0x06 /* Public */,
       7,    1,   50,    2, 0x06 /* Public */,
       8,    2,   53,    2, 0x06 /* Public */,
      10,    2,   58,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      11,    1,   63,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,    6,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::Int,    6,    9,
    QMetaType::Void, QMetaType::QString, QMetaType::Int,    6,    9,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 12,   13,

       0        // eod
};

void KursButton::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<KursButton *>(_o);
        (void)_t;
        // Ids 0 and 2 take the same parameter type, and so do 3 and 4, so swapping such a pair
        // would still compile and would call the wrong signal.
        switch (_id) {
        case 0: _t->kursClickedSignal((*reinterpret_cast< KursButton*(*)>(_a[1]))); break;
        case 1: _t->kursDoubleClicked((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 2: _t->pultPosChangeSignal((*reinterpret_cast< KursButton*(*)>(_a[1]))); break;
        // The second argument is at _a[2] and is read as an int, matching the order in which
        // pultPositionSignal stores the addresses.
        case 3: _t->pultPositionSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 4: _t->kursPositionSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 5: _t->clickedSlot((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Answers which type id belongs to argument *_a[1] of method _id. Ids 0 and 2 carry a
        // KursButton* and id 5 a ButtonItem*, which are registered on request; 1, 3 and 4 carry
        // QString and int, built into QMetaType, and get -1 from the default.
        switch (_id) {
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 0:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< KursButton* >(); break;
            }
            break;
        case 2:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< KursButton* >(); break;
            }
            break;
        // clickedSlot takes the base class pointer ButtonItem*, not KursButton*, so a different
        // type is registered than for the two signals above.
        case 5:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // The pointer is compared with the five signals one after another, and the return after a
        // match keeps the later comparisons from running. A pointer to clickedSlot finds no match,
        // and *result is not written.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (KursButton::*)(KursButton * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KursButton::kursClickedSignal)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (KursButton::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KursButton::kursDoubleClicked)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (KursButton::*)(KursButton * );
            // This has the same type as kursClickedSignal, so a pointer to it passes the first
            // comparison unmatched by value and is found here as id 2.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KursButton::pultPosChangeSignal)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (KursButton::*)(QString , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KursButton::pultPositionSignal)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (KursButton::*)(QString , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&KursButton::kursPositionSignal)) {
                *result = 4;
                return;
            }
        }
    }
}

// Brings together the names, the integer table and the dispatcher, and links to ButtonItem's
// meta-object so that lookups continue there for inherited members.
QT_INIT_METAOBJECT const QMetaObject KursButton::staticMetaObject = { {
    QMetaObject::SuperData::link<ButtonItem::staticMetaObject>(),
    qt_meta_stringdata_KursButton.data,
    qt_meta_data_KursButton,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *KursButton::metaObject() const
{
    // The static meta-object is the usual answer; an instance with a dynamic one reports that
    // instead.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *KursButton::qt_metacast(const char *_clname)
{
    // strcmp must not be given null, so a null name is answered with null before the comparison.
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_KursButton.stringdata0))
        return static_cast<void*>(this);
    return ButtonItem::qt_metacast(_clname);
}

int KursButton::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The id arrives counted from the top of the class hierarchy. ButtonItem takes off its share,
    // and the later lines work on what remains, from 0 to 5 for this class.
    _id = ButtonItem::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 6)
            qt_static_metacall(this, _c, _id, _a);
        // Six methods are taken off: 5 has called clickedSlot and becomes -1, while 8 has called
        // nothing and becomes 2 for a subclass.
        _id -= 6;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Goes through the dispatcher, not a fixed -1, because the KursButton* and ButtonItem*
        // arguments need a real type id.
        if (_id < 6)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 6;
    }
    return _id;
}

// SIGNAL 0
void KursButton::kursClickedSignal(KursButton * _t1)
{
    // The array stores the address of the local pointer _t1, not the button's address, since the
    // receiving side casts to a pointer to KursButton*.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void KursButton::kursDoubleClicked(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void KursButton::pultPosChangeSignal(KursButton * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void KursButton::pultPositionSignal(QString _t1, int _t2)
{
    // Both parameters live on this call's stack. Direct connections read them there; for queued
    // ones Qt copies the values before this function returns.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void KursButton::kursPositionSignal(QString _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // The argument array has the same layout as for pultPositionSignal; the number 4 alone decides
    // which receivers are called.
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
