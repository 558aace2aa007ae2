/*
 * Drives the main window through its signals and dispatcher calls and checks which course editor,
 * current course and current App result. Requests for the editor come from the control bar, the
 * current App, a right click in the course table or a call by name, and the open editor is then
 * looked up among the editors on screen. Other tests rename, delete or remove courses and compare
 * the window's course, the App's course and the App name, which must agree afterwards. A fresh
 * example window surrounds each test function and data row, because these tests change the stored
 * courses.
 */
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/SteuerleisteUI.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AbstractApp.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

using tafeltest::MessageBoxRecorder;
using Editor = VorfallEdit_KursVerwaltung;

// The main window's roads to the course editor, and how the current course and App follow what
// the editor did to the courses.
class TestMainWindowKurse : public QObject
{
    Q_OBJECT

    tafeltest::ExampleWindow m_example;

    MainWindow* window() { return m_example.window.get(); }
    Editor* openEditor()
    {
        // Editors of several kinds can be open, so the cast picks out the course editor. The
        // result is null when none is open, which the refusal tests rely on.
        for (AbstractVorfallEdit* editor : tafeltest::openEditors())
            if (auto* kurse = qobject_cast<Editor*>(editor))
                return kurse;
        return nullptr;
    }
    void rename(Editor* editor, const QString& name)
    {
        auto* edit = editor->findChild<QLineEdit*>("Name");
        edit->setText(name);
        // QLineEdit::setText does not emit editingFinished; Qt does that on Return or loss of
        // focus. The signal is therefore sent by hand before the edit is taken over.
        emit edit->editingFinished();
        editor->vorfallUebernehmen();
        tafeltest::deferredDeletes();
    }

private slots:
    // QtTest runs init before each test function and each data row, so a course renamed or deleted
    // in one test is back for the next.
    void init() { QVERIFY(m_example.start()); }
    void cleanup()
    {
        // Some tests end with their editor still open. It is closed here before the window and its
        // models go.
        m_example.closeWindows();
        m_example.reset();
    }

    void theControlBarsCourseButtonOpensTheEditor()
    {
        emit window()->controlBar()->kursButtonClicked();
        Editor* editor = openEditor();
        QVERIFY(editor);
        QCOMPARE(editor->getKursName(), window()->currentKurs());
        QVERIFY(editor->isErsterKurs());
        // Being non-modal, the editor does not block the emit above, which returns with the editor
        // still open for the lookup.
        QVERIFY(!editor->isModal());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Ersten Kurs anlegen."));
    }

    void everyAppAsksForTheEditor()
    {
        emit window()->currentAppObject()->editKurseSignal();
        QVERIFY(openEditor());
    }

    void aRightClickInTheCourseTableOpensNothing_data()
    {
        QTest::addColumn<bool>("onRow");
        QTest::newRow("free space") << false;
        QTest::newRow("a course's row") << true;
    }
    void aRightClickInTheCourseTableOpensNothing()
    {
        QFETCH(bool, onRow);
        window()->appDispatcher("Kurse");
        window()->changeCurrentDisplay("Tabelle");
        AppTabelle* table = tafeltest::shownTable();
        QVERIFY(table);
        // The two points are the middle of the first row and a spot 5 pixels from the left and 3
        // above the lower edge. The check after it proves that the point really hits or misses a
        // row, so neither data row can pass by a misplaced click.
        const QPoint at = onRow ? table->visualRect(table->model()->index(0, 0)).center()
                                : QPoint(5, table->viewport()->height() - 3);
        QCOMPARE(table->indexAt(at).isValid(), onRow);
        MySchedModel* timetable = window()->timetable();
        // An appointment that names no course, which an editor of the empty course would take.
        const QString stray = timetable->createTermin();
        QVERIFY(timetable->setTerminValue(stray, QStringLiteral("Tag"), QStringLiteral("Dienstag")));
        // Taken before the click and compared again at the end: had an editor of the empty course
        // taken the stray appointment, the two lists would differ.
        const QStringList withoutCourse = timetable->getTermineOfKurs(QString());
        QVERIFY(withoutCourse.contains(stray));
        MessageBoxRecorder boxes;
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        // The event goes to the viewport, where an item view receives its mouse and context menu
        // events. sendEvent returns after delivery, so the checks can follow at once.
        QApplication::sendEvent(table->viewport(), &click);
        QVERIFY(!openEditor());
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(timetable->getTermineOfKurs(QString()), withoutCourse);
        window()->changeCurrentDisplay("Buttons");
    }

