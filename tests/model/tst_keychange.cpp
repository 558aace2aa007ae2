/*
 * Runs key changes on a prepared program folder and compares the files' bytes, the key in the
 * model and the key file before and after. A usual test builds a KeyChangeFolder, calls prepare to
 * give a model its folder and key, takes a snapshot, and then calls KeyChange::run. Faults enter
 * through two static seams: FileWriter's for writing contents, and FileTransaction's for moving
 * files in or putting them back. An interrupted change is imitated by writing an operation note
 * and some files by hand; a fresh MyModel then plays the next program start and calls
 * finishPending.
 */
#include "support/FullDisk.h"
#include "support/KeyChangeFolder.h"
#include "support/OperationNote.h"
#include "support/StoreTestSupport.h"

#include "model/FileTransaction.h"
#include "model/FileWriter.h"
#include "model/KeyChange.h"
#include "model/MyModel.h"
#include "model/ReEncryptFileList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The change of the data key: which files it lists, what it makes of each, and that a failure
// leaves everything as it was.
class TestKeyChange : public QObject
{
    Q_OBJECT

private slots:
    // Clears the seams before a test as well, so that it does not depend on how the one before it
    // ended.
    void init() { cleanup(); }
    // Tests also call this themselves right after the faulty run, so that the checks and any later
    // finishPending work without faults. The fault functions capture locals by reference and must
    // be gone before those locals are.
    void cleanup()
    {
        FileWriter::FaultSeam::set({});
        FileTransaction::FaultSeam::set({});
    }
    void files_listsEveryEncipheredFile();
    void files_temporaryDataListsTheDataFolderAndAutosave();
    void change_bringsEveryFileToTheNewKey_data();
    void change_bringsEveryFileToTheNewKey();
    void change_mainDataReadsWithTheNewKey();
    void change_dataFileUnderAnotherKeyChangesNothing_data();
    void change_dataFileUnderAnotherKeyChangesNothing();
    void change_failedReplacementPutsBackTheOldBytes_data();
    void change_failedReplacementPutsBackTheOldBytes();
    void change_syncsTheNotesFolderOnceBeforeTheKeyFile();
    void change_backupUnderAnotherKeyIsSkippedAndReported();
    void change_progressReachesTheTotal();
    void finishPending_completesACutOffChange();
    void change_refusedWhileAnotherIsPending();
    void change_failedPutBackSaysWhichFilesHoldTheNewKey_data();
    void change_failedPutBackSaysWhichFilesHoldTheNewKey();
    void finishPending_failedFinishKeepsTheNote();
    void finishPending_undoesAChangeCutOffWhilePreparing();
    void finishPending_leavesAnotherFolderAlone();
    void change_failedBackupRewriteIsSkippedNotConverted();
    void change_keepsTheUnsavedWorkRecoverable_data();
    void change_keepsTheUnsavedWorkRecoverable();
    void files_belowTheBackupsOnlyTheProgramsNotes();
    void change_leavesTheTeachersFilesBelowTheBackups_data();
    void change_leavesTheTeachersFilesBelowTheBackups();
    void finishPending_leavesTheTeachersFilesBelowTheBackups();
    void change_leavesWhatALinkBelowTheBackupsLeadsTo_data();
    void change_leavesWhatALinkBelowTheBackupsLeadsTo();
};

