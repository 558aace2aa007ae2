/*
 * Exercises the window that brings pupils from a file into the store, mostly by clicking its
 * widgets as a teacher would. A test puts persons into the store, reads file rows into the import
 * table, opens a window over both, chooses rows and imports. It then compares what the store
 * holds, which rows are left in the table and what the window reports. The fixture owns the store,
 * the table and the anchor that windows and merge dialogs point to, so it has to outlive their
 * use. Dialogs and message boxes go through replaceable seams, which lets a test play the
 * teacher's answer or record the request.
 */
#include "import/ImportFixture.h"
#include "support/TestSupport.h"

#include "import/MergePersonsDialog.h"
#include "import/SusImportFenster.h"
#include "support/DocumentBytes.h"
#include "ui_MergePersonsDialog.h"
#include "widgets/MyMessageBox.h"

#include <QBuffer>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <functional>

using tafeltest::ImportFixture;
using tafeltest::Pupil;

namespace {

// The main data file as the store writes it.
QByteArray written(MyModel& model)
{
    // A failed write gives a fixed text in place of whatever bytes had got into the buffer, so a
    // caller that compares or reloads the result does not work on half a file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return model.write(&buffer) ? bytes : QByteArray("not written");
}

// The pupil with most fields filled. The capital "W" is there to show that the store gets "w", and
// the readable birth date lets a second row of the same name count as the same child. Class
// teacher and address are not set here, although aFourRowImport() expects them in the store.
Pupil carla()
{
    Pupil p{"Neu", "Carla", "5a"};
    p.geschlecht = "W";
    p.geburtsdatum = "20131224";
    p.email = "carla@example.org";
    p.telefon = "0123 456";
    // Surname and first name of two parents, with an empty entry after each pair. As the surnames
    // are equal, the import joins them: Neu/Nina and Neu/Olaf become "Nina u. Olaf Neu" in
    // aFourRowImport().
    p.eltern = QStringList{"Neu", "Nina", "", "Neu", "Olaf", "", "Eltern"};
    p.elternEmail = "eltern@example.org";
    p.telefon2 = "0170 1";
    return p;
}

// A pupil without a birth date. Reading her row again still finds the stored person, because a
// match is held back for differing or missing dates only in the cases that the Lukas tests below
// spell out.
Pupil dora()
{
    Pupil p{"Neu", "Dora", "5a"};
    p.geschlecht = "M";
    return p;
}

// Every test about namesakes uses this one name, so class and birth date are what can tell two
// rows apart. An empty birth date stands for one the file leaves out.
Pupil lukas(const QString& klasse, const QString& geburtsdatum)
{
    Pupil p{"Müller", "Lukas", klasse};
    p.geschlecht = "m";
    p.geburtsdatum = geburtsdatum;
    return p;
}

} // namespace

// Qt Test runs the private slots as test functions in the order of their declaration. A slot
// ending in "_data" is not a test itself: it fills the table for the slot of the same name without
// the ending, which then runs once per table row. The helpers stand under "private:" so that they
// are not run as tests.
class TestSusImportFenster : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and for a test with a
    // data table around every row of it. No case therefore sees persons or courses of the one
    // before.
    void init();
    void cleanup();
    void aFourRowImport();
    void theClassFilterMatchesTheWholeClass();
    void courseTitlesAreNumberedOn_data();
    void courseTitlesAreNumberedOn();
    void aConflictRowOpensTheMergeDialog();
    void anUpdateKeepsValuesTheRowLacks();
    void aRowWithoutPersonIsKeptAndReported();
    void withoutClassCoursesNothingIsEnrolled();
    void theWindowSaysWhereThePupilsWent();
    void importingTheSameFileAgainChangesNothing();
    void aLaterFileCopiesNoPupilAlreadyThere();
    void aPupilWithoutClassGoesIntoImport();
    void aSecondRowOfANameMakesNoSecondPerson();
    void rowsOfOneNameAreOnePupilOnlyWithOneBirthDate_data();
    void rowsOfOneNameAreOnePupilOnlyWithOneBirthDate();
    void aWaitingNamesakeBecomesAPersonOfItsOwn();
    void aRealDuplicateStaysRefused_data();
    void aRealDuplicateStaysRefused();
    void aPersonOfTheStoreIsTheNamesakeOfItsBirthDate();
    void aNameIsFoundAgainAfterSaving_data();
    void aNameIsFoundAgainAfterSaving();
    void aStoredPupilOfAnotherBirthDateWaitsForTheTeacher();
    void aStoredPupilIsTakenOnlyWithoutTwoBirthDates_data();
    void aStoredPupilIsTakenOnlyWithoutTwoBirthDates();
    void aReImportCountsPupilsNotRows_data();
    void aReImportCountsPupilsNotRows();
    void aWaitingNamesakeOfACreatedPersonBecomesAPersonOfItsOwn_data();
    void aWaitingNamesakeOfACreatedPersonBecomesAPersonOfItsOwn();
    void anUnreadableBirthDateDecidesNothing_data();
    void anUnreadableBirthDateDecidesNothing();
    void anUnreadableBirthDateBecomesNobodysBirthDate();
    void aPupilKeptInOneRowAndUpdatedInAnotherCountsOnceAsUpdated();
    void aMergeTakesOverOnlyABirthDateTheImportReads_data();
    void aMergeTakesOverOnlyABirthDateTheImportReads();
    void theImportButtonCountsARowDecidedInTheMergeDialog();

private:
    // Callers that need the window for several steps keep the pointer. Those that write
    // importAll(*window(), ...) use a temporary, which is destroyed at the end of that statement,
    // before they look at the store.
    std::unique_ptr<SusImportFenster> window();
    // A fresh table of the file over the store, as the main window reads one for each import.
    void readAgain(const QList<Pupil>& pupils);
    // Ticks the box, chooses all and clicks the import button, as the teacher does.
    void importAll(SusImportFenster& w, bool decideConflicts);
    // Several tests fetch a local variable that is also called "report" or "shown". It hides the
    // method, which is why those tests write this->report(...) and this->shown(...).
    QString report(SusImportFenster& w) const;
    // The class and the birth date of each member of the course.
    QStringList pupilsOf(const QString& kurs) const;
    // A click on the row of the line, the merge dialog taking the row over as a new person.
    void takeOverAsNewPerson(SusImportFenster& w, int line, QStringList& boxTitles);
    // The teacher's click on the row of the line in the table, with the window on screen.
    void clickRow(SusImportFenster& w, int line);
    // The teacher's click on the row of the line; in the merge dialog that it opens, the steps,
    // then "Übernehmen & Schließen" of the person shown, whose id is given back.
    QString mergeRow(SusImportFenster& w, int line, const std::function<void(MergePersonsDialog&)>& steps);
    // The table's text in the column of the row of the line, as the teacher sees it.
    QString shown(SusImportFenster& w, int line, int column) const;
    int rowOfLine(int line) const;

    // Held by pointer so that it can be replaced by a new one, which gives an empty store and an
    // empty table at once.
    std::unique_ptr<ImportFixture> f;
};

void TestSusImportFenster::init()
{
    f = std::make_unique<ImportFixture>();
}

void TestSusImportFenster::cleanup()
{
    // By now the test function has returned and its local windows are destroyed, so none of them
    // is left pointing into this fixture.
    f.reset();
}

// The window gets pointers to the fixture's store, anchor and import table and shares them with
// the test. What the test changes in the table, for example with markResolved(), is what the
// window then imports. The tests read the file first and build the window afterwards, as its class
// list and notices are checked straight after construction.
std::unique_ptr<SusImportFenster> TestSusImportFenster::window()
{
    return std::make_unique<SusImportFenster>(&f->model(), nullptr, nullptr, nullptr, &f->anchor, &f->importModel);
}

