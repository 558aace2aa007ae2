/****************************************************************************
** Meta object code from reading C++ file 'FileDialog.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/widgets/FileDialog.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'FileDialog.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_FileDialog_t {
    QByteArrayData data[33];
    char stringdata0[565];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_FileDialog_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_FileDialog_t qt_meta_stringdata_FileDialog = {
    {
QT_MOC_LITERAL(0, 0, 10), // "FileDialog"
QT_MOC_LITERAL(1, 11, 15), // "leftTextChanged"
QT_MOC_LITERAL(2, 27, 0), // ""
QT_MOC_LITERAL(3, 28, 4), // "text"
QT_MOC_LITERAL(4, 33, 25), // "listEntrySelectionChanged"
QT_MOC_LITERAL(5, 59, 25), // "treeEntrySelectionChanged"
QT_MOC_LITERAL(6, 85, 17), // "changeCurrentPath"
QT_MOC_LITERAL(7, 103, 4), // "path"
QT_MOC_LITERAL(8, 108, 13), // "changeHistory"
QT_MOC_LITERAL(9, 122, 22), // "listEntryDoubleClicked"
QT_MOC_LITERAL(10, 145, 16), // "QListWidgetItem*"
QT_MOC_LITERAL(11, 162, 4), // "item"
QT_MOC_LITERAL(12, 167, 22), // "treeEntryDoubleClicked"
QT_MOC_LITERAL(13, 190, 16), // "QTreeWidgetItem*"
QT_MOC_LITERAL(14, 207, 16), // "listEntryClicked"
QT_MOC_LITERAL(15, 224, 11), // "QModelIndex"
QT_MOC_LITERAL(16, 236, 5), // "index"
QT_MOC_LITERAL(17, 242, 16), // "treeEntryClicked"
QT_MOC_LITERAL(18, 259, 18), // "lookInComboChanged"
QT_MOC_LITERAL(19, 278, 21), // "backPushButtonClicked"
QT_MOC_LITERAL(20, 300, 24), // "forwardPushButtonClicked"
QT_MOC_LITERAL(21, 325, 23), // "upwardPushButtonClicked"
QT_MOC_LITERAL(22, 349, 26), // "createDirPushButtonClicked"
QT_MOC_LITERAL(23, 376, 22), // "iconsPushButtonClicked"
QT_MOC_LITERAL(24, 399, 21), // "listPushButtonClicked"
QT_MOC_LITERAL(25, 421, 20), // "typeFilterWasChanged"
QT_MOC_LITERAL(26, 442, 25), // "choiceLineEditTextChanged"
QT_MOC_LITERAL(27, 468, 24), // "mkDirCancelButtonClicked"
QT_MOC_LITERAL(28, 493, 24), // "mkDirCreateButtonClicked"
QT_MOC_LITERAL(29, 518, 16), // "isBeingCancelled"
QT_MOC_LITERAL(30, 535, 16), // "isBeingConfirmed"
QT_MOC_LITERAL(31, 552, 6), // "reject"
QT_MOC_LITERAL(32, 559, 5) // "close"

    },
    "FileDialog\0leftTextChanged\0\0text\0"
    "listEntrySelectionChanged\0"
    "treeEntrySelectionChanged\0changeCurrentPath\0"
    "path\0changeHistory\0listEntryDoubleClicked\0"
    "QListWidgetItem*\0item\0treeEntryDoubleClicked\0"
    "QTreeWidgetItem*\0listEntryClicked\0"
    "QModelIndex\0index\0treeEntryClicked\0"
    "lookInComboChanged\0backPushButtonClicked\0"
    "forwardPushButtonClicked\0"
    "upwardPushButtonClicked\0"
    "createDirPushButtonClicked\0"
    "iconsPushButtonClicked\0listPushButtonClicked\0"
    "typeFilterWasChanged\0choiceLineEditTextChanged\0"
    "mkDirCancelButtonClicked\0"
    "mkDirCreateButtonClicked\0isBeingCancelled\0"
    "isBeingConfirmed\0reject\0close"
};
#undef QT_MOC_LITERAL

static const uint qt_meta_data_FileDialog[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
      24,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags
       1,    1,  134,    2, 0x0a /* Public */,
       4,    0,  137,    2, 0x0a /* Public */,
       5,    0,  138,    2, 0x0a /* Public */,
       6,    2,  139,    2, 0x0a /* Public */,
       6,    1,  144,    2, 0x0a /* Public */,
       9,    1,  147,    2, 0x0a /* Public */,
      12,    1,  150,    2, 0x0a /* Public */,
      14,    1,  153,    2, 0x0a /* Public */,
      17,    1,  156,    2, 0x0a /* Public */,
      18,    1,  159,    2, 0x0a /* Public */,
      19,    0,  162,    2, 0x0a /* Public */,
      20,    0,  163,    2, 0x0a /* Public */,
      21,    0,  164,    2, 0x0a /* Public */,
      22,    0,  165,    2, 0x0a /* Public */,
      23,    0,  166,    2, 0x0a /* Public */,
      24,    0,  167,    2, 0x0a /* Public */,
      25,    1,  168,    2, 0x0a /* Public */,
      26,    1,  171,    2, 0x0a /* Public */,
      27,    0,  174,    2, 0x0a /* Public */,
      28,    0,  175,    2, 0x0a /* Public */,
      29,    0,  176,    2, 0x0a /* Public */,
      30,    0,  177,    2, 0x0a /* Public */,
      31,    0,  178,    2, 0x0a /* Public */,
      32,    0,  179,    2, 0x0a /* Public */,

 // slots: parameters
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString, QMetaType::Bool,    7,    8,
    QMetaType::Void, QMetaType::QString,    7,
    QMetaType::Void, 0x80000000 | 10,   11,
    QMetaType::Void, 0x80000000 | 13,   11,
    QMetaType::Void, 0x80000000 | 15,   16,
    QMetaType::Void, 0x80000000 | 15,   16,
    QMetaType::Void, QMetaType::QString,    7,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void, QMetaType::QString,    3,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Void,
    QMetaType::Bool,

       0        // eod
};

