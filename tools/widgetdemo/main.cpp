#include "widgetdemo/WidgetDemo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMainWindow>
#include <QTextStream>

// Shows the demo window; with --screenshot FILE writes its picture instead and ends
// (QT_QPA_PLATFORM=offscreen works without a display).
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tafelkompass-Steuerelemente"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zeigt die Steuerelemente von Tafelkompass."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Schreibt ein Bild des Fensters und endet."),
                                        QStringLiteral("datei.png"));
    parser.addOption(screenshot);
    parser.process(app);

    WidgetDemo demo;
    QTextStream err(stderr);
    if (!demo.isValid()) {
        err << demo.errorText() << '\n';
        return 1;
    }
    if (parser.isSet(screenshot)) {
        QString error;
        if (!demo.saveScreenshot(parser.value(screenshot), &error)) {
            err << error << '\n';
            return 1;
        }
        return 0;
    }
    demo.window()->show();
    return app.exec();
}
