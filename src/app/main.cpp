#include "app/ProgramEntry.h"
#include "model/MySchedModel.h"
#include "widgets/DesktopLauncher.h"
#include "widgets/WidgetUserGateway.h"

#include "BuildSettings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tafelkompass"));
    QApplication::setApplicationVersion(QStringLiteral(TAFEL_VERSION_TEXT));
    // Every date the toolkit shows by itself (lists, date fields, calendars) is German, whatever
    // the system's language, and so is the order of names; set before anything compares text.
    QLocale::setDefault(MySchedModel::germanLocale());
    // Mail links and the manual go to a launcher whose result the program learns and whose output
    // stays out of the log.
    DesktopLauncher::installForDesktopLinks();
    // The stores' messages and file choices are shown by the program's widgets.
    WidgetUserGateway::install();
    return ProgramEntry::run();
}
