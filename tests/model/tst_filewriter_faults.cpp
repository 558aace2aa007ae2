/*
 * Sends eight kinds of store output through one dispatcher, writeKind, while the disk refuses
 * them, and compares the folder's contents before and after. One test injects a fault at a chosen
 * FileWriter step; the other fills a small mounted file system and lets the real error arise. Both
 * call makeStores first, because it sets the root folder and the stores that the other helpers
 * read, then changeEverything, then snapshot, and then writeKind. Failures reach the tests in two
 * ways: as message boxes caught by a recorder, or, for the autosave, as a list returned by the
 * background writer.
 */
#include "support/DocumentBytes.h"
#include "support/FullDisk.h"
#include "support/StoreTestSupport.h"

#include "model/BackgroundWriter.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <memory>

using tafeltest::FaultyDisk;
using tafeltest::fileBytes;
using tafeltest::MessageBoxRecorder;

// Every kind of file the stores write, on a disk that takes no more bytes: each write fails,
// leaves its old file byte for byte, and names the file and the reason to the user.
class TestFileWriterFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyFileKindKeepsItsOldFile_data();
    void everyFileKindKeepsItsOldFile();
    void onAFullFileSystem();

private:
    // The stores over a program folder that holds one old version of every file.
    struct Stores
    {
        // The model is built on the preferences, and rooms and timetable on both, so makeStores
        // creates them in this order. All four are null until it has run.
        std::unique_ptr<MyPrefModel> prefs;
        std::unique_ptr<MyModel> model;
        std::unique_ptr<MyRoomModel> rooms;
        std::unique_ptr<MySchedModel> sched;
    };
    void makeStores(const QString& folder);
    // Every file the writers below replace, with its bytes now.
    QHash<QString, QByteArray> snapshot() const;
    // Changes the data stores in memory, so that each writer has new bytes for its file.
    void changeEverything();
    // Runs the writer of one file kind: whether it reported success, and the files it wrote to.
    bool writeKind(const QString& kind, QStringList* targets, QStringList* autosaveFailures);

    // Made anew by init for each data row and dropped by cleanup, so no row starts with the files
    // of another.
    std::unique_ptr<tafeltest::ProgramFolder> m_folder;
    QString m_root; // the folder the stores work in, ending in "/"
    Stores m_stores;
};

namespace {
// Set in the model for the enciphered main data; nothing here reads a file back with it.
const quint64 Key = 0x0123456789abcdefULL;
const QString NoteName = QStringLiteral("7_Notizen.htm");

// The names select a branch of writeKind and label the data rows. On the full file system one set
// of stores serves them in this order, so the plain main data is written before a key is set.
const QStringList& kinds()
{
    static const QStringList names{
        "main data", "main data enciphered", "rooms", "timetable", "preferences", "note copy", "note",
        "autosave"};
    return names;
}

// Returns void because QVERIFY and QCOMPARE leave the function they stand in with a plain return.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}
} // namespace

void TestFileWriterFaults::init()
{
    m_folder = std::make_unique<tafeltest::ProgramFolder>();
}

void TestFileWriterFaults::cleanup()
{
    // The seam is static, so a fault left set would carry over into the next row.
    FileWriter::FaultSeam::set({});
    m_stores = Stores();
    // makeStores has made m_root the working directory, which on the full file system is not the
    // program folder itself. This steps back before the folder object goes.
    QDir::setCurrent(m_folder->path());
    m_folder.reset();
}

