/****************************************************************************
** Meta object code from reading C++ file 'TischKlasse.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/TischKlasse.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'TischKlasse.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Connects TischKlasse to Qt's signal and slot system with 4 signals and 14 slots, numbered 0 to
// 17 with the signals first. Emitting a signal goes out through QMetaObject::activate, while a
// call by index comes in through qt_metacall, passes QGraphicsObject and ends in the switch of
// qt_static_metacall. That switch, the rows of the integer table and the constant 18 in
// qt_metacall depend on the same order and count.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_TischKlasse_t {
    QByteArrayData data[25];
    // Holds the names with their terminators: the last one starts at 276 and is 11 long, so 276 +
    // 11 + 1 = 288.
    char stringdata0[288];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_TischKlasse_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// Names are stored once and shared by index: "id" (4) names the argument of two signals, and
// "setAusgewaehlt" (22) serves two slot rows. Offsets follow from the lengths, so changing one
// name shifts the entries after it; "clicked" at 12 with 7 characters puts the next string at 20.
static const qt_meta_stringdata_TischKlasse_t qt_meta_stringdata_TischKlasse = {
    {
QT_MOC_LITERAL(0, 0, 11), // "TischKlasse"
QT_MOC_LITERAL(1, 12, 7), // "clicked"
QT_MOC_LITERAL(2, 20, 0), // ""
QT_MOC_LITERAL(3, 21, 13), // "getsActivated"
QT_MOC_LITERAL(4, 35, 2), // "id"
QT_MOC_LITERAL(5, 38, 6), // "closed"
QT_MOC_LITERAL(6, 45, 11), // "createClone"
QT_MOC_LITERAL(7, 57, 3), // "pos"
QT_MOC_LITERAL(8, 61, 7), // "cloneId"
QT_MOC_LITERAL(9, 69, 10), // "dreheTisch"
QT_MOC_LITERAL(10, 80, 10), // "localAngle"
QT_MOC_LITERAL(11, 91, 15), // "dreheTischLinks"
QT_MOC_LITERAL(12, 107, 16), // "dreheTischRechts"
QT_MOC_LITERAL(13, 124, 23), // "dreheTischGraduellLinks"
QT_MOC_LITERAL(14, 148, 6), // "offset"
QT_MOC_LITERAL(15, 155, 24), // "dreheTischGraduellRechts"
QT_MOC_LITERAL(16, 180, 14), // "erweitereTisch"
QT_MOC_LITERAL(17, 195, 16), // "verkleinereTisch"
QT_MOC_LITERAL(18, 212, 10), // "kloneTisch"
QT_MOC_LITERAL(19, 223, 13), // "entferneTisch"
QT_MOC_LITERAL(20, 237, 13), // "setHandleSize"
QT_MOC_LITERAL(21, 251, 4), // "size"
QT_MOC_LITERAL(22, 256, 14), // "setAusgewaehlt"
QT_MOC_LITERAL(23, 271, 4), // "flag"
QT_MOC_LITERAL(24, 276, 11) // "setEditable"

    },
    "TischKlasse\0clicked\0\0getsActivated\0"
    "id\0closed\0createClone\0pos\0cloneId\0"
    "dreheTisch\0localAngle\0dreheTischLinks\0"
    "dreheTischRechts\0dreheTischGraduellLinks\0"
    "offset\0dreheTischGraduellRechts\0"
    "erweitereTisch\0verkleinereTisch\0"
    "kloneTisch\0entferneTisch\0setHandleSize\0"
    "size\0setAusgewaehlt\0flag\0setEditable"
};
#undef QT_MOC_LITERAL

// A method's local index is its row position. The 14 header values and 18 rows of 5 put the first
// parameter block at 104. A block takes one integer for the return type and two per argument:
// createClone starts at 111, uses 5, and the first slot's block follows at 116.
static const uint qt_meta_data_TischKlasse[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      18,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       4,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,  104,    2, 0x06 /* Public */,
       3,    1,  105,    2, 0x06 /* Public */,
       5,    1,  108,    2, 0x06 /* Public */,
       6,    2,  111,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       9,    1,  116,    2, 0x0a /* Public */,
      11,    0,  119,    2, 0x0a /* Public */,
      12,    0,  120,    2, 0x0a /* Public */,
      13,    1,  121,    2, 0x0a /* Public */,
      15,    1,  124,    2, 0x0a /* Public */,
      16,    0,  127,    2, 0x0a /* Public */,
      17,    0,  128,    2, 0x0a /* Public */,
      18,    0,  129,    2, 0x0a /* Public */,
      19,    0,  130,    2, 0x0a /* Public */,
      20,    1,  131,    2, 0x0a /* Public */,
      22,    1,  134,    2, 0x0a /* Public */,
      22,    0,  137,    2, 0x0a /* Public */,
      24,    1,  138,    2, 0x0a /* Public */,
      24,    0,  141,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,    4,
    QMetaType::Void, QMetaType::QString,    4,
    QMetaType::Void, QMetaType::QPointF, QMetaType::QString,    7,    8,

 // slots: parameters
    QMetaType::Void, QMetaType::Double,   10,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QPointF,   14,
    QMetaType::Void, QMetaType::QPointF,   14,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   21,
    QMetaType::Void, QMetaType::Bool,   23,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   23,
    QMetaType::Void,

       0        // eod
};

