// The autosave on the large generated main data file: the GUI-thread time of one autosave, plain
// and enciphered, beside the full save, and the number of autosave writes over a scripted session
// of taps and pad openings (every pad deactivates the main window and activates it again).

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "app/MainWindow.h"
#include "model/MyModel.h"
#include "model/DomWriter.h"
#include "model/MyPrefModel.h"
#include "model/XmlText.h"
#include "widgets/MyMessageBox.h"

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QEvent>
#include <QResizeEvent>
#include <QTemporaryDir>

#include <algorithm>

using namespace tafelbench;

namespace {

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1.0e6;
}

// The autosave's end is told through the event loop, as in the program.
void settle(MainWindow& window)
{
    window.waitForAutosave();
    QCoreApplication::processEvents();
}

int changes = 0;
void change(MainWindow& window)
{
    window.mainModel()->setMetaDBValue(QStringLiteral("BenchAenderung"), QString::number(++changes));
}

struct Times
{
    double guiThread = 0;
    double whole = 0;
    double save = 0;
};

Times measure(MainWindow& window, bool enciphered, int rounds)
{
    window.mainModel()->setKey(enciphered ? 0x0123456789abcdefULL : 0);
    QList<double> gui, whole, save;
    for (int i = 0; i < rounds; ++i) {
        change(window);
        QElapsedTimer timer;
        timer.start();
        window.saveBackup(false);
        gui.append(elapsedMs(timer));
        window.waitForAutosave();
        whole.append(elapsedMs(timer));
        QCoreApplication::processEvents();
        timer.restart();
        window.save(!enciphered, true);
        save.append(elapsedMs(timer));
    }
    const auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    return {median(gui), median(whole), median(save)};
}

template <typename Work> double medianMs(int rounds, Work work)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(elapsedMs(timer));
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Where the GUI thread's part of an enciphered autosave goes: the main data's text, made by the
// one-pass writer, beside the toolkit's road that made it before (serialise to a string, clean
// it, convert it to UTF-8).
void textShare(MainWindow& window, const QByteArray& mainData, double autosaveGuiMs)
{
    window.mainModel()->setKey(0x0123456789abcdefULL);
    const double content = medianMs(5, [&] { window.mainModel()->fileContent(false); });
    // The same data as the store's, read afresh (the file on disk is enciphered by now).
    QDomDocument document;
    if (!XmlText::parse(document, mainData))
        note(QStringLiteral("generated main data not read"));
    const double walked =
        medianMs(5, [&] { DomWriter::write(document, 4, DomWriter::Target::CipherText); });
    const double toolkit = medianMs(5, [&] { return XmlText::cleaned(document.toString(4)).toUtf8().size(); });
    note(QStringLiteral("enciphered autosave in the GUI thread %1 ms, of which the main data's content %2 ms "
                        "(its text in one pass %3 ms; the toolkit's road, toString + cleaned + toUtf8, %4 ms)")
             .arg(autosaveGuiMs, 0, 'f', 1)
             .arg(content, 0, 'f', 1)
             .arg(walked, 0, 'f', 1)
             .arg(toolkit, 0, 'f', 1));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WidgetUserGateway::install();
    MyMessageBox::setTestHook([](const MyMessageBox::Shown&) { return 0; });

    QTemporaryDir dir;
    copyProgramFolder(dir.path());
    QDir::setCurrent(dir.path());
    const QString large = dir.path() + QStringLiteral("/gross/");
    QDir().mkpath(large);
    const QString example = dir.path() + QStringLiteral("/beispieldaten/");
    QFile::copy(example + QStringLiteral("raumliste.xmlr"), large + QStringLiteral("raumliste.xmlr"));
    QFile::copy(example + QStringLiteral("stundenplan.xmlt"), large + QStringLiteral("stundenplan.xmlt"));
    QByteArray mainData;
    {
        MainDataFacts facts;
        QFile file(large + QStringLiteral("hauptdaten.xmld"));
        file.open(QIODevice::WriteOnly);
        mainData = generateMainData(MainDataShape(), &facts);
        file.write(mainData);
        note(QStringLiteral("large file: %1 persons, %2 events, %3 MB")
                 .arg(facts.persons)
                 .arg(facts.events)
                 .arg(double(file.size()) / 1.0e6, 0, 'f', 1));
    }
    {
        QFile file(dir.filePath(QStringLiteral("einstellungen.xmlp")));
        file.open(QIODevice::WriteOnly);
        file.write(("<schoolprefxbel version=\"1.0\"><META_DB><SaveState>saved</SaveState>"
                    "<Welcomedialog>nein</Welcomedialog><AutoSave>nein</AutoSave><Datapath>" +
                    large.toUtf8() + "</Datapath></META_DB></schoolprefxbel>\n"));
    }

    MainWindow window;
    window.resize(1280, 800);
    QResizeEvent first(QSize(800, 600), QSize());
    QApplication::sendEvent(&window, &first);
    QResizeEvent second(QSize(1280, 800), QSize(800, 600));
    QApplication::sendEvent(&window, &second);
    while (!window.isStartupDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    double encipheredGui = 0;
    for (const bool enciphered : {false, true}) {
        const Times times = measure(window, enciphered, 5);
        if (enciphered)
            encipheredGui = times.guiThread;
        note(QStringLiteral("%1: one autosave %2 ms in the GUI thread (%3 ms until written), full save %4 ms; "
                            "GUI-thread share %5 % of the save")
                 .arg(enciphered ? QStringLiteral("enciphered") : QStringLiteral("plain"))
                 .arg(times.guiThread, 0, 'f', 1)
                 .arg(times.whole, 0, 'f', 1)
                 .arg(times.save, 0, 'f', 1)
                 .arg(100.0 * times.guiThread / times.save, 0, 'f', 0));
    }

    textShare(window, mainData, encipheredGui);
    mainData.clear();

    // The session: 30 taps, a pad after every third, each pad deactivating and activating the
    // window with the value it sets in between.
    window.mainModel()->setKey(0x0123456789abcdefULL);
    window.save(false, true);
    const int writesBefore = window.autosaveWriteCount();
    const int changesBefore = changes;
    int activations = 0;
    QEvent activation(QEvent::ActivationChange);
    for (int tap = 1; tap <= 30; ++tap) {
        change(window);
        if (tap % 3 != 0)
            continue;
        QApplication::sendEvent(&window, &activation);
        ++activations;
        settle(window);
        change(window);
        QApplication::sendEvent(&window, &activation);
        ++activations;
        settle(window);
    }
    note(QStringLiteral("session of 30 taps and 10 pads: %1 changes, %2 activation changes, %3 autosave writes "
                        "(one per activation change while modified would be %2)")
             .arg(changes - changesBefore)
             .arg(activations)
             .arg(window.autosaveWriteCount() - writesBefore));
    // A second pass without changes between the activation changes writes nothing.
    const int writesIdle = window.autosaveWriteCount();
    for (int pad = 0; pad < 10; ++pad) {
        QApplication::sendEvent(&window, &activation);
        settle(window);
    }
    note(QStringLiteral("10 activation changes without a change: %1 autosave writes")
             .arg(window.autosaveWriteCount() - writesIdle));
    return 0;
}
