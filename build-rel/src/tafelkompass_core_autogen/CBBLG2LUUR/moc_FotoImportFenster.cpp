/****************************************************************************
** Meta object code from reading C++ file 'FotoImportFenster.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/import/FotoImportFenster.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'FotoImportFenster.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Describes the signals and slots of FotoImportFenster to Qt and carries out calls to them by
// number. Numbers 0 and 1 are the signals, 2 to 12 the slots. A call passes through QDialog's
// qt_metacall before the class's own switch unpacks the arguments and runs the method. Besides
// calls, the static function registers QItemSelection on request and finds the number of a signal
// from its member pointer. The two signals carry no data, so their bodies merely report their
// number to QMetaObject::activate.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_FotoImportFenster_t {
    QByteArrayData data[24];
    // The pool ends with 8 characters from 312 on and a terminator, hence 321.
    char stringdata0[321];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_FotoImportFenster_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// The order of the headers is significant: the integer table refers to strings by position, so
// moving one entry would rename methods or types.
static const qt_meta_stringdata_FotoImportFenster_t qt_meta_stringdata_FotoImportFenster = {
    {
QT_MOC_LITERAL(0, 0, 17), // "FotoImportFenster"
QT_MOC_LITERAL(1, 18, 10), // "updateData"
QT_MOC_LITERAL(2, 29, 0), // ""
QT_MOC_LITERAL(3, 30, 13), // "isBeingClosed"
QT_MOC_LITERAL(4, 44, 26), // "showUnknownFotosWasChanged"
QT_MOC_LITERAL(5, 71, 4), // "show"
QT_MOC_LITERAL(6, 76, 21), // "tableSelectionChanged"
QT_MOC_LITERAL(7, 98, 14), // "QItemSelection"
QT_MOC_LITERAL(8, 113, 8), // "selected"
QT_MOC_LITERAL(9, 122, 10), // "deselected"
QT_MOC_LITERAL(10, 133, 14), // "selectAllTable"
QT_MOC_LITERAL(11, 148, 15), // "tableWasClicked"
QT_MOC_LITERAL(12, 164, 11), // "QModelIndex"
QT_MOC_LITERAL(13, 176, 5), // "index"
QT_MOC_LITERAL(14, 182, 10), // "importData"
QT_MOC_LITERAL(15, 193, 23), // "tableViewWasLeftClicked"
QT_MOC_LITERAL(16, 217, 12), // "QMouseEvent*"
QT_MOC_LITERAL(17, 230, 1), // "e"
QT_MOC_LITERAL(18, 232, 24), // "tableViewWasRightClicked"
QT_MOC_LITERAL(19, 257, 9), // "styleThis"
QT_MOC_LITERAL(20, 267, 20), // "helpButtonWasClicked"
QT_MOC_LITERAL(21, 288, 6), // "reDraw"
QT_MOC_LITERAL(22, 295, 16), // "kursComboChanged"
QT_MOC_LITERAL(23, 312, 8) // "kursName"

    },
    "FotoImportFenster\0updateData\0\0"
    "isBeingClosed\0showUnknownFotosWasChanged\0"
    "show\0tableSelectionChanged\0QItemSelection\0"
    "selected\0deselected\0selectAllTable\0"
    "tableWasClicked\0QModelIndex\0index\0"
    "importData\0tableViewWasLeftClicked\0"
    "QMouseEvent*\0e\0tableViewWasRightClicked\0"
    "styleThis\0helpButtonWasClicked\0reDraw\0"
    "kursComboChanged\0kursName"
};
#undef QT_MOC_LITERAL

// With 13 rows of 5 numbers the parameters begin at 14 + 65 = 79. The slot with two arguments sits
// at 84 and uses 5 numbers, one for the return type, two for types and two for names, so the next
// starts at 89. QItemSelection, QModelIndex and QMouseEvent* are given by name through the bit
// 0x80000000, with strings 7, 12 and 16.
static const uint qt_meta_data_FotoImportFenster[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      13,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   79,    2, 0x06 /* Public */,
       3,    0,   80,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       4,    1,   81,    2, 0x0a /* Public */,
       6,    2,   84,    2, 0x0a /* Public */,
      10,    0,   89,    2, 0x0a /* Public */,
      11,    1,   90,    2, 0x0a /* Public */,
      14,    0,   93,    2, 0x0a /* Public */,
      15,    1,   94,    2, 0x0a /* Public */,
      18,    1,   97,    2, 0x0a /* Public */,
      19,    0,  100,    2, 0x0a /* Public */,
      20,    0,  101,    2, 0x0a /* Public */,
      21,    0,  102,    2, 0x0a /* Public */,
      22,    1,  103,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::Bool,    5,
    QMetaType::Void, 0x80000000 | 7, 0x80000000 | 7,    8,    9,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 12,   13,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 16,   17,
    QMetaType::Void, 0x80000000 | 16,   17,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   23,

       0        // eod
};