namespace {
// Tests mostly change from KeyA to KeyB; KeyC is a third key that belongs to neither side. The
// value 0 stands for no key, that is, plain files.
const quint64 KeyA = 0x0123456789abcdefULL;
const quint64 KeyB = 0xfedcba9876543210ULL;
const quint64 KeyC = 0x1111222233334444ULL;

// Keeps the order of the paths, so comparing with an expected list also checks the order in which
// files are processed.
QStringList relative(const tafeltest::ProgramFolder& folder, const QStringList& paths)
{
    QStringList names;
    const QDir base(folder.path());
    for (const QString& path : paths)
        names.append(base.relativeFilePath(path));
    return names;
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> snapshot(const tafeltest::ProgramFolder& folder)
{
    return tafeltest::filesBelow(folder.path());
}

// Copies beside the files or files moved aside, which a finished operation never leaves.
QStringList leftovers(const QMap<QString, QByteArray>& files)
{
    // The suffixes match in any folder, while the note has to match by its whole name.
    QStringList found;
    for (const QString& name : files.keys())
        if (name.endsWith(FileTransaction::NewSuffix) || name.endsWith(FileTransaction::OldSuffix) ||
            name == FileTransaction::NoteName)
            found.append(name);
    return found;
}

// Every file of the folder that has a plain content holds it under one of the two keys.
bool noneLost(const tafeltest::KeyChangeFolder& folder, quint64 a, quint64 b)
{
    // Passing the same key twice makes this the strict check that every file has reached that key.
    // Two different keys allow the mixed state in the middle of a change, in which nothing is
    // unreadable but the files disagree.
    for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
        quint64 key = 0;
        if (!folder.holdsUnder(it.key(), a, b, &key)) {
            // The caller's QVERIFY would report no more than a false result, so the file is named
            // here.
            qWarning() << "lost:" << it.key();
            return false;
        }
    }
    return true;
}

// A key change's note of the change from oldKey to newKey on the folder, cut off while replacing.
void writeNote(const tafeltest::KeyChangeFolder& folder, quint64 oldKey, quint64 newKey,
               bool replacing = true)
{
    // noteDetails takes the new key first, the reverse of this function's own order; swapped
    // arguments would describe a change in the opposite direction.
    QVERIFY(tafeltest::writeOperationNote(folder.path(), FileTransaction::Kind::KeyChange,
                                          folder.dataFolder(), replacing,
                                          KeyChange::noteDetails(newKey, oldKey)));
}

// A change from KeyA to KeyB cut off after the main data file and one note: the rest holds KeyA.
void cutOffAfterTwoFiles(const tafeltest::KeyChangeFolder& folder)
{
    // Overwrites the two files in place with their known plain content under KeyB. The key file is
    // not touched, so after prepare with KeyA it still names the old key, and KeyB is found in the
    // note.
    for (const QString& name :
         {QStringLiteral("daten/hauptdaten.xmld"), QStringLiteral("daten/texte/GlobaleNotizen.htm")})
        folder.writeFile(name,
                         tafeltest::KeyChangeFolder::encipher(folder.plainContents().value(name), KeyB));
    writeNote(folder, KeyA, KeyB);
}

// Setting a key, removing it, and changing one key for another.
void keyChangeRows()
{
    QTest::addColumn<quint64>("oldKey");
    QTest::addColumn<quint64>("newKey");
    QTest::newRow("0 to K") << quint64(0) << KeyA;
    QTest::newRow("K to 0") << KeyA << quint64(0);
    QTest::newRow("K to K'") << KeyA << KeyB;
}

// Brings the key in memory and the key file into agreement. It writes to disk, so it has to run
// before a snapshot that is to be compared after the change.
void prepare(MyModel& model, const tafeltest::KeyChangeFolder& folder, quint64 key)
{
    model.setDataPath(folder.dataFolder());
    model.setKey(key);
    QVERIFY(model.saveKey(key, MyModel::KeyFileName));
}
} // namespace

void TestKeyChange::files_listsEveryEncipheredFile()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    model.setDataPath(folder.dataFolder());
    const ReEncryptFileList list(&model);
    QCOMPARE(list.backupFolder(), model.getProgramPath() + QStringLiteral("backups/"));
    // The order counts: the main data file, the notes beside it with the unsaved [TEMP] copy last,
    // then the autosave, a backup set's main data file, that set's notes, and the notes of a day
    // folder.
    const QStringList expected{QStringLiteral("daten/hauptdaten.xmld"),
                               QStringLiteral("daten/texte/1_Basisdaten_Notizen.htm"),
                               QStringLiteral("daten/texte/GlobaleNotizen.htm"),
                               QStringLiteral("daten/texte/Hausaufgaben__EmailText.htm"),
                               QStringLiteral("daten/texte/Mathe 5a_KursNotizen.htm"),
                               QStringLiteral("daten/texte/[TEMP]1_Anwesenheit_Notizen.htm"),
                               QStringLiteral("backups/hauptdaten.bak"),
                               QStringLiteral("backups/20250101-120000-hauptdaten.xmld"),
                               QStringLiteral("backups/20250101-120000-.texte/1_Basisdaten_Notizen.htm"),
                               QStringLiteral("backups/20250102/texte/2_Basisdaten_Notizen.htm")};
    QCOMPARE(relative(folder, list.files(false)), expected);
    // The first six entries are the data folder's; the remaining four lie below backups/.
    QCOMPARE(relative(folder, list.dataFolderFiles()), expected.mid(0, 6));
}

void TestKeyChange::files_temporaryDataListsTheDataFolderAndAutosave()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    model.setDataPath(folder.dataFolder());
    QCOMPARE(relative(folder, ReEncryptFileList(&model).files(true)).last(), QStringLiteral("backups/hauptdaten.bak"));
    // Six data folder files and the autosave. The backup sets and day folders are left out when
    // the argument is true.
    QCOMPARE(ReEncryptFileList(&model).files(true).size(), 7);
    // Without a backups folder only the data folder is listed.
    QVERIFY(QDir(folder.filePath(QStringLiteral("backups"))).removeRecursively());
    // Even the full list shrinks from ten to six; a missing folder is no error. A new list object
    // is made, so the answer reflects the folder after the removal.
    QCOMPARE(ReEncryptFileList(&model).files(false).size(), 6);
}

void TestKeyChange::change_bringsEveryFileToTheNewKey_data()
{
    keyChangeRows();
}

