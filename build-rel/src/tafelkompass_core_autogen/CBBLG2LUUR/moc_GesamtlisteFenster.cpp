/****************************************************************************
** Meta object code from reading C++ file 'GesamtlisteFenster.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/import/GesamtlisteFenster.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'GesamtlisteFenster.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Connects the dialog GesamtlisteFenster to Qt's signal, slot and type-query machinery. Its
// sixteen methods are numbered with the two signals first and the fourteen slots after them, and
// the integer table, the dispatcher and the signal bodies all rely on that numbering. A call by
// number passes through QDialog, then qt_metacall, then qt_static_metacall, which unpacks the
// arguments and calls the member. Signals go the other way, from their bodies here into
// QMetaObject::activate. The dispatcher also supplies the type id for QItemSelection arguments and
// finds the number of a signal from its member pointer.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_GesamtlisteFenster_t {
    QByteArrayData data[26];
    // The size must cover the last string and its terminator: "styleThis" starts at 348 and has 9
    // characters, so 348 + 9 + 1 = 358.
    char stringdata0[358];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_GesamtlisteFenster_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_GesamtlisteFenster_t qt_meta_stringdata_GesamtlisteFenster = {
    {
QT_MOC_LITERAL(0, 0, 18), // "GesamtlisteFenster"
QT_MOC_LITERAL(1, 19, 11), // "susSelected"
QT_MOC_LITERAL(2, 31, 0), // ""
QT_MOC_LITERAL(3, 32, 6), // "idList"
QT_MOC_LITERAL(4, 39, 13), // "isBeingClosed"
QT_MOC_LITERAL(5, 53, 13), // "klassenFilter"
QT_MOC_LITERAL(6, 67, 11), // "namenFilter"
QT_MOC_LITERAL(7, 79, 15), // "namenFilterEnde"
QT_MOC_LITERAL(8, 95, 14), // "vornamenFilter"
QT_MOC_LITERAL(9, 110, 18), // "vornamenFilterEnde"
QT_MOC_LITERAL(10, 129, 21), // "tableSelectionChanged"
QT_MOC_LITERAL(11, 151, 14), // "QItemSelection"
QT_MOC_LITERAL(12, 166, 8), // "selected"
QT_MOC_LITERAL(13, 175, 10), // "deselected"
QT_MOC_LITERAL(14, 186, 14), // "selectAllTable"
QT_MOC_LITERAL(15, 201, 15), // "tableWasClicked"
QT_MOC_LITERAL(16, 217, 11), // "QModelIndex"
QT_MOC_LITERAL(17, 229, 10), // "proxyIndex"
QT_MOC_LITERAL(18, 240, 10), // "importData"
QT_MOC_LITERAL(19, 251, 23), // "tableViewWasLeftClicked"
QT_MOC_LITERAL(20, 275, 12), // "QMouseEvent*"
QT_MOC_LITERAL(21, 288, 1), // "e"
QT_MOC_LITERAL(22, 290, 24), // "tableViewWasRightClicked"
QT_MOC_LITERAL(23, 315, 25), // "tableViewWasDoubleClicked"
QT_MOC_LITERAL(24, 341, 6), // "reDraw"
QT_MOC_LITERAL(25, 348, 9) // "styleThis"

    },
    "GesamtlisteFenster\0susSelected\0\0idList\0"
    "isBeingClosed\0klassenFilter\0namenFilter\0"
    "namenFilterEnde\0vornamenFilter\0"
    "vornamenFilterEnde\0tableSelectionChanged\0"
    "QItemSelection\0selected\0deselected\0"
    "selectAllTable\0tableWasClicked\0"
    "QModelIndex\0proxyIndex\0importData\0"
    "tableViewWasLeftClicked\0QMouseEvent*\0"
    "e\0tableViewWasRightClicked\0"
    "tableViewWasDoubleClicked\0reDraw\0"
    "styleThis"
};
#undef QT_MOC_LITERAL

// Sixteen rows of five cells after the 14 header cells put the parameter blocks at 14 + 80 = 94. A
// block takes 1 + 2 * argc cells: tableSelectionChanged has two arguments and starts at 103, so
// selectAllTable starts at 108. Inside a block the types come first and the name indexes follow,
// as in 11, 11, 12, 13. The first two rows are the signals because signalCount counts from the
// start of the method list.
static const uint qt_meta_data_GesamtlisteFenster[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      16,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   94,    2, 0x06 /* Public */,
       4,    0,   97,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       5,    0,   98,    2, 0x0a /* Public */,
       6,    0,   99,    2, 0x0a /* Public */,
       7,    0,  100,    2, 0x0a /* Public */,
       8,    0,  101,    2, 0x0a /* Public */,
       9,    0,  102,    2, 0x0a /* Public */,
      10,    2,  103,    2, 0x0a /* Public */,
      14,    0,  108,    2, 0x0a /* Public */,
      15,    1,  109,    2, 0x0a /* Public */,
      18,    0,  112,    2, 0x0a /* Public */,
      19,    1,  113,    2, 0x0a /* Public */,
      22,    1,  116,    2, 0x0a /* Public */,
      23,    1,  119,    2, 0x0a /* Public */,
      24,    0,  122,    2, 0x0a /* Public */,
      25,    0,  123,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QStringList,    3,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 11, 0x80000000 | 11,   12,   13,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 16,   17,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 20,   21,
    QMetaType::Void, 0x80000000 | 20,   21,
    QMetaType::Void, 0x80000000 | 16,   17,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void GesamtlisteFenster::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<GesamtlisteFenster *>(_o);
        (void)_t;
        // The case numbers are the row positions in the integer table. Adding or reordering a
        // signal or slot in the header shifts them, so the table and this switch have to be
        // regenerated together.
        switch (_id) {
        case 0: _t->susSelected((*reinterpret_cast< const QStringList(*)>(_a[1]))); break;
        case 1: _t->isBeingClosed(); break;
        case 2: _t->klassenFilter(); break;
        case 3: _t->namenFilter(); break;
        case 4: _t->namenFilterEnde(); break;
        case 5: _t->vornamenFilter(); break;
        case 6: _t->vornamenFilterEnde(); break;
        // Arguments begin at _a[1] because _a[0] belongs to the return value. Each entry points to
        // an argument, and the cast must name the exact type the caller stored, since nothing
        // checks it at run time.
        case 7: _t->tableSelectionChanged((*reinterpret_cast< const QItemSelection(*)>(_a[1])),(*reinterpret_cast< const QItemSelection(*)>(_a[2]))); break;
        case 8: _t->selectAllTable(); break;
        case 9: _t->tableWasClicked((*reinterpret_cast< const QModelIndex(*)>(_a[1]))); break;
        case 10: _t->importData(); break;
        case 11: _t->tableViewWasLeftClicked((*reinterpret_cast< QMouseEvent*(*)>(_a[1]))); break;
        case 12: _t->tableViewWasRightClicked((*reinterpret_cast< QMouseEvent*(*)>(_a[1]))); break;
        case 13: _t->tableViewWasDoubleClicked((*reinterpret_cast< const QModelIndex(*)>(_a[1]))); break;
        case 14: _t->reDraw(); break;
        case 15: _t->styleThis(); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Here _a[0] receives a type id and _a[1] points to an argument position, not to an
        // argument value. The answer -1 says that no type id is offered for that argument.
        switch (_id) {
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 7:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            // Positions 0 and 1 of tableSelectionChanged are both QItemSelection, so they share
            // one registration. Qt needs such an id to copy the argument when a connection is
            // queued.
            case 1:
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< QItemSelection >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (GesamtlisteFenster::*)(const QStringList & );
            // Lets a connection made with a member pointer find the signal's local number. The
            // static_cast fixes the signature, so the right overload would be chosen if the name
            // had several.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&GesamtlisteFenster::susSelected)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (GesamtlisteFenster::*)();
            // Only signals are compared in this branch, so the pointer of a slot such as reDraw
            // leaves *result unchanged.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&GesamtlisteFenster::isBeingClosed)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject GesamtlisteFenster::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_GesamtlisteFenster.data,
    qt_meta_data_GesamtlisteFenster,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *GesamtlisteFenster::metaObject() const
{
    // An object can carry its own dynamic meta object, which then takes precedence over the static
    // one shared by the class.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *GesamtlisteFenster::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The class name is the first entry in the text block, and strcmp stops at its terminator, so
    // the strings behind it play no part in the comparison.
    if (!strcmp(_clname, qt_meta_stringdata_GesamtlisteFenster.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int GesamtlisteFenster::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QDialog must go first because inherited methods hold the lower ids. What it returns is the
    // id relative to this class, or a negative number if the call is finished.
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 16)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 16;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Unlike an answer of plain -1, this forwards to the dispatcher, because method 7 has
        // argument types that can be registered.
        if (_id < 16)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracting the full count turns the ids 0 to 15 into -16 to -1, so callers see them as
        // handled; 16 becomes 0, the first id of a derived class.
        _id -= 16;
    }
    return _id;
}

// SIGNAL 0
void GesamtlisteFenster::susSelected(const QStringList & _t1)
{
    // The const is cast away only because the array holds void pointers; the dispatcher reads the
    // list back as const QStringList. The entry refers to the caller's list, which has to stay
    // alive until activate returns.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void GesamtlisteFenster::isBeingClosed()
{
    // With no arguments and no return value there is nothing to pack, and case 1 of the dispatcher
    // does not read _a, so a null array is enough.
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