// Four rows cover the basic outcomes: Carla and Dora are unknown and get created, Ben matches
// exactly one stored person and is kept, Anna matches two stored persons and stays undecided. Only
// the first three can be imported.
void TestSusImportFenster::aFourRowImport()
{
    const QString ben = f->person("Ben", "Schulz", {{"Klasse", "5b"}, {"Email", "ben@example.org"}});
    // Two persons of the same name are needed here. With a single one the row could be decided
    // automatically, as Ben's is.
    f->person("Anna", "Müller");
    f->person("Anna", "Müller");
    QVERIFY(f->read({carla(), dora(), Pupil{"Schulz", "Ben", "5b"}, Pupil{"Müller", "Anna", "5a"}}));
    auto w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Datenimport"));
    QCOMPARE(w->findChild<QComboBox*>("klassenComboBox")->count(), 3); // (alle), 5a, 5b

    // With this box ticked, a conflict that has one clear answer is settled at once: Ben's row
    // becomes OldId and carries his id. Anna's row has two candidates and remains ExactMatch.
    w->findChild<QCheckBox*>("konflikteCheckBox")->setChecked(true);
    const int annaRow = f->rowOf("Müller");
    QCOMPARE(f->importModel.status(f->rowOf("Schulz")), ImportModel::OldId);
    QCOMPARE(f->importModel.personId(f->rowOf("Schulz")), ben);
    QCOMPARE(f->importModel.status(annaRow), ImportModel::ExactMatch); // namesakes: undecided

    QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    // Three of the four rows, since "choose all" passes over Anna's undecided row.
    QCOMPARE(w->tableView()->selectionModel()->selectedRows().size(), 3);
    // The button counts pupils that would be created or changed. Ben is selected as well but would
    // only be kept, so the number is 2 and not 3.
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("2 SuS importieren"));
    // Ben does count for the courses: Carla and Dora share one for 5a and he needs one for 5b.
    QCOMPARE(w->findChild<QLabel*>("kursZahlLabel")->text(), QStringLiteral("(in 2 Kurse)"));

    // The spy has to be connected before the click. One signal is expected for the whole run,
    // however many rows it takes in.
    QSignalSpy updated(w.get(), &SusImportFenster::updateData);
    QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    QCOMPARE(updated.count(), 1);

    MyModel& m = f->model();
    const QString carlaId = m.getPersonIdByName(QStringLiteral("Carla Neu"));
    const QString doraId = m.getPersonIdByName(QStringLiteral("Dora Neu"));
    // getPersonIdByName() answers "-1" for a name it does not find. Without this check a missing
    // Carla would show up further down as a confusing difference of values.
    QVERIFY(carlaId != QLatin1String("-1"));
    // Shows how a file row is turned into stored fields: the name is also stored joined, the
    // gender in lower case, the parents as one text, and a picture name is filled in by gender,
    // "emptyf.png" for Carla and "emptym.png" for Dora.
    const QHash<QString, QString> expected{
        {"Nachname", "Neu"},          {"Vorname", "Carla"},
        {"Name", "Carla Neu"},        {"Geschlecht", "w"},
        {"Klasse", "5a"},             {"Email", "carla@example.org"},
        {"Telefon", "0123 456"},      {"Geburtstag", "20131224"},
        {"Eltern", "Nina u. Olaf Neu"}, {"EmailEltern", "eltern@example.org"},
        {"Adresse", "Hauptstr. 1"},   {"PLZ", "12345"},
        {"Stadt", "Musterstadt"},     {"Telefon2", "0170 1"},
        {"Klassenlehrer", "Eva Klein"}, {"Bildname", "emptyf.png"}};
    QCOMPARE(m.getPersonValues(carlaId, expected.keys()), expected);
    QCOMPARE(m.getPersonValue(doraId, QStringLiteral("Bildname")), QStringLiteral("emptym.png"));
    QCOMPARE(m.getPersonValue(doraId, QStringLiteral("Geschlecht")), QStringLiteral("m"));

    QVERIFY(m.getKurse().contains(QStringLiteral("5a Import")));
    // The comparison includes the order, so members have to be enrolled in the order of the file.
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false), (QStringList{carlaId, doraId}));
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5b Import"), false), QStringList{ben});
    // The kept person keeps its fields.
    QCOMPARE(m.getPersonValue(ben, QStringLiteral("Email")), QStringLiteral("ben@example.org"));
    QVERIFY(!m.getPersonsOfKurs(QStringLiteral("5a Import"), false).contains(QStringLiteral("-1")));

    // Imported rows leave the table, a kept one such as Ben's included. What remains is what the
    // teacher still has to decide.
    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(f->importModel.text(0, ImportModel::ColVorname), QStringLiteral("Anna"));
    QCOMPARE(f->importModel.status(0), ImportModel::ExactMatch);
}

// Class "15a" contains "5a", so a filter that looked for part of the text would show three rows
// for "5a". The expected two are "5a" and "5A": the whole class has to match, but upper and lower
// case make no difference.
void TestSusImportFenster::theClassFilterMatchesTheWholeClass()
{
    QVERIFY(f->read({Pupil{"A", "A", "5a"}, Pupil{"B", "B", "15a"}, Pupil{"C", "C", "5A"}}));
    auto w = window();
    auto* combo = w->findChild<QComboBox*>("klassenComboBox");
    // findText() compares exactly and with case by default, so this picks the entry spelled "5a".
    combo->setCurrentIndex(combo->findText(QStringLiteral("5a")));
    QCOMPARE(w->proxy()->rowCount(), 2);
    combo->setCurrentIndex(combo->findText(QStringLiteral("15a")));
    QCOMPARE(w->proxy()->rowCount(), 1);
    // The first entry is the one for all classes and takes the filter off again.
    combo->setCurrentIndex(0);
    QCOMPARE(w->proxy()->rowCount(), 3);
}

// The title is the class followed by " Import". If it is taken, a number is added, starting at 2
// and going up until the title is free: with "5a Import" and "5a Import2" present the result is
// "5a Import3". A title of another class does not count as taken, and an empty class leaves a
// title that begins with a space.
void TestSusImportFenster::courseTitlesAreNumberedOn_data()
{
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("title");
    QTest::newRow("free") << "5a" << QStringList{"5b Import"} << "5a Import";
    QTest::newRow("taken") << "5a" << QStringList{"5a Import"} << "5a Import2";
    QTest::newRow("taken twice") << "5a" << QStringList{"5a Import", "5a Import2"} << "5a Import3";
    QTest::newRow("no class") << "" << QStringList() << " Import";
}

void TestSusImportFenster::courseTitlesAreNumberedOn()
{
    QFETCH(QString, klasse);
    QFETCH(QStringList, existing);
    QFETCH(QString, title);
    // The title depends on nothing but the class and the existing titles, so it can be asked for
    // without a window.
    QCOMPARE(SusImportFenster::kursTitleFor(klasse, existing), title);
}

// "Mueller" in the file is close enough to the stored "Müller" to be a conflict, so a click on
// that row asks for the merge dialog. Carla's row has no counterpart in the store, and a click on
// it asks for nothing.
void TestSusImportFenster::aConflictRowOpensTheMergeDialog()
{
    f->person("Anna", "Müller");
    QVERIFY(f->read({Pupil{"Mueller", "Anna", "5a"}, Pupil{"Neu", "Carla", "5a"}}));
    auto w = window();
    // While the recorder exists, a request for the merge dialog is noted and no dialog opens that
    // would wait for input.
    tafeltest::Recorder<ImportFenster::MergeSeam> merge;
    QTableView* table = w->tableView();
    const int row = f->rowOf("Mueller");
    // The table shows the proxy, so its signal carries a proxy index and the source index has to
    // be mapped first. The request is then expected to name the source row again, which the merge
    // dialog needs to find the row in the import table.
    emit table->clicked(w->proxy()->mapFromSource(f->importModel.index(row, 1)));
    QCOMPARE(merge.count(), 1);
    QCOMPARE(merge.last().row, row);
    QVERIFY(merge.last().kurs.isEmpty());
    emit table->clicked(w->proxy()->mapFromSource(f->importModel.index(f->rowOf("Neu"), 1)));
    // Still one: the second click added no request.
    QCOMPARE(merge.count(), 1);
}

// An update writes only what the row has. The cleared teacher names and the missing picture must
// not wipe out the stored "Eva Klein" and "anna.png", while the class, which the row does have, is
// taken over.
void TestSusImportFenster::anUpdateKeepsValuesTheRowLacks()
{
    const QString id = f->person("Anna", "Müller", {{"Klassenlehrer", "Eva Klein"}, {"Bildname", "anna.png"}});
    Pupil anna{"Müller", "Anna", "5a"};
    // Pupil comes with a class teacher filled in, so both parts have to be emptied to get a row
    // without one.
    anna.lehrerNachname.clear();
    anna.lehrerVorname.clear();
    QVERIFY(f->read({anna}));
    auto w = window();
    // As the merge dialog leaves the row: an update of that person.
    f->importModel.markResolved(0, ImportModel::UpdateId);
    // The status says what to do and the id says with whom. An update needs both, and both have to
    // be set before the import runs.
    f->importModel.setPersonId(0, id);
    w->selectAllTable();
    w->importData();
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Klassenlehrer")), QStringLiteral("Eva Klein"));
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Bildname")), QStringLiteral("anna.png"));
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Klasse")), QStringLiteral("5a"));
    // The update went into the stored person and did not create a second one.
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
}

// The row is put into a state that contradicts itself: marked as an existing person, but with
// "-1", the id that stands for nobody. The import has to leave such a row in the table, list it in
// failedRows(), name the pupil in a message box and enrol no one.
void TestSusImportFenster::aRowWithoutPersonIsKeptAndReported()
{
    QVERIFY(f->read({Pupil{"Neu", "Carla", "5a"}}));
    auto w = window();
    f->importModel.markResolved(0, ImportModel::OldId);
    f->importModel.setPersonId(0, QStringLiteral("-1"));
    w->selectAllTable();
    // Set up before the import starts, because importData() brings up the box while it runs.
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    w->importData();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Import unvollständig"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("Carla Neu")));
    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(w->failedRows().size(), 1);
    QVERIFY(f->model().getPersonsOfKurs(QStringLiteral("5a Import"), false).isEmpty());
}

