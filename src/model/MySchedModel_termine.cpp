/*
 * Selects appointments by weekday, date or moment and checks whether a time slot is free. A date
 * is first reduced to its day of the week and its week type, then every appointment is tested
 * against them in document order, so results are not sorted by time. The element queries do the
 * selecting; the variants for ids, values and hashes only convert their results. Nothing is cached
 * or changed here.
 */
#include "model/MySchedModel.h"

namespace {
const QString tagTag = QStringLiteral("Tag");
const QString wocheTag = QStringLiteral("Woche");

// An appointment with a begin and an end that read as valid times.
bool readTimes(const QDomElement& termin, QTime* beginn, QTime* ende)
{
    const QString beginnText = MySchedModel::getChildValue(termin, QStringLiteral("Beginn"));
    const QString endeText = MySchedModel::getChildValue(termin, QStringLiteral("Ende"));
    // Empty texts are refused first, since stringToTime() would read them as a valid 00:00.
    if (beginnText.isEmpty() || endeText.isEmpty())
        return false;
    *beginn = MySchedModel::stringToTime(beginnText);
    *ende = MySchedModel::stringToTime(endeText);
    // The outputs may be set even when this is false, so callers use them only after true.
    return beginn->isValid() && ende->isValid();
}

// Whether the appointment takes place on a date of that weekday and week type.
bool takesPlaceOn(const QDomElement& termin, int dayOfWeek, int woche)
{
    const QString tag = MySchedModel::getChildValue(termin, tagTag);
    // The weekday values start with Montag as 0, QDate::dayOfWeek() with Monday as 1: Mittwoch is
    // 2 and matches day 3.
    if (tag.isEmpty() || MySchedModel::tagFromString(tag) + 1 != dayOfWeek)
        return false;
    const int terminWoche = MySchedModel::wocheFromString(MySchedModel::getChildValue(termin, wocheTag));
    return terminWoche == MySchedModel::JedeWoche || terminWoche == woche;
}
} // namespace

int MySchedModel::wocheOfDate(const QDate& date)
{
    // Uses the ISO week number: week 10 is even, week 11 odd. After a week 53 comes week 1, so two
    // odd weeks follow each other there.
    return date.weekNumber() % 2 == 1 ? UngeradeWoche : GeradeWoche;
}

// Here tag counts from Montag as 0, unlike the day number of takesPlaceOn(). Asking for JedeWoche
// selects only the weekly appointments, not those of odd or even weeks.
QList<QDomElement> MySchedModel::getTerminElementsOfTag(int tag, int woche) const
{
    QList<QDomElement> selected;
    for (const QDomElement& termin : getTerminElements()) {
        const QString tagText = getChildValue(termin, tagTag);
        if (tagText.isEmpty() || tagFromString(tagText) != tag)
            continue;
        const int terminWoche = wocheFromString(getChildValue(termin, wocheTag));
        if (terminWoche == woche || terminWoche == JedeWoche)
            selected.append(termin);
    }
    return selected;
}

QStringList MySchedModel::getTermineOfTag(int tag, int woche) const
{
    return toIds(getTerminElementsOfTag(tag, woche));
}

QDomElement MySchedModel::findTerminAt(const QDateTime& moment) const
{
    const QDate date = moment.date();
    const int woche = wocheOfDate(date);
    const QTime time = moment.time();
    for (const QDomElement& termin : getTerminElements()) {
        QTime beginn;
        QTime ende;
        // The order matters: readTimes() must fill both times before they are compared. As the end
        // is included, at 08:30 an appointment ending then and one beginning then both match, and
        // the one earlier in the document is returned.
        if (takesPlaceOn(termin, date.dayOfWeek(), woche) && readTimes(termin, &beginn, &ende) &&
            beginn <= time && time <= ende)
            return termin;
    }
    return QDomElement();
}

