/*
 * Checks how the marks of one pupil turn into points, percent and averages, and how an average
 * percent turns back into points. Each database test builds a small XML document with store(),
 * loads it into a MainStore and calls the functions under test on its model, so threshold
 * templates, App settings and marks all come from one loaded document. The cases of stats() run
 * through calculateBewertungStats and calculateBewertungDetails in turn, and both must arrive at
 * the same averages.
 */
#include "support/MainStore.h"
#include "support/TestSupport.h"

#include "apps/bewertung15_0/BewertungStats.h"

#include <memory>

namespace {

// These names and the ID must match what store() writes into the XML; a change here alone makes
// the lookups miss.
const QString App = QStringLiteral("Noten");
const QString Kurs = QStringLiteral("10a");
const QString Pupil = QStringLiteral("1");

// The thresholds of the worked examples: 15 points from 95 %, 14 from 90 % ... 1 from 20 %.
QByteArray templateEntries()
{
    // The index is the number of points, so slot 0 is a filler that the loop below skips.
    static const int thresholds[] = {0, 20, 27, 33, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    QByteArray xml;
    // No entry is written for 0 points: a "6" has no threshold and has to contribute 0 %.
    for (int points = 1; points <= 15; ++points)
        xml += "<Prozent Wert=\"" + QByteArray::number(points) + "\">" + QByteArray::number(thresholds[points]) +
               "</Prozent>";
    // A second template where 14 and 15 points share a threshold.
    xml += "<Prozent Gleich=\"14\">90</Prozent><Prozent Gleich=\"15\">90</Prozent>";
    return xml;
}

// A store with one pupil of 10a whose marks in the App "Noten" are the given texts (null: the
// event has no "Wert" at all); settings are raw children of the App's settings element. A mark of
// another course is always there and must never count.
QByteArray store(const QStringList& marks, const QByteArray& settings)
{
    QByteArray events;
    int id = 0;
    for (const QString& mark : marks) {
        // IDs count up from 1 in list order, which lets sumsForTheTable address its first two
        // marks as "1" and "2".
        ++id;
        // The seconds are 10 + id, so the time keeps six digits up to id 89 and later marks get
        // later times.
        events += "<Vorfall><ID>" + QByteArray::number(id) + "</ID><Datum>20260310</Datum><Uhrzeit>0900" +
                  QByteArray::number(10 + id) + "</Uhrzeit><Kurs>10a</Kurs>";
        // QString() leaves the element out, while "" writes an empty one; the table has a row for
        // each.
        if (!mark.isNull())
            events += "<Wert>" + mark.toHtmlEscaped().toUtf8() + "</Wert>";
        events += "</Vorfall>";
    }
    // ID 99 lies beyond the generated ones and equals VorfallMaxID. Its mark is worth 0 points, so
    // if it leaked into 10a it would raise the count and lower the averages.
    events += "<Vorfall><ID>99</ID><Datum>20260310</Datum><Uhrzeit>090000</Uhrzeit><Kurs>11b</Kurs>"
              "<Wert>6</Wert></Vorfall>";
    // Pupil 1 sits in both courses and the App's scope is global, so a single App element holds
    // marks of 10a and 11b, and the course of each event has to separate them.
    return "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>99</VorfallMaxID>" +
           templateEntries() +
           "</META_DB><META_Kurs><Kurstitel>10a</Kurstitel><ID>1</ID></META_Kurs>"
           "<META_Kurs><Kurstitel>11b</Kurstitel><ID>1</ID></META_Kurs>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>" +
           settings +
           "</META_Anwendung>"
           "<Person><ID>1</ID><Name>Anna Berger</Name><Anwendung><Anwendungsname Bereich=\"global\">Noten"
           "</Anwendungsname><Typ>Bewertung15_0</Typ>" +
           events + "</Anwendung></Person></schoolxbel>\n";
}

// The sixteen marks of the points scale, followed by the two texts that have no place on it.
const QStringList AllEighteen{"1+", "1", "1-", "2+", "2", "2-", "3+", "3", "3-",
                              "4+", "4", "4-", "5+", "5", "5-", "6",  "T!", "NB"};

} // namespace

class TestBewertungStats : public QObject
{
    Q_OBJECT

private slots:
    void bewertungToPunkte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        // The position in the list is the expected number of points, from "6" at 0 to "1+" at 15.
        const QStringList scale{"6", "5-", "5", "5+", "4-", "4", "4+", "3-", "3", "3+", "2-", "2", "2+", "1-", "1", "1+"};
        for (int points = 0; points < scale.size(); ++points)
            QTest::newRow(qPrintable(scale.at(points))) << scale.at(points) << points;
        QTest::newRow("NB") << "NB" << -1;
        QTest::newRow("T!") << "T!" << -1;
        QTest::newRow("empty") << "" << -1;
        // A text has to match the scale exactly: no sign on a 6, no trimming of blanks and no
        // plain numbers. Whatever fails to match gives -1.
        QTest::newRow("6+") << "6+" << -1;
        QTest::newRow("blank around") << " 2" << -1;
        QTest::newRow("points as number") << "12" << -1;
    }
    void bewertungToPunkte()
    {
        QFETCH(QString, text);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would otherwise hide it.
        QTEST(::bewertungToPunkte(text), "points");
    }

