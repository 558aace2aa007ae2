/****************************************************************************
** Meta object code from reading C++ file 'RClick_HausaufgabenMails.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/hausaufgaben/RClick_HausaufgabenMails.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'RClick_HausaufgabenMails.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Opens the two slots of RClick_HausaufgabenMails to Qt's calls by name and by id. The string
// block and the integer table describe the slots, staticMetaObject ties them to the
// AbstractRClickMenu chain, and qt_static_metacall turns a local id into a C++ call. A call by
// absolute id enters at qt_metacall, which lets the base class take its share first and then works
// on the remainder.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_RClick_HausaufgabenMails_t {
    QByteArrayData data[4];
    // 24 + 1 + 16 + 1 + 0 + 1 + 4 + 1 = 48 bytes, with one zero after each string.
    char stringdata0[48];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_RClick_HausaufgabenMails_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_RClick_HausaufgabenMails_t qt_meta_stringdata_RClick_HausaufgabenMails = {
    {
QT_MOC_LITERAL(0, 0, 24), // "RClick_HausaufgabenMails"
QT_MOC_LITERAL(1, 25, 16), // "verschicktSetzen"
QT_MOC_LITERAL(2, 42, 0), // ""
QT_MOC_LITERAL(3, 43, 4) // "edit"

    },
    "RClick_HausaufgabenMails\0verschicktSetzen\0"
    "\0edit"
};
#undef QT_MOC_LITERAL

// A method row takes five integers, so two rows from index 14 end at 24, where the parameter data
// starts. Each slot has one entry there, its void return type. 0x0a joins the slot bit 0x08 with
// public access 0x02.
static const uint qt_meta_data_RClick_HausaufgabenMails[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    0,   24,    2, 0x0a /* Public */,
       3,    0,   25,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void RClick_HausaufgabenMails::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<RClick_HausaufgabenMails *>(_o);
        (void)_t;
        // The case numbers follow the row order in the table above; changing one without the other
        // would run the wrong slot.
        switch (_id) {
        case 0: _t->verschicktSetzen(); break;
        case 1: _t->edit(); break;
        default: ;
        }
    }
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject RClick_HausaufgabenMails::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractRClickMenu::staticMetaObject>(),
    qt_meta_stringdata_RClick_HausaufgabenMails.data,
    qt_meta_data_RClick_HausaufgabenMails,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *RClick_HausaufgabenMails::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *RClick_HausaufgabenMails::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_RClick_HausaufgabenMails.stringdata0))
        return static_cast<void*>(this);
    return AbstractRClickMenu::qt_metacast(_clname);
}

int RClick_HausaufgabenMails::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractRClickMenu::qt_metacall(_c, _id, _a);
    // A negative id means that a base class has already handled the call.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        // Shifts the id past this class: 1 runs edit() and returns -1, while 2 returns 0, the
        // first method of a subclass.
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 2)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 2;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
