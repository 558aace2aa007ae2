/*
 * Qt tests that drive a main window through autosave, crash recovery, restoring a backup set,
 * changing the key and long runs, and judge the outcome by files, message boxes and timer state. A
 * test usually prepares files in the fixture's folder, starts the window, makes changes through
 * the fixture and triggers the operation. The crash cases then destroy the window and start
 * another in the same folder, so what survives must come from disk. Operation notes written before
 * the start are met by the start itself, the one written afterwards by the restore. Ends are
 * reported through the event loop, so the order of waiting and processing events matters
 * throughout.
 */
#include "support/MainWindowFixture.h"
#include "support/OperationNote.h"

#include "app/MainWindow.h"
#include "model/Clock.h"
#include "model/FileTransaction.h"
#include "model/KeyChange.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/KeyChangeRun.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/LongRunGuard.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

#include "settings/SettingsTabWidget.h"
#include "ui_SettingsTabWidget.h"

#include <limits>
#include <memory>

using tafeltest::Backups;
using tafeltest::Cancel;
using tafeltest::Daten;
using tafeltest::No;
using tafeltest::Prefix;
using tafeltest::StartedWindow;
using tafeltest::Yes;

// Qt Test runs init() and cleanup() around each test and around each row of a _data table, so no
// window or folder content passes from one row to the next. The slots named with _data only fill
// the table for the slot of the same name without it.
class TestMainWindowAutosave : public QObject
{
    Q_OBJECT

private slots:
    // The window is not started here. Each test calls m->start() itself, which leaves room to put
    // backup sets, operation notes, message hooks or faults in place before the start-up code
    // runs.
    void init() { m = std::make_unique<StartedWindow>(); }
    void cleanup() { m.reset(); }

    void autosaveInterval();
    void autosaveWritesOncePerChange();
    void autosaveIsEncipheredLikeTheDataFile();
    void saveRetiresTheAutosave();
    void recoveryQuestionNamesTheAutosaveTime();
    void recoveryOffersOnlyWhatIsNewerThanTheDataFolder_data();
    void recoveryOffersOnlyWhatIsNewerThanTheDataFolder();
    void failedAutosaveWarnsOnceWithoutReentering();
    void autosaveIsArmedAgainForTheRegularData();
    void restoreKeepsTheCurrentDataOnFailure_data();
    void restoreKeepsTheCurrentDataOnFailure();
    void decliningTheSafetyQuestionChangesNothing();
    void restoreReplacesDataAndNotes_data();
    void restoreReplacesDataAndNotes();
    void restoreThatCouldNotGoBackIsFinishedAtTheNextStart();
    void restoreRefusedWhileAnotherOperationIsUnfinished();
    void operationCutOffBeforeAFileWasReplacedIsUndone_data();
    void operationCutOffBeforeAFileWasReplacedIsUndone();
    void keyChangeKeepsTheUnsavedWorkRecoverable_data();
    void keyChangeKeepsTheUnsavedWorkRecoverable();
    void unfinishedKeyChangeOfAnotherFolderIsLeftAndNamed();
    void unfinishedKeyChangeIsFinishedUnderItsProgressDialog();
    void unfinishedKeyChangeThatCannotBeFinishedIsToldOnce();
    void aLongRunHoldsBackSaveAutosaveAndClose();
    void autosaveTimerThatFiredInALongRunIsArmedAgain();
    void restoreRunsAlone();

private:
    // The key of the data entered in the settings and applied, as the teacher does it.
    void applyKey(quint64 key);
    // An autosave of the changes so far, written and reported.
    void autosaveNow();
    // A new window in the same program folder after the last one ended without closing, as after
    // a crash; its boxes are recorded, the recovery question answered with answer.
    bool restartAfterCrash(int answer);

    // Owns the fixture, and through it the window. restartAfterCrash() replaces m->window, so a
    // model pointer taken before it, such as rooms or timetable, must not be used afterwards;
    // fetch it again from the new window.
    std::unique_ptr<StartedWindow> m;
    // Filled only by hooks that the tests install themselves; tests without such a hook read
    // m->boxes. An index found in m_titles fits m_texts only where the hook appends to both, and
    // some hooks record titles alone.
    QStringList m_titles;
    QStringList m_texts;
};

void TestMainWindowAutosave::autosaveNow()
{
    // The argument false asks for an autosave outside the timer's chain. The wait must come before
    // the events are processed: the other way round, the loop could run before the write has
    // ended, and the report would still be outstanding when the caller goes on.
    m->window->saveBackup(false);
    m->window->waitForAutosave();
    QCoreApplication::processEvents(); // the end is reported through the event loop
}

bool TestMainWindowAutosave::restartAfterCrash(int answer)
{
    // Destroyed first, because assigning the new window directly would construct it while the old
    // one still lives. No close is sent, so the old window gets no chance to ask about unsaved
    // data or to save them.
    m->window.reset();
    m->window = std::make_unique<MainWindow>();
    m->window->resize(1280, 800);
    m_titles.clear();
    m_texts.clear();
    // The hook stays installed after this function returns, so answer is captured by value. Boxes
    // other than the recovery question are recorded and get 0.
    MyMessageBox::setTestHook([this, answer](const MyMessageBox::Shown& shown) {
        m_titles.append(shown.title);
        m_texts.append(shown.text);
        return shown.title == QLatin1String("Nicht gespeichert") ? answer : 0;
    });
    // The state a crash leaves behind is passed in as a preference. It does not force the recovery
    // question by itself: the recovery table below has rows that restart this way and expect no
    // question.
    return m->start({{"SaveState", "unsaved"}});
}

