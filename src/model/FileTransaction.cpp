/*
 * Changes a set of files as one unit, using renames and a JSON note on the disk that records how
 * far the work has come. Queued changes become the note's entries in prepare(), which also stages
 * the new contents; apply() swaps them in through forward() and falls back to undo(); finish()
 * clears up. After a cut-off, pending() reads the note and resume() picks forward() or undo() by
 * its phase. Those two judge each file by the note and by which copies lie beside it, not by
 * progress kept in memory, so they can run again on the same note.
 */
#include "model/FileTransaction.h"

#include "model/FilePaths.h"
#include "model/FileWriter.h"
#include "model/ModelLogging.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cerrno>

const QString FileTransaction::NoteName = QStringLiteral("vorgang.json");
// A copy's name is not simply the path plus this suffix: for a long file name markedName()
// shortens the front and adds a hash. Use newCopy() and oldCopy() to find a copy.
const QString FileTransaction::NewSuffix = QString::fromLatin1(FileWriter::Mark) + QLatin1String("neu");
const QString FileTransaction::OldSuffix = QString::fromLatin1(FileWriter::Mark) + QLatin1String("alt");
const QString FileTransaction::EarlierNewSuffix = QStringLiteral(".neu");
const QString FileTransaction::EarlierOldSuffix = QStringLiteral(".alt");

