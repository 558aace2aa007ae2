#pragma once

#include "model/VorfallRef.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The keys of the event columns of a marks table, gathered over a course: each event of a pupil
// gets a date key and an occasion key, unique within the pupil (base, base-1, base-2 ...); the
// course's keys keep their first order until finish() sorts them locale-aware. An event without an
// occasion goes by its short date ("dd.MM."), after every named occasion.
class MarkColumnKeys
{
public:
    using Event = QHash<QString, QString>;

    // The fields of an event that a marks table shows, read once from the event: a table of a
    // course looks at each of them several times.
    struct Mark
    {
        QString wert;
        QString datum;
        QString anlass;
        QString gezeigt;
    };
    // An event date as the tables show it: the date of a "Datum" text and its short text
    // ("dd.MM."; empty for no valid date).
    struct Date
    {
        QDate date;
        QString shortText;
    };

    static QVector<Mark> marksOf(const VorfallReading& events);

    // Files the pupil's marks under their keys, each key to the mark's position in the list, and
    // adds the keys to the course's.
    void add(const QVector<Mark>& marks, QHash<QString, int>& byDate, QHash<QString, int>& byAnlass);
    void finish();

    QStringList dateKeys() const { return m_dateKeys; }
    QStringList anlassKeys() const { return m_anlassKeys; }

    // The date of a "Datum" text, made once per text: the pupils of a course share their dates.
    Date date(const QString& datum);

private:
    QStringList m_dateKeys;
    QStringList m_anlassKeys;
    // Beside the lists so that each key is tested in constant time: a course has many events.
    QSet<QString> m_dateSeen;
    QSet<QString> m_anlassSeen;
    QHash<QString, Date> m_dates;
};
