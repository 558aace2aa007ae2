/*
 * Drives the real main window through synthetic mouse, key and context menu events and compares
 * what the scene shows with the model's list for one course. Each test gets a fresh desk from
 * init(), opens a context window by one of several routes, creates, saves or deletes a pupil in
 * its panel and then closes it. deskAgainstCourse() is the shared yardstick, asked before the
 * action, after it and again after closing. Controls are looked up anew through panel(), because
 * the current panel changes when the window switches to another App.
 */
#include "support/ExampleDesk.h"

#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsView.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "framework/table/AppTabelle.h"
#include "widgets/OrientationButton.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <memory>

using namespace tafeltest;

namespace {

// The course must exist in the example data, while the two names must belong to nobody in it: the
// tests count on the pupil being added. Typed separately, they are joined as first name, space,
// last name for lookups and window titles.
const QString Kurs = QStringLiteral("7b Mathematik");
const QString Vorname = QStringLiteral("Zacharias");
const QString Nachname = QStringLiteral("Quendt");

} // namespace

// The desk of the example behind the base data window: whatever the teacher creates, saves or
// deletes there, the desk shows exactly the course's pupils afterwards, and no button is left of a
// pupil who is gone.
class TestMainWindowBasisdatenDesk : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, not just once per test function, so
    // no row sees pupils created or deleted by another.
    void init();
    void cleanup();

    void theDeskShowsTheCoursesPupilsAfterADelete_data();
    void theDeskShowsTheCoursesPupilsAfterADelete();
    void aPupilEnteredInAWindowOfNobodyIsANewPupil();
    void thePupilsStayHiddenWhereTheAppShowsNone_data();
    void thePupilsStayHiddenWhereTheAppShowsNone();

private:
    QPoint viewPoint(const QPointF& scenePos) const;
    void sendMouse(QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons);
    void click(const QPointF& scenePos);
    void drag(const QPointF& from, const QPointF& to);
    void rightClick(const QPointF& scenePos);
    // Returns the first button carrying the tag, or nullptr when there is none, so callers check
    // before clicking.
    ButtonItem* deskButton(const QString& tag) const;
    // The panel shown; its controls are found by their object names.
    ContextWidget* panel() const;
    QPushButton* panelButton(const QString& name) const;
    // The names of the new pupil typed, the course chosen and taken, "übernehmen".
    void enterNewPupil();
    // "Escape" sends the key; every other value closes the window directly, which is what the rows
    // named "X" use.
    void closeWindow(const QString& how);
    // What the desk shows against what the course holds: empty when they agree, else the difference.
    QString deskAgainstCourse() const;

    std::unique_ptr<ExampleDesk> m_desk;
};

void TestMainWindowBasisdatenDesk::init()
{
    // A desk left by a failed start goes before the next one takes the program folder.
    m_desk.reset();
    m_desk = std::make_unique<ExampleDesk>();
    QVERIFY(m_desk->start(QSize(1600, 900)));
    QVERIFY(m_desk->show(QStringLiteral("Basisdaten"), Kurs));
    // Desk and course must agree before a test starts, otherwise a later difference could not be
    // put down to the action under test.
    QCOMPARE(deskAgainstCourse(), QString());
}

void TestMainWindowBasisdatenDesk::cleanup()
{
    // The context window is closed while the main window still exists. The null checks cover an
    // init() that stopped before there was a desk or a window.
    if (m_desk && m_desk->window && m_desk->window->contextWindow())
        m_desk->window->contextWindow()->close();
    m_desk.reset();
}

QPoint TestMainWindowBasisdatenDesk::viewPoint(const QPointF& scenePos) const
{
    // Mapped at the moment of each event, so the point follows the view's current scroll position
    // and scale.
    return m_desk->window->deskView()->mapFromScene(scenePos);
}

void TestMainWindowBasisdatenDesk::sendMouse(QEvent::Type type, const QPointF& scenePos,
                                             Qt::MouseButtons buttons)
{
    QWidget* viewport = m_desk->window->deskView()->viewport();
    const QPoint point = viewPoint(scenePos);
    // Qt's convention for mouse events: a move is caused by no button, and the buttons held down
    // meanwhile travel in the separate buttons argument.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, viewport->mapToGlobal(point), button, buttons, Qt::NoModifier);
    // sendEvent() delivers synchronously, which is why the event may live on the stack.
    QApplication::sendEvent(viewport, &event);
}

