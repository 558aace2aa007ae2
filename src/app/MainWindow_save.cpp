/*
 * Writes the open data to their files, keeps the backup sets that go with them, exports the data
 * folder and decides whether the window may close. A save first passes its guards, then copies the
 * files on disk into a backup set, commits the notes and writes the data files one by one; the
 * modified mark goes only if notes and data files all succeeded. The writers for single files meet
 * in saveStoreAs and writeStoreFile, which leaves its reason in lastWriteError for the final
 * report. closeEvent relies on the result of save(), so a failed save keeps the window open.
 */
#include "app/MainWindow.h"

#include "app/AppLogging.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/AutosaveSet.h"
#include "model/BackupSets.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>

// The order of the names matters: save() and makeSafetyBackupSet() go by index, with the main data
// at 0, the rooms at 1 and the timetable at 2.
const QStringList& MainWindow::dataFileNames()
{
    return AutosaveSet::dataFileNames();
}

// The main data are written readable exactly when the model has no key, and the backup history is
// kept.
bool MainWindow::save()
{
    return save(!model->hasKey(), false);
}

void MainWindow::saveActClicked()
{
    save();
}

// Asks for readable main data even when the model has a key. The room and timetable files are
// written the same way in either case, as their writers take no such flag.
bool MainWindow::saveReadable()
{
    return save(true, false);
}

