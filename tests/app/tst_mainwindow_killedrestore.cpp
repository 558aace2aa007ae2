// The backup restore killed at chosen moments: a child process restores a backup set with notes
// from the settings dialog and ends itself with SIGKILL at a chosen step on the disk (from the
// safety copy's first byte to the last removal); the next start of the program finishes or undoes
// the restore. Afterwards the data folder holds either the set, whole, or the data from before,
// whole, never a mixture; and where the restore was cut off after its note, the start says which
// of the two it made.

#include "support/ChildProcess.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include "model/FileTransaction.h"

#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int Kills = 30;
constexpr int Lanes = 3;

// One run of the child, started at once.
class Child : public tafeltest::ChildProcess
{
public:
    explicit Child(const QString& folder) : ChildProcess(QStringLiteral(TAFEL_RESTORECHILD), folder)
    {
        start();
    }
};

// The data folder's files, and leftovers of an operation anywhere in the program folder.
QMap<QString, QByteArray> dataFolder(const tafeltest::ProgramFolder& folder)
{
    return tafeltest::filesBelow(folder.filePath(tafeltest::Daten));
}

QStringList leftovers(const tafeltest::ProgramFolder& folder)
{
    QStringList found;
    for (const QString& name : tafeltest::filesBelow(folder.path()).keys())
        if (name.endsWith(FileTransaction::NewSuffix) || name.endsWith(FileTransaction::OldSuffix) ||
            name.contains(FileTransaction::NewSuffix + QLatin1Char('.')) || name == FileTransaction::NoteName)
            found.append(name);
    return found;
}

// A backup set made from the data folder as it is, each file marked with the trial: the three data
// files with a comment after their root, the notes with one changed, one new and one left out.
QMap<QString, QByteArray> writeSet(const tafeltest::ProgramFolder& folder, const QString& prefix, int trial)
{
    const QByteArray mark = "\n<!-- Satz " + QByteArray::number(trial) + " -->\n";
    QMap<QString, QByteArray> restored;
    const QMap<QString, QByteArray> now = dataFolder(folder);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QString& name = it.key();
        if (!name.contains(QLatin1Char('/'))) {
            folder.writeFile(prefix + name, it.value() + mark);
            restored.insert(name, it.value() + mark);
        } else if (name.startsWith(QLatin1String("texte/")) && name != QLatin1String("texte/weg.htm")) {
            const QByteArray note =
                name == QLatin1String("texte/GlobaleNotizen.htm") ? it.value() + mark : it.value();
            folder.writeFile(prefix + QStringLiteral(".") + name, note);
            restored.insert(name, note);
        } else if (!name.startsWith(QLatin1String("texte/"))) {
            restored.insert(name, it.value());
        }
    }
    const QByteArray added = "<p>Neu in Satz " + QByteArray::number(trial) + "</p>";
    folder.writeFile(prefix + QStringLiteral(".texte/weg.htm"), added);
    restored.insert(QStringLiteral("texte/weg.htm"), added);
    return restored;
}

// What one lane of trials found.
struct LaneResult
{
    int steps = 0;
    int kills = 0;
    int mixed = 0;
    int finished = 0;
    int undone = 0;
    int beforeNote = 0;
    QStringList faults;
};