    // The contract the grades App relies on, over a table of mark sets.
    void stats_data()
    {
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("t");
        QTest::addColumn<double>("pointsAverage");
        QTest::addColumn<double>("percentAverage");
        QTest::addColumn<double>("percentPoints");

        const QByteArray none;
        const QByteArray tSettings = "<Punkte Wert=\"T!\">5</Punkte><Prozent Wert=\"T!\">10</Prozent>";
        QTest::newRow("no events") << QStringList() << none << false << 0 << 0 << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("one mark") << QStringList{"3"} << none << true << 1 << 0 << 0 << 8.0 << 60.0 << 8.0;
        QTest::newRow("1-, 2, 3+") << QStringList{"1-", "2", "3+"} << none << true << 3 << 0 << 0 << 11.0
                                   << 75.0 << 11.0;
        // 29 / 2 = 14.5 gives 14 points and (95 + 90) / 2 = 92.5 gives 92 %, which reaches the
        // threshold 90 and so 14 points.
        QTest::newRow("15 and 14 truncate") << QStringList{"1+", "1"} << none << true << 2 << 0 << 0 << 14.0
                                            << 92.0 << 14.0;
        // NB is left out of the divisor, while T! without settings stays in with 0: 12 / 2 = 6
        // points and 80 / 2 = 40 %, which is 4 points. The total still includes NB.
        QTest::newRow("2+, NB, T! without settings")
            << QStringList{"2+", "NB", "T!"} << none << true << 3 << 1 << 1 << 6.0 << 40.0 << 4.0;
        // The mark without text is counted in the divisor: 11 / 2 gives 5, 75 / 2 gives 37 %, and
        // 37 lies between 33 and 40, hence 3 points.
        QTest::newRow("empty mark lowers both") << QStringList{"2", ""} << none << true << 2 << 0 << 0 << 5.0
                                                << 37.0 << 3.0;
        QTest::newRow("missing Wert like empty") << QStringList{"2", QString()} << none << true << 2 << 0 << 0
                                                 << 5.0 << 37.0 << 3.0;
        QTest::newRow("NB alone") << QStringList{"NB"} << none << false << 1 << 1 << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("only NB") << QStringList{"NB", "NB"} << none << false << 2 << 2 << 0 << 0.0 << 0.0 << 0.0;
        // Seventeen marks count, as NB drops out. Points are (120 + 5) / 17 = 7.35, cut to 7;
        // percent is (890 + 10) / 17 = 52.9, cut to 52, which reaches 50 and gives 6 points.
        QTest::newRow("all 18 texts") << AllEighteen << tSettings << true << 18 << 1 << 1 << 7.0 << 52.0 << 6.0;
        QTest::newRow("T! with settings") << QStringList{"T!"} << tSettings << true << 1 << 0 << 1 << 5.0 << 10.0
                                          << 0.0;
        // -15 / 2 = -7.5 must become -7; rounding down would give -8. An average percent below the
        // lowest threshold gives 0 points.
        QTest::newRow("negative T! truncates toward zero")
            << QStringList{"T!", "6"} << QByteArray("<Punkte Wert=\"T!\">-15</Punkte><Prozent Wert=\"T!\">-100</Prozent>")
            << true << 2 << 0 << 1 << -7.0 << -50.0 << 0.0;
        QTest::newRow("6+ reads as 6") << QStringList{"6+", "1+"} << none << true << 2 << 0 << 0 << 7.0 << 47.0
                                       << 5.0;
        QTest::newRow("other text counts 0 points") << QStringList{"X", "2"} << none << true << 2 << 0 << 0 << 5.0
                                                    << 37.0 << 3.0;
        // The setting is read as a whole number; "2.5" is not cut to 2 but counts as 0.
        QTest::newRow("percent setting with a point counts 0")
            << QStringList{"T!"} << QByteArray("<Prozent Wert=\"T!\">2.5</Prozent>") << true << 1 << 0 << 1 << 0.0
            << 0.0 << 0.0;
        QTest::newRow("template Standard") << QStringList{"1-", "2", "3+"}
                                           << QByteArray("<Notenprozente>Standard</Notenprozente>") << true << 3
                                           << 0 << 0 << 11.0 << 75.0 << 11.0;
        // Without a matching template no mark has a percent value, so both percent results are 0
        // while the points average is unaffected.
        QTest::newRow("template that does not exist")
            << QStringList{"1-", "2", "3+"} << QByteArray("<Notenprozente>Fremd</Notenprozente>") << true << 3 << 0
            << 0 << 11.0 << 0.0 << 0.0;
        // 90 % meets the threshold of 14 and of 15 points alike, and the lower one wins.
        QTest::newRow("equal thresholds give the lower points")
            << QStringList{"1+"} << QByteArray("<Notenprozente>Gleich</Notenprozente>") << true << 1 << 0 << 0
            << 15.0 << 90.0 << 14.0;
    }
    void stats()
    {
        QFETCH(QStringList, marks);
        QFETCH(QByteArray, settings);
        tafeltest::MainStore data(store(marks, settings));
        QVERIFY(data.isLoaded());
        MyModel* model = &data.model();

        // No row expects -1, so an output the function fails to set shows up as a mismatch. This
        // matters for the rows where it returns false and still has to write 0.
        double percent = -1, percentPoints = -1, points = -1;
        const bool counts = calculateBewertungStats(model, nullptr, App, Kurs, Pupil, {}, &percent, &percentPoints,
                                                    &points);
        QTEST(counts, "counts");
        QTEST(points, "pointsAverage");
        QTEST(percent, "percentAverage");
        QTEST(percentPoints, "percentPoints");

        QList<QHash<QString, QString>> events;
        int total = -1, nb = -1, t = -1;
        double detailPercent = -1, detailPercentPoints = -1, detailPoints = -1;
        QString vorlage;
        calculateBewertungDetails(model, nullptr, App, Kurs, Pupil, &events, &total, &nb, &t, &detailPercent,
                                  &detailPercentPoints, &detailPoints, &vorlage);
        QTEST(total, "total");
        QTEST(nb, "nb");
        QTEST(t, "t");
        // The list holds the marks of the requested course, NB and empty ones included, but not
        // the one of 11b.
        QCOMPARE(events.size(), marks.size());
        QTEST(detailPoints, "pointsAverage");
        QTEST(detailPercent, "percentAverage");
        QTEST(detailPercentPoints, "percentPoints");
    }

