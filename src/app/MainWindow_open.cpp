/*
 * Opens the main data, rooms and timetable of a folder, and takes up file operations that an
 * earlier run left unfinished. openFolder is the road for every change of folder: it settles the
 * folder, then asks about unsaved changes, and only then changes key and paths in the model and
 * reads the three files. Until that switch the open data stay in place; after it, a read that
 * fails for good ends in giveUp, because the stores may be mixed. settleDataFolder makes sure the
 * files are there before anything is read, and updateFileMenu brings the menu into line
 * afterwards.
 */
#include "app/MainWindow.h"

#include "app/AppLogging.h"
#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/PultObject.h"
#include "model/CutOffCopies.h"
#include "model/FileTransaction.h"
#include "model/FileWriter.h"
#include "model/KeyChange.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/HexKeyDialog.h"
#include "settings/KeyChangeRun.h"
#include "settings/SettingsTabWidget.h"
#include "widgets/MyMessageBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace {
// readFile takes these as a plain int, since the type is known only in here. Its default branch
// stands for Timetable, so a further store needs a case of its own.
enum Store
{
    MainData,
    Rooms,
    Timetable
};
} // namespace

// Hands one opened file to the store that reads it. An empty name asks the user for a file, and
// cancelling that returns false without a message; a file that cannot be opened is reported first.
// errorText has to carry %1 for the path and %2 for the reason.
bool MainWindow::readFile(const QString& fileName, const QString& title, const QString& filter,
                          const QString& errorText, int store)
{
    QString name = fileName;
    if (name.isEmpty())
        name = model->getFileName(title, scene, {filter}, model->getDataPath(false), 0, 1, 0);
    if (name.isEmpty())
        return false;
    // A local object, so the file is closed on every way out, after the store has finished
    // reading.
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

// The question about unsaved changes is for calls that come directly: openFolder has settled them
// and cleared the modified mark before it gets here. Cancel, or a save that failed, returns false
// with the old data still in place.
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

// With resetApp the desk changes its App and the bar takes up the new rooms. openFolder passes
// false and refreshes everything itself once all three files are read.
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

// Empty when the user cancels; the callers take that as no choice and leave the folder as it was.
QString MainWindow::chooseDataFolder()
{
    return model->getFileName(tr("Daten-Ordner auswählen"), scene, {QStringLiteral("*.*")},
                              model->getProgramPath(), 0, 4, 0);
}

// Cancelling returns false and leaves the key in use untouched. A key entered here goes to the
// model only; whether it is kept is asked separately after the data were read.
bool MainWindow::enterKey()
{
    const std::optional<quint64> key = HexKeyDialog::askKey(model, prefModel, scene);
    if (!key)
        return false;
    model->setKey(*key);
    return true;
}

// The result ends with a slash or backslash in every case, so file names can be appended directly.
QString MainWindow::configuredDataFolder() const
{
    QString folder = prefModel->getValue(QStringLiteral("Datapath"));
    // Stripped before the test for empty, so that a value of nothing but line breaks also leads to
    // the default folder.
    folder.remove(QRegularExpression(QStringLiteral("[\n\t\r]")));
    if (folder.isEmpty())
        folder = model->getProgramPath() + QStringLiteral("daten/");
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

// Asks until the folder holds all data files (true) or the user gives up (false). *folder is
// changed in place and may already name another folder when false comes back, so callers pass a
// copy they can drop. chosen may be null; it is set when the user picked a folder, and never
// reset. atStart only changes the wording between quitting and cancelling.
bool MainWindow::settleDataFolder(QString* folder, bool atStart, bool* chosen)
{
    if (!folder->endsWith(QLatin1Char('/')) && !folder->endsWith(QLatin1Char('\\')))
        *folder += QLatin1Char('/');
    for (;;) {
        // Looked at anew in every round, so a drive connected while the question stood is noticed.
        // In a folder that does not exist all the names count as missing.
        const bool exists = QFileInfo(*folder).isDir();
        QStringList missing;
        for (const QString& name : dataFileNames())
            if (!exists || !QFileInfo(*folder + name).isFile())
                missing.append(name);
        if (missing.isEmpty())
            return true;
        const QString shown = QDir::toNativeSeparators(*folder);
        // A missing main data file is no empty data set: only the room and timetable files have templates
        // that fit the teacher's data.
        const QString templates = model->getProgramPath() + QStringLiteral("leerdateien/");
        // Three things are needed: the folder exists, its main data file (the first name) is
        // there, and each missing file has a template. If only the room file is gone and its
        // template exists, the button is offered; if the main data file is gone as well, it is
        // not.
        const bool canCreate = exists && !missing.contains(dataFileNames().at(0)) &&
                               std::all_of(missing.cbegin(), missing.cend(), [&](const QString& name) {
                                   return QFileInfo(templates + name).isFile();
                               });
        QString title;
        QString text;
        if (!exists) {
            title = QStringLiteral("Datenordner nicht gefunden");
            text =
                QStringLiteral("Der Datenordner\n\n") + shown +
                QStringLiteral(
                    "\n\nist nicht vorhanden. Vielleicht ist ein USB-Stick nicht eingesteckt oder ein "
                    "Netzlaufwerk nicht verbunden.\n\nTafelkompass öffnet keinen anderen Ordner, ohne "
                    "zu fragen. Wählen Sie den Datenordner aus oder ") +
                (atStart ? QStringLiteral("beenden Sie Tafelkompass.") : QStringLiteral("brechen Sie ab."));
        } else {
            title = missing.size() == 1 ? QStringLiteral("Datei fehlt") : QStringLiteral("Dateien fehlen");
            QStringList quoted;
            for (const QString& name : qAsConst(missing))
                quoted.append(QLatin1Char('\'') + name + QLatin1Char('\''));
            // Three names become 'a', 'b' und 'c': all but the last are joined with commas, the
            // last follows the "und". A single name stands alone, as there is nothing to join.
            const QString names =
                quoted.size() == 1
                    ? quoted.first()
                    : QStringList(quoted.mid(0, quoted.size() - 1)).join(QStringLiteral(", ")) +
                          QStringLiteral(" und ") + quoted.last();
            text =
                QStringLiteral("Im Datenordner\n\n") + shown + QStringLiteral("\n\n") +
                (missing.size() == 1 ? QStringLiteral("fehlt die Datei ")
                                     : QStringLiteral("fehlen die Dateien ")) +
                names + QStringLiteral(".\n\n") +
                (missing.contains(dataFileNames().at(0))
                     ? QStringLiteral("Eine leere Vorlage kann die Datei mit Ihren Daten nicht ersetzen. ")
                     : QString()) +
                (canCreate
                     ? QStringLiteral("Sie können sie aus der leeren Vorlage anlegen (die übrigen Daten "
                                      "bleiben, wie sie sind), einen anderen Ordner wählen oder ") +
                           (atStart ? QStringLiteral("Tafelkompass beenden.") : QStringLiteral("abbrechen."))
                     : QStringLiteral("Wählen Sie einen anderen Ordner oder ") +
                           (atStart ? QStringLiteral("beenden Sie Tafelkompass.")
                                    : QStringLiteral("brechen Sie ab.")));
        }
        // choose answers with the position in this list. Position 0 is always the folder choice;
        // position 1 is the template when canCreate holds and otherwise the way out, which is why
        // the test below asks for both.
        QList<MyMessageBox::OwnButton> buttons{{QStringLiteral("Ordner wählen"), QMessageBox::AcceptRole}};
        if (canCreate)
            buttons.append({QStringLiteral("Aus Vorlage anlegen"), QMessageBox::AcceptRole});
        buttons.append({atStart ? QStringLiteral("Beenden") : QStringLiteral("Abbrechen"), QMessageBox::RejectRole});
        const int answer =
            MyMessageBox::choose(MyMessageBox::Warning, model, prefModel, scene, this, title, text, buttons);
        if (answer == 0) {
            QString picked = chooseDataFolder();
            // Cancelling the folder dialog goes back to the question; it does not give up the
            // whole opening.
            if (picked.isEmpty())
                continue;
            if (!picked.endsWith(QLatin1Char('/')) && !picked.endsWith(QLatin1Char('\\')))
                picked += QLatin1Char('/');
            *folder = picked;
            if (chosen)
                *chosen = true;
            continue;
        }
        if (canCreate && answer == 1) {
            // The result is not needed: the next round checks the files again, and a copy that
            // failed has already shown its message.
            createFromTemplates(*folder, missing);
            continue;
        }
        // Every other answer means leaving.
        qCInfo(lcApp) << "data folder incomplete, left:" << missing;
        return false;
    }
}

// One failure does not stop the rest: each name is tried and each failure reported, and false
// means at least one was not created. A file already there counts as done, because the test for it
// comes before the copy.
bool MainWindow::createFromTemplates(const QString& folder, const QStringList& names)
{
    const QString templates = model->getProgramPath() + QStringLiteral("leerdateien/");
    bool created = true;
    for (const QString& name : names) {
        QString error;
        // Never over a file that is there.
        if (QFileInfo::exists(folder + name) || FileWriter::copy(templates + name, folder + name, &error))
            continue;
        created = false;
        qCWarning(lcApp) << "data file not created from its template:" << name << error;
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Dateifehler"),
                              tr("Datei kann nicht geschrieben werden %1:\n%2.")
                                  .arg(QDir::toNativeSeparators(folder + name), error));
    }
    return created;
}

// The start of the file is enough for the judgement. A file that cannot be opened counts as not
// enciphered, so openFolder then offers no key but reports unreadable data.
bool MainWindow::looksEnciphered(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return MyModel::looksEnciphered(file.read(4096));
}

QString MainWindow::tooShortToTell(const QString& path)
{
    return QStringLiteral("Die Datei\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\nist vielleicht beschädigt, oder der Verschlüsselungs-Key ist falsch: Sie ist zu "
                          "kurz, um das zu erkennen.");
}

// Opens with the key now in use; only openFolder can bring another one along.
void MainWindow::open(bool openTemporarily, const QString& forceDataPath)
{
    openFolder(openTemporarily, forceDataPath, std::nullopt);
}

// An empty forceDataPath lets the user choose. key is set only after the last question, so a
// Cancel on the way leaves the open data with the key that fits them.
void MainWindow::openFolder(bool openTemporarily, const QString& forceDataPath, std::optional<quint64> key)
{
    // The folder first: a folder that cannot be opened must not cost the unsaved changes.
    QString folder = forceDataPath;
    if (folder.isEmpty())
        folder = chooseDataFolder();
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    // A folder whose files an unfinished operation is changing is opened only by the next start,
    // which finishes or undoes it first.
    if (const std::optional<FileTransaction::Note> note = FileTransaction::pending(model->getProgramPath());
        note && note->isValid() && FileTransaction::sameFolder(note->dataFolder, folder)) {
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Ordner nicht geöffnet"),
            FileTransaction::unfinishedText(note->kind, note->dataFolder) +
                QStringLiteral("\n\nBitte beenden Sie Tafelkompass und starten Sie es neu, um "
                               "den Ordner zu öffnen. Es wurde nichts geöffnet."));
        return;
    }
    if (openTemporarily && !MyPrefModel::isDataFolder(folder)) {
        // Reading the regular folder under a temporary flag would save the teacher's regular data
        // wherever the temporary folder points: refuse instead.
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Keine Daten"),
                              QStringLiteral("Im Ordner\n") + folder +
                                  QStringLiteral("\nliegen keine Daten für Tafelkompass. Es wurde nichts "
                                                 "geöffnet."));
        return;
    }
    // Regular data come from the folder asked for, or one the user chooses now; never silently from
    // another.
    if (!openTemporarily && !settleDataFolder(&folder, false, nullptr))
        return;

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
        // While the model still points to the old folder, since the paths change further down.
        if (answer == QMessageBox::No)
            retireAutosave();
        // Without this openDataFile would find the data still modified and ask the same question a
        // second time.
        model->setModified(false);
    }

    // From here on the model belongs to the new folder. The key has to be set before the reading
    // below, which deciphers with it.
    if (key)
        model->setKey(*key);
    // Later steps ask isTemporary whether the preferences, the kept key and the autosave follow
    // this folder. The regular way therefore clears the temporary path and flag before it names
    // the folder.
    if (openTemporarily) {
        model->setTemporaryDataPath(folder);
    } else {
        model->setTemporaryDataPath(QString());
        model->setTemporary(false);
        model->setDataPath(folder);
    }

    bool keyEntered = false;
    for (;;) {
        // Each file is read into its own variable, so one failure does not skip the others, and a
        // round with a new key reads all three again. The main data come last; the questions below
        // about the last read concern them.
        const bool times = openStundenplanFile(folder + QStringLiteral("stundenplan.xmlt"));
        const bool rooms = openRoomFile(folder + QStringLiteral("raumliste.xmlr"), false);
        const bool data = openDataFile(folder + QStringLiteral("hauptdaten.xmld"), false);
        if (times && rooms && data)
            break;
        // Another key can only help a main data file that looks enciphered and whose start does not
        // decipher with the key tried: not a damaged file.
        if (!data && looksEnciphered(folder + QStringLiteral("hauptdaten.xmld")) &&
            !model->lastReadDamaged()) {
            // A file too short to judge may be damaged or have another key, so the text names both
            // possibilities before the key is asked for.
            const QString reason = model->lastReadTooShort()
                                       ? tooShortToTell(folder + QStringLiteral("hauptdaten.xmld"))
                                       : QStringLiteral("Eventuell sind diese Daten anders verschlüsselt.");
            if (MyMessageBox::warning(
                    model, prefModel, scene, this, QStringLiteral("Laden nicht möglich"),
                    QStringLiteral("Leider war es nicht möglich, gespeicherte Daten zu laden.\n\n") + reason +
                        QStringLiteral("\n\nWollen Sie einen Verschlüsselungskey eingeben?"),
                    QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes &&
                enterKey()) {
                // A new key starts the whole round again, as often as one is entered. Declining
                // the question or cancelling the key entry falls through to giveUp.
                keyEntered = true;
                continue;
            }
        } else {
            MyMessageBox::warning(
                model, prefModel, scene, this, QStringLiteral("Laden nicht möglich"),
                QStringLiteral("Leider war es nicht möglich, gespeicherte Daten zu laden: Die "
                               "Daten im Ordner\n") +
                    QDir::toNativeSeparators(folder) +
                    QStringLiteral("\nkonnten nicht gelesen werden.\n\nTafelkompass wird jetzt "
                                   "beendet, damit keine unvollständig gelesenen Daten "
                                   "gespeichert werden."));
        }
        // The stores may hold a mixture of old and new data: nothing of it may be saved.
        giveUp();
        return;
    }
    if (!model->isTemporary()) {
        // Only a folder whose data were read becomes the one the preferences name.
        prefModel->setDatapath(folder);
        recordDiskState();
    }
    // A key that opened the regular data is offered for keeping, as at the start.
    if (keyEntered && !model->isTemporary()) {
        // Only a key typed in during this call leads here. One handed in as the parameter leaves
        // keyEntered false and is not asked about.
        dataPath = folder;
        askToKeepKeyAndFolder(true, false);
    }

    if (!startupRunning && model->isTemporary())
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Erfolgreich"),
                              QStringLiteral("Die ") +
                                  (isExampleOpen() ? QStringLiteral("Beispieldaten") : QStringLiteral("temporären Daten")) +
                                  QStringLiteral(" wurden erfolgreich geladen."));

    // value(0) gives an empty name when the data hold no course, where first() would not be
    // allowed.
    currentKursName = model->getKurse().value(0);
    currentRoomId = roomModel->getLastUsedRoomId();
    if (steuerleiste) {
        steuerleiste->updateKursList(QString());
        steuerleiste->updateAppList(currentKursName, QString());
        steuerleiste->updateRoomList(QString());
    }
    // During the start the desk is not touched from here: no App is called, nothing laid out and
    // no autosave begun.
    if (!startupRunning) {
        appDispatcher(QStringLiteral("Stundenplan"));
        if (pult)
            pult->updatePultPixmap();
        resizeRect();
        showPultIcons();
        // Temporary data ended the autosave chain; the regular data have it again.
        if (!model->isTemporary())
            startAutoSaveTimer();
    }
    updateFileMenu();
}

