/*
 * Runs the dialog that begins a new period against real stores loaded from a temporary copy of the
 * example data, and checks what is deleted, kept and reported. Qt Test calls init() before and
 * cleanup() after each run of a test, so each data row starts from a fresh Example. A typical test
 * builds the dialog with editor(), installs the reply to its question with answerQuestion(),
 * clicks "Ok" and then compares stores, files, recorded message boxes and the dialog's result
 * flags. The backup is a callback that only counts and records, and file failures are produced
 * through the fault seam of FileTransaction, which must be cleared again because it is set
 * globally.
 */
#include "support/MainWindowFixture.h"

#include "support/DocumentBytes.h"
#include "support/OperationNote.h"

#include "model/FileTransaction.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/VorfallEdit_NeuerAnfang.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyYesNoWidget.h"

#include <QDir>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

using tafeltest::Daten;

namespace {
// The four stores over a copy of the program folder with the example data as "daten/", and a
// window that the editor measures.
class Example
{
public:
    // The order matters: files and preferences are written before the stores that read them are
    // built, and the preferences come first because the other three stores take a pointer to them.
    Example()
    {
        folder.copyData(QStringLiteral("beispieldaten/"), Daten);
        // A course note in addition to the copied example data. Many tests use its presence or
        // absence to tell whether the notes were deleted.
        folder.writeFile(Daten + QStringLiteral("texte/7b Mathematik_KursNotizen.htm"), "<p>Notiz</p>");
        folder.preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}});
        window.resize(1280, 800);
        scene = new QGraphicsScene(&window);
        prefs = std::make_unique<MyPrefModel>(scene);
        model = std::make_unique<MyModel>(prefs.get(), scene);
        // The two stores refer to each other. The preferences have to exist before the model can
        // be built, so the link back is set afterwards.
        prefs->setModel(model.get());
        rooms = std::make_unique<MyRoomModel>(model.get(), prefs.get(), scene);
        sched = std::make_unique<MySchedModel>(model.get(), prefs.get(), scene);
        model->setDataPath(folder.filePath(Daten));
        // The chain stops at the first store that cannot be read and leaves read false. A
        // constructor cannot report a test failure by itself, so init() checks the flag.
        read = prefs->isLoaded() &&
               tafeltest::readBytes(*model, folder.readFile(Daten + QStringLiteral("hauptdaten.xmld"))) &&
               tafeltest::readBytes(*rooms, folder.readFile(Daten + QStringLiteral("raumliste.xmlr"))) &&
               tafeltest::readBytes(*sched, folder.readFile(Daten + QStringLiteral("stundenplan.xmlt")));
    }
    // Takes the stores down in the reverse order of their construction, so none outlives a store
    // whose pointer it was given. Doing it in the body also means that the scene, the window, the
    // folder and the box script still exist meanwhile.
    ~Example()
    {
        sched.reset();
        rooms.reset();
        model.reset();
        prefs.reset();
    }
    // Hands out plain pointers and keeps ownership here. An editor built from them must be gone
    // before the Example is, which holds because the tests keep their editors in local variables
    // and cleanup() runs later.
    Stores stores() const
    {
        Stores all;
        all.model = model.get();
        all.roomModel = rooms.get();
        all.schedModel = sched.get();
        all.prefModel = prefs.get();
        all.scene = scene;
        return all;
    }
    QByteArray file(const QString& name) const { return folder.readFile(name); }

    tafeltest::StartFolder folder;
    QMainWindow window;
    QGraphicsScene* scene = nullptr;
    std::unique_ptr<MyPrefModel> prefs;
    std::unique_ptr<MyModel> model;
    std::unique_ptr<MyRoomModel> rooms;
    std::unique_ptr<MySchedModel> sched;
    // Collects titles and texts of the message boxes in the order shown. After answerQuestion()
    // the hook installed there appends to the same lists, so index 0 is the question of "Ok" and
    // index 1 the report that follows it.
    tafeltest::BoxScript boxes{{}};
    bool read = false;
};

// The rows on their first label, as a list in row order.
QStringList firstLabelRows(const VorfallEdit_NeuerAnfang& editor)
{
    // The order comes from rowKeys() and not from the order of clicks, so expected lists in the
    // data tables must be written in row order too.
    QStringList rows;
    for (const QString& key : VorfallEdit_NeuerAnfang::rowKeys())
        if (editor.row(key)->isYes())
            rows.append(key);
    return rows;
}

