/****************************************************************************
** Meta object code from reading C++ file 'MyTextFileDelegate.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/table/MyTextFileDelegate.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'MyTextFileDelegate.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives MyTextFileDelegate its run-time description for Qt, with one private slot,
// commitAndCloseEditor, and no signals. A call by number passes from qt_metacall through
// QStyledItemDelegate, and what the base classes leave over reaches the slot through
// qt_static_metacall. The tables let Qt find that same slot by name, so the row in the table and
// case 0 of the switch must stay in step.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_MyTextFileDelegate_t {
    QByteArrayData data[3];
    // The empty string at offset 40 still needs its NUL, which makes the size 41.
    char stringdata0[41];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_MyTextFileDelegate_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_MyTextFileDelegate_t qt_meta_stringdata_MyTextFileDelegate = {
    {
QT_MOC_LITERAL(0, 0, 18), // "MyTextFileDelegate"
QT_MOC_LITERAL(1, 19, 20), // "commitAndCloseEditor"
QT_MOC_LITERAL(2, 40, 0) // ""

    },
    "MyTextFileDelegate\0commitAndCloseEditor\0"
    ""
};
#undef QT_MOC_LITERAL

// The single method row fills 14 to 18, so its parameter list starts at 19 and holds just the void
// return type. Flag 0x08 marks a slot with private access.
static const uint qt_meta_data_MyTextFileDelegate[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    0,   19,    2, 0x08 /* Private */,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

// Being a member, this function may call the private slot, so Qt can invoke it by number although
// outside code cannot name it. With no signals there is no member pointer to look up, and other
// call kinds do nothing.
void MyTextFileDelegate::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<MyTextFileDelegate *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->commitAndCloseEditor(); break;
        default: ;
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject MyTextFileDelegate::staticMetaObject = { {
    QMetaObject::SuperData::link<QStyledItemDelegate::staticMetaObject>(),
    qt_meta_stringdata_MyTextFileDelegate.data,
    qt_meta_data_MyTextFileDelegate,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *MyTextFileDelegate::metaObject() const
{
    // An object can carry a meta object set at run time, which then takes precedence over the
    // static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *MyTextFileDelegate::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Matches the exact class name; other names go up to QStyledItemDelegate.
    if (!strcmp(_clname, qt_meta_stringdata_MyTextFileDelegate.stringdata0))
        return static_cast<void*>(this);
    return QStyledItemDelegate::qt_metacast(_clname);
}

int MyTextFileDelegate::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base must run first, since it subtracts its own methods and leaves a number local to
    // this class.
    _id = QStyledItemDelegate::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        // One method is declared here, so local number 0 becomes -1, which tells the caller that
        // the call was handled.
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 1;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
