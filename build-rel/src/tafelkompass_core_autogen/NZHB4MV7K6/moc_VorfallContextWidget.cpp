/****************************************************************************
** Meta object code from reading C++ file 'VorfallContextWidget.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/panels/VorfallContextWidget.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'VorfallContextWidget.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_VorfallContextWidget_t {
    QByteArrayData data[20];
    char stringdata0[208];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_VorfallContextWidget_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_VorfallContextWidget_t qt_meta_stringdata_VorfallContextWidget = {
    {
QT_MOC_LITERAL(0, 0, 20), // "VorfallContextWidget"
QT_MOC_LITERAL(1, 21, 9), // "idChanged"
QT_MOC_LITERAL(2, 31, 0), // ""
QT_MOC_LITERAL(3, 32, 2), // "id"
QT_MOC_LITERAL(4, 35, 4), // "edit"
QT_MOC_LITERAL(5, 40, 11), // "QModelIndex"
QT_MOC_LITERAL(6, 52, 5), // "index"
QT_MOC_LITERAL(7, 58, 12), // "neuerVorfall"
QT_MOC_LITERAL(8, 71, 12), // "changePerson"
QT_MOC_LITERAL(9, 84, 4), // "name"
QT_MOC_LITERAL(10, 89, 10), // "emitSignal"
QT_MOC_LITERAL(11, 100, 14), // "changePersonAt"
QT_MOC_LITERAL(12, 115, 10), // "changeKurs"
QT_MOC_LITERAL(13, 126, 12), // "kursNameWahl"
QT_MOC_LITERAL(14, 139, 4), // "draw"
QT_MOC_LITERAL(15, 144, 9), // "firstTime"
QT_MOC_LITERAL(16, 154, 11), // "saveComment"
QT_MOC_LITERAL(17, 166, 14), // "previousPerson"
QT_MOC_LITERAL(18, 181, 10), // "nextPerson"
QT_MOC_LITERAL(19, 192, 15) // "dataNeedsUpdate"

    },
    "VorfallContextWidget\0idChanged\0\0id\0"
    "edit\0QModelIndex\0index\0neuerVorfall\0"
    "changePerson\0name\0emitSignal\0"
    "changePersonAt\0changeKurs\0kursNameWahl\0"
    "draw\0firstTime\0saveComment\0previousPerson\0"
    "nextPerson\0dataNeedsUpdate"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_VorfallContextWidget[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      12,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   74,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       4,    1,   77,    2, 0x0a /* Public */,
       7,    0,   80,    2, 0x0a /* Public */,
       8,    2,   81,    2, 0x0a /* Public */,
       8,    1,   86,    2, 0x0a /* Public */,
      11,    2,   89,    2, 0x0a /* Public */,
      12,    1,   94,    2, 0x0a /* Public */,
      14,    1,   97,    2, 0x0a /* Public */,
      16,    0,  100,    2, 0x0a /* Public */,
      17,    0,  101,    2, 0x0a /* Public */,
      18,    0,  102,    2, 0x0a /* Public */,
      19,    0,  103,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString,    3,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 5,    6,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::Bool,    9,   10,
    QMetaType::Void, QMetaType::QString,    9,
    QMetaType::Void, QMetaType::Int, QMetaType::Bool,    6,   10,
    QMetaType::Void, QMetaType::QString,   13,
    QMetaType::Void, QMetaType::Bool,   15,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void VorfallContextWidget::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<VorfallContextWidget *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->idChanged((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 1: _t->edit((*reinterpret_cast< const QModelIndex(*)>(_a[1]))); break;
        case 2: _t->neuerVorfall(); break;
        case 3: _t->changePerson((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 4: _t->changePerson((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 5: _t->changePersonAt((*reinterpret_cast< int(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 6: _t->changeKurs((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 7: _t->draw((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 8: _t->saveComment(); break;
        case 9: _t->previousPerson(); break;
        case 10: _t->nextPerson(); break;
        case 11: _t->dataNeedsUpdate(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (VorfallContextWidget::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&VorfallContextWidget::idChanged)) {
                *result = 0;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject VorfallContextWidget::staticMetaObject = { {
    QMetaObject::SuperData::link<ContextWidget::staticMetaObject>(),
    qt_meta_stringdata_VorfallContextWidget.data,
    qt_meta_data_VorfallContextWidget,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *VorfallContextWidget::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *VorfallContextWidget::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_VorfallContextWidget.stringdata0))
        return static_cast<void*>(this);
    return ContextWidget::qt_metacast(_clname);
}

int VorfallContextWidget::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = ContextWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 12)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 12;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 12)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 12;
    }
    return _id;
}

// SIGNAL 0
void VorfallContextWidget::idChanged(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
