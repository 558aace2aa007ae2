/*
 * Drives the example's desk with simulated mouse events and keystrokes and checks which pupil a
 * context window shows, what its title says and how often a mail program is started. Each test
 * takes its rows from the _data function of the same name, starts the desk with start(), gets a
 * window from open() and compares it with idOf() and title(). The desk, the keyboard and the box
 * titles seen at the start are shared members that init() builds anew for each row and cleanup()
 * takes down again. start() has to run before open(), pupil() or idOf(), since these work through
 * the desk's window.
 */
#include "support/DesktopKeyboard.h"
#include "support/ExampleDesk.h"
#include "support/LauncherScript.h"

#include "desk/ClassroomGraphicsView.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "widgets/DesktopLauncher.h"
#include "widgets/MyMessageBox.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <memory>

using namespace tafeltest;

namespace {

// open() brings the desk to this course and idOf() looks names up in it, so both have to use the
// same one; every pupil named in a row must belong to it.
const QString Kurs = QStringLiteral("7b Mathematik");

} // namespace

// The context window of the example's desk shows the pupil it was opened for and names that pupil
// in its title, whatever keys, boxes and windows came before; one click on a mail button starts the
// mail program once.
class TestMainWindowContextPupil : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theFirstContextWindowShowsThePupilAfterTheStartsBox_data();
    void theFirstContextWindowShowsThePupilAfterTheStartsBox();
    void enterInTheContextWindowKeepsThePupil_data();
    void enterInTheContextWindowKeepsThePupil();
    void theTitleNamesThePupilShown_data();
    void theTitleNamesThePupilShown();
    void oneClickOnAMailButtonStartsOneMail_data();
    void oneClickOnAMailButtonStartsOneMail();
    void unsavedInputStaysWhileEnterIsHeldOnTheQuestion_data();
    void unsavedInputStaysWhileEnterIsHeldOnTheQuestion();
    void everyPanelOfTheChooserTitlesTheWindow_data();
    void everyPanelOfTheChooserTitlesTheWindow();

private:
    // The example's desk, started as the program starts; the start's box answered by answer
    // (none: the box is answered by the test's scripted boxes).
    bool start(const BoxWatch::Answer& answer);
    // Null when there is no button for the pupil; open() turns that into a null window, which the
    // tests then report.
    ButtonItem* pupil(const QString& name) const;
    QString idOf(const QString& name) const;
    // The teacher's ways to a pupil's context window: "right-click" on the pupil's button, "drop"
    // of the button on the desk.
    ContextDialog* open(const QString& app, const QString& how, const QString& name);
    QPoint viewPoint(const QPointF& scenePos) const;
    // buttons are those still down after the event, so a release passes Qt::NoButton although the
    // left button caused it.
    void sendMouse(QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons);
    static QString title(const QString& app, const QString& name)
    {
        // For the App "Tests" this gives "Tests - Kontext zu " followed by the name. Panels that
        // show no pupil have a different title, which the last test builds itself.
        return app + QStringLiteral(" - Kontext zu ") + name;
    }

    std::unique_ptr<ExampleDesk> m_desk;
    std::unique_ptr<DesktopKeyboard> m_keyboard;
    // Filled by start() from whichever boxes were in use, the watched real ones or the desk's
    // scripted ones.
    QStringList m_startBoxes;
};

void TestMainWindowContextPupil::init()
{
    m_desk = std::make_unique<ExampleDesk>();
    m_keyboard = std::make_unique<DesktopKeyboard>();
    m_startBoxes.clear();
}

void TestMainWindowContextPupil::cleanup()
{
    // The keyboard goes before the desk, because start() handed it the desk's window as the target
    // for keys.
    m_keyboard.reset();
    // A failed check leaves its test at once, so a context window can still be open here. The
    // pointers are tested because a row may also end before the desk has a window.
    if (m_desk && m_desk->window && m_desk->window->contextWindow())
        m_desk->window->contextWindow()->close();
    m_desk.reset();
}

