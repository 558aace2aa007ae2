#include "model/BackupSets.h"

#include "model/AutosaveSet.h"
#include "model/Clock.h"
#include "model/FileWriter.h"
#include "model/KeyChange.h"
#include "model/ModelLogging.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cerrno>

const QString BackupSets::MarkName = QStringLiteral("vollstaendig.txt");
const QString BackupSets::FormatName = QStringLiteral("sicherungssaetze.txt");
const QString BackupSets::NotesSuffix = QStringLiteral(".texte");
const QString BackupSets::PhotosSuffix = QStringLiteral(".bilder");

namespace {
const QByteArray MarkText = QByteArrayLiteral("Diese Sicherung wurde vollständig geschrieben.\n");
// The mark's line that says when the set's data were saved.
const QByteArray SavedLine = QByteArrayLiteral("Daten gesichert: ");
const QString SavedFormat = QStringLiteral("yyyyMMdd-hhmmss");
const QByteArray FormatText =
    QByteArrayLiteral("Jede vollständig geschriebene Sicherung in diesem Ordner hat eine Datei "
                      "\"<Datum>-<Uhrzeit>-vollstaendig.txt\". Eine Sicherung ohne sie wurde beim Schreiben "
                      "unterbrochen und wird nicht zum Einspielen angeboten.\n");
// The line of the format file that names the first set with a mark; older sets are whole by the
// earlier rule, their three data files.
const QByteArray SinceLine = QByteArrayLiteral("Seit: ");
const QByteArray SinceText =
    QByteArrayLiteral("Sicherungen, die älter sind als die erste mit dieser Datei, gelten wie bisher als "
                      "vollständig, wenn sie ihre drei Datendateien haben. Die erste Sicherung mit ihr:\n");
// Before any stamp: every set is one with marks.
const QString Always = QStringLiteral("00000000-000000-");

QByteArray formatBytes(const QString& since)
{
    return FormatText + SinceText + SinceLine + since.toLatin1() + '\n';
}

// The first set with a mark as the format file names it; empty when it names none.
QString recordedSince(const QByteArray& bytes)
{
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.startsWith(SinceLine))
            continue;
        const QString since = QString::fromLatin1(line.mid(SinceLine.size()).trimmed());
        if (BackupSets::isStamp(QStringRef(&since)))
            return since;
    }
    return QString();
}

// The files of a folder and its subfolders, by their paths relative to it, in name order.
QStringList filesBelow(const QString& folder)
{
    QStringList names;
    const QDir root(folder);
    if (!root.exists())
        return names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(root.relativeFilePath(it.next()));
    std::sort(names.begin(), names.end());
    return names;
}

bool sameBytes(QFile* a, QFile* b)
{
    constexpr qint64 Chunk = 1 << 16;
    while (!a->atEnd()) {
        const QByteArray left = a->read(Chunk);
        if (left.isEmpty() || left != b->read(left.size()))
            return false;
    }
    return b->atEnd() && a->error() == QFileDevice::NoError && b->error() == QFileDevice::NoError;
}

void addFailure(QVector<BackupSets::Failure>* failures, const QString& path, const QString& reason)
{
    if (failures)
        failures->append({path, reason});
}

// The test's answer for the removal of path: 0 when it is to run as it is.
int removalFault(const QString& path)
{
    return BackupSets::RemovalSeam::isSet() ? BackupSets::RemovalSeam::answer(path) : 0;
}

// Removes a file or a link (never what it leads to); true when it is gone.
bool removeEntry(const QString& path, QVector<BackupSets::Failure>* failures)
{
    if (const int fault = removalFault(path)) {
        addFailure(failures, path, FileWriter::reason(fault));
        return false;
    }
    QFile file(path);
    errno = 0;
    if (file.remove())
        return true;
    const int error = errno;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    addFailure(failures, path, error != 0 ? FileWriter::reason(error) : file.errorString());
    return false;
}

// Removes a folder with everything in it; a link in it is removed, never followed.
bool removeTree(const QString& path, QVector<BackupSets::Failure>* failures)
{
    bool removed = true;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            removed = removeTree(entry.filePath(), failures) && removed;
        else
            removed = removeEntry(entry.filePath(), failures) && removed;
    }
    if (!removed)
        return false;
    if (const int fault = removalFault(path)) {
        addFailure(failures, path, FileWriter::reason(fault));
        return false;
    }
    if (!QDir().rmdir(path)) {
        addFailure(failures, path, QStringLiteral("Der Ordner kann nicht entfernt werden"));
        return false;
    }
    return true;
}