void TestFileWriterFaults::makeStores(const QString& folder)
{
    // Later paths are formed by appending to m_root, so "/x" has to become "/x/" for "/x/daten/"
    // to come out right.
    m_root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // The preferences store is handed no folder below, yet its files are looked for under m_root,
    // so the working directory is set before it is built.
    QDir::setCurrent(m_root);
    writeBytes(m_root + QStringLiteral("einstellungen.xmlp"),
               "<schoolprefxbel version=\"1.0\">\n    <META_DB>\n        <SaveState>saved</SaveState>\n"
               "    </META_DB>\n</schoolprefxbel>\n");
    // The main data fixture loses its "_plain" on the way, hauptdaten_plain.xmld becoming
    // daten/hauptdaten.xmld; the other two names have no such part and stay as they are.
    for (const char* name : {"hauptdaten_plain.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        writeBytes(m_root + QStringLiteral("daten/") +
                       QString::fromLatin1(name).remove(QStringLiteral("_plain")),
                   fileBytes(tafeltest::dataFile(QLatin1String(name))));

    m_stores.prefs = std::make_unique<MyPrefModel>(nullptr);
    QVERIFY(m_stores.prefs->isLoaded());
    m_stores.model = std::make_unique<MyModel>(m_stores.prefs.get(), nullptr);
    // The two stores refer to each other: the model takes the preferences in its constructor, so
    // the preferences can learn of the model only afterwards.
    m_stores.prefs->setModel(m_stores.model.get());
    m_stores.model->setDataPath(m_root + QStringLiteral("daten/"));
    m_stores.rooms = std::make_unique<MyRoomModel>(m_stores.model.get(), m_stores.prefs.get(), nullptr);
    m_stores.sched = std::make_unique<MySchedModel>(m_stores.model.get(), m_stores.prefs.get(), nullptr);
    QVERIFY(tafeltest::readFixture(*m_stores.model, QStringLiteral("hauptdaten_plain.xmld")));
    QVERIFY(tafeltest::readFixture(*m_stores.rooms, QStringLiteral("raumliste.xmlr")));
    QVERIFY(tafeltest::readFixture(*m_stores.sched, QStringLiteral("stundenplan.xmlt")));

    // A note with an edited copy, and the autosave files of an earlier autosave.
    QTextDocument note;
    note.setPlainText(QStringLiteral("alte Notiz"));
    QVERIFY(m_stores.model->saveTextFile(&note, NoteName, true));
    QVERIFY(m_stores.model->commitTempFiles());
    // The first save and commit left "alte Notiz" as the note itself. This second save is not
    // committed, so an edited copy stays beside it: the old file for "note copy", and the content
    // that "note" will try to commit.
    note.setPlainText(QStringLiteral("bearbeitete Notiz"));
    QVERIFY(m_stores.model->saveTextFile(&note, NoteName, true));
    for (const char* name : {"hauptdaten.bak", "raumliste.bak", "stundenplan.bak"})
        writeBytes(m_root + QStringLiteral("backups/") + QLatin1String(name), "alte Sicherung");
    // The preferences once written by the store, so that their copy beside them is there.
    QVERIFY(m_stores.prefs->setValue(QStringLiteral("Backups"), QStringLiteral("3")));
    QVERIFY(m_stores.prefs->save());
    QVERIFY(QFileInfo::exists(m_root + MyPrefModel::BackupFileName));
}

// Hidden files and subfolders are included, so a temporary file left behind by a failed write
// shows up as an extra entry when two snapshots are compared.
QHash<QString, QByteArray> TestFileWriterFaults::snapshot() const
{
    QHash<QString, QByteArray> files;
    QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A file of this name is neither read nor compared, wherever below m_root it lies.
        if (QFileInfo(path).fileName() != QLatin1String("fueller"))
            files.insert(path, fileBytes(path));
    }
    return files;
}

// Preferences and notes are not touched here. They get their new content in writeKind, where
// "Backups" goes from "3" to "5" and the note text becomes "neue Notiz".
void TestFileWriterFaults::changeEverything()
{
    QVERIFY(m_stores.model->createMetaKurs(QStringLiteral("Neuer Kurs")));
    QVERIFY(!m_stores.rooms->createRaum().isEmpty());
    QVERIFY(!m_stores.sched->createTermin().isEmpty());
}

