/****************************************************************************
** Meta object code from reading C++ file 'GraphicsTextEditableItem.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/GraphicsTextEditableItem.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'GraphicsTextEditableItem.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Describes GraphicsTextEditableItem to Qt's meta-object system and carries its calls by number.
// Signals are numbered before slots: 0 and 1 are tabPressed and enterPressed, whose bodies at the
// end pass these numbers to QMetaObject::activate, while 2 and 3 are two forms of the slot
// setEditable, reached through qt_metacall and qt_static_metacall. Both directions rely on the
// tables behind staticMetaObject, which links to QGraphicsTextItem for inherited members.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_GraphicsTextEditableItem_t {
    QByteArrayData data[6];
    char stringdata0[71];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_GraphicsTextEditableItem_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_GraphicsTextEditableItem_t qt_meta_stringdata_GraphicsTextEditableItem = {
    {
QT_MOC_LITERAL(0, 0, 24), // "GraphicsTextEditableItem"
QT_MOC_LITERAL(1, 25, 10), // "tabPressed"
QT_MOC_LITERAL(2, 36, 0), // ""
QT_MOC_LITERAL(3, 37, 12), // "enterPressed"
QT_MOC_LITERAL(4, 50, 11), // "setEditable"
QT_MOC_LITERAL(5, 62, 8) // "editable"

    },
    "GraphicsTextEditableItem\0tabPressed\0"
    "\0enterPressed\0setEditable\0editable"
};
#undef QT_MOC_LITERAL

// Both setEditable rows use name string 4 and differ in their argument count, 1 and 0. Four rows
// put the parameters at 14 + 4 * 5 = 34; the bool form fills 36 to 38, so the form without
// arguments starts at 39.
static const uint qt_meta_data_GraphicsTextEditableItem[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       4,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   34,    2, 0x06 /* Public */,
       3,    0,   35,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       4,    1,   36,    2, 0x0a /* Public */,
       4,    0,   39,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::Bool,    5,
    QMetaType::Void,

       0        // eod
};

void GraphicsTextEditableItem::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<GraphicsTextEditableItem *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->tabPressed(); break;
        case 1: _t->enterPressed(); break;
        // The bool is read through _a[1], which must be valid for id 2; the form under id 3 does
        // not look at _a.
        case 2: _t->setEditable((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 3: _t->setEditable(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Just the two signals are looked up; a pointer to setEditable matches nothing and leaves
        // *result untouched.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (GraphicsTextEditableItem::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&GraphicsTextEditableItem::tabPressed)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (GraphicsTextEditableItem::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&GraphicsTextEditableItem::enterPressed)) {
                *result = 1;
                return;
            }
        }
    }
}

// The link to the base's staticMetaObject lets name lookups and qobject_cast climb to
// QGraphicsTextItem. The two null entries are the places for related meta-objects and extra data,
// which this class does not have.
QT_INIT_METAOBJECT const QMetaObject GraphicsTextEditableItem::staticMetaObject = { {
    QMetaObject::SuperData::link<QGraphicsTextItem::staticMetaObject>(),
    qt_meta_stringdata_GraphicsTextEditableItem.data,
    qt_meta_data_GraphicsTextEditableItem,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *GraphicsTextEditableItem::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *GraphicsTextEditableItem::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The class name is the first string in the table, and its terminator at byte 24 ends the
    // comparison there. Other names are passed up to the base class.
    if (!strcmp(_clname, qt_meta_stringdata_GraphicsTextEditableItem.stringdata0))
        return static_cast<void*>(this);
    return QGraphicsTextItem::qt_metacast(_clname);
}

int GraphicsTextEditableItem::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QGraphicsTextItem::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 4)
            qt_static_metacall(this, _c, _id, _a);
        // The subtraction happens whether or not a method ran, so a subclass sees ids that start
        // at 0: 6 becomes 2, and 3, after calling setEditable(), becomes -1.
        _id -= 4;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // -1 means no type needs registering: the one argument type here, bool, is built into
        // QMetaType.
        if (_id < 4)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 4;
    }
    return _id;
}

// SIGNAL 0
void GraphicsTextEditableItem::tabPressed()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void GraphicsTextEditableItem::enterPressed()
{
    // 1 is the number within this class; activate adds the count of signals inherited from the
    // base classes.
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
