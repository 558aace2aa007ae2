/****************************************************************************
** Meta object code from reading C++ file 'WelcomeDialog.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/settings/WelcomeDialog.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'WelcomeDialog.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives WelcomeDialog its Qt run-time type information and a call table for its 19 slots. The
// integer table refers to names in the string table, and staticMetaObject ties both to
// qt_static_metacall and to the meta-object of QDialog. A call by method number enters
// qt_metacall, which lets QDialog take its own numbers first and passes the rest to the switch in
// qt_static_metacall. The case numbers follow the row order of the slot table, so strings, rows
// and cases have to change together.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_WelcomeDialog_t {
    // One header per string in stringdata0. The size 363 is the last offset, 356, plus the 6
    // letters of "reject" and its terminating zero.
    QByteArrayData data[22];
    char stringdata0[363];
};
// The stored offset counts from the header itself, so the idx headers in front of it are
// subtracted. For idx 3 and ofs 33 it is offsetof(stringdata0) + 33 - 3 * sizeof(QByteArrayData),
// which holds because data is the first member.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_WelcomeDialog_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// Each ofs is the one before plus its len plus one zero byte: 14 + 17 + 1 gives 32. Entry 2 is the
// empty string that the slot rows use as their tag.
static const qt_meta_stringdata_WelcomeDialog_t qt_meta_stringdata_WelcomeDialog = {
    {
QT_MOC_LITERAL(0, 0, 13), // "WelcomeDialog"
QT_MOC_LITERAL(1, 14, 17), // "schnuppernClicked"
QT_MOC_LITERAL(2, 32, 0), // ""
QT_MOC_LITERAL(3, 33, 10), // "webClicked"
QT_MOC_LITERAL(4, 44, 17), // "einrichtenClicked"
QT_MOC_LITERAL(5, 62, 16), // "verwendenClicked"
QT_MOC_LITERAL(6, 79, 16), // "verbindenClicked"
QT_MOC_LITERAL(7, 96, 22), // "kursHinzufuegenClicked"
QT_MOC_LITERAL(8, 119, 20), // "kursEntfernenClicked"
QT_MOC_LITERAL(9, 140, 22), // "raumHinzufuegenClicked"
QT_MOC_LITERAL(10, 163, 20), // "raumEntfernenClicked"
QT_MOC_LITERAL(11, 184, 16), // "susImportClicked"
QT_MOC_LITERAL(12, 201, 17), // "fotoImportClicked"
QT_MOC_LITERAL(13, 219, 19), // "kursLineEditChanged"
QT_MOC_LITERAL(14, 239, 1), // "s"
QT_MOC_LITERAL(15, 241, 19), // "raumLineEditChanged"
QT_MOC_LITERAL(16, 261, 21), // "kursListWidgetChanged"
QT_MOC_LITERAL(17, 283, 21), // "raumListWidgetChanged"
QT_MOC_LITERAL(18, 305, 17), // "diesZeigenClicked"
QT_MOC_LITERAL(19, 323, 15), // "losGehtsPressed"
QT_MOC_LITERAL(20, 339, 16), // "abbrechenPressed"
QT_MOC_LITERAL(21, 356, 6) // "reject"

    },
    "WelcomeDialog\0schnuppernClicked\0\0"
    "webClicked\0einrichtenClicked\0"
    "verwendenClicked\0verbindenClicked\0"
    "kursHinzufuegenClicked\0kursEntfernenClicked\0"
    "raumHinzufuegenClicked\0raumEntfernenClicked\0"
    "susImportClicked\0fotoImportClicked\0"
    "kursLineEditChanged\0s\0raumLineEditChanged\0"
    "kursListWidgetChanged\0raumListWidgetChanged\0"
    "diesZeigenClicked\0losGehtsPressed\0"
    "abbrechenPressed\0reject"
};
#undef QT_MOC_LITERAL

// The header takes 14 integers, so the methods start at index 14, and 19 rows of 5 put the
// parameter section at 14 + 95 = 109. A slot without arguments uses one integer there, its return
// type. A slot taking a QString uses three: return type, argument type and the name index 14
// ("s"), hence the step from 120 to 123.
static const uint qt_meta_data_WelcomeDialog[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      19,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    0,  109,    2, 0x0a /* Public */,
       3,    0,  110,    2, 0x0a /* Public */,
       4,    0,  111,    2, 0x0a /* Public */,
       5,    0,  112,    2, 0x0a /* Public */,
       6,    0,  113,    2, 0x0a /* Public */,
       7,    0,  114,    2, 0x0a /* Public */,
       8,    0,  115,    2, 0x0a /* Public */,
       9,    0,  116,    2, 0x0a /* Public */,
      10,    0,  117,    2, 0x0a /* Public */,
      11,    0,  118,    2, 0x0a /* Public */,
      12,    0,  119,    2, 0x0a /* Public */,
      13,    1,  120,    2, 0x0a /* Public */,
      15,    1,  123,    2, 0x0a /* Public */,
      16,    1,  126,    2, 0x0a /* Public */,
      17,    1,  129,    2, 0x0a /* Public */,
      18,    0,  132,    2, 0x0a /* Public */,
      19,    0,  133,    2, 0x0a /* Public */,
      20,    0,  134,    2, 0x0a /* Public */,
      21,    0,  135,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   14,
    QMetaType::Void, QMetaType::QString,   14,
    QMetaType::Void, QMetaType::QString,   14,
    QMetaType::Void, QMetaType::QString,   14,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

