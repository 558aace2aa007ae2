/*
 * Drives one main window on example data and checks which window each App and course leads to:
 * context window, event editor, right-click panel, help box or sticky note. The window is started
 * once and shared, so tests compare counts before and after instead of fixed totals. The global
 * table of App families is copied before each test and assigned back afterwards, because some
 * tests put their own panel builders into it. A typical test makes an App or course current, calls
 * an opener or emits a button's or App's signal, then looks at the open windows and the model.
 * Closed windows are deleted later by the event loop, so deferred deletes are flushed before a
 * test checks that one is gone.
 */
#include "support/StartFolder.h"
#include "support/TestApp.h"
#include "support/TestSupport.h"

#include "app/AppFactory.h"
#include "app/MainWindow.h"
#include "apps/notizen/NotizenEditor.h"
#include "apps/zaehlen/VorfallEdit_Zaehlen.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AppFamily.h"
#include "framework/editor/AbstractVorfallEdit.h"
#include "framework/panels/AbstractRClickMenu.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "model/Clock.h"
#include "model/MyModel.h"

#include "ui_NotizenEditor.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

// Handed to the message box recorder as the answer to the shredding question, after which the test
// expects the person to be gone.
constexpr int Yes = 0x4000;

// A right-click panel with as many rows as the test asks for. Tests put it in place of the
// attendance panel, so what opens does not depend on the pupil's real events.
class TestPanel : public AbstractRClickMenu
{
public:
    // Position, id, course, App name and button come from the request, model, preferences and
    // scene from the stores, so the panel is built from the same data as a real one.
    TestPanel(const AppFamily::RClickRequest& r, const Stores& s, int rows)
        : AbstractRClickMenu(r.screenPos.x(), r.screenPos.y(), true, 3, r.id, r.kurs, r.appName, s.model,
                             s.prefModel, r.button, s.scene, 0, Qt::CustomizeWindowHint)
    {
        // With rows = 0 the loop adds nothing and the panel stays empty, the case the main window
        // has to refuse.
        for (int i = 0; i < rows; ++i)
            addRow();
    }
};

using tafeltest::openEditors;

using Fields = QHash<QString, QString>;

using tafeltest::deferredDeletes;

} // namespace

// All tests share the window and its model. What a test changes there and cleanup() does not
// reset, such as a sticky-note mark or the window size, it has to put back itself.
class TestMainWindowWindows : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds these four slots by their names. The first two run once around the whole run,
    // init() and cleanup() around each test function, and with a data table around each row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // QTest calls a slot ending in _data before the slot of the same name and then runs that one
    // once for each row.
    void kindsDispatchToTheirClasses_data();
    void kindsDispatchToTheirClasses();
    void tableLinesOfTheKinds_data();
    void tableLinesOfTheKinds();
    void newEventsTakeTheKindsDefaults_data();
    void newEventsTakeTheKindsDefaults();
    void cancellingANewEventLeavesNothing_data();
    void cancellingANewEventLeavesNothing();
    void placeholdersCurrentAndNoId();
    void blockedClicksBlockAllFourOpeners();
    void oneRightClickPanelAtATime();
    void emptyOrMissingRightClickPanelsOpenNothing();
    void rightClickPanelsOfTheKinds_data();
    void rightClickPanelsOfTheKinds();
    void aButtonDroppedOnTheDeskOpensItsPupilsContext();
    void gradesPanelOfTheKindTable();
    void helpTable_data();
    void helpTable();
    void noteFileNamesStaySeparate_data();
    void noteFileNamesStaySeparate();
    void shreddingAPersonKeepsTheCourseNote();
    void stickyNoteMarkIsStored();
    void aStickyNoteFromAPupilButtonShowsTheNoteIcon();
    void anOpenStickyNoteFollowsTheWindowSize();
    void aCourseStickyNoteFromTheTimetableReachesTheTimetable();

private:
    // Usable only between initTestCase() and cleanupTestCase(), since m_window is null outside of
    // them.
    MyModel* model() const { return m_window->mainModel(); }
    // value(0) gives an empty string for a course without pupils instead of reading past the end
    // of the list.
    QString firstPupil(const QString& kurs) const { return model()->getPersonsOfKurs(kurs, false).value(0); }
    // Counts the pupil's events of one App in one course. Compare it with an earlier count, not
    // with a fixed number: the model is shared and holds events of the example data and of other
    // tests.
    int eventCount(const QString& id, const QString& app, const QString& kurs) const
    {
        return model()->getVorfallList(id, app, kurs).size();
    }

    // Owns the data folder and the window that the tests work on.
    tafeltest::ExampleWindow m_example;
    // Borrowed from m_example, which owns the window; never delete it here.
    MainWindow* m_window = nullptr;
    // The family table as it was before the current test, taken in init() and assigned back in
    // cleanup().
    QList<AppFamily> m_savedTable;
};

// One window for the whole run (its start-up is the slow part); each test leaves it as it found it.
void TestMainWindowWindows::initTestCase()
{
    // If the start fails, the function ends here with m_window still null. QTest then runs none of
    // the test functions, so none of them meets the null pointer.
    QVERIFY(m_example.start());
    m_window = m_example.window.get();
    // Many tests use pupils of this course without switching to it first; init() returns to the
    // same one.
    QCOMPARE(m_window->currentKurs(), QStringLiteral("7b Mathematik"));
}

// Runs once after the last test.
void TestMainWindowWindows::cleanupTestCase()
{
    // The borrowed pointer goes first, so nothing here still refers to the window when the example
    // is reset.
    m_window = nullptr;
    m_example.reset();
}

// Gives each test, and each row of a data table, the same course and a fresh copy of the family
// table.
void TestMainWindowWindows::init()
{
    // Has to come before the test body, which may change the table.
    m_savedTable = AppFamilies::all();
    // A course switch redraws the whole desk: only when a test left another course.
    if (m_window->currentKurs() != QLatin1String("7b Mathematik"))
        m_window->changeCurrentKurs(QStringLiteral("7b Mathematik"));
}

// Runs after a failed test too, so it must cope with windows left open and clicks left blocked.
void TestMainWindowWindows::cleanup()
{
    // Windows and panel are closed first, then the deferred deletes are run, and only then is the
    // table assigned, so no window of this test is still waiting for its end when the next one
    // starts.
    m_example.closeWindows();
    m_window->closeRClickMenu();
    // A test that fails between blockClicks() and enableClicks() would otherwise leave the openers
    // dead for the tests after it.
    m_window->enableClicks();
    deferredDeletes();
    // The saved families bring back every App and window a test replaced.
    AppFamilies::all() = m_savedTable;
}

