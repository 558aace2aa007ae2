#pragma once

#include "model/TestSeam.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

// One program at a time on a program folder: the toolkit's lock file in the folder, and what this
// computer can tell of a lock file that another program holds or left behind.
//
// The holder of a lock keeps the file's system lock while it runs. On this computer that settles
// it: a file whose system lock no process holds was left behind (killed, crashed, the power gone)
// and is taken over. A lock written on another computer (a program folder on a stick or in a
// network folder) cannot be judged from here, nor one whose system lock cannot be tried (a file
// this account may not open, a file system without such locks): only the teacher can tell. While
// the teacher is asked, this start keeps the file's system lock, so that another start on this
// computer finds the folder in use; a takeover removes only the file that was shown, and only
// while no program holds it.
//
// A takeover is one start's at a time, also where the file system has no system locks: the start
// that takes a lock file over, or asks whether to, first creates the takeover's guard beside it, a
// file of its own written as the toolkit writes its lock files, and holds it until its own lock is
// taken or the takeover is given up. Only the holder of the guard removes a lock file; another
// start finds the guard and ends, told that a start of the program is taking the folder over. A
// guard whose start has ended is judged as a lock file is, and taken over the same way: by itself
// where its start is known to be gone, on the teacher's word where that cannot be told (another
// computer's). A guard left behind is removed by one start at a time, the holder of the toolkit's
// own guard for the removal of a stale lock file ("<guard>.rmlock"). No start removes a guard that
// it did not write, except one that was judged left behind.
class ProgramFolderLock
{
public:
    // Whether the program of a lock file still runs, as far as this computer can tell.
    enum class Holder
    {
        Gone,
        Running,
        Unknown
    };
    // The system lock of the lock file, as tried from here.
    enum class SystemLock
    {
        Free,
        Held,
        Unknown
    };
    // What the file system tells of a lock file beyond its text.
    struct FileFacts
    {
        QString owner; // the account the file belongs to; empty when unknown
        bool otherAccount = false;
        SystemLock systemLock = SystemLock::Unknown;
    };
    // Test seam: while a hook is set, it answers for the file system (the path of the lock file or
    // of the guard is the request), and no system lock is tried.
    using FileFactsSeam = TestSeam<ProgramFolderLock, QString, FileFacts>;
    // Test seam: while a hook is set, it answers for the system's signal check of the process
    // number given (kill with no signal): 0 where it may be signalled, else the error number.
    using SignalSeam = TestSeam<ProgramFolderLock, qint64, int>;
    // Test seam: while a hook is set, it is called when a file judged left behind, or confirmed by
    // the teacher, has been found unchanged and is about to be removed (the file's path is the
    // request): a moment in which another start may act.
    using RemovalSeam = TestSeam<ProgramFolderLock, QString, int>;

    // The lock file of another program, as it was found.
    struct Holding
    {
        Holder holder = Holder::Unknown;
        QString host; // the computer the file names; empty when it names none
        bool otherComputer = false;
        QString owner;
        bool otherAccount = false;
        QDateTime since; // when the file was written; invalid when unknown
        // Not a program at work on the folder: a start of the program that takes the folder over,
        // or asks whether to (the takeover's guard).
        bool takingOver = false;
    };

    enum class Outcome
    {
        Locked,     // this program holds the folder
        Taken,      // another program holds it, or may: holding() tells which
        Unlockable, // the folder takes no new file (write-protected, full): no lock at all
        Stuck       // a lock left behind that this account cannot remove
    };

    explicit ProgramFolderLock(const QString& folder);
    ~ProgramFolderLock();
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    static QString fileName() { return QStringLiteral("tafelkompass.lock"); }
    // The guard of a takeover, beside the lock file.
    static QString guardFileName() { return fileName() + QStringLiteral(".uebernahme"); }
    QString filePath() const { return m_path; }

    // Takes the lock, also over one that is known to be left behind.
    Outcome lock();
    // The teacher's word that the other program no longer runs: its file goes, this one's comes.
    // When the lock file is no longer the one holding() describes, it is judged anew and not taken
    // over unasked.
    Outcome takeOver();
    // The other program's lock, or the guard of the start that takes the folder over, after lock()
    // or takeOver() answered Taken or Stuck; holdingFilePath() is the file it describes.
    const Holding& holding() const { return m_holding; }
    QString holdingFilePath() const { return m_inspected; }

private:
    // What this computer tells of the process a lock file names.
    enum class Process
    {
        Gone,               // no process has that number
        Runs,               // one runs that this account may signal: perhaps another program now
        RunsInOtherAccount, // one runs that this account may not signal
        Unknown
    };
    // A file as it was inspected: which file the name led to, and its bytes.
    struct Seen
    {
        bool known = false;
        quint64 device = 0;
        quint64 inode = 0;
        QByteArray content;
    };
    enum class Removal
    {
        Removed,
        Changed, // the name no longer leads to the file inspected, or its bytes differ
        Failed
    };
    enum class Guard
    {
        Held,      // this start's
        Elsewhere, // another start's, or one that cannot be judged: holding() describes it
        Stuck,     // one left behind that this account cannot remove
        Absent     // the folder takes no new file: no takeover can create a lock either
    };

    Outcome settle(bool mayJudgeAgain);
    Outcome takeOverSeen(bool mayJudgeAgain);
    Outcome takeOverGuard();
    // The guard stays while the teacher is asked about the lock file, and no longer.
    Outcome finish(Outcome outcome);
    Guard takeGuard();
    // The toolkit's own guard for the removal of a stale lock file, here of a guard left behind.
    QString guardRemovalPath() const { return m_guardPath + QStringLiteral(".rmlock"); }
    bool createGuard(int* error);
    bool guardLost() const;
    void releaseGuard();
    void inspect(const QString& path);
    FileFacts fileFacts();
    SystemLock trySystemLock();
    Seen seenNow() const;
    static Process processOf(qint64 pid);
    Removal removeSeenFile();
    void releaseProbe();

    QString m_path;
    QString m_guardPath;
    std::unique_ptr<QLockFile> m_lock;
    Holding m_holding;
    // The file m_holding and m_seen describe: the lock file or the guard.
    QString m_inspected;
    Seen m_seen;
    // The inspected file, open with its system lock taken, from the inspection to its removal or
    // the end of this object, so that it is removed while no process holds it; -1 when none.
    int m_probe = -1;
    // This start's guard, open with its system lock taken, while it holds it; -1 when none.
    int m_guard = -1;
    quint64 m_guardDevice = 0;
    quint64 m_guardInode = 0;
};
