/*
 * Checks MyMessageBox: its static calls, the keys that answer it, its buttons, size, icons and
 * style, and the seam through which tests answer a box without showing it. Because exec() blocks,
 * a BoxDriver is made before it and plays its steps from the event loop while the box is up; what
 * a step sees is kept in locals and compared afterwards. Tests that let a box come up hold a
 * RealMessageBoxes; others use a recorder, a hook or a box that is never run. The model, window
 * and picture folder are built once and shared, so a test that alters them must put them back.
 */
#include "support/DesktopKeyboard.h"
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The values of QMessageBox::StandardButton as plain ints, the form in which MyMessageBox takes
// and returns its buttons. Each is a bit of its own, so Yes | No names both.
constexpr int Ok = 0x400;
constexpr int Yes = 0x4000;
constexpr int No = 0x10000;
constexpr int Abort = 0x40000;
constexpr int Cancel = 0x400000;
constexpr int Help = 0x1000000;

// Finds the box that a blocking call has put up, to which the test has no pointer. Boxes that
// exist but are hidden are passed over; null means none is up.
MyMessageBox* visibleBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<MyMessageBox*>(widget))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Gives the texts in the order of buttons(), so a comparison also checks the order of the row.
QStringList buttonTexts(const MyMessageBox* box)
{
    QStringList texts;
    for (const QPushButton* button : box->buttons())
        texts << button->text();
    return texts;
}

