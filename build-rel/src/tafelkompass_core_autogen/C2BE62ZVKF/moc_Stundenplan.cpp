/****************************************************************************
** Meta object code from reading C++ file 'Stundenplan.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/stundenplan/Stundenplan.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'Stundenplan.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives Stundenplan its run-time description for Qt: the signal ends as method 0 and fourteen
// slots as 1 to 14. Emitting ends passes the addresses of its three strings to
// QMetaObject::activate. Calls by number pass through QGraphicsObject first, and
// qt_static_metacall then runs the method or registers an argument type. Unlike a plain dispatch
// of void methods, it also has to bring back a result, the StundenplanElement pointer from
// terminNeuErzeugen. Table rows, switch cases and the count of 15 in qt_metacall depend on the
// same numbering.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_Stundenplan_t {
    QByteArrayData data[34];
    // The last of the 34 names starts at 406 and has 5 characters plus a NUL, giving 412.
    char stringdata0[412];
};
// The stored offset is relative to the entry, so the position of entry idx inside data is
// subtracted. "ends" has ofs 12 because "Stundenplan" takes 11 characters and a NUL.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_Stundenplan_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_Stundenplan_t qt_meta_stringdata_Stundenplan = {
    {
QT_MOC_LITERAL(0, 0, 11), // "Stundenplan"
QT_MOC_LITERAL(1, 12, 4), // "ends"
QT_MOC_LITERAL(2, 17, 0), // ""
QT_MOC_LITERAL(3, 18, 9), // "successor"
QT_MOC_LITERAL(4, 28, 6), // "roomId"
QT_MOC_LITERAL(5, 35, 8), // "kursName"
QT_MOC_LITERAL(6, 44, 16), // "notizKursBeendet"
QT_MOC_LITERAL(7, 61, 17), // "notizHinterlassen"
QT_MOC_LITERAL(8, 79, 16), // "terminBearbeiten"
QT_MOC_LITERAL(9, 96, 19), // "StundenplanElement*"
QT_MOC_LITERAL(10, 116, 1), // "e"
QT_MOC_LITERAL(11, 118, 2), // "id"
QT_MOC_LITERAL(12, 121, 6), // "istNeu"
QT_MOC_LITERAL(13, 128, 18), // "standardBearbeiten"
QT_MOC_LITERAL(14, 147, 12), // "terminRedraw"
QT_MOC_LITERAL(15, 160, 8), // "terminId"
QT_MOC_LITERAL(16, 169, 20), // "standardStundeRedraw"
QT_MOC_LITERAL(17, 190, 10), // "standardId"
QT_MOC_LITERAL(18, 201, 11), // "allesRedraw"
QT_MOC_LITERAL(19, 213, 5), // "dummy"
QT_MOC_LITERAL(20, 219, 13), // "terminClicked"
QT_MOC_LITERAL(21, 233, 15), // "wocheUmschalten"
QT_MOC_LITERAL(22, 249, 7), // "element"
QT_MOC_LITERAL(23, 257, 12), // "sceneClicked"
QT_MOC_LITERAL(24, 270, 3), // "pos"
QT_MOC_LITERAL(25, 274, 19), // "terminDoubleClicked"
QT_MOC_LITERAL(26, 294, 17), // "sceneRightClicked"
QT_MOC_LITERAL(27, 312, 17), // "terminNeuErzeugen"
QT_MOC_LITERAL(28, 330, 13), // "anfangsStunde"
QT_MOC_LITERAL(29, 344, 10), // "endeStunde"
QT_MOC_LITERAL(30, 355, 21), // "MySchedModel::TagEnum"
QT_MOC_LITERAL(31, 377, 3), // "tag"
QT_MOC_LITERAL(32, 381, 24), // "MySchedModel::WochenEnum"
QT_MOC_LITERAL(33, 406, 5) // "woche"

    },
    "Stundenplan\0ends\0\0successor\0roomId\0"
    "kursName\0notizKursBeendet\0notizHinterlassen\0"
    "terminBearbeiten\0StundenplanElement*\0"
    "e\0id\0istNeu\0standardBearbeiten\0"
    "terminRedraw\0terminId\0standardStundeRedraw\0"
    "standardId\0allesRedraw\0dummy\0terminClicked\0"
    "wocheUmschalten\0element\0sceneClicked\0"
    "pos\0terminDoubleClicked\0sceneRightClicked\0"
    "terminNeuErzeugen\0anfangsStunde\0"
    "endeStunde\0MySchedModel::TagEnum\0tag\0"
    "MySchedModel::WochenEnum\0woche"
};
#undef QT_MOC_LITERAL

// Fifteen rows of five after the 14-integer header put the first parameter list at 14 + 75 = 89.
// The list for ends takes 1 + 3 + 3 = 7 integers, so the next starts at 96. Values with 0x80000000
// name a type by string index: 9 is StundenplanElement*, 30 and 32 are the two MySchedModel enums.
// Name 8 and name 18 appear twice because terminBearbeiten and allesRedraw each have two
// overloads.
static const uint qt_meta_data_Stundenplan[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      15,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    3,   89,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       6,    2,   96,    2, 0x0a /* Public */,
       8,    3,  101,    2, 0x0a /* Public */,
       8,    2,  108,    2, 0x0a /* Public */,
      13,    2,  113,    2, 0x0a /* Public */,
      14,    1,  118,    2, 0x0a /* Public */,
      16,    1,  121,    2, 0x0a /* Public */,
      18,    1,  124,    2, 0x0a /* Public */,
      18,    0,  127,    2, 0x0a /* Public */,
      20,    1,  128,    2, 0x0a /* Public */,
      21,    1,  131,    2, 0x0a /* Public */,
      23,    1,  134,    2, 0x0a /* Public */,
      25,    1,  137,    2, 0x0a /* Public */,
      26,    1,  140,    2, 0x0a /* Public */,
      27,    4,  143,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString,    3,    4,    5,

 // slots: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::Bool,    5,    7,
    QMetaType::Void, 0x80000000 | 9, QMetaType::QString, QMetaType::Bool,   10,   11,   12,
    QMetaType::Void, 0x80000000 | 9, QMetaType::QString,   10,   11,
    QMetaType::Void, 0x80000000 | 9, QMetaType::QString,   10,   11,
    QMetaType::Void, QMetaType::QString,   15,
    QMetaType::Void, QMetaType::QString,   17,
    QMetaType::Void, QMetaType::QString,   19,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 9,   10,
    QMetaType::Void, 0x80000000 | 9,   22,
    QMetaType::Void, QMetaType::QPointF,   24,
    QMetaType::Void, 0x80000000 | 9,   10,
    QMetaType::Void, QMetaType::QPointF,   24,
    0x80000000 | 9, QMetaType::Int, QMetaType::Int, 0x80000000 | 30, 0x80000000 | 32,   28,   29,   31,   33,

       0        // eod
};