// Brings the file menu into line with the data now open and may run at any time: each insertion
// first asks whether the entry is there, and removing an absent one does nothing. Temporary data
// show the way back in place of the two entries that open such data; an example opened by the
// start itself has no way back, so there the exit entry ends it.
void MainWindow::updateFileMenu()
{
    if (!dateienMenu)
        return;
    // A copy of the list as it is now; it does not see later insertions, so the second question
    // below fetches the actions afresh.
    const QList<QAction*> actions = dateienMenu->actions();
    if (model->isTemporary()) {
        const bool example = isExampleOpen();
        if (example && startupRunning) {
            exitAct->setText(QStringLiteral("Beispiel beenden"));
        } else {
            // Inserted before temporaerAct is removed: an entry whose landmark is no longer in the
            // menu would go to the end.
            if (!actions.contains(zurueckAct))
                dateienMenu->insertAction(temporaerAct, zurueckAct);
            zurueckAct->setText(example ? QStringLiteral("Beispiel beenden")
                                        : QStringLiteral("&Zurück zu normalen Daten"));
        }
        dateienMenu->removeAction(temporaerAct);
        dateienMenu->removeAction(beispielAct);
        return;
    }
    // Coming back from temporary data, zurueckAct still holds the place: beispielAct goes before
    // it, then temporaerAct between the two, and only then does zurueckAct leave. That restores
    // the order createMenus made. Without zurueckAct in the menu the exit entry is the landmark.
    if (!actions.contains(beispielAct))
        dateienMenu->insertAction(actions.contains(zurueckAct) ? zurueckAct : exitAct, beispielAct);
    if (!dateienMenu->actions().contains(temporaerAct))
        dateienMenu->insertAction(dateienMenu->actions().contains(zurueckAct) ? zurueckAct : exitAct, temporaerAct);
    dateienMenu->removeAction(zurueckAct);
    zurueckAct->setText(QStringLiteral("Zurück zu normalen Daten"));
    // Takes back the text that an example opened at the start gave this entry.
    exitAct->setText(tr("E&xit"));
}