void TestKeyChange::change_bringsEveryFileToTheNewKey()
{
    QFETCH(quint64, oldKey);
    QFETCH(quint64, newKey);
    tafeltest::KeyChangeFolder folder(oldKey);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, oldKey);

    const KeyChange::Result result = KeyChange(&model).run(oldKey, newKey);
    QVERIFY(result.changed);
    QVERIFY(result.skipped.isEmpty());
    QCOMPARE(result.converted, folder.plainContents().size());
    // Checked apart from the key file in the next line: one is what the running program uses, the
    // other what the next start will read.
    QCOMPARE(model.getKey(), newKey);
    QCOMPARE(model.loadKey(MyModel::KeyFileName), newKey);
    QVERIFY(!KeyChange::isPending(&model));
    for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
        quint64 key = ~quint64(0);
        // The new key is given for both candidates, so a file still under the old key fails here.
        QVERIFY2(folder.holdsUnder(it.key(), newKey, newKey, &key), qPrintable(it.key()));
        // When the key is removed the files become plain, so they must look enciphered only if
        // there is a new key.
        if (newKey != 0)
            QVERIFY2(MyModel::looksEnciphered(folder.readFile(it.key())), qPrintable(it.key()));
    }
    // The room and timetable files stay plain, byte for byte.
    for (auto it = folder.neverEnciphered().cbegin(); it != folder.neverEnciphered().cend(); ++it)
        QCOMPARE(folder.readFile(it.key()), it.value());
    // Nothing is left beside the files.
    QCOMPARE(leftovers(snapshot(folder)), QStringList());
}

void TestKeyChange::change_mainDataReadsWithTheNewKey()
{
    tafeltest::KeyChangeFolder folder(0);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, 0);
    QVERIFY(KeyChange(&model).run(0, KeyA).changed);

    // Knows nothing but what the key file tells it, so a key file that disagrees with the main
    // data file would show here even if the first model were right.
    MyModel reader(nullptr, nullptr);
    reader.setKey(reader.loadKey(MyModel::KeyFileName));
    QFile file(folder.filePath(QStringLiteral("daten/hauptdaten.xmld")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(reader.read(nullptr, &file));
    QCOMPARE(reader.getName(QStringLiteral("1")), QStringLiteral("Anna Müller"));
}

void TestKeyChange::change_dataFileUnderAnotherKeyChangesNothing_data()
{
    QTest::addColumn<quint64>("oldKey");
    QTest::addColumn<QString>("file");
    // Old key 0 with a note already enciphered: it is never enciphered a second time.
    QTest::newRow("0, enciphered note") << quint64(0) << QStringLiteral("daten/texte/Hausaufgaben__EmailText.htm");
    QTest::newRow("K, main data under K''") << KeyA << QStringLiteral("daten/hauptdaten.xmld");
    QTest::newRow("K, note under K''") << KeyA << QStringLiteral("daten/texte/[TEMP]1_Anwesenheit_Notizen.htm");
}

// A data folder file that the old key does not open stops the whole change before anything is
// replaced. A backup in the same state is only skipped, which
// change_backupUnderAnotherKeyIsSkippedAndReported covers.
void TestKeyChange::change_dataFileUnderAnotherKeyChangesNothing()
{
    QFETCH(quint64, oldKey);
    QFETCH(QString, file);
    tafeltest::KeyChangeFolder folder(oldKey);
    // The file keeps its usual content but is put under KeyC, which is neither the old key nor the
    // new one.
    folder.writeFile(file, tafeltest::KeyChangeFolder::encipher(folder.plainContents().value(file), KeyC));
    MyModel model(nullptr, nullptr);
    prepare(model, folder, oldKey);
    const QMap<QString, QByteArray> before = snapshot(folder);

    const KeyChange::Result result = KeyChange(&model).run(oldKey, KeyB);
    QVERIFY(!result.changed);
    QCOMPARE(QDir(folder.path()).relativeFilePath(result.failedFile), file);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(model.getKey(), oldKey);
    // Compares the whole folder, the key file included, so a new content or a note left behind
    // would also fail here.
    QCOMPARE(snapshot(folder), before);
}

void TestKeyChange::change_failedReplacementPutsBackTheOldBytes_data()
{
    QTest::addColumn<QString>("failing");
    // Selects the seam that strikes: false fails the commit of the new content, before files are
    // replaced; true fails the later move into place.
    QTest::addColumn<bool>("whileMovingIn");
    QTest::newRow("a note, its new content not written") << QStringLiteral("GlobaleNotizen.htm") << false;
    QTest::newRow("a note, not moved in") << QStringLiteral("GlobaleNotizen.htm") << true;
    QTest::newRow("the main data file, not written") << QStringLiteral("hauptdaten.xmld") << false;
    QTest::newRow("the main data file, not moved in") << QStringLiteral("hauptdaten.xmld") << true;
    QTest::newRow("the key file, not written") << MyModel::KeyFileName << false;
    QTest::newRow("the key file, not moved in") << MyModel::KeyFileName << true;
    // Has no row for moving in, because the note is written directly under its own name.
    QTest::newRow("the note of the change") << FileTransaction::NoteName << false;
}

void TestKeyChange::change_failedReplacementPutsBackTheOldBytes()
{
    QFETCH(QString, failing);
    QFETCH(bool, whileMovingIn);
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    const QMap<QString, QByteArray> before = snapshot(folder);
    // New contents are first written beside the file under its name plus NewSuffix, so that is the
    // path the writer asks for. The note has no such copy and is matched by its plain name.
    const QString staged =
        failing == FileTransaction::NoteName ? failing : failing + FileTransaction::NewSuffix;
    FileWriter::FaultSeam::set([&](const FileWriter::StepRequest& request) {
        return !whileMovingIn && request.step == FileWriter::Step::Commit &&
                       request.path.endsWith(QLatin1Char('/') + staged)
                   ? 28 // ENOSPC
                   : 0;
    });
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        // The slash makes the whole file name count: "/hauptdaten.xmld" matches the data file, but
        // not backups/20250101-120000-hauptdaten.xmld, where a hyphen comes before the name.
        return whileMovingIn && request.step == FileTransaction::Step::MoveIn &&
                       request.path.endsWith(QLatin1Char('/') + failing)
                   ? 13 // EACCES
                   : 0;
    });

    const KeyChange::Result result = KeyChange(&model).run(KeyA, KeyB);
    cleanup();
    QVERIFY(!result.changed);
    // Names the file itself, even where the failing write was that of its copy with the suffix.
    QVERIFY(result.failedFile.endsWith(failing));
    QVERIFY(!result.isMixed());
    QCOMPARE(model.getKey(), KeyA);
    QCOMPARE(model.loadKey(MyModel::KeyFileName), KeyA);
    QCOMPARE(snapshot(folder), before);
}

