// The backup restore killed at chosen moments: a child process restores a backup set with notes
// from the settings dialog and ends itself with SIGKILL at a chosen step on the disk (from the
// safety copy's first byte to the last removal); the next start of the program finishes or undoes
// the restore. Afterwards the data folder holds either the set, whole, or the data from before,
// whole, never a mixture; and where the restore was cut off after its note, the start says which
// of the two it made. The same child's save is killed at chosen steps of the backup set it makes.
// After every kill, a set is offered for restoring only when it holds what the data folder held,
// every file of it, and the next start leaves no copy of a cut-off write in the backups.

#include "support/ChildProcess.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include "model/BackupSets.h"
#include "model/FileTransaction.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int Kills = 30;
constexpr int SaveKills = 15;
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
    int cutSets = 0;   // sets found cut off after a kill
    int wholeSets = 0; // sets found whole after a kill
    QStringList faults;
};

// Notes what went wrong in a trial, under the trial's name.
using Fault = std::function<void(const QString& what)>;

// Where the set of stamp differs from what the data folder held before (its three data files, its
// notes and, with photos, its photos, each file with the same bytes and none more); empty when it
// does not.
QString setDiffers(const tafeltest::ProgramFolder& folder, const QString& stamp,
                   const QMap<QString, QByteArray>& before, bool photos)
{
    QMap<QString, QByteArray> expected;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (tafeltest::StartFolder::dataFiles().contains(it.key()))
            expected.insert(stamp + it.key(), it.value());
        else if (it.key().startsWith(QLatin1String("texte/")) ||
                 (photos && it.key().startsWith(QLatin1String("bilder/"))))
            expected.insert(stamp + QLatin1Char('.') + it.key(), it.value());
    }
    QMap<QString, QByteArray> found;
    const QMap<QString, QByteArray> backups = tafeltest::filesBelow(folder.filePath(tafeltest::Backups));
    for (auto it = backups.cbegin(); it != backups.cend(); ++it)
        if (it.key().startsWith(stamp) && it.key() != stamp + BackupSets::MarkName)
            found.insert(it.key(), it.value());
    QStringList names = expected.keys() + found.keys();
    names.removeDuplicates();
    QStringList differing;
    for (const QString& name : qAsConst(names))
        if (expected.contains(name) != found.contains(name) || expected.value(name) != found.value(name))
            differing.append(name);
    differing.sort();
    return differing.join(QLatin1Char(' '));
}

