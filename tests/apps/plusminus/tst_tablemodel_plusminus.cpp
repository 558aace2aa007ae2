/*
 * Checks the table of a course's plus/minus marks and the list of a single pupil's marks.
 * document() writes a store with four pupils, init() loads it anew for each test, and make()
 * builds a table on its model. The table starts with 13 fixed columns, followed by a block by
 * date, one by occasion and one in the store's order, whose widths depend on the marks. Many tests
 * use fixed column numbers worked out from this data, so a new mark in document() shifts them.
 * Tables and lists are local to the tests and are gone before cleanup() frees the store they read.
 */
#include "support/MainStore.h"
#include "support/TestSupport.h"

#include "apps/plusminus/TableModel_PlusMinus.h"
#include "framework/panels/MarkListModel.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>

namespace {
// Course 7a: Anna (two marks on 2 May, one without occasion on 3 January, an "NB" of 4 January),
// Ben (one mark on 2 May), Clara (only "NB"), Dora (no marks). "++" = 100, "+" = 75, "-" = 25,
// the template of the example data.
QByteArray document()
{
    // The highest ID given out is 9 while the marks below use 1 to 6, so IDs created later do not
    // collide with them.
    QByteArray xml =
        "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n<META_DB><VorfallMaxID>9</VorfallMaxID>";
    const int thresholds[] = {20, 27, 33, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    for (int p = 1; p <= 15; ++p)
        xml += QStringLiteral("<Prozent Wert=\"%1\">%2</Prozent>").arg(p).arg(thresholds[p - 1]).toUtf8();
    xml +=
        "</META_DB>\n<META_Kurs><Kurstitel>7a</Kurstitel><ID>1</ID><ID>2</ID><ID>3</ID><ID>4</ID></"
        "META_Kurs>\n<META_Kurs><Kurstitel>9c</Kurstitel></META_Kurs>\n"
        "<META_Anwendung><Anwendungsname Bereich=\"7a\">PM</Anwendungsname><Typ>Bewertung+-</Typ>"
        "<Prozent Wert=\"++\">100</Prozent><Prozent Wert=\"+\">75</Prozent><Prozent Wert=\"-\">25</Prozent>"
        "</META_Anwendung>\n";
    // Appends a pupil of course 7a to xml, which it captures by reference. Without events no App
    // element is written, so Dora has none, which is a different case from Clara, who has the App
    // but just an "NB".
    auto person = [&](const char* id, const char* vor, const char* nach, const QByteArray& events) {
        xml += QByteArray("<Person><ID>") + id + "</ID><Name>" + vor + " " + nach + "</Name><Vorname>" + vor +
               "</Vorname><Nachname>" + nach + "</Nachname><Kurs><Kurstitel>7a</Kurstitel></Kurs>";
        if (!events.isEmpty())
            xml += "<Anwendung><Anwendungsname Bereich=\"7a\">PM</Anwendungsname><Typ>Bewertung+-</Typ>" +
                   events + "</Anwendung>";
        xml += "</Person>\n";
    };
    // Builds one mark at a fixed time, 08:00. An empty anlass is written as an empty element and
    // is treated as a mark without occasion.
    auto event = [](const char* id, const char* datum, const char* wert, const char* anlass) {
        return QByteArray("<Vorfall><ID>") + id + "</ID><Datum>" + datum +
               "</Datum><Uhrzeit>080000</Uhrzeit>"
               "<Kurs>7a</Kurs><Wert>" +
               wert + "</Wert><Anlass>" + anlass + "</Anlass></Vorfall>";
    };
    // Anna's marks are deliberately not in order of date: 2 May twice, then 3 and 4 January. This
    // tells the date block, which sorts, from the row block and the list, which follow the store.
    person("1", "Anna", "Berger",
           event("1", "20240502", "++", "Referat") + event("2", "20240502", "+", "") +
               event("3", "20240103", "-", "") + event("4", "20240104", "NB", "Referat"));
    person("2", "Ben", "Schulz", event("5", "20240502", "-", ""));
    person("3", "Clara", "Nowak", event("6", "20240601", "NB", ""));
    person("4", "Dora", "Adam", QByteArray());
    xml += "</schoolxbel>\n";
    return xml;
}
} // namespace

class TestTableModelPlusMinus : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;
    MyModel* model() { return &m_store->model(); }
    std::unique_ptr<TableModel_PlusMinus> make(const QString& kurs = QStringLiteral("7a"))
    {
        // The table is given the model alone; the other four stores are null.
        return std::make_unique<TableModel_PlusMinus>(QStringLiteral("PM"), kurs,
                                                      Stores{model(), nullptr, nullptr, nullptr, nullptr});
    }
    static int rowOf(const TableModel_PlusMinus& t, const QString& id) { return t.rowOfId(id); }

private slots:
    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(document());
        QVERIFY(m_store->isLoaded());
    }
    void cleanup() { m_store.reset(); }

    void passesTheModelTester()
    {
        auto table = make();
        // The tester listens to the model's signals and checks their consistency, so it has to be
        // attached before the headers are switched to narrow and back.
        QAbstractItemModelTester tester(table.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        table->setNarrowHeaders(true);
        table->setNarrowHeaders(false);
        auto list = std::make_unique<MarkListModel>("PM", "7a", "1", model(), 20);
        QAbstractItemModelTester listTester(list.get(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void columnsAndBlocks()
    {
        auto table = make();
        // Dates: 03.01., 04.01., 02.05. twice (Anna), 01.06.; occasions: "Referat", "Referat-1", then
        // the days without occasion sorted as text: "01.06.", "02.05.", "03.01.".
        QCOMPARE(table->getEventColumnsBegin(), 13);
        // A date gets as many pairs of columns as the pupil with the most marks on it needs. 2 May
        // needs two for Anna, the other three dates one each: 5 pairs, 10 columns.
        QCOMPARE(table->getAnlassColumnsBegin(), 13 + 2 * 5);
        // Five pairs again: two for "Referat", which Anna has twice, and one for each of the three
        // days without occasion. Anna and Ben share "02.05." because each has one such mark.
        QCOMPARE(table->getReiheColumnsBegin(), 23 + 2 * 5);
        // Three columns per mark, for as many marks as the busiest pupil has: Anna's four give 12
        // columns, so the table ends at 45.
        QCOMPARE(table->getReiheColumnsEnd(), 33 + 3 * 4);
        QCOMPARE(table->columnCount(), 45);
        QStringList dates;
        // A step of 2 visits the first column of each pair, the one that carries the date as its
        // header.
        for (int c = 13; c < 23; c += 2)
            dates << table->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(dates, (QStringList{"03.01.24", "04.01.24", "02.05.24", "02.05.24", "01.06.24"}));
        QStringList occasions;
        for (int c = 23; c < 33; c += 2)
            occasions << table->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(occasions, (QStringList{"Referat", "Referat-1", "01.06.", "02.05.", "03.01."}));
        QCOMPARE(table->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        table->setNarrowHeaders(true);
        QCOMPARE(table->headerData(2, Qt::Horizontal).toString(), QStringLiteral("D-%"));
        // Narrow headers drop the year from the dates: "03.01.24" becomes "03.01.".
        QCOMPARE(table->headerData(13, Qt::Horizontal).toString(), QStringLiteral("03.01."));
        QCOMPARE(table->headerData(24, Qt::Horizontal).toString(), QStringLiteral("Dat"));
    }

    void cellsOfThePupils()
    {
        auto table = make();
        // Rows by last name: Adam, Berger, Nowak, Schulz.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Adam"));
        // Rows are found by the pupil's ID, so the cell checks do not depend on the sorting by
        // name.
        const int anna = rowOf(*table, "1");
        // (100 + 75 + 25) / 3 = 66 -> 9 points, "3+".
        QCOMPARE(table->item(anna, 2)->text(), QStringLiteral("66"));
        QCOMPARE(table->item(anna, 3)->text(), QStringLiteral("9"));
        QCOMPARE(table->item(anna, 4)->text(), QStringLiteral("3+"));
        // The grade sorts by the negative average, so that ascending order puts the best pupil
        // first.
        QCOMPARE(table->item(anna, 4)->data(AppTabelle::SortRole).toInt(), -66);
        QCOMPARE(table->item(anna, 10)->text(), QStringLiteral("1"));
        // A zero is shown as an empty cell but still sorts as 0.
        QCOMPARE(table->item(anna, 11)->text(), QString());
        QCOMPARE(table->item(anna, 11)->data(AppTabelle::SortRole).toInt(), 0);
        QCOMPARE(table->item(anna, 0)->data(AppTabelle::PersonIdRole).toString(), QStringLiteral("1"));
        QCOMPARE(table->item(anna, 5)->data(AppTabelle::ColumnKeyRole).toString(),
                 QStringLiteral("Anzahl:++"));
        // Ben: 25 -> 1 point, the alarm colour.
        const int ben = rowOf(*table, "2");
        // The expected alarm colour is color5 of the model made partly transparent; without the
        // alpha value the comparison fails.
        QColor alarm = model()->color5;
        alarm.setAlpha(170);
        QCOMPARE(table->item(ben, 3)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(ben, 3)->background().color(), alarm);
        QCOMPARE(table->item(ben, 4)->background().color(), alarm);
        QCOMPARE(table->item(anna, 3)->background().color(), model()->color1);
        // Clara: only "NB"; Dora: nothing.
        for (const QString& id : {QStringLiteral("3"), QStringLiteral("4")}) {
            const int row = rowOf(*table, id);
            for (int c = 2; c <= 4; ++c) {
                QCOMPARE(table->item(row, c)->text(), QString());
                QCOMPARE(table->item(row, c)->data(AppTabelle::SortRole).toInt(), 0);
                QVERIFY(!table->item(row, c)->data(Qt::BackgroundRole).isValid());
            }
        }
        QCOMPARE(table->item(rowOf(*table, "3"), 10)->text(), QStringLiteral("1"));

        // Date block: Anna's two marks of 2 May fill both pairs, Ben's only the first.
        QCOMPARE(table->item(anna, 17)->text(), QStringLiteral("++"));
        QCOMPARE(table->item(anna, 18)->text(), QStringLiteral("Referat"));
        QCOMPARE(table->item(anna, 19)->text(), QStringLiteral("+"));
        QCOMPARE(table->item(anna, 17)->data(AppTabelle::SortRole).toInt(), 10);
        QCOMPARE(table->item(anna, 17)->background().color(), QColor(255, 245, 190));
        QCOMPARE(table->item(ben, 17)->text(), QStringLiteral("-"));
        // Column 19 is the second pair of 2 May, where Ben has no mark. Its -1 sorts below an
        // empty mark, whose rank is 0.
        QCOMPARE(table->item(ben, 19)->data(AppTabelle::SortRole).toInt(), -1);
        // Occasion block: the date cell holds a date; missing events the null date.
        QCOMPARE(table->item(anna, 24)->text(), QStringLiteral("02.05."));
        // The cell sorts by a real date instead of its text, since "02.05." would come before
        // "03.01." as text.
        QCOMPARE(table->item(anna, 24)->data(AppTabelle::SortRole).toDate(), QDate(2024, 5, 2));
        QCOMPARE(table->item(ben, 24)->data(AppTabelle::SortRole).toDate(), QDate());
        // Row block in the store's order; placeholders after the pupil's last mark.
        QCOMPARE(table->item(anna, 33)->text(), QStringLiteral("++"));
        // Anna's fourth mark starts at 33 + 3 * 3 = 42, with the value in the first and the
        // occasion in the third column.
        QCOMPARE(table->item(anna, 42)->text(), QStringLiteral("NB"));
        QCOMPARE(table->item(anna, 44)->text(), QStringLiteral("Referat"));
        // Ben has one mark, so column 36 starts a triple he does not fill. Unlike a gap in the
        // date block, it has no sort value.
        QCOMPARE(table->item(ben, 36)->text(), QString());
        QVERIFY(!table->item(ben, 36)->data(AppTabelle::SortRole).isValid());
        QVERIFY(!model()->isModified());
    }

    void statsAddToTheCounts()
    {
        auto table = make();
        std::optional<int> average;
        std::optional<int> points;
        // pp starts at 1 to show that the counts are added to and not overwritten: Anna's single
        // "++" makes it 2. A caller has to set the counts to zero before the first pupil.
        int rated = 0, pp = 1, p = 0, n = 0, m = 0, mm = 0, nb = 0, t = 0;
        QString grade;
        table->calculatePersonStats("1", &average, &points, &grade, &rated, &pp, &p, &n, &m, &mm, &nb, &t);
        QVERIFY(average && points);
        // rated is 3 and not 4 here because Anna's "NB" is left out.
        QCOMPARE((QList<int>{*average, *points, rated, pp, p, m, nb}), (QList<int>{66, 9, 3, 2, 1, 1, 1}));
        QCOMPARE(grade, QStringLiteral("3+"));
        // The variables still hold Anna's 66, 9 and "3+". For Clara they must be emptied, or one
        // pupil's result would carry over to the next.
        table->calculatePersonStats("3", &average, &points, &grade, &rated, &pp, &p, &n, &m, &mm, &nb, &t);
        QVERIFY(!average.has_value());
        QVERIFY(!points.has_value());
        QCOMPARE(grade, QString());
    }

    // Dora's marks under the App's worth of "T!"; the proposal cells as the table shows them.
    void averagesHaveTheirOwnNoValue_data()
    {
        QTest::addColumn<QString>("tWorth");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("averageSort");
        QTest::newRow("no marks") << "-1" << QStringList() << QStringList{"", "", ""} << 0;
        QTest::newRow("nothing but NB") << "-1" << QStringList{"NB", "NB"} << QStringList{"", "", ""} << 0;
        // -1 is a possible average, so it cannot stand for "no value". It is shown as -1, with 0
        // points and grade 6, and sorts as 1 because the sign is turned.
        QTest::newRow("an average of -1") << "-1" << QStringList{"T!"} << QStringList{"-1", "0", "6"} << 1;
        // An average of 0 sorts like a missing one, but its cells are filled; the text tells the
        // two apart.
        QTest::newRow("an average of 0") << "0" << QStringList{"T!"} << QStringList{"0", "0", "6"} << 0;
        // -100 and 25 over two: -37.5, truncated toward zero.
        QTest::newRow("a negative average truncates toward zero")
            << "-100" << QStringList{"T!", "-"} << QStringList{"-37", "0", "6"} << 37;
        // 100 and 75 over two: 87.5 gives 87, not 88.
        QTest::newRow("a positive average truncates")
            << "0" << QStringList{"++", "+"} << QStringList{"87", "13", "1-"} << -87;
    }
    void averagesHaveTheirOwnNoValue()
    {
        QFETCH(QString, tWorth);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, cells);
        QFETCH(int, averageSort);
        // The document has no worth for "T!", so each row sets its own. This and the marks come
        // before make(), so the table is built on the finished data.
        model()->setMetaAppValue("PM", "7a", "Prozent", tWorth, "Wert", "T!");
        // Dora has no App element yet and needs one before a mark can be created. The row without
        // marks leaves her without it.
        if (!marks.isEmpty())
            QVERIFY(model()->addAppToPerson("4", "PM", "Bewertung+-", "7a"));
        // createVorfall() returns the new ID, and an empty one means that nothing was created.
        for (const QString& mark : marks)
            QVERIFY(
                !model()
                     ->createVorfall("4", "PM", "7a", {{"Datum", "20240502"}, {"Kurs", "7a"}, {"Wert", mark}})
                     .isEmpty());
        auto table = make();
        const int dora = rowOf(*table, "4");
        const QStringList shown{table->item(dora, TableModel_PlusMinus::Durchschnitt)->text(),
                                table->item(dora, TableModel_PlusMinus::PunkteVorschlag)->text(),
                                table->item(dora, TableModel_PlusMinus::NotenVorschlag)->text()};
        QCOMPARE(shown, cells);
        QCOMPARE(table->item(dora, TableModel_PlusMinus::Durchschnitt)->data(AppTabelle::SortRole).toInt(),
                 averageSort);
        // A value has its background; no value has none.
        QCOMPARE(table->item(dora, TableModel_PlusMinus::Durchschnitt)->data(Qt::BackgroundRole).isValid(),
                 !cells.first().isEmpty());
    }

    void emptyCourse()
    {
        auto table = make(QStringLiteral("9c"));
        // Without pupils there are no marks, so the three blocks have no width: their bounds all
        // fall on 13, the end of the fixed columns.
        QCOMPARE(table->columnCount(), 13);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE((QList<int>{table->getAnlassColumnsBegin(), table->getReiheColumnsBegin(),
                             table->getReiheColumnsEnd()}),
                 (QList<int>{13, 13, 13}));
    }

    void wertRanks()
    {
        // The ranks fall from "++" to "NB" without a gap, from 10 to 4. An empty mark gets 0 and
        // so stays below each real one.
        QCOMPARE((QList<int>{
                     TableModel_PlusMinus::getWertSortRank("++"), TableModel_PlusMinus::getWertSortRank("+"),
                     TableModel_PlusMinus::getWertSortRank("0"), TableModel_PlusMinus::getWertSortRank("-"),
                     TableModel_PlusMinus::getWertSortRank("--"), TableModel_PlusMinus::getWertSortRank("T!"),
                     TableModel_PlusMinus::getWertSortRank("NB"), TableModel_PlusMinus::getWertSortRank("")}),
                 (QList<int>{10, 9, 8, 7, 6, 5, 4, 0}));
    }

    void eventList()
    {
        // Mark 1 is set to shown before the list is built, so that one row has a text in the
        // column "Gez." and the others can be compared with it.
        model()->setVorfallValue("1", "PM", "7a", "1", "Gezeigt", "ja");
        MarkListModel list("PM", "7a", "1", model(), 20);
        QCOMPARE(list.rowCount(), 4);
        QCOMPARE(list.columnCount(), 5);
        QCOMPARE(list.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Gez."));
        // The store's order reversed.
        QCOMPARE(list.item(0, 0)->data(MarkListModel::VorfallIdRole).toString(), QStringLiteral("4"));
        QCOMPARE(list.item(3, 0)->data(MarkListModel::VorfallIdRole).toString(), QStringLiteral("1"));
        QCOMPARE(list.item(3, 1)->text(), QStringLiteral("gez."));
        QCOMPARE(list.item(2, 1)->text(), QString());
        // Date and time of the mark are joined into one QDateTime, kept as a value rather than a
        // text.
        QCOMPARE(list.item(3, 4)->data(Qt::DisplayRole).toDateTime(),
                 QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
        // A pupil without the App element gives an empty list, not a failure.
        QCOMPARE(MarkListModel("PM", "7a", "4", model(), 20).rowCount(), 0);
    }
};

TAFEL_TEST_MAIN(TestTableModelPlusMinus)
#include "tst_tablemodel_plusminus.moc"