bool MainWindow::confirmTemporarySave()
{
    const bool example = isExampleOpen();
    return MyMessageBox::warning(
               model, prefModel, scene, this,
               example ? QStringLiteral("Beispieldaten!") : QStringLiteral("Temporäre Datei!"),
               example
                   ? QStringLiteral("Sie befinden sich gerade in den Beispieldaten des Programms. Sind Sie "
                                    "sicher, dass Sie daran wirklich Änderungen vornehmen wollen?")
                   : QStringLiteral(
                         "Sie arbeiten in einer Datei, die nicht Ihre Standard-Datei ist.\n\nEs "
                         "könnten evtl. alte Daten oder Beispieldateien sein. Sind Sie sicher, dass "
                         "Sie die Veränderungen abspeichern wollen?"),
               QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

// Returns true only when the notes and each data file were written. A backup set that is not whole
// is reported but does not make the save fail. With ignoreBackupHistory no set is made and no old
// one is rotated out, which setNewDataEditor uses so that emptied data do not push out the set
// made before the deletion.
bool MainWindow::save(bool readable, bool ignoreBackupHistory)
{
    // Files are changing as a whole (a key change, a restore, a new period), or the data belong to a
    // long run (an import) until it returns: a save now would write between them.
    if (model->isOperationRunning() || LongRunGuard::isRunning()) {
        qCWarning(lcApp) << "save refused while an operation or a long run holds the files";
        return false;
    }
    // The data folder holds a restored set; the data in memory are those of before.
    if (restoreEnded) {
        qCWarning(lcApp) << "save refused after a restore";
        return false;
    }
    flushZoomPreference();
    if (model->isTemporary() && !confirmTemporarySave())
        return false;
    QString folder = model->getDataPath(false);
    if (folder.isEmpty()) {
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Fehler beim Speichern"),
                              QStringLiteral("Ooops, das hätte nicht passieren dürfen...\n\nEs ist ein Fehler beim "
                                             "Speichern aufgetreten. Um Datenverlust zu vermeiden, speichern Sie "
                                             "bitte die Einzeldateien unter 'Speichern als'.\n\n"));
        return false;
    }
    // File and folder names are appended directly below, so a folder /daten has to become /daten/
    // first.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // An empty or non-numeric preference becomes 0, and with 0 or less the backup step is skipped
    // altogether, rotation included.
    const int maximum = prefModel->getValue(QStringLiteral("Backups")).toInt();
    // Each file that was not written, with its path and reason; each data file that was.
    QStringList notWritten;
    QStringList written;
    BackupSetOutcome set;
    // This has to come before any data file is written: the set copies the files from the disk and
    // so keeps the state of the last save, not the one about to be written.
    if (!ignoreBackupHistory && maximum > 0) {
        set = makeBackupSet(folder, maximum);
        notWritten += set.failures;
    }

    // An autosave still being written must not land after the save.
    autosaveWriter.wait();
    // A failure with the notes does not stop the save: the data files are still written, and the
    // failure counts in the result at the end.
    const bool notes = model->commitTempFiles();
    if (!notes)
        notWritten.append(QDir::toNativeSeparators(folder + QStringLiteral("texte")) +
                          QStringLiteral(": nicht alle Notizen (siehe die Meldung zuvor)"));
    // Each writer gets a full path, so none of them opens a file chooser. Just the main data take
    // the readable flag.
    const auto writeDataFile = [&](int index, const QString& path) {
        if (index == 0)
            return saveDataFileAs(path, readable);
        return index == 1 ? saveRoomsAs(path) : saveSchedAs(path);
    };
    bool data = true;
    // One failed file does not end the loop, so as much as possible reaches the disk. The error
    // text is cleared for each file, or the reason of an earlier failure could be listed under a
    // later one.
    for (int i = 0; i < dataFileNames().size(); ++i) {
        const QString path = folder + dataFileNames().at(i);
        lastWriteError.clear();
        const bool done = writeDataFile(i, path);
        if (done)
            written.append(QDir::toNativeSeparators(path));
        else
            notWritten.append(QDir::toNativeSeparators(path) + QStringLiteral(": ") + lastWriteError);
        data = data && done;
    }
    // The autosave follows the files as they are now, also when only some were written.
    recordDiskState();
    // The report also appears when the data are saved but the backup set failed or could not be
    // removed again. In that case the function goes on and marks the data as saved.
    if (!notWritten.isEmpty() || !set.newSetLeft.isEmpty())
        reportIncompleteSave(written, notWritten, notes && data, set, maximum);
    if (!(notes && data)) {
        qCWarning(lcApp) << "save incomplete:" << notWritten.size() << "files not written";
        return false;
    }
    // Reached only with notes and data files written. After each earlier return the modified mark
    // stays as it was, so that closing the window still asks about unsaved changes.
    model->setModified(false);
    autosavedChange = model->changeCount();
    retireAutosave();
    return true;
}

// Puts the message together from the files not written, those written, a verdict on the data and,
// where it applies, the fate of the new backup set. dataSaved tells whether the data themselves
// are on disk, so that a mere backup failure is not mistaken for lost changes.
void MainWindow::reportIncompleteSave(const QStringList& written, const QStringList& notWritten,
                                      bool dataSaved, const BackupSetOutcome& set, int maximum)
{
    QString text;
    // A set cut without a failure of its own (a data file that was not there) has nothing to name.
    if (!notWritten.isEmpty())
        text = QStringLiteral("Nicht geschrieben (die bisherige Fassung bleibt unverändert erhalten):\n") +
               notWritten.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    text += written.isEmpty() ? QStringLiteral("Keine der Datendateien wurde geschrieben.")
                              : QStringLiteral("Geschrieben:\n") + written.join(QLatin1Char('\n'));
    text += dataSaved ? QStringLiteral("\n\nDie Daten sind gespeichert, ihre Sicherung ist unvollständig.")
                      : QStringLiteral("\n\nDie Änderungen gelten weiter als nicht gespeichert.");
    // Both sentences about the new set share this reason. A maximum of 1 takes the singular
    // wording; 5 gives "höchstens 5 Sicherungen aufbewahrt werden".
    const QString limit =
        QStringLiteral(", weil ") +
        (maximum == 1 ? QStringLiteral("höchstens eine Sicherung aufbewahrt wird")
                      : QStringLiteral("höchstens %1 Sicherungen aufbewahrt werden").arg(maximum)) +
        QStringLiteral(" (Einstellung „Backups“).");
    const QString own = QStringLiteral("\n\nDie unvollständige Sicherung dieses Speicherns ");
    // If the new set was neither removed nor partly left behind, nothing is said about it here,
    // and its failures stand in the first list alone.
    if (set.newSetRemoved)
        text += own + QStringLiteral("wurde wieder gelöscht") + limit;
    else if (!set.newSetLeft.isEmpty())
        text += own + QStringLiteral("sollte wieder gelöscht werden") + limit +
                QStringLiteral(" Sie wird nicht zum Einspielen angeboten. Von ihr nicht gelöscht (noch im "
                               "Ordner der Sicherungen):\n") +
                set.newSetLeft.join(QLatin1Char('\n'));
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Speichern unvollständig"), text);
}

// Each failure becomes one line of native path and reason, cut to the length that shortList
// allows.
QStringList MainWindow::failureLines(const QVector<BackupSets::Failure>& failures)
{
    QStringList lines;
    for (const BackupSets::Failure& failure : failures)
        lines.append(QDir::toNativeSeparators(failure.path) + QStringLiteral(": ") + failure.reason);
    return shortList(lines);
}

QStringList MainWindow::shortList(const QStringList& lines)
{
    // A full disk fails every note: the first ones tell the teacher what happened.
    constexpr int Listed = 10;
    // Up to ten lines stay as they are. Thirteen become the first ten and "… und 3 weitere", so
    // the result has at most eleven entries.
    QStringList shown = lines.mid(0, Listed);
    if (lines.size() > Listed)
        shown.append(QStringLiteral("… und %1 weitere").arg(lines.size() - Listed));
    return shown;
}

// Makes a set of the files on disk, if the newest one does not hold them already, and then applies
// the limit. dataFolder must end with a slash, since names are appended to it directly. The
// outcome carries the failures and whether the new set fell to the limit.
MainWindow::BackupSetOutcome MainWindow::makeBackupSet(const QString& dataFolder, int maximum)
{
    BackupSetOutcome outcome;
    const BackupSets sets(model->getProgramPath());
    // The two preferences have opposite defaults: photos are copied only on an explicit "ja",
    // notes unless there is an explicit "nein". With both unset, a set holds the notes but no
    // photos.
    const bool photos = prefModel->getValue(QStringLiteral("BackupsBilder")) == QLatin1String("ja");
    const bool notes = prefModel->getValue(QStringLiteral("BackupsTexte")) != QLatin1String("nein");
    // A save of what the newest set holds already makes no copy of it.
    QString stamp;
    if (!sets.newestHolds(dataFolder, notes, photos, model->getKey())) {
        BackupSets::Content content;
        // The stamp is also kept outside this block: while it is empty no new set was made, and
        // otherwise it finds the new set in the results of the rotation.
        content.stamp = stamp = model->newBackupStamp();
        if (photos)
            content.folders.append({dataFolder + QStringLiteral("bilder"), BackupSets::PhotosSuffix});
        if (notes)
            content.folders.append({dataFolder + QStringLiteral("texte"), BackupSets::NotesSuffix});
        // Here each entry names a source path and leaves the content empty, so the set takes the
        // file on disk; makeSafetyBackupSet does the reverse.
        for (const QString& name : dataFileNames())
            content.dataFiles.append({name, dataFolder + name, {}});
        const BackupSets::Written written = sets.write(content);
        if (!written.failures.isEmpty())
            qCWarning(lcApp) << "backup set not whole:" << written.failures.size() << "entries not written";
        outcome.failures = failureLines(written.failures);
    }
    // The limit holds after every save, whole or not; the set just made may be the cut one that goes.
    const BackupSets::Rotated rotated = sets.rotate(maximum, stamp);
    if (!rotated.failures.isEmpty())
        qCWarning(lcApp) << "backup sets beyond the limit not removed completely:" << rotated.failures.size()
                         << "entries left";
    // The rotation has run by now in either case; without a new set there is no fate of one to
    // report.
    if (stamp.isEmpty())
        return outcome;
    outcome.newSetRemoved = rotated.removed.contains(stamp);
    if (rotated.partly.contains(stamp)) {
        QVector<BackupSets::Failure> left;
        // The failures of the rotation can belong to older sets too. Only those whose path begins
        // with the backup folder and the new stamp count as left over from this set.
        for (const BackupSets::Failure& failure : rotated.failures)
            if (failure.path.startsWith(sets.folder() + stamp))
                left.append(failure);
        outcome.newSetLeft = failureLines(left);
    }
    return outcome;
}

// Returns the stamp of a whole set, or an empty string after a warning. setNewDataEditor hands
// this function to its editor, and a stamp makes the later save leave the backup history alone.
// Unlike makeBackupSet it neither looks at the newest set nor rotates, so no older set goes for
// it.
QString MainWindow::makeSafetyBackupSet()
{
    QString dataFolder = model->getDataPath(false);
    if (!dataFolder.endsWith(QLatin1Char('/')))
        dataFolder += QLatin1Char('/');
    const BackupSets sets(model->getProgramPath());
    BackupSets::Content content;
    content.stamp = model->newBackupStamp();
    // Notes and photos go with a new start whatever the backup preferences say.
    for (const QString& sub : {QStringLiteral("texte"), QStringLiteral("bilder")})
        if (QFileInfo(dataFolder + sub).isDir())
            content.folders.append({dataFolder + sub, QLatin1Char('.') + sub});
    // From the stores, not the files: changes not yet saved are part of what the start deletes.
    const FileContent contents[] = {model->fileContent(!model->hasKey()), roomModel->fileContent(),
                                    schedModel->fileContent()};
    // The contents are matched to the names by index, so the array must keep the order of
    // dataFileNames(). The empty path goes with content that comes from memory.
    for (int i = 0; i < dataFileNames().size(); ++i)
        content.dataFiles.append({dataFileNames().at(i), QString(), contents[i]});
    const BackupSets::Written written = sets.write(content);
    // The flag decides, not the list of failures: a set can be cut without a failure of its own,
    // for instance when a data file was not there.
    if (written.whole)
        return content.stamp;
    qCWarning(lcApp) << "safety backup not whole:" << written.failures.size() << "entries not written";
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Sicherung nicht erfolgreich"),
                          QStringLiteral("Vor dem Löschen konnte keine vollständige Sicherung der Daten angelegt "
                                         "werden:\n") +
                              failureLines(written.failures).join(QLatin1Char('\n')) +
                              QStringLiteral("\n\nEs wurde nichts gelöscht."));
    return QString();
}

