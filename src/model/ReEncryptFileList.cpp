#include "model/ReEncryptFileList.h"

#include "model/BackupSets.h"
#include "model/CutOffCopies.h"
#include "model/MyModel.h"

#include <QDir>
#include <QFileInfo>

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
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    if (links == Links::Skipped)
        filters |= QDir::NoSymLinks;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(filters, QDir::Name))
        if (CutOffCopies::isNoteName(name))
            paths.append(dir.filePath(name));
    return paths;
}

QStringList ReEncryptFileList::dataFolderFiles() const
{
    const QString dataFolder = m_model->getDataPath(false);
    QStringList paths;
    const QString main = dataFolder + QStringLiteral("hauptdaten.xmld");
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
    if (QFileInfo(autosave).isFile())
        paths.append(autosave);
    if (temporaryData)
        return paths;
    for (const QString& name : backups.entryList({QStringLiteral("*.xmld")}, QDir::Files, QDir::Name))
        paths.append(backups.filePath(name));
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
