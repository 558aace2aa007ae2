#include "model/FileWriter.h"

#include "model/DomWriter.h"
#include "model/ModelLogging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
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

// A write killed before its rename (a crash, a power loss) leaves its temporary copy,
// markedName(<name>, six random letters and digits), beside the target; the next write of that
// target takes it away. Only one write of a target runs at a time, so no copy of a running write
// can be met here.
namespace {
const int RandomLength = 6;
// The longest entry of a folder, in bytes of its encoded name, on the file systems a program
// folder lies on.
const int MaxNameBytes = 255;
// The longest extension a shortened marked name keeps (".htm", ".png", ".jpeg", ".xmld").
const int MaxExtension = 8;

QLatin1String mark()
{
    return QLatin1String(FileWriter::Mark);
}

int nameBytes(const QString& name)
{
    return QFile::encodeName(name).size();
}

bool isRandomPart(const QStringRef& part)
{
    if (part.size() != RandomLength)
        return false;
    for (const QChar c : part) {
        const ushort u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')))
            return false;
    }
    return true;
}

// The part of a copy's name before its mark; empty when the name is none of the writer's copies.
QString stemOfCopy(const QString& name)
{
    const int stem = name.size() - mark().size() - RandomLength;
    if (stem <= 0 || name.midRef(stem, mark().size()) != mark() || !isRandomPart(name.rightRef(RandomLength)))
        return QString();
    return name.left(stem);
}

int removeCopies(const QString& folder, const QStringList& names)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : names) {
        if (QFile::remove(dir.filePath(name)))
            ++removed;
        else
            qCWarning(lcModel) << "stale copy of an interrupted write not removed:" << dir.filePath(name);
    }
    return removed;
}
} // namespace

void FileWriter::removeStaleCopies(const QStringList& paths)
{
    QHash<QString, StaleCopies> byFolder;
    for (const QString& path : paths) {
        const QFileInfo target(path);
        auto copies = byFolder.find(target.absolutePath());
        if (copies == byFolder.end())
            copies = byFolder.insert(target.absolutePath(), staleCopiesIn(target.absolutePath()));
        removeCopies(target.absolutePath(), copies->take(copyStem(target.fileName())));
    }
}

int FileWriter::removeStaleCopiesIn(const QString& folder, const OwnTarget& isOwn, bool below)
{
    int removed = 0;
    QStringList folders{QDir(folder).absolutePath()};
    // Links are not followed: what they lead to is not the program's folder.
    QDirIterator inside(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
    while (below && inside.hasNext())
        folders.append(QDir(inside.next()).absolutePath());
    for (const QString& each : qAsConst(folders)) {
        const StaleCopies copies = staleCopiesIn(each);
        for (auto copy = copies.cbegin(); copy != copies.cend(); ++copy)
            if (isOwn(each, copy.key()))
                removed += removeCopies(each, copy.value());
    }
    return removed;
}

QString FileWriter::markedName(const QString& name, const QString& what)
{
    const QString tail = mark() + what;
    const int room = MaxNameBytes - nameBytes(tail);
    if (nameBytes(name) <= room)
        return name + tail;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 && name.size() - dot <= MaxExtension ? name.mid(dot) : QString();
    const QString end = QLatin1Char('~') +
                        QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1)
                                                .toHex()
                                                .left(8)) +
                        extension;
    QString start = name;
    // Whole characters only: a pair of surrogates goes as one.
    while (!start.isEmpty() && nameBytes(start) + nameBytes(end) > room)
        start.chop(start.size() > 1 && start.at(start.size() - 1).isLowSurrogate() &&
                           start.at(start.size() - 2).isHighSurrogate()
                       ? 2
                       : 1);
    return start + end + tail;
}

bool FileWriter::isOwnCopyOf(const QString& name, const QString& target)
{
    return !target.isEmpty() && isRandomPart(name.rightRef(RandomLength)) &&
           name == markedName(target, name.right(RandomLength));
}

QString FileWriter::copyStem(const QString& target)
{
    const QString any(RandomLength, QLatin1Char('X'));
    return markedName(target, any).chopped(mark().size() + RandomLength);
}

FileWriter::StaleCopies FileWriter::staleCopiesIn(const QString& folder)
{
    StaleCopies copies;
#ifdef Q_OS_UNIX
    const QString pattern = QLatin1Char('*') + mark() + QString(RandomLength, QLatin1Char('?'));
    const QStringList names = QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    for (const QString& name : names) {
        const QString stem = stemOfCopy(name);
        if (!stem.isEmpty())
            copies[stem].append(name);
    }
#else
    // The platform's save file names its copies itself, without the mark: none of them can be told
    // from a teacher's file.
    Q_UNUSED(folder);
#endif
    return copies;
}