// Each row names a course, an App, and the classes expected for its context window's content and
// its event editor. An empty class name means that no window may open.
void TestMainWindowWindows::kindsDispatchToTheirClasses_data()
{
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("editor");
    QTest::newRow("counting") << "7b Mathematik"
                              << "Ermahnungen"
                              << "Widg_Zaehlen"
                              << "VorfallEdit_Zaehlen";
    // This App is tested in another course than the rest, which is why the course is a column of
    // its own.
    QTest::newRow("status") << "Informatik-AG"
                            << "Projektstand"
                            << "Widg_Status"
                            << "VorfallEdit_Status";
    QTest::newRow("attendance") << "7b Mathematik"
                                << "Anwesenheit"
                                << "Widg_Anwesenheit"
                                << "VorfallEdit_Anwesenheit";
    QTest::newRow("grading") << "7b Mathematik"
                             << "Tests"
                             << "Widg_Bewertung15_0"
                             << "VorfallEdit_Bewertung15_0";
    QTest::newRow("plus/minus") << "7b Mathematik"
                                << "Mitarbeit"
                                << "Widg_PlusMinus"
                                << "VorfallEdit_PlusMinus";
    QTest::newRow("homework") << "7b Mathematik"
                              << "Hausaufgaben"
                              << "Widg_Hausaufgaben"
                              << "VorfallEdit_Hausaufgaben";
    // The timetable's family has neither a context window nor an editor, so both requests must
    // come to nothing.
    QTest::newRow("timetable, none") << "7b Mathematik"
                                     << "Stundenplan"
                                     << ""
                                     << "";
    // A name that belongs to no App must be ignored by both openers.
    QTest::newRow("unknown App") << "7b Mathematik"
                                 << "gibt es nicht"
                                 << ""
                                 << "";
}

// Opens the context window and then a new event for the course's first pupil, and compares the
// class names that Qt's meta objects report with those of the row.
void TestMainWindowWindows::kindsDispatchToTheirClasses()
{
    QFETCH(QString, kurs);
    QFETCH(QString, app);
    QFETCH(QString, panel);
    QFETCH(QString, editor);
    // openContext() is given no course, so the one of the row has to be current before the call.
    m_window->changeCurrentKurs(kurs);
    const QString id = firstPupil(kurs);
    QVERIFY(!id.isEmpty());
    m_window->openContext(id, app);
    ContextDialog* window = m_window->contextWindow();
    // A missing window becomes a null string, which QString treats as equal to the row's empty
    // text. The rows with and without a window can thus share one comparison.
    QCOMPARE(window ? QString::fromLatin1(window->currentWidget()->metaObject()->className()) : QString(),
             panel);
    if (window) {
        // The window names the pupil it shows.
        QCOMPARE(window->windowTitle(), app + QStringLiteral(" - Kontext zu ") + model()->getDisplayName(id));
        QCOMPARE(window->currentWidget()->objectName(), app);
        // Closed before the editor is asked for, so the second half of the test starts without a
        // context window.
        QVERIFY(window->close());
    }

    const int before = eventCount(id, app, kurs);
    m_window->openNewVorfallEdit(id, app, kurs, false);
    const QList<AbstractVorfallEdit*> editors = openEditors();
    // Compared in the same way as the context window: an empty list of editors stands for an empty
    // class name.
    QCOMPARE(editors.isEmpty() ? QString() : QString::fromLatin1(editors.first()->metaObject()->className()),
             editor);
    // Without an editor no event is made that nobody would see.
    QCOMPARE(eventCount(id, app, kurs), before + (editor.isEmpty() ? 0 : 1));
    if (!editors.isEmpty()) {
        QVERIFY(editors.first()->isNew());
        // Both sides are booleans. For "Tests" the editor is a child of the main window, true and
        // true; for "Anwesenheit" its parent is something else, false and false.
        QCOMPARE(editors.first()->parentWidget() == m_window, app != QLatin1String("Anwesenheit"));
    }
}

// The expected line of the family table for each kind: title of the right-click panel, App name of
// the editor, and whether the editor sits in the main window and starts Apps.
void TestMainWindowWindows::tableLinesOfTheKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("rClickTitle");
    QTest::addColumn<QString>("editorAppName");
    QTest::addColumn<bool>("inMainWindow");
    QTest::addColumn<bool>("startsApps");
    QTest::newRow("Anwesenheit") << "Anwesenheit"
                                 << "Unentschuldigte Stunden"
                                 << "Anwesenheit" << false << false;
    QTest::newRow("Raumbau") << "Raumbau"
                             << ""
                             << "Raumbau" << false << true;
    QTest::newRow("Sitzplan") << "Sitzplan"
                              << ""
                              << "Sitzplan" << false << true;
    QTest::newRow("Zählen") << "Zählen"
                            << ""
                            << "" << true << true;
    QTest::newRow("Status") << "Status"
                            << ""
                            << "" << true << true;
    QTest::newRow("Bewertung+-") << "Bewertung+-"
                                 << "Ungezeigte Bewertungen"
                                 << "" << true << true;
    QTest::newRow("Bewertung15_0") << "Bewertung15_0"
                                   << "Ungezeigte Bewertungen"
                                   << "" << true << true;
    // The one row in which the two flags differ this way round: the editor is in the main window
    // but starts no Apps. It would fail if one flag were derived from the other.
    QTest::newRow("Apps") << "Apps"
                          << ""
                          << "" << true << false;
    QTest::newRow("Hausaufgaben") << "Hausaufgaben"
                                  << "Ungezeigte Nachfertigungen/Mails"
                                  << "" << true << true;
}

void TestMainWindowWindows::tableLinesOfTheKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, rClickTitle);
    QFETCH(QString, editorAppName);
    QFETCH(bool, inMainWindow);
    QFETCH(bool, startsApps);
    // find() gives a null pointer for an unknown kind, so the row is checked before its fields are
    // read.
    const AppFamily* row = AppFamilies::find(kind);
    QVERIFY(row);
    QCOMPARE(row->rClickTitle, rClickTitle);
    QCOMPARE(row->editorAppName, editorAppName);
    QCOMPARE(row->editorInMainWindow, inMainWindow);
    QCOMPARE(row->editorStartsApps, startsApps);
    // No column is needed for this flag: among the kinds listed it holds for "Raumbau" alone.
    QCOMPARE(row->editorUpdatesRooms, kind == QLatin1String("Raumbau"));
    // A type that is no family falls back to the App's name, while a type that is one wins over
    // the name. For "Status", kindOf("Spezialtyp", "Status") and kindOf("Status", "Mündlich") both
    // give "Status".
    QCOMPARE(AppFamilies::kindOf(QStringLiteral("Spezialtyp"), kind), kind);
    QCOMPARE(AppFamilies::kindOf(kind, QStringLiteral("Mündlich")), kind);
    // An empty name must not match a family by accident.
    QVERIFY(!AppFamilies::find(QString()));
    // The timetable is a family without windows of these sorts.
    const AppFamily* timetable = AppFamilies::find(QStringLiteral("Stundenplan"));
    // Its three window builders are unset, which is why the dispatch test expects no window for
    // the timetable.
    QVERIFY(timetable && !timetable->context && !timetable->editor && !timetable->rClick);
}

