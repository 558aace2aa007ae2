/*
 * Drives one real main window over example data and emits by hand the signals that Apps, panels
 * and editors would send, then checks the answer: a message box, a context window, an editor or a
 * change of App. Tests go to an App through show(), which dispatches, clears away editors and
 * hands back the App now current, or null if it is a different one. The window is shared by the
 * whole run, while the table of App families is copied before and restored after each test, so a
 * test may register or remove kinds freely. Tests that change the course rely on cleanup() to
 * bring the window back.
 */
#include "support/StartFolder.h"
#include "support/TestApp.h"
#include "support/TestSupport.h"

#include "app/AppFactory.h"
#include "app/MainWindow.h"
#include "apps/zaehlen/VorfallEdit_Zaehlen.h"
#include "apps/zaehlen/Widg_Zaehlen.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/HelperButton.h"
#include "desk/NotizButton.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "framework/app/AppFamily.h"
#include "framework/editor/AbstractVorfallEdit.h"
#include "framework/editor/KursVorfallEdit.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "framework/table/AppTabelle.h"
#include "model/Clock.h"
#include "model/MyModel.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGraphicsTextItem>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <memory>

namespace {

constexpr int No = 0x10000;

// The base data App and the room builder are not part of the program yet: stand-ins with their
// signals show where the main window wires them.
class AdministrationStandIn : public TestApp
{
    Q_OBJECT

public:
    using TestApp::TestApp;

signals:
    // Nothing in the class emits these signals; baseDataAndRoomBuilderAreWired() does, the first
    // two as the base data App and the third as the room builder.
    void plusButtonPressed(QString id);
    void trashButtonSignal(QString id, ButtonItem* button);
    void vorfallZuBearbeiten(QString id, QString appName, QString bereich, QString vorfallId,
                             bool closeSender);
};

using tafeltest::deferredDeletes;
using tafeltest::openEditors;

// Gives an empty string for null, so "no panel" can be compared like a class name. The name comes
// from the meta object, so a class without Q_OBJECT would report its nearest base that has it.
QString classOf(const QObject* object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

} // namespace

// What the Apps of the example data ask of the main window through their own signals.
class TestMainWindowWiring : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the first two once around the run, but init() and cleanup() around each test
    // and, for tests with a _data slot, around each row. A row therefore never sees the App table
    // as the row before left it.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void appsAskForHelpAndContext_data();
    void appsAskForHelpAndContext();
    void aTableRowsRightClickOpensItsPupilsContext();
    void aPanelAsksForTheCourse();
    void anEditorStartsAnotherApp();
    void baseDataAndRoomBuilderAreWired();
    void anAppThatIsNotThereKeepsTheCurrentOne_data();
    void anAppThatIsNotThereKeepsTheCurrentOne();
    void anEventOfACourseAppOpensUnderAllCourses();

private:
    MyModel* model() const { return m_window->mainModel(); }
    // value(0) returns an empty id for a course without persons, where at(0) would assert.
    QString firstPupil(const QString& kurs) const { return model()->getPersonsOfKurs(kurs, false).value(0); }
    // Switches to the App, in its course, and answers the lesson question of the attendance App.
    AbstractApp* show(const QString& app, const QString& kurs = QStringLiteral("7b Mathematik"));

    tafeltest::ExampleWindow m_example;
    // Borrowed from m_example, which owns the window; valid from initTestCase() to
    // cleanupTestCase().
    MainWindow* m_window = nullptr;
    QList<AppFamily> m_savedTable;
};

// One window for the whole run; each test leaves it in the course it found.
void TestMainWindowWiring::initTestCase()
{
    QVERIFY(m_example.start());
    m_window = m_example.window.get();
    // This course is the default of show() and the one cleanup() returns to, so the example data
    // has to open in it.
    QCOMPARE(m_window->currentKurs(), QStringLiteral("7b Mathematik"));
}

void TestMainWindowWiring::cleanupTestCase()
{
    // Dropped before the owner is reset, so that no pointer to a destroyed window remains.
    m_window = nullptr;
    m_example.reset();
}

