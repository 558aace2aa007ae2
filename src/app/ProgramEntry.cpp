#include "app/ProgramEntry.h"

#include "app/MainWindow.h"

#include <QApplication>
#include <QScreen>

int ProgramEntry::run()
{
    MainWindow window;
    window.setObjectName(QStringLiteral("mainwin"));
    // The full screen also where no window manager maximises the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size());
    if (!window.takeProgramFolderLock())
        return 0;
    window.showMaximized();
    return QApplication::exec();
}
