/*
 * Checks the table of all marks of a course cell by cell: displayed text, sort value and colours.
 * init() loads the same four pupils for each test, and build() then creates the table on top of
 * that model, after the test has made its own changes. Row and column numbers in the checks are
 * fixed positions: rows follow the family name, and the columns are eleven fixed ones followed by
 * a block by date, one by occasion and one in stored order. Changing a mark in mainData()
 * therefore shifts the column numbers used throughout.
 */
#include "support/MainStore.h"
#include "support/TestSupport.h"

#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// Short name for the role that returns the value a column is sorted by, as opposed to the text it
// shows.
const int SortRole = AppTabelle::SortRole;

// The texts go into the XML unescaped, so they must not contain markup characters. A null gezeigt
// leaves the element out, which the table treats differently from "nein" in one of its blocks.
QByteArray event(int id, const char* datum, const char* wert, const char* anlass, const char* gezeigt)
{
    QByteArray xml = "<Vorfall><ID>" + QByteArray::number(id) + "</ID><Datum>" + datum +
                     "</Datum><Uhrzeit>0800" + QByteArray::number(10 + id) +
                     "</Uhrzeit><Kurs>10a</Kurs><Wert>" + wert + "</Wert><Anlass>" + anlass + "</Anlass>";
    if (gezeigt)
        xml += QByteArray("<Gezeigt>") + gezeigt + "</Gezeigt>";
    return xml + "</Vorfall>";
}

QByteArray person(int id, const char* vorname, const char* nachname, const QByteArray& events)
{
    QByteArray xml = "<Person><ID>" + QByteArray::number(id) + "</ID><Name>" + vorname + " " + nachname +
                     "</Name><Vorname>" + vorname + "</Vorname><Nachname>" + nachname + "</Nachname>";
    // A pupil without marks gets no App element at all, so Dora covers the case of a pupil the App
    // was never attached to.
    if (!events.isEmpty())
        xml += "<Anwendung><Anwendungsname Bereich=\"10a\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>" +
               events + "</Anwendung>";
    return xml + "</Person>";
}

// Four pupils: Dora Abel without marks, Anna Berger with two marks on one day and an "NB", Clara
// Nowak with a low mark, Ben Schulz with one mark.
QByteArray mainData()
{
    // Slot 0 is a filler, which makes the index equal to the number of points.
    static const int thresholds[] = {0, 20, 27, 33, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    QByteArray templates;
    for (int points = 1; points <= 15; ++points)
        templates += "<Prozent Wert=\"" + QByteArray::number(points) + "\">" +
                     QByteArray::number(thresholds[points]) + "</Prozent>";
    // VorfallMaxID lies above the IDs 1 to 5 used here, which leaves room for the marks that
    // averagesHaveTheirOwnNoValue creates. The course "leer" has no pupils on purpose.
    return "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>9</VorfallMaxID>" +
           templates +
           "</META_DB><META_Kurs><Kurstitel>10a</Kurstitel><ID>1</ID><ID>2</ID><ID>3</ID><ID>4</ID></"
           "META_Kurs>"
           "<META_Kurs><Kurstitel>leer</Kurstitel></META_Kurs>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>"
           "</META_Anwendung>" +
           person(1, "Anna", "Berger",
                  event(1, "20260305", "2-", "Test", "ja") + event(2, "20260305", "3", "", nullptr) +
                      event(3, "20260310", "NB", "Test", "nein")) +
           person(2, "Ben", "Schulz", event(4, "20260305", "1+", "Referat", "nein")) +
           person(3, "Clara", "Nowak", event(5, "20260312", "5", "Test", "nein")) +
           person(4, "Dora", "Abel", {}) + "</schoolxbel>\n";
}

} // namespace

