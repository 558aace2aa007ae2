#include "support/StartFolder.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "model/Clock.h"
#include "model/MyModel.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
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

private:
    QAction* anleitungAction() const
    {
        for (QMenu* menu : m_window->menus())
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("&Anleitung"))
                    return action;
        return nullptr;
    }
    QString manualPath() const
    {
        return m_window->mainModel()->getProgramPath() + QStringLiteral("Tafelkompass-Anleitung.pdf");
    }

    tafeltest::ExampleWindow m_example;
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
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_catcher.urls.clear();
}

void TestMainWindowMenus::manualIsShippedAndHandedToTheDesktop_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textPart");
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

TAFEL_TEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindow_menus.moc"
