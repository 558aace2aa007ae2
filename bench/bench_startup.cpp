// The start-up as the teacher meets it.
//
// Without arguments, offscreen in this process: from building the main window to the first
// painted desk, on the example data and on a large generated main data file. The part of each
// start that reads the three data files is timed within that same start, on the same clock, by
// the moments the start-up's own log lines arrive.
//
// With "--program <tafelkompass>" (repeatable), on the X display of the environment (an Xvfb
// without a window manager, see startup_xvfb.sh): each program is launched on a fresh copy of
// the program folder beside it, with the example data, and timed from the launch to the first
// frame of the laid-out desk on the screen.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "app/MainWindow.h"
#include "desk/ClassroomGraphicsView.h"
#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>

using namespace tafelbench;

namespace {

// The start-up's log lines, caught with the benchmark's clock.
QElapsedTimer g_clock;
qint64 g_readBegin = -1;
qint64 g_readEnd = -1;
QtMessageHandler g_previousHandler = nullptr;

void catchStartupLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "tafel.app") == 0) {
        if (message == QLatin1String("start-up: reading the data files")) {
            g_readBegin = g_clock.nsecsElapsed();
            return;
        }
        if (message == QLatin1String("start-up: data files read")) {
            g_readEnd = g_clock.nsecsElapsed();
            return;
        }
    }
    g_previousHandler(type, context, message);
}

struct Start
{
    double whole = -1;
    double read = -1;
};

// One start: build the window, run the start-up, paint the desk once.
Start startOnce()
{
    g_readBegin = g_readEnd = -1;
    g_clock.start();
    MainWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!window.initProgram()) {
        note(QStringLiteral("start-up failed"));
        return {};
    }
    QImage frame(window.deskView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    window.deskView()->viewport()->render(&painter);
    painter.end();
    Start start;
    start.whole = double(g_clock.nsecsElapsed()) / 1.0e6;
    if (g_readBegin >= 0 && g_readEnd >= g_readBegin)
        start.read = double(g_readEnd - g_readBegin) / 1.0e6;
    else
        note(QStringLiteral("the start-up's lines on reading the data files did not come"));
    return start;
}

void run(const char* name, int rounds)
{
    std::vector<double> wholes, reads, rests, shares;
    for (int i = 0; i < rounds; ++i) {
        const Start start = startOnce();
        if (start.whole < 0 || start.read < 0)
            return;
        wholes.push_back(start.whole);
        reads.push_back(start.read);
        rests.push_back(start.whole - start.read);
        shares.push_back(100.0 * start.read / start.whole);
    }
    note(QStringLiteral("%1: start-up to the first painted desk %2 ms (median of %3), of which reading the data "
                        "files %4 ms (%5 %), the rest %6 ms (medians; each start timed whole and in parts on one "
                        "clock)")
             .arg(QLatin1String(name))
             .arg(median(wholes), 0, 'f', 1)
             .arg(rounds)
             .arg(median(reads), 0, 'f', 1)
             .arg(median(shares), 0, 'f', 0)
             .arg(median(rests), 0, 'f', 1));
}

void inProcess(BenchApplication& bench)
{
    // The example data remind of unsent e-mails: answered at once instead of waiting for a finger.
    MyMessageBox::setTestHook([](const MyMessageBox::Shown&) { return 0; });
    g_previousHandler = qInstallMessageHandler(catchStartupLines);
    QLoggingCategory::setFilterRules(QStringLiteral("tafel.app.debug=true"));

    copyFolder(QStringLiteral(TAFEL_PROGRAM_FOLDER), bench.path());
    const auto preferences = [&](const QString& dataFolder) {
        QFile file(bench.filePath(QStringLiteral("einstellungen.xmlp")));
        file.open(QIODevice::WriteOnly);
        file.write(("<schoolprefxbel version=\"1.0\"><META_DB><SaveState>saved</SaveState>"
                    "<Welcomedialog>nein</Welcomedialog><Datapath>" +
                    dataFolder.toUtf8() + "</Datapath></META_DB></schoolprefxbel>\n"));
    };

    const QString example = bench.path() + QStringLiteral("/beispieldaten/");
    preferences(example);
    run("example data", 9);

    // The large file beside the example's rooms and timetable.
    const QString large = bench.path() + QStringLiteral("/gross/");
    QDir().mkpath(large);
    QFile::copy(example + QStringLiteral("raumliste.xmlr"), large + QStringLiteral("raumliste.xmlr"));
    QFile::copy(example + QStringLiteral("stundenplan.xmlt"), large + QStringLiteral("stundenplan.xmlt"));
    {
        MainDataFacts facts;
        QFile file(large + QStringLiteral("hauptdaten.xmld"));
        file.open(QIODevice::WriteOnly);
        file.write(generateMainData(MainDataShape(), &facts));
        note(QStringLiteral("large file: %1 persons, %2 events").arg(facts.persons).arg(facts.events));
    }
    preferences(large);
    run("large file", 3);
}

