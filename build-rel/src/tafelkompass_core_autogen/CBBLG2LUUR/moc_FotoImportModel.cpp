/****************************************************************************
** Meta object code from reading C++ file 'FotoImportModel.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/import/FotoImportModel.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'FotoImportModel.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives FotoImportModel its own identity in Qt's meta-object system, with a class name and a link
// to QStandardItemModel. It adds no signals, slots or properties, so calls by number are left
// entirely to the base class.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_FotoImportModel_t {
    QByteArrayData data[1];
    // 15 characters of the class name and the terminator.
    char stringdata0[16];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_FotoImportModel_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_FotoImportModel_t qt_meta_stringdata_FotoImportModel = {
    {
QT_MOC_LITERAL(0, 0, 15) // "FotoImportModel"

    },
    "FotoImportModel"
};
#undef QT_MOC_LITERAL

// With all counts at zero the end mark directly follows the 14 header numbers.
static const uint qt_meta_data_FotoImportModel[] = {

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

// Has nothing to dispatch, but staticMetaObject still refers to it; the casts to void silence
// warnings about unused parameters.
void FotoImportModel::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

// Lookups for inherited methods follow the link to the base class's meta-object.
QT_INIT_METAOBJECT const QMetaObject FotoImportModel::staticMetaObject = { {
    QMetaObject::SuperData::link<QStandardItemModel::staticMetaObject>(),
    qt_meta_stringdata_FotoImportModel.data,
    qt_meta_data_FotoImportModel,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *FotoImportModel::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *FotoImportModel::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // Matching the own name is what distinguishes this class from a plain QStandardItemModel in a
    // cast by name.
    if (!strcmp(_clname, qt_meta_stringdata_FotoImportModel.stringdata0))
        return static_cast<void*>(this);
    return QStandardItemModel::qt_metacast(_clname);
}

int FotoImportModel::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QStandardItemModel::qt_metacall(_c, _id, _a);
    // Nothing is subtracted as there are no own methods, so a subclass continues with the number
    // the base class left.
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
