/****************************************************************************
** Meta object code from reading C++ file 'RClickMenuHost.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/panels/RClickMenuHost.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'RClickMenuHost.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_RClickMenuHost_t {
    QByteArrayData data[11];
    char stringdata0[113];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_RClickMenuHost_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_RClickMenuHost_t qt_meta_stringdata_RClickMenuHost = {
    {
QT_MOC_LITERAL(0, 0, 14), // "RClickMenuHost"
QT_MOC_LITERAL(1, 15, 19), // "vorfallZuBearbeiten"
QT_MOC_LITERAL(2, 35, 0), // ""
QT_MOC_LITERAL(3, 36, 2), // "id"
QT_MOC_LITERAL(4, 39, 7), // "appName"
QT_MOC_LITERAL(5, 47, 7), // "bereich"
QT_MOC_LITERAL(6, 55, 9), // "vorfallId"
QT_MOC_LITERAL(7, 65, 9), // "closeFlag"
QT_MOC_LITERAL(8, 75, 4), // "data"
QT_MOC_LITERAL(9, 80, 16), // "rClickMenuClosed"
QT_MOC_LITERAL(10, 97, 15) // "closeRClickMenu"

    },
    "RClickMenuHost\0vorfallZuBearbeiten\0\0"
    "id\0appName\0bereich\0vorfallId\0closeFlag\0"
    "data\0rClickMenuClosed\0closeRClickMenu"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_RClickMenuHost[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    6,   29,    2, 0x06 /* Public */,
       9,    0,   42,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      10,    0,   43,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool, QMetaType::QStringList,    3,    4,    5,    6,    7,    8,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

void RClickMenuHost::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<RClickMenuHost *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->vorfallZuBearbeiten((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5])),(*reinterpret_cast< QStringList(*)>(_a[6]))); break;
        case 1: _t->rClickMenuClosed(); break;
        case 2: _t->closeRClickMenu(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (RClickMenuHost::*)(QString , QString , QString , QString , bool , QStringList );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&RClickMenuHost::vorfallZuBearbeiten)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (RClickMenuHost::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&RClickMenuHost::rClickMenuClosed)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject RClickMenuHost::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_RClickMenuHost.data,
    qt_meta_data_RClickMenuHost,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *RClickMenuHost::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *RClickMenuHost::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_RClickMenuHost.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int RClickMenuHost::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 3)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 3;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 3)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 3;
    }
    return _id;
}

// SIGNAL 0
void RClickMenuHost::vorfallZuBearbeiten(QString _t1, QString _t2, QString _t3, QString _t4, bool _t5, QStringList _t6)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t6))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void RClickMenuHost::rClickMenuClosed()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