// Serves two requests: running a method by local index and finding the index of a signal from its
// member pointer. Other request kinds fall through without effect.
void TischKlasse::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TischKlasse *>(_o);
        (void)_t;
        switch (_id) {
        // Running a signal's case emits it, which is how a signal can itself be the target of a
        // connection.
        case 0: _t->clicked(); break;
        case 1: _t->getsActivated((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 2: _t->closed((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 3: _t->createClone((*reinterpret_cast< QPointF(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        // Arguments start at _a[1], since _a[0] is kept for a return value. Each entry is cast to
        // the declared type without a check, so the caller must supply storage of exactly that
        // type, here a double.
        case 4: _t->dreheTisch((*reinterpret_cast< double(*)>(_a[1]))); break;
        case 5: _t->dreheTischLinks(); break;
        case 6: _t->dreheTischRechts(); break;
        case 7: _t->dreheTischGraduellLinks((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        case 8: _t->dreheTischGraduellRechts((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        case 9: _t->erweitereTisch(); break;
        case 10: _t->verkleinereTisch(); break;
        case 11: _t->kloneTisch(); break;
        case 12: _t->entferneTisch(); break;
        case 13: _t->setHandleSize((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 14: _t->setAusgewaehlt((*reinterpret_cast< bool(*)>(_a[1]))); break;
        // The form without an argument has its own index and calls its own overload. Neither it
        // nor setEditable() is flagged as a clone in the table, so these are separate declarations
        // and not default arguments.
        case 15: _t->setAusgewaehlt(); break;
        case 16: _t->setEditable((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 17: _t->setEditable(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Only signals are looked up here; slots connected by pointer need no index. *result is
        // written on a match and otherwise left as the caller set it.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (TischKlasse::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&TischKlasse::clicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (TischKlasse::*)(QString );
            // getsActivated and closed have the same signature, so the pointer value alone tells
            // them apart, giving 1 or 2.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&TischKlasse::getsActivated)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (TischKlasse::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&TischKlasse::closed)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (TischKlasse::*)(QPointF , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&TischKlasse::createClone)) {
                *result = 3;
                return;
            }
        }
    }
}

// Linking to QGraphicsObject's meta-object forms the chain that name lookup and qobject_cast
// follow upwards. Indices in the tables are local; Qt adds the ancestors' counts to get absolute
// ones.
QT_INIT_METAOBJECT const QMetaObject TischKlasse::staticMetaObject = { {
    QMetaObject::SuperData::link<QGraphicsObject::staticMetaObject>(),
    qt_meta_stringdata_TischKlasse.data,
    qt_meta_data_TischKlasse,
    qt_static_metacall,
    nullptr,
    nullptr
} };


// A dynamic meta-object installed on this one instance takes precedence over the static one shared
// by the class.
const QMetaObject *TischKlasse::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// A null name gives null. Names other than this class's own go to QGraphicsObject, so the result
// is a pointer to whichever base matches, or null at the end of the chain.
void *TischKlasse::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TischKlasse.stringdata0))
        return static_cast<void*>(this);
    return QGraphicsObject::qt_metacast(_clname);
}

int TischKlasse::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base must run first because its methods hold the lower indices; what it returns is
    // relative to this class.
    _id = QGraphicsObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 18)
            qt_static_metacall(this, _c, _id, _a);
        // Runs even after a handled call, so that the result turns negative: index 17 becomes -1,
        // and 18 becomes 0 for a subclass.
        _id -= 18;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Every argument type here is built into QMetaType, so -1 is answered directly instead of
        // asking qt_static_metacall.
        if (_id < 18)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 18;
    }
    return _id;
}

// SIGNAL 0
void TischKlasse::clicked()
{
    // With no arguments and no return value there is nothing to pack, and case 0 never reads the
    // array.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void TischKlasse::getsActivated(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void TischKlasse::closed(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void TischKlasse::createClone(QPointF _t1, QString _t2)
{
    // The order must match the table and case 3: position first, then the clone id. A queued
    // connection copies both values, so they may outlive this call there, while direct receivers
    // read these parameters in place.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