void TestMainWindowBasisdatenDesk::click(const QPointF& scenePos)
{
    sendMouse(QEvent::MouseButtonPress, scenePos, Qt::LeftButton);
    // The buttons argument describes the state after the event, so a release of the only pressed
    // button passes NoButton.
    sendMouse(QEvent::MouseButtonRelease, scenePos, Qt::NoButton);
    QCoreApplication::processEvents();
}

void TestMainWindowBasisdatenDesk::drag(const QPointF& from, const QPointF& to)
{
    sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Two moves with the button held, so the scene sees movement under way before the arrival.
    // From (100, 100) to (300, 500) the first one goes to (200, 300).
    sendMouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    QCoreApplication::processEvents();
}

void TestMainWindowBasisdatenDesk::rightClick(const QPointF& scenePos)
{
    QWidget* viewport = m_desk->window->deskView()->viewport();
    const QPoint point = viewPoint(scenePos);
    // A hand-made mouse press would not produce a context menu event, as that comes from the
    // platform, so it is sent directly to the viewport.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
    QApplication::sendEvent(viewport, &event);
    QCoreApplication::processEvents();
}

ButtonItem* TestMainWindowBasisdatenDesk::deskButton(const QString& tag) const
{
    for (ButtonItem* button : m_desk->otherButtons())
        if (button->data(0).toString() == tag)
            return button;
    return nullptr;
}

ContextWidget* TestMainWindowBasisdatenDesk::panel() const
{
    ContextDialog* window = m_desk->window->contextWindow();
    // Null while no context window is open; panelButton() passes that null on instead of searching
    // in it.
    return window ? window->currentWidget() : nullptr;
}

QPushButton* TestMainWindowBasisdatenDesk::panelButton(const QString& name) const
{
    return panel() ? panel()->findChild<QPushButton*>(name) : nullptr;
}

void TestMainWindowBasisdatenDesk::enterNewPupil()
{
    QVERIFY(panel());
    QTest::keyClicks(panel()->findChild<QLineEdit*>(QStringLiteral("nachnameEdit")), Nachname);
    QTest::keyClicks(panel()->findChild<QLineEdit*>(QStringLiteral("vornameEdit")), Vorname);
    auto* kurse = panel()->findChild<QComboBox*>(QStringLiteral("kursCombo"));
    QVERIFY(kurse);
    // The course is chosen before the button that takes it is clicked, and both come before
    // saving, so that the new pupil is stored as a member of the course. The calling tests confirm
    // this through the course's ids.
    kurse->setCurrentIndex(kurse->findText(Kurs));
    QTest::mouseClick(panelButton(QStringLiteral("kursBelegenButton")), Qt::LeftButton);
    QTest::mouseClick(panelButton(QStringLiteral("saveButton")), Qt::LeftButton);
    deferredDeletes();
}

void TestMainWindowBasisdatenDesk::closeWindow(const QString& how)
{
    ContextDialog* window = m_desk->window->contextWindow();
    QVERIFY(window);
    if (how == QLatin1String("Escape"))
        QTest::keyClick(window, Qt::Key_Escape);
    else
        // The window's title bar "X": the desktop asks the window to close.
        QVERIFY(window->close());
    QCoreApplication::processEvents();
    // processEvents() by itself does not carry out deletions requested with deleteLater(), so
    // these are handled separately before the window is expected to be gone.
    deferredDeletes();
    QVERIFY(!m_desk->window->contextWindow());
}

