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
#include <QMenu>
#include <QTableView>

#include <memory>

using tafeltest::BoxScript;
using tafeltest::Pupil;
using tafeltest::StartFolder;
using tafeltest::Yes;

class TestMainWindowImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theWelcomeDialogsAnswerImportsAClass();
    void aFailedReadAsksAgain();
    void theMenuOffersThePupilImportFirst();

private:
    QString writeExport(const QString& name, const QList<Pupil>& pupils, const char* codec);

    std::unique_ptr<StartFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowImport::init()
{
    m_folder = std::make_unique<StartFolder>();
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1280, 800);
}

void TestMainWindowImport::cleanup()
{
    m_window.reset();
    m_folder.reset();
}

QString TestMainWindowImport::writeExport(const QString& name, const QList<Pupil>& pupils, const char* codec)
{
    m_folder->writeFile(name, tafeltest::encoded(tafeltest::exportText(pupils), codec));
    return m_folder->filePath(name);
}

void TestMainWindowImport::theWelcomeDialogsAnswerImportsAClass()
{
    // The empty data folder of a first start: no course, no room.
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "ja"}});
    const QString file = writeExport(QStringLiteral("klasse.csv"),
                                     {Pupil{"Müller", "Jürgen", "5a"}, Pupil{"Weiß", "Zoë", "5a"},
                                      Pupil{"Groß", "Änne", "5a"}},
                                     "Windows-1252");
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::SusImport, WelcomeDialog::Los});
    tafeltest::Recorder<FileDialog::Seam> chooser({file});
    int shownRows = -1;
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
    SusImportFenster::Seam::set(tafeltest::unexpectedDialog<SusImportFenster::Seam>);

    QCOMPARE(chooser.count(), 1);
    QCOMPARE(chooser.last().title, QStringLiteral("Geben Sie die .CSV-Datei für den Import an:"));
    QCOMPARE(chooser.last().filters, (QStringList{"*.csv", "*.txt"}));
    QCOMPARE(shownRows, 3);
    MyModel* model = m_window->mainModel();
    QCOMPARE(model->getKurse(), QStringList{QStringLiteral("5a Import")});
    QCOMPARE(m_window->currentKurs(), QStringLiteral("5a Import"));
    const QStringList members = model->getPersonsOfKurs(QStringLiteral("5a Import"), false);
    QCOMPARE(members.size(), 3);
    QStringList names;
    for (const QString& id : members)
        names.append(model->getName(id));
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
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    m_folder->writeFile(QStringLiteral("falsch.csv"), "kein Export\r\n");
    tafeltest::Recorder<FileDialog::Seam> chooser({m_folder->filePath(QStringLiteral("falsch.csv")), QString()});
    BoxScript boxes({});
    m_window->importSuS();
    QCOMPARE(chooser.count(), 2);
    QCOMPARE(boxes.titles, (QStringList{"Codec-Fehler", "Fehler beim Datenimport"}));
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
    QCOMPARE(import->title(), QStringLiteral("&Import"));
    QAction* first = import->actions().first();
    QCOMPARE(first->text(), QStringLiteral("&SuS importieren"));
    const QString file = writeExport(QStringLiteral("k.csv"), {Pupil{"Neu", "Carla", "9z"}}, "UTF-8");
    tafeltest::Recorder<FileDialog::Seam> chooser({file});
    tafeltest::Recorder<SusImportFenster::Seam> windows;
    first->trigger();
    QCOMPARE(windows.count(), 1);
}

TAFEL_TEST_MAIN(TestMainWindowImport)
#include "tst_mainwindow_import.moc"
