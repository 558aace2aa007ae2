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

#include <algorithm>

namespace {

// The entries of folder matching pattern, by name: the names begin with date and time, so name
// order is age order.
QStringList sortedEntries(const QDir& folder, const QString& pattern, QDir::Filters kind)
{
    QStringList names = folder.entryList({pattern}, kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    std::sort(names.begin(), names.end());
    return names;
}

// Pupils' data: a copy keeps the permissions of its source and is the owner's to read and write.
bool copyFileKeepingPermissions(const QString& from, const QString& to, QString* error)
{
    if (!FileWriter::copy(from, to, error))
        return false;
    QFile::setPermissions(to, QFile::permissions(from) | QFile::ReadOwner | QFile::WriteOwner |
                                  QFile::ReadUser | QFile::WriteUser);
    return true;
}
} // namespace

const QStringList& MainWindow::dataFileNames()
{
    return AutosaveSet::dataFileNames();
}

bool MainWindow::save()
{
    return save(!model->hasKey(), false);
}

void MainWindow::saveActClicked()
{
    save();
}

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
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const int maximum = prefModel->getValue(QStringLiteral("Backups")).toInt();
    // Each file that was not written, with its path and reason; each data file that was.
    QStringList notWritten;
    QStringList written;
    if (!ignoreBackupHistory && maximum > 0)
        notWritten += makeBackupSet(folder, maximum);

    // An autosave still being written must not land after the save.
    autosaveWriter.wait();
    const bool notes = model->commitTempFiles();
    if (!notes)
        notWritten.append(QDir::toNativeSeparators(folder + QStringLiteral("texte")) +
                          QStringLiteral(": nicht alle Notizen (siehe die Meldung zuvor)"));
    const auto writeDataFile = [&](int index, const QString& path) {
        if (index == 0)
            return saveDataFileAs(path, readable);
        return index == 1 ? saveRoomsAs(path) : saveSchedAs(path);
    };
    bool data = true;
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
    if (!notWritten.isEmpty())
        reportIncompleteSave(written, notWritten, notes && data);
    if (!(notes && data)) {
        qCWarning(lcApp) << "save incomplete:" << notWritten.size() << "files not written";
        return false;
    }
    model->setModified(false);
    autosavedChange = model->changeCount();
    retireAutosave();
    return true;
}

void MainWindow::reportIncompleteSave(const QStringList& written, const QStringList& notWritten,
                                      bool dataSaved)
{
    QString text =
        QStringLiteral("Nicht geschrieben (die bisherige Fassung bleibt unverändert erhalten):\n") +
        notWritten.join(QLatin1Char('\n'));
    text += written.isEmpty() ? QStringLiteral("\n\nKeine der Datendateien wurde geschrieben.")
                              : QStringLiteral("\n\nGeschrieben:\n") + written.join(QLatin1Char('\n'));
    text += dataSaved ? QStringLiteral("\n\nDie Daten sind gespeichert, ihre Sicherung ist unvollständig.")
                      : QStringLiteral("\n\nDie Änderungen gelten weiter als nicht gespeichert.");
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Speichern unvollständig"), text);
}