const QString StampFormat = QStringLiteral("yyyyMMdd-hhmmss-");

// Moments here are a stamp's date and time as they are written, without a time zone, so that a
// second after another is the next stamp whatever daylight saving does.
QDateTime fieldsOf(const QDate& date, const QTime& time = QTime(0, 0))
{
    return QDateTime(date, time, Qt::UTC);
}

// The first moment whose stamp sorts after stamp (or is stamp, with orAt), also where stamp names
// no date or time (a name of someone else's); invalid where none is left.
QDateTime firstMomentAfter(const QString& stamp, bool orAt)
{
    const auto number = [&stamp](int from, int length) { return stamp.midRef(from, length).toInt(); };
    const int year = number(0, 4);
    const int month = number(4, 2);
    const int day = number(6, 2);
    const int hour = number(9, 2);
    const int minute = number(11, 2);
    const int second = number(13, 2);
    if (year == 0)
        return fieldsOf(QDate(1, 1, 1));
    if (month == 0)
        return fieldsOf(QDate(year, 1, 1));
    if (month > 12)
        return fieldsOf(QDate(year + 1, 1, 1));
    const QDate first(year, month, 1);
    if (day == 0)
        return fieldsOf(first);
    if (day > first.daysInMonth())
        return fieldsOf(first.addMonths(1));
    const QDate date(year, month, day);
    if (hour > 23)
        return fieldsOf(date.addDays(1));
    if (minute > 59)
        return fieldsOf(date, QTime(hour, 0)).addSecs(3600);
    if (second > 59)
        return fieldsOf(date, QTime(hour, minute)).addSecs(60);
    const QDateTime moment = fieldsOf(date, QTime(hour, minute, second));
    return orAt ? moment : moment.addSecs(1);
}

// Whether the moment is one of local time: a stamp is read back as a local date and time (the time
// shown for a set without a record, and by earlier versions), which a second that daylight saving
// skips is not.
bool isLocalMoment(const QDateTime& fields)
{
    const QDateTime local(fields.date(), fields.time(), Qt::LocalTime);
    return local.isValid() && local.date() == fields.date() && local.time() == fields.time();
}
} // namespace

BackupSets::BackupSets(const QString& programFolder)
    : m_folder(QDir(programFolder).filePath(QStringLiteral("backups")) + QLatin1Char('/'))
{
}

const QStringList& BackupSets::ownNames()
{
    // The mark first: a set is removed in this order, and one cut off on the way is never whole.
    static const QStringList names =
        QStringList{MarkName} + AutosaveSet::dataFileNames() + QStringList{NotesSuffix, PhotosSuffix};
    return names;
}

