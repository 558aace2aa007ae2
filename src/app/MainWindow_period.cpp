#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/VorfallEdit_NeuerAnfang.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace {
// The name itself when no room of taken has it, else the first of name-1, name-2, ... that none has.
QString freeRoomName(const QString& name, const QStringList& taken)
{
    if (!taken.contains(name))
        return name;
    for (int number = 1;; ++number) {
        const QString candidate = name + QLatin1Char('-') + QString::number(number);
        if (!taken.contains(candidate))
            return candidate;
    }
}
} // namespace

void MainWindow::importRoomFile()
{
    const QString fileName = model->getFileName(tr("Öffne Raumdaten-Datei"), scene, {QStringLiteral("*.xmlr")},
                                                model->getDataPath(false), 0, 1, 0);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MyMessageBox::warning(model, prefModel, scene, this, tr("Dateifehler"),
                              tr("Raumdatei kann nicht gelesen werden %1:\n%2.")
                                  .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    MyRoomModel imported(model, prefModel, scene);
    if (!imported.read(this, &file))
        return;
    const QStringList importedIds = imported.getRaumIds();
    if (importedIds.isEmpty()) {
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Keine Räume"),
                              QStringLiteral("Die angegebene Datei enthält keine Räume, der Vorgang wird "
                                             "abgebrochen."));
        return;
    }

    QStringList taken = roomModel->getRaumNames();
    if (!taken.isEmpty()) {
        enum { Loeschen, Hinzufuegen, Abbruch };
        const int answer = MyMessageBox::choose(
            MyMessageBox::NoIcon, model, prefModel, scene, this, QStringLiteral("Alte Räume löschen?"),
            QStringLiteral("Sollen die bestehenden Räume ersetzt werden (alle löschen) oder die neuen "
                           "Räume zusätzlich hinzugefügt werden?\n\nAchtung: dieser Vorgang kann nicht "
                           "rückgängig gemacht werden!"),
            {{QStringLiteral("Löschen"), QMessageBox::AcceptRole},
             {QStringLiteral("Hinzufügen"), QMessageBox::AcceptRole},
             {QStringLiteral("Abbruch"), QMessageBox::RejectRole}});
        if (answer == Loeschen) {
            // By id: a name held by two rooms would leave the second one standing.
            for (const QString& id : roomModel->getRaumIds())
                roomModel->deleteRaum(id);
            taken.clear();
        } else if (answer != Hinzufuegen) {
            return;
        }
    }

    // By id, so that two rooms of one name in the file each bring their own tables; the names
    // given here count as taken, so that the store never holds one name twice.
    for (const QString& sourceId : importedIds) {
        const QString name = freeRoomName(imported.getRaumName(sourceId), taken);
        taken.append(name);
        const QString raumId = roomModel->createRaum();
        roomModel->setRaumValue(raumId, QStringLiteral("Name"), name);
        for (const QString& key : {QStringLiteral("MaxTischID"), QStringLiteral("Stand")})
            roomModel->setRaumValue(raumId, key, imported.getRaumValue(sourceId, key));
        for (const MyRoomModel::TischMap& tisch : imported.getTischList(sourceId))
            roomModel->createTisch(raumId, tisch);
    }
    model->setModified(true);
    appDispatcher(QStringLiteral("Anwesenheit"));
    if (steuerleiste)
        steuerleiste->updateRoomList(QString());
}

void MainWindow::setNewSemesterData()
{
    setNewDataEditor(QStringLiteral("Neues Halbjahr"));
}

void MainWindow::setNewYearData()
{
    setNewDataEditor(QStringLiteral("Neues Schuljahr"));
}

void MainWindow::setNewData()
{
    setNewDataEditor(QStringLiteral("Werkszustand"));
}

void MainWindow::setNewDataEditor(const QString& typeOfNew)
{
    // The editor asks for the backup set only once the teacher confirmed and before it deletes.
    // It is one run: no autosave, save or close of the main window while it deletes.
    QString safetySet;
    VorfallEdit_NeuerAnfang::Marks marks;
    {
        const LongRunGuard run;
        if (!run.isHeld())
            return;
        marks = VorfallEdit_NeuerAnfang::run(typeOfNew, model, roomModel, schedModel, prefModel, scene,
                                             [this, &safetySet] {
                                                 safetySet = makeSafetyBackupSet();
                                                 return safetySet;
                                             });
    }
    // The save marks the data saved itself, and only when it succeeded. The set made before the
    // deletion is the one worth keeping: a set of this second would replace it by the emptied data.
    if (marks.saveNeeded && !save(!model->hasKey(), marks.backupsDeleted || !safetySet.isEmpty()))
        return;
    if (!marks.restartNeeded)
        return;
    if (!marks.saveNeeded) {
        // Only the templates were restored: the data folder holds them now, and the data still
        // open must not go over them when the window closes.
        model->setModified(false);
        prefModel->setSaveState(false);
        retireAutosave();
    }
    MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Programm schließt"),
                          QStringLiteral("Um Ihre Änderungen wirksam werden zu lassen, wird Tafelkompass nun "
                                         "beendet. Bitte starten Sie es danach erneut."));
    close();
}
