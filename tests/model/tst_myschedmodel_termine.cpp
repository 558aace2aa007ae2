/*
 * Checks how MySchedModel answers questions about timetable appointments: which fall on a weekday
 * or date, which one covers a moment, which are running or still to come, and whether a slot is
 * free. Qt Test calls init() before each test function and each data row, so the shared model
 * starts from the same fixture and a test may change it. The expected ids refer to that fixture,
 * except in upcoming(), which puts its own document in place, and emptyStore(), which uses a
 * second model with nothing loaded. Weekdays count from 0 for Monday; weeks are 0 for every week,
 * 1 for odd and 2 for even.
 */
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include "model/MySchedModel.h"

namespace {
// Monday 16 March 2026 lies in ISO week 12 (even), Monday 23 March in week 13 (odd).
const QDate evenMonday(2026, 3, 16);
const QDate oddMonday(2026, 3, 23);

// Keeps order and length: an element without a TerminID child adds an empty string instead of
// being left out, so a mismatch shows up in the comparison with the expected ids.
QStringList ids(const QList<QDomElement>& elements)
{
    QStringList result;
    for (const QDomElement& element : elements)
        result.append(element.firstChildElement(QStringLiteral("TerminID")).text());
    return result;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads the columns with QFETCH by name and exact
// type.
class TestMySchedModelTermine : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void wocheOfDate();
    void termineOfTag_data();
    void termineOfTag();
    void termineOfDate_data();
    void termineOfDate();
    void terminAt_data();
    void terminAt();
    void upcoming();
    void isTerminFree_data();
    void isTerminFree();
    void emptyStore();

private:
    // Owned here and replaced in init(), so a pointer or element taken from it must not be kept
    // from one test to the next.
    std::unique_ptr<MySchedModel> m_store;
};

void TestMySchedModelTermine::init()
{
    m_store.reset(new MySchedModel(nullptr, nullptr, nullptr));
    // qFatal ends the whole program rather than failing one test, because the ids in the tables
    // mean nothing without the fixture.
    if (!tafeltest::readFixture(*m_store, QStringLiteral("stundenplan.xmlt")))
        qFatal("timetable fixture not readable");
}

void TestMySchedModelTermine::wocheOfDate()
{
    // The enum value is cast because QCOMPARE wants the same type on both sides and the function's
    // result is compared as an int.
    QCOMPARE(MySchedModel::wocheOfDate(evenMonday), int(MySchedModel::GeradeWoche));
    QCOMPARE(MySchedModel::wocheOfDate(oddMonday), int(MySchedModel::UngeradeWoche));
    // 1 January 2027 is a Friday of ISO week 53 of 2026.
    QCOMPARE(MySchedModel::wocheOfDate(QDate(2027, 1, 1)), int(MySchedModel::UngeradeWoche));
}

void TestMySchedModelTermine::termineOfTag_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("woche");
    QTest::addColumn<QStringList>("expected");
    // Appointment 2 is written "montag", 9 "Mo" (no weekday).
    QTest::newRow("Monday, every week only") << 0 << 0 << QStringList{"1"};
    // A query for odd or even weeks also returns the every-week appointments: week 1 gives 1 and
    // 3. Week 0 is not a wildcard and leaves out 2 and 3.
    QTest::newRow("Monday, odd") << 0 << 1 << QStringList{"1", "3"};
    QTest::newRow("Monday, even") << 0 << 2 << QStringList{"1", "2"};
    QTest::newRow("Saturday, without a begin") << 5 << 2 << QStringList{"10"};
    // An empty or unknown week text counts as every week, so 7 and 8 turn up although the query
    // names odd or even weeks.
    QTest::newRow("Thursday, empty week text") << 3 << 1 << QStringList{"7"};
    QTest::newRow("Friday, other week text") << 4 << 2 << QStringList{"8"};
    QTest::newRow("Sunday") << 6 << 0 << QStringList{};
}