// Takes the first button with exactly this text, or null; "OK" and "Ok" are different texts here.
QPushButton* buttonWithText(const MyMessageBox* box, const QString& text)
{
    for (QPushButton* button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Plays steps on the box that is up, one per turn of its event loop. A box still open after the
// last step is closed, so that a failing test cannot hang.
class BoxDriver
{
public:
    using Step = std::function<void(MyMessageBox*)>;

    // The first step is only queued here and runs inside the exec() that follows. The driver must
    // therefore be made before the call that blocks.
    explicit BoxDriver(QList<Step> steps) : m_steps(std::move(steps)) { schedule(); }
    bool allStepsRan() const { return m_steps.isEmpty(); }
    bool leftOpen() const { return m_leftOpen; }

private:
    void schedule()
    {
        // The context object is a member, so a waiting turn is dropped when the driver dies and
        // next() is not called on a dead driver.
        QTimer::singleShot(0, &m_context, [this] { next(); });
    }
    void next()
    {
        MyMessageBox* box = visibleBox();
        // The box is gone, closed by a step or by its answer. The chain ends here without a new
        // turn, and steps not yet played stay in the list, so allStepsRan() is false.
        if (!box)
            return;
        // One turn more than there are steps: if the box is still up then, no step has closed it.
        // done(0) lets exec() return, and leftOpen() tells the test.
        if (m_steps.isEmpty()) {
            m_leftOpen = true;
            box->done(0);
            return;
        }
        // Taken out of the list before it runs, so a step counts as played even if it closes the
        // box or one of its checks fails.
        m_steps.takeFirst()(box);
        schedule();
    }

    QObject m_context;
    QList<Step> m_steps;
    // True if the driver itself had to close the box; a test that expects an answer must find it
    // false.
    bool m_leftOpen = false;
};

// "Ja" clicks the button of that text, "key:J" types a key, "key:Escape" presses Escape.
BoxDriver::Step perform(const QString& what)
{
    // The step is played later, from the event loop, so it keeps its own copy of the text.
    return [what](MyMessageBox* box) {
        if (what == QLatin1String("key:Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (what == QLatin1String("key:Return")) {
            // Return goes to the widget with the focus, as from a real keyboard, so the focused
            // button decides what happens.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        } else if (what.startsWith(QLatin1String("key:"))) {
            // For "key:J" the character at index 4 is J. Escape and Return have to be asked for
            // first, or they would be typed as E and R.
            QTest::keyClick(box, what.at(4).toLatin1());
        } else {
            QPushButton* button = buttonWithText(box, what);
            // A missing button ends only this step; the driver then closes the box and the test
            // goes on to its own checks.
            QVERIFY2(button, qPrintable(what));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    };
}

// Installed as an event filter to prove that a box never came up, not even for a moment. It
// returns false, so the events go on to the box unchanged.
class ShowCounter : public QObject
{
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

// The fixture lasts for the whole class, not for one test. The numbers in the tests, such as 38
// pixels for a row and 960 for a width, hold only while m_window is 1200 x 900.
class TestMyMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void staticBoxes_data();
    void staticBoxes();
    void buttonsThatKeepTheBoxOpen_data();
    void buttonsThatKeepTheBoxOpen();
    void answerKeysClickOwnButtons_data();
    void answerKeysClickOwnButtons();
    void keyReleasedWithoutPressDoesNotAnswer();
    void aKeyAnswersWhenLetGo_data();
    void aKeyAnswersWhenLetGo();
    void aHeldKeyAnswersNoBoxHoweverItRepeats_data();
    void aHeldKeyAnswersNoBoxHoweverItRepeats();
    void aFreshStrokeAnswersOnce_data();
    void aFreshStrokeAnswersOnce();
    void keyboardIsGivenBackWhenTheBoxCloses();
    void textsArePlainUnlessRichTextIsAsked();
    void boxFitsItsTexts_data();
    void boxFitsItsTexts();
    void aBoxOfTwoLinesStaysSmall_data();
    void aBoxOfTwoLinesStaysSmall();
    void buttonBookkeeping();
    void icons_data();
    void icons();
    void styleIsFilledOnceForTheRun();
    void scrollBarsFollowThePreference_data();
    void scrollBarsFollowThePreference();
    void parentKeepsTheBoxAWindow();
    void seamRecordsWithoutShowing();
    void ownButtonsAnswerTheirIndex_data();
    void ownButtonsAnswerTheirIndex();
    void ownButtonsAskTheSeamBeforeBuilding();
    void boxesBeforeTheStoresWearTheProgramsLook_data();
    void boxesBeforeTheStoresWearTheProgramsLook();

private:
    // The program folder with the icon pictures and the preferences file that the tests write.
    std::unique_ptr<tafeltest::ProgramFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<MyModel> m_model;
    // Owned by m_window and handed to the boxes in its place: the measures follow from the window
    // this object belongs to.
    QObject* m_child = nullptr;

    // A question with Yes and No.
    static void askYesOrNo(MyMessageBox& box)
    {
        box.setText(QStringLiteral("Alle Noten löschen?"));
        box.addButton(Yes);
        box.addButton(No);
    }
};

// Sets up in the order folder, pictures, model, window. The box made at the end has no other use
// than to fix the style while the window has its full size.
void TestMyMessageBox::initTestCase()
{
    // A fixed resolution makes the millimetre sizes the same on any screen: 10 mm at 96 dpi are
    // 37.8 pixels, rounded to 38.
    MyModel::setCachedDpi(96);
    m_folder.reset(new tafeltest::ProgramFolder);
    QDir().mkpath(m_folder->filePath(QStringLiteral("icons")));
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Only the pictures for warning and question are written. The one for information stays
    // missing on purpose, and icons() relies on it.
    QVERIFY(picture.save(m_folder->filePath(QStringLiteral("icons/msgboxwarning.png"))));
    QVERIFY(picture.save(m_folder->filePath(QStringLiteral("icons/msgboxquestion.png"))));
    m_model.reset(new MyModel(nullptr, nullptr));
    // Sides above 100 mm: the row height is 10 mm = 38 px, the box at most 1200 x 900.
    m_window.reset(new QMainWindow);
    m_window->resize(1200, 900);
    m_child = new QObject(m_window.get());
    // Checks the ground the later numbers stand on, so that a changed row height shows up here
    // first.
    QCOMPARE(MyModel::getWidgetHeight(m_child), 38);
    // The first box with a store fixes the run's style.
    MyMessageBox first(m_model.get(), nullptr, m_child);
}

// Takes down in the reverse order of building; m_child goes with the window.
void TestMyMessageBox::cleanupTestCase()
{
    m_window.reset();
    m_model.reset();
    m_folder.reset();
    MyModel::setCachedDpi(-1);
}

// Zeros in the button list stand for places left empty. "texts" is the row as it must appear,
// "action" is what perform() does, and "expected" is what the call returns.
void TestMyMessageBox::staticBoxes_data()
{
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");

    const QStringList jaNein{QStringLiteral("Ja"), QStringLiteral("Nein")};
    const QList<int> yesNo{Yes, No, 0, 0};
    const QString warning = QStringLiteral("warning");
    // With no button asked for, the box keeps the "OK" of its form, which answers like the
    // standard button Ok.
    QTest::newRow("warning, four zeros: the form's OK")
        << true << warning << QList<int>{0, 0, 0, 0} << QStringList{"OK"} << "OK" << Ok;
    QTest::newRow("information, four zeros: the form's OK")
        << true << "information" << QList<int>{0, 0, 0, 0} << QStringList{"OK"} << "OK" << Ok;
    // message() returns nothing, so the -1 that the test starts with must still be there. Its
    // button is the added "Ok", not the form's "OK".
    QTest::newRow("message: Ok") << true << "message" << QList<int>{} << QStringList{"Ok"} << "Ok" << -1;
    QTest::newRow("Ja") << true << warning << yesNo << jaNein << "Ja" << Yes;
    QTest::newRow("Nein") << true << warning << yesNo << jaNein << "Nein" << No;
    // The row follows the order of the arguments, not an order of Yes before No.
    QTest::newRow("No before Yes") << true << warning << QList<int>{No, Yes, 0, 0}
                                   << QStringList{"Nein", "Ja"} << "Ja" << Yes;
    QTest::newRow("key J") << true << warning << yesNo << jaNein << "key:J" << Yes;
    QTest::newRow("key j") << true << warning << yesNo << jaNein << "key:j" << Yes;
    QTest::newRow("key N") << true << warning << yesNo << jaNein << "key:N" << No;
    QTest::newRow("key n") << true << warning << yesNo << jaNein << "key:n" << No;
    // Closing without a button gives 0, which is none of the button values.
    QTest::newRow("Escape") << true << warning << yesNo << jaNein << "key:Escape" << 0;
    QTest::newRow("Cancel") << true << warning << QList<int>{Yes, No, Cancel, 0}
                            << QStringList{"Ja", "Nein", "Abbruch"} << "Abbruch" << Cancel;
    // Abort and Cancel both read "Abbruch"; only the returned value tells them apart.
    QTest::newRow("Abort") << true << "information" << QList<int>{Abort, 0, 0, 0} << QStringList{"Abbruch"}
                           << "Abbruch" << Abort;
    // The answer keys do not fall back on another button: J closes the box with 0 although an OK
    // is there.
    QTest::newRow("key J without Yes closes unanswered")
        << true << warning << QList<int>{0, 0, 0, 0} << QStringList{"OK"} << "key:J" << 0;
    QTest::newRow("key N without No closes unanswered")
        << true << warning << QList<int>{Ok, 0, 0, 0} << QStringList{"Ok"} << "key:N" << 0;
    // No model and no child object: the boxes must work without either.
    QTest::newRow("no store, four zeros")
        << false << warning << QList<int>{0, 0, 0, 0} << QStringList{"OK"} << "OK" << Ok;
    QTest::newRow("no store, key J") << false << warning << yesNo << jaNein << "key:J" << Yes;
}

void TestMyMessageBox::staticBoxes()
{
    QFETCH(bool, store);
    QFETCH(QString, operation);
    QFETCH(QList<int>, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, action);
    QFETCH(int, expected);

    tafeltest::RealMessageBoxes real;
    MyModel* model = store ? m_model.get() : nullptr;
    QObject* child = store ? m_child : nullptr;
    // The box is built and destroyed inside the static call, so its title and buttons can be
    // looked at only from a step.
    const BoxDriver::Step check = [&](MyMessageBox* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Frage"));
        QCOMPARE(buttonTexts(box), texts);
        if (store) {
            // Convenience boxes have equally wide buttons of the row height.
            for (const QPushButton* button : box->buttons()) {
                QCOMPARE(button->width(), box->buttons().first()->width());
                // Equal widths and the row height are asked for only with a model and window, from
                // which the measures come.
                QCOMPARE(button->height(), 38);
            }
        }
    };
    BoxDriver driver({check, perform(action)});
    const QString title = QStringLiteral("Frage");
    const QString text = QStringLiteral("Soll Anna Müller gelöscht werden?");
    // Differs from each answer a warning or information row expects, so a call that returned
    // nothing useful would show.
    int result = -1;
    if (operation == QLatin1String("message"))
        MyMessageBox::message(model, nullptr, child, nullptr, title, text);
    else if (operation == QLatin1String("information"))
        result = MyMessageBox::information(model, nullptr, child, nullptr, title, text, buttons[0],
                                           buttons[1], buttons[2], buttons[3]);
    else
        result = MyMessageBox::warning(model, nullptr, child, nullptr, title, text, buttons[0], buttons[1],
                                       buttons[2], buttons[3]);
    // Both are needed: the first shows that the action was reached, the second that the action and
    // not the driver closed the box.
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.leftOpen());
    QCOMPARE(result, expected);
}

// The standard Help gives its own value in the end, the button with own text gives 0.
void TestMyMessageBox::buttonsThatKeepTheBoxOpen_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("expected");
    QTest::newRow("Hilfe") << false << Help;
    QTest::newRow("own help button") << true << 0;
}

void TestMyMessageBox::buttonsThatKeepTheBoxOpen()
{
    QFETCH(bool, own);
    QFETCH(int, expected);

    tafeltest::RealMessageBoxes real;
    MyMessageBox box(m_model.get(), nullptr, m_child);
    box.setText(QStringLiteral("Weiter?"));
    box.addButton(Yes);
    box.addButton(No);
    // The role 4 of the own button is the one standardRole(Help) returns.
    QPushButton* help = own ? box.addButton(QStringLiteral("Erklärung"), 4) : box.addButton(Help);
    // The click and the look at it are two steps: the second is played only if the box is still up
    // a turn later, which is what this test wants to know.
    BoxDriver driver({[help](MyMessageBox*) { QTest::mouseClick(help, Qt::LeftButton); },
                      [help](MyMessageBox* shown) {
                          QCOMPARE(shown->clickedButton(), help);
                          QTest::keyClick(shown, Qt::Key_Escape);
                      }});
    // Escape closes the box, yet the result is still that of the help button clicked before it.
    QCOMPARE(box.exec(), expected);
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.leftOpen());
    // The later Escape does not clear the clicked button either.
    QCOMPARE(box.clickedButton(), help);
}

// One key comes as a capital and one as a small letter; expectedButton is the place in the test's
// own list.
void TestMyMessageBox::answerKeysClickOwnButtons_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("expectedButton");
    QTest::newRow("J: the own yes button") << 'J' << 0;
    QTest::newRow("N: the own no button") << 'n' << 1;
}