bool BackupSets::isStamp(const QStringRef& text)
{
    if (text.size() != StampLength)
        return false;
    for (int i = 0; i < StampLength; ++i) {
        const ushort c = text.at(i).unicode();
        const bool hyphen = i == 8 || i == StampLength - 1;
        if (hyphen ? c != '-' : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

bool BackupSets::isSetEntry(const QString& name, QString* stamp)
{
    if (name.size() <= StampLength || !isStamp(name.leftRef(StampLength)) ||
        !ownNames().contains(name.mid(StampLength)))
        return false;
    if (stamp)
        *stamp = name.left(StampLength);
    return true;
}

QString BackupSets::marksSince() const
{
    const QString path = m_folder + FormatName;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QString();
    QByteArray bytes;
    if (FileWriter::read(path, &bytes)) {
        const QString since = recordedSince(bytes);
        if (!since.isEmpty())
            return since;
    }
    // The last version without this line wrote the file right before the first set with a mark.
    const QDateTime written = info.lastModified();
    if (!written.isValid())
        return Always;
    return MySchedModel::formatDateTime(written, StampFormat);
}

QVector<BackupSets::Set> BackupSets::sets() const
{
    QVector<Set> found;
    const QDir dir(m_folder);
    if (!dir.exists())
        return found;
    QMap<QString, QSet<QString>> entries;
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QString stamp;
        if (isSetEntry(name, &stamp))
            entries[stamp].insert(name.mid(StampLength));
    }
    const QString since = entries.isEmpty() ? QString() : marksSince();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString& stamp = it.key();
        const bool files = std::all_of(AutosaveSet::dataFileNames().cbegin(), AutosaveSet::dataFileNames().cend(),
                                       [&](const QString& name) {
                                           return it.value().contains(name) &&
                                                  QFileInfo(m_folder + stamp + name).isFile();
                                       });
        const bool earlier = since.isEmpty() || stamp < since;
        found.append({stamp, files && (earlier || QFileInfo(m_folder + stamp + MarkName).isFile())});
    }
    return found;
}

QStringList BackupSets::wholeStamps() const
{
    QStringList stamps;
    for (const Set& set : sets())
        if (set.whole)
            stamps.append(set.stamp);
    return stamps;
}

bool BackupSets::isWhole(const QString& stamp) const
{
    return wholeStamps().contains(stamp);
}

QDateTime BackupSets::dataSavedAt(const QString& stamp) const
{
    QByteArray bytes;
    const QString mark = m_folder + stamp + MarkName;
    if (QFileInfo(mark).isFile() && FileWriter::read(mark, &bytes)) {
        for (const QByteArray& line : bytes.split('\n')) {
            if (!line.startsWith(SavedLine))
                continue;
            const QDateTime saved =
                QDateTime::fromString(QString::fromLatin1(line.mid(SavedLine.size()).trimmed()), SavedFormat);
            if (saved.isValid())
                return saved;
        }
    }
    // The date and time the stamp names, as a local time; invalid where it names none.
    return QDateTime::fromString(stamp, StampFormat);
}

QString BackupSets::newStamp(const QDateTime& now) const
{
    const QDir dir(m_folder);
    const QStringList entries =
        dir.exists() ? dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                     : QStringList();
    QString newest;
    for (const QString& name : entries) {
        QString stamp;
        if (isSetEntry(name, &stamp) && stamp > newest)
            newest = stamp;
    }
    const QTime time = now.time();
    const QDateTime clock = fieldsOf(now.date(), QTime(time.hour(), time.minute(), time.second()));
    QDateTime from = clock;
    const auto notBefore = [&from](const QDateTime& bound) {
        if (bound.isValid() && bound > from)
            from = bound;
    };
    if (!newest.isEmpty())
        notBefore(firstMomentAfter(newest, false));
    // A set of this version older than the first set with a mark would count by the earlier rule.
    const QString since = marksSince();
    if (!since.isEmpty())
        notBefore(firstMomentAfter(since, true));
    const auto isFree = [&entries](const QString& stamp) {
        return std::none_of(entries.cbegin(), entries.cend(),
                            [&stamp](const QString& name) { return name.startsWith(stamp); });
    };
    for (QDateTime moment = from;; moment = moment.addSecs(1)) {
        const QString stamp = MySchedModel::formatDateTime(moment, StampFormat);
        if (!isStamp(QStringRef(&stamp)))
            break;
        if (isLocalMoment(moment) && isFree(stamp))
            return stamp;
    }
    // Only where a set is stamped at the end of the year 9999: the clock's second, still one that
    // replaces nothing.
    qCWarning(lcModel) << "no backup stamp after the newest set; the clock's second is taken";
    for (QDateTime moment = clock;; moment = moment.addSecs(1)) {
        const QString stamp = MySchedModel::formatDateTime(moment, StampFormat);
        if (isFree(stamp))
            return stamp;
    }
}

bool BackupSets::prepare(const QString& stamp, QString* errorText) const
{
    if (!QDir().mkpath(m_folder)) {
        if (errorText)
            *errorText = QStringLiteral("Der Ordner kann nicht angelegt werden");
        return false;
    }
    const QString path = m_folder + FormatName;
    if (QFileInfo(path).isFile()) {
        // A format file of the last version names no first set: it is named now, from the file's
        // age, so that a copy of the folder that gives it another age changes nothing.
        QByteArray bytes;
        if (FileWriter::read(path, &bytes) && recordedSince(bytes).isEmpty() &&
            !FileWriter::write(path, formatBytes(marksSince()), nullptr))
            qCWarning(lcModel) << "first set with a mark not recorded in the backup folder";
        return true;
    }
    // The sets of earlier versions, whole by their rule, keep their place once marks count.
    for (const QString& whole : wholeStamps()) {
        if (!QFileInfo::exists(m_folder + whole + MarkName) && !markWhole(whole, errorText))
            return false;
    }
    if (FileWriter::write(path, formatBytes(stamp), errorText))
        return true;
    qCWarning(lcModel) << "backup folder not prepared for marked sets";
    return false;
}

bool BackupSets::markWhole(const QString& stamp, QString* errorText, const QDateTime& dataSaved) const
{
    const QByteArray text =
        dataSaved.isValid()
            ? MarkText + SavedLine +
                  MySchedModel::formatDateTime(dataSaved.toLocalTime(), SavedFormat).toLatin1() + '\n'
            : MarkText;
    if (FileWriter::write(m_folder + stamp + MarkName, text, errorText))
        return true;
    qCWarning(lcModel) << "backup set not marked whole:" << stamp;
    return false;
}

BackupSets::Written BackupSets::write(const Content& content) const
{
    Written written;
    const QString prefix = m_folder + content.stamp;
    // When the data were saved, before anything is copied: the newest of the files, or now for
    // data taken from the stores, which are not saved yet.
    QDateTime dataSaved;
    for (const Content::DataFile& file : content.dataFiles) {
        const QDateTime saved = file.source.isEmpty() ? Clock::now() : QFileInfo(file.source).lastModified();
        if (saved.isValid() && (!dataSaved.isValid() || saved > dataSaved))
            dataSaved = saved;
    }
    QString error;
    bool complete = prepare(content.stamp, &error);
    if (!complete)
        written.failures.append({m_folder, error});
    for (const Content::Folder& each : content.folders)
        complete = copyFolder(each.source, prefix + each.suffix, true, false, &written.failures) && complete;
    for (const Content::DataFile& file : content.dataFiles) {
        const QString target = prefix + file.name;
        error.clear();
        if (file.source.isEmpty()) {
            const QByteArray bytes = file.content.bytes(&error);
            if (error.isEmpty() && FileWriter::write(target, bytes, &error))
                continue;
        } else if (!QFileInfo(file.source).isFile()) {
            // A data file that is not there leaves nothing to keep; the set stays cut.
            qCWarning(lcModel) << "no data file to back up:" << file.name;
            complete = false;
            continue;
        } else if (copyFileKeepingPermissions(file.source, target, &error)) {
            continue;
        }
        qCWarning(lcModel) << "backup copy not made:" << file.name << error;
        written.failures.append({target, error});
        complete = false;
    }
    if (!complete)
        return written;
    written.whole = markWhole(content.stamp, &error, dataSaved);
    if (!written.whole)
        written.failures.append({prefix + MarkName, error});
    return written;
}

BackupSets::Rotated BackupSets::rotate(int maximum, const QString& protectedStamp) const
{
    Rotated rotated;
    if (maximum < 1)
        return rotated;
    const QVector<Set> all = sets();
    const int excess = all.size() - maximum;
    if (excess <= 0)
        return rotated;
    // The oldest first, the cut ones before all whole ones.
    QStringList order;
    for (const Set& set : all)
        if (!set.whole)
            order.append(set.stamp);
    for (const Set& set : all)
        if (set.whole && set.stamp != protectedStamp)
            order.append(set.stamp);
    for (const QString& stamp : order.mid(0, excess)) {
        if (remove(stamp, &rotated.failures)) {
            rotated.removed.append(stamp);
        } else {
            qCWarning(lcModel) << "backup set not removed completely:" << stamp;
            rotated.partly.append(stamp);
        }
    }
    return rotated;
}

bool BackupSets::remove(const QString& stamp, QVector<Failure>* failures) const
{
    if (!isStamp(QStringRef(&stamp)))
        return false;
    bool removed = true;
    for (const QString& name : ownNames()) {
        const QString path = m_folder + stamp + name;
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            removed = removeTree(path, failures) && removed;
        else if (info.exists() || info.isSymLink())
            removed = removeEntry(path, failures) && removed;
    }
    return removed;
}

bool BackupSets::newestHolds(const QString& dataFolder, bool notes, bool photos, quint64 key) const
{
    const QStringList stamps = wholeStamps();
    if (stamps.isEmpty())
        return false;
    const QString set = m_folder + stamps.last();
    const QString data = QDir(dataFolder).path() + QLatin1Char('/');
    for (const QString& name : AutosaveSet::dataFileNames())
        if (!sameContent(data + name, set + name, key))
            return false;
    return (!notes ||
            sameFolderContent(data + QStringLiteral("texte"), set + QStringLiteral(".texte"), key)) &&
           (!photos ||
            sameFolderContent(data + QStringLiteral("bilder"), set + QStringLiteral(".bilder"), key));
}

bool BackupSets::sameContent(const QString& a, const QString& b, quint64 key)
{
    QFile left(a);
    QFile right(b);
    if (!QFileInfo(a).isFile() || !QFileInfo(b).isFile() || !left.open(QIODevice::ReadOnly) ||
        !right.open(QIODevice::ReadOnly))
        return false;
    // The cipher text of a text has the text's length whatever its random first byte: another
    // length is another text.
    if (left.size() != right.size())
        return false;
    if (sameBytes(&left, &right))
        return true;
    if (key == 0 || !left.seek(0) || !right.seek(0))
        return false;
    const QByteArray leftBytes = left.readAll();
    const QByteArray rightBytes = right.readAll();
    QByteArray leftText;
    QByteArray rightText;
    return MyModel::looksEnciphered(leftBytes) && MyModel::looksEnciphered(rightBytes) &&
           KeyChange::decipher(leftBytes, key, &leftText) &&
           KeyChange::decipher(rightBytes, key, &rightText) && leftText == rightText;
}

bool BackupSets::sameFolderContent(const QString& a, const QString& b, quint64 key)
{
    const QStringList names = filesBelow(a);
    if (names != filesBelow(b))
        return false;
    const QDir left(a);
    const QDir right(b);
    return std::all_of(names.cbegin(), names.cend(), [&](const QString& name) {
        return sameContent(left.filePath(name), right.filePath(name), key);
    });
}

bool BackupSets::copyFileKeepingPermissions(const QString& from, const QString& to, QString* errorText)
{
    // Read before the copy: the source may be replaced meanwhile.
    const QDateTime modified = QFileInfo(from).lastModified();
    if (!FileWriter::copy(from, to, errorText))
        return false;
    QFile::setPermissions(to, QFile::permissions(from) | QFile::ReadOwner | QFile::WriteOwner |
                                  QFile::ReadUser | QFile::WriteUser);
    QString error;
    if (modified.isValid() && !setModificationTime(to, modified, &error))
        qCWarning(lcModel) << "copy without its source's modification time:" << error;
    return true;
}

bool BackupSets::setModificationTime(const QString& path, const QDateTime& when, QString* errorText)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.setFileTime(when, QFileDevice::FileModificationTime))
        return true;
    if (errorText)
        *errorText = file.errorString();
    return false;
}