void TestMainWindowAutosave::autosaveInterval()
{
    // The start-up arms the autosave with the interval of the preference.
    QVERIFY(m->start({{"AutoSave", "5"}}));
    QVERIFY(m->window->autosaveTimer()->isActive());
    // The preference counts minutes and the timer milliseconds: 5 * 60 * 1000 = 300000.
    QCOMPARE(m->window->autosaveTimer()->interval(), 300000);
    QVERIFY(m->window->autosaveTimer()->isSingleShot());
    // An expected 0 means that no timer may run. Empty falls back to two minutes, 120000 ms;
    // "nein", zero and a negative number switch the autosave off. 99999999 minutes would be
    // 5999999940000 ms, far above the largest int, 2147483647, so the interval has to stop at that
    // limit and not wrap round.
    const QList<QPair<QString, int>> table{{"", 120000}, {"5", 300000}, {"nein", 0},
                                           {"0", 0},     {"-2", 0},     {"99999999", std::numeric_limits<int>::max()}};
    for (const auto& row : table) {
        // As the settings dialog does it: stop, then start.
        m->window->preferences()->setValue(QStringLiteral("AutoSave"), row.first);
        m->window->stopAutoSaveTimer();
        QVERIFY(!m->window->autosaveTimer()->isActive());
        m->window->startAutoSaveTimer();
        QVERIFY2(m->window->autosaveTimer()->isActive() == (row.second > 0), qPrintable(row.first));
        // The interval is compared only for a running timer; for the rows that switch it off,
        // being inactive is the whole expectation.
        if (row.second > 0)
            QCOMPARE(m->window->autosaveTimer()->interval(), row.second);
    }
}

void TestMainWindowAutosave::autosaveWritesOncePerChange()
{
    QVERIFY(m->start());
    // The order of the paths matters: index 0 is the autosave of the main data, index 1 that of
    // the room list. The tests below rely on it when they look for a course name in the first
    // file.
    const QStringList paths = m->window->autosavePaths();
    // The event is delivered by hand, so the test does not depend on a window system really moving
    // the focus. sendEvent() is synchronous and does not take ownership, so one event on the stack
    // can be sent repeatedly and the write count read straight after.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(m->window.get(), &activation);
    m->window->saveBackup();
    QCOMPARE(m->window->autosaveWriteCount(), 0);
    QVERIFY(!QFileInfo::exists(paths.at(0)));
    // The timer's autosave keeps the chain going without changes too.
    QVERIFY(m->window->autosaveTimer()->isActive());

    QVERIFY(m->change());
    // Two activation changes and a timer call ask for the same change before the end of the first
    // write has been reported. Together they may cost one write only.
    QApplication::sendEvent(m->window.get(), &activation);
    QApplication::sendEvent(m->window.get(), &activation);
    m->window->saveBackup();
    m->window->waitForAutosave();
    QCoreApplication::processEvents(); // the end is reported through the event loop
    QCOMPARE(m->window->autosaveWriteCount(), 1);
    for (const QString& path : paths)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(m->file(paths.at(0)).contains("Neu 1"));
    // The autosave does not count as saved: the next start offers the recovery.
    QVERIFY(m->window->preferences()->isUnsaved());

    QVERIFY(m->change());
    QApplication::sendEvent(m->window.get(), &activation);
    m->window->waitForAutosave();
    QCoreApplication::processEvents(); // the end is reported through the event loop
    QCOMPARE(m->window->autosaveWriteCount(), 2);
    QVERIFY(m->file(paths.at(0)).contains("Neu 2"));

    // A write that has ended but is not reported yet is no reason to write the same state again.
    QVERIFY(m->change());
    m->window->saveBackup(false);
    // After this wait the write is over but its report is still queued, so the window has not yet
    // heard of its success. The activation change falls into that gap; the count must stay at 3
    // there, and again once the report has been delivered.
    m->window->waitForAutosave();
    QApplication::sendEvent(m->window.get(), &activation);
    QCOMPARE(m->window->autosaveWriteCount(), 3);
    QCoreApplication::processEvents();
    QApplication::sendEvent(m->window.get(), &activation);
    QCOMPARE(m->window->autosaveWriteCount(), 3);

    // "nein" leaves activation changes alone.
    m->window->preferences()->setValue(QStringLiteral("AutoSaveBeiDeaktivierung"), QStringLiteral("nein"));
    QVERIFY(m->change());
    QApplication::sendEvent(m->window.get(), &activation);
    QCOMPARE(m->window->autosaveWriteCount(), 3);
}

void TestMainWindowAutosave::autosaveIsEncipheredLikeTheDataFile()
{
    const quint64 key = 0x0123456789abcdefULL;
    QVERIFY(m->start());
    m->window->mainModel()->setKey(key);
    QVERIFY(m->change());
    m->window->saveBackup(false);
    m->window->waitForAutosave();
    const QByteArray autosave = m->file(m->window->autosavePaths().at(0));
    // The three checks need each other. Missing plain text alone could be a damaged file, and
    // reading back with the right key alone would also pass if the key were ignored; the attempt
    // with a different key rules that out.
    QVERIFY(!autosave.contains("schoolxbel"));
    QVERIFY(StartedWindow::readsBack(autosave, key));
    QVERIFY(!StartedWindow::readsBack(autosave, 0x1111111111111111ULL));
    QCOMPARE(m->file(m->window->autosavePaths().at(1)), m->window->rooms()->fileContent().bytes(nullptr));
}

void TestMainWindowAutosave::saveRetiresTheAutosave()
{
    QVERIFY(m->start());
    QVERIFY(m->change());
    // No wait follows, so save() may meet this autosave while it is still being written. The files
    // must be gone afterwards all the same: an autosave finishing late must not leave files behind
    // that the save has already retired.
    m->window->saveBackup(false);
    QVERIFY(m->window->save());
    for (const QString& path : m->window->autosavePaths())
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    // Nothing changed since the save: nothing to autosave.
    m->window->saveBackup(false);
    // The one write is the autosave from before the save. A count of 2 would mean that the data
    // just saved were taken for changed.
    QCOMPARE(m->window->autosaveWriteCount(), 1);
}

void TestMainWindowAutosave::recoveryQuestionNamesTheAutosaveTime()
{
    QVERIFY(m->start());
    // The clock is set before the change and its autosave, then moved on by three days before the
    // restart. The question has to name 13.03., 14:05, the time of the autosave, and not 16.03.,
    // 09:30, the time of the new start.
    Clock::setFixed(QDateTime(QDate(2026, 3, 13), QTime(14, 5)));
    QVERIFY(m->change());
    autosaveNow();
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30)));
    QVERIFY(restartAfterCrash(No));
    QCOMPARE(m_titles.value(0), QStringLiteral("Nicht gespeichert"));
    QVERIFY2(m_texts.value(0).contains(
                 QStringLiteral("Die automatische Sicherung stammt vom 13.03.2026, 14:05 Uhr.")),
             qPrintable(m_texts.value(0)));
}