// Returns false after any failure, having shown a message and kept the reason in lastWriteError,
// from where save() takes it for its report.
bool MainWindow::writeStoreFile(const QString& path, const FileContent& content, const QString& errorTitle)
{
    QString error;
    const QByteArray bytes = content.bytes(&error);
    // If the content could not be produced, the condition ends before the writer is called, so the
    // existing file is not touched.
    if (error.isEmpty() && FileWriter::write(path, bytes, &error))
        return true;
    qCWarning(lcApp) << "file not written:" << path << error;
    lastWriteError = error;
    MyMessageBox::warning(model, prefModel, scene, this, errorTitle,
                          tr("Schreibfehler bei Datei %1:\n%2.").arg(QDir::toNativeSeparators(path), error));
    return false;
}

// The whole path is searched for the names in this order; a path with neither of them gets the
// title of the timetable.
QString MainWindow::errorTitleOf(const QString& path) const
{
    if (path.contains(QLatin1String("hauptdaten")))
        return tr("XMLD speichern");
    if (path.contains(QLatin1String("raumliste")))
        return tr("XMLR speichern");
    return tr("XMLT speichern");
}

// An empty fileName opens the chooser, a given one is written without asking. The content comes as
// a function so that it is built only once a target is known.
bool MainWindow::saveStoreAs(const QString& fileName, const QString& chooserTitle, const QString& filter,
                             const std::function<FileContent()>& content, const QString& errorTitle,
                             const QString& savedNote)
{
    QString name = fileName;
    if (name.isEmpty())
        name = model->getFileName(chooserTitle, scene, {filter}, model->getDataPath(false), 1, 0, 0);
    // A cancelled chooser returns false just as a write error does, but shows no message and
    // leaves lastWriteError alone.
    if (name.isEmpty() || !writeStoreFile(name, content(), errorTitle))
        return false;
    statusBar()->showMessage(savedNote, 2000);
    return true;
}

