/****************************************************************************
** Meta object code from reading C++ file 'AbstractApp.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/app/AbstractApp.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'AbstractApp.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Connects AbstractApp to Qt's run-time type system: constant tables describe its signals and
// slots, and generated functions turn numeric method ids into calls and back. A signal body packs
// the addresses of its arguments into an array and hands it to QMetaObject::activate with its
// local id. Calls coming from Qt arrive either at qt_metacall, which first lets QObject take its
// share of the ids, or directly at qt_static_metacall, which unpacks the same array layout. The
// string table, integer table, switch cases and signal bodies share one numbering, so a change to
// the class declaration needs all of them regenerated together.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_AbstractApp_t {
    // One header per string, addressed by index from the integer table. The 70 entries must match
    // the 70 literals in the initializer, with indexes 0 to 69.
    QByteArrayData data[70];
    // Holds the strings back to back, each ended by a zero byte. The size follows from the last
    // entry: "item" starts at 917, has 4 characters and a terminator, so 917 + 4 + 1 = 922.
    char stringdata0[922];
};
// Builds a header whose offset counts from the header itself to its text, which keeps the table
// free of pointers. With 24-byte headers, as on 64-bit platforms, stringdata0 starts at 70 * 24 =
// 1680. Entry 3 with ofs 18 then stores 1680 + 18 - 72 = 1626, and since the entry itself sits at
// 72, the sum 1698 lands on "successor".
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_AbstractApp_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// Index, offset and length of each literal must agree with the concatenated text below them. Each
// offset is the previous one plus the previous length plus one for the terminator: "ends" at 12
// with length 4 puts the next entry at 17. Inserting a name would shift the offsets after it and
// the indexes used in the integer table.
static const qt_meta_stringdata_AbstractApp_t qt_meta_stringdata_AbstractApp = {
    {
QT_MOC_LITERAL(0, 0, 11), // "AbstractApp"
QT_MOC_LITERAL(1, 12, 4), // "ends"
QT_MOC_LITERAL(2, 17, 0), // ""
QT_MOC_LITERAL(3, 18, 9), // "successor"
QT_MOC_LITERAL(4, 28, 6), // "roomId"
QT_MOC_LITERAL(5, 35, 8), // "kursName"
QT_MOC_LITERAL(6, 44, 16), // "kursChangeSignal"
QT_MOC_LITERAL(7, 61, 16), // "roomChangeSignal"
QT_MOC_LITERAL(8, 78, 18), // "personChangeSignal"
QT_MOC_LITERAL(9, 97, 10), // "personName"
QT_MOC_LITERAL(10, 108, 14), // "editAppsSignal"
QT_MOC_LITERAL(11, 123, 15), // "editKurseSignal"
QT_MOC_LITERAL(12, 139, 15), // "editRoomsSignal"
QT_MOC_LITERAL(13, 155, 17), // "editPersonsSignal"
QT_MOC_LITERAL(14, 173, 10), // "helpNeeded"
QT_MOC_LITERAL(15, 184, 6), // "objekt"
QT_MOC_LITERAL(16, 191, 10), // "zusatzInfo"
QT_MOC_LITERAL(17, 202, 7), // "appName"
QT_MOC_LITERAL(18, 210, 4), // "rect"
QT_MOC_LITERAL(19, 215, 17), // "notizPersonNeeded"
QT_MOC_LITERAL(20, 233, 2), // "id"
QT_MOC_LITERAL(21, 236, 15), // "notizKursNeeded"
QT_MOC_LITERAL(22, 252, 18), // "displayStateSignal"
QT_MOC_LITERAL(23, 271, 12), // "displayState"
QT_MOC_LITERAL(24, 284, 20), // "kursListUpdateNeeded"
QT_MOC_LITERAL(25, 305, 15), // "reDrawNecessary"
QT_MOC_LITERAL(26, 321, 19), // "tabelleEditedSignal"
QT_MOC_LITERAL(27, 341, 8), // "dataRole"
QT_MOC_LITERAL(28, 350, 4), // "data"
QT_MOC_LITERAL(29, 355, 12), // "QModelIndex&"
QT_MOC_LITERAL(30, 368, 5), // "index"
QT_MOC_LITERAL(31, 374, 11), // "openContext"
QT_MOC_LITERAL(32, 386, 7), // "nextApp"
QT_MOC_LITERAL(33, 394, 11), // "previousApp"
QT_MOC_LITERAL(34, 406, 9), // "changeApp"
QT_MOC_LITERAL(35, 416, 14), // "kursChangeSlot"
QT_MOC_LITERAL(36, 431, 14), // "roomChangeSlot"
QT_MOC_LITERAL(37, 446, 16), // "personChangeSlot"
QT_MOC_LITERAL(38, 463, 12), // "editAppsSlot"
QT_MOC_LITERAL(39, 476, 13), // "editKurseSlot"
QT_MOC_LITERAL(40, 490, 13), // "editRoomsSlot"
QT_MOC_LITERAL(41, 504, 15), // "editPersonsSlot"
QT_MOC_LITERAL(42, 520, 13), // "buttonClicked"
QT_MOC_LITERAL(43, 534, 11), // "ButtonItem*"
QT_MOC_LITERAL(44, 546, 6), // "button"
QT_MOC_LITERAL(45, 553, 15), // "buttonUpClicked"
QT_MOC_LITERAL(46, 569, 17), // "buttonDownClicked"
QT_MOC_LITERAL(47, 587, 17), // "buttonNameClicked"
QT_MOC_LITERAL(48, 605, 19), // "buttonDoubleClicked"
QT_MOC_LITERAL(49, 625, 14), // "buttonWasMoved"
QT_MOC_LITERAL(50, 640, 12), // "shiftPressed"
QT_MOC_LITERAL(51, 653, 16), // "buttonHoverEnter"
QT_MOC_LITERAL(52, 670, 15), // "buttonHoverMove"
QT_MOC_LITERAL(53, 686, 16), // "buttonHoverLeave"
QT_MOC_LITERAL(54, 703, 15), // "sceneWasClicked"
QT_MOC_LITERAL(55, 719, 3), // "pos"
QT_MOC_LITERAL(56, 723, 20), // "sceneWasRightClicked"
QT_MOC_LITERAL(57, 744, 10), // "updateData"
QT_MOC_LITERAL(58, 755, 13), // "updateTabelle"
QT_MOC_LITERAL(59, 769, 17), // "tabelleWasChanged"
QT_MOC_LITERAL(60, 787, 11), // "QModelIndex"
QT_MOC_LITERAL(61, 799, 7), // "topLeft"
QT_MOC_LITERAL(62, 807, 11), // "bottomRight"
QT_MOC_LITERAL(63, 819, 12), // "enableClicks"
QT_MOC_LITERAL(64, 832, 17), // "linksButtonNormal"
QT_MOC_LITERAL(65, 850, 18), // "rechtsButtonNormal"
QT_MOC_LITERAL(66, 869, 13), // "propagateHelp"
QT_MOC_LITERAL(67, 883, 18), // "notizButtonDropped"
QT_MOC_LITERAL(68, 902, 14), // "QGraphicsItem*"
QT_MOC_LITERAL(69, 917, 4) // "item"

    },
    "AbstractApp\0ends\0\0successor\0roomId\0"
    "kursName\0kursChangeSignal\0roomChangeSignal\0"
    "personChangeSignal\0personName\0"
    "editAppsSignal\0editKurseSignal\0"
    "editRoomsSignal\0editPersonsSignal\0"
    "helpNeeded\0objekt\0zusatzInfo\0appName\0"
    "rect\0notizPersonNeeded\0id\0notizKursNeeded\0"
    "displayStateSignal\0displayState\0"
    "kursListUpdateNeeded\0reDrawNecessary\0"
    "tabelleEditedSignal\0dataRole\0data\0"
    "QModelIndex&\0index\0openContext\0nextApp\0"
    "previousApp\0changeApp\0kursChangeSlot\0"
    "roomChangeSlot\0personChangeSlot\0"
    "editAppsSlot\0editKurseSlot\0editRoomsSlot\0"
    "editPersonsSlot\0buttonClicked\0ButtonItem*\0"
    "button\0buttonUpClicked\0buttonDownClicked\0"
    "buttonNameClicked\0buttonDoubleClicked\0"
    "buttonWasMoved\0shiftPressed\0"
    "buttonHoverEnter\0buttonHoverMove\0"
    "buttonHoverLeave\0sceneWasClicked\0pos\0"
    "sceneWasRightClicked\0updateData\0"
    "updateTabelle\0tabelleWasChanged\0"
    "QModelIndex\0topLeft\0bottomRight\0"
    "enableClicks\0linksButtonNormal\0"
    "rechtsButtonNormal\0propagateHelp\0"
    "notizButtonDropped\0QGraphicsItem*\0"
    "item"
};
#undef QT_MOC_LITERAL

// Integer description read by QMetaObject. The 14 header values are followed by 47 rows of 5, so
// the parameter lists begin at 14 + 47 * 5 = 249, the position given in the first row. The row
// "35, 1, 306" is method 19: its name is string 35, "kursChangeSlot", it takes one argument, and
// position 306 holds return type, argument type and the argument's name index 5. Signals must come
// first, because signalCount 16 declares ids 0 to 15 as signals. A type written as 0x80000000 | n
// is not a built-in id but the type name at string n.
static const uint qt_meta_data_AbstractApp[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      47,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
      16,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    3,  249,    2, 0x06 /* Public */,
       6,    1,  256,    2, 0x06 /* Public */,
       7,    1,  259,    2, 0x06 /* Public */,
       8,    1,  262,    2, 0x06 /* Public */,
      10,    0,  265,    2, 0x06 /* Public */,
      11,    0,  266,    2, 0x06 /* Public */,
      12,    0,  267,    2, 0x06 /* Public */,
      13,    0,  268,    2, 0x06 /* Public */,
      14,    4,  269,    2, 0x06 /* Public */,
      19,    1,  278,    2, 0x06 /* Public */,
      21,    1,  281,    2, 0x06 /* Public */,
      22,    1,  284,    2, 0x06 /* Public */,
      24,    0,  287,    2, 0x06 /* Public */,
      25,    0,  288,    2, 0x06 /* Public */,
      26,    4,  289,    2, 0x06 /* Public */,
      31,    1,  298,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
      32,    0,  301,    2, 0x0a /* Public */,
      33,    0,  302,    2, 0x0a /* Public */,
      34,    1,  303,    2, 0x0a /* Public */,
      35,    1,  306,    2, 0x0a /* Public */,
      36,    1,  309,    2, 0x0a /* Public */,
      37,    1,  312,    2, 0x0a /* Public */,
      38,    0,  315,    2, 0x0a /* Public */,
      39,    0,  316,    2, 0x0a /* Public */,
      40,    0,  317,    2, 0x0a /* Public */,
      41,    0,  318,    2, 0x0a /* Public */,
      42,    1,  319,    2, 0x0a /* Public */,
      45,    1,  322,    2, 0x0a /* Public */,
      46,    1,  325,    2, 0x0a /* Public */,
      47,    1,  328,    2, 0x0a /* Public */,
      48,    1,  331,    2, 0x0a /* Public */,
      49,    2,  334,    2, 0x0a /* Public */,
      49,    1,  339,    2, 0x2a /* Public | MethodCloned */,
      51,    1,  342,    2, 0x0a /* Public */,
      52,    1,  345,    2, 0x0a /* Public */,
      53,    1,  348,    2, 0x0a /* Public */,
      54,    1,  351,    2, 0x0a /* Public */,
      56,    1,  354,    2, 0x0a /* Public */,
      57,    1,  357,    2, 0x0a /* Public */,
      57,    0,  360,    2, 0x2a /* Public | MethodCloned */,
      58,    0,  361,    2, 0x0a /* Public */,
      59,    2,  362,    2, 0x0a /* Public */,
      63,    0,  367,    2, 0x0a /* Public */,
      64,    1,  368,    2, 0x0a /* Public */,
      65,    1,  371,    2, 0x0a /* Public */,
      66,    3,  374,    2, 0x0a /* Public */,
      67,    4,  381,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString,    3,    4,    5,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, QMetaType::QString,    4,
    QMetaType::Void, QMetaType::QString,    9,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QRectF,   15,   16,   17,   18,
    QMetaType::Void, QMetaType::QString,   20,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, QMetaType::QString,   23,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, 0x80000000 | 29,   20,   27,   28,   30,
    QMetaType::Void, QMetaType::QString,   20,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   17,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, QMetaType::QString,    5,
    QMetaType::Void, QMetaType::QString,    9,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43, QMetaType::Bool,   44,   50,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, QMetaType::QPointF,   55,
    QMetaType::Void, QMetaType::QPointF,   55,
    QMetaType::Void, QMetaType::QString,   20,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 60, 0x80000000 | 60,   61,   62,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, 0x80000000 | 43,   44,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QRectF,   15,   16,   18,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QRectF, 0x80000000 | 68,   15,   16,   18,   69,

       0        // eod
};