// Expected fields are written as "name=value". Rows with an empty App and course check only the
// kind's own defaults, without going through the main window.
void TestMainWindowWindows::newEventsTakeTheKindsDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QStringList>("values");
    // "Grund=" expects the field to be there with an empty value, which is not the same as a
    // missing field: the hashes are compared as a whole.
    QTest::newRow("Anwesenheit") << "Anwesenheit"
                                 << "Anwesenheit"
                                 << "7b Mathematik"
                                 << QStringList{"Verspätung=0",  "Zählbar=ja",      "Entschuldigt=nein",
                                                "Stundenzahl=0", "Typ=Fehlstunden", "Grund="};
    QTest::newRow("Zählen") << "Zählen"
                            << "Ermahnungen"
                            << "7b Mathematik" << QStringList{"Wert=0"};
    // The "%1" is filled in by the test with the first status that the course has set up, so the
    // row does not repeat that name.
    QTest::newRow("Status") << "Status"
                            << "Projektstand"
                            << "Informatik-AG" << QStringList{"Statusname=%1"};
    QTest::newRow("Bewertung+-") << "Bewertung+-"
                                 << ""
                                 << "" << QStringList{"Wert=0"};
    QTest::newRow("Bewertung15_0") << "Bewertung15_0"
                                   << ""
                                   << "" << QStringList{"Wert=15"};
    QTest::newRow("Hausaufgaben") << "Hausaufgaben"
                                  << ""
                                  << "" << QStringList{"Gezeigt=nein", "Typ=Hausaufgaben", "Wert=1"};
    // An empty list means that the kind yields no fields at all.
    QTest::newRow("Raumbau: no event") << "Raumbau"
                                       << ""
                                       << "" << QStringList();
    QTest::newRow("Apps: no event") << "Apps"
                                    << ""
                                    << "" << QStringList();
}

// Checks the defaults twice: first straight from the kind's newEvent function, then on the event
// that the main window stores in the model.
void TestMainWindowWindows::newEventsTakeTheKindsDefaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, app);
    QFETCH(QString, kurs);
    QFETCH(QStringList, values);
    const QString firstStatus = model()->getMetaAppValue(
        QStringLiteral("Projektstand"), QStringLiteral("Informatik-AG"), QStringLiteral("Statusname0"));
    // Splits each text at its first equals sign. "Wert=15" gives the field Wert with 15, and
    // "Statusname=%1" gives Statusname with the first status. A value without "%1" comes through
    // arg() unchanged.
    QHash<QString, QString> expected;
    for (const QString& each : values)
        expected.insert(each.section(QLatin1Char('='), 0, 0),
                        each.section(QLatin1Char('='), 1).arg(firstStatus));
    const AppFamily* row = AppFamilies::find(kind);
    QVERIFY(row);
    // A kind without a newEvent function counts as one with no fields. The check matters, since
    // calling an empty std::function would throw.
    const QHash<QString, QString> own =
        row->newEvent ? row->newEvent(model(), app, kurs) : QHash<QString, QString>();
    QCOMPARE(own, expected);
    if (app.isEmpty())
        return;

    // Through the main window, the event carries the course, today and now as well.
    m_window->changeCurrentKurs(kurs);
    const QString id = firstPupil(kurs);
    // The ids of the existing events are kept, because the new event is recognised by its id and
    // not by its place in the list.
    const QStringList before = [&] {
        QStringList ids;
        for (const auto& event : model()->getVorfallList(id, app, kurs))
            ids.append(event.value(QStringLiteral("ID")));
        return ids;
    }();
    m_window->openNewVorfallEdit(id, app, kurs, false);
    QHash<QString, QString> made;
    for (const auto& event : model()->getVorfallList(id, app, kurs))
        if (!before.contains(event.value(QStringLiteral("ID"))))
            made = event;
    // An empty hash here means that no event with a new id has appeared.
    QVERIFY(!made.isEmpty());
    expected.insert(QStringLiteral("Kurs"), kurs);
    // Date and time are stored as plain digits. Comparing them with constants works only because
    // the run uses a fixed clock.
    expected.insert(QStringLiteral("Datum"), QStringLiteral("20260315"));
    expected.insert(QStringLiteral("Uhrzeit"), QStringLiteral("100000"));
    // Only the expected fields are compared. The stored event may hold more, such as its ID, which
    // the test cannot know beforehand.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(made.value(it.key()), it.value());
}

// Three ways out of an editor for a new event. The test handles "button" and "escape" by name and
// any other word as closing the window.
void TestMainWindowWindows::cancellingANewEventLeavesNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("cancel button") << "button";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

