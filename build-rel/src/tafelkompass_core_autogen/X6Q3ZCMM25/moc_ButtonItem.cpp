/****************************************************************************
** Meta object code from reading C++ file 'ButtonItem.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/desk/ButtonItem.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'ButtonItem.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Connects ButtonItem, a QGraphicsObject, to Qt's signal and slot system and supplies the bodies
// of its signals. Names and signatures live in two constant tables that staticMetaObject publishes
// together with the dispatcher. Emitting a signal goes from its body to QMetaObject::activate,
// while indexed calls pass from qt_metacall through the base class to qt_static_metacall. Indexes
// 0 to 14 are signals and 15 to 20 are slots, including extra entries for methods callable with a
// default argument. The tables, the switches, the emitters and the limit of 21 all depend on this
// one numbering, so a change to it has to reach them all.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_ButtonItem_t {
    // One header per string, 25 in all; the integer table refers to names by their position in
    // this array.
    QByteArrayData data[25];
    // The last name starts at 365 and has 22 characters, so with its terminator the buffer ends at
    // 388.
    char stringdata0[388];
};
// The offset stored in a header is relative to that header, so the table needs no run-time
// pointers and can be constant data. With 24-byte headers the characters start at 25 * 24 = 600.
// Literal 16 has offset 234 and its header is at 384, which gives 600 + 234 - 384 = 450. A wrong
// idx would shift the text by a whole header.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_ButtonItem_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// Strings are stored once and shared: "button" (4) names the argument of all the signals, and
// "text" (16) serves four of them. The offset of each literal is the previous offset plus the
// previous length plus one, for example 216 + 17 + 1 = 234. Renaming an entry therefore moves all
// later offsets.
static const qt_meta_stringdata_ButtonItem_t qt_meta_stringdata_ButtonItem = {
    {
QT_MOC_LITERAL(0, 0, 10), // "ButtonItem"
QT_MOC_LITERAL(1, 11, 13), // "buttonClicked"
QT_MOC_LITERAL(2, 25, 0), // ""
QT_MOC_LITERAL(3, 26, 11), // "ButtonItem*"
QT_MOC_LITERAL(4, 38, 6), // "button"
QT_MOC_LITERAL(5, 45, 15), // "buttonUpClicked"
QT_MOC_LITERAL(6, 61, 17), // "buttonDownClicked"
QT_MOC_LITERAL(7, 79, 17), // "buttonNameClicked"
QT_MOC_LITERAL(8, 97, 19), // "buttonDoubleClicked"
QT_MOC_LITERAL(9, 117, 16), // "buttonHoverEnter"
QT_MOC_LITERAL(10, 134, 16), // "buttonHoverLeave"
QT_MOC_LITERAL(11, 151, 17), // "openButtonContext"
QT_MOC_LITERAL(12, 169, 14), // "openRClickMenu"
QT_MOC_LITERAL(13, 184, 18), // "buttonHasBeenMoved"
QT_MOC_LITERAL(14, 203, 12), // "shiftPressed"
QT_MOC_LITERAL(15, 216, 17), // "topItemTabPressed"
QT_MOC_LITERAL(16, 234, 4), // "text"
QT_MOC_LITERAL(17, 239, 19), // "topItemEnterPressed"
QT_MOC_LITERAL(18, 259, 20), // "bottomItemTabPressed"
QT_MOC_LITERAL(19, 280, 22), // "bottomItemEnterPressed"
QT_MOC_LITERAL(20, 303, 18), // "textItemTabPressed"
QT_MOC_LITERAL(21, 322, 20), // "textItemEnterPressed"
QT_MOC_LITERAL(22, 343, 15), // "signalizeButton"
QT_MOC_LITERAL(23, 359, 5), // "msecs"
QT_MOC_LITERAL(24, 365, 22) // "signalizeButtonPrivate"

    },
    "ButtonItem\0buttonClicked\0\0ButtonItem*\0"
    "button\0buttonUpClicked\0buttonDownClicked\0"
    "buttonNameClicked\0buttonDoubleClicked\0"
    "buttonHoverEnter\0buttonHoverLeave\0"
    "openButtonContext\0openRClickMenu\0"
    "buttonHasBeenMoved\0shiftPressed\0"
    "topItemTabPressed\0text\0topItemEnterPressed\0"
    "bottomItemTabPressed\0bottomItemEnterPressed\0"
    "textItemTabPressed\0textItemEnterPressed\0"
    "signalizeButton\0msecs\0signalizeButtonPrivate"
};
#undef QT_MOC_LITERAL

// Method entries fill 21 * 5 = 105 words after the 14-word header, so the first parameter block is
// at 119. One-argument methods take 3 words, two-argument methods 5 and those without arguments 1,
// which explains the steps 146 to 151 and 174 to 175. The flag 0x20 marks a cloned entry, a
// shorter call form made possible by a default argument; it reuses the name index, as with 13 and
// 22. The count of 15 signals includes the cloned one at index 10.
static const uint qt_meta_data_ButtonItem[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      21,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
      15,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,  119,    2, 0x06 /* Public */,
       5,    1,  122,    2, 0x06 /* Public */,
       6,    1,  125,    2, 0x06 /* Public */,
       7,    1,  128,    2, 0x06 /* Public */,
       8,    1,  131,    2, 0x06 /* Public */,
       9,    1,  134,    2, 0x06 /* Public */,
      10,    1,  137,    2, 0x06 /* Public */,
      11,    1,  140,    2, 0x06 /* Public */,
      12,    1,  143,    2, 0x06 /* Public */,
      13,    2,  146,    2, 0x06 /* Public */,
      13,    1,  151,    2, 0x26 /* Public | MethodCloned */,
      15,    2,  154,    2, 0x06 /* Public */,
      17,    2,  159,    2, 0x06 /* Public */,
      18,    2,  164,    2, 0x06 /* Public */,
      19,    2,  169,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      20,    0,  174,    2, 0x0a /* Public */,
      21,    0,  175,    2, 0x0a /* Public */,
      22,    1,  176,    2, 0x0a /* Public */,
      22,    0,  179,    2, 0x2a /* Public | MethodCloned */,
      24,    1,  180,    2, 0x0a /* Public */,
      24,    0,  183,    2, 0x2a /* Public | MethodCloned */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3, QMetaType::Bool,    4,   14,
    QMetaType::Void, 0x80000000 | 3,    4,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,   16,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,   16,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,   16,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,   16,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   23,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Int,   23,
    QMetaType::Void,

       0        // eod
};

