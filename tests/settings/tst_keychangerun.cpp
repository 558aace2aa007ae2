/*
 * Changes the key of a prepared program folder through KeyChangeRun::change() and compares the
 * message box with what really happened to the files. Each test builds a Stores under KeyA,
 * prepares one obstacle and asks for KeyB. The obstacle is a backup under another key, a failing
 * write, a failing move with a failing way back, or the note of an earlier change. The fault hooks
 * are static, so cleanup() has to clear them before the next test.
 */
#include "support/KeyChangeFolder.h"
#include "support/OperationNote.h"
#include "support/TestSupport.h"

#include "model/FileTransaction.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "settings/KeyChangeRun.h"

#include <QDir>

// What the teacher reads after a key change: nothing more than is true, and everything that is.
class TestKeyChangeRun : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void aSingleSkippedBackupIsReported();
    void nothingChangedIsSaidOnlyWhenTrue();
    void aFailedPutBackNamesTheFilesUnderTheNewKey();
    void anUnfinishedChangeIsNamedForWhatItIs();
};

namespace {
// The three must differ: the tests start under KeyA and change to KeyB, while KeyC marks content
// that the key in force cannot open.
const quint64 KeyA = 0x0123456789abcdefULL;
const quint64 KeyB = 0xfedcba9876543210ULL;
const quint64 KeyC = 0x1111222233334444ULL;

// A folder enciphered with one key and a model set to the same key, both in memory and in its key
// file; a change started from here finds the two in agreement.
struct Stores
{
    explicit Stores(quint64 key) : folder(key)
    {
        model.setDataPath(folder.dataFolder());
        model.setKey(key);
        model.saveKey(key, MyModel::KeyFileName);
    }
    // Declared before the model and so destroyed after it, because the model's data path points
    // into this folder.
    tafeltest::KeyChangeFolder folder;
    MyModel model{nullptr, nullptr};
};

QString native(const tafeltest::ProgramFolder& folder, const QString& name)
{
    return QDir::toNativeSeparators(folder.filePath(name));
}
} // namespace

void TestKeyChangeRun::cleanup()
{
    // An empty function takes the hook out. Qt Test calls this after each test function, also
    // after a failed one; two tests call it themselves as well, so that their checks on files run
    // without the fault.
    FileWriter::FaultSeam::set({});
    FileTransaction::FaultSeam::set({});
}

void TestKeyChangeRun::aSingleSkippedBackupIsReported()
{
    Stores stores(KeyA);
    const QString foreign = QStringLiteral("backups/20250101-120000-hauptdaten.xmld");
    // The plain content is enciphered again with KeyC, so the backup is whole but cannot be read
    // with KeyA.
    stores.folder.writeFile(
        foreign, tafeltest::KeyChangeFolder::encipher(stores.folder.plainContents().value(foreign), KeyC));
    tafeltest::MessageBoxRecorder boxes;
    // The change still succeeds: a backup that cannot be converted is reported, but does not stop
    // the data from getting the new key.
    QVERIFY(KeyChangeRun::change(&stores.model, nullptr, nullptr, KeyB));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Backups nicht umgeschlüsselt"));
    QVERIFY(boxes.at(0).text.contains(stores.folder.filePath(foreign)));
}

