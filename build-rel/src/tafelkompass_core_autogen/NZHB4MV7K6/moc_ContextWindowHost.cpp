/****************************************************************************
** Meta object code from reading C++ file 'ContextWindowHost.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/panels/ContextWindowHost.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ContextWindowHost.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_ContextWindowHost_t {
    QByteArrayData data[19];
    char stringdata0[234];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_ContextWindowHost_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_ContextWindowHost_t qt_meta_stringdata_ContextWindowHost = {
    {
QT_MOC_LITERAL(0, 0, 17), // "ContextWindowHost"
QT_MOC_LITERAL(1, 18, 19), // "vorfallZuBearbeiten"
QT_MOC_LITERAL(2, 38, 0), // ""
QT_MOC_LITERAL(3, 39, 2), // "id"
QT_MOC_LITERAL(4, 42, 7), // "appName"
QT_MOC_LITERAL(5, 50, 7), // "bereich"
QT_MOC_LITERAL(6, 58, 9), // "vorfallId"
QT_MOC_LITERAL(7, 68, 11), // "closeSender"
QT_MOC_LITERAL(8, 80, 19), // "vorfallNeuErstellen"
QT_MOC_LITERAL(9, 100, 14), // "showKursPlease"
QT_MOC_LITERAL(10, 115, 14), // "editAppsSignal"
QT_MOC_LITERAL(11, 130, 4), // "kurs"
QT_MOC_LITERAL(12, 135, 13), // "contextClosed"
QT_MOC_LITERAL(13, 149, 11), // "openContext"
QT_MOC_LITERAL(14, 161, 14), // "ContextDialog*"
QT_MOC_LITERAL(15, 176, 8), // "firstApp"
QT_MOC_LITERAL(16, 185, 19), // "changeContextWidget"
QT_MOC_LITERAL(17, 205, 7), // "appType"
QT_MOC_LITERAL(18, 213, 20) // "contextIsBeingClosed"

    },
    "ContextWindowHost\0vorfallZuBearbeiten\0"
    "\0id\0appName\0bereich\0vorfallId\0closeSender\0"
    "vorfallNeuErstellen\0showKursPlease\0"
    "editAppsSignal\0kurs\0contextClosed\0"
    "openContext\0ContextDialog*\0firstApp\0"
    "changeContextWidget\0appType\0"
    "contextIsBeingClosed"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_ContextWindowHost[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       8,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    5,   54,    2, 0x06 /* Public */,
       8,    4,   65,    2, 0x06 /* Public */,
       9,    0,   74,    2, 0x06 /* Public */,
      10,    2,   75,    2, 0x06 /* Public */,
      12,    0,   80,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      13,    2,   81,    2, 0x0a /* Public */,
      16,    4,   86,    2, 0x0a /* Public */,
      18,    0,   95,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool,    3,    4,    5,    6,    7,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool,    3,    4,    5,    7,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    4,   11,
    QMetaType::Void,

 // slots: parameters
    0x80000000 | 14, QMetaType::QString, QMetaType::QString,    3,   15,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString,    4,   17,    3,   11,
    QMetaType::Void,

       0        // eod
};

void ContextWindowHost::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<ContextWindowHost *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->vorfallZuBearbeiten((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5]))); break;
        case 1: _t->vorfallNeuErstellen((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< bool(*)>(_a[4]))); break;
        case 2: _t->showKursPlease(); break;
        case 3: _t->editAppsSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 4: _t->contextClosed(); break;
        case 5: { ContextDialog* _r = _t->openContext((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])));
            if (_a[0]) *reinterpret_cast< ContextDialog**>(_a[0]) = std::move(_r); }  break;
        case 6: _t->changeContextWidget((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< const QString(*)>(_a[4]))); break;
        case 7: _t->contextIsBeingClosed(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ContextWindowHost::*)(QString , QString , QString , QString , bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWindowHost::vorfallZuBearbeiten)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ContextWindowHost::*)(QString , QString , QString , bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWindowHost::vorfallNeuErstellen)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (ContextWindowHost::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWindowHost::showKursPlease)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (ContextWindowHost::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWindowHost::editAppsSignal)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (ContextWindowHost::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWindowHost::contextClosed)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject ContextWindowHost::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_ContextWindowHost.data,
    qt_meta_data_ContextWindowHost,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *ContextWindowHost::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ContextWindowHost::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ContextWindowHost.stringdata0))
        return static_cast<void*>(this);
    return QObject::qt_metacast(_clname);
}

int ContextWindowHost::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QObject::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 8)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 8;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 8)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 8;
    }
    return _id;
}

// SIGNAL 0
void ContextWindowHost::vorfallZuBearbeiten(QString _t1, QString _t2, QString _t3, QString _t4, bool _t5)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void ContextWindowHost::vorfallNeuErstellen(QString _t1, QString _t2, QString _t3, bool _t4)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void ContextWindowHost::showKursPlease()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void ContextWindowHost::editAppsSignal(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void ContextWindowHost::contextClosed()
{
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
