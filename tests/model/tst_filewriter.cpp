/*
 * Runs FileWriter against real files and checks what is left on disk: the target's bytes, the
 * names beside it and the error text. The tests share one folder for the whole run, so most of
 * them work in a subfolder of their own or remove what they wrote. Failures come from a seam that
 * can fail a chosen step of the write, or from a small file system that is really full. Folder
 * syncs reach a hook that appends them to a list, so a test can compare which folders were synced,
 * in what order and with what outcome. Seam, hook and list outlive a single test and are reset
 * after each one.
 */
#include "support/DocumentBytes.h"
#include "support/FullDisk.h"
#include "support/StoreTestSupport.h"

#include "model/FileWriter.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

// Crash-safe writing: the bytes replace the old file in one rename, and the folder that holds
// the new entry is synced afterwards so that a power loss cannot bring the old file back.
class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name after every test function and every data row, including
    // one that failed or was skipped.
    void cleanup();

    void replacesTheFile();
    void failureLeavesTheOldFile();
    void syncsTheFolderAfterTheRename();
    void syncFolder_data();
    void syncFolder();
    void staleCopiesOfAnInterruptedWriteGo();
    void theLongestNamesAreWritten_data();
    void theLongestNamesAreWritten();
    void staleCopiesBelowAFolderGo();
    void keepsPermissionsAndLinks();
    void aBatchSyncsEachFolderOnceAtItsCommit();
    void aBatchFolderThatCannotBeSyncedFailsItsCommit();
    void aBatchTakesTheStaleCopiesOfItsTargets();
    void aFailedStepLeavesTheOldFile_data();
    void aFailedStepLeavesTheOldFile();
    void aRenameThatFailsIsAFailedWrite();
    void reasons_data();
    void reasons();
    void aFullFileSystemLeavesTheOldFile();

private:
    // Lives as long as the test object, so files left by one test are seen by the next.
    // replacesTheFile lists the root and expects a single file there, which holds because Qt Test
    // runs the slots in the order of their declaration and it comes first.
    tafeltest::ProgramFolder m_folder;
};

namespace {
// One entry for each reported folder sync, in the order of the calls, as "<folder>: synced" or
// "<folder>: not synced".
QStringList g_synced;

// Folder and outcome go into one string, so that a single list comparison checks both together
// with the order and the number of syncs.
void recordSync(const QString& folder, bool synced)
{
    g_synced.append(folder + (synced ? QStringLiteral(": synced") : QStringLiteral(": not synced")));
}
} // namespace

void TestFileWriter::cleanup()
{
    // A failed QVERIFY returns from the test at once, so the reset has to be here and not at the
    // end of a test; a fault or hook left set would reach into the next one.
    FileWriter::FaultSeam::set({});
    FileWriter::setFolderSyncHook(nullptr);
    g_synced.clear();
}

void TestFileWriter::replacesTheFile()
{
    m_folder.writeFile(QStringLiteral("notiz.htm"), "alt");
    QString error;
    QVERIFY(FileWriter::write(m_folder.filePath(QStringLiteral("notiz.htm")), "neu", &error));
    QCOMPARE(m_folder.readFile(QStringLiteral("notiz.htm")), QByteArray("neu"));
    // Comparing the whole listing, hidden files included, also shows that the writer left no
    // temporary copy behind.
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notiz.htm"});
}

// The parent folder "fehlt" does not exist and the writer does not create it, so the write fails
// with a reason. No folder may be reported as synced, since nothing was renamed into one.
void TestFileWriter::failureLeavesTheOldFile()
{
    FileWriter::setFolderSyncHook(recordSync);
    QString error;
    QVERIFY(!FileWriter::write(m_folder.filePath(QStringLiteral("fehlt/notiz.htm")), "neu", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(g_synced.isEmpty());
}

void TestFileWriter::syncsTheFolderAfterTheRename()
{
    FileWriter::setFolderSyncHook(recordSync);
    // The folder has to exist first, because a write into a missing folder fails.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("texte")));
    QVERIFY(FileWriter::write(m_folder.filePath(QStringLiteral("texte/notiz.htm")), "neu"));
    // The hook is given the absolute path of the folder, so the expected text is built from the
    // same form.
    const QString folder = QFileInfo(m_folder.filePath(QStringLiteral("texte"))).absoluteFilePath();
    QCOMPARE(g_synced, QStringList{folder + QStringLiteral(": synced")});
}

void TestFileWriter::syncFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("synced");
    QTest::newRow("existing folder") << "." << true;
#ifdef Q_OS_UNIX
    // The failing result for a missing folder is expected on Unix only; elsewhere this case is not
    // run.
    QTest::newRow("missing folder") << "fehlt" << false;
#endif
}

void TestFileWriter::syncFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, synced);
    QCOMPARE(FileWriter::syncFolder(m_folder.filePath(name)), synced);
}

