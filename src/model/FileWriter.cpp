#include "model/FileWriter.h"

#include "model/ModelLogging.h"
#include "model/XmlText.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
FileWriter::FolderSyncHook g_folderSyncHook = nullptr;
} // namespace

void FileWriter::setFolderSyncHook(FolderSyncHook hook)
{
    g_folderSyncHook = hook;
}

bool FileWriter::syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    const int error = errno;
    ::close(fd);
    // File systems that cannot sync a folder say so; there is nothing more to do on them.
    return result == 0 || error == EINVAL || error == ENOTSUP;
#else
    Q_UNUSED(folder);
    return true; // the rename of the platform's save file writes through already, or cannot be synced
#endif
}

namespace {
// A write killed before its rename (a crash, a power loss) leaves the save file's temporary copy,
// "<name>.XXXXXX", beside the target; the next write of that target takes it away. Only one write
// of a target runs at a time, so no copy of a running write can be met here.
void removeStaleCopies(const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    static const QRegularExpression copy(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QString prefix = target.fileName();
    for (const QString& name : folder.entryList({prefix + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
        if (copy.match(name.mid(prefix.size())).hasMatch() && !QFile::remove(folder.filePath(name)))
            qCWarning(lcModel) << "stale copy of an interrupted write not removed:" << folder.filePath(name);
    }
}
} // namespace

bool FileWriter::write(const QString& path, const QByteArray& data, QString* errorText)
{
    removeStaleCopies(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    // The new file is in place and readable: a folder that cannot be synced costs its safety
    // against a power loss only, which is logged, not reported as a failed save.
    const QString folder = QFileInfo(path).absolutePath();
    const bool synced = syncFolder(folder);
    if (!synced)
        qCWarning(lcModel) << "folder not synced after writing:" << path;
    if (g_folderSyncHook)
        g_folderSyncHook(folder, synced);
    return true;
}

bool FileWriter::read(const QString& path, QByteArray* bytes, QString* errorText)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = source.errorString();
        return false;
    }
    *bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = source.errorString();
        return false;
    }
    return true;
}

bool FileWriter::copy(const QString& from, const QString& to, QString* errorText)
{
    QByteArray bytes;
    return read(from, &bytes, errorText) && write(to, bytes, errorText);
}

QByteArray FileWriter::serialize(const QDomDocument& document, int indent)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    stream.setCodec("UTF-8");
    document.save(stream, indent, QDomNode::EncodingFromDocument);
    stream.flush();
    // Control characters typed or imported into a value must not make the file unreadable.
    return XmlText::cleaned(bytes, stream.codec());
}
