#pragma once

#include "model/FileTransaction.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class MyModel;

// Brings every file the store enciphers over from one data key to another, so that nothing is lost
// whatever happens in between:
// - every file of the data folder is read and its new content made before anything is written; one
//   that fits neither key stops the change with nothing changed;
// - the data folder's files and the key file change as a whole (FileTransaction): the note of the
//   change names the data folder and both keys; a change cut off before the first file was
//   replaced is undone at the next start, one cut off later is finished then, but only on that
//   data folder; a failure puts every file back, and says which file kept the new key when one
//   could not go back (the store then reads both keys until the change is finished);
// - the backups come after, one by one; a backup that fits neither key (a set saved under an
//   earlier key) stays as it is and is reported;
// - an autosave that the recovery offered before the change is offered after it, under the new key;
// - the store's key changes only when the key file holds the new one.
class KeyChange
{
public:
    struct Result
    {
        bool changed = false;    // the key file and the store hold the new key
        bool undone = false;     // finishPending: a change cut off before it replaced a file was undone
        QString failedFile;      // the file that stopped the change
        QString reason;          // why, in German
        QStringList newKeyFiles; // after a put-back that failed: the files holding the new key already
        QStringList skipped;     // backups left as they were, each with its reason
        int converted = 0;       // files given the new key
        // The note of an unfinished operation stopped this one (or, for finishPending, names
        // another data folder): nothing was done. Its data folder and what it was doing.
        QString unfinishedFolder;
        FileTransaction::Kind unfinishedKind = FileTransaction::Kind::KeyChange;

        bool isMixed() const { return !newKeyFiles.isEmpty(); }
    };
    // Called after each step; total stays the same during a run.
    using Progress = std::function<void(int done, int total)>;

    explicit KeyChange(MyModel* model);

    // oldKey is the key the store reads its files with (0: plain), newKey the one it is to use.
    Result run(quint64 oldKey, quint64 newKey, const Progress& progress = Progress());

    // Whether a key change was cut off (on any data folder).
    static bool isPending(const MyModel* model);
    // Takes up a key change that was cut off on the store's data folder: undone when it had not
    // replaced a file, else finished from the key it came from to the one it went to; the store
    // then holds the key the files hold. Nothing to do (changed false, no failure) without a note
    // of a key change; a note of another data folder leaves everything as it is.
    Result finishPending(const Progress& progress = Progress());

    // What a file holds, seen from the two keys of a change.
    enum class State
    {
        Plain,   // XML or HTML text
        OldKey,  // deciphers with the old key
        NewKey,  // deciphers with the new key
        Foreign  // neither: enciphered with another key, or damaged
    };
    // xml: the file is a main data file, whose deciphered text must be XML.
    static State stateOf(const QByteArray& raw, quint64 oldKey, quint64 newKey, bool xml = false,
                         QByteArray* plainUtf8 = nullptr);
    // The plain UTF-8 text of an enciphered file; false when it does not decipher with key.
    static bool decipher(const QByteArray& raw, quint64 key, QByteArray* plainUtf8);

    // The user's report of the skipped backups, empty when none was skipped.
    static QString skippedText(const QStringList& skipped);
    // What the note of a key change keeps for its finish: both keys, enciphered as the key file is.
    static QJsonObject noteDetails(quint64 newKey, quint64 oldKey);

private:
    // The autosave of the main data as the recovery saw it before the change: whether it was
    // offered, as which version, and digests of what the data file and the autosave file held.
    struct AutosaveRecord
    {
        bool offered = false;
        QJsonObject json;
    };
    AutosaveRecord recordAutosave(quint64 key) const;
    void retieAutosave(const QJsonObject& record, quint64 key) const;

    Result change(quint64 oldKey, quint64 newKey, const QJsonObject& details, bool finishing,
                  const Progress& progress);

    // convert for the file at path, read whole; false (with the reason) when it cannot be read either.
    static bool convertFile(const QString& path, quint64 oldKey, quint64 newKey, QByteArray* result,
                            bool* unchanged, QString* reason);
    // The new contents of the data folder's files, planned into the transaction before anything is
    // written; false with the file and the reason when one cannot be read or fits neither key.
    static bool stageDataFolder(const QStringList& dataFiles, quint64 oldKey, quint64 newKey,
                                FileTransaction* transaction, const std::function<void()>& step,
                                FileTransaction::Failure* failure);
    // The backups one by one, each rewritten on its own; the skipped ones and the count go into result.
    static void convertBackups(const QStringList& backups, quint64 oldKey, quint64 newKey, Result* result,
                               const std::function<void()>& step);
    // The file's new bytes; false (with the reason) when it fits neither key. unchanged: it already
    // is as it should be.
    static bool convert(const QByteArray& raw, quint64 oldKey, quint64 newKey, bool xml, QByteArray* result,
                        bool* unchanged, QString* reason);

    MyModel* m_model;
};
