// A child process for the tests of one program per program folder. It starts the main window in the
// current folder (a program folder) as the program starts it, telling every message box it meets on
// stdout ("box <title>"), and holds the folder until it is killed:
// - "pause": it stops for good at the first step its start-up takes on the disk, and says
//   "paused <file>": it is in the middle of its start-up (finishing a cut-off operation, say);
// - otherwise it says "ready" once the start-up is done, and waits.
// A start-up that does not get the window ready says "ended" and ends with 3.
// With "ask", a box with buttons of its own waits for the text of the button to press, a line on
// stdin, as the teacher would answer it while other starts go on. With "untried", the system locks
// of lock files are never tried, as on a file system that has none. With "hold", it says
// "removing <file>" when it is about to remove a lock file it has judged or been told to take over,
// and goes on when a line comes on stdin. With "nobody", it gives up root at once and runs in the
// account nobody, as a teacher's account with no right to another account's files.

#include "StartedChild.h"

#include "app/MainWindow.h"
#include "app/ProgramFolderLock.h"
#include "model/FileTransaction.h"
#include "model/FileWriter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <grp.h>
#include <unistd.h>

using startedchild::say;

namespace {
[[noreturn]] void waitForKill()
{
    for (;;)
        ::pause(); // until the parent's SIGKILL
}

[[noreturn]] void pauseAt(const QString& path)
{
    say(QStringLiteral("paused ") + QDir::current().relativeFilePath(path));
    waitForKill();
}
} // namespace

int main(int argc, char** argv)
{
    // Before anything is opened or written, so that all of it is nobody's.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "nobody") == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            say(QStringLiteral("ended"));
            return 3;
        }
    QApplication app(argc, argv);
    startedchild::prepare();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.contains(QLatin1String("ask")))
        MyMessageBox::setTestHook([](const MyMessageBox::Shown& shown) {
            say(QStringLiteral("box ") + shown.title);
            if (shown.ownButtons.isEmpty())
                return 0;
            char line[256] = {};
            if (!std::fgets(line, sizeof line, stdin))
                return 0;
            return MyMessageBox::ownButtonAnswer(shown.ownButtons.indexOf(QString::fromUtf8(line).trimmed()));
        });
    if (arguments.contains(QLatin1String("untried")))
        ProgramFolderLock::FileFactsSeam::set([](const QString& path) {
            return ProgramFolderLock::FileFacts{QFileInfo(path).owner(), false,
                                                ProgramFolderLock::SystemLock::Unknown};
        });
    if (arguments.contains(QLatin1String("hold")))
        ProgramFolderLock::RemovalSeam::set([](const QString& path) {
            say(QStringLiteral("removing ") + QDir::current().relativeFilePath(path));
            char line[256] = {};
            return std::fgets(line, sizeof line, stdin) ? 0 : 1;
        });
    if (arguments.contains(QLatin1String("pause"))) {
        FileWriter::FaultSeam::set(
            [](const FileWriter::StepRequest& request) -> int { pauseAt(request.path); });
        FileTransaction::FaultSeam::set(
            [](const FileTransaction::StepRequest& request) -> int { pauseAt(request.path); });
    }
    MainWindow window;
    window.resize(1280, 800);
    if (!window.initProgram()) {
        say(QStringLiteral("ended"));
        return 3;
    }
    say(QStringLiteral("ready"));
    waitForKill();
}