// The shutdown question has buttons of its own text; "J" and "N" still answer it.
void TestMyMessageBox::answerKeysClickOwnButtons()
{
    QFETCH(char, key);
    QFETCH(int, expectedButton);

    tafeltest::RealMessageBoxes real;
    MyMessageBox box(m_model.get(), nullptr, m_child);
    box.setText(QStringLiteral("Daten speichern?"));
    // The roles 5, 6 and 1 are YesRole, NoRole and RejectRole of QMessageBox. None of these
    // buttons has a standard value.
    const QList<QPushButton*> own{box.addButton(QStringLiteral("Ja"), 5),
                                  box.addButton(QStringLiteral("Nein"), 6),
                                  box.addButton(QStringLiteral("Abbruch"), 1)};
    BoxDriver driver({[key](MyMessageBox* shown) { QTest::keyClick(shown, key); }});
    // Own buttons make exec() return 0 whichever was taken, so the answer has to be read from
    // clickedButton().
    QCOMPARE(box.exec(), 0);
    QVERIFY(!driver.leftOpen());
    QCOMPARE(box.clickedButton(), own.at(expectedButton));
}

void TestMyMessageBox::keyReleasedWithoutPressDoesNotAnswer()
{
    tafeltest::RealMessageBoxes real;
    MyMessageBox box(m_model.get(), nullptr, m_child);
    askYesOrNo(box);
    // The "J" was pressed before the box came up; only its release reaches the box.
    BoxDriver driver({[](MyMessageBox* shown) {
                          // Built by hand and sent straight to the box, since QTest::keyClick()
                          // would send the press along with it.
                          QKeyEvent release(QEvent::KeyRelease, Qt::Key_J, Qt::NoModifier,
                                            QStringLiteral("J"));
                          QApplication::sendEvent(shown, &release);
                      },
                      [](MyMessageBox* shown) { QTest::keyClick(shown, Qt::Key_Escape); }});
    QCOMPARE(box.exec(), 0);
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.leftOpen());
    // Null: the box was closed by the Escape of the second step, so the lone release had clicked
    // nothing.
    QVERIFY(!box.clickedButton());
}

// "text" is the character the key event carries. With heldBefore the expected No comes from the
// mouse click of the second step, not from the key.
void TestMyMessageBox::aKeyAnswersWhenLetGo_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heldBefore");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter: the first button") << int(Qt::Key_Return) << "\r" << false << Yes;
    QTest::newRow("Escape: no button") << int(Qt::Key_Escape) << "\x1b" << false << 0;
    QTest::newRow("J: yes") << int(Qt::Key_J) << "j" << false << Yes;
    // These the teacher answers with "Nein".
    QTest::newRow("Enter held down since before the box") << int(Qt::Key_Return) << "\r" << true << No;
    QTest::newRow("Escape held down since before the box") << int(Qt::Key_Escape) << "\x1b" << true << No;
}

// Neither the press of the answering key nor the repeats of a key held down from before answer:
// the stroke that answers the box ends in it, and a window behind it gets nothing of it.
void TestMyMessageBox::aKeyAnswersWhenLetGo()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, heldBefore);
    QFETCH(int, answer);
    tafeltest::RealMessageBoxes real;
    MyMessageBox box(m_model.get(), nullptr, m_child);
    askYesOrNo(box);
    bool openAfterPress = false;
    bool openAfterRepeats = false;
    // The last argument is the auto-repeat mark of the event. The events go directly to the box,
    // so the sequence is exactly the one written below.
    const auto send = [&](MyMessageBox* shown, QEvent::Type type, bool repeated) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeated);
        QApplication::sendEvent(shown, &event);
    };
    BoxDriver driver({[&](MyMessageBox* shown) {
                          // For a key held since before, even the first press the box sees is
                          // already marked as a repeat; for a fresh stroke it is a true press.
                          send(shown, QEvent::KeyPress, heldBefore);
                          openAfterPress = shown->isVisible();
                          // A repeat is a pair of release and press, both marked. None of the
                          // three releases may pass for the letting go of the key.
                          for (int i = 0; i < 3; ++i) {
                              send(shown, QEvent::KeyRelease, true);
                              send(shown, QEvent::KeyPress, true);
                          }
                          openAfterRepeats = shown->isVisible();
                          // The only unmarked release. It ends a stroke begun in the box and so
                          // answers it, but for a key held from before it does nothing.
                          send(shown, QEvent::KeyRelease, false);
                      },
                      // The teacher's own answer to a box the held key left open.
                      [](MyMessageBox* shown) { QTest::mouseClick(shown->button(No), Qt::LeftButton); }});
    const int result = box.exec();
    QVERIFY(openAfterPress);
    QVERIFY(openAfterRepeats);
    // A fresh stroke closes the box in the first step and leaves the second unplayed. A held key
    // leaves the box open, so the second step must have run.
    QCOMPARE(driver.allStepsRan(), heldBefore);
    QVERIFY(!driver.leftOpen());
    QCOMPARE(result, answer);
}