void TestMainWindowWiring::init()
{
    // A copy of the whole list, so changes inside an entry are undone as well as added or removed
    // kinds.
    m_savedTable = AppFamilies::all();
}

// The order matters: the table is restored before the switch to the timetable, because that switch
// needs the real families again. The switch happens after tests that end in another course, such
// as the "plus/minus" row in 7b Physik.
void TestMainWindowWiring::cleanup()
{
    m_example.closeWindows();
    // The saved families bring back every App and window a test replaced or took away.
    AppFamilies::all() = m_savedTable;
    // A global App, so that the course's own Apps do not have to exist in the next course.
    if (m_window->currentKurs() != QLatin1String("7b Mathematik"))
        QVERIFY(show(QStringLiteral("Stundenplan")));
}

AbstractApp* TestMainWindowWiring::show(const QString& app, const QString& kurs)
{
    // The current room is kept; the App and the course are what changes.
    m_window->appDispatcher(app, m_window->currentRoom(), kurs);
    for (AbstractVorfallEdit* editor : openEditors())
        editor->reject();
    // Runs pending deleteLater() calls now, so that rejected editors and replaced objects do not
    // linger into the caller's checks.
    deferredDeletes();
    AbstractApp* current = m_window->currentAppObject();
    // Null tells the caller that the window stayed with, or went to, another App; hence the
    // QVERIFY around most calls.
    return current && current->getAppName() == app ? current : nullptr;
}

void TestMainWindowWiring::appsAskForHelpAndContext_data()
{
    // The column "objekt" is what the help signal carries, "title" the box title expected for it,
    // and "panel" the class name of the expected context panel, empty for none. Six rows send the
    // same "ButtonItem" yet expect different titles, so the title has to depend on the App:
    // "Tests" gives "Schüler-Button Bewertung (0-15P)".
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("panel");
    QTest::newRow("attendance") << "Anwesenheit"
                                << "7b Mathematik"
                                << "ButtonItem"
                                << "Schüler-Button Anwesenheit"
                                << "Widg_Anwesenheit";
    QTest::newRow("homework") << "Hausaufgaben"
                              << "7b Mathematik"
                              << "ButtonItem"
                              << "Schüler-Button Hausaufgaben"
                              << "Widg_Hausaufgaben";
    QTest::newRow("points") << "Tests"
                            << "7b Mathematik"
                            << "ButtonItem"
                            << "Schüler-Button Bewertung (0-15P)"
                            << "Widg_Bewertung15_0";
    QTest::newRow("plus/minus") << "Mitarbeit"
                                << "7b Physik"
                                << "ButtonItem"
                                << "Schüler-Button Bewertung (+-)"
                                << "Widg_PlusMinus";
    QTest::newRow("counting") << "Ermahnungen"
                              << "7b Mathematik"
                              << "ButtonItem"
                              << "Schüler-Button Zählen"
                              << "Widg_Zaehlen";
    QTest::newRow("status") << "Projektstand"
                            << "Informatik-AG"
                            << "ButtonItem"
                            << "Schüler-Button Status"
                            << "Widg_Status";
    // The timetable has no pupils: its context signal leads nowhere.
    QTest::newRow("timetable") << "Stundenplan"
                               << "7b Mathematik"
                               << "Pult"
                               << "Pult"
                               << "";
}

void TestMainWindowWiring::appsAskForHelpAndContext()
{
    QFETCH(QString, app);
    QFETCH(QString, kurs);
    QFETCH(QString, objekt);
    QFETCH(QString, title);
    QFETCH(QString, panel);
    AbstractApp* current = show(app, kurs);
    QVERIFY(current);
    {
        // The braces end the recorder's life before the context window is asked for.
        tafeltest::MessageBoxRecorder boxes;
        emit current->helpNeeded(objekt, QString(), app, QRectF());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, title);
        // The help button dropped on the element asks the same through its App.
        emit current->helperButton()->helpNeeded(objekt, QString(), QRectF());
        // The recorder counts on across both requests, so the second box makes two.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().title, title);
    }

    // The timetable row sends a pupil's id from the course as well, so a missing window there is
    // not due to an empty id.
    const QString id = firstPupil(kurs);
    emit current->openContext(id);
    ContextDialog* window = m_window->contextWindow();
    // No window and an empty expected name compare equal, which is how the timetable row passes;
    // in the other rows a missing window fails here.
    QCOMPARE(window ? classOf(window->currentWidget()) : QString(), panel);
    if (window) {
        QCOMPARE(window->getId(), id);
        // The window names the pupil it shows.
        QCOMPARE(window->windowTitle(), app + QStringLiteral(" - Kontext zu ") + model()->getDisplayName(id));
    }
}

