/*
 * Tests the right-click panel that lists a pupil's unexcused absences and offers a letter, a
 * delete and an edit button per row. Before each case a fixture is built with course 10a on the
 * desk; add() stores an event through the model, and panel() then builds the panel over that same
 * model and wires its update signal to the App now running. Clicks are checked against the stored
 * event, the course's computed figures and the emitted signals. Events are stored before panel()
 * runs, since the rows are read straight after construction.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/anwesenheit/RClick_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/panels/RClickMenuHost.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

using tafeltest::MessageBoxRecorder;

namespace {
const QString App = QStringLiteral("Anwesenheit");
// The fixture's timetable holds a lesson of 10a on Mondays from 08:00 to 08:45.
const QDateTime InLesson(QDate(2026, 3, 16), QTime(8, 10, 0));
using Event = QHash<QString, QString>;
} // namespace

// The attendance right-click panel: which absences it lists, the letter cycle, deleting.
class TestRClickAnwesenheit : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::AppFixture> m_f;
    MyModel* model() { return m_f->model(); }
    // Looked up anew on each call, because show() replaces the App; a pointer kept across show()
    // would dangle.
    App_Anwesenheit* app() { return qobject_cast<App_Anwesenheit*>(m_f->app()); }
    QString add(const QString& id, const QString& kurs, const Event& fields)
    {
        // Registers the App for the pupil only once, so a test can add several events for the same
        // pupil and course.
        if (!model()->hasPersonApp(id, App, kurs))
            model()->addAppToPerson(id, App, "Spezialtyp", "global");
        // The defaults describe an absence the panel lists: two hours, unexcused and countable. A
        // test names only the fields that differ, for example Entschuldigt "ja" for an excused
        // one.
        Event event{{"Datum", "20250203"},    {"Uhrzeit", "081000"}, {"Kurs", kurs},
                    {"Typ", "Fehlstunden"},   {"Stundenzahl", "2"},  {"Verspätung", "0"},
                    {"Entschuldigt", "nein"}, {"Zählbar", "ja"}};
        // insert() replaces the value of an existing key, so the fields passed in win over the
        // defaults, Kurs included.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            event.insert(it.key(), it.value());
        return model()->createVorfall(id, App, kurs, event);
    }
    std::unique_ptr<RClick_Anwesenheit> panel(const QString& id = "2")
    {
        auto p = std::make_unique<RClick_Anwesenheit>(10, 20, true, 3, id, "10a", App, model(), m_f->prefs(),
                                                      m_f->personButton(id), m_f->scene(), 0,
                                                      Qt::CustomizeWindowHint);
        // The receiver is the App running at this moment. A panel made before show() would stay
        // tied to the retired App, so tests build the panel after the last switch of course.
        connect(p.get(), &RClick_Anwesenheit::dataNeedsUpdate, app(), &App_Anwesenheit::updateData);
        return p;
    }
    // The App of another course on the desk, as the main window makes it.
    void show(const QString& kurs)
    {
        // The old App is retired before its successor starts, and the deferred deletes run at once
        // because no event loop would otherwise process them before the test goes on.
        app()->retire();
        m_f->start(kurs, "3");
        tafeltest::AppFixture::runDeferredDeletes();
    }
    QString field(const QString& vorfallId, const QString& key, const QString& id = "2")
    {
        // Reads only from 10a; tests with an absence in 11b ask the model directly.
        return model()->getVorfallValue(id, App, "10a", vorfallId, key);
    }

private slots:
    // Pins the time to ten minutes into the Monday lesson, so no result depends on when the tests
    // run.
    void initTestCase() { Clock::setFixed(InLesson); }
    void init()
    {
        // The fixture keeps this factory and calls it from start(), which is why show() can open
        // another course without building an App itself.
        m_f = std::make_unique<tafeltest::AppFixture>(
            [](tafeltest::AppFixture& f, const QString& kurs, const QString& room) -> AbstractApp* {
                return new App_Anwesenheit(App, kurs, room, f.stores(), f.window());
            });
        m_f->start("10a", "3");
    }
    void cleanup() { m_f.reset(); }

    void withoutUnexcusedAbsencesThePanelIsEmpty()
    {
        add("2", "10a", {{"Entschuldigt", "ja"}});
        auto p = panel();
        QVERIFY(p->isEmpty());
        RClickMenuHost host;
        // release() gives up the test's ownership and leaves p null, so the panel's own isEmpty()
        // has to be checked before this line.
        QVERIFY(!host.open(p.release(), "Unentschuldigte Stunden"));
    }

    void rowFilter_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<Event>("fields");
        QTest::addColumn<bool>("listed");
        // Each row changes at most the course or one field of the default event, so a failing row
        // points to the one condition that broke.
        QTest::newRow("unexcused") << "10a" << Event{} << true;
        QTest::newRow("empty Zählbar") << "10a" << Event{{"Zählbar", ""}} << true;
        QTest::newRow("another course of the pupil") << "11b" << Event{} << true;
        QTest::newRow("excused") << "10a" << Event{{"Entschuldigt", "ja"}} << false;
        QTest::newRow("never to be excused") << "10a" << Event{{"Entschuldigt", "nie"}} << false;
        QTest::newRow("empty Entschuldigt") << "10a" << Event{{"Entschuldigt", ""}} << false;
        QTest::newRow("school reasons") << "10a" << Event{{"Zählbar", "nein"}} << false;
        QTest::newRow("lateness") << "10a" << Event{{"Typ", "Verspätung"}} << false;
        QTest::newRow("a course the pupil left") << "9c" << Event{} << false;
    }
    void rowFilter()
    {
        QFETCH(QString, kurs);
        QFETCH(Event, fields);
        QFETCH(bool, listed);
        const QString vorfallId = add("2", kurs, fields);
        // An empty id would mean that nothing was stored, and the rows expecting no entry would
        // then pass for the wrong reason.
        QVERIFY(!vorfallId.isEmpty());
        auto p = panel();
        QCOMPARE(p->rowCount(), listed ? 1 : 0);
        if (listed) {
            QVERIFY(p->rowLabel(0)->text().endsWith(", 2 Std, " + kurs));
            // All three buttons carry the event's id as object name, which ties a click to its
            // event.
            for (int c = 0; c < 3; ++c)
                QCOMPARE(p->rowButton(0, c)->objectName(), vorfallId);
            QCOMPARE(p->rowButton(0, 0)->text(), QStringLiteral("U"));
            QCOMPARE(p->rowButton(0, 1)->text(), QStringLiteral("X"));
            QCOMPARE(p->rowButton(0, 2)->text(), QStringLiteral("Edit"));
        }
    }

    void rowTextAndName()
    {
        // Markup in a name has to reach the label escaped, otherwise it would be rendered as
        // formatting instead of shown as typed.
        model()->setPersonValue("2", "Name", "Ben <b>Schulz</b>");
        add("2", "10a", {});
        // German whatever the system's language.
        const tafeltest::EnglishSystemLocale english;
        auto p = panel();
        // 3 February 2025 is a Monday: its short name, the day and month without leading zeros.
        QCOMPARE(p->rowLabel(0)->text(), QStringLiteral("Mo., 3.2, 2 Std, 10a"));
        QVERIFY(p->nameLabel()->text().contains("Ben &lt;b&gt;Schulz&lt;/b&gt;"));
    }

    void lettersCycleAndTheButtonFollows()
    {
        const QString vorfallId = add("2", "10a", {});
        // Computes the figures once up front, so the later values are known to come from the
        // clicks and not from a first calculation.
        app()->updateData("2");
        QCOMPARE(model()->getAppValue("2", App, "10a", "Data2", "Kurs", "10a"), QStringLiteral("2"));
        auto p = panel();
        QPushButton* letter = p->rowButton(0, 0);
        const QStringList expected{"E", "S", "U"};
        // Each pair is Entschuldigt, then Zählbar. From U the first click stores ja/ja and shows
        // E, the second nein/nein and shows S, the third nein/ja and is back at U.
        const QList<QStringList> stored{{"ja", "ja"}, {"nein", "nein"}, {"nein", "ja"}};
        const QStringList unexcused{"0", "0", "2"};
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(letter, Qt::LeftButton);
            QCOMPARE(letter->text(), expected.at(i));
            QCOMPARE(field(vorfallId, "Entschuldigt"), stored.at(i).at(0));
            QCOMPARE(field(vorfallId, "Zählbar"), stored.at(i).at(1));
            // The two hours count as unexcused only under U, so the figure runs 0, 0, 2. It
            // follows without a call here because panel() connected the signal to updateData().
            QCOMPARE(model()->getAppValue("2", App, "10a", "Data2", "Kurs", "10a"), unexcused.at(i));
        }
        // The row stays whatever the event has become.
        QCOMPARE(p->rowCount(), 1);
        QVERIFY(p->isVisible());
    }

    void anotherCoursesAbsenceLeavesTheCurrentFigures()
    {
        const QString vorfallId = add("2", "11b", {});
        auto p = panel();
        QSignalSpy updates(p.get(), &RClick_Anwesenheit::dataNeedsUpdate);
        QTest::mouseClick(p->rowButton(0, 0), Qt::LeftButton);
        QCOMPARE(model()->getVorfallValue("2", App, "11b", vorfallId, "Entschuldigt"), QStringLiteral("ja"));
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.at(0).at(0).toString(), QStringLiteral("2"));
        // The signal reaches the App of 10a, which computes for its own course only; the figure of
        // 11b, never computed here, stays empty.
        QCOMPARE(model()->getAppValue("2", App, "11b", "Data2", "Kurs", "11b"), QString());
    }

    // A change the panel makes reaches the figures of the absence's own course too: that course
    // computes them afresh when its desk is drawn next, whichever course was drawn in between.
    void anotherCoursesFiguresFollowWhenThatCourseIsDrawn_data()
    {
        // Column of the clicked button: 0 is the letter, which turns U into E, and 1 is delete.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("unexcused");
        QTest::newRow("excused") << 0 << "0";
        QTest::newRow("deleted") << 1 << "0";
    }
    void anotherCoursesFiguresFollowWhenThatCourseIsDrawn()
    {
        QFETCH(int, button);
        QFETCH(QString, unexcused);
        add("2", "11b", {});
        // 11b has to be on the desk first so that a figure of 2 gets stored, which could then go
        // stale.
        show("11b");
        app()->updateData("2");
        QCOMPARE(model()->getAppValue("2", App, "11b", "Data2", "Kurs", "11b"), QStringLiteral("2"));
        show("10a");
        {
            // The block destroys the panel before show() retires the App it is connected to. The
            // prepared Yes is needed by the delete row only, as the letter changes without asking.
            auto p = panel();
            MessageBoxRecorder boxes({int(QMessageBox::Yes)});
            QTest::mouseClick(p->rowButton(0, button), Qt::LeftButton);
        }
        // The desk of the current course is drawn again when the panel has closed.
        show("10a");
        show("11b");
        // No updateData() call comes before this check, so the new figure can only stem from
        // starting the course.
        QCOMPARE(model()->getAppValue("2", App, "11b", "Data2", "Kurs", "11b"), unexcused);
        QCOMPARE(m_f->personButton("2")->middleRightText(), QString());
    }

    void deleteAsksFirst()
    {
        const QString vorfallId = add("2", "10a", {});
        auto p = panel();
        QSignalSpy closing(p.get(), &AbstractRClickMenu::closeRClickMenuSignal);
        // The answers are used up in order: the first click on X gets No, the second Yes.
        MessageBoxRecorder boxes({int(QMessageBox::No), int(QMessageBox::Yes)});
        QTest::mouseClick(p->rowButton(0, 1), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Hiermit löschen Sie den Vorfall vom 20250203 aus der Datenbank."));
        QCOMPARE(boxes.last().informativeText,
                 QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"));
        QCOMPARE(boxes.last().buttons, (QList<int>{int(QMessageBox::Yes), int(QMessageBox::No)}));
        // After No the event is still stored and the panel stays open; only the confirmed deletion
        // below closes it.
        QCOMPARE(field(vorfallId, "Datum"), QStringLiteral("20250203"));
        QCOMPARE(closing.count(), 0);

        QTest::mouseClick(p->rowButton(0, 1), Qt::LeftButton);
        QCOMPARE(boxes.count(), 2);
        QVERIFY(model()->getVorfallList("2", App, "10a").isEmpty());
        QCOMPARE(closing.count(), 1);
        QVERIFY(p->isClosing());
    }

    void editAsksForTheEditor()
    {
        const QString vorfallId = add("2", "10a", {});
        auto p = panel();
        QSignalSpy edits(p.get(), &AbstractRClickMenu::vorfallZuBearbeiten);
        QSignalSpy closing(p.get(), &AbstractRClickMenu::closeRClickMenuSignal);
        QTest::mouseClick(p->rowButton(0, 2), Qt::LeftButton);
        // The signal carries the pupil's id first, the course third and the event's id fourth. The
        // panel asks to be closed in the same click, leaving the editing to the receiver.
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.at(0).at(0).toString(), QStringLiteral("2"));
        QCOMPARE(edits.at(0).at(2).toString(), QStringLiteral("10a"));
        QCOMPARE(edits.at(0).at(3).toString(), vorfallId);
        QCOMPARE(closing.count(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below; without it the meta-object code would be missing at link time.
TAFEL_TEST_MAIN(TestRClickAnwesenheit)
#include "tst_rclick_anwesenheit.moc"