void TestMySchedModelTermine::termineOfTag()
{
    QFETCH(int, tag);
    QFETCH(int, woche);
    QFETCH(QStringList, expected);
    QCOMPARE(m_store->getTermineOfTag(tag, woche), expected);
    // The id list and the element list must agree in content and order.
    QCOMPARE(ids(m_store->getTerminElementsOfTag(tag, woche)), expected);
}

void TestMySchedModelTermine::termineOfDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("expected");
    // The date supplies both keys: 23 March gives weekday 0 and, from week 13, week 1, so the
    // result equals that of the weekday query for 0 and 1.
    QTest::newRow("odd Monday") << oddMonday << QStringList{"1", "3"};
    QTest::newRow("even Monday") << evenMonday << QStringList{"1", "2"};
    QTest::newRow("even Wednesday") << QDate(2026, 3, 18) << QStringList{"6"};
    // Appointment 6 is held in even weeks only and 25 March lies in week 13, so the day is empty.
    QTest::newRow("odd Wednesday") << QDate(2026, 3, 25) << QStringList{};
    QTest::newRow("Saturday, without a begin") << QDate(2026, 3, 21) << QStringList{"10"};
    QTest::newRow("Sunday") << QDate(2026, 3, 22) << QStringList{};
    QTest::newRow("invalid date") << QDate() << QStringList{};
}

void TestMySchedModelTermine::termineOfDate()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, expected);
    QCOMPARE(m_store->getTermineOfDate(date), expected);
    const QList<MySchedModel::ValueHash> list = m_store->getTerminListOfDate(date);
    // Comparing the sizes first keeps expected.at(i) in range, as a failing QCOMPARE leaves the
    // function.
    QCOMPARE(list.size(), expected.size());
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i).value(QStringLiteral("TerminID")), expected.at(i));
}

void TestMySchedModelTermine::terminAt_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("id");
    QTest::newRow("begin") << QDateTime(evenMonday, QTime(8, 0)) << "1";
    QTest::newRow("end included") << QDateTime(evenMonday, QTime(9, 30)) << "1";
    // The end belongs to the appointment to the millisecond: 09:30:00.000 still finds 1,
    // 09:30:00.001 finds nothing. isTerminFree() differs, there a slot may begin at the very end
    // of another.
    QTest::newRow("just after the end") << QDateTime(evenMonday, QTime(9, 30, 0, 1)) << "";
    QTest::newRow("even week") << QDateTime(evenMonday, QTime(10, 0)) << "2";
    QTest::newRow("odd week") << QDateTime(oddMonday, QTime(10, 0)) << "3";
    QTest::newRow("end with seconds") << QDateTime(evenMonday, QTime(10, 30)) << "2";
    // An empty begin is not taken as midnight here, so even 00:00 does not find appointment 10,
    // although the lists for its day contain it.
    QTest::newRow("no begin: never at a moment") << QDateTime(QDate(2026, 3, 21), QTime(0, 0)) << "";
    QTest::newRow("Tuesday") << QDateTime(QDate(2026, 3, 17), QTime(8, 20)) << "5";
    QTest::newRow("other weekday") << QDateTime(QDate(2026, 3, 19), QTime(10, 0)) << "";
}

void TestMySchedModelTermine::terminAt()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, id);
    QCOMPARE(m_store->getTerminIdAt(moment), id);
    // A null element and an empty id both stand for no match, so the lookups have to agree in each
    // row.
    QCOMPARE(m_store->findTerminAt(moment).isNull(), id.isEmpty());
    QCOMPARE(m_store->getTerminValueAt(moment, QStringLiteral("TerminID")), id);
}