bool TestMainWindowContextPupil::start(const BoxWatch::Answer& answer)
{
    bool started = false;
    {
        // Both objects live only for the start. At the end of the block the watch is destroyed
        // first and the real boxes after it, so boxes that come later meet whatever the test
        // itself sets up.
        std::unique_ptr<RealMessageBoxes> real;
        std::unique_ptr<BoxWatch> watch;
        // start({}) passes an empty answer, which counts as false here, so neither object is made
        // and the desk's own scripted boxes stay in charge.
        if (answer) {
            real = std::make_unique<RealMessageBoxes>();
            watch = std::make_unique<BoxWatch>(*m_keyboard, answer);
        }
        started = m_desk->start(QSize(1600, 900));
        // The titles have to be copied inside the block, as the watch that collected them ends
        // with it.
        if (watch)
            m_startBoxes = watch->titles;
    }
    if (!answer)
        m_startBoxes = m_desk->boxes.titles;
    // The desk is not shown on screen: until a window is up, the keys go to it.
    m_keyboard->setFallback(m_desk->window.get());
    return started;
}

QString TestMainWindowContextPupil::idOf(const QString& name) const
{
    return m_desk->window->mainModel()->getPersonIdByNameInKurs(Kurs, name);
}

ButtonItem* TestMainWindowContextPupil::pupil(const QString& name) const
{
    return m_desk->window->personButton(idOf(name));
}

QPoint TestMainWindowContextPupil::viewPoint(const QPointF& scenePos) const
{
    // mapFromScene() gives coordinates of the viewport, not of the view around it, so events built
    // from this point have to be sent to the viewport.
    return m_desk->window->deskView()->mapFromScene(scenePos);
}

void TestMainWindowContextPupil::sendMouse(QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons)
{
    QWidget* viewport = m_desk->window->deskView()->viewport();
    const QPoint point = viewPoint(scenePos);
    // Qt expects a move to name no causing button, while the buttons still held are passed
    // separately. A drag therefore runs as press (Left, Left held), move (none, Left held) and
    // release (Left, none held).
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, viewport->mapToGlobal(point), button, buttons, Qt::NoModifier);
    // sendEvent() delivers before it returns, so an event on the stack is enough and the effects
    // of one step are there before the next one is sent.
    QApplication::sendEvent(viewport, &event);
}

ContextDialog* TestMainWindowContextPupil::open(const QString& app, const QString& how, const QString& name)
{
    // The App is switched only when another one is current; a second window in the same App opens
    // on the desk as the first one left it.
    if (m_desk->window->currentAppName() != app && !m_desk->show(app, Kurs))
        return nullptr;
    ButtonItem* button = pupil(name);
    if (!button)
        return nullptr;
    const QPointF centre = squareOf(button).center();
    if (how == QLatin1String("right-click")) {
        QWidget* viewport = m_desk->window->deskView()->viewport();
        const QPoint point = viewPoint(centre);
        // Only the context menu event is sent, without the press and release of the right button
        // that come with it on a real desktop.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &event);
    } else {
        // Any other value of how drags the button to the middle of the desk, with one stop
        // halfway: from (100, 100) to a desk centred at (500, 300) the moves go to (300, 200) and
        // then (500, 300). The last move already lies on the target, so the release happens where
        // the pointer is.
        const QPointF desk = m_desk->window->desk()->sceneBoundingRect().center();
        sendMouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
        sendMouse(QEvent::MouseMove, (centre + desk) / 2, Qt::LeftButton);
        sendMouse(QEvent::MouseMove, desk, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, desk, Qt::NoButton);
    }
    // The window comes up and takes the keyboard, as on the desktop.
    QCoreApplication::processEvents();
    // May be null if no window came up, so callers check the result before using it. They keep it
    // in a QPointer, which turns null should the window be deleted while keys are still arriving.
    return m_desk->window->contextWindow();
}

