#include "app/ProgramFolderLock.h"

#include "app/AppLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <limits>

namespace {

// The lines the toolkit writes into its lock file: the process number, the program's name, the
// computer's name, the computer's id and the id of its boot; older files end after the name.
struct LockText
{
    qint64 pid = 0;
    QString host;
    QByteArray hostId;
    QByteArray bootId;
};

// A lock file of the toolkit is a few short lines; more is read only to tell two files apart.
constexpr int MaxLockBytes = 4096;

LockText parseLockText(const QByteArray& content)
{
    LockText text;
    const QList<QByteArray> lines = content.left(MaxLockBytes).split('\n');
    text.pid = lines.value(0).trimmed().toLongLong();
    text.host = QString::fromUtf8(lines.value(2).trimmed());
    text.hostId = lines.value(3).trimmed();
    text.bootId = lines.value(4).trimmed();
    return text;
}

// As the toolkit decides: the computer's id, where the file and this computer have one, else its
// name; a file that names no computer is taken for one of this computer.
bool writtenHere(const LockText& text)
{
    const QByteArray ownId = QSysInfo::machineUniqueId();
    if (!text.hostId.isEmpty() && !ownId.isEmpty())
        return text.hostId == ownId;
    return text.host.isEmpty() || text.host == QSysInfo::machineHostName();
}

#ifdef Q_OS_UNIX
// The bytes of an open file from its start; only a plain file holds lock text (a folder or a pipe
// of that name holds none).
QByteArray contentOf(int fd, const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return QByteArray();
    QByteArray bytes(MaxLockBytes + 1, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + filled, size_t(bytes.size() - filled), off_t(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += got;
    }
    bytes.truncate(int(filled));
    return bytes;
}
#endif

} // namespace

ProgramFolderLock::ProgramFolderLock(const QString& folder)
    : m_path(QDir(folder).filePath(fileName())), m_lock(std::make_unique<QLockFile>(m_path))
{
    // However long the program has been running, its lock holds while it lives.
    m_lock->setStaleLockTime(0);
}

ProgramFolderLock::~ProgramFolderLock()
{
    releaseProbe();
}

ProgramFolderLock::Outcome ProgramFolderLock::lock()
{
    return settle(true);
}

ProgramFolderLock::Outcome ProgramFolderLock::takeOver()
{
    return takeOverSeen(true);
}

ProgramFolderLock::Outcome ProgramFolderLock::settle(bool mayJudgeAgain)
{
    // The toolkit takes over by itself a lock of this account whose process is gone.
    if (m_lock->tryLock(0))
        return Outcome::Locked;
    if (m_lock->error() != QLockFile::LockFailedError)
        return Outcome::Unlockable;
    inspect();
    if (m_holding.holder == Holder::Gone)
        return takeOverSeen(mayJudgeAgain);
    return Outcome::Taken;
}

ProgramFolderLock::Outcome ProgramFolderLock::takeOverSeen(bool mayJudgeAgain)
{
    switch (removeSeenFile()) {
    case Removal::Failed:
        qCWarning(lcApp) << "lock file left behind cannot be removed";
        return Outcome::Stuck;
    case Removal::Changed:
        // Another start took the folder meanwhile, or the file is gone: judged anew, and what was
        // not shown is not taken over unasked.
        qCInfo(lcApp) << "program folder's lock file changed since it was inspected";
        return mayJudgeAgain ? settle(false) : Outcome::Taken;
    case Removal::Removed:
        break;
    }
    if (m_lock->tryLock(0))
        return Outcome::Locked;
    if (m_lock->error() != QLockFile::LockFailedError)
        return Outcome::Unlockable;
    // Another start came in between the removal and this lock: its lock is judged anew, and not
    // taken over unasked.
    inspect();
    return Outcome::Taken;
}

void ProgramFolderLock::inspect()
{
    releaseProbe();
    m_holding = Holding();
    const FileFacts facts = FileFactsSeam::isSet() ? FileFactsSeam::answer(m_path) : fileFacts();
    // Through the probe, where there is one: the very file whose system lock was tried.
    m_seen = seenNow();
    m_holding.since = QFileInfo(m_path).lastModified();
    const LockText text = parseLockText(m_seen.content);
    m_holding.host = text.host;
    m_holding.otherComputer = !writtenHere(text);
    m_holding.owner = facts.owner;
    m_holding.otherAccount = facts.otherAccount;
    // A system lock held from anywhere the file system reaches (this computer, a network folder
    // that shares its locks) is a program at work. One free on this computer is none; on another
    // computer's file it tells nothing. Where it cannot be tried, a process of the number named
    // that runs in another account is that account's program at work.
    if (facts.systemLock == SystemLock::Held)
        m_holding.holder = Holder::Running;
    else if (m_holding.otherComputer)
        m_holding.holder = Holder::Unknown;
    else if (facts.systemLock == SystemLock::Free || provablyEnded(text.pid, text.bootId))
        m_holding.holder = Holder::Gone;
    else if (m_holding.otherAccount && processOf(text.pid) == Process::RunsInOtherAccount)
        m_holding.holder = Holder::Running;
    else
        m_holding.holder = Holder::Unknown;
    qCInfo(lcApp) << "program folder locked by another program:" << int(m_holding.holder) << "other computer"
                  << m_holding.otherComputer << "other account" << m_holding.otherAccount;
}

ProgramFolderLock::Seen ProgramFolderLock::seenNow() const
{
    Seen seen;
#ifdef Q_OS_UNIX
    struct stat info;
    if (m_probe >= 0) {
        if (::fstat(m_probe, &info) != 0)
            return seen;
        seen.content = contentOf(m_probe, info);
    } else {
        const QByteArray name = QFile::encodeName(m_path);
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) {
            const bool stated = ::fstat(fd, &info) == 0;
            if (stated)
                seen.content = contentOf(fd, info);
            ::close(fd);
            if (!stated)
                return seen;
        } else if (::stat(name.constData(), &info) != 0) {
            // Not there, or not to be looked at: nothing is known of it.
            return seen;
        }
    }
    seen.known = true;
    seen.device = quint64(info.st_dev);
    seen.inode = quint64(info.st_ino);
#else
    QFile file(m_path);
    if (QFileInfo(m_path).isFile() && file.open(QIODevice::ReadOnly))
        seen.content = file.read(MaxLockBytes + 1);
#endif
    return seen;
}