void FileDialog::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<FileDialog *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->leftTextChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 1: _t->listEntrySelectionChanged(); break;
        case 2: _t->treeEntrySelectionChanged(); break;
        case 3: _t->changeCurrentPath((*reinterpret_cast< const QString(*)>(_a[1])),(*reinterpret_cast< bool(*)>(_a[2]))); break;
        case 4: _t->changeCurrentPath((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 5: _t->listEntryDoubleClicked((*reinterpret_cast< QListWidgetItem*(*)>(_a[1]))); break;
        case 6: _t->treeEntryDoubleClicked((*reinterpret_cast< QTreeWidgetItem*(*)>(_a[1]))); break;
        case 7: _t->listEntryClicked((*reinterpret_cast< const QModelIndex(*)>(_a[1]))); break;
        case 8: _t->treeEntryClicked((*reinterpret_cast< const QModelIndex(*)>(_a[1]))); break;
        case 9: _t->lookInComboChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 10: _t->backPushButtonClicked(); break;
        case 11: _t->forwardPushButtonClicked(); break;
        case 12: _t->upwardPushButtonClicked(); break;
        case 13: _t->createDirPushButtonClicked(); break;
        case 14: _t->iconsPushButtonClicked(); break;
        case 15: _t->listPushButtonClicked(); break;
        case 16: _t->typeFilterWasChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 17: _t->choiceLineEditTextChanged((*reinterpret_cast< const QString(*)>(_a[1]))); break;
        case 18: _t->mkDirCancelButtonClicked(); break;
        case 19: _t->mkDirCreateButtonClicked(); break;
        case 20: _t->isBeingCancelled(); break;
        case 21: _t->isBeingConfirmed(); break;
        case 22: _t->reject(); break;
        case 23: { bool _r = _t->close();
            if (_a[0]) *reinterpret_cast< bool*>(_a[0]) = std::move(_r); }  break;
        default: ;
        }
    }
}

QT_INIT_METAOBJECT const QMetaObject FileDialog::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_FileDialog.data,
    qt_meta_data_FileDialog,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *FileDialog::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *FileDialog::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_FileDialog.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int FileDialog::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 24)
            qt_static_metacall(this, _c, _id, _a);
        _id -= 24;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 24)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 24;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
