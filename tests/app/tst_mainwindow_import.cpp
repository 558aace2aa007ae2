/*
 * Drives a real MainWindow through the pupil import, with scripted answers in place of the dialogs
 * a user would see. Each test prepares a fresh program folder, lays out the answers, starts the
 * window with initProgram and compares the model, or the boxes recorded on the way, with what the
 * export file held. Preferences and data files have to be written before initProgram, and each
 * recorder or seam has to be in place before the call that opens its dialog.
 */
#include "support/MainWindowFixture.h"
#include "support/PupilExport.h"

#include "app/MainWindow.h"
#include "desk/ClassroomGraphicsScene.h"
#include "import/ImportModel.h"
#include "import/SusImportFenster.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "settings/WelcomeDialog.h"
#include "widgets/FileDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextCodec>

#include <memory>

using tafeltest::BoxScript;
using tafeltest::Pupil;
using tafeltest::StartFolder;
using tafeltest::Yes;

class TestMainWindowImport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function, and again for each data row,
    // so no test or row sees files or pupils of the one before.
    void init();
    void cleanup();
    void theWelcomeDialogsAnswerImportsAClass();
    void aFailedReadAsksAgain();
    void theMenuOffersThePupilImportFirst();
    void theShippedSampleArrivesWhole();
    // Supplies the rows for the test of the same name; Qt Test pairs the two by the _data suffix.
    void aFileOfOtherColumnsIsShownTheSample_data();
    void aFileOfOtherColumnsIsShownTheSample();

private:
    QString writeExport(const QString& name, const QList<Pupil>& pupils, const char* codec);

    // Declared before the window so that, by reverse destruction order, the folder outlives it
    // even if cleanup did not run.
    std::unique_ptr<StartFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowImport::init()
{
    m_folder = std::make_unique<StartFolder>();
    // The clock is fixed before the window is built, so its constructor already sees the same
    // moment on every run.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1280, 800);
}

void TestMainWindowImport::cleanup()
{
    // The window goes first, while the folder it worked in still exists.
    m_window.reset();
    m_folder.reset();
}

// Writes the pupils as an export in the given codec and returns the full path, ready to be the
// file chooser's answer.
QString TestMainWindowImport::writeExport(const QString& name, const QList<Pupil>& pupils, const char* codec)
{
    m_folder->writeFile(name, tafeltest::encoded(tafeltest::exportText(pupils), codec));
    return m_folder->filePath(name);
}

void TestMainWindowImport::theWelcomeDialogsAnswerImportsAClass()
{
    // The empty data folder of a first start: no course, no room.
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "ja"}});
    // The umlauts make the encoding count: in Windows-1252 "ü" is the single byte FC, which is not
    // valid UTF-8, so a wrongly chosen codec would spoil the names compared below.
    const QString file = writeExport(QStringLiteral("klasse.csv"),
                                     {Pupil{"Müller", "Jürgen", "5a"}, Pupil{"Weiß", "Zoë", "5a"},
                                      Pupil{"Groß", "Änne", "5a"}},
                                     "Windows-1252");
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::SusImport, WelcomeDialog::Los});
    tafeltest::Recorder<FileDialog::Seam> chooser({file});
    // Minus one tells an import window that never opened from one that opened with no rows.
    int shownRows = -1;
    // Stands in for showing the import window: it builds the real one around the model already
    // read from the file, selects and imports without a user, and returns to initProgram.
    SusImportFenster::Seam::set([&](const SusImportFenster::Request& request) {
        // The teacher takes every pupil of the class.
        shownRows = request.importModel->rowCount();
        SusImportFenster window(m_window->mainModel(), nullptr, nullptr, nullptr,
                                m_window->deskScene(), request.importModel);
        window.selectAllTable();
        window.importData();
        return 0;
    });
    BoxScript boxes({{QStringLiteral("Daten nicht ausreichend"), Yes}});
    QVERIFY(m_window->initProgram());
    // Replaces the handler before the test returns, because the lambda holds references to this
    // function's locals.
    SusImportFenster::Seam::set(tafeltest::unexpectedDialog<SusImportFenster::Seam>);

    QCOMPARE(chooser.count(), 1);
    QCOMPARE(chooser.last().title, QStringLiteral("Geben Sie die .CSV-Datei für den Import an:"));
    QCOMPARE(chooser.last().filters, (QStringList{"*.csv", "*.txt"}));
    QCOMPARE(shownRows, 3);
    MyModel* model = m_window->mainModel();
    // All three pupils are in class 5a, so they make one course, named after the class.
    QCOMPARE(model->getKurse(), QStringList{QStringLiteral("5a Import")});
    QCOMPARE(m_window->currentKurs(), QStringLiteral("5a Import"));
    const QStringList members = model->getPersonsOfKurs(QStringLiteral("5a Import"), false);
    QCOMPARE(members.size(), 3);
    QStringList names;
    for (const QString& id : members)
        names.append(model->getName(id));
    // The order of the ids is not part of the test. Sorting goes by character code, which puts J
    // before Z and Z before Ä.
    names.sort();
    QCOMPARE(names, (QStringList{"Jürgen Müller", "Zoë Weiß", "Änne Groß"}));
    // A room was asked for; no "Kurs 1" appears beside the class.
    QVERIFY(boxes.titles.contains(QStringLiteral("Daten nicht ausreichend")));
    // The imported class is not on disk yet: closing must ask.
    QVERIFY(model->isModified());
}