// Writing daten.xmld is what triggers the sweep: it takes the marked copies of that one name and
// leaves everything else in the folder alone.
void TestFileWriter::staleCopiesOfAnInterruptedWriteGo()
{
    // What a write killed before its rename leaves, with the program's mark, beside names that
    // only look alike: the teacher's copies, what the toolkit's save file or an earlier version
    // left unmarked, and the marked copies of another file or of another form.
    const QStringList stale{"daten.xmld.~tafelkompass-AbC123", "daten.xmld.~tafelkompass-zz9XY0"};
    // The mark has to follow a dot, in lower case, and be followed by exactly six ASCII letters or
    // digits. So five ("AbC12"), seven ("AbC1234"), a hyphen or an umlaut among them keep a file.
    // "~tafelkompass-neu" has only three and stays as well: it is the form FileTransaction uses
    // for its own copies, which a plain write must not take away.
    const QStringList kept{"daten.xmld.AbC123",
                           "daten.xmld.backup",
                           "daten.xmld.kopie1",
                           "daten.xmld.bak",
                           "daten.xmld.~tafelkompass-AbC12",
                           "daten.xmld.~tafelkompass-AbC1234",
                           "daten.xmld.~tafelkompass-Ab-123",
                           "daten.xmld.~tafelkompass-ÄbC123",
                           "daten.xmld.~Tafelkompass-AbC123",
                           "daten.xmld.~tafelkompass-neu",
                           "daten.xmld~tafelkompass-AbC123",
                           "andere.xmld.~tafelkompass-AbC123"};
    // Each file contains its own name, so the comparison below would also notice a kept file that
    // was overwritten or swapped with another.
    for (const QString& name : stale + kept)
        m_folder.writeFile(name, "alt " + name.toUtf8());
    QVERIFY(FileWriter::write(m_folder.filePath(QStringLiteral("daten.xmld")), "neu"));
    for (const QString& name : stale)
        QVERIFY2(!QFileInfo::exists(m_folder.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QCOMPARE(m_folder.readFile(name), "alt " + name.toUtf8());
    QCOMPARE(m_folder.readFile(QStringLiteral("daten.xmld")), QByteArray("neu"));
    // These files lie in the root of the shared folder and are removed so that later tests do not
    // find them.
    for (const QString& name : kept + QStringList{"daten.xmld"})
        QFile::remove(m_folder.filePath(name));
}

void TestFileWriter::theLongestNamesAreWritten_data()
{
    QTest::addColumn<QString>("name");
    // A folder entry holds 255 bytes: the names fill it, with letters of one, two and four bytes.
    QTest::newRow("one byte a letter") << QString(251, QLatin1Char('n')) + QStringLiteral(".htm");
    // 125 letters of two bytes make 250, and "_.htm" adds 5, which gives 255. The underscore is a
    // one-byte letter just before the ending, which the test exchanges for another.
    QTest::newRow("two bytes a letter") << QString(125, QChar(0x00e4)) + QStringLiteral("_.htm");
    QString books;
    // 62 characters of four bytes make 248, and "abc.png" adds 7, which gives 255. In a QString
    // each of these characters takes two QChars, so cutting by QChar could split one.
    for (int i = 0; i < 62; ++i)
        books += QString::fromUcs4(U"\U0001F4DA");
    QTest::newRow("four bytes a letter") << books + QStringLiteral("abc.png");
}

// Names that leave no room for a mark: the copy's name must be shortened to fit the folder entry,
// and still belong to one target only.
void TestFileWriter::theLongestNamesAreWritten()
{
    QFETCH(QString, name);
    // Guards the data rows: a name shorter than the limit would not put the shortening to the
    // test.
    QCOMPARE(QFile::encodeName(name).size(), 255);
    const QString folder = m_folder.filePath(QStringLiteral("lang"));
    QVERIFY(QDir().mkpath(folder));
    // The copy a cut-off write of the name left, and that of another name that begins alike.
    QString other = name;
    // Exchanges the last letter before the four-character ending, so "...nn.htm" becomes
    // "...nQ.htm". That letter is a single byte in every row, so the other name is 255 bytes long
    // too.
    other.replace(other.size() - 5, 1, QLatin1Char('Q'));
    const QString copy = FileWriter::markedName(name, QStringLiteral("AbC123"));
    const QString otherCopy = FileWriter::markedName(other, QStringLiteral("AbC123"));
    QVERIFY(QFile::encodeName(copy).size() <= 255);
    // If the shortened names were equal, writing one file would sweep away the copy that belongs
    // to the other.
    QVERIFY(copy != otherCopy);
    for (const QString& each : {copy, otherCopy})
        m_folder.writeFile(QStringLiteral("lang/") + each, "alt");

    QString error;
    QVERIFY2(FileWriter::write(folder + QLatin1Char('/') + name, "neu", &error), qPrintable(error));
    QCOMPARE(m_folder.readFile(QStringLiteral("lang/") + name), QByteArray("neu"));
    // What remains is the written file and the other name's copy. The stale copy of the name
    // itself is swept, and the write's own temporary copy is gone.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QStringList expected{name, otherCopy};
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QDir(folder).removeRecursively();
}

// The sweep without a write: it goes through a whole folder tree, hidden folders included, and
// asks a predicate whether a copy's target is one of the program's own. A copy goes even if its
// target does not exist, as with "ohneziel".
void TestFileWriter::staleCopiesBelowAFolderGo()
{
    // Copies of interrupted writes at every depth, each beside files that only look alike, and the
    // copy of a name that is not the program's own.
    const QStringList stale{"unten/a.xmld.~tafelkompass-AbC123", "unten/b.htm.~tafelkompass-zz9XY0",
                            "unten/tief/c.png.~tafelkompass-Q1w2E3", "unten/.versteckt/d.htm.~tafelkompass-AbC123",
                            "unten/ohneziel.~tafelkompass-Xy7Zq1"};
    // "daneben" lies outside the swept folder and can be reached only through the link made below.
    // The marked copy of "Elternabend" has the right form and stays only because the predicate
    // refuses its target.
    const QStringList kept{"unten/a.xmld",
                           "unten/a.xmld.bak",
                           "unten/a.xmld.AbC123",
                           "unten/b.htm.backup1",
                           "unten/b.htm.kopie2",
                           "unten/tief/c.png",
                           "unten/tief/c.png.~tafelkompass-ab-12",
                           "unten/tief/d.htm.~tafelkompass-ÄbC123",
                           "daneben/e.htm.~tafelkompass-AbC123",
                           "unten/tief/Elternabend.sicher",
                           "unten/tief/Elternabend.~tafelkompass-AbC123"};
    for (const QString& name : stale + kept)
        m_folder.writeFile(name, "x");
#ifdef Q_OS_UNIX
    // A link leads out of the folder: what it leads to is not swept.
    QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("daneben")),
                        m_folder.filePath(QStringLiteral("unten/link"))));