void TestMainWindowAutosave::recoveryOffersOnlyWhatIsNewerThanTheDataFolder_data()
{
    // The text in crash steers the branches of the test by comparison, so it must match the
    // literals there exactly. asked tells whether the recovery question is expected, laterCourse
    // whether the course added after the autosave survives.
    QTest::addColumn<QString>("crash");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("laterCourse");
    QTest::newRow("before the save") << "before the save" << true << false;
    // The mixed case. The main data file already holds Neu 1 and Neu 2, while the autosave has
    // only Neu 1 but also the one copy of the room name. The question must come, and answering Yes
    // must take the room name from the autosave without letting its older main data replace the
    // newer file.
    QTest::newRow("right after the main data file was replaced")
        << "after the main data file" << true << true;
    QTest::newRow("after the three data files were replaced") << "after the data files" << false << true;
    QTest::newRow("without any autosave") << "without an autosave" << false << false;
}

void TestMainWindowAutosave::recoveryOffersOnlyWhatIsNewerThanTheDataFolder()
{
    QFETCH(QString, crash);
    QFETCH(bool, asked);
    QFETCH(bool, laterCourse);
    // A course and a room name go into the autosave; then one more course, and the save begins.
    QVERIFY(m->start());
    MyRoomModel* rooms = m->window->rooms();
    const QString room = rooms->getRaumIds().value(0);
    QVERIFY(m->change());
    QVERIFY(rooms->setRaumValue(room, QStringLiteral("Name"), QStringLiteral("Nur in der Sicherung")));
    if (crash != QLatin1String("without an autosave"))
        autosaveNow();
    QVERIFY(m->change());
    const QString daten = m->folder.filePath(Daten);
    // The parts of a save are called one by one so that the crash can fall between them. A call of
    // save() would run through to the end and retire the autosave, leaving nothing to decide at
    // the next start.
    if (crash != QLatin1String("before the save") && crash != QLatin1String("without an autosave"))
        QVERIFY(m->window->saveDataFileAs(daten + QStringLiteral("hauptdaten.xmld"), true));
    if (crash == QLatin1String("after the data files")) {
        QVERIFY(m->window->saveRoomsAs(daten + QStringLiteral("raumliste.xmlr")));
        QVERIFY(m->window->saveSchedAs(daten + QStringLiteral("stundenplan.xmlt")));
    }

    QVERIFY(restartAfterCrash(Yes));
    QCOMPARE(m_titles.contains(QStringLiteral("Nicht gespeichert")), asked);
    for (const QString& title :
         {QStringLiteral("Dateifehler"), QStringLiteral("Wiederherstellen nicht möglich")})
        QVERIFY2(!m_titles.contains(title), qPrintable(m_titles.join(QLatin1Char('|'))));
    // What a data file held is never lost for an older autosave, nor what only the autosave held.
    const QStringList kurse = m->window->mainModel()->getKurse();
    // Neu 1 was in the autosave, and in the main data file too where that was written, so it is
    // lost only when neither exists. Neu 2 came after the autosave and lives on only if the main
    // data file was replaced before the crash.
    QCOMPARE(kurse.contains(QStringLiteral("Neu 1")), crash != QLatin1String("without an autosave"));
    QCOMPARE(kurse.contains(QStringLiteral("Neu 2")), laterCourse);
    QCOMPARE(m->window->rooms()->getRaumValue(room, QStringLiteral("Name")) ==
                 QLatin1String("Nur in der Sicherung"),
             crash != QLatin1String("without an autosave"));
    // And the next save keeps it.
    QVERIFY(m->window->save());
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")).contains("Neu 2"), laterCourse);
}

void TestMainWindowAutosave::failedAutosaveWarnsOnceWithoutReentering()
{
    QVERIFY(m->start());
    // With the first autosave path blocked, the write of the main data fails while the other files
    // can still be written.
    m->block(m->window->autosavePaths().at(0));
    MainWindow* window = m->window.get();
    // Starts at -1 so that a hook that never ran cannot be mistaken for a count taken inside the
    // box.
    int writesDuringBox = -1;
    // This hook adds to m->boxes.titles itself, since the waits below look there. It asks for
    // autosaves while the warning is still open: if one of them started a write, that would fail
    // too and open a box within the box.
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        m->boxes.titles.append(shown.title);
        // A box deactivates the window.
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(window, &activation);
        window->saveBackup(false);
        writesDuringBox = window->autosaveWriteCount();
        return 0;
    });
    QVERIFY(m->change());
    m->window->saveBackup(false);
    // The failure arrives through the event loop, so the box is waited for. The limit only bounds
    // a hang and is not an expected duration.
    QTRY_VERIFY_WITH_TIMEOUT(!m->boxes.titles.isEmpty(), tafeltest::HangLimitMs);
    QVERIFY2(m->boxes.titles == QStringList{QStringLiteral("XMLD speichern")}, qPrintable(m->boxes.titles.join("|")));
    // Checked before the retry below, because the second warning runs the hook again and
    // overwrites the value.
    QCOMPARE(writesDuringBox, 1);
    // The same state is not tried again by activation changes, which would bring the box back.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window, &activation);
    QCOMPARE(m->window->autosaveWriteCount(), 1);
    // The timer tries again; a new change is tried again.
    m->window->saveBackup(true);
    // The second attempt fails as well and brings its own box, so there are two writes and two
    // titles. The limit of one warning applies to an attempt, not to the life of the window.
    QCOMPARE(m->window->autosaveWriteCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m->boxes.titles.size(), 2, tafeltest::HangLimitMs);
    // The other two files were written.
    QVERIFY(QFileInfo::exists(m->window->autosavePaths().at(1)));
}