QString TestMainWindowBasisdatenDesk::deskAgainstCourse() const
{
    MyModel* model = m_desk->window->mainModel();
    const QStringList course = m_desk->ids(Kurs);
    QSet<ButtonItem*> ofCourse;
    QStringList problems;
    // First pass: every id the course lists must still resolve to a person, which catches a delete
    // that removed the person but not the course entry.
    for (const QString& id : course)
        if (model->findPerson(id).isNull())
            problems.append(QStringLiteral("the course lists ") + id + QStringLiteral(", who is nobody"));
    // Second pass: every listed pupil needs a visible button. Those found are collected, so that
    // the scan of the scene can tell them from strays.
    for (const QString& id : course) {
        ButtonItem* button = m_desk->window->personButton(id);
        if (!button || !button->isVisible())
            problems.append(model->getName(id) + QStringLiteral(" has no button"));
        else
            ofCourse.insert(button);
    }
    // Every button of the scene that looks like a pupil's is one of the course's: a deleted pupil's
    // left behind counts too.
    for (QGraphicsItem* item : m_desk->window->deskScene()->items()) {
        // items() also returns plain items and hidden ones. toGraphicsObject() gives null for an
        // item that is no QGraphicsObject, and qobject_cast passes null through, so the one test
        // of button covers both cases.
        auto* button = qobject_cast<ButtonItem*>(item->toGraphicsObject());
        // The tag in data(0) keeps other buttons out of the count, such as the plus button with
        // its tag "PlusButtonBasis". Hidden pupil buttons are no difference either.
        if (button && button->isVisible() && button->data(0).toString() == QLatin1String("ButtonItem") &&
            !ofCourse.contains(button))
            problems.append(QStringLiteral("a button of nobody in the course: ") + nameOf(button));
    }
    // Joining an empty list gives an empty string, which QCOMPARE treats as equal to QString().
    // With differences, the failure message shows all of them at once, separated by semicolons.
    return problems.join(QLatin1String("; "));
}

void TestMainWindowBasisdatenDesk::theDeskShowsTheCoursesPupilsAfterADelete_data()
{
    // The column names must match the QFETCH variables of the test. The four rows combine both
    // kinds of pupil with both ways of closing.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("close");
    QTest::newRow("a new pupil, closed by X") << "new"
                                              << "X";
    QTest::newRow("a new pupil, closed by Escape") << "new"
                                                   << "Escape";
    QTest::newRow("a pupil of the course, closed by X") << "Finn Düsterhoff"
                                                        << "X";
    QTest::newRow("a pupil of the course, closed by Escape") << "Finn Düsterhoff"
                                                             << "Escape";
}

