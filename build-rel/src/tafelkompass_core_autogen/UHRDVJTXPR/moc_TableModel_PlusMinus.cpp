/****************************************************************************
** Meta object code from reading C++ file 'TableModel_PlusMinus.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/plusminus/TableModel_PlusMinus.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'TableModel_PlusMinus.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Makes TableModel_PlusMinus recognisable by name at run time and links it to the meta object of
// AppTableModel. It declares no signals, slots or properties, so its own dispatcher is empty and
// calls by id are left to the base class. Only the class-name cast has an answer of its own.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_TableModel_PlusMinus_t {
    QByteArrayData data[1];
    char stringdata0[21];
};
// A header finds its text by distance from its own address, so its position within data is
// subtracted; for index 0 that is zero.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_TableModel_PlusMinus_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_TableModel_PlusMinus_t qt_meta_stringdata_TableModel_PlusMinus = {
    {
QT_MOC_LITERAL(0, 0, 20) // "TableModel_PlusMinus"

    },
    "TableModel_PlusMinus"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_TableModel_PlusMinus[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

       0        // eod
};

void TableModel_PlusMinus::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

// The base link comes first: lookups that fail in this class continue from there.
QT_INIT_METAOBJECT const QMetaObject TableModel_PlusMinus::staticMetaObject = { {
    QMetaObject::SuperData::link<AppTableModel::staticMetaObject>(),
    qt_meta_stringdata_TableModel_PlusMinus.data,
    qt_meta_data_TableModel_PlusMinus,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *TableModel_PlusMinus::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *TableModel_PlusMinus::qt_metacast(const char *_clname)
{
    // A null name yields null before strcmp could read through it.
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TableModel_PlusMinus.stringdata0))
        return static_cast<void*>(this);
    // An unknown name climbs the base classes, so asking for "AppTableModel" also succeeds.
    return AppTableModel::qt_metacast(_clname);
}

int TableModel_PlusMinus::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base result is final here, as there is no local id range to test.
    _id = AppTableModel::qt_metacall(_c, _id, _a);
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