// Opening the editor already creates the event, so leaving it without saving has to remove that
// event again, whichever way the user takes.
void TestMainWindowWindows::cancellingANewEventLeavesNothing()
{
    QFETCH(QString, way);
    const QString kurs = QStringLiteral("7b Mathematik");
    const QString id = firstPupil(kurs);
    const int before = eventCount(id, QStringLiteral("Anwesenheit"), kurs);
    m_window->openNewVorfallEdit(id, QStringLiteral("Anwesenheit"), kurs, false);
    // The event is in the model while its editor is still open; without this check the final count
    // would also match if none had ever been made.
    QCOMPARE(eventCount(id, QStringLiteral("Anwesenheit"), kurs), before + 1);
    QList<AbstractVorfallEdit*> editors = openEditors();
    QCOMPARE(editors.size(), 1);
    // A QPointer turns null when its object is deleted, which is how the end of the test sees that
    // the editor is really gone.
    QPointer<AbstractVorfallEdit> editor = editors.first();
    if (way == QLatin1String("button")) {
        // In the new state "Löschen" reads "Abbrechen".
        QPushButton* cancel = nullptr;
        // Searches by caption among the visible buttons, so a hidden button with the same text is
        // not clicked.
        for (QPushButton* each : editor->findChildren<QPushButton*>())
            if (each->isVisible() && each->text() == QLatin1String("Abbrechen"))
                cancel = each;
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (way == QLatin1String("escape")) {
        QTest::keyClick(editor.data(), Qt::Key_Escape);
    } else {
        editor->close();
    }
    // Checked before the deferred deletes run: the event must go at the moment of cancelling, not
    // only when the editor object is destroyed.
    QCOMPARE(eventCount(id, QStringLiteral("Anwesenheit"), kurs), before);
    deferredDeletes();
    QVERIFY(!editor);
}

// Covers the three kinds of id a context window can get: none given, a pupil's, and the empty one
// of a button without a pupil.
void TestMainWindowWindows::placeholdersCurrentAndNoId()
{
    // openContext() without arguments takes the App from the main window, so one has to be current
    // first.
    m_window->appDispatcher(QStringLiteral("Ermahnungen"));
    m_window->openContext();
    QPointer<ContextDialog> window = m_window->contextWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Ermahnungen - Kontextmenü"));
    // A call without an id passes on this placeholder. It differs from the empty id of the stray
    // button below.
    QCOMPARE(window->getId(), QStringLiteral("[noID]"));
    QCOMPARE(window->getAppName(), QStringLiteral("Ermahnungen"));
    QVERIFY(window->close());
    // After close() the main window must no longer report the window, even though no deferred
    // deletes have been run here.
    QVERIFY(!m_window->contextWindow());

    const QString id = firstPupil(QStringLiteral("7b Mathematik"));
    m_window->openContext(id);
    QVERIFY(m_window->contextWindow());
    QCOMPARE(m_window->contextWindow()->getId(), id);
    QVERIFY(m_window->contextWindow()->close());

    // A button that is no pupil's: the person id is empty.
    ButtonItem stray(40, model(), nullptr, m_window->deskScene());
    m_window->openButtonContext(&stray);
    QVERIFY(m_window->contextWindow());
    QCOMPARE(m_window->contextWindow()->getId(), QString());
    QVERIFY(m_window->contextWindow()->close());
}

// Checks that blockClicks() holds back the context window, the editor for an existing event, the
// editor for a new event and the right-click panel, and that enableClicks() frees them again.
void TestMainWindowWindows::blockedClicksBlockAllFourOpeners()
{
    int built = 0;
    // find() returns a pointer to const; the cast is needed to replace the builder.
    AppFamily* attendance = const_cast<AppFamily*>(AppFamilies::find("Anwesenheit"));
    // Counts how often a panel is built. The lambda captures the local counter by reference, so it
    // must not be called once this test has returned.
    attendance->rClick = [&](const AppFamily::RClickRequest& r, const Stores& s) {
        ++built;
        return new TestPanel(r, s, 1);
    };
    const QString kurs = QStringLiteral("7b Mathematik");
    const QString id = firstPupil(kurs);
    // Made directly through the family table, so that openVorfallEdit() has an event to open
    // without an editor having appeared for it.
    const QString event = AppFamilies::createNewEvent(model(), QStringLiteral("Zählen"), id,
                                                      QStringLiteral("Ermahnungen"), kurs);
    QVERIFY(!event.isEmpty());
    ButtonItem button(40, model(), nullptr, m_window->deskScene());
    // The right-click panel is built for the current App, so attendance must be current for the
    // replaced builder to be asked.
    m_window->appDispatcher(QStringLiteral("Anwesenheit"));
    // Outside a lesson the attendance App asks for the lesson itself: that question is not one of the
    // openers.
    for (AbstractVorfallEdit* editor : openEditors())
        editor->reject();
    // The rejected editors have to be gone before the block is tested, since the test then expects
    // to find no open editor at all.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    m_window->blockClicks();
    // Taken after the test's own event was made, so that one is included and any increase comes
    // from openNewVorfallEdit().
    const int before = eventCount(id, QStringLiteral("Ermahnungen"), kurs);
    m_window->openContext(id, QStringLiteral("Ermahnungen"));
    m_window->openVorfallEdit(id, QStringLiteral("Ermahnungen"), kurs, event, false);
    m_window->openNewVorfallEdit(id, QStringLiteral("Ermahnungen"), kurs, false);
    m_window->openRClickMenu(&button);
    QVERIFY(!m_window->contextWindow());
    QVERIFY(openEditors().isEmpty());
    QCOMPARE(eventCount(id, QStringLiteral("Ermahnungen"), kurs), before);
    // Zero shows that a blocked right click does not even build a panel, rather than building one
    // and throwing it away.
    QCOMPARE(built, 0);
    QVERIFY(!m_window->isRClickMenuOpen());

    // The editor and panel calls now succeed with the same arguments, which proves that the block
    // stopped them and not an unusable id or event.
    m_window->enableClicks();
    m_window->openVorfallEdit(id, QStringLiteral("Ermahnungen"), kurs, event, false);
    QCOMPARE(openEditors().size(), 1);
    m_window->openRClickMenu(&button);
    QCOMPARE(built, 1);
}

// While a panel is open, a second request must neither build a new one nor replace it. Once it is
// closed, by its button or by the main window, the next request works again.
void TestMainWindowWindows::oneRightClickPanelAtATime()
{
    int built = 0;
    AppFamily* attendance = const_cast<AppFamily*>(AppFamilies::find("Anwesenheit"));
    // Two rows keep the panel from being refused as empty, and the counter, captured by reference,
    // tells how many were built.
    attendance->rClick = [&](const AppFamily::RClickRequest& r, const Stores& s) {
        ++built;
        return new TestPanel(r, s, 2);
    };
    m_window->appDispatcher(QStringLiteral("Anwesenheit"));
    ButtonItem button(40, model(), nullptr, m_window->deskScene());
    m_window->openRClickMenu(&button);
    QCOMPARE(built, 1);
    QVERIFY(m_window->isRClickMenuOpen());
    QPointer<AbstractRClickMenu> first = m_window->rClickPanel();
    QVERIFY(first);
    // TestPanel sets no title itself; the text expected here is the one in the attendance line of
    // the family table.
    QCOMPARE(first->titleLabel()->text(), QStringLiteral("Unentschuldigte Stunden"));

    m_window->openRClickMenu(&button);
    // The count stays at 1 and the pointer is unchanged, so the request was dropped before the
    // builder was called.
    QCOMPARE(built, 1);
    QCOMPARE(m_window->rClickPanel(), first.data());

    // Closed by its own button: gone through the event loop, and the next one opens.
    QTest::mouseClick(first->closeButton(), Qt::LeftButton);
    // Closing has two steps. The main window reports the panel as closed at once, but the object,
    // whose button is still handling the click, lives on until the deferred deletes run.
    QVERIFY(!m_window->isRClickMenuOpen());
    QVERIFY(first);
    deferredDeletes();
    QVERIFY(!first);
    m_window->openRClickMenu(&button);
    QCOMPARE(built, 2);
    QVERIFY(m_window->isRClickMenuOpen());
    QPointer<AbstractRClickMenu> second = m_window->rClickPanel();
    // The same two steps, this time started by the main window instead of the panel's own button.
    m_window->closeRClickMenu();
    QVERIFY(!m_window->isRClickMenuOpen());
    deferredDeletes();
    QVERIFY(!second);
}

// A panel without rows and an App without a panel must both leave the main window with nothing
// open.
void TestMainWindowWindows::emptyOrMissingRightClickPanelsOpenNothing()
{
    QPointer<AbstractRClickMenu> made;
    AppFamily* attendance = const_cast<AppFamily*>(AppFamilies::find("Anwesenheit"));
    attendance->rClick = [&](const AppFamily::RClickRequest& r, const Stores& s) {
        // The main window does not keep an empty panel, so the test remembers it here to follow
        // what becomes of it.
        made = new TestPanel(r, s, 0);
        return made.data();
    };
    ButtonItem button(40, model(), nullptr, m_window->deskScene());
    m_window->appDispatcher(QStringLiteral("Anwesenheit"));
    m_window->openRClickMenu(&button);
    QVERIFY(!m_window->isRClickMenuOpen());
    deferredDeletes();
    // The refused panel must be deleted too. Its builder gives it away, and nobody else would free
    // it.
    QVERIFY(!made);

    // The counting App has no right-click panel.
    m_window->appDispatcher(QStringLiteral("Ermahnungen"));
    m_window->openRClickMenu(&button);
    QVERIFY(!m_window->isRClickMenuOpen());
}

// Each row gives an event that is still open, for instance two unexcused lessons or homework not
// yet shown, so that the real panel of the App has something to list.
void TestMainWindowWindows::rightClickPanelsOfTheKinds_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<Fields>("event");
    QTest::newRow("attendance") << "Anwesenheit"
                                << "RClick_Anwesenheit"
                                << Fields{{"Typ", "Fehlstunden"},
                                          {"Stundenzahl", "2"},
                                          {"Entschuldigt", "nein"},
                                          {"Zählbar", "ja"},
                                          {"Verspätung", "0"}};
    QTest::newRow("homework") << "Hausaufgaben"
                              << "RClick_Hausaufgaben"
                              << Fields{{"Typ", "Hausaufgaben"}, {"Wert", "1"}, {"Gezeigt", "nein"}};
    QTest::newRow("grading") << "Tests"
                             << "RClick_Bewertung15_0"
                             << Fields{{"Wert", "3"}, {"Gezeigt", "nein"}, {"Anlass", "Vokabeln"}};
    QTest::newRow("plus/minus") << "Mitarbeit"
                                << "RClick_PlusMinus" << Fields{{"Wert", "+"}, {"Gezeigt", "nein"}};
}

