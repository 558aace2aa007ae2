/*
 * Checks which appointment or lesson AktuelleStunde picks for a given moment, using a fixed
 * timetable fixture in March 2026. The rows in findet_data pass through findet, which writes the
 * two tolerances as preferences, builds the models and compares the getters with the columns. An
 * appointment within its tolerances comes first, then the plain lesson grid, and otherwise the
 * result falls back to the moment itself. The defaults test covers a missing moment, missing
 * preferences and a missing timetable.
 */
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include "model/AktuelleStunde.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"

namespace {
// ISO week 12 (even) and week 13 (odd) of 2026.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    // Only the day varies: 16 is the Monday of the even week and 23 the Monday of the odd one, so
    // adding 7 to a day keeps the weekday and flips the week parity.
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second));
}
} // namespace

class TestAktuelleStunde : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: findet_data builds the table first, then findet runs once for
    // each row.
    void findet_data();
    void findet();
    void defaults();
};

void TestAktuelleStunde::findet_data()
{
    // The order and type of the columns must match the << chain of the rows. findet looks them up
    // by name, so a renamed column has to be renamed there too.
    QTest::addColumn<bool>("withTimetable");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("vorher");  // empty: not set (5 minutes)
    QTest::addColumn<QString>("nachher"); // empty: not set (10 minutes)
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<bool>("vorBeginn");
    QTest::addColumn<bool>("nachEnde");
    // True when only the lesson grid matches and the lesson is running. No row sets it together
    // with gefunden, vorBeginn or nachEnde.
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("doppel");
    // The first lesson of a coupled pair, or -1 when the start is not on the lesson grid or
    // nothing matches.
    QTest::addColumn<int>("stundeNr");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("raum");
    // With no match this is the time of day of the moment itself, which makes minuten 0.
    QTest::addColumn<QTime>("beginn");
    QTest::addColumn<int>("minuten");

    // The timetable: Monday 1 "Mathe 7a" 08:00-09:30 every week (lessons 1+2), 2 "Deutsch 8b"
    // 09:45-10:30 even weeks, 3 "Physik 9c" the same in odd weeks; Tuesday 4 "Kunst 6" 11:30-12:15
    // and 5 "Mathe 7a" 08:10-08:45; Wednesday 6 "Sport 10" 11:30-12:15 even weeks. Lessons 1-2 and
    // 3-4 are coupled, 5 and 6 are single. Columns as added above.
    // clang-format off
    QTest::newRow("appointment, at its end")          << true  << at(16, 9, 30)     << ""    << ""  << true  << false << false << false << true  << 1  << "Mathe 7a"   << "1" << QTime(8, 0)   << 90;
    // 07:57:30 is 150 seconds before 08:00. The minutes are cut towards zero, giving -2 and not
    // -3.
    QTest::newRow("appointment, about to begin")      << true  << at(16, 7, 57, 30) << ""    << ""  << true  << true  << false << false << true  << 1  << "Mathe 7a"   << "1" << QTime(8, 0)   << -2;
    // Six minutes early is outside the 5 minute tolerance for both the appointment and the lesson,
    // so the fallback values are expected.
    QTest::newRow("appointment, too early")           << true  << at(16, 7, 54)     << ""    << ""  << false << false << false << false << false << -1 << ""           << ""  << QTime(7, 54)  << 0;
    // 09:35 lies between two appointments: 5 minutes after the end of the first, 10 before the
    // start of the second. Only the first is within its tolerance.
    QTest::newRow("appointment, just ended")          << true  << at(16, 9, 35)     << ""    << ""  << true  << false << true  << false << true  << 1  << "Mathe 7a"   << "1" << QTime(8, 0)   << 95;
    // The tolerance includes its last minute: 10:30 plus 10 is 10:40. One minute later, the row
    // for 10:41 finds only the lesson.
    QTest::newRow("after-tolerance reaches the end")  << true  << at(16, 10, 40)    << ""    << ""  << true  << false << true  << false << false << 3  << "Deutsch 8b" << "2" << QTime(9, 45)  << 55;
    QTest::newRow("even week")                        << true  << at(16, 10, 0)     << ""    << ""  << true  << false << false << false << false << 3  << "Deutsch 8b" << "2" << QTime(9, 45)  << 15;
    QTest::newRow("odd week")                         << true  << at(23, 10, 0)     << ""    << ""  << true  << false << false << false << false << 3  << "Physik 9c"  << "2" << QTime(9, 45)  << 15;
    // 09:41 is 11 minutes after the end at 09:30 and 4 before 09:45, so the coming appointment is
    // chosen.
    QTest::newRow("odd week, about to begin")         << true  << at(23, 9, 41)     << ""    << ""  << true  << true  << false << false << false << 3  << "Physik 9c"  << "2" << QTime(9, 45)  << -4;
    // The appointment is skipped in the odd week, but lesson 5 still runs at that time and
    // supplies number, start and minutes without course or room.
    QTest::newRow("even-only appointment, odd week")  << true  << at(25, 11, 40)    << ""    << ""  << false << false << false << true  << false << 5  << ""           << ""  << QTime(11, 30) << 10;
    QTest::newRow("even-only appointment, even week") << true  << at(18, 11, 40)    << ""    << ""  << true  << false << false << false << false << 5  << "Sport 10"   << ""  << QTime(11, 30) << 10;
    // With 20 minutes before-tolerance, 09:30 also counts as about to begin for the 09:45
    // appointment. The one at its very end is still running and is preferred.
    QTest::newRow("running wins over about to begin") << true  << at(16, 9, 30)     << "20"  << ""  << true  << false << false << false << true  << 1  << "Mathe 7a"   << "1" << QTime(8, 0)   << 90;
    // "0" is a real value and switches the tolerance off, unlike the empty string, which leaves
    // the default of 5 minutes.
    QTest::newRow("no before-tolerance")              << true  << at(16, 7, 57)     << "0"   << ""  << false << false << false << false << false << -1 << ""           << ""  << QTime(7, 57)  << 0;
    QTest::newRow("short after-tolerance")            << true  << at(16, 9, 35)     << ""    << "3" << false << false << false << false << false << -1 << ""           << ""  << QTime(9, 35)  << 0;
    // Sunday 23:58 plus 500 minutes is Monday 08:18, which is past the 08:00 start. The minutes
    // compare times of day only: 23:58 minus 08:00 is 958, positive although the appointment has
    // yet to begin.
    QTest::newRow("shift across midnight")            << true  << at(22, 23, 58)    << "500" << ""  << true  << true  << false << false << true  << 1  << "Mathe 7a"   << "1" << QTime(8, 0)   << 958;
    // The appointment starts at 08:10, where no lesson starts, so it is found but has no lesson
    // number.
    QTest::newRow("appointment off the lesson grid")  << true  << at(17, 8, 20)     << ""    << ""  << true  << false << false << false << false << -1 << "Mathe 7a"   << "1" << QTime(8, 10)  << 10;
    QTest::newRow("single-lesson appointment")        << true  << at(17, 11, 40)    << ""    << ""  << true  << false << false << false << false << 5  << "Kunst 6"    << "1" << QTime(11, 30) << 10;
    // Lesson 4 is running, but the coupled pair is reported as a whole: number 3, start 09:45, 56
    // minutes.
    QTest::newRow("lesson coupled to the one before") << true  << at(16, 10, 41)    << ""    << ""  << false << false << false << true  << true  << 3  << ""           << ""  << QTime(9, 45)  << 56;
    QTest::newRow("lesson coupled to the one after")  << true  << at(18, 8, 10)     << ""    << ""  << false << false << false << true  << true  << 1  << ""           << ""  << QTime(8, 0)   << 10;
    QTest::newRow("lesson just ended")                << true  << at(16, 11, 20)    << ""    << ""  << false << false << true  << false << true  << 3  << ""           << ""  << QTime(9, 45)  << 95;
    QTest::newRow("lesson about to begin")            << true  << at(16, 11, 27)    << ""    << ""  << false << true  << false << false << false << 5  << ""           << ""  << QTime(11, 30) << -3;
    // A lesson does not include its end: 12:15 already belongs to lesson 6. An appointment does
    // include it, as the rows at 09:30 show.
    QTest::newRow("end of a lesson is the next")      << true  << at(16, 12, 15)    << ""    << ""  << false << false << false << true  << false << 6  << ""           << ""  << QTime(12, 15) << 0;
    QTest::newRow("empty timetable")                  << false << at(16, 9, 30)     << ""    << ""  << false << false << false << false << false << -1 << ""           << ""  << QTime(9, 30)  << 0;
    // clang-format on
}

