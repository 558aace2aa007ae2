#include "support/StartFolder.h"
#include "support/TestApp.h"

#include "app/AppFactory.h"
#include "app/MainWindow.h"
#include "app/SteuerleisteUI.h"
#include "apps/sitzplan/App_Sitzplan.h"
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"
#include "apps/sitzplan/VorfallEdit_Sitzplan.h"
#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/GraphicsPushButton.h"
#include "desk/GraphicsTextEditableItem.h"
#include "desk/PultObject.h"
#include "desk/TischKlasse.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"

#include <QComboBox>
#include <QGraphicsTextItem>
#include <QPointer>

#include <memory>

namespace {

// An App with a table display, to see which display a new App opens in.
class TableTestApp : public TestApp
{
public:
    using TestApp::TestApp;
    // The names must equal those that getDisplayState() returns, as the window works with displays
    // by name.
    QStringList getDisplayStates() override
    {
        return {QStringLiteral("Sitzplan"), QStringLiteral("Tabelle")};
    }
    QString getDisplayState() override
    {
        return m_table ? QStringLiteral("Tabelle") : QStringLiteral("Sitzplan");
    }
    // Builds no table; the flag alone lets a test see which display was chosen.
    void showTabelle() override { m_table = true; }
    void hideTabelle() override { m_table = false; }

private:
    bool m_table = false;
};

// Tests rely on these numbers. 10a has four pupils, of whom Anna alone has a full seat in room 1:
// Ben lacks PosY, Clara and Dora have no position there. Clara does have a seat in 11b, at (400,
// 200). Three Apps have a desk slot: Zähler A in 1, Anwesenheit in 2 and Mitarbeit, which belongs
// to 10a, in 3. The kind of Fremd is registered nowhere in this test.
const QByteArray MainData =
    "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n"
    "<META_DB><PersonMaxID>4</PersonMaxID><VorfallMaxID>0</VorfallMaxID><AnwendungMaxPosition>9</"
    "AnwendungMaxPosition><ButtonGröße>70</ButtonGröße><PultIconGröße>40</PultIconGröße><AppIconGröße>50</"
    "AppIconGröße><AppIconAbstand>80</AppIconAbstand></META_DB>\n"
    "<META_Kurs><Kurstitel>10a</Kurstitel><ID>1</ID><ID>2</ID><ID>3</ID><ID>4</ID><RaumID>1</RaumID></"
    "META_Kurs>\n"
    "<META_Kurs><Kurstitel>11b</Kurstitel><ID>3</ID><RaumID>1</RaumID></META_Kurs>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Anwesenheit</Anwendungsname><Typ>Spezialtyp</Typ>"
    "<Position>1</Position><Pultposition>2</Pultposition></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Stundenplan</Anwendungsname><Typ>Spezialtyp</Typ>"
    "<Position>8</Position></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Sitzplan</Anwendungsname><Typ>Spezialtyp</Typ>"
    "<Position>9</Position></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler A</Anwendungsname><Typ>Zählen</Typ>"
    "<Position>2</Position><Pultposition>1</Pultposition></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler B</Anwendungsname><Typ>Zählen</Typ>"
    "<Position>3</Position></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler C</Anwendungsname><Typ>Zählen</Typ>"
    "<Position>4</Position></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler D</Anwendungsname><Typ>Zählen</Typ>"
    "<Position>5</Position></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Liste</Anwendungsname><Typ>Status</Typ>"
    "<Position>6</Position></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Fremd</Anwendungsname><Typ>Unbekannt</Typ>"
    "<Position>7</Position></META_Anwendung>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"10a\">Mitarbeit</Anwendungsname><Typ>Zählen</Typ>"
    "<Position>0</Position><Pultposition>3</Pultposition></META_Anwendung>\n"
    "<Person><ID>1</ID><Name>Anna Berger</Name><Vorname>Anna</Vorname><Nachname>Berger</Nachname>"
    "<Kurs><Kurstitel>10a</Kurstitel><PosX Raum=\"1\">0.00</PosX><PosY "
    "Raum=\"1\">0.00</PosY></Kurs></Person>\n"
    "<Person><ID>2</ID><Name>Ben Schulz</Name><Vorname>Ben</Vorname><Nachname>Schulz</Nachname>"
    "<Kurs><Kurstitel>10a</Kurstitel><PosX Raum=\"1\">300.00</PosX></Kurs></Person>\n"
    "<Person><ID>3</ID><Name>Clara Nowak</Name><Vorname>Clara</Vorname><Nachname>Nowak</Nachname>"
    "<Kurs><Kurstitel>10a</Kurstitel></Kurs>"
    "<Kurs><Kurstitel>11b</Kurstitel><PosX Raum=\"1\">400.00</PosX><PosY "
    "Raum=\"1\">200.00</PosY></Kurs></Person>\n"
    "<Person><ID>4</ID><Name>Dora Yilmaz</Name><Vorname>Dora</Vorname><Nachname>Yilmaz</Nachname>"
    "<Kurs><Kurstitel>10a</Kurstitel></Kurs></Person>\n"
    "</schoolxbel>\n";

// Room 1 has table 1 with two seats and table 3, turned by 90 degrees, with three. The highest id
// is 3, so the next new table gets 4 and the gap at 2 stays. Room 2 is empty.
const QByteArray Rooms =
    "<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE schoolroomxbel>\n<schoolroomxbel version=\"1.0\">\n"
    "<META_DB><LastUsedRoomID>1</LastUsedRoomID><RaumMaxID>2</RaumMaxID></META_DB>\n"
    "<Raum><RaumID>1</RaumID><Name>Raum 1</Name><MaxTischID>3</MaxTischID>"
    "<Tisch><TischID>1</TischID><PosX>100.00</PosX><PosY>50.00</PosY><Winkel>0</Winkel><Sitze>2</Sitze></"
    "Tisch>"
    "<Tisch><TischID>3</TischID><PosX>300.00</PosX><PosY>50.00</PosY><Winkel>90.00</Winkel><Sitze>3</Sitze>"
    "</Tisch></Raum>\n"
    "<Raum><RaumID>2</RaumID><Name>Raum 2</Name><MaxTischID>0</MaxTischID></Raum>\n"
    "</schoolroomxbel>\n";

// Tolerance for values that come out of a multiplication or a rotation and need not match to the
// last bit.
constexpr double Eps = 1e-9;

} // namespace

