/*
 * Calls the static functions of UserGateway and checks that the widget gateway behind them
 * answers. Recorders holding prepared answers stand in for the user, so a test can compare both
 * the returned value and the arguments that arrived at the box or file dialog. The last test looks
 * up the window of a nested widget and of objects that have none.
 */
#include "support/TestSupport.h"

#include "model/UserGateway.h"
#include "widgets/WidgetUserGateway.h"

#include <QMainWindow>

// Above the stores the widgets show what the stores ask: the test main installs them as the
// program's start does, and each box or file choice reaches its seam once.
class TestWidgetUserGateway : public QObject
{
    Q_OBJECT

private slots:
    void theWidgetsAreInstalled();
    void aStoreBoxReachesTheMessageBoxOnce();
    void aStoreFileChoiceReachesTheFileDialogOnce();
    void theWindowOfAWidgetIsItsTopLevel();
};

void TestWidgetUserGateway::theWidgetsAreInstalled()
{
    QVERIFY(dynamic_cast<WidgetUserGateway*>(UserGateway::installed()));
}

void TestWidgetUserGateway::aStoreBoxReachesTheMessageBoxOnce()
{
    // Built before the call, because its prepared Yes is the answer that ask hands back as an int.
    tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
    QMainWindow window;
    QCOMPARE(UserGateway::ask(UserGateway::Question, nullptr, nullptr, nullptr, &window,
                              QStringLiteral("Frage"), QStringLiteral("Text"), QStringLiteral("Mehr"),
                              {UserGateway::Yes, UserGateway::No}),
             int(UserGateway::Yes));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(MyMessageBox::Question));
    QCOMPARE(boxes.last().informativeText, QStringLiteral("Mehr"));
}

void TestWidgetUserGateway::aStoreFileChoiceReachesTheFileDialogOnce()
{
    tafeltest::FileDialogRecorder files({QStringLiteral("/tmp/b.xmld")});
    QCOMPARE(UserGateway::chooseFile(nullptr, nullptr, nullptr, QStringLiteral("Speichern"),
                                     {QStringLiteral("*.xmld")}, QStringLiteral("."), 1, 0, 0),
             QStringLiteral("/tmp/b.xmld"));
    QCOMPARE(files.count(), 1);
    // The 1 given to chooseFile after the directory arrives here as the accept mode.
    QCOMPARE(files.last().acceptMode, 1);
}

void TestWidgetUserGateway::theWindowOfAWidgetIsItsTopLevel()
{
    QMainWindow window;
    // Two levels deep, so that returning the direct parent of child would give inner and fail.
    auto* inner = new QWidget(&window);
    auto* child = new QWidget(inner);
    QCOMPARE(UserGateway::windowOf(child), static_cast<QObject*>(&window));
    QObject plain;
    QVERIFY(!UserGateway::windowOf(&plain));
    QVERIFY(!UserGateway::windowOf(nullptr));
}

TAFEL_TEST_MAIN(TestWidgetUserGateway)
#include "tst_widgetusergateway.moc"
