/*
 * Checks the standard lessons (Stunde) that MySchedModel keeps in META_Standardzeiten: finding one
 * by time or number, turning a time span into lesson numbers, adding lessons, and converting
 * numbers to labels and back. init() reads the fixture before each test function and data row, so
 * tests start from its six lessons between 08:00 and 13:00. Where other lessons are needed,
 * lessons() builds a document that is read over the fixture and replaces it. The expected numbers
 * follow the fixture's times, so the two have to change together.
 */
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include "model/MySchedModel.h"

using tafeltest::readBytes;

namespace {
// A timetable holding only standard lessons, each given as "Nr,Beginn,Ende,Doppelkopplung".
QByteArray lessons(const QStringList& rows)
{
    QByteArray xml = "<schooltimerxbel version=\"1.0\"><META_DB/><META_Standardzeiten>";
    for (const QString& row : rows) {
        // Splitting keeps empty fields, so "2,,0930,nein" gives a lesson with an empty Beginn and
        // the later fields stay in place. value() returns an empty string for a field the row does
        // not have.
        const QStringList f = row.split(QLatin1Char(','));
        xml += "<Stunde><Nr>" + f.value(0).toUtf8() + "</Nr><Beginn>" + f.value(1).toUtf8() +
               "</Beginn><Ende>" + f.value(2).toUtf8() + "</Ende><Doppelkopplung>" + f.value(3).toUtf8() +
               "</Doppelkopplung></Stunde>";
    }
    return xml + "</META_Standardzeiten></schooltimerxbel>";
}
} // namespace

class TestMySchedModelStandard : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void stundeNrAt_data();
    void stundeNrAt();
    void stundenNrs_data();
    void stundenNrs();
    void findByNumber();
    void createStunde();
    void labels_data();
    void labels();
    void stundenLabels_data();
    void stundenLabels();
    void lists();

private:
    std::unique_ptr<MySchedModel> m_store;
};

void TestMySchedModelStandard::init()
{
    m_store.reset(new MySchedModel(nullptr, nullptr, nullptr));
    // The fixture is read here because nearly all tests need it. An unreadable one ends the run,
    // as the tests would otherwise compare against an empty store.
    if (!tafeltest::readFixture(*m_store, QStringLiteral("stundenplan.xmlt")))
        qFatal("timetable fixture not readable");
}

void TestMySchedModelStandard::stundeNrAt_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("nr");
    // A lesson includes its begin and excludes its end. 08:45 therefore belongs to lesson 2 and
    // not to lesson 1, while 09:30 ends lesson 2 and falls into the break before lesson 3 at
    // 09:45.
    QTest::newRow("before the first") << QTime(7, 59, 59) << -1;
    QTest::newRow("first begin") << QTime(8, 0) << 1;
    QTest::newRow("last second of 1") << QTime(8, 44, 59) << 1;
    QTest::newRow("end of 1 is 2") << QTime(8, 45) << 2;
    QTest::newRow("end of 2, break") << QTime(9, 30) << -1;
    QTest::newRow("inside 4") << QTime(11, 0) << 4;
    QTest::newRow("end of the day") << QTime(13, 0) << -1;
    QTest::newRow("invalid time") << QTime() << -1;
}

void TestMySchedModelStandard::stundeNrAt()
{
    QFETCH(QTime, time);
    QFETCH(int, nr);
    QCOMPARE(m_store->getStundeNrAt(time), nr);
    // Both lookups must agree: the element is null exactly where the number is -1.
    QCOMPARE(m_store->findStundeAt(time).isNull(), nr < 0);
}

