#pragma once

#include "model/TestSeam.h"

#include <QByteArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// Several files changed as a whole (a key change, a backup restore, a new period): finished or
// undone, never left half done without a word.
// 1. prepare: a note in the program folder says what is being done, for which data folder, and
//    lists every file; each new content is written beside its file ("<name>.~tafelkompass-neu");
//    then the note says that the files are being replaced. A failure here changes nothing: copies
//    and note go. A name beside a file that is taken already is no copy of this operation: the
//    operation does not begin.
// 2. apply: each file is moved aside ("<name>.~tafelkompass-alt") and its new content moved in.
//    Both are renames, which need no room on the disk; a failure puts every file back the same
//    way, and the put-back goes on past a file that cannot be put back.
// 3. finish: the files moved aside and the note go.
// The next start undoes an operation whose note says it was preparing and finishes one that was
// replacing (resume); the note of another data folder is never acted on.
class FileTransaction
{
public:
    enum class Kind
    {
        KeyChange,
        Restore,
        NewPeriod
    };
    static const QString NoteName; // "vorgang.json", in the program folder
    // The copies beside a file carry the program's mark (FileWriter::markedName): its new content
    // "<name>.~tafelkompass-neu", the file moved aside "<name>.~tafelkompass-alt". A teacher's
    // "<name>.neu" or "<name>.alt" is never written over or removed.
    static const QString NewSuffix;
    static const QString OldSuffix;
    // The copies of a note that an earlier version wrote: "<name>.neu" and "<name>.alt".
    static const QString EarlierNewSuffix;
    static const QString EarlierOldSuffix;

    struct Entry
    {
        QString path;
        bool remove = false;  // the file goes instead of taking a new content
        bool existed = false; // a file was there before
    };
    struct Note
    {
        Kind kind = Kind::KeyChange;
        QString dataFolder;
        bool replacing = false; // files are being replaced: the operation is finished, never undone
        QVector<Entry> entries;
        QJsonObject details; // what the operation keeps for its own finish and its messages
        // The note of an earlier version, whose copies carry no mark: it is taken up with them.
        bool earlierCopies = false;

        bool isValid() const { return !dataFolder.isEmpty(); }
    };
    struct Failure
    {
        QString path;
        QString reason; // in German, as the teacher reads it
    };

    FileTransaction(const QString& programFolder, Kind kind, const QString& dataFolder);

    // What the operation is to do, before prepare.
    void replace(const QString& path, const QByteArray& bytes);
    void copy(const QString& path, const QString& source);
    void remove(const QString& path);
    void setDetails(const QJsonObject& details) { m_note.details = details; }
    bool isEmpty() const { return m_changes.isEmpty(); }
    QStringList paths() const;

    // Steps 1 and 2 of the header. finishing: the operation completes one that was cut off, whose
    // files are partly changed already: its note says "replacing" from the first moment and stays
    // whatever fails, so that the next start finishes it. False: nothing was replaced.
    bool prepare(Failure* failure, bool finishing = false);
    struct Applied
    {
        bool done = false;    // every file holds its new content
        Failure failure;      // the file that stopped the replacing
        QStringList stillNew; // files holding their new content although they should have gone back
        QStringList putBack;  // files holding their old content again

        bool isMixed() const { return !done && !stillNew.isEmpty(); }
    };
    Applied apply();
    // The new copies of files that went back: after a put-back that was not complete, the operation
    // finishes from the files as they are then, not from copies made before.
    void dropNewCopies();
    // Step 3. False (logged) when something could not be removed; the data are in place then.
    bool finish();
    // The copies and files moved aside that are still there (after a finish that was not complete).
    QStringList leftovers() const;

    // The paths of the copies beside a file of the note: its new content and the file moved aside.
    static QString newCopy(const Note& note, const QString& path);
    static QString oldCopy(const Note& note, const QString& path);

    // The note in the program folder; none when there is no note. A note that cannot be read is an
    // invalid one.
    static std::optional<Note> pending(const QString& programFolder);
    static QString notePath(const QString& programFolder);
    static bool writeNote(const QString& programFolder, const Note& note, QString* error);
    static bool sameFolder(const QString& a, const QString& b);

    // What the next start does with a note of its data folder. Undone: the note said "preparing",
    // nothing had been replaced, every file is as before. Finished: every file holds its new
    // content. Neither: failure names what stopped it, and the note stays for the next start.
    struct Resumed
    {
        bool finished = false;
        bool undone = false;
        Failure failure;
        int moved = 0; // files that took their new content now
    };
    static Resumed resume(const QString& programFolder, const Note& note);
    // The parts of resume: every file brought to its new content (or back to its old one), leaving
    // the note; and the leftovers and the note removed afterwards.
    // The folders renamed in are synced at the end, or, given unsynced, left there for the caller
    // to sync once for many calls.
    static bool forward(const Note& note, Failure* failure, int* moved = nullptr,
                        QSet<QString>* unsynced = nullptr);
    static bool undo(const Note& note, Failure* failure, QStringList* stillNew = nullptr);
    static bool clear(const QString& programFolder, const Note& note, bool removeNote = true);

    // The teacher's words for what an operation does ("der Wechsel des Verschlüsselungs-Keys").
    static QString kindText(Kind kind);
    // The teacher's report of an unfinished operation that stops another one.
    static QString unfinishedText(Kind kind, const QString& dataFolder);
    // The data folder of a pending note; the program folder when the note could not be read.
    static QString noteFolder(const Note& note, const QString& programFolder);
    // The report of the pending note, for its folder as noteFolder gives it.
    static QString unfinishedText(const Note& note, const QString& programFolder);
    // Paths for a message: one per line, with the platform's separators.
    static QString pathLines(const QStringList& paths);

    // Tests only: asked before every rename and removal that replaces, puts back or clears a file.
    // 0 lets the step run; a system error number makes it fail with that error.
    enum class Step
    {
        Aside,   // the file is moved aside
        MoveIn,  // the new content takes its place
        PutBack, // undoing: the new content goes back beside, the old one into its place
        Clear    // a copy or a file moved aside is removed
    };
    struct StepRequest
    {
        QString path; // the file of the data (not the copy)
        Step step;
    };
    using FaultSeam = TestSeam<FileTransaction, StepRequest, int>;

private:
    struct Change
    {
        Entry entry;
        QByteArray bytes;
        QString source;
    };
    static bool step(const QString& path, Step kind, const QString& from, const QString& to, QString* error);
    static bool removeCopy(const QString& path, const QString& copy, QString* error);

    QString m_programFolder;
    Note m_note;
    QVector<Change> m_changes;
    bool m_prepared = false;
    bool m_finishing = false;
};
