#include "support/TestSupport.h"

#include "import/NameMatcher.h"
#include "model/MyModel.h"

class TestNameMatcher : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheStore_data();
    void agreesWithTheStore();
    void findsTheFirstSimilarNameInListOrder();
};

void TestNameMatcher::agreesWithTheStore_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("imported");

    QTest::newRow("same") << "Anna Müller" << "Anna Müller";
    QTest::newRow("case") << "Anna Müller" << "anna müller";
    QTest::newRow("ue for ü") << "Anna Mueller" << "Anna Müller";
    QTest::newRow("ü for ue") << "Anna Müller" << "Anna Mueller";
    QTest::newRow("other") << "Anna Müller" << "Ben Schulz";
    QTest::newRow("Voss and Vogt") << "Lena Voss" << "Lena Vogt";
    QTest::newRow("repeated letters") << "Anna Nanna" << "Ann Nan";
    QTest::newRow("short against long") << "Al" << "Alexander Albrecht";
    QTest::newRow("long against short") << "Alexander Albrecht" << "Al";
    QTest::newRow("empty existing") << "" << "Anna";
    QTest::newRow("capital umlaut") << "ÄRZTE Öl" << "ärzte öl";
}

void TestNameMatcher::agreesWithTheStore()
{
    QFETCH(QString, existing);
    QFETCH(QString, imported);
    for (double threshold : {50.0, 70.0, 80.0, 99.0}) {
        const bool store = MyModel::isSimilar(existing, imported, threshold, 2, Qt::CaseInsensitive);
        const NameMatcher matcher({existing});
        QCOMPARE(matcher.firstSimilar(imported, threshold) == 0, store);
    }
}

void TestNameMatcher::findsTheFirstSimilarNameInListOrder()
{
    const NameMatcher matcher({"Ben Schulz", "Anna Mueller", "Anna Müller"});
    QCOMPARE(matcher.firstSimilar(QStringLiteral("Anna Müller"), 80.0), 1);
    QCOMPARE(matcher.firstSimilar(QStringLiteral("Carla Wolf"), 80.0), -1);
    QCOMPARE(matcher.firstSimilar(QString(), 80.0), -1);
}

TAFEL_TEST_MAIN(TestNameMatcher)
#include "tst_namematcher.moc"