namespace {
// 2: the copies carry the program's mark; 1: a note of an earlier version, "<name>.neu"/".alt".
constexpr int NoteFormat = 2;
constexpr int EarlierNoteFormat = 1;

// These words are stored in the note and compared again in pending(). Changing one makes notes
// already on a disk count as invalid.
const char* kindId(FileTransaction::Kind kind)
{
    switch (kind) {
    case FileTransaction::Kind::KeyChange:
        return "schluesselwechsel";
    case FileTransaction::Kind::Restore:
        return "backup";
    case FileTransaction::Kind::NewPeriod:
        return "neuer-zeitraum";
    }
    return "";
}

// exists() follows a link and is false when its target is missing; the second test still finds the
// link itself, which occupies the name all the same.
bool there(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// The copy "what" beside path, as the note names its copies.
QString copyOf(const FileTransaction::Note& note, const QString& path, const QString& earlierSuffix,
               const QString& what)
{
    if (note.earlierCopies)
        return path + earlierSuffix;
    // Only the file name is marked; the folder part stays as it was spelled. "/d/a.xml" splits
    // into "/d/" and "a.xml", and the new copy becomes "/d/a.xml.~tafelkompass-neu".
    const QString name = QFileInfo(path).fileName();
    return path.left(path.size() - name.size()) + FileWriter::markedName(name, what);
}

// pending() reads the same keys back, so the two must change together. A note with earlier copies
// keeps format 1, because reading it as 2 would make newCopy() and oldCopy() look for other names.
QByteArray noteBytes(const FileTransaction::Note& note)
{
    QJsonArray files;
    for (const FileTransaction::Entry& entry : note.entries)
        files.append(QJsonObject{{QStringLiteral("pfad"), entry.path},
                                 {QStringLiteral("entfernen"), entry.remove},
                                 {QStringLiteral("vorher"), entry.existed}});
    const QJsonObject root{{QStringLiteral("format"), note.earlierCopies ? EarlierNoteFormat : NoteFormat},
                           {QStringLiteral("vorgang"), QString::fromLatin1(kindId(note.kind))},
                           {QStringLiteral("datenordner"), note.dataFolder},
                           {QStringLiteral("phase"),
                            note.replacing ? QStringLiteral("ersetzen") : QStringLiteral("vorbereiten")},
                           {QStringLiteral("dateien"), files},
                           {QStringLiteral("angaben"), note.details}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The folders whose entries a step changed, each synced once, so that a power loss cannot undo
// the renames.
void syncFolders(const QSet<QString>& folders)
{
    for (const QString& folder : folders)
        if (!FileWriter::syncFolder(folder))
            qCWarning(lcModel) << "folder not synced after replacing files:" << folder;
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}
} // namespace

FileTransaction::FileTransaction(const QString& programFolder, Kind kind, const QString& dataFolder)
    : m_programFolder(programFolder)
{
    // An empty dataFolder would make the note invalid by isValid().
    m_note.kind = kind;
    m_note.dataFolder = dataFolder;
}

void FileTransaction::replace(const QString& path, const QByteArray& bytes)
{
    // existed is only a placeholder here; prepare() sets it from the disk. The empty source tells
    // prepare() to take the bytes as given.
    m_changes.append({{path, false, false}, bytes, QString()});
}

void FileTransaction::copy(const QString& path, const QString& source)
{
    // The source is read in prepare(), not now, so it has to stay in place until then.
    m_changes.append({{path, false, false}, QByteArray(), source});
}

void FileTransaction::remove(const QString& path)
{
    m_changes.append({{path, true, false}, QByteArray(), QString()});
}

// After prepare() has looked at the disk, removals of files that were not there are missing from
// this list.
QStringList FileTransaction::paths() const
{
    QStringList list;
    for (const Change& change : m_changes)
        list.append(change.entry.path);
    return list;
}

QString FileTransaction::notePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(NoteName);
}

// The write goes through a replacement renamed over the old note, so a cut-off leaves the earlier
// note or the new one, not a mixture. prepare() relies on this when it changes the phase.
bool FileTransaction::writeNote(const QString& programFolder, const Note& note, QString* error)
{
    return FileWriter::write(notePath(programFolder), noteBytes(note), error);
}

// There are three outcomes: no value without a note, an invalid note when it cannot be understood,
// and a valid one. dataFolder is filled in last, so each early return below leaves it empty and
// isValid() false.
std::optional<FileTransaction::Note> FileTransaction::pending(const QString& programFolder)
{
    const QString path = notePath(programFolder);
    if (!there(path))
        return std::nullopt;
    Note note;
    QByteArray bytes;
    if (!FileWriter::read(path, &bytes)) {
        qCWarning(lcModel) << "note of an unfinished operation not readable";
        return note;
    }
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    // Damaged JSON parses to an empty object, whose format reads as 0 and is turned away as
    // unknown.
    const int format = root.value(QStringLiteral("format")).toInt();
    if (format != NoteFormat && format != EarlierNoteFormat) {
        qCWarning(lcModel) << "note of an unfinished operation in an unknown form";
        return note;
    }
    note.earlierCopies = format == EarlierNoteFormat;
    const QString kind = root.value(QStringLiteral("vorgang")).toString();
    bool known = false;
    for (const Kind candidate : {Kind::KeyChange, Kind::Restore, Kind::NewPeriod}) {
        if (kind == QLatin1String(kindId(candidate))) {
            note.kind = candidate;
            known = true;
        }
    }
    if (!known)
        return note;
    // Anything but "ersetzen", a missing phase included, counts as preparing and makes resume()
    // undo.
    note.replacing = root.value(QStringLiteral("phase")).toString() == QLatin1String("ersetzen");
    for (const QJsonValue& value : root.value(QStringLiteral("dateien")).toArray()) {
        const QJsonObject file = value.toObject();
        note.entries.append({file.value(QStringLiteral("pfad")).toString(),
                             file.value(QStringLiteral("entfernen")).toBool(),
                             file.value(QStringLiteral("vorher")).toBool()});
    }
    note.details = root.value(QStringLiteral("angaben")).toObject();
    note.dataFolder = root.value(QStringLiteral("datenordner")).toString();
    return note;
}

QString FileTransaction::newCopy(const Note& note, const QString& path)
{
    return copyOf(note, path, EarlierNewSuffix, QStringLiteral("neu"));
}

QString FileTransaction::oldCopy(const Note& note, const QString& path)
{
    return copyOf(note, path, EarlierOldSuffix, QStringLiteral("alt"));
}

bool FileTransaction::sameFolder(const QString& a, const QString& b)
{
    // samePath() calls two empty paths equal. Here an empty one matches nothing, so that an
    // invalid note, whose data folder is empty, is not taken for the note of some folder.
    return !a.isEmpty() && !b.isEmpty() && FilePaths::samePath(a, b);
}

QString FileTransaction::kindText(Kind kind)
{
    // Each text is a noun phrase with its article, as it is set into the sentence of
    // unfinishedText() as the subject.
    switch (kind) {
    case Kind::KeyChange:
        return QStringLiteral("der Wechsel des Verschlüsselungs-Keys");
    case Kind::Restore:
        return QStringLiteral("das Einspielen eines Backups");
    case Kind::NewPeriod:
        return QStringLiteral("der Beginn eines neuen Zeitraums");
    }
    return QString();
}

QString FileTransaction::unfinishedText(Kind kind, const QString& dataFolder)
{
    // The two-argument arg() fills both places in one pass, so a folder name that itself contains
    // "%2" is left as it is.
    return QStringLiteral(
               "Im Datenordner\n\n%1\n\nwurde %2 unterbrochen und ist noch nicht abgeschlossen. Das "
               "geschieht beim nächsten Start von Tafelkompass mit diesem Datenordner; bis dahin kann "
               "kein Key-Wechsel, kein Einspielen eines Backups und kein neuer Zeitraum beginnen.")
        .arg(QDir::toNativeSeparators(dataFolder), kindText(kind));
}

QString FileTransaction::noteFolder(const Note& note, const QString& programFolder)
{
    return note.isValid() ? note.dataFolder : programFolder;
}

QString FileTransaction::unfinishedText(const Note& note, const QString& programFolder)
{
    return unfinishedText(note.kind, noteFolder(note, programFolder));
}

QString FileTransaction::pathLines(const QStringList& paths)
{
    QStringList lines;
    for (const QString& path : paths)
        lines.append(QDir::toNativeSeparators(path));
    return lines.join(QLatin1Char('\n'));
}

// QDir::rename() does not replace an existing target, so each caller first makes sure that the
// name in "to" is free. The path is that of the data file and serves the test seam; from and to
// are what is renamed.
bool FileTransaction::step(const QString& path, Step kind, const QString& from, const QString& to,
                           QString* error)
{
    const int fault = FaultSeam::isSet() ? FaultSeam::answer({path, kind}) : 0;
    // Cleared so that a number left by an earlier call is not reported as the reason of this
    // rename.
    errno = 0;
    if (fault == 0 && QDir().rename(from, to))
        return true;
    // A positive answer of the seam is the error itself: ENOSPC yields "Kein Speicherplatz". A
    // negative one also stops the rename, but errno is still 0 then, so the general text is used.
    const int systemError = fault > 0 ? fault : errno;
    if (error)
        *error = systemError > 0 ? FileWriter::reason(systemError)
                                 : QStringLiteral("Die Datei konnte nicht umbenannt werden");
    qCWarning(lcModel) << "file not renamed:" << from << to << (error ? *error : QString());
    return false;
}

bool FileTransaction::removeCopy(const QString& path, const QString& copy, QString* error)
{
    // A copy that is already gone counts as removed, which lets clear() be repeated after a
    // cut-off.
    if (!there(copy))
        return true;
    const int fault = FaultSeam::isSet() ? FaultSeam::answer({path, Step::Clear}) : 0;
    errno = 0;
    const QFileInfo info(copy);
    // An entry to be removed may be a folder, so its moved-aside copy can be one too. isDir()
    // follows links; without the isSymLink() test a link to a folder would have the folder's
    // contents deleted instead of the link.
    const bool removed = fault == 0 && (info.isDir() && !info.isSymLink() ? QDir(copy).removeRecursively()
                                                                          : QFile::remove(copy));
    if (removed)
        return true;
    const int systemError = fault > 0 ? fault : errno;
    if (error)
        *error = systemError > 0 ? FileWriter::reason(systemError)
                                 : QStringLiteral("Die Datei konnte nicht entfernt werden");
    qCWarning(lcModel) << "copy not removed:" << copy;
    return false;
}

// Each file forward: moved aside, its new content moved in. Every state between is one a kill may
// leave, and each is taken up where it stands.
bool FileTransaction::forward(const Note& note, Failure* failure, int* moved, QSet<QString>* unsynced)
{
    bool complete = true;
    QSet<QString> folders;
    for (const Entry& entry : note.entries) {
        const QString& path = entry.path;
        const QString fresh = newCopy(note, path);
        const QString aside = oldCopy(note, path);
        QString error;
        bool ok = true;
        // A missing new copy means that the content was moved in already, so the entry needs no
        // further work and counts as complete.
        const bool staged = !entry.remove && there(fresh);
        // After a kill between the two renames, path is missing while the new copy is still there.
        // This block is then skipped, which keeps the file moved aside, and the move in below
        // follows directly.
        if ((entry.remove || staged) && there(path)) {
            // A copy moved aside by an earlier operation that was not cleared is no data.
            ok = removeCopy(path, aside, &error) && step(path, Step::Aside, path, aside, &error);
        }
        if (ok && staged) {
            ok = step(path, Step::MoveIn, fresh, path, &error);
            if (ok && moved)
                ++*moved;
        }
        folders.insert(folderOf(path));
        // The loop goes on past a failed file, but only the first failure is reported.
        if (!ok && complete && failure)
            *failure = {path, error};
        complete = complete && ok;
    }
    if (unsynced)
        *unsynced += folders;
    else
        syncFolders(folders);
    return complete;
}

// Puts the old contents back by two renames per file: the new content returns to its copy's name,
// then the file moved aside returns to path. Nothing is deleted here; clear() or dropNewCopies()
// removes the new copies afterwards.
bool FileTransaction::undo(const Note& note, Failure* failure, QStringList* stillNew)
{
    bool complete = true;
    QSet<QString> folders;
    // The last replaced first, and on past a file that cannot go back.
    for (int i = note.entries.size() - 1; i >= 0; --i) {
        const Entry& entry = note.entries.at(i);
        const QString& path = entry.path;
        const QString fresh = newCopy(note, path);
        const QString aside = oldCopy(note, path);
        QString error;
        bool ok = true;
        // Tells whether path holds the new content. If the file existed before and no moved-aside
        // copy lies beside it, path is still the untouched old file and must stay. With that copy
        // present, or for a file that did not exist before, path is the new content, as its staged
        // copy is gone.
        if (!entry.remove && !there(fresh) && there(path) && (there(aside) || !entry.existed))
            ok = step(path, Step::PutBack, path, fresh, &error);
        if (ok && entry.existed && there(aside) && !there(path)) {
            ok = step(path, Step::PutBack, aside, path, &error);
            // Rather the new content than no file at all.
            if (!ok && !entry.remove && there(fresh))
                QDir().rename(fresh, path);
        }
        // Judged by the disk rather than by ok, so an entry that was never begun counts as back
        // too. A file that existed must be at path with nothing left aside; one that did not must
        // be absent.
        const bool back = entry.existed ? there(path) && !there(aside) : !there(path);
        folders.insert(folderOf(path));
        if (!back) {
            if (complete && failure)
                *failure = {path, error};
            // The loop runs backwards, so prepending gives the list in the note's order.
            if (stillNew)
                stillNew->prepend(path);
            complete = false;
        }
    }
    syncFolders(folders);
    return complete;
}

bool FileTransaction::clear(const QString& programFolder, const Note& note, bool removeNote)
{
    bool cleared = true;
    QStringList staged;
    for (const Entry& entry : note.entries) {
        const QString fresh = newCopy(note, entry.path);
        // The call stands before "&& cleared" so that it runs even after an earlier failure; the
        // other way round, one stuck copy would leave all later ones lying.
        cleared = removeCopy(entry.path, oldCopy(note, entry.path), nullptr) && cleared;
        cleared = removeCopy(entry.path, fresh, nullptr) && cleared;
        staged.append(fresh);
    }
    // New contents whose writing was cut off.
    FileWriter::removeStaleCopies(staged);
    // Only once nothing is left that a start would have to take up.
    if (!cleared || !removeNote)
        return cleared;
    // A note that is already gone is as good as one removed.
    if (QFile::remove(notePath(programFolder)) || !there(notePath(programFolder)))
        return true;
    qCWarning(lcModel) << "note of a finished operation not removed";
    return false;
}

FileTransaction::Resumed FileTransaction::resume(const QString& programFolder, const Note& note)
{
    Resumed resumed;
    if (note.replacing) {
        resumed.finished = forward(note, &resumed.failure, &resumed.moved);
        // A failed clean-up leaves finished true, as the new contents are in place. If the note
        // remains, the next run finds no new copies to move and only tries the clean-up again.
        if (resumed.finished && !clear(programFolder, note))
            qCWarning(lcModel) << "finished operation not cleared up completely";
        return resumed;
    }
    // Cut off while it prepared: nothing was replaced; its copies and its note go.
    resumed.undone = undo(note, &resumed.failure);
    // Here a failed clean-up does count: undone is taken back and the failure names the note.
    if (resumed.undone && !clear(programFolder, note)) {
        resumed.undone = false;
        resumed.failure = {notePath(programFolder),
                           QStringLiteral("Die Notiz des Vorgangs konnte nicht entfernt werden")};
    }
    return resumed;
}

// Checks everything first, then writes the note, stages the copies and syncs them. The data files
// themselves are not touched; their renames belong to apply().
bool FileTransaction::prepare(Failure* failure, bool finishing)
{
    const auto fail = [&](const QString& path, const QString& reason) {
        if (failure)
            *failure = {path, reason};
        qCWarning(lcModel) << "operation not begun:" << path << reason;
        return false;
    };
    // There is one note per program folder, and writing a new one would lose the file list of the
    // operation before. An unreadable note blocks as well, since pending() returns a value for it.
    if (!finishing && pending(m_programFolder))
        return fail(notePath(m_programFolder),
                    QStringLiteral("Ein früherer Vorgang ist noch nicht abgeschlossen"));
    // Filled afresh, so that a second prepare() does not list files twice.
    m_note.entries.clear();
    QVector<Change> changes;
    for (Change change : qAsConst(m_changes)) {
        const QFileInfo info(change.entry.path);
        if (!change.entry.remove && info.isDir())
            return fail(change.entry.path, FileWriter::reason(EISDIR));
        // undo() depends on this: it decides whether going back means restoring a file or having
        // none at path.
        change.entry.existed = there(change.entry.path);
        if (change.entry.remove && !change.entry.existed)
            continue;
        changes.append(change);
        m_note.entries.append(change.entry);
    }
    m_changes = changes;
    // Every copy beside a file is the operation's own: a name taken already is somebody else's
    // file, unless the note that this operation finishes names it as one of its copies.
    QSet<QString> ownLeftovers;
    if (finishing) {
        // Read before writeNote() below puts this operation's note in its place. The names come
        // from the earlier note, as its copies may follow the unmarked form.
        if (const std::optional<Note> earlier = pending(m_programFolder)) {
            for (const Entry& entry : earlier->entries)
                ownLeftovers << newCopy(*earlier, entry.path) << oldCopy(*earlier, entry.path);
        }
    }
    // Starts with the data files and grows by each copy, so clashes within the operation are found
    // even when nothing of that name exists yet. If "a.xml" was queued twice, the second entry
    // meets the copy name of the first and prepare() fails.
    QSet<QString> named;
    for (const Entry& entry : qAsConst(m_note.entries))
        named.insert(entry.path);
    for (const Entry& entry : qAsConst(m_note.entries)) {
        for (const QString& copy : {newCopy(m_note, entry.path), oldCopy(m_note, entry.path)}) {
            if (named.contains(copy) || (there(copy) && !ownLeftovers.contains(copy)))
                return fail(copy, QStringLiteral("Eine Datei dieses Namens ist schon vorhanden"));
            named.insert(copy);
        }
    }

    m_finishing = finishing;
    // From the first note on, a cut-off is settled by this flag: false leads resume() to undo(),
    // true to forward().
    m_note.replacing = finishing;
    QString error;
    if (!writeNote(m_programFolder, m_note, &error))
        return fail(notePath(m_programFolder), error);
    // Only new copies can exist at this stage, since nothing has been moved aside yet. When
    // finishing, the note stays.
    const auto dropCopies = [&] {
        for (const Change& change : qAsConst(m_changes))
            if (!change.entry.remove)
                QFile::remove(newCopy(m_note, change.entry.path));
        if (!finishing)
            QFile::remove(notePath(m_programFolder));
    };
    // Each folder listed and synced once for all the copies written into it (a key change writes a
    // thousand notes into one), and all of them on the disk before the note says they are.
    FileWriter::Batch batch;
    for (const Change& change : qAsConst(m_changes)) {
        if (change.entry.remove)
            continue;
        // Contents from a source are loaded one file at a time and released after the write, not
        // held together in memory.
        QByteArray bytes = change.bytes;
        if (!change.source.isEmpty() && !FileWriter::read(change.source, &bytes, &error)) {
            dropCopies();
            return fail(change.source, error);
        }
        if (!batch.write(newCopy(m_note, change.entry.path), bytes, &error)) {
            dropCopies();
            return fail(change.entry.path, error);
        }
    }
    QString unsyncedFolder;
    if (!batch.commit(&unsyncedFolder, &error)) {
        dropCopies();
        return fail(unsyncedFolder, error);
    }
    // This second note is the turning point: until it is in place a restart undoes, afterwards it
    // finishes. When finishing, the first note already said so.
    if (!finishing) {
        m_note.replacing = true;
        if (!writeNote(m_programFolder, m_note, &error)) {
            dropCopies();
            return fail(notePath(m_programFolder), error);
        }
    }
    // Set only after every step succeeded; apply() refuses to run without it.
    m_prepared = true;
    return true;
}

FileTransaction::Applied FileTransaction::apply()
{
    Applied applied;
    if (!m_prepared) {
        applied.failure = {notePath(m_programFolder), QStringLiteral("Der Vorgang wurde nicht vorbereitet")};
        return applied;
    }
    // The folders renamed in are synced once, when every file is in; a file that stops the whole
    // goes back with the others, and the putting back syncs what it renamed.
    QSet<QString> unsynced;
    for (int i = 0; i < m_note.entries.size(); ++i) {
        // forward() is given one entry at a time because on a whole list it would go on past a
        // failure, while here the first failure has to stop the replacing.
        Note one = m_note;
        one.entries = {m_note.entries.at(i)};
        if (forward(one, &applied.failure, nullptr, &unsynced))
            continue;
        // Every file begun goes back, the one that stopped included.
        Note begun = m_note;
        // If the third of five files fails, i is 2 and mid(0, 3) takes files one to three, which
        // undo() handles in the order three, two, one. Files four and five were not touched; only
        // their staged copies exist.
        begun.entries = m_note.entries.mid(0, i + 1);
        // No failure is asked for, so applied.failure keeps the reason that stopped the replacing.
        // If the way back is incomplete, the copies and the note stay, and the note still says
        // "ersetzen".
        const bool complete = undo(begun, nullptr, &applied.stillNew);
        for (const Entry& entry : qAsConst(begun.entries))
            if (!applied.stillNew.contains(entry.path))
                applied.putBack.append(entry.path);
        if (complete) {
            // Everything as it was: the copies go, and the note unless it finishes an earlier operation.
            dropNewCopies();
            if (!m_finishing)
                QFile::remove(notePath(m_programFolder));
        }
        return applied;
    }
    syncFolders(unsynced);
    applied.done = true;
    return applied;
}

// The files moved aside are left alone: after an incomplete way back they may be the only place
// that holds the old contents.
void FileTransaction::dropNewCopies()
{
    for (const Entry& entry : qAsConst(m_note.entries))
        removeCopy(entry.path, newCopy(m_note, entry.path), nullptr);
}

// Call it after apply() has reported done, because clear() deletes the files moved aside and with
// them the way back.
bool FileTransaction::finish()
{
    const bool cleared = clear(m_programFolder, m_note);
    if (!cleared)
        qCWarning(lcModel) << "operation finished, its leftovers not removed completely";
    return cleared;
}

// Looks at the disk at the time of the call; the note itself is not listed.
QStringList FileTransaction::leftovers() const
{
    QStringList left;
    for (const Entry& entry : m_note.entries)
        for (const QString& copy : {oldCopy(m_note, entry.path), newCopy(m_note, entry.path)})
            if (there(copy))
                left.append(copy);
    return left;
}