bool MainWindow::saveDataFileAs(const QString& fileName, bool readable)
{
    return saveStoreAs(
        fileName, tr("Datenfile speichern"), QStringLiteral("*.xmld"),
        [this, readable] { return model->fileContent(readable); }, tr("XMLD speichern"),
        readable ? tr("Datenfile lesbar gespeichert") : tr("Datenfile gespeichert"));
}

// The empty name leads to the file chooser in saveStoreAs. This writes a single file and leaves
// the modified mark and the backup sets as they are.
bool MainWindow::saveEinzelDataFileAs()
{
    return saveDataFileAs(QString(), !model->hasKey());
}

bool MainWindow::saveRoomsAs(const QString& fileName)
{
    return saveStoreAs(
        fileName, tr("Raumdatei abspeichern"), QStringLiteral("*.xmlr"),
        [this] { return roomModel->fileContent(); }, tr("XMLR speichern"), tr("Raumdatei gespeichert"));
}

bool MainWindow::saveSchedAs(const QString& fileName)
{
    return saveStoreAs(
        fileName, tr("Stundenplan abspeichern"), QStringLiteral("*.xmlt"),
        [this] { return schedModel->fileContent(); }, tr("XMLT speichern"), tr("File saved"));
}

// Passes the copy on to BackupSets and reduces its failures to their paths. failed may be null;
// otherwise the paths are appended to what the list already holds.
bool MainWindow::copyFolder(const QString& source, const QString& target, bool setPermissions, QString* log,
                            bool overwrite, QStringList* failed)
{
    QVector<BackupSets::Failure> failures;
    const bool copied = BackupSets::copyFolder(source, target, setPermissions, overwrite, &failures, log);
    if (failed)
        for (const BackupSets::Failure& failure : qAsConst(failures))
            failed->append(failure.path);
    return copied;
}