// "marked" tells whether the repeats carry Qt's auto-repeat mark. Unmarked ones look like separate
// strokes, each a release followed by a press, which makes them hard to tell from an answer.
void TestMyMessageBox::aHeldKeyAnswersNoBoxHoweverItRepeats_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("marked");
    // The box came up between the release and the press of one repeat, so that it never saw that
    // release.
    QTest::addColumn<bool>("between");
    QTest::newRow("Enter, unmarked, box up after a press") << int(Qt::Key_Return) << false << false;
    QTest::newRow("Enter, unmarked, box up between a release and its press")
        << int(Qt::Key_Return) << false << true;
    QTest::newRow("Escape, unmarked, box up after a press") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("J, unmarked, box up between a release and its press") << int(Qt::Key_J) << false << true;
    QTest::newRow("N, unmarked, box up after a press") << int(Qt::Key_N) << false << false;
    QTest::newRow("Enter, marked, box up between a release and its press")
        << int(Qt::Key_Return) << true << true;
}

// A key held down since before the box came up, its repeats arriving as the desktop sends them:
// the box waits for the teacher, through the repeats and after the key is let go.
void TestMyMessageBox::aHeldKeyAnswersNoBoxHoweverItRepeats()
{
    QFETCH(int, key);
    QFETCH(bool, marked);
    QFETCH(bool, between);
    tafeltest::RealMessageBoxes real;
    // Stands for the window behind the box, where the keys can go while no box is up.
    QWidget behind;
    tafeltest::DesktopKeyboard keyboard(marked ? tafeltest::DesktopKeyboard::Repeats::Marked
                                               : tafeltest::DesktopKeyboard::Repeats::Unmarked);
    keyboard.setFallback(&behind);
    // The press and two repeats are over before the box is built, so the box never sees how the
    // stroke began.
    keyboard.press(Qt::Key(key));
    keyboard.repeat(2);
    // Splits one repeat in two: its release goes out here, before the box exists, and its press
    // follows in the first step. To the box that press looks like a fresh one.
    if (between)
        keyboard.repeatRelease();
    MyMessageBox box(m_model.get(), nullptr, m_child);
    askYesOrNo(box);
    bool openAfterRepeats = false;
    bool openAfterRelease = false;
    BoxDriver driver({[&](MyMessageBox* shown) {
                          if (between)
                              keyboard.repeatPress();
                          keyboard.repeat(5);
                          openAfterRepeats = shown->isVisible();
                          // Letting the key go is looked at apart from the repeats, because an
                          // unmarked release is just what answers a box after a fresh stroke.
                          keyboard.release();
                          openAfterRelease = shown->isVisible();
                      },
                      [](MyMessageBox* shown) { QTest::mouseClick(shown->button(No), Qt::LeftButton); }});
    const int result = box.exec();
    QVERIFY(openAfterRepeats);
    QVERIFY(openAfterRelease);
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.leftOpen());
    // Only the click of the second step gives No. With Enter or J a wrong answer would be Yes and
    // with Escape 0; for N, which would give No as well, the two open flags make the difference.
    QCOMPARE(result, No);
}

// "held" is down since before the first box and must do nothing; "struck" is pressed in the box,
// and its value is the answer.
void TestMyMessageBox::aFreshStrokeAnswersOnce_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("struck");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter held, then N struck") << int(Qt::Key_Return) << int(Qt::Key_N) << No;
    QTest::newRow("Escape held, then Enter struck") << int(Qt::Key_Escape) << int(Qt::Key_Return) << Yes;
    QTest::newRow("J held, then Escape struck") << int(Qt::Key_J) << int(Qt::Key_Escape) << 0;
    QTest::newRow("N held, then J struck") << int(Qt::Key_N) << int(Qt::Key_J) << Yes;
    // The key that was let go, struck again: a press of a later time stamp than its release.
    QTest::newRow("Enter held, then Enter struck again") << int(Qt::Key_Return) << int(Qt::Key_Return) << Yes;
}

// A key held down since before the box repeats, unmarked, and is let go; then a stroke begins in the
// box and is held: it answers the box, and its repeats answer nothing of the box that comes next.
void TestMyMessageBox::aFreshStrokeAnswersOnce()
{
    QFETCH(int, held);
    QFETCH(int, struck);
    QFETCH(int, answer);
    tafeltest::RealMessageBoxes real;
    QWidget behind;
    tafeltest::DesktopKeyboard keyboard(tafeltest::DesktopKeyboard::Repeats::Unmarked);
    keyboard.setFallback(&behind);
    keyboard.press(Qt::Key(held));
    // Two repeats before the first box is built, so the key is already known as held when the box
    // comes up.
    keyboard.repeat(2);
    MyMessageBox first(m_model.get(), nullptr, m_child);
    askYesOrNo(first);
    bool openBeforeTheStroke = false;
    int firstAnswer = -1;
    {
        // The block ends this driver before the second box comes up. Its next turn is still
        // waiting, and with no steps left it would close that box.
        BoxDriver driver({[&](MyMessageBox* shown) {
            keyboard.repeat(3);
            keyboard.release();
            // Noted before the new stroke begins; otherwise an answer by the held key could pass
            // for one by the struck key.
            openBeforeTheStroke = shown->isVisible();
            // Unmarked, the first repeat's release is the stroke's end as far as anyone can tell.
            keyboard.press(Qt::Key(struck));
            // One repeat, a release and a press. The release answers and closes the box, while the
            // key itself stays down for the second box.
            keyboard.repeat(1);
        }});
        firstAnswer = first.exec();
        QVERIFY(driver.allStepsRan());
        QVERIFY(!driver.leftOpen());
    }
    QVERIFY(openBeforeTheStroke);
    QCOMPARE(firstAnswer, answer);

    // Built with the struck key still down, so for this box it is a key held since before.
    MyMessageBox second(m_model.get(), nullptr, m_child);
    askYesOrNo(second);
    bool openAfterRepeats = false;
    BoxDriver driver({[&](MyMessageBox* shown) {
                          // Four more repeats and the final release of the key that answered the
                          // first box; the second one must stay open through them.
                          keyboard.repeat(4);
                          keyboard.release();
                          openAfterRepeats = shown->isVisible();
                      },
                      [](MyMessageBox* shown) { QTest::mouseClick(shown->button(No), Qt::LeftButton); }});
    // No comes from the click of the second step; the open flag below rules out that the struck
    // key gave it.
    QCOMPARE(second.exec(), No);
    QVERIFY(openAfterRepeats);
    QVERIFY(driver.allStepsRan());
}

