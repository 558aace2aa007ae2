/****************************************************************************
** Meta object code from reading C++ file 'ContextDialog.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/panels/ContextDialog.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ContextDialog.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_ContextDialog_t {
    QByteArrayData data[16];
    char stringdata0[194];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_ContextDialog_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_ContextDialog_t qt_meta_stringdata_ContextDialog = {
    {
QT_MOC_LITERAL(0, 0, 13), // "ContextDialog"
QT_MOC_LITERAL(1, 14, 19), // "changeCurrentWidget"
QT_MOC_LITERAL(2, 34, 0), // ""
QT_MOC_LITERAL(3, 35, 7), // "appName"
QT_MOC_LITERAL(4, 43, 7), // "appType"
QT_MOC_LITERAL(5, 51, 2), // "id"
QT_MOC_LITERAL(6, 54, 4), // "kurs"
QT_MOC_LITERAL(7, 59, 13), // "isBeingClosed"
QT_MOC_LITERAL(8, 73, 9), // "setWidget"
QT_MOC_LITERAL(9, 83, 14), // "ContextWidget*"
QT_MOC_LITERAL(10, 98, 9), // "newWidget"
QT_MOC_LITERAL(11, 108, 19), // "contextComboChanged"
QT_MOC_LITERAL(12, 128, 20), // "rewriteCurrentWidget"
QT_MOC_LITERAL(13, 149, 9), // "fillCombo"
QT_MOC_LITERAL(14, 159, 15), // "dataNeedsUpdate"
QT_MOC_LITERAL(15, 175, 18) // "closeButtonClicked"

    },
    "ContextDialog\0changeCurrentWidget\0\0"
    "appName\0appType\0id\0kurs\0isBeingClosed\0"
    "setWidget\0ContextWidget*\0newWidget\0"
    "contextComboChanged\0rewriteCurrentWidget\0"
    "fillCombo\0dataNeedsUpdate\0closeButtonClicked"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_ContextDialog[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       8,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    4,   54,    2, 0x06 /* Public */,
       7,    0,   63,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       8,    1,   64,    2, 0x0a /* Public */,
      11,    1,   67,    2, 0x0a /* Public */,
      12,    0,   70,    2, 0x0a /* Public */,
      13,    0,   71,    2, 0x0a /* Public */,
      14,    0,   72,    2, 0x0a /* Public */,
      15,    0,   73,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString,    3,    4,    5,    6,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Bool, 0x80000000 | 9,   10,
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void ContextDialog::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<ContextDialog *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->changeCurrentWidget((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4]))); break;
        case 1: _t->isBeingClosed(); break;
        case 2: { bool _r = _t->setWidget((*reinterpret_cast< ContextWidget*(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 3: _t->contextComboChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 4: _t->rewriteCurrentWidget(); break;
        case 5: _t->fillCombo(); break;
        case 6: _t->dataNeedsUpdate(); break;
        case 7: _t->closeButtonClicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ContextDialog::*)(QString , QString , QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextDialog::changeCurrentWidget)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ContextDialog::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextDialog::isBeingClosed)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject ContextDialog::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_ContextDialog.data,
    qt_meta_data_ContextDialog,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *ContextDialog::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ContextDialog::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ContextDialog.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int ContextDialog::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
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
void ContextDialog::changeCurrentWidget(QString _t1, QString _t2, QString _t3, QString _t4)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void ContextDialog::isBeingClosed()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