void TestMainWindowContextPupil::theFirstContextWindowShowsThePupilAfterTheStartsBox_data()
{
    // The first three columns describe the first window, the last three the second one opened
    // after it in the same run.
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("app2");
    QTest::addColumn<QString>("how2");
    QTest::addColumn<QString>("name2");
    QTest::newRow("base data, right-click") << "Basisdaten"
                                            << "right-click"
                                            << "Finn Düsterhoff"
                                            << "Basisdaten"
                                            << "right-click"
                                            << "Amelie Brandauer";
    QTest::newRow("attendance, drop") << "Anwesenheit"
                                      << "drop"
                                      << "Paula Rautenberg"
                                      << "Anwesenheit"
                                      << "drop"
                                      << "Lotta Niederegger";
    // Here the second window belongs to another App, so open() has to switch the desk in between;
    // in the other rows both windows share one App.
    QTest::newRow("grading, drop, then base data") << "Tests"
                                                   << "drop"
                                                   << "Paula Rautenberg"
                                                   << "Basisdaten"
                                                   << "right-click"
                                                   << "Tilda Vogelsang";
    QTest::newRow("counting, drop") << "Ermahnungen"
                                    << "drop"
                                    << "Paula Rautenberg"
                                    << "Ermahnungen"
                                    << "drop"
                                    << "Finn Düsterhoff";
}

// The start's box answered by Return as a desktop tool types it into the box's window; the key's
// rest goes where the desktop sends it.
void TestMainWindowContextPupil::theFirstContextWindowShowsThePupilAfterTheStartsBox()
{
    QFETCH(QString, app);
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(QString, app2);
    QFETCH(QString, how2);
    QFETCH(QString, name2);
    QVERIFY(start([this](MyMessageBox* box) { m_keyboard->strokeOn(box, Qt::Key_Return); }));
    // The whole list is compared, so a second box at the start fails the test just as a missing
    // one does.
    QCOMPARE(m_startBoxes, QStringList{QStringLiteral("Mails verschicken")});
    QVERIFY(!visibleBox());
    // These repeats arrive before any context window is open; the ones inside the loop arrive with
    // the window up.
    m_keyboard->repeat(3);

    for (int window = 0; window < 2; ++window) {
        const QString shownApp = window == 0 ? app : app2;
        const QString shownName = window == 0 ? name : name2;
        QPointer<ContextDialog> context = open(shownApp, window == 0 ? how : how2, shownName);
        QVERIFY(context);
        // Whatever the desktop still sends arrives in the window now.
        m_keyboard->repeat(6);
        QCoreApplication::processEvents();
        QVERIFY(context->currentWidget());
        // The id and the title are checked separately, since a window could hold the right pupil
        // and still carry an old title, or the reverse.
        QCOMPARE(context->getId(), idOf(shownName));
        QCOMPARE(context->windowTitle(), title(shownApp, shownName));
        QVERIFY(context->close());
        // Deletions put off by the close are carried out now, so that nothing left of the first
        // window takes part in the second round.
        tafeltest::deferredDeletes();
    }
}

void TestMainWindowContextPupil::enterInTheContextWindowKeepsThePupil_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    // The keys column sets when Return comes: "held" presses it before the window opens, "surname"
    // sends it straight to the surname field, and "typed" presses and releases it once the window
    // is up.
    QTest::addColumn<QString>("keys");
    QTest::newRow("base data, Enter held down since the desk") << "Basisdaten"
                                                               << "right-click"
                                                               << "Finn Düsterhoff"
                                                               << "held";
    QTest::newRow("attendance, Enter held down since the desk") << "Anwesenheit"
                                                                << "drop"
                                                                << "Paula Rautenberg"
                                                                << "held";
    QTest::newRow("base data, Enter typed after the surname") << "Basisdaten"
                                                              << "right-click"
                                                              << "Finn Düsterhoff"
                                                              << "surname";
    QTest::newRow("counting, Enter typed in the window") << "Ermahnungen"
                                                         << "drop"
                                                         << "Paula Rautenberg"
                                                         << "typed";
}