// The box grabs the keyboard only while it is up, and the widget that held it before gets it back
// when exec() returns.
void TestMyMessageBox::keyboardIsGivenBackWhenTheBoxCloses()
{
    tafeltest::RealMessageBoxes real;
    QWidget outer;
    outer.show();
    outer.grabKeyboard();
    QCOMPARE(QWidget::keyboardGrabber(), &outer);
    {
        MyMessageBox box(m_model.get(), nullptr, m_child);
        box.setText(QStringLiteral("Hinweis"));
        // Building a box takes nothing yet.
        QCOMPARE(QWidget::keyboardGrabber(), &outer);
        QWidget* grabberWhileUp = nullptr;
        BoxDriver driver({[&](MyMessageBox* shown) {
            grabberWhileUp = QWidget::keyboardGrabber();
            QTest::keyClick(shown, Qt::Key_Escape);
        }});
        box.exec();
        // Compared after exec(), because a failed check inside the step would not end the test.
        QCOMPARE(grabberWhileUp, &box);
        // The box still exists, but the keys are back where they were.
        QCOMPARE(QWidget::keyboardGrabber(), &outer);
    }
    outer.releaseKeyboard();

    MyMessageBox unshown(m_model.get(), nullptr, m_child);
    // The same for a box that is never run, now with nobody else holding the keyboard.
    QVERIFY(!QWidget::keyboardGrabber());
}

void TestMyMessageBox::textsArePlainUnlessRichTextIsAsked()
{
    tafeltest::MessageBoxRecorder boxes;
    // Holds what HTML would change: a tag, an ampersand and an image. Plain text has to show it
    // letter by letter.
    const QString name = QStringLiteral("<b>Anna</b> & <img src=\"x.png\">Müller");
    MyMessageBox box(m_model.get(), nullptr, m_child);
    box.setText(name);
    box.setInformativeText(name);
    const auto* text = box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    const auto* informative = box.findChild<QTextBrowser*>(QStringLiteral("informativeTextBrowser"));
    QVERIFY(text && informative);
    QCOMPARE(text->toPlainText(), name);
    QCOMPARE(informative->toPlainText(), name);
    // Nothing comes up here; the recorder takes the call and keeps what the box would have shown.
    box.exec();
    QCOMPARE(boxes.last().textFormat, Qt::PlainText);

    box.setTextFormat(Qt::RichText);
    // Changing the format alone renders the text already set anew. The tags are gone, and U+FFFC
    // is the character with which a text document stands in for an image.
    QCOMPARE(text->toPlainText().trimmed(), QStringLiteral("Anna & \uFFFCMüller"));
    // In rich text, a name from outside has to be escaped before it is put between tags; then its
    // own tags appear as letters.
    box.setText(QStringLiteral("<b>") + QStringLiteral("<i>Ben</i>").toHtmlEscaped() +
                QStringLiteral("</b>"));
    QCOMPARE(text->toPlainText(), QStringLiteral("<i>Ben</i>"));
    box.exec();
    QCOMPARE(boxes.last().textFormat, Qt::RichText);

    const auto* title = box.findChild<QLabel*>(QStringLiteral("titleLabel"));
    box.setWindowTitle(name);
    // The title label of the form stays hidden even after a title is set.
    QVERIFY(title && !title->isVisibleTo(&box));
}

// A width of -1 means that it is not checked.
void TestMyMessageBox::boxFitsItsTexts_data()
{
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height"); // -1: between what the contents need and the maximum

    // 400 letters with no place to break force the width up to its limit.
    const QString wide(400, QLatin1Char('x'));
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    // Four fifths of the window's 1200 are 960. Without a window the box reckons with 800, which
    // gives 640 two rows below.
    QTest::newRow("wide line: four fifths of the window") << true << wide << QString() << 960 << -1;
    QTest::newRow("wide informative line") << true << QStringLiteral("kurz") << wide << 960 << -1;
    QTest::newRow("wide line without store: of 800") << false << wide << QString() << 640 << -1;
    // Even without any text the box is 300 wide.
    QTest::newRow("empty texts") << true << QString() << QString() << 300 << -1;
    // 300 lines are taller than any limit, so the height stops at the window's 900, or at 600
    // without a window.
    QTest::newRow("many lines: the window's height")
        << true << lines.join(QLatin1Char('\n')) << QString() << -1 << 900;
    QTest::newRow("many lines without store")
        << false << lines.join(QLatin1Char('\n')) << QString() << -1 << 600;
}

void TestMyMessageBox::boxFitsItsTexts()
{
    QFETCH(bool, store);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(int, width);
    QFETCH(int, height);

    // The box is not shown: its size has to be right as soon as the texts are set.
    MyMessageBox box(store ? m_model.get() : nullptr, nullptr, store ? m_child : nullptr);
    box.setText(text);
    box.setInformativeText(informative);
    if (width >= 0)
        QCOMPARE(box.width(), width);
    const int maxHeight = store ? 900 : 600;
    if (height >= 0) {
        QCOMPARE(box.height(), height);
    } else {
        // The height itself depends on the font, so only its bounds are checked; on failure the
        // message gives the real number.
        QVERIFY2(box.height() >= box.minimumSizeHint().height(), qPrintable(QString::number(box.height())));
        // The limits are the same as in the rows of many lines.
        QVERIFY(box.height() <= maxHeight);
    }
}

// Two texts on three window sizes make six rows. One text wraps only because of its length, the
// other has a line break as well.
void TestMyMessageBox::aBoxOfTwoLinesStaysSmall_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("text");
    const QString wrapped =
        QStringLiteral("Es liegen noch unverschickte Hausaufgaben-Mails vor. Öffnen Sie die "
                       "Hausaufgaben-App, um diese zu versenden, oder löschen Sie sie dort.");
    const QString twoLines =
        QStringLiteral("Die Datei konnte nicht gespeichert werden.\nBitte prüfen Sie, ob der "
                       "Datenträger voll ist oder ob Ihnen die Schreibrechte für den Ordner "
                       "fehlen.");
    for (const QSize& screen : {QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080)}) {
        const QByteArray size =
            QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height());
        // newRow() copies the name, so it may come from a temporary that ends with this line.
        QTest::newRow((size + " wrapped line").constData()) << screen << wrapped;
        QTest::newRow((size + " two lines").constData()) << screen << twoLines;
    }
}