bool MainWindow::clearFolder(const QString& folder)
{
    QDir dir(folder);
    bool success = true;
    // Only files directly in the folder are removed; sub-folders stay. remove() stands before the
    // &&, so after one failure the remaining files are still tried; the other way round the first
    // failure would end the deletions. An empty folder gives true.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        success = dir.remove(name) && success;
    return success;
}

// Exports what is on disk, which is why unsaved changes are offered for saving first. Without that
// save the copy holds the state of the last one.
void MainWindow::copyDataFolder()
{
    if (model->isModified() &&
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Speichern?"),
                              QStringLiteral("Sie sollten vorher speichern, damit die aktuellen Daten nicht "
                                             "verloren gehen.\n\nWollen Sie jetzt speichern (empfohlen!)? "),
                              QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes)
        save();
    QString source = model->getDataPath(false);
    if (!source.endsWith(QLatin1Char('/')))
        source += QLatin1Char('/');
    QString target;
    // Asks again until the target passes each check or the chooser is cancelled. The folder is
    // created by the last check, so a target refused as part of the source does not leave a new
    // folder behind.
    for (;;) {
        target = model->getFileName(QStringLiteral("Zielordner festlegen"), scene, {QStringLiteral("*.*")},
                                    QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), 0, 4, 0);
        if (target.isEmpty())
            return;
        const QDir dir(target);
        QString title;
        QString text;
        // A folder that does not exist yet is no error here; it passes on to the later checks and
        // is created there. Hidden and system entries count as content too.
        if (dir.exists() &&
            !dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty()) {
            title = QStringLiteral("Ordner nicht leer!");
            text = QStringLiteral("Der Zielordner muss leer sein!");
        } else if (livesInFolder(source, QFileInfo(target).absoluteFilePath())) {
            title = QStringLiteral("Unterordner");
            text = QStringLiteral("Der Zielordner ist Teil des Quellordners.\n\nEs führt zu ziemlichen Schweinereien "
                                  "mit Ihrem Dateisystem, wenn Tafelkompass das zulässt. Daher tut es das nicht :-)");
        } else if (!dir.exists() && !QDir().mkpath(target)) {
            title = QStringLiteral("Fehler beim Ordner");
            text = QStringLiteral("Der Zielordner konnte nicht erzeugt werden.");
        } else {
            break;
        }
        MyMessageBox::message(model, prefModel, scene, this, title, text);
    }
    // The data files with bilder/ and texte/, which the copy takes along as sub-folders.
    QStringList failed;
    // Existing files are not to be overwritten; the target was found empty or newly created just
    // before.
    const bool copied = copyFolder(source, target, true, nullptr, false, &failed);
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(target));
    if (copied) {
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Daten exportiert"),
                              QStringLiteral("Die Daten wurden in den Ordner\n\n") + shown +
                                  QStringLiteral("\n\nexportiert."));
        return;
    }
    // The names of the files, not the pupils' data they hold, go to the log: its count only.
    qCWarning(lcApp) << "export incomplete:" << failed.size() << "entries not copied";
    QStringList names;
    // Paths are shown relative to the target: with the target /x/ziel, the path
    // /x/ziel/texte/a.txt reads texte/a.txt.
    for (const QString& path : qAsConst(failed))
        names.append(QDir::toNativeSeparators(QDir(target).relativeFilePath(path)));
    names = shortList(names);
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Export unvollständig"),
                          QStringLiteral("Nicht alles konnte in den Ordner\n\n") + shown +
                              QStringLiteral("\n\nkopiert werden. Es fehlt:\n\n") +
                              names.join(QLatin1Char('\n')) +
                              QStringLiteral("\n\nDie Daten im Datenordner sind unverändert."));
}

