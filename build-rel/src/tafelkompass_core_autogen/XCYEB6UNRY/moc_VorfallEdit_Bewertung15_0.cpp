/****************************************************************************
** Meta object code from reading C++ file 'VorfallEdit_Bewertung15_0.h'
**
** Created by: The Qt Meta Object Compiler version 67 (Qt 5.15.8)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../src/apps/bewertung15_0/VorfallEdit_Bewertung15_0.h"
#include <QtCore/qbytearray.h>
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'VorfallEdit_Bewertung15_0.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 67
#error "This file was generated using the moc from 5.15.8. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

// Gives VorfallEdit_Bewertung15_0 its own class name and place in the meta-object chain, without
// adding signals, slots or properties. Casts by name are answered here for this class and
// otherwise passed to AbstractVorfallEdit, which also receives every call by index.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
struct qt_meta_stringdata_VorfallEdit_Bewertung15_0_t {
    QByteArrayData data[1];
    // 25 characters of the class name plus the terminator.
    char stringdata0[26];
};
#define QT_MOC_LITERAL(idx, ofs, len) \
    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(len, \
    qptrdiff(offsetof(qt_meta_stringdata_VorfallEdit_Bewertung15_0_t, stringdata0) + ofs \
        - idx * sizeof(QByteArrayData)) \
    )
static const qt_meta_stringdata_VorfallEdit_Bewertung15_0_t qt_meta_stringdata_VorfallEdit_Bewertung15_0 = {
    {
QT_MOC_LITERAL(0, 0, 25) // "VorfallEdit_Bewertung15_0"

    },
    "VorfallEdit_Bewertung15_0"
};
#undef QT_MOC_LITERAL

// With a method count of 0 the offset is 0 too, and the end marker follows the header directly.
static const uint qt_meta_data_VorfallEdit_Bewertung15_0[] = {

 // content:
       8,       // revision
       0,       // classname
       0,    0, // classinfo
       0,    0, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

       0        // eod
};

// Nothing can be dispatched, so the casts to void merely keep the compiler from warning about
// unused parameters.
void VorfallEdit_Bewertung15_0::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    (void)_o;
    (void)_id;
    (void)_c;
    (void)_a;
}

// Still needed without methods: className(), inherits() and qobject_cast depend on this object to
// tell the class from its base.
QT_INIT_METAOBJECT const QMetaObject VorfallEdit_Bewertung15_0::staticMetaObject = { {
    QMetaObject::SuperData::link<AbstractVorfallEdit::staticMetaObject>(),
    qt_meta_stringdata_VorfallEdit_Bewertung15_0.data,
    qt_meta_data_VorfallEdit_Bewertung15_0,
    qt_static_metacall,
    nullptr,
    nullptr
} };


// Being virtual, it reports this class even through a base pointer.
const QMetaObject *VorfallEdit_Bewertung15_0::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

void *VorfallEdit_Bewertung15_0::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_VorfallEdit_Bewertung15_0.stringdata0))
        return static_cast<void*>(this);
    return AbstractVorfallEdit::qt_metacast(_clname);
}

int VorfallEdit_Bewertung15_0::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // No count is subtracted, since this class occupies no indices; a subclass's first method
    // starts right where the base's range ends.
    _id = AbstractVorfallEdit::qt_metacall(_c, _id, _a);
    return _id;
}
// Ends the suppression of deprecation warnings begun at the top, restoring the previous settings.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
