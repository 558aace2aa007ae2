// A child process for the kill tests of the backup restore and of the backup set a save makes. It
// starts the main window in the current folder (a program folder) as the program starts it, telling
// every message box it meets on stdout ("box <title>"), and says "ready". Then it reads one line
// from stdin:
// - "restore <prefix> <step>": restores the backup set of that prefix from the settings dialog, as
//   the teacher does. Every step the restore takes on the disk (each step of a file write, each
//   rename and removal) is counted; at the given step the child ends itself with SIGKILL, exactly
//   as a kill from outside would end it there. Not killed, it says "done <n>" with the number of
//   steps, and ends.
// - "save <step>": changes the data and saves them, making a backup set, counting and killed at the
//   given step in the same way; not killed, it says "done <n>" and ends.
// - "quit": ends.

#include "KillAtStep.h"
#include "StartedChild.h"

#include "app/MainWindow.h"
#include "model/MyModel.h"
#include "settings/SettingsTabWidget.h"

#include <QApplication>
#include <QTextStream>

using startedchild::say;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    startedchild::prepare();
    MainWindow window;
    window.resize(1280, 800);
    if (!window.initProgram())
        return 3;
    say(QStringLiteral("ready"));

    QTextStream input(stdin);
    const QStringList command = input.readLine().split(QLatin1Char(' '));
    if (command.value(0) == QLatin1String("save")) {
        if (!window.mainModel()->createMetaKurs(
                QStringLiteral("Kurs %1").arg(QCoreApplication::applicationPid())))
            return 4;
        killatstep::install(command.value(1).toInt());
        const bool saved = window.save();
        killatstep::uninstall();
        say(QStringLiteral("done %1").arg(killatstep::steps()));
        return saved ? 0 : 5;
    }
    if (command.value(0) != QLatin1String("restore"))
        return 0;
    // Opening the settings writes the preferences it misses: that is not the restore's.
    window.showSettings();
    killatstep::install(command.value(2).toInt());
    emit window.settingsDialog()->loadBackupSignal(command.value(1));
    killatstep::uninstall();
    say(QStringLiteral("done %1").arg(killatstep::steps()));
    return 0;
}
