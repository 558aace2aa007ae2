/*
 * Converts dates, times, week kinds and weekdays to texts and back. The formatters share one fixed
 * German locale, so names come out in German whatever the system is set to, and they answer an
 * invalid value with an empty text. The parsers cut digits at fixed positions, which is why they
 * fit only the compact forms that dateToString and timeToString write.
 */
#include "model/MySchedModel.h"

namespace {
// A part that is missing, empty or no number reads as 0.
int numberAt(const QString& text, int from, int length)
{
    return text.mid(from, length).toInt();
}

// Indexed directly by the tag value, so the order must follow the numbering from Montag (0) to
// Sonntag (6).
const char* const tagNames[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                "Freitag", "Samstag",  "Sonntag"};
} // namespace

const QLocale& MySchedModel::germanLocale()
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

QString MySchedModel::formatDate(const QDate& date, const QString& format)
{
    return date.isValid() ? germanLocale().toString(date, format) : QString();
}

QString MySchedModel::formatTime(const QTime& time, const QString& format)
{
    return time.isValid() ? germanLocale().toString(time, format) : QString();
}

QString MySchedModel::formatDateTime(const QDateTime& moment, const QString& format)
{
    return moment.isValid() ? germanLocale().toString(moment, format) : QString();
}

QString MySchedModel::dayDateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    // Day and month carry no leading zeros and no year: the numbers of 5 March read "5.3".
    return germanLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(", ") +
           QString::number(date.day()) + QLatin1Char('.') + QString::number(date.month());
}

QString MySchedModel::dateToString(const QDate& date)
{
    return formatDate(date, QStringLiteral("yyyyMMdd"));
}

QString MySchedModel::timeToString(const QTime& time)
{
    return formatTime(time, QStringLiteral("hhmmss"));
}

QDate MySchedModel::stringToDate(const QString& text)
{
    const int year = numberAt(text, 0, 4);
    if (year <= 0)
        return QDate(); // the toolkit would take years below 1 as BC
    // A month or day out of range, including a missing part read as 0, gives an invalid date:
    // "20240305" is 5 March 2024, "20240230" is invalid.
    return QDate(year, numberAt(text, 4, 2), numberAt(text, 6, 2));
}

QTime MySchedModel::stringToTime(const QString& text)
{
    // Missing parts count as 0, so "0930" is 09:30:00 and an empty text is midnight, a valid time.
    return QTime(numberAt(text, 0, 2), numberAt(text, 2, 2), numberAt(text, 4, 2));
}

QString MySchedModel::wocheToString(int woche)
{
    switch (woche) {
    case JedeWoche:
        return QStringLiteral("jede");
    case UngeradeWoche:
        return QStringLiteral("ungerade");
    case GeradeWoche:
        return QStringLiteral("gerade");
    default:
        return QString();
    }
}

int MySchedModel::wocheFromString(const QString& text)
{
    if (text == QLatin1String("ungerade") || text == QLatin1String("Ungerade"))
        return UngeradeWoche;
    if (text == QLatin1String("gerade") || text == QLatin1String("Gerade"))
        return GeradeWoche;
    // Every other text, the empty one included, counts as every week.
    return JedeWoche;
}

QString MySchedModel::tagToString(int tag)
{
    if (tag < Montag || tag > Sonntag)
        return QString();
    return QString::fromLatin1(tagNames[tag]);
}

int MySchedModel::tagFromString(const QString& text)
{
    for (int tag = Montag; tag <= Sonntag; ++tag) {
        const QString name = QString::fromLatin1(tagNames[tag]);
        // Only the table's spelling and its all-lower-case form match; "MONTAG" does not.
        if (text == name || text == name.toLower())
            return tag;
    }
    return KeinTag;
}

int MySchedModel::tagToDayOfWeek(int tag)
{
    if (tag < Montag || tag > Sonntag)
        return -1;
    // Tags count from 0, the toolkit's days of the week from 1 (Monday).
    return tag + 1;
}

int MySchedModel::dayOfWeekToTag(int dayOfWeek)
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return KeinTag;
    return dayOfWeek - 1;
}
