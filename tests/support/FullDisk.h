#pragma once

// Two ways to a disk that takes no more bytes: the writer's fault seam, which fails one step of
// every write (always there), and a small file system filled up to its last byte (only where the
// test may mount one).

#include "model/FileWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace tafeltest {

// While it lives, every write of a path that contains pathPart (every path when empty) fails at
// the step with the fault (a system error number, or FileWriter::ShortWrite). Thread-safe: the
// autosave writes in a thread of its own.
class FaultyDisk
{
public:
    FaultyDisk(FileWriter::Step step, int fault, const QString& pathPart = QString())
    {
        FileWriter::FaultSeam::set([this, step, fault, pathPart](const FileWriter::StepRequest& request) {
            if (request.step != step || (!pathPart.isEmpty() && !request.path.contains(pathPart)))
                return 0;
            QMutexLocker lock(&m_mutex);
            m_failed.append(request.path);
            return fault;
        });
    }
    ~FaultyDisk() { FileWriter::FaultSeam::set({}); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // The targets whose write was made to fail, in order.
    QStringList failedPaths() const
    {
        QMutexLocker lock(&m_mutex);
        return m_failed;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_failed;
};

// A file system of the given size mounted at an empty folder while the object lives; isMounted()
// is false where that is not allowed (not root, no mount in this container) and the test skips.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString& folder, int kilobytes) : m_folder(folder)
    {
#ifdef Q_OS_LINUX
        QDir().mkpath(folder);
        if (::geteuid() != 0) {
            m_whyNot = QStringLiteral("not root");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        if (::mount("tafeltest", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            m_whyNot = QStringLiteral("mount failed: ") + QString::fromLocal8Bit(::strerror(errno));
            return;
        }
        m_mounted = true;
#else
        Q_UNUSED(kilobytes);
        m_whyNot = QStringLiteral("no small file system on this platform");
#endif
    }
    ~SmallFileSystem()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const
    {
        return m_mounted;
    }
    QString whyNot() const
    {
        return m_whyNot;
    }
    QString path() const
    {
        return m_folder;
    }

    // Takes every byte that is left, so that any later write needs room that is not there. True
    // when the file system said "no space" in the end.
    bool fill() const
    {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/fueller")).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        int error = 0;
        // Whole pages first, then smaller pieces: the last page may still take a few bytes.
        for (qint64 chunk = block.size(); chunk > 0;) {
            if (::write(fd, block.constData(), size_t(chunk)) >= 0)
                continue;
            error = errno;
            if (error != ENOSPC)
                break;
            chunk /= 2;
        }
        ::fsync(fd);
        ::close(fd);
        return error == ENOSPC;
#else
        return false;
#endif
    }

private:
    QString m_folder;
    QString m_whyNot;
    bool m_mounted = false;
};

} // namespace tafeltest

Q_DECLARE_METATYPE(FileWriter::Step)
