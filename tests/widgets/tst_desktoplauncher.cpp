#include "support/LauncherScript.h"
#include "support/TestSupport.h"

#include "widgets/DesktopLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QTest>

#include <memory>

using tafeltest::CapturedOutput;
using tafeltest::LauncherScript;

namespace {
const QString Mailto = QStringLiteral("mailto");
} // namespace

// Catches the links handed to the desktop, as the tests do.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// The launcher of mail links: the desktop's answer comes from its exit status, the link reaches it
// as one argument, and nothing it prints reaches the program's output.
class TestDesktopLauncher : public QObject
{
    Q_OBJECT

    QPointer<DesktopLauncher> m_launcher;

    // A link with the characters a shell would act on, and personal data.
    static QUrl link()
    {
        QUrl url(QStringLiteral("mailto:anna.eltern@example.org"));
        url.setQuery(QStringLiteral("subject=Nachricht&body=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(
                         QStringLiteral("Anna Berger; $(touch gemacht) `id` | ' \" & Grüße"))));
        return url;
    }
    struct Answer
    {
        int count = 0;
        bool taken = false;
    };
    static DesktopLauncher::Done recorder(Answer* answer)
    {
        return [answer](bool taken) {
            ++answer->count;
            answer->taken = taken;
        };
    }

private slots:
    void cleanup()
    {
        delete m_launcher.data();
        QDesktopServices::unsetUrlHandler(Mailto);
    }

    void theExitStatusIsTheAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << 0 << true;
        QTest::newRow("no method available") << 3 << false;
        QTest::newRow("action failed") << 4 << false;
    }
    void theExitStatusIsTheAnswer()
    {
        QFETCH(int, status);
        QFETCH(bool, taken);
        LauncherScript script(status);
        m_launcher = DesktopLauncher::install(Mailto, script.path(), 60000);
        Answer answer;
        QByteArray printed;
        {
            CapturedOutput output;
            DesktopLauncher::open(link(), this, recorder(&answer));
            // Not before the launcher has ended.
            const int before = answer.count;
            DesktopLauncher::waitForLaunches();
            printed = output.text();
            QCOMPARE(before, 0);
        }
        QCOMPARE(answer.count, 1);
        QCOMPARE(answer.taken, taken);
        // One argument, the link as it was encoded; no shell ran a word of it.
        QCOMPARE(script.arguments(), (QStringList{"1", QString::fromLatin1(link().toEncoded())}));
        QVERIFY(!QFile::exists(QDir::current().filePath("gemacht")));
        QVERIFY(!QFile::exists(QDir(script.folder()).filePath("gemacht")));
        // What the launcher printed stayed out of the program's output.
        for (const char* personal : {"anna.eltern", "example.org", "Anna", "Berger", "mailto", "xdg-open"})
            QVERIFY2(!printed.contains(personal), printed.constData());
    }

    void aLauncherThatCannotStartSaysSoAtOnce()
    {
        m_launcher = DesktopLauncher::install(Mailto, QDir::temp().filePath("kein-launcher-da"), 60000);
        Answer answer;
        DesktopLauncher::open(link(), this, recorder(&answer));
        QCOMPARE(answer.count, 1);
        QVERIFY(!answer.taken);
    }

    void aLauncherStillRunningHasTakenTheLink()
    {
        LauncherScript script(0, true);
        m_launcher = DesktopLauncher::install(Mailto, script.path(), 0);
        Answer answer;
        DesktopLauncher::open(link(), this, recorder(&answer));
        QCOMPARE(answer.count, 0);
        // The hand-over time of 0 passes with the next round of the event loop.
        while (answer.count == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCOMPARE(answer.count, 1);
        QVERIFY(answer.taken);
        // Ending the launcher ends what it started and answers nothing more.
        delete m_launcher.data();
        QCOMPARE(answer.count, 1);
    }

    void aLauncherFailingAfterTheHandOverSaysSoOnceMore_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("askerStays");
        QTest::addColumn<int>("failures");
        QTest::newRow("fails later") << 4 << true << 1;
        QTest::newRow("ends well later") << 0 << true << 0;
        QTest::newRow("fails after the asker went") << 4 << false << 0;
    }
    void aLauncherFailingAfterTheHandOverSaysSoOnceMore()
    {
        QFETCH(int, status);
        QFETCH(bool, askerStays);
        QFETCH(int, failures);
        LauncherScript script(status, LauncherScript::RunsUntilTold);
        m_launcher = DesktopLauncher::install(Mailto, script.path(), 0);
        Answer answer;
        int failedLater = 0;
        auto asker = std::make_unique<QObject>();
        DesktopLauncher::open(link(), asker.get(), recorder(&answer), [&failedLater] { ++failedLater; });
        // Still running after the hand-over time: taken, as a mail program may keep it open.
        QVERIFY(QTest::qWaitFor([&answer] { return answer.count > 0; }, tafeltest::HangLimitMs));
        QVERIFY(answer.taken);
        QCOMPARE(failedLater, 0);
        if (!askerStays)
            asker.reset();
        // Its end, whenever it comes, decides once more.
        QVERIFY(script.end());
        DesktopLauncher::waitForLaunches();
        QCOMPARE(failedLater, failures);
        QCOMPARE(answer.count, 1);
        QCOMPARE(script.arguments().value(0), QStringLiteral("1"));
    }

    void noAnswerAfterTheAskerWent()
    {
        LauncherScript script(3);
        m_launcher = DesktopLauncher::install(Mailto, script.path(), 60000);
        Answer answer;
        auto asker = std::make_unique<QObject>();
        DesktopLauncher::open(link(), asker.get(), recorder(&answer));
        asker.reset();
        DesktopLauncher::waitForLaunches();
        QCOMPARE(answer.count, 0);
    }

    void aHandlerSetLaterTakesTheLinks()
    {
        LauncherScript script(3);
        m_launcher = DesktopLauncher::install(Mailto, script.path(), 60000);
        LinkCatcher catcher;
        QDesktopServices::setUrlHandler(Mailto, &catcher, "open");
        Answer answer;
        DesktopLauncher::open(link(), this, recorder(&answer));
        QCOMPARE(answer.count, 1);
        QVERIFY(answer.taken);
        QCOMPARE(catcher.urls, QList<QUrl>{link()});
        DesktopLauncher::waitForLaunches();
        QVERIFY(script.arguments().isEmpty());
    }

    // What the program installs at its start: xdg-open, found on the search path, for the mail
    // links and for the manual's local file.
    void theProgramsLaunchersTakeMailAndFiles()
    {
        LauncherScript script(0);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(script.folder()));
        const QList<DesktopLauncher*> before =
            QCoreApplication::instance()->findChildren<DesktopLauncher*>(QString(), Qt::FindDirectChildrenOnly);
        DesktopLauncher::installForDesktopLinks();
        qputenv("PATH", path);
        QList<DesktopLauncher*> installed =
            QCoreApplication::instance()->findChildren<DesktopLauncher*>(QString(), Qt::FindDirectChildrenOnly);
        for (DesktopLauncher* old : before)
            installed.removeAll(old);
        const QUrl manual = QUrl::fromLocalFile(QDir(script.folder()).filePath("Tafelkompass-Anleitung.pdf"));
        Answer mail;
        Answer file;
        DesktopLauncher::open(link(), this, recorder(&mail));
        DesktopLauncher::waitForLaunches();
        const QStringList mailArguments = script.arguments();
        DesktopLauncher::open(manual, this, recorder(&file));
        DesktopLauncher::waitForLaunches();
        qDeleteAll(installed);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(installed.size(), 2);
        QCOMPARE(script.runs(), 2);
        QCOMPARE(mailArguments, (QStringList{"1", QString::fromLatin1(link().toEncoded())}));
        QCOMPARE(script.arguments(), (QStringList{"1", QString::fromLatin1(manual.toEncoded())}));
        QCOMPARE(mail.count, 1);
        QVERIFY(mail.taken);
        QCOMPARE(file.count, 1);
        QVERIFY(file.taken);
    }
};

TAFEL_TEST_MAIN(TestDesktopLauncher)
#include "tst_desktoplauncher.moc"