void TestKeyChange::change_failedPutBackSaysWhichFilesHoldTheNewKey_data()
{
    QTest::addColumn<quint64>("oldKey");
    QTest::addColumn<quint64>("newKey");
    QTest::newRow("K to K'") << KeyA << KeyB;
    QTest::newRow("0 to K") << quint64(0) << KeyA;
}

void TestKeyChange::change_failedPutBackSaysWhichFilesHoldTheNewKey()
{
    QFETCH(quint64, oldKey);
    QFETCH(quint64, newKey);
    // The fifth data folder file cannot be moved in; of those before it, the third cannot go back.
    tafeltest::KeyChangeFolder folder(oldKey);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, oldKey);
    const QString stopping = QStringLiteral("daten/texte/Mathe 5a_KursNotizen.htm");
    const QString stuck = QStringLiteral("daten/texte/GlobaleNotizen.htm");
    // The data folder files go in one by one in list order. Files 1 to 4 are moved in, the fifth
    // fails and starts the way back; 1, 2 and 4 return to the old key, while the third stays under
    // the new one. The fifth and sixth were never replaced.
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        if (request.step == FileTransaction::Step::MoveIn && request.path == folder.filePath(stopping))
            return 28;
        return request.step == FileTransaction::Step::PutBack && request.path == folder.filePath(stuck) ? 13
                                                                                                        : 0;
    });
    const KeyChange::Result result = KeyChange(&model).run(oldKey, newKey);
    cleanup();
    QVERIFY(!result.changed);
    QCOMPARE(result.failedFile, folder.filePath(stopping));
    // What is true, file by file: only that one holds the new key; every other went back.
    QCOMPARE(result.newKeyFiles, QStringList{folder.filePath(stuck)});
    for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
        quint64 key = 0;
        QVERIFY2(folder.holdsUnder(it.key(), oldKey, newKey, &key), qPrintable(it.key()));
        // holdsUnder reports through key which of the two candidates matched, which tells the
        // stuck file from the others.
        QCOMPARE(key, it.key() == stuck ? newKey : oldKey);
    }
    // The key file keeps the old key even though one file is under the new one; the pending note
    // is what still knows the new key.
    QCOMPARE(model.loadKey(MyModel::KeyFileName), oldKey);
    // The store still reads every note, the one under the new key included.
    QCOMPARE(model.getKey(), oldKey);
    QVERIFY(model.readTextFile(QStringLiteral("GlobaleNotizen.htm"), true)
                .contains(QStringLiteral("Notiz über Jörg")));
    QVERIFY(model.readTextFile(QStringLiteral("1_Basisdaten_Notizen.htm"), true)
                .contains(QStringLiteral("Notiz über Jörg")));
    // The change is left to be finished, and the next start finishes it.
    QVERIFY(KeyChange::isPending(&model));
    // Gets a folder but no key, as at a program start, so finishPending has to find the keys by
    // itself.
    MyModel next(nullptr, nullptr);
    next.setDataPath(folder.dataFolder());
    const KeyChange::Result finished = KeyChange(&next).finishPending();
    QVERIFY(finished.changed);
    QCOMPARE(next.getKey(), newKey);
    QVERIFY(noneLost(folder, newKey, newKey));
    QCOMPARE(leftovers(snapshot(folder)), QStringList());
}

