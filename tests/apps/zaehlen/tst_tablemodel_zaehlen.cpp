/*
 * Tests the table model of the counting app directly, without the app or its view. Events, cached
 * values, thresholds and notes are put into the desk's model, a fresh table is built from them by
 * table(), and the cells and headings are read back through the item roles. A table has to be
 * built after its data is in place, as the tests do. The date columns come from the events, the
 * current count from the cached Data1.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/zaehlen/TableModel_Zaehlen.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QTextDocument>

class TestTableModelZaehlen : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    void vorfall(const QString& id, const QString& datum, const QString& wert, const QString& kurs = "10a")
    {
        addVorfall(id, kurs, {{"Datum", datum}, {"Kurs", kurs}, {"Wert", wert}});
    }
    std::unique_ptr<TableModel_Zaehlen> table(bool withNotes = true, const QString& kurs = "10a")
    {
        auto t = std::make_unique<TableModel_Zaehlen>(
            App, kurs, Stores{model(), nullptr, nullptr, desk().prefs(), nullptr}, nullptr, withNotes);
        // The tester runs its consistency checks on construction and ends with this function, so
        // they cover the table as first built.
        QAbstractItemModelTester tester(t.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return t;
    }

    // The colour tests depend on these two thresholds.
    void prepare() override
    {
        model()->setMetaAppValue(App, "global", "Schwelle1", "3");
        model()->setMetaAppValue(App, "global", "Schwelle2", "5");
    }

public:
    TestTableModelZaehlen() : FamilyDeskTest(QStringLiteral("Zählen")) {}

private slots:
    void emptyCourseHasTheFixedColumns()
    {
        // Nobody is in this course, so there are no rows, but the four fixed columns remain; date
        // columns start at index 4.
        auto t = table(true, "leer");
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(t->columnCount(), 4);
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Aktueller Stand"));
        QCOMPARE(t->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    }

    void dateColumnsShowTheLastValueOfTheDay()
    {
        // The same day in two years needs two columns, oldest first, which makes 4 + 2 = 6. Of the
        // two events on 16.03.26 the later entry, -4, replaces the 2 instead of being added to it.
        // The 3 of person 2 belongs to 11b, so that person's cell stays empty here.
        vorfall("1", "20250316", "1");
        vorfall("1", "20260316", "2");
        vorfall("1", "20260316", "-4");
        vorfall("2", "20260316", "3", "11b");
        auto t = table();
        QCOMPARE(t->columnCount(), 6);
        QCOMPARE(t->headerData(4, Qt::Horizontal).toString(), QStringLiteral("16.03.25"));
        QCOMPARE(t->headerData(5, Qt::Horizontal).toString(), QStringLiteral("16.03.26"));
        QCOMPARE(t->index(0, 5).data().toString(), QStringLiteral("-4"));
        // The cell shows -4 with its sign but sorts as 4; an empty cell sorts as 0.
        QCOMPARE(t->index(0, 5).data(AppTabelle::SortRole).toInt(), 4);
        QCOMPARE(t->index(1, 5).data().toString(), QString());
        QCOMPARE(t->index(1, 5).data(AppTabelle::SortRole).toInt(), 0);
        QCOMPARE(t->index(1, 0).data(AppTabelle::PersonIdRole).toString(), QStringLiteral("2"));
        QCOMPARE(t->index(1, 5).data(AppTabelle::ColumnKeyRole).toString(), QStringLiteral("16.03.26"));
        // Short headings drop the year, so both dates of this test fall on "16.03."; the column
        // key checked above still carries the year.
        t->setShortLabels(true);
        QCOMPARE(t->headerData(5, Qt::Horizontal).toString(), QStringLiteral("16.03."));
        QCOMPARE(t->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        t->setShortLabels(false);
        QCOMPARE(t->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nachname"));
    }

    // The thresholds are inclusive: 3 and 4 get the first threshold's colour, 5 the second's, and
    // 2 and -1 share the colour for counts below both.
    void standColours_data()
    {
        QTest::addColumn<QString>("stand");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("2") << "2" << QColor(253, 231, 146);
        QTest::newRow("3") << "3" << QColor(222, 241, 0, 170);
        QTest::newRow("4") << "4" << QColor(222, 241, 0, 170);
        QTest::newRow("5") << "5" << QColor(209, 87, 13, 170);
        QTest::newRow("-1") << "-1" << QColor(253, 231, 146);
    }
    void standColours()
    {
        QFETCH(QString, stand);
        QFETCH(QColor, colour);
        QCOMPARE(table()->aktuellColour(stand), colour);
    }

    void currentCountSortsAsANumber()
    {
        model()->addAppToPerson("1", App, App, "global");
        // Writes the cached count without any event, so the 10 in the cell can come from nowhere
        // but Data1. It sorts as a number because as text "10" would stand before "9", and being
        // at least 5 it takes the second threshold's colour.
        model()->setAppValue("1", App, "10a", "Data1", "10", "Kurs", "10a", false);
        auto t = table();
        QCOMPARE(t->index(0, 2).data().toString(), QStringLiteral("10"));
        QCOMPARE(t->index(0, 2).data(AppTabelle::SortRole).toInt(), 10);
        QCOMPARE(t->index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(209, 87, 13, 170));
    }

    void notesAreReadOnlyForAShownColumn()
    {
        QTextDocument note;
        note.setHtml("<p><b>Fleißig</b></p>");
        // The file name is made of person id and app name. With notes on, the cell holds the plain
        // text without the markup; with notes off it stays empty although the file exists.
        QVERIFY(model()->saveTextFile(&note, "1_" + App + "_Notizen.htm", false));
        QCOMPARE(table(true)->index(0, 3).data().toString(), QStringLiteral("Fleißig"));
        QCOMPARE(table(false)->index(0, 3).data().toString(), QString());
    }
};

TAFEL_TEST_MAIN(TestTableModelZaehlen)
#include "tst_tablemodel_zaehlen.moc"
