#pragma once

#include <QString>
#include <QStringList>

class MyModel;

// The files a key change brings over to the new key: every file the store enciphers with the data
// key. Those of the data folder come first (the main data file and every note of texte/, working
// copies included); then the program folder's backups: the autosave of the main data, the main data
// file of every backup set (cut sets included) and the notes kept with the sets and with removed
// persons and courses. The room and timetable files and the pictures are never enciphered and never
// listed. Notes are the files named as the store names them (CutOffCopies::isNoteName); below
// backups/ only the program's own files are listed, found by their exact names in the folders the
// program writes them to, and never a link (it is logged and left): whatever else a teacher keeps
// there stays as it is.
class ReEncryptFileList
{
public:
    explicit ReEncryptFileList(MyModel* model);

    // The program folder followed by "backups/".
    QString backupFolder() const;
    // Full paths, each name list in name order. With temporaryData only the data folder's files and
    // the autosave are listed.
    QStringList files(bool temporaryData) const;
    // The part of files() that lies in the data folder: none of them may be lost or left behind.
    QStringList dataFolderFiles() const;

private:
    enum class Links
    {
        Followed, // the data folder's texte/ may be a link to where the teacher keeps it
        Skipped   // below backups/ the program writes no link: one leads to something not its own
    };
    // The notes directly in folder, in name order.
    static QStringList notesOf(const QString& folder, Links links);

    MyModel* m_model;
};
