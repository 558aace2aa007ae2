/*
 * Runs one write job at a time in a std::async thread and gathers the failures it returns. start()
 * wraps a batch into a job for run(); the result waits in m_running until wait() or takeFailures()
 * moves it to m_failures, and takeFailures() hands it out once.
 */
#include "model/BackgroundWriter.h"

#include "model/FileWriter.h"

#include <QMetaObject>
#include <QObject>

#include <chrono>

#include <utility>

BackgroundWriter::~BackgroundWriter()
{
    wait();
}

void BackgroundWriter::start(QVector<Target> batch, QObject* context, std::function<void()> done)
{
    run([batch = std::move(batch)] { return writeAll(batch); }, context, std::move(done));
}

void BackgroundWriter::run(Job job, QObject* context, std::function<void()> done)
{
    // Assigning over the future without this would drop the former job's failures.
    wait();
    m_running = std::async(std::launch::async, [job = std::move(job), context, done = std::move(done)] {
        QVector<Failure> failures = job();
        // Posting is safe from any thread; the owner joins this thread before context goes.
        if (context && done)
            QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
        return failures;
    });
}

void BackgroundWriter::wait()
{
    // get() leaves the future invalid, so a second wait() adds no failure twice.
    if (m_running.valid())
        m_failures += m_running.get();
}

bool BackgroundWriter::isBusy() const
{
    return m_running.valid() && m_running.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

QVector<BackgroundWriter::Failure> BackgroundWriter::takeFailures()
{
    if (m_running.valid() && !isBusy())
        m_failures += m_running.get();
    return std::exchange(m_failures, {});
}

QVector<BackgroundWriter::Failure> BackgroundWriter::writeAll(const QVector<Target>& batch)
{
    QVector<Failure> failures;
    for (const Target& target : batch) {
        QString error;
        const QByteArray bytes = target.content.bytes(&error);
        // Content that gave an error is not written, so the file there before stays; the loop goes
        // on with the next target.
        if (!error.isEmpty() || !FileWriter::write(target.path, bytes, &error))
            failures.append({target.path, error});
    }
    return failures;
}
