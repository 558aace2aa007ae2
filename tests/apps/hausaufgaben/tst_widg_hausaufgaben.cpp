/*
 * Checks the homework context panel against events stored beforehand. Each slot first writes its
 * events for pupil "2", then builds a panel, which reads them while it is being constructed, and
 * finally inspects labels, combos and list by their object names. The list is read through the
 * view's proxy model, so its order is the one a user sees. Taps and new events leave the panel as
 * signals, which are caught with spies; the notes are checked by reading their file again.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/hausaufgaben/ListModelHausaufgaben.h"
#include "apps/hausaufgaben/Widg_Hausaufgaben.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

namespace {
using Event = QHash<QString, QString>;

// Describes one event by the three fields that the summary and the list depend on. "Gezeigt" with
// "ja" counts as shown afterwards for homework and as signed for an e-mail.
Event homework(const QString& wert, const QString& gezeigt = "nein", const QString& typ = "Hausaufgaben")
{
    return {{"Typ", typ}, {"Wert", wert}, {"Gezeigt", gezeigt}};
}
} // namespace

// The homework context panel: the three gross lines, the event list, courses, the list's taps and
// the pupil's notes.
class TestWidgHausaufgaben : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

public:
    TestWidgHausaufgaben() : FamilyDeskTest(QStringLiteral("Hausaufgaben")) {}

private:
    void prepare() override { model()->createMetaApp(App, "Spezialtyp", "global"); }
    // Files an event for pupil "2" and returns its id. An empty time stands for an event without
    // one, which listCellsAndSorts() uses.
    QString add(const QString& kurs, const Event& event, const QString& datum = "20260316",
                const QString& zeit = "081000")
    {
        return desk().addEvent("2", App, kurs, event, datum, zeit);
    }
    // Builds the panel without a room model or a timetable. Call it after the events have been
    // added, as the first drawing already takes them in. An empty course opens it on all courses.
    std::unique_ptr<Widg_Hausaufgaben> panel(const QString& kurs = "10a")
    {
        return std::make_unique<Widg_Hausaufgaben>(
            App, "2", kurs, Stores{model(), nullptr, nullptr, desk().prefs(), desk().scene()});
    }
    static QStringList lines(QWidget* w)
    {
        QStringList texts;
        for (const char* name : {"data1Label", "data2Label", "data3Label"})
            texts << w->findChild<QLabel*>(name)->text();
        return texts;
    }
    // The list as the view shows it, a row per line: "Typ|gez.|Wert|Kurs".
    static QStringList shownRows(Widg_Hausaufgaben* p)
    {
        // Taken from the view and not from listModel(), so the proxy's sorting is part of the
        // result. The fifth column, the date, is left out of the joined text.
        QAbstractItemModel* shown = p->findChild<QTreeView*>("listWidget")->model();
        QStringList rows;
        for (int r = 0; r < shown->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << shown->index(r, c).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }

private slots:

    // Homework and material each sum their values and count their events, while e-mails are only
    // counted. In the second row 1 and 0.5 give 1.5 from two events, one of them shown afterwards.
    void summary_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QList<Event>{}
                              << QStringList{"Fehlende HA: -", "Material verg.: -", "Emails: -"};
        QTest::newRow("homework, the first shown")
            << QList<Event>{homework("1", "ja"), homework("0.5")}
            << QStringList{"Fehlende HA: 1.5 (1 nachgez.), 2 Vorf.", "Material verg.: -", "Emails: -"};
        // Neither the -3 nor the text "kein" may reach a sum; only the count of two and the one
        // signed e-mail appear.
        QTest::newRow("only e-mails, their values in no line")
            << QList<Event>{homework("-3", "ja", "Email"), homework("kein", "nein", "Email")}
            << QStringList{"Fehlende HA: -", "Material verg.: -", "Emails: 2 (1 unterschr.)"};
        // The event without a value still counts as an event: 1 plus 0 gives 1 from two. The 3
        // belongs to homework and stays out of the material line.
        QTest::newRow("material apart, an empty value counts 0")
            << QList<Event>{homework("1", "nein", "Material"), homework("", "nein", "Material"),
                            homework("3")}
            << QStringList{"Fehlende HA: 3 (0 nachgez.), 1 Vorf.", "Material verg.: 1, 2 Vorf.", "Emails: -"};
    }
    void summary()
    {
        QFETCH(QList<Event>, events);
        QFETCH(QStringList, expected);
        for (const Event& event : events)
            QVERIFY(!add("10a", event).isEmpty());
        auto p = panel();
        QCOMPARE(lines(p.get()), expected);
        // The panel has a fourth line that this App does not use, so it must be hidden.
        QVERIFY(p->findChild<QLabel*>("data4Label")->isHidden());
        QCOMPARE(p->findChild<QLabel*>("listLabel")->text(), QStringLiteral("Ereignisse:"));
    }

    // The events are stored from oldest to newest, so the expected order can only come from the
    // panel's own sorting.
    void listCellsAndSorts()
    {
        add("10a", homework("1", "ja"), "20260310");
        add("10a", homework("0.5"), "20260312");
        add("10a", homework("-3", "nein", "Email"), "20260314");
        add("10a", homework(""), "20260315", QString());
        auto p = panel();
        // Watches the model for broken index and signal rules and reports them as test failures.
        // It is declared after the panel and therefore destroyed before it.
        QAbstractItemModelTester tester(p->listModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(p->listModel()->columnCount(), 5);
        QCOMPARE(p->listModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("gez."));
        // Newest first when the panel opens; an event without a time stands at midnight of its day.
        QCOMPARE(shownRows(p.get()), (QStringList{"Hausaufgaben|-|0|10a", "Email|-|-3|10a",
                                                  "Hausaufgaben|-|0.5|10a", "Hausaufgaben|gez.|1|10a"}));
        // Column 4 holds a real date and time, not a text, which lets the proxy sort by it.
        // Midnight on the 15th still comes after the event on the 14th.
        const QModelIndex newest = p->proxyModel()->index(0, 4);
        QCOMPARE(newest.data().toDateTime(), QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
        // Every later drawing puts the events not yet shown first.
        p->dataNeedsUpdate();
        QCOMPARE(shownRows(p.get()).last(), QStringLiteral("Hausaufgaben|gez.|1|10a"));
    }

    void listDatesAreGermanOnAnEnglishSystem()
    {
        add("10a", homework("1"), "20260320", "141000");
        // Declared before the panel, so the English locale is in place while the panel is built
        // and outlasts it.
        const tafeltest::EnglishSystemLocale english;
        auto p = panel();
        auto* view = p->findChild<QTreeView*>("listWidget");
        auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate());
        QVERIFY(delegate);
        const QModelIndex date = p->proxyModel()->index(0, 4);
        // The English form would be "3/20/26 2:10 PM".
        QCOMPARE(delegate->displayText(date.data(), view->locale()), QStringLiteral("20.03.26 14:10"));
    }

    // Values show one decimal at most and no needless zero: 2.24 becomes 2.2 while 1 stays 1.
    // Empty text and text that is no number read as 0.
    void valueTexts_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << "1"
                               << "1";
        QTest::newRow("half") << "0.5"
                              << "0.5";
        QTest::newRow("negative") << "-3"
                                  << "-3";
        QTest::newRow("one decimal") << "2.24"
                                     << "2.2";
        // The zero before the decimal point must survive when trailing zeros are dropped.
        QTest::newRow("ten") << "10"
                             << "10";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("no number") << "viel"
                                   << "0";
    }
    void valueTexts()
    {
        QFETCH(QString, wert);
        QFETCH(QString, text);
        QCOMPARE(ListModelHausaufgaben::wertText(wert), text);
    }

    // Picks 11b and then "(Alle)", and follows what remains of the earlier pick: the list shows
    // all the pupil's courses, while a new event still needs a single course and gets 11b.
    void allCoursesKeepTheCombosAndPickACourseForNewEvents()
    {
        add("10a", homework("1"));
        add("11b", homework("2", "nein", "Material"));
        add("9c", homework("4"));
        auto p = panel();
        auto* kurse = p->findChild<QComboBox*>("kursComboBox");
        kurse->setCurrentIndex(kurse->findText("11b"));
        kurse->setCurrentIndex(kurse->findText("(Alle)"));
        QCOMPARE(p->getKurs(), QString());
        // Drawing again and again must not add the combo entries a second time.
        for (int i = 0; i < 3; ++i)
            p->draw(false);
        // No entry is current under "(Alle)"; each course and person once.
        QCOMPARE(kurse->currentIndex(), -1);
        QCOMPARE(kurse->count(), 3);
        auto* names = p->findChild<QComboBox*>("nameComboBox");
        QCOMPARE(names->count(), model()->getAllPersonEntries(true).size());
        QCOMPARE(names->currentText(), QStringLiteral("Ben Schulz"));
        // A course the pupil no longer belongs to shows nowhere.
        QCOMPARE(lines(p.get()).mid(0, 2),
                 (QStringList{"Fehlende HA: 1 (0 nachgez.), 1 Vorf.", "Material verg.: 2, 1 Vorf."}));
        // Three events are stored but the one in 9c is not listed, just as its value 4 is missing
        // from the sums above.
        QCOMPARE(p->listModel()->rowCount(), 2);

        QSignalSpy created(p.get(), &ContextWidget::vorfallNeuErstellen);
        auto* button = p->findChild<QPushButton*>("vorfallErzeugenButton");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.at(0).at(1).toString(), App);
        QCOMPARE(created.at(0).at(2).toString(), QStringLiteral("11b"));
    }

    // Taps each row once and checks that the signal carries the id of the event in that row. Rows
    // are sorted while the events are not, so the id has to be found through the proxy.
    void aRowTapEditsItsEventInThePanelsCourse()
    {
        const QString first = add("10a", homework("1"), "20260310");
        const QString second = add("11b", homework("2"), "20260311");
        auto p = panel(QString());
        // The panel needs a size and has to be shown, because visualRect() gives usable positions
        // only once the view is laid out.
        p->resize(400, 600);
        p->show();
        auto* view = p->findChild<QTreeView*>("listWidget");
        QSignalSpy edits(p.get(), &ContextWidget::vorfallZuBearbeiten);
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QModelIndex cell = view->model()->index(r, 2);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
            // Delivers what a tap has posted before the next row is tapped.
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(edits.size(), 2);
        // Newest first: the 11b event, then the 10a one; "(Alle)" passes the empty course.
        QCOMPARE(edits.at(0).at(3).toString(), second);
        QCOMPARE(edits.at(1).at(3).toString(), first);
        QCOMPARE(edits.at(0).at(2).toString(), QString());
        QCOMPARE(edits.at(0).at(1).toString(), App);
    }

    // Stepping back from the first person or on from the last must change nothing and send
    // nothing.
    void personStepsStopAtTheEnds()
    {
        auto p = panel();
        auto* names = p->findChild<QComboBox*>("nameComboBox");
        QSignalSpy changed(p.get(), &Widg_Hausaufgaben::idChanged);
        names->setCurrentIndex(0);
        // Counted only now, since setting index 0 may itself have sent a change. From here just
        // the jump to the last person adds one; the two steps at the ends add none.
        const int startChanges = changed.count();
        p->previousPerson();
        QCOMPARE(names->currentIndex(), 0);
        names->setCurrentIndex(names->count() - 1);
        p->nextPerson();
        QCOMPARE(names->currentIndex(), names->count() - 1);
        QCOMPARE(changed.count(), startChanges + 1);
        QCOMPARE(p->window()->windowTitle(), App + QStringLiteral(" - Kontext zu ") + names->currentText());
    }

    // The file name is made of the pupil and the App without a course, so the notes are the same
    // whichever course the panel shows. The text is saved before the panel is built, as the panel
    // loads it at construction.
    void notesLiveInTheFixedFile()
    {
        const QString file = QStringLiteral("2_Hausaufgaben_Notizen.htm");
        QTextDocument stored;
        stored.setPlainText(QStringLiteral("bringt das Heft nie mit"));
        QVERIFY(model()->saveTextFile(&stored, file, false));
        auto p = panel();
        auto* notes = p->findChild<QTextEdit*>("commentTextEdit");
        // The editor starts out hidden but is already filled, so its text can be checked and
        // changed without showing it.
        QVERIFY(notes->isHidden());
        QCOMPARE(notes->toPlainText(), QStringLiteral("bringt das Heft nie mit"));
        notes->setPlainText(QStringLiteral("jetzt mit Heft"));
        // Changing the text stores it without a further call, and it also gives the pupil an entry
        // for this App in the panel's course.
        QVERIFY(model()->hasPersonApp("2", App, "10a"));
        QTextDocument reread;
        QVERIFY(model()->openTextFile(&reread, file, false));
        QCOMPARE(reread.toPlainText(), QStringLiteral("jetzt mit Heft"));
    }
};

// Supplies the main function for this test program, so no other source linked into it may define
// one.
TAFEL_TEST_MAIN(TestWidgHausaufgaben)
#include "tst_widg_hausaufgaben.moc"
