#pragma once

#include "model/FileContent.h"
#include "model/TestSeam.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// The dated backup sets in backups/ of the program folder. A set is a stamp "yyyyMMdd-hhmmss-" and
// the entries named by it followed by one of the set's own names: the three data files, the
// folders ".texte" and ".bilder" where it holds notes and photos, and its mark "vollstaendig.txt",
// which its writer adds last, once every other entry is on the disk. A set without its mark was cut
// off while it was written, or failed: it is never offered for restoring, and it stays (it may hold
// the only copy of something) until the rotation of the sets reaches it. Nothing else in backups/
// belongs to a set, whatever its name looks like: the rotation never touches it.
//
// Earlier versions wrote no mark. A backups folder in which sets carry marks holds the file
// "sicherungssaetze.txt", which names the stamp from which on they do; a set older than that with
// its three data files was written by an earlier version and is whole by the earlier rule, also
// when a teacher copies it back later. In a folder without that file the earlier rule holds for
// every set.
//
// A set's mark records when the data it holds were saved, by the computer's clock of that moment
// (the line "Daten gesichert: yyyyMMdd-hhmmss"): the newest modification time of the data files it
// was copied from, or the moment it was written from the stores' contents. That, not its stamp, is
// the time a teacher is shown: a set holds the data of before the save that made it, and its stamp
// follows the order written. A mark without the line (earlier versions) leaves the stamp's time.
//
// The stamps follow the order in which the sets were written, not the clock: a new set's stamp is
// the clock's second, or the first one after every existing set's and not before the first set
// with a mark, when the clock is behind them. So the rotation goes by age in writing, and a set
// this version writes is never older than the first set with a mark, whatever the clock says.
class BackupSets
{
public:
    static const QString MarkName;   // "vollstaendig.txt", after the stamp
    static const QString FormatName; // "sicherungssaetze.txt"
    static const QString NotesSuffix;  // ".texte"
    static const QString PhotosSuffix; // ".bilder"
    static constexpr int StampLength = 16; // "yyyyMMdd-hhmmss-": date and time, each with a hyphen

    struct Failure
    {
        QString path;
        QString reason; // in German, as the teacher reads it
    };

    explicit BackupSets(const QString& programFolder);

    // The program folder followed by "backups/".
    QString folder() const { return m_folder; }

    // Whether text is a stamp: 8 digits, '-', 6 digits, '-'.
    static bool isStamp(const QStringRef& text);
    // Whether name (an entry of backups/) is an entry of a set: a stamp followed by exactly one of
    // the set's own names; its stamp goes to stamp.
    static bool isSetEntry(const QString& name, QString* stamp = nullptr);
    // The names that follow a stamp in a set's entries: the mark, the data files, the folders.
    static const QStringList& ownNames();

    struct Set
    {
        QString stamp;
        bool whole = false;
    };
    // Every stamp that names at least one entry of a set, in the order of the stamps (their age).
    QVector<Set> sets() const;
    // The stamps of the whole sets, in that order.
    QStringList wholeStamps() const;
    bool isWhole(const QString& stamp) const;
    // When the data the set of stamp brings back were saved: the time its mark records, or, for a
    // mark without one, the time its stamp names (a local time; invalid where it names none).
    QDateTime dataSavedAt(const QString& stamp) const;

    // The stamp of a new set written at now: the clock's second, or the first second after the
    // newest set's stamp when the clock is not past it, never before the first set with a mark,
    // and one that no entry of backups/ begins with, so that a new set never replaces one there.
    QString newStamp(const QDateTime& now) const;

    // Before the set of stamp is written: the folder is there, and marks count in it from this set
    // on; the earlier versions' sets that are whole by their rule get their marks as well. False,
    // with the reason, when that cannot be written.
    bool prepare(const QString& stamp, QString* errorText) const;
    // The set of stamp is complete: its mark goes to the disk, with dataSaved where it is valid.
    bool markWhole(const QString& stamp, QString* errorText, const QDateTime& dataSaved = QDateTime()) const;

