#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The timetable store ("stundenplan.xmlt") and the text forms of dates, times, weekdays and
// week types used in all data files.
class MySchedModel
{
public:
    enum TagEnum
    {
        Montag = 0,
        Dienstag,
        Mittwoch,
        Donnerstag,
        Freitag,
        Samstag,
        Sonntag,
        KeinTag
    };
    enum WochenEnum
    {
        JedeWoche = 0,
        UngeradeWoche = 1,
        GeradeWoche = 2
    };

    // --- date, time, weekday and week texts (use no state of the store) --------------------
    static QString dateToString(const QDate& date);
    static QString timeToString(const QTime& time);
    static QDate stringToDate(const QString& text);
    // Seconds are optional ("0745" is 07:45:00). The empty text reads as 00:00:00, a valid time;
    // callers that must tell "no time" apart use isEmptyTimeText().
    static QTime stringToTime(const QString& text);
    static bool isEmptyTimeText(const QString& text) { return text.trimmed().isEmpty(); }
    static QString wocheToString(int woche);
    static int wocheFromString(const QString& text);
    static QString tagToString(int tag);
    static int tagFromString(const QString& text);
    static int tagToDayOfWeek(int tag);
    static int dayOfWeekToTag(int dayOfWeek);
};