void TestMainWindowImport::aFailedReadAsksAgain()
{
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}});
    m_folder->copyData(QStringLiteral("beispieldaten/"), QStringLiteral("daten/"));
    {
        // The block ends this script's life before the test sets up its own, so boxes of the start
        // are not mixed with boxes of the import.
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    m_folder->writeFile(QStringLiteral("falsch.csv"), "kein Export\r\n");
    // The first answer is the unreadable file, the second an empty path, which ends the asking.
    tafeltest::Recorder<FileDialog::Seam> chooser({m_folder->filePath(QStringLiteral("falsch.csv")), QString()});
    BoxScript boxes({});
    m_window->importSuS();
    // A second call shows that the refused file led to another question.
    QCOMPARE(chooser.count(), 2);
    QCOMPARE(boxes.titles, (QStringList{"Abbruch - Dateiformat falsch", "Fehler beim Datenimport"}));
}

void TestMainWindowImport::theMenuOffersThePupilImportFirst()
{
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}});
    m_folder->copyData(QStringLiteral("beispieldaten/"), QStringLiteral("daten/"));
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    QMenu* import = m_window->menus().at(1);
    // Guards the fixed position used above: if the menus are reordered, the test stops here.
    QCOMPARE(import->title(), QStringLiteral("&Import"));
    QAction* first = import->actions().first();
    QCOMPARE(first->text(), QStringLiteral("&SuS importieren"));
    const QString file = writeExport(QStringLiteral("k.csv"), {Pupil{"Neu", "Carla", "9z"}}, "UTF-8");
    tafeltest::Recorder<FileDialog::Seam> chooser({file});
    // Has no answers and imports nothing; it only counts that the menu entry led as far as the
    // import window.
    tafeltest::Recorder<SusImportFenster::Seam> windows;
    first->trigger();
    QCOMPARE(windows.count(), 1);
}

