#include "widgets/DesktopLauncher.h"

#include "widgets/WidgetsLogging.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// While the desktop takes a link, the messages of this thread are dropped: a desktop that cannot
// open it names the whole link in its warning, and a mailto link carries the parents' address,
// the pupil's names and the e-mail text. Messages of other threads pass.
class MutedMessages
{
public:
    MutedMessages() : m_thread(QThread::currentThread())
    {
        s_muted.store(this);
        m_previous = qInstallMessageHandler(&drop);
    }
    ~MutedMessages()
    {
        qInstallMessageHandler(m_previous);
        s_muted.store(nullptr);
    }
    MutedMessages(const MutedMessages&) = delete;
    MutedMessages& operator=(const MutedMessages&) = delete;

private:
    static void drop(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const MutedMessages* muted = s_muted.load();
        if (muted && QThread::currentThread() != muted->m_thread && muted->m_previous)
            muted->m_previous(type, context, text);
    }

    static std::atomic<const MutedMessages*> s_muted;
    QThread* m_thread;
    QtMessageHandler m_previous = nullptr;
};

std::atomic<const MutedMessages*> MutedMessages::s_muted{nullptr};

// The open() under way, for the launcher that the desktop calls from within it.
struct Request
{
    QPointer<QObject> context;
    bool hasContext = false;
    DesktopLauncher::Done done;
    DesktopLauncher::FailedLater failedLater;
    bool taken = false;  // a launcher started and answers later
    bool failed = false; // a launcher could not be started
};

Request* s_request = nullptr;

// The property of a launch's process that says its hand-over time has passed.
const char* const HandedOver = "tafelHandedOver";

} // namespace

struct DesktopLauncher::Pending
{
    QPointer<QObject> context;
    bool hasContext = false;
    Done done;
    FailedLater failedLater;
    bool answered = false;
    // Answered as taken because the launcher was still running at the hand-over time.
    bool handedOver = false;
};

QList<QPointer<DesktopLauncher>> DesktopLauncher::s_launchers;

DesktopLauncher::DesktopLauncher(const QString& program, int handOverMs, QObject* parent)
    : QObject(parent), m_program(program), m_handOverMs(handOverMs)
{
    s_launchers.append(this);
}

DesktopLauncher::~DesktopLauncher()
{
    s_launchers.removeAll(this);
    s_launchers.removeAll(nullptr);
    // A launch still running gives no answer any more: its e-mail stays as it was.
    const QList<QProcess*> processes = findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly);
    for (QProcess* process : processes) {
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(-1);
        }
    }
}

DesktopLauncher* DesktopLauncher::install(const QString& scheme, const QString& program, int handOverMs)
{
    auto* launcher = new DesktopLauncher(program, handOverMs, QCoreApplication::instance());
    QDesktopServices::setUrlHandler(scheme, launcher, "launch");
    return launcher;
}

void DesktopLauncher::installForDesktopLinks()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return;
    install(QStringLiteral("mailto"), program);
    // Without a PDF viewer behind it, xdg-open starts and then fails: the manual's menu says so.
    install(QStringLiteral("file"), program);
#endif
}

void DesktopLauncher::open(const QUrl& url, QObject* context, Done done, FailedLater failedLater)
{
    Request request;
    request.context = context;
    request.hasContext = context != nullptr;
    request.done = std::move(done);
    request.failedLater = std::move(failedLater);
    Request* outer = s_request;
    s_request = &request;
    bool opened = false;
    if (url.isValid()) {
        const MutedMessages muted;
        opened = QDesktopServices::openUrl(url);
    }
    s_request = outer;
    if (request.taken)
        return;
    if (request.done)
        request.done(opened && !request.failed);
}

void DesktopLauncher::launch(const QUrl& url)
{
    Request* request = s_request;
    // One launch per open: a handler that called the desktop again would start a second one.
    s_request = nullptr;
    auto* process = new QProcess(this);
    process->setProgram(m_program);
    // The link is one argument: no shell ever reads it.
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(-1)) {
        qCWarning(lcWidgets) << "the link launcher could not be started:" << m_program;
        delete process;
        if (request)
            request->failed = true;
        return;
    }
    auto pending = std::make_shared<Pending>();
    if (request) {
        pending->context = request->context;
        pending->hasContext = request->hasContext;
        pending->done = std::move(request->done);
        pending->failedLater = std::move(request->failedLater);
        request->taken = true;
    }
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [process, pending](int code, QProcess::ExitStatus status) {
                const bool taken = status == QProcess::NormalExit && code == 0;
                // The program, the status, never the link.
                if (!taken)
                    qCWarning(lcWidgets).nospace() << "the link launcher ended with exit status " << code
                                                   << (status == QProcess::CrashExit ? " (crashed)" : "");
                ended(pending, taken);
                process->deleteLater();
            });
    // Still running: it holds the mail program or the viewer open, which is not waited for.
    QTimer::singleShot(m_handOverMs, process, [process, pending] {
        if (pending->answered)
            return;
        process->setProperty(HandedOver, true);
        pending->handedOver = true;
        answer(pending, true);
    });
}

void DesktopLauncher::ended(const std::shared_ptr<Pending>& pending, bool taken)
{
    if (!pending->answered) {
        answer(pending, taken);
        return;
    }
    // Counted as taken while it ran, and now it says it did not open the link.
    if (!taken && pending->handedOver && pending->failedLater && (!pending->hasContext || pending->context))
        pending->failedLater();
}

void DesktopLauncher::answer(const std::shared_ptr<Pending>& pending, bool taken)
{
    if (pending->answered)
        return;
    pending->answered = true;
    if (pending->done && (!pending->hasContext || pending->context))
        pending->done(taken);
}

void DesktopLauncher::waitForLaunches()
{
    for (const QPointer<DesktopLauncher>& launcher : QList<QPointer<DesktopLauncher>>(s_launchers)) {
        if (!launcher)
            continue;
        const QList<QProcess*> processes =
            launcher->findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly);
        for (QProcess* process : processes)
            process->waitForFinished(-1);
    }
}

void DesktopLauncher::waitForAnswers()
{
    for (;;) {
        bool waiting = false;
        for (const QPointer<DesktopLauncher>& launcher : QList<QPointer<DesktopLauncher>>(s_launchers)) {
            if (!launcher)
                continue;
            const QList<QProcess*> processes =
                launcher->findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly);
            for (const QProcess* process : processes)
                waiting = waiting || (process->state() != QProcess::NotRunning &&
                                      !process->property(HandedOver).toBool());
        }
        if (!waiting)
            return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
