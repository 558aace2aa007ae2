/*
 * Checks that batches of files are written apart from the calling thread, that the failures come
 * back per file, and that a process killed while saving leaves one whole content behind. A batch
 * goes in through start(); its end shows either by wait() or by the queued callback, and
 * takeFailures() then hands out the errors. The kill test lays down a first content, lets a helper
 * process work on the same target, and deciphers what is left with the same key.
 */
#include "support/StoreTestSupport.h"

#include "model/BackgroundWriter.h"
#include "model/FileContent.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/RandomSource.h"
#include "model/SimpleCrypt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <chrono>
#include <thread>

namespace {
// A main data file of a quarter megabyte; "extra" makes the second content differ.
QByteArray mainDataText(const QString& extra)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schoolxbel version=\"1.0\">\n";
    // Each arg() fills the lowest marker left, wherever it occurs: the first fills the ID and both
    // names, the next two the positions. Person 100 gets PosX 3 (100 % 97) and PosY 11 (100 % 89).
    for (int person = 0; person < 1000; ++person)
        text += QStringLiteral("    <Person><ID>%1</ID><Name>Vorname%1 Nachname%1</Name><Kurs "
                               "Kurs=\"7b\"><PosX>%2</PosX><PosY>%3</PosY></Kurs><Notiz>Ärger über "
                               "Straße</Notiz></Person>\n")
                    .arg(person)
                    .arg(person % 97)
                    .arg(person % 89)
                    .toUtf8();
    text += "    <META_DB><Info>" + extra.toUtf8() + "</Info></META_DB>\n</schoolxbel>\n";
    return text;
}

// The plain text a data file holds: itself, or its decipherment with the key.
QByteArray plainOf(const QByteArray& bytes, quint64 key)
{
    // Key 0 stands for a file that is not enciphered; enciphered files are Base64 text, which has
    // to be undone before the cipher.
    if (key == 0)
        return bytes;
    SimpleCrypt crypt(key);
    return crypt.decryptBytes(QByteArray::fromBase64(bytes));
}
} // namespace

class TestBackgroundWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheBatchOffTheCallingThread();
    void reportsEachFileNotWritten();
    void encipheredContentReadsBack();
    void killedWhileSavingLeavesAWholeFile_data();
    void killedWhileSavingLeavesAWholeFile();
};

void TestBackgroundWriter::writesTheBatchOffTheCallingThread()
{
    tafeltest::ProgramFolder folder;
    BackgroundWriter writer;
    QObject context;
    int done = 0;
    // The callback needs a running event loop, which the waiting comparison below provides; a
    // plain comparison would still see 0.
    writer.start({{folder.filePath("a.txt"), FileContent::plain("eins")},
                  {folder.filePath("b.txt"), FileContent::plain("zwei")}},
                 &context, [&done] { ++done; });
    // The end is told in this thread, queued, once.
    QTRY_COMPARE_WITH_TIMEOUT(done, 1, tafeltest::HangLimitMs);
    QVERIFY(!writer.isBusy());
    QVERIFY(writer.takeFailures().isEmpty());
    QCOMPARE(folder.readFile("a.txt"), QByteArray("eins"));
    QCOMPARE(folder.readFile("b.txt"), QByteArray("zwei"));
    // A second batch after the first; wait() leaves a complete file.
    writer.start({{folder.filePath("a.txt"), FileContent::plain("drei")}}, &context, [&done] { ++done; });
    // wait() is enough to read the file, but the callback may still be queued, so its count is
    // tried for afterwards.
    writer.wait();
    QCOMPARE(folder.readFile("a.txt"), QByteArray("drei"));
    QTRY_COMPARE_WITH_TIMEOUT(done, 2, tafeltest::HangLimitMs);
}

void TestBackgroundWriter::reportsEachFileNotWritten()
{
    tafeltest::ProgramFolder folder;
    // A file inside makes "blocked" a folder, so no file can be written under that name.
    folder.writeFile("blocked/inside", "x");
    BackgroundWriter writer;
    writer.start({{folder.filePath("blocked"), FileContent::plain("a")},
                  {folder.filePath("ok.txt"), FileContent::plain("b")},
                  {folder.filePath("failed.txt"), FileContent::failed("Es sind keine Daten geladen")}},
                 nullptr, {});
    writer.wait();
    // The failures come in the order of the batch, and ok.txt between them is still written.
    // Taking them empties the list, as the last check shows.
    const QVector<BackgroundWriter::Failure> failures = writer.takeFailures();
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures.at(0).path, folder.filePath("blocked"));
    QVERIFY(!failures.at(0).errorText.isEmpty());
    QCOMPARE(failures.at(1).errorText, QStringLiteral("Es sind keine Daten geladen"));
    QCOMPARE(folder.readFile("ok.txt"), QByteArray("b"));
    QVERIFY(!QFile::exists(folder.filePath("failed.txt")));
    QVERIFY(writer.takeFailures().isEmpty());
}

