/*
 * Exercises the course administration on the desk: its buttons, its editor and its table. Clicks
 * go through the fixture's scene, and the App answers in one of three ways: with a signal about
 * the current course or the course list, with an ending that hands over to another App and is
 * recorded by the fixture, or by opening an editor that openEditor() returns. Buttons and editors
 * are removed by deferred deletion, so pointers to them are tested before and after those
 * deletions run. The expected numbers rest on the fixture's data: 10a with two members, 11b with
 * one, and person "3" without a course.
 */
#include "support/FamilyAppSuite.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/kursverwaltung/App_KursVerwaltung.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "desk/ButtonItem.h"
#include "desk/GraphicsTextEditableItem.h"
#include "desk/KursButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableModel.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QSortFilterProxyModel>

using tafeltest::AppFixture;
using tafeltest::MessageBoxRecorder;

namespace {
// Used as a template argument of the suite below, which needs a named object with static storage;
// a string literal or a local variable would not compile there.
const QString App = QStringLiteral("Kurse");
} // namespace

class TestAppKursVerwaltung : public tafeltest::FamilyAppSuite<App_KursVerwaltung, App>
{
    Q_OBJECT

protected:
    App_KursVerwaltung* kurse() { return familyApp(); }
    // Left empty on purpose of the suite's hook: these tests write no settings of their own.
    void writeSettings(MyModel*, const QString&) override {}
    // Skips empty entries in the App's list and returns null for a title that is not on the desk.
    // The slots use the result without a check, so ask only for titles that are shown. Look the
    // button up again after a change to the courses, because the desk is then rebuilt with new
    // buttons.
    KursButton* button(const QString& titel)
    {
        for (KursButton* b : kurse()->kursButtonList())
            if (b && b->getKursName() == titel)
                return b;
        return nullptr;
    }
    // Can be called with no editor open. Closing alone isn't enough: the editor is gone only after
    // the deferred deletes have run.
    void closeEditor()
    {
        if (VorfallEdit_KursVerwaltung* editor = kurse()->openEditor())
            editor->close();
        AppFixture::runDeferredDeletes();
    }

private slots:
    // Covers the desk with and without courses and with and without persons lacking one. Removing
    // both courses leaves all three persons without a course, hence "(3)". An empty count means
    // that no such button is expected.
    void deskLayout_data()
    {
        QTest::addColumn<QStringList>("removeKurse");
        QTest::addColumn<QStringList>("removePersons");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("kurslosCount");
        QTest::newRow("courses and persons without one") << QStringList() << QStringList()
                                                          << QStringList{KURSLOS, "10a", "11b"} << "(1)";
        QTest::newRow("courses only") << QStringList() << QStringList{"3"} << QStringList{"10a", "11b"} << "";
        QTest::newRow("persons without a course only")
            << QStringList{"10a", "11b"} << QStringList() << QStringList{KURSLOS} << "(3)";
        QTest::newRow("nothing") << QStringList{"10a", "11b"} << QStringList{"1", "2", "3"} << QStringList() << "";
    }
    void deskLayout()
    {
        QFETCH(QStringList, removeKurse);
        QFETCH(QStringList, removePersons);
        QFETCH(QStringList, titles);
        QFETCH(QString, kurslosCount);
        MyModel* model = fixture().model();
        for (const QString& kurs : removeKurse)
            model->deleteKurs(kurs, true);
        model->deletePersons(removePersons);
        // The spy starts after the deletions, so the single signal it counts belongs to
        // updateData().
        QSignalSpy listUpdate(kurse(), &AbstractApp::kursListUpdateNeeded);
        kurse()->updateData();
        QCOMPARE(listUpdate.count(), 1);
        QCOMPARE(kurse()->kursNameList(), titles);
        const QList<KursButton*> buttons = kurse()->kursButtonList();
        QCOMPARE(buttons.size(), titles.size());
        for (int i = 0; i < buttons.size(); ++i) {
            // Icon positions count from 1 while the list counts from 0. The plus button takes the
            // next free place, which is position 4 with three titles and position 1 on an empty
            // desk.
            QCOMPARE(buttons.at(i)->pos(), model->getAppIconPos(i + 1));
            QCOMPARE(buttons.at(i)->data(1).toString(), titles.at(i));
            // Trimmed on both sides, so that spaces around a title do not matter here; data(1)
            // above has to hold the exact title.
            QCOMPARE(buttons.at(i)->topItem()->toPlainText().trimmed(), titles.at(i).trimmed());
        }
        if (!kurslosCount.isEmpty()) {
            QCOMPARE(buttons.first()->data(0).toString(), QStringLiteral("KurslosButton"));
            QCOMPARE(buttons.first()->bottomItem()->toPlainText(), kurslosCount);
        }
        QCOMPARE(kurse()->plusButtonItem()->data(0).toString(), QStringLiteral("PlusButtonKurse"));
        QCOMPARE(kurse()->plusButtonItem()->pos(), model->getAppIconPos(titles.size() + 1));
        // Clears away the buttons that updateData() has replaced.
        AppFixture::runDeferredDeletes();
    }