    void theListPassedInIsIgnored()
    {
        tafeltest::MainStore data(store({"1-", "2", "3+"}, {}));
        QVERIFY(data.isLoaded());
        // If this list were used, the average would be 0 points instead of 11.
        const QList<QHash<QString, QString>> others{{{"Wert", "6"}}, {{"Wert", "6"}}, {{"Wert", "NB"}}};
        double percent = 0, percentPoints = 0, points = 0;
        QVERIFY(calculateBewertungStats(&data.model(), nullptr, App, Kurs, Pupil, others, &percent, &percentPoints,
                                        &points));
        QCOMPARE(points, 11.0);
        QCOMPARE(percent, 75.0);
        // The three outputs are optional; a caller who needs just the return value may pass null.
        QVERIFY(calculateBewertungStats(&data.model(), nullptr, App, Kurs, Pupil, {}, nullptr, nullptr, nullptr));
    }

    void emptyScopeTakesEveryCourse()
    {
        tafeltest::MainStore data(store({"1+"}, {}));
        QVERIFY(data.isLoaded());
        double percent = 0, percentPoints = 0, points = 0;
        // An empty course name lifts the filter, so the mark store() adds for 11b joins in: 15 / 2
        // = 7.5 is cut to 7.
        QVERIFY(calculateBewertungStats(&data.model(), nullptr, App, QString(), Pupil, {}, &percent, &percentPoints,
                                        &points));
        // 15 points in 10a and 0 points in 11b.
        QCOMPARE(points, 7.0);
    }

    void sumsForTheTable()
    {
        tafeltest::MainStore data(store({"1-", "2", "NB"}, {}));
        QVERIFY(data.isLoaded());
        QVERIFY(data.model().setVorfallValue(Pupil, App, Kurs, "1", "Gezeigt", "ja"));
        // "Ja" with a capital does not count as shown, which is why one shown mark is expected
        // below.
        QVERIFY(data.model().setVorfallValue(Pupil, App, Kurs, "2", "Gezeigt", "Ja"));
        const BewertungSums sums = sumBewertungen(&data.model(), App, Kurs, Pupil);
        QCOMPARE(sums.vorlage, QStringLiteral("Wert"));
        QCOMPARE(sums.shown, 1);
        QCOMPARE(sums.counted(), 2);
        // The sums are not yet divided and leave NB out: 13 + 11 = 24 points and 85 + 75 = 160 %.
        // Without a Notenprozente setting the template name is "Wert".
        QCOMPARE(sums.pointsSum, 24);
        QCOMPARE(sums.percentSum, 160);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// or its meta-object would be undefined.
TAFEL_TEST_MAIN(TestBewertungStats)
#include "tst_bewertungstats.moc"
