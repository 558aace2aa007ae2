/*
 * Checks what happens when the teacher asks for the manual: the file is handed to the desktop, or
 * one message box says why it could not be shown. One test triggers the menu action and catches
 * the file URL with a handler of its own, while the other clicks through the menu and lets a
 * script play the desktop's program. Both build the expected path from the model's program folder.
 * All tests share one window, so the URL handler and the caught URLs are cleared after each data
 * row.
 */
#include "support/LauncherScript.h"
#include "support/StartFolder.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "widgets/DesktopLauncher.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

// Catches the files handed to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by its name, given as a string in setUrlHandler, so it must stay
    // a slot called open that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

} // namespace

// The menu commands of the main window: the manual of Hilfe › Anleitung.
class TestMainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void manualIsShippedAndHandedToTheDesktop_data();
    void manualIsShippedAndHandedToTheDesktop();
    void aLauncherThatFailsSaysSoOnce_data();
    void aLauncherThatFailsSaysSoOnce();

private:
    // Finds the action by its text including the & of the shortcut, so a changed caption or
    // shortcut letter gives null. initTestCase checks this once for all tests.
    QAction* anleitungAction() const
    {
        for (QMenu* menu : m_window->menus())
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("&Anleitung"))
                    return action;
        return nullptr;
    }
    // Opens Hilfe in the menu bar and clicks Anleitung, as the teacher does.
    void clickAnleitung() const
    {
        QMenuBar* bar = m_window->menuBar();
        QMenu* hilfe = nullptr;
        for (QMenu* menu : m_window->menus())
            if (menu->title() == QLatin1String("&Hilfe"))
                hilfe = menu;
        QVERIFY(hilfe);
        // Both clicks aim at the middle of the entry's geometry. The menu must be visible before
        // the second click, and its closing afterwards shows that the click was taken.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(hilfe->menuAction()).center());
        QVERIFY(hilfe->isVisible());
        QTest::mouseClick(hilfe, Qt::LeftButton, {}, hilfe->actionGeometry(anleitungAction()).center());
        QVERIFY(!hilfe->isVisible());
    }
    QString manualPath() const
    {
        // The file name is appended without a separator, so the program path has to end with one.
        return m_window->mainModel()->getProgramPath() + QStringLiteral("Tafelkompass-Anleitung.pdf");
    }

    tafeltest::ExampleWindow m_example;
    // Borrowed from m_example, which owns the window; it is set to null before the example is
    // reset.
    MainWindow* m_window = nullptr;
    UrlCatcher m_catcher;
};

void TestMainWindowMenus::initTestCase()
{
    QVERIFY(m_example.start());
    m_window = m_example.window.get();
    QVERIFY(anleitungAction());
}

void TestMainWindowMenus::cleanupTestCase()
{
    m_window = nullptr;
    m_example.reset();
    Clock::clearFixed();
}

void TestMainWindowMenus::cleanup()
{
    // URL handlers apply to the whole process. Left in place, the catcher would also take the file
    // in the row that expects no viewer. QtTest runs cleanup after a failed check too, so the
    // handler goes in that case as well.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_catcher.urls.clear();
}

void TestMainWindowMenus::manualIsShippedAndHandedToTheDesktop_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textPart");
    // An empty title marks the row that succeeds: no box, and exactly one URL caught.
    QTest::newRow("shown") << true << true << "" << "";
    // The offscreen desktop opens nothing by itself: a file without a handler is refused.
    QTest::newRow("no program for PDF files") << true << false << "Anleitung nicht geöffnet" << "PDF-Betrachter";
    QTest::newRow("missing from the program folder") << false << true << "Anleitung fehlt" << "Programmordner";
}

void TestMainWindowMenus::manualIsShippedAndHandedToTheDesktop()
{
    QFETCH(bool, present);
    QFETCH(bool, viewer);
    QFETCH(QString, title);
    QFETCH(QString, textPart);
    const QString path = manualPath();
    // The program folder the window started in is a copy of the assembled one: the manual is there.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QString aside = path + QStringLiteral(".beiseite");
    if (!present)
        QVERIFY(QFile::rename(path, aside));
    if (viewer)
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");

    tafeltest::MessageBoxRecorder boxes;
    anleitungAction()->trigger();
    // The manual is put back before the results are checked, since a failing check leaves the
    // function and later rows need the file in place.
    if (!present)
        QVERIFY(QFile::rename(aside, path));

    if (title.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        return;
    }
    QCOMPARE(m_catcher.urls.size(), 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, title);
    QVERIFY2(boxes.last().text.contains(QDir::toNativeSeparators(path)), qPrintable(boxes.last().text));
    QVERIFY2(boxes.last().text.contains(textPart), qPrintable(boxes.last().text));
}

void TestMainWindowMenus::aLauncherThatFailsSaysSoOnce_data()
{
    QTest::addColumn<int>("status");
    // Still running at the hand-over time (as xdg-open while it looks for a viewer), ending after it.
    QTest::addColumn<bool>("late");
    QTest::addColumn<QString>("reason");
    // Each reason starts with a closing quote because the expected text is joined as opening
    // words, path, reason. An empty reason means that no box may appear.
    QTest::newRow("fails at once") << 1 << false << "\" konnte nicht angezeigt werden.";
    QTest::newRow("fails after the hand-over")
        << 1 << true
        << "\" wurde doch nicht angezeigt: Das Programm, das sie öffnen sollte, ist mit einem Fehler zu Ende "
           "gegangen.";
    QTest::newRow("ends well after the hand-over") << 0 << true << "";
}

// The desktop's launcher, as the program installs it for local files.
void TestMainWindowMenus::aLauncherThatFailsSaysSoOnce()
{
    QFETCH(int, status);
    QFETCH(bool, late);
    QFETCH(QString, reason);
    const QString path = manualPath();
    tafeltest::LauncherScript script(status, late ? tafeltest::LauncherScript::RunsUntilTold
                                                  : tafeltest::LauncherScript::EndsAtOnce);
    QPointer<DesktopLauncher> launcher =
        DesktopLauncher::install(QStringLiteral("file"), script.path(), late ? 0 : 60000);
    tafeltest::MessageBoxRecorder boxes;
    clickAnleitung();
    int whileRunning = -1;
    if (late) {
        // The order matters: wait until the launcher has answered, count the boxes while the
        // script still runs, then let it end. For status 1 and late, the count goes from 0 here to
        // 1 after the script's end.
        DesktopLauncher::waitForAnswers();
        whileRunning = boxes.count();
        QVERIFY(script.end());
    }
    DesktopLauncher::waitForLaunches();
    QCoreApplication::processEvents();
    // Deleted before the checks, so a failing one cannot leave the launcher installed for the next
    // row. If it has already gone, the QPointer gives null and delete does nothing.
    delete launcher.data();

    QCOMPARE(script.runs(), 1);
    QCOMPARE(script.arguments(), (QStringList{"1", QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}));
    if (late)
        QCOMPARE(whileRunning, 0);
    if (reason.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Anleitung nicht geöffnet"));
    QCOMPARE(boxes.last().text, QStringLiteral("Die Anleitung \"") + QDir::toNativeSeparators(path) + reason +
                                    QStringLiteral("\n\nZum Anzeigen wird ein Programm für PDF-Dateien (ein "
                                                   "PDF-Betrachter) benötigt."));
}

TAFEL_TEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindow_menus.moc"