class TestMainWindowApps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: the first pair once for the run, init() and cleanup()
    // around each test function and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void historyGoesBackAndAnOrdinarySwitchEmptiesTheForwardList();
    void anAppEndsItselfAndGoesLater();
    void unknownKindOpensTheTimetable();
    void knownKindWithoutItsFamilyKeepsTheCurrentApp();
    void aRebuildIsNoStepInTheHistory();
    void kurslosGoesToTheFirstCourseInTheTable();
    void pupilsSitOnTheirSeats();
    void staleAbsenceIsResetWithoutNamingThePupil();
    // Supplies the rows for the function of the same name without the suffix.
    void pupilsWithoutSeats_data();
    void pupilsWithoutSeats();
    void anotherPlanIsOffered();
    void theSeatingPlanAppOpensTheSeatingPlanEditor();
    void zoomSteps();
    void zoomStaysInItsRange();
    void zoomAutomatic();
    void deskIconsByTheirSlot();
    void tablesOfTheRoom();
    void tablesAreCreatedClonedAndRemoved();

private:
    // Called by the tests themselves and not by init(), because the preferences differ from test
    // to test and must be written before the program loads.
    void start(const QList<QPair<QString, QString>>& extraPreferences = {});

    std::unique_ptr<tafeltest::StartFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<tafeltest::BoxScript> m_boxes;
};

void TestMainWindowApps::initTestCase()
{
    // The kind names are the Typ values in MainData, so opening a counting App builds a TestApp
    // and opening Liste builds a TableTestApp.
    AppFactory::registerKind(QStringLiteral("Zählen"), AppFamily::appOf<TestApp>());
    AppFactory::registerKind(QStringLiteral("Status"), AppFamily::appOf<TableTestApp>());
    // One known kind stands for the families not built into the program.
    AppFactory::unregisterKind(QStringLiteral("Anwesenheit"));
}

void TestMainWindowApps::cleanupTestCase()
{
    // Registrations belong to the process and not to a window, hence the removal at the end of the
    // run.
    AppFactory::unregisterKind(QStringLiteral("Zählen"));
    AppFactory::unregisterKind(QStringLiteral("Status"));
}

void TestMainWindowApps::init()
{
    // Folder and data files come first, because initProgram() loads from them later.
    m_folder = std::make_unique<tafeltest::StartFolder>();
    m_folder->writeFile(QStringLiteral("daten/hauptdaten.xmld"), MainData);
    m_folder->writeFile(QStringLiteral("daten/raumliste.xmlr"), Rooms);
    // No answers are prepared; the script still records title and text of the boxes, which the
    // tests compare.
    m_boxes = std::make_unique<tafeltest::BoxScript>(QHash<QString, int>{});
    m_window = std::make_unique<MainWindow>();
    // A fixed size keeps results that depend on the window, such as the automatic zoom,
    // repeatable.
    m_window->resize(1280, 800);
}