void TestKeyChange::finishPending_failedFinishKeepsTheNote()
{
    // A change cut off with two files under the new key; its finish fails at the next start.
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    cutOffAfterTwoFiles(folder);
    // The first file not yet converted when this fault strikes is not the last one, so the finish
    // fails with work still open on both sides of it.
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        return request.step == FileTransaction::Step::MoveIn &&
                       request.path.endsWith(QLatin1String("/Mathe 5a_KursNotizen.htm"))
                   ? 28
                   : 0;
    });
    MyModel next(nullptr, nullptr);
    next.setDataPath(folder.dataFolder());
    const KeyChange::Result failed = KeyChange(&next).finishPending();
    cleanup();
    QVERIFY(!failed.changed);
    QVERIFY(failed.failedFile.endsWith(QLatin1String("Mathe 5a_KursNotizen.htm")));
    // Nothing is lost, the note is still there and the store reads both keys.
    QVERIFY(noneLost(folder, KeyA, KeyB));
    // If the note were dropped here, no record would remain of the second key, and part of the
    // files could no longer be read.
    QVERIFY(KeyChange::isPending(&next));
    // When the finish began, this note was already under KeyB and the one checked next still under
    // KeyA. The test never gives the model a key, yet it must read both.
    QVERIFY(next.readTextFile(QStringLiteral("GlobaleNotizen.htm"), true)
                .contains(QStringLiteral("Notiz über Jörg")));
    QVERIFY(next.readTextFile(QStringLiteral("1_Basisdaten_Notizen.htm"), true)
                .contains(QStringLiteral("Notiz über Jörg")));

    // Plays a further start with the fault gone; a failed finish must be repeatable.
    MyModel third(nullptr, nullptr);
    third.setDataPath(folder.dataFolder());
    QVERIFY(KeyChange(&third).finishPending().changed);
    QCOMPARE(third.loadKey(MyModel::KeyFileName), KeyB);
    QVERIFY(noneLost(folder, KeyB, KeyB));
    QVERIFY(!KeyChange::isPending(&third));
}

void TestKeyChange::finishPending_undoesAChangeCutOffWhilePreparing()
{
    // The note and some of the new contents were written; no file was replaced.
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    // Taken before the copy and the note are written below, so a match at the end means that both
    // have been removed again.
    const QMap<QString, QByteArray> before = snapshot(folder);
    const QString main = QStringLiteral("daten/hauptdaten.xmld");
    folder.writeFile(main + FileTransaction::NewSuffix,
                     tafeltest::KeyChangeFolder::encipher(folder.plainContents().value(main), KeyB));
    // With replacing false the note says that no old file has been touched yet. Such a change is
    // undone, whereas one marked as replacing is carried on to the new key.
    writeNote(folder, KeyA, KeyB, false);
    // The note is read back to add the staged file to it and is then written again, so that the
    // undo knows which file has a copy beside it.
    FileTransaction::Note note = *FileTransaction::pending(folder.path());
    note.entries = {{folder.filePath(main), false, true}};
    QVERIFY(FileTransaction::writeNote(folder.path(), note, nullptr));

    MyModel next(nullptr, nullptr);
    next.setDataPath(folder.dataFolder());
    const KeyChange::Result result = KeyChange(&next).finishPending();
    // undone and changed are separate results: here the old key remains in force, and nothing was
    // converted.
    QVERIFY(result.undone);
    QVERIFY(!result.changed);
    QCOMPARE(next.getKey(), KeyA);
    QCOMPARE(snapshot(folder), before);
}

void TestKeyChange::finishPending_leavesAnotherFolderAlone()
{
    // A change cut off in daten/; the next start opens another folder, andere/, under the old key.
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    // Builds a second data folder from the first: mid(6) cuts off "daten/", so
    // daten/texte/GlobaleNotizen.htm is copied to andere/texte/GlobaleNotizen.htm under KeyA.
    for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it)
        if (it.key().startsWith(QLatin1String("daten/")))
            folder.writeFile(QStringLiteral("andere/") + it.key().mid(6),
                             tafeltest::KeyChangeFolder::encipher(it.value(), KeyA));
    const QString main = QStringLiteral("daten/hauptdaten.xmld");
    folder.writeFile(main, tafeltest::KeyChangeFolder::encipher(folder.plainContents().value(main), KeyB));
    writeNote(folder, KeyA, KeyB);
    const QMap<QString, QByteArray> before = snapshot(folder);

    MyModel other(nullptr, nullptr);
    other.setDataPath(folder.filePath(QStringLiteral("andere/")));
    const KeyChange::Result result = KeyChange(&other).finishPending();
    QVERIFY(!result.changed);
    // The caller is told which folder the pending change belongs to, since that folder has to be
    // opened to finish it.
    QCOMPARE(result.unfinishedFolder, folder.dataFolder());
    // Neither that folder, nor the backups, nor the key file, nor the note changed.
    QCOMPARE(snapshot(folder), before);
    QVERIFY(KeyChange::isPending(&other));
    // Nor does a new change begin there.
    const KeyChange::Result refused = KeyChange(&other).run(KeyA, KeyC);
    QVERIFY(!refused.changed);
    QCOMPARE(refused.unfinishedFolder, folder.dataFolder());
    QCOMPARE(snapshot(folder), before);

    // Its own folder finishes it.
    MyModel own(nullptr, nullptr);
    own.setDataPath(folder.dataFolder());
    QVERIFY(KeyChange(&own).finishPending().changed);
    QVERIFY(noneLost(folder, KeyB, KeyB));
}

