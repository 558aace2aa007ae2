/****************************************************************************
** Meta object code from reading C++ file 'SteuerQComboBox.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/app/SteuerQComboBox.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'SteuerQComboBox.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives SteuerQComboBox its Qt meta-object, so its two slots, setScrollBarWidth and redrawPopup,
// can be found by name and called by number. The string table feeds the integer table, and
// staticMetaObject ties both to the dispatcher. A call by number enters qt_metacall, lets
// QComboBox take its share of the index range first, and then reaches qt_static_metacall with a
// class-local id. The local ids 0 and 1 follow the row order of the integer table, so table and
// switch must stay in step.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_SteuerQComboBox_t {
    QByteArrayData data[5];
    char stringdata0[53];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_SteuerQComboBox_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// Each entry gives index, start offset and length, and a NUL follows each name. "width" starts at
// 35 and is 5 long, so its NUL sits at 40 and "redrawPopup" starts at 41.
static const qt_meta_stringdata_SteuerQComboBox_t qt_meta_stringdata_SteuerQComboBox = {
    {
QT_MOC_LITERAL(0, 0, 15), // "SteuerQComboBox"
QT_MOC_LITERAL(1, 16, 17), // "setScrollBarWidth"
QT_MOC_LITERAL(2, 34, 0), // ""
QT_MOC_LITERAL(3, 35, 5), // "width"
QT_MOC_LITERAL(4, 41, 11) // "redrawPopup"

    },
    "SteuerQComboBox\0setScrollBarWidth\0\0"
    "width\0redrawPopup"
};
#undef QT_MOC_LITERAL

// The 14 header integers come first, so the methods start at 14. Two rows of five integers put the
// first parameter block at 24, and its three integers put the second at 27.
static const uint qt_meta_data_SteuerQComboBox[] = {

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
       1,    1,   24,    2, 0x0a /* Public */,
       4,    0,   27,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, QMetaType::Int,    3,
    QMetaType::Void,

       0        // eod
};

void SteuerQComboBox::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<SteuerQComboBox *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->setScrollBarWidth((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 1: _t->redrawPopup(); break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject SteuerQComboBox::staticMetaObject = { {
    QMetaObject::SuperData::link<QComboBox::staticMetaObject>(),
    qt_meta_stringdata_SteuerQComboBox.data,
    qt_meta_data_SteuerQComboBox,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *SteuerQComboBox::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *SteuerQComboBox::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_SteuerQComboBox.stringdata0))
        return static_cast<void*>(this);
    return QComboBox::qt_metacast(_clname);
}

int SteuerQComboBox::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base call returns the id less the methods of the base classes, or a negative number once
    // one of them has handled it.
    _id = QComboBox::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        // Local id 1 runs redrawPopup and returns -1, meaning handled; id 3 becomes 1 for a
        // further subclass.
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