// Stores one open event for a pupil and checks that a right click on that pupil's button brings up
// the panel class and title of the App's kind.
void TestMainWindowWindows::rightClickPanelsOfTheKinds()
{
    QFETCH(QString, app);
    QFETCH(QString, panel);
    // QFETCH is a macro, and the comma in QHash<QString, QString> would split its arguments; the
    // alias Fields avoids that.
    QFETCH(Fields, event);
    const QString kurs = QStringLiteral("7b Mathematik");
    m_window->appDispatcher(app);
    // An App may open an editor by itself when it starts, as attendance does outside a lesson. It
    // is dismissed so that it does not stand in the way of the panel.
    for (AbstractVorfallEdit* editor : openEditors())
        editor->reject();
    deferredDeletes();
    const QString id = firstPupil(kurs);
    // The pupil's real desk button is used, because its id has to match the one the event is
    // stored under.
    ButtonItem* button = m_window->personButton(id);
    QVERIFY(button);
    // The row holds only the fields of the kind; course, date and time are the same for all rows
    // and are added here. The event must exist before the panel is asked for, or the panel could
    // be empty.
    event.insert(QStringLiteral("Kurs"), kurs);
    event.insert(QStringLiteral("Datum"), QStringLiteral("20260310"));
    event.insert(QStringLiteral("Uhrzeit"), QStringLiteral("081500"));
    QVERIFY(!model()->createVorfall(id, app, kurs, event).isEmpty());

    // The pupil's own button asks for it, as a right-click on the desk does.
    emit button->openRClickMenu(button);
    QVERIFY(m_window->isRClickMenuOpen());
    QCOMPARE(QString::fromLatin1(m_window->rClickPanel()->metaObject()->className()), panel);
    // Works out the title the long way: the course's map gives the App's type, kindOf() turns it
    // into a kind, and the table has the title. "Tests" is of type Bewertung15_0, which leads to
    // "Ungezeigte Bewertungen".
    QCOMPARE(
        m_window->rClickPanel()->titleLabel()->text(),
        AppFamilies::find(AppFamilies::kindOf(model()->getAppTypeMap(kurs).value(app), app))->rClickTitle);
    QVERIFY(!m_window->rClickPanel()->isEmpty());
    m_window->closeRClickMenu();
    QVERIFY(!m_window->isRClickMenuOpen());
}

// Sends the signal of a pupil's button and expects the context window for that pupil in the
// current App, before and after a course switch.
void TestMainWindowWindows::aButtonDroppedOnTheDeskOpensItsPupilsContext()
{
    const QString kurs = QStringLiteral("7b Mathematik");
    m_window->appDispatcher(QStringLiteral("Hausaufgaben"));
    const QString id = firstPupil(kurs);
    ButtonItem* button = m_window->personButton(id);
    QVERIFY(button);
    emit button->openButtonContext(button);
    ContextDialog* window = m_window->contextWindow();
    QVERIFY(window);
    QCOMPARE(window->currentWidget()->getId(), id);
    QCOMPARE(QString::fromLatin1(window->currentWidget()->metaObject()->className()),
             QStringLiteral("Widg_Hausaufgaben"));
    QVERIFY(window->close());
    // After a course switch the new buttons are wired the same way.
    m_window->changeCurrentKurs(QStringLiteral("7b Physik"));
    const QString other = firstPupil(QStringLiteral("7b Physik"));
    // Looked up again after the switch. The pointer to the earlier button must not be used any
    // more, since the desk has been redrawn for the other course.
    ButtonItem* again = m_window->personButton(other);
    QVERIFY(again);
    emit again->openButtonContext(again);
    QVERIFY(m_window->contextWindow());
    QCOMPARE(m_window->contextWindow()->currentWidget() ? m_window->contextWindow()->getId() : QString(),
             other);
}