// The meaning of _a depends on the call kind. For an invocation it holds a return address followed
// by argument addresses; for type registration, an int for the result and the argument index; for
// a signal lookup, an int for the result and the member pointer.
void Stundenplan::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<Stundenplan *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->ends((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 1: _t->notizKursBeendet((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        // The argument is itself a pointer, so _a[1] is the address of a StundenplanElement
        // pointer and is dereferenced once to get it. The element it refers to is not copied.
        case 2: _t->terminBearbeiten((*reinterpret_cast< StundenplanElement*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< bool(*)>(_a[3]))); break;
        // This is the two-argument overload with a number of its own. Inserting or reordering a
        // method would shift the cases after it.
        case 3: _t->terminBearbeiten((*reinterpret_cast< StundenplanElement*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 4: _t->standardBearbeiten((*reinterpret_cast< StundenplanElement*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 5: _t->terminRedraw((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 6: _t->standardStundeRedraw((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 7: _t->allesRedraw((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // The overload without arguments reads nothing from _a.
        case 8: _t->allesRedraw(); break;
        case 9: _t->terminClicked((*reinterpret_cast< StundenplanElement*(*)>(_a[1]))); break;
        case 10: _t->wocheUmschalten((*reinterpret_cast< StundenplanElement*(*)>(_a[1]))); break;
        case 11: _t->sceneClicked((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        case 12: _t->terminDoubleClicked((*reinterpret_cast< StundenplanElement*(*)>(_a[1]))); break;
        case 13: _t->sceneRightClicked((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        // The one method here with a result. Its enum arguments are read through pointers to the
        // real enum types, so the caller must store values of exactly those types.
        case 14: { StundenplanElement* _r = _t->terminNeuErzeugen((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2])),(*reinterpret_cast< MySchedModel::TagEnum(*)>(_a[3])),(*reinterpret_cast< MySchedModel::WochenEnum(*)>(_a[4])));
            // A caller that doesn't want the result passes null in _a[0], and the returned pointer
            // is then dropped.
            if (_a[0]) *reinterpret_cast< StundenplanElement**>(_a[0]) = std::move(_r); }  break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Selects by method number, then by argument index in _a[1]. The six methods listed are
        // those taking a StundenplanElement pointer, in each case as argument 0.
        switch (_id) {
        // Answers -1 for other methods, including number 14, so its two enum types are not
        // registered here.
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 2:
            // For method 2, index 0 yields the id of the element pointer type, while indexes 1 and
            // 2, the QString and the bool, yield -1.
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
        // Registering the same type again returns the existing id, so it doesn't matter which of
        // these methods is asked first.
        case 4:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 9:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 10:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        case 12:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< StundenplanElement* >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (Stundenplan::*)(QString , QString , QString );
            // Just the signal is looked up. Its number 0 is written on a match; otherwise *result
            // keeps the caller's value.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&Stundenplan::ends)) {
                *result = 0;
                return;
            }
        }
    }
}

// Ties together the parent, the two tables and the dispatcher. QGraphicsObject is the parent link
// because it is the base that carries the QObject side.
QT_INIT_METAOBJECT const QMetaObject Stundenplan::staticMetaObject = { {
    QMetaObject::SuperData::link<QGraphicsObject::staticMetaObject>(),
    qt_meta_stringdata_Stundenplan.data,
    qt_meta_data_Stundenplan,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *Stundenplan::metaObject() const
{
    // The QObject:: prefix is needed, since QGraphicsItem, also a base through QGraphicsObject,
    // has a d_ptr of its own.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *Stundenplan::qt_metacast(const char *_clname)
{
    // Guards the strcmp below, which must not receive a null pointer.
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_Stundenplan.stringdata0))
        return static_cast<void*>(this);
    return QGraphicsObject::qt_metacast(_clname);
}

int Stundenplan::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The result is the number relative to this class. If the base classes own n methods, a call
    // with n + 14 arrives here as 14 and selects terminNeuErzeugen.
    _id = QGraphicsObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 15)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracted even when the number was too high for this class, so that 15 becomes 0 for a
        // subclass.
        _id -= 15;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Registration goes to the same dispatcher as an invocation, because here some argument
        // types do have an id to report.
        if (_id < 15)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 15;
    }
    return _id;
}

// SIGNAL 0
void Stundenplan::ends(QString _t1, QString _t2, QString _t3)
{
    // Order matters: entry 0 is the unused return slot, and entries 1 to 3 must follow the
    // signal's parameters as case 0 reads them.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    // Index 0 counts within this class's signals; activate works out the absolute number from the
    // meta object passed along. Directly connected receivers run before this call returns.
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
// Restores the warning settings saved at the top, so the silenced deprecation warnings stay
// limited to this code.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
