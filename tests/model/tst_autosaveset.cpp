/*
 * Checks that autosaved files are offered for recovery only while they still follow the data files
 * on disk, even when writing them was cut off. Each test starts with a new program folder holding
 * three data files; autosave() writes a set of autosave files plus a stamp, and examine() reads
 * them back and says which to offer. A kill is imitated by a hook that copies the backups folder
 * after a chosen number of writes, a full disk by a fault set in FileWriter. Passing the stamp of
 * one autosave to the next lets the new stamp go on naming the older files.
 */
#include "support/StoreTestSupport.h"

#include "model/AutosaveSet.h"
#include "model/FileWriter.h"

#include <QDir>
#include <QFile>

namespace {
// The position in this list is the key everywhere: autosave paths, contents, base states, stamp
// entries and the offered flags all use the same order.
const QStringList Names{"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"};
const QStringList Autosaves{"backups/hauptdaten.bak", "backups/raumliste.bak", "backups/stundenplan.bak"};
const QString Stamp = QStringLiteral("backups/autosave.stamp");
// Two distinct times let a test tell from the recovery which autosave a file came from.
const QDateTime First(QDate(2026, 3, 13), QTime(14, 5));
const QDateTime Second(QDate(2026, 3, 13), QTime(14, 7));

// Keeps the order of the names. The autosave paths already carry their folder, so they are passed
// with an empty sub.
QStringList under(const tafeltest::ProgramFolder& folder, const QString& sub, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder.filePath(sub + name));
    return paths;
}

// A snapshot of the backups folder taken by the folder-sync hook after a given number of writes
// there: what a kill at that moment would leave.
QString g_backups;
QString g_snapshot;
// Counts down to the write after which the copy is taken. At -1 it is idle, because counting down
// from there does not reach 0.
int g_writesUntilSnapshot = -1;
void snapshotAfterWrites(const QString& folder, bool)
{
    // The folder is compared first, so writes elsewhere do not count. With a start value of 2 the
    // first write leaves 1 and returns, the second reaches 0 and copies, and later ones go
    // negative and return.
    if (QDir::cleanPath(folder) != g_backups || --g_writesUntilSnapshot != 0)
        return;
    QDir().mkpath(g_snapshot);
    for (const QString& name : QDir(g_backups).entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so an existing file of that name has to go first.
        QFile::remove(g_snapshot + QLatin1Char('/') + name);
        QFile::copy(g_backups + QLatin1Char('/') + name, g_snapshot + QLatin1Char('/') + name);
    }
}
} // namespace

class TestAutosaveSet : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so no row sees
    // the files of another.
    void init();
    void cleanup();

    void stampReadsBack();
    void offeredWhileTheDataFileIsUnchanged_data();
    void offeredWhileTheDataFileIsUnchanged();
    void killedWhileTheAutosaveIsWritten_data();
    void killedWhileTheAutosaveIsWritten();
    void failedWriteKeepsTheOldFileNamed();
    void twoAutosavesCutOffInARowStillOfferTheOldOne();
    void anAutosaveCutOffAfterASaveOffersNothingOlder();

private:
    // Writes the autosave of three contents that follow the data folder as it is now.
    AutosaveSet::Written autosave(const QByteArray& tag, const QDateTime& time,
                                  const AutosaveSet::Stamp& previous = {}) const;
    // The folder can be swapped for a snapshot of the backups; the data files are still taken from
    // daten/.
    AutosaveSet::Recovery examine(const QString& backups = QStringLiteral("backups/")) const;

    std::unique_ptr<tafeltest::ProgramFolder> m_folder;
};

void TestAutosaveSet::init()
{
    m_folder = std::make_unique<tafeltest::ProgramFolder>();
    // The data files must exist before the first autosave, which records their state as its base.
    for (const QString& name : Names)
        m_folder->writeFile(QStringLiteral("daten/") + name, "gespeichert " + name.toUtf8());
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("backups"))));
}

void TestAutosaveSet::cleanup()
{
    // Hook and fault seam are static in FileWriter and would outlive the test. Clearing them here
    // also covers a check that failed and returned before the test could do so itself.
    FileWriter::setFolderSyncHook(nullptr);
    FileWriter::FaultSeam::set({});
    m_folder.reset();
}

