#include "support/TestSupport.h"

#include "import/NameMatcher.h"
#include "model/MyModel.h"
#include "model/RandomSource.h"

class TestNameMatcher : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheStore_data();
    void agreesWithTheStore();
    void findsTheFirstSimilarNameInListOrder();
    void agreesWithTheStoreOnGeneratedNames();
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
    // The store scores 75: it folds a pair's second half in the searched text as part of the
    // pair, and alone at the start of a window.
    QTest::newRow("beyond the basic plane") << "Yui 𠮷田" << "Yuki 𠮷田";
    QTest::newRow("beyond the basic plane, same") << "Yui 𠮷田" << "Yui 𠮷田";
    QTest::newRow("Deseret capitals") << "𐐀𐐁 Anna" << "𐐨𐐩 anna";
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

void TestNameMatcher::agreesWithTheStoreOnGeneratedNames()
{
    // Letters of every kind the store's folding treats specially: capitals and umlauts, sharp s
    // and its capital, final sigma, the Kelvin sign, dotted and dotless i, letters beyond the
    // basic plane with and without case, and halves of a pair alone.
    const QStringList letters{"a",  "A", "n",  "N", "e", "ä", "Ä", "ö", "ß", "ẞ", "s", "σ", "ς", "Σ",
                              "K",  "k", "İ",  "ı", "i", " ", "-", "𠮷", "田", "𐐀", "𐐨", "😀",
                              QString(QChar(0xD83D)), QString(QChar(0xDE00))};
    RandomSource::seed(20240611);
    const auto name = [&letters]() {
        QString text;
        const int length = 1 + int(RandomSource::bounded(7));
        for (int i = 0; i < length; ++i)
            text += letters.at(int(RandomSource::bounded(quint32(letters.size()))));
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        QStringList existing;
        for (int i = 0; i < 6; ++i)
            existing.append(name());
        const NameMatcher matcher(existing);
        for (int probe = 0; probe < 6; ++probe) {
            // Often a near copy of a listed name, so that some are similar.
            QString imported = existing.at(probe);
            if (RandomSource::bounded(2))
                imported.insert(int(RandomSource::bounded(quint32(imported.size() + 1))), name());
            else
                imported = name();
            for (double threshold : {30.0, 60.0, 80.0}) {
                int store = -1;
                for (int i = 0; i < existing.size() && store < 0; ++i)
                    if (MyModel::isSimilar(existing.at(i), imported, threshold, 2, Qt::CaseInsensitive))
                        store = i;
                QCOMPARE(matcher.firstSimilar(imported, threshold), store);
            }
        }
    }
}

TAFEL_TEST_MAIN(TestNameMatcher)
#include "tst_namematcher.moc"