// Static entry point that Qt can call without going through the virtual qt_metacall. Here _id is
// local to AbstractApp, with the ids of QObject already removed. The meaning of _a depends on _c:
// call arguments for InvokeMetaMethod, an output integer and a member pointer for IndexOfMethod.
// Other call kinds fall through without effect.
void AbstractApp::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is unchecked, so _o must really be an AbstractApp or a class derived from it.
        auto *_t = static_cast<AbstractApp *>(_o);
        (void)_t;
        // Case numbers equal the row order in qt_meta_data_AbstractApp: 0 to 15 are signals, 16 to
        // 46 are slots. Results are not written back to _a[0], as the listed methods are all
        // described as returning void.
        switch (_id) {
        // Arguments start at _a[1] because _a[0] is reserved for a return value. Each entry points
        // to an argument of exactly the type named in the cast; a different type there would be
        // read as the wrong object. Invoking a signal's id emits it, which is how one signal can
        // be connected to another.
        case 0: _t->ends((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3]))); break;
        case 1: _t->kursChangeSignal((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 2: _t->roomChangeSignal((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 3: _t->personChangeSignal((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 4: _t->editAppsSignal(); break;
        case 5: _t->editKurseSignal(); break;
        case 6: _t->editRoomsSignal(); break;
        case 7: _t->editPersonsSignal(); break;
        case 8: _t->helpNeeded((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QRectF(*)>(_a[4]))); break;
        case 9: _t->notizPersonNeeded((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 10: _t->notizKursNeeded((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 11: _t->displayStateSignal((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 12: _t->kursListUpdateNeeded(); break;
        case 13: _t->reDrawNecessary(); break;
        // Dereferencing the fourth pointer yields the index object itself, and the signal takes it
        // by reference. In a direct call a receiver therefore works on the sender's QModelIndex,
        // while the three strings are copied into the parameters.
        case 14: _t->tabelleEditedSignal((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QString(*)>(_a[3])),(*reinterpret_cast< QModelIndex(*)>(_a[4]))); break;
        case 15: _t->openContext((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 16: _t->nextApp(); break;
        case 17: _t->previousApp(); break;
        case 18: _t->changeApp((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 19: _t->kursChangeSlot((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 20: _t->roomChangeSlot((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 21: _t->personChangeSlot((*reinterpret_cast< QString(*)>(_a[1]))); break;
        case 22: _t->editAppsSlot(); break;
        case 23: _t->editKurseSlot(); break;
        case 24: _t->editRoomsSlot(); break;
        case 25: _t->editPersonsSlot(); break;
        // The array entry is a pointer to a ButtonItem pointer, so one dereference gives the
        // pointer to pass on. The button itself is neither copied nor does its ownership change
        // here.
        case 26: _t->buttonClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 27: _t->buttonUpClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 28: _t->buttonDownClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 29: _t->buttonNameClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 30: _t->buttonDoubleClicked((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        // Full form of buttonWasMoved, with the shift flag taken from _a[2].
        case 31: _t->buttonWasMoved((*reinterpret_cast< ButtonItem*(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        // Same method called without its second argument, so the default from the header applies.
        // The metadata marks this row MethodCloned (0x2a), and it has an id of its own so that a
        // signal carrying just a button can be connected to it.
        case 32: _t->buttonWasMoved((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 33: _t->buttonHoverEnter((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 34: _t->buttonHoverMove((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 35: _t->buttonHoverLeave((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 36: _t->sceneWasClicked((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        case 37: _t->sceneWasRightClicked((*reinterpret_cast< QPointF(*)>(_a[1]))); break;
        case 38: _t->updateData((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // Argument-free form of updateData with its own id. It does not touch _a, and the method's
        // default argument is filled in at this call.
        case 39: _t->updateData(); break;
        case 40: _t->updateTabelle(); break;
        case 41: _t->tabelleWasChanged((*reinterpret_cast< QModelIndex(*)>(_a[1])),(*reinterpret_cast< QModelIndex(*)>(_a[2]))); break;
        case 42: _t->enableClicks(); break;
        case 43: _t->linksButtonNormal((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 44: _t->rechtsButtonNormal((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 45: _t->propagateHelp((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QRectF(*)>(_a[3]))); break;
        case 46: _t->notizButtonDropped((*reinterpret_cast< QString(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2])),(*reinterpret_cast< QRectF(*)>(_a[3])),(*reinterpret_cast< QGraphicsItem*(*)>(_a[4]))); break;
        // Ids outside 0 to 46 are ignored.
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Reverse lookup used when a signal is connected by member function pointer: _a[1] points
        // to that pointer and _a[0] to the integer receiving the local id. Just the 16 signals are
        // tested. If none matches, the result is left as the caller set it, so the caller must
        // initialise it to a "not found" value.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (AbstractApp::*)(QString , QString , QString );
            // The cast to _t fixes the exact signature, which would also select the right function
            // if the name were overloaded.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::ends)) {
                *result = 0;
                // Returning at once stops the later comparisons, since a member pointer identifies
                // at most one signal.
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString );
            // Several signals share this signature, so the type alone cannot tell them apart; the
            // comparison of the member pointers decides. For kursChangeSignal the result is 1,
            // matching its case above and the index its body passes to activate.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::kursChangeSignal)) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::roomChangeSignal)) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::personChangeSignal)) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)();
            // The signals without parameters need their own member pointer type, again shared by
            // several of them.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::editAppsSignal)) {
                *result = 4;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::editKurseSignal)) {
                *result = 5;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::editRoomsSignal)) {
                *result = 6;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::editPersonsSignal)) {
                *result = 7;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString , QString , QString , QRectF );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::helpNeeded)) {
                *result = 8;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::notizPersonNeeded)) {
                *result = 9;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::notizKursNeeded)) {
                *result = 10;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::displayStateSignal)) {
                *result = 11;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::kursListUpdateNeeded)) {
                *result = 12;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)();
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::reDrawNecessary)) {
                *result = 13;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString , QString , QString , QModelIndex & );
            // The reference is part of the pointer type here, although the invoke case for id 14
            // names plain QModelIndex in its cast.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::tabelleEditedSignal)) {
                *result = 14;
                return;
            }
        }
        {
            using _t = void (AbstractApp::*)(QString );
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&AbstractApp::openContext)) {
                *result = 15;
                return;
            }
        }
    }
}

// Ties the tables together for Qt. The link to QObject's meta object forms the chain used for
// inheritance checks and for computing how many ids precede this class. The two null entries stand
// for related meta objects and extra data, neither of which is present.
QT_INIT_METAOBJECT const QMetaObject AbstractApp::staticMetaObject = { {
    QMetaObject::SuperData::link<QObject::staticMetaObject>(),
    qt_meta_stringdata_AbstractApp.data,
    qt_meta_data_AbstractApp,
    qt_static_metacall,
    nullptr,
    nullptr
} };


// Virtual, so it reports the class of the actual object even through a QObject pointer.
const QMetaObject *AbstractApp::metaObject() const
{
    // An object can carry a meta object built at run time, as QML does; it takes precedence over
    // the static one.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Casts by class name, walking up the hierarchy until a name matches. The result is an untyped
// pointer that the caller must cast to the class it asked for.
void *AbstractApp::qt_metacast(const char *_clname)
{
    // A null name matches no class and must not reach strcmp.
    if (!_clname) return nullptr;
    // The class name is string 0 at offset 0, and its terminator keeps strcmp from reading into
    // the next name.
    if (!strcmp(_clname, qt_meta_stringdata_AbstractApp.stringdata0))
        return static_cast<void*>(this);
    // Not this class, so QObject is asked next.
    return QObject::qt_metacast(_clname);
}

// Resolves an id that counts through the whole hierarchy, base classes first. Each level subtracts
// the number of methods it owns and returns the remainder; a negative value means that the call
// has been dealt with.
int AbstractApp::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base must run first, because it removes its own ids and leaves a number relative to
    // AbstractApp.
    _id = QObject::qt_metacall(_c, _id, _a);
    // QObject has handled the call, so nothing may be invoked here.
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        // Ids 0 to 46 belong to this class; 47 is the method count in the metadata and must stay
        // equal to it.
        if (_id < 47)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracted whether or not the call was made. Id 19 runs kursChangeSlot and becomes -28,
        // which stops the derived classes; id 50 is not ours and becomes 3 for the next class
        // down.
        _id -= 47;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Reports -1, meaning that no meta type id is supplied for the argument. A queued
        // connection carrying a type such as ButtonItem* thus depends on that type being
        // registered with Qt elsewhere.
        if (_id < 47)
            *reinterpret_cast<int*>(_a[0]) = -1;
        // The same shift as for invocation, so derived classes see ids relative to themselves here
        // too.
        _id -= 47;
    }
    // For other call kinds the remainder from QObject is passed on unchanged, as this class
    // declares no properties.
    return _id;
}

// SIGNAL 0
void AbstractApp::ends(QString _t1, QString _t2, QString _t3)
{
    // Slot 0 is for a return value and stays null because signals return void. The other entries
    // point at the parameters on this stack frame, which live until activate returns; queued
    // receivers get copies made by Qt. std::addressof gives the real address even for a type that
    // overloads operator&.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    // The index is local to AbstractApp, and passing this class's static meta object lets Qt add
    // the right base offset, even when the object is of a derived class.
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void AbstractApp::kursChangeSignal(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void AbstractApp::roomChangeSignal(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void AbstractApp::personChangeSignal(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void AbstractApp::editAppsSignal()
{
    // With no arguments there is nothing to pack, so a null array is passed; the matching invoke
    // cases never read it.
    QMetaObject::activate(this, &staticMetaObject, 4, nullptr);
}

// SIGNAL 5
void AbstractApp::editKurseSignal()
{
    QMetaObject::activate(this, &staticMetaObject, 5, nullptr);
}

// SIGNAL 6
void AbstractApp::editRoomsSignal()
{
    QMetaObject::activate(this, &staticMetaObject, 6, nullptr);
}

// SIGNAL 7
void AbstractApp::editPersonsSignal()
{
    QMetaObject::activate(this, &staticMetaObject, 7, nullptr);
}

// SIGNAL 8
void AbstractApp::helpNeeded(QString _t1, QString _t2, QString _t3, QRectF _t4)
{
    // The order of the four addresses must follow the parameter order, since receivers pick them
    // by position: the rectangle ends up in _a[4].
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 8, _a);
}

// SIGNAL 9
void AbstractApp::notizPersonNeeded(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 9, _a);
}

// SIGNAL 10
void AbstractApp::notizKursNeeded(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 10, _a);
}

// SIGNAL 11
void AbstractApp::displayStateSignal(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    QMetaObject::activate(this, &staticMetaObject, 11, _a);
}

// SIGNAL 12
void AbstractApp::kursListUpdateNeeded()
{
    QMetaObject::activate(this, &staticMetaObject, 12, nullptr);
}

// SIGNAL 13
void AbstractApp::reDrawNecessary()
{
    QMetaObject::activate(this, &staticMetaObject, 13, nullptr);
}

// SIGNAL 14
void AbstractApp::tabelleEditedSignal(QString _t1, QString _t2, QString _t3, QModelIndex & _t4)
{
    // _t4 is a reference, so its entry holds the address of the emitter's own QModelIndex and not
    // of a local copy. Directly connected slots can change it, and the emitter sees the change
    // once activate returns.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t4))) };
    QMetaObject::activate(this, &staticMetaObject, 14, _a);
}

// SIGNAL 15
void AbstractApp::openContext(QString _t1)
{
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))) };
    // Last signal id; 16 and up belong to slots, which have no generated body here.
    QMetaObject::activate(this, &staticMetaObject, 15, _a);
}
// Restores the warning settings saved by the push at the top, so that the disabled deprecation
// warnings stay limited to the generated code.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
