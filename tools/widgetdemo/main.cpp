#include "DemoCommandLine.h"
#include "widgetdemo/WidgetDemo.h"
#include "widgets/WidgetUserGateway.h"

#include <QApplication>
#include <QMainWindow>
#include <QTextStream>

// Shows the demo window; with --screenshot FILE writes its picture instead and ends
// (QT_QPA_PLATFORM=offscreen works without a display).
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The stores' messages and file choices are shown by the widgets.
    WidgetUserGateway::install();
    const DemoCommandLine commandLine(app, QStringLiteral("Tafelkompass-Steuerelemente"),
                                      QStringLiteral("Zeigt die Steuerelemente von Tafelkompass."));

    WidgetDemo demo;
    QTextStream err(stderr);
    if (!demo.isValid()) {
        err << demo.errorText() << '\n';
        return 1;
    }
    if (commandLine.wantsScreenshot()) {
        QString error;
        if (!demo.saveScreenshot(commandLine.screenshotPath(), &error)) {
            err << error << '\n';
            return 1;
        }
        return 0;
    }
    demo.window()->show();
    return app.exec();
}
