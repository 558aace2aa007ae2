/****************************************************************************
** Meta object code from reading C++ file 'ContextWidget.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/panels/ContextWidget.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ContextWidget.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_ContextWidget_t {
    QByteArrayData data[16];
    char stringdata0[184];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_ContextWidget_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_ContextWidget_t qt_meta_stringdata_ContextWidget = {
    {
QT_MOC_LITERAL(0, 0, 13), // "ContextWidget"
QT_MOC_LITERAL(1, 14, 19), // "vorfallZuBearbeiten"
QT_MOC_LITERAL(2, 34, 0), // ""
QT_MOC_LITERAL(3, 35, 2), // "id"
QT_MOC_LITERAL(4, 38, 7), // "appName"
QT_MOC_LITERAL(5, 46, 7), // "bereich"
QT_MOC_LITERAL(6, 54, 9), // "vorfallId"
QT_MOC_LITERAL(7, 64, 11), // "closeSender"
QT_MOC_LITERAL(8, 76, 19), // "vorfallNeuErstellen"
QT_MOC_LITERAL(9, 96, 14), // "showKursPlease"
QT_MOC_LITERAL(10, 111, 21), // "changeContextWidgetTo"
QT_MOC_LITERAL(11, 133, 14), // "editAppsSignal"
QT_MOC_LITERAL(12, 148, 4), // "kurs"
QT_MOC_LITERAL(13, 153, 15), // "dataNeedsUpdate"
QT_MOC_LITERAL(14, 169, 4), // "draw"
QT_MOC_LITERAL(15, 174, 9) // "firstTime"

    },
    "ContextWidget\0vorfallZuBearbeiten\0\0"
    "id\0appName\0bereich\0vorfallId\0closeSender\0"
    "vorfallNeuErstellen\0showKursPlease\0"
    "changeContextWidgetTo\0editAppsSignal\0"
    "kurs\0dataNeedsUpdate\0draw\0firstTime"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_ContextWidget[] = {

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
      10,    1,   75,    2, 0x06 /* Public */,
      11,    2,   78,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      13,    0,   83,    2, 0x0a /* Public */,
      14,    1,   84,    2, 0x0a /* Public */,
      14,    0,   87,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool,    3,    4,    5,    6,    7,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool,    3,    4,    5,    7,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,    4,   12,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   15,
    QMetaType::Void,

       0        // eod
};

void ContextWidget::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<ContextWidget *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->vorfallZuBearbeiten((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5]))); break;
        case 1: _t->vorfallNeuErstellen((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< bool(*)>(_a[4]))); break;
        case 2: _t->showKursPlease(); break;
        case 3: _t->changeContextWidgetTo((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 4: _t->editAppsSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 5: _t->dataNeedsUpdate(); break;
        case 6: _t->draw((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 7: _t->draw(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ContextWidget::*)(QString , QString , QString , QString , bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWidget::vorfallZuBearbeiten)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ContextWidget::*)(QString , QString , QString , bool );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWidget::vorfallNeuErstellen)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (ContextWidget::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWidget::showKursPlease)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (ContextWidget::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWidget::changeContextWidgetTo)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (ContextWidget::*)(QString , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ContextWidget::editAppsSignal)) {
                *result = 4;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject ContextWidget::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_ContextWidget.data,
    qt_meta_data_ContextWidget,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *ContextWidget::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ContextWidget::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ContextWidget.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int ContextWidget::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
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
void ContextWidget::vorfallZuBearbeiten(QString _t1, QString _t2, QString _t3, QString _t4, bool _t5)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t5))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void ContextWidget::vorfallNeuErstellen(QString _t1, QString _t2, QString _t3, bool _t4)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void ContextWidget::showKursPlease()
{
    QMetaObject::activate(this, &staticMetaObject, 2, nullptr);
}

// SIGNAL 3
void ContextWidget::changeContextWidgetTo(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void ContextWidget::editAppsSignal(QString _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
