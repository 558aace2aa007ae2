/*
 * Replaces autosave files together with a JSON stamp of SHA-256 digests, and later decides from
 * that stamp which of them hold newer data than the data files. write() puts out a stamp, then the
 * files, then a shorter stamp; examine() reads these back and checks them against the disk;
 * retie() renews a single entry. Paths, contents, base states and stamp entries belong together by
 * index alone, so the lists must share one order. No state is kept in memory between calls: the
 * caller passes the last stamp and base states in through Job and takes the new ones from Written.
 */
#include "model/AutosaveSet.h"

#include "model/FileWriter.h"
#include "model/ModelLogging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

const QString AutosaveSet::StampName = QStringLiteral("autosave.stamp");

namespace {
// fromBytes() accepts no other number, and a missing one reads as 0. Raising this makes stamps
// already on disk read as empty, so their autosave files are no longer offered.
constexpr int StampFormat = 1;

QJsonObject stateToJson(const AutosaveSet::FileState& state)
{
    // JSON numbers are doubles, exact up to 2^53. File sizes and milliseconds since the epoch stay
    // well below that, so sameEntry() still finds them equal after a round trip.
    return {{QStringLiteral("size"), double(state.size)},
            {QStringLiteral("modified"), double(state.modified)},
            {QStringLiteral("sha256"), QString::fromLatin1(state.digest.toHex())}};
}

AutosaveSet::FileState stateFromJson(const QJsonObject& object)
{
    AutosaveSet::FileState state;
    // A missing size becomes -1, which makes isKnown() false: a damaged entry matches no data file
    // instead of passing for an empty one.
    state.size = qint64(object.value(QStringLiteral("size")).toDouble(-1));
    state.modified = qint64(object.value(QStringLiteral("modified")).toDouble());
    state.digest = QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1());
    return state;
}

QJsonObject versionToJson(const AutosaveSet::Version& version)
{
    // The change is a full 64-bit number that a double could round, such as 2^53 + 1 to 2^53, so
    // it travels as a string.
    return {{QStringLiteral("sha256"), QString::fromLatin1(version.digest.toHex())},
            {QStringLiteral("size"), double(version.size)},
            {QStringLiteral("time"), version.time.toString(Qt::ISODateWithMs)},
            {QStringLiteral("change"), QString::number(version.change)}};
}

AutosaveSet::Version versionFromJson(const QJsonObject& object)
{
    AutosaveSet::Version version;
    version.digest = QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1());
    version.size = qint64(object.value(QStringLiteral("size")).toDouble(-1));
    version.time = QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    version.change = object.value(QStringLiteral("change")).toString().toULongLong();
    return version;
}
} // namespace

QString AutosaveSet::stampPathIn(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("backups/") + StampName);
}

QStringList AutosaveSet::autosavePathsIn(const QString& programFolder)
{
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("backups")));
    // Same order as dataFileNames(), since write() and examine() pair the two lists by position.
    return {folder.filePath(QStringLiteral("hauptdaten.bak")),
            folder.filePath(QStringLiteral("raumliste.bak")),
            folder.filePath(QStringLiteral("stundenplan.bak"))};
}

QStringList AutosaveSet::dataPathsIn(const QString& dataFolder)
{
    const QString base = dataFolder.endsWith(QLatin1Char('/')) || dataFolder.endsWith(QLatin1Char('\\'))
                             ? dataFolder
                             : dataFolder + QLatin1Char('/');
    QStringList paths;
    for (const QString& name : dataFileNames())
        paths.append(base + name);
    return paths;
}

const QStringList& AutosaveSet::dataFileNames()
{
    static const QStringList names{QStringLiteral("hauptdaten.xmld"), QStringLiteral("raumliste.xmlr"),
                                   QStringLiteral("stundenplan.xmlt")};
    return names;
}

AutosaveSet::FileState AutosaveSet::stateOf(const QString& path)
{
    FileState state;
    const QFileInfo info(path);
    // A folder of that name counts as no file too and leaves the size at -1.
    if (!info.isFile())
        return state;
    state.size = info.size();
    state.modified = info.lastModified().toMSecsSinceEpoch();
    return state;
}

bool AutosaveSet::addDigest(FileState* state, const QString& path)
{
    // Size and time are compared before the reading and again after it, so that the digest belongs
    // to exactly the file they describe. On false the state keeps the digest it had.
    if (state->size < 0 || !stateOf(path).sameEntry(*state))
        return false;
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return false;
    file.close();
    // Replaced while it was read: the digest is of a file that is gone.
    if (!stateOf(path).sameEntry(*state))
        return false;
    state->digest = hash.result();
    return true;
}

