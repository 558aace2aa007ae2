#pragma once

// The program started on a large data folder, for the benchmarks of the teacher's roads on the
// desk: the assembled program folder and a generated data folder of 40 courses of 32 pupils.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "app/MainWindow.h"
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"
#include "widgets/MyMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tafelbench {

// Every message box answers with no button, and the choice of another seating plan is declined.
inline void answerDeskDialogs()
{
    MyMessageBox::setTestHook([](const MyMessageBox::Shown&) { return 0; });
    VorfallEdit_AlternativSitzplan::Seam::set(
        [](const VorfallEdit_AlternativSitzplan::Request&) { return -1; });
}

// Deletes what was left to the event loop and runs what is pending.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

#ifdef TAFEL_PROGRAM_FOLDER
// Copies the program folder into the benchmark's folder and writes the data folder "gross/" (the
// generated main data, the example's rooms and timetable) with preferences that name it: saved,
// without the welcome dialog, at zoom 1, without seats taken from other seating plans. The data
// folder's path, ending in "/".
inline QString prepareLargeDataFolder(const BenchApplication& bench, MainDataFacts* facts)
{
    copyFolder(QStringLiteral(TAFEL_PROGRAM_FOLDER), bench.path());
    const QString data = bench.path() + QStringLiteral("/gross/");
    QDir().mkpath(data + QStringLiteral("bilder"));
    const QString example = bench.path() + QStringLiteral("/beispieldaten/");
    QFile::copy(example + QStringLiteral("raumliste.xmlr"), data + QStringLiteral("raumliste.xmlr"));
    QFile::copy(example + QStringLiteral("stundenplan.xmlt"), data + QStringLiteral("stundenplan.xmlt"));
    MainDataShape shape;
    shape.persons = 640; // 40 courses of 32 pupils
    {
        QFile file(data + QStringLiteral("hauptdaten.xmld"));
        file.open(QIODevice::WriteOnly);
        file.write(generateMainData(shape, facts));
    }
    {
        QFile file(bench.filePath(QStringLiteral("einstellungen.xmlp")));
        file.open(QIODevice::WriteOnly);
        file.write("<schoolprefxbel version=\"1.0\"><META_DB><SaveState>saved</SaveState><Welcomedialog>nein"
                   "</Welcomedialog><Zoom>1.00</Zoom><SitzplanFehltAnderenVerwenden>nein"
                   "</SitzplanFehltAnderenVerwenden><Datapath>" +
                   data.toUtf8() + "</Datapath></META_DB></schoolprefxbel>\n");
    }
    return data;
}
#endif

// Starts the program in a window of 1920 x 1080; false, after a note, when the start-up failed.
inline bool startWindow(MainWindow& window)
{
    window.resize(1920, 1080);
    window.show();
    if (window.initProgram())
        return true;
    note(QStringLiteral("start-up failed"));
    return false;
}

} // namespace tafelbench
