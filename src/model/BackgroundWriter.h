#pragma once

#include "model/FileContent.h"

#include <QString>
#include <QVector>

#include <functional>
#include <future>

class QObject;

// Writes a batch of files in a thread of its own, from contents taken in the GUI thread: the
// encipherment and the disk write leave the GUI thread, the documents stay in it. One batch at a
// time; every file is written atomically (FileWriter).
class BackgroundWriter
{
public:
    struct Target
    {
        QString path;
        FileContent content;
    };
    struct Failure
    {
        QString path;
        QString errorText;
    };

    BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Waits for a batch still running: no write outlives its writer.
    ~BackgroundWriter();

    // Starts the batch, after waiting for one still running. When it has ended, done runs in the
    // thread of context, queued; context must outlive this writer (its owner holds the writer).
    void start(QVector<Target> batch, QObject* context, std::function<void()> done);
    // The same for a job of its own (several files in an order that matters): it runs in the
    // writer's thread, touches no store, and answers the files it could not write.
    using Job = std::function<QVector<Failure>()>;
    void run(Job job, QObject* context, std::function<void()> done);
    // True while a batch is still being written.
    bool isBusy() const;
    // Waits for the running batch, keeping its failures for takeFailures().
    void wait();
    // Without waiting: the failures of every batch that has ended since the last call.
    QVector<Failure> takeFailures();

    // Writes the batch in the calling thread: its failures, one per file not written.
    static QVector<Failure> writeAll(const QVector<Target>& batch);

private:
    std::future<QVector<Failure>> m_running;
    QVector<Failure> m_failures;
};