void TestMainWindowApps::cleanup()
{
    // The window goes first, while the box script and the folder still exist.
    m_window.reset();
    // No event loop runs between tests, so objects marked with deleteLater() would otherwise live
    // on into the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_boxes.reset();
    m_folder.reset();
}

void TestMainWindowApps::start(const QList<QPair<QString, QString>>& extraPreferences)
{
    // Defaults for a quiet start: no welcome dialog, pupils without a seat neither laid out nor
    // taken from another plan, and zoom 1.00, at which stored and shown positions are equal.
    QList<QPair<QString, QString>> preferences{{"SaveState", "saved"},
                                               {"Welcomedialog", "nein"},
                                               {"Zoom", "1.00"},
                                               {"SitzplanFehltVerteilen", "nein"},
                                               {"SitzplanFehltAnderenVerwenden", "nein"}};
    for (const auto& extra : extraPreferences) {
        // Replaces values of keys listed above. An extra key that is not in that list has no
        // effect, so a new preference must be added there first.
        for (auto& value : preferences)
            if (value.first == extra.first)
                value.second = extra.second;
    }
    // Written before initProgram(), so that the start already runs with these values.
    m_folder->preferences(preferences);
    QVERIFY(m_window->initProgram());
    // No lesson runs on this Monday at 9:30: the timetable, whose family is not in this program.
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Stundenplan"));
    QCOMPARE(m_window->currentKurs(), QStringLiteral("10a"));
    QCOMPARE(m_window->currentRoom(), QStringLiteral("1"));
}

namespace {
// A Qt message handler is a plain function without captures, so the lines it collects have to be
// kept at file level.
QStringList s_logged;
void logMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    s_logged << text;
}
} // namespace

void TestMainWindowApps::staleAbsenceIsResetWithoutNamingThePupil()
{
    start();
    MyModel* model = m_window->mainModel();
    // Anna is marked absent today without an attendance event of today: a state left over.
    QVERIFY(model->addAppToPerson(QStringLiteral("1"), QStringLiteral("Anwesenheit"),
                                  QStringLiteral("Spezialtyp"), QStringLiteral("global")));
    for (const auto& value : {qMakePair(QStringLiteral("Stand"), QStringLiteral("20260316")),
                              qMakePair(QStringLiteral("Zustand"), QStringLiteral("abwesend"))})
        model->setAppValue(QStringLiteral("1"), QStringLiteral("Anwesenheit"), QStringLiteral("10a"),
                           value.first, value.second, QStringLiteral("Kurs"), QStringLiteral("10a"));
    // Confirms the prepared state; without it the later check would also pass if the absence had
    // never been set.
    QVERIFY(!model->isAnwesend(QStringLiteral("1")));
    // Drops what was logged during start and setup, so the count below covers showKurs() alone.
    s_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(logMessage);
    m_window->showKurs(QStringLiteral("10a"));
    // Restored before the next check, because a failing QVERIFY leaves the function at once and
    // would keep the collecting handler installed.
    qInstallMessageHandler(previous);
    QVERIFY(model->isAnwesend(QStringLiteral("1")));
    // Exactly one correction is expected, as just one pupil was prepared; on failure the whole log
    // is printed.
    QVERIFY2(s_logged.filter(QStringLiteral("Falscher Eintrag")).size() == 1,
             qPrintable(s_logged.join('\n')));
    // Both first and last name are looked for, in every collected line and not just in the
    // correction message.
    for (const QString& line : qAsConst(s_logged))
        QVERIFY2(!line.contains(QLatin1String("Anna")) && !line.contains(QLatin1String("Berger")),
                 qPrintable(line));
}