// Handles three kinds of request, and the meaning of _a depends on _c: call arguments for an
// invocation, a result and an argument number for type registration, or a result and a member
// pointer for a signal lookup. Requests of other kinds fall through without effect.
void ButtonItem::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is unchecked, so _o must really be a ButtonItem. It happens inside this branch
        // because the other two requests concern the class and do not touch an instance.
        auto *_t = static_cast<ButtonItem *>(_o);
        (void)_t;
        switch (_id) {
        // Cases 0 to 14 emit signals, so a signal can itself be the target of a connection and
        // pass the event on. The pointer in _a[1] is the address of the argument, hence the cast
        // to ButtonItem** followed by a dereference.
        case 0: _t->buttonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 1: _t->buttonUpClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 2: _t->buttonDownClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 3: _t->buttonNameClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 4: _t->buttonDoubleClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 5: _t->buttonHoverEnter((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 6: _t->buttonHoverLeave((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 7: _t->openButtonContext((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 8: _t->openRClickMenu((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 9: _t->buttonHasBeenMoved((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        // The short form of buttonHasBeenMoved leaves out shiftPressed. The call ends in the same
        // signal body as case 9, with the default value filled in by the C++ declaration, so
        // receivers see an emission of signal 9.
        case 10: _t->buttonHasBeenMoved((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 11: _t->topItemTabPressed((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 12: _t->topItemEnterPressed((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 13: _t->bottomItemTabPressed((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        case 14: _t->bottomItemEnterPressed((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        // From here on the cases are slots; these two take no arguments, so _a is not read.
        case 15: _t->textItemTabPressed(); break;
        case 16: _t->textItemEnterPressed(); break;
        case 17: _t->signalizeButton((*reinterpret_cast< int(*)>(_a[1]))); break;
        // Index 18 exists so that a caller with no msecs value can still reach the slot; its
        // default comes from the declaration.
        case 18: _t->signalizeButton(); break;
        case 19: _t->signalizeButtonPrivate((*reinterpret_cast< int(*)>(_a[1]))); break;
        // As with index 18, the default for msecs applies, here for signalizeButtonPrivate.
        case 20: _t->signalizeButtonPrivate(); break;
        default: ;
        }
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        switch (_id) {
        // Methods without a case here, the slots 15 to 20, have no arguments or an int, which Qt
        // already knows. The value -1 reports that no type id is supplied.
        default: *reinterpret_cast<int*>(_a[0]) = -1; break;
        case 0:
            // The argument number is zero-based and does not count the return value, so 0 is the
            // ButtonItem pointer that sits at _a[1] in an invocation.
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 1:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 2:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 3:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 4:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 5:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 6:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 7:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 8:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 9:
            // Argument 1 of this signal is a bool, a built-in type, so asking for it yields -1
            // while argument 0 yields the registered pointer type.
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 10:
            // The cloned signal has its own case because its index can be queried separately from
            // 9.
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 11:
            // In this signal and the three after it, argument 1 is a QString and needs no
            // registration, so it takes the default branch.
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 12:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 13:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        case 14:
            switch (*reinterpret_cast<int*>(_a[1])) {
            default: *reinterpret_cast<int*>(_a[0]) = -1; break;
            case 0:
                *reinterpret_cast<int*>(_a[0]) = qRegisterMetaType< ButtonItem* >(); break;
            }
            break;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Translates a member pointer into a local signal index, as needed by connections written
        // with &ButtonItem::signal. The candidates are tested one after another and the first
        // match ends the search. Slots are not listed, because this lookup concerns the sending
        // side. Without a match *result is left alone, so the caller must have set it beforehand.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            // Nine signals share this signature, so the match rests on comparing the pointer
            // values. The number written on success must equal the index used by the signal's own
            // call to activate.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonClicked)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonUpClicked)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonDownClicked)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonNameClicked)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonDoubleClicked)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonHoverEnter)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonHoverLeave)) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::openButtonContext)) {
                *result = 7;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::openRClickMenu)) {
                *result = 8;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * , bool );
            // The member pointer type carries both parameters, since a default argument is not
            // part of a function's type. One C++ function thus stands behind indexes 9 and 10, and
            // a lookup gives 9.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::buttonHasBeenMoved)) {
                *result = 9;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * , QString );
            // The result jumps from 9 to 11 because index 10 belongs to the cloned entry, which
            // has no function of its own. Numbering these signals without the gap would connect
            // receivers to the wrong signal.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::topItemTabPressed)) {
                *result = 11;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::topItemEnterPressed)) {
                *result = 12;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::bottomItemTabPressed)) {
                *result = 13;
                return;
            }
        }
        {
            using _t = void (ButtonItem::*)(ButtonItem * , QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&ButtonItem::bottomItemEnterPressed)) {
                *result = 14;
                return;
            }
        }
    }
}

// Links this class to QGraphicsObject, which is how lookups continue into inherited methods when
// nothing matches here. The function pointer lets Qt call the dispatcher directly, without going
// through the virtual qt_metacall. The remaining null pointers mean that no related meta-objects
// or extra data are attached.
QT_INIT_METAOBJECT const QMetaObject ButtonItem::staticMetaObject = { {
    QMetaObject::SuperData::link<QGraphicsObject::staticMetaObject>(),
    qt_meta_stringdata_ButtonItem.data,
    qt_meta_data_ButtonItem,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *ButtonItem::metaObject() const
{
    // Being virtual, this reports the description of the object's real class, for example that of
    // AppButton when called through a ButtonItem pointer. A meta-object attached at run time is
    // preferred over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *ButtonItem::qt_metacast(const char *_clname)
{
    // The null test has to come first, because strcmp may not be given a null pointer.
    if (!_clname) return nullptr;
    // Only an exact, case-sensitive match of the class name counts. The buffer can be used
    // directly since "ButtonItem" is stored at offset 0 with its own terminator.
    if (!strcmp(_clname, qt_meta_stringdata_ButtonItem.stringdata0))
        return static_cast<void*>(this);
    // QGraphicsObject derives from both QObject and QGraphicsItem, whose parts lie at different
    // addresses in the object. Leaving the other names to the base class lets it return the
    // pointer that fits the requested type.
    return QGraphicsObject::qt_metacast(_clname);
}

// Virtual entry point for calls by absolute index. Each class in the chain takes its own range and
// passes on the rest, so the id shrinks on the way from the base to the most derived class.
int ButtonItem::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QGraphicsObject::qt_metacall(_c, _id, _a);
    // The call was completed in a base class; going on would run a second, unrelated method.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        // Ids from 21 upwards belong to a derived class and must not be dispatched here. After the
        // base class an id of 17 runs signalizeButton(int), whereas 21 is left for the first
        // method of a subclass.
        if (_id < 21)
            qt_static_metacall(this, _c, _id, _a);
        // The subtraction happens in both cases: 17 becomes -4 and signals completion, while 21
        // becomes 0 for the subclass. The number must equal the method count in the integer table.
        _id -= 21;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Unlike an invocation, this request merely asks for a type id, but it uses the same id
        // ranges and therefore needs the same limit and subtraction.
        if (_id < 21)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 21;
    }
    // Requests of other kinds arrive here with the id as the base class returned it.
    return _id;
}

// SIGNAL 0
void ButtonItem::buttonClicked(ButtonItem * _t1)
{
    // The array holds addresses of this function's own parameters, so it is valid only until the
    // function returns. Direct receivers read it during activate, and queued ones get copies made
    // by type id. For a ButtonItem pointer only the pointer is copied, so the button must still
    // exist when a queued receiver runs. std::addressof yields the real address even for types
    // that overload operator&.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    // Direct connections run before this call returns, so a slot may already have changed the
    // button when the emitter continues. The index 0 is relative to ButtonItem and is combined
    // with the class's staticMetaObject, which keeps it correct for objects of derived classes
    // too.
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void ButtonItem::buttonUpClicked(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void ButtonItem::buttonDownClicked(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void ButtonItem::buttonNameClicked(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void ButtonItem::buttonDoubleClicked(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}

// SIGNAL 5
void ButtonItem::buttonHoverEnter(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 5, _a);
}

// SIGNAL 6
void ButtonItem::buttonHoverLeave(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 6, _a);
}

// SIGNAL 7
void ButtonItem::openButtonContext(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 7, _a);
}

// SIGNAL 8
void ButtonItem::openRClickMenu(ButtonItem * _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 8, _a);
}

// SIGNAL 9
void ButtonItem::buttonHasBeenMoved(ButtonItem * _t1, bool _t2)
{
    // Two arguments need three entries, with the unused return value in front. The bool is passed
    // by address like the pointer, matching the bool read from _a[2] in case 9.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // An emission that leaves out shiftPressed also comes through here, so index 10 is never
    // activated by a body of its own.
    QMetaObject::activate(this, &staticMetaObject, 9, _a);
}

// SIGNAL 11
void ButtonItem::topItemTabPressed(ButtonItem * _t1, QString _t2)
{
    // The QString is a by-value parameter, so its address refers to this function's copy and stays
    // valid even if a receiver changes the text it came from.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // The index is 11 although this is the eleventh signal body, which would suggest 10 when
    // counting from 0; the cloned entry takes up that place.
    QMetaObject::activate(this, &staticMetaObject, 11, _a);
}

// SIGNAL 12
void ButtonItem::topItemEnterPressed(ButtonItem * _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 12, _a);
}

// SIGNAL 13
void ButtonItem::bottomItemTabPressed(ButtonItem * _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 13, _a);
}

// SIGNAL 14
void ButtonItem::bottomItemEnterPressed(ButtonItem * _t1, QString _t2)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // This is the highest signal index, one below the signalCount of 15; the slots follow directly
    // at 15.
    QMetaObject::activate(this, &staticMetaObject, 14, _a);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
