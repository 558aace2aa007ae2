#pragma once

#include "model/TestSeam.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

// Crash-safe file writing: the bytes go to a temporary file beside the target, which then
// replaces the target in one rename. Every step is checked (open, write, flush, sync, rename):
// the target is replaced only once all its bytes are on the disk, and a failed write leaves the
// old file as it was.
class FileWriter
{
public:
    // False on any failure; errorText (when given) then holds the reason in German, as the user
    // reads it ("Kein Speicherplatz" for a full disk). After the rename the folder is synced, so
    // that a power loss cannot bring the old file back.
    static bool write(const QString& path, const QByteArray& data, QString* errorText = nullptr);
    // The whole file; false (with the reason) when it cannot be read.
    static bool read(const QString& path, QByteArray* bytes, QString* errorText = nullptr);
    // A copy that either arrives whole or leaves the target as it was; an existing target is replaced.
    static bool copy(const QString& from, const QString& to, QString* errorText = nullptr);
    // Removes what writes of path cut off before their rename left beside it (every write does
    // this first; for a target that is not written again).
    static void removeStaleCopies(const QString& path);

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

    // The steps of a write, in order; Commit is the rename that replaces the target.
    enum class Step
    {
        Open,
        Write,
        Flush,
        Sync,
        Commit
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
};