void TestMainWindowApps::historyGoesBackAndAnOrdinarySwitchEmptiesTheForwardList()
{
    start();
    // Three switches from the timetable leave three names in the back list, oldest first; the App
    // shown is in neither list.
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    m_window->appDispatcher(QStringLiteral("Zähler B"));
    m_window->appDispatcher(QStringLiteral("Zähler C"));
    QCOMPARE(m_window->previousAppNames(), (QStringList{"Stundenplan", "Zähler A", "Zähler B"}));
    // Takes the last name off the back list and puts the App left behind, Zähler C, into the
    // forward list.
    m_window->appDispatcher(QStringLiteral("[previous]"));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler B"));
    QCOMPARE(m_window->nextAppNames(), QStringList{"Zähler C"});
    QCOMPARE(m_window->previousAppNames(), (QStringList{"Stundenplan", "Zähler A"}));
    // The arrows name the neighbours.
    QCOMPARE(m_window->currentAppObject()->rechtsButton()->topItem()->toPlainText().isEmpty(), false);
    m_window->appDispatcher(QStringLiteral("[next]"));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler C"));
    QVERIFY(m_window->nextAppNames().isEmpty());
    // Fills the forward list with Zähler C again, so that the ordinary switch to Zähler D has
    // something to empty.
    m_window->appDispatcher(QStringLiteral("[previous]"));
    m_window->appDispatcher(QStringLiteral("Zähler D"));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler D"));
    QVERIFY(m_window->nextAppNames().isEmpty());
    // Zähler B was on screen when Zähler D was chosen, so it moves to the end of the back list,
    // and Zähler C is gone from the history.
    QCOMPARE(m_window->previousAppNames(), (QStringList{"Stundenplan", "Zähler A", "Zähler B"}));
    QCOMPARE(m_window->controlBar()->appCombo()->currentText(), QStringLiteral("Zähler D"));
    // An empty forward list builds nothing.
    AbstractApp* current = m_window->currentAppObject();
    m_window->appDispatcher(QStringLiteral("[next]"));
    // The same object, not just the same name, shows that no App was rebuilt.
    QCOMPARE(m_window->currentAppObject(), current);
}

void TestMainWindowApps::anAppEndsItselfAndGoesLater()
{
    start();
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    // A QPointer turns null when its object is destroyed, which separates an App that is still
    // waiting for deletion from one that is gone.
    QPointer<AbstractApp> first = m_window->currentAppObject();
    QVERIFY(first);
    // The App ends itself from its own signal: it is still there while that signal runs out.
    first->changeApp(QStringLiteral("Zähler B"));
    QVERIFY(first);
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler B"));
    QVERIFY(m_window->currentAppObject() != first.data());
    // Delivers the pending deletion that a running event loop would carry out after the signal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // Its pupils' buttons now reach the new App only.
    auto* app = static_cast<TestApp*>(m_window->currentAppObject());
    emit m_window->personButton(QStringLiteral("1"))
        ->buttonClicked(m_window->personButton(QStringLiteral("1")));
    // One entry for one click: the button is connected to the new App, and connected once.
    QCOMPARE(app->log.count(QStringLiteral("clicked 1")), 1);
}

void TestMainWindowApps::unknownKindOpensTheTimetable()
{
    start();
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    // Its kind, Unbekannt, has no registration, so a message appears and the timetable replaces
    // Zähler A.
    m_window->appDispatcher(QStringLiteral("Fremd"));
    QCOMPARE(m_boxes->titles, QStringList{"Fremd"});
    // The two sentences follow each other without a space, and the comparison is literal.
    QCOMPARE(m_boxes->texts,
             QStringList{"Auswahl nicht möglich.Die App vom Typ 'Unbekannt' steht in diesem Kurs "
                         "nicht zur Verfügung."});
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Stundenplan"));
    QCOMPARE(m_window->desk()->titleItem()->toPlainText(), QStringLiteral("Stundenplan"));
}

void TestMainWindowApps::knownKindWithoutItsFamilyKeepsTheCurrentApp()
{
    start();
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    QPointer<AbstractApp> current = m_window->currentAppObject();
    // Room 2 and course 11b are passed along on purpose: a refused switch must drop them together
    // with the App.
    m_window->appDispatcher(QStringLiteral("Anwesenheit"), QStringLiteral("2"), QStringLiteral("11b"));
    QCOMPARE(m_boxes->titles, QStringList{"Anwesenheit"});
    QCOMPARE(m_boxes->texts,
             QStringList{"Auswahl nicht möglich.Die App vom Typ 'Anwesenheit' steht in diesem "
                         "Kurs nicht zur Verfügung."});
    // Deletions are delivered first, so that an App wrongly marked for removal would already be
    // gone at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(current);
    QCOMPARE(m_window->currentAppObject(), current.data());
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler A"));
    QCOMPARE(m_window->desk()->titleItem()->toPlainText(), QStringLiteral("Zähler A"));
    // The App keeps its course and room, and the control bar names them.
    QCOMPARE(m_window->currentKurs(), QStringLiteral("10a"));
    QCOMPARE(m_window->currentRoom(), QStringLiteral("1"));
    QCOMPARE(m_window->controlBar()->appCombo()->currentText(), QStringLiteral("Zähler A"));
    QVERIFY(m_window->personButton(QStringLiteral("1"))->isVisible());
    QCOMPARE(m_window->previousAppNames(), QStringList{"Stundenplan"});
    QVERIFY(m_window->nextAppNames().isEmpty());

    // A step in the history to an App that went away in between keeps the history as it was.
    m_window->appDispatcher(QStringLiteral("Liste"));
    // Removed while Liste is shown, so the step back to Zähler A finds a known kind without a
    // family.
    AppFactory::unregisterKind(QStringLiteral("Zählen"));
    m_window->appDispatcher(QStringLiteral("[previous]"));
    // Put back before the checks, since a failing one ends the function and the following tests
    // need this kind.
    AppFactory::registerKind(QStringLiteral("Zählen"), AppFamily::appOf<TestApp>());
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Liste"));
    QCOMPARE(m_window->previousAppNames(), (QStringList{"Stundenplan", "Zähler A"}));
    QVERIFY(m_window->nextAppNames().isEmpty());
    // The same step works now, which also shows that the refused one left both lists intact.
    m_window->appDispatcher(QStringLiteral("[previous]"));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler A"));
    QCOMPARE(m_window->nextAppNames(), QStringList{"Liste"});
}