// Both parts count: the same folder opened as regular data is no example. cleanPath evens out
// closing and doubled slashes, as openFolder adds a slash to the folder it gets.
bool MainWindow::isExampleOpen() const
{
    return model->isTemporary() && QDir::cleanPath(model->getDataPath(false)) ==
                                       QDir::cleanPath(model->getProgramPath() + exampleFolderName());
}

// The empty path makes openFolder ask for the folder.
void MainWindow::openTemporarily()
{
    open(true, QString());
}

void MainWindow::beispielSetOeffnen()
{
    open(true, model->getProgramPath() + exampleFolderName());
}

// The key is fetched before the questions but only handed over; if the user cancels, the temporary
// data stay open with their own key.
void MainWindow::zurueckDataOeffnen()
{
    // The key of the regular data is taken only when they are really read.
    openFolder(false, model->getDataPath(true), model->loadKey(QStringLiteral("iconLogo.ico")));
}

// Called directly it opens at once; called by a signal of the settings it waits until their click
// is over. The lambda holds newPath by value because the delayed call comes after this method has
// returned and the caller's string may be gone.
void MainWindow::changeDataPath(const QString& newPath)
{
    const auto openNewFolder = [this, newPath] {
        show();
        // The preference changes only once the new folder's data have been read; unsaved changes are
        // saved or dropped only after the question "Ungesicherte Daten!".
        QString folder = newPath;
        // A given folder is settled here first, and giving up leaves everything as it is. open
        // settles it once more, which passes without a question when the files are there. An empty
        // path goes straight on to the folder choice.
        if (!folder.isEmpty() && !settleDataFolder(&folder, false, nullptr))
            return;
        open(false, folder);
    };
    // sender() is null outside a slot called by a signal, so a direct call fails this cast and
    // takes the short way below.
    if (auto* settings = qobject_cast<SettingsTabWidget*>(sender())) {
        // The dialog asks from inside its button's click: it closes now and goes later, and the
        // questions of opening come once that click is over, so that no question's event loop runs
        // inside it.
        settings->close();
        retireSettings(settings);
        QTimer::singleShot(0, this, openNewFolder);
        return;
    }
    openNewFolder();
}