void TestMyMessageBox::aBoxOfTwoLinesStaysSmall()
{
    QFETCH(QSize, screen);
    QFETCH(QString, text);
    QMainWindow window;
    // The window is only given its size, not shown; the box takes its measures from it through the
    // child object.
    window.resize(screen);
    QObject* child = new QObject(&window);
    tafeltest::RealMessageBoxes real;
    QSize shown;
    const BoxDriver::Step check = [&](MyMessageBox* box) {
        shown = box->size();
        // The whole text is in view without scrolling, and the box is no taller than its
        // contents need: a third of the screen is plenty for two lines.
        const auto* browser = box->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        QVERIFY(browser);
        // A maximum of 0 means that there is nothing to scroll to, so the whole text is in view.
        QCOMPARE(browser->verticalScrollBar()->maximum(), 0);
        // For the three heights 768, 900 and 1080 this allows 256, 300 and 360 pixels.
        QVERIFY2(box->height() <= screen.height() / 3, qPrintable(QString::number(box->height())));
        QVERIFY(box->height() >= box->minimumSizeHint().height());
        // Each button must lie wholly inside the box. mapTo() brings its corner into the box's
        // coordinates, as it may sit in a nested widget.
        for (const QPushButton* button : box->buttons())
            QVERIFY(box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())));
    };
    BoxDriver driver({check, perform(QStringLiteral("Ok"))});
    MyMessageBox::message(m_model.get(), nullptr, child, nullptr, QStringLiteral("Hinweis"), text);
    QVERIFY(driver.allStepsRan());
    // A default QSize is invalid, so this proves that the step really looked at a box.
    QVERIFY(shown.isValid());
}

void TestMyMessageBox::buttonBookkeeping()
{
    MyMessageBox box(m_model.get(), nullptr, m_child);
    // The "OK" of the form counts as a button only until the first one is added.
    QCOMPARE(buttonTexts(&box), QStringList{"OK"});
    box.addButton(Yes);
    // The same standard button twice gives one button, not two.
    box.addButton(Yes);
    QCOMPARE(buttonTexts(&box), QStringList{"Ja"});

    MyMessageBox fresh(m_model.get(), nullptr, m_child);
    // Announces the warning, which must then really come: QTest fails the test if an announced
    // message stays out.
    QTest::ignoreMessage(QtWarningMsg, "MyMessageBox: Invalid ButtonRole, Button not added");
    QVERIFY(!fresh.addButton(QStringLiteral("x"), 9));
    // Empty, not "OK": even a refused button has taken the form's own one away.
    QVERIFY(fresh.buttons().isEmpty());
    std::unique_ptr<QPushButton> stray(new QPushButton(QStringLiteral("y")));
    QTest::ignoreMessage(QtWarningMsg, "MyMessageBox: Invalid ButtonRole, Button not added");
    fresh.addButton(stray.get(), 9);
    QVERIFY(fresh.buttons().isEmpty());
    // A refused button is not taken over. It keeps no parent and stays with the caller, here with
    // the unique_ptr.
    QVERIFY(!stray->parent());

    auto* mine = new QPushButton(QStringLiteral("Lieber nicht"));
    fresh.addButton(mine, 1);
    // An accepted button gets a parent and with it an owner, so the test need not delete it.
    QVERIFY(mine->parent());
    // The standard buttons join the own one already there instead of replacing it.
    fresh.setStandardButtons(Yes | No);
    QCOMPARE(buttonTexts(&fresh), (QStringList{"Lieber nicht", "Ja", "Nein"}));
    // Added again with another role, it moves to the end of the row.
    fresh.addButton(mine, 6);
    QCOMPARE(buttonTexts(&fresh), (QStringList{"Ja", "Nein", "Lieber nicht"}));
    // Deleting a button from outside also takes it out of the box's list; no dead pointer stays in
    // buttons().
    delete mine;
    QCOMPARE(buttonTexts(&fresh), (QStringList{"Ja", "Nein"}));

    QCOMPARE(MyMessageBox::standardText(Abort), QStringLiteral("Abbruch"));
    QCOMPARE(MyMessageBox::standardText(Cancel), QStringLiteral("Abbruch"));
    QCOMPARE(MyMessageBox::standardText(0x8000), QStringLiteral("Ja für alle(s)"));
    QCOMPARE(MyMessageBox::standardRole(Help), 4);
    // 0x3 is no single standard button, so text and role come back as an empty string and 0 and
    // not as an error.
    QCOMPARE(MyMessageBox::standardText(0x3), QString());
    QCOMPARE(MyMessageBox::standardRole(0x3), 0);
}

// The icon numbers are those of QMessageBox::Icon: 1 information, 2 warning, 4 question. 0 stands
// for no icon, and 5 is none of them.
void TestMyMessageBox::icons_data()
{
    QTest::addColumn<bool>("store");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("visible");
    QTest::newRow("warning") << true << 2 << true;
    QTest::newRow("question") << true << 4 << true;
    // initTestCase() wrote no picture for this icon, so there is nothing to show.
    QTest::newRow("information: picture missing") << true << 1 << false;
    QTest::newRow("0") << true << 0 << false;
    QTest::newRow("5") << true << 5 << false;
    QTest::newRow("no store") << false << 2 << false;
}

void TestMyMessageBox::icons()
{
    QFETCH(bool, store);
    QFETCH(int, icon);
    QFETCH(bool, visible);

    MyMessageBox box(store ? m_model.get() : nullptr, nullptr, store ? m_child : nullptr);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("iconLabel"));
    QVERIFY(label);
    // Sets an icon that has a picture first, so that the rows without one also show that the old
    // picture is taken away.
    box.setIcon(2);
    box.setIcon(icon);
    // The number is kept as asked for, even where no picture can be shown.
    QCOMPARE(box.shown().icon, icon);
    QCOMPARE(label->isVisibleTo(&box), visible);
    if (visible) {
        QCOMPARE(label->maximumSize(), QSize(64, 64));
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    }

    // An empty pixmap hides the label, whatever icon was there before.
    box.setIconPixmap(QPixmap());
    QVERIFY(!label->isVisibleTo(&box));
    QPixmap photo(30, 60);
    photo.fill(Qt::blue);
    box.setIconPixmap(photo);
    QVERIFY(label->isVisibleTo(&box));
    // With the window the side is two rows of 38 pixels, without it a fixed 90.
    const int side = store ? 76 : 90;
    QCOMPARE(label->size(), QSize(side, side));
    // The photo is scaled up with its proportions kept: 30 x 60 becomes 38 x 76 with the window
    // and 45 x 90 without.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(side / 2, side));
}