// Accepts the close when nothing is left to save, when the save succeeded or when the teacher gave
// the changes up. Otherwise the event is ignored and the window stays open.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // Not while files change as a whole: the operation ends first.
    if (model && model->isOperationRunning()) {
        event->ignore();
        return;
    }
    // Until the start is complete the base class handles the event, without a question about
    // unsaved data.
    if (!startupDone) {
        QMainWindow::closeEvent(event);
        return;
    }
    // After a restore the data in memory are older than those in the folder and save() would
    // refuse them, so there is no point in asking, even if they count as modified.
    if (!model->isModified() || pinRefused || restoreEnded) {
        closeAccepted = true;
    } else if (isExampleOpen()) {
        prefModel->setSaveState(false);
        closeAccepted = true;
    } else {
        // Cancel, and Yes with a save that fails or is declined, match neither branch below, so
        // closeAccepted is not set and the event is ignored.
        const int answer = MyMessageBox::ask(
            MyMessageBox::Warning, model, prefModel, scene, this, QStringLiteral("Ungesicherte Daten!"),
            QStringLiteral("Einige Änderungen an der Datenbank wurden noch nicht gespeichert!"),
            QStringLiteral("Sollen die Daten jetzt gesichert werden?") +
                (model->isTemporary() ? QStringLiteral("\n\nDa Sie momentan mit temporären Daten arbeiten, ist "
                                                       "dies eventuell nicht gewünscht.")
                                      : QString()),
            {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel});
        // Only a save that succeeded closes with Yes; the teacher can still answer No.
        if (answer == QMessageBox::Yes && save()) {
            closeAccepted = true;
        } else if (answer == QMessageBox::No) {
            prefModel->setSaveState(false);
            closeAccepted = true;
            retireAutosave();
        }
    }
    if (!closeAccepted) {
        event->ignore();
        return;
    }
    // Nothing is written after the window has gone, and nothing is left half written.
    flushZoomPreference();
    stopAutoSaveTimer();
    autosaveWriter.wait();
    event->accept();
}