void TestAktuelleStunde::findet()
{
    QFETCH(bool, withTimetable);
    QFETCH(QDateTime, moment);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);

    tafeltest::ProgramFolder folder;
    // The preferences must be on disk before MyPrefModel is constructed, since it is expected to
    // be loaded right afterwards.
    folder.writePreferences({{QStringLiteral("StundeToleranzVorher"), vorher},
                             {QStringLiteral("StundeToleranzNachher"), nachher}});
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.isLoaded());
    MySchedModel sched(nullptr, &prefs, nullptr);
    if (withTimetable)
        QVERIFY(tafeltest::readFixture(sched, QStringLiteral("stundenplan.xmlt")));
    // Serialised before the lookup and compared again at the end, to prove that asking for the
    // current lesson leaves the timetable model unchanged.
    const QByteArray before = tafeltest::writtenBytes(sched);

    const AktuelleStunde stunde(&sched, &prefs, moment);
    // QTEST compares with the column of that name in the current row, so these columns need no
    // QFETCH.
    QTEST(stunde.isGefunden(), "gefunden");
    QTEST(stunde.isVorBeginn(), "vorBeginn");
    QTEST(stunde.isNachEnde(), "nachEnde");
    QTEST(stunde.isStandardStunde(), "standard");
    QTEST(stunde.isDoppelstunde(), "doppel");
    QTEST(stunde.getStundeNr(), "stundeNr");
    QTEST(stunde.getKursname(), "kurs");
    QTEST(stunde.getRaumID(), "raum");
    QTEST(stunde.getBeginn(), "beginn");
    QTEST(stunde.getMinutenSeitBeginn(), "minuten");
    // An appointment ID exists exactly when an appointment was found. Rows that match only a
    // lesson must leave it empty.
    QCOMPARE(stunde.getTerminID().isEmpty(), !stunde.isGefunden());
    QCOMPARE(tafeltest::writtenBytes(sched), before);
}