void TestKeyChange::change_failedBackupRewriteIsSkippedNotConverted()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    const QString set = QStringLiteral("backups/20250101-120000-hauptdaten.xmld");
    FileWriter::FaultSeam::set([&](const FileWriter::StepRequest& request) {
        // The path is that of the backup itself, without NewSuffix: backups are written straight
        // to their own name, unlike the data folder files, which are staged and moved in together.
        return request.step == FileWriter::Step::Commit && request.path == folder.filePath(set) ? 28 : 0;
    });
    const KeyChange::Result result = KeyChange(&model).run(KeyA, KeyB);
    cleanup();
    // A backup that cannot be rewritten does not hold up the change; the data files and the key
    // file have already moved to the new key.
    QVERIFY(result.changed);
    QCOMPARE(result.skipped.size(), 1);
    // An entry begins with the path and may carry more text after it, so only its start is
    // compared.
    QVERIFY(result.skipped.first().startsWith(folder.filePath(set)));
    QCOMPARE(result.converted, folder.plainContents().size() - 1);
    quint64 key = 0;
    // The old key is given twice: the failed write must have left the backup whole under KeyA.
    QVERIFY(folder.holdsUnder(set, KeyA, KeyA, &key));
}

void TestKeyChange::change_keepsTheUnsavedWorkRecoverable_data()
{
    keyChangeRows();
}

void TestKeyChange::change_keepsTheUnsavedWorkRecoverable()
{
    QFETCH(quint64, oldKey);
    QFETCH(quint64, newKey);
    tafeltest::KeyChangeFolder folder(oldKey);
    folder.writeAutosave(oldKey);
    // Shows that the recovery offers the autosave before the change; without this, the same check
    // afterwards would say less about what the change did.
    QVERIFY(folder.offersAutosave(oldKey));
    MyModel model(nullptr, nullptr);
    prepare(model, folder, oldKey);
    QVERIFY(KeyChange(&model).run(oldKey, newKey).changed);
    // After the change the recovery offers the same autosave, readable with the new key.
    QVERIFY(folder.offersAutosave(newKey));
    QVERIFY(noneLost(folder, newKey, newKey));
}

void TestKeyChange::change_backupUnderAnotherKeyIsSkippedAndReported()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    // A backup set's main data file, which lies outside the data folder and so must not stop the
    // change.
    const QString foreign = QStringLiteral("backups/20250101-120000-hauptdaten.xmld");
    const QByteArray foreignBytes = tafeltest::KeyChangeFolder::encipher(folder.plainContents().value(foreign), KeyC);
    folder.writeFile(foreign, foreignBytes);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);

    const KeyChange::Result result = KeyChange(&model).run(KeyA, KeyB);
    QVERIFY(result.changed);
    QCOMPARE(result.skipped.size(), 1);
    QVERIFY(result.skipped.first().startsWith(folder.filePath(foreign)));
    QVERIFY(KeyChange::skippedText(result.skipped).contains(folder.filePath(foreign)));
    // Not rewritten at all: a backup that the old key does not open keeps its bytes, so it stays
    // readable for whoever has its key.
    QCOMPARE(folder.readFile(foreign), foreignBytes);
    quint64 key = 0;
    // The autosave shows that one skipped backup does not keep the others from being converted.
    QVERIFY(folder.holdsUnder(QStringLiteral("backups/hauptdaten.bak"), KeyB, KeyB, &key));
    // With nothing skipped there is no text, so a caller can use an empty result to show no
    // message.
    QVERIFY(KeyChange::skippedText({}).isEmpty());
}

void TestKeyChange::change_progressReachesTheTotal()
{
    tafeltest::KeyChangeFolder folder(0);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, 0);
    QList<int> done;
    int total = 0;
    QVERIFY(KeyChange(&model)
                .run(0, KeyA,
                     [&](int step, int all) {
                         // Records each report, while total keeps the value from the last call.
                         done.append(step);
                         total = all;
                     })
                .changed);
    // Six data folder files read and written, the key file, four backups.
    QCOMPARE(total, 2 * 6 + 1 + 4);
    // With a total of 2 * 6 + 1 + 4 = 17, there must be 17 reports and the last must say 17, so a
    // progress bar ends full and gets one report per step.
    QCOMPARE(done.size(), total);
    QCOMPARE(done.last(), total);
}