QString MySchedModel::getTerminValueAt(const QDateTime& moment, const QString& key, const QString& attrName,
                                       const QString& attrValue) const
{
    return getChildValue(findTerminAt(moment), key, attrName, attrValue);
}

QString MySchedModel::getTerminIdAt(const QDateTime& moment) const
{
    return getTerminValueAt(moment, QStringLiteral("TerminID"));
}

QList<QDomElement> MySchedModel::getTerminElementsOfDate(const QDate& date) const
{
    const int woche = wocheOfDate(date);
    QList<QDomElement> selected;
    for (const QDomElement& termin : getTerminElements()) {
        // Times are not looked at, so an appointment without readable times is listed too, unlike
        // in getUpcomingTerminElements().
        if (takesPlaceOn(termin, date.dayOfWeek(), woche))
            selected.append(termin);
    }
    return selected;
}

QStringList MySchedModel::getTermineOfDate(const QDate& date) const
{
    return toIds(getTerminElementsOfDate(date));
}

QList<MySchedModel::ValueHash> MySchedModel::getTerminListOfDate(const QDate& date) const
{
    return toHashes(getTerminElementsOfDate(date));
}

QList<QDomElement> MySchedModel::getUpcomingTerminElements(const QDateTime& now, const QTime& until) const
{
    const QDate date = now.date();
    const int woche = wocheOfDate(date);
    const QTime time = now.time();
    QList<QDomElement> selected;
    for (const QDomElement& termin : getTerminElements()) {
        QTime beginn;
        QTime ende;
        if (!takesPlaceOn(termin, date.dayOfWeek(), woche) || !readTimes(termin, &beginn, &ende))
            continue;
        const bool running = beginn <= time && time < ende;
        // With now at 08:00 and until at 10:00, 07:45 to 08:30 is running and one from 09:00
        // begins later; one that ended at 08:00 or begins at 10:00 is left out. If until is not
        // after now, only running ones remain.
        const bool beginsLater = time <= beginn && beginn < until;
        if (running || beginsLater)
            selected.append(termin);
    }
    return selected;
}

QStringList MySchedModel::getUpcomingTermine(const QDateTime& now, const QTime& until) const
{
    return toIds(getUpcomingTerminElements(now, until));
}

QList<MySchedModel::ValueHash> MySchedModel::getUpcomingTerminList(const QDateTime& now,
                                                                   const QTime& until) const
{
    return toHashes(getUpcomingTerminElements(now, until));
}

bool MySchedModel::isTerminFree(int tag, int woche, const QTime& begin, const QTime& end,
                                const QString& terminId) const
{
    // A slot without valid times is reported as taken.
    if (!begin.isValid() || !end.isValid())
        return false;
    // Every appointment of the weekday, whatever its week type; the times are read from the
    // appointment itself, so one pass over the timetable suffices.
    for (const QDomElement& termin : getTerminElements()) {
        const QString tagText = getChildValue(termin, tagTag);
        if (tagText.isEmpty() || tagFromString(tagText) != tag)
            continue;
        if (getChildValue(termin, QStringLiteral("TerminID")) == terminId)
            continue; // the appointment being edited
        const QTime beginn = stringToTime(getChildValue(termin, QStringLiteral("Beginn")));
        const QTime ende = stringToTime(getChildValue(termin, QStringLiteral("Ende")));
        // Two spans overlap when each begins before the other ends: 08:00 to 09:00 collides with
        // 08:30 to 09:15 but not with 09:00 to 09:45. An appointment with an empty end reads as
        // ending at 00:00 and so never collides.
        if (!(beginn < end && begin < ende))
            continue; // slots that only touch do not collide
        const int terminWoche = wocheFromString(getChildValue(termin, wocheTag));
        // Only an odd-week and an even-week appointment can share a time; a weekly one on either
        // side collides with both.
        if (terminWoche == JedeWoche || terminWoche == woche || woche == JedeWoche)
            return false;
    }
    return true;
}
