// A child process for the kill test of saving. It starts the main window in the current folder (a
// program folder) as the program starts it, answers a recovery question with Yes and saves; then,
// until it is killed, it records an event, autosaves, records another event and saves, again and
// again. Every step is reported on stdout ("box <title>", "saved <n>", "autosaved <n>").
// Arguments: "recover" ends after the first save; "run" goes on until killed; "stop <k>" stops for
// good right after the k-th data file of the first save in the loop has been replaced (1 = the main
// data file), so that it is killed exactly there; "hold" stops for good in the first save of the
// loop while the main data file's new bytes lie beside it, not yet renamed ("holding"); "look" only
// starts and tells each entry of the data folder ("entry <name>"), then ends.

#include "app/MainWindow.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"
#include "widgets/WidgetUserGateway.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <unistd.h>

namespace {
QString g_dataFolder;
bool g_saving = false;
int g_replaced = 0;
int g_stopAfter = 0;
bool g_hold = false;

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void folderSynced(const QString& folder, bool)
{
    if (!g_saving || QDir::cleanPath(folder) != g_dataFolder)
        return;
    if (++g_replaced != g_stopAfter)
        return;
    say(QStringLiteral("stopped"));
    for (;;)
        pause(); // until the parent's SIGKILL
}

bool recordEvent(MyModel* model, int number)
{
    const QHash<QString, QString> values{{QStringLiteral("Datum"), QStringLiteral("20260316")},
                                         {QStringLiteral("Uhrzeit"), QStringLiteral("093000")},
                                         {QStringLiteral("Kurs"), QStringLiteral("7b Mathematik")},
                                         {QStringLiteral("Typ"), QStringLiteral("Hausaufgaben")},
                                         {QStringLiteral("Wert"), QString::number(number)},
                                         {QStringLiteral("Gezeigt"), QStringLiteral("ja")}};
    return !model
                ->createVorfall(QStringLiteral("5"), QStringLiteral("Hausaufgaben"), QStringLiteral("global"),
                                values)
                .isEmpty();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The stores' messages and file choices are shown by the widgets.
    WidgetUserGateway::install();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("stop"))
        g_stopAfter = args.value(2).toInt();
    MyMessageBox::setTestHook([](const MyMessageBox::Shown& shown) {
        say(QStringLiteral("box ") + shown.title);
        return shown.title == QLatin1String("Nicht gespeichert") ? int(QMessageBox::Yes) : 0;
    });
    FileWriter::setFolderSyncHook(folderSynced);
    if (mode == QLatin1String("hold")) {
        FileWriter::FaultSeam::set([](const FileWriter::StepRequest& request) {
            if (g_hold && g_saving && request.step == FileWriter::Step::Commit &&
                QFileInfo(request.path).fileName() == QLatin1String("hauptdaten.xmld") &&
                QDir::cleanPath(QFileInfo(request.path).absolutePath()) == g_dataFolder) {
                say(QStringLiteral("holding"));
                for (;;)
                    pause(); // until the parent's SIGKILL
            }
            return 0;
        });
    }

    MainWindow window;
    window.resize(1280, 800);
    if (!window.initProgram())
        return 3;
    MyModel* model = window.mainModel();
    g_dataFolder = QDir::cleanPath(QDir(model->getDataPath(false)).absolutePath());
    if (mode == QLatin1String("look")) {
        for (const QString& name : QDir(g_dataFolder).entryList(QDir::Files | QDir::Hidden))
            say(QStringLiteral("entry ") + name);
        say(QStringLiteral("looked"));
        return 0;
    }
    if (!window.save())
        return 4;
    say(QStringLiteral("saved 0"));
    if (mode == QLatin1String("recover"))
        return 0;

    for (int cycle = 1;; ++cycle) {
        if (!recordEvent(model, 2 * cycle))
            return 5;
        window.saveBackup(false);
        window.waitForAutosave();
        QCoreApplication::processEvents(); // the end of the autosave is reported through the event loop
        say(QStringLiteral("autosaved %1").arg(cycle));
        if (!recordEvent(model, 2 * cycle + 1))
            return 6;
        g_saving = true;
        g_hold = mode == QLatin1String("hold");
        g_replaced = 0;
        if (!window.save())
            return 7;
        g_saving = false;
        say(QStringLiteral("saved %1").arg(cycle));
    }
}
