// The start-up as the teacher meets it: from building the main window to the first painted desk,
// offscreen, on the example data and on a large generated main data file, with the share that
// reading the three data files takes.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "app/MainWindow.h"
#include "desk/ClassroomGraphicsView.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>

using namespace tafelbench;

namespace {

// The three data files read by their stores, as the start-up reads them.
double readShare(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    MyPrefModel prefs(nullptr);
    MyModel model(&prefs, nullptr);
    MyRoomModel rooms(&model, &prefs, nullptr);
    MySchedModel sched(&model, &prefs, nullptr);
    QFile data(folder + QStringLiteral("hauptdaten.xmld"));
    QFile room(folder + QStringLiteral("raumliste.xmlr"));
    QFile times(folder + QStringLiteral("stundenplan.xmlt"));
    data.open(QIODevice::ReadOnly);
    room.open(QIODevice::ReadOnly);
    times.open(QIODevice::ReadOnly);
    if (!model.read(nullptr, &data) || !rooms.read(nullptr, &room) || !sched.read(nullptr, &times))
        note(QStringLiteral("read failed in ") + folder);
    return double(timer.nsecsElapsed()) / 1.0e6;
}

// One start: build the window, run the start-up, paint the desk once.
double startOnce(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    {
        MainWindow window;
        window.resize(1920, 1080);
        window.show();
        if (!window.initProgram()) {
            note(QStringLiteral("start-up failed"));
            return -1;
        }
        QImage frame(window.deskView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&frame);
        window.deskView()->viewport()->render(&painter);
        painter.end();
        const double ms = double(timer.nsecsElapsed()) / 1.0e6;
        Q_UNUSED(folder)
        return ms;
    }
}

void run(const char* name, const QString& dataFolder, int rounds)
{
    QList<double> starts;
    for (int i = 0; i < rounds; ++i)
        starts.append(startOnce(dataFolder));
    std::sort(starts.begin(), starts.end());
    QList<double> reads;
    for (int i = 0; i < rounds; ++i)
        reads.append(readShare(dataFolder));
    std::sort(reads.begin(), reads.end());
    const double start = starts.at(starts.size() / 2);
    const double read = reads.at(reads.size() / 2);
    note(QStringLiteral("%1: start-up to the first painted desk %2 ms (median of %3), of which reading the data "
                        "files %4 ms (%5 %), the rest %6 ms")
             .arg(QLatin1String(name))
             .arg(start, 0, 'f', 1)
             .arg(rounds)
             .arg(read, 0, 'f', 1)
             .arg(100.0 * read / start, 0, 'f', 0)
             .arg(start - read, 0, 'f', 1));
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    // The example data remind of unsent e-mails: answered at once instead of waiting for a finger.
    MyMessageBox::setTestHook([](const MyMessageBox::Shown&) { return 0; });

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
    run("example data", example, 9);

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
    run("large file", large, 3);
    return 0;
}