void TestMainWindowApps::aRebuildIsNoStepInTheHistory()
{
    start();
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    m_window->appDispatcher(QStringLiteral("Zähler B"));
    // Leaves one App on either side, the timetable before and Zähler B after, so a change in
    // either list would show.
    m_window->appDispatcher(QStringLiteral("[previous]"));
    // Another course, another room, the zoom and "[same]" build the App anew; the arrows still name
    // the Apps before and after it.
    m_window->changeCurrentKurs(QStringLiteral("11b"));
    m_window->changeCurrentRoom(QStringLiteral("Raum 2"));
    m_window->zoomPlus();
    m_window->appDispatcher(QStringLiteral("[same]"));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler A"));
    QCOMPARE(m_window->previousAppNames(), QStringList{"Stundenplan"});
    QCOMPARE(m_window->nextAppNames(), QStringList{"Zähler B"});
    // Fetched after the rebuilds, because each of them replaces the App object.
    AbstractApp* app = m_window->currentAppObject();
    QCOMPARE(app->linksButton()->bottomItem()->toPlainText(), QStringLiteral("Stundenplan"));
    QCOMPARE(app->rechtsButton()->bottomItem()->toPlainText(), QStringLiteral("Zähler B"));
    emit app->linksButton()->buttonClicked(app->linksButton());
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Stundenplan"));
    // The timetable is the first App of the history, so its back arrow has no name to show and
    // carries this text. The App is asked for anew because the tap has just replaced it.
    QCOMPARE(m_window->currentAppObject()->linksButton()->bottomItem()->toPlainText(),
             QStringLiteral("(n.v.)"));
}

void TestMainWindowApps::kurslosGoesToTheFirstCourseInTheTable()
{
    start();
    // The course text has blanks around it and still has to be recognised; it leads to 10a, the
    // first course in MainData.
    m_window->appDispatcher(QStringLiteral("Liste"), QStringLiteral("1"), QStringLiteral(" [kurslos] "));
    QCOMPARE(m_window->currentKurs(), QStringLiteral("10a"));
    QCOMPARE(m_window->currentAppObject()->getDisplayState(), QStringLiteral("Tabelle"));
    QVERIFY(!m_window->desk()->isVisible());
    // The pupils' buttons still exist behind the table; they are merely hidden.
    for (ButtonItem* button : m_window->personButtonItems())
        QVERIFY(!button->isVisible());
    // Leaving the table shows the desk again.
    m_window->changeCurrentDisplay(QStringLiteral("Sitzplan"));
    QVERIFY(m_window->desk()->isVisible());
    QVERIFY(m_window->personButton(QStringLiteral("1"))->isVisible());
    // A display the App does not offer is the desk.
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    m_window->changeCurrentDisplay(QStringLiteral("Tabelle"));
    QVERIFY(m_window->desk()->isVisible());
}

