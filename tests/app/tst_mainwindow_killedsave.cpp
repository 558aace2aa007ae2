// The save killed at any moment: a child process saves a data folder with a large main data file
// and is killed with SIGKILL at random moments and right after a data file of the save has been
// replaced; the next start answers its recovery question with Yes and saves. No event that was in a
// file on disk when the child died may be missing afterwards.

#include "support/ChildProcess.h"
#include "support/TestSupport.h"

#include "model/FileWriter.h"
#include "model/RandomSource.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QThread>

#include <chrono>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

// Events in the large record; with the example data the main data file has about 1.4 MB.
constexpr int LargeRecordEvents = 4000;
constexpr int Trials = 54;
constexpr int Lanes = 3;

// The ids of every event a main data file holds.
QSet<QString> eventIds(const QByteArray& bytes)
{
    static const QRegularExpression id(QStringLiteral("<Vorfall>\\s*<ID>(\\d+)</ID>"));
    QSet<QString> ids;
    QRegularExpressionMatchIterator it = id.globalMatch(QString::fromUtf8(bytes));
    while (it.hasNext())
        ids.insert(it.next().captured(1));
    return ids;
}

// The example data with one more person who has a long record of homework events.
QByteArray largeMainData(const QByteArray& example)
{
    QByteArray person = "    <Person>\n        <ID>900</ID>\n        <Name>Viele Einträge</Name>\n"
                        "        <Vorname>Viele</Vorname>\n        <Nachname>Einträge</Nachname>\n"
                        "        <Status>aktiv</Status>\n        <Anwendung>\n"
                        "            <Anwendungsname Bereich=\"global\">Hausaufgaben</Anwendungsname>\n"
                        "            <Typ>Spezialtyp</Typ>\n";
    for (int i = 1; i <= LargeRecordEvents; ++i)
        person +=
            "            <Vorfall>\n                <ID>" + QByteArray::number(1000 + i) +
            "</ID>\n                <Datum>20250901</Datum>\n                <Uhrzeit>080000</Uhrzeit>\n"
            "                <Kurs>7b Mathematik</Kurs>\n                <Typ>Hausaufgaben</Typ>\n"
            "                <Wert>1</Wert>\n                <Gezeigt>ja</Gezeigt>\n            </Vorfall>\n";
    person += "        </Anwendung>\n    </Person>\n";
    QString text = QString::fromUtf8(example);
    text.replace(QRegularExpression(QStringLiteral("<PersonMaxID>\\d+</PersonMaxID>")),
                 QStringLiteral("<PersonMaxID>900</PersonMaxID>"));
    text.replace(QRegularExpression(QStringLiteral("<VorfallMaxID>\\d+</VorfallMaxID>")),
                 QStringLiteral("<VorfallMaxID>%1</VorfallMaxID>").arg(1000 + LargeRecordEvents));
    QByteArray bytes = text.toUtf8();
    bytes.insert(bytes.lastIndexOf("</schoolxbel>"), person);
    return bytes;
}

// One run of the child.
class Child : public tafeltest::ChildProcess
{
public:
    explicit Child(const QString& folder) : ChildProcess(QStringLiteral(TAFEL_MAINWINDOWCHILD), folder) {}
};

