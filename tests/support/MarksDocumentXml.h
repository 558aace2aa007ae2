#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The pieces of a main data document with marks, written as text: the marks tables' test and
// benchmarks build their courses from them.
namespace marksxml {

inline const char* const Grades[] = {"1+", "1", "1-", "2+", "2", "2-", "3+", "3",  "3-",
                                     "4+", "4", "4-", "5+", "5", "5-", "6",  "T!", "NB"};
inline const char* const PlusMinus[] = {"++", "+", "0", "-", "--", "T!", "NB"};

// The percentages of 1 to 15 points (20 % for one point, 5 % more for each further), for the
// META_DB element.
inline QByteArray pointPercentages()
{
    QByteArray xml;
    for (int points = 1; points <= 15; ++points)
        xml += "<Prozent Wert=\"" + QByteArray::number(points) + "\">" + QByteArray::number(15 + 5 * points) +
               "</Prozent>";
    return xml;
}

// A course whose members are the persons 1 to pupils.
inline QByteArray course(const char* title, int pupils)
{
    QByteArray xml = QByteArray("<META_Kurs><Kurstitel>") + title + "</Kurstitel>";
    for (int p = 1; p <= pupils; ++p)
        xml += "<ID>" + QByteArray::number(p) + "</ID>";
    return xml + "</META_Kurs>";
}

// The opening of an App element; the caller closes it.
inline QByteArray app(const char* name, const char* bereich, const char* typ)
{
    return QByteArray("<Anwendung><Anwendungsname Bereich=\"") + bereich + "\">" + name +
           "</Anwendungsname><Typ>" + typ + "</Typ>";
}

// An event of course "10a" on school day `day` from September 2025 on; m spreads the times.
inline QByteArray vorfall(int id, int day, int m, const QByteArray& fields)
{
    const QByteArray datum = QDate(2025, 9, 1).addDays(day).toString(QStringLiteral("yyyyMMdd")).toLatin1();
    return "<Vorfall><ID>" + QByteArray::number(id) + "</ID><Datum>" + datum + "</Datum><Uhrzeit>08" +
           QByteArray::number(1000 + m % 5000).right(4) + "</Uhrzeit><Kurs>10a</Kurs>" + fields +
           "</Vorfall>";
}

} // namespace marksxml