void TestAktuelleStunde::defaults()
{
    // Without a moment the clock is asked (fixed by the tests at Monday 16 March 2026, 09:30).
    MySchedModel sched(nullptr, nullptr, nullptr);
    QVERIFY(tafeltest::readFixture(sched, QStringLiteral("stundenplan.xmlt")));
    const AktuelleStunde jetzt(&sched, nullptr);
    QVERIFY(jetzt.isGefunden());
    // 09:30 is the last minute of appointment 1, so this relies on the end being included.
    QCOMPARE(jetzt.getTerminID(), QStringLiteral("1"));

    // No preferences: 5 and 10 minutes.
    QVERIFY(AktuelleStunde(&sched, nullptr, at(16, 7, 55)).isVorBeginn());
    // 07:54:59 is 301 seconds early. It must not match, so the tolerance is compared to the second
    // and not in whole minutes, where 301 seconds would count as 5.
    QVERIFY(!AktuelleStunde(&sched, nullptr, at(16, 7, 54, 59)).isGefunden());
    // 9 minutes after the end at 09:30 is within 10, while 09:45 is still 6 minutes away and so
    // outside the 5 minutes before.
    QVERIFY(AktuelleStunde(&sched, nullptr, at(16, 9, 39)).isNachEnde());

    // No timetable at all.
    const AktuelleStunde nichts(nullptr, nullptr, at(16, 9, 30));
    // A null timetable is allowed and gives the same fallback as an empty one: nothing found, the
    // moment's own time and lesson -1.
    QVERIFY(!nichts.isGefunden());
    QCOMPARE(nichts.getBeginn(), QTime(9, 30));
    QCOMPARE(nichts.getStundeNr(), -1);
}

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included below it.
TAFEL_TEST_MAIN(TestAktuelleStunde)
#include "tst_aktuellestunde.moc"
