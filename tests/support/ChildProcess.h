#pragma once

// A child process of a kill test, read line by line: it is started in a program folder, tells its
// steps and message boxes ("box <title>") on stdout, and is killed, or kills itself, at a chosen step.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace tafeltest {

class ChildProcess
{
public:
    static constexpr int TimeoutMs = 120000;

    ChildProcess(const QString& program, const QString& folder) : m_program(program)
    {
        // The child is killed anyway: no leak check, and no allocation traces to slow it down.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=0:malloc_context_size=0"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(folder);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~ChildProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool start(const QStringList& arguments = {})
    {
        m_process.start(m_program, arguments);
        return m_process.waitForStarted();
    }
    // Reads lines until one begins with start; false when the child ends or falls silent first.
    bool waitFor(const QString& start) { return !waitForOneOf({start}).isEmpty(); }
    // Reads lines until one begins with one of starts, and answers that line; "" when the child
    // ends or falls silent first.
    QString waitForOneOf(const QStringList& starts)
    {
        for (;;) {
            while (m_process.canReadLine()) {
                const QString read = QString::fromUtf8(m_process.readLine()).trimmed();
                lines.append(read);
                for (const QString& start : starts)
                    if (read.startsWith(start))
                        return read;
            }
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(TimeoutMs)) {
                readRest();
                return QString();
            }
        }
    }
    void send(const QString& line)
    {
        m_process.write(line.toUtf8() + '\n');
        m_process.waitForBytesWritten();
    }
    // Kills it from outside; true when that ended it.
    bool kill()
    {
        m_process.kill();
        return m_process.waitForFinished() && m_process.exitStatus() == QProcess::CrashExit;
    }
    // Waits for its end; true when a signal ended it (it killed itself), false when it ended by itself.
    bool killed()
    {
        m_process.waitForFinished(TimeoutMs);
        readRest();
        return m_process.exitStatus() == QProcess::CrashExit;
    }
    // Waits for its end; true when it ended by itself, with 0.
    bool finish()
    {
        return m_process.waitForFinished(TimeoutMs) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    QStringList boxes() const { return lines.filter(QRegularExpression(QStringLiteral("^box "))); }

    QStringList lines;

private:
    void readRest()
    {
        lines.append(QString::fromUtf8(m_process.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    }

    QString m_program;
    QProcess m_process;
};

} // namespace tafeltest
