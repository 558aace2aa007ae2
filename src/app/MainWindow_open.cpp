#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/PultObject.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/HexKeyDialog.h"
#include "widgets/MyMessageBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>

namespace {
enum Store
{
    MainData,
    Rooms,
    Timetable
};
} // namespace

bool MainWindow::readFile(const QString& fileName, const QString& title, const QString& filter,
                          const QString& errorText, int store)
{
    QString name = fileName;
    if (name.isEmpty())
        name = model->getFileName(title, scene, {filter}, model->getDataPath(false), 0, 1, 0);
    if (name.isEmpty())
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        MyMessageBox::warning(model, prefModel, scene, this, tr("Dateifehler"),
                              errorText.arg(QDir::toNativeSeparators(name), file.errorString()));
        return false;
    }
    switch (store) {
    case MainData:
        return model->read(this, &file);
    case Rooms:
        return roomModel->read(this, &file);
    default:
        return schedModel->read(this, &file);
    }
}

bool MainWindow::openDataFile(const QString& fileName, bool resetApp)
{
    if (model->isModified()) {
        const int answer = MyMessageBox::ask(
            MyMessageBox::Warning, model, prefModel, scene, this, QStringLiteral("Ungesicherte Daten!"),
            QStringLiteral("Einige Änderungen an der Datenbank wurden noch nicht gespeichert!"),
            QStringLiteral("Sollen die Daten jetzt gesichert werden?"),
            {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel});
        // Yes goes on only when the save succeeded.
        if (answer == QMessageBox::Yes ? !save() : answer != QMessageBox::No)
            return false;
    }
    if (!readFile(fileName, tr("Öffne Schülerdaten-Datei"), QStringLiteral("*.xmld"),
                  tr("Datei kann nicht gelesen werden %1:\n%2."), MainData))
        return false;
    if (resetApp && steuerleiste)
        steuerleiste->updateKursList(QString());
    return true;
}

bool MainWindow::openRoomFile(const QString& fileName, bool resetApp)
{
    if (!readFile(fileName, tr("Öffne Raumdaten-Datei"), QStringLiteral("*.xmlr"),
                  tr("Raumdatei kann nicht gelesen werden %1:\n%2."), Rooms))
        return false;
    if (resetApp) {
        appDispatcher(QStringLiteral("Anwesenheit"));
        if (steuerleiste)
            steuerleiste->updateRoomList(QString());
    }
    return true;
}

bool MainWindow::openStundenplanFile(const QString& fileName)
{
    return readFile(fileName, tr("Öffne Stundenplan-Datei"), QStringLiteral("*.xmlt"),
                    tr("Stundenplan kann nicht gelesen werden %1:\n%2."), Timetable);
}

QString MainWindow::chooseDataFolder()
{
    return model->getFileName(tr("Daten-Ordner auswählen"), scene, {QStringLiteral("*.*")},
                              model->getProgramPath(), 0, 4, 0);
}

bool MainWindow::enterKey()
{
    const std::optional<quint64> key = HexKeyDialog::askKey(model, prefModel, scene);
    if (!key)
        return false;
    model->setKey(*key);
    return true;
}