// The grades kind has a context panel but no editor, and its panel is built here straight from the
// table, without a context window around it.
void TestMainWindowWindows::gradesPanelOfTheKindTable()
{
    const AppFamily* row = AppFamilies::find(QStringLiteral("Zensur"));
    QVERIFY(row && row->context);
    QVERIFY(!row->editor);
    const QString kurs = QStringLiteral("7b Mathematik");
    // Filled by hand with the window's own model, preferences and scene, as no opener of the main
    // window does it here.
    Stores stores;
    stores.model = model();
    stores.prefModel = m_window->preferences();
    stores.scene = m_window->deskScene();
    // No window takes this panel over, so the unique_ptr deletes it. Declared after the stores, it
    // is destroyed before them.
    std::unique_ptr<ContextWidget> panel(
        row->context(QStringLiteral("Zeugnis"), firstPupil(kurs), kurs, stores));
    QCOMPARE(QString::fromLatin1(panel->metaObject()->className()), QStringLiteral("Widg_Zensur"));
    // The App name is the one passed in, "Zeugnis", not the name of the kind, "Zensur".
    QCOMPARE(panel->getAppName(), QStringLiteral("Zeugnis"));
    QCOMPARE(panel->getKurs(), kurs);
}

// Each row names the object asked about, an addition such as an App or course name, and the
// current App, then the titles of the boxes expected and a piece of the last box's text. An empty
// title list means that no box may appear.
void TestMainWindowWindows::helpTable_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("textPart");
    QTest::newRow("pupil, counting") << "ButtonItem"
                                     << ""
                                     << "Ermahnungen" << QStringList{"Schüler-Button Zählen"}
                                     << "obere Hälfte";
    QTest::newRow("pupil, attendance")
        << "ButtonItem"
        << ""
        << "Anwesenheit" << QStringList{"Schüler-Button Anwesenheit"} << "Stundenbeginn";
    // The second tap takes the mark back unless half marks are on.
    QTest::newRow("pupil, homework, second tap")
        << "ButtonItem"
        << ""
        << "Hausaufgaben" << QStringList{"Schüler-Button Hausaufgaben"}
        << "Ein zweiter Klick nimmt den Strich wieder zurück. Haben Sie in den App-Einstellungen 'halbe "
           "Striche' ermöglicht, macht der zweite Klick stattdessen einen halben Strich für Teilleistungen "
           "daraus, und erst der dritte Klick nimmt ihn zurück.\n\n";
    QTest::newRow("pupil, homework, material")
        << "ButtonItem"
        << ""
        << "Hausaufgaben" << QStringList{"Schüler-Button Hausaufgaben"}
        << "einstellen, das Vergessen von Material separat zu registrieren.";
    QTest::newRow("pupil, points") << "ButtonItem"
                                   << ""
                                   << "Tests" << QStringList{"Schüler-Button Bewertung (0-15P)"} << "'1+''";
    QTest::newRow("pupil, plus/minus")
        << "ButtonItem"
        << ""
        << "Mitarbeit" << QStringList{"Schüler-Button Bewertung (+-)"} << "'--''";
    // The same object has help in the Apps above but none in the timetable, so the answer depends
    // on the App and not only on the object.
    QTest::newRow("pupil, timetable") << "ButtonItem"
                                      << ""
                                      << "Stundenplan" << QStringList() << "";
    QTest::newRow("App button in Apps")
        << "AppButton"
        << "Tests"
        << "Apps" << QStringList{"App-Button"}
        << "die App 'Tests vom Typ Bewertung15_0'.\n\nButtons mit blauem Rand";
    // Differs from the row before only in the current App: the button is explained differently
    // outside "Apps", while the addition still becomes name and type of the App it stands for.
    QTest::newRow("App button elsewhere")
        << "AppButton"
        << "Tests"
        << "Ermahnungen" << QStringList{"App-Button"}
        << "Kurzwahl-Buttons repräsentiert eine App, dieser hier die App 'Tests "
           "vom Typ Bewertung15_0'.\n\nIn der App 'Apps'";
    QTest::newRow("course button") << "KursButton"
                                   << "7b Physik"
                                   << "Ermahnungen" << QStringList{"Kurs-Button"}
                                   << "dieser hier den Kurs '7b Physik'.";
    QTest::newRow("table in room building") << "tableObject"
                                            << ""
                                            << "Raumbau" << QStringList{"tableObject"} << "Hier im 'Raumbau'";
    QTest::newRow("table elsewhere") << "tableObject"
                                     << ""
                                     << "Ermahnungen" << QStringList{"tableObject"}
                                     << "ist für Änderungen bei den Tischen zuständig.";
    QTest::newRow("global notes")
        << "NotizenGlobal"
        << ""
        << "Ermahnungen" << QStringList{"Globale Notizen"}
        << "\nUndo, Redo, Alles markieren, Kopieren, Ausschneiden, Einfügen.\nHinweis: In  "
           "der Tabellenansicht";
    QTest::newRow("control bar") << "Steuerleiste"
                                 << ""
                                 << "Ermahnungen" << QStringList{"Steuerleiste"} << "Anleitung";
    // Where a right click is the only way to a new table or appointment, what an empty room or
    // timetable still shows says so.
    QTest::newRow("grid of the room builder") << "RasterButtonRaumbau"
                                              << ""
                                              << "Raumbau" << QStringList{"Raster ein/aus"}
                                              << "Einen neuen Tisch stellen Sie mit einem Rechtsklick";
    QTest::newRow("day of the timetable")
        << "Wochentag"
        << ""
        << "Stundenplan" << QStringList{"Wochentag"} << "Einen neuen Termin legen Sie mit einem Rechtsklick";
    QTest::newRow("lesson times of the timetable") << "Standardstunde"
                                                   << ""
                                                   << "Stundenplan" << QStringList{"Standardstunde"}
                                                   << "Einen neuen Termin legen Sie mit einem Rechtsklick";
    QTest::newRow("seating plan editor button")
        << "SitzplanEditorButton"
        << ""
        << "Sitzplan" << QStringList{"Sitzplan kopieren oder löschen"} << "in einem anderen Raum";
    QTest::newRow("desk") << "Pult"
                          << ""
                          << "Ermahnungen" << QStringList{"Pult"} << "blaue Fragezeichen";
    // Background and arrow buttons have no help text, and asking for it must not bring up an empty
    // box.
    QTest::newRow("background") << "Hintergrund"
                                << ""
                                << "Ermahnungen" << QStringList() << "";
    QTest::newRow("right arrow") << "RechtsButton"
                                 << ""
                                 << "Ermahnungen" << QStringList() << "";
    QTest::newRow("left arrow") << "LinksButton"
                                << ""
                                << "Ermahnungen" << QStringList() << "";
}

