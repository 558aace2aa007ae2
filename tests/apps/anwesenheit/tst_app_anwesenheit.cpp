/*
 * Drives the attendance App through clicks on a real scene and compares three things after each
 * step: the events in the model, the values the App stores per pupil and course, and what the
 * pupil's button shows. The fixture builds the App through makeApp, which first fixes the clock at
 * m_start, so the running lesson and the minutes of lateness are predictable. Tests that need
 * another moment or course call restart, which retires the App and starts a new one on the same
 * stores. Message boxes, number pads and file choosers are answered by recorders, which have to
 * exist before the tap that opens them. The later tests open the table, edit its cells and read
 * the exported sheet back.
 */
#include "support/AppBehaviourSuite.h"
#include "support/FileDialogFixture.h"
#include "support/XlsReader.h"

#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "desk/ButtonItem.h"
#include "desk/GraphicsTextEditableItem.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableModel.h"
#include "framework/table/MyExtensionDelegate.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MyTimeEdit.h"
#include "widgets/ZahlWahlfeld.h"

#include <QBuffer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>

using tafeltest::MessageBoxRecorder;
using tafeltest::ZahlWahlfeldRecorder;

namespace {
const QString App = QStringLiteral("Anwesenheit");
// Events store this day as "20260316"; other dates in the tests are chosen as earlier or later
// than it.
const QDate Monday(2026, 3, 16);
// The fixture's timetable holds a single lesson of 10a on Mondays from 08:00 to 08:45.
const QDateTime InLesson(Monday, QTime(8, 10, 0));
// 45 minutes after the only lesson has ended, so the timetable yields no begin and the App has to
// ask.
const QDateTime OutsideLessons(Monday, QTime(9, 30, 0));
} // namespace

// The attendance App on the desk: the shared behaviour of every App, the click cycle with its
// questions and pads, the pupils' buttons, and the lesson that feeds minutes and hours.
class TestAppAnwesenheit : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    AbstractApp* makeApp(tafeltest::AppFixture& fixture, const QString& kurs, const QString& room) override
    {
        // The clock must stand before the constructor runs, since the App looks for the running
        // lesson as it starts.
        Clock::setFixed(m_start);
        return new App_Anwesenheit(App, kurs, room, fixture.stores(), fixture.window());
    }

    // Asks for the current App on each call, so after a restart it gives the new one. A pointer
    // kept from before would belong to the retired App.
    App_Anwesenheit* anw() { return qobject_cast<App_Anwesenheit*>(app()); }
    MyModel* model() { return fixture().model(); }
    // Clicks the middle of the button in scene coordinates, so a tap takes the way of a real click
    // and not a direct call of the App.
    void tap(const QString& id) { fixture().click(fixture().personButton(id)->sceneBoundingRect().center()); }
    // Reads what the App keeps for a pupil within one course. The tests show Data1 as the counted
    // hours, Data2 as the unexcused hours and Data3 as the minutes of lateness.
    QString value(const QString& id, const QString& key, const QString& kurs = QStringLiteral("10a"))
    {
        return model()->getAppValue(id, App, kurs, key, QStringLiteral("Kurs"), kurs);
    }
    // The events filed for one course. Tests with two events rely on the order, the one added
    // first standing at 0.
    QList<QHash<QString, QString>> events(const QString& id, const QString& kurs = QStringLiteral("10a"))
    {
        return model()->getVorfallList(id, App, kurs);
    }
    // Gives an empty event unless there is exactly one. A tap that wrongly added a second event
    // therefore fails the next comparison with a filled value, instead of passing on the first
    // entry.
    QHash<QString, QString> onlyEvent(const QString& id)
    {
        const auto list = events(id);
        return list.size() == 1 ? list.first() : QHash<QString, QString>();
    }
    // Starts the App anew at a moment, as the main window does after a change.
    void restart(const QDateTime& moment, const QString& kurs = QStringLiteral("10a"))
    {
        // makeApp reads m_start while start runs, so it is set before and put back afterwards.
        // Putting it back does not move the clock: that stays at the given moment until a test or
        // the next start sets it.
        m_start = moment;
        app()->retire();
        fixture().start(kurs, QStringLiteral("3"));
        m_start = InLesson;
        // Runs the pending deletions at once, so that nothing left over from the retired App is
        // found by the checks that follow.
        tafeltest::AppFixture::runDeferredDeletes();
    }
    void addEvent(const QString& id, const QHash<QString, QString>& values)
    {
        // The pupil gets the App's element first if it has none, as events are filed beneath it.
        // The event always goes to course 10a, so a test for another course has to create its own.
        if (!model()->hasPersonApp(id, App, QStringLiteral("10a")))
            model()->addAppToPerson(id, App, QStringLiteral("Spezialtyp"), QStringLiteral("global"));
        // A failing QVERIFY leaves only this helper. The test is marked as failed, but the calling
        // function runs on.
        QVERIFY(!model()->createVorfall(id, App, QStringLiteral("10a"), values).isEmpty());
    }

    // The moment at which the next App starts. It is read by makeApp alone; a test that only wants
    // time to pass sets the clock itself.
    QDateTime m_start = InLesson;