// A new teacher's first start: the welcome dialog's pupil import, the sample file of the program
// folder, "Alle auswählen" and the import button of the real window.
void TestMainWindowImport::theShippedSampleArrivesWhole()
{
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "ja"}});
    // Nothing in this test writes the sample; it has to come with the folder that StartFolder sets
    // up.
    const QString sample = m_folder->filePath(QStringLiteral("beispiel-schuelerliste.csv"));
    QVERIFY(QFileInfo(sample).isFile());
    const QByteArray bytes = m_folder->readFile(QStringLiteral("beispiel-schuelerliste.csv"));
    // Saved as the school office's program saves it under Windows.
    QTextCodec* codec = ImportModel::detectCodec(bytes);
    // Stops here on null, before the codec's name is read.
    QVERIFY(codec);
    QCOMPARE(codec->name(), QByteArray("windows-1252"));

    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::SusImport, WelcomeDialog::Los});
    tafeltest::Recorder<FileDialog::Seam> chooser({sample});
    BoxScript boxes({{QStringLiteral("Daten nicht ausreichend"), Yes}});
    // Starts with a filler entry, so the later comparison with an empty list fails if the import
    // window never opened.
    QStringList boxesOfTheImport{QStringLiteral("no import window")};
    QString buttonText;
    SusImportFenster::Seam::set([&](const SusImportFenster::Request& request) {
        SusImportFenster window(m_window->mainModel(), m_window->rooms(), m_window->timetable(),
                                m_window->preferences(), m_window->deskScene(), request.importModel);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("chooseAllButton")), Qt::LeftButton);
        auto* importButton = window.findChild<QPushButton*>(QStringLiteral("importButton"));
        // Read after selecting all and before importing, when the label counts the chosen pupils.
        buttonText = importButton->text();
        QTest::mouseClick(importButton, Qt::LeftButton);
        // The file read and every pupil imported: the start-up has asked nothing yet.
        boxesOfTheImport = boxes.titles;
        return 0;
    });
    QVERIFY(m_window->initProgram());
    SusImportFenster::Seam::set(tafeltest::unexpectedDialog<SusImportFenster::Seam>);
    QCOMPARE(boxesOfTheImport, QStringList());
    QCOMPARE(buttonText, QStringLiteral("8 SuS importieren"));

    MyModel* model = m_window->mainModel();
    // The order of these keys is the order of the fields in the expected lines. An empty value
    // keeps its place: "5a||01234 567801" is a class, no Email, then Telefon.
    const QStringList keys{"Nachname", "Vorname",    "Name",        "Geschlecht", "Klasse",   "Email",
                           "Telefon",  "Geburtstag", "Eltern",      "EmailEltern", "Adresse", "PLZ",
                           "Stadt",    "Telefon2",   "Klassenlehrer", "Bildname"};
    QStringList pupils;
    for (const QString& id : model->getAllPersonIds()) {
        QStringList values;
        for (const QString& key : keys)
            values.append(model->getPersonValue(id, key));
        pupils.append(values.join(QLatin1Char('|')));
    }
    pupils.sort();
    // The last field follows Geschlecht: emptyf.png for w, emptym.png for m.
    QStringList expected{
        "Özdemir|Elif|Elif Özdemir|w|5a||01234 567801|20140312|Ayla u. Murat Özdemir|oezdemir@example.org|"
        "Lindenstraße 4|12345|Musterstadt|0123 987601|Ulrike Brandt|emptyf.png",
        "von Bredow|Konstantin|Konstantin von Bredow|m|5a||01234 567802|20131105|Sabine von Bredow|"
        "s.vonbredow@example.org|Am Schloßpark 12|12345|Musterstadt||Ulrike Brandt|emptym.png",
        "Weißmann|Lea|Lea Weißmann|w|5a|lea.weissmann@example.org|01234 567803|20140127|"
        "Jürgen Weißmann u. Annette Krämer|weissmann-kraemer@example.org|Mühlenweg 7a|12347|Musterstadt||"
        "Ulrike Brandt|emptyf.png",
        "Schäfer|Jonas|Jonas Schäfer|m|5a||01234 567804|20130919|Thomas Schäfer|thomas.schaefer@example.org|"
        "Dorfstraße 3|12350|Nebenau||Ulrike Brandt|emptym.png",
        "van der Berg|Maartje|Maartje van der Berg|w|5b||01234 567805|20130702|Anke u. Jan van der Berg|"
        "vanderberg@example.org|Grüner Weg 21|12345|Musterstadt||Kerem Yilmaz|emptyf.png",
        "Groß|Zoë|Zoë Groß|w|5b||01234 567806|20140430|Miriam Groß|miriam.gross@example.org|Königsallee 2|12347|"
        "Musterstadt|0123 987606|Kerem Yilmaz|emptyf.png",
        "Nguyen|Bao|Bao Nguyen|m|5b||01234 567807|20131211|Thi Lan u. Duc Nguyen|nguyen.familie@example.org|"
        "Am Bäckerberg 9|12350|Nebenau||Kerem Yilmaz|emptym.png",
        "Köhler|Fynn|Fynn Köhler|m|5b|fynn.koehler@example.org|01234 567808|20140218|Ute Köhler u. Sven Albrecht|"
        "koehler-albrecht@example.org|Lindenstraße 30|12345|Musterstadt||Kerem Yilmaz|emptym.png"};
    expected.sort();
    // Comparing whole sorted lists also catches a pupil who is missing, added or imported twice.
    QCOMPARE(pupils, expected);
    for (const QString& kurs : {QStringLiteral("5a Import"), QStringLiteral("5b Import")})
        QCOMPARE(model->getPersonsOfKurs(kurs, false).size(), 4);
}

void TestMainWindowImport::aFileOfOtherColumnsIsShownTheSample_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("three columns") << QByteArray("Nachname;Vorname;Klasse\r\nM\xC3\xBCller;Anna;5a\r\n");
    // Right column names, but the header is cut after the first 22 and no pupil follows.
    QTest::newRow("22 columns") << (tafeltest::exportHeader().mid(0, 22).join(';') + "\r\n").toUtf8();
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first one, after 5 of the 14 bytes.
    QTest::newRow("a spreadsheet") << QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00", 14);
}

void TestMainWindowImport::aFileOfOtherColumnsIsShownTheSample()
{
    QFETCH(QByteArray, bytes);
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}});
    m_folder->copyData(QStringLiteral("beispieldaten/"), QStringLiteral("daten/"));
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    m_folder->writeFile(QStringLiteral("liste.csv"), bytes);
    tafeltest::Recorder<FileDialog::Seam> chooser({m_folder->filePath(QStringLiteral("liste.csv")), QString()});
    BoxScript boxes({});
    m_window->importSuS();
    QCOMPARE(boxes.titles, (QStringList{"Abbruch - Dateiformat falsch", "Fehler beim Datenimport"}));
    // The message names the sample on a line of its own, as a file the teacher can open.
    QStringList named;
    // The comparison of titles above has already made sure that a first box exists.
    for (const QString& line : boxes.texts.first().split(QLatin1Char('\n')))
        if (!line.isEmpty() && QFileInfo(line).isFile())
            named.append(line);
    // Exactly one line may name an existing file.
    QCOMPARE(named.size(), 1);
    QFile sample(named.first());
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QVERIFY(ImportModel::detectCodec(sample.readAll()));
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
TAFEL_TEST_MAIN(TestMainWindowImport)
#include "tst_mainwindow_import.moc"
