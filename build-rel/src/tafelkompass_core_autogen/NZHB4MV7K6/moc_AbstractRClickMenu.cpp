/****************************************************************************
** Meta object code from reading C++ file 'AbstractRClickMenu.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/panels/AbstractRClickMenu.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'AbstractRClickMenu.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_AbstractRClickMenu_t {
    QByteArrayData data[14];
    char stringdata0[143];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_AbstractRClickMenu_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_AbstractRClickMenu_t qt_meta_stringdata_AbstractRClickMenu = {
    {
QT_MOC_LITERAL(0, 0, 18), // "AbstractRClickMenu"
QT_MOC_LITERAL(1, 19, 21), // "closeRClickMenuSignal"
QT_MOC_LITERAL(2, 41, 0), // ""
QT_MOC_LITERAL(3, 42, 19), // "vorfallZuBearbeiten"
QT_MOC_LITERAL(4, 62, 2), // "id"
QT_MOC_LITERAL(5, 65, 7), // "appName"
QT_MOC_LITERAL(6, 73, 7), // "bereich"
QT_MOC_LITERAL(7, 81, 9), // "vorfallId"
QT_MOC_LITERAL(8, 91, 9), // "closeFlag"
QT_MOC_LITERAL(9, 101, 4), // "data"
QT_MOC_LITERAL(10, 106, 19), // "closeRClickMenuSlot"
QT_MOC_LITERAL(11, 126, 4), // "edit"
QT_MOC_LITERAL(12, 131, 4), // "done"
QT_MOC_LITERAL(13, 136, 6) // "result"

    },
    "AbstractRClickMenu\0closeRClickMenuSignal\0"
    "\0vorfallZuBearbeiten\0id\0appName\0bereich\0"
    "vorfallId\0closeFlag\0data\0closeRClickMenuSlot\0"
    "edit\0done\0result"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_AbstractRClickMenu[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   39,    2, 0x06 /* Public */,
       3,    6,   40,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      10,    0,   53,    2, 0x0a /* Public */,
      11,    0,   54,    2, 0x0a /* Public */,
      12,    1,   55,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool, QMetaType::QStringList,    4,    5,    6,    7,    8,    9,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   13,

       0        // eod
};

void AbstractRClickMenu::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<AbstractRClickMenu *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->closeRClickMenuSignal(); break;
        case 1: _t->vorfallZuBearbeiten((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5])),(*reinterpret_cast< QStringList(*)>(_a[6]))); break;
        case 2: _t->closeRClickMenuSlot(); break;
        case 3: _t->edit(); break;
        case 4: _t->done((*reinterpret_cast< int(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (AbstractRClickMenu::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractRClickMenu::closeRClickMenuSignal)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (AbstractRClickMenu::*)(QString , QString , QString , QString , bool , QStringList );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractRClickMenu::vorfallZuBearbeiten)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject AbstractRClickMenu::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_AbstractRClickMenu.data,
    qt_meta_data_AbstractRClickMenu,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *AbstractRClickMenu::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *AbstractRClickMenu::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_AbstractRClickMenu.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int AbstractRClickMenu::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 5)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 5;
    }
    return _id;
}

// SIGNAL 0
void AbstractRClickMenu::closeRClickMenuSignal()
{
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void AbstractRClickMenu::vorfallZuBearbeiten(QString _t1, QString _t2, QString _t3, QString _t4, bool _t5, QStringList _t6)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t6))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
