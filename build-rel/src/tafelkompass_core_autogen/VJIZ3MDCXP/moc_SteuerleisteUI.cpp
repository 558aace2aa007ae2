/****************************************************************************
** Meta object code from reading C++ file 'SteuerleisteUI.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/app/SteuerleisteUI.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'SteuerleisteUI.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives SteuerleisteUI its Qt meta-object and the bodies of its nine signals. An emitted signal
// packs the addresses of its arguments into an array and hands it to QMetaObject::activate with
// its local number, and Qt then runs the connected receivers. In the other direction, a call by
// number passes through qt_metacall, where QWidget takes its own ids first, and ends in the switch
// of qt_static_metacall. The same local numbering, signals 0 to 8 and then slots 9 to 30, runs
// through the integer table, the switch, the signal lookup and the activate calls, so a change in
// order must be made in all of them.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_SteuerleisteUI_t {
    // One header per distinct string, 38 in all. Overloads share a single name entry, which is why
    // there are fewer method names than methods.
    QByteArrayData data[38];
    // Holds the names back to back, with their NULs. The last one starts at 544 and is 7 long, so
    // with its terminator the array needs 552 bytes.
    char stringdata0[552];
};
// QByteArrayData finds its characters by a byte distance from its own address, not by a pointer.
// The distance from the start of the struct is therefore reduced by idx headers, which lets the
// table be constant data that needs no relocation.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_SteuerleisteUI_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// The class name has to stay at offset 0, because qt_metacast compares against the start of the
// character block. Inserting or renaming a string shifts the offsets of all later entries.
static const qt_meta_stringdata_SteuerleisteUI_t qt_meta_stringdata_SteuerleisteUI = {
    {
QT_MOC_LITERAL(0, 0, 14), // "SteuerleisteUI"
QT_MOC_LITERAL(1, 15, 11), // "appSelected"
QT_MOC_LITERAL(2, 27, 0), // ""
QT_MOC_LITERAL(3, 28, 7), // "appName"
QT_MOC_LITERAL(4, 36, 12), // "kursSelected"
QT_MOC_LITERAL(5, 49, 8), // "kursName"
QT_MOC_LITERAL(6, 58, 12), // "roomSelected"
QT_MOC_LITERAL(7, 71, 8), // "roomName"
QT_MOC_LITERAL(8, 80, 15), // "displaySelected"
QT_MOC_LITERAL(9, 96, 13), // "displayStatus"
QT_MOC_LITERAL(10, 110, 16), // "appButtonClicked"
QT_MOC_LITERAL(11, 127, 17), // "kursButtonClicked"
QT_MOC_LITERAL(12, 145, 17), // "roomButtonClicked"
QT_MOC_LITERAL(13, 163, 17), // "menuButtonClicked"
QT_MOC_LITERAL(14, 181, 17), // "saveButtonClicked"
QT_MOC_LITERAL(15, 199, 15), // "appSelectedSlot"
QT_MOC_LITERAL(16, 215, 16), // "kursSelectedSlot"
QT_MOC_LITERAL(17, 232, 16), // "roomSelectedSlot"
QT_MOC_LITERAL(18, 249, 19), // "displaySelectedSlot"
QT_MOC_LITERAL(19, 269, 20), // "appButtonClickedSlot"
QT_MOC_LITERAL(20, 290, 21), // "kursButtonClickedSlot"
QT_MOC_LITERAL(21, 312, 21), // "roomButtonClickedSlot"
QT_MOC_LITERAL(22, 334, 21), // "menuButtonClickedSlot"
QT_MOC_LITERAL(23, 356, 14), // "updateKursList"
QT_MOC_LITERAL(24, 371, 15), // "currentKursName"
QT_MOC_LITERAL(25, 387, 14), // "updateRoomList"
QT_MOC_LITERAL(26, 402, 13), // "currentRoomId"
QT_MOC_LITERAL(27, 416, 13), // "updateAppList"
QT_MOC_LITERAL(28, 430, 14), // "currentAppName"
QT_MOC_LITERAL(29, 445, 23), // "updateDisplayStatesList"
QT_MOC_LITERAL(30, 469, 13), // "displayStates"
QT_MOC_LITERAL(31, 483, 19), // "currentDisplayState"
QT_MOC_LITERAL(32, 503, 5), // "index"
QT_MOC_LITERAL(33, 509, 6), // "redraw"
QT_MOC_LITERAL(34, 516, 11), // "setDisabled"
QT_MOC_LITERAL(35, 528, 8), // "disabled"
QT_MOC_LITERAL(36, 537, 6), // "enable"
QT_MOC_LITERAL(37, 544, 7) // "disable"

    },
    "SteuerleisteUI\0appSelected\0\0appName\0"
    "kursSelected\0kursName\0roomSelected\0"
    "roomName\0displaySelected\0displayStatus\0"
    "appButtonClicked\0kursButtonClicked\0"
    "roomButtonClicked\0menuButtonClicked\0"
    "saveButtonClicked\0appSelectedSlot\0"
    "kursSelectedSlot\0roomSelectedSlot\0"
    "displaySelectedSlot\0appButtonClickedSlot\0"
    "kursButtonClickedSlot\0roomButtonClickedSlot\0"
    "menuButtonClickedSlot\0updateKursList\0"
    "currentKursName\0updateRoomList\0"
    "currentRoomId\0updateAppList\0currentAppName\0"
    "updateDisplayStatesList\0displayStates\0"
    "currentDisplayState\0index\0redraw\0"
    "setDisabled\0disabled\0enable\0disable"
};
#undef QT_MOC_LITERAL

// The header fills integers 0 to 13, so the methods start at 14. With 31 rows of five integers
// they end at 14 + 155 = 169, where the first parameter block begins. A block holds the return
// type, then the argument types, then the argument name indices: the two-argument updateAppList at
// 210 takes 1 + 2 + 2 = 5 integers, so the next starts at 215. Signals must come before slots,
// since signalCount marks the first nine rows as signals.
static const uint qt_meta_data_SteuerleisteUI[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      31,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       9,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    1,  169,    2, 0x06 /* Public */,
       4,    1,  172,    2, 0x06 /* Public */,
       6,    1,  175,    2, 0x06 /* Public */,
       8,    1,  178,    2, 0x06 /* Public */,
      10,    0,  181,    2, 0x06 /* Public */,
      11,    0,  182,    2, 0x06 /* Public */,
      12,    0,  183,    2, 0x06 /* Public */,
      13,    0,  184,    2, 0x06 /* Public */,
      14,    0,  185,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      15,    1,  186,    2, 0x0a /* Public */,
      16,    1,  189,    2, 0x0a /* Public */,
      17,    1,  192,    2, 0x0a /* Public */,
      18,    1,  195,    2, 0x0a /* Public */,
      19,    0,  198,    2, 0x0a /* Public */,
      20,    0,  199,    2, 0x0a /* Public */,
      21,    0,  200,    2, 0x0a /* Public */,
      22,    0,  201,    2, 0x0a /* Public */,
      23,    1,  202,    2, 0x0a /* Public */,
      23,    0,  205,    2, 0x0a /* Public */,
      25,    1,  206,    2, 0x0a /* Public */,
      25,    0,  209,    2, 0x0a /* Public */,
      27,    2,  210,    2, 0x0a /* Public */,
      27,    1,  215,    2, 0x0a /* Public */,
      27,    0,  218,    2, 0x0a /* Public */,
      29,    2,  219,    2, 0x0a /* Public */,
      29,    1,  224,    2, 0x0a /* Public */,
      29,    2,  227,    2, 0x0a /* Public */,
      33,    0,  232,    2, 0x0a /* Public */,
      34,    1,  233,    2, 0x0a /* Public */,
      36,    0,  236,    2, 0x0a /* Public */,
      37,    0,  237,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, QMetaType::QString,    7,
    QMetaType::Void, QMetaType::QString,    9,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, QMetaType::QString,    7,
    QMetaType::Void, QMetaType::QString,    9,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   24,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   26,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   24,   28,
    QMetaType::Void, QMetaType::QString,   24,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QStringList, QMetaType::QString,   30,   31,
    QMetaType::Void, QMetaType::QStringList,   30,
    QMetaType::Void, QMetaType::QStringList, QMetaType::Int,   30,   32,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   35,
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