void TestMainWindowAutosave::autosaveIsArmedAgainForTheRegularData()
{
    QVERIFY(m->start());
    QVERIFY(m->window->autosaveTimer()->isActive());
    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), No);
    m->window->beispielSetOeffnen();
    // While temporary data are open, a timeout ends the chain.
    m->window->autosaveTimer()->start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!m->window->autosaveTimer()->isActive(), tafeltest::HangLimitMs);
    m->window->zurueckDataOeffnen();
    QVERIFY(!m->window->mainModel()->isTemporary());
    QVERIFY(m->window->autosaveTimer()->isActive());
    QCOMPARE(m->window->autosaveTimer()->interval(), 120000);
}

void TestMainWindowAutosave::restoreKeepsTheCurrentDataOnFailure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the set lacks a file") << "missing";
    QTest::newRow("a data file cannot be replaced") << "blocked";
}

void TestMainWindowAutosave::restoreKeepsTheCurrentDataOnFailure()
{
    QFETCH(QString, fault);
    // A set is a name prefix, not a folder. The main data become
    // backups/20260301-080000-hauptdaten.xmld, and the notes lie in the folder
    // backups/20260301-080000-.texte/.
    const QString set = QStringLiteral("backups/20260301-080000-");
    m->folder.copyData(QStringLiteral("beispieldaten/"), set);
    m->folder.writeFile(set + QStringLiteral(".texte/alt.htm"), "alt");
    m->folder.writeFile(Daten + QStringLiteral("texte/jetzt.htm"), "jetzt");
    QVERIFY(m->start());
    // Neu 1 is saved to the data folder; Neu 2, added below, exists only in memory and in the
    // autosave. The two can thus be checked separately after the failure: the file must still be
    // the saved one, the window must still hold the unsaved course.
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    // A change not saved yet, and its autosave.
    QVERIFY(m->change());
    autosaveNow();
    // The fault comes after the save and the autosave, since a timetable blocked earlier would
    // already disturb that save. One row breaks the source, by removing a file from the set, the
    // other the target in the data folder.
    if (fault == QLatin1String("missing"))
        QVERIFY(QFile::remove(m->folder.filePath(set + QStringLiteral("stundenplan.xmlt"))));
    else
        m->block(Daten + QStringLiteral("stundenplan.xmlt"));
    const QByteArray data = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    const QByteArray rooms = m->file(Daten + QStringLiteral("raumliste.xmlr"));
    // Should the safety copy fail, Yes lets the restore go on, so that it reaches the fault this
    // test is about. The next test answers No to the same question.
    m->boxes.answer(QStringLiteral("Sicherung nicht erfolgreich"), Yes);
    m->window->loadBackupSlot(m->folder.filePath(set));
    // The title is searched for and the list not compared whole, because the question about the
    // safety copy may have come before it.
    const int failure = m->boxes.titles.indexOf(QStringLiteral("Fehler beim Backup!"));
    QVERIFY(failure >= 0);
    QVERIFY(m->boxes.texts.at(failure).contains(QStringLiteral("Ihre bisherigen Daten bleiben unverändert")));
    QVERIFY(!m->boxes.titles.contains(QStringLiteral("Backup erfolgreich geladen")));
    // The program goes on with its data: the change is still there and unsaved, its autosave kept.
    QVERIFY(m->window->isVisible());
    QVERIFY(m->window->mainModel()->isModified());
    QVERIFY(m->window->mainModel()->getKurse().contains(QStringLiteral("Neu 2")));
    QVERIFY(m->window->preferences()->isUnsaved());
    QVERIFY(m->file(m->window->autosavePaths().at(0)).contains("Neu 2"));
    QVERIFY(m->window->autosaveTimer()->isActive());
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), data);
    QCOMPARE(m->file(Daten + QStringLiteral("raumliste.xmlr")), rooms);
    // The notes stay as they were, and the safety set holds the current data.
    QCOMPARE(m->file(Daten + QStringLiteral("texte/jetzt.htm")), QByteArray("jetzt"));
    QVERIFY(!QFileInfo::exists(m->folder.filePath(Daten + QStringLiteral("texte/alt.htm"))));
    // The safety set is a copy of the file on disk, with Neu 1. The unsaved Neu 2 is not in it,
    // which is why the autosave has to outlive the failed restore.
    QCOMPARE(m->file(Prefix + QStringLiteral("hauptdaten.xmld")), data);
    QVERIFY(QFileInfo::exists(m->folder.filePath(set + QStringLiteral("hauptdaten.xmld"))));
}

void TestMainWindowAutosave::decliningTheSafetyQuestionChangesNothing()
{
    const QString set = QStringLiteral("backups/20260301-080000-");
    m->folder.copyData(QStringLiteral("beispieldaten/"), set);
    QVERIFY(m->start());
    QVERIFY(m->change());
    autosaveNow();
    // The safety copy fails: a data file is missing.
    QVERIFY(QFile::remove(m->folder.filePath(Daten + QStringLiteral("stundenplan.xmlt"))));
    const QByteArray data = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    const QByteArray autosave = m->file(m->window->autosavePaths().at(0));
    m->boxes.answer(QStringLiteral("Sicherung nicht erfolgreich"), No);
    m->window->loadBackupSlot(m->folder.filePath(set));
    // The exact list matters: after No there may be neither an error nor a success message, just
    // the one question.
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Sicherung nicht erfolgreich")});
    // Everything as it was, down to the half-made safety set.
    QVERIFY(m->window->isVisible());
    QVERIFY(m->window->mainModel()->isModified());
    QVERIFY(m->window->mainModel()->getKurse().contains(QStringLiteral("Neu 1")));
    QVERIFY(m->window->preferences()->isUnsaved());
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), data);
    QCOMPARE(m->file(m->window->autosavePaths().at(0)), autosave);
    QVERIFY(QFileInfo::exists(m->window->autosaveStampPath()));
    // The files copied before the failure must be cleared away again. A set without its timetable
    // would otherwise stay in the backup folder like a complete one.
    QVERIFY(!QFileInfo::exists(m->folder.filePath(Prefix + QStringLiteral("hauptdaten.xmld"))));
    QVERIFY(QFileInfo::exists(m->folder.filePath(set + QStringLiteral("hauptdaten.xmld"))));
    QVERIFY(m->window->autosaveTimer()->isActive());
}

