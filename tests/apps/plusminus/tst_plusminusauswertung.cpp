/*
 * Checks how a list of plus/minus marks becomes counts, an average in percent and points.
 * document() writes a small store as XML with the settings, marks() builds the events, and both
 * are handed to calculatePlusMinusDetails or calculatePlusMinusStats. The events come in as an
 * argument, so the store holds settings but no pupil. Each test loads its own store and checks
 * isLoaded() before it uses the model.
 */
#include "support/MainStore.h"
#include "support/TestSupport.h"

#include "apps/plusminus/PlusMinusAuswertung.h"
#include "model/MyModel.h"

using Events = QList<QHash<QString, QString>>;
Q_DECLARE_METATYPE(Events)

namespace {

// An App "Mitarbeit" of course 7a with "++" = 100, "+" = 75, "0" = 50, "T!" = -100, the standard
// template "Wert" of the example data (1:20, 2:27, 3:33, 4:40, then 5 more per point up to 15:95)
// and a template "Leer" of zeros only.
QByteArray document(const QString& notenprozente)
{
    QByteArray xml = "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n<META_DB><VorfallMaxID>0</VorfallMaxID>";
    const int thresholds[] = {20, 27, 33, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    // Points start at 1 and the array at 0, hence punkte - 1: 11 points take thresholds[10], which
    // is 75.
    for (int punkte = 1; punkte <= 15; ++punkte)
        xml += QStringLiteral("<Prozent Wert=\"%1\">%2</Prozent>").arg(punkte).arg(thresholds[punkte - 1]).toUtf8();
    for (int punkte = 1; punkte <= 15; ++punkte)
        xml += QStringLiteral("<Prozent Leer=\"%1\">0</Prozent>").arg(punkte).toUtf8();
    xml += "</META_DB>\n<META_Anwendung><Anwendungsname Bereich=\"7a\">Mitarbeit</Anwendungsname>"
           "<Typ>Bewertung+-</Typ><Prozent Wert=\"++\">100</Prozent><Prozent Wert=\"+\">75</Prozent>"
           "<Prozent Wert=\"0\">50</Prozent><Prozent Wert=\"T!\">-100</Prozent><Prozent Wert=\"-\">keine</Prozent>";
    // A null string leaves the element out, an empty one writes an empty element. The rows
    // "missing" and "empty" of templateName_data() depend on this difference, so isEmpty() would
    // merge the two cases.
    if (!notenprozente.isNull())
        xml += "<Notenprozente>" + notenprozente.toUtf8() + "</Notenprozente>";
    xml += "</META_Anwendung>\n</schoolxbel>\n";
    return xml;
}

Events marks(const QStringList& values)
{
    Events events;
    for (const QString& value : values) {
        QHash<QString, QString> event{{QStringLiteral("Kurs"), QStringLiteral("7a")}};
        if (value != QLatin1String("<none>"))
            event.insert(QStringLiteral("Wert"), value);
        events.append(event);
    }
    return events;
}

} // namespace

// Q_OBJECT stands in a source file here, so the .moc file has to be included at the end or the
// meta-object code is missing.
class TestPlusMinusAuswertung : public QObject
{
    Q_OBJECT

private slots:
    void evaluation_data();
    void evaluation();
    void templateName_data();
    void templateName();
    void statsFlagAndNumbers();
};

void TestPlusMinusAuswertung::evaluation_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("counts"); // ++, +, 0, -, --, NB, T!
    // rated includes "NB" and divisor does not; an empty or missing mark is in neither.
    QTest::addColumn<int>("rated");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("points");

    // The five events give 4 rated marks without the empty one, and a divisor of 3 without "NB":
    // (100 + 75 + 50) / 3 = 75, which exactly reaches the threshold of 11 points.
    QTest::newRow("worked example") << "7a" << QStringList{"++", "+", "NB", "0", ""}
                                    << QList<int>{1, 1, 1, 0, 0, 1, 0} << 4 << 3 << 75 << 11;
    // 175 / 2 = 87.5 is cut to 87, which lies between 85 and 90 and gives 13 points.
    QTest::newRow("integer division") << "7a" << QStringList{"++", "+"} << QList<int>{1, 1, 0, 0, 0, 0, 0} << 2
                                      << 2 << 87 << 13;
    QTest::newRow("cheating counts") << "7a" << QStringList{"T!"} << QList<int>{0, 0, 0, 0, 0, 0, 1} << 1 << 1
                                     << -100 << 0;
    // (-100 + 75) / 2 = -12.5 becomes -12; rounding down would give -13.
    QTest::newRow("truncated toward zero") << "7a" << QStringList{"T!", "+"}
                                           << QList<int>{0, 1, 0, 0, 0, 0, 1} << 2 << 2 << -12 << 0;
    QTest::newRow("negative average") << "7a" << QStringList{"T!", "0", "NB"}
                                      << QList<int>{0, 0, 1, 0, 0, 1, 1} << 3 << 2 << -25 << 0;
    QTest::newRow("no events") << "7a" << QStringList{} << QList<int>{0, 0, 0, 0, 0, 0, 0} << 0 << 0 << 0 << 0;
    // With a divisor of 0 there is nothing to divide by, and average and points are 0.
    QTest::newRow("only NB") << "7a" << QStringList{"NB", "NB", "NB"} << QList<int>{0, 0, 0, 0, 0, 3, 0} << 3
                             << 0 << 0 << 0;
    QTest::newRow("missing field is not rated") << "7a" << QStringList{"<none>", "++"}
                                                << QList<int>{1, 0, 0, 0, 0, 0, 0} << 1 << 1 << 100 << 15;
    // Values outside the known seven enter no count but still weigh in the average with a worth of
    // 0: 100 / 3 = 33, exactly the threshold of 3 points. Upper and lower case matter, as "nb" is
    // not taken for "NB".
    QTest::newRow("no mark values") << "7a" << QStringList{"nb", "T", "++"} << QList<int>{1, 0, 0, 0, 0, 0, 0}
                                    << 3 << 3 << 33 << 3;
    // "-" is set to "keine", which is worth 0, but the mark is counted and divides: (0 + 100) / 2
    // = 50, 6 points.
    QTest::newRow("setting that is no number") << "7a" << QStringList{"-", "++"}
                                               << QList<int>{1, 0, 0, 1, 0, 0, 0} << 2 << 2 << 50 << 6;
    // The settings belong to scope "7a". Under another scope the marks are counted as usual, but
    // each is worth 0.
    QTest::newRow("scope without settings") << "" << QStringList{"++", "+"} << QList<int>{1, 1, 0, 0, 0, 0, 0}
                                            << 2 << 2 << 0 << 0;
}