private slots:
    void initTestCase() { m_start = InLesson; }
    // The fixed clock is static and outlasts each fixture, so the end of the class puts it on a
    // set moment instead of the last test's.
    void cleanupTestCase() { Clock::setFixed(QDateTime(Monday, QTime(9, 30, 0))); }

    // Five taps lead one pupil round the whole circle: absent, late, absent for school, late for
    // school, present. Up to the fourth tap the same event is rewritten, which onlyEvent proves at
    // each stage, and the fifth removes it.
    void theWholeCycle()
    {
        ButtonItem* button = fixture().personButton(QStringLiteral("1"));
        Clock::setFixed(InLesson);
        tap(QStringLiteral("1"));
        QHash<QString, QString> event = onlyEvent(QStringLiteral("1"));
        QCOMPARE(event.value("Typ"), QStringLiteral("Fehlstunden"));
        QCOMPARE(event.value("Stundenzahl"), QStringLiteral("1"));
        QCOMPARE(event.value("Entschuldigt"), QStringLiteral("nein"));
        QCOMPARE(event.value("Zählbar"), QStringLiteral("ja"));
        QCOMPARE(event.value("Kurs"), QStringLiteral("10a"));
        QCOMPARE(event.value("Datum"), QStringLiteral("20260316"));
        QCOMPARE(value("1", "Zustand"), QStringLiteral("abwesend"));
        QCOMPARE(value("1", "Data1"), QStringLiteral("1"));
        QCOMPARE(value("1", "Schatten"), QStringLiteral("ja"));
        // Top right stands for the counted hours, middle right in red for the unexcused ones. One
        // open hour shows in both places.
        QCOMPARE(button->topRightText(), QStringLiteral("1"));
        QCOMPARE(button->middleRightText(), QStringLiteral("1"));
        QCOMPARE(button->middleRightColour(), QStringLiteral("red"));
        QVERIFY(button->isFaded(0) && button->isFaded(3));
        QVERIFY(button->overlay2Item()->isVisibleTo(button));

        // The second tap comes at 08:11. With the lesson's begin at 08:00 that makes 11 minutes,
        // and the event takes the time of this tap, not of the first.
        Clock::setFixed(InLesson.addSecs(60));
        tap(QStringLiteral("1"));
        event = onlyEvent(QStringLiteral("1"));
        QCOMPARE(event.value("Typ"), QStringLiteral("Verspätung"));
        QCOMPARE(event.value("Verspätung"), QStringLiteral("11"));
        QCOMPARE(event.value("Uhrzeit"), QStringLiteral("081100"));
        QCOMPARE(value("1", "Zustand"), QStringLiteral("verspätet"));
        QCOMPARE(value("1", "Icon"), QStringLiteral("uhrrot.png"));
        // The event is a lateness now, so its hour leaves the sum and the corner is cleared. The
        // minutes appear at the bottom right instead.
        QCOMPARE(button->topRightText(), QString());
        QCOMPARE(button->bottomRightText(), QStringLiteral("11"));
        QVERIFY(!button->isFaded(0));
        QVERIFY(button->topLeftIconItem()->isVisibleTo(button));
        QVERIFY(!button->overlay2Item()->isVisibleTo(button));

        tap(QStringLiteral("1"));
        event = onlyEvent(QStringLiteral("1"));
        QCOMPARE(event.value("Typ"), QStringLiteral("Fehlstunden"));
        // The third tap makes it an absence again, but one that does not count. The 11 minutes
        // stay stored in the event although the button no longer shows them, and the button is not
        // faded as it was for the first absence.
        QCOMPARE(event.value("Zählbar"), QStringLiteral("nein"));
        QCOMPARE(event.value("Stundenzahl"), QStringLiteral("1"));
        QCOMPARE(event.value("Verspätung"), QStringLiteral("11"));
        QCOMPARE(value("1", "Zustand"), QStringLiteral("schulisch abwesend"));
        QCOMPARE(button->bottomRightText(), QString());
        QVERIFY(!button->isFaded(0));
        QVERIFY(button->overlay2Item()->isVisibleTo(button));

        // One answer for each of the two questions ahead. The number given to ownButtonAnswer is
        // the place of the button in the box, counted from 0.
        MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0), MyMessageBox::ownButtonAnswer(0)});
        tap(QStringLiteral("1"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Anna Berger"));
        QCOMPARE(boxes.last().ownButtons, (QStringList{"Schulisch verspätet", "Vorfall löschen"}));
        QVERIFY(boxes.last().text.contains(QStringLiteral("Gesamtzeit hinzugerechnet. \r\n\r\n Sie")));
        QCOMPARE(value("1", "Zustand"), QStringLiteral("schulisch verspätet"));
        QCOMPARE(value("1", "Icon"), QStringLiteral("uhrgruen.png"));
        // Minutes late for school reasons are not shown among the pupil's own, so the corner stays
        // empty.
        QCOMPARE(button->bottomRightText(), QString());

        tap(QStringLiteral("1"));
        QCOMPARE(boxes.count(), 2);
        // The meaning of a place differs between the boxes: button 0 kept the event as a school
        // lateness in the first, here it is "Anwesend" and removes the event.
        QCOMPARE(boxes.last().ownButtons, (QStringList{"Anwesend", "Schulisch verspätet"}));
        QVERIFY(events(QStringLiteral("1")).isEmpty());
        QCOMPARE(value("1", "Zustand"), QStringLiteral("anwesend"));
        QVERIFY(!button->topLeftIconItem()->isVisibleTo(button));
        QCOMPARE(button->middleRightText(), QString());
    }

    void closedQuestionsKeepTheEvent_data()
    {
        QTest::addColumn<int>("taps");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("zustand");
        // Three taps reach this state without a question, so the single answer is left for the tap
        // under test.
        QTest::newRow("schulisch abwesend") << 3 << QList<int>{0} << "schulisch abwesend";
        // The fourth tap already opens the first box and uses up the first answer. The 0 then
        // closes the second box unanswered.
        QTest::newRow("schulisch verspätet")
            << 4 << QList<int>{MyMessageBox::ownButtonAnswer(0), 0} << "schulisch verspätet";
    }
    void closedQuestionsKeepTheEvent()
    {
        QFETCH(int, taps);
        QFETCH(QList<int>, answers);
        QFETCH(QString, zustand);
        // Must stand before the loop, because in the second row a box opens while the state is
        // still being reached.
        MessageBoxRecorder boxes(answers);
        for (int i = 0; i < taps; ++i)
            tap(QStringLiteral("2"));
        QCOMPARE(value("2", "Zustand"), zustand);
        // The whole event is kept for the comparison, so a change in any field would show, not
        // just one in the type.
        const QHash<QString, QString> before = onlyEvent(QStringLiteral("2"));
        tap(QStringLiteral("2")); // the box closed without an answer
        QCOMPARE(value("2", "Zustand"), zustand);
        QCOMPARE(onlyEvent(QStringLiteral("2")), before);
    }

    void theSecondQuestionDeletesOnRequest()
    {
        // Button 1 of the box on the fourth tap is "Vorfall löschen". It leads straight back to
        // "anwesend" without passing through the school lateness.
        MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(1)});
        for (int i = 0; i < 4; ++i)
            tap(QStringLiteral("2"));
        QVERIFY(events(QStringLiteral("2")).isEmpty());
        QCOMPARE(value("2", "Zustand"), QStringLiteral("anwesend"));
    }

    void doubleLessonCountsTwoHours()
    {
        // Sets begin and length of the lesson by hand; true stands for a double lesson. The begin
        // stays at 08:00, so only the hours written by the tap differ from the usual case.
        anw()->updateEinzelDoppelButton(QTime(8, 0), true);
        tap(QStringLiteral("1"));
        QCOMPARE(onlyEvent(QStringLiteral("1")).value("Stundenzahl"), QStringLiteral("2"));
        QCOMPARE(anw()->einzelDoppelButton()->topItem()->toPlainText(), QStringLiteral("Beginn: 08:00"));
    }

    void hoursAskedOnThePad()
    {
        // With the automatic hours turned off, the App asks for the number instead of taking it
        // from the length of the lesson.
        model()->setMetaKursValue(QStringLiteral("10a"), QStringLiteral("FehlstundenAutomatisch"),
                                  QStringLiteral("nein"), true);
        // The first pad returns 3, the second an empty text, which stands for a cancelled pad.
        ZahlWahlfeldRecorder pad({QStringLiteral("3"), QString()});
        tap(QStringLiteral("1"));
        QCOMPARE(pad.count(), 1);
        QCOMPARE(pad.last().title, QStringLiteral("Stundenzahl:"));
        QCOMPARE(pad.last().minimum, 0.0);
        QCOMPARE(pad.last().maximum, 12.0);
        QVERIFY(pad.last().integersOnly && pad.last().positiveOnly);
        QCOMPARE(onlyEvent(QStringLiteral("1")).value("Stundenzahl"), QStringLiteral("3"));

        // A cancelled pad on the first tap: the pupil was late, with the minutes since the begin.
        tap(QStringLiteral("2"));
        // The App started at 08:10 and the lesson began at 08:00, hence 10 minutes. No number of
        // hours is written, since none was given.
        const QHash<QString, QString> late = onlyEvent(QStringLiteral("2"));
        QCOMPARE(late.value("Typ"), QStringLiteral("Verspätung"));
        QCOMPARE(late.value("Verspätung"), QStringLiteral("10"));
        QCOMPARE(late.value("Stundenzahl"), QString());
        QCOMPARE(value("2", "Zustand"), QStringLiteral("verspätet"));
    }

    void earlyTapsGiveNoMinutes_data()
    {
        QTest::addColumn<QTime>("beginn");
        QTest::addColumn<int>("warnings");
        // The tap comes at 08:10, ten minutes before this begin. The difference of -10 is
        // announced in a box and stored as 0.
        QTest::newRow("10 minutes early") << QTime(8, 20) << 1;
        // Half a minute early is less than a whole minute, so the difference is 0 already and no
        // box appears.
        QTest::newRow("30 seconds early") << QTime(8, 10, 30) << 0;
    }
    void earlyTapsGiveNoMinutes()
    {
        QFETCH(QTime, beginn);
        QFETCH(int, warnings);
        anw()->updateEinzelDoppelButton(beginn, false);
        tap(QStringLiteral("1"));
        // The first tap only writes the absence and asks nothing. Minutes are worked out on the
        // second, so the recorder is needed from here on.
        MessageBoxRecorder boxes({0});
        tap(QStringLiteral("1"));
        QCOMPARE(boxes.count(), warnings);
        if (warnings) {
            QCOMPARE(boxes.last().title, QStringLiteral("Warnung"));
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Eine Verspätung von -10 Minuten macht keinen Sinn.\n\n"
                                    "Es werden 0 Minuten gespeichert."));
        }
        QCOMPARE(onlyEvent(QStringLiteral("1")).value("Verspätung"), QStringLiteral("0"));
    }

    void aNewDayStartsANewEvent()
    {
        // An absence from the Friday before, with the matching state left standing below. A tap
        // that trusted the state alone would turn Friday's event into a lateness instead of
        // opening one for today.
        addEvent(QStringLiteral("1"), {{"Datum", "20260313"},
                                       {"Uhrzeit", "080500"},
                                       {"Kurs", "10a"},
                                       {"Typ", "Fehlstunden"},
                                       {"Stundenzahl", "2"},
                                       {"Zählbar", "ja"},
                                       {"Entschuldigt", "nein"}});
        model()->setAppValue(QStringLiteral("1"), App, QStringLiteral("10a"), QStringLiteral("Zustand"),
                             QStringLiteral("abwesend"), QStringLiteral("Kurs"), QStringLiteral("10a"));
        tap(QStringLiteral("1"));
        const auto list = events(QStringLiteral("1"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).value("Datum"), QStringLiteral("20260313"));
        QCOMPARE(list.at(0).value("Typ"), QStringLiteral("Fehlstunden"));
        QCOMPARE(list.at(1).value("Datum"), QStringLiteral("20260316"));
        QCOMPARE(list.at(1).value("Typ"), QStringLiteral("Fehlstunden"));
        // The sum runs over both days: 2 hours from Friday and 1 from today.
        QCOMPARE(value("1", "Data1"), QStringLiteral("3"));
    }

    void aFutureEventDoesNotTakeTheDay()
    {
        // An event dated four days ahead must not be taken for today's merely because it is the
        // newest. Both taps have to work on an event of their own.
        addEvent(QStringLiteral("1"), {{"Datum", "20260320"},
                                       {"Uhrzeit", "080500"},
                                       {"Kurs", "10a"},
                                       {"Typ", "Verspätung"},
                                       {"Verspätung", "5"},
                                       {"Zählbar", "ja"}});
        tap(QStringLiteral("1"));
        tap(QStringLiteral("1"));
        const auto list = events(QStringLiteral("1"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).value("Verspätung"), QStringLiteral("5"));
        QCOMPARE(list.at(1).value("Typ"), QStringLiteral("Verspätung"));
        QCOMPARE(list.at(1).value("Verspätung"), QStringLiteral("10"));
        QCOMPARE(value("1", "Zustand"), QStringLiteral("verspätet"));
        // The sum has no limit by date: 5 minutes of the later event and 10 of today make 15.
        QCOMPARE(value("1", "Data3"), QStringLiteral("15"));
    }

    void anotherCourseStartsAnotherEvent()
    {
        // Two taps leave the pupil late in 10a. The tap in 11b must begin at the start of the
        // circle again, as state and events are kept for each course apart.
        tap(QStringLiteral("2"));
        tap(QStringLiteral("2"));
        restart(InLesson, QStringLiteral("11b"));
        tap(QStringLiteral("2"));
        QCOMPARE(events(QStringLiteral("2")).size(), 1);
        QCOMPARE(events(QStringLiteral("2"), QStringLiteral("11b")).size(), 1);
        QCOMPARE(events(QStringLiteral("2"), QStringLiteral("11b")).first().value("Kurs"),
                 QStringLiteral("11b"));
        QCOMPARE(value("2", "Zustand"), QStringLiteral("verspätet"));
        QCOMPARE(value("2", "Zustand", QStringLiteral("11b")), QStringLiteral("abwesend"));
        // The button now shows the hour from 11b, the course of the running App. In 10a the pupil
        // has a lateness and no hours.
        QCOMPARE(fixture().personButton(QStringLiteral("2"))->topRightText(), QStringLiteral("1"));
    }

    void buttonsDrawFromTheCacheAndResetOnANewDay()
    {
        tap(QStringLiteral("1"));
        // The same button object is looked at again after the restart. What the first App drew on
        // it has to be cleared by the second.
        ButtonItem* button = fixture().personButton(QStringLiteral("1"));
        // Next day: yesterday's absence still counts, the state of the day is gone.
        restart(InLesson.addDays(1));
        QCOMPARE(value("1", "Zustand"), QStringLiteral("anwesend"));
        // "Stand" holds the day for which the state is valid. It moves on to the new day together
        // with the reset.
        QCOMPARE(value("1", "Stand"), QStringLiteral("20260317"));
        QVERIFY(!button->isFaded(0));
        QVERIFY(!button->overlay2Item()->isVisibleTo(button));
        QCOMPARE(button->topRightText(), QStringLiteral("1"));
        // A pupil never tapped has no element, and drawing writes none.
        QVERIFY(!model()->hasPersonApp(QStringLiteral("2"), App, QStringLiteral("10a")));
        QCOMPARE(fixture().personButton(QStringLiteral("2"))->topRightText(), QString());
    }

    void updateFlagRecomputesBeforeDrawing()
    {
        tap(QStringLiteral("1"));
        const QString id = onlyEvent(QStringLiteral("1")).value("ID");
        // Changes the event behind the App's back, as an editor would. The stored figures stay as
        // they were until the flag below makes the next drawing work them out again.
        model()->setVorfallValue(QStringLiteral("1"), App, QStringLiteral("10a"), id,
                                 QStringLiteral("Entschuldigt"), QStringLiteral("ja"));
        model()->setUpdateNotwendig(QStringLiteral("1"), App, QStringLiteral("10a"), true);
        ButtonItem* button = fixture().personButton(QStringLiteral("1"));
        anw()->updateButtonData(button, QStringLiteral("1"));
        QVERIFY(!model()->isUpdateNotwendig(QStringLiteral("1"), App, QStringLiteral("10a")));
        // An excused hour leaves the unexcused sum but still counts as an hour, so the middle text
        // vanishes and the one at the top stays at 1.
        QCOMPARE(value("1", "Data2"), QStringLiteral("0"));
        QCOMPARE(button->middleRightText(), QString());
        QCOMPARE(button->topRightText(), QStringLiteral("1"));
        anw()->updateData(QString()); // no effect
        QCOMPARE(button->topRightText(), QStringLiteral("1"));
    }

    // An editor's change flags the pupil for every course: drawing one course leaves the flag
    // standing for the others, which compute their figures afresh when they are drawn.
    void updateFlagHoldsPerCourse()
    {
        const QString id = QStringLiteral("2");
        // Done without addEvent, because that helper files its events under 10a and this one has
        // to lie in 11b.
        model()->addAppToPerson(id, App, QStringLiteral("Spezialtyp"), QStringLiteral("global"));
        const QString vorfallId = model()->createVorfall(id, App, QStringLiteral("11b"),
                                                         {{"Datum", "20260310"},
                                                          {"Uhrzeit", "081000"},
                                                          {"Kurs", "11b"},
                                                          {"Typ", "Fehlstunden"},
                                                          {"Stundenzahl", "2"},
                                                          {"Entschuldigt", "nein"},
                                                          {"Zählbar", "ja"}});
        restart(InLesson, QStringLiteral("11b"));
        // Works out the figures of 11b once, so that a stored 2 is there which has gone out of
        // date by the later change.
        anw()->updateData(id);
        QCOMPARE(model()->getAppValue(id, App, "11b", "Data2", "Kurs", "11b"), QStringLiteral("2"));
        model()->setVorfallValue(id, App, QStringLiteral("11b"), vorfallId, QStringLiteral("Entschuldigt"),
                                 QStringLiteral("ja"));
        // The flag is raised by way of 10a although the changed event lies in 11b. It has to reach
        // both courses all the same.
        model()->setUpdateNotwendig(id, App, QStringLiteral("10a"), true);
        // Starting in 10a draws the pupil there and settles the flag for that course alone. Only
        // the next start, in 11b, may settle it for 11b.
        restart(InLesson);
        QVERIFY(!model()->isUpdateNotwendig(id, App, QStringLiteral("10a")));
        QVERIFY(model()->isUpdateNotwendig(id, App, QStringLiteral("11b")));
        restart(InLesson, QStringLiteral("11b"));
        QVERIFY(!model()->isUpdateNotwendig(id, App, QStringLiteral("11b")));
        QCOMPARE(model()->getAppValue(id, App, "11b", "Data2", "Kurs", "11b"), QStringLiteral("0"));
        QCOMPARE(model()->getAppValue(id, App, "11b", "Data1", "Kurs", "11b"), QStringLiteral("2"));
    }

    void blockedClicksChangeNothing()
    {
        // The block has to hold for the pupils' buttons and for the lesson button alike. A blocked
        // tap must not even leave an empty element with the pupil.
        app()->setClicksBlocked(true);
        tap(QStringLiteral("1"));
        fixture().click(anw()->einzelDoppelButton()->sceneBoundingRect().center());
        QVERIFY(events(QStringLiteral("1")).isEmpty());
        QVERIFY(!model()->hasPersonApp(QStringLiteral("1"), App, QStringLiteral("10a")));
        const auto editors = fixture().window()->findChildren<VorfallEdit_EinzelDoppel*>();
        QVERIFY(editors.isEmpty());
    }

    void lessonFromTheTimetable()
    {
        // 08:10 lies within the lesson from 08:00 to 08:45, so begin and length come from the
        // timetable and no editor opens.
        QVERIFY(!anw()->einzelDoppelEdit());
        QCOMPARE(anw()->stundenBeginn(), QTime(8, 0));
        QVERIFY(!anw()->isDoppelstunde());
        QCOMPARE(anw()->einzelDoppelButton()->data(0).toString(), QStringLiteral("EinzelDoppelButton"));
        QCOMPARE(app()->getDisplayStates(), (QStringList{"Sitzplan", "Tabelle"}));
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Sitzplan"));
    }

    void lessonSetByHand()
    {
        restart(OutsideLessons);
        // The App opens this editor by itself when it finds no lesson. The QPointer turns null
        // once the editor is deleted, which is checked further down.
        QPointer<VorfallEdit_EinzelDoppel> edit = anw()->einzelDoppelEdit();
        QVERIFY(edit);
        QVERIFY(anw()->hasEinzelDoppelVorfallEdit());
        QCOMPARE(edit->windowTitle(), QStringLiteral("Unklare Stundenzeiten"));
        QStringList shown;
        // Collects the labels of those buttons that would be seen with the editor open. The editor
        // offers more buttons for other uses, and here a lesson can only be confirmed.
        for (QPushButton* button : edit->findChildren<QPushButton*>())
            if (button->isVisibleTo(edit) && !button->text().isEmpty())
                shown << button->text();
        QVERIFY(shown.contains("Ok"));
        QVERIFY(!shown.contains("Neu") && !shown.contains("Löschen") && !shown.contains("Abbrechen"));

        auto* combo = edit->findChild<MyComboBox*>(QStringLiteral("EinzelDoppel"));
        auto* time = edit->findChild<MyTimeEdit*>(QStringLiteral("Beginn"));
        QVERIFY(combo && time);
        // One step down with the key moves the choice from the single to the double lesson.
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Down);
        time->setTime(QTime(10, 15));
        // The time is set from code, so the editor is told of the change by a direct call.
        edit->lineChanged(time);
        QPushButton* ok = nullptr;
        for (QPushButton* button : edit->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Ok"))
                ok = button;
        // Cleared right before the click, so that a set mark afterwards can only come from taking
        // over the lesson.
        model()->setModified(false);
        QTest::mouseClick(ok, Qt::LeftButton);
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(edit.isNull());
        QVERIFY(!anw()->hasEinzelDoppelVorfallEdit());
        // The teacher's own lesson is a change of the data.
        QVERIFY(model()->isModified());
        // The moment at which the lesson was set, day and time down to the minute: 16 March 2026,
        // 09:30. The begin is stored apart, with seconds.
        QCOMPARE(model()->getMetaAppValue(App, "10a", "ManuellStand"), QStringLiteral("202603160930"));
        QCOMPARE(model()->getMetaAppValue(App, "10a", "ManuellTyp"), QStringLiteral("Doppelstunde"));
        QCOMPARE(model()->getMetaAppValue(App, "10a", "ManuellBeginn"), QStringLiteral("101500"));
        QCOMPARE(anw()->stundenBeginn(), QTime(10, 15));
        QVERIFY(anw()->isDoppelstunde());
        QCOMPARE(anw()->einzelDoppelButton()->topItem()->toPlainText(), QStringLiteral("Beginn: 10:15"));

        // Rebuilt for another course: the lesson holds and nobody is asked again.
        restart(OutsideLessons.addSecs(60), QStringLiteral("11b"));
        QVERIFY(!anw()->einzelDoppelEdit());
        QCOMPARE(anw()->stundenBeginn(), QTime(10, 15));
        // A lesson set yesterday is void.
        model()->setMetaAppValue(App, "10a", "ManuellStand", "202603150930");
        // The time of day is the same as in the stored moment and just the date is a day older, so
        // the date alone makes the App ask again.
        restart(OutsideLessons);
        QVERIFY(anw()->einzelDoppelEdit());
        QVERIFY(anw()->stundenBeginn().isNull());
        QCOMPARE(anw()->einzelDoppelButton()->topItem()->toPlainText(), QStringLiteral("Beginn: "));
    }

    void okWithoutABeginIsRefused()
    {
        // No begin known and no standard lesson around now: "Ok" must not announce midnight.
        QPointer<VorfallEdit_EinzelDoppel> edit = new VorfallEdit_EinzelDoppel(
            QString(), App, QStringLiteral("10a"), QString(), fixture().stores(), QTime(), false);
        // The signal tells the App the new lesson. It must stay silent here, or the App would
        // count from a begin nobody gave.
        QSignalSpy announced(edit.data(), &VorfallEdit_EinzelDoppel::updateStundenStatus);
        edit->show();
        MessageBoxRecorder boxes({0});
        edit->vorfallUebernehmen();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(announced.count(), 0);
        // After the refusal the editor stays open for another try, and nothing has been written to
        // the data.
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(model()->getMetaAppValue(App, "10a", "ManuellStand"), QString());
        edit->close();
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(edit.isNull());
    }

    void aStandardLessonGivesTheMissingBegin()
    {
        // A standard lesson from 09:15 to 10:00, tied to no course. The clock below is set to
        // 09:30, which lies inside it.
        QByteArray timetable =
            "<!DOCTYPE schooltimerxbel>\n<schooltimerxbel version=\"1.0\"><META_Standardzeiten>"
            "<Stunde><Nr>3</Nr><Beginn>0915</Beginn><Ende>1000</Ende></Stunde>"
            "</META_Standardzeiten></schooltimerxbel>\n";
        // The buffer works on the byte array itself and does not copy it, so the array has to live
        // as long as the buffer is read.
        QBuffer buffer(&timetable);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(fixture().schedModel()->read(nullptr, &buffer));
        // The clock must be moved before the editor is built, as the fixture started at 08:10,
        // when this lesson was not running.
        Clock::setFixed(OutsideLessons);
        QPointer<VorfallEdit_EinzelDoppel> edit = new VorfallEdit_EinzelDoppel(
            QString(), App, QStringLiteral("10a"), QString(), fixture().stores(), QTime(), false);
        QSignalSpy announced(edit.data(), &VorfallEdit_EinzelDoppel::updateStundenStatus);
        edit->show();
        model()->setModified(false);
        edit->vorfallUebernehmen();
        QCOMPARE(announced.count(), 1);
        // The begin of the standard lesson is announced in place of the missing one. The length
        // stays a single lesson, as the last argument given to the editor says.
        QCOMPARE(announced.at(0).at(0).toTime(), QTime(9, 15));
        QCOMPARE(model()->getMetaAppValue(App, "10a", "ManuellBeginn"), QStringLiteral("091500"));
        QCOMPARE(model()->getMetaAppValue(App, "10a", "ManuellTyp"), QStringLiteral("Einzelstunde"));
        // The suggestion only confirmed is kept, and changes no data.
        QVERIFY(!model()->isModified());
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(edit.isNull());
    }

    void theLessonButtonOpensTheEditor()
    {
        fixture().click(anw()->einzelDoppelButton()->sceneBoundingRect().center());
        VorfallEdit_EinzelDoppel* edit = nullptr;
        // The editor is searched among all windows because the App does not hold it:
        // einzelDoppelEdit() stays null for one opened by the button, as checked below.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* each = qobject_cast<VorfallEdit_EinzelDoppel*>(widget))
                if (each->isVisible())
                    edit = each;
        QVERIFY(edit);
        QCOMPARE(anw()->einzelDoppelButton()->zValue(), 5.0);
        QVERIFY(!anw()->einzelDoppelEdit());
        // Closing without "Ok" leaves the lesson as it was, with its begin at 08:00.
        edit->close();
        tafeltest::AppFixture::runDeferredDeletes();
        QCOMPARE(anw()->stundenBeginn(), QTime(8, 0));
    }

    // --- the table -----------------------------------------------------------------------

    QModelIndex tableCell(const QString& id, int column)
    {
        // The proxy decides which row a pupil stands in, so the row is found by the id kept in
        // column 0. An unknown pupil gives an invalid index. Look the cell up again after an edit
        // of a name, as the rows may then be sorted anew.
        QSortFilterProxyModel* proxy = anw()->tableProxy();
        for (int r = 0; r < proxy->rowCount(); ++r)
            if (proxy->index(r, 0).data(AppTabelle::PersonIdRole).toString() == id)
                return proxy->index(r, column);
        return QModelIndex();
    }
    // An unexcused absence that counts, on a given day. QtTest runs only slots without parameters
    // as tests, so this helper can stand among them.
    void addAbsence(const QString& id, const QString& hours, const QString& datum)
    {
        addEvent(id, {{"Datum", datum},
                      {"Uhrzeit", "081000"},
                      {"Kurs", "10a"},
                      {"Typ", "Fehlstunden"},
                      {"Stundenzahl", hours},
                      {"Entschuldigt", "nein"},
                      {"Zählbar", "ja"},
                      {"Verspätung", "0"}});
    }

    void tableShowsItsToolbarAndHidesTheNotes()
    {
        // Set to "ja" on purpose: opening the table has to turn the preference to "nein" and hide
        // column 10, whatever was chosen before.
        fixture().prefs()->setValue("TabelleNotizenZeigen", "ja");
        addAbsence("1", "2", "20260309");
        anw()->showAppButtons(false);
        anw()->showTabelle();
        QCOMPARE(anw()->getDisplayState(), QStringLiteral("Tabelle"));
        QCOMPARE(fixture().prefs()->getValue("TabelleNotizenZeigen"), QStringLiteral("nein"));
        AppTabelle* view = anw()->tableDisplay()->view();
        QVERIFY(view->isColumnHidden(10));
        // The columns of the single events begin at 11, right behind the hidden notes, and are not
        // affected.
        QVERIFY(!view->isColumnHidden(11));
        QCOMPARE(anw()->tableDisplay()->proxyWidget()->data(0).toString(),
                 QStringLiteral("tabelleAnwesenheit"));
        QStringList names;
        for (ButtonItem* b : anw()->tableButtonRow())
            names << b->objectName();
        QCOMPARE(names, (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton",
                                     "tableEreignisseButton", "tableNarrowButton", "HelperButton"}));
        // Rows by surname, the short labels by default.
        QCOMPARE(tableCell("1", 0).row(), 0);
        QCOMPARE(anw()->tableProxy()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("FS"));
        QCOMPARE(tableCell("1", 2).data().toString(), QStringLiteral("2"));
        QVERIFY(!anw()->einzelDoppelButton()->isVisible());
        anw()->hideTabelle();
        QCOMPARE(anw()->getDisplayState(), QStringLiteral("Sitzplan"));
        // The lesson button is back after the table has closed, though the test turned the App's
        // buttons off before and never on again.
        QVERIFY(anw()->einzelDoppelButton()->isVisible());
        QVERIFY(anw()->tableButtonRow().isEmpty());
    }

    void tableShownTwiceLeavesOneTableAndOneRow()
    {
        anw()->showTabelle();
        anw()->showTabelle();
        // What the second call replaced may still wait for its deletion. Without this step the
        // count could include items that are about to go.
        tafeltest::AppFixture::runDeferredDeletes();
        int tables = 0, buttons = 0;
        for (QGraphicsItem* item : fixture().scene()->items()) {
            const QString tag = item->data(0).toString();
            // The comparison adds 1 for each item whose tag matches. The tag lies in data(0),
            // which is how items in the scene are told apart.
            tables += tag == QLatin1String("tabelleAnwesenheit");
            buttons += tag == QLatin1String("xlsButton");
        }
        QCOMPARE(tables, 1);
        QCOMPARE(buttons, 1);
        QCOMPARE(anw()->tableButtonRow().size(), 6);
    }

    void eventColumnsFollowThePreferenceAndTheButton()
    {
        // Both preferences are set before the table is opened, so that it starts with hidden event
        // columns and long labels.
        fixture().prefs()->setValue("TabelleEreignisseZeigen", "nein");
        fixture().prefs()->setValue("TabelleBreitZeigen", "ja");
        addAbsence("1", "2", "20260309");
        addAbsence("1", "1", "20260310");
        anw()->showTabelle();
        AppTabelle* view = anw()->tableDisplay()->view();
        // Eleven fixed columns, 0 to 10, and three for each event of the pupil with the most: 11 +
        // 2 * 3 = 17.
        QCOMPARE(anw()->tableProxy()->columnCount(), 17);
        for (int c = 11; c < 17; ++c)
            QVERIFY(view->isColumnHidden(c));
        ButtonItem* events = anw()->tableButton("tableEreignisseButton");
        // The crossed-out overlay marks the columns as hidden. It goes away when the button brings
        // them back.
        QCOMPARE(events->overlayName(), QStringLiteral("crossedoutsingle.png"));
        anw()->tableButtonClicked(events);
        for (int c = 11; c < 17; ++c)
            QVERIFY(!view->isColumnHidden(c));
        QCOMPARE(events->overlayName(), QString());
        ButtonItem* narrow = anw()->tableButton("tableNarrowButton");
        // The label names the way the cells are shown now, not what a click would do.
        QCOMPARE(narrow->topItem()->toPlainText(), QStringLiteral("Breite Zellen"));
        QCOMPARE(anw()->tableProxy()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Fehlstd."));
        anw()->tableButtonClicked(narrow);
        QCOMPARE(narrow->topItem()->toPlainText(), QStringLiteral("Abkürzgn."));
        QCOMPARE(anw()->tableProxy()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("FS"));
        fixture().prefs()->setValue("TabelleEreignisseZeigen", "ja");
        fixture().prefs()->setValue("TabelleBreitZeigen", "nein");
    }

    void datesAreReadOnly()
    {
        addAbsence("1", "2", "20260309");
        anw()->showTabelle();
        AppTabelle* view = anw()->tableDisplay()->view();
        // Covers the figures in 2 to 9 and the first event in 11 to 13. Column 10 holds the notes
        // and is left out.
        for (int c = 2; c < 14; ++c) {
            if (c == 10)
                continue;
            auto* delegate = qobject_cast<MyExtensionDelegate*>(view->itemDelegateForColumn(c));
            QVERIFY2(delegate && !delegate->isEditable(), qPrintable(QString::number(c)));
        }
        const QModelIndex date = tableCell("1", 11);
        QVERIFY(!(date.flags() & Qt::ItemIsEditable));
        view->setCurrentIndex(date);
        // The cast reaches the edit() of QAbstractItemView that takes an index alone, whatever
        // AppTabelle declares under that name. No input field may appear after it.
        static_cast<QAbstractItemView*>(view)->edit(date);
        QVERIFY(!view->findChild<QLineEdit*>());
        QCOMPARE(date.data().toString(), QStringLiteral("09.03."));
        // A change that reaches the cell anyway is written nowhere.
        QVERIFY(anw()->tableProxy()->setData(date, QStringLiteral("01.01.")));
        QCOMPARE(events("1").first().value("Datum"), QStringLiteral("20260309"));
    }

    void surnameEditStoresTheBareSurname()
    {
        // The title is set before the table opens, because the surname cell shows title and
        // surname together.
        model()->setPersonValue("2", "Namenstitel", "Dr.");
        anw()->showTabelle();
        const QModelIndex cell = tableCell("2", 0);
        QCOMPARE(cell.data().toString(), QStringLiteral("Dr. Schulz"));
        // The text comes back with the title in front, as the cell showed it. The title has to be
        // cut off before storing, or it would appear twice the next time.
        QVERIFY(anw()->tableProxy()->setData(cell, QStringLiteral("Dr. Schulte")));
        QCOMPARE(model()->getPersonValue("2", "Nachname"), QStringLiteral("Schulte"));
        QCOMPARE(model()->getName("2"), QStringLiteral("Ben Schulte"));
        QCOMPARE(fixture().personButton("2")->bottomItem()->toPlainText(), QStringLiteral("Dr. Schulte"));
        // The cell is looked up anew, since the changed surname may have moved the row.
        QVERIFY(anw()->tableProxy()->setData(tableCell("2", 1), QStringLiteral("Benno")));
        QCOMPARE(model()->getPersonValue("2", "Vorname"), QStringLiteral("Benno"));
        QCOMPARE(fixture().personButton("2")->topItem()->toPlainText(), QStringLiteral("Benno"));
    }

    void aTakenNameIsRefused()
    {
        // Makes pupil 3 an Anna Schulz. Anna Berger can then not take the surname Schulz, because
        // two pupils would bear the same full name.
        model()->setPersonNames("3", QStringLiteral("Anna"), QStringLiteral("Schulz"));
        anw()->showTabelle();
        MessageBoxRecorder boxes({0});
        QVERIFY(anw()->tableProxy()->setData(tableCell("1", 0), QStringLiteral("Schulz")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Name vergeben"));
        QCOMPARE(model()->getPersonValue("1", "Nachname"), QStringLiteral("Berger"));
        // The table shows the old name again after the refusal. Reading the cell must not raise
        // the question a second time, which the last count confirms.
        QCOMPARE(tableCell("1", 0).data().toString(), QStringLiteral("Berger"));
        QCOMPARE(boxes.count(), 1);
    }

    void exportReadBackWithItsSums()
    {
        // One event for the first pupil and two for the second, so the sheet needs two slots and
        // the first pupil's second slot has nothing to show.
        addAbsence("1", "2", "20260309");
        addAbsence("2", "3", "20260309");
        addAbsence("2", "1", "20260310");
        anw()->showTabelle();
        const QString path = fixture().folder().filePath("anwesenheit.xls");
        // Hands over the path in place of the user's choice. It must be there before the button is
        // clicked.
        tafeltest::FileDialogRecorder chooser({path});
        anw()->tableButtonClicked(QStringLiteral("xlsButton"));
        QCOMPARE(chooser.count(), 1);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        // The error text is shown if the file cannot be read or does not hold exactly one sheet.
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const QJsonObject sheet = sheets.first().toObject();
        const QJsonArray cells = sheet.value("cells").toArray();
        // Each cell is an array of its own, and the checks below take the value from its place 1.
        auto at = [&cells](int r, int c) { return cells.at(r).toArray().at(c).toArray(); };
        // The notes column is left out: ten columns, then two slots of three.
        QCOMPARE(sheet.value("cols").toInt(), 16);
        QCOMPARE(at(0, 9).at(1).toString(), QStringLiteral("VerspätungEreignisse"));
        QCOMPARE(at(0, 10).at(1).toString(), QStringLiteral("Datum1"));
        QCOMPARE(at(2, 0).at(1).toString(), QStringLiteral("Berger"));
        // Row 3 is the second pupil: 3 + 1 = 4 hours. In the same row, column 14 is the middle of
        // the second slot, which covers 13 to 15, and holds that pupil's later event of 1 hour.
        QCOMPARE(at(3, 2).at(1).toDouble(), 4.0);
        QCOMPARE(at(3, 14).at(1).toString(), QStringLiteral("1 Std."));
        QCOMPARE(at(5, 0).at(1).toString(), QStringLiteral("Summe:"));
        // The sums run down the columns: 2 + 4 = 6 hours, and in column 6 the number of absences,
        // 1 + 2 = 3.
        QCOMPARE(at(5, 2).at(1).toDouble(), 6.0);
        QCOMPARE(at(5, 6).at(1).toDouble(), 3.0);
    }
};

// The class with Q_OBJECT stands in this source file and not in a header, so the code moc makes
// for it is included at the end.
TAFEL_TEST_MAIN(TestAppAnwesenheit)
#include "tst_app_anwesenheit.moc"
