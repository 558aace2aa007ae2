#include "BeispielDaten.h"

#include "widgets/MyMessageBox.h"
#include "widgets/WidgetUserGateway.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

// Writes the example data set: tafel_beispieldaten <leerdateien> <beispieldaten>.
int main(int argc, char* argv[])
{
    // The generator only writes files; it needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The stores' messages and file choices are shown by the widgets.
    WidgetUserGateway::install();
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        err << "Aufruf: tafel_beispieldaten <Ordner der Leerdateien> <Zielordner>\n";
        return 2;
    }
    // A store that would ask or warn says so on the console instead of waiting for a click.
    MyMessageBox::setTestHook([&err](const MyMessageBox::Shown& shown) {
        err << shown.title << ": " << shown.text << '\n';
        err.flush();
        return 0;
    });
    QString error;
    if (!BeispielDaten::generate(args.at(1), args.at(2), &error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
