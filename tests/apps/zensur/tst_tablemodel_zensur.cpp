/*
 * Checks the table model of the grades App: six fixed columns, then a mark and a weight column per
 * component, with one row per pupil. A fresh store is loaded before each test, the test writes its
 * settings and marks into it, and the table is built last so that it sees them. Cells are looked
 * up by pupil id and column key and compared as text, background or sort value. Qt's model tester
 * watches each table, so a breach of the item model contract fails the test as well.
 */
#include "support/AppFixture.h"
#include "support/MainStore.h"
#include "support/TestSupport.h"

#include "apps/zensur/TableModel_Zensur.h"
#include "apps/zensur/ZensurData.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>

#include <memory>

namespace {
// The ids "1" and "2" have to exist in the loaded data as the pupils of "10a": the row count of 2
// and the surname "Berger" rest on that.
const QString Kurs = QStringLiteral("10a");
const QString Zeugnis = QStringLiteral("Zeugnis");
const QString Anna = QStringLiteral("1");
const QString Ben = QStringLiteral("2");
} // namespace

// QtTest runs init() before and cleanup() after each test slot, so no test sees the settings or
// marks of another.
class TestTableModelZensur : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;
    // The model belongs to m_store, so the pointer is good only between init() and cleanup().
    MyModel* model() { return &m_store->model(); }
    // Call it after the settings and marks are stored, since the tests do not reload a table once
    // it is built.
    std::unique_ptr<TableModel_Zensur> table()
    {
        auto t = std::make_unique<TableModel_Zensur>(Zeugnis, Kurs,
                                                     Stores{model(), nullptr, nullptr, nullptr, nullptr});
        // The table is the tester's parent and deletes it. In QtTest mode a breach is reported as
        // a test failure instead of ending the program.
        new QAbstractItemModelTester(t.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     t.get());
        return t;
    }
    // The pupil must have a row and the key a column, because the item is used without a null
    // check.
    QString text(TableModel_Zensur* t, const QString& id, const QString& key)
    {
        return t->item(t->rowOfId(id), t->columnOfKey(key))->text();
    }
    // An invalid variant means the cell has no tint of its own.
    QVariant background(TableModel_Zensur* t, const QString& id, const QString& key)
    {
        return t->item(t->rowOfId(id), t->columnOfKey(key))->data(Qt::BackgroundRole);
    }