// What one lane of trials found.
struct LaneResult
{
    int trials = 0;
    int losses = 0;
    int lostEvents = 0;
    int offered = 0;
    int targeted = 0;
    QStringList faults;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Trials one after another in one program folder: each child first recovers from the kill before it
// and saves (that is what is checked), then is killed itself.
LaneResult runLane(const QString& folder, int trials, quint32 seed)
{
    std::mt19937 random(seed);
    LaneResult result;
    const QString mainFile = folder + QStringLiteral("/daten/hauptdaten.xmld");
    const QString autosave = folder + QStringLiteral("/backups/hauptdaten.bak");
    const auto onDisk = [&] { return eventIds(readFile(mainFile)).unite(eventIds(readFile(autosave))); };
    QSet<QString> expected = onDisk();
    qint64 roundUs = 0;
    for (int trial = 0; trial <= trials; ++trial) {
        const bool last = trial == trials;
        // Every third kill right after a data file of the save was replaced, mostly the main data file.
        const int stopAfter = trial % 3 != 1 ? 0 : (trial % 9 == 4 ? 2 : trial % 9 == 7 ? 3 : 1);
        Child child(folder);
        const QStringList arguments = last ? QStringList{QStringLiteral("recover")}
                                      : stopAfter > 0
                                          ? QStringList{QStringLiteral("stop"), QString::number(stopAfter)}
                                          : QStringList{QStringLiteral("run")};
        const QString name = QStringLiteral("%1, trial %2: ").arg(folder).arg(trial);
        if (!child.start(arguments) || !child.waitFor(QStringLiteral("saved 0"))) {
            result.faults.append(name + child.lines.join(QLatin1Char('|')));
            return result;
        }
        for (const QString& box : child.boxes()) {
            if (box == QLatin1String("box Nicht gespeichert"))
                ++result.offered;
            else if (box != QLatin1String("box Mails verschicken"))
                result.faults.append(name + box);
        }
        const QSet<QString> lost = QSet<QString>(expected).subtract(eventIds(readFile(mainFile)));
        if (!lost.isEmpty()) {
            ++result.losses;
            result.lostEvents += lost.size();
        }
        if (last) {
            if (!child.finish())
                result.faults.append(name + QStringLiteral("the last start did not end well"));
            break;
        }

        bool reached = true;
        if (stopAfter > 0) {
            ++result.targeted;
            reached = child.waitFor(QStringLiteral("stopped"));
        } else if (roundUs == 0) {
            // The length of one round (event, autosave, event, save) sets the span of the random moments.
            QElapsedTimer round;
            round.start();
            reached = child.waitFor(QStringLiteral("saved 2"));
            roundUs = std::max<qint64>(round.nsecsElapsed() / 2000, 1000);
        } else {
            // A random moment within the next round or so; only where the kill falls depends on it.
            std::uniform_int_distribution<qint64> moment(0, roundUs * 3 / 2);
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        }
        if (!reached || !child.kill()) {
            result.faults.append(name + child.lines.join(QLatin1Char('|')));
            return result;
        }
        ++result.trials;
        expected = onDisk();
    }
    return result;
}

} // namespace

class TestMainWindowKilledSave : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLosesNoEvent();
    void cutCopyOfTheMainFileGoesAtTheNextStart_data();
    void cutCopyOfTheMainFileGoesAtTheNextStart();

private:
    // A program folder with the large main data file in its data folder (daten/, or the example
    // data named by the preferences); the child saves and autosaves at its own steps.
    static void prepareFolder(const tafeltest::ProgramFolder& root, const QString& name,
                              const QString& dataFolder = QStringLiteral("daten/"));
};

void TestMainWindowKilledSave::prepareFolder(const tafeltest::ProgramFolder& root, const QString& name,
                                             const QString& dataFolder)
{
    const QDir program(QStringLiteral(TAFEL_PROGRAM_FOLDER));
    QDirIterator it(program.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        root.writeFile(name + program.relativeFilePath(source), readFile(source));
    }
    for (const QString& file : {QStringLiteral("raumliste.xmlr"), QStringLiteral("stundenplan.xmlt")})
        root.writeFile(name + dataFolder + file,
                       readFile(program.filePath(QStringLiteral("beispieldaten/") + file)));
    root.writeFile(
        name + dataFolder + QStringLiteral("hauptdaten.xmld"),
        largeMainData(readFile(program.filePath(QStringLiteral("beispieldaten/hauptdaten.xmld")))));
    // No backup sets and no timer: the child autosaves and saves at its own steps.
    QByteArray preferences = "<!DOCTYPE schoolprefxbel>\n<schoolprefxbel version=\"1.0\">\n    <META_DB>\n";
    QList<QPair<QByteArray, QByteArray>> values{{"SaveState", "saved"},
                                                {"Welcomedialog", "nein"},
                                                {"Backups", "0"},
                                                {"AutoSave", "0"},
                                                {"AutoSaveBeiDeaktivierung", "nein"}};
    if (dataFolder != QLatin1String("daten/"))
        values.append({"Datapath", root.filePath(name + dataFolder).toUtf8()});
    for (const auto& value : qAsConst(values))
        preferences += "        <" + value.first + ">" + value.second + "</" + value.first + ">\n";
    preferences += "    </META_DB>\n</schoolprefxbel>\n";
    root.writeFile(name + QStringLiteral("einstellungen.xmlp"), preferences);
}