void TestMyMessageBox::styleIsFilledOnceForTheRun()
{
    // The height of 38 comes from the row height at the time of the first box, made in
    // initTestCase().
    const QString expected = QStringLiteral(
        "QDialog {background-color: rgb(253,231,146);color: rgb(90,31,0);}QWidget {color: rgb(90,31,0);"
        "background-color: rgb(253,231,146);}QPushButton { background-color: rgb(90,31,0); color: "
        "rgb(253,231,146); border: 3px solid  rgb(90,31,0); height:38; border-radius: 3px;}");
    {
        MyMessageBox box(m_model.get(), nullptr, m_child);
        QCOMPARE(box.styleSheet(), expected);
        const auto* text = box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        // Compares only the beginning; what follows in the style is not part of this check.
        QVERIFY(text->styleSheet().startsWith(
            QStringLiteral("QTextBrowser {background-color: rgb(253,231,146);color: rgb(90,31,0);border: 0px "
                           "solid rgb(253,231,146);}QTextDocument {border: 0px solid rgb(253,231,146);}")));
        QCOMPARE(text->verticalScrollBar()->styleSheet(), m_model->getScrollAreaStyleSheet(m_child, 0));
    }
    MyMessageBox plain(nullptr, nullptr, nullptr);
    // A box made without a model has no style of its own, and the one filled before must not spill
    // over to it.
    QVERIFY(plain.styleSheet().isEmpty());

    // A smaller window gives smaller rows, but the style keeps the first fill.
    m_window->resize(300, 200);
    MyMessageBox later(m_model.get(), nullptr, m_child);
    later.addButton(Yes);
    // The sheet still says 38 while the button below already follows the small window with 23: the
    // style is kept, the measures are taken anew for each box.
    QCOMPARE(later.styleSheet(), expected);
    QCOMPARE(later.buttons().first()->minimumHeight(), 23);
    // The window is shared by the whole class, and the tests after this one count on 1200 x 900.
    m_window->resize(1200, 900);
}

void TestMyMessageBox::scrollBarsFollowThePreference_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("policy");
    QTest::newRow("nein: hidden") << "nein" << int(Qt::ScrollBarAlwaysOff);
    QTest::newRow("ja: shown") << "ja" << int(Qt::ScrollBarAsNeeded);
}

// The preference is written to the file first and then read by a model of the test's own, so the
// way through the file is tried as well.
void TestMyMessageBox::scrollBarsFollowThePreference()
{
    QFETCH(QString, value);
    QFETCH(int, policy);

    m_folder->writePreferences({{QStringLiteral("ScrollbarWithFlickcharm"), value}});
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.load());
    MyMessageBox box(m_model.get(), &prefs, m_child);
    // The one preference governs both text fields and both directions.
    for (const char* name : {"textBrowser", "informativeTextBrowser"}) {
        const auto* browser = box.findChild<QTextBrowser*>(QLatin1String(name));
        QCOMPARE(int(browser->verticalScrollBarPolicy()), policy);
        QCOMPARE(int(browser->horizontalScrollBarPolicy()), policy);
    }
}

void TestMyMessageBox::parentKeepsTheBoxAWindow()
{
    MyMessageBox box(m_model.get(), nullptr, m_child, m_window.get());
    // The parent is kept, yet the box stays a window; a plain child widget would be laid into the
    // parent instead.
    QCOMPARE(box.parentWidget(), m_window.get());
    QVERIFY(box.isWindow());
}

void TestMyMessageBox::seamRecordsWithoutShowing()
{
    // The answers are used up in order: Yes for the first exec(), the second own button for the
    // next.
    tafeltest::MessageBoxRecorder boxes({Yes, MyMessageBox::ownButtonAnswer(1)});
    ShowCounter counter;

    MyMessageBox question(m_model.get(), nullptr, m_child);
    question.installEventFilter(&counter);
    question.setWindowTitle(QStringLiteral("Frage"));
    QPushButton* yes = question.addButton(Yes);
    question.addButton(No);
    QCOMPARE(question.exec(), Yes);
    // The seam's answer is turned into a clicked button, so callers that ask for it work the same
    // as after a real click.
    QCOMPARE(question.clickedButton(), yes);
    QCOMPARE(boxes.last().buttons, (QList<int>{Yes, No}));

    MyMessageBox period(m_model.get(), nullptr, m_child);
    period.installEventFilter(&counter);
    period.addButton(QStringLiteral("Löschen"), 2);
    QPushButton* keep = period.addButton(QStringLiteral("Lieber nicht"), 1);
    // As with a real click on an own button, exec() gives 0 and clickedButton() tells which it
    // was.
    QCOMPARE(period.exec(), 0);
    QCOMPARE(period.clickedButton(), keep);
    // Standard and own buttons are recorded in separate lists, the one by value and the other by
    // text.
    QVERIFY(boxes.last().buttons.isEmpty());
    QCOMPARE(boxes.last().ownButtons, (QStringList{"Löschen", "Lieber nicht"}));

    QCOMPARE(boxes.count(), 2);
    // Neither box was shown, nor did either take the keyboard.
    QCOMPARE(counter.shows, 0);
    QVERIFY(!QWidget::keyboardGrabber());
}

void TestMyMessageBox::ownButtonsAnswerTheirIndex_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << "Löschen" << 0;
    QTest::newRow("second") << "Hinzufügen" << 1;
    // A button with the reject role is still a button: it gives its place 2, not the -1 of a box
    // closed without one.
    QTest::newRow("reject role") << "Abbruch" << 2;
    QTest::newRow("closed without a button") << "key:Escape" << -1;
}

