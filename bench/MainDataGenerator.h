/*
 * Builds in memory, element by element, an XML document whose size follows the shape and whose
 * values come from a number generator with a fixed seed, so equal arguments give equal bytes. The
 * settings, the courses with their member ids and the App declarations come first, then one Person
 * element after the other with its courses, Apps and events. App names, ids and course membership
 * must agree between these parts, so they come from the same index arithmetic or from the facts
 * object. Each draw advances the one generator: adding, removing or moving a draw changes the
 * values after it.
 */
#pragma once

// A large, deterministic main data file for the benchmarks: persons with base data and courses,
// global and course Apps, and the persons' App elements with their events, written as the store
// writes its plain form (indentation 4).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

namespace tafelbench {

// With coursesPerPerson above 0, courses must be at least 1, since the course index is taken
// modulo courses. Events in turn need coursesPerPerson of at least 1, since an event's course is
// picked modulo the length of the person's course list.
struct MainDataShape
{
    int persons = 1000;
    int events = 200000; // spread evenly over the persons
    int courses = 40;
    // Must not exceed courses: with 3 courses and 4 per person the index (p + k) % 3 comes round
    // to the first course again, and the person would hold it twice.
    int coursesPerPerson = 2;
    // Also a global App of each kind a tap records in (counting, status, plus/minus, grading on
    // 15 to 0 points), which take half of every person's marks.
    bool everyTapKind = false;
};

// What the generated file holds, for lookups in the benchmarks.
struct MainDataFacts
{
    int persons = 0;
    // Counted while writing, so it is also the highest event id in the document; 0 when there are
    // no persons, whatever number the shape asks for.
    int events = 0;
    // Entry c is the title of course index c; the person with index p holds the entries (p + k) %
    // size for each k below coursesPerPerson.
    QStringList courseTitles;
    // The global Apps every person has, and the course App every person has once per course.
    QStringList globalApps{QStringLiteral("Anwesenheit"), QStringLiteral("Hausaufgaben")};
    // Read by the generator, not reset: a caller's own value here or in globalApps becomes the App
    // name in the document. globalApps must keep at least two entries.
    QString courseApp = QStringLiteral("Mitarbeit");
    // With everyTapKind: the kind of each further global App.
    QList<QPair<QString, QString>> tapApps;
};

namespace detail {
// Linear congruential generator: the next state depends on nothing but the current one, so a seed
// fixes the whole sequence on every platform.
class Lcg
{
public:
    explicit Lcg(quint32 seed) : m_state(seed) {}
    // The unsigned 32 bit arithmetic wraps by definition, which serves as the modulus. The low 8
    // bits are dropped because in such a generator they repeat after at most 256 steps; the result
    // lies in 0 to 2^24 - 1.
    quint32 next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // Result from 0 to bound - 1; bound must be above 0, as it is the divisor.
    int below(int bound) { return int(next() % quint32(bound)); }

private:
    quint32 m_state;
};

inline void value(QXmlStreamWriter& xml, const QString& tag, const QString& text)
{
    xml.writeTextElement(tag, text);
}

// Writes a text element with one attribute, as in <PosX Raum="1">12.5</PosX>; the writer escapes
// the attribute value and the text.
inline void qualified(QXmlStreamWriter& xml, const QString& tag, const QString& attr,
                      const QString& attrValue, const QString& text)
{
    xml.writeStartElement(tag);
    xml.writeAttribute(attr, attrValue);
    xml.writeCharacters(text);
    xml.writeEndElement();
}

// Counts 20 days to a month and 10 months to a round, written as yyyyMMdd. Index 85 gives month 9
// + 4 = 13, hence year 2026, month 01 and day 1 + 5: "20260106". Index 200 starts again at
// "20250901", so long event lists repeat their dates.
inline QString dateText(int dayIndex)
{
    // School days from 1 September 2025 on; the exact calendar does not matter here.
    const int month = 9 + (dayIndex / 20) % 10;
    const int year = 2025 + (month > 12 ? 1 : 0);
    const int day = 1 + dayIndex % 20;
    return QStringLiteral("%1%2%3")
        .arg(year)
        .arg((month - 1) % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}
} // namespace detail

// Without facts a local object takes their place, so the code below can read App names and course
// titles from out in either case. A facts object used before may be passed again: persons,
// courseTitles, tapApps and events are set anew.
inline QByteArray generateMainData(const MainDataShape& shape = MainDataShape(),
                                   MainDataFacts* facts = nullptr)
{
    using namespace detail;
    // QString reads these plain literals as UTF-8, so the source must stay saved in that encoding.
    // The 16 first and 12 last names give 192 pairs; larger groups repeat full names, and the id
    // alone tells persons apart.
    static const QStringList firstNames{"Anna", "Ben",   "Clara", "David", "Emma", "Finn", "Greta", "Hannes",
                                        "Ida",  "Jonas", "Käthe", "Lukas", "Mia",  "Noah", "Özlem", "Paul"};
    static const QStringList lastNames{"Müller", "Schmidt", "Schneider", "Fischer",  "Weber",   "Meyer",
                                       "Wagner", "Becker",  "Schulz",    "Hoffmann", "Schäfer", "Koch"};
    MainDataFacts local;
    MainDataFacts& out = facts ? *facts : local;
    out.persons = shape.persons;
    out.courseTitles.clear();
    for (int c = 0; c < shape.courses; ++c)
        out.courseTitles.append(QStringLiteral("Kurs %1").arg(c + 1));

    Lcg random(20260316);
    QByteArray bytes;
    // An estimate to avoid repeated growing: the default shape reserves 66,000,000 + 2,000,000
    // bytes. It is calculated in int and has no influence on the content.
    bytes.reserve(shape.events * 330 + shape.persons * 2000);
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeDTD(QStringLiteral("<!DOCTYPE schoolxbel>"));
    xml.writeStartElement(QStringLiteral("schoolxbel"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));

    xml.writeStartElement(QStringLiteral("META_DB"));
    value(xml, QStringLiteral("PersonMaxID"), QString::number(shape.persons));
    value(xml, QStringLiteral("VorfallMaxID"), QString::number(shape.events));
    // With the tap Apps the highest position written below is 3 + 3 = 6; another tap App would
    // need this raised too.
    value(xml, QStringLiteral("AnwendungMaxPosition"),
          shape.everyTapKind ? QStringLiteral("6") : QStringLiteral("3"));
    value(xml, QStringLiteral("ButtonGröße"), QStringLiteral("60"));
    value(xml, QStringLiteral("AppIconGröße"), QStringLiteral("80"));
    value(xml, QStringLiteral("PultIconGröße"), QStringLiteral("60"));
    value(xml, QStringLiteral("AppIconAbstand"), QStringLiteral("100"));
    // A line from 15 points at 95 percent down to 0 points at 5 percent, 6 percent a step.
    for (int points = 15; points >= 0; --points)
        qualified(xml, QStringLiteral("Prozent"), QStringLiteral("Wert"), QString::number(points),
                  QString::number(95 - 6 * (15 - points)));
    xml.writeEndElement();

    // Course c holds the persons p with p % courses == c, or (p + 1) % courses == c, ...
    for (int c = 0; c < shape.courses; ++c) {
        xml.writeStartElement(QStringLiteral("META_Kurs"));
        value(xml, QStringLiteral("Kurstitel"), out.courseTitles.at(c));
        value(xml, QStringLiteral("Icon"), QStringLiteral("kurs.png"));
        value(xml, QStringLiteral("RaumID"), QString::number(1 + c % 5));
        for (int p = 0; p < shape.persons; ++p) {
            for (int k = 0; k < shape.coursesPerPerson; ++k) {
                // Must select the same pairs as the course list built for each person further
                // down. With 40 courses, person index 39 is listed under indexes 39 and 0, that is
                // "Kurs 40" and "Kurs 1".
                if ((p + k) % shape.courses == c)
                    value(xml, QStringLiteral("ID"), QString::number(p + 1));
            }
        }
        xml.writeEndElement();
    }

    const auto writeApp = [&](const QString& name, const QString& scope, const QString& type, int position) {
        xml.writeStartElement(QStringLiteral("META_Anwendung"));
        qualified(xml, QStringLiteral("Anwendungsname"), QStringLiteral("Bereich"), scope, name);
        value(xml, QStringLiteral("Typ"), type);
        value(xml, QStringLiteral("Position"), QString::number(position));
        value(xml, QStringLiteral("Icon"), name + QStringLiteral(".png"));
        xml.writeEndElement();
    };
    writeApp(out.globalApps.at(0), QStringLiteral("global"), QStringLiteral("Spezialtyp"), 1);
    writeApp(out.globalApps.at(1), QStringLiteral("global"), QStringLiteral("Spezialtyp"), 2);
    out.tapApps.clear();
    if (shape.everyTapKind) {
        // The order is fixed: entry i takes settings[i] here and event kind 3 + i below, where the
        // kind decides which fields an event gets.
        out.tapApps = {{QStringLiteral("Ermahnungen"), QStringLiteral("Zählen")},
                       {QStringLiteral("Projekt"), QStringLiteral("Status")},
                       {QStringLiteral("Plusminus"), QStringLiteral("Bewertung+-")},
                       {QStringLiteral("Tests"), QStringLiteral("Bewertung15_0")}};
        const QList<QPair<QString, QString>> settings[] = {
            {{QStringLiteral("Schwelle1"), QStringLiteral("3")},
             {QStringLiteral("Schwelle2"), QStringLiteral("6")},
             {QStringLiteral("Icon1"), QStringLiteral("cardyellow.png")},
             {QStringLiteral("Icon2"), QStringLiteral("cardred.png")}},
            {{QStringLiteral("Statusanzahl"), QStringLiteral("3")},
             {QStringLiteral("Statusname0"), QStringLiteral("offen")},
             {QStringLiteral("Statusname1"), QStringLiteral("in Arbeit")},
             {QStringLiteral("Statusname2"), QStringLiteral("fertig")},
             {QStringLiteral("Statusfarbe0"), QStringLiteral("keine")},
             {QStringLiteral("Statusfarbe1"), QStringLiteral("gelb")},
             {QStringLiteral("Statusfarbe2"), QStringLiteral("grün")}},
            {{QStringLiteral("Mehrfacheingabe"), QStringLiteral("nein")}},
            {{QStringLiteral("Mehrfacheingabe"), QStringLiteral("nein")}}};
        // Written out instead of through writeApp, which closes the element before the settings
        // could be added.
        for (int i = 0; i < out.tapApps.size(); ++i) {
            xml.writeStartElement(QStringLiteral("META_Anwendung"));
            qualified(xml, QStringLiteral("Anwendungsname"), QStringLiteral("Bereich"),
                      QStringLiteral("global"), out.tapApps.at(i).first);
            value(xml, QStringLiteral("Typ"), out.tapApps.at(i).second);
            value(xml, QStringLiteral("Position"), QString::number(3 + i));
            value(xml, QStringLiteral("Icon"), out.tapApps.at(i).first + QStringLiteral(".png"));
            for (const auto& setting : settings[i])
                value(xml, setting.first, setting.second);
            xml.writeEndElement();
        }
    }
    for (const QString& course : qAsConst(out.courseTitles))
        writeApp(out.courseApp, course, QStringLiteral("Bewertung15_0"), 0);

    // The events that do not divide evenly go one each to the first persons: 200000 events on 640
    // persons are 312 each with 320 left over, so the first 320 persons get 313. The checks for 0
    // persons avoid a division by zero.
    const int perPerson = shape.persons > 0 ? shape.events / shape.persons : 0;
    int remainder = shape.persons > 0 ? shape.events % shape.persons : 0;
    int nextEvent = 0;
    for (int p = 0; p < shape.persons; ++p) {
        const QString id = QString::number(p + 1);
        const QString first = firstNames.at(random.below(firstNames.size()));
        const QString last = lastNames.at(random.below(lastNames.size()));
        QStringList courses;
        for (int k = 0; k < shape.coursesPerPerson; ++k)
            courses.append(out.courseTitles.at((p + k) % shape.courses));

        xml.writeStartElement(QStringLiteral("Person"));
        value(xml, QStringLiteral("ID"), id);
        value(xml, QStringLiteral("Name"), first + QLatin1Char(' ') + last);
        value(xml, QStringLiteral("Vorname"), first);
        value(xml, QStringLiteral("Nachname"), last);
        value(xml, QStringLiteral("Geschlecht"), random.below(2) ? QStringLiteral("m") : QStringLiteral("w"));
        value(xml, QStringLiteral("Status"), QStringLiteral("aktiv"));
        // Gives eight classes, 5a, 6b, 7c, 8d, 9a, 10b, 11c and 12d, as p % 8 also settles p % 4.
        value(xml, QStringLiteral("Klasse"), QStringLiteral("%1%2").arg(5 + p % 8).arg(QChar('a' + p % 4)));
        value(xml, QStringLiteral("Email"), QStringLiteral("schueler%1@example.org").arg(id));
        value(xml, QStringLiteral("Eltern"), QStringLiteral("Familie ") + last);
        for (const QString& course : qAsConst(courses)) {
            xml.writeStartElement(QStringLiteral("Kurs"));
            value(xml, QStringLiteral("Kurstitel"), course);
            value(xml, QStringLiteral("Status"), QStringLiteral("aktiv"));
            // The added half makes every position a fraction, from 0.5 to 899.5, which is printed
            // exactly.
            qualified(xml, QStringLiteral("PosX"), QStringLiteral("Raum"), QStringLiteral("1"),
                      QString::number(random.below(900) + 0.5));
            qualified(xml, QStringLiteral("PosY"), QStringLiteral("Raum"), QStringLiteral("1"),
                      QString::number(random.below(600) + 0.5));
            xml.writeEndElement();
        }

        int events = perPerson + (remainder > 0 ? 1 : 0);
        if (remainder > 0)
            --remainder;
        // Two fifths attendance, one fifth homework, the rest marks spread over the person's courses.
        const int attendance = events * 2 / 5;
        // What rounding cuts off ends up in the marks, so the parts add up: 313 events are 125
        // attendance, 62 homework and 126 marks. With all tap kinds, those 126 give each further
        // App 126 / 2 / 4 = 15 and leave 66 to the course Apps.
        const int homework = events / 5;
        const int allMarks = events - attendance - homework;
        // With every tap kind, half of the marks go to the further Apps, in equal shares.
        const int tapKindShare = shape.everyTapKind ? allMarks / 2 / 4 : 0;
        const int marks = allMarks - 4 * tapKindShare;
        // Kind 0 is attendance, 1 homework, 2 a course App and 3 to 6 the tapApps in their order;
        // it selects both the Typ and the fields of an event. The element is written even for a
        // count of 0, and it takes one draw per course before the events.
        const auto writeEvents = [&](const QString& app, const QString& scope, int count, int kind) {
            xml.writeStartElement(QStringLiteral("Anwendung"));
            qualified(xml, QStringLiteral("Anwendungsname"), QStringLiteral("Bereich"), scope, app);
            value(xml, QStringLiteral("Typ"),
                  kind == 2 || kind == 6 ? QStringLiteral("Bewertung15_0")
                  : kind >= 3            ? out.tapApps.at(kind - 3).second
                                         : QStringLiteral("Spezialtyp"));
            for (const QString& course : qAsConst(courses)) {
                qualified(xml, QStringLiteral("Data1"), QStringLiteral("Kurs"), course,
                          QString::number(random.below(16)));
                qualified(xml, QStringLiteral("Zustand"), QStringLiteral("Kurs"), course,
                          QStringLiteral("anwesend"));
            }
            for (int e = 0; e < count; ++e) {
                // A course App's scope is itself the course title; events of global Apps go round
                // the person's courses, with two courses the even e to the first and the odd to
                // the second.
                const QString course = kind == 2 ? scope : courses.at(e % courses.size());
                xml.writeStartElement(QStringLiteral("Vorfall"));
                // Ids run on through all Apps and persons, whereas e, and with it the date, starts
                // again in each App: a higher id does not mean a later date.
                value(xml, QStringLiteral("ID"), QString::number(++nextEvent));
                value(xml, QStringLiteral("Datum"), dateText(e));
                value(xml, QStringLiteral("Uhrzeit"), QStringLiteral("0%1%2000").arg(8 + e % 2).arg(e % 6));
                value(xml, QStringLiteral("Kurs"), course);
                if (kind == 0) {
                    value(xml, QStringLiteral("Stundenzahl"), QStringLiteral("1"));
                    value(xml, QStringLiteral("Fehlstunden"), QString::number(random.below(2)));
                    value(xml, QStringLiteral("Entschuldigt"),
                          random.below(2) ? QStringLiteral("ja") : QStringLiteral("nein"));
                } else if (kind == 1) {
                    value(xml, QStringLiteral("Typ"), QStringLiteral("Hausaufgaben"));
                    value(xml, QStringLiteral("Wert"), QStringLiteral("1"));
                    value(xml, QStringLiteral("Gezeigt"), QStringLiteral("nein"));
                } else if (kind == 3) {
                    // below(3) is 0 in about one of three draws, so "1" comes about twice as often
                    // as "-1".
                    value(xml, QStringLiteral("Wert"),
                          random.below(3) ? QStringLiteral("1") : QStringLiteral("-1"));
                } else if (kind == 4) {
                    static const QStringList names{QStringLiteral("offen"), QStringLiteral("in Arbeit"),
                                                   QStringLiteral("fertig")};
                    // These names must equal Statusname0 to Statusname2 in the settings above, and
                    // the bound must equal their number.
                    value(xml, QStringLiteral("Statusname"), names.at(random.below(3)));
                } else if (kind == 5) {
                    static const QStringList marksPlusMinus{QStringLiteral("++"), QStringLiteral("+"),
                                                            QStringLiteral("0"), QStringLiteral("-"),
                                                            QStringLiteral("--")};
                    value(xml, QStringLiteral("Wert"), marksPlusMinus.at(random.below(5)));
                    value(xml, QStringLiteral("Anlass"), QStringLiteral("Mündlich"));
                } else if (kind == 6) {
                    static const QStringList grades{
                        QStringLiteral("1+"), QStringLiteral("1"), QStringLiteral("1-"),
                        QStringLiteral("2+"), QStringLiteral("2"), QStringLiteral("2-"),
                        QStringLiteral("3+"), QStringLiteral("3"), QStringLiteral("3-"),
                        QStringLiteral("4+"), QStringLiteral("4"), QStringLiteral("4-"),
                        QStringLiteral("5+"), QStringLiteral("5"), QStringLiteral("5-"),
                        QStringLiteral("6")};
                    value(xml, QStringLiteral("Wert"), grades.at(random.below(16)));
                    value(xml, QStringLiteral("Anlass"), QStringLiteral("Test"));
                } else {
                    value(xml, QStringLiteral("Wert"), QString::number(random.below(16)));
                    value(xml, QStringLiteral("Anlass"), QStringLiteral("Mündlich"));
                }
                xml.writeEndElement();
            }
            xml.writeEndElement();
        };
        writeEvents(out.globalApps.at(0), QStringLiteral("global"), attendance, 0);
        writeEvents(out.globalApps.at(1), QStringLiteral("global"), homework, 1);
        for (int k = 0; k < courses.size(); ++k) {
            // The first courses take the odd marks: 81 marks on two courses become 41 and 40.
            const int share = marks / courses.size() + (k < marks % courses.size() ? 1 : 0);
            writeEvents(out.courseApp, courses.at(k), share, 2);
        }
        // tapApps is empty without everyTapKind, so this loop then adds no elements and takes no
        // draws.
        for (int k = 0; k < out.tapApps.size(); ++k)
            writeEvents(out.tapApps.at(k).first, QStringLiteral("global"), tapKindShare, 3 + k);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    out.events = nextEvent;
    return bytes;
}

} // namespace tafelbench