    void membersOnTheButton()
    {
        QCOMPARE(button("10a")->bottomItem()->toPlainText(), QStringLiteral("(2)"));
        QCOMPARE(button("11b")->bottomItem()->toPlainText(), QStringLiteral("(1)"));
        QCOMPARE(kurse()->getDisplayStates(), (QStringList{"Buttons", "Tabelle"}));
        QCOMPARE(kurse()->getDisplayState(), QStringLiteral("Sitzplan"));
    }

    // 10a is the fixture's current course. Tapping it leaves for its attendance and must not
    // announce a change of course.
    void tapOnTheCurrentCourseOpensItsAttendance()
    {
        QSignalSpy change(kurse(), &AbstractApp::kursChangeSignal);
        fixture().click(button("10a")->sceneBoundingRect().center().toPoint());
        QCOMPARE(fixture().endings, (QList<QStringList>{{"Anwesenheit", "3", "10a"}}));
        QCOMPARE(change.count(), 0);
        AppFixture::runDeferredDeletes();
    }

    // The counterpart: another course is only announced through the signal, and the App stays.
    void tapOnAnotherCourseSelectsIt()
    {
        QSignalSpy change(kurse(), &AbstractApp::kursChangeSignal);
        fixture().click(button("11b")->sceneBoundingRect().center().toPoint());
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.at(0).at(0).toString(), QStringLiteral("11b"));
        QVERIFY(fixture().endings.isEmpty());
    }

    // The button for persons without a course asks before it leaves. "No" must produce no ending
    // at all.
    void tapOnThePersonsWithoutACourse_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<QStringList>>("endings");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QList<QStringList>{{"Basisdaten", "3", KURSLOS}};
        QTest::newRow("no") << int(QMessageBox::No) << QList<QStringList>();
    }
    void tapOnThePersonsWithoutACourse()
    {
        QFETCH(int, answer);
        QFETCH(QList<QStringList>, endings);
        MessageBoxRecorder boxes({answer});
        fixture().click(button(KURSLOS)->sceneBoundingRect().center().toPoint());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, KURSLOS);
        QCOMPARE(fixture().endings, endings);
        AppFixture::runDeferredDeletes();
    }

    // Deleting asks once, and a second time when the data is temporary. A "No" to either question
    // keeps the persons, so the third row answers "Yes" first and is still expected to delete
    // nothing.
    void droppedPersonsWithoutACourseAreDeletedOnYes_data()
    {
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << false << QList<int>{QMessageBox::Yes} << true;
        QTest::newRow("no") << false << QList<int>{QMessageBox::No} << false;
        QTest::newRow("temporary data, no") << true << QList<int>{QMessageBox::Yes, QMessageBox::No} << false;
        QTest::newRow("temporary data, yes") << true << QList<int>{QMessageBox::Yes, QMessageBox::Yes} << true;
    }
    void droppedPersonsWithoutACourseAreDeletedOnYes()
    {
        QFETCH(bool, temporary);
        QFETCH(QList<int>, answers);
        QFETCH(bool, deleted);
        fixture().model()->setTemporary(temporary);
        MessageBoxRecorder boxes(answers);
        QSignalSpy listUpdate(kurse(), &AbstractApp::kursListUpdateNeeded);
        // Held in a QPointer because the handler of this button's own signal removes the button.
        QPointer<KursButton> dropped = button(KURSLOS);
        // The drop on the desk: the button's own signal leads to the deletion of every button.
        emit dropped->openButtonContext(dropped);
        QCOMPARE(boxes.count(), answers.size());
        QCOMPARE(boxes.at(0).title, QStringLiteral("Löschen"));
        QCOMPARE(fixture().model()->getPersonsWithoutKurs().isEmpty(), deleted);
        // The course list is announced only if something was really deleted; a refused question
        // must stay silent.
        QCOMPARE(listUpdate.count(), deleted ? 1 : 0);
        if (deleted) {
            QCOMPARE(kurse()->kursNameList(), (QStringList{"10a", "11b"}));
            QCOMPARE(kurse()->plusButtonItem()->pos(), fixture().model()->getAppIconPos(3));
            // Straight after the signal the button is hidden but still alive. It is the sender of
            // the signal being handled, so destroying it at once would pull the object away from
            // under its own call.
            QVERIFY(dropped && !dropped->isVisible());
        }
        AppFixture::runDeferredDeletes();
        // Only now may the object be gone, and after a "No" it has to be the same button as
        // before.
        QCOMPARE(dropped.isNull(), deleted);
    }

    // A right click on free space starts a new course under the placeholder "[neu]", one on a
    // button opens that course.
    void rightClickOpensTheEditor_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("kurs");
        QTest::newRow("free desk space") << QString() << "[neu]";
        QTest::newRow("a course") << "11b" << "11b";
    }
    void rightClickOpensTheEditor()
    {
        QFETCH(QString, on);
        QFETCH(QString, kurs);
        // The point (700, 500) must stay clear of buttons; if the fixture gets many more courses,
        // check that it still is.
        const QPointF pos = on.isEmpty() ? QPointF(700, 500) : button(on)->sceneBoundingRect().center();
        kurse()->sceneWasRightClicked(pos);
        QVERIFY(kurse()->openEditor());
        QCOMPARE(kurse()->openEditor()->getKursName(), kurs);
        QVERIFY(!kurse()->openEditor()->isModal());
        closeEditor();
    }

    // Tries both ways in, the signal and the direct call. An empty or unknown title is ignored
    // without an editor and without a message.
    void noEditorForACourseThatIsNotThere_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << "Latein 12";
    }
    void noEditorForACourseThatIsNotThere()
    {
        QFETCH(QString, kurs);
        MessageBoxRecorder boxes;
        emit kurse()->openContext(kurs);
        kurse()->vorfallOeffnen(kurs);
        QVERIFY(!kurse()->openEditor());
        QCOMPARE(boxes.count(), 0);
    }

    // Both ways of finishing the editor, apply and delete, must notice that the course has gone.
    void anEditorWhoseCourseWentWritesNothing_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("apply") << false;
        QTest::newRow("delete") << true;
    }
    // The editor holds a pending rename from 11b to 12c when 11b is deleted elsewhere. Finishing
    // it may neither create 12c nor touch the timetable; it reports the missing course once and
    // closes.
    void anEditorWhoseCourseWentWritesNothing()
    {
        QFETCH(bool, deleting);
        kurse()->vorfallOeffnen("11b");
        QPointer<VorfallEdit_KursVerwaltung> editor = kurse()->openEditor();
        QVERIFY(editor);
        auto* name = editor->findChild<QLineEdit*>("Name");
        name->setText("12c");
        // setText() does not send editingFinished, which Qt emits only for input by the user, so
        // the slot sends it to make the editor take over the name.
        emit name->editingFinished();
        // Another editor deleted the course meanwhile; its lessons went with it.
        MySchedModel* timetable = fixture().schedModel();
        QVERIFY(fixture().model()->deleteKurs("11b", true));
        // The timetable has one entry with no course. Its key is the empty title, so a write made
        // for a course that no longer exists could land on it; the list is kept here to compare it
        // afterwards.
        const QStringList withoutCourse = timetable->getTermineOfKurs(QString());
        QCOMPARE(withoutCourse.size(), 1);
        // Two answers are ready but only one may be used. If the editor went on to its own
        // question after the notice, the count would be 2.
        MessageBoxRecorder boxes({QMessageBox::Yes, QMessageBox::Yes});
        if (deleting)
            editor->vorfallLoeschen();
        else
            editor->vorfallUebernehmen();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Kurs nicht vorhanden"));
        QVERIFY(!fixture().model()->getKurse().contains("12c"));
        QVERIFY(timetable->getTermineOfKurs("12c").isEmpty());
        QCOMPARE(timetable->getTermineOfKurs(QString()), withoutCourse);
        AppFixture::runDeferredDeletes();
        QVERIFY(editor.isNull());
    }

    // The same point opens an editor when the buttons are shown, as rightClickOpensTheEditor()
    // checks; with the table on display it must not. Hiding the table has to bring the buttons and
    // the plus button back.
    void rightClickInTheTableDoesNothing()
    {
        kurse()->showTabelle();
        kurse()->sceneWasRightClicked(QPointF(700, 500));
        QVERIFY(!kurse()->openEditor());
        kurse()->hideTabelle();
        QVERIFY(kurse()->plusButtonItem()->isVisible());
        QVERIFY(button("10a")->isVisible());
    }

    // Creates a course through the plus button and checks the desk that follows. Accepting
    // replaces the App, so the checks on the layout have to be made on its successor.
    void anEditorsNewCourseIsOnTheRebuiltDesk()
    {
        fixture().click(kurse()->plusButtonItem()->sceneBoundingRect().center().toPoint());
        VorfallEdit_KursVerwaltung* editor = kurse()->openEditor();
        QVERIFY(editor);
        QSignalSpy listUpdate(kurse(), &AbstractApp::kursListUpdateNeeded);
        auto* name = editor->findChild<QLineEdit*>("Name");
        name->setText("05c");
        emit name->editingFinished();
        MessageBoxRecorder boxes({QMessageBox::Yes});
        editor->vorfallUebernehmen();
        QCOMPARE(boxes.count(), 1);
        // A new course without pupils goes to the course administration of the new course, which
        // shows it in its sorted place; the App it replaces builds nothing any more.
        QCOMPARE(fixture().endings, (QList<QStringList>{{"Kurse", "", "05c"}}));
        QCOMPARE(listUpdate.count(), 0);
        // Fetched again from the fixture, since the App that opened the editor is no longer the
        // current one. The cast is unchecked and relies on the ending compared above, which names
        // "Kurse".
        auto* successor = static_cast<App_KursVerwaltung*>(fixture().app());
        QCOMPARE(successor->kursNameList(), (QStringList{KURSLOS, "05c", "10a", "11b"}));
        // Four titles now stand before the plus button, which moves it to position 5.
        QCOMPARE(successor->plusButtonItem()->pos(), fixture().model()->getAppIconPos(5));
        AppFixture::runDeferredDeletes();
    }

    // The new title differs from the old one only in case, so it must be treated as a real rename.
    // The signal has to carry "10A"; with the old title the rest of the program would follow a
    // course that no longer exists.
    void renamingTheCurrentCourseFollowsTheNewTitle()
    {
        kurse()->vorfallOeffnen("10a");
        VorfallEdit_KursVerwaltung* editor = kurse()->openEditor();
        QSignalSpy change(kurse(), &AbstractApp::kursChangeSignal);
        auto* name = editor->findChild<QLineEdit*>("Name");
        name->setText("10A");
        emit name->editingFinished();
        editor->vorfallUebernehmen();
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.at(0).at(0).toString(), QStringLiteral("10A"));
        AppFixture::runDeferredDeletes();
    }

    // The table lists courses only, so the persons without one get no row. Column 3 holds the
    // notes and starts hidden, as do the lesson columns from 4 on, which one button switches on
    // and off.
    void tableShowsTheCoursesReadOnly()
    {
        kurse()->showTabelle();
        QCOMPARE(kurse()->getDisplayState(), QStringLiteral("Tabelle"));
        // Opening the table is enough to have the setting for the notes read "nein", which fits
        // the hidden column 3.
        QCOMPARE(fixture().prefs()->getValue("TabelleNotizenZeigen"), QStringLiteral("nein"));
        AppTabelle* view = kurse()->tableDisplay()->view();
        QSortFilterProxyModel* proxy = kurse()->tableProxy();
        QCOMPARE(proxy->rowCount(), 2);
        QCOMPARE(proxy->index(0, 0).data().toString(), QStringLiteral("10a"));
        QCOMPARE(proxy->index(1, 0).data().toString(), QStringLiteral("11b"));
        QVERIFY(!view->isColumnHidden(2));
        QVERIFY(view->isColumnHidden(3));
        // Makes sure that lesson columns exist before their visibility is tested.
        QVERIFY(proxy->columnCount() > 4);
        QVERIFY(view->isColumnHidden(4));
        QVERIFY(!(proxy->index(0, 0).flags() & Qt::ItemIsEditable));
        QVERIFY(!(proxy->index(0, 4).flags() & Qt::ItemIsEditable));
        ButtonItem* termine = kurse()->tableButton("tableTermineButton");
        QVERIFY(termine);
        kurse()->tableButtonClicked(termine);
        QVERIFY(!view->isColumnHidden(4));
        QVERIFY(!view->isColumnHidden(5));
        kurse()->tableButtonClicked(termine);
        QVERIFY(view->isColumnHidden(4));
    }

    // Writes the table to a file through the export button and reads it back. What is hidden is
    // not exported, so the lesson columns are switched on first, while the notes stay out.
    void exportReadBack()
    {
        kurse()->showTabelle();
        kurse()->tableButtonClicked(QStringLiteral("tableTermineButton"));
        const QString path = fixture().folder().filePath("kurse.xls");
        // Answers the file dialog with the path, and so has to be in place before the export
        // button is clicked.
        tafeltest::FileDialogRecorder chooser({path});
        kurse()->tableButtonClicked(QStringLiteral("xlsButton"));
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const QJsonArray cells = sheets.first().toObject().value("cells").toArray();
        // Each cell is itself an array with its value at index 1. A cell that does not exist reads
        // as an empty string, because out-of-range access in QJsonArray gives an undefined value
        // and not an error.
        auto at = [&cells](int r, int c) { return cells.at(r).toArray().at(c).toArray().at(1).toVariant().toString(); };
        // The header, a free row, the courses as the table sorts them.
        QCOMPARE(at(0, 0), QStringLiteral("Kursname"));
        // Column 3 of the file is column 4 of the table, shifted by the hidden notes.
        QCOMPARE(at(0, 3), QStringLiteral("Termin1"));
        QCOMPARE(at(2, 0), QStringLiteral("10a"));
        // The same two members that the button of 10a shows as "(2)".
        QCOMPARE(at(2, 1), QStringLiteral("2"));
        QCOMPARE(at(2, 2), QStringLiteral("2/0"));
        // Without the hidden notes: the first lesson follows.
        QCOMPARE(at(2, 3), QStringLiteral("Mo,08:00"));
        QCOMPARE(at(3, 0), QStringLiteral("11b"));
        QCOMPARE(at(3, 3), QString());
    }
};

TAFEL_TEST_MAIN(TestAppKursVerwaltung)
#include "tst_app_kursverwaltung.moc"