void TestSusImportFenster::withoutClassCoursesNothingIsEnrolled()
{
    QVERIFY(f->read({Pupil{"Neu", "Carla", "5a"}}));
    auto w = window();
    // The box is ticked when the window opens, so one click switches the class courses off. The
    // next line makes sure that it did.
    QTest::mouseClick(w->findChild<QCheckBox*>("kurseCheckBox"), Qt::LeftButton);
    QVERIFY(!w->isKurseAnlegen());
    w->selectAllTable();
    w->importData();
    QVERIFY(f->model().getKurse().isEmpty());
    // Courses and persons are separate: Carla is created although no course is.
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
}

void TestSusImportFenster::readAgain(const QList<Pupil>& pupils)
{
    // Old rows have to go first, so that the table holds the rows of this file alone. The store is
    // left as it is, which is the point of the tests that read a second file.
    f->importModel.clear();
    // A failing check in a helper marks the test as failed but returns from the helper only. The
    // calling test goes on, so further failures after this one may just be its consequences.
    QVERIFY(f->read(pupils));
}

// Runs the three steps in the order a teacher needs: settle the conflicts, choose, import. Rows
// that are still undecided cannot be chosen and so stay in the table. Called a second time on the
// same window it deals with what the first run left over.
void TestSusImportFenster::importAll(SusImportFenster& w, bool decideConflicts)
{
    auto* decide = w.findChild<QCheckBox*>("konflikteCheckBox");
    // A click toggles the box, so it is clicked only if its state differs from the wanted one. The
    // check that follows confirms that the click took effect.
    if (decide->isChecked() != decideConflicts)
        QTest::mouseClick(decide, Qt::LeftButton);
    QCOMPARE(decide->isChecked(), decideConflicts);
    QTest::mouseClick(w.findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton*>("importButton"), Qt::LeftButton);
}

QString TestSusImportFenster::report(SusImportFenster& w) const
{
    auto* label = w.findChild<QLabel*>("ergebnisLabel");
    // Most tests do not show the window, and isVisible() would then be false for the label in any
    // case. isVisibleTo() asks whether it would be seen if the window were shown. The substitute
    // text tells a hidden label from one that is shown but empty.
    return label && label->isVisibleTo(&w) ? label->text() : QStringLiteral("(kein Bericht)");
}

// Before an import there is no report. Afterwards it gives the number of pupils, how many were
// newly created, and the members added per course, with "(neu)" for a course made by this run: two
// in 5a and one in 5b add up to the three pupils.
void TestSusImportFenster::theWindowSaysWhereThePupilsWent()
{
    QVERIFY(f->read({carla(), dora(), Pupil{"Schulz", "Ben", "5b"}}));
    auto w = window();
    QCOMPARE(report(*w), QStringLiteral("(kein Bericht)"));
    importAll(*w, false);
    QCOMPARE(f->importModel.rowCount(), 0);
    QCOMPARE(report(*w), QStringLiteral("3 SuS importiert: 3 neu angelegt. Eingetragen in „5a Import“ (neu): 2, "
                                        "„5b Import“ (neu): 1."));
    // Nothing is left to choose, so the button's number goes back to zero.
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("0 SuS importieren"));
}

// A second run over an unchanged file has to be harmless: no new person, no second course, no
// doubled membership. The rows leave the table nevertheless, and the report says that nothing was
// changed.
void TestSusImportFenster::importingTheSameFileAgainChangesNothing()
{
    const QList<Pupil> pupils{carla(), dora(), Pupil{"Schulz", "Ben", "5b"}};
    QVERIFY(f->read(pupils));
    importAll(*window(), false);
    MyModel& m = f->model();
    const QStringList kurse = m.getKurse();
    const QStringList members5a = m.getPersonsOfKurs(QStringLiteral("5a Import"), false);
    QCOMPARE(members5a.size(), 2);

    readAgain(pupils);
    auto w = window();
    w->findChild<QCheckBox*>("konflikteCheckBox")->setChecked(true);
    QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QCOMPARE(w->tableView()->selectionModel()->selectedRows().size(), 3);
    // All three rows are selected, yet none would create or change a person, so the button counts
    // zero. Clicking it still works the rows off.
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("0 SuS importieren"));
    // Taken after choosing and right before the click, so that the comparison measures the import
    // alone. Comparing the written bytes also catches changes in fields that the test does not
    // name.
    const QByteArray before = written(m);
    QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    QCOMPARE(written(m), before);
    QCOMPARE(m.getKurse(), kurse);
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false), members5a);
    QCOMPARE(m.getAllPersonIds().size(), 3);
    QCOMPARE(report(*w), QStringLiteral("Nichts geändert: alle 3 SuS sind schon in der Datenbank und in ihrem Kurs."));
    QCOMPARE(f->importModel.rowCount(), 0);
}

// The second file repeats Carla and Dora and adds two pupils of the same class. The title "5a
// Import" is taken by then, so the newcomers go into "5a Import2". Carla and Dora are already in a
// course of the first import and are not enrolled again, which the report counts separately.
void TestSusImportFenster::aLaterFileCopiesNoPupilAlreadyThere()
{
    QVERIFY(f->read({carla(), dora()}));
    importAll(*window(), false);
    MyModel& m = f->model();
    const QStringList first = m.getPersonsOfKurs(QStringLiteral("5a Import"), false);

    readAgain({carla(), dora(), Pupil{"Neu", "Eva", "5a"}, Pupil{"Neu", "Finn", "5a"}});
    auto w = window();
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), 4);
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false), first);
    const QStringList later = m.getPersonsOfKurs(QStringLiteral("5a Import2"), false);
    QCOMPARE(later, (QStringList{m.getPersonIdByName(QStringLiteral("Eva Neu")),
                                 m.getPersonIdByName(QStringLiteral("Finn Neu"))}));
    QCOMPARE(report(*w), QStringLiteral("4 SuS importiert: 2 neu angelegt, 2 schon vorhanden und unverändert. "
                                        "Eingetragen in „5a Import2“ (neu): 2. Schon in ihrem Kurs: 2."));
}

// A missing class is no reason to reject a row. The pupil is created with an empty class and goes
// into the course " Import", whose title begins with the space that kursTitleFor() leaves.
void TestSusImportFenster::aPupilWithoutClassGoesIntoImport()
{
    QVERIFY(f->read({Pupil{"Neu", "Carla", ""}}));
    QCOMPARE(f->importModel.rowCount(), 1);
    importAll(*window(), false);
    const QString id = f->model().getPersonIdByName(QStringLiteral("Carla Neu"));
    QVERIFY(id != QLatin1String("-1"));
    QCOMPARE(f->model().getPersonsOfKurs(QStringLiteral(" Import"), false), QStringList{id});
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Klasse")), QString());
}

// Carla appears twice with the same birth date, in 5a and in 5b. She has to become one person who
// is a member of both courses, whether the second row is taken in later or in the same run.
void TestSusImportFenster::aSecondRowOfANameMakesNoSecondPerson()
{
    // The office lists Carla in two groups.
    Pupil again = carla();
    again.klasse = "5b";
    QVERIFY(f->read({carla(), Pupil{"Schulz", "Ben", "5a"}, again}));
    auto w = window();
    QVERIFY(w->findChild<QLabel*>("rejectedLabel")->text().contains(QStringLiteral("Zeile 4 (wie 2)")));
    // Undecided, the second row is a conflict that "Alle auswählen" leaves out.
    importAll(*w, false);
    MyModel& m = f->model();
    QCOMPARE(m.getAllPersonIds().size(), 2);
    QCOMPARE(f->importModel.rowCount(), 1);
    // "XX" is the status text of a row that waits for a decision.
    QCOMPARE(f->importModel.text(0, ImportModel::ColStatus), QStringLiteral("XX"));
    // Decided automatically, it is the person its first row became.
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), 2);
    const QString id = m.getPersonIdByName(QStringLiteral("Carla Neu"));
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5b Import"), false), QStringList{id});
    // The second run must not enrol her in the first course once more.
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false).count(id), 1);
    QCOMPARE(f->importModel.rowCount(), 0);

    // Both rows in one run: one person, in both groups.
    f = std::make_unique<ImportFixture>();
    QVERIFY(f->read({carla(), again}));
    importAll(*window(), true);
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
    // value(0) gives an empty string for an empty list, so a failure shows up as a difference and
    // not as an access beyond the end.
    const QString only = f->model().getAllPersonIds().value(0);
    QCOMPARE(f->model().getPersonsOfKurs(QStringLiteral("5a Import"), false), QStringList{only});
    QCOMPARE(f->model().getPersonsOfKurs(QStringLiteral("5b Import"), false), QStringList{only});
}