void TestMainWindowWiring::aTableRowsRightClickOpensItsPupilsContext()
{
    QVERIFY(show(QStringLiteral("Ermahnungen")));
    m_window->changeCurrentDisplay(QStringLiteral("Tabelle"));
    AppTabelle* table = tafeltest::shownTable();
    QVERIFY(table);
    const QModelIndex cell = table->model()->index(1, 0);
    // The id is read from the clicked cell itself, so the test does not depend on how the table
    // orders its pupils.
    const QString id = cell.data(AppTabelle::PersonIdRole).toString();
    QVERIFY(!id.isEmpty());
    // visualRect() is in viewport coordinates, so the event has to go to the viewport and not to
    // the table, and the global position is mapped from there too.
    const QPoint at = table->visualRect(cell).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &click);
    ContextDialog* window = m_window->contextWindow();
    QVERIFY(window);
    QCOMPARE(classOf(window->currentWidget()), QStringLiteral("Widg_Zaehlen"));
    QCOMPARE(window->getId(), id);
    QVERIFY(window->close());
    // The window is shared with the tests that follow, so the seating plan is put back.
    m_window->changeCurrentDisplay(QStringLiteral("Sitzplan"));
}

void TestMainWindowWiring::aPanelAsksForTheCourse()
{
    QVERIFY(show(QStringLiteral("Ermahnungen")));
    const QString id = firstPupil(QStringLiteral("7b Mathematik"));
    // The pointer turns null by itself if the button is deleted, so it can still be tested after
    // the course is rebuilt.
    QPointer<ButtonItem> before = m_window->personButton(id);
    QVERIFY(before);
    m_window->openContext(id);
    QVERIFY(m_window->contextWindow());
    emit m_window->contextWindow()->currentWidget()->showKursPlease();
    // The course was put on the desk anew.
    QVERIFY(m_window->personButton(id));
    // Holds even if a new button reuses the freed address, because the old pointer is null by
    // then.
    QVERIFY(m_window->personButton(id) != before.data());
    QVERIFY(m_window->personButton(id)->isVisible());
    // The old button may be gone already or merely hidden; both count as replaced.
    QVERIFY(!before || !before->isVisible());
}

void TestMainWindowWiring::anEditorStartsAnotherApp()
{
    QVERIFY(show(QStringLiteral("Ermahnungen")));
    const QString kurs = QStringLiteral("7b Mathematik");
    const QString id = firstPupil(kurs);
    // The editor needs an existing event to open, so one is created first; an empty id would mean
    // that none was made.
    const QString event = AppFamilies::createNewEvent(model(), QStringLiteral("Zählen"), id,
                                                      QStringLiteral("Ermahnungen"), kurs);
    QVERIFY(!event.isEmpty());
    m_window->openVorfallEdit(id, QStringLiteral("Ermahnungen"), kurs, event, false);
    QCOMPARE(openEditors().size(), 1);
    QPointer<AbstractVorfallEdit> editor = openEditors().first();
    // The signal carries App, room and course, the same three values that show() hands to
    // appDispatcher().
    emit editor->newApplication(QStringLiteral("Tests"), m_window->currentRoom(), kurs);
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Tests"));
}

