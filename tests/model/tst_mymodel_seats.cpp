#include "support/MainDataFixture.h"

#include <algorithm>

// Seats of the course members per room, copying and deleting seating plans, a person's seats.
class TestMyModelSeats : public tafeltest::MainDataTest
{
    Q_OBJECT

public:
    TestMyModelSeats() : MainDataTest(QStringLiteral("hauptdaten_kurse.xmld")) {}

private slots:
    void getSitzplatz_data();
    void getSitzplatz();
    void copySitzplan_replacesSeats();
    void copySitzplan_courseWithoutMembers();
    void deleteSitzplan();
    void deleteSitzplan_roomWithoutSeats();
    void getSitzplaetzeOfPerson_twoCoursesTwoRooms();
    void getSitzplaetzeOfPerson_completeSeatsOnly();
};

namespace {
const QString Mathe = QStringLiteral("Mathe 7b");
const QString Englisch = QStringLiteral("Englisch 9a");
const QPointF NoSeat(-99, -99);

// As the main window orders them: by room, then by course title, by character codes.
QStringList seatTexts(QList<SitzplatzEintrag> seats)
{
    std::sort(seats.begin(), seats.end(), [](const SitzplatzEintrag& a, const SitzplatzEintrag& b) {
        return a.raumId != b.raumId ? a.raumId < b.raumId : a.kurstitel < b.kurstitel;
    });
    QStringList texts;
    for (const SitzplatzEintrag& seat : qAsConst(seats))
        texts.append(QStringList{seat.personId, seat.raumId, seat.kurstitel, seat.posX, seat.posY}.join('|'));
    return texts;
}

QString posText(MyModel& model, const QString& id, const QString& kurs, const QString& key,
                const QString& raum)
{
    return model.getPersonKursValue(id, kurs, key, QStringLiteral("Raum"), raum);
}
} // namespace

void TestMyModelSeats::getSitzplatz_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("raum");
    QTest::addColumn<QPointF>("seat");
    QTest::newRow("two decimals") << "2" << Mathe << "1" << QPointF(12.5, 7.25);
    QTest::newRow("same person, other course") << "2" << Englisch << "1" << QPointF(200, 60);
    QTest::newRow("negative as stored") << "4" << Mathe << "2" << QPointF(-5, 20);
    QTest::newRow("half a seat: x only") << "1" << Mathe << "1" << NoSeat;
    QTest::newRow("half a seat: y only") << "4" << Mathe << "3" << NoSeat;
    QTest::newRow("no seat in the room") << "2" << Mathe << "3" << NoSeat;
    QTest::newRow("no course element") << "5" << Mathe << "1" << NoSeat;
    QTest::newRow("unknown person") << "42" << Mathe << "1" << NoSeat;
}

void TestMyModelSeats::getSitzplatz()
{
    QFETCH(QString, id);
    QFETCH(QString, kurs);
    QFETCH(QString, raum);
    QFETCH(QPointF, seat);
    QCOMPARE(model().getSitzplatz(id, kurs, raum), seat);
    QVERIFY(!model().isModified());
}

void TestMyModelSeats::copySitzplan_replacesSeats()
{
    // Room 2 of Mathe: Bernd 100/50, Dieter -5/20, Anna none; room 1 gets that plan.
    const QString annaX = posText(model(), "1", Mathe, "PosX", "1");
    model().copySitzplan(Mathe, QStringLiteral("2"), QStringLiteral("1"));
    QVERIFY(model().isModified());
    QCOMPARE(posText(model(), "2", Mathe, "PosX", "1"), QStringLiteral("100.00"));
    QCOMPARE(posText(model(), "2", Mathe, "PosY", "1"), QStringLiteral("50.00"));
    QCOMPARE(posText(model(), "4", Mathe, "PosX", "1"), QStringLiteral("0.00"));
    QCOMPARE(posText(model(), "4", Mathe, "PosY", "1"), QStringLiteral("20.00"));
    // Anna has no seat in the source: hers in the target is not overwritten with a corner seat.
    QCOMPARE(posText(model(), "1", Mathe, "PosX", "1"), annaX);
    QCOMPARE(posText(model(), "1", Mathe, "PosY", "1"), QString());
    // One seat per room, replaced in place; the source plan stays.
    QCOMPARE(tafeltest::childTags(model().findPersonKurs(QStringLiteral("2"), Mathe)),
             QStringList({"Kurstitel", "Status", "PosX", "PosY", "PosX", "PosY"}));
    QCOMPARE(model().getSitzplatz(QStringLiteral("4"), Mathe, QStringLiteral("2")), QPointF(-5, 20));
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1", "2"}));
    // Carla is no member: her seat of the course stays out of it.
    QCOMPARE(model().getSitzplatz(QStringLiteral("3"), Mathe, QStringLiteral("1")), NoSeat);

    model().copySitzplan(Mathe, QStringLiteral("1"), QStringLiteral("5"));
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1", "2", "5"}));
    QCOMPARE(model().getSitzplatz(QStringLiteral("2"), Mathe, QStringLiteral("5")), QPointF(100, 50));
    // Emil joins Mathe without a course element and without a seat: the copy gives him none.
    model().setMetaKursValue(Mathe, QStringLiteral("ID"), QStringLiteral("5"), false);
    model().copySitzplan(Mathe, QStringLiteral("1"), QStringLiteral("5"));
    QCOMPARE(model().getSitzplatz(QStringLiteral("5"), Mathe, QStringLiteral("5")), NoSeat);
}

