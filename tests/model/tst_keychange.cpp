#include "support/FullDisk.h"
#include "support/KeyChangeFolder.h"
#include "support/TestSupport.h"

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
    void init() { FileWriter::FaultSeam::set({}); }
    void cleanup() { FileWriter::FaultSeam::set({}); }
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
};

namespace {
const quint64 KeyA = 0x0123456789abcdefULL;
const quint64 KeyB = 0xfedcba9876543210ULL;
const quint64 KeyC = 0x1111222233334444ULL;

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
    QMap<QString, QByteArray> files;
    QDir base(folder.path());
    QStringList pending{folder.path()};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir())
                pending.append(info.filePath());
            else
                files.insert(base.relativeFilePath(info.filePath()), folder.readFile(base.relativeFilePath(info.filePath())));
        }
    }
    return files;
}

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
    QCOMPARE(relative(folder, list.dataFolderFiles()), expected.mid(0, 6));
}

void TestKeyChange::files_temporaryDataListsTheDataFolderAndAutosave()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    model.setDataPath(folder.dataFolder());
    QCOMPARE(relative(folder, ReEncryptFileList(&model).files(true)).last(), QStringLiteral("backups/hauptdaten.bak"));
    QCOMPARE(ReEncryptFileList(&model).files(true).size(), 7);
    // Without a backups folder only the data folder is listed.
    QVERIFY(QDir(folder.filePath(QStringLiteral("backups"))).removeRecursively());
    QCOMPARE(ReEncryptFileList(&model).files(false).size(), 6);
}

void TestKeyChange::change_bringsEveryFileToTheNewKey_data()
{
    QTest::addColumn<quint64>("oldKey");
    QTest::addColumn<quint64>("newKey");
    QTest::newRow("0 to K") << quint64(0) << KeyA;
    QTest::newRow("K to 0") << KeyA << quint64(0);
    QTest::newRow("K to K'") << KeyA << KeyB;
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
    QCOMPARE(model.getKey(), newKey);
    QCOMPARE(model.loadKey(MyModel::KeyFileName), newKey);
    QVERIFY(!KeyChange::isPending(&model));
    for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
        quint64 key = ~quint64(0);
        QVERIFY2(folder.holdsUnder(it.key(), newKey, newKey, &key), qPrintable(it.key()));
        if (newKey != 0)
            QVERIFY2(MyModel::looksEnciphered(folder.readFile(it.key())), qPrintable(it.key()));
    }
    // The room and timetable files stay plain, byte for byte.
    for (auto it = folder.neverEnciphered().cbegin(); it != folder.neverEnciphered().cend(); ++it)
        QCOMPARE(folder.readFile(it.key()), it.value());
    // Nothing is left beside the files.
    QVERIFY(!QFile::exists(folder.filePath(KeyChange::PendingKeyFileName)));
}

void TestKeyChange::change_mainDataReadsWithTheNewKey()
{
    tafeltest::KeyChangeFolder folder(0);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, 0);
    QVERIFY(KeyChange(&model).run(0, KeyA).changed);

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

void TestKeyChange::change_dataFileUnderAnotherKeyChangesNothing()
{
    QFETCH(quint64, oldKey);
    QFETCH(QString, file);
    tafeltest::KeyChangeFolder folder(oldKey);
    folder.writeFile(file, tafeltest::KeyChangeFolder::encipher(folder.plainContents().value(file), KeyC));
    MyModel model(nullptr, nullptr);
    prepare(model, folder, oldKey);
    const QMap<QString, QByteArray> before = snapshot(folder);

    const KeyChange::Result result = KeyChange(&model).run(oldKey, KeyB);
    QVERIFY(!result.changed);
    QCOMPARE(QDir(folder.path()).relativeFilePath(result.failedFile), file);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(model.getKey(), oldKey);
    QCOMPARE(snapshot(folder), before);
}

void TestKeyChange::change_failedReplacementPutsBackTheOldBytes_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<FileWriter::Step>("step");
    QTest::newRow("a note") << QStringLiteral("GlobaleNotizen.htm") << FileWriter::Step::Commit;
    QTest::newRow("the main data file") << QStringLiteral("hauptdaten.xmld") << FileWriter::Step::Commit;
    QTest::newRow("the key file") << MyModel::KeyFileName << FileWriter::Step::Commit;
    QTest::newRow("the note of the new key") << KeyChange::PendingKeyFileName << FileWriter::Step::Commit;
    // The notes are replaced, but their folder cannot be brought onto the disk.
    QTest::newRow("the notes folder") << QStringLiteral("texte") << FileWriter::Step::FolderSync;
}

