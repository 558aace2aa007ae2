/*
 * Runs the timetable App through taps, its editor, a resize and its retirement, and checks what it
 * leaves behind. makeApp() loads the timetable ahead of the fixture's first App, and app(),
 * timetable() and grid() then look up the current objects, which a rebuild may have replaced.
 * Tests that follow an old object hold it in a QPointer, run the deferred deletes and expect null.
 * Each entry in endings names the next App, the room and the course.
 */
#include "support/AppBehaviourSuite.h"
#include "support/TimetableFixture.h"

#include "apps/stundenplan/App_Stundenplan.h"
#include "apps/stundenplan/Stundenplan.h"
#include "apps/stundenplan/StundenplanElement.h"
#include "apps/stundenplan/VorfallEdit_Termin.h"
#include "model/Clock.h"
#include "model/MySchedModel.h"

#include <QMessageBox>

// The timetable App: the behaviour every App has, then the roads that end it (a lesson to start,
// a timetable to rebuild) while one of its own boxes is still handling the tap.
class TestAppStundenplan : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    AbstractApp* makeApp(tafeltest::AppFixture& fixture, const QString& kurs, const QString& room) override
    {
        // The timetable once per fixture, before its first App.
        if (loadedFor != &fixture) {
            // The clock is fixed before anything is loaded or built, so the shown week and the
            // current lesson are the same on each run.
            Clock::setFixed(tafeltest::Timetable::moment());
            loaded = tafeltest::Timetable::load(fixture);
            // A second App in the same fixture, such as one made by a rebuild, loads nothing again
            // and works on the data as it stands.
            loadedFor = &fixture;
        }
        return tafeltest::Timetable::appFactory()(fixture, kurs, room);
    }

private:
    // QVERIFY returns without a value and cannot be used in makeApp(), so the result is kept here
    // and checked in displayStates().
    bool loaded = false;
    // Serves as a mark for comparison; the fixture is not owned.
    const tafeltest::AppFixture* loadedFor = nullptr;
    // Null once the current App is of another kind, as after a lesson has started. grid() does not
    // check for that, so call it while the timetable is current.
    App_Stundenplan* timetable() { return qobject_cast<App_Stundenplan*>(app()); }
    Stundenplan* grid() { return timetable()->getGrid(); }