void TestMySchedModelStandard::stundenNrs_data()
{
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<bool>("checkKopplung");
    QTest::addColumn<QList<int>>("nrs");
    // A span counts only if it starts exactly at a lesson's begin and ends exactly at the end of
    // that lesson or of the following one. Anything else gives an empty list, not the nearest
    // match.
    QTest::newRow("single, checked") << QTime(8, 0) << QTime(8, 45) << true << QList<int>{1};
    QTest::newRow("double, unchecked") << QTime(8, 0) << QTime(9, 30) << false << QList<int>{1, 2};
    QTest::newRow("double, coupled") << QTime(8, 0) << QTime(9, 30) << true << QList<int>{1, 2};
    // The following lesson need not start at once: 08:45 to 10:30 takes in lessons 2 and 3 with
    // the break from 09:30 to 09:45 between them.
    QTest::newRow("double over a break") << QTime(8, 45) << QTime(10, 30) << false << QList<int>{2, 3};
    // Lesson 5 says "nein" for coupling, so the checked span is refused, while the same span
    // unchecked gives 5 and 6.
    QTest::newRow("not coupled: nein") << QTime(11, 30) << QTime(13, 0) << true << QList<int>{};
    QTest::newRow("not coupled, unchecked") << QTime(11, 30) << QTime(13, 0) << false << QList<int>{5, 6};
    // Lesson 6 has an empty coupling, but the check concerns double lessons only, so a span of one
    // lesson passes.
    QTest::newRow("not coupled: empty") << QTime(12, 15) << QTime(13, 0) << true << QList<int>{6};
    QTest::newRow("late begin") << QTime(8, 10) << QTime(8, 45) << true << QList<int>{};
    QTest::newRow("late begin, unchecked") << QTime(8, 10) << QTime(8, 45) << false << QList<int>{};
    // Begin and end both fit lesson limits, yet a span from lesson 1 to lesson 3 is too long: at
    // most two lessons are returned.
    QTest::newRow("three lessons") << QTime(8, 0) << QTime(10, 30) << false << QList<int>{};
    QTest::newRow("end inside") << QTime(8, 0) << QTime(8, 40) << false << QList<int>{};
    QTest::newRow("last lesson has no next") << QTime(12, 15) << QTime(13, 45) << false << QList<int>{};
    QTest::newRow("midnight, no lesson") << QTime(0, 0) << QTime(0, 0) << false << QList<int>{};
}

void TestMySchedModelStandard::stundenNrs()
{
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(bool, checkKopplung);
    QFETCH(QList<int>, nrs);
    QCOMPARE(m_store->getStundenNrs(begin, end, checkKopplung), nrs);
}

void TestMySchedModelStandard::findByNumber()
{
    QCOMPARE(m_store->getStundeValue(3, QStringLiteral("Beginn")), QStringLiteral("0945"));
    QCOMPARE(m_store->getStundeValue(7, QStringLiteral("Beginn")), QString());
    // 10:00 lies in lesson 3, whose coupling value is the number of the lesson it is joined with.
    QCOMPARE(m_store->getStundeValueAt(QTime(10, 0), QStringLiteral("Doppelkopplung")), QStringLiteral("4"));
    QVERIFY(!m_store->setStundeValue(7, QStringLiteral("Beginn"), QStringLiteral("1300")));
    QVERIFY(m_store->setStundeValue(6, QStringLiteral("Ende"), QStringLiteral("1305")));
    // The end of lesson 6 moved from 13:00 to 13:05, so 13:02 now lies inside it. Lookup by time
    // must use the changed value.
    QCOMPARE(m_store->getStundeNrAt(QTime(13, 2)), 6);

    // The first lesson of a number wins; one without a valid time is found by number only.
    QVERIFY(readBytes(*m_store,
                      lessons({QStringLiteral("1,0800,0845,nein"), QStringLiteral("2,,0930,nein"),
                               QStringLiteral("1,1000,1045,nein"), QStringLiteral("3,2500,2600,nein")})));
    QCOMPARE(m_store->getStundeValue(1, QStringLiteral("Beginn")), QStringLiteral("0800"));
    // By number the earlier lesson 1 is meant, but by time the second one, from 10:00 to 10:45, is
    // found as well and reports the same number.
    QCOMPARE(m_store->getStundeNrAt(QTime(10, 10)), 1);
    QVERIFY(!m_store->findStunde(2).isNull());
    // Lesson 2 has no begin, so 09:00 does not match it although its end is 09:30.
    QCOMPARE(m_store->getStundeNrAt(QTime(9, 0)), -1);
    QVERIFY(!m_store->findStunde(3).isNull());
    QVERIFY(m_store->findStunde(4).isNull());
}

void TestMySchedModelStandard::createStunde()
{
    QVERIFY(m_store->createStunde(QStringLiteral("7"), QStringLiteral("1300"), QStringLiteral("1345"),
                                  QStringLiteral("nein")));
    QCOMPARE(m_store->getStundenNrList().last(), 7);
    QCOMPARE(m_store->getStundeNrAt(QTime(13, 30)), 7);
    // Numbers are not checked: a second lesson 7 is accepted.
    QVERIFY(m_store->createStunde(QStringLiteral("7"), QStringLiteral("1400"), QStringLiteral("1445"),
                                  QStringLiteral("nein")));
    // Six lessons from the fixture and the two added here.
    QCOMPARE(m_store->getStundeElements().size(), 8);

    // Without META_Standardzeiten a lesson is refused and the element is not created, unlike the
    // META_DB that createTermin() adds when it is missing.
    QVERIFY(readBytes(*m_store, "<schooltimerxbel><META_DB/></schooltimerxbel>"));
    QVERIFY(!m_store->createStunde(QStringLiteral("1"), QStringLiteral("0800"), QStringLiteral("0845"),
                                   QStringLiteral("nein")));
    QVERIFY(m_store->getStundeElements().isEmpty());
    QVERIFY(!tafeltest::writtenBytes(*m_store).contains("Stunde"));
}

