/*
 * Follows the teacher from the course administration into the notes App and back by its Ok,
 * checking the current App, the course and the lists of previous and next Apps at each step. One
 * test sends the signals directly, and another repeats the way with mouse events on the desk view.
 * A third checks that the lesson dialog of the attendance App is never doubled and goes with its
 * App. The tests share one window, so each begins by dispatching to the App and course it needs,
 * and lets pending events and deletions run before it looks at the result.
 */
#include "support/StartFolder.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "apps/kursverwaltung/App_KursVerwaltung.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "apps/notizen/App_Notizen.h"
#include "apps/notizen/NotizenEditor.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/KursButton.h"
#include "desk/NotizButton.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "framework/app/AppFamily.h"
#include "model/MyModel.h"

#include "ui_NotizenEditor.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// What the event loop would run between two of the teacher's taps.
void settle()
{
    // processEvents does not by itself carry out deleteLater calls made at this level, so they are
    // run separately. A deletion may post new events and these may ask for further deletions,
    // hence more than one round.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        tafeltest::deferredDeletes();
    }
}

// The desk buttons of the App of that tag that are on screen: those of the current App alone.
int visibleDeskButtons(const QGraphicsScene* scene, const QString& tag)
{
    int count = 0;
    // The tag is the string an item keeps under data key 0. Hidden items are passed over, so
    // buttons that exist but are not shown do not count.
    for (const QGraphicsItem* item : scene->items())
        if (item->isVisible() && item->data(0).toString() == tag)
            ++count;
    return count;
}

int visibleLessonDialogs()
{
    int count = 0;
    // Only visible dialogs count, because a closed one can stay in the list of top-level widgets
    // until it is deleted.
    for (QWidget* each : QApplication::topLevelWidgets())
        if (qobject_cast<VorfallEdit_EinzelDoppel*>(each) && each->isVisible())
            ++count;
    return count;
}

} // namespace