void TestMainWindowKilledSave::killedSaveLosesNoEvent()
{
    // A program folder per lane; the lanes run side by side.
    tafeltest::ProgramFolder root;
    QStringList folders;
    for (int lane = 0; lane < Lanes; ++lane) {
        const QString name = QStringLiteral("lauf%1/").arg(lane);
        prepareFolder(root, name);
        folders.append(root.filePath(name.chopped(1)));
    }
    QVERIFY(eventIds(root.readFile(QStringLiteral("lauf0/daten/hauptdaten.xmld"))).size() >
            LargeRecordEvents);

    std::vector<LaneResult> results(Lanes);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int lane = 0; lane < Lanes; ++lane) {
        const quint32 seed = RandomSource::bounded(std::numeric_limits<quint32>::max());
        threads.emplace_back(QThread::create([&results, &folders, lane, seed] {
            results[lane] = runLane(folders.at(lane), Trials / Lanes, seed);
        }));
        threads.back()->start();
    }
    for (const auto& thread : threads)
        QVERIFY(thread->wait());

    LaneResult total;
    for (const LaneResult& lane : results) {
        total.trials += lane.trials;
        total.losses += lane.losses;
        total.lostEvents += lane.lostEvents;
        total.offered += lane.offered;
        total.targeted += lane.targeted;
        total.faults += lane.faults;
    }
    QTextStream(stdout) << "trials " << total.trials << ", losses " << total.losses << " ("
                        << total.lostEvents << " events lost; " << total.targeted
                        << " kills right after a data file was replaced, " << total.trials - total.targeted
                        << " at random moments; recovery offered " << total.offered << " times)" << Qt::endl;
    QVERIFY2(total.faults.isEmpty(), qPrintable(total.faults.join(QLatin1Char('\n'))));
    QCOMPARE(total.trials, Trials);
    QCOMPARE(total.losses, 0);
}

void TestMainWindowKilledSave::cutCopyOfTheMainFileGoesAtTheNextStart_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("in daten/") << "daten/";
    QTest::newRow("in the example data, named as the data folder") << "beispieldaten/";
}

void TestMainWindowKilledSave::cutCopyOfTheMainFileGoesAtTheNextStart()
{
    QFETCH(QString, dataFolder);
    tafeltest::ProgramFolder root;
    prepareFolder(root, QStringLiteral("lauf/"), dataFolder);
    const QString folder = root.filePath(QStringLiteral("lauf"));
    const QDir daten(folder + QLatin1Char('/') + dataFolder);
    // Killed while the save's new main data file lies beside the old one, before its rename.
    {
        Child child(folder);
        QVERIFY(child.start({QStringLiteral("hold")}));
        QVERIFY2(child.waitFor(QStringLiteral("holding")), qPrintable(child.lines.join(QLatin1Char('|'))));
        QVERIFY(child.kill());
    }
    QStringList copies;
    for (const QString& name : daten.entryList(QDir::Files | QDir::Hidden))
        if (FileWriter::isOwnCopyOf(name, QStringLiteral("hauptdaten.xmld")))
            copies.append(name);
    QCOMPARE(copies.size(), 1);
    const QByteArray mainData = readFile(daten.filePath(QStringLiteral("hauptdaten.xmld")));
    QVERIFY(eventIds(mainData).size() > LargeRecordEvents);
    // The teacher's own files that look like such copies, and the copy an earlier version left.
    const QStringList teachers{QStringLiteral("Elternabend.sicher"), QStringLiteral("hauptdaten.xmld.backup"),
                               QStringLiteral("hauptdaten.xmld.Ab12Cd")};
    for (const QString& name : teachers)
        root.writeFile(QStringLiteral("lauf/") + dataFolder + name, "vom Lehrer " + name.toUtf8());
    // Beside another data folder, the example data are nobody's to save to: what lies there stays.
    const QString untouched = QStringLiteral("lauf/beispieldaten/hauptdaten.xmld.~tafelkompass-Ab12Cd");
    if (dataFolder == QLatin1String("daten/"))
        root.writeFile(untouched, "Kopie");
    // The next start, before anything is saved: the copy is gone, the data and the teacher's files
    // are there as they were.
    Child child(folder);
    QVERIFY(child.start({QStringLiteral("look")}));
    QVERIFY2(child.waitFor(QStringLiteral("looked")), qPrintable(child.lines.join(QLatin1Char('|'))));
    QVERIFY(child.finish());
    QStringList entries;
    for (const QString& line : qAsConst(child.lines))
        if (line.startsWith(QLatin1String("entry ")))
            entries.append(line.mid(6));
    QVERIFY2(!entries.contains(copies.first()), qPrintable(entries.join(QLatin1Char(' '))));
    QVERIFY(entries.contains(QStringLiteral("hauptdaten.xmld")));
    QVERIFY(!QFileInfo::exists(daten.filePath(copies.first())));
    QCOMPARE(readFile(daten.filePath(QStringLiteral("hauptdaten.xmld"))), mainData);
    for (const QString& name : teachers)
        QCOMPARE(readFile(daten.filePath(name)), "vom Lehrer " + name.toUtf8());
    if (dataFolder == QLatin1String("daten/"))
        QCOMPARE(root.readFile(untouched), QByteArray("Kopie"));
}

TAFEL_TEST_MAIN(TestMainWindowKilledSave)
#include "tst_mainwindow_killedsave.moc"
