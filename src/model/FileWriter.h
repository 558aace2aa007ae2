#pragma once

#include "model/TestSeam.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QDomDocument;

// Crash-safe file writing: the bytes go to a temporary file beside the target, which then
// replaces the target in one rename. Every step is checked (open, write, flush, sync, rename):
// the target is replaced only once all its bytes are on the disk, and a failed write leaves the
// old file as it was.
class FileWriter
{
public:
    // What the names of the program's own files beside a file carry after that file's name (its
    // temporary copy "<name>.~tafelkompass-XXXXXX", the copies of an operation on several files):
    // nobody types it and no toolkit chooses it, so that a teacher's "<name>.backup" or a copy
    // the toolkit's save file left ("<name>.XXXXXX", as earlier versions wrote them too) is never
    // taken for one of them.
    static constexpr char Mark[] = ".~tafelkompass-";
    // The name of the program's own file "what" beside the file called name: name + Mark + what.
    // Where that would not fit into a folder entry (255 bytes), the start of the name stands for
    // it, followed by "~", eight hexadecimal digits of a hash of the whole name, and its extension,
    // so that each name keeps a marked name of its own and what the start sweeps is still told by
    // its extension.
    static QString markedName(const QString& name, const QString& what);
    // Whether name is the temporary copy that a write of target makes (markedName of the target
    // and exactly six letters A-Z, a-z or digits), which a write cut off before its rename leaves.
    static bool isOwnCopyOf(const QString& name, const QString& target);

    // False on any failure; errorText (when given) then holds the reason in German, as the user
    // reads it ("Kein Speicherplatz" for a full disk). After the rename the folder is synced, so
    // that a power loss cannot bring the old file back.
    static bool write(const QString& path, const QByteArray& data, QString* errorText = nullptr);
    // The whole file; false (with the reason) when it cannot be read.
    static bool read(const QString& path, QByteArray* bytes, QString* errorText = nullptr);
    // A copy that either arrives whole or leaves the target as it was; an existing target is replaced.
    static bool copy(const QString& from, const QString& to, QString* errorText = nullptr);
    // Removes the temporary copies (isOwnCopyOf) that writes of the paths cut off before their
    // rename left beside them (every write does this first; for targets that are not written
    // again). Each folder is listed once. Where the platform's save file writes, its copies carry
    // no mark, and nothing is removed.
    static void removeStaleCopies(const QStringList& paths);
    // The same for the targets of folder that isOwn accepts (given the folder's absolute path and the
    // target's name, or for a shortened copy name the part before the mark), and with below in all
    // folders under it as well (links are not followed): at a start, when no write runs. Only the
    // names the program writes at a place are its own there. The number of copies removed.
    using OwnTarget = std::function<bool(const QString& folder, const QString& target)>;
    static int removeStaleCopiesIn(const QString& folder, const OwnTarget& isOwn, bool below = false);

    class Batch;

    // Writes the folder's list of entries to the disk (fsync of the folder). True where the
    // platform or the file system has no such step; false when the folder cannot be opened or
    // the sync fails.
    static bool syncFolder(const QString& folder);

    // The user's text for a system error number (errno): German for the errors a save meets,
    // the system's own text for the rest, never an empty or "unknown" one.
    static QString reason(int systemError);

    // Tests see each folder synced after a write: its absolute path and whether the sync took.
    using FolderSyncHook = void (*)(const QString& folder, bool synced);
    static void setFolderSyncHook(FolderSyncHook hook);

    // The steps of a write, in order; Commit is the rename that replaces the target, FolderSync
    // the sync of its folder after it (of a batch: once per folder, at Batch::commit).
    enum class Step
    {
        Open,
        Write,
        Flush,
        Sync,
        Commit,
        FolderSync
    };
    struct StepRequest
    {
        QString path; // the target
        Step step;
    };
    // A write step's answer from the fault seam: 0 lets the step run; a system error number makes
    // the step fail with that error; ShortWrite (at Write) makes the write take only part of the
    // bytes without an error, as a disk that fills up during the write does.
    static constexpr int ShortWrite = -1;
    // Tests only: asked before every step of every write, from the writing thread. Unset, writes
    // run as they are.
    using FaultSeam = TestSeam<FileWriter, StepRequest, int>;

    // The document serialised as the toolkit writes it with the given indentation, in the
    // encoding its own XML declaration names (UTF-8 when it has none).
    static QByteArray serialize(const QDomDocument& document, int indent = 4);

private:
    // The stale copies of interrupted writes in a folder, by the part of their name before the
    // mark (copyStem).
    using StaleCopies = QHash<QString, QStringList>;
    static QString copyStem(const QString& target);
    static bool writeFile(const QString& path, const QByteArray& data, QString* errorText,
                          StaleCopies* staleCopies);
    static StaleCopies staleCopiesIn(const QString& folder);
    static bool syncWrittenFolder(const QString& folder, QString* errorText);
};

// Files written together (the notes of a key change or of a save), each as FileWriter::write writes
// it (temporary file, flushed, synced, renamed), but each folder listed once for stale copies and
// synced once for all of its files, at commit(). Until commit() has returned true, the files of the
// batch are in place but may not survive a power loss: nothing written in the batch may be reported
// as saved before. A batch that ends without commit() syncs its folders all the same.
class FileWriter::Batch
{
public:
    Batch() = default;
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // False on any failure of the file's own steps, as FileWriter::write.
    bool write(const QString& path, const QByteArray& data, QString* errorText = nullptr);
    // Syncs every folder written into since the last commit. False when one of them cannot be
    // synced: failedFolder and errorText then name it and the reason; the others are synced all the
    // same.
    bool commit(QString* failedFolder = nullptr, QString* errorText = nullptr);

private:
    // The folders written into and not yet synced, in the order of their first write.
    QStringList m_unsynced;
    QHash<QString, StaleCopies> m_staleCopies;
};