QStringList MainWindow::makeBackupSet(const QString& dataFolder, int maximum)
{
    QStringList failures;
    const BackupSets sets(model->getProgramPath());
    const QString backups = sets.folder();
    QDir folder(backups);
    const bool photos = prefModel->getValue(QStringLiteral("BackupsBilder")) == QLatin1String("ja");
    const bool notes = prefModel->getValue(QStringLiteral("BackupsTexte")) != QLatin1String("nein");
    QString error;
    if (!sets.prepare(&error))
        failures.append(QDir::toNativeSeparators(backups) + QStringLiteral(": ") + error);

    // A save of what the newest set holds already makes no copy of it, and so pushes out no other set.
    const bool copyOfNewest = sets.newestHolds(dataFolder, notes, photos, model->getKey());
    // The new set first: an old set goes only once the new one is whole, so that a full disk
    // costs no set that was there.
    const QString stamp = copyOfNewest ? QString() : model->newBackupStamp();
    const QString prefix = backups + stamp;
    bool whole = false;
    if (!copyOfNewest) {
        // Notes and photos first, the data files next, the mark last: a set cut off anywhere has
        // no mark, and one with a mark has everything.
        bool copied = true;
        const auto copyInto = [&](const QString& sub, const QString& suffix) {
            if (copyFolder(dataFolder + sub, prefix + suffix, true, nullptr, false))
                return;
            failures.append(QDir::toNativeSeparators(prefix + suffix) +
                            QStringLiteral(": nicht alle Dateien wurden kopiert"));
            copied = false;
        };
        if (photos)
            copyInto(QStringLiteral("bilder"), QStringLiteral(".bilder"));
        if (notes)
            copyInto(QStringLiteral("texte"), QStringLiteral(".texte"));
        // Copied also after a failure: the data files as they were before this save may be needed.
        for (const QString& name : dataFileNames()) {
            // A data file that is not there leaves nothing to keep (the set stays incomplete).
            if (!QFileInfo(dataFolder + name).isFile()) {
                qCWarning(lcApp) << "no data file to back up:" << name;
                copied = false;
                continue;
            }
            if (copyFileKeepingPermissions(dataFolder + name, prefix + name, &error))
                continue;
            qCWarning(lcApp) << "backup copy not made:" << name << error;
            failures.append(QDir::toNativeSeparators(prefix + name) + QStringLiteral(": ") + error);
            copied = false;
        }
        whole = copied && sets.markWhole(stamp, &error);
        if (copied && !whole)
            failures.append(QDir::toNativeSeparators(prefix + BackupSets::MarkName) + QStringLiteral(": ") +
                            error);
    }

    // At most maximum sets, the new one included: of the other whole sets the oldest go first,
    // each set's mark before its files, and with them what sets cut off before the kept ones left.
    // The new set itself never goes, whatever the clock said when the others were made.
    QStringList others = sets.wholeStamps();
    others.removeAll(stamp);
    const QStringList kept = others.mid(std::max(0, int(others.size()) - (maximum - 1)));
    const auto setOf = [](const QString& name) { return name.left(BackupSets::StampLength); };
    const auto isNew = [&](const QString& name) { return !stamp.isEmpty() && name.startsWith(stamp); };
    const auto goes = [&](const QString& name) {
        if (isNew(name) || kept.contains(setOf(name)))
            return false;
        return others.contains(setOf(name)) || kept.isEmpty() || name < kept.first();
    };
    if (whole) {
        for (const QString& pattern : {QLatin1Char('*') + BackupSets::MarkName, QStringLiteral("*.xmld"),
                                       QStringLiteral("*.xmlr"), QStringLiteral("*.xmlt")}) {
            for (const QString& name : sortedEntries(folder, pattern, QDir::Files))
                if (goes(name) && !folder.remove(name))
                    qCWarning(lcApp) << "old backup not removed:" << name;
        }
    }
    // Notes and photos folders, each kind counted on its own: a kind no longer backed up goes
    // entirely; one that is goes with its sets, never from a set that stays.
    const auto pruneFolders = [&](const QString& pattern, int keep) {
        QStringList entries = sortedEntries(folder, pattern, QDir::Dirs);
        entries.erase(std::remove_if(entries.begin(), entries.end(), isNew), entries.end());
        for (int i = 0; entries.size() > keep && i < entries.size();) {
            if (keep > 0 && kept.contains(setOf(entries.at(i)))) {
                ++i;
                continue;
            }
            const QString oldest = entries.takeAt(i);
            clearFolder(backups + oldest);
            if (!folder.rmdir(oldest))
                qCWarning(lcApp) << "old backup not removed:" << oldest;
        }
    };
    if (!photos || whole)
        pruneFolders(QStringLiteral("*.bilder"), photos ? maximum - 1 : 0);
    if (!notes || whole)
        pruneFolders(QStringLiteral("*.texte"), notes ? maximum - 1 : 0);
    return failures;
}

QString MainWindow::makeSafetyBackupSet()
{
    QString dataFolder = model->getDataPath(false);
    if (!dataFolder.endsWith(QLatin1Char('/')))
        dataFolder += QLatin1Char('/');
    const BackupSets sets(model->getProgramPath());
    QStringList failures;
    QString error;
    if (!sets.prepare(&error))
        failures.append(QDir::toNativeSeparators(sets.folder()) + QStringLiteral(": ") + error);
    const QString stamp = model->newBackupStamp();
    const QString prefix = sets.folder() + stamp;
    // Notes and photos go with a new start whatever the backup preferences say; they come first,
    // the data files next and the mark last, so that a set cut off anywhere is never taken as whole.
    for (const QString& sub : {QStringLiteral("texte"), QStringLiteral("bilder")}) {
        if (failures.isEmpty() && QFileInfo(dataFolder + sub).isDir() &&
            !copyFolder(dataFolder + sub, prefix + QLatin1Char('.') + sub, true, nullptr, false))
            failures.append(QDir::toNativeSeparators(prefix + QLatin1Char('.') + sub) +
                            QStringLiteral(": nicht alle Dateien wurden kopiert"));
    }
    // From the stores, not the files: changes not yet saved are part of what the start deletes.
    const FileContent contents[] = {model->fileContent(!model->hasKey()), roomModel->fileContent(),
                                    schedModel->fileContent()};
    for (int i = 0; failures.isEmpty() && i < dataFileNames().size(); ++i) {
        const QString path = prefix + dataFileNames().at(i);
        QString why;
        const QByteArray bytes = contents[i].bytes(&why);
        if (why.isEmpty() && FileWriter::write(path, bytes, &why))
            continue;
        qCWarning(lcApp) << "safety backup not written:" << dataFileNames().at(i) << why;
        failures.append(QDir::toNativeSeparators(path) + QStringLiteral(": ") + why);
    }
    if (failures.isEmpty() && !sets.markWhole(stamp, &error))
        failures.append(QDir::toNativeSeparators(prefix + BackupSets::MarkName) + QStringLiteral(": ") +
                        error);
    if (failures.isEmpty())
        return stamp;
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Sicherung nicht erfolgreich"),
                          QStringLiteral("Vor dem Löschen konnte keine vollständige Sicherung der Daten angelegt "
                                         "werden:\n") +
                              failures.join(QLatin1Char('\n')) +
                              QStringLiteral("\n\nEs wurde nichts gelöscht."));
    return QString();
}