void TestMainWindowAutosave::restoreReplacesDataAndNotes_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QTime>("restoredAt");
    QTest::addColumn<QString>("safety");
    QTest::newRow("a set of an earlier day") << QStringLiteral("backups/20260301-080000-") << QTime(10, 0, 0)
                                             << QStringLiteral("backups/20260316-100000-");
    // The current data go into a set of their own, the next second's.
    QTest::newRow("a set of this very second")
        << Prefix << QTime(9, 30, 0) << QStringLiteral("backups/20260316-093001-");
}

void TestMainWindowAutosave::restoreReplacesDataAndNotes()
{
    QFETCH(QString, set);
    QFETCH(QTime, restoredAt);
    QFETCH(QString, safety);
    m->folder.copyData(QStringLiteral("beispieldaten/"), set);
    m->folder.writeFile(set + QStringLiteral(".texte/alt.htm"), "alt");
    m->folder.writeFile(Daten + QStringLiteral("texte/jetzt.htm"), "jetzt");
    QVERIFY(m->start());
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    const QByteArray current = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    const QByteArray chosen = m->file(set + QStringLiteral("hauptdaten.xmld"));
    // Guards the comparisons below: if both files were equal, the test could not tell a restore
    // from doing nothing.
    QVERIFY(current != chosen);
    // Set after the save and right before the restore, since the name of the safety set follows
    // from this time: 10:00:00 gives 20260316-100000-.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), restoredAt));
    m->window->loadBackupSlot(m->folder.filePath(set));
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Backup erfolgreich geladen")});
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), chosen);
    QCOMPARE(m->file(safety + QStringLiteral("hauptdaten.xmld")), current);
    QCOMPARE(m->file(safety + QStringLiteral(".texte/jetzt.htm")), QByteArray("jetzt"));
    QCOMPARE(m->file(Daten + QStringLiteral("texte/alt.htm")), QByteArray("alt"));
    // The notes are replaced, not merged: jetzt.htm is now only in the safety set. The chosen
    // set's files are moved into the data folder and not copied, so its main data file is gone and
    // the safety set is the one backup left to restore.
    QVERIFY(!QFileInfo::exists(m->folder.filePath(Daten + QStringLiteral("texte/jetzt.htm"))));
    QVERIFY(!QFileInfo::exists(m->folder.filePath(set + QStringLiteral("hauptdaten.xmld"))));
    QCOMPARE(m->window->mainModel()->restorableBackups().size(), 1);
    QVERIFY(!m->window->preferences()->isUnsaved());
}

void TestMainWindowAutosave::restoreThatCouldNotGoBackIsFinishedAtTheNextStart()
{
    const QString set = QStringLiteral("backups/20260301-080000-");
    m->folder.copyData(QStringLiteral("beispieldaten/"), set);
    QVERIFY(m->start());
    QVERIFY(m->change());
    // The timetable of the data folder differs from the set's, so that the one not moved in shows.
    MySchedModel* timetable = m->window->timetable();
    const QString termin = timetable->getTerminList().value(0).value(QStringLiteral("TerminID"));
    QVERIFY(timetable->setTerminValue(termin, QStringLiteral("Woche"), QStringLiteral("gerade")));
    QVERIFY(m->window->save());
    // Read before the restore, because a successful restore moves these files out of the set and
    // they could not be read there for comparison later.
    const QByteArray chosen[] = {m->file(set + QStringLiteral("hauptdaten.xmld")),
                                 m->file(set + QStringLiteral("raumliste.xmlr")),
                                 m->file(set + QStringLiteral("stundenplan.xmlt"))};
    const QString daten = m->folder.filePath(Daten);
    // The timetable cannot be moved in, and the main data file cannot go back.
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        if (request.step == FileTransaction::Step::MoveIn &&
            request.path == daten + QStringLiteral("stundenplan.xmlt"))
            return 28;
        return request.step == FileTransaction::Step::PutBack &&
                       request.path == daten + QStringLiteral("hauptdaten.xmld")
                   ? 28
                   : 0;
    });
    m->window->loadBackupSlot(m->folder.filePath(set));
    // Cleared at once, for two reasons: the function refers to the local daten, and the next start
    // needs working file steps to finish the restore.
    FileTransaction::FaultSeam::set({});
    // Said as it is, and the program ends without saving over it.
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Fehler beim Backup!")});
    const QString text = m->boxes.texts.first();
    QVERIFY2(text.contains(QStringLiteral("Schon aus dem Backup stammen:\n") +
                           QDir::toNativeSeparators(daten + QStringLiteral("hauptdaten.xmld"))),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("beim nächsten Start abgeschlossen")));
    // The window closes once the restore has returned.
    QCoreApplication::processEvents();
    QVERIFY(!m->window->isVisible());
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), chosen[0]);
    // This check works only because the timetable was altered and saved above; with equal contents
    // it could not show that the file was not moved in.
    QVERIFY(m->file(Daten + QStringLiteral("stundenplan.xmlt")) != chosen[2]);

    // The next start finishes it and says so: the folder holds the set, whole.
    QVERIFY(restartAfterCrash(Yes));
    QVERIFY2(m_titles.contains(QStringLiteral("Backup eingespielt")),
             qPrintable(m_titles.join(QLatin1Char('|'))));
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), chosen[0]);
    QCOMPARE(m->file(Daten + QStringLiteral("raumliste.xmlr")), chosen[1]);
    QCOMPARE(m->file(Daten + QStringLiteral("stundenplan.xmlt")), chosen[2]);
    QVERIFY(!FileTransaction::pending(m->folder.path()));
    // Neu 1 belonged to the data before the restore. Its absence shows that the new window loaded
    // the set and did not bring the old state back.
    QVERIFY(!m->window->mainModel()->getKurse().contains(QStringLiteral("Neu 1")));
}