// Trials one after another in one program folder: each child's start takes up the kill before it
// (that is what is checked), then the child restores a new set and is killed itself. Trial 0
// restores without a kill and counts the steps; a last start checks the last kill.
LaneResult runLane(const tafeltest::StartFolder& folder, int kills, int lane)
{
    LaneResult result;
    QMap<QString, QByteArray> before;
    QMap<QString, QByteArray> restored;
    bool notePending = false;
    for (int trial = 0; trial <= kills + 1; ++trial) {
        const QString name = QStringLiteral("lane %1, trial %2: ").arg(lane).arg(trial);
        const auto fault = [&](const QString& what) {
            result.faults.append(name + what);
            return result;
        };
        Child child(folder.path());
        if (!child.waitFor(QStringLiteral("ready")))
            return fault(child.lines.join(QLatin1Char('|')));
        const QStringList boxes = child.boxes();
        if (trial > 0) {
            // What the trial before left, as this start finished or undid it.
            const QMap<QString, QByteArray> now = dataFolder(folder);
            const bool isSet = now == restored;
            const bool isBefore = now == before;
            if (!isSet && !isBefore)
                ++result.mixed;
            if (!leftovers(folder).isEmpty())
                fault(QStringLiteral("left ") + leftovers(folder).join(QLatin1Char(' ')));
            const bool saidFinished = boxes.contains(QStringLiteral("box Backup eingespielt"));
            const bool saidUndone = boxes.contains(QStringLiteral("box Backup nicht eingespielt"));
            if (trial == 1) {
                // Not killed: restored, and nothing left to say.
                if (!isSet || saidFinished || saidUndone)
                    fault(QStringLiteral("the restore without a kill"));
            } else if (notePending) {
                // Said, and what is said is what happened.
                if (saidFinished == saidUndone || saidFinished != isSet)
                    fault(QStringLiteral("said ") + boxes.join(QLatin1Char('|')));
                (saidFinished ? result.finished : result.undone) += 1;
            } else {
                // Cut off before its note: nothing had changed, and nothing is said.
                if (saidFinished || saidUndone || !isBefore)
                    fault(QStringLiteral("cut off before the note: ") + boxes.join(QLatin1Char('|')));
                ++result.beforeNote;
            }
        }
        if (trial == kills + 1) {
            child.send(QStringLiteral("quit"));
            if (child.killed())
                fault(QStringLiteral("the last start did not end well"));
            break;
        }
        const QString prefix = QStringLiteral("backups/20250101-08%1-").arg(trial, 4, 10, QLatin1Char('0'));
        before = dataFolder(folder);
        restored = writeSet(folder, prefix, trial);
        // From the first step to the last, spread evenly, each lane a little apart.
        const int step =
            trial == 0 ? 0 : 1 + ((trial - 1) * Lanes + lane) * (result.steps - 1) / (kills * Lanes);
        child.send(QStringLiteral("restore %1 %2").arg(folder.filePath(prefix)).arg(step));
        if (trial == 0) {
            if (!child.waitFor(QStringLiteral("done")) ||
                !child.boxes().contains(QStringLiteral("box Backup erfolgreich geladen")))
                return fault(child.lines.join(QLatin1Char('|')));
            result.steps = child.lines.last().mid(5).toInt();
            if (child.killed() || result.steps <= kills)
                return fault(QStringLiteral("counting: ") + child.lines.join(QLatin1Char('|')));
            notePending = false;
            continue;
        }
        if (!child.killed())
            return fault(QStringLiteral("step %1 not reached: ").arg(step) +
                         child.lines.join(QLatin1Char('|')));
        ++result.kills;
        notePending = FileTransaction::pending(folder.path()).has_value();
    }
    return result;
}
} // namespace

class TestMainWindowKilledRestore : public QObject
{
    Q_OBJECT

private slots:
    void killedRestoreLeavesNoMixedFolder();
};

void TestMainWindowKilledRestore::killedRestoreLeavesNoMixedFolder()
{
    // A program folder per lane; the lanes run side by side.
    std::vector<std::unique_ptr<tafeltest::StartFolder>> folders;
    for (int lane = 0; lane < Lanes; ++lane) {
        auto folder = std::make_unique<tafeltest::StartFolder>();
        folder->copyData(QStringLiteral("beispieldaten/"), tafeltest::Daten);
        for (const char* name : {"GlobaleNotizen.htm", "1_Basisdaten_Notizen.htm", "weg.htm"})
            folder->writeFile(tafeltest::Daten + QStringLiteral("texte/") + QString::fromUtf8(name),
                              "<p>Notiz " + QByteArray(name) + "</p>");
        folder->writeFile(tafeltest::Daten + QStringLiteral("bilder/foto.png"), "foto");
        folder->preferences({{"SaveState", "saved"},
                             {"Welcomedialog", "nein"},
                             {"Backups", "0"},
                             {"AutoSave", "0"},
                             {"AutoSaveBeiDeaktivierung", "nein"}});
        folders.push_back(std::move(folder));
    }
    std::vector<LaneResult> results(Lanes);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int lane = 0; lane < Lanes; ++lane) {
        threads.emplace_back(QThread::create(
            [&results, &folders, lane] { results[lane] = runLane(*folders.at(lane), Kills / Lanes, lane); }));
        threads.back()->start();
    }
    for (const auto& thread : threads)
        QVERIFY(thread->wait());

    LaneResult total;
    for (const LaneResult& lane : results) {
        total.steps = std::max(total.steps, lane.steps);
        total.kills += lane.kills;
        total.mixed += lane.mixed;
        total.finished += lane.finished;
        total.undone += lane.undone;
        total.beforeNote += lane.beforeNote;
        total.faults += lane.faults;
    }
    QTextStream(stdout) << "restore killed " << total.kills << " times over its " << total.steps
                        << " steps: " << total.mixed << " mixed data folders; the next start finished "
                        << total.finished << " and undid " << total.undone << ", " << total.beforeNote
                        << " were cut off before the restore's note" << Qt::endl;
    QVERIFY2(total.faults.isEmpty(), qPrintable(total.faults.join(QLatin1Char('\n'))));
    QCOMPARE(total.kills, Kills);
    QCOMPARE(total.mixed, 0);
    QVERIFY(total.finished > 0 && total.undone > 0);
}

TAFEL_TEST_MAIN(TestMainWindowKilledRestore)
#include "tst_mainwindow_killedrestore.moc"