bool replaceInFile(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    if (!bytes.contains(from))
        return false;
    bytes.replace(from, to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The points looked at on the screen: each shows the desk once it is laid out; before, the screen
// is black (no window) or the colour of the empty window.
QVector<QPoint> probePoints(const QScreen* screen)
{
    const QRect area = screen->geometry();
    return {area.center(), QPoint(area.width() / 4, area.height() / 4), QPoint(3 * area.width() / 4, area.height() / 4)};
}

QRgb pixelAt(QScreen* screen, const QPoint& point)
{
    return screen->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixel(0, 0) & 0xFFFFFF;
}

// From the launch to the first frame of the laid-out desk, in milliseconds; -1 on a failure.
double launchOnce(const QString& program, const QString& programFolder)
{
    QTemporaryDir folder;
    copyFolder(programFolder, folder.path());
    // As "tafel.sh run --beispieldaten" starts it: the example data, no welcome dialog. The example's
    // reminder of unsent e-mails would stand before the desk: it is switched off in the copy.
    if (!replaceInFile(folder.filePath(QStringLiteral("einstellungen.xmlp")), "<Datapath/>",
                       "<Datapath>" + folder.path().toUtf8() + "/beispieldaten/</Datapath>") ||
        !replaceInFile(folder.filePath(QStringLiteral("einstellungen.xmlp")), "<Welcomedialog>ja</Welcomedialog>",
                       "<Welcomedialog>nein</Welcomedialog>") ||
        !replaceInFile(folder.filePath(QStringLiteral("beispieldaten/hauptdaten.xmld")),
                       "<Mailerinnerung>ja</Mailerinnerung>", "<Mailerinnerung>nein</Mailerinnerung>")) {
        note(QStringLiteral("the program folder beside %1 is not as shipped").arg(program));
        return -1;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QVector<QPoint> points = probePoints(screen);
    const auto deskShown = [&] {
        for (const QPoint& point : points) {
            const QRgb pixel = pixelAt(screen, point);
            if (pixel == 0 || pixel == 0xEFEFEF)
                return false;
        }
        return true;
    };
    if (deskShown()) {
        note(QStringLiteral("the screen is not empty before the launch"));
        return -1;
    }
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    double ms = -1;
    while (clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        if (deskShown()) {
            ms = double(clock.nsecsElapsed()) / 1.0e6;
            break;
        }
        QThread::usleep(500);
    }
    process.kill();
    process.waitForFinished();
    // The window gone from the screen before the next launch.
    QElapsedTimer gone;
    gone.start();
    while (gone.elapsed() < 5000 && pixelAt(screen, points.first()) != 0)
        QThread::msleep(5);
    return ms;
}

void launches(const QStringList& programs, int rounds)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    note(QStringLiteral("screen %1 x %2 on %3, platform %4")
             .arg(screen->geometry().width())
             .arg(screen->geometry().height())
             .arg(qEnvironmentVariable("DISPLAY"), QGuiApplication::platformName()));
    for (const QString& program : programs) {
        const QString programFolder = QFileInfo(program).absolutePath() + QStringLiteral("/programmordner");
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i) {
            const double ms = launchOnce(program, programFolder);
            if (ms < 0) {
                note(QStringLiteral("%1: no laid-out desk on the screen").arg(program));
                break;
            }
            times.push_back(ms);
        }
        if (times.empty())
            continue;
        note(QStringLiteral("%1: launch to the first laid-out desk on the screen %2 ms (median of %3, %4 to %5 ms)")
                 .arg(program)
                 .arg(median(times), 0, 'f', 1)
                 .arg(times.size())
                 .arg(*std::min_element(times.begin(), times.end()), 0, 'f', 1)
                 .arg(*std::max_element(times.begin(), times.end()), 0, 'f', 1));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The paths as the caller gave them, before the benchmark moves into its own folder.
    QStringList programs;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--program") == 0)
            programs.append(QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath());
    BenchApplication bench(argc, argv);
    if (programs.isEmpty())
        inProcess(bench);
    else
        launches(programs, 7);
    return 0;
}