void MainWindow::open(bool openTemporarily, const QString& forceDataPath)
{
    if (model->isModified()) {
        const int answer = MyMessageBox::ask(
            MyMessageBox::Warning, model, prefModel, scene, this, QStringLiteral("Ungesicherte Daten!"),
            QStringLiteral("Einige Änderungen an der Datenbank wurden noch nicht gespeichert!"),
            QStringLiteral("Die Daten können jetzt gesichert werden - ansonsten gehen sie verloren.\n\nDaten jetzt "
                           "sichern?"),
            {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel});
        // Yes goes on only when the save succeeded; No drops the changes and their autosave.
        if (answer == QMessageBox::Yes ? !save() : answer != QMessageBox::No)
            return;
        if (answer == QMessageBox::No)
            retireAutosave();
        model->setModified(false);
    }
    QString forced = forceDataPath;
    if (forced.isEmpty())
        forced = chooseDataFolder();
    if (forced.isEmpty())
        return;

    const bool holdsData = MyPrefModel::isDataFolder(forced);
    if (openTemporarily && !holdsData) {
        // Reading the regular folder under a temporary flag would save the teacher's regular data
        // wherever the temporary folder points: refuse instead.
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Keine Daten"),
                              QStringLiteral("Im Ordner\n") + forced +
                                  QStringLiteral("\nliegen keine Daten für Tafelkompass. Es wurde nichts "
                                                 "geöffnet."));
        return;
    }
    QString folder = holdsData ? forced : prefModel->getDatapath();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    if (openTemporarily) {
        model->setTemporaryDataPath(folder);
    } else {
        model->setTemporaryDataPath(QString());
        model->setTemporary(false);
        model->setDataPath(folder);
        prefModel->setDatapath(folder);
    }

    bool keyEntered = false;
    for (;;) {
        const bool times = openStundenplanFile(folder + QStringLiteral("stundenplan.xmlt"));
        const bool rooms = openRoomFile(folder + QStringLiteral("raumliste.xmlr"), false);
        const bool data = openDataFile(folder + QStringLiteral("hauptdaten.xmld"), false);
        if (times && rooms && data)
            break;
        if (MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Laden nicht möglich"),
                                  QStringLiteral("Leider war es nicht möglich, gespeicherte Daten zu laden.\n\n"
                                                 "Eventuell sind diese Daten anders verschlüsselt.\n\nWollen Sie "
                                                 "einen Verschlüsselungskey eingeben?"),
                                  QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes &&
            enterKey()) {
            keyEntered = true;
            continue;
        }
        giveUp();
        return;
    }
    // A key that opened the regular data is offered for keeping, as at the start.
    if (keyEntered && !model->isTemporary()) {
        dataPath = folder;
        askToKeepKeyAndFolder(true, false);
    }

    if (!startupRunning && model->isTemporary())
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Erfolgreich"),
                              QStringLiteral("Die ") +
                                  (isExampleOpen() ? QStringLiteral("Beispieldaten") : QStringLiteral("temporären Daten")) +
                                  QStringLiteral(" wurden erfolgreich geladen."));

    currentKursName = model->getKurse().value(0);
    currentRoomId = roomModel->getLastUsedRoomId();
    if (steuerleiste) {
        steuerleiste->updateKursList(QString());
        steuerleiste->updateAppList(currentKursName, QString());
        steuerleiste->updateRoomList(QString());
    }
    if (!startupRunning) {
        appDispatcher(QStringLiteral("Stundenplan"));
        if (pult)
            pult->updatePultPixmap();
        resizeRect();
        showPultIcons();
    }
    updateFileMenu();
}

void MainWindow::updateFileMenu()
{
    if (!dateienMenu)
        return;
    const QList<QAction*> actions = dateienMenu->actions();
    if (model->isTemporary()) {
        const bool example = isExampleOpen();
        if (example && startupRunning) {
            exitAct->setText(QStringLiteral("Beispiel beenden"));
        } else {
            if (!actions.contains(zurueckAct))
                dateienMenu->insertAction(temporaerAct, zurueckAct);
            zurueckAct->setText(example ? QStringLiteral("Beispiel beenden")
                                        : QStringLiteral("&Zurück zu normalen Daten"));
        }
        dateienMenu->removeAction(temporaerAct);
        dateienMenu->removeAction(beispielAct);
        return;
    }
    if (!actions.contains(beispielAct))
        dateienMenu->insertAction(actions.contains(zurueckAct) ? zurueckAct : exitAct, beispielAct);
    if (!dateienMenu->actions().contains(temporaerAct))
        dateienMenu->insertAction(dateienMenu->actions().contains(zurueckAct) ? zurueckAct : exitAct, temporaerAct);
    dateienMenu->removeAction(zurueckAct);
    zurueckAct->setText(QStringLiteral("Zurück zu normalen Daten"));
    exitAct->setText(tr("E&xit"));
}

bool MainWindow::isExampleOpen() const
{
    return model->isTemporary() && QDir::cleanPath(model->getDataPath(false)) ==
                                       QDir::cleanPath(model->getProgramPath() + exampleFolderName());
}

void MainWindow::openTemporarily()
{
    open(true, QString());
}

void MainWindow::beispielSetOeffnen()
{
    open(true, model->getProgramPath() + exampleFolderName());
}

void MainWindow::zurueckDataOeffnen()
{
    model->setKey(model->loadKey(QStringLiteral("iconLogo.ico")));
    open(false, model->getDataPath(true));
}

void MainWindow::changeDataPath(const QString& newPath)
{
    show();
    prefModel->setDatapath(newPath);
    model->setModified(false);
    open(false, newPath);
}

bool MainWindow::livesInFolder(const QString& folder, const QString& subfolder)
{
    if (subfolder.size() < folder.size())
        return false;
    return subfolder.startsWith(folder, Qt::CaseSensitive);
}
