#include "model/FileWriter.h"

#include "model/ModelLogging.h"
#include "model/XmlText.h"

#include <QBuffer>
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

bool FileWriter::write(const QString& path, const QByteArray& data, QString* errorText)
{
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