namespace {
// The test's answer for this step of a write: 0 when the step is to run as it is.
int faultAt(const QString& path, FileWriter::Step step)
{
    return FileWriter::FaultSeam::isSet() ? FileWriter::FaultSeam::answer({path, step}) : 0;
}

// The reason of a failed step: the system's error number where the step left one, else the
// file's own error text, else the step's own description. Never the toolkit's "Unknown error".
QString reasonOf(int systemError, const QFileDevice& file, const QString& fallback)
{
    if (systemError > 0)
        return FileWriter::reason(systemError);
    const QString own = file.errorString();
    if (file.error() != QFileDevice::NoError && !own.isEmpty() &&
        !own.startsWith(QLatin1String("Unknown error")))
        return own;
    return fallback;
}

// Brings the file's bytes onto the disk before it may replace the target; false with the error
// number when the disk did not take them.
bool syncFile(QFileDevice& file, int* systemError)
{
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd < 0) {
        *systemError = EBADF;
        return false;
    }
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return true;
    *systemError = errno;
    // A file that cannot be synced at all (a special file system) has nothing more to do.
    return *systemError == EINVAL || *systemError == ENOTSUP;
#else
    // The platform's save file flushes its buffers to the disk itself when it commits.
    Q_UNUSED(file);
    *systemError = 0;
    return true;
#endif
}
} // namespace

namespace {
#ifdef Q_OS_UNIX
// The target's replacement, written beside it as markedName(<name>, XXXXXX) and renamed over it
// when whole, as the toolkit's save file does; unlike that one it carries the program's mark, so
// that a start removes the copy of a cut-off write and nothing else, and it leaves the sync of the
// bytes to the writer, which checks it, instead of syncing them a second time, unchecked, before
// the rename: every disk sync a write makes is one a teacher waits for.
class ReplacementFile : public QFile
{
public:
    explicit ReplacementFile(const QString& target) : m_target(finalTarget(target)) {}
    ~ReplacementFile() override { cancelWriting(); }

    // Creates the replacement, only for the writer where the target exists, which then gets the
    // target's permissions, as a new file's for a new target.
    bool open(OpenMode mode) override
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        struct stat existing;
        const bool exists = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
        const QString targetName = QFileInfo(m_target).fileName();
        const QString folder = m_target.left(m_target.size() - targetName.size());
        for (int attempt = 0; attempt < 100; ++attempt) {
            QString random;
            // Any free name will do; the toolkit's own generator is safe in every thread.
            for (int i = 0; i < RandomLength; ++i)
                random += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
            const QString name = folder + FileWriter::markedName(targetName, random);
            const QByteArray encoded = QFile::encodeName(name);
            const int fd =
                ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                return false;
            }
            // As the toolkit's save file: permissions that cannot be copied do not stop the write.
            if (exists)
                ::fchmod(fd, existing.st_mode & 07777);
            m_temp = name;
            if (!QFile::open(fd, mode, AutoCloseHandle)) {
                const int why = errno;
                ::close(fd);
                ::unlink(encoded.constData());
                m_temp.clear();
                errno = why;
                return false;
            }
            return true;
        }
        errno = EEXIST;
        return false;
    }

    // The rename over the target; false with errno when the target was not replaced, and the
    // replacement is gone.
    bool commit()
    {
        if (m_temp.isEmpty())
            return false;
        close();
        if (error() != NoError) {
            cancelWriting();
            return false;
        }
        errno = 0;
        if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
            const int why = errno;
            cancelWriting();
            errno = why;
            return false;
        }
        m_temp.clear();
        return true;
    }

    void cancelWriting()
    {
        if (m_temp.isEmpty())
            return;
        close();
        ::unlink(QFile::encodeName(m_temp).constData());
        m_temp.clear();
    }

private:
    // A link is written through: the file it names is replaced, the link stays.
    static QString finalTarget(const QString& path)
    {
        QFileInfo info(path);
        int depth = 128;
        while (--depth && info.isSymLink())
            info.setFile(info.symLinkTarget());
        return depth > 0 ? info.filePath() : path;
    }

    QString m_target;
    // The replacement while it is being written; empty once renamed or removed.
    QString m_temp;
};
using TargetFile = ReplacementFile;
#else
using TargetFile = QSaveFile;
#endif
} // namespace

bool FileWriter::write(const QString& path, const QByteArray& data, QString* errorText)
{
    if (!writeFile(path, data, errorText, nullptr))
        return false;
    // The new file is in place and readable: a folder that cannot be synced costs its safety
    // against a power loss only, which is logged, not reported as a failed save.
    const QString folder = QFileInfo(path).absolutePath();
    if (!syncWrittenFolder(folder, nullptr))
        qCWarning(lcModel) << "folder not synced after writing:" << path;
    return true;
}

bool FileWriter::syncWrittenFolder(const QString& folder, QString* errorText)
{
    const int fault = faultAt(folder, Step::FolderSync);
    errno = 0;
    const bool synced = fault <= 0 && syncFolder(folder);
    if (!synced && errorText)
        *errorText = reason(fault > 0 ? fault : errno > 0 ? errno : EIO);
    if (g_folderSyncHook)
        g_folderSyncHook(folder, synced);
    return synced;
}