// After a start: every set whole now and not seen before holds what the data folder held before
// the trial that made it; a set begun and not whole is counted. Copies of cut-off writes are gone.
void checkSets(const tafeltest::ProgramFolder& folder, const QMap<QString, QByteArray>& before, bool photos,
               const QString& planted, QSet<QString>* seen, LaneResult* result, const Fault& fault)
{
    const QStringList whole = BackupSets(folder.path()).wholeStamps();
    for (const QString& stamp : whole) {
        if (seen->contains(stamp))
            continue;
        seen->insert(stamp);
        ++result->wholeSets;
        const QString differing = setDiffers(folder, stamp, before, photos);
        if (!differing.isEmpty())
            fault(QStringLiteral("set %1 offered, but not whole: %2").arg(stamp, differing));
    }
    static const QRegularExpression stampOf(QStringLiteral("^(\\d{8}-\\d{6}-)"));
    static const QRegularExpression cutOffCopy(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QSet<QString> begun;
    for (const QString& entry : tafeltest::filesBelow(folder.filePath(tafeltest::Backups)).keys()) {
        const QRegularExpressionMatch match = stampOf.match(entry);
        if (match.hasMatch() && (planted.isEmpty() || !match.captured(1).startsWith(planted)) &&
            !whole.contains(match.captured(1)) && !seen->contains(match.captured(1)))
            begun.insert(match.captured(1));
        if (cutOffCopy.match(entry).hasMatch())
            fault(QStringLiteral("left ") + entry);
    }
    // A set cut off stays where it is, never offered; it is counted once.
    result->cutSets += begun.size();
    *seen += begun;
}

// What one kind of lane does in the trials: after each start but the first it checks what the
// trial before left; it prepares each trial and names the child's command for the step at which
// the child is to be killed; it checks the boxes of the trial that counts the steps; after a kill
// it notes what the next check needs.
struct LaneKind
{
    std::function<void(int trial, const QStringList& boxes, const Fault& fault)> check;
    std::function<QString(int trial, int step)> command;
    std::function<bool(const QStringList& boxes)> countedWell;
    std::function<void()> killed;
};

// Trials one after another in one program folder: each child's start takes up the kill before it
// (that is what is checked), then the child runs the trial's command and is killed itself. Trial 0
// runs without a kill and counts the steps; a last start checks the last kill.
void runTrials(const tafeltest::StartFolder& folder, int kills, int lane, const LaneKind& kind, LaneResult* result)
{
    for (int trial = 0; trial <= kills + 1; ++trial) {
        const QString name = QStringLiteral("lane %1, trial %2: ").arg(lane).arg(trial);
        const Fault fault = [&](const QString& what) { result->faults.append(name + what); };
        Child child(folder.path());
        if (!child.waitFor(QStringLiteral("ready")))
            return fault(child.lines.join(QLatin1Char('|')));
        if (trial > 0)
            kind.check(trial, child.boxes(), fault);
        if (trial == kills + 1) {
            child.send(QStringLiteral("quit"));
            if (child.killed())
                fault(QStringLiteral("the last start did not end well"));
            break;
        }
        // From the first step to the last, spread evenly, each lane a little apart.
        const int step =
            trial == 0 ? 0 : 1 + ((trial - 1) * Lanes + lane) * (result->steps - 1) / (kills * Lanes);
        child.send(kind.command(trial, step));
        if (trial == 0) {
            if (!child.waitFor(QStringLiteral("done")) || !kind.countedWell(child.boxes()))
                return fault(child.lines.join(QLatin1Char('|')));
            result->steps = child.lines.last().mid(5).toInt();
            if (child.killed() || result->steps <= kills)
                return fault(QStringLiteral("counting: ") + child.lines.join(QLatin1Char('|')));
            continue;
        }
        if (!child.killed())
            return fault(QStringLiteral("step %1 not reached: ").arg(step) + child.lines.join(QLatin1Char('|')));
        ++result->kills;
        if (kind.killed)
            kind.killed();
    }
}

// Restores of a new set each, killed at their steps; each start afterwards finishes or undoes the
// restore before it.
LaneResult runLane(const tafeltest::StartFolder& folder, int kills, int lane)
{
    LaneResult result;
    QMap<QString, QByteArray> before;
    QMap<QString, QByteArray> restored;
    QSet<QString> seen;
    bool notePending = false;
    LaneKind kind;
    kind.check = [&](int trial, const QStringList& boxes, const Fault& fault) {
        checkSets(folder, before, false, QStringLiteral("20250101-08"), &seen, &result, fault);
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
    };
    kind.command = [&](int trial, int step) {
        const QString prefix = QStringLiteral("backups/20250101-08%1-").arg(trial, 4, 10, QLatin1Char('0'));
        before = dataFolder(folder);
        restored = writeSet(folder, prefix, trial);
        return QStringLiteral("restore %1 %2").arg(folder.filePath(prefix)).arg(step);
    };
    kind.countedWell = [&](const QStringList& boxes) {
        notePending = false;
        return boxes.contains(QStringLiteral("box Backup erfolgreich geladen"));
    };
    kind.killed = [&] { notePending = FileTransaction::pending(folder.path()).has_value(); };
    runTrials(folder, kills, lane, kind, &result);
    return result;
}

// Saves one after another in one program folder, each making a backup set with notes and photos,
// killed at their steps; each start afterwards checks the sets the save before left.
LaneResult runSaveLane(const tafeltest::StartFolder& folder, int kills, int lane)
{
    LaneResult result;
    QMap<QString, QByteArray> before;
    QSet<QString> seen;
    LaneKind kind;
    kind.check = [&](int, const QStringList&, const Fault& fault) {
        checkSets(folder, before, true, QString(), &seen, &result, fault);
    };
    kind.command = [&](int trial, int step) {
        // The note of this trial: what the data folder holds differs from every set there, and
        // each save takes as many steps as the first.
        folder.writeFile(tafeltest::Daten + QStringLiteral("texte/versuch.htm"),
                         "<p>Versuch " + QByteArray::number(trial) + "</p>");
        before = dataFolder(folder);
        return QStringLiteral("save %1").arg(step);
    };
    kind.countedWell = [](const QStringList&) { return true; };
    runTrials(folder, kills, lane, kind, &result);
    return result;
}

// The lanes of one test side by side, each in a program folder of its own.
std::vector<LaneResult> runLanes(const std::function<LaneResult(const tafeltest::StartFolder&, int)>& lane,
                                 const QList<QPair<QString, QString>>& preferences)
{
    std::vector<std::unique_ptr<tafeltest::StartFolder>> folders;
    for (int i = 0; i < Lanes; ++i) {
        auto folder = std::make_unique<tafeltest::StartFolder>();
        folder->copyData(QStringLiteral("beispieldaten/"), tafeltest::Daten);
        for (const char* name : {"GlobaleNotizen.htm", "1_Basisdaten_Notizen.htm", "weg.htm"})
            folder->writeFile(tafeltest::Daten + QStringLiteral("texte/") + QString::fromUtf8(name),
                              "<p>Notiz " + QByteArray(name) + "</p>");
        folder->writeFile(tafeltest::Daten + QStringLiteral("bilder/foto.png"), "foto");
        folder->preferences(preferences);
        // A program folder in which this version has written sets before: every step of the first
        // restore or save is one of each later one.
        QString error;
        if (!BackupSets(folder->path()).prepare(QStringLiteral("20000101-000000-"), &error)) {
            std::vector<LaneResult> failed(1);
            failed.front().faults.append(QStringLiteral("backups not prepared: ") + error);
            return failed;
        }
        folders.push_back(std::move(folder));
    }
    std::vector<LaneResult> results(Lanes);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < Lanes; ++i) {
        threads.emplace_back(
            QThread::create([&results, &folders, &lane, i] { results[i] = lane(*folders.at(i), i); }));
        threads.back()->start();
    }
    for (const auto& thread : threads)
        if (!thread->wait())
            results.front().faults.append(QStringLiteral("a lane did not end"));
    return results;
}