// Finds the button by its visible text, so a changed caption makes this return null. The tests
// click the result without a check.
QPushButton* okButton(const VorfallEdit_NeuerAnfang& editor)
{
    for (QPushButton* button : editor.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Ok"))
            return button;
    return nullptr;
}

// Adds up the events of all apps, system apps included. The tests mostly need only "some" or
// "none", so they compare the sum with 0 and not with a fixed number.
int eventCount(MyModel* model)
{
    int count = 0;
    for (const QString& app : model->getAppTypeMapAll().keys())
        count += model->getVorfallListOfApp(app, QStringLiteral("[alle Bereiche]")).size();
    return count;
}

// The ten rows that a factory reset sets to their first label, in row order. The row "backups" is
// left out on purpose: with it chosen as well, the choice no longer matches the preset
// "Werkszustand".
const QStringList allData{"basisData", "classes", "seats", "rooms", "sched", "appData", "notes", "allApps",
                          "localApps", "factory"};
} // namespace

// The functions ending in _data run outside init() and cleanup(), when m is null. They may
// therefore hold only literals and constants, and anything that depends on the temporary folder
// has to be worked out in the test itself.
class TestVorfallEditNeuerAnfang : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithThePresetOfItsKind_data();
    void opensWithThePresetOfItsKind();
    void aChangedRowBringsItsDependentsAndFindsTheKind_data();
    void aChangedRowBringsItsDependentsAndFindsTheKind();
    void choosingTheOwnChoiceFindsTheKindAgain();
    void eachPresetGivesItsStoresAndMarks_data();
    void eachPresetGivesItsStoresAndMarks();
    void lieberNichtDeletesNothingAndStaysOpen();
    void aMissingTemplateKeepsTheOldFilesAndSaysSo();
    void aFileThatCannotBeReplacedStopsTheReset();
    void aFailedStepOnTheFilesDeletesNothing_data();
    void aFailedStepOnTheFilesDeletesNothing();
    void notesThatCannotGoAreReported();
    void anUnfinishedOperationStopsTheStart();
    void noBackupSetNothingDeleted();
    void emptyingTheBackupsKeepsTheSetOfThisStart();
    void systemAppsSurviveTheTeachersAppsRemoval();
    void notesGoTheEmailTemplateStays();
    void foldersAreRecreatedOnlyInsideTheirBases_data();
    void foldersAreRecreatedOnlyInsideTheirBases();

private:
    std::unique_ptr<VorfallEdit_NeuerAnfang> editor(const QString& type);
    // Answers the question of "Ok" with "Löschen" (0) or "Lieber nicht" (1).
    void answerQuestion(int button);
    QString daten(const QString& name) const { return m->folder.filePath(Daten + name); }
    QByteArray datenFile(const QString& name) const { return m->file(Daten + name); }

    std::unique_ptr<Example> m;
    // How often the dialog asked for a backup set. 0 shows that it stopped before that step, 1
    // that it got at least that far.
    int backupCalls = 0;
    // The number of pupils at the moment of the backup. It starts at -1, so "never called" cannot
    // be mistaken for "called when the store was already empty".
    int personsAtBackup = -1;
    // What the backup callback returns: the prefix of the files in the new set. An empty text
    // means that no set could be made.
    QString backupStamp = QStringLiteral("20260316-093000-");
};

void TestVorfallEditNeuerAnfang::init()
{
    m = std::make_unique<Example>();
    // A failure here makes Qt Test skip the test function, so no test runs on half-loaded stores.
    QVERIFY(m->read);
    backupCalls = 0;
    personsAtBackup = -1;
    backupStamp = QStringLiteral("20260316-093000-");
}

void TestVorfallEditNeuerAnfang::cleanup()
{
    // A test that fails returns at once and skips its own clearing of the seam. The function left
    // behind would refer to local variables that are gone, so it is removed here before anything
    // else is taken down.
    FileTransaction::FaultSeam::set({});
    m.reset();
}

// Builds an editor whose backup writes no file. Tests can thus compare the folder before and
// after, and those that need a set with the current stamp write it themselves.
std::unique_ptr<VorfallEdit_NeuerAnfang> TestVorfallEditNeuerAnfang::editor(const QString& type)
{
    auto made = std::make_unique<VorfallEdit_NeuerAnfang>(type, m->stores());
    made->setBackup([this] {
        ++backupCalls;
        // Read when the callback runs, not when it is installed. Equality with the number before
        // the click proves that the backup came before the deletion.
        personsAtBackup = m->model.get()->getAllPersonIds().size();
        return backupStamp;
    });
    return made;
}

