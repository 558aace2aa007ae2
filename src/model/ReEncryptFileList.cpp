#include "model/ReEncryptFileList.h"

#include "model/MyModel.h"

#include <QDir>
#include <QFileInfo>

ReEncryptFileList::ReEncryptFileList(MyModel* model) : m_model(model) {}

QString ReEncryptFileList::backupFolder() const
{
    return m_model->getProgramPath() + QStringLiteral("backups/");
}

bool ReEncryptFileList::isNoteFile(const QString& name)
{
    return name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

QStringList ReEncryptFileList::notesOf(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    if (!dir.exists())
        return paths;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (isNoteFile(name))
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
    paths += notesOf(dataFolder + QStringLiteral("texte/"));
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
    // The notes of the backup sets, and those of removed persons and courses in the day folders.
    for (const QString& name : backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name.endsWith(QLatin1String(".texte")))
            paths += notesOf(backups.filePath(name));
        else
            paths += notesOf(backups.filePath(name) + QStringLiteral("/texte"));
    }
    return paths;
}
