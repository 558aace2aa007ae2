/*
 * Checks the attendance sums by handing lists of hand-built events to AnwesenheitSummen::of and
 * comparing ten figures at once. The two builders give each event course 10a, and figures_data
 * pairs the lists with the expected numbers that figures then reads back. Two further tests cover
 * the course filter and the number parsing.
 */
#include "support/TestSupport.h"

#include "apps/anwesenheit/AnwesenheitSummen.h"

#include <QtTest>

using Event = QHash<QString, QString>;
// QTest data columns keep their values by meta type, so the list of events has to be known there.
Q_DECLARE_METATYPE(QList<Event>)

namespace {
Event fehlstunden(const QString& hours, const QString& entschuldigt = "nein", const QString& zaehlbar = "ja")
{
    return {{"Typ", "Fehlstunden"}, {"Stundenzahl", hours}, {"Entschuldigt", entschuldigt},
            {"Zählbar", zaehlbar}, {"Kurs", "10a"}};
}
Event verspaetung(const QString& minutes, const QString& zaehlbar = "ja")
{
    return {{"Typ", "Verspätung"}, {"Verspätung", minutes}, {"Zählbar", zaehlbar}, {"Kurs", "10a"}};
}
} // namespace

// The one sum of attendance figures behind the desk, the table and the context panel.
class TestAnwesenheitSummen : public QObject
{
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<QList<Event>>("events");
        // counted hours, counted absences, unexcused hours, unexcused absences, open hours,
        // school hours, school absences, school minutes, late minutes, latenesses
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("none") << QList<Event>{} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Fractions are cut off at each addition: 0 + 1.5 gives 1, then 1 + 1.5 gives 2, not 3.
        QTest::newRow("1.5 + 1.5 gives 2") << QList<Event>{fehlstunden("1.5"), fehlstunden("1.5")}
                                         << QList<int>{2, 2, 2, 2, 2, 0, 0, 0, 0, 0};
        QTest::newRow("a comma is no number") << QList<Event>{fehlstunden("1,5")}
                                              << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Excused hours count too: 2 + 2 + 1 = 5. Unexcused are "nein" and "nie", 2 + 1 = 3; open
        // is "nein" alone, 2.
        QTest::newRow("excused, open, never") << QList<Event>{fehlstunden("2", "ja"), fehlstunden("2"),
                                                              fehlstunden("1", "nie")}
                                              << QList<int>{5, 3, 3, 2, 2, 0, 0, 0, 0, 0};
        // "Zählbar" set to "nein" moves an event to the school figures, so the five counted ones
        // and the late minutes stay at 0.
        QTest::newRow("school reasons") << QList<Event>{fehlstunden("2", "ja", "nein"), verspaetung("5", "nein")}
                                        << QList<int>{0, 0, 0, 0, 0, 2, 1, 5, 0, 0};
        // An entry without a positive number of minutes is no lateness, so three events give 10
        // minutes and one lateness.
        QTest::newRow("lateness") << QList<Event>{verspaetung("10"), verspaetung("x"), verspaetung("0")}
                                  << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 10, 1};
        QTest::newRow("zero and other types count nowhere")
            << QList<Event>{fehlstunden("0"), fehlstunden(""), Event{{"Typ", ""}, {"Stundenzahl", "3"}}}
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void figures()
    {
        QFETCH(QList<Event>, events);
        QFETCH(QList<int>, expected);
        const AnwesenheitSummen s = AnwesenheitSummen::of(events);
        // The order must match the "expected" column, as the lists are compared position by
        // position.
        const QList<int> got{s.gezaehlteStunden,    s.gezaehlteFehlzeiten,  s.unentschuldigteStunden,
                             s.unentschuldigteFehlzeiten, s.offeneStunden, s.schulischeStunden,
                             s.schulischeFehlzeiten, s.schulischeMinuten,  s.verspaetungsMinuten,
                             s.verspaetungen};
        QCOMPARE(got, expected);
    }

    void onlyTheCourse()
    {
        Event other = fehlstunden("4");
        other.insert("Kurs", "11b");
        const AnwesenheitSummen s = AnwesenheitSummen::of({fehlstunden("1"), other}, "10a");
        QCOMPARE(s.gezaehlteStunden, 1);
        // Without a course both events are summed, 1 + 4 = 5.
        QCOMPARE(AnwesenheitSummen::of({fehlstunden("1"), other}).gezaehlteStunden, 5);
    }

    void hugeNumbersDoNotOverflow()
    {
        // A text whose number does not fit the sum, or is none, leaves the sum as it was. An
        // ordinary one is cut off: 1 + 2.9 gives 3.
        QCOMPARE(AnwesenheitSummen::addTruncated(5, "1e300"), 5);
        QCOMPARE(AnwesenheitSummen::addTruncated(5, "nan"), 5);
        QCOMPARE(AnwesenheitSummen::addTruncated(1, "2.9"), 3);
    }
};

TAFEL_TEST_MAIN(TestAnwesenheitSummen)
#include "tst_anwesenheitsummen.moc"