void TestPlusMinusAuswertung::evaluation()
{
    QFETCH(QString, scope);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, counts);
    tafeltest::MainStore store(document(QString()));
    QVERIFY(store.isLoaded());
    const PlusMinusAuswertung r = calculatePlusMinusDetails(&store.model(), nullptr, QStringLiteral("Mitarbeit"),
                                                            scope, QStringLiteral("1"), marks(values));
    QCOMPARE((QList<int>{r.plusPlus, r.plus, r.null, r.minus, r.minusMinus, r.nb, r.tVersuch}), counts);
    QTEST(r.rated, "rated");
    QTEST(r.divisor(), "divisor");
    QTEST(int(r.averagePercent), "average");
    QTEST(int(r.points), "points");
    // The template name does not depend on the scope, so it is "Wert" even in the row whose scope
    // has no settings.
    QCOMPARE(r.templateName, QStringLiteral("Wert"));
    // The calculation only reads; a change to the model here would mark the store as modified.
    QVERIFY(!store.model().isModified());
}

void TestPlusMinusAuswertung::templateName_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("used");
    QTest::addColumn<int>("points");
    QTest::newRow("missing") << QString() << "Wert" << 11;
    QTest::newRow("empty") << "" << "Wert" << 11;
    QTest::newRow("Standard") << "Standard" << "Wert" << 11;
    // 75 lies above all thresholds of this template, yet the result is 0 points: a threshold of 0
    // does not award its points.
    QTest::newRow("zeros only") << "Leer" << "Leer" << 0;
    // An unknown name is kept as it is and gives 0 points; there is no fallback to "Wert".
    QTest::newRow("unknown") << "Fehlt" << "Fehlt" << 0;
}

void TestPlusMinusAuswertung::templateName()
{
    QFETCH(QString, setting);
    tafeltest::MainStore store(document(setting));
    QVERIFY(store.isLoaded());
    const PlusMinusAuswertung r = calculatePlusMinusDetails(&store.model(), nullptr, QStringLiteral("Mitarbeit"),
                                                            QStringLiteral("7a"), QString(),
                                                            marks({"++", "+", "NB", "0", ""}));
    QTEST(r.templateName, "used");
    QCOMPARE(int(r.averagePercent), 75);
    QTEST(int(r.points), "points");
}

void TestPlusMinusAuswertung::statsFlagAndNumbers()
{
    tafeltest::MainStore store(document(QString()));
    QVERIFY(store.isLoaded());
    MyModel* model = &store.model();
    const QString app = QStringLiteral("Mitarbeit");
    // -1 is none of the expected results, so a call that leaves the outputs untouched is noticed.
    double average = -1;
    double points = -1;
    QVERIFY(calculatePlusMinusStats(model, nullptr, app, "7a", "1", marks({"++", "+"}), &average, &points));
    QCOMPARE(average, 87.0);
    QCOMPARE(points, 13.0);
    // The result is false when no mark enters the divisor. The outputs still hold 87 and 13 from
    // the call before, so this also proves that they are reset to 0.
    QVERIFY(!calculatePlusMinusStats(model, nullptr, app, "7a", "1", marks({"NB"}), &average, &points));
    QCOMPARE(average, 0.0);
    QCOMPARE(points, 0.0);
    QVERIFY(!calculatePlusMinusStats(model, nullptr, app, "7a", "1", Events(), &average, &points));
    // Both output pointers may be null. An average of -100 still returns true, since the flag
    // tells whether there is an average, not whether it is positive.
    QVERIFY(calculatePlusMinusStats(model, nullptr, app, "7a", "1", marks({"T!"}), nullptr, nullptr));
}

TAFEL_TEST_MAIN(TestPlusMinusAuswertung)
#include "tst_plusminusauswertung.moc"
