#include "app/MainWindow.h"

#include "BuildSettings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tafelkompass"));
    QApplication::setApplicationVersion(QStringLiteral(TAFEL_VERSION_TEXT));
    int result = 0;
    {
        MainWindow window;
        window.setObjectName(QStringLiteral("mainwin"));
        window.showMaximized();
        result = app.exec();
    }
    return result;
}