// Asks for help once per row and compares the boxes that the recorder caught.
void TestMainWindowWindows::helpTable()
{
    QFETCH(QString, objekt);
    QFETCH(QString, zusatz);
    QFETCH(QString, app);
    QFETCH(QStringList, titles);
    QFETCH(QString, textPart);
    // The administration Apps are not part of the program yet: stand-ins are current in their place.
    AppFactory::registerKind(QStringLiteral("Apps"), AppFamily::appOf<TestApp>());
    // Registered anew for each row, because cleanup() assigns the saved table back after every
    // one.
    AppFactory::registerKind(QStringLiteral("Raumbau"), AppFamily::appOf<TestApp>());
    m_window->appDispatcher(app);
    QCOMPARE(m_window->currentAppName(), app);
    // Created only after the App has started, so a box shown by that start is not counted as help.
    tafeltest::MessageBoxRecorder boxes;
    // The rectangle is an arbitrary one; no row checks what is done with it.
    m_window->helpNeeded(objekt, zusatz, app, QRectF(1, 2, 3, 4));
    QStringList shown;
    for (int i = 0; i < boxes.count(); ++i)
        shown.append(boxes.at(i).title);
    // Compares number, order and titles together, so an additional box fails the test as well.
    QCOMPARE(shown, titles);
    // Without a box there is no last one to read, so the text is checked only when the row expects
    // help.
    if (!titles.isEmpty())
        QVERIFY2(boxes.last().text.contains(textPart), qPrintable(boxes.last().text));
}

// Course names are free text and become file names: "Mathe 7/8" turns into "Mathe
// 7_8_KursNotizen.htm". In "../x" the slash is replaced too, so the result is a plain file name
// and no path leading out of the folder.
void TestMainWindowWindows::noteFileNamesStaySeparate_data()
{
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("a number") << "5"
                              << "5_KursNotizen.htm";
    QTest::newRow("a slash") << "Mathe 7/8"
                             << "Mathe 7_8_KursNotizen.htm";
    QTest::newRow("a step out") << "../x"
                                << ".._x_KursNotizen.htm";
}

// Also compares the two kinds of note for one and the same text. For "5" they are
// 5_KursNotizen.htm and 5_Klebezettel_Notizen.htm, so a course named like a person's id does not
// share that person's file.
void TestMainWindowWindows::noteFileNamesStaySeparate()
{
    QFETCH(QString, kurs);
    QFETCH(QString, fileName);
    QCOMPARE(MainWindow::kursNoteFileName(kurs), fileName);
    QCOMPARE(MainWindow::personNoteFileName(QStringLiteral("5")),
             QStringLiteral("5_Klebezettel_Notizen.htm"));
    QVERIFY(MainWindow::kursNoteFileName(kurs) != MainWindow::personNoteFileName(kurs));
}

// Builds the awkward case on purpose, a course named exactly like a person's id, and checks that
// deleting the person removes the personal note but leaves the course's.
void TestMainWindowWindows::shreddingAPersonKeepsTheCourseNote()
{
    const QString id = firstPupil(QStringLiteral("7b Mathematik"));
    // Read beforehand, because the name is needed for the title of the question and is empty once
    // the person is gone.
    const QString name = model()->getName(id);
    // The person's id serves as the course name here, so both note files begin with the same text
    // and differ only in their endings.
    QVERIFY(model()->createMetaKurs(id));
    const QString texte = QStringLiteral("daten/texte/");
    m_example.folder->writeFile(texte + MainWindow::kursNoteFileName(id), "<p>Kurs</p>");
    m_example.folder->writeFile(texte + MainWindow::personNoteFileName(id), "<p>Person</p>");

    // Answers the one question that is expected; the count below shows that no second one was
    // asked.
    tafeltest::MessageBoxRecorder boxes({Yes});
    m_window->schredderePerson(id, nullptr);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Akte schreddern: ") + name);
    QVERIFY(model()->getName(id).isEmpty());
    QVERIFY(QFile::exists(m_example.folder->filePath(texte + MainWindow::kursNoteFileName(id))));
    QVERIFY(!QFile::exists(m_example.folder->filePath(texte + MainWindow::personNoteFileName(id))));

    // Nobody of that id left: nothing is asked.
    m_window->schredderePerson(id, nullptr);
    // The count stays at 1: for an id without a person the function returns without a question.
    QCOMPARE(boxes.count(), 1);
}

// The mark is kept as a value of the person, "ja" or "nein". Taking it away writes "nein" and does
// not remove the value.
void TestMainWindowWindows::stickyNoteMarkIsStored()
{
    const QString id = firstPupil(QStringLiteral("7b Mathematik"));
    m_window->notizPersonBeendet(id, true);
    QCOMPARE(model()->getPersonValue(id, QStringLiteral("Klebezettel")), QStringLiteral("ja"));
    QVERIFY(model()->isModified());
    m_window->notizPersonBeendet(id, false);
    QCOMPARE(model()->getPersonValue(id, QStringLiteral("Klebezettel")), QStringLiteral("nein"));
}

namespace {
// The editor of the sticky note that the desk scene holds under the tag, null when none.
NotizenEditor* stickyNote(QGraphicsScene* scene, const QString& tag)
{
    // The tag is in the item's data under key 0. A tagged item that is no proxy is passed over;
    // the first proxy ends the search, and the cast gives null if it holds another kind of widget.
    for (QGraphicsItem* item : scene->items())
        if (item->data(0).toString() == tag)
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
                return qobject_cast<NotizenEditor*>(proxy->widget());
    return nullptr;
}

// The pupil button's picture in its lower left corner (the sticky-note mark), null while none is
// shown: the one corner picture that stands at the left edge below the top.
QGraphicsPixmapItem* noteIcon(ButtonItem* button)
{
    const QList<QGraphicsItem*> children = button->childItems();
    for (QGraphicsItem* child : children) {
        // The cast gives null for children that are no pictures, such as texts. Hidden pictures
        // and those without a pixmap count as not shown.
        auto* picture = qgraphicsitem_cast<QGraphicsPixmapItem*>(child);
        if (!picture || !picture->isVisible() || picture->pixmap().isNull())
            continue;
        // The pictures that the button gives access to are ruled out by pointer, so that a photo
        // or overlay standing at the left edge is not taken for the mark.
        if (picture == button->photoItem() || picture == button->ghostItem() ||
            picture == button->overlayItem() || picture == button->overlay2Item() ||
            picture == button->topLeftIconItem())
            continue;
        // At x = 0, a picture at y = 0 is in the upper corner and does not count, while one at y =
        // 25 does. Any other x is not at the left edge.
        if (picture->pos().x() == 0 && picture->pos().y() > 0)
            return picture;
    }
    return nullptr;
}
} // namespace