void TestVorfallEditNeuerAnfang::answerQuestion(int button)
{
    // The hook stays in place after the click, so later boxes and a second "Ok" in the same test
    // get the same answer without another call.
    MyMessageBox::setTestHook([this, button](const MyMessageBox::Shown& shown) {
        m->boxes.titles.append(shown.title);
        m->boxes.texts.append(shown.text);
        // Boxes without buttons of their own, such as plain reports, get 0. The chosen button
        // counts only where the box offers its own, as the question of "Ok" does.
        return shown.ownButtons.isEmpty() ? 0 : MyMessageBox::ownButtonAnswer(button);
    });
}

void TestVorfallEditNeuerAnfang::opensWithThePresetOfItsKind_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("Halbjahr") << "Neues Halbjahr" << "Neues Halbjahr" << QStringList{"sched", "appData"};
    QTest::newRow("Schuljahr") << "Neues Schuljahr" << "Neues Schuljahr"
                               << QStringList{"basisData", "classes", "seats", "sched", "appData", "notes",
                                              "localApps"};
    QTest::newRow("Werkszustand") << "Werkszustand" << "Werkszustand" << allData;
    // The kind is compared with regard to case: the lower-case spelling matches no preset, so the
    // editor opens on "Benutzerdefiniert" with no row on its first label.
    QTest::newRow("unknown") << "neues halbjahr" << "Benutzerdefiniert" << QStringList{};
}

void TestVorfallEditNeuerAnfang::opensWithThePresetOfItsKind()
{
    QFETCH(QString, type);
    QFETCH(QString, shown);
    QFETCH(QStringList, first);
    const auto dialog = editor(type);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Neuen Zeitraum beginnen"));
    QCOMPARE(dialog->typeCombo()->currentText(), shown);
    QCOMPARE(dialog->currentType(), shown);
    QCOMPARE(firstLabelRows(*dialog), first);
}

void TestVorfallEditNeuerAnfang::aChangedRowBringsItsDependentsAndFindsTheKind_data()
{
    // Clicks as "row+" (first label) or "row-" (second label), in order.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one row off a preset") << "Neues Halbjahr" << QStringList{"seats+"}
                                          << QStringList{"seats", "sched", "appData"} << "Benutzerdefiniert";
    // Four rows join the preset's "sched" and "appData". The six together are the school year's
    // seven without "notes", so no preset fits.
    QTest::newRow("pupils bring their courses' data")
        << "Neues Halbjahr" << QStringList{"basisData+"}
        << QStringList{"basisData", "classes", "seats", "sched", "appData", "localApps"} << "Benutzerdefiniert";
    QTest::newRow("allApps brings localApps and appData, not appData's rule")
        << "Benutzerdefiniert" << QStringList{"allApps+"} << QStringList{"appData", "allApps", "localApps"}
        << "Benutzerdefiniert";
    // One click gives ten rows: "factory" itself and the nine it brings.
    QTest::newRow("factory brings nine rows, not backups")
        << "Benutzerdefiniert" << QStringList{"factory+"} << allData << "Werkszustand";
    QTest::newRow("factory with backups is no preset")
        << "Benutzerdefiniert" << QStringList{"backups+", "factory+"} << allData + QStringList{"backups"}
        << "Benutzerdefiniert";
    // Keeping the schedule turns back four of the ten rows: "sched", "classes", "rooms" and
    // "basisData". Six stay, "factory" among them, which alone does not make the choice a factory
    // reset.
    QTest::newRow("sched kept keeps courses, rooms, pupils")
        << "Werkszustand" << QStringList{"sched-"}
        << QStringList{"seats", "appData", "notes", "allApps", "localApps", "factory"} << "Benutzerdefiniert";
    // Undoing both rows of the preset leaves nothing chosen, and the empty choice is shown as
    // "Benutzerdefiniert" too.
    QTest::newRow("back to the own preset") << "Neues Halbjahr" << QStringList{"sched-", "appData-"}
                                            << QStringList{} << "Benutzerdefiniert";
    QTest::newRow("back to a preset by hand") << "Benutzerdefiniert" << QStringList{"sched+", "appData+"}
                                              << QStringList{"sched", "appData"} << "Neues Halbjahr";
    // The second "allApps+" has to bring "appData" back after it was taken out. A rule tied only
    // to a change of the label would miss a click on the label already chosen.
    QTest::newRow("the label already chosen runs its rule again")
        << "Benutzerdefiniert" << QStringList{"allApps+", "appData-", "allApps+"}
        << QStringList{"appData", "allApps", "localApps"} << "Benutzerdefiniert";
}