// The notes App opened from the course administration and left with its Ok goes back to it.
class TestMainWindowNotizenZurueck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_example.start());
        m_window = m_example.window.get();
    }
    void cleanupTestCase()
    {
        m_window = nullptr;
        m_example.reset();
    }
    // AppFamilies::all() gives access to the shared table itself. The copy taken here is written
    // back in cleanup, so a change made during one row does not reach the next.
    void init() { m_savedTable = AppFamilies::all(); }
    void cleanup()
    {
        m_example.closeWindows();
        AppFamilies::all() = m_savedTable;
    }

    void theNotesOkGoesBackToTheCourseAdministration_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("kurs");
        // A tap on another course makes it current; a tap on the current one opens its attendance.
        QTest::newRow("another course") << "Stundenplan" << "7b Physik";
        QTest::newRow("after a second course") << "Stundenplan" << "Informatik-AG";
        QTest::newRow("from the attendance") << "Anwesenheit" << "7b Physik";
    }
    void theNotesOkGoesBackToTheCourseAdministration()
    {
        QFETCH(QString, start);
        QFETCH(QString, kurs);
        m_window->appDispatcher(start, m_window->currentRoom(), QStringLiteral("7b Mathematik"));
        settle();
        // Starting in Anwesenheit brings up the lesson dialog. It is closed here, so that the
        // later count of 0 speaks for the tap on the course alone.
        m_example.closeWindows();
        m_window->appDispatcher(QStringLiteral("Kurse"));
        settle();
        auto* kurse = qobject_cast<App_KursVerwaltung*>(m_window->currentAppObject());
        QVERIFY(kurse);
        KursButton* tapped = nullptr;
        // The list may hold null entries, which are skipped. If no button carries the course,
        // tapped stays null and the check below stops the test before it is used.
        for (KursButton* button : kurse->kursButtonList())
            if (button && button->getKursName() == kurs)
                tapped = button;
        QVERIFY(tapped);
        emit tapped->buttonClicked(tapped);
        settle();
        QCOMPARE(m_window->currentAppName(), QStringLiteral("Kurse"));
        QCOMPARE(m_window->currentKurs(), kurs);
        QCOMPARE(visibleLessonDialogs(), 0);
        // Exactly one of each: two would mean that the buttons of an App already left are still
        // shown, none that the current App lacks its own.
        for (const QString& tag : {QStringLiteral("NotizButton"), QStringLiteral("LinksButton"),
                                   QStringLiteral("RechtsButton")})
            QCOMPARE(visibleDeskButtons(m_window->desk()->scene(), tag), 1);
        // The history is compared with this state. In a row starting from Stundenplan it ends in
        // Stundenplan here, in Stundenplan, Kurse while the notes are open, and in Stundenplan
        // again after Ok, with Notizen then the only next App. Going back thus takes Kurse off the
        // list instead of adding to it.
        const QStringList before = m_window->previousAppNames();
        QCOMPARE(before.last(), start);

        AbstractApp* current = m_window->currentAppObject();
        QVERIFY(current);
        // Asks for a note on the desk by the signal alone; byThePointer reaches the same App by
        // dragging the button.
        emit current->notizButton()->notizNeeded(QStringLiteral("Pult"), QString(), QRectF(), m_window->desk());
        settle();
        auto* notes = qobject_cast<App_Notizen*>(m_window->currentAppObject());
        QVERIFY(notes);
        QCOMPARE(m_window->currentAppName(), QStringLiteral("Notizen"));
        QCOMPARE(m_window->previousAppNames(), before + QStringList{QStringLiteral("Kurse")});
        QVERIFY(notes->globalEditor());

        QTest::mouseClick(notes->globalEditor()->okTarget(), Qt::LeftButton);
        settle();
        QCOMPARE(m_window->currentAppName(), QStringLiteral("Kurse"));
        QVERIFY(qobject_cast<App_KursVerwaltung*>(m_window->currentAppObject()));
        QCOMPARE(m_window->currentKurs(), kurs);
        QCOMPARE(m_window->previousAppNames(), before);
        QCOMPARE(m_window->nextAppNames(), QStringList{QStringLiteral("Notizen")});
        QCOMPARE(visibleLessonDialogs(), 0);
    }

    // The same by the pointer on the desk, as the teacher does it.
    void byThePointer()
    {
        m_window->appDispatcher(QStringLiteral("Stundenplan"), m_window->currentRoom(),
                                QStringLiteral("7b Mathematik"));
        m_window->appDispatcher(QStringLiteral("Kurse"));
        settle();
        auto* kurse = qobject_cast<App_KursVerwaltung*>(m_window->currentAppObject());
        QVERIFY(kurse);
        KursButton* tapped = nullptr;
        for (KursButton* button : kurse->kursButtonList())
            if (button && button->getKursName() == QLatin1String("7b Physik"))
                tapped = button;
        QVERIFY(tapped);
        const QPointF middle = tapped->sceneBoundingRect().center();
        mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, middle, Qt::NoButton);
        settle();
        QCOMPARE(m_window->currentAppName(), QStringLiteral("Kurse"));
        QCOMPARE(m_window->currentKurs(), QStringLiteral("7b Physik"));
        QCOMPARE(visibleLessonDialogs(), 0);
        const QStringList before = m_window->previousAppNames();

        AbstractApp* current = m_window->currentAppObject();
        QVERIFY(current);
        ButtonItem* note = current->notizButton();
        // The drag starts in the middle of the button, half its size from its corner, and ends 300
        // to the right of and 5 below the desk's upper left corner, just inside its edge.
        const QPointF from = note->scenePos() + QPointF(note->getSize() / 2, note->getSize() / 2);
        const QPointF to = m_window->desk()->sceneBoundingRect().topLeft() + QPointF(300, 5);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The move goes over the halfway point before it reaches the target, so the button sees a
        // drag and not just a press and a release in different places.
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
        settle();
        auto* notes = qobject_cast<App_Notizen*>(m_window->currentAppObject());
        QVERIFY(notes);
        QCOMPARE(m_window->previousAppNames(), before + QStringList{QStringLiteral("Kurse")});

        QPushButton* ok = notes->globalEditor()->okTarget();
        QGraphicsProxyWidget* proxy = notes->globalEditor()->graphicsProxyWidget();
        QVERIFY(proxy);
        // The editor sits in the scene through a proxy, so the middle of Ok is mapped from the
        // button to the editor, then by the proxy to the scene. mouse() takes it from there to the
        // view.
        const QPointF okAt = proxy->mapToScene(QPointF(ok->mapTo(notes->globalEditor(), ok->rect().center())));
        mouse(QEvent::MouseButtonPress, okAt, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, okAt, Qt::NoButton);
        settle();
        QCOMPARE(m_window->currentAppName(), QStringLiteral("Kurse"));
        QCOMPARE(m_window->previousAppNames(), before);
        QCOMPARE(m_window->nextAppNames(), QStringList{QStringLiteral("Notizen")});
        QCOMPARE(visibleLessonDialogs(), 0);
    }

    // Outside the timetable the attendance App asks for the lesson: one question at a time, and
    // none is left behind when the App goes.
    void theLessonQuestionIsAskedOnce()
    {
        m_window->appDispatcher(QStringLiteral("Anwesenheit"), m_window->currentRoom(),
                                QStringLiteral("7b Mathematik"));
        settle();
        auto* app = qobject_cast<App_Anwesenheit*>(m_window->currentAppObject());
        QVERIFY(app);
        QCOMPARE(visibleLessonDialogs(), 1);
        ButtonItem* lesson = app->einzelDoppelButton();
        // The question is already open at this point, so this click must leave the count at 1.
        emit lesson->buttonClicked(lesson);
        settle();
        QCOMPARE(visibleLessonDialogs(), 1);
        app->einzelDoppelEdit()->reject();
        settle();
        QCOMPARE(visibleLessonDialogs(), 0);
        // Two clicks without settle() between them: the second comes before the event loop has
        // run, and still only one dialog may result.
        emit lesson->buttonClicked(lesson);
        emit lesson->buttonClicked(lesson);
        settle();
        QCOMPARE(visibleLessonDialogs(), 1);

        // The dialog is left open on purpose. Nothing here closes it, so the count of 0 afterwards
        // comes from leaving the App.
        m_window->appDispatcher(QStringLiteral("Stundenplan"));
        settle();
        QCOMPARE(m_window->currentAppName(), QStringLiteral("Stundenplan"));
        QCOMPARE(visibleLessonDialogs(), 0);
    }

private:
    // Sends one left-button event at a scene position to the view's viewport, so it takes the way
    // of real input through view and scene. The position is rounded to whole pixels. The buttons
    // argument is the state after the event: the left button for a press or a drag, none for a
    // release.
    void mouse(QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons)
    {
        QGraphicsView* view = m_window->deskView();
        const QPoint point = view->mapFromScene(scenePos);
        QMouseEvent event(type, point, view->viewport()->mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }

    tafeltest::ExampleWindow m_example;
    MainWindow* m_window = nullptr;
    QList<AppFamily> m_savedTable;
};

TAFEL_TEST_MAIN(TestMainWindowNotizenZurueck)
#include "tst_mainwindow_notizenzurueck.moc"
