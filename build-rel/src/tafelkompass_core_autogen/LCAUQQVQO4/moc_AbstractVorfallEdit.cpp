/****************************************************************************
** Meta object code from reading C++ file 'AbstractVorfallEdit.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/editor/AbstractVorfallEdit.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'AbstractVorfallEdit.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_AbstractVorfallEdit_t {
    QByteArrayData data[21];
    char stringdata0[262];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_AbstractVorfallEdit_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_AbstractVorfallEdit_t qt_meta_stringdata_AbstractVorfallEdit = {
    {
QT_MOC_LITERAL(0, 0, 19), // "AbstractVorfallEdit"
QT_MOC_LITERAL(1, 20, 15), // "dataNeedsUpdate"
QT_MOC_LITERAL(2, 36, 0), // ""
QT_MOC_LITERAL(3, 37, 2), // "id"
QT_MOC_LITERAL(4, 40, 14), // "newApplication"
QT_MOC_LITERAL(5, 55, 7), // "appName"
QT_MOC_LITERAL(6, 63, 6), // "roomId"
QT_MOC_LITERAL(7, 70, 4), // "kurs"
QT_MOC_LITERAL(8, 75, 15), // "reDrawNecessary"
QT_MOC_LITERAL(9, 91, 11), // "lineChanged"
QT_MOC_LITERAL(10, 103, 12), // "forcedSender"
QT_MOC_LITERAL(11, 116, 16), // "lineBeingChanged"
QT_MOC_LITERAL(12, 133, 14), // "openFileSelect"
QT_MOC_LITERAL(13, 148, 14), // "openPathSelect"
QT_MOC_LITERAL(14, 163, 18), // "vorfallUebernehmen"
QT_MOC_LITERAL(15, 182, 14), // "closeAndUpdate"
QT_MOC_LITERAL(16, 197, 15), // "vorfallLoeschen"
QT_MOC_LITERAL(17, 213, 17), // "vorfallNeuAnlegen"
QT_MOC_LITERAL(18, 231, 16), // "vorfallVerwerfen"
QT_MOC_LITERAL(19, 248, 6), // "reDraw"
QT_MOC_LITERAL(20, 255, 6) // "reject"

    },
    "AbstractVorfallEdit\0dataNeedsUpdate\0"
    "\0id\0newApplication\0appName\0roomId\0"
    "kurs\0reDrawNecessary\0lineChanged\0"
    "forcedSender\0lineBeingChanged\0"
    "openFileSelect\0openPathSelect\0"
    "vorfallUebernehmen\0closeAndUpdate\0"
    "vorfallLoeschen\0vorfallNeuAnlegen\0"
    "vorfallVerwerfen\0reDraw\0reject"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_AbstractVorfallEdit[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      15,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       3,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   89,    2, 0x06 /* Public */,
       4,    3,   92,    2, 0x06 /* Public */,
       8,    0,   99,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       9,    1,  100,    2, 0x0a /* Public */,
       9,    0,  103,    2, 0x0a /* Public */,
      11,    0,  104,    2, 0x0a /* Public */,
      12,    0,  105,    2, 0x0a /* Public */,
      13,    0,  106,    2, 0x0a /* Public */,
      14,    1,  107,    2, 0x0a /* Public */,
      14,    0,  110,    2, 0x0a /* Public */,
      16,    0,  111,    2, 0x0a /* Public */,
      17,    0,  112,    2, 0x0a /* Public */,
      18,    0,  113,    2, 0x0a /* Public */,
      19,    0,  114,    2, 0x0a /* Public */,
      20,    0,  115,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString,    5,    6,    7,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::QObjectStar,   10,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   15,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void AbstractVorfallEdit::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<AbstractVorfallEdit *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->dataNeedsUpdate((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 1: _t->newApplication((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3]))); break;
        case 2: _t->reDrawNecessary(); break;
        case 3: _t->lineChanged((*reinterpret_cast< QObject*(*)>(_a[1]))); break;
        case 4: _t->lineChanged(); break;
        case 5: _t->lineBeingChanged(); break;
        case 6: _t->openFileSelect(); break;
        case 7: _t->openPathSelect(); break;
        case 8: _t->vorfallUebernehmen((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 9: _t->vorfallUebernehmen(); break;
        case 10: _t->vorfallLoeschen(); break;
        case 11: _t->vorfallNeuAnlegen(); break;
        case 12: _t->vorfallVerwerfen(); break;
        case 13: _t->reDraw(); break;
        case 14: _t->reject(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (AbstractVorfallEdit::*)(const QString & );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractVorfallEdit::dataNeedsUpdate)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (AbstractVorfallEdit::*)(const QString & , const QString & , const QString & );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractVorfallEdit::newApplication)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (AbstractVorfallEdit::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractVorfallEdit::reDrawNecessary)) {
                *result = 2;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject AbstractVorfallEdit::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_AbstractVorfallEdit.data,
    qt_meta_data_AbstractVorfallEdit,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *AbstractVorfallEdit::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *AbstractVorfallEdit::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_AbstractVorfallEdit.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int AbstractVorfallEdit::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 15)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 15;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 15)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 15;
    }
    return _id;
}

// SIGNAL 0
void AbstractVorfallEdit::dataNeedsUpdate(const QString & _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void AbstractVorfallEdit::newApplication(const QString & _t1, const QString & _t2, const QString & _t3)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void AbstractVorfallEdit::reDrawNecessary()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