bool BackupSets::copyFolder(const QString& source, const QString& target, bool setPermissions, bool overwrite,
                            QVector<Failure>* failures, QString* log)
{
    const auto trace = [log](const QString& line) {
        if (log)
            log->append(line + QLatin1Char('\n'));
    };
    if (!QDir().mkpath(target)) {
        trace(QStringLiteral("Ordner nicht erstellt: ") + target);
        addFailure(failures, target, QStringLiteral("Der Ordner kann nicht angelegt werden"));
        return false;
    }
    trace(QStringLiteral("Ordner erstellt: ") + target);
    bool success = true;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::DirsFirst | QDir::Name);
    trace(QString::number(entries.size()) + QStringLiteral(" Einträge in ") + source);
    for (const QFileInfo& entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            // A folder that failed is not made good by the next one that worked.
            success = copyFolder(entry.filePath(), to, setPermissions, overwrite, failures, log) && success;
            continue;
        }
        const bool present = QFileInfo::exists(to);
        QString error = QStringLiteral("Die Datei ist schon vorhanden");
        // Each copy arrives whole or not at all; with overwrite it replaces the file in one step.
        const bool copied = (!present || overwrite) &&
                            (setPermissions ? copyFileKeepingPermissions(entry.filePath(), to, &error)
                                            : FileWriter::copy(entry.filePath(), to, &error));
        trace(entry.filePath() + QStringLiteral(" -> Erfolg: ") +
              (copied ? (present ? QStringLiteral("ja, überschrieben") : QStringLiteral("ja"))
                      : QStringLiteral("nein")));
        if (!copied)
            addFailure(failures, to, error);
        success = success && copied;
    }
    return success;
}
