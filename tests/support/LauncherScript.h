#pragma once

// A stand-in for the desktop's link launcher (xdg-open), and what the test program itself prints
// while it runs.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace tafeltest {

// A small shell script that prints the link it was given to its output and its error output, as a
// launcher that cannot open a link does, notes its arguments and each run and ends with the exit
// status given; "wait" makes it run until it is ended.
class LauncherScript
{
public:
    enum Mode
    {
        EndsAtOnce,
        RunsUntilKilled,
        // Runs until end() is called, then ends with its exit status: as a launcher that holds the
        // mail program open and fails when that ends, whenever the test wants it to.
        RunsUntilTold
    };

    explicit LauncherScript(int exitStatus, bool wait = false)
        : LauncherScript(exitStatus, wait ? RunsUntilKilled : EndsAtOnce)
    {
    }
    LauncherScript(int exitStatus, Mode mode)
    {
        m_path = m_dir.filePath(QStringLiteral("xdg-open"));
        QByteArray waiting;
        if (mode == RunsUntilKilled)
            waiting = "exec sleep 600\n";
        if (mode == RunsUntilTold) {
            // The test holds the FIFO open for reading and writing: neither side's open blocks, and
            // the line it writes waits in the FIFO until the script reads it.
            const QByteArray fifo = QFile::encodeName(m_dir.filePath(QStringLiteral("ende")));
            if (::mkfifo(fifo.constData(), 0600) != 0)
                return;
            m_told = ::open(fifo.constData(), O_RDWR);
            waiting = "read line < '" + fifo + "'\n";
        }
        QFile script(m_path);
        if (!script.open(QIODevice::WriteOnly))
            return;
        const QByteArray args = m_dir.filePath(QStringLiteral("args")).toUtf8();
        const QByteArray runs = m_dir.filePath(QStringLiteral("runs")).toUtf8();
        script.write("#!/bin/sh\n"
                     "echo run >> '" +
                     runs +
                     "'\n"
                     "printf '%s\\n' \"$#\" \"$@\" > '" +
                     args +
                     "'\n"
                     "echo \"xdg-open: no method available for opening '$1'\"\n"
                     "echo \"xdg-open: no method available for opening '$1'\" >&2\n" +
                     waiting + "exit " + QByteArray::number(exitStatus) + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~LauncherScript()
    {
        if (m_told >= 0)
            ::close(m_told);
    }
    LauncherScript(const LauncherScript&) = delete;
    LauncherScript& operator=(const LauncherScript&) = delete;

    // A script that runs until told: ends it (the launcher's process then finishes with its status).
    bool end() const { return m_told >= 0 && ::write(m_told, "\n", 1) == 1; }

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    // How often it was started.
    int runs() const
    {
        QFile file(m_dir.filePath(QStringLiteral("runs")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    }
    // The arguments of its last run, one per line: their number first. Empty before it ran.
    QStringList arguments() const
    {
        QFile file(m_dir.filePath(QStringLiteral("args")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_told = -1;
};

// While it lives, whatever the process and the programs it starts write to the standard output and
// error output goes into a file instead of the log.
class CapturedOutput
{
public:
    CapturedOutput()
    {
        m_path = m_dir.filePath(QStringLiteral("output"));
        std::fflush(stdout);
        std::fflush(stderr);
        const int file = ::open(m_path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        m_out = ::dup(1);
        m_err = ::dup(2);
        ::dup2(file, 1);
        ::dup2(file, 2);
        ::close(file);
    }
    ~CapturedOutput() { restore(); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Ends the capture; what was written.
    QByteArray text()
    {
        restore();
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void restore()
    {
        if (m_out < 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_out, 1);
        ::dup2(m_err, 2);
        ::close(m_out);
        ::close(m_err);
        m_out = m_err = -1;
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_out = -1;
    int m_err = -1;
};

} // namespace tafeltest