#endif
    // The second argument is the target's name with the mark already taken off, here "Elternabend"
    // and not the name of the copy.
    const auto own = [](const QString&, const QString& target) { return target != QLatin1String("Elternabend"); };
    // The result is the number of files removed, so one wrongly taken or missed shows here before
    // the names are checked.
    QCOMPARE(FileWriter::removeStaleCopiesIn(m_folder.filePath(QStringLiteral("unten")), own, true), stale.size());
    for (const QString& name : stale)
        QVERIFY2(!QFileInfo::exists(m_folder.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QCOMPARE(m_folder.readFile(name), QByteArray("x"));
    // A missing folder counts as nothing to remove, not as a failure.
    QCOMPARE(FileWriter::removeStaleCopiesIn(m_folder.filePath(QStringLiteral("fehlt")), own, true), 0);
    // Removing the tree deletes the link but not what it leads to, so "daneben" needs its own
    // call.
    QDir(m_folder.filePath(QStringLiteral("unten"))).removeRecursively();
    QDir(m_folder.filePath(QStringLiteral("daneben"))).removeRecursively();
}

void TestFileWriter::keepsPermissionsAndLinks()
{
    // A replaced file keeps its permissions; a new one gets those of any new file.
    m_folder.writeFile(QStringLiteral("rechte/eigen.htm"), "alt");
    const QString own = m_folder.filePath(QStringLiteral("rechte/eigen.htm"));
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner));
    // Read back instead of comparing with the flags set above, since Qt also reports the current
    // user's rights, and these were not in the request.
    const QFile::Permissions ownerOnly = QFile::permissions(own);
    QVERIFY(FileWriter::write(own, "neu"));
    QCOMPARE(QFile::permissions(own), ownerOnly);
    m_folder.writeFile(QStringLiteral("rechte/vergleich.htm"), "neu");
    QVERIFY(FileWriter::write(m_folder.filePath(QStringLiteral("rechte/neu.htm")), "neu"));
    // Compared with a file created in the ordinary way, because the permissions of a new file
    // depend on the process's settings and cannot be written down as a constant.
    QCOMPARE(QFile::permissions(m_folder.filePath(QStringLiteral("rechte/neu.htm"))),
             QFile::permissions(m_folder.filePath(QStringLiteral("rechte/vergleich.htm"))));