void TestKeyChangeRun::nothingChangedIsSaidOnlyWhenTrue()
{
    // The new content of a note cannot be written: the disk is full.
    Stores stores(KeyA);
    // Taken after Stores has saved its key file, so the comparison at the end covers that file
    // too.
    const QMap<QString, QByteArray> before = tafeltest::filesBelow(stores.folder.path());
    // The hook answers 0 to let a step go ahead and 28 to make it fail; the box must turn this
    // into "Kein Speicherplatz".
    FileWriter::FaultSeam::set([](const FileWriter::StepRequest& request) {
        return request.step == FileWriter::Step::Write &&
                       request.path.contains(QLatin1String("GlobaleNotizen"))
                   ? 28
                   : 0;
    });
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!KeyChangeRun::change(&stores.model, nullptr, nullptr, KeyB));
    cleanup();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Verschlüsselung nicht geändert"));
    QVERIFY(
        boxes.at(0).text.contains(native(stores.folder, QStringLiteral("daten/texte/GlobaleNotizen.htm"))));
    QVERIFY(boxes.at(0).text.contains(QStringLiteral("Kein Speicherplatz")));
    QVERIFY(boxes.at(0).text.contains(QStringLiteral("Es wurde nichts verändert")));
    QCOMPARE(tafeltest::filesBelow(stores.folder.path()), before);
}

void TestKeyChangeRun::aFailedPutBackNamesTheFilesUnderTheNewKey()
{
    Stores stores(KeyA);
    const QString stuck = stores.folder.filePath(QStringLiteral("daten/texte/GlobaleNotizen.htm"));
    // Two faults in a row: moving in KursNotizen.htm fails, which starts the way back, and then
    // GlobaleNotizen.htm cannot be put back. The case needs GlobaleNotizen.htm to be moved in
    // first; otherwise it would never hold the new key.
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        if (request.step == FileTransaction::Step::MoveIn &&
            request.path.endsWith(QLatin1String("KursNotizen.htm")))
            return 28;
        return request.step == FileTransaction::Step::PutBack && request.path == stuck ? 28 : 0;
    });
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!KeyChangeRun::change(&stores.model, nullptr, nullptr, KeyB));
    cleanup();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Verschlüsselung nicht vollständig geändert"));
    const QString text = boxes.at(0).text;
    QVERIFY2(!text.contains(QStringLiteral("Es wurde nichts verändert")), qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(stuck)));
    // Only the stuck note may be named; the main data are not left under the new key.
    QVERIFY(!text.contains(native(stores.folder, QStringLiteral("daten/hauptdaten.xmld"))));
    QVERIFY(text.contains(QStringLiteral("beim nächsten Start")));
    // As said: that note holds the new key, and the store reads it.
    quint64 key = 0;
    QVERIFY(stores.folder.holdsUnder(QStringLiteral("daten/texte/GlobaleNotizen.htm"), KeyB, KeyB, &key));
    QVERIFY(stores.model.readTextFile(QStringLiteral("GlobaleNotizen.htm"), true)
                .contains(QStringLiteral("Notiz über Jörg")));
}

void TestKeyChangeRun::anUnfinishedChangeIsNamedForWhatItIs()
{
    Stores stores(KeyA);
    const QString usb = stores.folder.filePath(QStringLiteral("usb/daten/"));
    // Looks like an earlier key change, between KeyC and KeyA, that stopped half way in another
    // data folder.
    QVERIFY(tafeltest::writeOperationNote(stores.folder.path(), FileTransaction::Kind::KeyChange, usb, true,
                                          KeyChange::noteDetails(KeyC, KeyA)));
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!KeyChangeRun::change(&stores.model, nullptr, nullptr, KeyB));
    QCOMPARE(boxes.count(), 1);
    const QString text = boxes.at(0).text;
    // The earlier change, where it waits, and that nothing was changed; the note is no file "that
    // could not be changed".
    QVERIFY2(text.contains(QStringLiteral("wurde der Wechsel des Verschlüsselungs-Keys unterbrochen")),
             qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(usb)));
    QVERIFY(text.contains(QStringLiteral("Es wurde nichts verändert")));
    QVERIFY(!text.contains(FileTransaction::NoteName));
    QVERIFY(!text.contains(QStringLiteral("konnte nicht mit dem neuen Key versehen werden")));
    // Refused before anything was touched, so the model still works with its first key.
    QCOMPARE(stores.model.getKey(), KeyA);
}

TAFEL_TEST_MAIN(TestKeyChangeRun)
#include "tst_keychangerun.moc"