// Serves two requests that use the array _a differently. For InvokeMetaMethod, _a[1] onwards point
// to the arguments; for IndexOfMethod, _a[0] points to the int that receives the answer and _a[1]
// to a member function pointer. Other request kinds fall through without effect.
void SteuerleisteUI::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is unchecked, so the caller must pass an object that really is a
        // SteuerleisteUI.
        auto *_t = static_cast<SteuerleisteUI *>(_o);
        (void)_t;
        // The id is local to this class, with the QWidget methods already subtracted. A number
        // outside 0 to 30 does nothing.
        switch (_id) {
        // Cases 0 to 8 call the signal functions, so invoking one of these ids emits the signal.
        // This is what makes connecting a signal to another signal work.
        case 0: _t->appSelected((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 1: _t->kursSelected((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 2: _t->roomSelected((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 3: _t->displaySelected((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 4: _t->appButtonClicked(); break;
        case 5: _t->kursButtonClicked(); break;
        case 6: _t->roomButtonClicked(); break;
        case 7: _t->menuButtonClicked(); break;
        case 8: _t->saveButtonClicked(); break;
        // Slots start at 9, right after the last signal. The casts must agree with the parameter
        // types in the integer table, because the pointers in _a carry no type information.
        case 9: _t->appSelectedSlot((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 10: _t->kursSelectedSlot((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 11: _t->roomSelectedSlot((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 12: _t->displaySelectedSlot((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 13: _t->appButtonClickedSlot(); break;
        case 14: _t->kursButtonClickedSlot(); break;
        case 15: _t->roomButtonClickedSlot(); break;
        case 16: _t->menuButtonClickedSlot(); break;
        // Overloads have separate ids although they share a name: 17 passes a course name, 18
        // passes nothing. Qt tells them apart by the full signature.
        case 17: _t->updateKursList((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 18: _t->updateKursList(); break;
        case 19: _t->updateRoomList((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 20: _t->updateRoomList(); break;
        case 21: _t->updateAppList((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2]))); break;
        case 22: _t->updateAppList((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 23: _t->updateAppList(); break;
        // Ids 24 and 26 both take a list plus a second argument, a QString in the first and an int
        // in the second. Swapping the two would read the memory behind _a[2] as the wrong type.
        case 24: _t->updateDisplayStatesList((*reinterpret_cast< const QStringList(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2]))); break;
        case 25: _t->updateDisplayStatesList((*reinterpret_cast< const QStringList(*)>(_a[1]))); break;
        case 26: _t->updateDisplayStatesList((*reinterpret_cast< const QStringList(*)>(_a[1])),(*reinterpret_cast< int(*)>(_a[2]))); break;
        case 27: _t->redraw(); break;
        // QWidget also has a slot named setDisabled(bool). A lookup by signature searches the most
        // derived class first, so on this class it finds id 28 and not the QWidget slot.
        case 28: _t->setDisabled((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 29: _t->enable(); break;
        case 30: _t->disable(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Pointer-based connect uses this branch to turn a signal's address into its local number.
        // The result is written only on a match, so the caller's preset value stays in place when
        // the pointer belongs to none of the nine signals.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (SteuerleisteUI::*)(const QString & );
            // Four signals share this signature, so the type alone cannot identify one and the
            // address has to be compared. The static_cast also picks the right overload should the
            // name have several.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::appSelected)) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)(const QString & );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::kursSelected)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)(const QString & );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::roomSelected)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)(const QString & );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::displaySelected)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)();
            // From here on the signals have no parameters, so _a[1] is read as a pointer to a
            // different member function type.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::appButtonClicked)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::kursButtonClicked)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::roomButtonClicked)) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::menuButtonClicked)) {
                *result = 7;
                return;
            }
        }
        {
            using _t = void (SteuerleisteUI::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&SteuerleisteUI::saveButtonClicked)) {
                *result = 8;
                return;
            }
        }
    }
}

// Links to the QWidget meta-object, which is how lookups and casts continue up the inheritance
// chain. The two null entries stand for related meta-objects and extra data, neither of which is
// used here.
QT_INIT_METAOBJECT const QMetaObject SteuerleisteUI::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_SteuerleisteUI.data,
    qt_meta_data_SteuerleisteUI,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *SteuerleisteUI::metaObject() const
{
    // An object can carry a dynamic meta-object set at run time, as QML does; it then takes
    // precedence over the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *SteuerleisteUI::qt_metacast(const char *_clname)
{
    // A null name yields null before strcmp could read from it.
    if (!_clname) return nullptr;
    // The comparison stops at the NUL after the class name, so the strings stored behind it play
    // no part. A name that doesn't match is passed up to QWidget, so asking for "QWidget" also
    // succeeds.
    if (!strcmp(_clname, qt_meta_stringdata_SteuerleisteUI.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

int SteuerleisteUI::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base class must run first, because ids count from the root of the hierarchy downwards.
    // What comes back is relative to this class.
    _id = QWidget::qt_metacall(_c, _id, _a);
    // Negative means a base class has already dealt with the call, so nothing here may run.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 31)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracted whether or not the call was handled here. Local id 30 runs disable and
        // returns -1, while id 33 is left as 2 for a subclass.
        _id -= 31;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Writes -1 to report that no argument type needs registering; the parameters are all
        // built-in Qt meta types.
        if (_id < 31)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 31;
    }
    return _id;
}

// SIGNAL 0
void SteuerleisteUI::appSelected(const QString & _t1)
{
    // Slot 0 is reserved for a return value and is null because the signal returns void. The
    // argument is passed by address without a copy, which holds because the array and the
    // reference outlive the activate call; queued connections make their own copy inside it. The
    // const_cast is needed only to fit the void* array.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    // The number is the local signal index, which activate offsets by the signals of the base
    // classes. It must equal the row in the integer table and the result given by IndexOfMethod.
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void SteuerleisteUI::kursSelected(const QString & _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void SteuerleisteUI::roomSelected(const QString & _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void SteuerleisteUI::displaySelected(const QString & _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void SteuerleisteUI::appButtonClicked()
{
    // Without arguments or a return value there is nothing to point to, so null replaces the
    // array. Receivers of this signal must therefore not expect parameters.
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}

// SIGNAL 5
void SteuerleisteUI::kursButtonClicked()
{
    QMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}

// SIGNAL 6
void SteuerleisteUI::roomButtonClicked()
{
    QMetaObject::activate(this, &staticMetaObject, 6, nullptr);
}

// SIGNAL 7
void SteuerleisteUI::menuButtonClicked()
{
    QMetaObject::activate(this, &staticMetaObject, 7, nullptr);
}

// SIGNAL 8
void SteuerleisteUI::saveButtonClicked()
{
    QMetaObject::activate(this, &staticMetaObject, 8, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
