/*
 * Drives the import window for one course from rows read into an import model up to the people
 * enrolled and the result text shown. For each test init() builds a new fixture with the course,
 * and window() opens a window on that fixture's models. Most tests then follow one path: read
 * pupils, choose all rows, press the import button, and compare the course members or the label.
 * Recorders stand in for the merge dialog and for the window's own run, so that the tests can look
 * at what would be handed over.
 */
#include "import/ImportFixture.h"
#include "support/TestSupport.h"

#include "import/DateiImportFenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

using tafeltest::ImportFixture;
using tafeltest::Pupil;

class TestDateiImportFenster : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyImportedPupilJoinsTheCourse();
    void theMergeDialogGetsTheCourse();
    void runGoesThroughItsSeam();
    void theWindowSaysWhoJoinedTheCourse();
    void twoPupilsOfOneNameJoinTheCourseAsTwo();
    void aPupilInTwoRowsIsCountedOnce();

private:
    std::unique_ptr<DateiImportFenster> window();

    // The windows hold pointers into this fixture, so they must go first. They are locals of the
    // tests and are gone before cleanup() resets it.
    std::unique_ptr<ImportFixture> f;
    const QString kurs = QStringLiteral("7b Mathe");
};

void TestDateiImportFenster::init()
{
    // Qt Test calls init() before and cleanup() after each test function, so pupils and members of
    // one test do not reach the next.
    f = std::make_unique<ImportFixture>();
    f->model().createMetaKurs(kurs);
}

void TestDateiImportFenster::cleanup()
{
    f.reset();
}

std::unique_ptr<DateiImportFenster> TestDateiImportFenster::window()
{
    return std::make_unique<DateiImportFenster>(kurs, &f->model(), nullptr, nullptr, nullptr, &f->importModel,
                                                &f->anchor);
}

void TestDateiImportFenster::everyImportedPupilJoinsTheCourse()
{
    const QString ben = f->person("Ben", "Schulz", {{"Email", "ben@example.org"}});
    // Ben is a member before the import, so his row tests that an existing enrolment is not
    // doubled.
    f->model().setMetaKursValue(kurs, QStringLiteral("ID"), ben, false);
    QVERIFY(f->read({Pupil{"Neu", "Carla", "7b"}, Pupil{"Neu", "Dora", "7b"}, Pupil{"Schulz", "Ben", "7b"}}));
    auto w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Datenimport für Kurs: 7b Mathe"));
    // The box is ticked before all rows are chosen; the button then counts Ben's row with the two
    // new ones.
    w->findChild<QCheckBox*>("konflikteCheckBox")->setChecked(true);
    QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("3 SuS importieren"));

    QSignalSpy updated(w.get(), &DateiImportFenster::updateData);
    QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    QCOMPARE(updated.count(), 1);
    const QStringList members = f->model().getPersonsOfKurs(kurs, false);
    QCOMPARE(members.size(), 3);
    QCOMPARE(members.count(ben), 1); // enrolled once
    // Ben's row brings no address, and the one already stored must survive the import.
    QCOMPARE(f->model().getPersonValue(ben, QStringLiteral("Email")), QStringLiteral("ben@example.org"));
    QCOMPARE(f->model().getKurse(), QStringList{kurs}); // no class courses
    QCOMPARE(f->importModel.rowCount(), 0);
}

void TestDateiImportFenster::theMergeDialogGetsTheCourse()
{
    // The stored name has an umlaut and the row spells it "Mueller", a near match that a click
    // takes to the merge dialog.
    f->person("Anna", "Müller");
    QVERIFY(f->read({Pupil{"Mueller", "Anna", "7b"}}));
    auto w = window();
    // The recorder has to exist before the click, because it receives the request in the dialog's
    // place.
    tafeltest::Recorder<ImportFenster::MergeSeam> merge;
    // Emitting the view's signal directly needs no cell position, so the window need not be on
    // screen yet.
    emit w->tableView()->clicked(w->proxy()->index(0, 1));
    QCOMPARE(merge.count(), 1);
    QCOMPARE(merge.last().kurs, kurs);
    // Back from the merge dialog the window shows itself maximised again.
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(w->isVisible());
    w->hide();
}

