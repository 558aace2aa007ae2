/****************************************************************************
** Meta object code from reading C++ file 'AppButton.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/AppButton.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'AppButton.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Makes the signals and slots of AppButton known to Qt and implements the signal bodies. An
// emission packs its arguments into a pointer array and hands it to QMetaObject::activate, while a
// call by index travels the other way, through qt_metacall of ButtonItem and then into
// qt_static_metacall. The same dispatcher also registers pointer types used as arguments and turns
// a signal's member pointer into its index. Signals take indexes 0 to 4 and slots 5 to 9, and this
// numbering is shared by the tables, the switches and the emitters.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_AppButton_t {
    QByteArrayData data[19];
    // 243 + 21 characters + 1 terminator = 265 bytes, the end of the last string.
    char stringdata0[265];
};
// Builds a header whose offset is counted from the header itself, not from the start of the
// struct; hence idx headers are subtracted. With 24-byte headers the text begins at 19 * 24 = 456,
// so literal 5 gets 456 + 49 - 120 = 385. Its header lies at byte 120, and 120 + 385 = 505 is
// again 456 + 49.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_AppButton_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_AppButton_t qt_meta_stringdata_AppButton = {
    {
QT_MOC_LITERAL(0, 0, 9), // "AppButton"
QT_MOC_LITERAL(1, 10, 16), // "appClickedSignal"
QT_MOC_LITERAL(2, 27, 0), // ""
QT_MOC_LITERAL(3, 28, 10), // "AppButton*"
QT_MOC_LITERAL(4, 39, 9), // "appButton"
QT_MOC_LITERAL(5, 49, 16), // "appDoubleClicked"
QT_MOC_LITERAL(6, 66, 7), // "appName"
QT_MOC_LITERAL(7, 74, 19), // "pultPosChangeSignal"
QT_MOC_LITERAL(8, 94, 18), // "pultPositionSignal"
QT_MOC_LITERAL(9, 113, 4), // "ziel"
QT_MOC_LITERAL(10, 118, 17), // "appPositionSignal"
QT_MOC_LITERAL(11, 136, 11), // "clickedSlot"
QT_MOC_LITERAL(12, 148, 11), // "ButtonItem*"
QT_MOC_LITERAL(13, 160, 6), // "button"
QT_MOC_LITERAL(14, 167, 22), // "showPultPositionCursor"
QT_MOC_LITERAL(15, 190, 7), // "pultPos"
QT_MOC_LITERAL(16, 198, 22), // "hidePultPositionCursor"
QT_MOC_LITERAL(17, 221, 21), // "showAppPositionCursor"
QT_MOC_LITERAL(18, 243, 21) // "hideAppPositionCursor"

    },
    "AppButton\0appClickedSignal\0\0AppButton*\0"
    "appButton\0appDoubleClicked\0appName\0"
    "pultPosChangeSignal\0pultPositionSignal\0"
    "ziel\0appPositionSignal\0clickedSlot\0"
    "ButtonItem*\0button\0showPultPositionCursor\0"
    "pultPos\0hidePultPositionCursor\0"
    "showAppPositionCursor\0hideAppPositionCursor"
};
#undef QT_MOC_LITERAL

// The 10 methods start at word 14 and take 5 words each, so parameter data starts at 64. Signals
// must come first, because signalCount = 5 is what separates them from the slots. The flags
// combine access and kind: 0x06 is public (0x02) plus signal (0x04), and 0x0a is public plus slot
// (0x08). A method with two arguments needs 5 parameter words, as in the step from 73 to 78.
static const uint qt_meta_data_AppButton[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      10,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,   64,    2, 0x06 /* Public */,
       5,    1,   67,    2, 0x06 /* Public */,
       7,    1,   70,    2, 0x06 /* Public */,
       8,    2,   73,    2, 0x06 /* Public */,
      10,    2,   78,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      11,    1,   83,    2, 0x0a /* Public */,
      14,    1,   86,    2, 0x0a /* Public */,
      16,    0,   89,    2, 0x0a /* Public */,
      17,    1,   90,    2, 0x0a /* Public */,
      18,    0,   93,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString,    6,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, QMetaType::QString, QMetaType::Int,    6,    9,
    QMetaType::Void, QMetaType::QString, QMetaType::Int,    6,    9,

 // slots: parameters
    QMetaType::Void, 0x80000000 | 12,   13,
    QMetaType::Void, QMetaType::Int,   15,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   15,
    QMetaType::Void,

       0        // eod
};

