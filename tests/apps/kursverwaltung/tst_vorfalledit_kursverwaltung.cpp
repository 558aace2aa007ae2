/*
 * Drives the editor that creates, renames, fills and deletes courses, and checks the stores, the
 * message boxes and the emitted signals afterwards. A test opens the editor on a course name or on
 * "[neu]", enters a name, may pick a mode for the source of the pupils, and then applies or
 * deletes. Recorders and seams stand in for message boxes, file dialogs and import windows, and
 * have to be in place before the step that would open one. The editor goes away through a deferred
 * deletion, so tests run the pending deletions before they check whether it is gone.
 */
#include "support/AppFixture.h"
#include "support/PupilExport.h"
#include "support/TestSupport.h"

#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "import/DateiImportFenster.h"
#include "import/GesamtlisteFenster.h"
#include "import/ImportModel.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyComboBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextDocument>

#include <functional>

using tafeltest::AppFixture;
using tafeltest::MessageBoxRecorder;

namespace {
// Marks a row in which the name field is left alone. An empty string cannot serve for this,
// because clearing the name is a case of its own.
const QString NoEdit = QStringLiteral("-");
} // namespace

class TestVorfallEditKursVerwaltung : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    // Turns null by itself once the editor is destroyed, which is how the tests recognise a closed
    // editor.
    QPointer<VorfallEdit_KursVerwaltung> m_editor;

    // The editor has no parent and is owned by the test: it either deletes itself on closing or is
    // deleted in cleanup. The name "[neu]" opens it for a new course.
    VorfallEdit_KursVerwaltung* open(const QString& kurs, bool ersterKurs = false)
    {
        m_editor = new VorfallEdit_KursVerwaltung(QString(), "Kurse", kurs, QString(), m_fixture->stores(), nullptr,
                                                  Qt::WindowFlags(), ersterKurs);
        // Not modal, so the editor does not block input to other windows while the test drives it.
        m_editor->setModal(false);
        m_editor->show();
        return m_editor;
    }
    // Setting the text from code does not emit editingFinished, as leaving the field would, so the
    // signal is sent by hand.
    void enterName(const QString& name)
    {
        auto* edit = m_editor->findChild<QLineEdit*>("Name");
        edit->setText(name);
        emit edit->editingFinished();
    }
    // The entry has to exist in the list: findText gives -1 for an unknown text, and that index
    // would clear the selection.
    void choose(const QString& key, const QString& entry)
    {
        auto* combo = m_editor->findChild<MyComboBox*>(key);
        combo->setCurrentIndex(combo->findText(entry));
    }
    QStringList membersOf(const QString& kurs) const { return m_fixture->model()->getPersonsOfKurs(kurs, false); }