void TestMainWindowContextPupil::enterInTheContextWindowKeepsThePupil()
{
    QFETCH(QString, app);
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QVERIFY(start({}));
    if (keys == QLatin1String("held")) {
        // The key goes down while only the desk is there and is not released until the end, so its
        // repeats reach across the opening of the window.
        m_keyboard->press(Qt::Key_Return);
        m_keyboard->repeat(2);
    }
    QPointer<ContextDialog> context = open(app, how, name);
    QVERIFY(context && context->currentWidget());
    if (keys == QLatin1String("surname")) {
        auto* surname = context->currentWidget()->findChild<QLineEdit*>(QStringLiteral("nachnameEdit"));
        QVERIFY(surname);
        // Sent to the field itself, past m_keyboard, so it arrives there whichever widget has the
        // focus.
        QTest::keyClick(surname, Qt::Key_Return);
    } else if (keys == QLatin1String("typed")) {
        m_keyboard->press(Qt::Key_Return);
        m_keyboard->release();
    }
    m_keyboard->repeat(6);
    m_keyboard->release();
    QCoreApplication::processEvents();
    // Return can press a dialog's default button. If that had closed and deleted the window, the
    // QPointer would be null here and the test would stop before using it.
    QVERIFY(context);
    QCOMPARE(context->getId(), idOf(name));
    QCOMPARE(context->windowTitle(), title(app, name));
}

void TestMainWindowContextPupil::theTitleNamesThePupilShown_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("how");
    // The App that the window is switched to at the end of the test; it differs from the first one
    // in every row.
    QTest::addColumn<QString>("other");
    QTest::newRow("base data") << "Basisdaten"
                               << "right-click"
                               << "Anwesenheit";
    QTest::newRow("attendance") << "Anwesenheit"
                                << "drop"
                                << "Basisdaten";
    QTest::newRow("grading") << "Tests"
                             << "drop"
                             << "Ermahnungen";
}

// At the opening, after "<" and ">", after a choice in the chooser and after a switch to another
// App in the window's own list.
void TestMainWindowContextPupil::theTitleNamesThePupilShown()
{
    QFETCH(QString, app);
    QFETCH(QString, how);
    QFETCH(QString, other);
    QVERIFY(start({}));
    const QString name = QStringLiteral("Finn Düsterhoff");
    QPointer<ContextDialog> context = open(app, how, name);
    QVERIFY(context && context->currentWidget());
    QCOMPARE(context->windowTitle(), title(app, name));

    const auto chooser = [&] {
        // Looked up anew at each call, because switching the App gives the window another current
        // widget and a kept pointer would belong to the earlier panel.
        return context->currentWidget()->findChild<QComboBox*>(QStringLiteral("nameComboBox"));
    };
    // The chooser's entry is the pupil whose data the panel shows, and the title names that pupil.
    const auto shows = [&](const QString& shownApp) {
        // The expected name comes from the window's id through the model, not from the chooser, so
        // the chooser and the title are both measured against the pupil actually held.
        const QString shown = m_desk->window->mainModel()->getDisplayName(context->getId());
        QCOMPARE(chooser()->currentText(), shown);
        QCOMPARE(context->windowTitle(), title(shownApp, shown));
    };
    QVERIFY(chooser());
    const int at = chooser()->currentIndex();
    // The pupil needs a neighbour on either side for the steps below. At index 5 of 12 entries,
    // ">" leads to 6, two clicks on "<" lead to 4, and the last entry is 11.
    QVERIFY(at > 0 && at + 1 < chooser()->count());
    QTest::mouseClick(context->currentWidget()->findChild<QPushButton*>(QStringLiteral("nextButton")),
                      Qt::LeftButton);
    QCOMPARE(chooser()->currentIndex(), at + 1);
    shows(app);
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(context->currentWidget()->findChild<QPushButton*>(QStringLiteral("prevButton")),
                          Qt::LeftButton);
    QCOMPARE(chooser()->currentIndex(), at - 1);
    shows(app);
    chooser()->setCurrentIndex(chooser()->count() - 1);
    shows(app);
    // Kept to show that the switch of App stays with the pupil chosen last, not with the one the
    // window was opened for.
    const QString last = context->getId();

    QComboBox* apps = context->appCombo();
    // findText() gives -1 for an App that is not in the list. That would clear the selection
    // instead of switching, and the comparison of the App's name below would fail.
    apps->setCurrentIndex(apps->findText(other));
    QCoreApplication::processEvents();
    tafeltest::deferredDeletes();
    QCOMPARE(context->getAppName(), other);
    QCOMPARE(context->getId(), last);
    shows(other);
}