    void noEditorForACourseThatIsNotThere_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << "Latein 12";
    }
    void noEditorForACourseThatIsNotThere()
    {
        QFETCH(QString, kurs);
        // The editor of the kind, asked for by name with the course as scope.
        window()->openVorfallEdit(QString(), "Kurse", kurs, QString(), false);
        QVERIFY(!openEditor());
        // The second way in is the editor's own static open. It gets the window's real models and
        // scene, so that a refusal comes from the course name and not from an empty store.
        Stores stores;
        stores.model = window()->mainModel();
        stores.roomModel = window()->rooms();
        stores.schedModel = window()->timetable();
        stores.prefModel = window()->preferences();
        stores.scene = window()->deskScene();
        QVERIFY(!Editor::open("Kurse", kurs, stores));
    }

    void oneEditorAtATime()
    {
        // Two editors could change one course against each other: the second request shows the first.
        emit window()->controlBar()->kursButtonClicked();
        // A QPointer turns null when its object is deleted. The check after reject() and the
        // deferred deletes uses this to show that the editor has really gone, not just been
        // hidden.
        QPointer<Editor> first = openEditor();
        QVERIFY(first);
        emit window()->currentAppObject()->editKurseSignal();
        emit window()->controlBar()->kursButtonClicked();
        int open = 0;
        for (AbstractVorfallEdit* editor : tafeltest::openEditors())
            open += qobject_cast<Editor*>(editor) ? 1 : 0;
        QCOMPARE(open, 1);
        QCOMPARE(openEditor(), first.data());
        // Once it has gone, the next request opens a new one.
        first->reject();
        tafeltest::deferredDeletes();
        QVERIFY(!first);
        emit window()->controlBar()->kursButtonClicked();
        QVERIFY(openEditor());
    }

    void aCourseWithoutTheCurrentAppOpensItsFirstApp()
    {
        window()->changeCurrentKurs("Informatik-AG");
        window()->appDispatcher("Projektstand");
        QCOMPARE(window()->currentAppName(), QStringLiteral("Projektstand"));
        // The teacher chooses a course that has no such App: nothing was refused, the course's
        // first App opens.
        MessageBoxRecorder boxes;
        emit window()->controlBar()->kursSelected("7b Mathematik");
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(window()->currentKurs(), QStringLiteral("7b Mathematik"));
        // The expected App is read from the model instead of being written here, so the test holds
        // whatever App the example data lists first for the course.
        const QString first = window()->mainModel()->getAppsOfBereich("7b Mathematik").value(0);
        QVERIFY(!first.isEmpty());
        QCOMPARE(window()->currentAppName(), first);
        QCOMPARE(window()->controlBar()->appCombo()->currentText(), first);
    }

    void theTimetableNeedsNoElementOfItsOwn()
    {
        // Data made elsewhere may hold no element for the program's own Apps.
        window()->mainModel()->removeApp("Stundenplan", "global", false);
        // Another App is opened first, so the final name check can pass only by a real switch to
        // the timetable.
        window()->appDispatcher("Anwesenheit");
        MessageBoxRecorder boxes;
        window()->appDispatcher("Stundenplan");
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(window()->currentAppName(), QStringLiteral("Stundenplan"));
    }

    void theAppFollowsARenameOfItsCourse()
    {
        window()->changeCurrentKurs("7b Mathematik");
        window()->appDispatcher("Kurse");
        emit window()->controlBar()->kursButtonClicked();
        rename(openEditor(), "7b Mathe");
        QCOMPARE(window()->currentKurs(), QStringLiteral("7b Mathe"));
        QCOMPARE(window()->currentAppObject()->getKursName(), QStringLiteral("7b Mathe"));
        QCOMPARE(window()->currentAppName(), QStringLiteral("Kurse"));
        QVERIFY(!window()->mainModel()->getKurse().contains("7b Mathematik"));
    }

    void theAppFollowsTheDeletionOfItsCourse()
    {
        window()->changeCurrentKurs("Informatik-AG");
        emit window()->controlBar()->kursButtonClicked();
        // The recorder is given Yes as its answer, so a question asked by the deletion does not
        // wait for a person.
        MessageBoxRecorder boxes({QMessageBox::Yes});
        openEditor()->vorfallLoeschen();
        tafeltest::deferredDeletes();
        // With its course gone, the window falls back to 7b Mathematik, and the App must show the
        // same course as the window.
        QCOMPARE(window()->currentKurs(), QStringLiteral("7b Mathematik"));
        QCOMPARE(window()->currentAppObject()->getKursName(), QStringLiteral("7b Mathematik"));
        QVERIFY(!window()->mainModel()->getKurse().contains("Informatik-AG"));
    }

    void anAppAskedForUnderAGoneCourseGetsTheFirst()
    {
        // The rename goes straight to the model, without an editor, so the dispatcher is then
        // asked for a name that no longer exists. The last check makes sure that the request did
        // not bring the old name back as a new course.
        window()->mainModel()->renameKurs("Informatik-AG", "Robotik-AG");
        window()->appDispatcher("Kurse", window()->currentRoom(), "Informatik-AG");
        QCOMPARE(window()->currentAppObject()->getKursName(), QStringLiteral("7b Mathematik"));
        QVERIFY(!window()->mainModel()->getKurse().contains("Informatik-AG"));
    }

    void withoutACourseTheFirstCourseEditorComes_data()
    {
        QTest::addColumn<bool>("created");
        QTest::newRow("a course is made") << true;
        QTest::newRow("cancelled") << false;
    }
    void withoutACourseTheFirstCourseEditorComes()
    {
        QFETCH(bool, created);
        MyModel* model = window()->mainModel();
        for (const QString& kurs : model->getKurse())
            model->deleteKurs(kurs, true);
        QStringList titles;
        // Stands in for the dialog. For "cancelled" it returns an empty answer; otherwise it makes
        // the course 5a and names Kurse as the App to open, which is why the window ends in Kurse
        // although Anwesenheit was asked for.
        Editor::ErsterKursSeam::set([&](const Editor::ErsterKursRequest& request) {
            titles << request.title;
            if (!created)
                return Editor::ErsterKurs();
            model->createMetaKurs("5a");
            return Editor::ErsterKurs{"Kurse", "5a"};
        });
        window()->appDispatcher("Anwesenheit", window()->currentRoom(), QString());
        // The lambda holds references to locals of this function, so it must be replaced before
        // the function ends. This comes ahead of the checks, because a failing QCOMPARE returns at
        // once.
        Editor::ErsterKursSeam::set(tafeltest::unexpectedDialog<Editor::ErsterKursSeam>);
        QCOMPARE(titles, QStringList{"Ersten Kurs anlegen."});
        if (created) {
            QCOMPARE(window()->currentKurs(), QStringLiteral("5a"));
            QCOMPARE(window()->currentAppName(), QStringLiteral("Kurse"));
            QCOMPARE(window()->currentAppObject()->getKursName(), QStringLiteral("5a"));
        } else {
            QVERIFY(model->getKurse().isEmpty());
        }
        tafeltest::deferredDeletes();
    }
};

TAFEL_TEST_MAIN(TestMainWindowKurse)
#include "tst_mainwindow_kurse.moc"