void TestBackgroundWriter::encipheredContentReadsBack()
{
    // The store's content, finished elsewhere, is the file saveFile writes: it reads back.
    const quint64 key = 0x0123456789abcdefULL;
    MyModel model(nullptr, nullptr);
    QByteArray text = mainDataText(QStringLiteral("x"));
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(model.read(nullptr, &buffer));
    model.setKey(key);
    QString error;
    // With the key set, false gives the enciphered bytes and true the plain XML.
    const QByteArray cipher = model.fileContent(false).bytes(&error);
    QVERIFY(error.isEmpty());
    QVERIFY(!cipher.contains("schoolxbel"));
    QVERIFY(plainOf(cipher, key).contains("<Info>x</Info>"));
    QVERIFY(model.fileContent(true).bytes(&error).startsWith("<?xml"));
}

void TestBackgroundWriter::killedWhileSavingLeavesAWholeFile_data()
{
    QTest::addColumn<quint64>("key");
    QTest::newRow("plain") << quint64(0);
    QTest::newRow("enciphered") << quint64(0x0123456789abcdefULL);
}

void TestBackgroundWriter::killedWhileSavingLeavesAWholeFile()
{
    QFETCH(quint64, key);
    tafeltest::ProgramFolder folder;
    // "alt" and "neu" are equally long, so both contents have the same size and only their bytes
    // tell them apart.
    const QByteArray first = mainDataText(QStringLiteral("alt"));
    const QByteArray second = mainDataText(QStringLiteral("neu"));
    folder.writeFile("first.xml", first);
    folder.writeFile("second.xml", second);
    QVERIFY(QDir().mkpath(folder.filePath("daten")));
    const QString target = folder.filePath("daten/hauptdaten.xmld");
    QVERIFY(FileWriter::write(target, key == 0 ? first : FileContent::enciphered(first, SimpleCrypt(key), 0).bytes(nullptr)));

    // The target is not reset between trials, so "newer" counts the trials that ended with the
    // second content, not the changes to it.
    constexpr int Trials = 50;
    int losses = 0;
    int newer = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        QProcess child;
        // The child is killed anyway: no leak check, and the sanitizer's quick unwinding.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(TAFEL_SAVECHILD),
                    {target, MyModel::keyToHex(key), folder.filePath("first.xml"), folder.filePath("second.xml")});
        QVERIFY(child.waitForStarted());
        // Without waiting for the child's first output, the kill could fall into its start, before
        // it has written anything.
        QVERIFY(child.waitForReadyRead(20000));
        // A random moment within a few writes.
        std::this_thread::sleep_for(std::chrono::microseconds(RandomSource::bounded(40000)));
        child.kill();
        QVERIFY(child.waitForFinished());
        // A child that had ended by itself would say nothing about an interrupted save.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // A torn or mixed file equals neither content and counts as a loss.
        const QByteArray plain = plainOf(folder.readFile("daten/hauptdaten.xmld"), key);
        if (plain == second)
            ++newer;
        else if (plain != first)
            ++losses;
    }
    // A kill before the rename leaves the save file's copy; the next write takes every such copy away.
    QVERIFY(FileWriter::write(target, folder.readFile("daten/hauptdaten.xmld")));
    // Hidden and system files are listed too, so that a leftover copy cannot escape by its name or
    // attributes.
    const QStringList left = QDir(folder.filePath("daten")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Printed ahead of the comparisons, so the figures are there even when one fails.
    QTextStream(stdout) << (key == 0 ? "plain" : "enciphered") << ": " << Trials << " kills, " << losses
                        << " losses, " << newer << " times the newer file, files left: " << left.join(", ")
                        << Qt::endl;
    QCOMPARE(losses, 0);
    // No temporary files pile up beside the data file.
    QCOMPARE(left, QStringList{QStringLiteral("hauptdaten.xmld")});
}

TAFEL_TEST_MAIN(TestBackgroundWriter)
#include "tst_backgroundwriter.moc"
