/****************************************************************************
** Meta object code from reading C++ file 'FotoAssignNameDialog.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/import/FotoAssignNameDialog.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'FotoAssignNameDialog.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Connects FotoAssignNameDialog to Qt's signal and slot machinery. Numbers 0 and 1 are signals and
// 2 to 9 are slots, in the order in which the integer table lists them. Incoming calls run from
// qt_metacall through QDialog to qt_static_metacall, which unpacks the arguments and calls the
// method. Emitting a signal runs its body below, which passes the signal's number to
// QMetaObject::activate so that Qt can reach the connected receivers.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_FotoAssignNameDialog_t {
    QByteArrayData data[16];
    // The final string begins at 149 and is 9 characters long; with its terminator the pool ends
    // at 159.
    char stringdata0[159];
};
// Stores the distance from header to text instead of an address. The idx headers that precede this
// one are taken off again, because the distance starts at the header and not at the struct.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_FotoAssignNameDialog_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_FotoAssignNameDialog_t qt_meta_stringdata_FotoAssignNameDialog = {
    {
QT_MOC_LITERAL(0, 0, 20), // "FotoAssignNameDialog"
QT_MOC_LITERAL(1, 21, 10), // "yesClicked"
QT_MOC_LITERAL(2, 32, 0), // ""
QT_MOC_LITERAL(3, 33, 6), // "result"
QT_MOC_LITERAL(4, 40, 9), // "noClicked"
QT_MOC_LITERAL(5, 50, 7), // "setText"
QT_MOC_LITERAL(6, 58, 4), // "text"
QT_MOC_LITERAL(7, 63, 18), // "setInformativeText"
QT_MOC_LITERAL(8, 82, 11), // "setFotoText"
QT_MOC_LITERAL(9, 94, 9), // "setPixmap"
QT_MOC_LITERAL(10, 104, 1), // "p"
QT_MOC_LITERAL(11, 106, 9), // "jaClicked"
QT_MOC_LITERAL(12, 116, 11), // "neinClicked"
QT_MOC_LITERAL(13, 128, 12), // "indexChanged"
QT_MOC_LITERAL(14, 141, 7), // "ignored"
QT_MOC_LITERAL(15, 149, 9) // "styleThis"

    },
    "FotoAssignNameDialog\0yesClicked\0\0"
    "result\0noClicked\0setText\0text\0"
    "setInformativeText\0setFotoText\0setPixmap\0"
    "p\0jaClicked\0neinClicked\0indexChanged\0"
    "ignored\0styleThis"
};
#undef QT_MOC_LITERAL

// Ten rows of 5 numbers follow the 14 header numbers, so parameters begin at 64. The first signal
// has one argument and uses 3 numbers, which puts the next block at 67; that one has no arguments
// and uses a single number, giving 68. Adding a method shifts all these offsets.
static const uint qt_meta_data_FotoAssignNameDialog[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      10,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   64,    2, 0x06 /* Public */,
       4,    0,   67,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       5,    1,   68,    2, 0x0a /* Public */,
       7,    1,   71,    2, 0x0a /* Public */,
       8,    1,   74,    2, 0x0a /* Public */,
       9,    1,   77,    2, 0x0a /* Public */,
      11,    0,   80,    2, 0x0a /* Public */,
      12,    0,   81,    2, 0x0a /* Public */,
      13,    1,   82,    2, 0x0a /* Public */,
      15,    0,   85,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::QString,    6,
    QMetaType::Void, QMetaType::QString,    6,
    QMetaType::Void, QMetaType::QString,    6,
    QMetaType::Void, QMetaType::QPixmap,   10,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   14,
    QMetaType::Void,

       0        // eod
};

// Handles invoking a method and looking up a signal's number. Requests to register argument types
// are answered in qt_metacall instead.
void FotoAssignNameDialog::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<FotoAssignNameDialog *>(_o);
        (void)_t;
        switch (_id) {
        // The entry is read as a pointer to const QString, and the method is called with the
        // object it refers to.
        case 0: _t->yesClicked((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 1: _t->noClicked(); break;
        case 2: _t->setText((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 3: _t->setInformativeText((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 4: _t->setFotoText((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        // The caller must supply a QPixmap at this position; the cast does not check the type.
        case 5: _t->setPixmap((*reinterpret_cast< const QPixmap(*)>(_a[1]))); break;
        case 6: _t->jaClicked(); break;
        case 7: _t->neinClicked(); break;
        case 8: _t->indexChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 9: _t->styleThis(); break;
        // An unknown number is ignored without any report to the caller.
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Connections made with member function pointers use this branch to translate a signal
        // into its number. Slots are not listed, so a pointer to one leaves the result unchanged.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (FotoAssignNameDialog::*)(const QString & );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&FotoAssignNameDialog::yesClicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (FotoAssignNameDialog::*)();
            // The signature without parameters has its own _t, as member pointers of different
            // types cannot be compared directly.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&FotoAssignNameDialog::noClicked)) {
                *result = 1;
                return;
            }
        }
    }
}

// The two null entries at the end stand for related meta-objects and extra data, neither of which
// this class has.
QT_INIT_METAOBJECT const QMetaObject FotoAssignNameDialog::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_FotoAssignNameDialog.data,
    qt_meta_data_FotoAssignNameDialog,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *FotoAssignNameDialog::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *FotoAssignNameDialog::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The class name is the first string of the pool, so the start of the character array can be
    // compared as a normal C string.
    if (!strcmp(_clname, qt_meta_stringdata_FotoAssignNameDialog.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int FotoAssignNameDialog::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // Numbers arrive counted from the root of the class hierarchy, and QDialog subtracts the share
    // of the base classes.
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        // After the base share is gone, 0 to 9 belong to this class; 12 would skip the call and go
        // on as 2 to a subclass.
        if (_id < 10)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 10;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // All argument types here, QString and QPixmap, are built into Qt, so there is nothing to
        // register.
        if (_id < 10)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 10;
    }
    return _id;
}

// SIGNAL 0
void FotoAssignNameDialog::yesClicked(const QString & _t1)
{
    // _t1 is a reference, so the address is that of the emitter's own string and no copy is made
    // here.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void FotoAssignNameDialog::noClicked()
{
    // Without arguments or a return value there is nothing to pack, and a null array is enough.
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