void TestMainWindowAutosave::restoreRefusedWhileAnotherOperationIsUnfinished()
{
    const QString set = QStringLiteral("backups/20260301-080000-");
    m->folder.copyData(QStringLiteral("beispieldaten/"), set);
    QVERIFY(m->start());
    const QString usb = m->folder.filePath(QStringLiteral("usb/"));
    // Written after the start, so that the restore meets the note and not the start-up. It names a
    // folder that is not the data folder, and the message has to show that path.
    QVERIFY(tafeltest::writeOperationNote(m->folder.path(), FileTransaction::Kind::KeyChange, usb));
    // Taken with the note already in place, since the note itself is among the files compared.
    // Equal maps then prove that the refusal made no safety set, moved nothing and left the note
    // alone.
    const QMap<QString, QByteArray> before = tafeltest::filesBelow(m->folder.path());
    m->window->loadBackupSlot(m->folder.filePath(set));
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Backup nicht eingespielt")});
    QVERIFY(m->boxes.texts.first().contains(QDir::toNativeSeparators(usb)));
    QCOMPARE(tafeltest::filesBelow(m->folder.path()), before);
    QVERIFY(m->window->isVisible());
    QVERIFY(m->window->autosaveTimer()->isActive());
}

void TestMainWindowAutosave::operationCutOffBeforeAFileWasReplacedIsUndone_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("restore") << int(FileTransaction::Kind::Restore)
                             << QStringLiteral("Backup nicht eingespielt")
                             << QStringLiteral(
                                    "Das Einspielen des Backups vom 01.03.2026, 08:00:00 Uhr wurde "
                                    "unterbrochen, bevor eine Datei ersetzt war. Es wurde rückgängig "
                                    "gemacht: Ihre Daten sind unverändert.");
    QTest::newRow("new period") << int(FileTransaction::Kind::NewPeriod)
                                << QStringLiteral("Neuer Zeitraum nicht begonnen")
                                << QStringLiteral(
                                       "Der Beginn des neuen Zeitraums wurde unterbrochen, bevor eine "
                                       "Datei ersetzt war. Er wurde rückgängig gemacht: Ihre Daten "
                                       "sind unverändert.");
}

void TestMainWindowAutosave::operationCutOffBeforeAFileWasReplacedIsUndone()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The argument false stands for an operation that had not begun to replace files; the key
    // change tests pass true. The details feed the message: backup 20260301-080000- has to appear
    // there as 01.03.2026, 08:00:00 Uhr.
    QVERIFY(tafeltest::writeOperationNote(
        m->folder.path(), FileTransaction::Kind(kind), m->folder.filePath(Daten), false,
        {{QStringLiteral("backup"), QStringLiteral("20260301-080000-")},
         {QStringLiteral("sicherung"), QStringLiteral("20260316-093000-")}}));
    // Only the data folder is recorded. The note belongs to the program folder and is expected to
    // disappear when the start undoes the operation.
    const QMap<QString, QByteArray> before = tafeltest::filesBelow(m->folder.filePath(Daten));
    m_titles.clear();
    m_texts.clear();
    MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
        m_titles.append(shown.title);
        m_texts.append(shown.text);
        return 0;
    });
    QVERIFY(m->start());
    QVERIFY(!FileTransaction::pending(m->folder.path()));
    const int said = m_titles.indexOf(title);
    QVERIFY2(said >= 0, qPrintable(m_titles.join(QLatin1Char('|'))));
    QCOMPARE(m_texts.at(said), text);
    QCOMPARE(tafeltest::filesBelow(m->folder.filePath(Daten)), before);
}

void TestMainWindowAutosave::applyKey(quint64 key)
{
    m->window->showSettings();
    SettingsTabWidget* dialog = m->window->settingsDialog();
    // QVERIFY leaves only this helper, not the test that called it. The failure is recorded, but
    // the caller goes on with its next step.
    QVERIFY(dialog);
    dialog->form()->keyLineEdit->setText(MyModel::keyToHex(key));
    // Both answers must be ready before the click, because the questions are asked while click()
    // is still running. By the time it returns the key has been applied and can be compared.
    m->boxes.answer(QStringLiteral("Sind Sie sicher?"), Yes);
    m->boxes.answer(QStringLiteral("Key notiert?"), Yes);
    dialog->form()->uebernehmen1PushButton->click();
    QCOMPARE(m->window->mainModel()->getKey(), key);
    dialog->close();
    // Runs the pending deletion of the closed dialog, so that a second applyKey() in the same test
    // does not find the old one still waiting to be deleted.
    tafeltest::deferredDeletes();
}

void TestMainWindowAutosave::keyChangeKeepsTheUnsavedWorkRecoverable_data()
{
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");
    QTest::addColumn<bool>("laterAutosave");
    const quint64 keyA = 0x0123456789abcdefULL;
    const quint64 keyB = 0xfedcba9876543210ULL;
    // Three kinds of change, each with and without a later autosave, make six rows; key 0 stands
    // for no key. The row names are temporaries, which is fine because newRow() copies them.
    for (const bool later : {false, true}) {
        const char* when = later ? ", autosaved again" : "";
        QTest::newRow(qPrintable(QStringLiteral("key set%1").arg(when))) << quint64(0) << keyA << later;
        QTest::newRow(qPrintable(QStringLiteral("key changed%1").arg(when))) << keyA << keyB << later;
        QTest::newRow(qPrintable(QStringLiteral("key removed%1").arg(when))) << keyA << quint64(0) << later;
    }
}

void TestMainWindowAutosave::keyChangeKeepsTheUnsavedWorkRecoverable()
{
    QFETCH(quint64, from);
    QFETCH(quint64, to);
    QFETCH(bool, laterAutosave);
    QVERIFY(m->start());
    // The old key is applied and saved first, so the data folder is already under it when the
    // unsaved work begins. With from == 0 the data stay as the fixture has them.
    if (from != 0) {
        applyKey(from);
        QVERIFY(m->window->save());
    }
    // Unsaved work in the autosave, then the key change, perhaps more work and its autosave; then
    // the program is gone without closing.
    QVERIFY(m->change());
    autosaveNow();
    // The key changes while the autosave holds work that is in no data file. Without a later
    // autosave, the one written under the old key is all there is, and the next start must still
    // be able to read it with the new key in force.
    applyKey(to);
    if (laterAutosave) {
        QVERIFY(m->change());
        autosaveNow();
    }
    QVERIFY(restartAfterCrash(Yes));
    QVERIFY2(m_titles.contains(QStringLiteral("Nicht gespeichert")),
             qPrintable(m_titles.join(QLatin1Char('|'))));
    const QStringList kurse = m->window->mainModel()->getKurse();
    QVERIFY(kurse.contains(QStringLiteral("Neu 1")));
    // In the rows with a later autosave, that one must carry both courses; in the others Neu 2 was
    // never made, so finding it would be wrong as well.
    QCOMPARE(kurse.contains(QStringLiteral("Neu 2")), laterAutosave);
    QCOMPARE(m->window->mainModel()->getKey(), to);
}