void TestMainWindowApps::pupilsSitOnTheirSeats()
{
    start();
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    // Every pupil of the course has a button, including the three without a seat, whose buttons
    // stay hidden.
    QCOMPARE(m_window->personButtonItems().size(), 4);
    ButtonItem* anna = m_window->personButton(QStringLiteral("1"));
    // (0, 0) is a real seat and must not be taken for a missing one.
    QCOMPARE(anna->pos(), QPointF(0, 0));
    QVERIFY(anna->isVisible());
    // The stored button size of 70 at zoom 1.00.
    QCOMPARE(anna->getSize(), 70.0);
    QCOMPARE(anna->topItem()->toPlainText(), QStringLiteral("Anna"));
    QCOMPARE(anna->bottomItem()->toPlainText(), QStringLiteral("Berger"));
    // The App drew every button and got the maps.
    auto* app = static_cast<TestApp*>(m_window->currentAppObject());
    QVERIFY(app->log.contains(QStringLiteral("update 4")));
    // A course without persons empties the desk.
    m_window->changeCurrentKurs(QStringLiteral("11b"));
    // Clara is the one pupil of 11b, so a single button is left.
    QCOMPARE(m_window->personButtonItems().size(), 1);
}

void TestMainWindowApps::pupilsWithoutSeats_data()
{
    QTest::addColumn<QString>("verteilen");
    // The places follow the order of the ids 2, 3 and 4 that the test walks through.
    QTest::addColumn<QList<QPointF>>("places"); // Ben, Clara, Dora; (-1, -1) for hidden
    QTest::newRow("not laid out") << "nein" << QList<QPointF>{{-1, -1}, {-1, -1}, {-1, -1}};
    // Anna sits at (0, 0): the first free place is one step (70 x 1.3) to the right.
    QTest::newRow("in free places") << "ja" << QList<QPointF>{{91, 0}, {182, 0}, {273, 0}};
}

void TestMainWindowApps::pupilsWithoutSeats()
{
    QFETCH(QString, verteilen);
    QFETCH(QList<QPointF>, places);
    // Overrides the "nein" that start() sets by default.
    start({{"SitzplanFehltVerteilen", verteilen}});
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    const QStringList ids{"2", "3", "4"};
    for (int i = 0; i < ids.size(); ++i) {
        ButtonItem* button = m_window->personButton(ids.at(i));
        const QPointF expected = places.at(i);
        // A negative x marks a hidden pupil; its position is then not compared.
        if (expected.x() < 0) {
            QVERIFY2(!button->isVisible(), qPrintable(ids.at(i)));
        } else {
            QVERIFY2(button->isVisible(), qPrintable(ids.at(i)));
            QCOMPARE(button->pos(), expected);
        }
    }
}

void TestMainWindowApps::anotherPlanIsOffered()
{
    start({{"SitzplanFehltAnderenVerwenden", "ja"}});
    // While this object lives, the offer is answered with 0 and recorded, and no dialog waits for
    // input. It has to exist before the App opens.
    tafeltest::Recorder<VorfallEdit_AlternativSitzplan::Seam> offers({0});
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    QCOMPARE(offers.count(), 1);
    // Three pupils without a seat; Clara has one in 11b.
    QCOMPARE(offers.last().texts, QStringList{"1/3: Raum 1 & 11b"});
    ButtonItem* clara = m_window->personButton(QStringLiteral("3"));
    QVERIFY(clara->isVisible());
    QCOMPARE(clara->pos(), QPointF(400, 200));
    // The seat taken over is also stored for 10a, so it is more than a position on the screen.
    QCOMPARE(m_window->mainModel()->getSitzplatz("3", "10a", "1"), QPointF(400, 200));
    // Ben has no full seat in the other plan either and stays hidden.
    QVERIFY(!m_window->personButton(QStringLiteral("2"))->isVisible());
}

void TestMainWindowApps::theSeatingPlanAppOpensTheSeatingPlanEditor()
{
    start();
    m_window->appDispatcher(QStringLiteral("Sitzplan"), QStringLiteral("1"), QStringLiteral("10a"));
    // Null if another App was opened, so the next check covers the type as well.
    auto* app = qobject_cast<App_Sitzplan*>(m_window->currentAppObject());
    QVERIFY(app);
    ButtonItem* plan = app->planButton();
    QVERIFY(plan && plan->isVisible());
    emit plan->buttonClicked(plan);
    VorfallEdit_Sitzplan* editor = nullptr;
    // The button's signal returns nothing, so the editor is looked for among the top-level
    // windows; hidden ones are passed over.
    for (QWidget* each : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<VorfallEdit_Sitzplan*>(each))
            if (found->isVisible())
                editor = found;
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QStringLiteral("10a in Raum 1"));
    QCOMPARE(editor->raumId(), QStringLiteral("1"));
    // 10a has a plan in room 1 only: there is none to copy from.
    QCOMPARE(editor->sourceIds(), QStringList());
    // Closed here, with a pending deletion delivered at once, so that no editor window is left
    // over for cleanup().
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindowApps::zoomSteps()
{
    start();
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    QPointer<AbstractApp> before = m_window->currentAppObject();
    m_window->zoomPlus();
    // The preference keeps the factor as text with two decimals, so it is compared as a string and
    // the store's number with a tolerance.
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Zoom")), QStringLiteral("1.07"));
    QVERIFY(qAbs(m_window->mainModel()->getZoomFactor(m_window->deskScene()) - 1.07) < Eps);
    // The App was built anew, with buttons of the new size.
    QVERIFY(m_window->currentAppObject() != before.data());
    // 70 x 1.07 = 74.9.
    QVERIFY(qAbs(m_window->personButton(QStringLiteral("1"))->getSize() - 70 * 1.07) < Eps);
    // Back to exactly 1.00: a step out and a step in cancel each other.
    m_window->zoomMinus();
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Zoom")), QStringLiteral("1.00"));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Zähler A"));
}

