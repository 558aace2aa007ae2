// The program's file dialog on its own (usage: tafel_filedialogdemo [program folder]). The demo works
// in a temporary copy of the program folder's pictures, so that nothing it writes (the remembered
// folder) lands in the program folder itself.

#include "FileDialogDemoPanel.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "resources/Fonts.h"
#include "widgets/WidgetUserGateway.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The stores' messages and file choices are shown by the widgets.
    WidgetUserGateway::install();
    Fonts::registerEmbedded();
    const QString source =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TAFEL_PROGRAM_FOLDER))
            .filePath(QStringLiteral("icons"));
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir().mkpath(folder.filePath(QStringLiteral("icons")))) {
        std::fprintf(stderr, "no temporary program folder\n");
        return 1;
    }
    const QStringList pictures = QDir(source).entryList(QDir::Files);
    for (const QString& name : pictures)
        QFile::copy(source + QLatin1Char('/') + name, folder.filePath(QStringLiteral("icons/") + name));
    QFile preferences(folder.filePath(MyPrefModel::FileName));
    if (!preferences.open(QIODevice::WriteOnly) ||
        preferences.write("<!DOCTYPE schoolprefxbel>\n<schoolprefxbel version=\"1.0\">\n    <META_DB/>\n"
                          "</schoolprefxbel>\n") <= 0)
        return 1;
    preferences.close();
    QDir::setCurrent(folder.path());

    QMainWindow window;
    window.setObjectName(QStringLiteral("mainwin"));
    window.setWindowTitle(QStringLiteral("Tafelkompass – Dateiauswahl"));
    auto* sizeReference = new QObject(&window);
    MyPrefModel prefs(&window);
    MyModel model(&prefs, &window);
    prefs.setModel(&model);
    window.setCentralWidget(new FileDialogDemoPanel(&model, sizeReference));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