#ifdef Q_OS_UNIX
    // A link is written through: the file it names gets the bytes, the link stays a link.
    m_folder.writeFile(QStringLiteral("rechte/ziel.htm"), "alt");
    const QString link = m_folder.filePath(QStringLiteral("rechte/verweis.htm"));
    QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("rechte/ziel.htm")), link));
    // A rename onto the link's own path would put a plain file in its place and leave ziel.htm
    // with the old bytes, so the write has to land on the file the link names.
    QVERIFY(FileWriter::write(link, "neu"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(m_folder.readFile(QStringLiteral("rechte/ziel.htm")), QByteArray("neu"));
#endif
    QStringList left = QDir(m_folder.filePath(QStringLiteral("rechte")))
                           .entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, (QStringList{"eigen.htm", "neu.htm", "vergleich.htm", "verweis.htm", "ziel.htm"}));
}

// A batch puts each file in place at once but collects the folders, so five writes into two
// folders cost two syncs instead of five.
void TestFileWriter::aBatchSyncsEachFolderOnceAtItsCommit()
{
    FileWriter::setFolderSyncHook(recordSync);
    const QString notes = m_folder.filePath(QStringLiteral("stapel/texte"));
    const QString pictures = m_folder.filePath(QStringLiteral("stapel/bilder"));
    QVERIFY(QDir().mkpath(notes) && QDir().mkpath(pictures));
    const QString notesSynced = QFileInfo(notes).absoluteFilePath() + QStringLiteral(": synced");
    const QString picturesSynced = QFileInfo(pictures).absoluteFilePath() + QStringLiteral(": synced");
    {
        // The inner block ends the batch's life before the last checks, which look at what its
        // destructor did.
        FileWriter::Batch batch;
        for (int i = 0; i < 3; ++i)
            QVERIFY(batch.write(notes + QStringLiteral("/%1_Notizen.htm").arg(i), "neu"));
        QVERIFY(batch.write(pictures + QStringLiteral("/1.png"), "neu"));
        // Returns to the first folder after the second one: it must not be listed again, and the
        // folders are synced in the order in which they were first written to.
        QVERIFY(batch.write(notes + QStringLiteral("/9_Notizen.htm"), "neu"));
        // In place at once; synced for good at the commit, each folder once.
        QCOMPARE(m_folder.readFile(QStringLiteral("stapel/texte/1_Notizen.htm")), QByteArray("neu"));
        QVERIFY(g_synced.isEmpty());
        QVERIFY(batch.commit());
        QCOMPARE(g_synced, (QStringList{notesSynced, picturesSynced}));
        // A second commit has nothing left to sync. It succeeds and reports no folder, so the
        // count stays at two.
        QVERIFY(batch.commit());
        QCOMPARE(g_synced.size(), 2);
        // A write after a commit registers its folder anew; without that the destructor would have
        // nothing to sync.
        QVERIFY(batch.write(notes + QStringLiteral("/1_Notizen.htm"), "neuer"));
    }
    // A batch that ends without its commit syncs what it wrote all the same.
    QCOMPARE(g_synced, (QStringList{notesSynced, picturesSynced, notesSynced}));
    QCOMPARE(m_folder.readFile(QStringLiteral("stapel/texte/1_Notizen.htm")), QByteArray("neuer"));
}

