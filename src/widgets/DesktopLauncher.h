#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// Opens desktop links ("mailto:", the manual's "file:") and tells whether the desktop took them.
//
// On Unix desktops Qt hands such a link to xdg-open, started detached: its exit status is lost, and
// what it prints, the whole link with the address, the names and the text, lands in the program's
// log. A launcher installed here becomes the desktop's URL handler of its scheme instead: it starts
// its program with the link as the one argument, never through a shell, with no input and its
// output discarded, and counts the link as taken when the program ends with status 0, or when it is
// still running after the hand-over time (it then holds the mail program or the viewer open, which
// is not waited for); when such a program ends with a failure later on, the asker is told once
// more. A handler that a test sets with QDesktopServices::setUrlHandler replaces it.
class DesktopLauncher : public QObject
{
    Q_OBJECT

public:
    // Called once with the result: whether the desktop took the link.
    using Done = std::function<void(bool taken)>;
    // Called at most once, after done said taken: the launcher that was still running after the
    // hand-over time has ended with a failure, so the link did not reach its program after all.
    using FailedLater = std::function<void()>;

    // A launcher for the scheme that starts program; it lives as long as the application or until
    // it is deleted, which ends the launches still running.
    static DesktopLauncher* install(const QString& scheme, const QString& program, int handOverMs = 5000);
    // The mail links and the local files (the manual) on Unix desktops (not macOS), where xdg-open
    // is found.
    static void installForDesktopLinks();

    // Opens the link. done runs at once where the platform or another handler took or refused the
    // link, or once the installed launcher has ended or the hand-over time has passed; not at all
    // when context has gone by then. failedLater runs when a launcher counted as taken at the
    // hand-over time ends with a failure afterwards, again only while context lives. The
    // platform's own messages about the link are dropped, as they name it whole.
    static void open(const QUrl& url, QObject* context, Done done, FailedLater failedLater = {});

    // Waits until every launch started so far has ended and its result has been given (tests).
    static void waitForLaunches();
    // Lets events through until every launch started so far has given its first answer: it ended,
    // or its hand-over time passed while it still runs (tests).
    static void waitForAnswers();

    ~DesktopLauncher() override;

public slots:
    // The URL handler's slot (QDesktopServices calls it by name).
    void launch(const QUrl& url);

private:
    struct Pending;
    DesktopLauncher(const QString& program, int handOverMs, QObject* parent);
    static void answer(const std::shared_ptr<Pending>& pending, bool taken);
    static void ended(const std::shared_ptr<Pending>& pending, bool taken);

    QString m_program;
    int m_handOverMs;
    static QList<QPointer<DesktopLauncher>> s_launchers;
};