void TestKeyChange::finishPending_completesACutOffChange()
{
    // Cut off after two notes and the main data file: the rest still holds the old key.
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    cutOffAfterTwoFiles(folder);
    QVERIFY(KeyChange::isPending(&model));

    MyModel next(nullptr, nullptr);
    next.setDataPath(folder.dataFolder());
    const KeyChange::Result result = KeyChange(&next).finishPending();
    QVERIFY(result.changed);
    // Two files were already under KeyB when the finish began. They are recognised as done and not
    // counted, and above all not enciphered a second time.
    QCOMPARE(result.converted, folder.plainContents().size() - 2);
    QCOMPARE(next.getKey(), KeyB);
    // The finish also has to write the key file, which still held KeyA after the interruption.
    QCOMPARE(next.loadKey(MyModel::KeyFileName), KeyB);
    QVERIFY(!KeyChange::isPending(&next));
    for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
        quint64 key = 0;
        QVERIFY2(folder.holdsUnder(it.key(), KeyB, KeyB, &key), qPrintable(it.key()));
    }
    // Nothing pending: nothing to do.
    QVERIFY(!KeyChange(&next).finishPending().changed);
    // An empty failedFile tells "nothing was pending" from a finish that was tried and failed;
    // changed is false in both cases.
    QVERIFY(KeyChange(&next).finishPending().failedFile.isEmpty());
}

void TestKeyChange::change_refusedWhileAnotherIsPending()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    // The pending change leads to KeyC and the requested one to KeyB. Starting the second would
    // lose the record of the first, so it is refused although the data folder is the same.
    writeNote(folder, KeyA, KeyC);
    const QMap<QString, QByteArray> before = snapshot(folder);
    const KeyChange::Result result = KeyChange(&model).run(KeyA, KeyB);
    QVERIFY(!result.changed);
    QCOMPARE(result.unfinishedFolder, folder.dataFolder());
    // The kind is reported too, because a pending note can belong to an operation other than a key
    // change.
    QCOMPARE(result.unfinishedKind, FileTransaction::Kind::KeyChange);
    QCOMPARE(snapshot(folder), before);
}

void TestKeyChange::change_syncsTheNotesFolderOnceBeforeTheKeyFile()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    // The files opened for writing and the folders synced, in order, as the writers ask for them.
    QStringList steps;
    // Used here as a recorder: it returns 0 for every request, so no step fails and the change
    // runs through as usual.
    FileWriter::FaultSeam::set([&steps](const FileWriter::StepRequest& request) {
        // Paths are cleaned so that a folder named with a closing slash and the same one without
        // it compare as equal.
        if (request.step == FileWriter::Step::FolderSync)
            steps.append(QDir::cleanPath(request.path) + QStringLiteral(" synced"));
        else if (request.step == FileWriter::Step::Open)
            steps.append(QDir::cleanPath(request.path));
        return 0;
    });
    QVERIFY(KeyChange(&model).run(KeyA, KeyB).changed);
    FileWriter::FaultSeam::set({});
    const QString notes =
        QDir::cleanPath(folder.filePath(QStringLiteral("daten/texte"))) + QStringLiteral(" synced");
    const QString note = QDir::cleanPath(model.getProgramPath() + FileTransaction::NoteName);
    // The new contents of the notes are on the disk, their folder synced once for all of them,
    // before the note of the change says that they replace the old ones.
    QCOMPARE(steps.count(notes), 1);
    // The sync has to come after the staged note was opened for writing, or it would not cover
    // that file's entry in the folder.
    QVERIFY(steps.indexOf(notes) >
            steps.indexOf(QDir::cleanPath(folder.filePath(QStringLiteral("daten/texte/GlobaleNotizen.htm")) +
                                          FileTransaction::NewSuffix)));
    // The note is written twice: first to say that the change is being prepared, then to say that
    // replacing has begun.
    QCOMPARE(steps.count(note), 2);
    // Only the second writing matters for this order. Once it is on the disk, a later start
    // carries the change forward and relies on the new contents being there.
    QVERIFY(steps.indexOf(notes) < steps.lastIndexOf(note));
}

void TestKeyChange::files_belowTheBackupsOnlyTheProgramsNotes()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    folder.writeMoreBackupFiles(KeyA);
    // Given the same key as the program's own files, so what keeps them out of the list cannot be
    // that the key fails to open them.
    folder.writeTeachersFiles(KeyA);
    MyModel model(nullptr, nullptr);
    model.setDataPath(folder.dataFolder());
    // Notes folders are listed whether or not their set has a main data file: 20250103-070000 has
    // notes alone, and 20250103-090000 a main data file alone. The main data files come before the
    // notes, which then follow folder by folder.
    const QStringList expected{
        QStringLiteral("backups/hauptdaten.bak"),
        QStringLiteral("backups/20250101-120000-hauptdaten.xmld"),
        QStringLiteral("backups/20250103-090000-hauptdaten.xmld"),
        QStringLiteral("backups/20250101-120000-.texte/.Mathe_KursNotizen.htm"),
        QStringLiteral("backups/20250101-120000-.texte/1_Basisdaten_Notizen.htm"),
        QStringLiteral("backups/20250101-120000-.texte/GlobaleNotizen.htm"),
        QStringLiteral("backups/20250101-120000-.texte/Hausaufgaben__EmailText.htm"),
        QStringLiteral("backups/20250101-120000-.texte/[TEMP]1_Anwesenheit_Notizen.htm"),
        QStringLiteral("backups/20250102/texte/2_Basisdaten_Notizen.htm"),
        QStringLiteral("backups/20250102/texte/2_Basisdaten_Notizen2.htm"),
        QStringLiteral("backups/20250102/texte/[TEMP]Mathe 5a_KursNotizen.htm"),
        QStringLiteral("backups/20250103-070000-.texte/5_Klebezettel_Notizen.htm")};
    const ReEncryptFileList list(&model);
    // The data folder's files are cut off the front, so what remains is the part below backups/.
    QCOMPARE(relative(folder, list.files(false).mid(list.dataFolderFiles().size())), expected);
}