void TestFileWriter::aBatchFolderThatCannotBeSyncedFailsItsCommit()
{
    FileWriter::setFolderSyncHook(recordSync);
    const QString good = m_folder.filePath(QStringLiteral("sync/gut"));
    const QString broken = m_folder.filePath(QStringLiteral("sync/kaputt"));
    QVERIFY(QDir().mkpath(good) && QDir().mkpath(broken));
    // The fault is confined to the folder "kaputt", so the sync of the other one really takes
    // place.
    tafeltest::FaultyDisk disk(FileWriter::Step::FolderSync, EIO, QStringLiteral("/kaputt"));
    FileWriter::Batch batch;
    // The broken folder is written to first, so the commit meets the failure before it reaches the
    // good folder and has to carry on past it.
    QVERIFY(batch.write(broken + QStringLiteral("/a.htm"), "neu"));
    QVERIFY(batch.write(good + QStringLiteral("/b.htm"), "neu"));
    QString folder;
    QString error;
    // The commit returns false and names the folder that failed and the reason, although both
    // files are already in place with their new content.
    QVERIFY(!batch.commit(&folder, &error));
    QCOMPARE(folder, QFileInfo(broken).absoluteFilePath());
    QCOMPARE(error, QStringLiteral("Ein- und Ausgabefehler des Laufwerks"));
    // The other folder is synced all the same.
    QCOMPARE(g_synced, (QStringList{QFileInfo(broken).absoluteFilePath() + QStringLiteral(": not synced"),
                                    QFileInfo(good).absoluteFilePath() + QStringLiteral(": synced")}));
    // A file written on its own is in place, its folder's failed sync logged only.
    QVERIFY(FileWriter::write(broken + QStringLiteral("/c.htm"), "neu"));
    QCOMPARE(m_folder.readFile(QStringLiteral("sync/kaputt/c.htm")), QByteArray("neu"));
}

// The batch sweeps for the names it writes, a.htm and b.htm. The copy of c.htm has the same form
// but stays, since c.htm is not written.
void TestFileWriter::aBatchTakesTheStaleCopiesOfItsTargets()
{
    for (const char* name : {"stale/a.htm.~tafelkompass-AbC123", "stale/a.htm.~tafelkompass-zz9XY0",
                             "stale/b.htm.~tafelkompass-Q1w2E3", "stale/b.htm.bak", "stale/b.htm.Q1w2E3",
                             "stale/c.htm.~tafelkompass-AbC123"})
        m_folder.writeFile(QLatin1String(name), "alt");
    FileWriter::Batch batch;
    QVERIFY(batch.write(m_folder.filePath(QStringLiteral("stale/a.htm")), "neu"));
    QVERIFY(batch.write(m_folder.filePath(QStringLiteral("stale/b.htm")), "neu"));
    QVERIFY(batch.commit());
    QStringList left = QDir(m_folder.filePath(QStringLiteral("stale"))).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList{"a.htm", "b.htm", "b.htm.Q1w2E3", "b.htm.bak", "c.htm.~tafelkompass-AbC123"}));
}

// One row for each step up to and including the rename. The folder sync is not among them, because
// by then the new file is in place and the old one can no longer be kept.
void TestFileWriter::aFailedStepLeavesTheOldFile_data()
{
    QTest::addColumn<FileWriter::Step>("step");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    const QString full = QStringLiteral("Kein Speicherplatz");
    QTest::newRow("open") << FileWriter::Step::Open << ENOSPC << full;
    QTest::newRow("write") << FileWriter::Step::Write << ENOSPC << full;
    // Not an errno value but a fault of the seam's own: fewer bytes are written than were given,
    // so the reason is a text of the writer's and not a system error.
    QTest::newRow("short write") << FileWriter::Step::Write << FileWriter::ShortWrite
                                 << QStringLiteral("Die Datei wurde nicht vollständig geschrieben");
    QTest::newRow("flush") << FileWriter::Step::Flush << ENOSPC << full;
    QTest::newRow("sync") << FileWriter::Step::Sync << EIO
                          << QStringLiteral("Ein- und Ausgabefehler des Laufwerks");
    QTest::newRow("commit") << FileWriter::Step::Commit << ENOSPC << full;
}