void TestMainWindowApps::zoomStaysInItsRange()
{
    start();
    // Below the range, so the lower limit is set instead of -3; a further step down then changes
    // nothing. The second half repeats this at the upper end with 50.
    m_window->zoomValue(-3);
    QCOMPARE(m_window->mainModel()->getZoomFactor(m_window->deskScene()), MainWindow::ZoomMin);
    m_window->zoomMinus();
    QCOMPARE(m_window->mainModel()->getZoomFactor(m_window->deskScene()), MainWindow::ZoomMin);
    m_window->zoomValue(50);
    QCOMPARE(m_window->mainModel()->getZoomFactor(m_window->deskScene()), MainWindow::ZoomMax);
    m_window->zoomPlus();
    QCOMPARE(m_window->mainModel()->getZoomFactor(m_window->deskScene()), MainWindow::ZoomMax);
}

void TestMainWindowApps::zoomAutomatic()
{
    start();
    m_window->zoomAuto();
    // The store computes the factor from the window the next time it is asked, and keeps it for
    // this run; the preference stays automatic.
    const double automatic = m_window->mainModel()->getZoomFactor(m_window->deskScene());
    QVERIFY(automatic > 0);
    // A clear distance from 1.00, the zoom that start() sets, shows that the factor was computed
    // and not left over. It rests on the window size chosen in init().
    QVERIFY(qAbs(automatic - 1.0) > 0.01);
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Zoom")), QStringLiteral("auto"));
}

void TestMainWindowApps::deskIconsByTheirSlot()
{
    start();
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    QHash<QString, AppButton*> icons;
    // The icons carry their App's name under data key 1, which gives a lookup by name independent
    // of their order.
    for (AppButton* icon : m_window->pultIconItems())
        icons.insert(icon->data(1).toString(), icon);
    // One for each Pultposition in MainData; Apps without a slot get no icon.
    QCOMPARE(icons.keys().size(), 3);
    MyModel* model = m_window->mainModel();
    // Odd slot: the name on top; even slot: below.
    QCOMPARE(icons.value("Zähler A")->topItem()->toPlainText(), QStringLiteral("Zähler A"));
    QCOMPARE(icons.value("Zähler A")->bottomItem()->toPlainText(), QString());
    QCOMPARE(icons.value("Anwesenheit")->bottomItem()->toPlainText(), QStringLiteral("Anwesenheit"));
    QCOMPARE(icons.value("Zähler A")->zValue(), 5.0);
    // The course App keeps its slot, also when the window is laid out again.
    AppButton* course = icons.value("Mitarbeit");
    QVERIFY(course);
    QVERIFY(course->isVisible());
    // Mitarbeit has slot 3, so its place is compared with the one the store computes for that
    // slot.
    QCOMPARE(course->pos(), model->getPultButtonPos(3, false));
    m_window->resizeRect();
    QCOMPARE(course->pos(), model->getPultButtonPos(3, false));
    // A tap on an icon starts its App; on the icon of the App shown, it builds that App anew.
    emit icons.value("Mitarbeit")->appClickedSignal(icons.value("Mitarbeit"));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Mitarbeit"));
    QCOMPARE(m_window->previousAppNames().last(), QStringLiteral("Zähler A"));
    AbstractApp* before = m_window->currentAppObject();
    // The same icon is tapped a second time, now for the App already on screen.
    emit icons.value("Mitarbeit")->appClickedSignal(icons.value("Mitarbeit"));
    QVERIFY(m_window->currentAppObject() != before);
    // Still Zähler A: building the shown App again adds no step to the history.
    QCOMPARE(m_window->previousAppNames().last(), QStringLiteral("Zähler A"));
}