private slots:
    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(tafeltest::AppFixture::mainData());
        // If this check fails, QtTest skips the test function, so no test runs on a store that did
        // not load.
        QVERIFY(m_store->isLoaded());
        zensurtest::addWertTemplate(model());
        zensurtest::addComponentApps(model(), Kurs);
    }
    // The tables are locals of the tests and already gone here, so none is left holding the freed
    // model.
    void cleanup() { m_store.reset(); }

    void columnsAndLabels()
    {
        // Each row holds name, weight, whether the weight is fixed and whether the component is
        // obligatory.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "40", "ja", "ja"}, {"Beteiligungsquote", "60", "nein", "nein"}},
                              "Noten-Durchschnitt");
        const auto t = table();
        QCOMPARE(t->getAnzahlNormaleHeader(), 6);
        // Two columns per component give 6 + 2 x 2 = 10: Klausur has 6 and 7, Beteiligungsquote 8
        // and 9.
        QCOMPARE(t->getAnzahlHeaderMitApps(), 10);
        QCOMPARE(t->keyOfColumn(6), QStringLiteral("Klausur"));
        QCOMPARE(t->keyOfColumn(9), QStringLiteral("Gewicht Beteiligungsquote"));
        QCOMPARE(t->headerData(6, Qt::Horizontal).toString(), QStringLiteral(" Klausur\n(zwingend)"));
        QCOMPARE(t->headerData(7, Qt::Horizontal).toString(), QStringLiteral(" App-Gewichtung\n(fixe 40%)"));
        // A long name keeps its first and last four letters around a dot, while the nine letters
        // of "Klausuren" stay whole. The longest long label is unaffected by the narrow setting.
        t->setNarrowHeaders(true);
        QCOMPARE(t->headerData(8, Qt::Horizontal).toString(), QStringLiteral(" Bete.uote\n(verz)"));
        QCOMPARE(t->headerData(9, Qt::Horizontal).toString(), QStringLiteral(" Gewicht\n(var:60%)"));
        QCOMPARE(TableModel_Zensur::shortName("Klausuren"), QStringLiteral("Klausuren"));
        QCOMPARE(t->getLongestLongLabel(), QStringLiteral(" Beteiligungsquote\n(verzichtbar)"));
        QCOMPARE(t->rowCount(), 2);
    }

    void rowsInNotenDurchschnitt()
    {
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "40", "ja", "nein"},
                               {"Beteiligung", "40", "nein", "nein"},
                               {"Vorzensur", "20", "nein", "ja"}},
                              "Noten-Durchschnitt");
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"2"});
        zensurtest::giveMarks(model(), Anna, "Beteiligung", "Bewertung+-", Kurs, {"+"});
        zensurtest::giveGrade(model(), Anna, "Vorzensur", Kurs, "2");
        zensurtest::giveGrade(model(), Anna, Zeugnis, Kurs, "3");
        zensurtest::giveGrade(model(), Ben, Zeugnis, Kurs, "NB");
        const auto t = table();
        // Anna: 11 x 40 + 9 x 40 + 11 x 20 = 1020: 10 points, "2-"; given "3" is 8 points.
        QCOMPARE(text(t.get(), Anna, "Nachname"), QStringLiteral("Berger"));
        QCOMPARE(text(t.get(), Anna, "Errechnet"), QStringLiteral("2-"));
        QCOMPARE(text(t.get(), Anna, "(PunkteErr)"), QStringLiteral("10"));
        QCOMPARE(text(t.get(), Anna, "(Punkte)"), QStringLiteral("8"));
        QCOMPARE(text(t.get(), Anna, "Klausur"), QStringLiteral("2"));
        QCOMPARE(text(t.get(), Anna, "Gewicht Beteiligung"), QStringLiteral("40"));
        // 8 points given against 10 computed are two apart, which takes color5. Only the points
        // cell is tinted, the grade cell stays plain.
        QCOMPARE(background(t.get(), Anna, "(Punkte)").value<QBrush>().color().rgb(), model()->color5.rgb());
        QVERIFY(!background(t.get(), Anna, "Note").isValid());
        QCOMPARE(t->item(t->rowOfId(Anna), 0)->data(AppTabelle::PersonIdRole).toString(), Anna);
        // The computed points are negated for sorting, so ascending order puts the best first; a
        // pupil without a result gets 1000 and lands behind them.
        QCOMPARE(t->item(t->rowOfId(Anna), 4)->data(AppTabelle::SortRole).toInt(), -10);
        // Ben: "NB" given shows -1 in the alarm colour; the obligatory grades component is empty.
        QCOMPARE(text(t.get(), Ben, "(Punkte)"), QStringLiteral("-1"));
        QVERIFY(background(t.get(), Ben, "Note").isValid());
        QCOMPARE(text(t.get(), Ben, "Errechnet"), QString());
        QCOMPARE(t->item(t->rowOfId(Ben), 4)->data(AppTabelle::SortRole).toInt(), 1000);
        // Vorzensur is obligatory and empty, so both of its cells are marked. Klausur is empty
        // too, but optional.
        QVERIFY(background(t.get(), Ben, "Vorzensur").isValid());
        QVERIFY(background(t.get(), Ben, "Gewicht Vorzensur").isValid());
        QVERIFY(!background(t.get(), Ben, "Klausur").isValid());
        QCOMPARE(t->getBerechnungsmodus(), QStringLiteral("Noten-Durchschnitt"));
    }

    void rowsInPercentModes()
    {
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "40", "ja", "nein"},
                               {"Beteiligung", "40", "nein", "nein"},
                               {"Vorzensur", "20", "nein", "nein"}},
                              "Irgendwas");
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"2"});
        zensurtest::giveMarks(model(), Anna, "Beteiligung", "Bewertung+-", Kurs, {"+"});
        const auto t = table();
        // An unknown stored mode is reported as "Prozent-Durchschnitt", and the component cells
        // hold percentages.
        QCOMPARE(t->getBerechnungsmodus(), QStringLiteral("Prozent-Durchschnitt"));
        QCOMPARE(text(t.get(), Anna, "Klausur"), QStringLiteral("75"));
        // Vorzensur has no data, so its 20 goes to Beteiligung, the only variable component with
        // marks: 40 becomes 60.
        QCOMPARE(text(t.get(), Anna, "Gewicht Beteiligung"), QStringLiteral("60"));
        QCOMPARE(text(t.get(), Anna, "Vorzensur"), QString());
        // Column 10 is Vorzensur, 6 + 2 x 2; its empty cell asks for no space.
        QCOMPARE(t->item(t->rowOfId(Anna), 10)->data(Qt::SizeHintRole).toSize(), QSize(0, 0));
        // A mode outside the three forms no grade.
        QCOMPARE(text(t.get(), Anna, "Errechnet"), QString());
    }

    // A component's average of -1 % (a negative setting for "T!") is shown, not taken for no data.
    void aPercentageOfMinusOneIsShown()
    {
        model()->setMetaAppValue("Klausur", Kurs, "Prozent", "-1", "Wert", "T!");
        zensurtest::setZensur(model(), Zeugnis, Kurs, {{"Klausur", "100", "ja", "nein"}}, "ProzentPLUS");
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"T!"});
        const auto t = table();
        QCOMPARE(text(t.get(), Anna, "Klausur"), QStringLiteral("-1"));
        QCOMPARE(text(t.get(), Anna, "Gewicht Klausur"), QStringLiteral("100"));
        // -1 % still earns a grade, the "6". Ben has no marks, and his blank cells show the
        // difference between no data and -1.
        QCOMPARE(text(t.get(), Anna, "Errechnet"), QStringLiteral("6"));
        QCOMPARE(text(t.get(), Ben, "Klausur"), QString());
        QCOMPARE(text(t.get(), Ben, "Gewicht Klausur"), QString());
    }

    void noPupilsNoComponents()
    {
        zensurtest::setZensur(model(), Zeugnis, "11b", {}, "Noten-Durchschnitt");
        // The settings were stored for "11b", so the course "leer" has neither pupils nor
        // components: the six fixed columns remain and the mode is empty.
        TableModel_Zensur t(Zeugnis, "leer", Stores{model(), nullptr, nullptr, nullptr, nullptr});
        // Declared after the table, the tester is destroyed before it.
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.columnCount(), 6);
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(t.getBerechnungsmodus(), QString());
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
TAFEL_TEST_MAIN(TestTableModelZensur)
#include "tst_tablemodel_zensur.moc"
