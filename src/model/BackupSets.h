#pragma once

#include <QString>
#include <QStringList>

// The dated backup sets in backups/ of the program folder. A set is a stamp "yyyyMMdd-hhmmss-" and
// the entries whose names begin with it: the three data files, the folders ".texte" and ".bilder"
// where it holds notes and photos, and its mark "vollstaendig.txt", which its writer adds last,
// once every other entry is on the disk. A set without its mark was cut off while it was written,
// or failed: it is never offered for restoring, and it stays (it may hold the only copy of
// something) until the rotation of the sets reaches it.
//
// Earlier versions wrote no mark. A backups folder in which sets carry marks holds the file
// "sicherungssaetze.txt"; before it is written, every set there that has its three data files (the
// earlier rule) gets its mark, so that the teacher's earlier sets stay whole. In a folder without
// that file the earlier rule holds for every set.
class BackupSets
{
public:
    static const QString MarkName;   // "vollstaendig.txt", after the stamp
    static const QString FormatName; // "sicherungssaetze.txt"
    static constexpr int StampLength = 16; // "yyyyMMdd-hhmmss-": date and time, each with a hyphen

    explicit BackupSets(const QString& programFolder);

    // The program folder followed by "backups/".
    QString folder() const { return m_folder; }
    // The stamps of the whole sets, in the order of their names (which is their age).
    QStringList wholeStamps() const;
    bool isWhole(const QString& stamp) const;
    // Before a set is written: the folder is there, and so are the marks of the earlier versions'
    // sets. False, with the reason, when that cannot be written.
    bool prepare(QString* errorText) const;
    // The set of stamp is complete: its mark goes to the disk.
    bool markWhole(const QString& stamp, QString* errorText) const;
    // Whether the newest whole set holds what a set of dataFolder made now would hold: the three
    // data files, and the notes and photos where they are to be backed up, each with the same
    // content (an enciphered file compared by its text under key, since each save enciphers it
    // anew). False when there is no whole set.
    bool newestHolds(const QString& dataFolder, bool notes, bool photos, quint64 key) const;

    // Whether two files, or the files of two folders and their subfolders, hold the same; a folder
    // that is not there holds no file.
    static bool sameContent(const QString& a, const QString& b, quint64 key);
    static bool sameFolderContent(const QString& a, const QString& b, quint64 key);

private:
    QString m_folder;
};
