// Build step: renders the manual (usage: tafel_anleitung source.html out.pdf [font.ttf ...]).

#include "AnleitungPdf.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // A build machine has no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        err << "usage: tafel_anleitung source.html out.pdf [font.ttf ...]\n";
        return 2;
    }
    QString error;
    if (!AnleitungPdf::render(args.at(1), args.at(2), args.mid(3), &error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
