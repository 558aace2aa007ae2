/*
 * Sends real Qt events to a small window to check what a LongRunGuard holds back: input and
 * closing of windows that were there before it, a second run, and work handed to whenIdle().
 * init() builds m_window with m_button before the guard is taken, so that window counts as one of
 * before; cleanup() demands that no guard is left. Where a test looks at the time after the run,
 * it takes the guard in an inner block, so that the closing brace ends the run. What waited is
 * expected only after a further processEvents(), not at the brace itself.
 */
#include "support/DesktopKeyboard.h"
#include "support/TestSupport.h"

#include "widgets/FortschrittsDialog.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <memory>

// The rule of the long runs: the windows there when a run began take no input and do not close
// until it has returned, a second run is refused, and what waited follows once the event loop turns.
class TestLongRunGuard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondRunIsRefused();
    void windowsOfBeforeTakeNoInput_data();
    void windowsOfBeforeTakeNoInput();
    void keyPressesOfBeforeGoNowhere();
    void aKeyHeldInAWindowOfBeforeAnswersNoQuestionOfTheRun();
    void windowsOfTheRunTakeInput();
    void shortcutsOfBeforeDoNotFire();
    void closeWaitsForTheRun_data();
    void closeWaitsForTheRun();
    void windowClosedInBetweenIsNotClosedAgain();
    void workWaitsForTheRunAndItsContext();

private:
    // Made anew by init() for each test function and each data row, so a window closed by one test
    // is open again in the next.
    std::unique_ptr<QWidget> m_window;
    // A child of m_window and deleted with it, so the pointer is good only between init() and
    // cleanup().
    QPushButton* m_button = nullptr;
};

void TestLongRunGuard::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_button = new QPushButton(QStringLiteral("Importieren"), m_window.get());
    m_button->setGeometry(10, 10, 120, 40);
    // Shown before any test takes its guard; a window first made during the run would be let
    // through instead of blocked.
    m_window->show();
}

void TestLongRunGuard::cleanup()
{
    // The guards are locals of the tests and gone by now. A run still marked as going would make
    // the next test's guard a refused one and spoil its result.
    QVERIFY(!LongRunGuard::isRunning());
    m_window.reset();
    // Lets what the test left in the event queue run here rather than in the middle of the next
    // test.
    QCoreApplication::processEvents();
}

// Stacks three guards to tell the two ways of taking one apart: the plain one is refused while a
// run is going, the one with Join becomes part of it.
void TestLongRunGuard::secondRunIsRefused()
{
    {
        const LongRunGuard run;
        QVERIFY(run.isHeld());
        QVERIFY(LongRunGuard::isRunning());
        const LongRunGuard second;
        QVERIFY(!second.isHeld());
        const LongRunGuard part(LongRunGuard::Join);
        QVERIFY(part.isHeld());
    }
    // The guards went in reverse order: the joined one, the refused one, then the run itself.
    // Neither of the first two may leave the run marked as going.
    QVERIFY(!LongRunGuard::isRunning());
    const LongRunGuard next;
    QVERIFY(next.isHeld());
}

// The second row takes a Join guard with no run around it; it has to block the window just as a
// run of its own does.
void TestLongRunGuard::windowsOfBeforeTakeNoInput_data()
{
    QTest::addColumn<bool>("join");
    QTest::newRow("a run of its own") << false;
    QTest::newRow("a part joined alone") << true;
}

void TestLongRunGuard::windowsOfBeforeTakeNoInput()
{
    QFETCH(bool, join);
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    {
        const LongRunGuard run(join ? LongRunGuard::Join : LongRunGuard::Begin);
        QTest::mouseClick(m_button, Qt::LeftButton);
        // Space clicks the focused button, so the keyboard way to clicked() is tried besides the
        // mouse.
        m_button->setFocus();
        QTest::keyClick(m_button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);
    }
    QTest::mouseClick(m_button, Qt::LeftButton);
    // Exactly 1, not 3: the mouse click and the Space from during the run are dropped, not counted
    // afterwards.
    QCOMPARE(clicked.count(), 1);
}

