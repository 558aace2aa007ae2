/*
 * Imports eighteen pupils through the button of SusImportFenster and interferes while the import
 * runs. The click on the button returns when the import is over, so whatever is meant to happen in
 * between goes into the value hook of FortschrittsDialog, which is called with the progress value.
 * Afterwards the tests count the persons in the data and the recorded message boxes. init reads
 * the pupils in, and startedWindow opens the window with every row chosen.
 */
#include "import/ImportFixture.h"
#include "support/TestSupport.h"

#include "import/SusImportFenster.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/MyMessageBox.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QSet>
#include <QTableView>

#include <memory>

using tafeltest::ImportFixture;
using tafeltest::Pupil;
using tafeltest::postClick;

namespace {

// Paired with Vornamen by index in init, so both lists need the same length. The counts checked
// after the import come from this list.
const QStringList Nachnamen{"Achterberg", "Brandauer", "Czerny",   "Dietrich",  "Eberhardt", "Fleischer",
                            "Gottschalk", "Hufnagel",  "Ilgner",   "Jungbluth", "Kowalski",  "Lindqvist",
                            "Morgenroth", "Niederer",  "Oberholz", "Pfefferle", "Quandt",    "Rübsamen"};
const QStringList Vornamen{"Amelie",    "Bruno",   "Cosima",  "Dragan",  "Elfriede",  "Fridolin",
                           "Gesine",    "Hubert",  "Ingrid",  "Joscha",  "Kunigunde", "Leopold",
                           "Mechthild", "Norbert", "Ottilie", "Pankraz", "Quirin",    "Roswitha"};


} // namespace

// One import at a time: while the rows go into the data, its progress dialog lets events through,
// but neither a second start nor a close reaches the window, and its cancel button answers at once.
class TestImportFenster : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importRunsAlone_data();
    void importRunsAlone();
    void cancelAnswersInTheFirstSecond();

private:
    SusImportFenster* startedWindow();

    std::unique_ptr<ImportFixture> f;
    std::unique_ptr<SusImportFenster> m_window;
};

void TestImportFenster::init()
{
    f = std::make_unique<ImportFixture>();
    QList<Pupil> pupils;
    for (int i = 0; i < Nachnamen.size(); ++i)
        pupils.append(Pupil{Nachnamen.at(i), Vornamen.at(i), QStringLiteral("7b")});
    QVERIFY(f->read(pupils));
}

void TestImportFenster::cleanup()
{
    // The hook goes first, since it may refer to locals of a test that ended early; the window
    // goes before the fixture, whose models it was given pointers to.
    FortschrittsDialog::setValueHook({});
    m_window.reset();
    f.reset();
}

SusImportFenster* TestImportFenster::startedWindow()
{
    m_window = std::make_unique<SusImportFenster>(&f->model(), nullptr, nullptr, nullptr, &f->anchor,
                                                  &f->importModel);
    m_window->show();
    QTest::mouseClick(m_window->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    return m_window.get();
}

void TestImportFenster::importRunsAlone_data()
{
    QTest::addColumn<QString>("during");
    QTest::newRow("a second click on the import button") << "click";
    // Emitting the signal skips the way a mouse click takes, so input blocked by the dialog is not
    // enough here; the second start itself has to be refused.
    QTest::newRow("a second start by the button's signal") << "signal";
    QTest::newRow("the window closed") << "close";
}

void TestImportFenster::importRunsAlone()
{
    QFETCH(QString, during);
    SusImportFenster* window = startedWindow();
    auto* importButton = window->findChild<QPushButton*>("importButton");
    QCOMPARE(importButton->text(), QStringLiteral("18 SuS importieren"));
    bool visibleInTheRun = false;
    bool acted = false;
    FortschrittsDialog::setValueHook([&](FortschrittsDialog*, int value) {
        // The first step after the start, which lets events through.
        if (value == 0 || acted)
            return;
        // Set before acting: if the action did start a second import, its steps would otherwise
        // come back in here and act again.
        acted = true;
        if (during == QLatin1String("click")) {
            QTest::mouseClick(importButton, Qt::LeftButton);
        } else if (during == QLatin1String("signal")) {
            emit importButton->clicked();
        } else {
            QCloseEvent event;
            QCoreApplication::sendEvent(window, &event);
        }
        QCoreApplication::processEvents();
        // Read after the events have run, so a close carried out at once would show as a hidden
        // window.
        visibleInTheRun = window->isVisible();
    });
    tafeltest::MessageBoxRecorder boxes;
    QTest::mouseClick(importButton, Qt::LeftButton);
    FortschrittsDialog::setValueHook({});

    // Every row once, as a whole person.
    QVERIFY(acted);
    QVERIFY(visibleInTheRun);
    QCOMPARE(boxes.count(), 0);
    MyModel& model = f->model();
    const QStringList ids = model.getAllPersonIds();
    // A set, so a person imported twice would leave fewer than 18 names. A lone blank among them
    // would stand for a person without first and last name.
    QSet<QString> names;
    for (const QString& id : ids)
        names.insert(model.getName(id));
    QCOMPARE(ids.size(), Nachnamen.size());
    QCOMPARE(names.size(), Nachnamen.size());
    QVERIFY(!names.contains(QStringLiteral(" ")));
    // Imported rows leave the import list, so nothing is left to import a second time.
    QCOMPARE(f->importModel.rowCount(), 0);
    QVERIFY(window->isVisible());
    // A close asked for during the run follows it.
    QCoreApplication::processEvents();
    QCOMPARE(window->isVisible(), during != QLatin1String("close"));
}

void TestImportFenster::cancelAnswersInTheFirstSecond()
{
    SusImportFenster* window = startedWindow();
    FortschrittsDialog::setValueHook([](FortschrittsDialog* progress, int value) {
        // The teacher presses "Abbruch" as the dialog appears; the click waits for the next step.
        if (value == 0)
            postClick(progress->findChild<QPushButton*>());
    });
    tafeltest::MessageBoxRecorder boxes({0x10000});
    QTest::mouseClick(window->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    FortschrittsDialog::setValueHook({});
    // The question is asked once; after the answer the run resumes without asking again at later
    // steps.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Abbruch?"));
    // "No": the import goes on to its end.
    QCOMPARE(f->model().getAllPersonIds().size(), Nachnamen.size());
}

TAFEL_TEST_MAIN(TestImportFenster)
#include "tst_importfenster.moc"