void TestVorfallEditNeuerAnfang::aChangedRowBringsItsDependentsAndFindsTheKind()
{
    QFETCH(QString, type);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, rows);
    QFETCH(QString, shown);
    const auto dialog = editor(type);
    for (const QString& click : clicks) {
        // The sign is cut off to get the key, for example "seats+" gives the row "seats" and its
        // first label. The check that follows catches a mistyped key in the table.
        MyYesNoWidget* widget = dialog->row(click.chopped(1));
        QVERIFY2(widget, qPrintable(click));
        (click.endsWith(QLatin1Char('+')) ? widget->getYesButton() : widget->getNoButton())->click();
    }
    QCOMPARE(firstLabelRows(*dialog), rows);
    QCOMPARE(dialog->typeCombo()->currentText(), shown);
}

void TestVorfallEditNeuerAnfang::choosingTheOwnChoiceFindsTheKindAgain()
{
    const auto dialog = editor(QStringLiteral("Neues Halbjahr"));
    dialog->typeCombo()->setCurrentIndex(2);
    const QStringList schuljahr = firstLabelRows(*dialog);
    QCOMPARE(schuljahr.size(), 7);
    // Index 0 is "Benutzerdefiniert". Choosing it changes no row; the editor looks for the
    // matching preset again, finds the school year's seven rows and moves the box back to that
    // entry.
    dialog->typeCombo()->setCurrentIndex(0);
    QCOMPARE(firstLabelRows(*dialog), schuljahr);
    QCOMPARE(dialog->typeCombo()->currentText(), QStringLiteral("Neues Schuljahr"));
    // After a change of a row, choosing the kind shown before applies it again.
    dialog->row(QStringLiteral("rooms"))->getYesButton()->click();
    QCOMPARE(dialog->typeCombo()->currentText(), QStringLiteral("Benutzerdefiniert"));
    dialog->typeCombo()->setCurrentIndex(2);
    QCOMPARE(firstLabelRows(*dialog), schuljahr);
}

void TestVorfallEditNeuerAnfang::eachPresetGivesItsStoresAndMarks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("keepsPupils");
    QTest::addColumn<bool>("keepsCourses");
    QTest::addColumn<bool>("keepsRooms");
    QTest::addColumn<bool>("keepsEvents");
    QTest::addColumn<bool>("factory");
    QTest::addColumn<bool>("changes");
    QTest::newRow("Halbjahr") << "Neues Halbjahr" << true << true << true << false << false << true;
    QTest::newRow("Schuljahr") << "Neues Schuljahr" << false << false << true << false << false << true;
    QTest::newRow("Werkszustand") << "Werkszustand" << false << false << false << false << true << true;
    // Nothing chosen still asks the question and closes as accepted, but makes no backup and needs
    // neither saving nor a restart.
    QTest::newRow("nothing chosen") << "Benutzerdefiniert" << true << true << true << true << false << false;
}

void TestVorfallEditNeuerAnfang::eachPresetGivesItsStoresAndMarks()
{
    QFETCH(QString, type);
    QFETCH(bool, keepsPupils);
    QFETCH(bool, keepsCourses);
    QFETCH(bool, keepsRooms);
    QFETCH(bool, keepsEvents);
    QFETCH(bool, factory);
    QFETCH(bool, changes);
    MyModel* model = m->model.get();
    MySchedModel* sched = m->sched.get();
    const int persons = model->getAllPersonIds().size();
    const QStringList kurse = model->getKurse();
    const int rooms = m->rooms.get()->getRaumIds().size();
    // Guards against an empty example: with 0 pupils, courses, rooms or events, the checks for
    // "kept" and "deleted" below would look the same.
    QVERIFY(persons > 0 && !kurse.isEmpty() && rooms > 0 && eventCount(model) > 0);
    QVERIFY(!sched->getTermineOfKurs(kurse.first()).isEmpty());
    const QByteArray oldRooms = datenFile(QStringLiteral("raumliste.xmlr"));

    const auto dialog = editor(type);
    answerQuestion(0);
    okButton(*dialog)->click();
    QCOMPARE(m->boxes.titles.value(0), QStringLiteral("Irreversible Löschung!"));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The data as they were went into a backup set before anything went.
    QCOMPARE(backupCalls, changes ? 1 : 0);
    if (changes)
        QCOMPARE(personsAtBackup, persons);

    QCOMPARE(model->getAllPersonIds().size(), keepsPupils ? persons : 0);
    QCOMPARE(model->getKurse(), keepsCourses ? kurse : QStringList());
    QCOMPARE(m->rooms.get()->getRaumIds().size(), keepsRooms ? rooms : 0);
    QCOMPARE(eventCount(model) > 0, keepsEvents);
    // Without the courses there is no course left to ask for. With them, the lessons are gone
    // exactly when something was changed: emptied for the half-year, kept when nothing was chosen.
    if (keepsCourses)
        QCOMPARE(sched->getTermineOfKurs(kurse.first()).isEmpty(), changes);
    // The dialog changes the stores and leaves saving and restarting to its caller, which learns
    // of them through these flags.
    QCOMPARE(dialog->saveNeeded(), changes);
    QCOMPARE(dialog->restartNeeded(), changes);
    QCOMPARE(dialog->backupsDeleted(), false);
    // The factory reset replaced the files by the templates; nothing else touches the files.
    const QByteArray template_ = m->file(QStringLiteral("leerdateien/raumliste.xmlr"));
    QCOMPARE(datenFile(QStringLiteral("raumliste.xmlr")), factory ? template_ : oldRooms);
    // The text for e-mails lies in the same folder as the notes but is no note, so it outlives
    // even the factory reset.
    QCOMPARE(QFileInfo::exists(daten(QStringLiteral("texte/Hausaufgaben__EmailText.htm"))), true);
    QCOMPARE(QFileInfo::exists(daten(QStringLiteral("texte/7b Mathematik_KursNotizen.htm"))),
             !factory && type != QLatin1String("Neues Schuljahr"));
}