void WelcomeDialog::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // static_cast does no run-time check, so the caller has to pass an object that really is a
        // WelcomeDialog.
        auto *_t = static_cast<WelcomeDialog *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->schnuppernClicked(); break;
        case 1: _t->webClicked(); break;
        case 2: _t->einrichtenClicked(); break;
        case 3: _t->verwendenClicked(); break;
        case 4: _t->verbindenClicked(); break;
        case 5: _t->kursHinzufuegenClicked(); break;
        case 6: _t->kursEntfernenClicked(); break;
        case 7: _t->raumHinzufuegenClicked(); break;
        case 8: _t->raumEntfernenClicked(); break;
        case 9: _t->susImportClicked(); break;
        case 10: _t->fotoImportClicked(); break;
        // _a[0] is reserved for a return value and _a[1] points to the first argument. The QString
        // stays owned by the caller and has to live until the slot returns.
        case 11: _t->kursLineEditChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 12: _t->raumLineEditChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 13: _t->kursListWidgetChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 14: _t->raumListWidgetChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 15: _t->diesZeigenClicked(); break;
        case 16: _t->losGehtsPressed(); break;
        case 17: _t->abbrechenPressed(); break;
        // QDialog declares reject() virtual, so this reaches the most derived override.
        case 18: _t->reject(); break;
        default: ;
        }
    }
}

// The link to QDialog is what lets qobject_cast and method lookup by name climb to the base
// classes.
QT_INIT_METAOBJECT const QMetaObject WelcomeDialog::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_WelcomeDialog.data,
    qt_meta_data_WelcomeDialog,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *WelcomeDialog::metaObject() const
{
    // An object can carry a dynamic meta-object installed at run time, which then takes precedence
    // over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *WelcomeDialog::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The string block begins with the class name and strcmp stops at its zero byte, so this
    // compares with "WelcomeDialog" alone.
    if (!strcmp(_clname, qt_meta_stringdata_WelcomeDialog.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int WelcomeDialog::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class subtracts its own method count first. A negative result means that QDialog or
    // one of its bases has already dealt with the call.
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 19)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracting the slot count tells a subclass what is left for it. Local number 5 runs
        // kursHinzufuegenClicked and returns -14, meaning handled, while 21 runs nothing here and
        // returns 2.
        _id -= 19;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // -1 reports that no argument type needs registering, as QString is built into the
        // meta-type system.
        if (_id < 19)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 19;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
