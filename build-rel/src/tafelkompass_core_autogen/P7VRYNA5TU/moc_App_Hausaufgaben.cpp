/****************************************************************************
** Meta object code from reading C++ file 'App_Hausaufgaben.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/hausaufgaben/App_Hausaufgaben.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'App_Hausaufgaben.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Supplies the Qt meta object for App_Hausaufgaben, which sits below AbstractTableApp and
// AbstractApp and adds nine slot entries but no signals. An incoming id is reduced level by level,
// and what is left in the range 0 to 8 selects a slot here. Some entries repeat slots that
// AbstractApp lists as well, so the same name and signature can be reached under two different
// ids.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_App_Hausaufgaben_t {
    // Must match the 18 literals, indexes 0 to 17.
    QByteArrayData data[18];
    // "data" starts at 195, so 195 + 4 + 1 = 200 bytes are needed.
    char stringdata0[200];
};
// The same self-relative offset scheme, bound to this struct. With 24-byte headers the text begins
// at 18 * 24 = 432, so entry 6 stores 432 + 71 - 144 = 359.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_App_Hausaufgaben_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// The strings include parameter names as well as method names; "id" at index 7 serves both
// updateData and openMailEdit.
static const qt_meta_stringdata_App_Hausaufgaben_t qt_meta_stringdata_App_Hausaufgaben = {
    {
QT_MOC_LITERAL(0, 0, 16), // "App_Hausaufgaben"
QT_MOC_LITERAL(1, 17, 15), // "buttonUpClicked"
QT_MOC_LITERAL(2, 33, 0), // ""
QT_MOC_LITERAL(3, 34, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 46, 6), // "button"
QT_MOC_LITERAL(5, 53, 17), // "buttonDownClicked"
QT_MOC_LITERAL(6, 71, 10), // "updateData"
QT_MOC_LITERAL(7, 82, 2), // "id"
QT_MOC_LITERAL(8, 85, 14), // "updateMailTray"
QT_MOC_LITERAL(9, 100, 14), // "diceWasClicked"
QT_MOC_LITERAL(10, 115, 14), // "trayWasClicked"
QT_MOC_LITERAL(11, 130, 15), // "closeRClickMenu"
QT_MOC_LITERAL(12, 146, 12), // "openMailEdit"
QT_MOC_LITERAL(13, 159, 7), // "appName"
QT_MOC_LITERAL(14, 167, 7), // "bereich"
QT_MOC_LITERAL(15, 175, 9), // "vorfallId"
QT_MOC_LITERAL(16, 185, 9), // "closeFlag"
QT_MOC_LITERAL(17, 195, 4) // "data"

    },
    "App_Hausaufgaben\0buttonUpClicked\0\0"
    "ButtonItem*\0button\0buttonDownClicked\0"
    "updateData\0id\0updateMailTray\0"
    "diceWasClicked\0trayWasClicked\0"
    "closeRClickMenu\0openMailEdit\0appName\0"
    "bereich\0vorfallId\0closeFlag\0data"
};
#undef QT_MOC_LITERAL

// Nine rows follow the 14 header values, so parameters start at 14 + 9 * 5 = 59. The list for
// openMailEdit begins at 77 and takes 13 values: the return type, six argument types and six name
// indexes.
static const uint qt_meta_data_App_Hausaufgaben[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       9,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,   59,    2, 0x0a /* Public */,
       5,    1,   62,    2, 0x0a /* Public */,
       6,    1,   65,    2, 0x0a /* Public */,
       6,    0,   68,    2, 0x2a /* Public | MethodCloned */,
       8,    0,   69,    2, 0x0a /* Public */,
       9,    1,   70,    2, 0x0a /* Public */,
      10,    1,   73,    2, 0x0a /* Public */,
      11,    0,   76,    2, 0x0a /* Public */,
      12,    6,   77,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,    7,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool, QMetaType::QStringList,    7,   13,   14,   15,   16,   17,

       0        // eod
};

// Expects an id already local to this class. As in AbstractTableApp, invocation is the one call
// kind handled, since there are no signals to resolve by pointer.
void App_Hausaufgaben::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<App_Hausaufgaben *>(_o);
        (void)_t;
        switch (_id) {
        // AbstractApp has an entry of the same signature under its local id 27. Connecting by name
        // on an App_Hausaufgaben finds this one, because the search starts at the most derived
        // class.
        case 0: _t->buttonUpClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 1: _t->buttonDownClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 2: _t->updateData((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // Clone of id 2 for callers that pass no id string; the default argument comes from this
        // class's declaration.
        case 3: _t->updateData(); break;
        case 4: _t->updateMailTray(); break;
        case 5: _t->diceWasClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 6: _t->trayWasClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 7: _t->closeRClickMenu(); break;
        // Six arguments occupy _a[1] to _a[6], with the bool at 5 and the string list at 6.
        // Changing their order in the header without regenerating this code would make the casts
        // read the wrong types.
        case 8: _t->openMailEdit((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5])),(*reinterpret_cast< QStringList(*)>(_a[6]))); break;
        default: ;
        }
    }
}

// Linking to AbstractTableApp completes the chain up to QObject, so the inherited methods stay
// visible to lookups on this class.
QT_INIT_METAOBJECT const QMetaObject App_Hausaufgaben::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractTableApp::staticMetaObject>(),
    qt_meta_stringdata_App_Hausaufgaben.data,
    qt_meta_data_App_Hausaufgaben,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *App_Hausaufgaben::metaObject() const
{
    // A meta object installed at run time again takes precedence over the static table.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Accepts the names of this class and its bases; an unknown name ends as a null result from
// QObject.
void *App_Hausaufgaben::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_App_Hausaufgaben.stringdata0))
        return static_cast<void*>(this);
    return AbstractTableApp::qt_metacast(_clname);
}

int App_Hausaufgaben::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // Takes off the ids of QObject, AbstractApp and AbstractTableApp in turn. If 52 is left after
    // QObject, it becomes 52 - 47 = 5, then 5 - 4 = 1, and runs buttonDownClicked here.
    _id = AbstractTableApp::qt_metacall(_c, _id, _a);
    // One of the base classes has already handled the call.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 9)
            qt_static_metacall(this, _c, _id, _a);
        // The 9 must equal the method count in the metadata, or ids of further derived classes
        // would be shifted.
        _id -= 9;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 9)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 9;
    }
    return _id;
}
// Ends the region in which deprecation warnings are disabled.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
