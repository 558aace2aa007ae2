/****************************************************************************
** Meta object code from reading C++ file 'ListModelHausaufgaben.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/hausaufgaben/ListModelHausaufgaben.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ListModelHausaufgaben.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives ListModelHausaufgaben its Qt run-time identity without adding signals, slots or properties
// of its own. A string block and an integer table feed staticMetaObject, which chains to that of
// VorfallListModel. Class-name casts are tested here first and then passed up, while method calls
// go straight to the base class and come back with whatever id it leaves.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_ListModelHausaufgaben_t {
    QByteArrayData data[1];
    // 21 characters of the class name plus the closing zero.
    char stringdata0[22];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_ListModelHausaufgaben_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_ListModelHausaufgaben_t qt_meta_stringdata_ListModelHausaufgaben = {
    {
QT_MOC_LITERAL(0, 0, 21) // "ListModelHausaufgaben"

    },
    "ListModelHausaufgaben"
};
#undef QT_MOC_LITERAL

// The fourteen header integers announce no methods, so no rows follow and the end mark sits at
// index 14.
static const uint qt_meta_data_ListModelHausaufgaben[] = {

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

// Has nothing to dispatch, as the table lists no methods; the casts to void only silence
// unused-parameter warnings.
void ListModelHausaufgaben::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

QT_INIT_METAOBJECT const QMetaObject ListModelHausaufgaben::staticMetaObject = { {
    QMetaObject::SuperData::link<VorfallListModel::staticMetaObject>(),
    qt_meta_stringdata_ListModelHausaufgaben.data,
    qt_meta_data_ListModelHausaufgaben,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *ListModelHausaufgaben::metaObject() const
{
    // A dynamic meta object, such as QML may install, takes precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ListModelHausaufgaben::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_ListModelHausaufgaben.stringdata0))
        return static_cast<void*>(this);
    return VorfallListModel::qt_metacast(_clname);
}

int ListModelHausaufgaben::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // No id range is subtracted after the base call, because this class adds no methods.
    _id = VorfallListModel::qt_metacall(_c, _id, _a);
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
