#include "support/KeyChangeFolder.h"
#include "support/StoreTestSupport.h"

#include "model/FileTransaction.h"
#include "model/KeyChange.h"
#include "model/MyModel.h"

#include <QDirIterator>
#include <QProcess>
#include <QTextStream>

// A key change killed at every kind of moment: a child changes the key of a data folder that holds
// unsaved work in its autosave, and ends itself with SIGKILL at a chosen step on the disk (from the
// note's first byte to the last removal). Afterwards every file holds its content under the old or
// the new key; the next start finishes or undoes the change, so that one key opens everything; and
// the recovery offers the unsaved work under that key. From no key to a key, from one key to
// another and from a key to none.
class TestKeyChangeKilled : public QObject
{
    Q_OBJECT

private slots:
    void killedKeyChangeLosesNothing_data();
    void killedKeyChangeLosesNothing();
};

namespace {
const quint64 KeyA = 0x0123456789abcdefULL;
const quint64 KeyB = 0xfedcba9876543210ULL;
constexpr int KillsPerChange = 12;
constexpr int ChildTimeoutMs = 60000;

bool opensMainData(const tafeltest::KeyChangeFolder& folder, quint64 key)
{
    quint64 under = 0;
    return folder.holdsUnder(QStringLiteral("daten/hauptdaten.xmld"), key, key, &under);
}

// A fresh program folder under the old key, with unsaved work in its autosave.
std::unique_ptr<tafeltest::KeyChangeFolder> freshFolder(quint64 key)
{
    auto folder = std::make_unique<tafeltest::KeyChangeFolder>(key, 200);
    folder->writeAutosave(key);
    MyModel model(nullptr, nullptr);
    model.saveKey(key, MyModel::KeyFileName);
    return folder;
}

// The child's run; the output it left, and whether it was killed.
struct Run
{
    bool killed = false;
    int exitCode = -1;
    QString output;
};

Run runChild(const QString& folder, quint64 oldKey, quint64 newKey, int killAt)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child may be killed: no leak check, and the sanitizer's quick unwinding.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder);
    child.start(QStringLiteral(TAFEL_KEYCHANGECHILD),
                {MyModel::keyToHex(oldKey), MyModel::keyToHex(newKey), QString::number(killAt)});
    Run run;
    if (!child.waitForStarted() || !child.waitForFinished(ChildTimeoutMs))
        return run;
    run.killed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    run.output = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    return run;
}

QStringList leftovers(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(FileTransaction::NewSuffix) || path.endsWith(FileTransaction::OldSuffix) ||
            path.endsWith(QLatin1Char('/') + FileTransaction::NoteName))
            found.append(path);
    }
    return found;
}
} // namespace

void TestKeyChangeKilled::killedKeyChangeLosesNothing_data()
{
    QTest::addColumn<quint64>("oldKey");
    QTest::addColumn<quint64>("newKey");
    QTest::newRow("a key set") << quint64(0) << KeyA;
    QTest::newRow("the key changed") << KeyA << KeyB;
    QTest::newRow("the key removed") << KeyA << quint64(0);
}

void TestKeyChangeKilled::killedKeyChangeLosesNothing()
{
    QFETCH(quint64, oldKey);
    QFETCH(quint64, newKey);
    // The steps of one whole change, counted by a run that is not killed.
    int steps = 0;
    {
        const auto folder = freshFolder(oldKey);
        const Run run = runChild(folder->path(), oldKey, newKey, 0);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.startsWith(QLatin1String("steps ")), qPrintable(run.output));
        steps = run.output.mid(6).toInt();
        QVERIFY(steps > KillsPerChange);
        QVERIFY(folder->offersAutosave(newKey));
    }

    int finished = 0;
    int undone = 0;
    int untouched = 0;
    for (int kill = 0; kill < KillsPerChange; ++kill) {
        // From the first step to the last, spread evenly.
        const int step = 1 + kill * (steps - 1) / (KillsPerChange - 1);
        const auto folder = freshFolder(oldKey);
        const Run run = runChild(folder->path(), oldKey, newKey, step);
        QVERIFY2(run.killed, qPrintable(QStringLiteral("step %1: %2").arg(step).arg(run.output)));

        // Every file under one of the two keys, none lost; the others as they were.
        for (auto it = folder->plainContents().cbegin(); it != folder->plainContents().cend(); ++it) {
            quint64 key = 0;
            QVERIFY2(folder->holdsUnder(it.key(), oldKey, newKey, &key),
                     qPrintable(QStringLiteral("step %1, lost: %2").arg(step).arg(it.key())));
        }
        for (auto it = folder->neverEnciphered().cbegin(); it != folder->neverEnciphered().cend(); ++it)
            QCOMPARE(folder->readFile(it.key()), it.value());

        // The next start: the change is finished or undone, and one key opens everything.
        MyModel next(nullptr, nullptr);
        next.setDataPath(folder->dataFolder());
        if (KeyChange::isPending(&next)) {
            const KeyChange::Result result = KeyChange(&next).finishPending();
            QVERIFY2(result.changed || result.undone,
                     qPrintable(result.failedFile + QLatin1Char(' ') + result.reason));
            QVERIFY(result.skipped.isEmpty());
            (result.changed ? finished : undone) += 1;
        } else {
            ++untouched;
        }
        const quint64 finalKey = next.loadKey(MyModel::KeyFileName);
        QVERIFY(finalKey == oldKey || finalKey == newKey);
        QCOMPARE(next.getKey(), finalKey);
        QVERIFY(opensMainData(*folder, finalKey));
        for (auto it = folder->plainContents().cbegin(); it != folder->plainContents().cend(); ++it) {
            quint64 key = 0;
            QVERIFY2(folder->holdsUnder(it.key(), finalKey, finalKey, &key),
                     qPrintable(QStringLiteral("step %1: %2").arg(step).arg(it.key())));
        }
        QCOMPARE(leftovers(folder->path()), QStringList());
        // The unsaved work is offered, under the key that opens the data.
        QVERIFY2(folder->offersAutosave(finalKey), qPrintable(QStringLiteral("step %1").arg(step)));
    }
    QTextStream(stdout) << "key change killed at " << KillsPerChange << " of " << steps
                        << " steps: " << finished << " finished and " << undone
                        << " undone at the next start, " << untouched << " cut off before its note"
                        << Qt::endl;
    QVERIFY(finished > 0 && undone > 0);
}

TAFEL_TEST_MAIN(TestKeyChangeKilled)
#include "tst_keychange_killed.moc"
