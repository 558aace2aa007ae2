/****************************************************************************
** Meta object code from reading C++ file 'App_Anwesenheit.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/anwesenheit/App_Anwesenheit.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'App_Anwesenheit.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Provides the run-time method table and call dispatch for App_Anwesenheit, which derives from
// AbstractTableApp. Seven entries are numbered, although two of them belong to updateData: one
// takes a QString and the other is its form without the argument. A call by number is offered to
// the base class first, and what remains is unpacked from a pointer array and sent to the matching
// slot. Strings, integers and dispatcher refer to each other by position, so they only work as one
// set.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_App_Anwesenheit_t {
    QByteArrayData data[14];
    // The final entry starts at 152 and has 36 characters, so with its terminator the block needs
    // 152 + 36 + 1 = 189 bytes. The length counts the full name in the text below, not the
    // shortened one in the entry's comment.
    char stringdata0[189];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_App_Anwesenheit_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_App_Anwesenheit_t qt_meta_stringdata_App_Anwesenheit = {
    {
QT_MOC_LITERAL(0, 0, 15), // "App_Anwesenheit"
QT_MOC_LITERAL(1, 16, 13), // "buttonClicked"
QT_MOC_LITERAL(2, 30, 0), // ""
QT_MOC_LITERAL(3, 31, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 43, 6), // "button"
QT_MOC_LITERAL(5, 50, 17), // "buttonDownClicked"
QT_MOC_LITERAL(6, 68, 18), // "toggleEinzelDoppel"
QT_MOC_LITERAL(7, 87, 5), // "dummy"
QT_MOC_LITERAL(8, 93, 10), // "updateData"
QT_MOC_LITERAL(9, 104, 2), // "id"
QT_MOC_LITERAL(10, 107, 24), // "updateEinzelDoppelButton"
QT_MOC_LITERAL(11, 132, 6), // "beginn"
QT_MOC_LITERAL(12, 139, 12), // "doppelstunde"
QT_MOC_LITERAL(13, 152, 36) // "setHasEinzelDoppelVorfallEdit..."

    },
    "App_Anwesenheit\0buttonClicked\0\0"
    "ButtonItem*\0button\0buttonDownClicked\0"
    "toggleEinzelDoppel\0dummy\0updateData\0"
    "id\0updateEinzelDoppelButton\0beginn\0"
    "doppelstunde\0setHasEinzelDoppelVorfallEditToFalse"
};
#undef QT_MOC_LITERAL

// Seven rows of five cells put the first parameter block at 14 + 35 = 49. Both updateData rows use
// name index 8, but one has a block of three cells at 58 and the other a single cell at 61. The
// flag 0x2a adds the cloned bit 0x20 to 0x0a, which marks an entry created by a default argument.
static const uint qt_meta_data_App_Anwesenheit[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       7,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,   49,    2, 0x0a /* Public */,
       5,    1,   52,    2, 0x0a /* Public */,
       6,    1,   55,    2, 0x0a /* Public */,
       8,    1,   58,    2, 0x0a /* Public */,
       8,    0,   61,    2, 0x2a /* Public | MethodCloned */,
      10,    2,   62,    2, 0x0a /* Public */,
      13,    0,   67,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    7,
    QMetaType::Void, QMetaType::QString,    9,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QTime, QMetaType::Bool,   11,   12,
    QMetaType::Void,

       0        // eod
};

void App_Anwesenheit::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<App_Anwesenheit *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->buttonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 1: _t->buttonDownClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 2: _t->toggleEinzelDoppel((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 3: _t->updateData((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // The short form has its own id so that a signal without arguments can be connected to it.
        // The call leaves the missing argument to the default in the declaration, and _a[1] is not
        // read.
        case 4: _t->updateData(); break;
        // QTime and bool are built-in meta types, so their ids stand directly in the integer table
        // and need no lookup by name.
        case 5: _t->updateEinzelDoppelButton((*reinterpret_cast< QTime(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 6: _t->setHasEinzelDoppelVorfallEditToFalse(); break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject App_Anwesenheit::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractTableApp::staticMetaObject>(),
    qt_meta_stringdata_App_Anwesenheit.data,
    qt_meta_data_App_Anwesenheit,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *App_Anwesenheit::metaObject() const
{
    // Being virtual, this returns the description of the object's real class even through a
    // QObject pointer.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *App_Anwesenheit::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_App_Anwesenheit.stringdata0))
        return static_cast<void*>(this);
    // The search climbs one class per call, so asking for AbstractTableApp or QObject by name is
    // answered further up the chain.
    return AbstractTableApp::qt_metacast(_clname);
}

int App_Anwesenheit::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = AbstractTableApp::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        // Only ids 0 to 6 belong to this class. The limit counts the cloned entry as well, so it
        // equals the 7 in the table header and not the number of distinct names.
        if (_id < 7)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 7;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // For its own methods the class answers -1, meaning that it offers no type id for their
        // arguments; ids from 7 up leave _a[0] untouched.
        if (_id < 7)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 7;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
