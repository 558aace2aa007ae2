#include "model/ReEncryptFileList.h"

#include "model/BackupSets.h"
#include "model/CutOffCopies.h"
#include "model/ModelLogging.h"
#include "model/MyModel.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString MainDataName = QStringLiteral("hauptdaten.xmld");

// Below backups/ the program writes no link: one leads to something not its own, and a rewrite
// would go through it.
bool isOwnBackupFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        qCInfo(lcModel) << "key change leaves a link in the backups as it is:" << path;
        return false;
    }
    return info.isFile();
}
} // namespace

ReEncryptFileList::ReEncryptFileList(MyModel* model) : m_model(model) {}

QString ReEncryptFileList::backupFolder() const
{
    return m_model->getProgramPath() + QStringLiteral("backups/");
}

QStringList ReEncryptFileList::notesOf(const QString& folder, Links links)
{
    QStringList paths;
    const QFileInfo info(folder);
    if (!info.isDir() || (links == Links::Skipped && info.isSymLink()))
        return paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString path = dir.filePath(name);
        if (CutOffCopies::isNoteName(name) && (links == Links::Followed || isOwnBackupFile(path)))
            paths.append(path);
    }
    return paths;
}

QStringList ReEncryptFileList::dataFolderFiles() const
{
    const QString dataFolder = m_model->getDataPath(false);
    QStringList paths;
    const QString main = dataFolder + MainDataName;
    if (QFileInfo(main).isFile())
        paths.append(main);
    // Not only the "*Notizen.htm": the e-mail template and every other text the store writes into
    // texte/ is enciphered as well, and would be unreadable under the old key.
    paths += notesOf(dataFolder + QStringLiteral("texte/"), Links::Followed);
    return paths;
}

QStringList ReEncryptFileList::files(bool temporaryData) const
{
    QStringList paths = dataFolderFiles();
    const QDir backups(backupFolder());
    if (!backups.exists())
        return paths;
    const QString autosave = backups.filePath(QStringLiteral("hauptdaten.bak"));
    if (isOwnBackupFile(autosave))
        paths.append(autosave);
    if (temporaryData)
        return paths;
    // Directly here only the sets' main data files, by the sets' exact names, cut sets included: a
    // teacher's own "*.xmld" beside them ("Meine Kopie.xmld") stays as it is.
    for (const QString& name : backups.entryList(QDir::Files | QDir::System, QDir::Name)) {
        const QString path = backups.filePath(name);
        if (BackupSets::isSetEntry(name) && name.endsWith(MainDataName) && isOwnBackupFile(path))
            paths.append(path);
    }
    // Only where the program keeps notes here: the sets' notes folders, by the sets' exact names,
    // and texte/ of the day folders, which take the notes of removed persons and courses. Folders
    // of the teacher's own ("Notizen.texte", "Eigener Ordner/texte") and links are never entered.
    const QStringList folders =
        backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : folders) {
        if (BackupSets::isSetEntry(name) && name.endsWith(BackupSets::NotesSuffix))
            paths += notesOf(backups.filePath(name), Links::Skipped);
        else if (CutOffCopies::isDayFolder(name))
            paths += notesOf(backups.filePath(name) + QStringLiteral("/texte"), Links::Skipped);
    }
    return paths;
}