void AppButton::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<AppButton *>(_o);
        (void)_t;
        switch (_id) {
        // Invoking a signal by index emits it, since its body calls QMetaObject::activate.
        case 0: _t->appClickedSignal((*reinterpret_cast< AppButton*(*)>(_a[1]))); break;
        case 1: _t->appDoubleClicked((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 2: _t->pultPosChangeSignal((*reinterpret_cast< AppButton*(*)>(_a[1]))); break;
        case 3: _t->pultPositionSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 4: _t->appPositionSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 5: _t->clickedSlot((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 6: _t->showPultPositionCursor((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 7: _t->hidePultPositionCursor(); break;
        case 8: _t->showAppPositionCursor((*reinterpret_cast< int(*)>(_a[1]))); break;
        case 9: _t->hideAppPositionCursor(); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        // Here _id selects the method, _a[1] points to the argument number and _a[0] receives the
        // type id. Methods without a case have no arguments or just built-in types such as QString
        // and int, so -1 is enough for them.
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 0:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< AppButton* >(); break;
            }
            break;
        case 2:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< AppButton* >(); break;
            }
            break;
        // The slot takes the base type ButtonItem*, so that pointer type is registered here and
        // not AppButton*.
        case 5:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Serves connections made with member pointers. If no signal matches, *result stays as the
        // caller set it, which lets Qt continue the search in the base class; a ButtonItem signal
        // reached through AppButton is resolved that way.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (AppButton::*)(AppButton * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppButton::appClickedSignal)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (AppButton::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppButton::appDoubleClicked)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (AppButton::*)(AppButton * );
            // This signal has the same signature as appClickedSignal, so the type alone cannot
            // tell them apart and the pointer values must be compared.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppButton::pultPosChangeSignal)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (AppButton::*)(QString , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppButton::pultPositionSignal)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (AppButton::*)(QString , int );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AppButton::appPositionSignal)) {
                *result = 4;
                return;
            }
        }
    }
}

// The link to ButtonItem makes inherited signals and slots reachable. The string and integer
// tables must be passed as a matching pair, because one indexes the other.
QT_INIT_METAOBJECT const QMetaObject AppButton::staticMetaObject = { {
    QMetaObject::SuperData::link<ButtonItem::staticMetaObject>(),
    qt_meta_stringdata_AppButton.data,
    qt_meta_data_AppButton,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *AppButton::metaObject() const
{
    // An object can carry its own run-time meta-object, and that one takes precedence over the
    // static description.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *AppButton::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    // The class name is the first string, so comparing from the start of the buffer stops at its
    // terminator and ignores the names that follow.
    if (!strcmp(_clname, qt_meta_stringdata_AppButton.stringdata0))
        return static_cast<void*>(this);
    return ButtonItem::qt_metacast(_clname);
}

int AppButton::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // ButtonItem has to go first because it removes its own 21 methods from the id. If 23 is left
    // after QGraphicsObject, ButtonItem returns 2, which selects pultPosChangeSignal here.
    _id = ButtonItem::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 10)
            qt_static_metacall(this, _c, _id, _a);
        // For id 2 this gives -8, which tells a derived class that nothing is left to do.
        _id -= 10;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 10)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 10;
    }
    return _id;
}

// SIGNAL 0
void AppButton::appClickedSignal(AppButton * _t1)
{
    // Entry 0 is null because the signal returns void. Entry 1 holds the address of the parameter,
    // so a receiver has to dereference once to get the AppButton pointer.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    // The index is local to AppButton; passing this class's staticMetaObject lets Qt add the
    // number of inherited signals.
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void AppButton::appDoubleClicked(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void AppButton::pultPosChangeSignal(AppButton * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void AppButton::pultPositionSignal(QString _t1, int _t2)
{
    // The order matches the signature: _a[1] is the QString and _a[2] the int, just as case 3 of
    // the dispatcher reads them.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void AppButton::appPositionSignal(QString _t1, int _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
// Ends the suppression of deprecation warnings begun at the top, so that it does not reach later
// code in the same translation unit.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
