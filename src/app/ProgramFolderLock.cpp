#include "app/ProgramFolderLock.h"

#include "app/AppLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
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
    QString program;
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
    text.program = QString::fromUtf8(lines.value(1).trimmed());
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

// The name of the program a process runs, as the toolkit names it in its lock files; empty where
// this computer does not tell.
QString programOf(qint64 pid)
{
#ifdef Q_OS_LINUX
    QByteArray target = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)));
    // A program replaced on the disk while it runs.
    const QByteArray replaced(" (deleted)");
    if (target.endsWith(replaced))
        target.chop(replaced.size());
    return QFileInfo(QFile::decodeName(target)).fileName();
#else
    Q_UNUSED(pid)
    return QString();
#endif
}

// Whether the process runs the program named, as far as this computer tells; as the toolkit judges
// its own lock files, a process number taken by another program since is no start at work.
bool runsProgram(qint64 pid, const QString& program)
{
    const QString running = programOf(pid);
    return running.isEmpty() || running == program;
}

// The lines of a lock file of this process, as the toolkit writes them.
QByteArray ownLockText()
{
    const qint64 pid = QCoreApplication::applicationPid();
    QString program = programOf(pid);
    if (program.isEmpty())
        program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
           '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// Started before this computer's last boot.
bool startedBeforeBoot(const QByteArray& bootId)
{
    return !bootId.isEmpty() && !QSysInfo::bootUniqueId().isEmpty() && bootId != QSysInfo::bootUniqueId();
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
    : m_path(QDir(folder).filePath(fileName())), m_guardPath(QDir(folder).filePath(guardFileName())),
      m_lock(std::make_unique<QLockFile>(m_path))
{
    // However long the program has been running, its lock holds while it lives.
    m_lock->setStaleLockTime(0);
}

ProgramFolderLock::~ProgramFolderLock()
{
    releaseProbe();
    releaseGuard();
}

ProgramFolderLock::Outcome ProgramFolderLock::lock()
{
    return finish(settle(true));
}

ProgramFolderLock::Outcome ProgramFolderLock::takeOver()
{
    return finish(m_inspected == m_guardPath ? takeOverGuard() : takeOverSeen(true));
}

ProgramFolderLock::Outcome ProgramFolderLock::finish(Outcome outcome)
{
    if (outcome != Outcome::Taken || m_holding.holder != Holder::Unknown || m_inspected != m_path)
        releaseGuard();
    return outcome;
}

ProgramFolderLock::Outcome ProgramFolderLock::settle(bool mayJudgeAgain)
{
    // The toolkit takes over by itself a lock of this account whose process is gone.
    if (m_lock->tryLock(0))
        return Outcome::Locked;
    if (m_lock->error() != QLockFile::LockFailedError)
        return Outcome::Unlockable;
    switch (takeGuard()) {
    case Guard::Elsewhere:
        return Outcome::Taken;
    case Guard::Stuck:
        return Outcome::Stuck;
    case Guard::Held:
    case Guard::Absent:
        break;
    }
    inspect(m_path);
    if (m_holding.holder == Holder::Gone)
        return takeOverSeen(mayJudgeAgain);
    return Outcome::Taken;
}

ProgramFolderLock::Outcome ProgramFolderLock::takeOverSeen(bool mayJudgeAgain)
{
    if (guardLost()) {
        // Taken over on the word of a teacher elsewhere meanwhile: that start decides, and its
        // guard stays.
        qCWarning(lcApp) << "guard of the program folder's takeover taken by another start";
        releaseProbe();
        releaseGuard();
        return settle(false);
    }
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
    inspect(m_path);
    return Outcome::Taken;
}

ProgramFolderLock::Outcome ProgramFolderLock::takeOverGuard()
{
    // The teacher's word that the start of the guard shown has ended. Where the removal's own guard
    // cannot be had, the word stands for it too: what is removed is still only the guard shown.
    QLockFile removing(guardRemovalPath());
    removing.tryLock(0);
    switch (removeSeenFile()) {
    case Removal::Failed:
        qCWarning(lcApp) << "guard of a takeover left behind cannot be removed";
        return Outcome::Stuck;
    case Removal::Changed:
        qCInfo(lcApp) << "guard of the program folder's takeover changed since it was inspected";
        return settle(false);
    case Removal::Removed:
        break;
    }
    // The lock file itself has not been shown yet.
    return settle(true);
}

ProgramFolderLock::Guard ProgramFolderLock::takeGuard()
{
    if (m_guard >= 0)
        return Guard::Held;
    // A guard found left behind goes, and another start may come in between: a few rounds, then
    // the teacher decides.
    for (int round = 0;; ++round) {
        int error = 0;
        if (createGuard(&error))
            return Guard::Held;
        if (error != EEXIST) {
            // Neither can a lock file be created: what comes is judged without a guard.
            qCWarning(lcApp) << "guard of the program folder's takeover not created:" << error;
            return Guard::Absent;
        }
        inspect(m_guardPath);
        if (m_holding.holder == Holder::Gone && round == 2)
            m_holding.holder = Holder::Unknown;
        if (m_holding.holder != Holder::Gone)
            return Guard::Elsewhere;
        // Left behind by a start that ended while it asked. Two starts that find it at once must
        // not both remove it: the one that holds the toolkit's guard for a stale lock's removal
        // does; the other asks, and finds the first one's guard when it has its answer.
        QLockFile removing(guardRemovalPath());
        if (!removing.tryLock(0)) {
            m_holding.holder = Holder::Unknown;
            return Guard::Elsewhere;
        }
        switch (removeSeenFile()) {
        case Removal::Failed:
            qCWarning(lcApp) << "guard of a takeover left behind cannot be removed";
            return Guard::Stuck;
        case Removal::Removed:
            qCInfo(lcApp) << "guard of a takeover left behind removed";
            break;
        case Removal::Changed:
            break;
        }
    }
}

bool ProgramFolderLock::createGuard(int* error)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_guardPath);
    // Created or found, in one step of the file system, also where it has no system locks.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    // Held while this start lives, so that another start of this computer tells it from one left
    // behind; a file system without system locks keeps only the text.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray text = ownLockText();
    qint64 written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(fd, text.constData() + written, size_t(text.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += step;
    }
    struct stat info;
    if (written < text.size() || ::fstat(fd, &info) != 0) {
        *error = errno ? errno : ENOSPC;
        // Nobody can have judged it left behind while its system lock is held or its process runs.
        ::unlink(name.constData());
        ::close(fd);
        return false;
    }
    ::fdatasync(fd);
    m_guard = fd;
    m_guardDevice = quint64(info.st_dev);
    m_guardInode = quint64(info.st_ino);
    return true;
#else
    QFile guard(m_guardPath);
    if (!guard.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QFileInfo::exists(m_guardPath) ? EEXIST : EACCES;
        return false;
    }
    guard.write(ownLockText());
    m_guard = 0;
    return true;
#endif
}

bool ProgramFolderLock::guardLost() const
{
#ifdef Q_OS_UNIX
    struct stat named;
    return m_guard >= 0 && (::stat(QFile::encodeName(m_guardPath).constData(), &named) != 0 ||
                            quint64(named.st_dev) != m_guardDevice || quint64(named.st_ino) != m_guardInode);
#else
    return false;
#endif
}

void ProgramFolderLock::releaseGuard()
{
    if (m_guard < 0)
        return;
#ifdef Q_OS_UNIX
    // Removed while its system lock is held, and only while the name still leads to this start's
    // own file.
    if (!guardLost())
        ::unlink(QFile::encodeName(m_guardPath).constData());
    ::close(m_guard);
#else
    QFile::remove(m_guardPath);
#endif
    m_guard = -1;
}

void ProgramFolderLock::inspect(const QString& path)
{
    releaseProbe();
    m_inspected = path;
    m_holding = Holding();
    m_holding.takingOver = path == m_guardPath;
    const FileFacts facts = FileFactsSeam::isSet() ? FileFactsSeam::answer(m_inspected) : fileFacts();
    // Through the probe, where there is one: the very file whose system lock was tried.
    m_seen = seenNow();
    m_holding.since = QFileInfo(m_inspected).lastModified();
    const LockText text = parseLockText(m_seen.content);
    m_holding.host = text.host;
    m_holding.otherComputer = !writtenHere(text);
    m_holding.owner = facts.owner;
    m_holding.otherAccount = facts.otherAccount;
    // A system lock held from anywhere the file system reaches (this computer, a network folder
    // that shares its locks) is a program at work. One free on this computer is none; on another
    // computer's file it tells nothing. Where it cannot be tried, a process of the number named
    // that runs in another account is that account's program at work, and one that runs the
    // program a guard names is the start that wrote it.
    if (facts.systemLock == SystemLock::Held) {
        m_holding.holder = Holder::Running;
    } else if (m_holding.otherComputer) {
        m_holding.holder = Holder::Unknown;
    } else if (facts.systemLock == SystemLock::Free || startedBeforeBoot(text.bootId)) {
        m_holding.holder = Holder::Gone;
    } else {
        const Process process = processOf(text.pid);
        if (process == Process::Gone)
            m_holding.holder = Holder::Gone;
        else if (process == Process::RunsInOtherAccount && m_holding.otherAccount)
            m_holding.holder = Holder::Running;
        else if (process == Process::Runs && m_holding.takingOver)
            m_holding.holder = runsProgram(text.pid, text.program) ? Holder::Running : Holder::Gone;
        else
            m_holding.holder = Holder::Unknown;
    }
    qCInfo(lcApp) << (m_holding.takingOver ? "program folder taken over by another start:"
                                           : "program folder locked by another program:")
                  << int(m_holding.holder) << "other computer" << m_holding.otherComputer << "other account"
                  << m_holding.otherAccount;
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
        const QByteArray name = QFile::encodeName(m_inspected);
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
    QFile file(m_inspected);
    if (QFileInfo(m_inspected).isFile() && file.open(QIODevice::ReadOnly))
        seen.content = file.read(MaxLockBytes + 1);
#endif
    return seen;
}

ProgramFolderLock::FileFacts ProgramFolderLock::fileFacts()
{
    FileFacts facts;
    const QFileInfo info(m_inspected);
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
    const QByteArray name = QFile::encodeName(m_inspected);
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
#ifdef Q_OS_UNIX
    // Only a number of one process: 0 and -1 would ask for groups of them.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return Process::Unknown;
    const int error = SignalSeam::isSet() ? SignalSeam::answer(pid) : ::kill(pid_t(pid), 0) == 0 ? 0 : errno;
    switch (error) {
    case 0:
        return Process::Runs;
    case ESRCH:
        return Process::Gone;
    case EPERM:
        return Process::RunsInOtherAccount;
    default:
        return Process::Unknown;
    }
#else
    Q_UNUSED(pid)
    return Process::Unknown;
#endif
}

ProgramFolderLock::Removal ProgramFolderLock::removeSeenFile()
{
    // Only the file inspected (and shown to the teacher), with the bytes it had then: another start
    // may have taken the folder since. With the probe, its system lock is this program's, so that
    // no program holds it while it goes.
    const Seen now = seenNow();
    Removal removal = Removal::Changed;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_inspected);
    struct stat named;
    if (::stat(name.constData(), &named) != 0) {
        removal = errno == ENOENT ? Removal::Changed : Removal::Failed;
    } else if (m_seen.known && now.known && quint64(named.st_dev) == m_seen.device &&
               quint64(named.st_ino) == m_seen.inode && now.device == m_seen.device &&
               now.inode == m_seen.inode && now.content == m_seen.content) {
        if (RemovalSeam::isSet())
            RemovalSeam::answer(m_inspected);
        removal = ::unlink(name.constData()) == 0 || errno == ENOENT ? Removal::Removed : Removal::Failed;
    }
#else
    if (now.content == m_seen.content)
        removal = QFile::remove(m_inspected) || !QFileInfo::exists(m_inspected) ? Removal::Removed
                                                                                  : Removal::Failed;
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