void TestFileWriter::aFailedStepLeavesTheOldFile()
{
    QFETCH(FileWriter::Step, step);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    // Old and new content differ in length and in every byte (5000 times 'a', 9000 times 'n'), so
    // even a partly replaced file would be noticed.
    const QByteArray old(5000, 'a');
    m_folder.writeFile(QStringLiteral("schritt/daten.xmld"), old);
    const QString target = m_folder.filePath(QStringLiteral("schritt/daten.xmld"));
    FileWriter::setFolderSyncHook(recordSync);
    tafeltest::FaultyDisk disk(step, fault);
    QString error;
    QVERIFY(!FileWriter::write(target, QByteArray(9000, 'n'), &error));
    QCOMPARE(error, reason);
    // The seam is told the path of the target, not that of the temporary copy, so a test can aim
    // at a file without knowing the copy's name.
    QCOMPARE(disk.failedPaths(), QStringList{target});
    QCOMPARE(tafeltest::fileBytes(target), old);
    // No temporary copy is left, and nothing was renamed.
    QCOMPARE(QDir(m_folder.filePath(QStringLiteral("schritt"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"daten.xmld"});
    QVERIFY(g_synced.isEmpty());
}

void TestFileWriter::aRenameThatFailsIsAFailedWrite()
{
    m_folder.writeFile(QStringLiteral("daten/daten.xmld"), "alt");
    const QString target = m_folder.filePath(QStringLiteral("daten/daten.xmld"));
    // Just before the rename the folder goes away under the writer: the rename itself fails.
    FileWriter::FaultSeam::set([this](const FileWriter::StepRequest& request) {
        // Returning 0 injects no fault, so the writer goes on to a real rename, which fails
        // because the folder in its path now has another name. This covers the system's own error
        // and not one made up by the seam.
        if (request.step == FileWriter::Step::Commit)
            QDir(m_folder.path()).rename(QStringLiteral("daten"), QStringLiteral("weg"));
        return 0;
    });
    QString error;
    const bool written = FileWriter::write(target, "neu", &error);
    FileWriter::FaultSeam::set({});
    QVERIFY(!written);
    QCOMPARE(error, QStringLiteral("Der Ordner oder die Datei ist nicht vorhanden"));
    // The old file moved along with its folder and is still whole there; nothing was created at
    // the former path.
    QCOMPARE(m_folder.readFile(QStringLiteral("weg/daten.xmld")), QByteArray("alt"));
    QVERIFY(!QFileInfo::exists(target));
}

void TestFileWriter::reasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << ENOSPC << "Kein Speicherplatz";
    QTest::newRow("no permission") << EACCES << "Keine Berechtigung";
    QTest::newRow("read-only") << EROFS << "Das Laufwerk ist schreibgeschützt";
    QTest::newRow("a folder in the way") << EISDIR << "An dieser Stelle liegt ein Ordner";
    // A number without a text of its own: the reason then gives the number itself, so the message
    // is never empty.
    QTest::newRow("unknown to the system") << 98765 << "Systemfehler Nr. 98765";
}

void TestFileWriter::reasons()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QCOMPARE(FileWriter::reason(error), reason);
}

// The same promise as with injected faults, but on a file system that is really full. Where none
// can be mounted, the test is skipped with the reason.
void TestFileWriter::aFullFileSystemLeavesTheOldFile()
{
    tafeltest::SmallFileSystem disk(m_folder.filePath(QStringLiteral("voll")), 64);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small file system: ") + disk.whyNot()));
    const QString target = disk.path() + QStringLiteral("/daten.xmld");
    // The old file has to be written before the space is used up, or there would be nothing to
    // preserve.
    QVERIFY(FileWriter::write(target, QByteArray(3000, 'a')));
    QVERIFY(disk.fill());
    // One byte, the size of the old file, and far more than it. 3000 bytes would fit if the old
    // file were overwritten in place; the write fails because the copy needs room of its own while
    // the old file still stands.
    for (const int size : {1, 3000, 100000}) {
        QString error;
        QVERIFY(!FileWriter::write(target, QByteArray(size, 'n'), &error));
        QCOMPARE(error, QStringLiteral("Kein Speicherplatz"));
        QCOMPARE(tafeltest::fileBytes(target), QByteArray(3000, 'a'));
        // Only the old file and the one that fills the disk are left. A partial copy left behind
        // would go on taking up space that is already short.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"daten.xmld", "fueller"}));
    }
}

TAFEL_TEST_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
