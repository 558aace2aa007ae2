#include "app/MainWindow.h"

#include "desk/ClassroomGraphicsScene.h"
#include "import/FotoImportFenster.h"
#include "import/FotoImportModel.h"
#include "model/MyModel.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QAction>
#include <QDir>
#include <QMenu>

void MainWindow::addFotoImportAction()
{
    fotosImportAct = new QAction(tr("&Fotos importieren"), this);
    connect(fotosImportAct, &QAction::triggered, this, &MainWindow::importFotos);
    // After the pupil import, before the room file.
    importMenu->insertAction(raumImportAct, fotosImportAct);
}

QStringList MainWindow::fotoImportPaths(const QString& folder)
{
    // No System: on Unix that filter brings FIFOs, sockets and devices, and reading a FIFO blocks.
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    QStringList paths;
    for (const QString& name : names) {
        const QString path = MyModel::removeAtilde(QDir::cleanPath(dir.filePath(name)));
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    return paths;
}

void MainWindow::importFotos()
{
    // One run up to the window: its matching lets events through, but a second import from the
    // menu or a close of the main window waits until it is done.
    const LongRunGuard run;
    if (!run.isHeld())
        return;
    if (model->isTemporary()) {
        MyMessageBox::message(model, prefModel, scene, nullptr, QStringLiteral("Temporäre Datei!"),
                              QStringLiteral("Sie arbeiten in einer Datei, die nicht Ihre Standard-Datei ist (zum "
                                             "Beispiel in einer Beispieldatei oder in Datenfiles aus den letzten "
                                             "Jahren).\n\nDaher können an dieser Stelle keine neuen Fotos "
                                             "importiert werden.\n\n"));
        return;
    }
    const QString folder = model->getFileName(QStringLiteral("Foto-Ordner importieren"), scene,
                                              {QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                                               QStringLiteral("*.gif")},
                                              model->getDataPath(false), 0, 4, 0);
    if (folder.isEmpty())
        return;
    const QStringList paths = fotoImportPaths(folder);
    if (paths.isEmpty()) {
        MyMessageBox::message(model, prefModel, scene, nullptr, QStringLiteral("Leer"),
                              QStringLiteral("Der Ordner ist leer!"));
        return;
    }
    auto* fotoModel = new FotoImportModel(paths, model, roomModel, schedModel, prefModel, scene);
    if (!fotoModel->isComplete()) {
        delete fotoModel;
        return;
    }
    // The window takes the model over and goes when it is closed.
    auto* window = new FotoImportFenster(currentKursName, model, roomModel, schedModel, prefModel, fotoModel, scene);
    connect(window, &FotoImportFenster::updateData, this, qOverload<>(&MainWindow::appDispatcher),
            Qt::UniqueConnection);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->show();
}
