/****************************************************************************
** Meta object code from reading C++ file 'MyTextFileDelegateTextEditor.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/framework/table/MyTextFileDelegateTextEditor.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'MyTextFileDelegateTextEditor.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives MyTextFileDelegateTextEditor its run-time description for Qt, with the signal
// editingFinished as method 0 and the slot okClicked as method 1. Emitting the signal goes
// straight to QMetaObject::activate, which reaches the connected receivers. In the other
// direction, qt_metacall passes a call through QTextEdit first and then uses qt_static_metacall to
// run the method with the remaining number. Signals come before slots in the numbering, so the
// signal's number in the table is also the index given to activate.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_MyTextFileDelegateTextEditor_t {
    QByteArrayData data[4];
    // The last name, okClicked, starts at 46 and has 9 characters plus a NUL, giving 56.
    char stringdata0[56];
};
// Offsets count from the entry itself, so idx * sizeof(QByteArrayData) is taken off the distance
// from the start of the struct.
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_MyTextFileDelegateTextEditor_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_MyTextFileDelegateTextEditor_t qt_meta_stringdata_MyTextFileDelegateTextEditor = {
    {
QT_MOC_LITERAL(0, 0, 28), // "MyTextFileDelegateTextEditor"
QT_MOC_LITERAL(1, 29, 15), // "editingFinished"
QT_MOC_LITERAL(2, 45, 0), // ""
QT_MOC_LITERAL(3, 46, 9) // "okClicked"

    },
    "MyTextFileDelegateTextEditor\0"
    "editingFinished\0\0okClicked"
};
#undef QT_MOC_LITERAL

// Two rows of five after the 14-integer header put the parameter lists at 24 and 25. Each list is
// one integer, the void return type, since neither method takes arguments. Flag 0x06 marks a
// public signal and 0x0a a public slot.
static const uint qt_meta_data_MyTextFileDelegateTextEditor[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       1,       // signalCount

 // signals: name, argc, parameters, tag, flags
       1,    0,   24,    2, 0x06 /* Public */,

 // slots: name, argc, parameters, tag, flags
       3,    0,   25,    2, 0x0a /* Public */,

 // signals: parameters
    QMetaType::Void,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

void MyTextFileDelegateTextEditor::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<MyTextFileDelegateTextEditor *>(_o);
        (void)_t;
        switch (_id) {
        // Invoking method 0 emits the signal, which is how a signal can be connected to another
        // signal.
        case 0: _t->editingFinished(); break;
        case 1: _t->okClicked(); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (MyTextFileDelegateTextEditor::*)();
            // The slot okClicked is not compared, because this lookup serves the sender side of
            // connect(), which needs a signal.
            if (*reinterpret_cast<_t *>(_a[1]) == static_cast<_t>(&MyTextFileDelegateTextEditor::editingFinished)) {
                *result = 0;
                return;
            }
        }
    }
    (void)_a;
}

// Linking to QTextEdit's meta object lets lookups by name or number continue into the inherited
// methods.
QT_INIT_METAOBJECT const QMetaObject MyTextFileDelegateTextEditor::staticMetaObject = { {
    QMetaObject::SuperData::link<QTextEdit::staticMetaObject>(),
    qt_meta_stringdata_MyTextFileDelegateTextEditor.data,
    qt_meta_data_MyTextFileDelegateTextEditor,
    qt_static_metacall,
    nullptr,
    nullptr
} };


const QMetaObject *MyTextFileDelegateTextEditor::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *MyTextFileDelegateTextEditor::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_MyTextFileDelegateTextEditor.stringdata0))
        return static_cast<void*>(this);
    return QTextEdit::qt_metacast(_clname);
}

int MyTextFileDelegateTextEditor::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QTextEdit and its bases use up their own numbers here, leaving 0 or 1 for this class's
    // methods.
    _id = QTextEdit::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        // Number 1 becomes -1, meaning handled, while 2 becomes 0, the first method of a subclass.
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        if (_id < 2)
            *reinterpret_cast<int*>(_a[0]) = -1;
        _id -= 2;
    }
    return _id;
}

// SIGNAL 0
void MyTextFileDelegateTextEditor::editingFinished()
{
    // With no arguments and a void return there is nothing to pack, so a null array is enough.
    QMetaObject::activate(this, &staticMetaObject, 0, nullptr);
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