ProgramFolderLock::FileFacts ProgramFolderLock::fileFacts()
{
    FileFacts facts;
    const QFileInfo info(m_path);
    facts.owner = info.owner();
#ifdef Q_OS_UNIX
    facts.otherAccount = info.exists() && info.ownerId() != uint(::geteuid());
#endif
    facts.systemLock = trySystemLock();
    return facts;
}

ProgramFolderLock::SystemLock ProgramFolderLock::trySystemLock()
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_path);
    // Read access is enough for the lock; a network folder may want the file open for writing.
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | flags);
    if (fd < 0)
        fd = ::open(name.constData(), O_RDONLY | flags);
    if (fd < 0)
        return SystemLock::Unknown;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_probe = fd;
        return SystemLock::Free;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? SystemLock::Held : SystemLock::Unknown;
#else
    return SystemLock::Unknown;
#endif
}

ProgramFolderLock::Process ProgramFolderLock::processOf(qint64 pid)
{
    if (ProcessSeam::isSet())
        return ProcessSeam::answer(pid);
#ifdef Q_OS_UNIX
    // Only a number of one process: 0 and -1 would ask for groups of them.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return Process::Unknown;
    if (::kill(pid_t(pid), 0) == 0)
        return Process::Runs;
    if (errno == ESRCH)
        return Process::Gone;
    if (errno == EPERM)
        return Process::RunsInOtherAccount;
#endif
    return Process::Unknown;
}

bool ProgramFolderLock::provablyEnded(qint64 pid, const QByteArray& bootId)
{
    // Started before this computer's last boot.
    if (!bootId.isEmpty() && !QSysInfo::bootUniqueId().isEmpty() && bootId != QSysInfo::bootUniqueId())
        return true;
    return processOf(pid) == Process::Gone;
}

ProgramFolderLock::Removal ProgramFolderLock::removeSeenFile()
{
    // Only the file inspected (and shown to the teacher), with the bytes it had then: another start
    // may have taken the folder since. With the probe, its system lock is this program's, so that
    // no program holds it while it goes.
    const Seen now = seenNow();
    Removal removal = Removal::Changed;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_path);
    struct stat named;
    if (::stat(name.constData(), &named) != 0) {
        removal = errno == ENOENT ? Removal::Changed : Removal::Failed;
    } else if (m_seen.known && now.known && quint64(named.st_dev) == m_seen.device &&
               quint64(named.st_ino) == m_seen.inode && now.device == m_seen.device &&
               now.inode == m_seen.inode && now.content == m_seen.content) {
        removal = ::unlink(name.constData()) == 0 || errno == ENOENT ? Removal::Removed : Removal::Failed;
    }
#else
    if (now.content == m_seen.content)
        removal = QFile::remove(m_path) || !QFileInfo::exists(m_path) ? Removal::Removed : Removal::Failed;
#endif
    releaseProbe();
    return removal;
}

void ProgramFolderLock::releaseProbe()
{
#ifdef Q_OS_UNIX
    if (m_probe >= 0)
        ::close(m_probe);
#endif
    m_probe = -1;
}