void TestDateiImportFenster::runGoesThroughItsSeam()
{
    QVERIFY(f->read({Pupil{"Neu", "Carla", "7b"}}));
    tafeltest::Recorder<DateiImportFenster::Seam> seam;
    DateiImportFenster::run(kurs, &f->model(), nullptr, nullptr, nullptr, &f->importModel, &f->anchor);
    QCOMPARE(seam.count(), 1);
    QCOMPARE(seam.last().kursName, kurs);
    // Compares addresses: the seam must receive the caller's import model itself, not another one
    // with equal rows.
    QCOMPARE(seam.last().importModel, &f->importModel);
}

void TestDateiImportFenster::theWindowSaysWhoJoinedTheCourse()
{
    const QString ben = f->person("Ben", "Schulz");
    f->model().setMetaKursValue(kurs, QStringLiteral("ID"), ben, false);
    QVERIFY(f->read({Pupil{"Neu", "Carla", "7b"}, Pupil{"Schulz", "Ben", "7b"}}));
    auto w = window();
    w->findChild<QCheckBox*>("konflikteCheckBox")->setChecked(true);
    QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    auto* label = w->findChild<QLabel*>("ergebnisLabel");
    // The window is not shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() asks whether the label would show together with its window.
    QVERIFY(label->isVisibleTo(w.get()));
    // The two sums are separate: 2 imported are 1 new plus 1 known, and for the course 1 is
    // entered and 1 was there before.
    QCOMPARE(label->text(), QStringLiteral("2 SuS importiert: 1 neu angelegt, 1 schon vorhanden und unverändert. "
                                           "Eingetragen in „7b Mathe“: 1. Schon in ihrem Kurs: 1."));
}

void TestDateiImportFenster::twoPupilsOfOneNameJoinTheCourseAsTwo()
{
    // Name and class agree, so the birth date alone keeps the two pupils apart.
    Pupil older{"Müller", "Lukas", "7b"};
    older.geburtsdatum = "20110909";
    Pupil younger{"Müller", "Lukas", "7b"};
    younger.geburtsdatum = "20120202";
    QVERIFY(f->read({older, younger}));
    auto w = window();
    QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("2 SuS importieren"));
    QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    QStringList births;
    for (const QString& id : f->model().getPersonsOfKurs(kurs, false))
        births.append(f->model().getPersonValue(id, QStringLiteral("Geburtstag")));
    // The members come back in the order of the rows. The stored form is year, month, day, and the
    // label turns 20110909 into 09.09.2011.
    QCOMPARE(births, (QStringList{"20110909", "20120202"}));
    QCOMPARE(w->findChild<QLabel*>("ergebnisLabel")->text(),
             QStringLiteral(
                 "2 SuS importiert: 2 neu angelegt. Eingetragen in „7b Mathe“: 2. Gleicher Name wie eine "
                 "andere Person: Lukas Müller (7b, geb. 09.09.2011), Lukas Müller (7b, geb. 02.02.2012)."));
}

void TestDateiImportFenster::aPupilInTwoRowsIsCountedOnce()
{
    // The office lists Carla in two groups: two rows, one pupil, who joins the course once.
    Pupil again{"Neu", "Carla", "7c"};
    const QList<Pupil> pupils{Pupil{"Neu", "Carla", "7b"}, again};
    // Each call opens a new window, so the second import starts without the choice or the result
    // text of the first. The label's text is returned as a copy because the window ends with the
    // lambda.
    const auto importAll = [this] {
        auto w = window();
        w->findChild<QCheckBox*>("konflikteCheckBox")->setChecked(true);
        QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
        return w->findChild<QLabel*>("ergebnisLabel")->text();
    };
    QVERIFY(f->read(pupils));
    QCOMPARE(importAll(),
             QStringLiteral("1 SuS importiert: 1 neu angelegt. 1 Zeile derselben Person wie eine "
                            "frühere Zeile zugeordnet. Eingetragen in „7b Mathe“: 1."));
    // The model is emptied before the same rows are read again. Carla is now stored and enrolled,
    // so the second text reports no change but still mentions the repeated row.
    f->importModel.clear();
    QVERIFY(f->read(pupils));
    QCOMPARE(importAll(),
             QStringLiteral("Nichts geändert: die Person ist schon in der Datenbank und in ihrem "
                            "Kurs. 1 Zeile derselben Person wie eine frühere Zeile zugeordnet."));
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
    // With one person in the database, equal lists prove that Carla is enrolled and that she is
    // listed once.
    QCOMPARE(f->model().getPersonsOfKurs(kurs, false), f->model().getAllPersonIds());
}

TAFEL_TEST_MAIN(TestDateiImportFenster)
#include "tst_dateiimportfenster.moc"
