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

LockText readLockText(const QString& path)
{
    LockText text;
    // Only a plain file: a folder or a pipe of that name holds no lock text.
    if (!QFileInfo(path).isFile())
        return text;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return text;
    const QList<QByteArray> lines = file.read(4096).split('\n');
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
    // The toolkit takes over by itself a lock of this account whose process is gone.
    if (m_lock->tryLock(0))
        return Outcome::Locked;
    if (m_lock->error() != QLockFile::LockFailedError)
        return Outcome::Unlockable;
    inspect();
    if (m_holding.holder == Holder::Gone)
        return takeOver();
    return Outcome::Taken;
}

ProgramFolderLock::Outcome ProgramFolderLock::takeOver()
{
    if (!removeLeftFile()) {
        qCWarning(lcApp) << "lock file left behind cannot be removed";
        return Outcome::Stuck;
    }
    if (m_lock->tryLock(0))
        return Outcome::Locked;
    if (m_lock->error() != QLockFile::LockFailedError)
        return Outcome::Unlockable;
    // Another start came in between: its lock is judged anew, and not taken over unasked.
    inspect();
    return Outcome::Taken;
}

void ProgramFolderLock::inspect()
{
    releaseProbe();
    m_holding = Holding();
    const QFileInfo info(m_path);
    m_holding.since = info.lastModified();
    const LockText text = readLockText(m_path);
    m_holding.host = text.host;
    m_holding.otherComputer = !writtenHere(text);
    const FileFacts facts = FileFactsSeam::isSet() ? FileFactsSeam::answer(m_path) : fileFacts();
    m_holding.owner = facts.owner;
    m_holding.otherAccount = facts.otherAccount;
    // A system lock held from anywhere the file system reaches (this computer, a network folder
    // that shares its locks) is a program at work. One free on this computer is none; on another
    // computer's file it tells nothing.
    if (facts.systemLock == SystemLock::Held)
        m_holding.holder = Holder::Running;
    else if (m_holding.otherComputer)
        m_holding.holder = Holder::Unknown;
    else if (facts.systemLock == SystemLock::Free || provablyEnded(text.pid, text.bootId))
        m_holding.holder = Holder::Gone;
    else
        m_holding.holder = Holder::Unknown;
    if (m_holding.holder != Holder::Gone)
        releaseProbe();
    qCInfo(lcApp) << "program folder locked by another program:" << int(m_holding.holder) << "other computer"
                  << m_holding.otherComputer << "other account" << m_holding.otherAccount;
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

bool ProgramFolderLock::provablyEnded(qint64 pid, const QByteArray& bootId) const
{
    // Started before this computer's last boot.
    if (!bootId.isEmpty() && !QSysInfo::bootUniqueId().isEmpty() && bootId != QSysInfo::bootUniqueId())
        return true;
#ifdef Q_OS_UNIX
    // No process has that number any more.
    if (pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return true;
#else
    Q_UNUSED(pid)
#endif
    return false;
}

bool ProgramFolderLock::removeLeftFile()
{
#ifdef Q_OS_UNIX
    if (m_probe >= 0) {
        // Removed while its system lock is this program's, and only when the name still is that
        // file: another start may have replaced it since.
        struct stat held;
        struct stat named;
        bool removed = true;
        const QByteArray name = QFile::encodeName(m_path);
        if (::fstat(m_probe, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            removed = ::unlink(name.constData()) == 0 || errno == ENOENT;
        releaseProbe();
        return removed;
    }
#endif
    return QFile::remove(m_path) || !QFileInfo::exists(m_path);
}

void ProgramFolderLock::releaseProbe()
{
#ifdef Q_OS_UNIX
    if (m_probe >= 0)
        ::close(m_probe);
#endif
    m_probe = -1;
}