void TestMainWindowContextPupil::oneClickOnAMailButtonStartsOneMail_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("marked");
    QTest::newRow("after the start's box, answered by a typed Return") << "start's box" << true;
    QTest::newRow("Enter held down since the desk") << "held" << true;
    QTest::newRow("Enter held down since the desk, repeats unmarked") << "held" << false;
    QTest::newRow("no key") << "" << true;
}

// The parents' "S" of the base data of the pupil right-clicked, with a launcher that fails at once.
void TestMainWindowContextPupil::oneClickOnAMailButtonStartsOneMail()
{
    QFETCH(QString, before);
    QFETCH(bool, marked);
    // Set before start(), so that it already holds for the keys sent while the desk comes up.
    m_keyboard->setRepeats(marked ? DesktopKeyboard::Repeats::Marked : DesktopKeyboard::Repeats::Unmarked);
    if (before == QLatin1String("start's box"))
        QVERIFY(start([this](MyMessageBox* box) { m_keyboard->strokeOn(box, Qt::Key_Return); }));
    else
        QVERIFY(start({}));
    if (before == QLatin1String("held"))
        m_keyboard->press(Qt::Key_Return);
    m_keyboard->repeat(2);
    QPointer<ContextDialog> context = open(QStringLiteral("Basisdaten"), QStringLiteral("right-click"),
                                           QStringLiteral("Finn Düsterhoff"));
    QVERIFY(context && context->currentWidget());
    m_keyboard->repeat(2);
    auto* send = context->currentWidget()->findChild<QPushButton*>(QStringLiteral("sendMailParentsButton"));
    QVERIFY(send);

    LauncherScript script(1);
    // Installed just before the click, so only mails from here on reach the script, whose runs are
    // counted below. The script is declared first and thus outlives the launcher.
    QPointer<DesktopLauncher> launcher = DesktopLauncher::install(QStringLiteral("mailto"), script.path(), 60000);
    int teacher = 0;
    // Declared outside the block, because the watch ends with it and the comparisons wait until
    // the key is released and the launcher removed.
    QStringList boxes;
    {
        RealMessageBoxes real;
        BoxWatch watch(*m_keyboard, {});
        QTest::mouseClick(send, Qt::LeftButton);
        watch.runWithLaunches(40);
        teacher = watch.answeredByTeacher;
        boxes = watch.titles;
    }
    m_keyboard->release();
    // Has to come before the comparisons: a failing QCOMPARE returns at once and would leave the
    // launcher installed for the next row. If it is already gone, the QPointer yields null and
    // delete does nothing.
    delete launcher.data();
    // No run would mean that the click did nothing, and two that the held key set the button off
    // again.
    QCOMPARE(script.runs(), 1);
    QCOMPARE(boxes, QStringList{QStringLiteral("Email nicht geöffnet")});
    // The box waited for the teacher.
    QCOMPARE(teacher, 1);
}

void TestMainWindowContextPupil::unsavedInputStaysWhileEnterIsHeldOnTheQuestion_data()
{
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("teacher");
    // Whether the changed number and its pupil should remain. Only the freshly typed Enter gives
    // the input up; a Return that is merely held must not count as that answer.
    QTest::addColumn<bool>("keeps");
    QTest::newRow("repeats unmarked, then a click on Nein, Enter still held") << false << "Nein" << true;
    QTest::newRow("repeats unmarked, Enter let go, then N typed") << false << "N" << true;
    QTest::newRow("repeats unmarked, Enter let go, then Enter typed") << false << "Enter" << false;
    QTest::newRow("repeats marked, then a click on Nein, Enter still held") << true << "Nein" << true;
}