// "Neue Person" on the desk, the names, "Kurs Belegen", "übernehmen"; or a pupil's button
// right-clicked. Then "X  Diese Person löschen", answered Yes, and the window closed.
void TestMainWindowBasisdatenDesk::theDeskShowsTheCoursesPupilsAfterADelete()
{
    QFETCH(QString, who);
    QFETCH(QString, close);
    MyModel* model = m_desk->window->mainModel();
    const int before = m_desk->ids(Kurs).size();
    QString name = who;
    if (who == QLatin1String("new")) {
        name = Vorname + QLatin1Char(' ') + Nachname;
        ButtonItem* plus = deskButton(QStringLiteral("PlusButtonBasis"));
        QVERIFY(plus);
        click(squareOf(plus).center());
        QVERIFY(panel());
        QCOMPARE(m_desk->window->contextWindow()->windowTitle(), QStringLiteral("Basisdaten - Kontextmenü"));
        enterNewPupil();
        // Saving must add exactly one id, and the title then names the pupil: the window that
        // belonged to nobody now belongs to the new person.
        QCOMPARE(m_desk->ids(Kurs).size(), before + 1);
        QCOMPARE(m_desk->window->contextWindow()->windowTitle(),
                 QStringLiteral("Basisdaten - Kontext zu ") + name);
    } else {
        const QString id = model->getPersonIdByNameInKurs(Kurs, who);
        QVERIFY(m_desk->window->personButton(id));
        rightClick(squareOf(m_desk->window->personButton(id)).center());
        QVERIFY(panel());
        QCOMPARE(panel()->getId(), id);
    }
    QCOMPARE(deskAgainstCourse(), QString());
    // Read from the panel so that both branches continue alike; for a new pupil this is the id
    // under which the save stored them.
    const QString id = panel()->getId();
    // A QPointer turns null when the button is destroyed, so it can still be asked after the
    // delete, when a plain pointer might dangle.
    QPointer<ButtonItem> gone = m_desk->window->personButton(id);
    QVERIFY(gone && gone->isVisible());
    // Noted now because the button may no longer exist when the drag at the end needs its place.
    const QPointF stood = squareOf(gone).center();
    // Scene positions of all the other pupils, keyed by id, to show later that the delete did not
    // rearrange them.
    QHash<QString, QPointF> places;
    for (const QString& other : m_desk->ids(Kurs))
        if (other != id)
            places.insert(other, m_desk->window->personButton(other)->scenePos());

    // The answer is set up before the click, since the question comes up while the click is being
    // handled. The text includes the quoted name, for example "Löschen von 'Finn Düsterhoff'?", so
    // it must be built from the same name the window uses.
    m_desk->boxes.answer(QStringLiteral("Löschen von '") + name + QStringLiteral("'?"), Yes);
    QTest::mouseClick(panelButton(QStringLiteral("deletePersonButton")), Qt::LeftButton);
    QVERIFY(m_desk->boxes.titles.contains(QStringLiteral("Löschen von '") + name + QStringLiteral("'?")));
    QVERIFY(model->findPerson(id).isNull());
    // With 20 pupils at first, a new one makes 21 and the delete leads back to 20, whereas
    // deleting an existing pupil leaves 19.
    QCOMPARE(m_desk->ids(Kurs).size(), who == QLatin1String("new") ? before : before - 1);
    deferredDeletes();
    // Checked with the window still open and once more after closing, so that a button brought
    // back by the closing itself is noticed as well.
    QCOMPARE(deskAgainstCourse(), QString());

    closeWindow(close);
    QCOMPARE(deskAgainstCourse(), QString());
    // Either outcome is accepted: the button destroyed, or kept but hidden.
    QVERIFY(!gone || !gone->isVisible());
    // The others stand where they stood.
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        QCOMPARE(m_desk->window->personButton(it.key())->scenePos(), it.value());

    // Where the deleted pupil stood, a drag onto the desk opens no window of nobody.
    const QPointF desk = m_desk->window->desk()->sceneBoundingRect().center();
    drag(stood, desk);
    ContextDialog* opened = m_desk->window->contextWindow();
    // The conditional keeps the message from reading the title through a null pointer in the good
    // case, where no window opened.
    QVERIFY2(!opened, qPrintable(opened ? opened->windowTitle() : QString()));
}

// The control bar's "Raum" opens the rooms' window for nobody; its chooser offers the base data,
// whose empty form the teacher fills in and saves: a new pupil of the course, with a button.
void TestMainWindowBasisdatenDesk::aPupilEnteredInAWindowOfNobodyIsANewPupil()
{
    MyModel* model = m_desk->window->mainModel();
    // Kept as a list rather than a count, because the later comparison also covers the order: the
    // new id must come last, behind the unchanged old ones.
    const QStringList before = m_desk->ids(Kurs);
    QTest::mouseClick(m_desk->window->controlBar()->roomButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ContextDialog* window = m_desk->window->contextWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Raumbau - Kontextmenü"));
    // The chooser swaps the panel inside the same window, so the window pointer stays in use while
    // enterNewPupil() fetches the new panel itself.
    window->appCombo()->setCurrentIndex(window->appCombo()->findText(QStringLiteral("Basisdaten")));
    QCoreApplication::processEvents();
    deferredDeletes();
    QCOMPARE(window->windowTitle(), QStringLiteral("Basisdaten - Kontextmenü"));
    enterNewPupil();

    const QString name = Vorname + QLatin1Char(' ') + Nachname;
    // The id is found through the course and the full name, so the lookup also depends on the
    // course having been taken in the form.
    const QString id = model->getPersonIdByNameInKurs(Kurs, name);
    QVERIFY(!model->findPerson(id).isNull());
    QCOMPARE(m_desk->ids(Kurs), before + QStringList{id});
    QCOMPARE(window->windowTitle(), QStringLiteral("Basisdaten - Kontext zu ") + name);
    QCOMPARE(deskAgainstCourse(), QString());
    closeWindow(QStringLiteral("X"));
    QCOMPARE(deskAgainstCourse(), QString());
    QVERIFY(m_desk->window->personButton(id)->isVisible());
}

void TestMainWindowBasisdatenDesk::thePupilsStayHiddenWhereTheAppShowsNone_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the base data table") << "table";
    QTest::newRow("the timetable") << "timetable";
}

