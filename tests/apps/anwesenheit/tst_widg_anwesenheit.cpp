/*
 * Puts attendance events of pupil "2" on a test desk and checks what the context panel and its
 * list model make of them. The events are added before the panel or the list is built, and the
 * expected values are the texts a teacher would read. The summary cases run through a table of
 * events and label lines; the others look at row order, at clicks under a sorted view and at the
 * course box. An empty course string stands for all courses throughout.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/anwesenheit/ListModelAnwesenheit.h"
#include "apps/anwesenheit/Widg_Anwesenheit.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace {
using Event = QHash<QString, QString>;

// The hours are passed as text, so a case can also store "1.5" or a word that is no number. A
// "Zählbar" of "nein" turns the event into a school absence.
Event absence(const QString& hours, const QString& entschuldigt = "nein", const QString& zaehlbar = "ja")
{
    return {{"Typ", "Fehlstunden"},
            {"Stundenzahl", hours},
            {"Entschuldigt", entschuldigt},
            {"Zählbar", zaehlbar},
            {"Verspätung", "0"}};
}
Event lateness(const QString& minutes, const QString& zaehlbar = "ja")
{
    return {{"Typ", "Verspätung"},
            {"Verspätung", minutes},
            {"Entschuldigt", "nein"},
            {"Zählbar", zaehlbar},
            {"Stundenzahl", "0"}};
}
} // namespace

// The attendance context panel: the summary lines, the event list, courses and new events.
class TestWidgAnwesenheit : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

public:
    TestWidgAnwesenheit() : FamilyDeskTest(QStringLiteral("Anwesenheit")) {}

private:
    QString add(const QString& kurs, const Event& event, const QString& datum = "20260316",
                const QString& zeit = "081000")
    {
        // Returns the id of the new event, which some cases keep to recognise the event again in a
        // row or in a signal. The default time is 08:10:00.
        return desk().addEvent("2", App, kurs, event, datum, zeit);
    }
    std::unique_ptr<Widg_Anwesenheit> panel(const QString& kurs = "10a")
    {
        return std::make_unique<Widg_Anwesenheit>(
            App, "2", kurs, Stores{model(), nullptr, nullptr, desk().prefs(), desk().scene()});
    }
    // The label must exist under that name, since the result of findChild() is used unchecked.
    static QString label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

private slots:

    void summary_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("none") << QList<Event>{} << QStringList{"Gefehlt: -", "Verspätet: -", "Schulisch: -"};
        // The hours add up to 1 + 2 + 2 = 5 over three events. One of them is excused, which
        // leaves "2u".
        QTest::newRow("three absences, one excused")
            << QList<Event>{absence("1"), absence("2", "ja"), absence("2")}
            << QStringList{"Gefehlt:3x(5Std),2u", "Verspätet: -", "Schulisch: -"};
        // "nie" counts towards the unexcused number just as "nein" does.
        QTest::newRow("never to be excused is unexcused")
            << QList<Event>{absence("2", "nie")}
            << QStringList{"Gefehlt:1x(2Std),1u", "Verspätet: -", "Schulisch: -"};
        // A "Zählbar" of "nein" takes the event out of the first two lines and into the third,
        // where the excuse is not shown.
        QTest::newRow("school absence whatever its excuse")
            << QList<Event>{absence("2", "ja", "nein")}
            << QStringList{"Gefehlt: -", "Verspätet: -", "Schulisch:1x(2Std), Versp.:0min"};
        // One school lateness is enough to fill the whole third line, so its absence part then
        // reads zero instead of "-".
        QTest::newRow("school lateness only")
            << QList<Event>{lateness("10", "nein")}
            << QStringList{"Gefehlt: -", "Verspätet: -", "Schulisch:0x(0Std), Versp.:10min"};
        QTest::newRow("lateness") << QList<Event>{lateness("7"), lateness("5")}
                                  << QStringList{"Gefehlt: -", "Verspätet:2x(12min)", "Schulisch: -"};
        QTest::newRow("zero hours and no number count nowhere")
            << QList<Event>{absence("0"), absence("zwei")}
            << QStringList{"Gefehlt: -", "Verspätet: -", "Schulisch: -"};
        // The one sum of the desk and the table: each addition cut to a whole number.
        QTest::newRow("1.5 + 1.5") << QList<Event>{absence("1.5"), absence("1.5")}
                                   << QStringList{"Gefehlt:2x(2Std),2u", "Verspätet: -", "Schulisch: -"};
    }
    // The rows of the table with no event for a line expect "-" there. In the last row 1.5 is
    // first cut to 1, and 1 + 1.5 = 2.5 is then cut to 2, while both events still count, hence
    // "2x(2Std)".
    void summary()
    {
        QFETCH(QList<Event>, events);
        QFETCH(QStringList, lines);
        for (const Event& e : events)
            add("10a", e);
        auto p = panel();
        QCOMPARE(label(p.get(), "data1Label"), lines.at(0));
        QCOMPARE(label(p.get(), "data2Label"), lines.at(1));
        QCOMPARE(label(p.get(), "data3Label"), lines.at(2));
    }

    void listModelRows()
    {
        // The id of the oldest event is kept to check that the bottom row carries it under
        // Qt::UserRole.
        const QString a = add("10a", absence("2", "ja"), "20260310");
        add("10a", absence("1", "nie"), "20260311");
        add("10a", absence("3", "ja", "nein"), "20260312");
        add("10a", lateness("12"), "20260313", "081530");
        // This event has neither hours nor minutes, to see how the list shows a type that is no
        // absence and no lateness.
        add("10a", {{"Typ", "Sonstiges"}, {"Zählbar", "ja"}}, "20260314");
        add("11b", absence("4"), "20260315");
        // Limited to "10a", the list leaves out the "11b" event, so five of the six rows remain.
        // The 20 comes back as the height in the header's size hint.
        ListModelAnwesenheit list(App, "10a", "2", model(), 20);
        // The tester checks the general rules of Qt item models and reports a breach as a failure
        // of this test.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list.columnCount(), 5);
        QCOMPARE(list.headerData(1, Qt::Horizontal).toString(), QStringLiteral("E/S"));
        QCOMPARE(list.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(1, 20));
        QCOMPARE(list.rowCount(), 5);
        // Inserted at the top: the last event stands first.
        auto row = [&list](int r) {
            // Only the first four columns are joined as text; the fifth holds a date and time and
            // is compared as such.
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << list.index(r, c).data().toString();
            return cells;
        };
        QCOMPARE(row(4), (QStringList{"Fehlstd.", "E", "2 Std.", "10a"}));
        QCOMPARE(list.index(4, 0).data(Qt::UserRole).toString(), a);
        QCOMPARE(list.index(4, 4).data().toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(8, 10)));
        QCOMPARE(row(3), (QStringList{"Fehlstd.", "-", "1 Std.", "10a"}));
        // The event is stored as excused with "ja", yet the column shows "S": a school absence
        // takes precedence over the excuse.
        QCOMPARE(row(2), (QStringList{"Fehlstd.", "S", "3 Std.", "10a"}));
        QCOMPARE(row(1), (QStringList{"Versp.", "", "12 Min.", "10a"}));
        QCOMPARE(list.index(1, 4).data().toDateTime(), QDateTime(QDate(2026, 3, 13), QTime(8, 15, 30)));
        // "Sonstiges" is listed like a lateness, and with no minutes stored only the unit is left
        // in the cell.
        QCOMPARE(row(0), (QStringList{"Versp.", "", " Min.", "10a"}));
        ListModelAnwesenheit all(App, QString(), "2", model(), 20);
        QCOMPARE(all.rowCount(), 6);
    }

    void newestFirstAfterEveryRedraw()
    {
        // The events are added out of date order, so neither the order of adding nor its reverse
        // gives the expected rows. By date the hours run 2, 3, 1 from the top.
        add("10a", absence("1"), "20260310");
        add("10a", absence("2"), "20260312");
        add("10a", absence("3"), "20260311");
        auto p = panel();
        // The first pass checks the fresh panel, the second the list after one call of
        // dataNeedsUpdate().
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(p->proxyModel()->index(0, 2).data().toString(), QStringLiteral("2 Std."));
            QCOMPARE(p->proxyModel()->index(2, 2).data().toString(), QStringLiteral("1 Std."));
            p->dataNeedsUpdate();
        }
    }

    void aRowClickEditsThatRowsEventUnderAnySort()
    {
        // Maps each event id to its hours as the list prints them. The four hour values differ, so
        // the text in a row identifies exactly one event.
        QHash<QString, QString> hoursOf;
        const QStringList hours{"1", "4", "2", "3"};
        for (int i = 0; i < hours.size(); ++i)
            hoursOf.insert(add(i % 2 ? "11b" : "10a", absence(hours.at(i), i == 1 ? "ja" : "nein"),
                               QStringLiteral("2026031%1").arg(i)),
                           hours.at(i) + " Std.");
        auto p = panel(QString());
        // The panel needs a size and must be shown, because the clicks below are aimed at the
        // rectangles of laid out rows.
        p->resize(400, 600);
        p->show();
        auto* view = p->findChild<QTreeView*>("listWidget");
        QSignalSpy edits(p.get(), &ContextWidget::vorfallZuBearbeiten);
        for (int column = 0; column < 5; ++column) {
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                // Five columns in two orders over four rows make 40 clicks. A click that took the
                // row of the sorted view for the row of the list beneath it would report another
                // event here.
                view->sortByColumn(column, order);
                for (int r = 0; r < view->model()->rowCount(); ++r) {
                    const QModelIndex cell = view->model()->index(r, 3);
                    view->scrollTo(cell);
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
                    // The flick charm hands a tap on through the event loop.
                    QCoreApplication::sendPostedEvents();
                    QCOMPARE(edits.size(), 1);
                    // Taking the entry out empties the spy again, so the count of one holds for
                    // each click on its own.
                    const QList<QVariant> args = edits.takeFirst();
                    QCOMPARE(args.at(1).toString(), App);
                    QCOMPARE(hoursOf.value(args.at(3).toString()),
                             view->model()->index(r, 2).data().toString());
                    QCOMPARE(args.at(4).toBool(), false);
                }
            }
        }
    }

    void allCoursesOnceAndSelected()
    {
        add("10a", absence("2"));
        add("11b", absence("3"));
        auto p = panel();
        auto* kurse = p->findChild<QComboBox*>("kursComboBox");
        QCOMPARE(kurse->currentText(), QStringLiteral("10a"));
        kurse->setCurrentIndex(kurse->findText("(Alle)"));
        // The entry "(Alle)" is only a caption; the panel reports the choice as an empty course.
        QCOMPARE(p->getKurs(), QString());
        // Repeated drawing and resizing must not append the courses again. The box stays at three
        // entries, with "(Alle)" first, and keeps its selection.
        for (int i = 0; i < 3; ++i) {
            p->draw(false);
            p->resize(300 + 10 * i, 500);
        }
        QCOMPARE(kurse->count(), 3);
        QCOMPARE(kurse->findText("(Alle)"), 0);
        QCOMPARE(kurse->currentText(), QStringLiteral("(Alle)"));
        // Both courses are summed: 2 + 3 = 5 hours over two unexcused absences.
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Gefehlt:2x(5Std),2u"));
        QCOMPARE(p->listModel()->rowCount(), 2);
        QCOMPARE(p->findChild<QComboBox*>("nameComboBox")->count(), 3);
        QCOMPARE(p->objectName(), QStringLiteral("Widg_Anwesenheit"));
    }

    void aNewEventUnderAllCoursesGetsACourse()
    {
        auto p = panel();
        auto* kurse = p->findChild<QComboBox*>("kursComboBox");
        // Choosing "11b" before "(Alle)" matters: the new event goes to the course chosen last,
        // not to the "10a" the panel was opened with.
        kurse->setCurrentIndex(kurse->findText("11b"));
        kurse->setCurrentIndex(kurse->findText("(Alle)"));
        QSignalSpy created(p.get(), &ContextWidget::vorfallNeuErstellen);
        QTest::mouseClick(p->findChild<QPushButton*>("vorfallErzeugenButton"), Qt::LeftButton);
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.at(0).at(1).toString(), App);
        QCOMPARE(created.at(0).at(2).toString(), QStringLiteral("11b"));
        QCOMPARE(created.at(0).at(3).toBool(), false);
        // Opened under "(Alle)": the pupil's first course.
        auto all = panel(QString());
        QSignalSpy fromAll(all.get(), &ContextWidget::vorfallNeuErstellen);
        QTest::mouseClick(all->findChild<QPushButton*>("vorfallErzeugenButton"), Qt::LeftButton);
        QCOMPARE(fromAll.count(), 1);
        // Here no course was chosen beforehand, so the check asks only that the event gets some
        // course.
        QVERIFY(!fromAll.at(0).at(2).toString().isEmpty());
    }

    void titleNamesThePupil()
    {
        auto p = panel();
        QCOMPARE(p->windowTitle(), QStringLiteral("Anwesenheit - Kontext zu Ben Schulz"));
    }
};

TAFEL_TEST_MAIN(TestWidgAnwesenheit)
#include "tst_widg_anwesenheit.moc"
