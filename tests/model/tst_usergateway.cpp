/*
 * Checks what UserGateway answers when no widgets are installed behind it. With the real roads
 * switched on, a message box gives 0 and a file choice an empty string, each with a warning in the
 * log. With recorders in place, the scripted answer comes back and the recorder keeps what was
 * asked. The helper objects are local to each test, so they have to be created before the calls
 * they serve.
 */
#include "support/StoreTestSupport.h"

#include "model/UserGateway.h"

#include <QRegularExpression>

// The stores' gateway in a program without widgets (a store's test links the stores alone): every
// question answers as a box closed without a button, every file choice as cancelled, each with a
// warning in the log; the test seams still see what the stores ask.
class TestUserGateway : public QObject
{
    Q_OBJECT

private slots:
    void noWidgetsAreInstalledBelowThem();
    void aBoxAnswersAsClosedAndIsLogged_data();
    void aBoxAnswersAsClosedAndIsLogged();
    void aFileChoiceAnswersAsCancelledAndIsLogged();
    void theSeamsAnswerWithoutWidgets();
};

void TestUserGateway::noWidgetsAreInstalledBelowThem()
{
    QVERIFY(!UserGateway::installed());
    QObject object;
    QVERIFY(!UserGateway::windowOf(&object));
}

void TestUserGateway::aBoxAnswersAsClosedAndIsLogged_data()
{
    QTest::addColumn<int>("kind");
    // The numbers pick the branch of the switch in the test itself; they are not values of the
    // gateway.
    QTest::newRow("message") << 0;
    QTest::newRow("information") << 1;
    QTest::newRow("warning") << 2;
    QTest::newRow("question") << 3;
}

void TestUserGateway::aBoxAnswersAsClosedAndIsLogged()
{
    QFETCH(int, kind);
    tafeltest::RealMessageBoxes real;
    // Only the fixed words of the warning are matched. The test fails if no such warning comes, so
    // each row also proves the logging.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("message box.*not shown")));
    const QString title = QStringLiteral("Titel");
    const QString text = QStringLiteral("Text");
    // -1 is no expected answer, so a 0 at the end must have been set by the branch taken.
    int answer = -1;
    switch (kind) {
    case 0:
        UserGateway::message(nullptr, nullptr, nullptr, nullptr, title, text);
        // No answer is taken from this call, so 0 is set by hand and the row rests on the warning
        // alone.
        answer = 0;
        break;
    case 1:
        answer = UserGateway::information(nullptr, nullptr, nullptr, nullptr, title, text, UserGateway::Yes,
                                          UserGateway::No);
        break;
    case 2:
        answer = UserGateway::warning(nullptr, nullptr, nullptr, nullptr, title, text, UserGateway::Ok);
        break;
    default:
        answer = UserGateway::ask(UserGateway::Question, nullptr, nullptr, nullptr, nullptr, title, text,
                                  QString(), {UserGateway::Yes, UserGateway::Cancel});
        break;
    }
    QCOMPARE(answer, 0);
}

void TestUserGateway::aFileChoiceAnswersAsCancelledAndIsLogged()
{
    tafeltest::RealFileDialogs real;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("file dialog.*not shown")));
    QCOMPARE(UserGateway::chooseFile(nullptr, nullptr, nullptr, QStringLiteral("Öffnen"),
                                     {QStringLiteral("*.xmld")}, QStringLiteral("."), 0, 1, 0),
             QString());
    // Saving has a seam of its own, which is emptied here to reach the gateway's real answer and
    // afterwards set back to the handler for unexpected dialogs.
    UserGateway::SaveFileNameSeam::set({});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("save dialog.*not shown")));
    QCOMPARE(UserGateway::chooseSaveFileName(QStringLiteral("Speichern"), QStringLiteral("."), QString()),
             QString());
    UserGateway::SaveFileNameSeam::set(tafeltest::unexpectedDialog<UserGateway::SaveFileNameSeam>);
}

void TestUserGateway::theSeamsAnswerWithoutWidgets()
{
    // The scripted answer is No while the last argument of the call is Yes, so the result can only
    // come from the recorder.
    tafeltest::MessageBoxRecorder boxes({UserGateway::No});
    QCOMPARE(UserGateway::information(nullptr, nullptr, nullptr, nullptr, QStringLiteral("Titel"),
                                      QStringLiteral("Text"), UserGateway::Yes, UserGateway::No,
                                      UserGateway::Yes),
             int(UserGateway::No));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Information));
    QCOMPARE(boxes.last().buttons, (QList<int>{UserGateway::Yes, UserGateway::No}));

    tafeltest::FileDialogRecorder files({QStringLiteral("/tmp/a.xmld")});
    QCOMPARE(UserGateway::chooseFile(nullptr, nullptr, nullptr, QStringLiteral("Öffnen"),
                                     {QStringLiteral("*.xmld")}, QStringLiteral("."), 0, 1, 2),
             QStringLiteral("/tmp/a.xmld"));
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.last().title, QStringLiteral("Öffnen"));
    // The 2 is the last argument of the call above and differs from the 0 and 1 before it, so a
    // mix-up in passing them on would show.
    QCOMPARE(files.last().viewMode, 2);
}

TAFEL_TEST_MAIN(TestUserGateway)
#include "tst_usergateway.moc"