void TestVorfallEditNeuerAnfang::lieberNichtDeletesNothingAndStaysOpen()
{
    const auto dialog = editor(QStringLiteral("Werkszustand"));
    // Needed for the check below: a dialog that was never shown is not visible either, and the
    // test could not tell whether it stayed open.
    dialog->show();
    answerQuestion(1);
    okButton(*dialog)->click();
    QVERIFY(dialog->isVisible());
    QCOMPARE(backupCalls, 0);
    QVERIFY(!m->model.get()->getAllPersonIds().isEmpty());
    QVERIFY(!dialog->saveNeeded() && !dialog->restartNeeded());
    // The refusal must not use up the question: the second "Ok" asks again, which gives two titles
    // in the list.
    okButton(*dialog)->click();
    QCOMPARE(m->boxes.titles.count(QStringLiteral("Irreversible Löschung!")), 2);
    dialog->reject();
}

void TestVorfallEditNeuerAnfang::aMissingTemplateKeepsTheOldFilesAndSaysSo()
{
    QVERIFY(QFile::remove(m->folder.filePath(QStringLiteral("leerdateien/stundenplan.xmlt"))));
    QByteArray before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = datenFile(tafeltest::StartFolder::dataFiles().at(i));
    const auto dialog = editor(QStringLiteral("Werkszustand"));
    dialog->show();
    answerQuestion(0);
    okButton(*dialog)->click();
    QCOMPARE(m->boxes.titles.value(1), QStringLiteral("Werkszustand nicht möglich"));
    QVERIFY(m->boxes.texts.value(1).contains(QStringLiteral("stundenplan.xmlt")));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(datenFile(tafeltest::StartFolder::dataFiles().at(i)), before[i]);
    QVERIFY(QFileInfo::exists(daten(QStringLiteral("texte/7b Mathematik_KursNotizen.htm"))));
    QVERIFY(!m->model.get()->getAllPersonIds().isEmpty());
    // The templates are checked before the backup is made, so a reset that cannot work leaves no
    // needless set behind. A file that fails during the replacement is found only after the
    // backup, as the next test shows with a count of 1.
    QCOMPARE(backupCalls, 0);
    QVERIFY(!dialog->saveNeeded() && !dialog->restartNeeded());
    dialog->reject();

    // Called by itself, the reset refuses in the same way.
    QVERIFY(!editor(QStringLiteral("Werkszustand"))->restoreEmptyFiles());
    QCOMPARE(datenFile(QStringLiteral("hauptdaten.xmld")), before[0]);
}

void TestVorfallEditNeuerAnfang::aFileThatCannotBeReplacedStopsTheReset()
{
    // A folder in the place of the room file: it cannot be replaced.
    QByteArray before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = datenFile(tafeltest::StartFolder::dataFiles().at(i));
    // The file has to go first, because a folder of the same name cannot be created beside it. Its
    // old bytes were read above for that reason.
    QVERIFY(QFile::remove(daten(QStringLiteral("raumliste.xmlr"))));
    m->folder.writeFile(Daten + QStringLiteral("raumliste.xmlr/inside"), "x");
    const auto dialog = editor(QStringLiteral("Werkszustand"));
    dialog->show();
    answerQuestion(0);
    okButton(*dialog)->click();
    QCOMPARE(m->boxes.titles.value(1), QStringLiteral("Neuer Zeitraum nicht begonnen"));
    QVERIFY(m->boxes.texts.value(1).contains(QStringLiteral("raumliste.xmlr")));
    // As a whole: no other file was replaced; the notes, the pupils and the rest stay, and the
    // editor stays open with the teacher's choice.
    QCOMPARE(datenFile(QStringLiteral("hauptdaten.xmld")), before[0]);
    QCOMPARE(datenFile(QStringLiteral("stundenplan.xmlt")), before[2]);
    QVERIFY(QFileInfo::exists(daten(QStringLiteral("texte/7b Mathematik_KursNotizen.htm"))));
    QVERIFY(!m->model->getAllPersonIds().isEmpty());
    QVERIFY(!m->model->isModified());
    QCOMPARE(backupCalls, 1);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->saveNeeded() && !dialog->restartNeeded());
    // The failed operation was rolled back completely and left no note of unfinished work, which
    // would stop the next start.
    QVERIFY(!FileTransaction::pending(m->folder.path()));
    dialog->reject();
}

