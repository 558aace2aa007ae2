/*
 * Checks how single seats are put in order and counted up into alternatives, one for each pair of
 * room and course. The seats are built in memory by a small helper, and the results are read
 * through room, course and count. Sorting changes the given list in place, while grouping returns
 * a new list, largest group first.
 */
#include "support/StoreTestSupport.h"

#include "model/SitzplanAlternative.h"

class TestSitzplanAlternative : public QObject
{
    Q_OBJECT

private slots:
    void seatsSortByRoomThenCourseAsTexts();
    void alternativesAreGroupedLargestFirst();
    void noSeatsNoAlternatives();
};

namespace {
SitzplatzEintrag seat(const QString& person, const QString& raum, const QString& kurs)
{
    // The last two values are the same for every seat, as no test here looks at them.
    return {person, raum, kurs, QStringLiteral("10"), QStringLiteral("20")};
}
} // namespace

void TestSitzplanAlternative::seatsSortByRoomThenCourseAsTexts()
{
    QList<SitzplatzEintrag> seats{seat("1", "9", "a"), seat("2", "10", "b"), seat("3", "10", "B"),
                                  seat("4", "9", "A")};
    SitzplanAlternative::sortSeats(seats);
    QStringList order;
    for (const SitzplatzEintrag& s : seats)
        order << s.raumId + "/" + s.kurstitel;
    // Texts, not numbers: room 10 before room 9; capitals before small letters.
    QCOMPARE(order, (QStringList{"10/B", "10/b", "9/A", "9/a"}));
}

void TestSitzplanAlternative::alternativesAreGroupedLargestFirst()
{
    QList<SitzplatzEintrag> seats;
    for (int i = 0; i < 3; ++i)
        seats << seat(QString::number(i), "9", "7b");
    for (int i = 0; i < 5; ++i)
        seats << seat(QString::number(10 + i), "2", "8a");
    // This seat shares its course with the first group but not its room, so it must stay an
    // alternative of its own with one seat.
    seats << seat("20", "10", "7b");
    const QList<SitzplanAlternative> alternatives = SitzplanAlternative::fromSeats(seats);
    QCOMPARE(alternatives.size(), 3);
    QCOMPARE(alternatives.at(0).raumId, QStringLiteral("2"));
    QCOMPARE(alternatives.at(0).kurstitel, QStringLiteral("8a"));
    QCOMPARE(alternatives.at(0).anzahl, 5);
    QCOMPARE(alternatives.at(1).raumId, QStringLiteral("9"));
    QCOMPARE(alternatives.at(1).anzahl, 3);
    QCOMPARE(alternatives.at(2).raumId, QStringLiteral("10"));
    QCOMPARE(alternatives.at(2).anzahl, 1);
}

void TestSitzplanAlternative::noSeatsNoAlternatives()
{
    QVERIFY(SitzplanAlternative::fromSeats({}).isEmpty());
}

TAFEL_TEST_MAIN(TestSitzplanAlternative)
#include "tst_sitzplanalternative.moc"