// Finn's phone number changed and not taken over, another pupil typed into the chooser, and Return
// held down there: the question whether to drop the input waits for the teacher, whose answer alone
// decides.
void TestMainWindowContextPupil::unsavedInputStaysWhileEnterIsHeldOnTheQuestion()
{
    QFETCH(bool, marked);
    QFETCH(QString, teacher);
    QFETCH(bool, keeps);
    QVERIFY(start({}));
    m_keyboard->setRepeats(marked ? DesktopKeyboard::Repeats::Marked : DesktopKeyboard::Repeats::Unmarked);
    const QString finn = QStringLiteral("Finn Düsterhoff");
    const QString other = QStringLiteral("Amelie Brandauer");
    QPointer<ContextDialog> context = open(QStringLiteral("Basisdaten"), QStringLiteral("right-click"), finn);
    QVERIFY(context && context->currentWidget());
    QWidget* panel = context->currentWidget();
    auto* phone = panel->findChild<QLineEdit*>(QStringLiteral("telefonEdit"));
    auto* chooser = panel->findChild<QComboBox*>(QStringLiteral("nameComboBox"));
    auto* takeOver = panel->findChild<QPushButton*>(QStringLiteral("saveButton"));
    QVERIFY(phone && chooser && chooser->lineEdit() && takeOver);
    const QString typed = QStringLiteral("0451 998877");
    // If the stored number were already this one, typing it would change nothing and there would
    // be no input to lose.
    QVERIFY(phone->text() != typed);
    phone->setFocus();
    // Selected first, so that typing replaces the old number instead of adding to it.
    phone->selectAll();
    QTest::keyClicks(phone, typed);
    QCOMPARE(phone->text(), typed);
    // The enabled button is the sign that the panel holds input not yet taken over; the end of the
    // test reads it the same way.
    QVERIFY(takeOver->isEnabled());
    // The focus matters here, because the Return below is pressed on m_keyboard without naming a
    // widget.
    chooser->lineEdit()->setFocus();
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser->lineEdit(), other);

    QStringList boxes;
    int byTeacher = 0;
    {
        RealMessageBoxes real;
        BoxWatch watch(*m_keyboard, {}, [&](MyMessageBox* box) {
            if (teacher == QLatin1String("Nein")) {
                // Answered by mouse while Return is still down; the early return keeps the key
                // from being released.
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                return;
            }
            // Released before the next stroke, so that the answer is a new key press and not one
            // more repeat of the held one.
            m_keyboard->release();
            m_keyboard->type(teacher == QLatin1String("N") ? Qt::Key_N : Qt::Key_Return);
        });
        // Into the chooser: the question comes up, and the key stays down, repeating.
        m_keyboard->press(Qt::Key_Return);
        watch.runWithLaunches(16);
        m_keyboard->release();
        boxes = watch.titles;
        byTeacher = watch.answeredByTeacher;
    }
    QCoreApplication::processEvents();
    // One question in all: a second entry would mean that the held key had answered the box and
    // brought it up again.
    QCOMPARE(boxes, QStringList{QStringLiteral("Sicher?")});
    QCOMPARE(byTeacher, 1);
    QVERIFY(context);
    // With "Nein" the chooser must go back to the first pupil, although the other name had been
    // typed into it.
    const QString shown = keeps ? finn : other;
    QCOMPARE(context->getId(), idOf(shown));
    QCOMPARE(chooser->currentText(), shown);
    QCOMPARE(context->windowTitle(), title(QStringLiteral("Basisdaten"), shown));
    if (keeps) {
        QCOMPARE(phone->text(), typed);
        QVERIFY(takeOver->isEnabled());
        // Dropped by the teacher's own undo, so that the window closes without asking.
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("undoButton")), Qt::LeftButton);
        QVERIFY(!takeOver->isEnabled());
    } else {
        // Compared with the other pupil's stored value, which shows that the typed number was not
        // carried over to the newly shown pupil.
        QCOMPARE(phone->text(),
                 m_desk->window->mainModel()->getPersonValue(idOf(other), QStringLiteral("Telefon")));
        QVERIFY(!takeOver->isEnabled());
    }
}