void TestVorfallEditNeuerAnfang::aFailedStepOnTheFilesDeletesNothing_data()
{
    // Which file cannot go, in which kind of new start.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("step");
    // A replaced file is made to fail when the new one is moved in, a removed one when the old one
    // is put aside. The step travels as an int so that the column needs no metatype for the enum.
    QTest::newRow("factory reset: a data file not moved in")
        << "Werkszustand" << Daten + QStringLiteral("stundenplan.xmlt") << int(FileTransaction::Step::MoveIn);
    QTest::newRow("factory reset: a photo not removed")
        << "Werkszustand" << Daten + QStringLiteral("bilder/foto.png") << int(FileTransaction::Step::Aside);
    QTest::newRow("new school year: a note not removed")
        << "Neues Schuljahr" << Daten + QStringLiteral("texte/7b Mathematik_KursNotizen.htm")
        << int(FileTransaction::Step::Aside);
    QTest::newRow("backups: a set not removed")
        << "Backups" << QStringLiteral("backups/20250101-080000-hauptdaten.xmld")
        << int(FileTransaction::Step::Aside);
}

void TestVorfallEditNeuerAnfang::aFailedStepOnTheFilesDeletesNothing()
{
    QFETCH(QString, type);
    QFETCH(QString, failing);
    QFETCH(int, step);
    m->folder.writeFile(Daten + QStringLiteral("bilder/foto.png"), "foto");
    m->folder.writeFile(tafeltest::Backups + QStringLiteral("20250101-080000-hauptdaten.xmld"), "alt");
    // A second file with the same stamp: if the first one cannot go, this one has to stay as well.
    m->folder.writeFile(tafeltest::Backups + QStringLiteral("20250101-080000-raumliste.xmlr"), "alt");
    const QMap<QString, QByteArray> before = tafeltest::filesBelow(m->folder.path());
    const int persons = m->model->getAllPersonIds().size();
    // A result other than 0 makes the step fail. Only one step on one exact path fails, so the
    // steps before it really run and have to be undone.
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        return int(request.step) == step && request.path == m->folder.filePath(failing) ? 28 : 0;
    });
    const auto dialog = editor(type == QLatin1String("Backups") ? QStringLiteral("Neues Halbjahr") : type);
    if (type == QLatin1String("Backups"))
        dialog->row(QStringLiteral("backups"))->getYesButton()->click();
    dialog->show();
    answerQuestion(0);
    okButton(*dialog)->click();
    FileTransaction::FaultSeam::set({});
    // Said, with the file that stayed.
    QCOMPARE(m->boxes.titles.value(1), QStringLiteral("Neuer Zeitraum nicht begonnen"));
    QVERIFY2(m->boxes.texts.value(1).contains(QDir::toNativeSeparators(m->folder.filePath(failing))),
             qPrintable(m->boxes.texts.value(1)));
    // Nothing went: neither a file nor anything of the data; the editor stays open.
    QCOMPARE(tafeltest::filesBelow(m->folder.path()), before);
    QCOMPARE(m->model->getAllPersonIds().size(), persons);
    QVERIFY(eventCount(m->model.get()) > 0);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->saveNeeded() && !dialog->restartNeeded() && !dialog->backupsDeleted());
    dialog->reject();
}

void TestVorfallEditNeuerAnfang::notesThatCannotGoAreReported()
{
    m->folder.writeFile(Daten + QStringLiteral("texte/GlobaleNotizen.htm"), "x");
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        return request.step == FileTransaction::Step::Aside &&
                       request.path.endsWith(QLatin1String("GlobaleNotizen.htm"))
                   ? 13
                   : 0;
    });
    // The direct call asks no question. The report is therefore the only box and stands at index
    // 0, not 1.
    QVERIFY(!editor(QStringLiteral("Benutzerdefiniert"))->deleteNotesFiles());
    FileTransaction::FaultSeam::set({});
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Neuer Zeitraum nicht begonnen")});
    QVERIFY(m->boxes.texts.first().contains(QStringLiteral("GlobaleNotizen.htm")));
    // This note could have been deleted but stays too: the notes go together or not at all.
    QVERIFY(QFileInfo::exists(daten(QStringLiteral("texte/7b Mathematik_KursNotizen.htm"))));
    QVERIFY(QFileInfo::exists(daten(QStringLiteral("texte/GlobaleNotizen.htm"))));
}