// Compares the paths as text without looking at the disk, so a folder counts as lying in itself.
// folder needs its closing slash, since "daten" is also the beginning of "daten2".
bool MainWindow::livesInFolder(const QString& folder, const QString& subfolder)
{
    if (subfolder.size() < folder.size())
        return false;
    return subfolder.startsWith(folder, Qt::CaseSensitive);
}

namespace {
// The date and time of a backup set's name stamp ("yyyyMMdd-hhmmss-"), as the teacher reads them.
QString stampText(const QString& stamp)
{
    // Fifteen characters are eight for the date, the dash and six for the time; the closing dash
    // of the stamp is left out. A stamp that gives no valid moment is shown as it is.
    const QDateTime moment = QDateTime::fromString(stamp.left(15), QStringLiteral("yyyyMMdd-hhmmss"));
    return moment.isValid() ? MySchedModel::formatDateTime(moment, QStringLiteral("dd.MM.yyyy, hh:mm:ss")) +
                                  QStringLiteral(" Uhr")
                            : stamp;
}
} // namespace

// True means that a note for this folder was taken up, even if the operation failed again; false
// that there was none, or that it was left alone. With ownOnly, notes that are unreadable or
// belong to another folder are passed over without a message.
bool MainWindow::finishUnfinishedOperation(const QString& folder, bool ownOnly)
{
    const QString program = model->getProgramPath();
    const std::optional<FileTransaction::Note> note = FileTransaction::pending(program);
    if (!note || (ownOnly && !(note->isValid() && FileTransaction::sameFolder(note->dataFolder, folder))))
        return false;
    // Before the folders are compared, because a note that cannot be read names no folder to rely
    // on.
    if (!note->isValid()) {
        qCWarning(lcApp) << "note of an unfinished operation not readable";
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Unterbrochener Vorgang"),
            QStringLiteral(
                "Die Notiz eines unterbrochenen Vorgangs\n%1\nkann nicht gelesen werden. Tafelkompass "
                "lässt alle Dateien, wie sie sind. Solange sie da ist, kann kein Key-Wechsel, kein "
                "Backup und kein neuer Zeitraum beginnen.")
                .arg(QDir::toNativeSeparators(FileTransaction::notePath(program))));
        return false;
    }
    if (!FileTransaction::sameFolder(note->dataFolder, folder)) {
        qCInfo(lcApp) << "an unfinished operation waits for another data folder";
        MyMessageBox::warning(
            model, prefModel, scene, this,
            QStringLiteral("Unterbrochener Vorgang in einem anderen Datenordner"),
            FileTransaction::unfinishedText(note->kind, note->dataFolder) +
                QStringLiteral("\n\nGeöffnet wird jetzt der Datenordner\n\n%1\n\nEr bleibt davon "
                               "unberührt.")
                    .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // A key change has its own way of finishing and its own messages; the general resume below
    // serves the other kinds.
    if (note->kind == FileTransaction::Kind::KeyChange) {
        finishKeyChange();
        return true;
    }
    const FileTransaction::Resumed resumed = FileTransaction::resume(program, *note);
    // Two kinds are told apart from here on: whatever is not a restore is worded as the beginning
    // of a new period. A further kind would need its own texts.
    const bool restore = note->kind == FileTransaction::Kind::Restore;
    const QString what = restore
                             ? QStringLiteral("Das Einspielen des Backups vom %1")
                                   .arg(stampText(note->details.value(QStringLiteral("backup")).toString()))
                             : QStringLiteral("Der Beginn des neuen Zeitraums");
    // Where the data from before are kept; only the message for a finished operation shows it.
    const QString safety = QDir::toNativeSeparators(
        program + QStringLiteral("backups/") + note->details.value(QStringLiteral("sicherung")).toString());
    // resume ends in one of three ways: undone because no file had been replaced yet, finished
    // because the replacing had begun, or failed, with the path and reason in failure.
    if (resumed.undone) {
        MyMessageBox::message(model, prefModel, scene, this,
                              restore ? QStringLiteral("Backup nicht eingespielt")
                                      : QStringLiteral("Neuer Zeitraum nicht begonnen"),
                              what + QStringLiteral(" wurde unterbrochen, bevor eine Datei ersetzt war. ") +
                                  (restore ? QStringLiteral("Es") : QStringLiteral("Er")) +
                                  QStringLiteral(" wurde rückgängig gemacht: Ihre Daten sind unverändert."));
    } else if (resumed.finished) {
        // A finished restore is complete. A finished new period is not: its files are replaced and
        // deleted, but the deletions inside the data were not saved, so the text asks the teacher
        // to begin it again.
        MyMessageBox::message(
            model, prefModel, scene, this,
            restore ? QStringLiteral("Backup eingespielt") : QStringLiteral("Neuer Zeitraum unvollständig"),
            what + QStringLiteral(" wurde unterbrochen. ") +
                (restore ? QStringLiteral(
                               "Es wurde jetzt abgeschlossen: Der Datenordner enthält die Daten dieses "
                               "Backups.")
                         : QStringLiteral(
                               "Die Dateien wurden jetzt ersetzt und gelöscht, wie Sie es gewählt hatten; "
                               "die Löschungen in den Daten selbst (Schüler, Kurse, Termine, App-Daten) "
                               "wurden nicht mehr gespeichert. Bitte beginnen Sie den neuen Zeitraum "
                               "erneut.")) +
                QStringLiteral("\n\nIhre Daten von vorher liegen in der Sicherung\n") + safety);
    } else {
        qCWarning(lcApp) << "unfinished operation not taken up:" << resumed.failure.path
                         << resumed.failure.reason;
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Unterbrochener Vorgang"),
            what + QStringLiteral(" wurde unterbrochen und konnte auch jetzt nicht abgeschlossen "
                                  "werden:\n%1:\n%2.\n\nKeine Datei ist verloren; es wird beim "
                                  "nächsten Start erneut versucht.")
                       .arg(QDir::toNativeSeparators(resumed.failure.path), resumed.failure.reason));
    }
    return true;
}