bool FileWriter::writeFile(const QString& path, const QByteArray& data, QString* errorText,
                           StaleCopies* staleCopies)
{
    const QFileInfo target(path);
    const QString stem = copyStem(target.fileName());
    removeCopies(target.absolutePath(),
                 staleCopies ? staleCopies->take(stem) : staleCopiesIn(target.absolutePath()).value(stem));
    TargetFile file(path);
    const auto fail = [&](const char* step, int systemError, const QString& fallback) {
        const QString why = reasonOf(systemError, file, fallback);
        if (errorText)
            *errorText = why;
        qCWarning(lcModel) << "file not written, step" << step << ":" << path << why;
        // The temporary copy goes; the target was not touched.
        file.cancelWriting();
        return false;
    };

    if (target.isDir())
        return fail("open", EISDIR, QString());
    int fault = faultAt(path, Step::Open);
    errno = 0;
    // Unbuffered: every write reaches the system at once, so that its error is its own.
    if (fault > 0 || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail("open", fault > 0 ? fault : errno,
                    QStringLiteral("Die Datei kann nicht angelegt werden"));

    fault = faultAt(path, Step::Write);
    const qint64 offered = fault == ShortWrite ? data.size() / 2 : data.size();
    errno = 0;
    // A disk that fills up takes part of the bytes without an error: only the count tells.
    if (fault > 0 || file.write(data.constData(), offered) != data.size())
        return fail("write", fault > 0 ? fault : errno,
                    QStringLiteral("Die Datei wurde nicht vollständig geschrieben"));

    fault = faultAt(path, Step::Flush);
    errno = 0;
    if (fault > 0 || !file.flush())
        return fail("flush", fault > 0 ? fault : errno,
                    QStringLiteral("Die Datei wurde nicht vollständig geschrieben"));

    fault = faultAt(path, Step::Sync);
    int syncError = 0;
    if (fault > 0 || !syncFile(file, &syncError))
        return fail("sync", fault > 0 ? fault : syncError,
                    QStringLiteral("Die Datei konnte nicht auf das Laufwerk geschrieben werden"));

    fault = faultAt(path, Step::Commit);
    if (fault > 0)
        return fail("commit", fault, QString());
    errno = 0;
    if (!file.commit()) {
        const QString why =
            reasonOf(errno, file, QStringLiteral("Die alte Datei konnte nicht ersetzt werden"));
        if (errorText)
            *errorText = why;
        qCWarning(lcModel) << "file not written, step commit:" << path << why;
        return false;
    }
    return true;
}

FileWriter::Batch::~Batch()
{
    if (!m_unsynced.isEmpty() && !commit())
        qCWarning(lcModel) << "folders of a batch of files not synced";
}

bool FileWriter::Batch::write(const QString& path, const QByteArray& data, QString* errorText)
{
    const QString folder = QFileInfo(path).absolutePath();
    auto copies = m_staleCopies.find(folder);
    // The folder is listed once for the batch: a key change writes a thousand notes into one.
    if (copies == m_staleCopies.end())
        copies = m_staleCopies.insert(folder, staleCopiesIn(folder));
    if (!writeFile(path, data, errorText, &copies.value()))
        return false;
    if (!m_unsynced.contains(folder))
        m_unsynced.append(folder);
    return true;
}

bool FileWriter::Batch::commit(QString* failedFolder, QString* errorText)
{
    bool all = true;
    for (const QString& folder : qAsConst(m_unsynced)) {
        QString why;
        if (syncWrittenFolder(folder, &why))
            continue;
        qCWarning(lcModel) << "folder of a batch of files not synced:" << folder << why;
        if (all) {
            if (failedFolder)
                *failedFolder = folder;
            if (errorText)
                *errorText = why;
        }
        all = false;
    }
    m_unsynced.clear();
    return all;
}

QString FileWriter::reason(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("Kein Speicherplatz");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Kein Speicherplatz (das Kontingent ist erschöpft)");
#endif
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß für das Laufwerk");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung");
    case EROFS:
        return QStringLiteral("Das Laufwerk ist schreibgeschützt");
    case EIO:
        return QStringLiteral("Ein- und Ausgabefehler des Laufwerks");
    case ENOENT:
        return QStringLiteral("Der Ordner oder die Datei ist nicht vorhanden");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    case EISDIR:
    case ENOTEMPTY:
        return QStringLiteral("An dieser Stelle liegt ein Ordner");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele offene Dateien");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    case EBUSY:
        return QStringLiteral("Die Datei ist in Benutzung");
    case ENOMEM:
        return QStringLiteral("Nicht genug Arbeitsspeicher");
    default:
        break;
    }
    const QString system = systemError > 0 ? qt_error_string(systemError) : QString();
    if (system.isEmpty() || system.startsWith(QLatin1String("Unknown error")))
        return QStringLiteral("Systemfehler Nr. %1").arg(systemError);
    return system;
}

bool FileWriter::read(const QString& path, QByteArray* bytes, QString* errorText)
{
    QFile source(path);
    errno = 0;
    if (!source.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = reasonOf(errno, source, QStringLiteral("Die Datei kann nicht geöffnet werden"));
        return false;
    }
    errno = 0;
    *bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = reasonOf(errno, source, QStringLiteral("Die Datei kann nicht gelesen werden"));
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
    // Control characters typed or imported into a value must not make the file unreadable.
    return DomWriter::write(document, indent, DomWriter::Target::PlainFile);
}