void TestMainWindowWiring::baseDataAndRoomBuilderAreWired()
{
    AppFactory::registerKind(QStringLiteral("Basisdaten"), AppFamily::appOf<AdministrationStandIn>());
    AppFactory::registerKind(QStringLiteral("Raumbau"), AppFamily::appOf<AdministrationStandIn>());
    // A panel for the base data, which has none of its own yet.
    auto* basisdaten = const_cast<AppFamily*>(AppFamilies::find(QStringLiteral("Basisdaten")));
    QVERIFY(basisdaten);
    // The entry is changed in place inside the shared table; cleanup() undoes it with the rest.
    // Which panel is built does not matter here, since the checks look at the window and its id.
    basisdaten->context = [](const QString& appName, const QString& id, const QString& kurs,
                             const Stores& s) -> ContextWidget* {
        return new Widg_Zaehlen(appName, id, kurs, s);
    };
    const QString kurs = QStringLiteral("7b Mathematik");
    const QString id = firstPupil(kurs);

    auto* base = qobject_cast<AdministrationStandIn*>(show(QStringLiteral("Basisdaten")));
    QVERIFY(base);
    emit base->plusButtonPressed(id);
    QVERIFY(m_window->contextWindow());
    QCOMPARE(m_window->contextWindow()->getId(), id);
    // Closed so that the check after openContext is not met by the window that plusButtonPressed
    // opened.
    QVERIFY(m_window->contextWindow()->close());
    emit base->openContext(id);
    QVERIFY(m_window->contextWindow());
    QVERIFY(m_window->contextWindow()->close());
    // The recorder is given No, and the pupil must still have a name after the question about
    // shredding the file.
    tafeltest::MessageBoxRecorder boxes({No});
    emit base->trashButtonSignal(id, m_window->personButton(id));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Akte schreddern: ") + model()->getName(id));
    QVERIFY(!model()->getName(id).isEmpty());

    auto* rooms = qobject_cast<AdministrationStandIn*>(show(QStringLiteral("Raumbau")));
    QVERIFY(rooms);
    // The event belongs to "Ermahnungen" while "Raumbau" is on display, so the editor class
    // expected below follows the event and not the current App.
    const QString event = AppFamilies::createNewEvent(model(), QStringLiteral("Zählen"), id,
                                                      QStringLiteral("Ermahnungen"), kurs);
    emit rooms->vorfallZuBearbeiten(id, QStringLiteral("Ermahnungen"), kurs, event, false);
    QCOMPARE(openEditors().size(), 1);
    QCOMPARE(classOf(openEditors().first()), QStringLiteral("VorfallEdit_Zaehlen"));
    show(QStringLiteral("Ermahnungen"));
}

void TestMainWindowWiring::anAppThatIsNotThereKeepsTheCurrentOne_data()
{
    // The request goes to appDispatcher(); an empty one means that the note button is used
    // instead. The kind is what gets unregistered and what the message has to name.
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("kind");
    QTest::newRow("note button on the desk") << ""
                                             << "Notizen";
    QTest::newRow("seating plan") << "Sitzplan"
                                  << "Sitzplan";
    QTest::newRow("base data") << "Basisdaten"
                               << "Basisdaten";
    QTest::newRow("room building") << "Raumbau"
                                   << "Raumbau";
    QTest::newRow("courses") << "Kurse"
                             << "Kurse";
    QTest::newRow("Apps") << "Apps"
                          << "Apps";
}

