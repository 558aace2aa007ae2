/****************************************************************************
** Meta object code from reading C++ file 'FotoTableView.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/import/FotoTableView.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'FotoTableView.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives FotoTableView its Qt run-time type data and implements its two signals. A string table and
// an integer table describe the methods, and staticMetaObject ties them to the base class and to
// the static dispatcher. Emitting a signal packs its argument into a pointer array for
// QMetaObject::activate. Calls by number arrive through qt_metacall, which lets QTableView take
// its ids first and then uses qt_static_metacall. Method numbers 0 and 1 must agree in the integer
// table, the dispatcher and the signal bodies.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_FotoTableView_t {
    QByteArrayData data[7];
    char stringdata0[73];
};
// A header stores the distance from itself to its characters, which is why the size of idx headers
// is subtracted. With 24-byte headers, entry 1 at text offset 14 gets 7*24 + 14 - 24 = 158.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_FotoTableView_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_FotoTableView_t qt_meta_stringdata_FotoTableView = {
    {
QT_MOC_LITERAL(0, 0, 13), // "FotoTableView"
QT_MOC_LITERAL(1, 14, 18), // "rightButtonClicked"
QT_MOC_LITERAL(2, 33, 0), // ""
QT_MOC_LITERAL(3, 34, 12), // "QMouseEvent*"
QT_MOC_LITERAL(4, 47, 1), // "e"
QT_MOC_LITERAL(5, 49, 17), // "leftButtonClicked"
QT_MOC_LITERAL(6, 67, 5) // "event"

    },
    "FotoTableView\0rightButtonClicked\0\0"
    "QMouseEvent*\0e\0leftButtonClicked\0event"
};
#undef QT_MOC_LITERAL

// Method rows start at index 14, and two rows of five cells put the first parameter block at 24.
// One argument needs three cells (return type, argument type, argument name), so the next block
// starts at 27. 0x80000000 marks a type given by name through its string index, here 3 for
// "QMouseEvent*".
static const uint qt_meta_data_FotoTableView[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   24,    2, 0x06 /* Public */,
       5,    1,   27,    2, 0x06 /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    6,

       0        // eod
};

void FotoTableView::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<FotoTableView *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->rightButtonClicked((*reinterpret_cast< QMouseEvent*(*)>(_a[1]))); break;
        case 1: _t->leftButtonClicked((*reinterpret_cast< QMouseEvent*(*)>(_a[1]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (FotoTableView::*)(QMouseEvent * );
            // Both signals share one signature, so only the pointer value tells them apart. If
            // neither matches, *result keeps the value the caller put there.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&FotoTableView::rightButtonClicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (FotoTableView::*)(QMouseEvent * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&FotoTableView::leftButtonClicked)) {
                *result = 1;
                return;
            }
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject FotoTableView::staticMetaObject = { {
    QMetaObject::SuperData::link<QTableView::staticMetaObject>(),
    qt_meta_stringdata_FotoTableView.data,
    qt_meta_data_FotoTableView,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *FotoTableView::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *FotoTableView::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_FotoTableView.stringdata0))
        return static_cast<void*>(this);
    return QTableView::qt_metacast(_clname);
}

int FotoTableView::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class subtracts its own method count, so from here _id counts from 0 within this
    // class. A negative result means a base class has already handled the call.
    _id = QTableView::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        // Id 1 becomes -1, which reports it as handled, while id 5 becomes 3 and is left for a
        // derived class.
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 2)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void FotoTableView::rightButtonClicked(QMouseEvent * _t1)
{
    // Entry 0 is reserved for a return value and is null because the signal returns void. Entry 1
    // is the address of the pointer parameter, so the dispatcher has to dereference once to get
    // the QMouseEvent*.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void FotoTableView::leftButtonClicked(QMouseEvent * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