void TestMainWindowApps::tablesOfTheRoom()
{
    // At zoom 2.00 stored and shown positions differ, so a missing conversion would be noticed.
    start({{"Zoom", "2.00"}});
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    QCOMPARE(m_window->tischItems().size(), 2);
    TischKlasse* first = m_window->tisch(QStringLiteral("1"));
    TischKlasse* turned = m_window->tisch(QStringLiteral("3"));
    // Stored as (100, 50) and doubled by the zoom.
    QCOMPARE(first->pos(), QPointF(200, 100));
    QCOMPARE(first->getUnit(), 170.0);
    QCOMPARE(turned->getWinkel(), 90.0);
    QVERIFY(!first->isEditable());
    // Five seats in table order, following the rotation of the second table.
    const QList<QPointF> seats = m_window->seatPositions();
    QCOMPARE(seats.size(), 5);
    // Half a unit of 170 inwards from the table's corner: 200 + 85 and 100 + 85.
    QCOMPARE(seats.at(0), QPointF(285, 185));
    // Index 2 is the first seat of the turned table. Three seats make it 510 wide, with its centre
    // at (255, 85); the seat lies 170 to the left of that and swings by 90 degrees to 170 above
    // it. From the corner (600, 100) this gives (855, 15).
    QVERIFY(qAbs(seats.at(2).x() - (600 + 255)) < Eps);
    QVERIFY(qAbs(seats.at(2).y() - (100 + 85 - 170)) < Eps);
    // The room change while a pupil App runs rebuilds it with the other room's tables.
    m_window->changeCurrentRoom(QStringLiteral("Raum 2"));
    QCOMPARE(m_window->currentRoom(), QStringLiteral("2"));
    QVERIFY(m_window->tischItems().isEmpty());
}

void TestMainWindowApps::tablesAreCreatedClonedAndRemoved()
{
    start({{"Zoom", "2.00"}});
    m_window->appDispatcher(QStringLiteral("Zähler A"));
    MyRoomModel* rooms = m_window->rooms();
    // A clone of the turned table: its seats and angle, centred on the point.
    emit m_window->tisch(QStringLiteral("3"))->createClone(QPointF(1000, 500), QStringLiteral("3"));
    TischKlasse* clone = m_window->tisch(QStringLiteral("4"));
    QVERIFY(clone);
    QCOMPARE(clone->getSitze(), 3);
    QCOMPARE(clone->getWinkel(), 90.0);
    QVERIFY(clone->isEditable());
    QVERIFY(clone->isAusgewaehlt());
    // (1000 - 255, 500 - 85) snapped to the step of 16.
    QCOMPARE(clone->pos(), QPointF(752, 416));
    // Stored without the zoom: 752 / 2 = 376.
    QCOMPARE(rooms->getTischValue("1", "4", "PosX"), QStringLiteral("376.00"));
    QCOMPARE(rooms->getTischValue("1", "4", "Sitze"), QStringLiteral("3"));
    // A new table without a model: two seats, not turned.
    m_window->createNewTableAt(QPointF(500, 500), QString());
    QCOMPARE(m_window->tisch(QStringLiteral("5"))->getSitze(), 2);
    QCOMPARE(m_window->tisch(QStringLiteral("5"))->getWinkel(), 0.0);

    // The remove handle of the first table: gone from the store and the desk, the others keep their ids.
    QPointer<TischKlasse> first = m_window->tisch(QStringLiteral("1"));
    emit first->handle(TischKlasse::Remove)->clicked();
    // The table's own handle has just sent the signal, so the object must outlive it. It is hidden
    // and no longer found by its id, but destroyed only when the deletion is delivered.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QVERIFY(!m_window->tisch(QStringLiteral("1")));
    QCOMPARE(rooms->getTischIds("1"), (QStringList{"3", "4", "5"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    m_window->createNewTableAt(QPointF(300, 300), QString());
    // Number 6 although 1 is free again: ids of removed tables are not given out a second time.
    QVERIFY(m_window->tisch(QStringLiteral("6")));
    // Shown again at the same zoom, the clone stands where it was.
    m_window->appDispatcher(QStringLiteral("[same]"));
    // The rebuild reads the stored 376 and 208 and doubles them, so storing and showing are exact
    // inverses here.
    QCOMPARE(m_window->tisch(QStringLiteral("4"))->pos(), QPointF(752, 416));
}

// Supplies main(). The include after it is needed because a class with Q_OBJECT is declared in
// this source file and its generated code must be compiled along with it.
TAFEL_TEST_MAIN(TestMainWindowApps)
#include "tst_mainwindow_apps.moc"