QByteArray AutosaveSet::digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray AutosaveSet::Stamp::toBytes(const QStringList& names) const
{
    QJsonArray files;
    for (int i = 0; i < entries.size(); ++i) {
        QJsonArray versions;
        for (const Version& version : entries.at(i).versions)
            versions.append(versionToJson(version));
        // The name is there for a human reader; fromBytes() ignores it and goes by position.
        files.append(QJsonObject{{QStringLiteral("name"), names.value(i)},
                                 {QStringLiteral("base"), stateToJson(entries.at(i).base)},
                                 {QStringLiteral("versions"), versions}});
    }
    const QJsonObject root{{QStringLiteral("stamp"), StampFormat}, {QStringLiteral("files"), files}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

AutosaveSet::Stamp AutosaveSet::Stamp::fromBytes(const QByteArray& bytes, int files)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    const QJsonArray list = root.value(QStringLiteral("files")).toArray();
    // Bytes that are no JSON give an empty root and end here too. The count must fit because
    // entries are matched by index: two entries for three data files could be tied to the wrong
    // ones.
    if (error.error != QJsonParseError::NoError ||
        root.value(QStringLiteral("stamp")).toInt() != StampFormat || list.size() != files)
        return {};
    Stamp stamp;
    for (const QJsonValue& value : list) {
        const QJsonObject file = value.toObject();
        Entry entry;
        entry.base = stateFromJson(file.value(QStringLiteral("base")).toObject());
        for (const QJsonValue& version : file.value(QStringLiteral("versions")).toArray())
            entry.versions.append(versionFromJson(version.toObject()));
        stamp.entries.append(entry);
    }
    return stamp;
}

AutosaveSet::Written AutosaveSet::write(const Job& job)
{
    Written out;
    const int files = job.autosavePaths.size();
    out.base = job.base;
    out.base.resize(files);
    out.stamp = job.previous;
    QStringList names;
    for (const QString& path : job.dataPaths)
        names.append(QFileInfo(path).fileName());
    for (int i = 0; i < files; ++i)
        if (!out.base.at(i).isKnown())
            addDigest(&out.base[i], job.dataPaths.at(i));

    // The stamp before the files: it names what each autosave file is now and what it is about to be.
    QVector<QByteArray> bytes(files);
    // The earlier versions are kept aside, because a file whose write fails is still one of them.
    QVector<QVector<Version>> before(files);
    QVector<bool> ready(files, false);
    Stamp transition;
    transition.entries.resize(files);
    for (int i = 0; i < files; ++i) {
        Entry& entry = transition.entries[i];
        entry.base = out.base.at(i);
        // Versions made from another state of the data file are no autosave of what is on disk now.
        if (i < job.previous.entries.size() && job.previous.entries.at(i).base.sameState(entry.base))
            before[i] = job.previous.entries.at(i).versions;
        entry.versions = before.at(i);
        QString error;
        bytes[i] = job.contents.at(i).bytes(&error);
        ready[i] = error.isEmpty();
        // Content that cannot be produced leaves its entry with the old versions; the other files
        // are still saved.
        if (!ready.at(i)) {
            out.failures.append({job.autosavePaths.at(i), error});
            continue;
        }
        entry.versions.append({digestOf(bytes.at(i)), bytes.at(i).size(), job.time, job.change});
        // The newest version stays at the end, which last() below relies on. A list A, B, C left
        // by runs whose closing stamp failed becomes B, C, D here.
        while (entry.versions.size() > MaxVersions)
            entry.versions.removeFirst();
    }
    QString error;
    if (!FileWriter::write(job.stampPath, transition.toBytes(names), &error)) {
        // Without it a new autosave file would be offered by no stamp: the old ones stay as they are.
        out.failures.append({job.stampPath, error});
        return out;
    }
    // This stamp is on disk from here on, and it remains the answer if the closing one fails.
    out.stamp = transition;

    Stamp final = transition;
    for (int i = 0; i < files; ++i) {
        if (!ready.at(i))
            continue;
        if (FileWriter::write(job.autosavePaths.at(i), bytes.at(i), &error)) {
            // The file is now the new version for certain, so a list A, B shrinks to B.
            final.entries[i].versions = {transition.entries.at(i).versions.last()};
        } else {
            // A write that failed leaves the file that was there.
            out.failures.append({job.autosavePaths.at(i), error});
            final.entries[i].versions = before.at(i);
        }
    }
    // The stamp before names the files as well: a failure here costs nothing but a longer list.
    if (FileWriter::write(job.stampPath, final.toBytes(names), &error))
        out.stamp = final;
    else
        qCWarning(lcModel) << "autosave stamp not rewritten:" << error;
    return out;
}

AutosaveSet::Recovery AutosaveSet::examine(const QString& stampPath, const QStringList& autosavePaths,
                                           const QStringList& dataPaths)
{
    const int files = dataPaths.size();
    Recovery recovery;
    recovery.fromAutosave.fill(false, files);
    for (const QString& path : dataPaths)
        recovery.base.append(stateOf(path));
    QByteArray bytes;
    // A return from here on without a usable stamp leaves fromAutosave all false. The base states
    // have no digests yet; write() looks up those still missing in its job.
    if (!QFileInfo(stampPath).isFile() || !FileWriter::read(stampPath, &bytes))
        return recovery;
    const Stamp stamp = Stamp::fromBytes(bytes, files);
    if (stamp.isEmpty()) {
        qCWarning(lcModel) << "autosave stamp not readable:" << stampPath;
        return recovery;
    }
    recovery.stamp.entries.resize(files);
    for (int i = 0; i < files; ++i) {
        const Entry& entry = stamp.entries.at(i);
        recovery.stamp.entries[i].base = entry.base;
        // Which version the autosave file is, if any the stamp names.
        FileState autosave = stateOf(autosavePaths.value(i));
        // Sizes first, to spare reading and hashing a file that fits no version. A missing file
        // has size -1 and is turned away by addDigest() at the latest.
        const bool sizeNamed = std::any_of(entry.versions.cbegin(), entry.versions.cend(),
                                           [&](const Version& v) { return v.size == autosave.size; });
        if (!sizeNamed || !addDigest(&autosave, autosavePaths.at(i)))
            continue;
        const auto version = std::find_if(entry.versions.cbegin(), entry.versions.cend(),
                                          [&](const Version& v) { return v.digest == autosave.digest; });
        if (version == entry.versions.cend())
            continue;
        // Recorded even if the file is not offered below, so that a write() given this stamp as
        // its previous one knows which version it replaces.
        recovery.stamp.entries[i].versions = {*version};
        // Newer than the data file only while that is what the autosave was made from.
        FileState& disk = recovery.base[i];
        // The order matters: size and time rule out a replaced data file before it is read, and
        // addDigest() must fill in disk before sameState() compares digests. With a base of 500
        // bytes at time 1000 and a disk file of 500 bytes at time 2000, sameEntry() already fails.
        // Equal digests of autosave and data file mean there is nothing to recover.
        if (!entry.base.isKnown() || !disk.sameEntry(entry.base) || !addDigest(&disk, dataPaths.at(i)) ||
            !disk.sameState(entry.base) || version->digest == disk.digest)
            continue;
        recovery.fromAutosave[i] = true;
        if (!recovery.time.isValid() || version->time > recovery.time)
            recovery.time = version->time;
    }
    return recovery;
}

bool AutosaveSet::retie(const QString& stampPath, const QStringList& dataPaths, int index,
                        const QString& autosavePath, const Version& version, QString* error)
{
    QByteArray bytes;
    QString why;
    Stamp stamp;
    if (FileWriter::read(stampPath, &bytes, &why))
        stamp = Stamp::fromBytes(bytes, dataPaths.size());
    QByteArray autosave;
    // value() gives an empty path for an index out of range, so the check below can still answer
    // it with an error.
    FileState base = stateOf(dataPaths.value(index));
    if (stamp.isEmpty() || index < 0 || index >= stamp.entries.size()) {
        why = QStringLiteral("Die Sicherung hat keinen lesbaren Stempel");
    } else if (!addDigest(&base, dataPaths.at(index))) {
        why = QStringLiteral("Die Datendatei kann nicht gelesen werden");
    } else if (FileWriter::read(autosavePath, &autosave, &why)) {
        // Digest and size come anew from the bytes on disk, time and change from the version
        // passed in. The other entries go back as they were read.
        Entry& entry = stamp.entries[index];
        entry.base = base;
        entry.versions = {{digestOf(autosave), autosave.size(), version.time, version.change}};
        QStringList names;
        for (const QString& path : dataPaths)
            names.append(QFileInfo(path).fileName());
        if (FileWriter::write(stampPath, stamp.toBytes(names), &why))
            return true;
    }
    if (error)
        *error = why;
    qCWarning(lcModel) << "autosave stamp not tied to the rewritten files:" << why;
    return false;
}

bool AutosaveSet::removeStamp(const QString& stampPath)
{
    // A stamp that is not there counts as removed.
    return !QFileInfo::exists(stampPath) || QFile::remove(stampPath);
}

bool AutosaveSet::retire(const QString& stampPath, const QStringList& autosavePaths)
{
    bool removed = removeStamp(stampPath);
    // The removal stands left of the && so that it is tried for each file, even after an earlier
    // one failed.
    for (const QString& path : autosavePaths)
        removed = (!QFileInfo::exists(path) || QFile::remove(path)) && removed;
    return removed;
}
