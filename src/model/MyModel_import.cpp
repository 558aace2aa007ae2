/*
 * Copies a given file into one of the program's folders and returns the name it is stored under;
 * an empty string means nothing was imported. importBild, importIcon and importDatei only choose
 * folder, wording, filter and backup place, and importFileToFolder does the work for all three. It
 * settles the target name first, then backs up whatever stands under that name, and copies last,
 * so a refusal or a failed backup leaves the existing file as it was. The last two methods list
 * the backup sets under the program folder and name a new one.
 */
#include "model/MyModel.h"

#include "model/BackupSets.h"
#include "model/Clock.h"
#include "model/FilePaths.h"
#include "model/FileWriter.h"
#include "model/ModelLogging.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"
#include "model/SafeFileName.h"
#include "model/UserGateway.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Leaves exactly one trailing slash, so that a file name can be appended directly: "a" and "a//"
// both give "a/". An empty folder gives "/".
QString withSlash(const QString& folder)
{
    QString result = folder;
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    while (result.endsWith(QLatin1String("//")))
        result.chop(1);
    return result;
}

// One folder reached by two spellings (a trailing slash, "..", a link) is still one folder.
bool sameFolder(const QString& a, const QString& b)
{
    return FilePaths::samePath(QDir::cleanPath(a), QDir::cleanPath(b));
}

const QString PictureFilter = QStringLiteral("Bilder (*.png *.gif *.jpg)");
} // namespace

QString MyModel::freeFileName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!dir.exists(name))
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    for (int number = 2;; ++number) {
        const QString candidate = stem + QString::number(number) + extension;
        if (!dir.exists(candidate))
            return candidate;
    }
}

// m_programPath has to end with a slash, as none is inserted here. Imports of one day share this
// folder, so names in it can clash; backUpReplacedFile picks a free one.
QString MyModel::dayBackupFolder(const QString& sub) const
{
    return m_programPath + QStringLiteral("backups/") + MySchedModel::dateToString(Clock::today()) +
           QLatin1Char('/') + sub;
}

QString MyModel::importBild(const QString& sourcePath, int* answer)
{
    return importFileToFolder(sourcePath, answer, getBilderPath(), QStringLiteral("Bilddateien"),
                              PictureFilter, dayBackupFolder(QStringLiteral("bilder/")));
}

QString MyModel::importIcon(const QString& sourcePath, int* answer)
{
    return importFileToFolder(sourcePath, answer, getIconsPath(), QStringLiteral("Icon-Bilddateien"),
                              PictureFilter, dayBackupFolder(QStringLiteral("icons/")));
}

QString MyModel::importDatei(const QString& sourcePath, int* answer)
{
    return importFileToFolder(sourcePath, answer, m_programPath, QStringLiteral("Dateien dieser Art"),
                              QString(), dayBackupFolder(QString()));
}