// The content is made from tag and name, for example "autosave eins raumliste.xmlr", so each
// autosave file differs from the others and from those of another tag.
AutosaveSet::Written TestAutosaveSet::autosave(const QByteArray& tag, const QDateTime& time,
                                               const AutosaveSet::Stamp& previous) const
{
    AutosaveSet::Job job;
    job.autosavePaths = under(*m_folder, QString(), Autosaves);
    job.stampPath = m_folder->filePath(Stamp);
    job.dataPaths = under(*m_folder, QStringLiteral("daten/"), Names);
    for (int i = 0; i < Names.size(); ++i) {
        job.contents.append(FileContent::plain("autosave " + tag + ' ' + Names.at(i).toUtf8()));
        // The state is read at this moment, which ties the autosave to the data file as it is now.
        // A later save of that file makes the autosave outdated.
        job.base.append(AutosaveSet::stateOf(job.dataPaths.at(i)));
    }
    // Empty for a first autosave. Otherwise it is the stamp of the one before, without which files
    // not yet replaced would have no name in the new stamp.
    job.previous = previous;
    job.time = time;
    // A fixed number that stampReadsBack expects to find in the stamp.
    job.change = 7;
    return AutosaveSet::write(job);
}

AutosaveSet::Recovery TestAutosaveSet::examine(const QString& backups) const
{
    QStringList autosaves;
    // Only the file name is kept, since the entries start with backups/ and the folder may be a
    // snapshot instead.
    for (const QString& path : Autosaves)
        autosaves.append(m_folder->filePath(backups + QFileInfo(path).fileName()));
    return AutosaveSet::examine(m_folder->filePath(backups + AutosaveSet::StampName), autosaves,
                                under(*m_folder, QStringLiteral("daten/"), Names));
}

void TestAutosaveSet::stampReadsBack()
{
    const AutosaveSet::Written written = autosave("eins", First);
    QVERIFY(written.failures.isEmpty());
    // Parsed from the bytes on disk, not taken from the returned stamp, so writing and reading are
    // both tested.
    const AutosaveSet::Stamp stamp = AutosaveSet::Stamp::fromBytes(m_folder->readFile(Stamp), Names.size());
    QCOMPARE(stamp.entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(stamp.entries.at(i).base.sameState(written.base.at(i)));
        // A completed autosave without a predecessor names one version per file.
        QCOMPARE(stamp.entries.at(i).versions.size(), 1);
        QCOMPARE(stamp.entries.at(i).versions.first().time, First);
        QCOMPARE(stamp.entries.at(i).versions.first().change, quint64(7));
        // The digest is taken from the autosave file itself; it is what links a file on disk to a
        // version in the stamp.
        QCOMPARE(stamp.entries.at(i).versions.first().digest,
                 AutosaveSet::digestOf(m_folder->readFile(Autosaves.at(i))));
    }
    // Bytes that are not a stamp give an empty one, and so does a real stamp with three entries
    // when two are asked for.
    QVERIFY(AutosaveSet::Stamp::fromBytes("kein Stempel", 3).isEmpty());
    QVERIFY(AutosaveSet::Stamp::fromBytes(m_folder->readFile(Stamp), 2).isEmpty());
}

void TestAutosaveSet::offeredWhileTheDataFileIsUnchanged_data()
{
    // The keyword for what happens between the autosave and the recovery; the test body branches
    // on it.
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<bool>>("offered");
    QTest::newRow("nothing") << "nothing" << QList<bool>{true, true, true};
    QTest::newRow("main data file saved") << "main saved" << QList<bool>{false, true, true};
    // Equal bytes are not enough: a new modification time alone makes the data file count as saved
    // again.
    QTest::newRow("main data file written again with the same bytes")
        << "main touched" << QList<bool>{false, true, true};
    QTest::newRow("all files saved") << "all saved" << QList<bool>{false, false, false};
    // The bytes match no digest in the stamp, so nothing tells which data state this file follows.
    QTest::newRow("an autosave file the stamp does not name")
        << "stale autosave" << QList<bool>{false, true, true};
    // Here the autosave is current but would restore what is already there, so it is not offered.
    QTest::newRow("an autosave file holding what the data file holds")
        << "same as disk" << QList<bool>{true, false, true};
    QTest::newRow("no stamp") << "no stamp" << QList<bool>{false, false, false};
}