    // What a set is written from. Folders first, the data files next, the mark last: a set cut off
    // anywhere has no mark, and one with a mark has everything.
    struct Content
    {
        struct Folder
        {
            QString source; // copied with its files and folders
            QString suffix; // NotesSuffix or PhotosSuffix
        };
        struct DataFile
        {
            QString name;        // one of the three data file names
            QString source;      // copied from there; a source that is not there leaves the set cut
            FileContent content; // written when source is empty
        };
        QString stamp;
        QVector<Folder> folders;
        QVector<DataFile> dataFiles;
    };
    struct Written
    {
        bool whole = false;         // everything arrived and the mark is on the disk
        QVector<Failure> failures;  // every file, folder or mark that could not be written
    };
    // Writes a set; every entry is attempted, also after a failure (the data files as they were
    // may be the only copy of them). A set that is not whole stays on the disk without its mark.
    // The mark records the newest modification time of the source data files, read before they are
    // copied, or the clock's moment where a data file is written from its content.
    Written write(const Content& content) const;

    // At most maximum sets: the oldest beyond it go, the cut ones before the whole ones, and never a
    // whole set to make room for a cut one, so that a cut set beyond the limit may be the one that
    // goes although it is the newest. The whole set of protectedStamp (the one just written) never
    // goes. Each set goes whole: its mark first, its data files next, then its folders.
    struct Rotated
    {
        QStringList removed;       // the stamps of the sets that went, nothing of them left
        QStringList partly;        // the stamps of the sets to go of which something stayed
        QVector<Failure> failures; // what of those stayed, with the reason
    };
    Rotated rotate(int maximum, const QString& protectedStamp) const;
    // Removes the set of stamp: its mark, its data files, its folders with everything in them (a link
    // is removed, never followed). False when something of it stays; failures, when given, say what.
    bool remove(const QString& stamp, QVector<Failure>* failures = nullptr) const;
    // Tests only: asked with the path of each file, link or folder of a set before it is removed; a
    // system error number makes that removal fail with it, 0 lets it run. Unset, removals run as
    // they are.
    using RemovalSeam = TestSeam<BackupSets, QString, int>;

    // Whether the newest whole set holds what a set of dataFolder made now would hold: the three
    // data files, and the notes and photos where they are to be backed up, each with the same
    // content (an enciphered file compared by its text under key, since each save enciphers it
    // anew). False when there is no whole set.
    bool newestHolds(const QString& dataFolder, bool notes, bool photos, quint64 key) const;

    // Whether two files, or the files of two folders and their subfolders, hold the same; a folder
    // that is not there holds no file.
    static bool sameContent(const QString& a, const QString& b, quint64 key);
    static bool sameFolderContent(const QString& a, const QString& b, quint64 key);

    // Copies source with its files and folders into target (made with its parents when missing),
    // folders first, then by name; a file already in target is replaced only with overwrite. With
    // setPermissions each copy keeps its source's permissions and is the owner's to read and write.
    // Every entry is attempted; each one not copied is added to failures, when given, with its
    // reason. log, when given, gets a line per step (a trace for debugging).
    static bool copyFolder(const QString& source, const QString& target, bool setPermissions, bool overwrite,
                           QVector<Failure>* failures = nullptr, QString* log = nullptr);
    // Pupils' data: a copy keeps the permissions of its source and is the owner's to read and write.
    // It keeps the source's modification time too where the platform allows (as "cp -p" does): the
    // time says when its data were saved.
    static bool copyFileKeepingPermissions(const QString& from, const QString& to, QString* errorText);
    // Gives the file at path the modification time when; false, with the reason, where that fails.
    // The file is only opened for reading: its content is never at stake.
    static bool setModificationTime(const QString& path, const QDateTime& when, QString* errorText = nullptr);

private:
    // The stamp from which on marks count; empty when no set here carries one (no format file).
    QString marksSince() const;
    QString m_folder;
};