void MyModel::warnNotImported(const QString& text)
{
    qCWarning(lcModel) << "file not imported:" << text;
    UserGateway::warning(this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler"), text);
}

// Has to run before the file at path is overwritten. On false the user has already been told, so
// the caller only has to stop.
bool MyModel::backUpReplacedFile(const QString& path, const QString& backupFolder)
{
    const QString folder = withSlash(backupFolder);
    QDir().mkpath(folder);
    // A second replacement of bild.png on the same day goes to bild2.png, which keeps the earlier
    // backup.
    const QString backup = folder + freeFileName(folder, getFileNameOfPath(path));
    QString error;
    if (!FileWriter::copy(path, backup, &error)) {
        warnNotImported(
            QStringLiteral("Die vorhandene Datei %1 konnte nicht nach %2 gesichert werden:\n%3.\n\n"
                           "Sie bleibt unverändert, die neue Datei wurde nicht importiert.")
                .arg(path, backup, error));
        return false;
    }
    return true;
}

// The reply travels from file to file through answer: it is read at the start and written back
// when the question was asked. With a null answer the question comes up at every clash.
QString MyModel::importFileToFolder(const QString& sourcePath, int* answer, const QString& targetFolder,
                                    const QString& kind, const QString& filter, const QString& backupFolder)
{
    setModified(true);
    const int stored = answer ? *answer : 0;
    const QString target = withSlash(targetFolder);
    const QFileInfo source(sourcePath);
    const QString name = source.fileName();
    // A file that already lies in the target needs neither question, backup nor copy. A path
    // ending in a slash has no file name and goes on to the warning below.
    if (!name.isEmpty() && sameFolder(source.absolutePath(), target))
        return name; // already in place
    if (name.isEmpty() || !source.isFile()) {
        warnNotImported(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(sourcePath));
        return QString();
    }

    QString targetName = name;
    if (QFileInfo::exists(target + name)) {
        int reply = stored;
        // Only the two replies meant for all files spare the question; a plain Yes or No given for
        // an earlier file does not count here.
        if (stored != UserGateway::YesToAll && stored != UserGateway::NoToAll) {
            reply = UserGateway::ask(UserGateway::Warning, this, m_prefs, m_messageOwner, nullptr, QString(),
                                     name + QStringLiteral(" ist im Zielordner (") + target +
                                         QStringLiteral(") schon vorhanden."),
                                     QStringLiteral("Soll die Datei dort ersetzt werden?"),
                                     {UserGateway::No, UserGateway::Yes, UserGateway::NoToAll,
                                      UserGateway::YesToAll, UserGateway::Abort});
            if (answer)
                *answer = reply;
        }

        // NoToAll spares the question but not the dialog: each clashing file still needs a name of
        // its own.
        if (reply == UserGateway::No || reply == UserGateway::NoToAll) {
            const QString chosen = UserGateway::chooseSaveFileName(
                QStringLiteral("Bitte vergeben Sie einen in diesem Verzeichnis nicht vorkommenden "
                               "Dateinamen.\n\n") +
                    kind + QStringLiteral(" müssen in diesem Verzeichnis gespeichert sein."),
                target, filter);
            if (chosen.isEmpty())
                return QString();
            const QFileInfo chosenInfo(chosen);
            // The caller gets back a bare file name and looks for it in the target folder, so a
            // file stored elsewhere would be lost to it.
            if (!sameFolder(chosenInfo.absolutePath(), target)) {
                warnNotImported(
                    QStringLiteral("Die Datei konnte nicht importiert werden, da Sie einen Zielpfad "
                                   "außerhalb des vorgesehenen Ordners angegeben haben.\n\nBitte "
                                   "legen Sie ") +
                    kind + QStringLiteral(" nur in ") + target + QStringLiteral(" ab."));
                return QString();
            }
            targetName = chosenInfo.fileName();
            if (targetName.isEmpty())
                return QString();
            // An empty result means the name is refused. The folder check above does not cover
            // this, since the name alone is joined to the target below.
            if (SafeFileName::pathInside(target, targetName).isEmpty()) {
                warnNotImported(
                    QStringLiteral("Die Datei konnte nicht importiert werden, da %1 als Dateiname "
                                   "nicht zulässig ist.")
                        .arg(targetName));
                return QString();
            }
        } else if (reply != UserGateway::Yes && reply != UserGateway::YesToAll) {
            // Abort, or the question closed without an answer: nothing changes.
            return QString();
        }
    } else {
        // No file of that name was found, which is also the case when the folder itself does not
        // exist yet.
        QDir().mkpath(target);
    }

    // The file about to be replaced is safe in the backup folder first.
    const QString destination = target + targetName;
    // Tested again with the final name: the dialog may have returned another file that exists, and
    // that one is backed up as well.
    if (QFileInfo::exists(destination) && !backUpReplacedFile(destination, backupFolder))
        return QString();
    QString error;
    if (!FileWriter::copy(sourcePath, destination, &error)) {
        warnNotImported(QStringLiteral("Die Datei %1 konnte nicht nach %2 kopiert werden:\n%3.")
                            .arg(sourcePath, destination, error));
        return QString();
    }
    // This can differ from the source's name, so callers have to keep this value and not the name
    // they passed in.
    return targetName;
}

QVector<MyModel::RestorableBackup> MyModel::restorableBackups() const
{
    QVector<RestorableBackup> backups;
    const BackupSets sets(m_programPath);
    // Only sets written whole: one cut off or failed may lack notes or photos its files rely on.
    for (const QString& stamp : sets.wholeStamps())
        backups.append({stamp, sets.dataSavedAt(stamp)});
    return backups;
}

QString MyModel::newBackupStamp() const
{
    return BackupSets(m_programPath).newStamp(Clock::now());
}