// An open note must take over a new window width at once, not only the next time it is opened.
void TestMainWindowWindows::anOpenStickyNoteFollowsTheWindowSize()
{
    m_window->appDispatcher(QStringLiteral("Anwesenheit"));
    AbstractApp* app = m_window->currentAppObject();
    QVERIFY(app);
    const QString id = firstPupil(QStringLiteral("7b Mathematik"));
    // This test shows the window, since the new size has to reach it through real resize events;
    // the posted ones are sent before the note is asked for.
    m_window->show();
    QCoreApplication::sendPostedEvents();
    emit app->notizPersonNeeded(id);
    QPointer<NotizenEditor> editor = stickyNote(m_window->deskScene(), QStringLiteral("NotizenPerson"));
    QVERIFY(editor);
    // Kept as a number, because the editor's own limit changes with the resize below.
    const int before = editor->maximumWidth();
    QCOMPARE(before, MyModel::mainWindowSize(m_window->deskScene()).width());

    // The teacher makes the window smaller while the note is open: the note fits the new width.
    m_window->resize(m_window->width() - 200, m_window->height() - 100);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(editor->maximumWidth(), MyModel::mainWindowSize(m_window->deskScene()).width());
    // Without this, the comparison before it would also hold if the window had never become
    // smaller.
    QVERIFY(editor->maximumWidth() < before);

    editor->form()->okButton->click();
    deferredDeletes();
    QVERIFY(editor.isNull());
    // Size, visibility and the pupil's mark are put back by hand, because cleanup() does not touch
    // them and later tests use the same window.
    m_window->resize(1280, 800);
    m_window->hide();
    QCoreApplication::sendPostedEvents();
    m_window->notizPersonBeendet(id, false);
}

// Follows a note from the App's request through typing and OK to the icon on the button, the
// person's mark and the file on disk.
void TestMainWindowWindows::aStickyNoteFromAPupilButtonShowsTheNoteIcon()
{
    m_window->appDispatcher(QStringLiteral("Anwesenheit"));
    AbstractApp* app = m_window->currentAppObject();
    QVERIFY(app);
    const QString id = firstPupil(QStringLiteral("7b Mathematik"));
    ButtonItem* button = m_window->personButton(id);
    QVERIFY(button);
    // Earlier tests or the example data may have left a mark, so the button is brought to a known
    // state without the icon first.
    m_window->notizPersonBeendet(id, false);
    QVERIFY(!noteIcon(button));

    // The App asks for the pupil's sticky note; the main window puts it above the buttons.
    emit app->notizPersonNeeded(id);
    NotizenEditor* editor = stickyNote(m_window->deskScene(), QStringLiteral("NotizenPerson"));
    QVERIFY(editor);
    QCOMPARE(editor->graphicsProxyWidget()->zValue(), 98.0);
    // While the note lies above the buttons the App must not react to clicks; after OK they have
    // to be free again.
    QVERIFY(app->clicksBlocked());
    QTest::keyClicks(editor->form()->textEdit, QStringLiteral("Brille vergessen"));
    // The QPointer watches for the deletion. The plain pointer must not be used after the deferred
    // deletes have run.
    QPointer<NotizenEditor> open = editor;
    editor->form()->okButton->click();
    deferredDeletes();
    QVERIFY(open.isNull());
    QVERIFY(!app->clicksBlocked());
    QVERIFY(noteIcon(button));
    QCOMPARE(model()->getPersonValue(id, QStringLiteral("Klebezettel")), QStringLiteral("ja"));
    // Read back through the model into a document of its own, so the text is proven to be in the
    // file and not just in the closed editor.
    QTextDocument stored;
    model()->openTextFile(&stored, MainWindow::personNoteFileName(id), false);
    QCOMPARE(stored.toPlainText(), QStringLiteral("Brille vergessen"));
    // Takes the mark away again, since the model is shared with the tests that follow.
    m_window->notizPersonBeendet(id, false);
}

// The course's note goes the same way as a pupil's, but its result is passed to the current App as
// a signal instead of being a mark on a button.
void TestMainWindowWindows::aCourseStickyNoteFromTheTimetableReachesTheTimetable()
{
    const QString kurs = QStringLiteral("7b Mathematik");
    m_window->appDispatcher(QStringLiteral("Stundenplan"));
    AbstractApp* app = m_window->currentAppObject();
    QVERIFY(app);
    // The signal is given as text and looked up at run time, so a wrong signature still compiles.
    // The isValid() check catches that; otherwise the spy would simply count nothing.
    QSignalSpy marked(app, SIGNAL(notizKursBeendet(QString, bool)));
    QVERIFY(marked.isValid());

    // The note button dropped on a lesson of the course: its sticky note above the timetable.
    emit app->notizKursNeeded(kurs);
    NotizenEditor* editor = stickyNote(m_window->deskScene(), QStringLiteral("NotizenKurs"));
    QVERIFY(editor);
    QCOMPARE(editor->graphicsProxyWidget()->zValue(), 98.0);
    // For a course note the tag is the course name, and the file name comes from the same function
    // that the other tests use.
    QCOMPARE(editor->idTag(), kurs);
    QCOMPARE(editor->fileName(), MainWindow::kursNoteFileName(kurs));
    QVERIFY(app->clicksBlocked());

    QTest::keyClicks(editor->form()->textEdit, QStringLiteral("Klausur am Freitag"));
    QPointer<NotizenEditor> open = editor;
    editor->form()->okButton->click();
    deferredDeletes();
    QVERIFY(open.isNull());
    QVERIFY(!app->clicksBlocked());
    // Exactly one signal, with the course and true, so the timetable does not get the result
    // twice.
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.first().value(0).toString(), kurs);
    QCOMPARE(marked.first().value(1).toBool(), true);
    QTextDocument stored;
    // Reads the stored file under the course's name, which shows that the text did not end up in a
    // person's note.
    model()->openTextFile(&stored, MainWindow::kursNoteFileName(kurs), false);
    QCOMPARE(stored.toPlainText(), QStringLiteral("Klausur am Freitag"));
}

TAFEL_TEST_MAIN(TestMainWindowWindows)
#include "tst_mainwindow_windows.moc"
