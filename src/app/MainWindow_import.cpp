#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsScene.h"
#include "import/ImportModel.h"
#include "import/SusImportFenster.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QFileInfo>

void MainWindow::importSuS()
{
    ImportModel importModel(model, roomModel, schedModel, prefModel, scene);
    // Asked again until a file is read; cancelling the chooser ends the import.
    for (;;) {
        const QString fileName =
            model->getFileName(QStringLiteral("Geben Sie die .CSV-Datei für den Import an:"), scene,
                               {QStringLiteral("*.csv"), QStringLiteral("*.txt")}, QString(), 0, 1, 0);
        if (fileName.isEmpty())
            return;
        if (QFileInfo::exists(fileName) && importModel.readCSV(fileName, true))
            break;
        MyMessageBox::message(model, prefModel, scene, nullptr, QStringLiteral("Fehler beim Datenimport"),
                              QStringLiteral("Der Datenimport aus ") + fileName +
                                  QStringLiteral(" ist fehlgeschlagen oder wurde abgebrochen."));
    }
    SusImportFenster::run(model, roomModel, schedModel, prefModel, scene, &importModel);
    // New pupils and class courses: the control bar's course list and the desk follow.
    if (startupDone) {
        steuerleiste->updateKursList(currentKursName);
        appDispatcher();
    }
}
