#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class MyModel;

// Brings every file the store enciphers over from one data key to another, so that nothing is lost
// whatever happens in between:
// - every file of the data folder is read and its new content made before anything is written; one
//   that fits neither key stops the change with nothing changed;
// - the new key is noted in a file of its own beside the key file ("iconLogo.ico.neu") before the
//   first file is replaced: a change cut off by the end of the program is finished at the next
//   start, since each file then holds the old or the new key and the two key files name both;
// - each file is replaced in one step (FileWriter); a data folder file that cannot be replaced
//   brings the ones already replaced back to their old bytes;
// - the key file comes after the data folder, the backups after it; a backup that fits neither key
//   (a set saved under an earlier key) stays as it is and is reported;
// - the store's key changes only when the key file holds the new one.
class KeyChange
{
public:
    static const QString PendingKeyFileName; // "iconLogo.ico.neu", in the program folder

    struct Result
    {
        bool changed = false;      // the key file and the store hold the new key
        QString failedFile;        // the file that stopped the change (nothing changed then)
        QString reason;            // why, in German
        QStringList skipped;       // backups left as they were, each with its reason
        int converted = 0;         // files replaced
    };
    // Called after each step; total stays the same during a run.
    using Progress = std::function<void(int done, int total)>;

    explicit KeyChange(MyModel* model);

    // oldKey is the key the store reads its files with (0: plain), newKey the one it is to use.
    Result run(quint64 oldKey, quint64 newKey, const Progress& progress = Progress());

    // Whether a change was cut off: the note of the new key is still there.
    static bool isPending(const MyModel* model);
    // Finishes a change that was cut off, from the key of the key file to the noted one; the store
    // then holds the key the files hold. Nothing to do (changed false, no failure) without a note.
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

private:
    // The file's new bytes; false (with the reason) when it fits neither key. unchanged: it already
    // is as it should be.
    static bool convert(const QByteArray& raw, quint64 oldKey, quint64 newKey, bool xml, QByteArray* result,
                        bool* unchanged, QString* reason);

    MyModel* m_model;
};