// Covers the program folder alone; the data folder can lie elsewhere and has its own method below.
// What was removed goes to the log, not to the teacher.
void MainWindow::removeCutOffCopies()
{
    const int removed = CutOffCopies::removeInProgramFolder(model->getProgramPath());
    if (removed > 0)
        qCInfo(lcApp) << "copies of cut-off writes removed from the program folder:" << removed;
}

void MainWindow::removeCutOffCopiesOfData(const QString& folder)
{
    // The data folder in use, the example data too where the preferences name them: the program
    // saves there. The example beside another data folder is nobody's to save to and is left alone.
    const int removed = CutOffCopies::removeInDataFolder(folder);
    if (removed > 0)
        qCInfo(lcApp) << "copies of cut-off writes removed from the data folder:" << removed;
}

// Tells the teacher one of three endings: undone, still unfinished, or finished now. Nothing is
// returned, so finishUnfinishedOperation counts the note as taken up in each case.
void MainWindow::finishKeyChange()
{
    // As long as the change itself, and under its dialog.
    const KeyChange::Result result = KeyChangeRun::finishInterrupted(model, scene);
    // Asked first, so that a change taken back is not reported as the failure below.
    if (result.undone) {
        MyMessageBox::message(
            model, prefModel, scene, this, QStringLiteral("Key-Wechsel rückgängig gemacht"),
            QStringLiteral("Der letzte Wechsel des Verschlüsselungs-Keys wurde unterbrochen, "
                           "bevor eine Datei den neuen Key trug. Er wurde rückgängig gemacht: Ihre "
                           "Daten und der Key bleiben wie bisher."));
        return;
    }
    // Not undone and not changed: the files carry both keys, and the change stays open for the
    // next start.
    if (!result.changed) {
        qCWarning(lcApp) << "interrupted key change not finished:" << result.failedFile << result.reason;
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Key-Wechsel unterbrochen"),
            QStringLiteral(
                "Der letzte Wechsel des Verschlüsselungs-Keys wurde unterbrochen und konnte auch jetzt "
                "nicht abgeschlossen werden:\n%1:\n%2.\n\nDie Dateien tragen teils den bisherigen, "
                "teils den neuen Key; keine ist verloren, und Tafelkompass liest beide. Der Wechsel wird "
                "beim nächsten Start erneut versucht.")
                .arg(QDir::toNativeSeparators(result.failedFile), result.reason));
        return;
    }
    QString text = QStringLiteral("Der letzte Wechsel des Verschlüsselungs-Keys wurde unterbrochen, bevor alle "
                                  "Dateien den neuen Key trugen. Er wurde jetzt abgeschlossen: ");
    // Zero means the interruption came after the last file had been converted, so only the closing
    // steps were left.
    text += result.converted == 0
                ? QStringLiteral("alle Dateien trugen schon den neuen Key.")
                : QStringLiteral("%1 Dateien trugen noch den bisherigen Key und wurden umgeschlüsselt.")
                      .arg(result.converted);
    // Files the change passed over are named even after a success, since they did not get the new
    // key with the others.
    if (!result.skipped.isEmpty())
        text += QStringLiteral("\n\n") + KeyChange::skippedText(result.skipped);
    MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Key-Wechsel abgeschlossen"), text);
}