bool MainWindow::writeStoreFile(const QString& path, const FileContent& content, const QString& errorTitle)
{
    QString error;
    const QByteArray bytes = content.bytes(&error);
    if (error.isEmpty() && FileWriter::write(path, bytes, &error))
        return true;
    qCWarning(lcApp) << "file not written:" << path << error;
    lastWriteError = error;
    MyMessageBox::warning(model, prefModel, scene, this, errorTitle,
                          tr("Schreibfehler bei Datei %1:\n%2.").arg(QDir::toNativeSeparators(path), error));
    return false;
}

QString MainWindow::errorTitleOf(const QString& path) const
{
    if (path.contains(QLatin1String("hauptdaten")))
        return tr("XMLD speichern");
    if (path.contains(QLatin1String("raumliste")))
        return tr("XMLR speichern");
    return tr("XMLT speichern");
}

bool MainWindow::saveStoreAs(const QString& fileName, const QString& chooserTitle, const QString& filter,
                             const std::function<FileContent()>& content, const QString& errorTitle,
                             const QString& savedNote)
{
    QString name = fileName;
    if (name.isEmpty())
        name = model->getFileName(chooserTitle, scene, {filter}, model->getDataPath(false), 1, 0, 0);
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

bool MainWindow::copyFolder(const QString& source, const QString& target, bool setPermissions, QString* log,
                            bool overwrite, QStringList* failed)
{
    const auto trace = [log](const QString& line) {
        if (log)
            log->append(line + QLatin1Char('\n'));
    };
    if (!QDir().mkpath(target)) {
        trace(QStringLiteral("Ordner nicht erstellt: ") + target);
        if (failed)
            failed->append(target);
        return false;
    }
    trace(QStringLiteral("Ordner erstellt: ") + target);
    bool success = true;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::DirsFirst | QDir::Name);
    trace(QString::number(entries.size()) + QStringLiteral(" Einträge in ") + source);
    for (const QFileInfo& entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            // A folder that failed is not made good by the next one that worked.
            success = copyFolder(entry.filePath(), to, setPermissions, log, overwrite, failed) && success;
            continue;
        }
        const bool present = QFileInfo::exists(to);
        QString error;
        // Each copy arrives whole or not at all; with overwrite it replaces the file in one step.
        const bool copied = (!present || overwrite) &&
                            (setPermissions ? copyFileKeepingPermissions(entry.filePath(), to, &error)
                                            : FileWriter::copy(entry.filePath(), to, &error));
        trace(entry.filePath() + QStringLiteral(" -> Erfolg: ") +
              (copied ? (present ? QStringLiteral("ja, überschrieben") : QStringLiteral("ja"))
                      : QStringLiteral("nein")));
        if (!copied && failed)
            failed->append(to);
        success = success && copied;
    }
    return success;
}

bool MainWindow::clearFolder(const QString& folder)
{
    QDir dir(folder);
    bool success = true;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        success = dir.remove(name) && success;
    return success;
}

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
    for (;;) {
        target = model->getFileName(QStringLiteral("Zielordner festlegen"), scene, {QStringLiteral("*.*")},
                                    QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), 0, 4, 0);
        if (target.isEmpty())
            return;
        const QDir dir(target);
        QString title;
        QString text;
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
    const int listed = 10;
    QStringList names;
    for (const QString& path : failed.mid(0, listed))
        names.append(QDir::toNativeSeparators(QDir(target).relativeFilePath(path)));
    if (failed.size() > listed)
        names.append(QStringLiteral("… und %1 weitere").arg(failed.size() - listed));
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Export unvollständig"),
                          QStringLiteral("Nicht alles konnte in den Ordner\n\n") + shown +
                              QStringLiteral("\n\nkopiert werden. Es fehlt:\n\n") +
                              names.join(QLatin1Char('\n')) +
                              QStringLiteral("\n\nDie Daten im Datenordner sind unverändert."));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Not while files change as a whole: the operation ends first.
    if (model && model->isOperationRunning()) {
        event->ignore();
        return;
    }
    if (!startupDone) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (!model->isModified() || pinRefused || restoreEnded) {
        closeAccepted = true;
    } else if (isExampleOpen()) {
        prefModel->setSaveState(false);
        closeAccepted = true;
    } else {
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