// Sets the targets before it writes, so the caller knows the expected paths even though the write
// fails. It reports through its return value and uses no QVERIFY, which could not return from a
// bool function.
bool TestFileWriterFaults::writeKind(const QString& kind, QStringList* targets, QStringList* autosaveFailures)
{
    const QString daten = m_root + QStringLiteral("daten/");
    MyModel& model = *m_stores.model;
    if (kind == QLatin1String("main data") || kind == QLatin1String("main data enciphered")) {
        const bool readable = kind == QLatin1String("main data");
        // The key stays in the model after this call, so on the full file system the kinds that
        // follow run with it set.
        if (!readable)
            model.setKey(Key);
        *targets = QStringList{daten + QStringLiteral("hauptdaten.xmld")};
        return model.saveFile(targets->first(), readable);
    }
    if (kind == QLatin1String("rooms")) {
        *targets = QStringList{daten + QStringLiteral("raumliste.xmlr")};
        return m_stores.rooms->writeFile(targets->first());
    }
    if (kind == QLatin1String("timetable")) {
        *targets = QStringList{daten + QStringLiteral("stundenplan.xmlt")};
        return m_stores.sched->writeFile(targets->first());
    }
    if (kind == QLatin1String("preferences")) {
        *targets = QStringList{m_root + MyPrefModel::FileName};
        return m_stores.prefs->setValue(QStringLiteral("Backups"), QStringLiteral("5")) &&
               m_stores.prefs->save();
    }
    if (kind == QLatin1String("note copy")) {
        *targets = QStringList{daten + QStringLiteral("texte/") + MyModel::TempPrefix + NoteName};
        QTextDocument note;
        note.setPlainText(QStringLiteral("neue Notiz"));
        return model.saveTextFile(&note, NoteName, true);
    }
    // commitTempFiles takes no name: it works on the edited copy that makeStores left. That copy
    // is still there after a failed "note copy", because the failure keeps the old bytes.
    if (kind == QLatin1String("note")) {
        *targets = QStringList{daten + QStringLiteral("texte/") + NoteName};
        return model.commitTempFiles();
    }
    // The autosave has no test of its name: any kind not matched above ends up here, so a new
    // entry in kinds() needs its own branch before this point.
    const QString backups = m_root + QStringLiteral("backups/");
    *targets =
        QStringList{backups + QStringLiteral("hauptdaten.bak"), backups + QStringLiteral("raumliste.bak"),
                    backups + QStringLiteral("stundenplan.bak")};
    // The contents are built from the stores first and handed over as bytes with their paths. A
    // failure must not stop the rest, since the tests expect all three files to be reported.
    const QVector<BackgroundWriter::Failure> failures =
        BackgroundWriter::writeAll({{targets->at(0), model.fileContent(true)},
                                    {targets->at(1), m_stores.rooms->fileContent()},
                                    {targets->at(2), m_stores.sched->fileContent()}});
    for (const BackgroundWriter::Failure& failure : failures)
        autosaveFailures->append(failure.path + QStringLiteral(": ") + failure.errorText);
    return failures.isEmpty();
}

// Eight kinds with six faults each give 48 rows, named like "rooms, sync".
void TestFileWriterFaults::everyFileKindKeepsItsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileWriter::Step>("step");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    const QString full = QStringLiteral("Kein Speicherplatz");
    const QString cut = QStringLiteral("Die Datei wurde nicht vollständig geschrieben");
    for (const QString& kind : kinds()) {
        const QByteArray name = kind.toUtf8();
        QTest::addRow("%s, open", name.constData()) << kind << FileWriter::Step::Open << ENOSPC << full;
        QTest::addRow("%s, write", name.constData()) << kind << FileWriter::Step::Write << ENOSPC << full;
        // Uses the same step as the row above, but the fault is a marker instead of an error
        // number, so the expected reason is the writer's own text about an incomplete file.
        QTest::addRow("%s, short write", name.constData())
            << kind << FileWriter::Step::Write << FileWriter::ShortWrite << cut;
        QTest::addRow("%s, flush", name.constData()) << kind << FileWriter::Step::Flush << ENOSPC << full;
        QTest::addRow("%s, sync", name.constData()) << kind << FileWriter::Step::Sync << ENOSPC << full;
        QTest::addRow("%s, commit", name.constData()) << kind << FileWriter::Step::Commit << ENOSPC << full;
    }
}

