#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QVariant>

class MyModel;

// The list of a pupil's events in a context panel: one row per event, the event's id under the
// first user role of column 0, its "Datum" and "Uhrzeit" as one date-time. Rows are inserted at
// the top, so the model holds the events in reverse order; the panel's proxy sorts them.
class VorfallListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int VorfallIdRole = Qt::UserRole;

    // A column of an App family's own: its header and the event's child key it shows, through
    // shown when there is one; a column that reads more of the event than one key shows what
    // ofEvent makes of the whole event.
    struct Column
    {
        QString header;
        QString key;
        QString (*shown)(const QString& value) = nullptr;
        QString (*ofEvent)(const QHash<QString, QString>& event) = nullptr;
    };

    VorfallListModel(const QStringList& headers, const QString& appName, const QString& kursName, int rowHeight,
                     QObject* parent = nullptr);
    ~VorfallListModel() override;

    QString appName() const { return m_appName; }
    QString kursName() const { return m_kursName; }

    // The event's "Datum" ("yyyyMMdd") and "Uhrzeit" ("hhmmss"): invalid for a broken date.
    static QDateTime dateTimeOf(const QHash<QString, QString>& event);

    // The headers of a list of the family's columns followed by "Kurs" and "Datum".
    static QStringList headersOf(const QList<Column>& columns);

protected:
    // One row per event of the person in the App and course: the columns, then the event's "Kurs"
    // and its date-time.
    void addEvents(const QList<Column>& columns, MyModel* model, const QString& personId, int rowHeight);
    // A row of the values, one per column, with the event's id.
    void addRow(const QString& vorfallId, const QList<QVariant>& values, int rowHeight);

private:
    QString m_appName;
    QString m_kursName;
};