void TestMainWindowAutosave::unfinishedKeyChangeOfAnotherFolderIsLeftAndNamed()
{
    // A key change cut off in daten/; the stick with it is missing at the next start, and the
    // teacher chooses another folder, anders/.
    const quint64 keyA = 0x0123456789abcdefULL;
    m->folder.copyData(QStringLiteral("beispieldaten/"), QStringLiteral("anders/"));
    const QString daten = m->folder.filePath(Daten);
    // The first detail is the new key, the second the old one, here none. The argument true says
    // that files were already being replaced, so this operation is one to finish and not to undo.
    QVERIFY(tafeltest::writeOperationNote(m->folder.path(), FileTransaction::Kind::KeyChange, daten, true,
                                          KeyChange::noteDetails(keyA, 0)));
    // The rename makes the folder named in the note disappear, as when a stick is pulled out. The
    // note itself lies in the program folder and stays readable.
    QVERIFY(QDir(m->folder.path()).rename(QStringLiteral("daten"), QStringLiteral("stick")));
    const QMap<QString, QByteArray> other =
        tafeltest::filesBelow(m->folder.filePath(QStringLiteral("anders")));
    tafeltest::FileDialogRecorder chooser({m->folder.filePath(QStringLiteral("anders/"))});
    m->boxes.answer(QStringLiteral("Key und Ordner speichern?"), No);
    MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
        m_titles.append(shown.title);
        m_texts.append(shown.text);
        // Only the box about the missing data folder gets an answer of its own, the first of its
        // own buttons, which leads to the folder chooser prepared above. Other boxes get 0.
        return shown.title == QLatin1String("Datenordner nicht gefunden") ? MyMessageBox::ownButtonAnswer(0)
                                                                          : 0;
    });
    QVERIFY(m->start());
    const int said = m_titles.indexOf(QStringLiteral("Unterbrochener Vorgang in einem anderen Datenordner"));
    QVERIFY2(said >= 0, qPrintable(m_titles.join(QLatin1Char('|'))));
    QVERIFY(m_texts.at(said).contains(QDir::toNativeSeparators(daten)));
    QVERIFY(m_texts.at(said).contains(QStringLiteral("der Wechsel des Verschlüsselungs-Keys")));
    // The other folder is read as it is, and nothing of the change touched it or the key file.
    QCOMPARE(tafeltest::filesBelow(m->folder.filePath(QStringLiteral("anders"))), other);
    QVERIFY(!QFileInfo::exists(m->folder.filePath(MyModel::KeyFileName)));
    // The note must outlast this start: the files in the missing folder are still half changed,
    // and the note is the record of that. For the same reason the key in force stays 0, which fits
    // the files in anders/.
    QVERIFY(FileTransaction::pending(m->folder.path()));
    QCOMPARE(m->window->mainModel()->getKey(), quint64(0));
}

void TestMainWindowAutosave::unfinishedKeyChangeIsFinishedUnderItsProgressDialog()
{
    // A key change from no key to keyA cut off after it began to replace files: the next start
    // brings every file over, under the dialog the change itself shows, before anything else.
    const quint64 keyA = 0x0123456789abcdefULL;
    const QString daten = m->folder.filePath(Daten);
    // A key change covers the backups too. This set gives the resumed change something beyond the
    // data folder to bring over, checked in the last lines.
    m->folder.copyData(QStringLiteral("beispieldaten/"), QStringLiteral("backups/20260301-080000-"));
    QVERIFY(tafeltest::writeOperationNote(m->folder.path(), FileTransaction::Kind::KeyChange, daten, true,
                                          KeyChange::noteDetails(keyA, 0)));
    m_titles.clear();
    MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
        m_titles.append(shown.title);
        return 0;
    });
    QStringList labels;
    QStringList boxesAtFirstStep;
    bool shown = false;
    bool inputHeld = false;
    int last = -1;
    int total = 0;
    // Called for each value the dialog is given. The first call also records the surroundings:
    // whether the dialog is visible as a window, whether a long run is in force, and which boxes
    // had been shown by then. An empty list of boxes proves that the change was resumed before
    // anything was asked or told.
    FortschrittsDialog::setValueHook([&](FortschrittsDialog* progress, int value) {
        if (labels.isEmpty()) {
            // Shown, as after its minimum duration: from then on the steps let events through.
            QMetaObject::invokeMethod(progress, "forceShow");
            shown = progress->isVisible() && progress->isWindow();
            inputHeld = LongRunGuard::isRunning();
            boxesAtFirstStep = m_titles;
        }
        labels.append(progress->labelText());
        last = value;
        total = progress->maximum();
    });
    QVERIFY(m->start());
    // The hook writes into locals of this test, so it is taken out as soon as the start is over.
    FortschrittsDialog::setValueHook({});

    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first(), QString::fromUtf8(KeyChangeRun::ProgressLabel));
    QVERIFY(shown);
    QVERIFY(inputHeld);
    QVERIFY2(boxesAtFirstStep.isEmpty(), qPrintable(boxesAtFirstStep.join(QLatin1Char('|'))));
    // Every step to the end, then the dialog is gone and the start says what it did.
    QVERIFY(total > 4);
    QCOMPARE(last, total);
    // Looks for any such dialog that still exists, visible or not; one that was merely hidden
    // would be found here.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<FortschrittsDialog*>(window));
    QVERIFY2(m_titles.contains(QStringLiteral("Key-Wechsel abgeschlossen")),
             qPrintable(m_titles.join(QLatin1Char('|'))));
    QVERIFY(!FileTransaction::pending(m->folder.path()));
    QCOMPARE(m->window->mainModel()->getKey(), keyA);
    // The data file and the file of the backup set must both open with the new key. One left under
    // the old state would become unreadable for a program that now uses keyA.
    QVERIFY(StartedWindow::readsBack(m->file(Daten + QStringLiteral("hauptdaten.xmld")), keyA));
    QVERIFY(
        StartedWindow::readsBack(m->file(QStringLiteral("backups/20260301-080000-hauptdaten.xmld")), keyA));
}

