#pragma once

#include <QStandardItemModel>
#include <QStringList>

class MyModel;
class MyRoomModel;
class MySchedModel;

// Every person of the main data as one row: photo, surname, first name, class and gender. The
// person id lies in the photo cell under IdRole; it is the only link back to the store. Filled
// once at construction and never refreshed.
class GesamtlisteModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        ColFoto = 0,
        ColNachname,
        ColVorname,
        ColKlasse,
        ColGeschlecht,
        ColumnCount
    };
    static constexpr int IdRole = Qt::UserRole + 1;

    // sizeReference: an object whose parent is the main window; every size is measured on it.
    GesamtlisteModel(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, QObject* sizeReference,
                     QObject* parent = nullptr);

    // A tenth of the main window's height in millimetres, 6 to 10 mm, in pixels.
    int computeRowHeight();
    int rowHeight() const { return m_rowHeight; }
    void fillModel();
    // The classes of the rows, of "5a" and "5A" the first met, sorted; "" for pupils without one.
    QStringList getKlassen() const;

    // A stored "Bildname" that names a real photo: the placeholders count as none.
    static bool isRealPhoto(const QString& bildname);

private:
    QObject* m_sizeReference;
    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    int m_rowHeight = 0;
};