// One text per member, made of name, class and birth date, so that namesakes can be told apart in
// a comparison. An empty birth date leaves the space before it: "Lukas Müller 7c ". The order is
// that of getPersonsOfKurs().
QStringList TestSusImportFenster::pupilsOf(const QString& kurs) const
{
    QStringList pupils;
    for (const QString& id : f->model().getPersonsOfKurs(kurs, false))
        pupils.append(f->model().getName(id) + QLatin1Char(' ') +
                      f->model().getPersonValue(id, QStringLiteral("Klasse")) + QLatin1Char(' ') +
                      f->model().getPersonValue(id, QStringLiteral("Geburtstag")));
    return pupils;
}

// Puts a handler behind the merge request that builds the real dialog for the requested row and
// clicks through to saving a new person. The titles of message boxes that come up are added to
// boxTitles: an empty list means the dialog accepted the row, "Speichern nicht möglich" that it
// refused.
void TestSusImportFenster::takeOverAsNewPerson(SusImportFenster& w, int line, QStringList& boxTitles)
{
    int row = -1;
    for (int r = 0; r < f->importModel.rowCount(); ++r)
        if (f->importModel.line(r) == line)
            row = r;
    QVERIFY(row >= 0);
    int dialogs = 0;
    // The handler captures local variables by reference, so it must not stay installed after this
    // method returns.
    ImportFenster::MergeSeam::set([&](const ImportFenster::MergeRequest& request) {
        ++dialogs;
        MergePersonsDialog dialog(request.row, request.kurs, &f->model(), nullptr, nullptr, nullptr,
                                  request.importModel, &f->anchor);
        tafeltest::Recorder<MyMessageBox::Seam> boxes;
        // The dialog first has to be switched over to the mode in which a new person can be saved.
        // After that the save button is clicked.
        QTest::mouseClick(dialog.form()->switchModeButton, Qt::LeftButton);
        QTest::mouseClick(dialog.form()->saveNewPersonButton, Qt::LeftButton);
        for (const auto& box : boxes.requests())
            boxTitles.append(box.title);
        return 0;
    });
    emit w.tableView()->clicked(
        w.proxy()->mapFromSource(f->importModel.index(row, ImportModel::ColNachname)));
    // From here on a merge request that no test has prepared for goes to the handler for
    // unexpected dialogs.
    ImportFenster::MergeSeam::set(tafeltest::unexpectedDialog<ImportFenster::MergeSeam>);
    // Shows that the click did lead to the dialog. Without this check an empty list of titles
    // could also mean that nothing had opened.
    QCOMPARE(dialogs, 1);
}

// Two rows of one name, in 5a and 7c, with the birth dates deciding. Different dates mean two
// persons, the same date means one person in both courses, and a missing date leaves the second
// row waiting. The notice is what the window says before the import, the report what it says
// afterwards.
void TestSusImportFenster::rowsOfOneNameAreOnePupilOnlyWithOneBirthDate_data()
{
    QTest::addColumn<QString>("birth5a");
    QTest::addColumn<QString>("birth7c");
    QTest::addColumn<bool>("decideConflicts");
    QTest::addColumn<int>("persons");
    QTest::addColumn<QStringList>("in5a");
    QTest::addColumn<QStringList>("in7c");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("report");

    // Lukas Müller of 5a and Lukas Müller of 7c: two children.
    const QString twoNotice =
        QStringLiteral("Gleicher Name, verschiedene Geburtsdaten (je eine eigene Person): Lukas "
                       "Müller: Zeile 2 (5a, geb. 01.01.2013), Zeile 3 (7c, geb. 09.09.2011)");
    const QString twoReport = QStringLiteral(
        "2 SuS importiert: 2 neu angelegt. Eingetragen in „5a Import“ (neu): 1, „7c Import“ (neu): 1. "
        "Gleicher Name wie eine andere Person: Lukas Müller (5a, geb. 01.01.2013), Lukas Müller (7c, "
        "geb. 09.09.2011).");
    // Different birth dates leave nothing to settle, so the outcome is the same with and without
    // the automatic decision.
    for (const bool decide : {false, true})
        QTest::newRow(decide ? "two birth dates, decided automatically" : "two birth dates, decided by hand")
            << "20130101"
            << "20110909" << decide << 2 << QStringList{"Lukas Müller 5a 20130101"}
            << QStringList{"Lukas Müller 7c 20110909"} << twoNotice << twoReport;
    // One child listed in two groups.
    QTest::newRow("one birth date") << "20130101"
                                    << "20130101" << true << 1 << QStringList{"Lukas Müller 5a 20130101"}
                                    << QStringList{"Lukas Müller 5a 20130101"}
                                    << QStringLiteral(
                                           "Name doppelt in der Datei (XX, keine zweite Person): Zeile 3 "
                                           "(wie 2)")
                                    << QStringLiteral(
                                           "1 SuS importiert: 1 neu angelegt. 1 Zeile derselben Person wie "
                                           "eine frühere Zeile zugeordnet. Eingetragen in „5a Import“ (neu): "
                                           "1, „7c Import“ (neu): 1.");
    // Nothing tells: the second row waits for the teacher.
    const QString waits =
        QStringLiteral("Zeile 3 Lukas Müller (7c, ohne Geburtsdatum): gleicher Name wie Zeile 2, "
                       "ein Geburtsdatum fehlt");
    // The date of the 7c row is missing in both cases, that of the 5a row in one of them. The
    // first row is imported either way, because at that point nobody else has the name. Its
    // expected text ends in a space if the date is empty, just as pupilsOf() builds it.
    for (const QString& birth5a : {QStringLiteral("20130101"), QString()})
        QTest::newRow(birth5a.isEmpty() ? "no birth date" : "a birth date missing")
            << birth5a << QString() << true << 1 << QStringList{QStringLiteral("Lukas Müller 5a ") + birth5a}
            << QStringList()
            << QStringLiteral("Nicht automatisch zu entscheiden (XX, bitte anklicken): ") + waits
            << QStringLiteral(
                   "1 SuS importiert: 1 neu angelegt. Eingetragen in „5a Import“ (neu): 1. 1 Zeile wartet "
                   "auf Ihre Entscheidung (anklicken): ") +
                   waits + QLatin1Char('.');
}

void TestSusImportFenster::rowsOfOneNameAreOnePupilOnlyWithOneBirthDate()
{
    QFETCH(QString, birth5a);
    QFETCH(QString, birth7c);
    QFETCH(bool, decideConflicts);
    QFETCH(int, persons);
    QFETCH(QStringList, in5a);
    QFETCH(QStringList, in7c);
    QFETCH(QString, notice);
    // Hides the method of this name inside the test, hence this->report() below.
    QFETCH(QString, report);
    QVERIFY(f->read({lukas("5a", birth5a), lukas("7c", birth7c)}));
    auto w = window();
    const QString notices = w->findChild<QLabel*>("rejectedLabel")->text();
    importAll(*w, decideConflicts);
    QCOMPARE(f->model().getAllPersonIds().size(), persons);
    QCOMPARE(pupilsOf(QStringLiteral("5a Import")), in5a);
    QCOMPARE(pupilsOf(QStringLiteral("7c Import")), in7c);
    QCOMPARE(this->report(*w), report);
    // An empty 7c list stands for the waiting cases, in which the second row is still in the
    // table. Otherwise both rows have been worked off.
    QCOMPARE(f->importModel.rowCount(), in7c.isEmpty() ? 1 : 0);
    if (in7c.isEmpty()) {
        // Never decided automatically: unchosen, not to be chosen, until the teacher decides.
        QCOMPARE(f->importModel.text(0, ImportModel::ColStatus), QStringLiteral("XX"));
        // Without this flag neither "choose all" nor a selection by hand can bring the row into an
        // import.
        QVERIFY(!(f->importModel.flags(f->importModel.index(0, 1)) & Qt::ItemIsSelectable));
    }
    // What the window said before the import.
    QVERIFY2(notices.split(QLatin1Char('\n')).contains(notice), qPrintable(notices));
}

// In the first column "-" means that nobody is stored beforehand, while an empty text means a
// stored person without a birth date. The second column has one file row per entry. In all these
// cases the row may well be the person who is already there.
void TestSusImportFenster::aRealDuplicateStaysRefused_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("births");
    QTest::addColumn<int>("persons");
    QTest::newRow("the pupil of an earlier row") << "-" << QStringList{"20130101", "20130101"} << 1;
    QTest::newRow("a person of the store without birth date") << "" << QStringList{"20110909"} << 1;
    QTest::newRow("a person of the store of that birth date") << "20110909" << QStringList{"20110909"} << 1;
    // Nothing tells them apart: the row may be the stored child, whose birth date the office left out.
    QTest::newRow("a person of the store with birth date, the row without")
        << "20110909" << QStringList{""} << 1;
}