LaneResult total(const std::vector<LaneResult>& results)
{
    LaneResult sum;
    for (const LaneResult& lane : results) {
        sum.steps = std::max(sum.steps, lane.steps);
        sum.kills += lane.kills;
        sum.mixed += lane.mixed;
        sum.finished += lane.finished;
        sum.undone += lane.undone;
        sum.beforeNote += lane.beforeNote;
        sum.cutSets += lane.cutSets;
        sum.wholeSets += lane.wholeSets;
        sum.faults += lane.faults;
    }
    return sum;
}

const QList<QPair<QString, QString>> QuietPreferences{{"SaveState", "saved"},
                                                      {"Welcomedialog", "nein"},
                                                      {"AutoSave", "0"},
                                                      {"AutoSaveBeiDeaktivierung", "nein"}};
} // namespace

class TestMainWindowKilledRestore : public QObject
{
    Q_OBJECT

private slots:
    void killedRestoreLeavesNoMixedFolder();
    void killedSaveOffersOnlyWholeSets();
};

void TestMainWindowKilledRestore::killedRestoreLeavesNoMixedFolder()
{
    const LaneResult sum = total(runLanes(
        [](const tafeltest::StartFolder& folder, int lane) { return runLane(folder, Kills / Lanes, lane); },
        QuietPreferences + QList<QPair<QString, QString>>{{"Backups", "0"}}));
    QTextStream(stdout) << "restore killed " << sum.kills << " times over its " << sum.steps
                        << " steps: " << sum.mixed << " mixed data folders; the next start finished "
                        << sum.finished << " and undid " << sum.undone << ", " << sum.beforeNote
                        << " were cut off before the restore's note; safety sets: " << sum.wholeSets
                        << " whole, " << sum.cutSets << " cut off and not offered" << Qt::endl;
    QVERIFY2(sum.faults.isEmpty(), qPrintable(sum.faults.join(QLatin1Char('\n'))));
    QCOMPARE(sum.kills, Kills);
    QCOMPARE(sum.mixed, 0);
    QVERIFY(sum.finished > 0 && sum.undone > 0);
    QVERIFY(sum.cutSets > 0);
}

void TestMainWindowKilledRestore::killedSaveOffersOnlyWholeSets()
{
    const LaneResult sum = total(runLanes(
        [](const tafeltest::StartFolder& folder, int lane) {
            return runSaveLane(folder, SaveKills / Lanes, lane);
        },
        QuietPreferences + QList<QPair<QString, QString>>{{"Backups", "50"}, {"BackupsBilder", "ja"}}));
    QTextStream(stdout) << "save killed " << sum.kills << " times over its " << sum.steps
                        << " steps: " << sum.wholeSets << " sets whole, " << sum.cutSets
                        << " cut off and not offered" << Qt::endl;
    QVERIFY2(sum.faults.isEmpty(), qPrintable(sum.faults.join(QLatin1Char('\n'))));
    QCOMPARE(sum.kills, SaveKills);
    QVERIFY(sum.cutSets > 0 && sum.wholeSets > Lanes);
}

TAFEL_TEST_MAIN(TestMainWindowKilledRestore)
#include "tst_mainwindow_killedrestore.moc"
