/*
 * Puts together, as bytes, a document whose content follows from three counts and the loop indexes
 * alone, with no random values. The first function declares the Apps and then writes each pupil
 * with the events of those Apps; the second sets the calculation of the "Zeugnis" App on a model.
 * Both spell out the same App and course names, so a renaming has to be made in both.
 */
#pragma once

#include "model/MyModel.h"
#include "support/MarksDocumentXml.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The course "10a" of 32 pupils the table benchmarks open: a grading, a plus/minus and a grades
// App of the course and the global homework App, with marks and homework events per pupil, and
// with `others` > 0 the attendance, counting and status Apps with that many events each.
namespace marksxml {

// Holds 32 * (2 * marks + homework + 3 * others) events, the last part for others above 0: 20, 20
// and 10 give 2880. Up to 31250 events a pupil, the ids stay within the VorfallMaxID of 1000000.
inline QByteArray courseOf32(int marks, int homework, int others)
{
    // The same names in the same order as Statusname0 to Statusname2 below.
    static const char* const states[] = {"Null", "Eins", "Zwei"};
    const int pupils = 32;
    // The text has no XML declaration, so a reader takes it as UTF-8; the umlauts in the literals
    // need the source saved that way.
    QByteArray xml =
        "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>1000000</VorfallMaxID>";
    // The pupil count passed here is also the bound of the person loop, which keeps the course and
    // the Person elements in step.
    xml += pointPercentages() + "</META_DB>" + course("10a", pupils);
    xml += "<META_Anwendung><Anwendungsname Bereich=\"10a\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Mitarbeit</Anwendungsname><Typ>Bewertung+-</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Zeugnis</Anwendungsname><Typ>Zensur</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Hausaufgaben</Anwendungsname>"
           "<Typ>Spezialtyp</Typ><Schwelle>0</Schwelle></META_Anwendung>";
    if (others > 0)
        xml += "<META_Anwendung><Anwendungsname Bereich=\"global\">Anwesenheit</Anwendungsname>"
               "<Typ>Spezialtyp</Typ></META_Anwendung>"
               "<META_Anwendung><Anwendungsname Bereich=\"global\">Zählen</Anwendungsname><Typ>Zählen</Typ>"
               "<Schwelle1>3</Schwelle1><Schwelle2>5</Schwelle2></META_Anwendung>"
               "<META_Anwendung><Anwendungsname Bereich=\"global\">Status</Anwendungsname><Typ>Status</Typ>"
               "<Statusanzahl>3</Statusanzahl><Statusname0>Null</Statusname0><Statusfarbe0>keine</Statusfarbe0>"
               "<Statusname1>Eins</Statusname1><Statusfarbe1>grün</Statusfarbe1>"
               "<Statusname2>Zwei</Statusname2><Statusfarbe2>rot</Statusfarbe2></META_Anwendung>";
    int id = 0;
    for (int p = 1; p <= pupils; ++p) {
        const QByteArray n = QByteArray::number(p);
        xml += "<Person><ID>" + n + "</ID><Name>Vorname" + n + " Nachname" + n + "</Name><Vorname>Vorname" +
               n + "</Vorname><Nachname>Nachname" + n + "</Nachname>";
        xml += app("Noten", "10a", "Bewertung15_0");
        // Adding p shifts the grades from pupil to pupil, so neighbours differ at the same m. The
        // index reaches 17. Each third mark has an empty Anlass; m = 41 gives "Test 1".
        for (int m = 0; m < marks; ++m)
            xml += vorfall(++id, m / 2, m,
                           QByteArray("<Wert>") + Grades[(p + m) % 18] + "</Wert><Anlass>" +
                               (m % 3 ? "Test " + QByteArray::number(m % 40) : "") + "</Anlass><Gezeigt>" +
                               (m % 2 ? "ja" : "nein") + "</Gezeigt>");
        xml += "</Anwendung>" + app("Mitarbeit", "10a", "Bewertung+-");
        // As for the grades, but with an index up to 6 and an empty Anlass at each fourth mark.
        for (int m = 0; m < marks; ++m)
            xml += vorfall(++id, m / 2, m,
                           QByteArray("<Wert>") + PlusMinus[(p + m) % 7] + "</Wert><Anlass>" +
                               (m % 4 ? "Stunde " + QByteArray::number(m % 30) : "") + "</Anlass>");
        xml += "</Anwendung>" + app("Hausaufgaben", "global", "Spezialtyp");
        // The type changes with a period of 3 and the value with a period of 4, so all four
        // combinations occur within 12 events: h = 0 is Material with 0.5, h = 4 Hausaufgaben with
        // 0.5.
        for (int h = 0; h < homework; ++h)
            xml += vorfall(++id, h, h,
                           QByteArray("<Typ>") + (h % 3 ? "Hausaufgaben" : "Material") + "</Typ><Wert>" +
                               (h % 4 ? "1" : "0.5") + "</Wert><Gezeigt>nein</Gezeigt>");
        xml += "</Anwendung>";
        // From here to the end of the Status events, each step closes the App before it and opens
        // the next. All these checks must use the same condition, or the tags no longer pair up.
        if (others > 0)
            xml += app("Anwesenheit", "global", "Spezialtyp");
        for (int l = 0; l < others; ++l) {
            // Two of three events are absences of 1 or 2 hours, the third a lateness of 1 to 20;
            // the field that does not apply is written as 0.
            const bool absent = (p + l) % 3 != 0;
            xml += vorfall(
                ++id, l, l,
                QByteArray("<Typ>") + (absent ? "Fehlstunden" : "Verspätung") + "</Typ><Stundenzahl>" +
                    (absent ? QByteArray::number(1 + l % 2) : "0") + "</Stundenzahl><Verspätung>" +
                    (absent ? "0" : QByteArray::number(1 + l % 20)) + "</Verspätung><Entschuldigt>" +
                    (l % 2 ? "ja" : "nein") + "</Entschuldigt><Zählbar>" + (l % 10 ? "ja" : "nein") +
                    "</Zählbar><Grund></Grund>");
        }
        if (others > 0)
            xml += "</Anwendung>" + app("Zählen", "global", "Zählen");
        // The values go round -1, 0, 1 and 2.
        for (int c = 0; c < others; ++c)
            xml += vorfall(++id, c, c, "<Wert>" + QByteArray::number(c % 4 - 1) + "</Wert>");
        if (others > 0)
            xml += "</Anwendung>" + app("Status", "global", "Status");
        for (int s = 0; s < others; ++s)
            xml += vorfall(++id, s, s, QByteArray("<Statusname>") + states[(p + s) % 3] + "</Statusname>");
        if (others > 0)
            xml += "</Anwendung>";
        // Stays without events: its grades are to be calculated from the other Apps.
        xml += app("Zeugnis", "10a", "Zensur") + "</Anwendung></Person>";
    }
    return xml + "</schoolxbel>\n";
}

// The grades App "Zeugnis" computed from the grading and the plus/minus App, half each.
inline void addComponents(MyModel& model)
{
    const QString zeugnis = QStringLiteral("Zeugnis");
    const QString kurs = QStringLiteral("10a");
    const QStringList names{QStringLiteral("Noten"), QStringLiteral("Mitarbeit")};
    // Fills all ten slots, not just the two in use, so that values set earlier in the others are
    // overwritten with "(keine)" and empty text. The weights in use add up to 100.
    for (int i = 0; i < 10; ++i) {
        const QString prefix = QStringLiteral("Bewertung") + QString::number(i);
        model.setMetaAppValue(zeugnis, kurs, prefix + "Name", i < names.size() ? names.at(i) : "(keine)");
        model.setMetaAppValue(zeugnis, kurs, prefix + "GewichtProz", i < names.size() ? "50" : "");
        model.setMetaAppValue(zeugnis, kurs, prefix + "Fix", QString());
        model.setMetaAppValue(zeugnis, kurs, prefix + "Obligat", QString());
    }
    model.setMetaAppValue(zeugnis, kurs, QStringLiteral("Berechnungsmodus"),
                          QStringLiteral("Prozent-Durchschnitt"));
    // Gives percentages to "+" and "++" alone; the other plus/minus values are left as the model
    // has them.
    model.setMetaAppValue(QStringLiteral("Mitarbeit"), kurs, QStringLiteral("Prozent"), QStringLiteral("65"),
                          QStringLiteral("Wert"), QStringLiteral("+"));
    model.setMetaAppValue(QStringLiteral("Mitarbeit"), kurs, QStringLiteral("Prozent"), QStringLiteral("100"),
                          QStringLiteral("Wert"), QStringLiteral("++"));
}

} // namespace marksxml