void TestMyModelSeats::copySitzplan_courseWithoutMembers()
{
    QVERIFY(model().createMetaKurs(QStringLiteral("Kunst")));
    model().copySitzplan(QStringLiteral("Kunst"), QStringLiteral("1"), QStringLiteral("2"));
    QCOMPARE(model().getRaumIdsOfKurs(QStringLiteral("Kunst")), QStringList({""}));
    model().copySitzplan(QStringLiteral("Chemie"), QStringLiteral("1"), QStringLiteral("2"));
    QVERIFY(model().findMetaKurs(QStringLiteral("Chemie")).isNull());
}

void TestMyModelSeats::deleteSitzplan()
{
    model().deleteSitzplan(Mathe, QStringLiteral("2"));
    QVERIFY(model().isModified());
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1"}));
    QCOMPARE(model().getSitzplatz(QStringLiteral("2"), Mathe, QStringLiteral("2")), NoSeat);
    QCOMPARE(model().getSitzplatz(QStringLiteral("4"), Mathe, QStringLiteral("2")), NoSeat);
    QCOMPARE(tafeltest::childTags(model().findPersonKurs(QStringLiteral("2"), Mathe)),
             QStringList({"Kurstitel", "Status", "PosX", "PosY"}));
    // Other rooms and courses keep their seats; Carla, no member, keeps hers.
    QCOMPARE(model().getSitzplatz(QStringLiteral("2"), Mathe, QStringLiteral("1")), QPointF(12.5, 7.25));
    QCOMPARE(model().getSitzplatz(QStringLiteral("2"), Englisch, QStringLiteral("1")), QPointF(200, 60));
    QCOMPARE(model().getSitzplatz(QStringLiteral("3"), Mathe, QStringLiteral("2")), QPointF(5, 6));
    QCOMPARE(seatTexts(model().getSitzplaetzeOfPerson(QStringLiteral("3"))),
             QStringList({"3|2|Mathe 7b|5.00|6.00"}));
}

void TestMyModelSeats::deleteSitzplan_roomWithoutSeats()
{
    // Room 4 is listed without any seat in it; room 9 is not listed at all.
    model().setMetaKursValue(Englisch, QStringLiteral("RaumID"), QStringLiteral("4"), false);
    model().deleteSitzplan(Englisch, QStringLiteral("4"));
    QCOMPARE(model().getRaumIdsOfKurs(Englisch), QStringList({"", "1", "3"}));
    model().deleteSitzplan(Englisch, QStringLiteral("9"));
    QCOMPARE(model().getRaumIdsOfKurs(Englisch), QStringList({"", "1", "3"}));
    QCOMPARE(model().getSitzplatz(QStringLiteral("2"), Englisch, QStringLiteral("3")), QPointF(30, 40));
}

void TestMyModelSeats::getSitzplaetzeOfPerson_twoCoursesTwoRooms()
{
    const QList<SitzplatzEintrag> seats = model().getSitzplaetzeOfPerson(QStringLiteral("2"));
    QCOMPARE(seatTexts(seats), QStringList({"2|1|Englisch 9a|200.00|60.00", "2|1|Mathe 7b|12.50|7.25",
                                            "2|2|Mathe 7b|100.00|50.00", "2|3|Englisch 9a|30.00|40.00"}));
    QVERIFY(!model().isModified());
}

void TestMyModelSeats::getSitzplaetzeOfPerson_completeSeatsOnly()
{
    // Dieter: a complete seat in room 2, only a y in room 3, and a course element without title.
    QCOMPARE(seatTexts(model().getSitzplaetzeOfPerson(QStringLiteral("4"))),
             QStringList({"4|2|Mathe 7b|-5.00|20.00"}));
    QVERIFY(model().getSitzplaetzeOfPerson(QStringLiteral("1")).isEmpty());
    QVERIFY(model().getSitzplaetzeOfPerson(QStringLiteral("42")).isEmpty());
}

TAFEL_TEST_MAIN(TestMyModelSeats)
#include "tst_mymodel_seats.moc"
