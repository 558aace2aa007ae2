/*
 * Clears out the copies that interrupted writes left behind, in the program folder with its
 * backups and in a data folder. Each place is handed to FileWriter::removeStaleCopiesIn with a
 * filter that accepts only names the program itself uses, and the counts it returns are added up
 * for the caller. Folders for notes and pictures are entered only when they are real folders, so a
 * link never leads the removal elsewhere.
 */
#include "model/CutOffCopies.h"

#include "model/AutosaveSet.h"
#include "model/BackupSets.h"
#include "model/FileTransaction.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// A folder of the program's own, not a link to somewhere else.
bool isOwnFolder(const QFileInfo& entry)
{
    return entry.isDir() && !entry.isSymLink();
}

bool anyNote(const QString&, const QString& name)
{
    return CutOffCopies::isNoteName(name);
}

bool anyPicture(const QString&, const QString& name)
{
    return CutOffCopies::isPictureName(name);
}

// The copies of notes in base's texte/ and of pictures in its picture folders, each where it is a
// folder of its own.
int removeNotesAndPictures(const QDir& base, const QStringList& pictureFolders)
{
    int removed = 0;
    // A missing folder fails isOwnFolder as a link does, and adds nothing to the count.
    const QFileInfo notes(base.filePath(QStringLiteral("texte")));
    if (isOwnFolder(notes))
        removed += FileWriter::removeStaleCopiesIn(notes.filePath(), anyNote);
    for (const QString& pictures : pictureFolders) {
        const QFileInfo folder(base.filePath(pictures));
        if (isOwnFolder(folder))
            removed += FileWriter::removeStaleCopiesIn(folder.filePath(), anyPicture);
    }
    return removed;
}
} // namespace

bool CutOffCopies::isDayFolder(const QString& name)
{
    // Only ASCII digits pass, and the date is not checked: "20240131" is accepted, and so is
    // "99999999".
    return name.size() == 8 && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
               return c.unicode() >= '0' && c.unicode() <= '9';
           });
}

bool CutOffCopies::isNoteName(const QString& name)
{
    // The length test rejects a bare ".htm". Unlike the picture endings, this one must be in lower
    // case.
    return name.size() > 4 && name.endsWith(QLatin1String(".htm"));
}

bool CutOffCopies::isPictureName(const QString& name)
{
    // "Foto.JPG" passes; "foto.jpeg" and a bare ".png" do not.
    for (const char* extension : {".png", ".jpg", ".gif"})
        if (name.size() > 4 && name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

int CutOffCopies::removeInProgramFolder(const QString& programFolder)
{
    const QDir program(programFolder);
    // Beside these lie files the teacher put there: only copies of the program's own are taken.
    int removed = 0;
    const QStringList ownFiles{MyPrefModel::FileName, MyPrefModel::BackupFileName, MyModel::KeyFileName,
                               FileTransaction::NoteName};
    removed += FileWriter::removeStaleCopiesIn(program.path(), [&](const QString&, const QString& name) {
        return ownFiles.contains(name);
    });

    const BackupSets sets(programFolder);
    QStringList backupFiles{BackupSets::FormatName, AutosaveSet::StampName};
    for (const QString& path : AutosaveSet::autosavePathsIn(programFolder))
        backupFiles.append(QFileInfo(path).fileName());
    removed += FileWriter::removeStaleCopiesIn(sets.folder(), [&](const QString&, const QString& name) {
        return backupFiles.contains(name) || BackupSets::isSetEntry(name);
    });
    // The copies of notes and photos in the sets' folders, and of the files a day replaced.
    const QFileInfoList entries =
        QDir(sets.folder()).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (!isOwnFolder(entry))
            continue;
        const QString name = entry.fileName();
        // "20240131-080000-.texte" is a set's notes folder: the 16 characters of the stamp, then
        // the suffix. Its suffix decides which names may go, so a picture's copy in a notes folder
        // stays.
        if (BackupSets::isSetEntry(name)) {
            if (name.endsWith(BackupSets::NotesSuffix))
                removed += FileWriter::removeStaleCopiesIn(entry.filePath(), anyNote, true);
            else if (name.endsWith(BackupSets::PhotosSuffix))
                removed += FileWriter::removeStaleCopiesIn(entry.filePath(), anyPicture, true);
        } else if (isDayFolder(name)) {
            // A day folder keeps notes and pictures in subfolders, which are checked for links
            // again one by one.
            removed += removeNotesAndPictures(QDir(entry.filePath()),
                                              {QStringLiteral("bilder"), QStringLiteral("icons")});
        }
    }
    return removed;
}

int CutOffCopies::removeInDataFolder(const QString& dataFolder)
{
    const QDir data(dataFolder);
    if (!data.exists())
        return 0;
    int removed = FileWriter::removeStaleCopiesIn(data.path(), [](const QString&, const QString& name) {
        return AutosaveSet::dataFileNames().contains(name);
    });
    return removed + removeNotesAndPictures(data, {QStringLiteral("bilder")});
}