void TestMySchedModelStandard::labels_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("label");
    // A negative number, such as the -1 of a failed lookup by time, gives an empty label instead
    // of "-1. Stunde".
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("zero") << 0 << "0. Stunde";
    QTest::newRow("three") << 3 << "3. Stunde";
    QTest::newRow("twelve") << 12 << "12. Stunde";
}

void TestMySchedModelStandard::labels()
{
    QFETCH(int, nr);
    QFETCH(QString, label);
    const QString suffix = QStringLiteral("Stunde");
    QCOMPARE(MySchedModel::stundeLabel(nr, suffix), label);
    // An empty label cannot lead back to the negative number it came from, so only the others are
    // converted back.
    if (nr >= 0)
        QCOMPARE(MySchedModel::stundeNrFromLabel(label, suffix), nr);
    // Text that is not a label gives 0, which is also what "0. Stunde" gives. A caller cannot tell
    // them apart by the result. The suffix is compared with case.
    QCOMPARE(MySchedModel::stundeNrFromLabel(QStringLiteral("Stunde"), suffix), 0);
    QCOMPARE(MySchedModel::stundeNrFromLabel(QStringLiteral("3. stunde"), suffix), 0);
}

void TestMySchedModelStandard::stundenLabels_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("numbered from 0") << QStringList{QStringLiteral("0,0710,0755,nein"),
                                                    QStringLiteral("1,0800,0845,nein"),
                                                    QStringLiteral("2,0845,0930,nein")}
                                     << QList<int>{0, 1, 2};
    QStringList tenFromOne;
    for (int nr = 1; nr <= 10; ++nr)
        tenFromOne.append(QStringLiteral("%1,0800,0845,nein").arg(nr));
    // With ten lessons the order must be numeric; sorted as text, 10 would come before 2.
    QTest::newRow("ten numbered from 1") << tenFromOne << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Labels are sorted by number, not by document order, and gaps are not filled: 3, 1, 5 gives
    // 1, 3, 5.
    QTest::newRow("out of order, with a gap")
        << QStringList{QStringLiteral("3,0945,1030,nein"), QStringLiteral("1,0800,0845,nein"),
                       QStringLiteral("5,1130,1215,nein")}
        << QList<int>{1, 3, 5};
    // Two lessons with one number share a label, since the label could lead back to only one of
    // them.
    QTest::newRow("a number twice") << QStringList{QStringLiteral("1,0800,0845,nein"),
                                                   QStringLiteral("1,0845,0930,nein")}
                                    << QList<int>{1};
    QTest::newRow("none") << QStringList{} << QList<int>{};
}

void TestMySchedModelStandard::stundenLabels()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, numbers);
    QVERIFY(readBytes(*m_store, lessons(rows)));
    QStringList expected;
    for (int nr : numbers)
        expected.append(QStringLiteral("%1. Stunde").arg(nr));
    const QStringList labels = m_store->getStundenLabels();
    QCOMPARE(labels, expected);
    // Every label leads back to a lesson that exists.
    for (const QString& label : labels)
        QVERIFY(
            !m_store->findStunde(MySchedModel::stundeNrFromLabel(label, QStringLiteral("Stunde"))).isNull());
}

void TestMySchedModelStandard::lists()
{
    QCOMPARE(m_store->getStundenNrList(), (QList<int>{1, 2, 3, 4, 5, 6}));
    const QList<MySchedModel::ValueHash> list = m_store->getStundenList();
    QCOMPARE(list.size(), 6);
    QCOMPARE(list.at(4).value(QStringLiteral("Doppelkopplung")), QStringLiteral("nein"));
    // Lesson 6 has no coupling. value() gives the same empty string for an empty entry and for a
    // missing key.
    QCOMPARE(list.at(5).value(QStringLiteral("Doppelkopplung")), QString());
    QCOMPARE(list.at(2).size(), 4);
}

TAFEL_TEST_MAIN(TestMySchedModelStandard)
#include "tst_myschedmodel_standard.moc"