// choose() answers with the place of the button in the list it was given, so callers need no
// pointer to a button.
void TestMyMessageBox::ownButtonsAnswerTheirIndex()
{
    QFETCH(QString, action);
    QFETCH(int, expected);
    tafeltest::RealMessageBoxes real;
    // The list order must also be the order on screen, or the returned place would mean another
    // button.
    const BoxDriver::Step check = [](MyMessageBox* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Alte Räume löschen?"));
        QCOMPARE(buttonTexts(box), (QStringList{"Löschen", "Hinzufügen", "Abbruch"}));
    };
    BoxDriver driver({check, perform(action)});
    const int answer = MyMessageBox::choose(
        MyMessageBox::Question, m_model.get(), nullptr, m_child, nullptr, QStringLiteral("Alte Räume löschen?"),
        QStringLiteral("Ersetzen oder hinzufügen?"),
        {{QStringLiteral("Löschen"), 0}, {QStringLiteral("Hinzufügen"), 0}, {QStringLiteral("Abbruch"), 1}});
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.leftOpen());
    QCOMPARE(answer, expected);
}

void TestMyMessageBox::ownButtonsAskTheSeamBeforeBuilding()
{
    QList<MyMessageBox::Shown> seen;
    // One answer for each call below: the second own button, a standard button that the box does
    // not have, and a place past the two buttons.
    QList<int> answers{MyMessageBox::ownButtonAnswer(1), Yes, MyMessageBox::ownButtonAnswer(5)};
    int boxesAlive = -1;
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        seen.append(shown);
        // Counts the boxes alive at the moment the seam is asked. The -1 from before would remain
        // if the hook were never called, so a 0 proves both the call and that no box had been
        // built.
        boxesAlive = 0;
        for (QWidget* each : QApplication::allWidgets())
            boxesAlive += qobject_cast<MyMessageBox*>(each) ? 1 : 0;
        return answers.takeFirst();
    });
    const QList<MyMessageBox::OwnButton> buttons{{QStringLiteral("Anwesend"), 0},
                                                 {QStringLiteral("Schulisch verspätet"), 1}};
    const auto ask = [&] {
        return MyMessageBox::choose(MyMessageBox::Warning, m_model.get(), nullptr, m_child, nullptr,
                                    QStringLiteral("Anna Müller"), QStringLiteral("Zurück auf anwesend?"), buttons);
    };
    // Place 1 goes through the encoding of ownButtonAnswer() and comes back as 1.
    QCOMPARE(ask(), 1);
    QCOMPARE(boxesAlive, 0);
    // A standard answer or an index past the buttons is no button of the box.
    QCOMPARE(ask(), -1);
    QCOMPARE(ask(), -1);
    MyMessageBox::setTestHook(tafeltest::unexpectedDialog<MyMessageBox::Seam>);
    // The seam was asked each time, also where its answer fitted no button.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.first().title, QStringLiteral("Anna Müller"));
    QCOMPARE(seen.first().text, QStringLiteral("Zurück auf anwesend?"));
    QCOMPARE(seen.first().icon, int(MyMessageBox::Warning));
    // What the hook is given was put together without a box, so it is checked field by field.
    QCOMPARE(seen.first().ownButtons, (QStringList{"Anwesend", "Schulisch verspätet"}));
    QVERIFY(seen.first().buttons.isEmpty());
}

void TestMyMessageBox::boxesBeforeTheStoresWearTheProgramsLook_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    // Enter goes to the focused button, which must be the first of the list, here the one that
    // does not start the program.
    QTest::newRow("question: Enter takes the first, safe answer") << true << "key:Return" << 0;
    QTest::newRow("question: the other answer") << true << "Trotzdem starten" << 1;
    QTest::newRow("question: closed without a button") << true << "key:Escape" << -1;
    // The warning returns nothing, so the 0 is the start value of the variable.
    QTest::newRow("warning") << false << "Ok" << 0;
}

// Before any store exists the box wears the program's colours, font and icon, and stands alone.
void TestMyMessageBox::boxesBeforeTheStoresWearTheProgramsLook()
{
    QFETCH(bool, question);
    QFETCH(QString, action);
    QFETCH(int, expected);
    tafeltest::RealMessageBoxes real;
    QString sheet;
    QString browserSheet;
    bool parentless = false;
    bool iconShown = false;
    QList<int> buttonPixels;
    QStringList texts;
    // Copies what is needed out of the box, which is gone again when the call returns; the
    // comparisons follow after that.
    const BoxDriver::Step look = [&](MyMessageBox* box) {
        sheet = box->styleSheet();
        browserSheet = box->findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->styleSheet();
        parentless = !box->parentWidget();
        iconShown = box->findChild<QLabel*>(QStringLiteral("iconLabel"))->isVisible();
        for (const QPushButton* button : box->buttons())
            buttonPixels.append(button->font().pixelSize());
        // The font of the text field goes into the same list, after those of the buttons.
        buttonPixels.append(box->findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->font().pixelSize());
        texts = buttonTexts(box);
    };
    BoxDriver driver({look, perform(action)});
    int answer = 0;
    // Neither call gets a model, only the child object from whose window the measures come.
    if (question)
        answer = MyMessageBox::chooseBeforeStores(
            MyMessageBox::Warning, m_child, QStringLiteral("Programmordner belegt"),
            QStringLiteral("Trotzdem starten?"),
            {{QStringLiteral("Beenden"), 6}, {QStringLiteral("Trotzdem starten"), 0}});
    else
        MyMessageBox::warningBeforeStores(m_child, QStringLiteral("Tafelkompass läuft bereits"),
                                          QStringLiteral("Dieser Start wird beendet."));
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.leftOpen());
    QCOMPARE(answer, expected);
    const QStringList shownTexts = question ? QStringList{"Beenden", "Trotzdem starten"} : QStringList{"Ok"};
    QCOMPARE(texts, shownTexts);
    // Unlike a box built with neither model nor child, which has no style at all, this one must
    // carry the colours and the row height of 38.
    for (const QString& colour : {QStringLiteral("background-color: rgb(253,231,146)"),
                                  QStringLiteral("rgb(90,31,0)"), QStringLiteral("height:38;")})
        QVERIFY2(sheet.contains(colour), qPrintable(sheet));
    QVERIFY(browserSheet.startsWith(QStringLiteral("QTextBrowser {background-color: rgb(253,231,146)")));
    // Nothing was passed as parent, and the child object's window must not become one silently.
    QVERIFY(parentless);
    QVERIFY(iconShown);
    const int pixels = MyModel::getStandardFont(m_child).pixelSize();
    // One size for each button and one for the text field. An empty list would let the loop below
    // pass without checking anything.
    QCOMPARE(buttonPixels.size(), texts.size() + 1);
    for (int each : qAsConst(buttonPixels))
        QCOMPARE(each, pixels);
}

TAFEL_TEST_MAIN(TestMyMessageBox)
#include "tst_mymessagebox.moc"