void TestLongRunGuard::keyPressesOfBeforeGoNowhere()
{
    // What acts on the press, not on the release: a text field's typing and a dialog's default
    // button under Enter.
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    // A QLineEdit lets Return pass on to its dialog, and QDialog then clicks the default button.
    // That makes one key press in the field reach the button.
    ok->setDefault(true);
    ok->move(0, 40);
    dialog.show();
    QSignalSpy clicked(ok, &QPushButton::clicked);
    edit->setFocus();
    {
        // The dialog is already shown here, which makes it a window of before although it belongs
        // to this test.
        const LongRunGuard run;
        QTest::keyClicks(edit, QStringLiteral("7b"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(clicked.count(), 0);
    }
    // The same keys as during the run: the text must be "7b" and not "7b7b", so nothing typed
    // earlier may turn up late.
    QTest::keyClicks(edit, QStringLiteral("7b"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), QStringLiteral("7b"));
    QCOMPARE(clicked.count(), 1);
}

// The repeats that the run holds back from the window of before still count as repeats: a question
// of the run that comes up between a release and its press waits for the teacher.
void TestLongRunGuard::aKeyHeldInAWindowOfBeforeAnswersNoQuestionOfTheRun()
{
    tafeltest::RealMessageBoxes real;
    tafeltest::DesktopKeyboard keyboard(tafeltest::DesktopKeyboard::Repeats::Unmarked);
    keyboard.setFallback(m_window.get());
    // The order carries the test: the key goes down before the guard exists, two repeats fall into
    // the run, and the last release goes out before the question is made. The press that belongs
    // to it arrives in the question.
    keyboard.press(Qt::Key_Return);
    const LongRunGuard run;
    keyboard.repeat(2);
    keyboard.repeatRelease();
    MyMessageBox question(nullptr, nullptr, nullptr);
    question.addButton(QMessageBox::Yes);
    question.addButton(QMessageBox::No);
    bool openAfterRepeats = false;
    // Fires on the first turn of the loop inside exec(), when the question is up. With the
    // question as context the call is dropped if the question goes first.
    QTimer::singleShot(0, &question, [&] {
        keyboard.repeatPress();
        keyboard.repeat(3);
        keyboard.release();
        openAfterRepeats = question.isVisible();
        // Only an open question is clicked. Had a repeat answered it, exec() would return
        // something other than No by itself; if it is open, this click is what lets exec() return.
        if (openAfterRepeats)
            QTest::mouseClick(question.button(QMessageBox::No), Qt::LeftButton);
    });
    QCOMPARE(question.exec(), int(QMessageBox::No));
    QVERIFY(openAfterRepeats);
}

void TestLongRunGuard::windowsOfTheRunTakeInput()
{
    // Held to the end of the function, so both windows below are made and clicked while the run is
    // going.
    const LongRunGuard run;
    // A question of the run, and its progress dialog, made before or after the run began.
    QWidget question;
    auto* answer = new QPushButton(QStringLiteral("Ja"), &question);
    question.show();
    QSignalSpy answered(answer, &QPushButton::clicked);
    QTest::mouseClick(answer, Qt::LeftButton);
    QCOMPARE(answered.count(), 1);

    // Gets m_button, a widget of the blocked window, and must take clicks all the same.
    FortschrittsDialog progress(nullptr, m_button, QStringLiteral("Import"), QStringLiteral("Abbruch"), 0,
                                10);
    progress.show();
    // Takes the first push button found in the dialog, so the test relies on that one being the
    // cancel button.
    QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(progress.wasCanceled());
}

void TestLongRunGuard::shortcutsOfBeforeDoNotFire()
{
    auto* action = new QAction(QStringLiteral("Speichern"), m_window.get());
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // A QAction's shortcut works only once the action is added to a widget.
    m_window->addAction(action);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), m_window.get());
    QSignalSpy triggered(action, &QAction::triggered);
    QSignalSpy activated(shortcut, &QShortcut::activated);
    // Both shortcuts have Qt's default window context, so they match only while their window is
    // the active one. Without this line the zeros below would prove nothing.
    QApplication::setActiveWindow(m_window.get());
    m_button->setFocus();
    {
        const LongRunGuard run;
        QTest::keyClick(m_button, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(m_button, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 0);
        QCOMPARE(activated.count(), 0);
    }
    QTest::keyClick(m_button, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(m_button, Qt::Key_Q, Qt::ControlModifier);
    // One each, though both key combinations were struck twice: those of the run are lost, not put
    // off.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(activated.count(), 1);
}

// Two ways to a close: through the QWindow, as the window system asks for it, and by a QCloseEvent
// sent straight to the widget.
void TestLongRunGuard::closeWaitsForTheRun_data()
{
    QTest::addColumn<bool>("windowSystem");
    QTest::newRow("the title bar") << true;
    QTest::newRow("a close event of the program") << false;
}

void TestLongRunGuard::closeWaitsForTheRun()
{
    QFETCH(bool, windowSystem);
    {
        const LongRunGuard run;
        if (windowSystem) {
            // The native window exists because init() has shown the widget.
            QVERIFY(m_window->windowHandle());
            QVERIFY(!m_window->windowHandle()->close());
        } else {
            QCloseEvent event;
            QCoreApplication::sendEvent(m_window.get(), &event);
            // A new QCloseEvent starts out accepted, so this shows that the close was actively
            // refused.
            QVERIFY(!event.isAccepted());
        }
        // Turning the loop during the run must not let the waiting close through; only the end of
        // the run may.
        QCoreApplication::processEvents();
        QVERIFY(m_window->isVisible());
    }
    // Once the run has returned and the event loop turns.
    QVERIFY(m_window->isVisible());
    // The end of the guard alone left the window open. The close comes from the event loop, so
    // code right after the run can still use the window.
    QCoreApplication::processEvents();
    QVERIFY(!m_window->isVisible());
}

// A close held back during the run is dropped if the window has been closed by other means before
// the loop turns.
void TestLongRunGuard::windowClosedInBetweenIsNotClosedAgain()
{
    int closes = 0;
    // Counts the close events that get as far as the widget's own handler; one held back by the
    // run does not.
    class Counting : public QWidget
    {
    public:
        explicit Counting(int* closes) : m_closes(closes) {}

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            ++*m_closes;
            QWidget::closeEvent(event);
        }

    private:
        int* m_closes;
    };
    Counting dialog(&closes);
    dialog.show();
    {
        const LongRunGuard run;
        QCloseEvent event;
        QCoreApplication::sendEvent(&dialog, &event);
        QCOMPARE(closes, 0);
    }
    // The run closes its dialog itself before the event loop turns.
    dialog.close();
    QCOMPARE(closes, 1);
    QCoreApplication::processEvents();
    // Still 1: a second closeEvent() here would mean that the waiting close was carried out on a
    // window already closed.
    QCOMPARE(closes, 1);
}

// Two pieces of work wait for the same run, one with a context that lives on and one whose context
// is deleted before the loop turns.
void TestLongRunGuard::workWaitsForTheRunAndItsContext()
{
    QStringList done;
    auto gone = std::make_unique<QObject>();
    {
        const LongRunGuard run;
        LongRunGuard::whenIdle(m_window.get(), [&done] { done << QStringLiteral("autosave"); });
        LongRunGuard::whenIdle(gone.get(), [&done] { done << QStringLiteral("gone"); });
        // The loop turns while the run is going, and still neither piece of work may start.
        QCoreApplication::processEvents();
        QVERIFY(done.isEmpty());
    }
    // Deleted after the run but before the next turn of the loop, the last moment at which its
    // work can still be called off.
    gone.reset();
    QVERIFY(done.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(done, QStringList{QStringLiteral("autosave")});
    // Without a run: at once, but queued.
    LongRunGuard::whenIdle(m_window.get(), [&done] { done << QStringLiteral("now"); });
    // Still only "autosave": without a run whenIdle() does not call the work from within itself
    // either, so a caller may finish its own step first.
    QCOMPARE(done.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(done.last(), QStringLiteral("now"));
}

// The moc output is included at the end because the Q_OBJECT class is defined in this source file
// and not in a header.
TAFEL_TEST_MAIN(TestLongRunGuard)
#include "tst_longrunguard.moc"
