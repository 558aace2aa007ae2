/*
 * Checks how the status table turns stored marks into cell text, sort values and background
 * colours. prepare() writes three marks and their colour words into the "global" metadata, and
 * table() builds a fresh model on that store, so a test puts its data in place first and calls
 * table() afterwards. cellsAndColours() compares a person with a stored mark to one without, while
 * statusColours() replaces the configured marks per data row and asks the model for the colour of
 * a name.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/status/TableModel_Status.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>

class TestTableModelStatus : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    void configure(const QStringList& names, const QStringList& colours)
    {
        // The count and the indexed names describe the same list: three names give a count of "3"
        // and the keys Statusname0 to Statusname2. Names left by a longer earlier list are not
        // removed here; the count falls below them.
        model()->setMetaAppValue(App, "global", "Statusanzahl", QString::number(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            model()->setMetaAppValue(App, "global", "Statusname" + QString::number(i), names.at(i));
            // value(i) gives an empty string when there are fewer colours than names, where at(i)
            // would assert.
            model()->setMetaAppValue(App, "global", "Statusfarbe" + QString::number(i), colours.value(i));
        }
    }
    std::unique_ptr<TableModel_Status> table()
    {
        auto t = std::make_unique<TableModel_Status>(
            App, "10a", Stores{model(), nullptr, nullptr, desk().prefs(), nullptr});
        // The tester ends with this function, so it checks the model as built and not what a test
        // does with it later.
        QAbstractItemModelTester tester(t.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return t;
    }

    void prepare() override
    {
        model()->createMetaApp(App, App, "global");
        configure({"Null", "Eins", "Zwei"}, {"keine", "grün", "rot"});
    }

public:
    TestTableModelStatus() : FamilyDeskTest(QStringLiteral("Status")) {}

private slots:
    void cellsAndColours()
    {
        model()->addAppToPerson("1", App, App, "global");
        model()->createVorfall("1", App, "10a",
                               {{"Datum", "20260310"}, {"Kurs", "10a"}, {"Statusname", "Eins"}});
        model()->createVorfall("1", App, "10a",
                               {{"Datum", "20260310"}, {"Kurs", "10a"}, {"Statusname", "Zwei"}});
        // Person 1 gets the current mark as a value beside the two events. Row 1 goes without it,
        // so the two rows show a stored mark and the fallback.
        model()->setAppValue("1", App, "10a", "Statusname", "Zwei", "Kurs", "10a", false);
        auto t = table();
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Aktueller Status"));
        QCOMPARE(t->columnCount(), 5);
        QCOMPARE(t->index(0, 2).data().toString(), QStringLiteral("Zwei"));
        QCOMPARE(t->index(0, 4).data().toString(), QStringLiteral("Zwei"));
        QCOMPARE(t->index(0, 4).data(AppTabelle::SortRole).toString(), QStringLiteral("Zwei"));
        // "Zwei" is mark 2, the colour word at 2 is "rot", and that word gives this colour.
        QCOMPARE(t->index(0, 4).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(209, 87, 13, 170));
        // No cache: the first mark, in its colour.
        QCOMPARE(t->index(1, 2).data().toString(), QStringLiteral("Null"));
        QCOMPARE(t->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(253, 231, 146));
    }

    void statusColours_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        const QStringList marks{"Null", "Eins", "Zwei"};
        const QStringList markWords{"keine", "grün", "rot"};
        QTest::newRow("green") << marks << markWords << "Eins" << QColor(2, 191, 29, 170);
        QTest::newRow("none") << marks << markWords << "Null" << QColor(253, 231, 146);
        // "Alt" has no place among the marks and so no colour word; it ends at the same colour as
        // "keine".
        QTest::newRow("unknown") << marks << markWords << "Alt" << QColor(253, 231, 146);
        // Names are compared with their case: "eins" misses "Eins" and does not get its green.
        QTest::newRow("case") << marks << markWords << "eins" << QColor(253, 231, 146);
        // A colour word in another case, or an unknown one, gives the first scheme colour.
        const QStringList letters{"A", "B", "C", "D"};
        const QStringList otherWords{"Grün", "blau", "gelb", "weiß"};
        QTest::newRow("Grün") << letters << otherWords << "A" << QColor(253, 231, 146);
        QTest::newRow("blau") << letters << otherWords << "B" << QColor(18, 13, 209, 170);
        QTest::newRow("gelb") << letters << otherWords << "C" << QColor(222, 241, 0, 170);
        QTest::newRow("weiß") << letters << otherWords << "D" << QColor(253, 231, 146);
    }
    void statusColours()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, words);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        configure(names, words);
        QCOMPARE(table()->aktuellColour(name), colour);
    }
};

TAFEL_TEST_MAIN(TestTableModelStatus)
#include "tst_tablemodel_status.moc"
