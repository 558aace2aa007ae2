/****************************************************************************
** Meta object code from reading C++ file 'MainWindow.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/app/MainWindow.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'MainWindow.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Exposes the two signals and 89 slots of MainWindow to Qt connections and to calls by name or id.
// The string block holds the names, the integer table describes the signatures, and
// staticMetaObject joins both to the QMainWindow chain. An incoming call passes through
// qt_metacall, which strips inherited ids, or goes directly to qt_static_metacall, where a switch
// unpacks the arguments and writes back any result. Emission runs the other way, from the signal
// bodies to QMetaObject::activate. Table rows, case numbers and signal indexes share one numbering
// and must stay in step.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_MainWindow_t {
    // One header per literal, with indexes 0 to 109. The integer table refers to names and custom
    // types by these indexes.
    QByteArrayData data[110];
    // The last string starts at 1390 and has 7 characters plus a zero, which gives 1398.
    char stringdata0[1398];
};
// Qt reaches a text by adding the stored offset to the address of the header itself. Header idx
// already lies idx * sizeof(QByteArrayData) bytes into the struct, so that distance is taken off;
// without this, headers after the first would point too far.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_MainWindow_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
// Each text starts one past the zero of the text before it: "MainWindow" fills 0 to 9, its zero is
// at 10, and "reDrawNecessary" starts at 11. Index 2 is the empty string at 27, which the method
// rows use as their tag. One string can serve twice: index 12, "openTemporarily", names both a
// parameter of open and the slot with id 15. A text of another length would shift all offsets
// after it.
static const qt_meta_stringdata_MainWindow_t qt_meta_stringdata_MainWindow = {
    {
QT_MOC_LITERAL(0, 0, 10), // "MainWindow"
QT_MOC_LITERAL(1, 11, 15), // "reDrawNecessary"
QT_MOC_LITERAL(2, 27, 0), // ""
QT_MOC_LITERAL(3, 28, 18), // "ggfNotizSchliessen"
QT_MOC_LITERAL(4, 47, 11), // "openWelcome"
QT_MOC_LITERAL(5, 59, 13), // "registerFonts"
QT_MOC_LITERAL(6, 73, 12), // "openDataFile"
QT_MOC_LITERAL(7, 86, 8), // "fileName"
QT_MOC_LITERAL(8, 95, 8), // "resetApp"
QT_MOC_LITERAL(9, 104, 12), // "openRoomFile"
QT_MOC_LITERAL(10, 117, 19), // "openStundenplanFile"
QT_MOC_LITERAL(11, 137, 4), // "open"
QT_MOC_LITERAL(12, 142, 15), // "openTemporarily"
QT_MOC_LITERAL(13, 158, 13), // "forceDataPath"
QT_MOC_LITERAL(14, 172, 18), // "beispielSetOeffnen"
QT_MOC_LITERAL(15, 191, 18), // "zurueckDataOeffnen"
QT_MOC_LITERAL(16, 210, 14), // "changeDataPath"
QT_MOC_LITERAL(17, 225, 7), // "newPath"
QT_MOC_LITERAL(18, 233, 11), // "openContext"
QT_MOC_LITERAL(19, 245, 2), // "id"
QT_MOC_LITERAL(20, 248, 8), // "firstApp"
QT_MOC_LITERAL(21, 257, 17), // "openButtonContext"
QT_MOC_LITERAL(22, 275, 11), // "ButtonItem*"
QT_MOC_LITERAL(23, 287, 6), // "button"
QT_MOC_LITERAL(24, 294, 16), // "getContextWidget"
QT_MOC_LITERAL(25, 311, 14), // "ContextWidget*"
QT_MOC_LITERAL(26, 326, 7), // "appName"
QT_MOC_LITERAL(27, 334, 7), // "appType"
QT_MOC_LITERAL(28, 342, 8), // "kursName"
QT_MOC_LITERAL(29, 351, 14), // "connectContext"
QT_MOC_LITERAL(30, 366, 6), // "widget"
QT_MOC_LITERAL(31, 373, 19), // "changeContextWidget"
QT_MOC_LITERAL(32, 393, 4), // "kurs"
QT_MOC_LITERAL(33, 398, 20), // "contextIsBeingClosed"
QT_MOC_LITERAL(34, 419, 15), // "openVorfallEdit"
QT_MOC_LITERAL(35, 435, 7), // "bereich"
QT_MOC_LITERAL(36, 443, 9), // "vorfallId"
QT_MOC_LITERAL(37, 453, 11), // "closeSender"
QT_MOC_LITERAL(38, 465, 8), // "dataList"
QT_MOC_LITERAL(39, 474, 11), // "neuAngelegt"
QT_MOC_LITERAL(40, 486, 18), // "openNewVorfallEdit"
QT_MOC_LITERAL(41, 505, 14), // "openRClickMenu"
QT_MOC_LITERAL(42, 520, 15), // "closeRClickMenu"
QT_MOC_LITERAL(43, 536, 18), // "notizPersonBeendet"
QT_MOC_LITERAL(44, 555, 17), // "notizHinterlassen"
QT_MOC_LITERAL(45, 573, 16), // "notizKursBeendet"
QT_MOC_LITERAL(46, 590, 17), // "closeAChildWidget"
QT_MOC_LITERAL(47, 608, 16), // "schredderePerson"
QT_MOC_LITERAL(48, 625, 11), // "blockClicks"
QT_MOC_LITERAL(49, 637, 12), // "enableClicks"
QT_MOC_LITERAL(50, 650, 9), // "editRooms"
QT_MOC_LITERAL(51, 660, 10), // "helpNeeded"
QT_MOC_LITERAL(52, 671, 6), // "objekt"
QT_MOC_LITERAL(53, 678, 10), // "zusatzInfo"
QT_MOC_LITERAL(54, 689, 4), // "rect"
QT_MOC_LITERAL(55, 694, 5), // "about"
QT_MOC_LITERAL(56, 700, 15), // "helpMenuClicked"
QT_MOC_LITERAL(57, 716, 16), // "anleitungClicked"
QT_MOC_LITERAL(58, 733, 5), // "close"
QT_MOC_LITERAL(59, 739, 10), // "resizeRect"
QT_MOC_LITERAL(60, 750, 4), // "save"
QT_MOC_LITERAL(61, 755, 8), // "readable"
QT_MOC_LITERAL(62, 764, 19), // "ignoreBackupHistory"
QT_MOC_LITERAL(63, 784, 14), // "saveActClicked"
QT_MOC_LITERAL(64, 799, 12), // "saveReadable"
QT_MOC_LITERAL(65, 812, 14), // "saveDataFileAs"
QT_MOC_LITERAL(66, 827, 20), // "saveEinzelDataFileAs"
QT_MOC_LITERAL(67, 848, 11), // "saveRoomsAs"
QT_MOC_LITERAL(68, 860, 11), // "saveSchedAs"
QT_MOC_LITERAL(69, 872, 14), // "copyDataFolder"
QT_MOC_LITERAL(70, 887, 18), // "startAutoSaveTimer"
QT_MOC_LITERAL(71, 906, 17), // "stopAutoSaveTimer"
QT_MOC_LITERAL(72, 924, 10), // "saveBackup"
QT_MOC_LITERAL(73, 935, 13), // "startNewTimer"
QT_MOC_LITERAL(74, 949, 14), // "loadBackupSlot"
QT_MOC_LITERAL(75, 964, 6), // "prefix"
QT_MOC_LITERAL(76, 971, 14), // "importRoomFile"
QT_MOC_LITERAL(77, 986, 18), // "setNewSemesterData"
QT_MOC_LITERAL(78, 1005, 14), // "setNewYearData"
QT_MOC_LITERAL(79, 1020, 10), // "setNewData"
QT_MOC_LITERAL(80, 1031, 16), // "setNewDataEditor"
QT_MOC_LITERAL(81, 1048, 9), // "typeOfNew"
QT_MOC_LITERAL(82, 1058, 11), // "importFotos"
QT_MOC_LITERAL(83, 1070, 15), // "fotoImportPaths"
QT_MOC_LITERAL(84, 1086, 6), // "folder"
QT_MOC_LITERAL(85, 1093, 13), // "appDispatcher"
QT_MOC_LITERAL(86, 1107, 6), // "roomId"
QT_MOC_LITERAL(87, 1114, 16), // "appButtonClicked"
QT_MOC_LITERAL(88, 1131, 10), // "AppButton*"
QT_MOC_LITERAL(89, 1142, 9), // "appButton"
QT_MOC_LITERAL(90, 1152, 17), // "changeCurrentKurs"
QT_MOC_LITERAL(91, 1170, 17), // "changeCurrentRoom"
QT_MOC_LITERAL(92, 1188, 8), // "roomName"
QT_MOC_LITERAL(93, 1197, 16), // "checkCurrentKurs"
QT_MOC_LITERAL(94, 1214, 8), // "showKurs"
QT_MOC_LITERAL(95, 1223, 20), // "updateAllButtonsData"
QT_MOC_LITERAL(96, 1244, 20), // "changeCurrentDisplay"
QT_MOC_LITERAL(97, 1265, 10), // "displayTyp"
QT_MOC_LITERAL(98, 1276, 8), // "zoomPlus"
QT_MOC_LITERAL(99, 1285, 9), // "zoomMinus"
QT_MOC_LITERAL(100, 1295, 9), // "zoomValue"
QT_MOC_LITERAL(101, 1305, 5), // "value"
QT_MOC_LITERAL(102, 1311, 8), // "zoomAuto"
QT_MOC_LITERAL(103, 1320, 13), // "showPultIcons"
QT_MOC_LITERAL(104, 1334, 15), // "updatePultIcons"
QT_MOC_LITERAL(105, 1350, 16), // "createNewTableAt"
QT_MOC_LITERAL(106, 1367, 3), // "pos"
QT_MOC_LITERAL(107, 1371, 6), // "copyId"
QT_MOC_LITERAL(108, 1378, 11), // "deleteTable"
QT_MOC_LITERAL(109, 1390, 7) // "tableId"

    },
    "MainWindow\0reDrawNecessary\0\0"
    "ggfNotizSchliessen\0openWelcome\0"
    "registerFonts\0openDataFile\0fileName\0"
    "resetApp\0openRoomFile\0openStundenplanFile\0"
    "open\0openTemporarily\0forceDataPath\0"
    "beispielSetOeffnen\0zurueckDataOeffnen\0"
    "changeDataPath\0newPath\0openContext\0"
    "id\0firstApp\0openButtonContext\0ButtonItem*\0"
    "button\0getContextWidget\0ContextWidget*\0"
    "appName\0appType\0kursName\0connectContext\0"
    "widget\0changeContextWidget\0kurs\0"
    "contextIsBeingClosed\0openVorfallEdit\0"
    "bereich\0vorfallId\0closeSender\0dataList\0"
    "neuAngelegt\0openNewVorfallEdit\0"
    "openRClickMenu\0closeRClickMenu\0"
    "notizPersonBeendet\0notizHinterlassen\0"
    "notizKursBeendet\0closeAChildWidget\0"
    "schredderePerson\0blockClicks\0enableClicks\0"
    "editRooms\0helpNeeded\0objekt\0zusatzInfo\0"
    "rect\0about\0helpMenuClicked\0anleitungClicked\0"
    "close\0resizeRect\0save\0readable\0"
    "ignoreBackupHistory\0saveActClicked\0"
    "saveReadable\0saveDataFileAs\0"
    "saveEinzelDataFileAs\0saveRoomsAs\0"
    "saveSchedAs\0copyDataFolder\0"
    "startAutoSaveTimer\0stopAutoSaveTimer\0"
    "saveBackup\0startNewTimer\0loadBackupSlot\0"
    "prefix\0importRoomFile\0setNewSemesterData\0"
    "setNewYearData\0setNewData\0setNewDataEditor\0"
    "typeOfNew\0importFotos\0fotoImportPaths\0"
    "folder\0appDispatcher\0roomId\0"
    "appButtonClicked\0AppButton*\0appButton\0"
    "changeCurrentKurs\0changeCurrentRoom\0"
    "roomName\0checkCurrentKurs\0showKurs\0"
    "updateAllButtonsData\0changeCurrentDisplay\0"
    "displayTyp\0zoomPlus\0zoomMinus\0zoomValue\0"
    "value\0zoomAuto\0showPultIcons\0"
    "updatePultIcons\0createNewTableAt\0pos\0"
    "copyId\0deleteTable\0tableId"
};
#undef QT_MOC_LITERAL

// The row of local id n starts at 14 + 5 * n, so 91 rows end at 469, where the parameter data
// begins. An entry there holds the return type, the argument types and the argument names, 1 + 2 *
// argc integers in all. The two-argument openDataFile starts at 473, takes five, and its
// one-argument form follows at 478. 0x80000000 marks a type given by string index, such as 22 for
// "ButtonItem*". Signals come first, because a signal's index is also its method index.
static const uint qt_meta_data_MainWindow[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      91,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       2,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,  469,    2, 0x06 /* Public */,
       3,    0,  470,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       4,    0,  471,    2, 0x0a /* Public */,
       5,    0,  472,    2, 0x0a /* Public */,
       6,    2,  473,    2, 0x0a /* Public */,
       6,    1,  478,    2, 0x2a /* Public | MethodCloned */,
       6,    0,  481,    2, 0x2a /* Public | MethodCloned */,
       9,    2,  482,    2, 0x0a /* Public */,
       9,    1,  487,    2, 0x2a /* Public | MethodCloned */,
       9,    0,  490,    2, 0x2a /* Public | MethodCloned */,
      10,    1,  491,    2, 0x0a /* Public */,
      10,    0,  494,    2, 0x2a /* Public | MethodCloned */,
      11,    2,  495,    2, 0x0a /* Public */,
      11,    1,  500,    2, 0x2a /* Public | MethodCloned */,
      11,    0,  503,    2, 0x2a /* Public | MethodCloned */,
      12,    0,  504,    2, 0x0a /* Public */,
      14,    0,  505,    2, 0x0a /* Public */,
      15,    0,  506,    2, 0x0a /* Public */,
      16,    1,  507,    2, 0x0a /* Public */,
      18,    2,  510,    2, 0x0a /* Public */,
      18,    1,  515,    2, 0x0a /* Public */,
      18,    0,  518,    2, 0x0a /* Public */,
      21,    1,  519,    2, 0x0a /* Public */,
      24,    4,  522,    2, 0x0a /* Public */,
      29,    1,  531,    2, 0x0a /* Public */,
      31,    4,  534,    2, 0x0a /* Public */,
      33,    0,  543,    2, 0x0a /* Public */,
      34,    7,  544,    2, 0x0a /* Public */,
      34,    6,  559,    2, 0x0a /* Public */,
      34,    5,  572,    2, 0x0a /* Public */,
      40,    4,  583,    2, 0x0a /* Public */,
      41,    1,  592,    2, 0x0a /* Public */,
      42,    0,  595,    2, 0x0a /* Public */,
      43,    2,  596,    2, 0x0a /* Public */,
      45,    2,  601,    2, 0x0a /* Public */,
      46,    0,  606,    2, 0x0a /* Public */,
      47,    2,  607,    2, 0x0a /* Public */,
      48,    0,  612,    2, 0x0a /* Public */,
      49,    0,  613,    2, 0x0a /* Public */,
      50,    0,  614,    2, 0x0a /* Public */,
      51,    4,  615,    2, 0x0a /* Public */,
      55,    0,  624,    2, 0x0a /* Public */,
      56,    0,  625,    2, 0x0a /* Public */,
      57,    0,  626,    2, 0x0a /* Public */,
      58,    0,  627,    2, 0x0a /* Public */,
      59,    0,  628,    2, 0x0a /* Public */,
      60,    2,  629,    2, 0x0a /* Public */,
      60,    1,  634,    2, 0x2a /* Public | MethodCloned */,
      60,    0,  637,    2, 0x0a /* Public */,
      63,    0,  638,    2, 0x0a /* Public */,
      64,    0,  639,    2, 0x0a /* Public */,
      65,    2,  640,    2, 0x0a /* Public */,
      65,    1,  645,    2, 0x2a /* Public | MethodCloned */,
      65,    0,  648,    2, 0x2a /* Public | MethodCloned */,
      66,    0,  649,    2, 0x0a /* Public */,
      67,    1,  650,    2, 0x0a /* Public */,
      67,    0,  653,    2, 0x2a /* Public | MethodCloned */,
      68,    1,  654,    2, 0x0a /* Public */,
      68,    0,  657,    2, 0x2a /* Public | MethodCloned */,
      69,    0,  658,    2, 0x0a /* Public */,
      70,    0,  659,    2, 0x0a /* Public */,
      71,    0,  660,    2, 0x0a /* Public */,
      72,    1,  661,    2, 0x0a /* Public */,
      72,    0,  664,    2, 0x0a /* Public */,
      74,    1,  665,    2, 0x0a /* Public */,
      76,    0,  668,    2, 0x0a /* Public */,
      77,    0,  669,    2, 0x0a /* Public */,
      78,    0,  670,    2, 0x0a /* Public */,
      79,    0,  671,    2, 0x0a /* Public */,
      80,    1,  672,    2, 0x0a /* Public */,
      82,    0,  675,    2, 0x0a /* Public */,
      83,    1,  676,    2, 0x0a /* Public */,
      85,    3,  679,    2, 0x0a /* Public */,
      85,    1,  686,    2, 0x0a /* Public */,
      85,    0,  689,    2, 0x0a /* Public */,
      87,    1,  690,    2, 0x0a /* Public */,
      90,    1,  693,    2, 0x0a /* Public */,
      91,    1,  696,    2, 0x0a /* Public */,
      93,    0,  699,    2, 0x0a /* Public */,
      94,    1,  700,    2, 0x0a /* Public */,
      94,    0,  703,    2, 0x0a /* Public */,
      95,    0,  704,    2, 0x0a /* Public */,
      96,    1,  705,    2, 0x0a /* Public */,
      98,    0,  708,    2, 0x0a /* Public */,
      99,    0,  709,    2, 0x0a /* Public */,
     100,    1,  710,    2, 0x0a /* Public */,
     102,    0,  713,    2, 0x0a /* Public */,
     103,    0,  714,    2, 0x0a /* Public */,
     104,    0,  715,    2, 0x0a /* Public */,
     105,    2,  716,    2, 0x0a /* Public */,
     108,    1,  721,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Bool, QMetaType::QString, QMetaType::Bool,    7,    8,
    QMetaType::Bool, QMetaType::QString,    7,
    QMetaType::Bool,
    QMetaType::Bool, QMetaType::QString, QMetaType::Bool,    7,    8,
    QMetaType::Bool, QMetaType::QString,    7,
    QMetaType::Bool,
    QMetaType::Bool, QMetaType::QString,    7,
    QMetaType::Bool,
    QMetaType::Void, QMetaType::Bool, QMetaType::QString,   12,   13,
    QMetaType::Void, QMetaType::Bool,   12,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   17,
    QMetaType::Void, QMetaType::QString, QMetaType::QString,   19,   20,
    QMetaType::Void, QMetaType::QString,   19,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 22,   23,
    0x80000000 | 25, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString,   26,   27,   19,   28,
    QMetaType::Void, 0x80000000 | 25,   30,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString,   26,   27,   19,   32,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool, QMetaType::QStringList, QMetaType::Bool,   19,   26,   35,   36,   37,   38,   39,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool, QMetaType::QStringList,   19,   26,   35,   36,   37,   38,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool,   19,   26,   35,   36,   37,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::Bool,   19,   26,   35,   37,
    QMetaType::Void, 0x80000000 | 22,   23,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::Bool,   19,   44,
    QMetaType::Void, QMetaType::QString, QMetaType::Bool,   19,   44,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, 0x80000000 | 22,   19,   23,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QRectF,   52,   53,   26,   54,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Bool,
    QMetaType::Void,
    QMetaType::Bool, QMetaType::Bool, QMetaType::Bool,   61,   62,
    QMetaType::Bool, QMetaType::Bool,   61,
    QMetaType::Bool,
    QMetaType::Void,
    QMetaType::Bool,
    QMetaType::Bool, QMetaType::QString, QMetaType::Bool,    7,   61,
    QMetaType::Bool, QMetaType::QString,    7,
    QMetaType::Bool,
    QMetaType::Bool,
    QMetaType::Bool, QMetaType::QString,    7,
    QMetaType::Bool,
    QMetaType::Bool, QMetaType::QString,    7,
    QMetaType::Bool,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Bool,   73,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   75,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   81,
    QMetaType::Void,
    QMetaType::QStringList, QMetaType::QString,   84,
    QMetaType::Void, QMetaType::QString, QMetaType::QString, QMetaType::QString,   26,   86,   28,
    QMetaType::Void, QMetaType::QString,   26,
    QMetaType::Void,
    QMetaType::Void, 0x80000000 | 88,   89,
    QMetaType::Void, QMetaType::QString,   28,
    QMetaType::Void, QMetaType::QString,   92,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   28,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,   97,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::Double,  101,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QPointF, QMetaType::QString,  106,  107,
    QMetaType::Void, QMetaType::QString,  109,

       0        // eod
};