void TestMySchedModelTermine::upcoming()
{
    // 09:30-10:15 runs at 10:00, 11:55-12:40 begins before 12:00, 12:00-12:45 does not.
    QVERIFY(tafeltest::readBytes(*m_store,
                                 "<schooltimerxbel><META_DB/><META_Standardzeiten/></schooltimerxbel>"));
    // The loop creates these in order, and the checks below rely on the new ids being 1 to 5 in
    // that order. The last span has nothing before the dash, which gives appointment 5 an empty
    // begin.
    const QStringList times = {QStringLiteral("0930-1015"), QStringLiteral("1155-1240"),
                               QStringLiteral("1200-1245"), QStringLiteral("0900-1000"),
                               QStringLiteral("-1100")};
    for (const QString& span : times) {
        const QString id = m_store->createTermin();
        m_store->setTerminValue(id, QStringLiteral("Tag"), QStringLiteral("Montag"));
        m_store->setTerminValue(id, QStringLiteral("Beginn"), span.section(QLatin1Char('-'), 0, 0));
        m_store->setTerminValue(id, QStringLiteral("Ende"), span.section(QLatin1Char('-'), 1, 1));
        m_store->setTerminValue(id, QStringLiteral("Woche"), QStringLiteral("jede"));
    }
    const QDateTime ten(evenMonday, QTime(10, 0));
    // Appointment 5 is missing from the result because it has no begin, even though its end at
    // 11:00 lies within the range.
    QCOMPARE(m_store->getUpcomingTermine(ten, QTime(12, 0)), (QStringList{"1", "2"}));
    QCOMPARE(m_store->getUpcomingTerminList(ten, QTime(12, 0)).size(), 2);
    // Appointment 4 ends at 10:00: found at that moment, but no longer running.
    QCOMPARE(m_store->getTerminIdAt(ten), QStringLiteral("1"));
    QVERIFY(m_store->getTermineOfDate(evenMonday).contains(QStringLiteral("4")));
    // At 12:00 with the limit also 12:00, 2 is still running until 12:40 and 3 is just beginning.
    // A running appointment is therefore listed whatever the limit, while one yet to begin must
    // start before it.
    QCOMPARE(m_store->getUpcomingTermine(QDateTime(evenMonday, QTime(12, 0)), QTime(12, 0)),
             (QStringList{"2", "3"}));
    QCOMPARE(m_store->getUpcomingTermine(QDateTime(QDate(2026, 3, 17), QTime(10, 0)), QTime(12, 0)),
             QStringList());
}

