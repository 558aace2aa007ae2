/****************************************************************************
** Meta object code from reading C++ file 'VorfallEdit_EinzelDoppel.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'VorfallEdit_EinzelDoppel.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_VorfallEdit_EinzelDoppel_t {
    QByteArrayData data[7];
    char stringdata0[100];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_VorfallEdit_EinzelDoppel_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_VorfallEdit_EinzelDoppel_t qt_meta_stringdata_VorfallEdit_EinzelDoppel = {
    {
QT_MOC_LITERAL(0, 0, 24), // "VorfallEdit_EinzelDoppel"
QT_MOC_LITERAL(1, 25, 19), // "updateStundenStatus"
QT_MOC_LITERAL(2, 45, 0), // ""
QT_MOC_LITERAL(3, 46, 6), // "beginn"
QT_MOC_LITERAL(4, 53, 12), // "doppelstunde"
QT_MOC_LITERAL(5, 66, 18), // "vorfallUebernehmen"
QT_MOC_LITERAL(6, 85, 14) // "closeAndUpdate"

    },
    "VorfallEdit_EinzelDoppel\0updateStundenStatus\0"
    "\0beginn\0doppelstunde\0vorfallUebernehmen\0"
    "closeAndUpdate"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_VorfallEdit_EinzelDoppel[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       3,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    2,   29,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       5,    1,   34,    2, 0x0a /* Public */,
       5,    0,   37,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QTime, QMetaType::Bool,    3,    4,

 // slots: parameters
    QMetaType::Void, QMetaType::Bool,    6,
    QMetaType::Void,

       0        // eod
};

void VorfallEdit_EinzelDoppel::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<VorfallEdit_EinzelDoppel *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->updateStundenStatus((*reinterpret_cast< QTime(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 1: _t->vorfallUebernehmen((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 2: _t->vorfallUebernehmen(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (VorfallEdit_EinzelDoppel::*)(QTime , bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&VorfallEdit_EinzelDoppel::updateStundenStatus)) {
                *result = 0;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject VorfallEdit_EinzelDoppel::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractVorfallEdit::staticMetaObject>(),
    qt_meta_stringdata_VorfallEdit_EinzelDoppel.data,
    qt_meta_data_VorfallEdit_EinzelDoppel,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *VorfallEdit_EinzelDoppel::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *VorfallEdit_EinzelDoppel::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_VorfallEdit_EinzelDoppel.stringdata0))
        return static_cast<void*>(this);
    return AbstractVorfallEdit::qt_metacast(_clname);
}

int VorfallEdit_EinzelDoppel::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractVorfallEdit::qt_metacall(_c, _id, _a);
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
void VorfallEdit_EinzelDoppel::updateStundenStatus(QTime _t1, bool _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