// Answers two requests: run method _id on _o, or tell which signal a member pointer denotes. Other
// request kinds pass through without effect. _id counts from this class's first method, so
// inherited ids must be removed before the call.
void MainWindow::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        // The cast is not checked at run time; _o must really be a MainWindow.
        auto *_t = static_cast<MainWindow *>(_o);
        (void)_t;
        // _a[1] and up hold the addresses of the arguments, and _a[0] the address for the result.
        // The casts trust the caller to have matched the signature in the table, so a case moved
        // to another number would read arguments as the wrong type.
        switch (_id) {
        // Ids 0 and 1 are the signals; running them emits, which lets a signal be chained to
        // another signal.
        case 0: _t->reDrawNecessary(); break;
        case 1: _t->ggfNotizSchliessen(); break;
        // The slots begin here. This one has id 2 but its name has string index 4, so the two
        // numbers cannot be exchanged.
        case 2: _t->openWelcome(); break;
        case 3: _t->registerFonts(); break;
        // _a[1] points to the QString fileName and _a[2] to the bool resetApp, in the order of the
        // parameter entry at 473.
        case 4: { bool _r = _t->openDataFile((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2])));
            // _a[0] is null when the caller does not want the result. The slot has run by then,
            // and only its return value is dropped.
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        // Ids 5 and 6 are clones (0x2a): the same function as id 4, with the missing arguments
        // filled in from the header's defaults at this call. They let a sender with fewer
        // arguments connect to it.
        case 5: { bool _r = _t->openDataFile((*reinterpret_cast< const QString(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 6: { bool _r = _t->openDataFile();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        // Ids 7 to 9 have the same signatures and the same two clones as openDataFile.
        case 7: { bool _r = _t->openRoomFile((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 8: { bool _r = _t->openRoomFile((*reinterpret_cast< const QString(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 9: { bool _r = _t->openRoomFile();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        // With one argument to leave out, there is just one clone, id 11.
        case 10: { bool _r = _t->openStundenplanFile((*reinterpret_cast< const QString(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 11: { bool _r = _t->openStundenplanFile();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        // Here the bool comes first and the string second, the reverse of id 4. The slot returns
        // void, so _a[0] is not touched. Ids 13 and 14 are its clones.
        case 12: _t->open((*reinterpret_cast< bool(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2]))); break;
        case 13: _t->open((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 14: _t->open(); break;
        case 15: _t->openTemporarily(); break;
        case 16: _t->beispielSetOeffnen(); break;
        case 17: _t->zurueckDataOeffnen(); break;
        case 18: _t->changeDataPath((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        // Ids 19 to 21 are flagged 0x0a, not 0x2a: they are overloads declared separately, so a
        // change to one does not carry over to the others as it would with default arguments.
        case 19: _t->openContext((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2]))); break;
        case 20: _t->openContext((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 21: _t->openContext(); break;
        // _a[1] is the address of a ButtonItem* variable, not of the button, so one dereference
        // gives the pointer that is passed on.
        case 22: _t->openButtonContext((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        // The order is appName, appType, id, kursName. All four are strings, so a swap would
        // compile and go unnoticed.
        case 23: { ContextWidget* _r = _t->getContextWidget((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< const QString(*)>(_a[4])));
            // The result is itself a pointer, so _a[0] is read as the address of a ContextWidget*
            // variable. Only the pointer is handed over; the widget is neither copied nor deleted
            // here.
            if (_a[0]) *reinterpret_cast< ContextWidget**>(_a[0]) = std::move(_r); }  break;
        case 24: _t->connectContext((*reinterpret_cast< ContextWidget*(*)>(_a[1]))); break;
        // Takes four strings in the order of id 23, but returns nothing.
        case 25: _t->changeContextWidget((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< const QString(*)>(_a[4]))); break;
        case 26: _t->contextIsBeingClosed(); break;
        // The longest signature: id, appName, bereich, vorfallId, closeSender, dataList,
        // neuAngelegt. Its parameter entry takes 1 + 2 * 7 = 15 integers, from 544 to 558.
        case 27: _t->openVorfallEdit((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< const QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5])),(*reinterpret_cast< const QStringList(*)>(_a[6])),(*reinterpret_cast< bool(*)>(_a[7]))); break;
        // Ids 28 and 29 drop arguments from the end, first neuAngelegt and then dataList. Both are
        // overloads in their own right, not clones.
        case 28: _t->openVorfallEdit((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< const QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5])),(*reinterpret_cast< const QStringList(*)>(_a[6]))); break;
        case 29: _t->openVorfallEdit((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< const QString(*)>(_a[4])),(*reinterpret_cast< bool(*)>(_a[5]))); break;
        // There is no vorfallId here, so closeSender moves up from _a[5] to _a[4].
        case 30: _t->openNewVorfallEdit((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< bool(*)>(_a[4]))); break;
        case 31: _t->openRClickMenu((*reinterpret_cast< ButtonItem*(*)>(_a[1]))); break;
        case 32: _t->closeRClickMenu(); break;
        // Ids 33 and 34 share one signature, a string id and the flag notizHinterlassen; only the
        // method name tells them apart.
        case 33: _t->notizPersonBeendet((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 34: _t->notizKursBeendet((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 35: _t->closeAChildWidget(); break;
        // Mixes a string with a pointer: _a[2] again holds the address of a ButtonItem* variable.
        case 36: _t->schredderePerson((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< ButtonItem*(*)>(_a[2]))); break;
        case 37: _t->blockClicks(); break;
        case 38: _t->enableClicks(); break;
        case 39: _t->editRooms(); break;
        // Three strings, objekt, zusatzInfo and appName, come before the rectangle in _a[4].
        case 40: _t->helpNeeded((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3])),(*reinterpret_cast< const QRectF(*)>(_a[4]))); break;
        case 41: _t->about(); break;
        case 42: _t->helpMenuClicked(); break;
        case 43: _t->anleitungClicked(); break;
        // QWidget also has a close() slot. A lookup by name starts at the most derived class, so
        // for a MainWindow it finds this id before the inherited one.
        case 44: { bool _r = _t->close();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 45: _t->resizeRect(); break;
        // Both arguments are bools, readable first and ignoreBackupHistory second, so their order
        // is not guarded by type. Id 47 is the clone that leaves out the second.
        case 46: { bool _r = _t->save((*reinterpret_cast< bool(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 47: { bool _r = _t->save((*reinterpret_cast< bool(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        // Unlike id 47 this is no clone: save() without arguments is an overload of its own and
        // does not stand for the default values of id 46.
        case 48: { bool _r = _t->save();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 49: _t->saveActClicked(); break;
        case 50: { bool _r = _t->saveReadable();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        // The file name comes first and the readable flag second; ids 52 and 53 are clones with
        // one and no argument.
        case 51: { bool _r = _t->saveDataFileAs((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 52: { bool _r = _t->saveDataFileAs((*reinterpret_cast< const QString(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 53: { bool _r = _t->saveDataFileAs();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 54: { bool _r = _t->saveEinzelDataFileAs();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        // Ids 55 to 58 are two pairs, each a slot with a file name followed by its clone without
        // one.
        case 55: { bool _r = _t->saveRoomsAs((*reinterpret_cast< const QString(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 56: { bool _r = _t->saveRoomsAs();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 57: { bool _r = _t->saveSchedAs((*reinterpret_cast< const QString(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 58: { bool _r = _t->saveSchedAs();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        case 59: _t->copyDataFolder(); break;
        case 60: _t->startAutoSaveTimer(); break;
        case 61: _t->stopAutoSaveTimer(); break;
        // The flag is startNewTimer. Id 63 is a separate overload, so what it does about the timer
        // is not set by a default value of this one.
        case 62: _t->saveBackup((*reinterpret_cast< bool(*)>(_a[1]))); break;
        case 63: _t->saveBackup(); break;
        case 64: _t->loadBackupSlot((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 65: _t->importRoomFile(); break;
        case 66: _t->setNewSemesterData(); break;
        case 67: _t->setNewYearData(); break;
        case 68: _t->setNewData(); break;
        case 69: _t->setNewDataEditor((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 70: _t->importFotos(); break;
        // The local list is moved into the caller's QStringList, which spares a copy; for the bool
        // results above the move is a plain copy.
        case 71: { QStringList _r = _t->fotoImportPaths((*reinterpret_cast< const QString(*)>(_a[1])));
            if (_a[0]) *reinterpret_cast< QStringList*>(_a[0]) = std::move(_r); }  break;
        // The order is appName, roomId, kursName. Ids 73 and 74, with appName alone and with
        // nothing, are separate overloads.
        case 72: _t->appDispatcher((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< const QString(*)>(_a[2])),(*reinterpret_cast< const QString(*)>(_a[3]))); break;
        case 73: _t->appDispatcher((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 74: _t->appDispatcher(); break;
        case 75: _t->appButtonClicked((*reinterpret_cast< AppButton*(*)>(_a[1]))); break;
        case 76: _t->changeCurrentKurs((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 77: _t->changeCurrentRoom((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 78: _t->checkCurrentKurs(); break;
        // Ids 79 and 80 are also two overloads, not one slot with a default name.
        case 79: _t->showKurs((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 80: _t->showKurs(); break;
        case 81: _t->updateAllButtonsData(); break;
        case 82: _t->changeCurrentDisplay((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 83: _t->zoomPlus(); break;
        case 84: _t->zoomMinus(); break;
        // The value is read as a double without conversion, so the address must refer to a real
        // double; an int there would be misread.
        case 85: _t->zoomValue((*reinterpret_cast< double(*)>(_a[1]))); break;
        case 86: _t->zoomAuto(); break;
        case 87: _t->showPultIcons(); break;
        case 88: _t->updatePultIcons(); break;
        // Position first, copyId second. Unlike the string arguments above, these are read through
        // non-const types.
        case 89: _t->createNewTableAt((*reinterpret_cast< QPointF(*)>(_a[1])),(*reinterpret_cast< QString(*)>(_a[2]))); break;
        // The highest id, 90, must stay one below the 91 that qt_metacall tests and subtracts.
        case 90: _t->deleteTable((*reinterpret_cast< QString(*)>(_a[1]))); break;
        // An id outside 0 to 90 does nothing and leaves the result storage as it was.
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // In this request _a[0] points to an int for the answer and _a[1] to the member pointer
        // that is looked for.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (MainWindow::*)();
            // Both signals have the type void (), so only the pointer value can tell them apart.
            // Slots are not compared here, as a connection by member pointer needs an index for
            // the signal alone.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&MainWindow::reDrawNecessary)) {
                *result = 0;
                // Stops at the first match so that the answer is not tested further.
                return;
            }
        }
        {
            using _t = void (MainWindow::*)();
            // If this comparison fails as well, the result stays unset here and the caller sees
            // its own starting value.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&MainWindow::ggfNotizSchliessen)) {
                *result = 1;
                return;
            }
        }
    }
}

// Joins the static parts in the order Qt expects: base link, strings, integers, dispatcher. The
// two null pointers stand for no related meta objects and no extra data. Because the dispatcher is
// stored here, Qt can call it with a local id and bypass qt_metacall.
QT_INIT_METAOBJECT const QMetaObject MainWindow::staticMetaObject = { {
    QMetaObject::SuperData::link<QMainWindow::staticMetaObject>(),
    qt_meta_stringdata_MainWindow.data,
    qt_meta_data_MainWindow,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *MainWindow::metaObject() const
{
    // d_ptr->metaObject is normally null, which selects the static object; when a dynamic one is
    // set for this instance, it must win so that its additions are visible.
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *MainWindow::qt_metacast(const char *_clname)
{
    // strcmp must not be given a null pointer, so a null name ends here.
    if (!_clname) return nullptr;
    // The block holds 110 strings, but strcmp stops at the first zero and thus compares with
    // "MainWindow" alone.
    if (!strcmp(_clname, qt_meta_stringdata_MainWindow.stringdata0))
        return static_cast<void*>(this);
    // Names of base classes are answered further up, and the chain ends in null if none matches.
    return QMainWindow::qt_metacast(_clname);
}

// Takes an absolute id, counted from the root class, and works it down level by level. The return
// value tells a subclass what is left: negative if the call was handled, otherwise an id relative
// to the first method below MainWindow.
int MainWindow::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // The base call must come first, since it subtracts the inherited methods; before that, _id
    // would select the wrong case.
    _id = QMainWindow::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        // An id of 91 or more belongs to a subclass and is not dispatched here.
        if (_id < 91)
            qt_static_metacall(this, _c, _id, _a);
        // Local id 90 runs deleteTable and comes out as -1; 91 comes out as 0. The subtraction
        // happens in both cases, which is how a handled call becomes negative.
        _id -= 91;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Writes -1 for each method of this class: it offers no argument type for automatic
        // registration.
        if (_id < 91)
            *reinterpret_cast<int*>(_a[0]) = -1;
        // Registration requests use the same numbering, so they shift the id by the same 91.
        _id -= 91;
    }
    return _id;
}

// SIGNAL 0
void MainWindow::reDrawNecessary()
{
    // Receivers are called from within activate for direct connections. Index 0 must match the
    // row, the case and the IndexOfMethod answer for this signal.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}

// SIGNAL 1
void MainWindow::ggfNotizSchliessen()
{
    // Index 1 is what separates this emission from the one above; with 0 the receivers of
    // reDrawNecessary would be called instead.
    QMetaObject::activate(this, &staticMetaObject, 1, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