namespace {

// Apps of the two kinds with a panel that the example's course lacks, added for the test.
const QString StatusApp = QStringLiteral("Arbeitsverhalten");
const QString ZensurApp = QStringLiteral("Zeugnisnote");
// The Apps with a panel that the window's chooser then offers in the course, in its order: one of
// every kind.
const QStringList ChooserApps{QStringLiteral("Anwesenheit"),
                              StatusApp,
                              QStringLiteral("Basisdaten"),
                              QStringLiteral("Ermahnungen"),
                              QStringLiteral("Hausaufgaben"),
                              QStringLiteral("Mitarbeit"),
                              QStringLiteral("Raumbau"),
                              QStringLiteral("Tests"),
                              ZensurApp};
// The panels that show no pupil.
const QStringList WithoutPupil{QStringLiteral("Raumbau")};

} // namespace

void TestMainWindowContextPupil::everyPanelOfTheChooserTitlesTheWindow_data()
{
    // One row for each App, including the one the window is opened in; in that row choosing it
    // selects the current entry again and the title has to stay as it was.
    QTest::addColumn<QString>("app");
    for (const QString& app : ChooserApps)
        QTest::newRow(qPrintable(app)) << app;
}

// The window opened for a pupil in one App and switched to another App in its own chooser: its
// title names the App now shown, with the pupil where the panel shows one; back at the first App it
// names the pupil again.
void TestMainWindowContextPupil::everyPanelOfTheChooserTitlesTheWindow()
{
    QFETCH(QString, app);
    QVERIFY(start({}));
    MyModel* model = m_desk->window->mainModel();
    // Created before the window opens, so that its chooser can offer them; the list comparison
    // below depends on both.
    QVERIFY(model->createMetaApp(StatusApp, QStringLiteral("Status"), QStringLiteral("global")));
    QVERIFY(model->createMetaApp(ZensurApp, QStringLiteral("Zensur"), QStringLiteral("global")));
    const QString first = QStringLiteral("Ermahnungen");
    const QString name = QStringLiteral("Xaver Eichhorst");
    QPointer<ContextDialog> context = open(first, QStringLiteral("drop"), name);
    QVERIFY(context && context->currentWidget());
    QCOMPARE(context->windowTitle(), title(first, name));
    // This list belongs to the window, not to a panel, so the pointer is used across all the
    // switches.
    QComboBox* apps = context->appCombo();
    QStringList offered;
    for (int i = 0; i < apps->count(); ++i)
        offered.append(apps->itemText(i));
    // Guards the rows as well: an App newly offered in the chooser but missing from ChooserApps
    // fails here instead of going untested.
    QCOMPARE(offered, ChooserApps);

    const auto choose = [&](const QString& chosen) {
        apps->setCurrentIndex(apps->findText(chosen));
        QCoreApplication::processEvents();
        tafeltest::deferredDeletes();
    };
    choose(app);
    QVERIFY(context && context->currentWidget());
    QCOMPARE(apps->currentText(), app);
    // The pupil's id is kept even by a panel that shows no pupil, which is what lets the first App
    // name the pupil again afterwards.
    QCOMPARE(context->getId(), idOf(name));
    // "Raumbau" gives "Raumbau - Kontextmenü"; the other Apps in the list give their own name
    // followed by the pupil's.
    QCOMPARE(context->windowTitle(),
             WithoutPupil.contains(app) ? app + QStringLiteral(" - Kontextmenü") : title(app, name));

    choose(first);
    QCOMPARE(context->getAppName(), first);
    QCOMPARE(context->getId(), idOf(name));
    QCOMPARE(context->windowTitle(), title(first, name));
}

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file rather than in a header.
TAFEL_TEST_MAIN(TestMainWindowContextPupil)
#include "tst_mainwindow_contextpupil.moc"
