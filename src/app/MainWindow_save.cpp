#include "app/MainWindow.h"

#include "app/AppLogging.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/Clock.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>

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
    static const QStringList names{QStringLiteral("hauptdaten.xmld"), QStringLiteral("raumliste.xmlr"),
                                   QStringLiteral("stundenplan.xmlt")};
    return names;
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
               example ? QStringLiteral("Sie befinden sich gerade in den Beispieldaten des Programms. Sind Sie "
                                        "sicher, dass Sie daran wirklich Änderungen vornehmen wollen?")
                       : QStringLiteral("Sie arbeiten in einer Datei, die nicht Ihre Standard-Datei ist.\n\nEs "
                                        "könnten evtl alte Daten oder Beispieldateien sein. Sind sie sicher, dass "
                                        "sie die Veränderungen abspeichern wollen?"),
               QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

bool MainWindow::save(bool readable, bool ignoreBackupHistory)
{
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
    if (!ignoreBackupHistory && maximum > 0)
        makeBackupSet(folder, maximum);

    // An autosave still being written must not land after the save.
    autosaveWriter.wait();
    const bool notes = model->commitTempFiles();
    const bool data = saveDataFileAs(folder + dataFileNames().at(0), readable);
    const bool rooms = saveRoomsAs(folder + dataFileNames().at(1));
    const bool times = saveSchedAs(folder + dataFileNames().at(2));
    // The autosave follows the files as they are now, also when only some were written.
    recordDiskState();
    if (!(notes && data && rooms && times)) {
        qCWarning(lcApp) << "save incomplete: notes" << notes << "data" << data << "rooms" << rooms << "timetable"
                         << times;
        return false;
    }
    model->setModified(false);
    autosavedChange = model->changeCount();
    retireAutosave();
    return true;
}

void MainWindow::makeBackupSet(const QString& dataFolder, int maximum)
{
    const QString backups = model->getProgramPath() + QStringLiteral("backups/");
    QDir().mkpath(backups);
    QDir folder(backups);
    for (const QString& pattern : {QStringLiteral("*.xmld"), QStringLiteral("*.xmlr"), QStringLiteral("*.xmlt")}) {
        QStringList files = sortedEntries(folder, pattern, QDir::Files);
        while (files.size() >= maximum)
            if (!folder.remove(files.takeFirst()))
                qCWarning(lcApp) << "old backup file not removed";
    }
    const bool photos = prefModel->getValue(QStringLiteral("BackupsBilder")) == QLatin1String("ja");
    const bool notes = prefModel->getValue(QStringLiteral("BackupsTexte")) != QLatin1String("nein");
    const auto prune = [&](const QString& pattern, int limit) {
        QStringList folders = sortedEntries(folder, pattern, QDir::Dirs);
        while (folders.size() >= limit) {
            const QString oldest = backups + folders.takeFirst();
            clearFolder(oldest);
            if (!folder.rmdir(oldest))
                qCWarning(lcApp) << "old backup folder not removed:" << oldest;
        }
    };
    prune(QStringLiteral("*.bilder"), photos ? maximum : 1);
    prune(QStringLiteral("*.texte"), notes ? maximum : 1);

    const QString prefix = backups + Clock::now().toString(QStringLiteral("yyyyMMdd-hhmmss-"));
    for (const QString& name : dataFileNames()) {
        QString error;
        // Replaced in one step: a set of the same second keeps a whole file either way.
        if (!copyFileKeepingPermissions(dataFolder + name, prefix + name, &error))
            qCWarning(lcApp) << "backup copy not made:" << name << error;
    }
    if (photos)
        copyFolder(dataFolder + QStringLiteral("bilder"), prefix + QStringLiteral(".bilder"), true, nullptr, false);
    if (notes)
        copyFolder(dataFolder + QStringLiteral("texte"), prefix + QStringLiteral(".texte"), true, nullptr, false);
}

bool MainWindow::writeStoreFile(const QString& path, const FileContent& content, const QString& errorTitle)
{
    QString error;
    const QByteArray bytes = content.bytes(&error);
    if (error.isEmpty() && FileWriter::write(path, bytes, &error))
        return true;
    qCWarning(lcApp) << "file not written:" << path << error;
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

bool MainWindow::saveDataFileAs(const QString& fileName, bool readable)
{
    QString name = fileName;
    if (name.isEmpty())
        name = model->getFileName(tr("Datenfile speichern"), scene, {QStringLiteral("*.xmld")},
                                  model->getDataPath(false), 1, 0, 0);
    if (name.isEmpty() || !writeStoreFile(name, model->fileContent(readable), tr("XMLD speichern")))
        return false;
    statusBar()->showMessage(readable ? tr("Datenfile lesbar gespeichert") : tr("Datenfile gespeichert"), 2000);
    return true;
}

bool MainWindow::saveEinzelDataFileAs()
{
    return saveDataFileAs(QString(), !model->hasKey());
}

bool MainWindow::saveRoomsAs(const QString& fileName)
{
    QString name = fileName;
    if (name.isEmpty())
        name = model->getFileName(tr("Raumdatei abspeichern"), scene, {QStringLiteral("*.xmlr")},
                                  model->getDataPath(false), 1, 0, 0);
    if (name.isEmpty() || !writeStoreFile(name, roomModel->fileContent(), tr("XMLR speichern")))
        return false;
    statusBar()->showMessage(tr("Raumdatei gespeichert"), 2000);
    return true;
}

bool MainWindow::saveSchedAs(const QString& fileName)
{
    QString name = fileName;
    if (name.isEmpty())
        name = model->getFileName(tr("Stundenplan abspeichern"), scene, {QStringLiteral("*.xmlt")},
                                  model->getDataPath(false), 1, 0, 0);
    if (name.isEmpty() || !writeStoreFile(name, schedModel->fileContent(), tr("XMLT speichern")))
        return false;
    statusBar()->showMessage(tr("File saved"), 2000);
    return true;
}

bool MainWindow::copyFolder(const QString& source, const QString& target, bool setPermissions, QString* log,
                            bool overwrite)
{
    const auto trace = [log](const QString& line) {
        if (log)
            log->append(line + QLatin1Char('\n'));
    };
    if (!QDir().mkpath(target)) {
        trace(QStringLiteral("Ordner nicht erstellt: ") + target);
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
            success = copyFolder(entry.filePath(), to, setPermissions, log, overwrite) && success;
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
    QString log;
    bool copied = copyFolder(source, target, true, &log, false);
    copyFolder(source + QStringLiteral("bilder"), target + QStringLiteral("/bilder"), true, &log, false);
    copyFolder(source + QStringLiteral("texte"), target + QStringLiteral("/texte"), true, &log, false);
    if (!copied)
        qCWarning(lcApp).noquote() << "export incomplete:\n" << log;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!startupDone) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (!model->isModified() || pinRefused) {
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
    stopAutoSaveTimer();
    autosaveWriter.wait();
    event->accept();
}