// A teacher who tries to save such a row as a new person is refused. The number of persons stays
// the same after the first import, after the refusal and after another import.
void TestSusImportFenster::aRealDuplicateStaysRefused()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, births);
    QFETCH(int, persons);
    if (stored != QLatin1String("-"))
        f->person("Lukas", "Müller", {{"Klasse", "7c"}, {"Geburtstag", stored}});
    QList<Pupil> pupils;
    for (const QString& birth : births)
        pupils.append(lukas("7c", birth));
    QVERIFY(f->read(pupils));
    auto w = window();
    importAll(*w, false);
    QCOMPARE(f->model().getAllPersonIds().size(), persons);
    QStringList boxes;
    takeOverAsNewPerson(*w, births.size() + 1, boxes);
    QCOMPARE(boxes, QStringList{"Speichern nicht möglich"});
    // The refusal leaves the row undecided as before, so the import that follows passes over it.
    QCOMPARE(f->importModel.status(0), ImportModel::ExactMatch);
    importAll(*w, false);
    QCOMPARE(f->model().getAllPersonIds().size(), persons);
}

void TestSusImportFenster::aWaitingNamesakeBecomesAPersonOfItsOwn()
{
    QVERIFY(f->read({lukas("5a", "20130101"), lukas("7c", QString()), lukas("5a", "20130101")}));
    auto w = window();
    importAll(*w, true);
    MyModel& m = f->model();
    QCOMPARE(m.getAllPersonIds().size(), 1);
    QCOMPARE(f->importModel.rowCount(), 1);

    // The teacher decides: another child. The name is the namesake's, made from row 2.
    QStringList boxes;
    takeOverAsNewPerson(*w, 3, boxes);
    QCOMPARE(boxes, QStringList());
    // Accepted by the dialog, the row counts as checked and can be chosen. The person itself is
    // created by the next import, not by the dialog.
    QCOMPARE(f->importModel.status(0), ImportModel::Checked);
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), 2);
    QCOMPARE(pupilsOf(QStringLiteral("5a Import")), QStringList{"Lukas Müller 5a 20130101"});
    QCOMPARE(pupilsOf(QStringLiteral("7c Import")), QStringList{"Lukas Müller 7c "});
    QCOMPARE(report(*w),
             QStringLiteral("1 SuS importiert: 1 neu angelegt. Eingetragen in „7c Import“ (neu): 1. "
                            "Gleicher Name wie eine andere Person: Lukas Müller (7c, ohne "
                            "Geburtsdatum)."));
}

// The stored Lukas has the birth date of the 5a row, so that row is his. The 7c row has another
// date and must not be taken for him just because the name fits. It is not made a new person on
// its own either but waits for the teacher.
void TestSusImportFenster::aPersonOfTheStoreIsTheNamesakeOfItsBirthDate()
{
    const QString known = f->person("Lukas", "Müller", {{"Klasse", "5a"}, {"Geburtstag", "20130101"}});
    QVERIFY(f->read({lukas("5a", "20130101"), lukas("7c", "20110909")}));
    auto w = window();
    importAll(*w, true);
    MyModel& m = f->model();
    // The child of 5a is the person of the store; the other one is not taken for it.
    QCOMPARE(m.getAllPersonIds(), QStringList{known});
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false), QStringList{known});
    // A waiting row does not cause a course to be made for its class.
    QVERIFY(!m.getKurse().contains(QStringLiteral("7c Import")));
    QCOMPARE(report(*w),
             QStringLiteral("1 SuS importiert: 1 schon vorhanden und unverändert. Eingetragen in „5a "
                            "Import“ (neu): 1. 1 Zeile wartet auf Ihre Entscheidung (anklicken): Zeile 3 "
                            "Lukas Müller (7c, geb. 09.09.2011): gleicher Name wie eine vorhandene Person "
                            "mit anderem oder ohne Geburtsdatum, und die Datei nennt mehrere SuS dieses "
                            "Namens."));

    // A person of its own: the birth dates tell the two apart.
    QStringList boxes;
    // Accepted here, unlike in aRealDuplicateStaysRefused(), because both birth dates are known
    // and differ.
    takeOverAsNewPerson(*w, 3, boxes);
    QCOMPARE(boxes, QStringList());
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), 2);
    QCOMPARE(pupilsOf(QStringLiteral("7c Import")), QStringList{"Lukas Müller 7c 20110909"});
    // The stored child is untouched by the row of its namesake.
    QCOMPARE(m.getPersonValue(known, QStringLiteral("Klasse")), QStringLiteral("5a"));
}

// Names with code units that stand for no character, namely noncharacters and halves of a
// surrogate pair without the other half. The last case is the counterpart: its first character
// lies outside the basic plane and is a proper pair in UTF-16, which has to survive as it is.
void TestSusImportFenster::aNameIsFoundAgainAfterSaving_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("nachname");
    QTest::newRow("U+FFFE") << QStringLiteral("Karl") << QStringLiteral("Ko") + QChar(0xFFFE) + QStringLiteral("ch");
    QTest::newRow("U+FFFF") << QStringLiteral("Ka") + QChar(0xFFFF) + QStringLiteral("rl") << QStringLiteral("Koch");
    QTest::newRow("high surrogate alone") << QStringLiteral("Karl") << QStringLiteral("Koch") + QChar(0xD83D);
    QTest::newRow("low surrogate alone") << QChar(0xDE00) + QStringLiteral("Karl") << QStringLiteral("Koch");
    QTest::newRow("a pair") << QStringLiteral("Yui") << QStringLiteral("𠮷田");
}

// If saving altered a name that the table had shown differently, the next import of the same file
// would miss the stored person and create a second one. The test therefore imports, saves, reloads
// and reads the same file again.
void TestSusImportFenster::aNameIsFoundAgainAfterSaving()
{
    QFETCH(QString, vorname);
    QFETCH(QString, nachname);
    const QList<Pupil> pupils{Pupil{nachname, vorname, "5a"}};
    // UTF-16 can carry half a surrogate pair as a plain code unit, whereas UTF-8 has no valid form
    // for it.
    QVERIFY(f->read(pupils, "UTF-16LE"));
    // The name is taken from the table and not from the test data, since reading may already have
    // replaced such characters. What matters is that store and table agree.
    const QString shown = f->importModel.text(0, ImportModel::ColVorname) + QLatin1Char(' ') +
                          f->importModel.text(0, ImportModel::ColNachname);
    importAll(*window(), false);
    QCOMPARE(f->model().getAllPersonIds().size(), 1);

    // Saved and read again, as at the next start.
    QVERIFY(tafeltest::readBytes(f->model(), written(f->model())));
    const QString id = f->model().getAllPersonIds().value(0);
    QCOMPARE(f->model().getName(id), shown);

    f->importModel.clear();
    QVERIFY(f->read(pupils, "UTF-16LE"));
    // The match is there as soon as the file is read, before a window exists. If the name had
    // changed on the way through the saved file, the row would not find this person.
    QCOMPARE(f->importModel.status(0), ImportModel::ExactMatch);
    QCOMPARE(f->importModel.personId(0), id);
    importAll(*window(), false);
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
}

// One stored person has the name, but with another known birth date. A single match is therefore
// not enough to decide automatically: even with the box ticked the row waits, and nothing is
// imported until the teacher has spoken.
void TestSusImportFenster::aStoredPupilOfAnotherBirthDateWaitsForTheTeacher()
{
    const QString stored = f->person("Lukas", "Müller", {{"Klasse", "9b"}, {"Geburtstag", "20090303"}});
    QVERIFY(f->read({lukas("5a", "20130101")}));
    auto w = window();
    QCOMPARE(
        w->findChild<QLabel*>("rejectedLabel")->text(),
        QStringLiteral("Nicht automatisch zu entscheiden (XX, bitte anklicken): Zeile 2 Lukas Müller (5a, "
                       "geb. 01.01.2013): gleicher Name wie eine vorhandene Person mit anderem "
                       "Geburtsdatum"));
    importAll(*w, true);
    MyModel& m = f->model();
    // Not taken for the row: nothing to import, nobody enrolled.
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("0 SuS importieren"));
    // No row could be chosen, so no import took place and the window has nothing to report.
    QCOMPARE(report(*w), QStringLiteral("(kein Bericht)"));
    QCOMPARE(m.getAllPersonIds(), QStringList{stored});
    QVERIFY(m.getKurse().isEmpty());
    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(f->importModel.text(0, ImportModel::ColStatus), QStringLiteral("XX"));
    QVERIFY(
        !(f->importModel.flags(f->importModel.index(0, ImportModel::ColNachname)) & Qt::ItemIsSelectable));

    // The teacher decides: another child, a person of its own.
    QStringList boxes;
    takeOverAsNewPerson(*w, 2, boxes);
    QCOMPARE(boxes, QStringList());
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), 2);
    QCOMPARE(pupilsOf(QStringLiteral("5a Import")), QStringList{"Lukas Müller 5a 20130101"});
    QCOMPARE(m.getPersonValue(stored, QStringLiteral("Klasse")), QStringLiteral("9b"));
    // Nor was the stored pupil of 9b put into a course on account of the name.
    QCOMPARE(m.getKurseOfPerson(stored), QStringList());
}