void TestKeyChange::change_failedReplacementPutsBackTheOldBytes()
{
    QFETCH(QString, failing);
    QFETCH(FileWriter::Step, step);
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    const QMap<QString, QByteArray> before = snapshot(folder);
    FileWriter::FaultSeam::set([failing, step](const FileWriter::StepRequest& request) {
        return request.step == step && request.path.endsWith(QLatin1Char('/') + failing) ? 28 // ENOSPC
                                                                                         : 0;
    });

    const KeyChange::Result result = KeyChange(&model).run(KeyA, KeyB);
    FileWriter::FaultSeam::set({});
    QVERIFY(!result.changed);
    QVERIFY(result.failedFile.endsWith(failing));
    QCOMPARE(model.getKey(), KeyA);
    QCOMPARE(model.loadKey(MyModel::KeyFileName), KeyA);
    QCOMPARE(snapshot(folder), before);
}

void TestKeyChange::change_syncsTheNotesFolderOnceBeforeTheKeyFile()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    // The files opened for writing and the folders synced, in order, as the writers ask for them.
    QStringList steps;
    FileWriter::FaultSeam::set([&steps](const FileWriter::StepRequest& request) {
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
    QCOMPARE(steps.count(notes), 1);
    QVERIFY(steps.indexOf(notes) > steps.indexOf(QDir::cleanPath(
                                       folder.filePath(QStringLiteral("daten/texte/GlobaleNotizen.htm")))));
    QVERIFY(steps.indexOf(notes) <
            steps.indexOf(QDir::cleanPath(model.getProgramPath() + MyModel::KeyFileName)));
}

void TestKeyChange::change_backupUnderAnotherKeyIsSkippedAndReported()
{
    tafeltest::KeyChangeFolder folder(KeyA);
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
    QCOMPARE(folder.readFile(foreign), foreignBytes);
    quint64 key = 0;
    QVERIFY(folder.holdsUnder(QStringLiteral("backups/hauptdaten.bak"), KeyB, KeyB, &key));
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
                         done.append(step);
                         total = all;
                     })
                .changed);
    // Six data folder files read and written, the key file, four backups.
    QCOMPARE(total, 2 * 6 + 1 + 4);
    QCOMPARE(done.size(), total);
    QCOMPARE(done.last(), total);
}

void TestKeyChange::finishPending_completesACutOffChange()
{
    // Cut off after two notes and the main data file: the rest still holds the old key.
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    for (const QString& name : {QStringLiteral("daten/hauptdaten.xmld"), QStringLiteral("daten/texte/GlobaleNotizen.htm")})
        folder.writeFile(name, tafeltest::KeyChangeFolder::encipher(folder.plainContents().value(name), KeyB));
    QVERIFY(FileWriter::write(folder.filePath(KeyChange::PendingKeyFileName), MyModel::keyFileBytes({KeyB, KeyA})));
    QVERIFY(KeyChange::isPending(&model));

    MyModel next(nullptr, nullptr);
    next.setDataPath(folder.dataFolder());
    const KeyChange::Result result = KeyChange(&next).finishPending();
    QVERIFY(result.changed);
    QCOMPARE(result.converted, folder.plainContents().size() - 2);
    QCOMPARE(next.getKey(), KeyB);
    QCOMPARE(next.loadKey(MyModel::KeyFileName), KeyB);
    QVERIFY(!KeyChange::isPending(&next));
    for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
        quint64 key = 0;
        QVERIFY2(folder.holdsUnder(it.key(), KeyB, KeyB, &key), qPrintable(it.key()));
    }
    // Nothing pending: nothing to do.
    QVERIFY(!KeyChange(&next).finishPending().changed);
    QVERIFY(KeyChange(&next).finishPending().failedFile.isEmpty());
}

void TestKeyChange::change_refusedWhileAnotherIsPending()
{
    tafeltest::KeyChangeFolder folder(KeyA);
    MyModel model(nullptr, nullptr);
    prepare(model, folder, KeyA);
    QVERIFY(FileWriter::write(folder.filePath(KeyChange::PendingKeyFileName), MyModel::keyFileBytes({KeyC, KeyA})));
    const QMap<QString, QByteArray> before = snapshot(folder);
    const KeyChange::Result result = KeyChange(&model).run(KeyA, KeyB);
    QVERIFY(!result.changed);
    QCOMPARE(snapshot(folder), before);
}

TAFEL_TEST_MAIN(TestKeyChange)
#include "tst_keychange.moc"
