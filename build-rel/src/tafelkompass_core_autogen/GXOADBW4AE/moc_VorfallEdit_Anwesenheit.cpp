/****************************************************************************
** Meta object code from reading C++ file 'VorfallEdit_Anwesenheit.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/anwesenheit/VorfallEdit_Anwesenheit.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'VorfallEdit_Anwesenheit.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Exposes the single slot of VorfallEdit_Anwesenheit, vorfallUebernehmen(bool), to Qt. The tables
// hold its name and signature, staticMetaObject links them to AbstractVorfallEdit, and a numbered
// call runs through the base class before the dispatcher passes the bool on. Signals that the
// dialog code uses on this object must come from its base classes, since none is declared here.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_VorfallEdit_Anwesenheit_t {
    QByteArrayData data[4];
    // "closeAndUpdate" begins at 44 and has 14 characters; with the terminator that makes 59.
    char stringdata0[59];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_VorfallEdit_Anwesenheit_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_VorfallEdit_Anwesenheit_t qt_meta_stringdata_VorfallEdit_Anwesenheit = {
    {
QT_MOC_LITERAL(0, 0, 23), // "VorfallEdit_Anwesenheit"
QT_MOC_LITERAL(1, 24, 18), // "vorfallUebernehmen"
QT_MOC_LITERAL(2, 43, 0), // ""
QT_MOC_LITERAL(3, 44, 14) // "closeAndUpdate"

    },
    "VorfallEdit_Anwesenheit\0vorfallUebernehmen\0"
    "\0closeAndUpdate"
};
#undef QT_MOC_LITERAL

// The one method row fills cells 14 to 18, so its parameter block starts at 19. It holds the
// return type, the Bool type id and string index 3, the argument's name, and the end marker
// follows at 22.
static const uint qt_meta_data_VorfallEdit_Anwesenheit[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,   19,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, QMetaType::Bool,    3,

       0        // eod
};

void VorfallEdit_Anwesenheit::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<VorfallEdit_Anwesenheit *>(_o);
        (void)_t;
        switch (_id) {
        // The bool is read through its address, so the caller must keep the variable alive for the
        // duration of the call.
        case 0: _t->vorfallUebernehmen((*reinterpret_cast< bool(*)>(_a[1]))); break;
        default: ;
        }
    }
}

// The dispatcher is stored here as a function pointer, which lets Qt call it directly for a
// connection and skip the virtual qt_metacall.
QT_INIT_METAOBJECT const QMetaObject VorfallEdit_Anwesenheit::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractVorfallEdit::staticMetaObject>(),
    qt_meta_stringdata_VorfallEdit_Anwesenheit.data,
    qt_meta_data_VorfallEdit_Anwesenheit,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *VorfallEdit_Anwesenheit::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *VorfallEdit_Anwesenheit::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The test is case-sensitive and needs the whole name, so a prefix such as "VorfallEdit" does
    // not match and goes on to the base class.
    if (!strcmp(_clname, qt_meta_stringdata_VorfallEdit_Anwesenheit.stringdata0))
        return static_cast<void*>(this);
    return AbstractVorfallEdit::qt_metacast(_clname);
}

int VorfallEdit_Anwesenheit::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The order matters: testing _id before the base has subtracted its share would confuse an
    // inherited method 0 with vorfallUebernehmen.
    _id = AbstractVorfallEdit::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        // With one method, local id 0 turns into -1 and is reported as handled, while 1 turns into
        // 0 for the next class down.
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 1)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 1;
    }
    return _id;
}
// Ends the suppression of deprecation warnings begun with the push near the top; the two must stay
// paired.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