// What _a contains depends on _c: arguments for a call, a position and a result for type
// registration, a member pointer and a result for the signal lookup.
void FotoImportFenster::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<FotoImportFenster *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->updateData(); break;
        case 1: _t->isBeingClosed(); break;
        case 2: _t->showUnknownFotosWasChanged((*reinterpret_cast< bool(*)>(_a[1]))); break;
        // Both selections are read in declaration order, selected from _a[1] and deselected from
        // _a[2].
        case 3: _t->tableSelectionChanged((*reinterpret_cast< const QItemSelection(*)>(_a[1])),(*reinterpret_cast< const QItemSelection(*)>(_a[2]))); break;
        case 4: _t->selectAllTable(); break;
        case 5: _t->tableWasClicked((*reinterpret_cast< const QModelIndex(*)>(_a[1]))); break;
        case 6: _t->importData(); break;
        // The argument is itself a pointer, so _a[1] points to a QMouseEvent* and is dereferenced
        // once to get it.
        case 7: _t->tableViewWasLeftClicked((*reinterpret_cast< QMouseEvent*(*)>(_a[1]))); break;
        case 8: _t->tableViewWasRightClicked((*reinterpret_cast< QMouseEvent*(*)>(_a[1]))); break;
        case 9: _t->styleThis(); break;
        case 10: _t->helpButtonWasClicked(); break;
        case 11: _t->reDraw(); break;
        case 12: _t->kursComboChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        // Methods other than number 3 get -1, including 5, 7 and 8, whose arguments are also typed
        // by name in the table.
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 3:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            // Falls through on purpose, since both arguments have the same type.
            case 1:
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< QItemSelection >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Points at the caller's integer, which is written only on a match.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (FotoImportFenster::*)();
            // Both signals have the same signature, so the comparison of the function pointers
            // alone tells them apart.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&FotoImportFenster::updateData)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (FotoImportFenster::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&FotoImportFenster::isBeingClosed)) {
                *result = 1;
                return;
            }
        }
    }
}

// Built from constant addresses, so the object needs no code to fill it before it is used.
QT_INIT_METAOBJECT const QMetaObject FotoImportFenster::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_FotoImportFenster.data,
    qt_meta_data_FotoImportFenster,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *FotoImportFenster::metaObject() const
{
    // The dynamic variant covers objects whose meta-object was replaced at run time; otherwise the
    // shared static one is returned.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *FotoImportFenster::qt_metacast(const char *_clname)
{
    // A null name gives a null result here, before strcmp could read through it.
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_FotoImportFenster.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int FotoImportFenster::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The returned number replaces the original one, and the checks below rely on this reduced
    // value.
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 13)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 13;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Forwarded, unlike an immediate -1, because the static function can register
        // QItemSelection for method 3.
        if (_id < 13)
            qt_static_metacall(this, _c, _id, _a);
        // Has to equal the method count in the table. With 13, the last slot 12 turns into -1,
        // which tells a subclass that the call is finished.
        _id -= 13;
    }
    return _id;
}

// SIGNAL 0
void FotoImportFenster::updateData()
{
    // The 0 is local to this class; activate adds the base class signals with the help of
    // staticMetaObject.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void FotoImportFenster::isBeingClosed()
{
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