void TestKeyChange::change_leavesTheTeachersFilesBelowTheBackups_data()
{
    keyChangeRows();
}

void TestKeyChange::change_leavesTheTeachersFilesBelowTheBackups()
{
    QFETCH(quint64, oldKey);
    QFETCH(quint64, newKey);
    tafeltest::KeyChangeFolder folder(oldKey);
    folder.writeMoreBackupFiles(oldKey);
    folder.writeTeachersFiles(oldKey);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, oldKey);

    const KeyChange::Result result = KeyChange(&model).run(oldKey, newKey);
    QVERIFY(result.changed);
    // The teacher's files must not show up as skipped either: they are never candidates, so the
    // user is not told about them.
    QVERIFY(result.skipped.isEmpty());
    QCOMPARE(result.converted, folder.plainContents().size());
    // The teacher's files stay byte for byte; the program's notes, the sets' and the day folders',
    // read with the new key.
    QCOMPARE(folder.changedTeachersFile(), QString());
    QVERIFY(noneLost(folder, newKey, newKey));
}

// finishPending must find the backups again for itself, so it needs the same restraint as run;
// this checks it separately.
void TestKeyChange::finishPending_leavesTheTeachersFilesBelowTheBackups()
{
    // Cut off after two files; the next start finishes the change, backups included.
    tafeltest::KeyChangeFolder folder(KeyA);
    folder.writeMoreBackupFiles(KeyA);
    folder.writeTeachersFiles(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    cutOffAfterTwoFiles(folder);

    MyModel next(nullptr, nullptr);
    next.setDataPath(folder.dataFolder());
    const KeyChange::Result result = KeyChange(&next).finishPending();
    QVERIFY(result.changed);
    QVERIFY(result.skipped.isEmpty());
    // The two files done before the interruption are missing from the count; the additional
    // backups are in it.
    QCOMPARE(result.converted, folder.plainContents().size() - 2);
    QCOMPARE(folder.changedTeachersFile(), QString());
    QVERIFY(noneLost(folder, KeyB, KeyB));
    QVERIFY(!KeyChange::isPending(&next));
}

void TestKeyChange::change_leavesWhatALinkBelowTheBackupsLeadsTo_data()
{
    // Each a name of the program's own files below backups/, there a link.
    QTest::addColumn<QString>("link");
    QTest::newRow("the autosave") << QStringLiteral("backups/hauptdaten.bak");
    QTest::newRow("a set's main data file") << QStringLiteral("backups/20250101-120000-hauptdaten.xmld");
    QTest::newRow("a note in a set's notes folder")
        << QStringLiteral("backups/20250101-120000-.texte/1_Basisdaten_Notizen.htm");
    QTest::newRow("a note in a day folder") << QStringLiteral("backups/20250102/texte/2_Basisdaten_Notizen.htm");
}

// Guards against following a link out of backups/: the target would open with the old key, so
// nothing but the check for a link keeps it from being converted.
void TestKeyChange::change_leavesWhatALinkBelowTheBackupsLeadsTo()
{
    QFETCH(QString, link);
    // The link leads to a file of the teacher's elsewhere, which holds what the program's file
    // held, under the same key.
    tafeltest::KeyChangeFolder folder(KeyA);
    // Lies beside backups/ and not in it, as in Ablage/hauptdaten.bak, so the file can be reached
    // from there only through the link.
    const QString target = QStringLiteral("Ablage/") + QFileInfo(link).fileName();
    // Read before the original is removed below, since the target must hold exactly what the
    // program's file held.
    const QByteArray bytes = folder.readFile(link);
    folder.writeFile(target, bytes);
    QVERIFY(QFile::remove(folder.filePath(link)));
    QVERIFY(QFile::link(folder.filePath(target), folder.filePath(link)));
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);

    const KeyChange::Result result = KeyChange(&model).run(KeyA, KeyB);
    QVERIFY(result.changed);
    // The link is passed over without a report, unlike a backup that could not be opened or
    // written.
    QVERIFY(result.skipped.isEmpty());
    QCOMPARE(folder.readFile(target), bytes);
    // Moving a new file onto the name would leave the target's bytes alone but turn the link into
    // an ordinary file, so the link itself is checked as well.
    QVERIFY(QFileInfo(folder.filePath(link)).isSymLink());
    // Every other file changed its key.
    QCOMPARE(result.converted, folder.plainContents().size() - 1);
}

TAFEL_TEST_MAIN(TestKeyChange)
#include "tst_keychange.moc"
