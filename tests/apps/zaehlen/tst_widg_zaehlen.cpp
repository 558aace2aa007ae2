/*
 * Checks the panel that sums up a pupil's counting events, lists them and leads to other courses
 * and pupils. Events go into the model before panel() builds the widget, which then shows them in
 * its labels and list model. User actions go through the child widgets or edit(), and their
 * results are read from the panel's getters and signals.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/zaehlen/ListModelZaehlen.h"
#include "apps/zaehlen/Widg_Zaehlen.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTextEdit>
#include <QTreeView>

class TestWidgZaehlen : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    void vorfall(const QString& kurs, const QString& wert, const QString& datum = "20260310")
    {
        addVorfall("2", kurs, {{"Datum", datum}, {"Uhrzeit", "101500"}, {"Kurs", kurs}, {"Wert", wert}});
    }
    std::unique_ptr<Widg_Zaehlen> panel(const QString& kurs = "10a")
    {
        // The room and schedule stores stay null, so these tests cover only what works without
        // them.
        return std::make_unique<Widg_Zaehlen>(
            App, "2", kurs, Stores{model(), nullptr, nullptr, desk().prefs(), desk().scene()});
    }
    static QString label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

public:
    TestWidgZaehlen() : FamilyDeskTest(QStringLiteral("Zählen")) {}

private slots:
    void noEvents()
    {
        auto p = panel();
        // With no events the labels show "-" in place of a number and leave out the event count,
        // while the list keeps its four columns.
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Summe: -"));
        QCOMPARE(label(p.get(), "data2Label"), QStringLiteral("Erhöht: -"));
        QCOMPARE(label(p.get(), "data3Label"), QStringLiteral("Verringert: -"));
        QCOMPARE(p->listModel()->rowCount(), 0);
        QCOMPARE(p->listModel()->columnCount(), 4);
        QVERIFY(p->findChild<QTextEdit*>("commentTextEdit")->isHidden());
    }

    void summaryOfTheEvents()
    {
        for (const char* wert : {"1", "1", "-1", "0"})
            vorfall("10a", wert);
        auto p = panel();
        // The sum is 1 + 1 - 1 = 1. The event worth 0 is left out of the count, which gives 3
        // events and not 4.
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Summe:1, (3 Vorfälle)"));
        QCOMPARE(label(p.get(), "data2Label"), QStringLiteral("Erhöht:2, (2 Vorfälle)"));
        // Decreases are shown by their amount, so the single -1 reads as 1.
        QCOMPARE(label(p.get(), "data3Label"), QStringLiteral("Verringert:1, (1 Vorfälle)"));
        QAbstractItemModelTester tester(p->listModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The zero event is missing from the summary but still has its row.
        QCOMPARE(p->listModel()->rowCount(), 4);
        QStringList directions;
        for (int r = 0; r < 4; ++r)
            directions << p->listModel()->index(r, 1).data().toString();
        // The last event created stands first: 0 gives "-", -1 gives "ab" and the two 1s give
        // "auf". All four share one date and time, so the time cannot decide this order.
        QCOMPARE(directions, (QStringList{"-", "ab", "auf", "auf"}));
        // The cell holds a real QDateTime joined from "20260310" and "101500", not a formatted
        // text.
        QCOMPARE(p->listModel()->index(0, 3).data().toDateTime(),
                 QDateTime(QDate(2026, 3, 10), QTime(10, 15)));
    }

    void allCoursesAndNewEvents()
    {
        vorfall("10a", "2");
        vorfall("11b", "5");
        auto p = panel();
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Summe:2, (1 Vorfälle)"));
        auto* kurse = p->findChild<QComboBox*>("kursComboBox");
        QCOMPARE(kurse->currentText(), QStringLiteral("10a"));
        kurse->setCurrentIndex(kurse->findText("(Alle)"));
        QCOMPARE(p->getKurs(), QString());
        // Choosing "(Alle)" leaves the combo box without a current entry; the empty course from
        // getKurs() is what tells that all courses are shown.
        QCOMPARE(kurse->currentIndex(), -1);
        // Both courses now count: 2 + 5 = 7 from two events.
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Summe:7, (2 Vorfälle)"));
        QCOMPARE(p->findChild<QComboBox*>("nameComboBox")->count(), 3);
        // "(Alle)" never makes an event without a course: the course last shown.
        QSignalSpy created(p.get(), &ContextWidget::vorfallNeuErstellen);
        QTest::mouseClick(p->findChild<QPushButton*>("vorfallErzeugenButton"), Qt::LeftButton);
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.at(0).at(2).toString(), QStringLiteral("10a"));
    }

    void tapOnAnEventEditsIt()
    {
        vorfall("10a", "2");
        auto p = panel();
        QSignalSpy edit(p.get(), &ContextWidget::vorfallZuBearbeiten);
        // The index comes from the proxy and from column 2, while the event id is kept under
        // Qt::UserRole in column 0. The panel has to map the row to the list model and change the
        // column. With a single event, row 0 is the same in both models.
        p->edit(p->proxyModel()->index(0, 2));
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.at(0).at(3).toString(), p->listModel()->index(0, 0).data(Qt::UserRole).toString());
        QCOMPARE(edit.at(0).at(4).toBool(), false);
    }

    void personNavigation()
    {
        auto p = panel();
        auto* names = p->findChild<QComboBox*>("nameComboBox");
        QCOMPARE(names->currentText(), QStringLiteral("Ben Schulz"));
        QSignalSpy changed(p.get(), &Widg_Zaehlen::idChanged);
        QTest::mouseClick(p->findChild<QPushButton*>("nextButton"), Qt::LeftButton);
        // Ben is the last pupil in the list. "Next" does not wrap round to the first one and sends
        // no signal.
        QCOMPARE(changed.count(), 0);
        QTest::mouseClick(p->findChild<QPushButton*>("prevButton"), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(p->getId(), QStringLiteral("1"));
        QTest::mouseClick(p->findChild<QPushButton*>("prevButton"), Qt::LeftButton);
        // Anna is the first pupil, so a second step back changes nothing and the count stays at 1.
        QCOMPARE(changed.count(), 1);
    }
};

TAFEL_TEST_MAIN(TestWidgZaehlen)
#include "tst_widg_zaehlen.moc"
