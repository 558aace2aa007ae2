#pragma once

#include "model/BackgroundWriter.h"
#include "model/FileContent.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// The autosave files in backups/ and their stamp. The stamp ties each autosave file to the state of
// the data file it follows (size, modification time and digest of the data folder's file as the data
// were read or last saved): recovery takes an autosave file only while that data file is still in that
// state. Once a save has replaced a data file, the older autosave of it is never offered again,
// whatever the preference "SaveState" says.
//
// The stamp is the commit point of an autosave and is written atomically: before the autosave files
// are replaced it names the old and the new version of each, afterwards the new ones only. So a kill at
// any moment leaves every autosave file either named by the stamp, with its date and time, or ignored.
class AutosaveSet
{
public:
    static const QString StampName; // "autosave.stamp"

    // The stamp and the autosave files in backups/ of a program folder, and the data files of a
    // data folder they follow, in the order "hauptdaten", "raumliste", "stundenplan".
    static QString stampPathIn(const QString& programFolder);
    static QStringList autosavePathsIn(const QString& programFolder);
    static QStringList dataPathsIn(const QString& dataFolder);
    // The names of those data files, in that order.
    static const QStringList& dataFileNames();

    // What a data or autosave file is on disk.
    struct FileState
    {
        qint64 size = -1;    // -1: there is no such file
        qint64 modified = 0; // milliseconds since the epoch
        QByteArray digest;   // SHA-256 of the content; empty while not known

        bool isKnown() const { return size >= 0 && !digest.isEmpty(); }
        bool sameEntry(const FileState& other) const
        {
            return size == other.size && modified == other.modified;
        }
        // Known on both sides and equal in everything: a rewrite with the same bytes is another state.
        bool sameState(const FileState& other) const
        {
            return isKnown() && other.isKnown() && sameEntry(other) && digest == other.digest;
        }
    };
    // Size and time of a file, without its digest.
    static FileState stateOf(const QString& path);
    // Adds the digest of the file while it is still the one state describes; false when it is not, or
    // cannot be read.
    static bool addDigest(FileState* state, const QString& path);
    static QByteArray digestOf(const QByteArray& bytes);

    // One version of an autosave file: its digest and size, when it was made and from which change
    // of the data.
    struct Version
    {
        QByteArray digest;
        qint64 size = 0;
        QDateTime time;
        quint64 change = 0;
    };
    struct Entry
    {
        FileState base;            // the data file this autosave file follows
        QVector<Version> versions; // the versions the autosave file may be
    };
    struct Stamp
    {
        QVector<Entry> entries; // in the order of the data files

        bool isEmpty() const { return entries.isEmpty(); }
        QByteArray toBytes(const QStringList& names) const;
        // Empty when bytes are no stamp of that many files.
        static Stamp fromBytes(const QByteArray& bytes, int files);
    };

    // One autosave: contents taken from the stores in their thread, and the state they follow.
    struct Job
    {
        QStringList autosavePaths;
        QString stampPath;
        QStringList dataPaths;         // the data files the autosave follows
        QVector<FileContent> contents; // one per autosave file
        QVector<FileState> base;       // one per data file; digests may be missing
        Stamp previous;                // the stamp on disk, for the autosave files on disk
        QDateTime time;
        quint64 change = 0;
    };
    struct Written
    {
        QVector<BackgroundWriter::Failure> failures;
        Stamp stamp;             // what the stamp on disk says afterwards
        QVector<FileState> base; // the job's base, with the digests found
    };
    // Writes the autosave files and the stamp; safe in any thread, touches no store. When the stamp
    // cannot be written first, no autosave file is replaced.
    static Written write(const Job& job);

    // What recovery may take: per data file, whether its autosave file is newer than the data file.
    struct Recovery
    {
        QVector<bool> fromAutosave;
        QDateTime time;          // of the newest autosave version taken
        QVector<FileState> base; // the states the data follow once recovered
        Stamp stamp;             // the stamp as far as it names the autosave files on disk

        bool isOffered() const { return fromAutosave.contains(true); }
    };
    static Recovery examine(const QString& stampPath, const QStringList& autosavePaths,
                            const QStringList& dataPaths);

    // A data file and its autosave file given other bytes of the same data (a key change): the
    // stamp's entry of the file ties the autosave file to the data file as they are now, as the
    // version it was. False when there is no readable stamp or it cannot be written.
    static bool retie(const QString& stampPath, const QStringList& dataPaths, int index,
                      const QString& autosavePath, const Version& version, QString* error = nullptr);

    // Without its stamp no autosave file is offered, so the stamp goes first.
    static bool removeStamp(const QString& stampPath);
    static bool retire(const QString& stampPath, const QStringList& autosavePaths);

    // Versions of one autosave file that a stamp keeps while writes keep failing.
    static constexpr int MaxVersions = 3;
};
