/****************************************************************************
** Meta object code from reading C++ file 'GraphicsPushButton.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/GraphicsPushButton.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'GraphicsPushButton.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives GraphicsPushButton its Qt meta-object, with three signals: clicked and mouseMovedRelease
// carry nothing, mouseBeingMovedSignal carries a QPointF. The signal bodies call
// QMetaObject::activate with the local numbers 0 to 2, and qt_static_metacall maps the same
// numbers back to member calls. staticMetaObject joins names, layout and dispatcher and links to
// QGraphicsObject, whose methods come before these in the numbering. Adding or reordering a signal
// shifts the numbers, so tables, switch and bodies have to change together.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_GraphicsPushButton_t {
    QByteArrayData data[6];
    char stringdata0[75];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_GraphicsPushButton_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_GraphicsPushButton_t qt_meta_stringdata_GraphicsPushButton = {
    {
QT_MOC_LITERAL(0, 0, 18), // "GraphicsPushButton"
QT_MOC_LITERAL(1, 19, 7), // "clicked"
QT_MOC_LITERAL(2, 27, 0), // ""
QT_MOC_LITERAL(3, 28, 21), // "mouseBeingMovedSignal"
QT_MOC_LITERAL(4, 50, 6), // "offset"
QT_MOC_LITERAL(5, 57, 17) // "mouseMovedRelease"

    },
    "GraphicsPushButton\0clicked\0\0"
    "mouseBeingMovedSignal\0offset\0"
    "mouseMovedRelease"
};
#undef QT_MOC_LITERAL

// A signal without arguments takes one integer in the parameter area, its return type; the one
// with a QPointF takes three. Starting at 14 + 3 * 5 = 29, that gives the offsets 29, 30 and 33.
static const uint qt_meta_data_GraphicsPushButton[] = {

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
       1,    0,   29,    2, 0x06 /* Public */,
       3,    1,   30,    2, 0x06 /* Public */,
       5,    0,   33,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QPointF,    4,
    QMetaType::Void,

       0        // eod
};

void GraphicsPushButton::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is unchecked, so _o must really be a GraphicsPushButton; qt_metacall meets this
        // by passing this.
        auto *_t = static_cast<GraphicsPushButton *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->clicked(); break;
        // Arguments start at _a[1] because _a[0] is kept for a return value. The pointer must
        // refer to a live QPointF, which is copied into the by-value parameter.
        case 1: _t->mouseBeingMovedSignal((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        case 2: _t->mouseMovedRelease(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Turns a pointer to a signal into its local number, as the pointer-based form of
        // QObject::connect needs. _a[1] points to the member pointer and _a[0] to the result; with
        // no match the result stays as the caller set it.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (GraphicsPushButton::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&GraphicsPushButton::clicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (GraphicsPushButton::*)(QPointF );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&GraphicsPushButton::mouseBeingMovedSignal)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (GraphicsPushButton::*)();
            // clicked has the same type as this signal, so it is the value of the member pointer,
            // not its type, that tells 0 from 2.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&GraphicsPushButton::mouseMovedRelease)) {
                *result = 2;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject GraphicsPushButton::staticMetaObject = { {
    QMetaObject::SuperData::link<QGraphicsObject::staticMetaObject>(),
    qt_meta_stringdata_GraphicsPushButton.data,
    qt_meta_data_GraphicsPushButton,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *GraphicsPushButton::metaObject() const
{
    // A dynamic meta-object installed on this instance takes precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *GraphicsPushButton::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_GraphicsPushButton.stringdata0))
        return static_cast<void*>(this);
    return QGraphicsObject::qt_metacast(_clname);
}

int GraphicsPushButton::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QGraphicsObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        // A remaining id of 2 has run mouseMovedRelease and becomes -1, meaning handled; 3 has run
        // nothing and becomes 0, the first number of a subclass.
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 3)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 3;
    }
    return _id;
}

// SIGNAL 0
void GraphicsPushButton::clicked()
{
    // No argument array is needed, as the signal has neither parameters nor a return value.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void GraphicsPushButton::mouseBeingMovedSignal(QPointF _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void GraphicsPushButton::mouseMovedRelease()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