void TestMainWindowAutosave::unfinishedKeyChangeThatCannotBeFinishedIsToldOnce()
{
    // A cut-off key change whose files cannot be moved in at this start either: one try, one box.
    const QString daten = m->folder.filePath(Daten);
    QVERIFY(tafeltest::writeOperationNote(m->folder.path(), FileTransaction::Kind::KeyChange, daten, true,
                                          KeyChange::noteDetails(0x0123456789abcdefULL, 0)));
    m_titles.clear();
    MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
        m_titles.append(shown.title);
        return 0;
    });
    // Every move into place fails, whichever file it concerns, so the resumed change cannot
    // complete even one replacement.
    FileTransaction::FaultSeam::set([](const FileTransaction::StepRequest& request) {
        return request.step == FileTransaction::Step::MoveIn ? 13 : 0;
    });
    // The result of the start is not looked at; the test judges by the number of boxes and by the
    // note. A second try within the same start would raise the count to 2.
    m->start();
    FileTransaction::FaultSeam::set({});
    QCOMPARE(m_titles.count(QStringLiteral("Key-Wechsel unterbrochen")), 1);
    QVERIFY(FileTransaction::pending(m->folder.path()));
}

void TestMainWindowAutosave::aLongRunHoldsBackSaveAutosaveAndClose()
{
    // With five minutes the timer does not fire during the test, so the autosaves counted are
    // those asked for by hand.
    QVERIFY(m->start({{"AutoSave", "5"}}));
    m->window->show();
    QCoreApplication::processEvents();
    QVERIFY(m->change());
    const QByteArray data = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    const int autosaves = m->window->autosaveWriteCount();
    {
        // The run lasts as long as this object; the closing brace ends it. What was asked for
        // meanwhile is to be made up for after that and not before, which is why events are also
        // processed inside the block.
        const LongRunGuard run;
        QVERIFY(!m->window->save());
        // The timer's slot, a deactivation and a close of the window.
        m->window->saveBackup();
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(m->window.get(), &activation);
        QCloseEvent close;
        QApplication::sendEvent(m->window.get(), &close);
        // A new event counts as accepted until a handler ignores it, so this shows that the window
        // itself refused the close.
        QVERIFY(!close.isAccepted());
        QCoreApplication::processEvents();
        QCOMPARE(m->window->autosaveWriteCount(), autosaves);
        QVERIFY(m->boxes.titles.isEmpty());
    }
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), data);
    // Once the run has returned: one autosave, the timer armed again, and the close asks first.
    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), Cancel);
    QCoreApplication::processEvents();
    m->window->waitForAutosave();
    QCoreApplication::processEvents();
    // The timer's call and the deactivation were both held back, yet they concern the same change,
    // so one write settles both.
    QCOMPARE(m->window->autosaveWriteCount(), autosaves + 1);
    QVERIFY(m->file(m->window->autosavePaths().at(0)).contains("Neu 1"));
    QVERIFY(m->window->autosaveTimer()->isActive());
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Ungesicherte Daten!")});
    QVERIFY(m->window->isVisible());
}

void TestMainWindowAutosave::autosaveTimerThatFiredInALongRunIsArmedAgain()
{
    QVERIFY(m->start({{"AutoSave", "5"}}));
    QVERIFY(m->change());
    {
        const LongRunGuard run;
        // The single-shot timer fires during the run, and the window loses the focus after it.
        m->window->autosaveTimer()->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!m->window->autosaveTimer()->isActive(), tafeltest::HangLimitMs);
        QEvent activation(QEvent::ActivationChange);
        // The second request comes on top of the timer's. It must not displace it: if only the
        // autosave of the deactivation were remembered, the write would take place but the
        // single-shot timer would stay off for good.
        QApplication::sendEvent(m->window.get(), &activation);
    }
    QCoreApplication::processEvents();
    m->window->waitForAutosave();
    QCoreApplication::processEvents();
    QVERIFY(m->window->autosaveTimer()->isActive());
    QCOMPARE(m->window->autosaveTimer()->interval(), 300000);
}

void TestMainWindowAutosave::restoreRunsAlone()
{
    const QString set = QStringLiteral("backups/20260301-080000-");
    m->folder.copyData(QStringLiteral("beispieldaten/"), set);
    QVERIFY(m->start());
    m->window->show();
    QCoreApplication::processEvents();
    QVERIFY(m->change());
    const QByteArray chosen = m->file(set + QStringLiteral("hauptdaten.xmld"));
    const int autosaves = m->window->autosaveWriteCount();
    // At the message of the end, the files replaced and the data of before still in memory, the
    // window loses the focus and a save is asked for.
    bool savedInTheRun = true;
    int autosavesInTheRun = -1;
    m_titles.clear();
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        m_titles.append(shown.title);
        // At this point the folder already holds the restored files while the window still has the
        // old data with Neu 1. A save or autosave let through here would put the old data back
        // over the restored ones or leave them to be offered for recovery.
        if (shown.title == QLatin1String("Backup erfolgreich geladen")) {
            QEvent activation(QEvent::ActivationChange);
            QApplication::sendEvent(m->window.get(), &activation);
            savedInTheRun = m->window->save();
            autosavesInTheRun = m->window->autosaveWriteCount();
        }
        return 0;
    });
    m->window->loadBackupSlot(m->folder.filePath(set));
    QCOMPARE(m_titles, QStringList{QStringLiteral("Backup erfolgreich geladen")});
    QVERIFY(!savedInTheRun);
    QCOMPARE(autosavesInTheRun, autosaves);
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), chosen);
    // The program ends once the restore has returned.
    QVERIFY(m->window->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!m->window->isVisible());
    QCOMPARE(m->window->autosaveWriteCount(), autosaves);
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")), chosen);
}

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it; without that the slots could not be found by name and the program would not link.
TAFEL_TEST_MAIN(TestMainWindowAutosave)
#include "tst_mainwindow_autosave.moc"
