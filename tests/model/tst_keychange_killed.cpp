#include "support/KeyChangeFolder.h"
#include "support/TestSupport.h"

#include "model/KeyChange.h"
#include "model/MyModel.h"
#include "model/RandomSource.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <chrono>
#include <thread>

// A key change killed at random moments: a child changes the key of a data folder back and forth
// and is ended with SIGKILL. Afterwards every file holds its content under the old or the new key,
// the key file (or, while the change is unfinished, the note of the new key) names a key that
// opens the main data file, and the next start finishes the change and says what it found.
class TestKeyChangeKilled : public QObject
{
    Q_OBJECT

private slots:
    void killedKeyChangeLosesNothing();
};

namespace {
const quint64 KeyA = 0x0123456789abcdefULL;
const quint64 KeyB = 0xfedcba9876543210ULL;

bool opensMainData(const tafeltest::KeyChangeFolder& folder, quint64 key)
{
    MyModel reader(nullptr, nullptr);
    reader.setKey(key);
    QFile file(folder.filePath(QStringLiteral("daten/hauptdaten.xmld")));
    return file.open(QIODevice::ReadOnly) && KeyChange::stateOf(file.readAll(), key, key, true) == KeyChange::State::OldKey;
}
} // namespace

void TestKeyChangeKilled::killedKeyChangeLosesNothing()
{
    constexpr int Trials = 32;
    int losses = 0;
    int unfinished = 0;
    int finishedConverted = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        // A fresh copy each time, large enough that one change takes some milliseconds.
        tafeltest::KeyChangeFolder folder(KeyA, 3000);
        {
            MyModel model(nullptr, nullptr);
            QVERIFY(model.saveKey(KeyA, MyModel::KeyFileName));
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child is killed anyway: no leak check, and the sanitizer's quick unwinding.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder.path());
        child.start(QStringLiteral(TAFEL_KEYCHANGECHILD), {MyModel::keyToHex(KeyA), MyModel::keyToHex(KeyB)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000));
        // A random moment within a few changes.
        std::this_thread::sleep_for(std::chrono::microseconds(RandomSource::bounded(60000)));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Every file under one of the two keys, none lost.
        for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
            quint64 key = 0;
            if (!folder.holdsUnder(it.key(), KeyA, KeyB, &key)) {
                qWarning() << "lost:" << it.key();
                ++losses;
            }
        }
        for (auto it = folder.neverEnciphered().cbegin(); it != folder.neverEnciphered().cend(); ++it)
            QCOMPARE(folder.readFile(it.key()), it.value());

        MyModel next(nullptr, nullptr);
        next.setDataPath(folder.dataFolder());
        const bool pending = KeyChange::isPending(&next);
        const quint64 fileKey = next.loadKey(MyModel::KeyFileName);
        // Right after the kill: the key file opens the main data, or the note names the key that does.
        if (!opensMainData(folder, fileKey)) {
            QVERIFY(pending);
            QVERIFY(opensMainData(folder, next.loadKey(KeyChange::PendingKeyFileName)));
        }
        if (!pending)
            continue;

        // The next start finishes the change: one key everywhere, the one of the key file.
        ++unfinished;
        const KeyChange::Result result = KeyChange(&next).finishPending();
        QVERIFY(result.changed);
        QVERIFY(result.skipped.isEmpty());
        finishedConverted += result.converted;
        QVERIFY(!KeyChange::isPending(&next));
        const quint64 finalKey = next.loadKey(MyModel::KeyFileName);
        QCOMPARE(next.getKey(), finalKey);
        QVERIFY(opensMainData(folder, finalKey));
        for (auto it = folder.plainContents().cbegin(); it != folder.plainContents().cend(); ++it) {
            quint64 key = 0;
            QVERIFY2(folder.holdsUnder(it.key(), finalKey, finalKey, &key), qPrintable(it.key()));
        }
    }
    QTextStream(stdout) << "key change killed: " << Trials << " kills, " << losses << " losses, " << unfinished
                        << " changes cut off and finished at the next start (" << finishedConverted
                        << " files converted then)" << Qt::endl;
    QCOMPARE(losses, 0);
}

TAFEL_TEST_MAIN(TestKeyChangeKilled)
#include "tst_keychange_killed.moc"
