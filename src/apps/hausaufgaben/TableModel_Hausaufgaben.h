#pragma once

#include "framework/Stores.h"
#include "model/VorfallRef.h"

#include "framework/table/AppTableModel.h"

#include <QHash>
#include <QList>
#include <QString>

// The homework table of a course: one row per pupil with the names, the gross sums and counts of
// the pupil's homework, material and e-mail events in this course, the plain text of the homework
// notes, and four columns (date, type, value, status) for each of the pupil's events. Built once
// from the store; the display builds a new model to show new data.
class TableModel_Hausaufgaben : public AppTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Nachname = 0,
        Vorname,
        Summe,
        Hausaufgaben,
        Material,
        Ereignisse,
        HausaufgabenEreignisse,
        MaterialEreignisse,
        NichtGezeigteHA,
        EMails,
        EMailsUnterschrieben,
        Notizen,
        FixedColumns
    };
    static constexpr int ColumnsPerEvent = 4;
    // A pupil's homework note is the person id followed by this; the notes column shows it.
    static QString noteSuffix() { return QStringLiteral("_Hausaufgaben_Notizen.htm"); }

    struct Stats
    {
        double homework = 0;
        double material = 0;
        int homeworkEvents = 0;
        int materialEvents = 0;
        int mails = 0;
        int shownHomework = 0;
        int signedMails = 0;
    };

    TableModel_Hausaufgaben(QString appName, QString kursName, const Stores& stores,
                            QObject* parent = nullptr);
    ~TableModel_Hausaufgaben() override;

    void setShortLabels(bool shortLabels);
    int eventGroups() const { return m_eventGroups; }

    // The sums and counts of one pupil's events of this course.
    Stats calculateHausaufgabenStats(const QString& personId) const;
    // One decimal with a dot, without a trailing ".0": "2.5", "3", "-1.5".
    static QString formatWert(double value);
    // "gez.", "offen!", "unversandt!" for an e-mail; "s", "e" or "u" for any other event.
    static QString statusOf(const QHash<QString, QString>& event);
    static QString statusOf(const VorfallRef& event);

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    QString notesText(const QString& id) const;
    void alignHeaders();

    // Person id to the person's events as the store keeps them read.
    QHash<QString, VorfallReading> m_events;
    int m_eventGroups = 0;
};