// The stored pupil is taken for the row unless both birth dates are readable and differ. A date
// that is missing or cannot be read, on either side, proves nothing. The expected members show the
// stored class and date, 9b and not 5a, because a kept person takes over nothing from the row.
void TestSusImportFenster::aStoredPupilIsTakenOnlyWithoutTwoBirthDates_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("in5a");

    const QString kept =
        QStringLiteral("2 SuS importiert: 1 neu angelegt, 1 schon vorhanden und unverändert. "
                       "Eingetragen in „5a Import“ (neu): 2.");
    QTest::newRow("other birth date")
        << "20090303"
        << "20130101"
        << QStringLiteral("1 SuS importiert: 1 neu angelegt. Eingetragen in „5a Import“ (neu): 1. 1 Zeile "
                          "wartet auf Ihre Entscheidung (anklicken): Zeile 2 Lukas Müller (5a, geb. "
                          "01.01.2013): gleicher Name wie eine vorhandene Person mit anderem Geburtsdatum.")
        << QStringList{"Carla Neu 5a 20131224"};
    // The same known birth date, or one of the two unknown: the person of the store.
    QTest::newRow("same birth date") << "20130101"
                                     << "20130101" << kept
                                     << QStringList{"Lukas Müller 9b 20130101", "Carla Neu 5a 20131224"};
    QTest::newRow("the row without birth date")
        << "20090303"
        << "" << kept << QStringList{"Lukas Müller 9b 20090303", "Carla Neu 5a 20131224"};
    QTest::newRow("the stored pupil without birth date")
        << ""
        << "20130101" << kept << QStringList{"Lukas Müller 9b ", "Carla Neu 5a 20131224"};
    // The month would be 13 and the day 40, so this text counts as no birth date although it has
    // eight digits. It is kept in the store as it stands.
    QTest::newRow("a stored birth date that is no date")
        << "20091340"
        << "20130101" << kept << QStringList{"Lukas Müller 9b 20091340", "Carla Neu 5a 20131224"};
    // A birth date the import cannot read is none either: nothing tells the two apart.
    QTest::newRow("the stored pupil without birth date, the row's unreadable")
        << ""
        << "2013-01-01" << kept << QStringList{"Lukas Müller 9b ", "Carla Neu 5a 20131224"};
    QTest::newRow("a stored birth date that is no date, the row's unreadable")
        << "20091340"
        << "2013-01-01" << kept << QStringList{"Lukas Müller 9b 20091340", "Carla Neu 5a 20131224"};
}

void TestSusImportFenster::aStoredPupilIsTakenOnlyWithoutTwoBirthDates()
{
    QFETCH(QString, stored);
    QFETCH(QString, birth);
    QFETCH(QString, report);
    QFETCH(QStringList, in5a);
    f->person("Lukas", "Müller", {{"Klasse", "9b"}, {"Geburtstag", stored}});
    // Carla is in the file so that every case has something to import. Without her the waiting
    // case would end without a report, as in the test before.
    QVERIFY(f->read({lukas("5a", birth), carla()}));
    auto w = window();
    importAll(*w, true);
    QCOMPARE(this->report(*w), report);
    QCOMPARE(pupilsOf(QStringLiteral("5a Import")), in5a);
    // Two in every case: the stored Lukas and the new Carla. A waiting row must not add a third.
    QCOMPARE(f->model().getAllPersonIds().size(), 2);
}

// Carla's two rows make the number of rows differ from the number of pupils. The report has to
// count her once and mention the extra row separately: four rows are three pupils, and with Eva
// five rows are four.
void TestSusImportFenster::aReImportCountsPupilsNotRows_data()
{
    QTest::addColumn<bool>("newPupil");
    QTest::addColumn<QString>("report");
    QTest::newRow("the same file") << false
                                   << QStringLiteral(
                                          "Nichts geändert: alle 3 SuS sind schon in der Datenbank und "
                                          "in ihrem Kurs. 1 Zeile derselben Person wie eine frühere "
                                          "Zeile zugeordnet.");
    QTest::newRow("and a new pupil")
        << true
        << QStringLiteral("4 SuS importiert: 1 neu angelegt, 3 schon vorhanden und unverändert. 1 Zeile "
                          "derselben Person wie eine frühere Zeile zugeordnet. Eingetragen in „5a Import2“ "
                          "(neu): 1. Schon in ihrem Kurs: 3.");
}

void TestSusImportFenster::aReImportCountsPupilsNotRows()
{
    QFETCH(bool, newPupil);
    QFETCH(QString, report);
    // Carla in two groups: four rows, three pupils.
    Pupil again = carla();
    again.klasse = "5b";
    QList<Pupil> pupils{carla(), again, dora(), Pupil{"Schulz", "Ben", "5b"}};
    QVERIFY(f->read(pupils));
    auto first = window();
    importAll(*first, true);
    // The course numbers count memberships, so they may add up to more than the pupils: Carla and
    // Dora in 5a, Carla and Ben in 5b, four entries for three pupils.
    QCOMPARE(
        this->report(*first),
        QStringLiteral("3 SuS importiert: 3 neu angelegt. 1 Zeile derselben Person wie eine frühere Zeile "
                       "zugeordnet. Eingetragen in „5a Import“ (neu): 2, „5b Import“ (neu): 2."));
    QCOMPARE(f->model().getAllPersonIds().size(), 3);

    // Eva joins at the end, so that the lines of the other pupils stay the same as in the first
    // file.
    if (newPupil)
        pupils.append(Pupil{"Neu", "Eva", "5a"});
    readAgain(pupils);
    auto w = window();
    importAll(*w, true);
    QCOMPARE(this->report(*w), report);
    QCOMPARE(f->model().getAllPersonIds().size(), newPupil ? 4 : 3);
    QCOMPARE(f->importModel.rowCount(), 0);
}

// In both cases a row without a birth date waits beside a person who has one. Whether the teacher
// may make it a new person depends on where that person came from: created by this import from
// another row, or in the store beforehand.
void TestSusImportFenster::aWaitingNamesakeOfACreatedPersonBecomesAPersonOfItsOwn_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("persons");
    // Made by this import from the other row: the teacher may call the waiting row another child.
    QTest::newRow("the namesake made from the first row") << false << QStringList() << 2;
    // Kept from the store, which knows its birth date: the waiting row may be that child.
    QTest::newRow("the namesake kept from the store") << true << QStringList{"Speichern nicht möglich"} << 1;
}

void TestSusImportFenster::aWaitingNamesakeOfACreatedPersonBecomesAPersonOfItsOwn()
{
    QFETCH(bool, stored);
    QFETCH(QStringList, boxes);
    QFETCH(int, persons);
    if (stored)
        f->person("Lukas", "Müller", {{"Klasse", "5a"}, {"Geburtstag", "20130101"}});
    QVERIFY(f->read({lukas("5a", "20130101"), lukas("7c", QString())}));
    auto w = window();
    importAll(*w, true);
    MyModel& m = f->model();
    QCOMPARE(m.getAllPersonIds().size(), 1);
    QCOMPARE(pupilsOf(QStringLiteral("5a Import")), QStringList{"Lukas Müller 5a 20130101"});
    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(f->importModel.text(0, ImportModel::ColStatus), QStringLiteral("XX"));

    QStringList shown;
    takeOverAsNewPerson(*w, 3, shown);
    QCOMPARE(shown, boxes);
    // After a refusal the row cannot be chosen, so this run changes nothing and 7c stays without
    // members.
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), persons);
    QCOMPARE(pupilsOf(QStringLiteral("7c Import")),
             persons == 2 ? QStringList{"Lukas Müller 7c "} : QStringList());
}

int TestSusImportFenster::rowOfLine(int line) const
{
    for (int r = 0; r < f->importModel.rowCount(); ++r)
        if (f->importModel.line(r) == line)
            return r;
    return -1;
}

QString TestSusImportFenster::shown(SusImportFenster& w, int line, int column) const
{
    const int row = rowOfLine(line);
    if (row < 0)
        return QStringLiteral("(keine Zeile)");
    // Read through the proxy, as the table does. A row that the class filter hides maps to an
    // invalid index and gives an empty text.
    return w.proxy()->mapFromSource(f->importModel.index(row, column)).data().toString();
}