// Two spans collide when each begins before the other ends, so 09:30-09:45 fits exactly between 1
// and its neighbours. A slot for week 0 collides with odd and even appointments alike; an odd or
// even slot collides with its own kind and with the every-week ones.
void TestMySchedModelTermine::isTerminFree_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("woche");
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("terminId");
    QTest::addColumn<bool>("free");

    // Monday: 1 08:00-09:30 every week, 2 09:45-10:30 even ("montag"), 3 09:45-10:30 odd.
    QTest::newRow("touching both neighbours") << 0 << 0 << QTime(9, 30) << QTime(9, 45) << "" << true;
    QTest::newRow("overlapping the end") << 0 << 1 << QTime(9, 0) << QTime(9, 45) << "" << false;
    QTest::newRow("inside an every-week one") << 0 << 2 << QTime(8, 15) << QTime(8, 30) << "" << false;
    // Neither border of 07:00-13:00 lies inside an appointment, so testing only the borders would
    // wrongly report it free.
    QTest::newRow("around an appointment") << 0 << 1 << QTime(7, 0) << QTime(13, 0) << "" << false;
    QTest::newRow("odd slot, odd appointment") << 0 << 1 << QTime(10, 0) << QTime(11, 0) << "" << false;
    QTest::newRow("even slot, lower-case day") << 0 << 2 << QTime(10, 0) << QTime(11, 0) << "" << false;
    // Wednesday: 6 11:30-12:15 even only.
    QTest::newRow("odd slot, only an even one") << 2 << 1 << QTime(11, 30) << QTime(12, 15) << "" << true;
    QTest::newRow("even slot, even one") << 2 << 2 << QTime(11, 30) << QTime(12, 15) << "" << false;
    // Week 0 includes the even weeks here, so 6 is in the way. In getTermineOfTag() week 0 would
    // leave 6 out.
    QTest::newRow("every week, even one") << 2 << 0 << QTime(11, 30) << QTime(12, 15) << "" << false;
    QTest::newRow("touching after") << 2 << 0 << QTime(12, 15) << QTime(13, 0) << "" << true;
    QTest::newRow("touching before") << 2 << 2 << QTime(10, 45) << QTime(11, 30) << "" << true;
    // 11:00-12:00 overlaps 6 from 11:30, but the appointment with the given id is skipped, so it
    // cannot collide with itself.
    QTest::newRow("own id skipped") << 2 << 2 << QTime(11, 0) << QTime(12, 0) << "6" << true;
    // Only 1 is skipped; 2 and 3 still begin at 09:45, before the slot ends at 10:00.
    QTest::newRow("own id, but another in the way") << 0 << 0 << QTime(9, 0) << QTime(10, 0) << "1" << false;
    QTest::newRow("own id, alone") << 0 << 0 << QTime(8, 0) << QTime(8, 45) << "1" << true;
    QTest::newRow("unknown id is no exception") << 2 << 2 << QTime(11, 0) << QTime(12, 0) << "99" << false;
    // Thursday 7 has an empty week text, Friday 8 "alle": both count as every week.
    QTest::newRow("empty week text") << 3 << 1 << QTime(8, 30) << QTime(9, 0) << "" << false;
    QTest::newRow("other week text") << 4 << 2 << QTime(8, 30) << QTime(9, 0) << "" << false;
    // Saturday 10 has an empty begin, which reads as midnight.
    QTest::newRow("no begin counts from midnight") << 5 << 0 << QTime(8, 0) << QTime(9, 0) << "" << false;
    // Appointment 10 blocks 08:00-09:00 because it counts from midnight, but it is over by 12:00.
    QTest::newRow("after it") << 5 << 0 << QTime(12, 0) << QTime(13, 0) << "" << true;
    QTest::newRow("free day") << 6 << 0 << QTime(8, 0) << QTime(18, 0) << "" << true;
    // An invalid time is answered with not free even on the empty Sunday. QTime(25, 0) is such an
    // invalid time.
    QTest::newRow("invalid begin") << 6 << 0 << QTime() << QTime(9, 0) << "" << false;
    QTest::newRow("invalid end") << 6 << 0 << QTime(8, 0) << QTime(25, 0) << "" << false;
}

void TestMySchedModelTermine::isTerminFree()
{
    QFETCH(int, tag);
    QFETCH(int, woche);
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(QString, terminId);
    QFETCH(bool, free);
    QCOMPARE(m_store->isTerminFree(tag, woche, begin, end, terminId), free);
}

void TestMySchedModelTermine::emptyStore()
{
    MySchedModel empty(nullptr, nullptr, nullptr);
    QVERIFY(empty.findTerminAt(QDateTime(evenMonday, QTime(8, 0))).isNull());
    QVERIFY(empty.getTermineOfDate(evenMonday).isEmpty());
    QVERIFY(empty.getUpcomingTermine(QDateTime(evenMonday, QTime(8, 0)), QTime(12, 0)).isEmpty());
    QVERIFY(empty.isTerminFree(0, 0, QTime(8, 0), QTime(9, 0), QString()));
    // With no lesson times loaded the lookup answers -1, so a caller must test for it before using
    // the number.
    QCOMPARE(empty.getStundeNrAt(QTime(8, 0)), -1);
    QVERIFY(empty.getStundenLabels().isEmpty());
}

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
TAFEL_TEST_MAIN(TestMySchedModelTermine)
#include "tst_myschedmodel_termine.moc"