void TestVorfallEditNeuerAnfang::anUnfinishedOperationStopsTheStart()
{
    const QString elsewhere = m->folder.filePath(QStringLiteral("anderswo/"));
    // Puts down the note of a restore into another folder as if it had been broken off. The dialog
    // must name that operation and its folder, and stop before it makes a backup.
    QVERIFY(tafeltest::writeOperationNote(m->folder.path(), FileTransaction::Kind::Restore, elsewhere));
    const auto dialog = editor(QStringLiteral("Neues Schuljahr"));
    dialog->show();
    answerQuestion(0);
    okButton(*dialog)->click();
    QCOMPARE(m->boxes.titles.value(1), QStringLiteral("Neuer Zeitraum nicht begonnen"));
    QVERIFY(m->boxes.texts.value(1).contains(QStringLiteral("das Einspielen eines Backups")));
    QVERIFY(m->boxes.texts.value(1).contains(QDir::toNativeSeparators(elsewhere)));
    QCOMPARE(backupCalls, 0);
    QVERIFY(!m->model->getAllPersonIds().isEmpty());
    QVERIFY(QFileInfo::exists(daten(QStringLiteral("texte/7b Mathematik_KursNotizen.htm"))));
    QVERIFY(dialog->isVisible());
    dialog->reject();
}

void TestVorfallEditNeuerAnfang::noBackupSetNothingDeleted()
{
    // With an empty stamp the callback is still called once, but the dialog takes the result as a
    // failed backup and deletes nothing.
    backupStamp.clear();
    const auto dialog = editor(QStringLiteral("Neues Schuljahr"));
    answerQuestion(0);
    okButton(*dialog)->click();
    QCOMPARE(backupCalls, 1);
    QVERIFY(!m->model.get()->getAllPersonIds().isEmpty());
    QVERIFY(eventCount(m->model.get()) > 0);
    QVERIFY(!dialog->saveNeeded() && !dialog->restartNeeded());
}

void TestVorfallEditNeuerAnfang::emptyingTheBackupsKeepsTheSetOfThisStart()
{
    const QString backups = m->folder.filePath(tafeltest::Backups);
    m->folder.writeFile(tafeltest::Backups + QStringLiteral("20250101-080000-hauptdaten.xmld"), "alt");
    m->folder.writeFile(tafeltest::Backups + QStringLiteral("20250101-080000-.texte/a_Notizen.htm"), "alt");
    // Stands for the set of this start, since the callback writes no files. It is recognised by
    // the stamp the callback returns, so the prefix must be exactly that text.
    m->folder.writeFile(tafeltest::Backups + backupStamp + QStringLiteral("hauptdaten.xmld"), "neu");
    const auto dialog = editor(QStringLiteral("Neues Halbjahr"));
    dialog->row(QStringLiteral("backups"))->getYesButton()->click();
    answerQuestion(0);
    okButton(*dialog)->click();
    QCOMPARE(QDir(backups).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{backupStamp + QStringLiteral("hauptdaten.xmld")});
    QVERIFY(dialog->backupsDeleted() && dialog->saveNeeded());

    // Only the backups chosen: no set is made and the folder is emptied entirely.
    const auto only = editor(QStringLiteral("Benutzerdefiniert"));
    only->row(QStringLiteral("backups"))->getYesButton()->click();
    okButton(*only)->click();
    // Still 1, from the first editor: deleting only backups changes none of the data, so no new
    // set is needed and no stamp protects the file that was kept before.
    QCOMPARE(backupCalls, 1);
    QVERIFY(QDir(backups).exists());
    QVERIFY(QDir(backups).isEmpty());
    QVERIFY(only->backupsDeleted() && !only->saveNeeded() && !only->restartNeeded());
}

