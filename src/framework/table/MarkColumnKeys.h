#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The keys of the event columns of a marks table, gathered over a course: each event of a pupil
// gets a date key and an occasion key, unique within the pupil (base, base-1, base-2 ...); the
// course's keys keep their first order until finish() sorts them locale-aware. An event without an
// occasion goes by its short date ("dd.MM."), after every named occasion.
class MarkColumnKeys
{
public:
    using Event = QHash<QString, QString>;

    // Files the pupil's events under their keys and adds the keys to the course's.
    void add(const QList<Event>& events, QHash<QString, Event>& byDate, QHash<QString, Event>& byAnlass);
    void finish();

    QStringList dateKeys() const { return m_dateKeys; }
    QStringList anlassKeys() const { return m_anlassKeys; }

private:
    QStringList m_dateKeys;
    QStringList m_anlassKeys;
    // Beside the lists so that each key is tested in constant time: a course has many events.
    QSet<QString> m_dateSeen;
    QSet<QString> m_anlassSeen;
};