void TestFileWriterFaults::everyFileKindKeepsItsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(FileWriter::Step, step);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    makeStores(m_folder->path());
    changeEverything();
    // Taken after the stores were set up and changed, so that a difference later can come only
    // from the write under test.
    const QHash<QString, QByteArray> before = snapshot();

    // Created after the setup, so that a box shown there would not count below.
    MessageBoxRecorder boxes;
    QStringList targets;
    QStringList autosaveFailures;
    bool written = true;
    {
        FaultyDisk disk(step, fault);
        written = writeKind(kind, &targets, &autosaveFailures);
        // Proves that the fault struck exactly the intended files, in order. Without it, a writer
        // that failed for some other reason would pass the checks below.
        QCOMPARE(disk.failedPaths(), targets);
    }
    QVERIFY(!written);
    // Nothing on disk changed: every old file byte for byte, and no file came or went.
    QCOMPARE(snapshot(), before);

    // Each failure named, with the reason, never the toolkit's "Unknown error".
    if (kind == QLatin1String("autosave")) {
        // An autosave must not interrupt the user, so no box may appear; its failures are checked
        // as "path: reason", in the order of the targets.
        QCOMPARE(boxes.count(), 0);
        QStringList expected;
        for (const QString& target : qAsConst(targets))
            expected.append(target + QStringLiteral(": ") + reason);
        QCOMPARE(autosaveFailures, expected);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    const QString text = boxes.last().text;
    // One target is enough here, because every kind except the autosave has a single one.
    QVERIFY2(text.contains(QFileInfo(targets.first()).fileName()), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("Unknown")), qPrintable(text));
}

// The failing step is left to the file system, so this test checks the outcome and not where it
// failed. One set of stores and one snapshot serve the whole loop, because a failed write has to
// leave the folder as it was.
void TestFileWriterFaults::onAFullFileSystem()
{
    tafeltest::SmallFileSystem disk(m_folder->filePath(QStringLiteral("voll")), 512);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small file system: ") + disk.whyNot()));
    // The old files need room, so the stores are set up first and the disk is filled afterwards.
    makeStores(disk.path());
    changeEverything();
    QVERIFY(disk.fill());
    const QHash<QString, QByteArray> before = snapshot();

    for (const QString& kind : kinds()) {
        // New for each kind, so that a message about an earlier kind cannot satisfy the check for
        // this one.
        MessageBoxRecorder boxes;
        QStringList targets;
        QStringList autosaveFailures;
        QVERIFY2(!writeKind(kind, &targets, &autosaveFailures), qPrintable(kind));
        QCOMPARE(snapshot(), before);
        // Joins the autosave's list and the box texts, so one check covers both ways of reporting.
        QStringList named = autosaveFailures;
        for (const UserGateway::Shown& box : boxes.requests())
            named.append(box.text);
        // Every target is named with the reason.
        for (const QString& target : qAsConst(targets)) {
            // File name and reason must stand in the same text; two messages holding one part each
            // would not do.
            const bool found = std::any_of(named.cbegin(), named.cend(), [&](const QString& text) {
                return text.contains(QFileInfo(target).fileName()) &&
                       text.contains(QLatin1String("Kein Speicherplatz"));
            });
            QVERIFY2(found, qPrintable(kind + QStringLiteral(": ") + named.join(QStringLiteral(" | "))));
        }
    }
}

TAFEL_TEST_MAIN(TestFileWriterFaults)
#include "tst_filewriter_faults.moc"