// Sends a real mouse click, unlike the tests that emit clicked() themselves. The selection
// therefore changes as it does for a teacher, which the count on the import button depends on.
void TestSusImportFenster::clickRow(SusImportFenster& w, int line)
{
    const int row = rowOfLine(line);
    QVERIFY(row >= 0);
    // Cells get a usable position once the window is laid out on the screen. A window that is
    // already shown is left as it is.
    if (!w.isVisible()) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    QTableView* table = w.tableView();
    const QModelIndex cell = w.proxy()->mapFromSource(f->importModel.index(row, ImportModel::ColNachname));
    // The row has to be scrolled into view first, as visualRect() gives its place within the
    // viewport and a click outside it would miss. For the same reason the click goes to the
    // viewport and not to the table.
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    // Flick scrolling hands a click on as a press and a release of its own, posted.
    QCoreApplication::sendPostedEvents(table->viewport());
}

// The counterpart of takeOverAsNewPerson() for a row that is merged into a stored person. The
// caller's steps run inside the open dialog, after which the merged data is saved. The id returned
// lets the test check that the dialog had the expected person in front of it.
QString TestSusImportFenster::mergeRow(SusImportFenster& w, int line,
                                       const std::function<void(MergePersonsDialog&)>& steps)
{
    int dialogs = 0;
    QString shownPerson;
    ImportFenster::MergeSeam::set([&](const ImportFenster::MergeRequest& request) {
        ++dialogs;
        MergePersonsDialog dialog(request.row, request.kurs, &f->model(), nullptr, nullptr, nullptr,
                                  request.importModel, &f->anchor);
        // Noted before the steps run, because the dialog is gone when the handler returns.
        shownPerson = dialog.getPersonId();
        steps(dialog);
        QTest::mouseClick(dialog.form()->saveMergedButton, Qt::LeftButton);
        return 0;
    });
    clickRow(w, line);
    // Taken out before returning, as the handler refers to local variables of this method and to
    // the caller's steps.
    ImportFenster::MergeSeam::set(tafeltest::unexpectedDialog<ImportFenster::MergeSeam>);
    // The text cannot be mistaken for an id, so a comparison with the expected person fails and
    // shows how many dialogs came up.
    if (dialogs != 1)
        return QStringLiteral("(%1 Dialoge)").arg(dialogs);
    return shownPerson;
}

// Two unreadable dates and two readable ones in different forms. An unreadable date is shown as
// the file has it and is named in a notice of its own. A readable one is shown as day, month and
// year, so that "20130101" and "1.1.2013" both appear as "01.01.2013". In all four cases the row
// waits, but for a different reason.
void TestSusImportFenster::anUnreadableBirthDateDecidesNothing_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");  // how the windows name the pupil of the row
    QTest::addColumn<QString>("reason"); // why the row waits
    QTest::addColumn<QString>("notice"); // what the window says of the file's birth dates
    // Ends in a line break because the line about the waiting row follows it in the same label.
    // The readable cases have an empty text here, and the label then begins with that line.
    const QString unreadable =
        QStringLiteral("Geburtsdatum nicht lesbar und daher nicht übernommen (lesbar sind Daten wie 24.12.2013 "
                       "oder 20131224): Zeile 2 Lukas Müller: „%1“\n");
    const QString cannotBeRead =
        QStringLiteral("gleicher Name wie eine vorhandene Person mit Geburtsdatum, Geburtsdatum „%1“ nicht lesbar");
    const QString other = QStringLiteral("gleicher Name wie eine vorhandene Person mit anderem Geburtsdatum");
    QTest::newRow("yyyy-MM-dd") << "2013-01-01"
                                << "2013-01-01"
                                << "5a, Geburtsdatum nicht lesbar" << cannotBeRead.arg("2013-01-01")
                                << unreadable.arg("2013-01-01");
    // Eight digits are not enough: there is no 30 February, so this counts as unreadable as well.
    QTest::newRow("yyyyMMdd, no such day") << "20130230"
                                           << "20130230"
                                           << "5a, Geburtsdatum nicht lesbar" << cannotBeRead.arg("20130230")
                                           << unreadable.arg("20130230");
    // The forms the import reads: another child of the name.
    QTest::newRow("yyyyMMdd, another day") << "20130101"
                                           << "01.01.2013"
                                           << "5a, geb. 01.01.2013" << other << "";
    QTest::newRow("d.M.yyyy, another day") << "1.1.2013"
                                           << "01.01.2013"
                                           << "5a, geb. 01.01.2013" << other << "";
}

// The store knows Lukas Müller of 9b; the file names a Lukas Müller of 5a whose birth date is no
// date or another one. Nothing the import can read says it is the same child.
void TestSusImportFenster::anUnreadableBirthDateDecidesNothing()
{
    QFETCH(QString, birth);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    QFETCH(QString, reason);
    QFETCH(QString, notice);
    const QString stored = f->person("Lukas", "Müller", {{"Klasse", "9b"}, {"Geburtstag", "20090303"}});
    QVERIFY(f->read({lukas("5a", birth), carla()}));
    auto w = window();
    // The row as the file has it, waiting, and the window says why.
    QCOMPARE(this->shown(*w, 2, ImportModel::ColGeburtstag), shown);
    QCOMPARE(this->shown(*w, 2, ImportModel::ColStatus), QStringLiteral("XX"));
    // The same wording is expected in the notice before the import and, with a full stop added, in
    // the report afterwards.
    const QString waiting = QStringLiteral("Zeile 2 Lukas Müller (") + label + QStringLiteral("): ") + reason;
    QCOMPARE(w->findChild<QLabel*>("rejectedLabel")->text(),
             notice + QStringLiteral("Nicht automatisch zu entscheiden (XX, bitte anklicken): ") + waiting);

    importAll(*w, true);
    MyModel& m = f->model();
    QCOMPARE(report(*w), QStringLiteral("1 SuS importiert: 1 neu angelegt. Eingetragen in „5a Import“ (neu): 1. "
                                        "1 Zeile wartet auf Ihre Entscheidung (anklicken): ") +
                             waiting + QLatin1Char('.'));
    // Only Carla came in; the pupil of 9b is neither changed nor enrolled, and nobody has that date.
    QCOMPARE(pupilsOf(QStringLiteral("5a Import")), QStringList{"Carla Neu 5a 20131224"});
    QCOMPARE(m.getAllPersonIds().size(), 2);
    QCOMPARE(m.getPersonValue(stored, QStringLiteral("Klasse")), QStringLiteral("9b"));
    QCOMPARE(m.getPersonValue(stored, QStringLiteral("Geburtstag")), QStringLiteral("20090303"));
    QCOMPARE(m.getKurseOfPerson(stored), QStringList());
    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(this->shown(*w, 2, ImportModel::ColStatus), QStringLiteral("XX"));
    QCOMPARE(this->shown(*w, 2, ImportModel::ColGeburtstag), shown);
    QVERIFY(
        !(f->importModel.flags(f->importModel.index(0, ImportModel::ColNachname)) & Qt::ItemIsSelectable));
}

// A new pupil: the row is imported, its text that is no date is nobody's birth date.
void TestSusImportFenster::anUnreadableBirthDateBecomesNobodysBirthDate()
{
    // Carla with a date in a form that the import does not read. Nobody of her name is stored, so
    // there is no one she could be confused with.
    Pupil neu = carla();
    neu.geburtsdatum = "2013-12-24";
    QVERIFY(f->read({neu}));
    auto w = window();
    QCOMPARE(shown(*w, 2, ImportModel::ColGeburtstag), QStringLiteral("2013-12-24"));
    // An unreadable date alone does not hold a row back. It matters for the decision only if
    // somebody of the same name exists.
    QCOMPARE(shown(*w, 2, ImportModel::ColStatus), QStringLiteral("ok"));
    QCOMPARE(w->findChild<QLabel*>("rejectedLabel")->text(),
             QStringLiteral("Geburtsdatum nicht lesbar und daher nicht übernommen (lesbar sind Daten wie "
                            "24.12.2013 oder 20131224): Zeile 2 Carla Neu: „2013-12-24“"));
    importAll(*w, false);
    MyModel& m = f->model();
    const QString id = m.getPersonIdByName(QStringLiteral("Carla Neu"));
    QVERIFY(id != QLatin1String("-1"));
    // The field stays empty. The unreadable text is not stored, while the rest of the row, such as
    // the class, is taken over.
    QCOMPARE(m.getPersonValue(id, QStringLiteral("Geburtstag")), QString());
    QCOMPARE(m.getPersonValue(id, QStringLiteral("Klasse")), QStringLiteral("5a"));
    QCOMPARE(f->importModel.rowCount(), 0);
}