void TestVorfallEditNeuerAnfang::systemAppsSurviveTheTeachersAppsRemoval()
{
    MyModel* model = m->model.get();
    // An app made for a single course, as opposed to "Tests", which comes with the example data.
    // "localApps" has to remove the first and spare the second.
    QVERIFY(model->createMetaApp(QStringLiteral("Referate"), QStringLiteral("Bewertung15_0"),
                                 model->getKurse().first()));
    const QMap<QString, QString> types = model->getAppTypeMapAll();
    // System apps are those whose type is missing from getAppTypeList(false). The list is filled
    // in the key order of the map, so it can be compared directly with keys() at the end.
    QStringList system;
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        if (!MyModel::getAppTypeList(false).contains(it.value()))
            system.append(it.key());
    QVERIFY(system.contains(QStringLiteral("Anwesenheit")));
    // At least two apps are not system apps: "Referate" and one more. Otherwise the removal of all
    // apps would have nothing left to do after the local ones.
    QVERIFY(types.size() > system.size() + 1);

    const auto local = editor(QStringLiteral("Benutzerdefiniert"));
    local->row(QStringLiteral("localApps"))->getYesButton()->click();
    answerQuestion(0);
    okButton(*local)->click();
    QVERIFY(!model->getAppTypeMapAll().contains(QStringLiteral("Referate")));
    QVERIFY(model->getAppTypeMapAll().contains(QStringLiteral("Tests")));

    const auto all = editor(QStringLiteral("Benutzerdefiniert"));
    all->row(QStringLiteral("allApps"))->getYesButton()->click();
    okButton(*all)->click();
    QCOMPARE(model->getAppTypeMapAll().keys(), system);
}

void TestVorfallEditNeuerAnfang::notesGoTheEmailTemplateStays()
{
    for (const QString& name : {QStringLiteral("GlobaleNotizen.htm"), QStringLiteral("[TEMP]GlobaleNotizen.htm"),
                                QStringLiteral("[TEMP]6_Basisdaten_Notizen.htm"), QStringLiteral("liste.txt")})
        m->folder.writeFile(Daten + QStringLiteral("texte/") + name, "x");
    // Called directly, so it works whatever the rows say. The global note, both "[TEMP]" copies
    // and the course note of the example go; the text file stays because it is no note.
    editor(QStringLiteral("Benutzerdefiniert"))->deleteNotesFiles();
    QStringList left = QDir(daten(QStringLiteral("texte"))).entryList(QDir::Files);
    left.sort();
    QCOMPARE(left, (QStringList{"Hausaufgaben__EmailText.htm", "liste.txt"}));
}

void TestVorfallEditNeuerAnfang::foldersAreRecreatedOnlyInsideTheirBases_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("done");
    QTest::newRow("inside the data folder") << Daten + QStringLiteral("bilder/") << true;
    QTest::newRow("inside the program folder") << QStringLiteral("backups/") << true;
    // The two bases themselves are refused. Only folders below them may be emptied, or one call
    // would take all data files with it.
    QTest::newRow("the data folder itself") << Daten << false;
    QTest::newRow("the program folder itself") << QStringLiteral(".") << false;
    // A marker, because the outside folder is created only when the test runs and its path is not
    // known here.
    QTest::newRow("out by ..") << QStringLiteral("<outside>") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestVorfallEditNeuerAnfang::foldersAreRecreatedOnlyInsideTheirBases()
{
    QFETCH(QString, path);
    QFETCH(bool, done);
    // A folder elsewhere that must never be emptied, reached from the data folder by "..".
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QFile keep(outside.filePath(QStringLiteral("bleibt.txt")));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    m->folder.writeFile(Daten + QStringLiteral("bilder/foto.png"), "x");
    m->folder.writeFile(QStringLiteral("backups/alt.bak"), "x");

    QString full;
    // From "/tmp/a/daten/" and an outside folder "/tmp/b" this makes "/tmp/a/daten/../../b/". The
    // text begins with the data folder, so a plain comparison of beginnings would let it through;
    // the path has to be resolved first.
    if (path == QLatin1String("<outside>"))
        full = daten(QStringLiteral("../") + QDir(m->folder.path()).relativeFilePath(outside.path()) +
                     QLatin1Char('/'));
    else if (!path.isEmpty())
        full = m->folder.filePath(path);
    const auto dialog = editor(QStringLiteral("Benutzerdefiniert"));
    QCOMPARE(dialog->recreateFolder(full), done);
    // Checked for each row, together with the main data file, so a call that refuses but has
    // already deleted something fails here.
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("bleibt.txt"))));
    QVERIFY(QFileInfo::exists(daten(QStringLiteral("hauptdaten.xmld"))));
    if (done) {
        QVERIFY(QDir(full).exists());
        // The photo or the old backup written above is gone while the folder itself exists again.
        QVERIFY(QDir(full).isEmpty());
    }
}

// The test class with Q_OBJECT is declared in this source file and not in a header, so the output
// of moc has to be included below, after the class.
TAFEL_TEST_MAIN(TestVorfallEditNeuerAnfang)
#include "tst_vorfalledit_neueranfang.moc"
