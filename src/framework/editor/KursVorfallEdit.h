#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"

// The editor of an event that carries one value of its App besides its date, time and course:
// the App's value row first, then "Datum", "Uhrzeit" (with seconds) and "Kurs". The event is read
// and written in the App instance of its own course; a course that is not among the pupil's
// courses is shown as it is and kept unless the teacher chooses another.
class KursVorfallEdit : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    // What an App family's editor states of its events: the App kind, the value's child key and
    // how its row shows it.
    struct Family
    {
        QString appType;
        QString valueKey;
        QString caption;
        // A spin box from minimum to maximum; with choices a combo box of them instead, which
        // offers a stored value that is not among them as it is.
        int minimum = 0;
        int maximum = 0;
        QStringList (*choices)(MyModel* model, const QString& appName, const QString& bereich) = nullptr;
        // The value of a new event.
        QString (*newValue)(MyModel* model, const QString& appName, const QString& bereich) = nullptr;
    };

    KursVorfallEdit(const QString& valueKey, const QString& id, const QString& appName,
                    const QString& bereich, const QString& vorfallId, const Stores& stores,
                    QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KursVorfallEdit() override;

    void createFields() override;
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;

    // A new event of the person in that course, dated now, with the values given; the person gets
    // an App element of that kind first when there is none. Refused (empty) without a course, and
    // empty when the store could not create it.
    static QString createNewVorfall(MyModel* model, const QString& appType, const QString& id,
                                    const QString& appName, const QString& bereich,
                                    const QHash<QString, QString>& values);

protected:
    // The subclass constructor's work after the base: the rows, the layout, no "Neu".
    void buildRows();
    // The App's own row, for the stored value.
    virtual void addValueRow(const QString& value) = 0;
    // The value row as the family states it.
    void addFamilyRow(const Family& family, const QString& value);
    // The stored value of the event's child key (empty without an event).
    QString storedValue(const QString& key) const { return m_stored.value(key); }

private:
    QString m_valueKey;
    QHash<QString, QString> m_stored;
};