class TestTableModelBewertung15_0 : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_data;
    // Declared after m_data, because the table works on the model inside it and has to be
    // destroyed first.
    std::unique_ptr<TableModel_Bewertung15_0> m_table;

    MyModel* model() { return &m_data->model(); }
    QString text(int row, int column) { return m_table->index(row, column).data().toString(); }
    QVariant sortKey(int row, int column) { return m_table->index(row, column).data(SortRole); }
    QVariant background(int row, int column) { return m_table->index(row, column).data(Qt::BackgroundRole); }
    // Reads the header as it currently stands, so it returns long or short labels depending on the
    // last setShortLabels call.
    QStringList labels()
    {
        QStringList texts;
        for (int c = 0; c < m_table->columnCount(); ++c)
            texts << m_table->headerData(c, Qt::Horizontal).toString();
        return texts;
    }
    // Of the stores the table gets just the main model; the other four are null. A test that
    // changes the data does so before calling this.
    void build(const QString& kurs = QStringLiteral("10a"))
    {
        m_table = std::make_unique<TableModel_Bewertung15_0>(
            QStringLiteral("Noten"), kurs, Stores{model(), nullptr, nullptr, nullptr, nullptr});
    }

private slots:
    void init()
    {
        m_data = std::make_unique<tafeltest::MainStore>(mainData());
        QVERIFY(m_data->isLoaded());
    }
    void cleanup()
    {
        // The order matters: the table points into the model owned by m_data.
        m_table.reset();
        m_data.reset();
    }

    void passesTheModelTester()
    {
        build();
        // The tester stays attached during the calls below, so it also checks the signals sent
        // when the labels change and the data is reloaded.
        QAbstractItemModelTester tester(m_table.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_table->setShortLabels(true);
        m_table->reload();
    }

    void columnBlocks()
    {
        build();
        QCOMPARE(m_table->rowCount(), 4);
        // Name and first name, five averages, three counts and the notes make eleven fixed
        // columns.
        QCOMPARE(m_table->getEventColumnsBegin(), 11);
        // Dates 05.03. twice, 10.03., 12.03.; occasions Referat, Test, Test-1 and the unnamed one of 05.03.
        QCOMPARE(m_table->getAnlassColumnsBegin(), 11 + 3 * 4);
        // "Test" needs two groups, because Anna has two marks with that occasion; Clara's single
        // one fits into the first.
        QCOMPARE(m_table->getReiheColumnsBegin(), 23 + 3 * 4);
        // The last block has as many groups as the pupil with most marks needs, here Anna with
        // three, at four columns each. It ends at 47, which is the column count.
        QCOMPARE(m_table->getReiheColumnsEnd(), 35 + 4 * 3);
        QCOMPARE(m_table->columnCount(), 47);
        const QStringList longLabels = labels();
        QCOMPARE(longLabels.mid(0, 11),
                 (QStringList{"Nachname", "Vorname", "Durchschnitts-%", "%-Durchschnitts-Punkte",
                              "%-Durchschnitts-Note", "Durchschnitts-Punkte", "Durchschnitts-Note",
                              "Anzahl Ereignisse", "Davon gewertet", "Davon o.Unterschrift", "Notizen"}));
        QCOMPARE(longLabels.mid(11, 12),
                 (QStringList{"05.03.26", "Anlass", "Unterschrift", "05.03.26", "Anlass", "Unterschrift",
                              "10.03.26", "Anlass", "Unterschrift", "12.03.26", "Anlass", "Unterschrift"}));
        QCOMPARE(longLabels.mid(23, 12),
                 (QStringList{"Referat", "Datum", "Unterschrift", "Test", "Datum", "Unterschrift", "Test-1",
                              "Datum", "Unterschrift", "05.03.", "Datum", "Unterschrift"}));
        QCOMPARE(longLabels.mid(35, 4), (QStringList{"Note", "Datum", "Anlass", "Unterschrift"}));
        QCOMPARE(m_table->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        m_table->setShortLabels(true);
        const QStringList shortLabels = labels();
        QCOMPARE(shortLabels.mid(0, 11), (QStringList{"Name", "Vorn.", "D-%", "%D-Pk", "%-DNo", "D-Pk", "DNo",
                                                      "Ergn", "gew.", "o.Us", "Notizen"}));
        QCOMPARE(shortLabels.mid(11, 3), (QStringList{"05.03.", "Anl.", "US"}));
        QCOMPARE(shortLabels.at(23), QStringLiteral("Referat"));
        QCOMPARE(shortLabels.mid(35, 4), (QStringList{"Note", "Dat", "Anl.", "US"}));
        // The column key is the long label.
        QCOMPARE(m_table->index(0, 12).data(AppTabelle::ColumnKeyRole).toString(), QStringLiteral("Anlass"));
    }

    void aCourseWithoutPupilsHasTheFixedColumnsOnly()
    {
        // With no marks to group, the three blocks shrink to nothing and begin and end at 11.
        build(QStringLiteral("leer"));
        QCOMPARE(m_table->rowCount(), 0);
        QCOMPARE(m_table->columnCount(), 11);
        QCOMPARE(m_table->getReiheColumnsEnd(), 11);
        QCOMPARE(m_table->getAnlassColumnsBegin(), 11);
    }

    void statisticsAndSortKeys()
    {
        build();
        // Rows by family name: Abel, Berger, Nowak, Schulz.
        QCOMPARE(text(0, 0), QStringLiteral("Abel"));
        QCOMPARE(text(1, 0), QStringLiteral("Berger"));
        QCOMPARE(m_table->index(1, 0).data(AppTabelle::PersonIdRole).toString(), QStringLiteral("1"));
        // The key is in lower case and appends the other name, so pupils with the same family name
        // are ordered by first name, and the reverse for column 1.
        QCOMPARE(sortKey(1, 0).toString(), QStringLiteral("berger anna"));
        QCOMPARE(sortKey(1, 1).toString(), QStringLiteral("anna berger"));

        // Anna: 2- (10 points, 70 %), 3 (8, 60 %), NB: counted 2, 9 points, 65 %, 9 points from percent.
        const QStringList anna{"65", "9", "3+", "9", "3+", "3", "2", "2"};
        for (int c = 2; c <= 9; ++c)
            QCOMPARE(text(1, c), anna.at(c - 2));
        // Averages and counts are negated, so ascending order puts the highest value first. Column
        // 6 shows a grade but is sorted by the average percent, hence -65 here too.
        QCOMPARE(sortKey(1, 2).toInt(), -65);
        QCOMPARE(sortKey(1, 3).toInt(), -9);
        QCOMPARE(sortKey(1, 6).toInt(), -65);
        QCOMPARE(sortKey(1, 7).toInt(), -3);
        QCOMPARE(background(1, 3).value<QBrush>().color(), model()->color1);

        // Dora has no marks: empty cells without background.
        for (int c = 2; c <= 9; ++c)
            QCOMPARE(text(0, c), QString());
        QCOMPARE(sortKey(0, 2).toInt(), 0);
        // Points average and event count use 1 for an empty cell, which places it behind a real 0;
        // the percent column uses 0.
        QCOMPARE(sortKey(0, 3).toInt(), 1);
        QCOMPARE(sortKey(0, 7).toInt(), 1);
        QVERIFY(!background(0, 2).isValid());

        // Clara's 5 (2 points, 27 %) is low: the warning colour.
        QCOMPARE(text(2, 3), QStringLiteral("2"));
        QCOMPARE(text(2, 6), QStringLiteral("5"));
        // The warning colour is half transparent. It covers the points and grade columns 3 to 6,
        // while the percent in column 2 keeps the normal background.
        QColor warning = model()->color5;
        warning.setAlpha(170);
        for (int c : {3, 4, 5, 6})
            QCOMPARE(background(2, c).value<QBrush>().color(), warning);
        QCOMPARE(background(2, 2).value<QBrush>().color(), model()->color1);

        // Foreground in colour 2 on every cell.
        QCOMPARE(m_table->index(3, 40).data(Qt::ForegroundRole).value<QBrush>().color(), model()->color2);

        const TableModel_Bewertung15_0::Stats stats = m_table->calculateStats(QStringLiteral("1"));
        QCOMPARE(stats.total, 3);
        QCOMPARE(stats.counted, 2);
        // Anna's "3" has no "Gezeigt" and her NB has "nein"; both count as unshown, although NB is
        // not counted towards the averages.
        QCOMPARE(stats.unshown, 2);
        const TableModel_Bewertung15_0::Stats none = m_table->calculateStats(QStringLiteral("4"));
        // A pupil without counted marks has no average at all, which is different from an average
        // of 0.
        QVERIFY(!none.pointsAverage.has_value());
        QVERIFY(!none.percentAverage.has_value());
        QCOMPARE(none.percentGrade, QString());
    }

    // Dora's marks under the App's points and percent of "T!": the five average cells.
    void averagesHaveTheirOwnNoValue_data()
    {
        QTest::addColumn<QString>("tPoints");
        QTest::addColumn<QString>("tPercent");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QStringList>("cells");
        // "nothing but NB" must look exactly like "no marks", as NB does not take part in an
        // average.
        QTest::newRow("no marks") << "-1"
                                  << "-1" << QStringList() << QStringList{"", "", "", "", ""};
        QTest::newRow("nothing but NB") << "-1"
                                        << "-1" << QStringList{"NB"} << QStringList{"", "", "", "", ""};
        // -1 is a genuine average here and must not be taken for a missing value. The percent of
        // -1 leads to 0 points and the grade "6", while -1 points has no grade and shows "?".
        QTest::newRow("averages of -1")
            << "-1"
            << "-1" << QStringList{"T!"} << QStringList{"-1", "0", "6", "-1", "?"};
        QTest::newRow("averages of 0") << "0"
                                       << "0" << QStringList{"6"} << QStringList{"0", "0", "6", "0", "6"};
        // 15 and 14 points: 14.5 gives 14; 95 and 90 %: 92.5 gives 92.
        QTest::newRow("averages truncate")
            << "0"
            << "0" << QStringList{"1+", "1"} << QStringList{"92", "14", "1", "14", "1"};
        // -3 points over two marks: -1.5 truncates toward zero to -1, not -2.
        QTest::newRow("a negative average truncates toward zero")
            << "-3"
            << "0" << QStringList{"T!", "6"} << QStringList{"0", "0", "6", "-1", "?"};
    }
    void averagesHaveTheirOwnNoValue()
    {
        QFETCH(QString, tPoints);
        QFETCH(QString, tPercent);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, cells);
        const QString dora = QStringLiteral("4");
        const QString noten = QStringLiteral("Noten");
        const QString kurs = QStringLiteral("10a");
        // These two calls set the values that "T!" counts for in this App, in points and in
        // percent.
        model()->setMetaAppValue(noten, kurs, "Punkte", tPoints, "Wert", "T!");
        model()->setMetaAppValue(noten, kurs, "Prozent", tPercent, "Wert", "T!");
        // mainData() gives Dora no App element, so it has to be attached before marks can be
        // created for her.
        if (!marks.isEmpty())
            QVERIFY(model()->addAppToPerson(dora, noten, "Bewertung15_0", kurs));
        // createVorfall returns the ID of the new mark, and an empty one means failure. A mark
        // lost here would otherwise look like a wrong average.
        for (const QString& mark : marks)
            QVERIFY(!model()
                         ->createVorfall(dora, noten, kurs,
                                         {{"Datum", "20260305"}, {"Kurs", kurs}, {"Wert", mark}})
                         .isEmpty());
        build();
        // Dora Abel is the first row.
        QStringList shown;
        // Runs over the five neighbouring average columns, from the percent average to the grade
        // for the points.
        for (int c = TableModel_Bewertung15_0::ProzentDurchschnitt; c <= TableModel_Bewertung15_0::PunkteNote;
             ++c)
            shown << text(0, c);
        QCOMPARE(shown, cells);
        // No value: no background and the sort value of an empty cell.
        QCOMPARE(background(0, TableModel_Bewertung15_0::ProzentDurchschnitt).isValid(),
                 !cells.at(0).isEmpty());
        QCOMPARE(background(0, TableModel_Bewertung15_0::PunkteDurchschnitt).isValid(),
                 !cells.at(3).isEmpty());
        if (cells.at(0).isEmpty())
            QCOMPARE(sortKey(0, TableModel_Bewertung15_0::ProzentDurchschnitt).toInt(), 0);
        else
            QCOMPARE(sortKey(0, TableModel_Bewertung15_0::ProzentDurchschnitt).toInt(), -cells.at(0).toInt());
    }

    void eventCells()
    {
        build();
        const QBrush event(model()->color3);
        // Daten block: Anna's two marks of 05.03. in two groups, Ben's only in the first.
        QCOMPARE(text(1, 11), QStringLiteral("2-"));
        // A mark is sorted by its points, so "2-" gives 10. NB and an empty cell both give -1 and
        // thus come before a "6" with 0.
        QCOMPARE(sortKey(1, 11).toInt(), 10);
        QCOMPARE(text(1, 12), QStringLiteral("Test"));
        QCOMPARE(text(1, 13), QStringLiteral("j"));
        QCOMPARE(text(1, 14), QStringLiteral("3"));
        // Anna's "3" has no "Gezeigt", and this block shows that as "n".
        QCOMPARE(text(1, 16), QStringLiteral("n"));
        QCOMPARE(background(1, 14).value<QBrush>(), event);
        QCOMPARE(text(1, 17), QStringLiteral("NB"));
        QCOMPARE(sortKey(1, 17).toInt(), -1);
        QCOMPARE(text(3, 11), QStringLiteral("1+"));
        QCOMPARE(text(3, 14), QString());
        QCOMPARE(sortKey(3, 14).toInt(), -1);
        QCOMPARE(sortKey(3, 15).toString(), QString());
        // Where a pupil has no mark in a group the cell keeps the normal background; an existing
        // mark has the event colour.
        QCOMPARE(background(3, 14).value<QBrush>().color(), model()->color1);

        // Anlass block: Referat, Test, Test-1, the unnamed occasion of 05.03. last.
        QCOMPARE(text(3, 23), QStringLiteral("1+"));
        QCOMPARE(text(3, 24), QStringLiteral("05.03."));
        // The date is sorted as a real date, not by its text, which would put 05.04. before 10.03.
        QCOMPARE(sortKey(3, 24).toDate(), QDate(2026, 3, 5));
        QCOMPARE(text(1, 26), QStringLiteral("2-"));
        // Anna's second "Test", the NB of 10.03., goes into the group "Test-1"; her first stays in
        // column 26 beside Clara's.
        QCOMPARE(text(1, 29), QStringLiteral("NB"));
        QCOMPARE(text(2, 26), QStringLiteral("5"));
        QCOMPARE(text(1, 32), QStringLiteral("3"));
        QCOMPARE(sortKey(3, 26).toInt(), -1);
        // A missing date sorts as 1 January 1971, so these cells come before the real dates of the
        // marks.
        QCOMPARE(sortKey(3, 27).toDate(), QDate(1971, 1, 1));
        QCOMPARE(sortKey(3, 28).toString(), QString());

        // Reihe block in stored order; a missing "Gezeigt" shows nothing.
        QCOMPARE(text(1, 35), QStringLiteral("2-"));
        QCOMPARE(text(1, 36), QStringLiteral("05.03."));
        QCOMPARE(text(1, 37), QStringLiteral("Test"));
        QCOMPARE(text(1, 38), QStringLiteral("j"));
        QCOMPARE(text(1, 39), QStringLiteral("3"));
        // The same mark that shows "n" in column 16 is blank here, yet the cell keeps the event
        // colour because the mark itself exists.
        QCOMPARE(text(1, 42), QString());
        QCOMPARE(background(1, 42).value<QBrush>(), event);
        // Column 46 is the signature of Anna's third mark: 35 + 2 * 4 + 3.
        QCOMPARE(text(1, 46), QStringLiteral("n"));
        // Beyond Ben's one mark: empty, colour 1, no sort value.
        QCOMPARE(text(3, 39), QString());
        QVERIFY(!sortKey(3, 39).isValid());
        QCOMPARE(background(3, 39).value<QBrush>().color(), model()->color1);
    }

    void notesColumn()
    {
        // Notes are separate files in the folder "texte" below the data path, named after the
        // pupil's ID and the App.
        const QString texte = model()->getDataPath(false) + QStringLiteral("texte/");
        QVERIFY(QDir().mkpath(texte));
        QFile file(texte + QStringLiteral("1_Noten_Notizen.htm"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body><p>Kommt oft zu sp&auml;t</p></body></html>");
        // Closed before the table is built, so the text is flushed to disk by the time it is read.
        file.close();
        build();
        // The cell holds plain text: the tags are gone and the entity has become an "ä". Dora has
        // no such file, and her cell stays empty.
        QCOMPARE(text(1, 10), QStringLiteral("Kommt oft zu spät"));
        QCOMPARE(sortKey(1, 10).toString(), QStringLiteral("Kommt oft zu spät"));
        QCOMPARE(text(0, 10), QString());
    }
};

TAFEL_TEST_MAIN(TestTableModelBewertung15_0)
#include "tst_tablemodel_bewertung15_0.moc"