void TestAutosaveSet::offeredWhileTheDataFileIsUnchanged()
{
    QFETCH(QString, after);
    QFETCH(QList<bool>, offered);
    // Has to happen before the autosave, so that the base is this content and only the equality
    // keeps the file from being offered. The text must equal what autosave() builds for the tag
    // "eins".
    if (after == QLatin1String("same as disk"))
        m_folder->writeFile(QStringLiteral("daten/raumliste.xmlr"), "autosave eins raumliste.xmlr");
    QVERIFY(autosave("eins", First).failures.isEmpty());
    const QString main = m_folder->filePath(QStringLiteral("daten/hauptdaten.xmld"));
    if (after == QLatin1String("main saved") || after == QLatin1String("all saved"))
        QVERIFY(FileWriter::write(main, "neu gespeichert"));
    // The main file was already written above; mid(1) adds the other two.
    if (after == QLatin1String("all saved"))
        for (const QString& name : Names.mid(1))
            QVERIFY(
                FileWriter::write(m_folder->filePath(QStringLiteral("daten/") + name), "neu gespeichert"));
    if (after == QLatin1String("main touched")) {
        // The same bytes, written later.
        QFile file(main);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is set two seconds ahead instead of waiting, so the change does not depend on
        // how fast the test runs.
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(2),
                                 QFileDevice::FileModificationTime));
    }
    if (after == QLatin1String("stale autosave"))
        QVERIFY(FileWriter::write(m_folder->filePath(Autosaves.at(0)), "eine ältere Sicherung"));
    if (after == QLatin1String("no stamp"))
        QVERIFY(AutosaveSet::removeStamp(m_folder->filePath(Stamp)));

    const AutosaveSet::Recovery recovery = examine();
    QCOMPARE(recovery.fromAutosave.toList(), offered);
    QCOMPARE(recovery.isOffered(), offered.contains(true));
    // When nothing is offered, the time must be an invalid QDateTime.
    QCOMPARE(recovery.time, offered.contains(true) ? First : QDateTime());
}

void TestAutosaveSet::killedWhileTheAutosaveIsWritten_data()
{
    QTest::addColumn<int>("writes");
    // The version expected in each autosave file at the kill, in the order of Names.
    QTest::addColumn<QList<QDateTime>>("versions");
    // Writes in backups/: the stamp naming old and new, the three autosave files, the stamp again.
    QTest::newRow("after the first stamp") << 1 << QList<QDateTime>{First, First, First};
    // From here to the last file the set is mixed. That is accepted, because the first stamp names
    // both versions and each file is recognised by its own digest.
    QTest::newRow("after the main autosave file") << 2 << QList<QDateTime>{Second, First, First};
    QTest::newRow("after the room autosave file") << 3 << QList<QDateTime>{Second, Second, First};
    // The same result as after the last stamp: the final write is not needed to recognise the
    // files.
    QTest::newRow("before the last stamp") << 4 << QList<QDateTime>{Second, Second, Second};
    QTest::newRow("after the last stamp") << 5 << QList<QDateTime>{Second, Second, Second};
}

void TestAutosaveSet::killedWhileTheAutosaveIsWritten()
{
    QFETCH(int, writes);
    QFETCH(QList<QDateTime>, versions);
    // Runs before the hook is set, so its writes are not counted.
    const AutosaveSet::Written first = autosave("eins", First);
    QVERIFY(first.failures.isEmpty());
    g_backups = QDir::cleanPath(m_folder->filePath(QStringLiteral("backups")));
    g_snapshot = m_folder->filePath(QStringLiteral("beimAbbruch"));
    g_writesUntilSnapshot = writes;
    FileWriter::setFolderSyncHook(snapshotAfterWrites);
    // This autosave runs to its end. Only the copy taken on the way shows the state at the kill,
    // which is why the snapshot is examined afterwards and not backups/.
    QVERIFY(autosave("zwei", Second, first.stamp).failures.isEmpty());
    FileWriter::setFolderSyncHook(nullptr);

    // Every autosave file the kill left is offered, each as the version it is.
    const AutosaveSet::Recovery recovery = examine(QStringLiteral("beimAbbruch/"));
    QCOMPARE(recovery.fromAutosave.toList(), (QList<bool>{true, true, true}));
    // The main file is replaced first, so its version is the newest present. In the row with two
    // writes the list is Second, First, First and the time must be Second.
    QCOMPARE(recovery.time, versions.first());
    // The version that matches the file has to come first in the entry. value(0) gives an empty
    // version instead of asserting if there is none.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(recovery.stamp.entries.at(i).versions.value(0).time, versions.at(i));
}

