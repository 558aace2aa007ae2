#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/SteuerleisteUI.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"

#include <QLineEdit>
#include <QMessageBox>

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
        for (AbstractVorfallEdit* editor : tafeltest::openEditors())
            if (auto* kurse = qobject_cast<Editor*>(editor))
                return kurse;
        return nullptr;
    }
    void rename(Editor* editor, const QString& name)
    {
        auto* edit = editor->findChild<QLineEdit*>("Name");
        edit->setText(name);
        emit edit->editingFinished();
        editor->vorfallUebernehmen();
        tafeltest::deferredDeletes();
    }

private slots:
    void init() { QVERIFY(m_example.start()); }
    void cleanup()
    {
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
        QVERIFY(!editor->isModal());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Ersten Kurs anlegen."));
    }

    void everyAppAsksForTheEditor()
    {
        emit window()->currentAppObject()->editKurseSignal();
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
        const QString first = window()->mainModel()->getAppsOfBereich("7b Mathematik").value(0);
        QVERIFY(!first.isEmpty());
        QCOMPARE(window()->currentAppName(), first);
        QCOMPARE(window()->controlBar()->appCombo()->currentText(), first);
    }

    void theTimetableNeedsNoElementOfItsOwn()
    {
        // Data made elsewhere may hold no element for the program's own Apps.
        window()->mainModel()->removeApp("Stundenplan", "global", false);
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
        MessageBoxRecorder boxes({QMessageBox::Yes});
        openEditor()->vorfallLoeschen();
        tafeltest::deferredDeletes();
        QCOMPARE(window()->currentKurs(), QStringLiteral("7b Mathematik"));
        QCOMPARE(window()->currentAppObject()->getKursName(), QStringLiteral("7b Mathematik"));
        QVERIFY(!window()->mainModel()->getKurse().contains("Informatik-AG"));
    }

    void anAppAskedForUnderAGoneCourseGetsTheFirst()
    {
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
        Editor::ErsterKursSeam::set([&](const Editor::ErsterKursRequest& request) {
            titles << request.title;
            if (!created)
                return Editor::ErsterKurs();
            model->createMetaKurs("5a");
            return Editor::ErsterKurs{"Kurse", "5a"};
        });
        window()->appDispatcher("Anwesenheit", window()->currentRoom(), QString());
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