// A pupil's base data saved while the App shows its table or an App without pupils is current:
// the pupils' buttons stay hidden, and come back as they were on the desk.
void TestMainWindowBasisdatenDesk::thePupilsStayHiddenWhereTheAppShowsNone()
{
    QFETCH(QString, where);
    MyModel* model = m_desk->window->mainModel();
    const QString name = QStringLiteral("Amelie Brandauer");
    const QString id = model->getPersonIdByNameInKurs(Kurs, name);
    // Collects the names of the visible pupil buttons afresh on every call, so a failed comparison
    // with the empty list tells which pupils appeared.
    const auto shownPupils = [&] {
        QStringList shown;
        for (ButtonItem* button : m_desk->pupils())
            if (button->isVisible())
                shown.append(nameOf(button));
        return shown;
    };
    if (where == QLatin1String("table")) {
        m_desk->window->changeCurrentDisplay(QStringLiteral("Tabelle"));
        QCoreApplication::processEvents();
        AppTabelle* table = shownTable();
        QVERIFY(table);
        // Stays invalid if no row carries the id, which the check after the loop catches. The row
        // is found by the id stored under PersonIdRole in column 0, independent of the table's
        // sorting.
        QModelIndex row;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, 0).data(AppTabelle::PersonIdRole).toString() == id)
                row = table->model()->index(r, 0);
        QVERIFY(row.isValid());
        // visualRect() is in viewport coordinates, so the event goes to the table's viewport and
        // not to the table.
        const QPoint at = table->visualRect(row).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
    } else {
        m_desk->window->appDispatcher(QStringLiteral("Stundenplan"));
        QCoreApplication::processEvents();
        QTest::mouseClick(m_desk->window->controlBar()->roomButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        ContextDialog* window = m_desk->window->contextWindow();
        QVERIFY(window);
        window->appCombo()->setCurrentIndex(window->appCombo()->findText(QStringLiteral("Basisdaten")));
        QCoreApplication::processEvents();
        deferredDeletes();
        // With no pupil button to right-click here, the pupil is picked by name in the panel. The
        // box is looked up only after the switch to the base data, as it belongs to the new panel.
        auto* chooser = panel()->findChild<QComboBox*>(QStringLiteral("nameComboBox"));
        QVERIFY(chooser);
        chooser->setCurrentIndex(chooser->findText(name));
    }
    QCoreApplication::processEvents();
    QVERIFY(panel());
    QCOMPARE(panel()->getId(), id);
    // Hidden before the save as well; without this the later checks could not show that saving and
    // closing leave the buttons alone.
    QCOMPARE(shownPupils(), QStringList());
    QTest::keyClicks(panel()->findChild<QLineEdit*>(QStringLiteral("telefonEdit")),
                     QStringLiteral("0301234"));
    QTest::mouseClick(panelButton(QStringLiteral("saveButton")), Qt::LeftButton);
    deferredDeletes();
    // Typing adds to whatever the field already holds, so only the last seven characters are
    // compared: "55" would become "550301234", which still ends in "0301234".
    QCOMPARE(model->getPersonValue(id, QStringLiteral("Telefon")).right(7), QStringLiteral("0301234"));
    QCOMPARE(shownPupils(), QStringList());
    closeWindow(QStringLiteral("X"));
    QCOMPARE(shownPupils(), QStringList());
    // Saving and closing must not have switched the display from the table back to the seats.
    if (where == QLatin1String("table"))
        QVERIFY(shownTable());

    // Each case returns its own way: the table by changing the display within the App, the
    // timetable by showing the base data App for the course again.
    if (where == QLatin1String("table"))
        m_desk->window->changeCurrentDisplay(QStringLiteral("Sitzplan"));
    else
        QVERIFY(m_desk->show(QStringLiteral("Basisdaten"), Kurs));
    QCoreApplication::processEvents();
    QCOMPARE(deskAgainstCourse(), QString());
}

// The class is declared in this source file, so the moc output included below it is needed for its
// slots to be found, and it has to follow the class definition.
TAFEL_TEST_MAIN(TestMainWindowBasisdatenDesk)
#include "tst_mainwindow_basisdatendesk.moc"
