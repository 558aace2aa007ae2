/****************************************************************************
** Meta object code from reading C++ file 'ClassroomGraphicsScene.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/ClassroomGraphicsScene.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ClassroomGraphicsScene.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Connects ClassroomGraphicsScene to Qt's signal machinery: two signals, each carrying one
// QPointF, are described in a string table and an integer table, which staticMetaObject ties
// together with a dispatch function. Emitting a signal runs its body at the end, which packs the
// argument into a pointer array and hands it to QMetaObject::activate. Calls by number come in
// through qt_metacall and qt_static_metacall. The local numbers 0 and 1 must agree in the integer
// table, the dispatcher and the signal bodies.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_ClassroomGraphicsScene_t {
    QByteArrayData data[5];
    // Holds the names with their terminators: the last one starts at 36 and has 12 characters, so
    // 36 + 12 + 1 = 49.
    char stringdata0[49];
};
// QByteArrayData finds its text by an offset from its own address, so the macro subtracts the
// entry's position in data from that of the text. Entry 3 gets offsetof(stringdata0) + 32 - 3 *
// sizeof(QByteArrayData), which lands on "pos".
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_ClassroomGraphicsScene_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_ClassroomGraphicsScene_t qt_meta_stringdata_ClassroomGraphicsScene = {
    {
QT_MOC_LITERAL(0, 0, 22), // "ClassroomGraphicsScene"
QT_MOC_LITERAL(1, 23, 7), // "clicked"
QT_MOC_LITERAL(2, 31, 0), // ""
QT_MOC_LITERAL(3, 32, 3), // "pos"
QT_MOC_LITERAL(4, 36, 12) // "rightClicked"

    },
    "ClassroomGraphicsScene\0clicked\0\0pos\0"
    "rightClicked"
};
#undef QT_MOC_LITERAL

// The header takes 14 integers and each method row 5, so the parameters begin at 14 + 2 * 5 = 24.
// A signal with one argument uses three integers there (return type, argument type, name index),
// which puts the second at 27.
static const uint qt_meta_data_ClassroomGraphicsScene[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   24,    2, 0x06 /* Public */,
       4,    1,   27,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QPointF,    3,
    QMetaType::Void, QMetaType::QPointF,    3,

       0        // eod
};

void ClassroomGraphicsScene::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<ClassroomGraphicsScene *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->clicked((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        case 1: _t->rightClicked((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ClassroomGraphicsScene::*)(QPointF );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ClassroomGraphicsScene::clicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ClassroomGraphicsScene::*)(QPointF );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ClassroomGraphicsScene::rightClicked)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject ClassroomGraphicsScene::staticMetaObject = { {
    QMetaObject::SuperData::link<QGraphicsScene::staticMetaObject>(),
    qt_meta_stringdata_ClassroomGraphicsScene.data,
    qt_meta_data_ClassroomGraphicsScene,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *ClassroomGraphicsScene::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ClassroomGraphicsScene::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ClassroomGraphicsScene.stringdata0))
        return static_cast<void*>(this);
    return QGraphicsScene::qt_metacast(_clname);
}

int ClassroomGraphicsScene::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class goes first and takes its own methods off the id; a negative result means the
    // id belonged to it. What is left counts from 0 here: 1 runs rightClicked and returns -1,
    // while 5 returns 3 for a subclass to go on with.
    _id = QGraphicsScene::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 2)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void ClassroomGraphicsScene::clicked(QPointF _t1)
{
    // Slot 0 is for a return value, null because the signal is void; slot 1 points at the
    // parameter itself, so it is valid only during this call.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void ClassroomGraphicsScene::rightClicked(QPointF _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