private slots:
    void displayStates()
    {
        QVERIFY(loaded);
        QCOMPARE(app()->getDisplayStates(), QStringList{QStringLiteral("Stundenplan")});
        // The display state at the start is not one of the states the App lists as its own.
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(!app()->showsPersons());
        QVERIFY(!app()->showsRoom());
    }

    void doubleTapStartsTheLesson()
    {
        QPointer<StundenplanElement> box = grid()->findElement(QStringLiteral("6"));
        QPointer<AbstractApp> old = app();
        // Taken while the box is alive; the same point is needed again after the double tap has
        // ended the App.
        const QPoint p = box->sceneBoundingRect().center().toPoint();
        fixture().click(p);
        fixture().doubleClick(p);
        QCOMPARE(fixture().endings, (QList<QStringList>{{"Anwesenheit", "4", "11b"}}));
        // The rest of the double tap reaches a box that is on its way out.
        fixture().release(p);
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(old.isNull());
        QVERIFY(box.isNull());
        // The late release must not start the lesson a second time.
        QCOMPARE(fixture().endings.size(), 1);
    }

    void secondTapStartsTheLesson()
    {
        const QPoint p = grid()->findElement(QStringLiteral("1"))->sceneBoundingRect().center().toPoint();
        fixture().click(p);
        // The first tap selects the box; a second one on the same box starts the lesson.
        QVERIFY(fixture().endings.isEmpty());
        fixture().click(p);
        QCOMPARE(fixture().endings, (QList<QStringList>{{"Anwesenheit", "3", "10a"}}));
        tafeltest::AppFixture::runDeferredDeletes();
    }

    void doubleTapOnInvalidDataAsksOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("editor");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }
    void doubleTapOnInvalidDataAsksOnce()
    {
        QFETCH(int, answer);
        QFETCH(bool, editor);
        // Set up before the taps, so that the question is answered by the recorder and does not
        // wait for a user.
        tafeltest::MessageBoxRecorder boxes({answer});
        const QPoint p = grid()->findElement(QStringLiteral("4"))->sceneBoundingRect().center().toPoint();
        fixture().click(p);
        fixture().doubleClick(p);
        fixture().release(p);
        // Click, double click and release together raise one question. Neither answer starts the
        // lesson; "yes" opens the editor instead.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Termindaten falsch"));
        QVERIFY(fixture().endings.isEmpty());
        QCOMPARE(bool(tafeltest::Timetable::openDialog<VorfallEdit_Termin>()), editor);
        tafeltest::Timetable::closeDialogs<VorfallEdit_Termin>();
        // The next tap on the selected box is a tap again.
        fixture().click(p);
        // The box is still selected from the first click, so a single tap is enough to ask again.
        QCOMPARE(boxes.count(), 2);
        tafeltest::Timetable::closeDialogs<VorfallEdit_Termin>();
    }

    void editorSaveRebuildsTheTimetable()
    {
        grid()->terminBearbeiten(grid()->findElement(QStringLiteral("1")), QStringLiteral("1"));
        auto* editor = tafeltest::Timetable::openDialog<VorfallEdit_Termin>();
        QVERIFY(editor);
        // Has to be taken before saving, because app() gives the new App afterwards.
        QPointer<AbstractApp> old = app();
        editor->vorfallUebernehmen();
        // Saving ends the App with itself as the next one, in the same room and course.
        QCOMPARE(fixture().endings, (QList<QStringList>{{"Stundenplan", "3", "10a"}}));
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(old.isNull());
        QVERIFY(qobject_cast<App_Stundenplan*>(app()));
    }

    void resizeRebuildsTheGrid()
    {
        QPointer<Stundenplan> old = grid();
        fixture().click(old->findElement(QStringLiteral("1"))->sceneBoundingRect().center().toPoint());
        app()->viewportResize();
        QVERIFY(grid() && grid() != old.data());
        // The selection made by the click is not carried over to the new grid.
        QVERIFY(!grid()->getSelectedElement());
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(old.isNull());
    }

    void notesEditorBlocksAndAResizeTakesTapsAgain()
    {
        app()->setClicksBlocked(true);
        timetable()->blockStundenplanClicks();
        QVERIFY(grid()->areClicksBlocked());
        app()->viewportResize();
        // The App and the grid each keep a block of their own. The resize builds a new grid, which
        // starts unblocked, while the block of the App stays.
        QVERIFY(!grid()->areClicksBlocked());
        QVERIFY(app()->clicksBlocked());
        // Blocked once more, to see that the end of the notes editor lifts it.
        grid()->blockClicks();
        timetable()->notizKursBeendetSlot(QStringLiteral("10a"), true);
        QVERIFY(!grid()->areClicksBlocked());
        QVERIFY(grid()->findElement(QStringLiteral("1"))->isNotizIconVisible());
        app()->setClicksBlocked(false);
        QVERIFY(!app()->clicksBlocked());
    }

    void hiddenAndShownAgain()
    {
        app()->showAppButtons(false);
        for (StundenplanElement* e : grid()->getElements())
            QVERIFY(!e->isVisible());
        app()->showAppButtons(true);
        // One box of the shown week is checked by name, since boxes of the other week stay hidden
        // here too.
        QVERIFY(grid()->findElement(QStringLiteral("1"))->isVisible());
    }

    void clearRemovesTheBoxes()
    {
        QPointer<StundenplanElement> box = grid()->findElement(QStringLiteral("1"));
        app()->retire();
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(box.isNull());
    }
};

TAFEL_TEST_MAIN(TestAppStundenplan)
#include "tst_app_stundenplan.moc"