// Lukas is in the store and twice in the file (two groups). The teacher takes the second row's
// data over into the stored pupil in the merge dialog and lets the first row be kept.
void TestSusImportFenster::aPupilKeptInOneRowAndUpdatedInAnotherCountsOnceAsUpdated()
{
    const QString stored = f->person("Lukas", "Müller",
                                     {{"Klasse", "7c"}, {"Geburtstag", "20130101"}, {"Email", "alt@example.org"}});
    // Class and birth date equal those of the stored person, so the new address is the change that
    // shows whether the update took place.
    Pupil again = lukas("7c", "20130101");
    again.email = "neu@example.org";
    QVERIFY(f->read({lukas("5a", "20130101"), again}));
    auto w = window();
    // The dialog has to open on the stored Lukas and not on a person made up for the row.
    QCOMPARE(mergeRow(*w, 3,
                      [](MergePersonsDialog& dialog) {
                          QTest::mouseClick(dialog.form()->allesCopyButton, Qt::LeftButton);
                      }),
             stored);
    QCOMPARE(f->importModel.status(rowOfLine(3)), ImportModel::UpdateId);

    importAll(*w, true);
    // Both rows belong to one person, once kept and once updated. The update is what counts, so
    // the report says one updated pupil and does not list him as unchanged too. Both rows still
    // bring him into their course.
    QCOMPARE(report(*w), QStringLiteral("1 SuS importiert: 1 aktualisiert. 1 Zeile derselben Person wie eine "
                                        "frühere Zeile zugeordnet. Eingetragen in „5a Import“ (neu): 1, "
                                        "„7c Import“ (neu): 1."));
    MyModel& m = f->model();
    QCOMPARE(m.getAllPersonIds(), QStringList{stored});
    QCOMPARE(m.getPersonValue(stored, QStringLiteral("Email")), QStringLiteral("neu@example.org"));
    QCOMPARE(m.getKurseOfPerson(stored), (QStringList{"5a Import", "7c Import"}));
    QCOMPARE(f->importModel.rowCount(), 0);
}

// A stored birth date gives way only to one that the import can read. An unreadable, impossible or
// empty date in the file leaves it as it was, even if the stored text is no date either.
void TestSusImportFenster::aMergeTakesOverOnlyABirthDateTheImportReads_data()
{
    QTest::addColumn<QString>("stored"); // the person's "Geburtstag"
    QTest::addColumn<QString>("birth");  // the file's "Geburtsdatum"
    QTest::addColumn<QString>("button"); // the "<-" the teacher clicks
    QTest::addColumn<QString>("shown");  // the person's birth date in the dialog after the click
    QTest::addColumn<QString>("saved");  // the person's "Geburtstag" in the saved main data
    // Each case with the "<-" of the class and birth date line and with the one of everything.
    const auto add = [](const char* name, const QString& stored, const QString& birth, const QString& shown,
                        const QString& saved) {
        // Each case becomes two table rows, one per button. The prefix tells them apart in the
        // test output.
        for (const char* button : {"klGebCopyButton", "allesCopyButton"}) {
            const QByteArray row = (qstrcmp(button, "klGebCopyButton") == 0 ? QByteArray("Kl./Geb. <-, ")
                                                                            : QByteArray("Alles <-, ")) +
                                   name;
            QTest::newRow(row.constData())
                << stored << birth << QString::fromLatin1(button) << shown << saved;
        }
    };
    // Shown and saved have different forms: the dialog has "08.08.2012" where the main data has
    // "20120808".
    add("unreadable", "20120808", "2013-01-01", "08.08.2012", "20120808");
    add("no such day", "20120808", "20130230", "08.08.2012", "20120808");
    add("empty", "20120808", "", "08.08.2012", "20120808");
    // The one case in which the file's date replaces the stored one, in the dialog as well as in
    // the saved data.
    add("readable", "20120808", "20130101", "01.01.2013", "20130101");
    // The dialog cannot show the stored text either: it is the teacher's, and stays.
    add("unreadable, and so is the stored one", "20121340", "2013-01-01", " ", "20121340");
}

// Finn Düsterhoff of 5b is in the store; the file names him in 6b. The teacher clicks his row
// and, in the merge dialog, takes over the class and birth date line, or everything, from the
// file: only a birth date the import reads replaces his.
void TestSusImportFenster::aMergeTakesOverOnlyABirthDateTheImportReads()
{
    QFETCH(QString, stored);
    QFETCH(QString, birth);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    const QString finn = f->person("Finn", "Düsterhoff", {{"Klasse", "5b"}, {"Geburtstag", stored}});
    // The class differs from the stored 5b, so it can be seen that the click took over something
    // even where the birth date has to stay.
    Pupil row{"Düsterhoff", "Finn", "6b"};
    row.geburtsdatum = birth;
    QVERIFY(f->read({row}));
    auto w = window();
    QString klasse;
    QString dateShown;
    QCOMPARE(mergeRow(*w, 2,
                      [&](MergePersonsDialog& dialog) {
                          // Looked up by its object name, since the button comes from the data
                          // table.
                          auto* copy = dialog.findChild<QPushButton*>(button);
                          QVERIFY(copy);
                          QCOMPARE(copy->text(), QStringLiteral("<-"));
                          QTest::mouseClick(copy, Qt::LeftButton);
                          // Copied into variables of the test while the dialog still exists,
                          // because it is destroyed before mergeRow() returns.
                          klasse = dialog.form()->klasseALineEdit->text();
                          dateShown = dialog.form()->geburtstagADateEdit->text();
                      }),
             finn);
    // The class came over with the click; the birth date shows what the import will write.
    QCOMPARE(klasse, QStringLiteral("6b"));
    QCOMPARE(dateShown, shown);
    QCOMPARE(this->shown(*w, 2, ImportModel::ColStatus), QStringLiteral("ok"));

    // No automatic decision is needed, as the row was already settled in the dialog.
    importAll(*w, false);
    QCOMPARE(report(*w),
             QStringLiteral("1 SuS importiert: 1 aktualisiert. Eingetragen in „6b Import“ (neu): 1."));
    MyModel& m = f->model();
    // The store is written and read back, so the checks below apply to what ends up in the file
    // and not merely to what is in memory.
    QVERIFY(tafeltest::readBytes(m, written(m)));
    QCOMPARE(m.getAllPersonIds(), QStringList{finn});
    QCOMPARE(m.getPersonValue(finn, QStringLiteral("Klasse")), QStringLiteral("6b"));
    QCOMPARE(m.getPersonValue(finn, QStringLiteral("Geburtstag")), saved);
}

// Carla is chosen; the teacher decides Finn's row in the merge dialog and chooses all: the button
// names the two pupils that the import then takes.
void TestSusImportFenster::theImportButtonCountsARowDecidedInTheMergeDialog()
{
    const QString finn = f->person("Finn", "Düsterhoff", {{"Klasse", "6b"}, {"Geburtstag", "20120808"}});
    Pupil row{"Düsterhoff", "Finn", "6b"};
    // The unreadable date keeps the row from being decided automatically, so it needs the merge
    // dialog. At the end it also shows that the stored date is left alone.
    row.geburtsdatum = "2013-01-01";
    QVERIFY(f->read({row, carla()}));
    auto w = window();
    auto* importButton = w->findChild<QPushButton*>("importButton");
    auto* chooseAll = w->findChild<QPushButton*>("chooseAllButton");
    auto* kurse = w->findChild<QLabel*>("kursZahlLabel");
    // Finn's row is undecided and is passed over, so only Carla is counted.
    QTest::mouseClick(chooseAll, Qt::LeftButton);
    QCOMPARE(importButton->text(), QStringLiteral("1 SuS importieren"));

    QCOMPARE(mergeRow(*w, 2,
                      [](MergePersonsDialog& dialog) {
                          QTest::mouseClick(dialog.form()->allesCopyButton, Qt::LeftButton);
                      }),
             finn);
    // The click on the row chose it: decided, it is one of the two to import.
    QCOMPARE(w->tableView()->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(importButton->text(), QStringLiteral("2 SuS importieren"));
    QCOMPARE(kurse->text(), QStringLiteral("(in 2 Kurse)"));
    // Choosing all again must not change the number, as both rows are already chosen.
    QTest::mouseClick(chooseAll, Qt::LeftButton);
    QCOMPARE(importButton->text(), QStringLiteral("2 SuS importieren"));

    QTest::mouseClick(importButton, Qt::LeftButton);
    // The button counts new and updated pupils together, and the report splits the same two. The
    // courses come in the order of the file, Finn's 6b before Carla's 5a.
    QCOMPARE(report(*w), QStringLiteral("2 SuS importiert: 1 neu angelegt, 1 aktualisiert. Eingetragen in "
                                        "„6b Import“ (neu): 1, „5a Import“ (neu): 1."));
    QCOMPARE(f->model().getPersonValue(finn, QStringLiteral("Geburtstag")), QStringLiteral("20120808"));
}

// The include after this line is needed because a class with Q_OBJECT is defined in a source file
// and not in a header. Without the generated code the program would not link.
TAFEL_TEST_MAIN(TestSusImportFenster)
#include "tst_susimportfenster.moc"