private slots:
    void init()
    {
        m_fixture = std::make_unique<AppFixture>(AppFixture::Factory());
        QVERIFY(m_fixture->isReady());
    }
    void cleanup()
    {
        // The editor goes first because it was built on the fixture's stores. If it has already
        // closed, the pointer is null and the delete does nothing.
        delete m_editor.data();
        m_fixture.reset();
    }

    // The flag for the first course decides the title even when an existing course is opened. The
    // delete button depends on the course alone and is offered for 10a in both cases.
    void titles_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<bool>("ersterKurs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("loeschen");
        QTest::newRow("new") << "[neu]" << false << "Neuen Kurs anlegen" << false;
        QTest::newRow("existing") << "10a" << false << "'10a'' bearbeiten" << true;
        QTest::newRow("first, new") << "[neu]" << true << "Ersten Kurs anlegen." << false;
        QTest::newRow("first, existing") << "10a" << true << "Ersten Kurs anlegen." << true;
    }
    void titles()
    {
        QFETCH(QString, kurs);
        QFETCH(bool, ersterKurs);
        QFETCH(QString, title);
        QFETCH(bool, loeschen);
        open(kurs, ersterKurs);
        QCOMPARE(m_editor->windowTitle(), title);
        // The button is recognised by its text. If none carries it, shown stays false, so a
        // missing button counts the same as a hidden one.
        const auto loeschenButton = m_editor->findChildren<QPushButton*>();
        bool shown = false;
        for (QPushButton* b : loeschenButton)
            if (b->text() == QStringLiteral("Löschen"))
                shown = !b->isHidden();
        QCOMPARE(shown, loeschen);
        // The copy list never offers the edited course.
        auto* kopie = m_editor->findChild<MyComboBox*>("Kurskopie");
        QCOMPARE(kopie->findText(kurs), -1);
        // No mode has been chosen yet, so the list of courses to copy from is still hidden.
        QVERIFY(kopie->isHidden());
    }

    // A modus of -1 leaves the mode untouched, other numbers are positions in the mode list. The
    // answers are fed to the message boxes in turn, and boxes holds the expected titles. An empty
    // result skips the check of the members.
    void apply_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("kurse");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<bool>("closed");

        const QStringList before{"10a", "11b"};
        const QList<int> none;
        const QList<int> yes{QMessageBox::Yes};
        QTest::newRow("new, nothing entered") << "[neu]" << NoEdit << -1 << false << none
                                              << QStringList{"Keine Daten"} << before << "" << QStringList() << false;
        QTest::newRow("new, clash") << "[neu]" << "10a" << -1 << false << none << QStringList{"Name belegt"}
                                    << before << "" << QStringList() << false;
        // The name is checked before the copy is made: 10a keeps pupils 1 and 2 and is not
        // overwritten with 11b's pupil 2.
        QTest::newRow("new, clash with a copy chosen")
            << "[neu]" << "10a" << 2 << false << none << QStringList{"Name belegt"} << before << "10a"
            << QStringList{"1", "2"} << false;
        QTest::newRow("new, reserved global") << "[neu]" << "global" << -1 << false << none
                                              << QStringList{"Kursname nicht möglich"} << before << "" << QStringList()
                                              << false;
        // "[neu]" is the marker that opens the editor for a new course, so a course of that name
        // could not be opened for editing.
        QTest::newRow("new, reserved [neu]") << "[neu]" << "[neu]" << -1 << false << none
                                             << QStringList{"Kursname nicht möglich"} << before << "" << QStringList()
                                             << false;
        // The blank is not trimmed away; the name is refused as it stands.
        QTest::newRow("new, blanks around") << "[neu]" << " 7c" << -1 << false << none
                                            << QStringList{"Kursname nicht möglich"} << before << "" << QStringList()
                                            << false;
        QTest::newRow("new, without course of persons") << "[neu]" << KURSLOS << -1 << false << none
                                                        << QStringList{"Kursname nicht möglich"} << before << ""
                                                        << QStringList() << false;
        // Course names are case-sensitive, so "10A" can stand beside "10a". No mode is chosen, so
        // the editor asks whether an empty course is wanted, and Yes creates it without members.
        QTest::newRow("new, case differs, empty answered yes")
            << "[neu]" << "10A" << -1 << false << yes << QStringList{"Keine Schülerdaten"}
            << QStringList{"10A", "10a", "11b"} << "10A" << QStringList() << true;
        // Answering No leaves the course list unchanged and the editor open for another try.
        QTest::newRow("new, empty answered no") << "[neu]" << "7c" << -1 << false << QList<int>{QMessageBox::No}
                                                << QStringList{"Keine Schülerdaten"} << before << "" << QStringList()
                                                << false;
        // Choosing to enter pupils by hand makes the question about the empty course unnecessary,
        // although the course has no members yet.
        QTest::newRow("new, by hand") << "[neu]" << "7c" << 0 << false << none << QStringList()
                                      << QStringList{"10a", "11b", "7c"} << "7c" << QStringList() << true;
        // The new course receives the members of 11b, which is pupil 2.
        QTest::newRow("new, copy") << "[neu]" << "7c" << 2 << false << none << QStringList()
                                   << QStringList{"10a", "11b", "7c"} << "7c" << QStringList{"2"} << true;
        // The whole list (its seam) chooses pupil 2.
        QTest::newRow("new, overall list") << "[neu]" << "7c" << 1 << false << none << QStringList()
                                           << QStringList{"10a", "11b", "7c"} << "7c" << QStringList{"2"} << true;
        // The file mode without a chosen file is refused before the course is made.
        QTest::newRow("new, file") << "[neu]"
                                   << "7c" << 3 << false << none << QStringList{"Keine Datei gewählt"}
                                   << before << "" << QStringList() << false;
        // Applying without a change is accepted: the editor closes and still announces an update
        // once.
        QTest::newRow("existing, no change") << "10a" << NoEdit << -1 << false << none << QStringList() << before
                                             << "10a" << QStringList{"1", "2"} << true;
        // The taken name stops the whole step, so the chosen replacement does not touch the
        // members of 10a either.
        QTest::newRow("existing, rename clash with a copy chosen")
            << "10a" << "11b" << 2 << true << none << QStringList{"Name belegt"} << before << "10a"
            << QStringList{"1", "2"} << false;
        // An existing course needs a name, so clearing the field is refused with its own message.
        QTest::newRow("existing, rename to nothing") << "10a" << "" << -1 << false << none
                                                     << QStringList{"Kursname fehlt"} << before << "10a"
                                                     << QStringList{"1", "2"} << false;
        // The course's own old name is not a clash. The new spelling takes the place of the old
        // one, unlike the new course "10A" above, which is added beside it.
        QTest::newRow("existing, case-only rename") << "10a" << "10A" << -1 << false << none << QStringList()
                                                    << QStringList{"10A", "11b"} << "10A" << QStringList{"1", "2"}
                                                    << true;
        // Copying adds to the members: {1, 2} joined with 11b's {2} stays {1, 2}, with pupil 2 not
        // listed twice.
        QTest::newRow("existing, copy adding") << "10a" << NoEdit << 2 << false << none << QStringList() << before
                                               << "10a" << QStringList{"1", "2"} << true;
        // With the box ticked the old members go first, so pupil 1 is lost and {2} remains.
        QTest::newRow("existing, copy replacing") << "10a" << NoEdit << 2 << true << none << QStringList() << before
                                                  << "10a" << QStringList{"2"} << true;
        // 10a already has pupils, so the editor raises the question of the old course data. Here
        // pupil 1 stays in the course beside the chosen pupil 2.
        QTest::newRow("existing, overall list") << "10a" << NoEdit << 1 << false << none
                                                << QStringList{"Alte Kursdaten?"} << before << "10a"
                                                << QStringList{"1", "2"} << true;
    }
    // Runs one row: fill in the editor, apply once, then compare boxes, courses, members and
    // signals.
    void apply()
    {
        QFETCH(QString, kurs);
        QFETCH(QString, name);
        QFETCH(int, modus);
        QFETCH(bool, replace);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, kurse);
        QFETCH(QString, result);
        QFETCH(QStringList, members);
        QFETCH(bool, closed);
        open(kurs);
        if (name != NoEdit)
            enterName(name);
        if (modus >= 0)
            choose("Modus", m_editor->getModusListe().at(modus));
        // The list of courses and the tick box belong to the copy mode, so they are set after the
        // mode. The click toggles the box; rows without it add the members.
        if (modus == VorfallEdit_KursVerwaltung::KursKopieren) {
            choose("Kurskopie", "11b");
            if (replace)
                m_editor->findChild<QCheckBox*>("deleteCurrent")->click();
        }
        // Taken after the entries are made, so the comparison below covers just what applying
        // does. Words are stored in place of a bool to make a failed comparison readable.
        const QByteArray before = m_fixture->model()->isModified() ? "modified" : "unmodified";
        QSignalSpy updated(m_editor.data(), &VorfallEdit_KursVerwaltung::kurseUpdaten);
        QSignalSpy switched(m_editor.data(), &AbstractVorfallEdit::newApplication);
        MessageBoxRecorder recorder(answers);
        // Stands in for the window with the whole list and hands back pupil 2, so no real window
        // opens.
        tafeltest::Recorder<GesamtlisteFenster::Seam> wholeList({QStringList{"2"}});
        m_editor->vorfallUebernehmen();
        QStringList titles;
        for (const auto& shown : recorder.requests())
            titles << shown.title;
        // Compares the complete list, so an additional, missing or reordered box fails the row.
        QCOMPARE(titles, boxes);
        QCOMPARE(m_fixture->model()->getKurse(), kurse);
        if (!result.isEmpty())
            QCOMPARE(membersOf(result), members);
        // The whole list announces its change of the course once more, on its own.
        QCOMPARE(updated.count(), closed ? (modus == VorfallEdit_KursVerwaltung::Gesamtliste ? 2 : 1) : 0);
        if (!closed) {
            // A refused apply leaves the store as it was.
            QCOMPARE(QByteArray(m_fixture->model()->isModified() ? "modified" : "unmodified"), before);
            QCOMPARE(switched.count(), 0);
        }
        // Runs the deletion that closing has queued; before this the pointer could still be set
        // for a closed editor.
        AppFixture::runDeferredDeletes();
        QCOMPARE(m_editor.isNull(), closed);
    }

    // Which app opens next depends on how the course was made: an empty first course leads to
    // "Anwesenheit", an empty further one to "Kurse", and entry by hand to "Basisdaten".
    void aNewCourseAsksForItsApp_data()
    {
        QTest::addColumn<bool>("ersterKurs");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("appName");
        QTest::newRow("first course, empty") << true << -1 << "Anwesenheit";
        QTest::newRow("another course, empty") << false << -1 << "Kurse";
        QTest::newRow("by hand") << false << 0 << "Basisdaten";
    }
    void aNewCourseAsksForItsApp()
    {
        QFETCH(bool, ersterKurs);
        QFETCH(int, modus);
        QFETCH(QString, appName);
        open("[neu]", ersterKurs);
        enterName("7c");
        if (modus >= 0)
            choose("Modus", m_editor->getModusListe().at(modus));
        QSignalSpy switched(m_editor.data(), &AbstractVorfallEdit::newApplication);
        // The Yes is for the question about the empty course. The row with entry by hand raises no
        // box and leaves the answer unused.
        MessageBoxRecorder recorder({QMessageBox::Yes});
        m_editor->vorfallUebernehmen();
        QCOMPARE(switched.count(), 1);
        // The signal carries the app first, then an empty string, then the name of the new course.
        QCOMPARE(switched.at(0).at(0).toString(), appName);
        QCOMPARE(switched.at(0).at(1).toString(), QString());
        QCOMPARE(switched.at(0).at(2).toString(), QStringLiteral("7c"));
    }

    // The old name 10a is used in several places: the course list, the lesson, the note's file
    // name and the lesson's mark for that note. Renaming has to move them together, or the note
    // and the lesson would lose their course.
    void renameKeepsNoteTimetableAndMembers()
    {
        MyModel* model = m_fixture->model();
        QVERIFY(QDir().mkpath(model->getTextePath()));
        QFile note(model->getTextePath() + MyModel::kursNoteFileName("10a"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("<p>Klassenfahrt</p>");
        note.close();
        // Marks the note on lesson 1 of 10a. The mark is tied to the note's file name, which
        // itself depends on the course name.
        m_fixture->schedModel()->setTerminValue("1", "Notizen", "ja", "Filename", MyModel::kursNoteFileName("10a"));
        open("10a");
        QSignalSpy renamed(m_editor.data(), &VorfallEdit_KursVerwaltung::kursUmbenannt);
        enterName("10b");
        m_editor->vorfallUebernehmen();
        QCOMPARE(renamed.count(), 1);
        // The signal gives the old name first and the new one second.
        QCOMPARE(renamed.at(0).at(0).toString(), QStringLiteral("10a"));
        QCOMPARE(renamed.at(0).at(1).toString(), QStringLiteral("10b"));
        QCOMPARE(membersOf("10b"), (QStringList{"1", "2"}));
        QCOMPARE(m_fixture->schedModel()->getTerminValue("1", "Kursname"), QStringLiteral("10b"));
        // The lesson still marks the course's note, under its new name.
        QCOMPARE(m_fixture->schedModel()->getTerminValue("1", "Notizen", "Filename", MyModel::kursNoteFileName("10b")),
                 QStringLiteral("ja"));
        QTextDocument document;
        // Opening under the new file name shows that the file moved too; the plain text comparison
        // ignores the markup.
        QVERIFY(model->openTextFile(&document, MyModel::kursNoteFileName("10b"), false));
        QCOMPARE(document.toPlainText(), QStringLiteral("Klassenfahrt"));
    }

    // Picks an icon through the file dialog and applies without any other change.
    void iconIsStoredForACourseWithoutOne()
    {
        // 11b has no Icon element: the chosen icon must not be dropped.
        const QString source = m_fixture->folder().filePath("meinicon.png");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is no real picture; the test compares the stored name alone.
        file.write("png");
        file.close();
        open("11b");
        // Answers the file dialog with this path and so has to exist before the button is clicked.
        tafeltest::FileDialogRecorder chooser({source});
        m_editor->findChild<QPushButton*>("Icon")->click();
        m_editor->vorfallUebernehmen();
        // The stored value is the bare file name without its folder.
        QCOMPARE(m_fixture->model()->getMetaKursValue("11b", "Icon"), QStringLiteral("meinicon.png"));
    }

    void deleteAsksAndRemovesCourseAndLessons_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }
    // The question comes up whatever the answer is. Yes removes the course, leaves lesson 1
    // without a readable course name and closes the editor; No keeps all three as they were.
    void deleteAsksAndRemovesCourseAndLessons()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        open("10a");
        MessageBoxRecorder recorder({answer});
        m_editor->vorfallLoeschen();
        QCOMPARE(recorder.count(), 1);
        QCOMPARE(recorder.last().title, QStringLiteral("10a endgültig löschen"));
        QCOMPARE(m_fixture->model()->getKurse().contains("10a"), !deleted);
        QCOMPARE(m_fixture->schedModel()->getTerminValue("1", "Kursname").isEmpty(), deleted);
        AppFixture::runDeferredDeletes();
        QCOMPARE(m_editor.isNull(), deleted);
    }

    // A request to close can arrive while applying is still running further up the call stack. The
    // editor must then stay alive until that call returns, or it would go on working in a
    // destroyed object.
    void closingFromAWindowOfApplyWaitsForApply()
    {
        open("[neu]");
        enterName("7c");
        choose("Modus", m_editor->getModusListe().at(VorfallEdit_KursVerwaltung::VonHand));
        // Starts as false, so the test also fails if the signal does not arrive.
        bool aliveInside = false;
        // What an import window's isBeingClosed does inside apply, its modal loop running the
        // deletions handed over meanwhile.
        connect(m_editor.data(), &AbstractVorfallEdit::newApplication, this, [this, &aliveInside]() {
            // Asks for closing and at once runs the queued deletions. If the request had queued
            // the deletion right away, the editor would be gone here, in the middle of its own
            // apply.
            m_editor->requestClose();
            AppFixture::runDeferredDeletes();
            aliveInside = !m_editor.isNull() && m_editor->isApplying();
        });
        m_editor->vorfallUebernehmen();
        QVERIFY(aliveInside);
        // The postponed close is carried out after apply has returned, so the next run of
        // deletions removes the editor.
        AppFixture::runDeferredDeletes();
        QVERIFY(m_editor.isNull());
    }

    void closingTheImportWindowClosesTheEditor_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("title bar") << false;
        QTest::newRow("Escape") << true;
    }
    // Uses the real import window with a file that holds one pupil for the existing course 10a.
    // Closing that window has to end the editor as well, whichever way it is closed.
    void closingTheImportWindowClosesTheEditor()
    {
        QFETCH(bool, byEscape);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(tafeltest::encoded(tafeltest::exportText({tafeltest::Pupil{"Neu", "Carla", "10a"}}), "UTF-8"));
        csv.close();

        open("10a");
        choose("Modus", m_editor->getModusListe().at(VorfallEdit_KursVerwaltung::DateiImport));
        {
            // The inner block limits the recorder to this one file choice.
            tafeltest::FileDialogRecorder chooser({path});
            QTest::mouseClick(m_editor->findChild<QPushButton*>("Fileimport"), Qt::LeftButton);
        }
        QSignalSpy updates(m_editor.data(), &VorfallEdit_KursVerwaltung::kurseUpdaten);
        // Lets the import window really open, so there is something for the timer below to close.
        tafeltest::RealDialogs<DateiImportFenster::Seam> realWindow;
        MessageBoxRecorder boxes;
        bool shown = false;
        // The teacher closes the import window through its title bar or with Escape once it
        // shows; reading the file lets events through before the window exists.
        std::function<void()> closeWhenShown;
        // Looks through the top-level windows and starts itself again with a zero timer until the
        // import window is visible, then closes it and stops. It is declared beforehand because
        // the lambda refers to itself by reference.
        closeWhenShown = [&] {
            for (QWidget* each : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<DateiImportFenster*>(each))
                    if (window->isVisible()) {
                        // Recorded before the window is closed, so the test can tell that the
                        // window really appeared.
                        shown = true;
                        if (byEscape)
                            QTest::keyClick(window, Qt::Key_Escape);
                        else
                            window->close();
                        return;
                    }
            QTimer::singleShot(0, this, closeWhenShown);
        };
        // Has to be started before the click on Ok: the click does not return until the window's
        // modal loop has ended, so nothing after it could close the window.
        QTimer::singleShot(0, this, closeWhenShown);
        QPushButton* ok = nullptr;
        for (QPushButton* each : m_editor->findChildren<QPushButton*>())
            if (each->text() == QStringLiteral("Ok"))
                ok = each;
        // A mouse click on a disabled button has no effect, so this is checked first.
        QVERIFY(ok && ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(updates.count() >= 1);
        AppFixture::runDeferredDeletes();
        QVERIFY(m_editor.isNull());
    }

    // Both rows enter a name that differs from the existing courses, so a change made too early
    // would show in the course list.
    void aFileThatIsNoExportChangesNothing_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("kurse");
        QTest::newRow("new course") << "[neu]"
                                    << "7c" << QStringList{"10a", "11b", "7c"};
        QTest::newRow("existing course renamed") << "10a"
                                                 << "10b" << QStringList{"10b", "11b"};
    }
    // Applies twice in the same editor: first with a file of the wrong format, which must leave
    // everything alone, then with a proper export, which must go through. This shows that a
    // refused file does not block a later attempt.
    void aFileThatIsNoExportChangesNothing()
    {
        QFETCH(QString, kurs);
        QFETCH(QString, name);
        QFETCH(QStringList, kurse);
        QTemporaryDir dir;
        // Gives the full path, or an empty string if opening failed or fewer bytes were written
        // than asked; the check below stops the test in that case.
        const auto write = [&dir](const QString& fileName, const QByteArray& bytes) {
            QFile file(dir.filePath(fileName));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return QString();
            return file.fileName();
        };
        // The file has the right ending and separators but not the layout of an export, so its
        // content decides.
        const QString wrong = write(QStringLiteral("notizen.csv"), "Einkaufsliste;Milch;Brot\r\n");
        const QString export_ = write(
            QStringLiteral("export.csv"),
            tafeltest::encoded(tafeltest::exportText({tafeltest::Pupil{"Neu", "Carla", "7c"}}), "UTF-8"));
        QVERIFY(!wrong.isEmpty() && !export_.isEmpty());
        const QStringList before = m_fixture->model()->getKurse();
        const QStringList members = membersOf(QStringLiteral("10a"));

        open(kurs);
        enterName(name);
        choose("Modus", m_editor->getModusListe().at(VorfallEdit_KursVerwaltung::DateiImport));
        QPushButton* ok = nullptr;
        for (QPushButton* each : m_editor->findChildren<QPushButton*>())
            if (each->text() == QStringLiteral("Ok"))
                ok = each;
        QVERIFY(ok);
        // The recorder lives for one click, so each call supplies its own path.
        const auto chooseFile = [this](const QString& path) {
            tafeltest::FileDialogRecorder chooser({path});
            QTest::mouseClick(m_editor->findChild<QPushButton*>("Fileimport"), Qt::LeftButton);
        };
        chooseFile(wrong);
        // Choosing the file does not check it yet: Ok stays enabled and the format is judged on
        // applying.
        QVERIFY(ok->isEnabled());
        // The import window, as its seam sees the course and the table it would show.
        QStringList windows;
        // Replaces the import window and notes the course name and the number of rows it is given.
        // The handler holds a reference to the local list, so it has to be taken out again before
        // the test ends.
        DateiImportFenster::Seam::set([&windows](const DateiImportFenster::Request& request) {
            windows.append(request.kursName + QStringLiteral(": ") +
                           QString::number(request.importModel->rowCount()));
            return 0;
        });
        {
            MessageBoxRecorder boxes;
            QTest::mouseClick(ok, Qt::LeftButton);
            QStringList titles;
            for (const auto& shown : boxes.requests())
                titles << shown.title;
            // The wrong format is reported first, then the failure of the import as a whole.
            QCOMPARE(titles, (QStringList{"Abbruch - Dateiformat falsch", "Fehler beim Datenimport"}));
        }
        // Nothing changed: no course made or renamed, no window, the editor still open.
        QCOMPARE(m_fixture->model()->getKurse(), before);
        QCOMPARE(membersOf(QStringLiteral("10a")), members);
        QCOMPARE(windows, QStringList());
        // Runs any queued deletion, so a close that was only pending would be noticed by the next
        // check.
        AppFixture::runDeferredDeletes();
        QVERIFY(!m_editor.isNull());
        QVERIFY(m_editor->isVisible());

        // Another file, and the course is made for it.
        chooseFile(export_);
        {
            MessageBoxRecorder boxes;
            QTest::mouseClick(ok, Qt::LeftButton);
            QCOMPARE(boxes.count(), 0);
        }
        // Puts back the handler for unexpected windows, as the one above refers to a local list.
        DateiImportFenster::Seam::set(tafeltest::unexpectedDialog<DateiImportFenster::Seam>);
        // One window for two attempts: the refused file opened none. It already carries the new
        // name and holds one row for the single pupil, for example "7c: 1" or "10b: 1".
        QCOMPARE(windows, QStringList{name + QStringLiteral(": 1")});
        QCOMPARE(m_fixture->model()->getKurse(), kurse);
    }

    void theFileModeWithoutFileSaysWhatIsMissing()
    {
        open("[neu]");
        enterName("7c");
        choose("Modus", m_editor->getModusListe().at(VorfallEdit_KursVerwaltung::DateiImport));
        MessageBoxRecorder boxes;
        m_editor->vorfallUebernehmen();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Keine Datei gewählt"));
        // The text names the mode and the field to use, and says that nothing was changed, which
        // the next check confirms for the course list.
        QCOMPARE(
            boxes.last().text,
            QStringLiteral("Für „Aus Datei importieren“ wählen Sie bitte unter „SchILD-Export wählen:“ die "
                           "Datei, aus der die Schülerinnen und Schüler übernommen werden sollen. Es wurde "
                           "nichts geändert."));
        QVERIFY(!m_fixture->model()->getKurse().contains(QStringLiteral("7c")));
    }

    // The counterpart to closing during apply: with no apply running, the request takes effect
    // with the next run of deletions.
    void closingOutsideApplyClosesAtOnce()
    {
        open("10a");
        m_editor->requestClose();
        AppFixture::runDeferredDeletes();
        QVERIFY(m_editor.isNull());
    }
};

// As the class is declared in this source file, its generated moc code is included after it.
TAFEL_TEST_MAIN(TestVorfallEditKursVerwaltung)
#include "tst_vorfalledit_kursverwaltung.moc"
