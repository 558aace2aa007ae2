#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Crash-safe file writing: the bytes go to a temporary file beside the target, which then
// replaces the target in one rename. A failed write leaves the old file as it was.
class FileWriter
{
public:
    // False on any failure; errorText (when given) then holds the reason. After the rename the
    // folder is synced, so that a power loss cannot bring the old file back.
    static bool write(const QString& path, const QByteArray& data, QString* errorText = nullptr);
    // The whole file; false (with the reason) when it cannot be read.
    static bool read(const QString& path, QByteArray* bytes, QString* errorText = nullptr);
    // A copy that either arrives whole or leaves the target as it was; an existing target is replaced.
    static bool copy(const QString& from, const QString& to, QString* errorText = nullptr);

    // Writes the folder's list of entries to the disk (fsync of the folder). True where the
    // platform or the file system has no such step; false when the folder cannot be opened or
    // the sync fails.
    static bool syncFolder(const QString& folder);

    // Tests see each folder synced after a write: its absolute path and whether the sync took.
    using FolderSyncHook = void (*)(const QString& folder, bool synced);
    static void setFolderSyncHook(FolderSyncHook hook);

    // The document serialised as the toolkit writes it with the given indentation, in the
    // encoding its own XML declaration names (UTF-8 when it has none).
    static QByteArray serialize(const QDomDocument& document, int indent = 4);
};