void TestAutosaveSet::failedWriteKeepsTheOldFileNamed()
{
    const AutosaveSet::Written first = autosave("eins", First);
    // The room autosave file cannot be replaced: a folder stands in its place.
    QVERIFY(QFile::remove(m_folder->filePath(Autosaves.at(1))));
    // A file inside keeps the folder from being empty, so it cannot simply be replaced by the new
    // file.
    m_folder->writeFile(Autosaves.at(1) + QStringLiteral("/inside"), "x");
    const AutosaveSet::Written second = autosave("zwei", Second, first.stamp);
    // One failure does not stop the set: the files before and after it are still written, as the
    // offered flags below show.
    QCOMPARE(second.failures.size(), 1);
    QCOMPARE(second.failures.first().path, m_folder->filePath(Autosaves.at(1)));
    const AutosaveSet::Recovery recovery = examine();
    QCOMPARE(recovery.fromAutosave.toList(), (QList<bool>{true, false, true}));
    QCOMPARE(recovery.time, Second);

    // Without the stamp written first, no autosave file is replaced.
    const QByteArray mainBefore = m_folder->readFile(Autosaves.at(0));
    QVERIFY(QFile::remove(m_folder->filePath(Stamp)));
    m_folder->writeFile(Stamp + QStringLiteral("/inside"), "x");
    const AutosaveSet::Written third = autosave("drei", Second.addSecs(60), second.stamp);
    // A single failure, for the stamp: the autosave files are not attempted once it cannot be
    // written. Replacing them first would leave files that no stamp names.
    QCOMPARE(third.failures.size(), 1);
    QCOMPARE(third.failures.first().path, m_folder->filePath(Stamp));
    QCOMPARE(m_folder->readFile(Autosaves.at(0)), mainBefore);
}

void TestAutosaveSet::twoAutosavesCutOffInARowStillOfferTheOldOne()
{
    const AutosaveSet::Written first = autosave("eins", First);
    QVERIFY(first.failures.isEmpty());
    // The second stops after its first stamp: the disk takes nothing more, neither an autosave
    // file nor the stamp that would name it alone.
    int stamps = 0;
    const QString stampPath = m_folder->filePath(Stamp);
    FileWriter::FaultSeam::set([&](const FileWriter::StepRequest& request) {
        if (request.step != FileWriter::Step::Commit)
            return 0;
        // && binds tighter than ?:, so 0 is returned just for the first stamp commit. Any other
        // commit gets a non-zero result and fails.
        return request.path == stampPath && ++stamps == 1 ? 0 : 28;
    });
    const AutosaveSet::Written second = autosave("zwei", Second, first.stamp);
    FileWriter::FaultSeam::set({});
    // As many failures as there are autosave files, so all three still hold the content tagged
    // "eins".
    QCOMPARE(second.failures.size(), 3);
    // The third is cut off after its first stamp as well, by the end of the program.
    g_backups = QDir::cleanPath(m_folder->filePath(QStringLiteral("backups")));
    g_snapshot = m_folder->filePath(QStringLiteral("beimAbbruch"));
    g_writesUntilSnapshot = 1;
    FileWriter::setFolderSyncHook(snapshotAfterWrites);
    // The stamp passed on is that of the failed second autosave. It must still name the first
    // version, or the first stamp written here would name only files that never reached the disk.
    QVERIFY(autosave("drei", Second.addSecs(120), second.stamp).failures.isEmpty());
    FileWriter::setFolderSyncHook(nullptr);

    // The files on disk are still the first autosave's, and they are offered as that.
    const AutosaveSet::Recovery recovery = examine(QStringLiteral("beimAbbruch/"));
    QCOMPARE(recovery.fromAutosave.toList(), (QList<bool>{true, true, true}));
    // Neither of the later times may appear, as none of their content was on disk at the cut.
    QCOMPARE(recovery.time, First);
}

void TestAutosaveSet::anAutosaveCutOffAfterASaveOffersNothingOlder()
{
    const AutosaveSet::Written first = autosave("eins", First);
    QVERIFY(first.failures.isEmpty());
    // The main data file is saved; the next autosave follows it and is cut off after its first stamp.
    QVERIFY(
        FileWriter::write(m_folder->filePath(QStringLiteral("daten/hauptdaten.xmld")), "neu gespeichert"));
    g_backups = QDir::cleanPath(m_folder->filePath(QStringLiteral("backups")));
    g_snapshot = m_folder->filePath(QStringLiteral("beimAbbruch"));
    g_writesUntilSnapshot = 1;
    FileWriter::setFolderSyncHook(snapshotAfterWrites);
    // The base is read again inside autosave() and is now the newly saved main file. The stamp
    // must not list the first version under that new base, or content older than the save would be
    // offered.
    QVERIFY(autosave("zwei", Second, first.stamp).failures.isEmpty());
    FileWriter::setFolderSyncHook(nullptr);

    // The main autosave file left is older than the saved file: it is not offered. The others
    // follow files that were not saved again.
    const AutosaveSet::Recovery recovery = examine(QStringLiteral("beimAbbruch/"));
    QCOMPARE(recovery.fromAutosave.toList(), (QList<bool>{false, true, true}));
    // The time comes from the room and timetable files, which are still those of the first
    // autosave.
    QCOMPARE(recovery.time, First);
}

TAFEL_TEST_MAIN(TestAutosaveSet)
#include "tst_autosaveset.moc"