void TestMainWindowWiring::anAppThatIsNotThereKeepsTheCurrentOne()
{
    QFETCH(QString, request);
    QFETCH(QString, kind);
    // The note button's row also follows the arrow back, to the App before.
    if (request.isEmpty())
        QVERIFY(show(QStringLiteral("Tests")));
    // If "Ermahnungen" is still current from the row before, it is reused. In the note button's
    // row "Tests" was shown just before, so the switch here puts "Tests" behind the back arrow.
    QPointer<AbstractApp> current = m_window->currentAppObject();
    if (!current || m_window->currentAppName() != QLatin1String("Ermahnungen"))
        current = show(QStringLiteral("Ermahnungen"));
    QVERIFY(current);
    // Taken after the switches above, so any difference later comes from the refused request
    // alone.
    const QStringList previous = m_window->previousAppNames();
    const QStringList next = m_window->nextAppNames();
    // Cleared for the same reason: the switches may have marked the model as modified.
    model()->setModified(false);
    // The kind's App is taken away for this test; cleanup() brings it back.
    AppFactory::unregisterKind(kind);
    tafeltest::MessageBoxRecorder boxes;
    if (request.isEmpty())
        emit current->notizButton()->notizNeeded(QStringLiteral("Pult"), QString(), QRectF(),
                                                 m_window->desk());
    else
        m_window->appDispatcher(request);
    QCOMPARE(boxes.count(), 1);
    // The note button has no request text, so its box is titled with the kind, "Notizen"; the
    // other rows expect the request.
    QCOMPARE(boxes.last().title, request.isEmpty() ? kind : request);
    QCOMPARE(boxes.last().text, QStringLiteral("Auswahl nicht möglich."));
    // For the row "courses" this reads "Die App vom Typ 'Kurse' steht in diesem Kurs nicht zur
    // Verfügung."
    QCOMPARE(boxes.last().informativeText, QStringLiteral("Die App vom Typ '") + kind +
                                               QStringLiteral("' steht in diesem Kurs nicht zur Verfügung."));
    // Has to run before the checks on the App: had the refused switch scheduled it for deletion,
    // it would vanish here and the QPointer would be null.
    deferredDeletes();
    QVERIFY(!model()->isModified());
    QVERIFY(current);
    QCOMPARE(m_window->currentAppObject(), current.data());
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Ermahnungen"));
    QCOMPARE(m_window->desk()->titleItem()->toPlainText(), QStringLiteral("Ermahnungen"));
    QCOMPARE(m_window->previousAppNames(), previous);
    QCOMPARE(m_window->nextAppNames(), next);
    // The App still answers: its pupils are on the desk and its arrow leads back.
    QVERIFY(m_window->personButton(firstPupil(QStringLiteral("7b Mathematik")))->isVisible());
    if (request.isEmpty()) {
        emit current->linksButton()->buttonClicked(current->linksButton());
        QCOMPARE(m_window->currentAppName(), QStringLiteral("Tests"));
    }
}

void TestMainWindowWiring::anEventOfACourseAppOpensUnderAllCourses()
{
    const QString kurs = QStringLiteral("Informatik-AG");
    const QString app = QStringLiteral("Projektstand");
    QVERIFY(show(app, kurs));
    const QString id = firstPupil(kurs);
    // The event is stored under the course itself, with "x" as its status name, and its id is used
    // to find it in the panel's list.
    const QString event =
        KursVorfallEdit::createNewVorfall(model(), QStringLiteral("Status"), id, app, kurs,
                                          {{QStringLiteral("Statusname"), QStringLiteral("x")}});
    QVERIFY(!event.isEmpty());
    m_window->openContext(id);
    ContextDialog* window = m_window->contextWindow();
    QVERIFY(window);
    ContextWidget* panel = window->currentWidget();
    auto* courses = panel->findChild<QComboBox*>(QStringLiteral("kursComboBox"));
    QVERIFY(courses);
    courses->setCurrentIndex(courses->findText(QStringLiteral("(Alle)")));
    // Fetched again because choosing another course may put a new panel in the window, and the
    // list must come from the one now shown.
    panel = window->currentWidget();
    auto* list = panel->findChild<QTreeView*>(QStringLiteral("listWidget"));
    QVERIFY(list);
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(list->model());
    QVERIFY(proxy);
    QModelIndex row;
    // The search runs over the proxy, as the view's clicked signal carries indexes of the model
    // the view shows. If no row holds the event's id, the index stays invalid and the check below
    // fails.
    for (int r = 0; r < proxy->rowCount(); ++r)
        if (proxy->index(r, 0).data(Qt::UserRole).toString() == event)
            row = proxy->index(r, 0);
    QVERIFY(row.isValid());
    emit list->clicked(row);
    const QList<AbstractVorfallEdit*> editors = openEditors();
    QCOMPARE(editors.size(), 1);
    // Even from the list of all courses, the event has to open in the editor of its own kind,
    // Status.
    QCOMPARE(classOf(editors.first()), QStringLiteral("VorfallEdit_Status"));
}

// The classes with Q_OBJECT are declared in this .cpp, so their generated moc code has to be
// included after them.
TAFEL_TEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindow_wiring.moc"
