#include "support/ChildProcess.h"
#include "support/DesktopKeyboard.h"
#include "support/MainWindowFixture.h"
#include "support/OperationNote.h"

#include "app/MainWindow.h"
#include "app/ProgramEntry.h"
#include "app/SteuerleisteUI.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "model/Clock.h"
#include "model/FileTransaction.h"
#include "model/KeyChange.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/SperrPin.h"
#include "settings/HexKeyDialog.h"
#include "settings/SettingsTabWidget.h"
#include "settings/WelcomeDialog.h"
#include "widgets/LockscreenWahlfeld.h"

#include "ui_SettingsTabWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>

#include <functional>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tafeltest::BoxScript;
using tafeltest::No;
using tafeltest::StartFolder;
using tafeltest::Yes;

const QList<QPair<QString, QString>> Quiet{{"SaveState", "saved"}, {"Welcomedialog", "nein"}};

// Every file below a folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(QDir(folder).relativeFilePath(file.fileName()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// Every file below a folder with its bytes, and every folder below it as "name/": what a program
// that touched nothing leaves as it was.
QMap<QString, QByteArray> folderState(const QString& folder)
{
    QMap<QString, QByteArray> state = tafeltest::filesBelow(folder);
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        state.insert(QDir(folder).relativeFilePath(it.next()) + QLatin1Char('/'), QByteArray());
    return state;
}

// The program started in a program folder of its own process, holding the folder until it is killed.
class FirstProgram : public tafeltest::ChildProcess
{
public:
    explicit FirstProgram(const QString& folder) : ChildProcess(QStringLiteral(TAFEL_STARTCHILD), folder) {}
    // "ready": started and at work; "paused": stopped at the first step its start-up takes on the disk.
    bool run(const QString& until)
    {
        return start(until == QLatin1String("paused") ? QStringList{QStringLiteral("pause")}
                                                      : QStringList{}) &&
               waitFor(until);
    }
    // Started with the modes given, and at its question whether to take the folder over, waiting
    // for the teacher's answer.
    bool ask(const QStringList& modes)
    {
        return start(QStringList{QStringLiteral("ask")} + modes) && waitFor(QStringLiteral("box ")) &&
               lines.last() == QStringLiteral("box Programmordner belegt");
    }
};

const QString QuestionTitle = QStringLiteral("Programmordner belegt");
const QString RunningTitle = QStringLiteral("Tafelkompass läuft bereits");
const QString Confirm = QStringLiteral("Trotzdem starten");

// Records every box, and answers "Trotzdem starten" wherever it is offered, as a teacher who
// takes every box for the one of the start that ran into the other program's lock.
struct ConfirmingBoxes
{
    ConfirmingBoxes()
    {
        MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
            titles.append(shown.title);
            texts.append(shown.text);
            return shown.ownButtons.contains(Confirm)
                       ? MyMessageBox::ownButtonAnswer(shown.ownButtons.indexOf(Confirm))
                       : 0;
        });
    }
    ~ConfirmingBoxes() { MyMessageBox::Seam::set(tafeltest::unexpectedDialog<MyMessageBox::Seam>); }
    ConfirmingBoxes(const ConfirmingBoxes&) = delete;
    ConfirmingBoxes& operator=(const ConfirmingBoxes&) = delete;
    QStringList titles;
    QStringList texts;
};

// The folder and everything below it made the account nobody's (65534), as a teacher's own
// program folder is.
bool handToNobody(const QString& folder)
{
    bool handed = ::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        handed = ::lchown(QFile::encodeName(it.next()).constData(), 65534, 65534) == 0 && handed;
    return handed;
}

// Quiet preferences for a program that stays open: nothing is written while it waits.
const QList<QPair<QString, QString>> Idle{{"SaveState", "saved"},
                                          {"Welcomedialog", "nein"},
                                          {"AutoSave", "0"},
                                          {"AutoSaveBeiDeaktivierung", "nein"}};

// Records every box and answers the data folder's question with one of its own buttons.
struct FolderBoxes
{
    explicit FolderBoxes(QString button) : pressed(std::move(button))
    {
        MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
            seen.append(shown);
            titles.append(shown.title);
            if (!shown.ownButtons.isEmpty())
                return MyMessageBox::ownButtonAnswer(shown.ownButtons.indexOf(pressed));
            return answers.value(shown.title, 0);
        });
    }
    ~FolderBoxes() { MyMessageBox::Seam::set(tafeltest::unexpectedDialog<MyMessageBox::Seam>); }
    QString pressed;
    QHash<QString, int> answers;
    QList<MyMessageBox::Shown> seen;
    QStringList titles;
};

// A lock file as the toolkit writes it: the process number, the program's name, the computer's
// name, the computer's id and the id of its boot, a line each.
QByteArray lockText(qint64 pid, const QString& program, const QString& host, const QByteArray& hostId,
                    const QByteArray& bootId)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' + hostId + '\n' +
           bootId + '\n';
}

// What is amiss with the program folder's lock, which the process holder should hold: "" when its
// file names that process on this computer and its system lock is held, so that no later start
// takes it for one left behind.
QString lockNotHeldBy(const QString& lockFile, qint64 holder)
{
    QLockFile other(lockFile);
    other.setStaleLockTime(0);
    if (other.tryLock(0))
        return QStringLiteral("the folder was free");
    qint64 pid = 0;
    QString host;
    QString application;
    if (!other.getLockInfo(&pid, &host, &application))
        return QStringLiteral("the lock names no process");
    if (pid != holder || host != QSysInfo::machineHostName())
        return QStringLiteral("the lock names process %1 on %2, not %3").arg(pid).arg(host).arg(holder);
    if (other.removeStaleLockFile())
        return QStringLiteral("no process held the lock's system lock");
    return QString();
}

QString lockNotHeldHere(const QString& lockFile)
{
    return lockNotHeldBy(lockFile, QCoreApplication::applicationPid());
}

// The lock of a program at work on a stick's other computer, as the toolkit wrote it there three
// days ago.
void writeOtherComputersLock(const tafeltest::StartFolder& folder)
{
    folder.writeFile(MainWindow::lockFileName(),
                     lockText(4242, QStringLiteral("tafelkompass"), QStringLiteral("lehrerzimmer-pc"),
                              "0123456789abcdef0123456789abcdef", "01234567-89ab-cdef-0123-456789abcdef"));
    QFile lock(folder.filePath(MainWindow::lockFileName()));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime(QDate(2026, 3, 13), QTime(14, 5)), QFileDevice::FileModificationTime));
}

// A row where the lock files' system locks are tried, and one where they cannot be, as on a file
// system that has none.
void addLocksTriedRows()
{
    QTest::addColumn<bool>("locksTried");
    QTest::newRow("with system locks") << true;
    QTest::newRow("without system locks") << false;
}

// The system lock of every lock file cannot be tried, as on a file system that has none.
void leaveLocksUntried()
{
    ProgramFolderLock::FileFactsSeam::set([](const QString& path) {
        return ProgramFolderLock::FileFacts{QFileInfo(path).owner(), false,
                                            ProgramFolderLock::SystemLock::Unknown};
    });
}

// What ProgramEntry::run() answers when a program comes up that should have ended before its
// window: it is ended at the first turn of its event loop, and the start fails the test at once.
constexpr int CameUp = 99;

int runEntryEndingAWindowThatComesUp()
{
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        for (QWidget* each : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow*>(each) && each->isVisible()) {
                QCoreApplication::exit(CameUp);
                return;
            }
    });
    watch.start(0);
    return ProgramEntry::run();
}

} // namespace

class TestMainWindowStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theSecondResizeStartsOnce();
    void aWindowAtItsFinalSizeStartsOnceShown_data();
    void aWindowAtItsFinalSizeStartsOnceShown();
    void missingPreferenceFileEnds();
    void cutOffCopiesAreRemovedWhereTheProgramWrites();
    void theExampleDataAreCleanedWhereTheyAreInUse_data();
    void theExampleDataAreCleanedWhereTheyAreInUse();
    void firstAppFollowsTheLesson_data();
    void firstAppFollowsTheLesson();
    void recoveryOffered_data();
    void recoveryOffered();
    void wrongKeyAsksForAKeyAndRetries();
    void givingUpOnTheDataEnds();
    void missingCourseAndRoomAreCreatedOnRequest();
    void cancelInTheWelcomeDialogEnds();
    void temporaryFolderWithoutDataIsRefused();
    void keyEnteredWhileOpeningIsOfferedForKeeping();
    void fileMenuFollowsTheData_data();
    void fileMenuFollowsTheData();
    void leavingUnchangedDataAsksNothing_data();
    void leavingUnchangedDataAsksNothing();
    void missingDataAreNamedAndNothingIsWritten_data();
    void missingDataAreNamedAndNothingIsWritten();
    void missingFileIsCreatedFromItsTemplate();
    void missingFolderIsChosenAnew_data();
    void missingFolderIsChosenAnew();
    void refusedFolderKeepsTheUnsavedChanges();
    void wayBackToAFolderThatLostAFileAsks();
    void damagedFileIsNotAnsweredByTheKeyQuestion_data();
    void damagedFileIsNotAnsweredByTheKeyQuestion();
    void aDamagedEncipheredFileIsNotBlamedOnTheKey_data();
    void aDamagedEncipheredFileIsNotBlamedOnTheKey();
    void aDamagedFolderOpenedWithItsKeyIsNotAskedForAnother();
    void aCipherFileCutVeryShortIsNotBlamedOnTheKeyAlone_data();
    void aCipherFileCutVeryShortIsNotBlamedOnTheKeyAlone();
    void aFolderWhoseCipherFileIsCutVeryShortNamesBothCauses();
    void aNoteOfAnUnknownKindIsNoKeyChange();
    void anUnconfirmedNewPinKeepsTheOldOneForTheNextStart();
    void aSecondStartEndsWithoutTouchingAFile_data();
    void aSecondStartEndsWithoutTouchingAFile();
    void aLockLeftBehindDoesNotBlockTheNextStart_data();
    void aLockLeftBehindDoesNotBlockTheNextStart();
    void aLockThatCannotBeJudgedIsTakenOverOnlyWhenConfirmed_data();
    void aLockThatCannotBeJudgedIsTakenOverOnlyWhenConfirmed();
    void aLockLeftBehindThatCannotBeRemovedEndsSayingSo();
    void twoStartsConfirmedAtOnceLeaveTheFolderToOne_data();
    void twoStartsConfirmedAtOnceLeaveTheFolderToOne();
    void twoTakeoversPassingTheCheckAtOnceLeaveTheFolderToOne();
    void aStartKilledWhileAskingLeavesTheFolderToTheNext_data();
    void aStartKilledWhileAskingLeavesTheFolderToTheNext();
    void aGuardLeftOnAnotherComputerIsTakenOverOnlyWhenConfirmed_data();
    void aGuardLeftOnAnotherComputerIsTakenOverOnlyWhenConfirmed();
    void anotherAccountsUnreadableLockIsTakenOverWhenConfirmed();
    void aLockWrittenAnewWhileAskingIsNotTakenOver_data();
    void aLockWrittenAnewWhileAskingIsNotTakenOver();
    void theRefusalOfASecondStartStaysInFront();

private:
    // The example's main data enciphered with the key into the file at path.
    bool encipherExample(const QString& path, quint64 key) const;
    // The example as the data, quiet preferences, and another computer's lock in the folder; false
    // when the test failed at it.
    bool prepareOtherComputersLock();

    std::unique_ptr<StartFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_daten;
    QString m_beispiel;
};

bool TestMainWindowStartup::encipherExample(const QString& path, quint64 key) const
{
    MyModel enciphered(nullptr, nullptr);
    QFile file(m_folder->filePath(m_beispiel + QStringLiteral("hauptdaten.xmld")));
    if (!file.open(QIODevice::ReadOnly) || !enciphered.read(nullptr, &file))
        return false;
    enciphered.setKey(key);
    return enciphered.saveFile(path);
}

bool TestMainWindowStartup::prepareOtherComputersLock()
{
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Idle);
    writeOtherComputersLock(*m_folder);
    return !QTest::currentTestFailed();
}

void TestMainWindowStartup::init()
{
    m_folder = std::make_unique<StartFolder>();
    m_daten = QStringLiteral("daten/");
    m_beispiel = QStringLiteral("beispieldaten/");
    // Monday, 9:30: the example data's first double lesson "7b Mathematik" has just ended, within the
    // tolerance after its end.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1280, 800);
}

void TestMainWindowStartup::cleanup()
{
    ProgramFolderLock::FileFactsSeam::set(nullptr);
    ProgramFolderLock::SignalSeam::set(nullptr);
    ProgramFolderLock::RemovalSeam::set(nullptr);
    m_window.reset();
    m_folder.reset();
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
}

void TestMainWindowStartup::theSecondResizeStartsOnce()
{
    QFile::remove(m_folder->filePath(QStringLiteral("einstellungen.xmlp")));
    tafeltest::Recorder<MainWindow::PlainWarningSeam> plain;
    QResizeEvent first(QSize(800, 600), QSize());
    QApplication::sendEvent(m_window.get(), &first);
    QCOMPARE(m_window->resizeEventsSeen(), 1);
    QVERIFY(!m_window->isStartupScheduled());
    QResizeEvent second(QSize(1280, 800), QSize(800, 600));
    QApplication::sendEvent(m_window.get(), &second);
    QVERIFY(m_window->isStartupScheduled());
    QTRY_COMPARE_WITH_TIMEOUT(plain.count(), 1, tafeltest::HangLimitMs);
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(m_window.get(), &second);
    QCOMPARE(m_window->resizeEventsSeen(), 5);
    QCoreApplication::processEvents();
    QCOMPARE(plain.count(), 1);
}

void TestMainWindowStartup::aWindowAtItsFinalSizeStartsOnceShown_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("maximised, filling the screen") << true;
    QTest::newRow("at the size it was given") << false;
}

// Where nothing resizes the window shown (no window manager, a screen of fixed size), no second
// resize comes: the start-up runs once the window is on the screen.
void TestMainWindowStartup::aWindowAtItsFinalSizeStartsOnceShown()
{
    QFETCH(bool, maximised);
    QFile::remove(m_folder->filePath(QStringLiteral("einstellungen.xmlp")));
    tafeltest::Recorder<MainWindow::PlainWarningSeam> plain;
    // Without a frame the offscreen screen maximises the window to the size it already has.
    m_window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_window->resize(QGuiApplication::primaryScreen()->availableGeometry().size());
    if (maximised)
        m_window->showMaximized();
    else
        m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->resizeEventsSeen(), 1);
    QVERIFY(m_window->isStartupScheduled());
    QTRY_COMPARE_WITH_TIMEOUT(plain.count(), 1, tafeltest::HangLimitMs);
    QCoreApplication::processEvents();
    QCOMPARE(plain.count(), 1);
}

void TestMainWindowStartup::missingPreferenceFileEnds()
{
    QFile::remove(m_folder->filePath(QStringLiteral("einstellungen.xmlp")));
    tafeltest::Recorder<MainWindow::PlainWarningSeam> plain;
    QVERIFY(!m_window->initProgram());
    QCOMPARE(plain.count(), 1);
    QCOMPARE(plain.last().title, QStringLiteral("Fehler"));
    QCOMPARE(plain.last().text, QStringLiteral("Die Datei 'einstellungen.xmlp' konnte nicht geladen werden. Das "
                                               "Programm schließt nun."));
    QVERIFY(!m_window->isStartupDone());
}

void TestMainWindowStartup::cutOffCopiesAreRemovedWhereTheProgramWrites()
{
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Quiet);
    // What writes killed before their rename leave, with the program's mark: beside the program's
    // own files, in backups/, in the folders of its sets, in a day's folder, and in the data folder.
    const QStringList stale{"einstellungen.xmlp.~tafelkompass-AbC123",
                            "einstellungen.xmlp.bak.~tafelkompass-zz9XY0",
                            "iconLogo.ico.~tafelkompass-Q1w2E3",
                            "vorgang.json.~tafelkompass-k9J8h7",
                            "backups/20260301-080000-hauptdaten.xmld.~tafelkompass-AbC123",
                            "backups/20260301-080000-vollstaendig.txt.~tafelkompass-Q1w2E3",
                            "backups/hauptdaten.bak.~tafelkompass-Xy7Zq1",
                            "backups/20260301-080000-.texte/1_Basisdaten_Notizen.htm.~tafelkompass-AbC123",
                            "backups/20260301-080000-.bilder/klasse/foto.png.~tafelkompass-zz9XY0",
                            "backups/20260301/texte/2_Anwesenheit_Notizen.htm.~tafelkompass-Q1w2E3",
                            "daten/hauptdaten.xmld.~tafelkompass-mWmW3a",
                            "daten/stundenplan.xmlt.~tafelkompass-AbC123",
                            "daten/texte/1_Basisdaten_Notizen.htm.~tafelkompass-AbC123",
                            "daten/bilder/foto.png.~tafelkompass-zz9XY0"};
    // The real files beside them, and the teacher's own, which look alike: in the program folder, in
    // backups/, in a folder of the teacher's there, and in the data folder; and what an earlier
    // version left without the mark.
    const QStringList kept{"einstellungen.xmlp.AbC123",
                           "backups/hauptdaten.bak.Xy7Zq1",
                           "daten/hauptdaten.xmld.mWmW3a",
                           "daten/texte/1_Basisdaten_Notizen.htm.AbC123",
                           "backups/20260301-080000-hauptdaten.xmld",
                           "backups/20260301-080000-.texte/1_Basisdaten_Notizen.htm",
                           "backups/20260301-080000-.bilder/klasse/foto.png",
                           "backups/20260301/texte/2_Anwesenheit_Notizen.htm",
                           "backups/20260301-080000-hauptdaten.xmld.bak",
                           "Schulplaner.Ab1234",
                           "einstellungen.xmlp.alt1",
                           "backups/Elternabend.sicher",
                           "backups/hauptdaten.xmld.backup",
                           "backups/Halbjahr1/hauptdaten.xmld.240715",
                           "backups/20260301-080000-.texte/Elternabend.sicher",
                           "daten/Elternabend.sicher",
                           "daten/texte/Elternabend.sicher",
                           "daten/bilder/Klassenfahrt.sicher",
                           "daten/Ablage/hauptdaten.xmld.AbC123"};
    for (const QString& name : stale + kept)
        m_folder->writeFile(name, "Inhalt " + name.toUtf8());
    BoxScript boxes({});
    QVERIFY(m_window->initProgram());
    for (const QString& name : stale)
        QVERIFY2(!QFileInfo::exists(m_folder->filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QCOMPARE(m_folder->readFile(name), "Inhalt " + name.toUtf8());
}

void TestMainWindowStartup::theExampleDataAreCleanedWhereTheyAreInUse_data()
{
    QTest::addColumn<bool>("inUse");
    QTest::newRow("the example data the data folder") << true;
    QTest::newRow("the example data beside the data folder") << false;
}

// Where the preferences name the example data as the data folder, the program saves there, and a
// save cut off there leaves its copies as anywhere else; the example beside another data folder is
// nobody's to save to, and nothing there is touched.
void TestMainWindowStartup::theExampleDataAreCleanedWhereTheyAreInUse()
{
    QFETCH(bool, inUse);
    if (inUse) {
        m_folder->preferences(Quiet +
                              QList<QPair<QString, QString>>{{"Datapath", m_folder->filePath(m_beispiel)}});
    } else {
        m_folder->copyData(m_beispiel, m_daten);
        m_folder->preferences(Quiet);
    }
    const QStringList copies{m_beispiel + QStringLiteral("hauptdaten.xmld.~tafelkompass-UIsb9Q"),
                             m_beispiel + QStringLiteral("raumliste.xmlr.~tafelkompass-AbC123"),
                             m_beispiel + QStringLiteral("texte/1_Basisdaten_Notizen.htm.~tafelkompass-Xy34Zw")};
    // The teacher's own file that looks like such a copy.
    const QString own = m_beispiel + QStringLiteral("Elternabend.sicher");
    for (const QString& name : copies + QStringList{own})
        m_folder->writeFile(name, "Inhalt " + name.toUtf8());
    BoxScript boxes({});
    QVERIFY(m_window->initProgram());
    for (const QString& name : copies) {
        if (inUse)
            QVERIFY2(!QFileInfo::exists(m_folder->filePath(name)), qPrintable(name));
        else
            QCOMPARE(m_folder->readFile(name), "Inhalt " + name.toUtf8());
    }
    QCOMPARE(m_folder->readFile(own), "Inhalt " + own.toUtf8());
}

void TestMainWindowStartup::firstAppFollowsTheLesson_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("kurs");
    QTest::newRow("inside a lesson") << QDateTime(QDate(2026, 3, 16), QTime(8, 10)) << "Anwesenheit"
                                     << "7b Mathematik";
    QTest::newRow("Sunday") << QDateTime(QDate(2026, 3, 15), QTime(10, 0)) << "Stundenplan"
                            << "7b Mathematik";
}

void TestMainWindowStartup::firstAppFollowsTheLesson()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, app);
    QFETCH(QString, kurs);
    Clock::setFixed(moment);
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Quiet);
    BoxScript boxes({});
    QVERIFY(m_window->initProgram());
    QVERIFY(m_window->isStartupDone());
    QVERIFY(!m_window->isStartupRunning());
    QCOMPARE(m_window->currentAppName(), app);
    QCOMPARE(m_window->currentKurs(), kurs);
    QCOMPARE(m_window->controlBar()->kursCombo()->currentText(), kurs);
    QCOMPARE(m_window->controlBar()->appCombo()->currentText(), app);
    // Reading the data is no change: nothing to save, and the preference says so.
    QVERIFY(!m_window->mainModel()->isModified());
    QVERIFY(!m_window->preferences()->isUnsaved());
    QVERIFY(boxes.titles.contains(QStringLiteral("Mails verschicken")));
}

void TestMainWindowStartup::recoveryOffered_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("recovered");
    QTest::newRow("recovered") << Yes << true;
    QTest::newRow("declined") << No << false;
}

void TestMainWindowStartup::recoveryOffered()
{
    QFETCH(int, answer);
    QFETCH(bool, recovered);
    // The regular data hold the example class; the autosave of a run that did not end holds it with
    // one more course.
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Quiet);
    {
        BoxScript quiet({});
        MainWindow crashed;
        crashed.resize(1280, 800);
        QVERIFY(crashed.initProgram());
        QVERIFY(crashed.mainModel()->createMetaKurs(QStringLiteral("Nur in der Sicherung")));
        crashed.saveBackup(false);
        crashed.waitForAutosave();
        QCoreApplication::processEvents(); // the end of the autosave is reported through the event loop
    }
    m_folder->preferences({{"SaveState", ""}, {"Welcomedialog", "nein"}});

    BoxScript boxes({{QStringLiteral("Nicht gespeichert"), answer}});
    QVERIFY(m_window->initProgram());
    QCOMPARE(boxes.titles.value(0), QStringLiteral("Nicht gespeichert"));
    QCOMPARE(m_window->mainModel()->getKurse().contains(QStringLiteral("Nur in der Sicherung")), recovered);
    // Recovered data are not on disk yet: they stay changed until saved.
    QCOMPARE(m_window->mainModel()->isModified(), recovered);
    QCOMPARE(m_window->preferences()->isUnsaved(), recovered);
    // A declined autosave is not offered again.
    QCOMPARE(QFileInfo::exists(m_folder->filePath(QStringLiteral("backups/autosave.stamp"))), recovered);
}

void TestMainWindowStartup::wrongKeyAsksForAKeyAndRetries()
{
    const quint64 key = 0x0123456789abcdefULL;
    m_folder->copyData(m_beispiel, m_daten);
    QVERIFY(encipherExample(m_folder->filePath(m_daten + QStringLiteral("hauptdaten.xmld")), key));
    m_folder->preferences(Quiet);
    // The first key is wrong, the second right; the key is kept.
    tafeltest::Recorder<HexKeyDialog::Seam> keys({0x1111111111111111ULL, key});
    BoxScript boxes({{QStringLiteral("Laden nicht möglich"), Yes}, {QStringLiteral("Key speichern?"), Yes}});
    QVERIFY(m_window->initProgram());
    QCOMPARE(keys.count(), 2);
    QCOMPARE(boxes.titles.count(QStringLiteral("Laden nicht möglich")), 2);
    QCOMPARE(boxes.titles.count(QStringLiteral("Key speichern?")), 1);
    QVERIFY(boxes.texts.at(boxes.titles.indexOf(QStringLiteral("Key speichern?")))
                .endsWith(QStringLiteral("abgespeichert werden?")));
    for (const QString& text : boxes.texts)
        QVERIFY2(!text.contains(QStringLiteral("0123456789")) && !text.contains(QStringLiteral("89abcdef")),
                 qPrintable(text));
    QCOMPARE(m_window->mainModel()->loadKey(QStringLiteral("iconLogo.ico")), key);
    QVERIFY(!m_window->mainModel()->isTemporary());
    QVERIFY(!m_window->mainModel()->getKurse().isEmpty());
}

void TestMainWindowStartup::givingUpOnTheDataEnds()
{
    m_folder->writeFile(m_daten + QStringLiteral("hauptdaten.xmld"), "kein XML");
    m_folder->preferences(Quiet);
    BoxScript boxes({{QStringLiteral("Laden nicht möglich"), No}, {QStringLiteral("Kein Lesen möglich"), No}});
    QVERIFY(!m_window->initProgram());
    QVERIFY(boxes.titles.contains(QStringLiteral("Kein Lesen möglich")));
    QVERIFY(!m_window->isStartupDone());
}

void TestMainWindowStartup::missingCourseAndRoomAreCreatedOnRequest()
{
    // The empty templates: no course, no room.
    m_folder->preferences(Quiet);
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Los});
    BoxScript boxes({{QStringLiteral("Daten nicht ausreichend"), Yes}});
    QVERIFY(m_window->initProgram());
    QCOMPARE(welcome.count(), 1);
    QCOMPARE(m_window->mainModel()->getKurse(), QStringList{QStringLiteral("Kurs 1")});
    QCOMPARE(m_window->rooms()->getRaumName(m_window->currentRoom()), QStringLiteral("Raum 1"));
    QCOMPARE(m_window->currentKurs(), QStringLiteral("Kurs 1"));
    // What the start-up created is not saved yet: closing must ask.
    QVERIFY(m_window->mainModel()->isModified());
}

void TestMainWindowStartup::cancelInTheWelcomeDialogEnds()
{
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "ja"}});
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Abbrechen});
    QVERIFY(!m_window->initProgram());
    QCOMPARE(welcome.count(), 1);
    QVERIFY(!m_window->isStartupDone());
}

void TestMainWindowStartup::temporaryFolderWithoutDataIsRefused()
{
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Quiet);
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("leer"))));
    const QStringList kurse = m_window->mainModel()->getKurse();
    tafeltest::FileDialogRecorder folders({m_folder->filePath(QStringLiteral("leer/"))});
    BoxScript boxes({});
    m_window->openTemporarily();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Keine Daten")});
    // Nothing was opened: the regular data stay regular.
    QVERIFY(!m_window->mainModel()->isTemporary());
    QCOMPARE(m_window->mainModel()->getKurse(), kurse);
    QVERIFY(m_window->fileMenuTexts().contains(QStringLiteral("&Beispieldaten")));
}

void TestMainWindowStartup::keyEnteredWhileOpeningIsOfferedForKeeping()
{
    const quint64 key = 0x00000000000000ffULL;
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->copyData(m_beispiel, QStringLiteral("neu/"));
    QVERIFY(encipherExample(m_folder->filePath(QStringLiteral("neu/hauptdaten.xmld")), key));
    m_folder->preferences(Quiet);
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    tafeltest::Recorder<HexKeyDialog::Seam> keys({key});
    BoxScript boxes({{QStringLiteral("Laden nicht möglich"), Yes}, {QStringLiteral("Key speichern?"), Yes}});
    m_window->open(false, m_folder->filePath(QStringLiteral("neu/")));
    QCOMPARE(keys.count(), 1);
    QVERIFY(boxes.titles.contains(QStringLiteral("Key speichern?")));
    QCOMPARE(m_window->mainModel()->loadKey(QStringLiteral("iconLogo.ico")), key);
    QVERIFY(!m_window->mainModel()->isTemporary());
}

void TestMainWindowStartup::fileMenuFollowsTheData_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("items");
    const QStringList head{"&Speichern", ""};
    const QStringList tail{"", "Neues &Halbjahr beginnen", "Neues Schul&jahr beginnen", "&Ganz neue Daten", "",
                           "E&xit"};
    const QStringList regular = head + QStringList{"&Beispieldaten", "Daten &temporär öffnen"} + tail;
    QStringList exampleAtStart = head + tail;
    exampleAtStart.last() = QStringLiteral("Beispiel beenden");
    QTest::newRow("regular") << "regular" << regular;
    QTest::newRow("example at the start") << "example at start" << exampleAtStart;
    QTest::newRow("example later") << "example later" << head + QStringList{"Beispiel beenden"} + tail;
    QTest::newRow("temporary") << "temporary" << head + QStringList{"&Zurück zu normalen Daten"} + tail;
    QTest::newRow("back to the regular data") << "back" << regular;
}

void TestMainWindowStartup::fileMenuFollowsTheData()
{
    QFETCH(QString, state);
    QFETCH(QStringList, items);
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->copyData(m_beispiel, QStringLiteral("anderswo/"));
    // Drawing the Apps' buttons may write their caches: the way back discards that.
    BoxScript boxes({{QStringLiteral("Ungesicherte Daten!"), No}});
    if (state == QLatin1String("example at start")) {
        m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "ja"}});
        tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Beispiel});
        QVERIFY(m_window->initProgram());
        QVERIFY(m_window->mainModel()->isTemporary());
    } else {
        m_folder->preferences(Quiet);
        QVERIFY(m_window->initProgram());
    }
    if (state == QLatin1String("example later") || state == QLatin1String("back"))
        m_window->beispielSetOeffnen();
    if (state == QLatin1String("temporary")) {
        tafeltest::FileDialogRecorder folders({m_folder->filePath(QStringLiteral("anderswo/"))});
        m_window->openTemporarily();
        QVERIFY(m_window->mainModel()->isTemporary());
    }
    if (state == QLatin1String("back")) {
        m_window->zurueckDataOeffnen();
        QVERIFY(!m_window->mainModel()->isTemporary());
    }
    QCOMPARE(m_window->fileMenuTexts(), items);
}

void TestMainWindowStartup::leavingUnchangedDataAsksNothing_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("the example, ended") << "example";
    QTest::newRow("empty data, first course cancelled") << "empty";
}

void TestMainWindowStartup::leavingUnchangedDataAsksNothing()
{
    QFETCH(QString, opened);
    // Sunday: no lesson runs, the timetable is shown and drawn again for what is opened.
    Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0, 0)));
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->copyData(QStringLiteral("leerdateien/"), QStringLiteral("leer/"));
    m_folder->preferences(Quiet);
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Stundenplan"));
    BoxScript boxes({});
    if (opened == QLatin1String("example")) {
        m_window->beispielSetOeffnen();
    } else {
        tafeltest::FileDialogRecorder folders({m_folder->filePath(QStringLiteral("leer/"))});
        tafeltest::Recorder<VorfallEdit_KursVerwaltung::ErsterKursSeam> cancelled;
        m_window->openTemporarily();
        QCOMPARE(cancelled.count(), 1);
    }
    QVERIFY(m_window->mainModel()->isTemporary());
    QVERIFY(!m_window->mainModel()->isModified());
    // "Beispiel beenden" or "Zurück zu normalen Daten": nothing was changed, nothing to save.
    m_window->zurueckDataOeffnen();
    QVERIFY(!m_window->mainModel()->isTemporary());
    QVERIFY2(!boxes.titles.contains(QStringLiteral("Ungesicherte Daten!")),
             qPrintable(boxes.titles.join('|')));
}

void TestMainWindowStartup::missingDataAreNamedAndNothingIsWritten_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("canCreate");
    QTest::newRow("room file") << QStringList{"raumliste.xmlr"} << "Datei fehlt"
                               << "fehlt die Datei 'raumliste.xmlr'" << true;
    QTest::newRow("timetable file") << QStringList{"stundenplan.xmlt"} << "Datei fehlt"
                                    << "fehlt die Datei 'stundenplan.xmlt'" << true;
    QTest::newRow("main data file") << QStringList{"hauptdaten.xmld"} << "Datei fehlt"
                                    << "fehlt die Datei 'hauptdaten.xmld'" << false;
    QTest::newRow("room and timetable files")
        << QStringList{"raumliste.xmlr", "stundenplan.xmlt"} << "Dateien fehlen"
        << "fehlen die Dateien 'raumliste.xmlr' und 'stundenplan.xmlt'" << true;
    QTest::newRow("the folder") << QStringList{} << "Datenordner nicht gefunden"
                                << "ist nicht vorhanden" << false;
}

void TestMainWindowStartup::missingDataAreNamedAndNothingIsWritten()
{
    QFETCH(QStringList, missing);
    QFETCH(QString, title);
    QFETCH(QString, named);
    QFETCH(bool, canCreate);
    // The teacher's data live on a stick; the program folder's "daten/" holds the empty templates.
    const bool folderGone = missing.isEmpty();
    const QString stick =
        m_folder->filePath(folderGone ? QStringLiteral("abgezogen/") : QStringLiteral("stick/"));
    if (!folderGone)
        m_folder->copyData(m_beispiel, QStringLiteral("stick/"));
    for (const QString& name : missing)
        QVERIFY(QFile::remove(stick + name));
    m_folder->preferences({{"SaveState", "unsaved"}, {"Welcomedialog", "nein"}, {"Datapath", stick}});
    const QMap<QString, QByteArray> daten = snapshot(m_folder->filePath(m_daten));
    const QMap<QString, QByteArray> onStick = snapshot(stick);
    const QByteArray preferences = m_folder->readFile(QStringLiteral("einstellungen.xmlp"));

    // A start that fell back to the empty "daten/" would meet the welcome dialog.
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Abbrechen});
    FolderBoxes boxes(QStringLiteral("Beenden"));
    QVERIFY(!m_window->initProgram());
    QCOMPARE(welcome.count(), 0);
    QVERIFY(!m_window->isStartupDone());
    QCOMPARE(boxes.titles, QStringList{title});
    const MyMessageBox::Shown& shown = boxes.seen.first();
    QVERIFY2(shown.text.contains(named), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QDir::toNativeSeparators(stick)), qPrintable(shown.text));
    QCOMPARE(shown.ownButtons.contains(QStringLiteral("Aus Vorlage anlegen")), canCreate);
    QVERIFY(shown.ownButtons.contains(QStringLiteral("Ordner wählen")));
    // Nothing went anywhere: not into the program folder's "daten/", not onto the stick.
    QCOMPARE(snapshot(m_folder->filePath(m_daten)), daten);
    QCOMPARE(snapshot(stick), onStick);
    QCOMPARE(m_folder->readFile(QStringLiteral("einstellungen.xmlp")), preferences);
}

void TestMainWindowStartup::missingFileIsCreatedFromItsTemplate()
{
    const QString stick = m_folder->filePath(QStringLiteral("stick/"));
    m_folder->copyData(m_beispiel, QStringLiteral("stick/"));
    QVERIFY(QFile::remove(stick + QStringLiteral("stundenplan.xmlt")));
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}, {"Datapath", stick}});
    const QMap<QString, QByteArray> daten = snapshot(m_folder->filePath(m_daten));

    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Abbrechen});
    FolderBoxes boxes(QStringLiteral("Aus Vorlage anlegen"));
    QVERIFY(m_window->initProgram());
    QCOMPARE(boxes.titles.value(0), QStringLiteral("Datei fehlt"));
    QCOMPARE(m_folder->readFile(QStringLiteral("stick/stundenplan.xmlt")),
             m_folder->readFile(QStringLiteral("leerdateien/stundenplan.xmlt")));
    // The stick's own data, in their own folder, which the preferences still name.
    QCOMPARE(m_window->mainModel()->getDataPath(false), stick);
    QVERIFY(!m_window->mainModel()->isTemporary());
    QVERIFY(m_window->mainModel()->getKurse().contains(QStringLiteral("7b Mathematik")));
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Datapath")), stick);
    QCOMPARE(snapshot(m_folder->filePath(m_daten)), daten);
}

void TestMainWindowStartup::missingFolderIsChosenAnew_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept") << true;
    QTest::newRow("opened temporarily") << false;
}

void TestMainWindowStartup::missingFolderIsChosenAnew()
{
    QFETCH(bool, keep);
    const QString gone = m_folder->filePath(QStringLiteral("abgezogen/"));
    m_folder->copyData(m_beispiel, QStringLiteral("neuer Stick/"));
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}, {"Datapath", gone}});
    const QMap<QString, QByteArray> daten = snapshot(m_folder->filePath(m_daten));
    tafeltest::FileDialogRecorder folders({m_folder->filePath(QStringLiteral("neuer Stick"))});
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Abbrechen});
    FolderBoxes boxes(QStringLiteral("Ordner wählen"));
    boxes.answers.insert(QStringLiteral("Key und Ordner speichern?"), keep ? Yes : No);
    QVERIFY(m_window->initProgram());
    QCOMPARE(folders.count(), 1);
    QCOMPARE(boxes.titles.mid(0, 2), (QStringList{QStringLiteral("Datenordner nicht gefunden"),
                                                  QStringLiteral("Key und Ordner speichern?")}));
    const QString chosen = m_folder->filePath(QStringLiteral("neuer Stick/"));
    QCOMPARE(m_window->mainModel()->getDataPath(false), chosen);
    QVERIFY(m_window->mainModel()->getKurse().contains(QStringLiteral("7b Mathematik")));
    QCOMPARE(m_window->mainModel()->isTemporary(), !keep);
    // Not kept: the regular data stay those the preferences name, and the way back leads there.
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Datapath")), keep ? chosen : gone);
    QCOMPARE(m_window->mainModel()->getDataPath(true), keep ? chosen : gone);
    QCOMPARE(snapshot(m_folder->filePath(m_daten)), daten);
}

void TestMainWindowStartup::refusedFolderKeepsTheUnsavedChanges()
{
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Quiet);
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    QVERIFY(m_window->mainModel()->createMetaKurs(QStringLiteral("Ungesichert")));
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("leer"))));
    // A folder that cannot be opened is refused before the unsaved changes are dealt with.
    tafeltest::FileDialogRecorder folders({m_folder->filePath(QStringLiteral("leer/"))});
    BoxScript boxes({{QStringLiteral("Ungesicherte Daten!"), No}});
    m_window->openTemporarily();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Keine Daten")});
    QVERIFY(m_window->mainModel()->isModified());
    QVERIFY(m_window->preferences()->isUnsaved());
    QVERIFY(m_window->mainModel()->getKurse().contains(QStringLiteral("Ungesichert")));
}

void TestMainWindowStartup::wayBackToAFolderThatLostAFileAsks()
{
    const QString stick = m_folder->filePath(QStringLiteral("stick/"));
    m_folder->copyData(m_beispiel, QStringLiteral("stick/"));
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}, {"Datapath", stick}});
    {
        BoxScript quiet({{QStringLiteral("Ungesicherte Daten!"), No}});
        QVERIFY(m_window->initProgram());
        m_window->beispielSetOeffnen();
    }
    QVERIFY(m_window->mainModel()->isTemporary());
    QVERIFY(QFile::remove(stick + QStringLiteral("raumliste.xmlr")));
    // The regular data have a key of their own now; the example data are plain.
    QVERIFY(m_window->mainModel()->saveKey(0x0123456789abcdefULL, QStringLiteral("iconLogo.ico")));
    const QMap<QString, QByteArray> daten = snapshot(m_folder->filePath(m_daten));

    FolderBoxes boxes(QStringLiteral("Abbrechen"));
    m_window->zurueckDataOeffnen();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Datei fehlt")});
    QVERIFY(boxes.seen.first().text.contains(QStringLiteral("'raumliste.xmlr'")));
    // Everything as it was: the example data stay open, the preferences name the stick.
    QVERIFY(m_window->mainModel()->isTemporary());
    QCOMPARE(m_window->mainModel()->getKey(), quint64(0));
    QCOMPARE(m_window->mainModel()->getDataPath(true), stick);
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Datapath")), stick);
    QCOMPARE(snapshot(m_folder->filePath(m_daten)), daten);
}

void TestMainWindowStartup::damagedFileIsNotAnsweredByTheKeyQuestion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("parseTitle");
    QTest::newRow("main data file cut off")
        << "hauptdaten.xmld" << QByteArray("<schoolxbel version=\"1.0\">\n    <META_DB>\n") << "Schülerdaten";
    QTest::newRow("main data file of binary junk")
        << "hauptdaten.xmld" << QByteArray("\x01\x02\xff\xfe junk") << "Schülerdaten";
    QTest::newRow("room file cut off")
        << "raumliste.xmlr" << QByteArray("<schoolroomxbel version=\"1.0\">\n <Raum>") << "Raumdaten";
}

void TestMainWindowStartup::damagedFileIsNotAnsweredByTheKeyQuestion()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, parseTitle);
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->writeFile(m_daten + file, content);
    m_folder->preferences(Quiet);
    BoxScript boxes({{QStringLiteral("Kein Lesen möglich"), No}});
    QVERIFY(!m_window->initProgram());
    // The parser's message names the file; another key is not offered for a damaged file.
    const int parse = boxes.titles.indexOf(parseTitle);
    QVERIFY2(parse >= 0, qPrintable(boxes.titles.join(QLatin1Char('|'))));
    QVERIFY2(boxes.texts.at(parse).contains(QDir::toNativeSeparators(m_folder->filePath(m_daten + file))),
             qPrintable(boxes.texts.at(parse)));
    QVERIFY2(!boxes.titles.contains(QStringLiteral("Laden nicht möglich")),
             qPrintable(boxes.titles.join(QLatin1Char('|'))));
    QVERIFY(boxes.titles.contains(QStringLiteral("Kein Lesen möglich")));
}

void TestMainWindowStartup::aDamagedEncipheredFileIsNotBlamedOnTheKey_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("cut off") << true;
    QTest::newRow("a character changed") << false;
}

void TestMainWindowStartup::aDamagedEncipheredFileIsNotBlamedOnTheKey()
{
    QFETCH(bool, cut);
    const quint64 key = 0x0123456789abcdefULL;
    const QString mainFile = m_folder->filePath(m_daten + QStringLiteral("hauptdaten.xmld"));
    m_folder->copyData(m_beispiel, m_daten);
    QVERIFY(encipherExample(mainFile, key));
    // The right key is the one the program knows.
    QVERIFY(MyModel(nullptr, nullptr).saveKey(key, QStringLiteral("iconLogo.ico")));
    QByteArray bytes = m_folder->readFile(m_daten + QStringLiteral("hauptdaten.xmld"));
    if (cut)
        bytes.truncate(bytes.size() / 3);
    else
        bytes[bytes.size() / 2] = bytes.at(bytes.size() / 2) == 'A' ? 'B' : 'A';
    m_folder->writeFile(m_daten + QStringLiteral("hauptdaten.xmld"), bytes);
    m_folder->preferences(Quiet);
    BoxScript boxes({{QStringLiteral("Kein Lesen möglich"), No}});
    QVERIFY(!m_window->initProgram());
    const QString all = boxes.titles.join(QLatin1Char('|'));
    // The damaged file is named; no other key is asked for, and the key is not called wrong.
    const int damaged = boxes.titles.indexOf(QStringLiteral("Datei beschädigt"));
    QVERIFY2(damaged >= 0, qPrintable(all));
    QVERIFY2(boxes.texts.at(damaged).contains(QDir::toNativeSeparators(mainFile)),
             qPrintable(boxes.texts.at(damaged)));
    QVERIFY2(!boxes.titles.contains(QStringLiteral("Laden nicht möglich")), qPrintable(all));
    QVERIFY2(!boxes.titles.contains(QStringLiteral("Schülerdaten")), qPrintable(all));
    for (const QString& text : boxes.texts)
        QVERIFY2(!text.contains(QStringLiteral("falschen")), qPrintable(text));
    QVERIFY(boxes.titles.contains(QStringLiteral("Kein Lesen möglich")));
    QCOMPARE(m_window->mainModel()->getKey(), key);
}

void TestMainWindowStartup::aDamagedFolderOpenedWithItsKeyIsNotAskedForAnother()
{
    const quint64 key = 0x00000000000000ffULL;
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->copyData(m_beispiel, QStringLiteral("neu/"));
    const QString mainFile = m_folder->filePath(QStringLiteral("neu/hauptdaten.xmld"));
    QVERIFY(encipherExample(mainFile, key));
    const QByteArray bytes = m_folder->readFile(QStringLiteral("neu/hauptdaten.xmld"));
    m_folder->writeFile(QStringLiteral("neu/hauptdaten.xmld"), bytes.left(bytes.size() / 2));
    m_folder->preferences(Quiet);
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    // Without the key the file is taken for another key's; with it, for what it is.
    tafeltest::Recorder<HexKeyDialog::Seam> keys({key});
    BoxScript boxes({{QStringLiteral("Laden nicht möglich"), Yes}});
    m_window->open(true, m_folder->filePath(QStringLiteral("neu/")));
    QCOMPARE(keys.count(), 1);
    const int damaged = boxes.titles.indexOf(QStringLiteral("Datei beschädigt"));
    QVERIFY2(damaged >= 0, qPrintable(boxes.titles.join(QLatin1Char('|'))));
    QVERIFY(boxes.texts.at(damaged).contains(QDir::toNativeSeparators(mainFile)));
    int keyQuestions = 0;
    for (const QString& text : boxes.texts)
        if (text.contains(QStringLiteral("anders verschlüsselt")))
            ++keyQuestions;
    QCOMPARE(keyQuestions, 1);
    QVERIFY(boxes.texts.last().contains(QStringLiteral("konnten nicht gelesen werden")));
}

void TestMainWindowStartup::aCipherFileCutVeryShortIsNotBlamedOnTheKeyAlone_data()
{
    // The fixture's start shows the document's beginning from 122 Base64 characters on; before
    // that the compressed stream is still in its tables. 4 characters are 3 bytes: the version,
    // the flags and the random byte, and not even the checksum.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("empty") << 0 << "unreadable";
    QTest::newRow("4, within the cipher's header") << 4 << "too short";
    QTest::newRow("12, the header and the length") << 12 << "too short";
    QTest::newRow("44") << 44 << "too short";
    QTest::newRow("88") << 88 << "too short";
    QTest::newRow("120") << 120 << "too short";
    QTest::newRow("140") << 140 << "damaged";
}

void TestMainWindowStartup::aCipherFileCutVeryShortIsNotBlamedOnTheKeyAlone()
{
    QFETCH(int, length);
    QFETCH(QString, verdict);
    const quint64 key = 0x0123456789abcdefULL;
    const QString mainFile = m_folder->filePath(m_daten + QStringLiteral("hauptdaten.xmld"));
    m_folder->copyData(m_beispiel, m_daten);
    QFile fixture(tafeltest::dataFile(QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray whole = fixture.readAll().trimmed();
    QVERIFY(whole.size() > 400);
    m_folder->writeFile(m_daten + QStringLiteral("hauptdaten.xmld"), whole.left(length));
    // The key the file was enciphered with is the one the program knows.
    QVERIFY(MyModel(nullptr, nullptr).saveKey(key, QStringLiteral("iconLogo.ico")));
    m_folder->preferences(Quiet);
    BoxScript boxes(
        {{QStringLiteral("Laden nicht möglich"), No}, {QStringLiteral("Kein Lesen möglich"), No}});
    QVERIFY(!m_window->initProgram());
    const QString all = boxes.titles.join(QLatin1Char('|'));
    const int question = boxes.titles.indexOf(QStringLiteral("Laden nicht möglich"));
    if (verdict == QLatin1String("too short")) {
        // Damage and another key both may be the cause: both are named, and another key is offered.
        QVERIFY2(question >= 0, qPrintable(all));
        QCOMPARE(
            boxes.texts.at(question),
            QStringLiteral("Leider war es nicht möglich, gespeicherte Daten zu laden.\n\nDie Datei\n") +
                QDir::toNativeSeparators(mainFile) +
                QStringLiteral("\nist vielleicht beschädigt, oder der Verschlüsselungs-Key ist falsch: Sie "
                               "ist zu kurz, um das zu erkennen.\n\nWollen Sie einen anderen "
                               "Verschlüsselungskey eingeben?"));
        QVERIFY2(!boxes.titles.contains(QStringLiteral("Datei beschädigt")), qPrintable(all));
    } else {
        // An empty file is none of a key's; a start that deciphers shows the key is right.
        QVERIFY2(question < 0, qPrintable(all));
        QCOMPARE(boxes.titles.contains(QStringLiteral("Datei beschädigt")),
                 verdict == QLatin1String("damaged"));
    }
    for (const QString& text : boxes.texts)
        QVERIFY2(!text.contains(QStringLiteral("mit einem falschen")), qPrintable(text));
    QVERIFY2(boxes.titles.contains(QStringLiteral("Kein Lesen möglich")), qPrintable(all));
    QCOMPARE(m_window->mainModel()->getKey(), key);
}

void TestMainWindowStartup::aFolderWhoseCipherFileIsCutVeryShortNamesBothCauses()
{
    const quint64 key = 0x0123456789abcdefULL;
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->copyData(m_beispiel, QStringLiteral("neu/"));
    const QString mainFile = m_folder->filePath(QStringLiteral("neu/hauptdaten.xmld"));
    QFile fixture(tafeltest::dataFile(QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    m_folder->writeFile(QStringLiteral("neu/hauptdaten.xmld"), fixture.readAll().left(44));
    m_folder->preferences(Quiet);
    {
        BoxScript quiet({});
        QVERIFY(m_window->initProgram());
    }
    // Without the key the file is taken for another key's; with it, too short to tell.
    tafeltest::Recorder<HexKeyDialog::Seam> keys({key});
    BoxScript boxes({{QStringLiteral("Laden nicht möglich"), Yes}});
    m_window->open(true, m_folder->filePath(QStringLiteral("neu/")));
    QCOMPARE(keys.count(), 2);
    QStringList questions;
    for (int i = 0; i < boxes.titles.size(); ++i)
        if (boxes.titles.at(i) == QStringLiteral("Laden nicht möglich"))
            questions << boxes.texts.at(i);
    QCOMPARE(questions.size(), 2);
    QVERIFY2(questions.first().contains(QStringLiteral("Eventuell sind diese Daten anders verschlüsselt.")),
             qPrintable(questions.first()));
    QCOMPARE(
        questions.last(),
        QStringLiteral("Leider war es nicht möglich, gespeicherte Daten zu laden.\n\nDie Datei\n") +
            QDir::toNativeSeparators(mainFile) +
            QStringLiteral("\nist vielleicht beschädigt, oder der Verschlüsselungs-Key ist falsch: Sie ist "
                           "zu kurz, um das zu erkennen.\n\nWollen Sie einen Verschlüsselungskey eingeben?"));
}

void TestMainWindowStartup::aNoteOfAnUnknownKindIsNoKeyChange()
{
    // The note of an operation this build does not know (a newer one's), for this data folder, with
    // the keys a key change would name.
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Quiet);
    QVERIFY(tafeltest::writeOperationNote(m_folder->path(), FileTransaction::Kind::KeyChange,
                                          m_folder->filePath(m_daten), true,
                                          KeyChange::noteDetails(0x0123456789abcdefULL, 0)));
    QByteArray note = m_folder->readFile(FileTransaction::NoteName);
    QVERIFY(note.contains("\"schluesselwechsel\""));
    note.replace("\"schluesselwechsel\"", "\"zusammenfuehren\"");
    m_folder->writeFile(FileTransaction::NoteName, note);
    const QMap<QString, QByteArray> daten = snapshot(m_folder->filePath(m_daten));
    const QByteArray keyFile = m_folder->readFile(MyModel::KeyFileName);

    BoxScript boxes({});
    QVERIFY(m_window->initProgram());
    QCOMPARE(boxes.titles.value(0), QStringLiteral("Unterbrochener Vorgang"));
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("kann nicht gelesen werden")),
             qPrintable(boxes.texts.first()));
    QCOMPARE(m_window->mainModel()->getKey(), quint64(0));
    QCOMPARE(snapshot(m_folder->filePath(m_daten)), daten);
    QCOMPARE(m_folder->readFile(MyModel::KeyFileName), keyFile);
    QCOMPARE(m_folder->readFile(FileTransaction::NoteName), note);
}

void TestMainWindowStartup::anUnconfirmedNewPinKeepsTheOldOneForTheNextStart()
{
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences({{"SaveState", "saved"},
                           {"Welcomedialog", "nein"},
                           {"SperrPIN", SperrPin::hash(QStringLiteral("1234"))}});
    BoxScript boxes({{QStringLiteral("PIN geändert!"), Yes}});
    {
        // The PIN typed right at the start; in the settings a new one, mistyped on the pad, and "Ok".
        tafeltest::LockscreenRecorder pad({true, false});
        QVERIFY(m_window->initProgram());
        m_window->showSettings();
        SettingsTabWidget* settings = m_window->settingsDialog();
        QTest::keyClicks(settings->form()->sperrPinLineEdit, QStringLiteral("4711"));
        settings->form()->sperrPinCheckBox->click();
        QTest::mouseClick(settings->form()->ok1PushButton, Qt::LeftButton);
        QCOMPARE(pad.count(), 2);
        QVERIFY(!settings->isVisible());
    }
    QVERIFY2(boxes.titles.contains(QStringLiteral("PIN nicht bestätigt")),
             qPrintable(boxes.titles.join('|')));
    tafeltest::deferredDeletes();

    // The next start: the pad takes the PIN the teacher knows, as the program keeps it.
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1280, 800);
    int asked = 0;
    LockscreenWahlfeld::Seam::set([this, &asked](const LockscreenWahlfeld::Request&) {
        ++asked;
        return SperrPin::matches(m_window->preferences()->getSperrPIN(), QStringLiteral("1234"));
    });
    const bool started = m_window->initProgram();
    LockscreenWahlfeld::Seam::set(tafeltest::unexpectedDialog<LockscreenWahlfeld::Seam>);
    QCOMPARE(asked, 1);
    QVERIFY(started);
    QVERIFY(m_window->isStartupDone());
}

void TestMainWindowStartup::aSecondStartEndsWithoutTouchingAFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("forHours");
    QTest::newRow("the first one finishing a cut-off key change") << "paused" << false;
    QTest::newRow("the first one at work") << "ready" << false;
    QTest::newRow("the first one at work for hours") << "ready" << true;
}

// A second program on the same program folder would take up the same cut-off operation and later
// save over the first one's work: it says so and ends, before it has read or written anything.
void TestMainWindowStartup::aSecondStartEndsWithoutTouchingAFile()
{
    QFETCH(QString, first);
    QFETCH(bool, forHours);
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Idle);
    // The preferences' copy is there already: the first write of the first one's start is its key change.
    m_folder->writeFile(MyPrefModel::BackupFileName, m_folder->readFile(MyPrefModel::FileName));
    if (first == QLatin1String("paused"))
        QVERIFY(tafeltest::writeOperationNote(m_folder->path(), FileTransaction::Kind::KeyChange,
                                              m_folder->filePath(m_daten), true,
                                              KeyChange::noteDetails(0x0123456789abcdefULL, 0)));
    FirstProgram program(m_folder->path());
    QVERIFY2(program.run(first), qPrintable(program.lines.join(QLatin1Char('|'))));
    if (forHours) {
        QFile lock(m_folder->filePath(MainWindow::lockFileName()));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QFileInfo(lock).lastModified().addSecs(-5 * 3600),
                                 QFileDevice::FileModificationTime));
    }
    // A start writes the preferences' copy where it is missing, and clears cut-off copies away; there
    // is no key file and no autosave: all of it stays as it is.
    QVERIFY(QFile::remove(m_folder->filePath(MyPrefModel::BackupFileName)));
    for (const QString& copy :
         {QStringLiteral("einstellungen.xmlp.bak.Ab12Cd"), QStringLiteral("daten/hauptdaten.xmld.Xy34Zw"),
          QStringLiteral("backups/hauptdaten.bak.Qr56St")})
        m_folder->writeFile(copy, "abgeschnitten");
    const QMap<QString, QByteArray> before = folderState(m_folder->path());
    QVERIFY(before.contains(MainWindow::lockFileName()));

    BoxScript boxes({});
    QVERIFY(!m_window->initProgram());
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Tafelkompass läuft bereits")});
    QVERIFY2(boxes.texts.first().contains(QDir::toNativeSeparators(m_folder->path())),
             qPrintable(boxes.texts.first()));
    QVERIFY(!m_window->isStartupDone());
    QVERIFY(!m_window->mainModel());
    QCOMPARE(folderState(m_folder->path()), before);
    // The first one holds the folder on.
    QVERIFY(program.isRunning());
}

void TestMainWindowStartup::aLockLeftBehindDoesNotBlockTheNextStart_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("a program killed at work") << "killed";
    QTest::newRow("a lock cut off while it was written") << "empty";
    QTest::newRow("its process number now another Tafelkompass's") << "reused";
}

void TestMainWindowStartup::aLockLeftBehindDoesNotBlockTheNextStart()
{
    QFETCH(QString, left);
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Idle);
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    if (left == QLatin1String("killed")) {
        FirstProgram program(m_folder->path());
        QVERIFY2(program.run(QStringLiteral("ready")), qPrintable(program.lines.join(QLatin1Char('|'))));
        QVERIFY(program.kill());
    } else if (left == QLatin1String("empty")) {
        m_folder->writeFile(MainWindow::lockFileName(), QByteArray());
    } else {
        // A living process of the same name as the lock's, which does not hold the folder: this one.
        m_folder->writeFile(MainWindow::lockFileName(),
                            QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() +
                                '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    QVERIFY(QFileInfo::exists(lockFile));

    BoxScript boxes({});
    QVERIFY(m_window->initProgram());
    QVERIFY2(!boxes.titles.contains(QStringLiteral("Tafelkompass läuft bereits")),
             qPrintable(boxes.titles.join(QLatin1Char('|'))));
    // The folder is this program's now: another start is refused.
    const QString amiss = lockNotHeldHere(lockFile);
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
    // Ended normally, it lets go.
    m_window.reset();
    QVERIFY(!QFileInfo::exists(lockFile));
}

void TestMainWindowStartup::aLockThatCannotBeJudgedIsTakenOverOnlyWhenConfirmed_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("systemLock");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("process");

    const QString here = QSysInfo::machineHostName();
    const QStringList stick{QStringLiteral("auf dem Computer „lehrerzimmer-pc“"),
                            QStringLiteral("seit Freitag, 13. März 2026, 14:05 Uhr (vor 3 Tagen)")};
    const QStringList account{QStringLiteral("auf diesem Computer („%1“)").arg(here),
                              QStringLiteral("im Benutzerkonto „frau.berg“"),
                              QStringLiteral("seit heute, 08:15 Uhr")};
    const QString question = QStringLiteral("Programmordner belegt");
    const QString running = QStringLiteral("Tafelkompass läuft bereits");
    // Another computer's lock: its system lock, free here, tells nothing of the program there.
    QTest::newRow("a stick from another computer, started anyway")
        << "lehrerzimmer-pc"
        << ""
        << ""
        << "Trotzdem starten" << true << question << stick << QString();
    QTest::newRow("a stick from another computer, ended")
        << "lehrerzimmer-pc"
        << ""
        << ""
        << "Beenden" << false << question << stick << QString();
    // Another account's lock of this computer, on a file system whose locks cannot be tried.
    QTest::newRow("another account's, started anyway")
        << here << "frau.berg"
        << "unknown"
        << "Trotzdem starten" << true << question << account << QString();
    QTest::newRow("another account's, ended") << here << "frau.berg"
                                              << "unknown"
                                              << "Beenden" << false << question << account << QString();
    // The process the lock names runs in the account the file belongs to (this account may not
    // signal it): that account's program is at work.
    QTest::newRow("another account's whose process runs")
        << here << "frau.berg"
        << "unknown"
        << "Trotzdem starten" << false << running << account << "in another account";
    // A system lock held: that program is at work, and no takeover is offered.
    QTest::newRow("another account's at work")
        << here << "frau.berg"
        << "held"
        << "Trotzdem starten" << false << running << account << QString();
    QTest::newRow("another computer's at work, in a folder that shares its locks")
        << "lehrerzimmer-pc"
        << ""
        << "held"
        << "Trotzdem starten" << false << running << stick << QString();
}

// A lock whose program may still run elsewhere names the computer, the account and since when, and
// only the teacher's word takes it over; without it the program ends before it has made a store or
// shown a window, and leaves every file as it was.
void TestMainWindowStartup::aLockThatCannotBeJudgedIsTakenOverOnlyWhenConfirmed()
{
    QFETCH(QString, host);
    QFETCH(QString, owner);
    QFETCH(QString, systemLock);
    QFETCH(QString, press);
    QFETCH(bool, started);
    QFETCH(QString, title);
    QFETCH(QStringList, pieces);
    QFETCH(QString, process);
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Idle);
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    QDateTime since;
    if (host == QSysInfo::machineHostName()) {
        // This program's own number and name: a process of them runs, whichever account it is.
        m_folder->writeFile(MainWindow::lockFileName(),
                            lockText(QCoreApplication::applicationPid(),
                                     QFileInfo(QCoreApplication::applicationFilePath()).fileName(), host,
                                     QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()));
        since = QDateTime(QDate(2026, 3, 16), QTime(8, 15));
    } else {
        m_folder->writeFile(MainWindow::lockFileName(), lockText(4242, QStringLiteral("tafelkompass"), host,
                                                                 "0123456789abcdef0123456789abcdef",
                                                                 "01234567-89ab-cdef-0123-456789abcdef"));
        since = QDateTime(QDate(2026, 3, 13), QTime(14, 5));
    }
    {
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(since, QFileDevice::FileModificationTime));
    }
    if (!systemLock.isEmpty())
        ProgramFolderLock::FileFactsSeam::set([=](const QString&) {
            return ProgramFolderLock::FileFacts{owner, !owner.isEmpty(),
                                                systemLock == QLatin1String("held")
                                                    ? ProgramFolderLock::SystemLock::Held
                                                    : ProgramFolderLock::SystemLock::Unknown};
        });
    // Run by root, as the tests may be, every process can be signalled: the system's answer is
    // given here, the one it gives for a process of another account.
    QList<qint64> signalled;
    if (!process.isEmpty())
        ProgramFolderLock::SignalSeam::set([&signalled](qint64 pid) {
            signalled.append(pid);
            return pid == QCoreApplication::applicationPid() ? EPERM : ESRCH;
        });
    const QMap<QString, QByteArray> before = folderState(m_folder->path());

    QList<MyMessageBox::Shown> seen;
    bool alone = true;
    bool storesMade = false;
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        seen.append(shown);
        // What stands behind the lock's box.
        for (QWidget* each : seen.size() == 1 ? QApplication::topLevelWidgets() : QWidgetList()) {
            alone = alone && !each->isVisible();
            if (const auto* window = qobject_cast<MainWindow*>(each))
                storesMade = storesMade || window->preferences() || window->mainModel();
        }
        return shown.ownButtons.isEmpty() ? 0
                                          : MyMessageBox::ownButtonAnswer(shown.ownButtons.indexOf(press));
    });
    const auto resetHook =
        qScopeGuard([] { MyMessageBox::Seam::set(tafeltest::unexpectedDialog<MyMessageBox::Seam>); });

    if (started)
        QVERIFY(m_window->initProgram());
    else
        QCOMPARE(runEntryEndingAWindowThatComesUp(), 0);
    // The lock's box comes first, once; a start taken over goes on with its own boxes.
    QVERIFY(!seen.isEmpty());
    const MyMessageBox::Shown& box = seen.first();
    for (const MyMessageBox::Shown& later : seen.mid(1))
        QVERIFY2(!later.ownButtons.contains(press) &&
                     later.title != QLatin1String("Tafelkompass läuft bereits"),
                 qPrintable(later.title));
    if (!started)
        QCOMPARE(seen.size(), 1);
    QCOMPARE(box.title, title);
    for (const QString& piece : pieces + QStringList{QDir::toNativeSeparators(m_folder->path())})
        QVERIFY2(box.text.contains(piece), qPrintable(piece + QStringLiteral(" | ") + box.text));
    // The safe answer first, where Enter finds it.
    const QStringList offered =
        title == QLatin1String("Programmordner belegt")
            ? QStringList{QStringLiteral("Beenden"), QStringLiteral("Trotzdem starten")}
            : QStringList();
    QCOMPARE(box.ownButtons, offered);
    QVERIFY(alone);
    QVERIFY(!storesMade);
    // The process was asked after once: one answer decides.
    if (!process.isEmpty())
        QCOMPARE(signalled, QList<qint64>{QCoreApplication::applicationPid()});
    if (!started) {
        QCOMPARE(folderState(m_folder->path()), before);
        return;
    }
    QVERIFY(m_window->isStartupDone());
    // The folder is this program's now.
    const QString amiss = lockNotHeldHere(lockFile);
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
    m_window.reset();
    QVERIFY(!QFileInfo::exists(lockFile));
}

// A lock whose program is known to have ended, but which cannot be removed (here: a folder of that
// name), is named with what to do, and the start ends without touching anything.
void TestMainWindowStartup::aLockLeftBehindThatCannotBeRemovedEndsSayingSo()
{
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Idle);
    m_folder->writeFile(MainWindow::lockFileName() + QStringLiteral("/inside"), "x");
    const QMap<QString, QByteArray> before = folderState(m_folder->path());

    BoxScript boxes({});
    QVERIFY(!m_window->initProgram());
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Sperre nicht aufzuheben")});
    QVERIFY2(boxes.texts.first().contains(
                 QDir::toNativeSeparators(m_folder->filePath(MainWindow::lockFileName()))),
             qPrintable(boxes.texts.first()));
    QVERIFY(!m_window->mainModel());
    QCOMPARE(folderState(m_folder->path()), before);
}

void TestMainWindowStartup::twoStartsConfirmedAtOnceLeaveTheFolderToOne_data()
{
    addLocksTriedRows();
}

// A double click on the icon: two starts find another computer's lock, and the teacher answers
// "Trotzdem starten" wherever it is asked. While the first one asks, the second one ends at once
// and names what holds the folder: the first start, on this computer, not the other computer's
// program. The first one comes up, and its lock stays with it while it lives.
void TestMainWindowStartup::twoStartsConfirmedAtOnceLeaveTheFolderToOne()
{
    QFETCH(bool, locksTried);
    if (!prepareOtherComputersLock())
        return;
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    if (!locksTried)
        leaveLocksUntried();

    FirstProgram first(m_folder->path());
    QVERIFY2(first.ask(locksTried ? QStringList() : QStringList{QStringLiteral("untried")}),
             qPrintable(first.lines.join(QLatin1Char('|'))));
    ConfirmingBoxes boxes;
    QVERIFY(!m_window->initProgram());
    QCOMPARE(boxes.titles, QStringList{RunningTitle});
    const QString text = boxes.texts.first();
    for (const QString& piece :
         {QDir::toNativeSeparators(m_folder->path()),
          QStringLiteral("Auf diesem Computer („%1“) startet gerade ein weiterer Tafelkompass und fragt im "
                         "Fenster „Programmordner belegt“, ob er den Programmordner übernehmen soll.")
              .arg(QSysInfo::machineHostName()),
          QStringLiteral("Beantworten Sie die Frage im Fenster „Programmordner belegt“")})
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral(" | ") + text));
    // Told to end the other one, the teacher would end the only start.
    for (const QString& elsewhere : {QStringLiteral("lehrerzimmer-pc"), QStringLiteral("Tagen"),
                                     QStringLiteral("Geöffnet"), QStringLiteral("beenden Sie ihn")})
        QVERIFY2(!text.contains(elsewhere), qPrintable(text));
    QVERIFY(!m_window->mainModel());

    // The first one, answered now, comes up and holds the folder.
    first.send(Confirm);
    QCOMPARE(first.waitForOneOf({QStringLiteral("ready"), QStringLiteral("ended")}), QStringLiteral("ready"));
    QCOMPARE(first.boxes().value(0), QStringLiteral("box ") + QuestionTitle);
    QCOMPARE(first.boxes().count(QStringLiteral("box ") + QuestionTitle), 1);
    QVERIFY(!first.boxes().contains(QStringLiteral("box ") + RunningTitle));
    QVERIFY(!QFileInfo::exists(m_folder->filePath(ProgramFolderLock::guardFileName())));
    m_window.reset();
    ProgramFolderLock::FileFactsSeam::set(nullptr);
    // Its lock is the first one's, with its system lock held, also after the second has ended:
    // a third start is refused, and names the program at work.
    const QString amiss = lockNotHeldBy(lockFile, first.processId());
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
    MainWindow third;
    BoxScript refused({});
    QVERIFY(!third.initProgram());
    QCOMPARE(refused.titles, QStringList{RunningTitle});
    QVERIFY2(refused.texts.first().contains(QStringLiteral("Geöffnet auf diesem Computer")),
             qPrintable(refused.texts.first()));
    QVERIFY(first.isRunning());
}

// Without system locks (a network folder), the teacher answers "Trotzdem starten" in two starts at
// the same moment: the first one has found the lock file it showed unchanged and is about to remove
// it, when the second one goes to work. One of them takes the folder over, the other is refused,
// and the lock file names the one that holds the folder.
void TestMainWindowStartup::twoTakeoversPassingTheCheckAtOnceLeaveTheFolderToOne()
{
    if (!prepareOtherComputersLock())
        return;
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    leaveLocksUntried();

    FirstProgram first(m_folder->path());
    QVERIFY2(first.ask({QStringLiteral("untried"), QStringLiteral("hold")}),
             qPrintable(first.lines.join(QLatin1Char('|'))));
    first.send(Confirm);
    QVERIFY2(first.waitFor(QStringLiteral("removing ")), qPrintable(first.lines.join(QLatin1Char('|'))));
    QCOMPARE(first.lines.last(), QStringLiteral("removing ") + MainWindow::lockFileName());

    ConfirmingBoxes boxes;
    const bool secondRuns = m_window->initProgram();
    first.send(QStringLiteral("weiter"));
    const QString firstEnd = first.waitForOneOf({QStringLiteral("ready"), QStringLiteral("ended")});
    const QString told =
        first.lines.join(QLatin1Char('|')) + QStringLiteral(" / ") + boxes.titles.join(QLatin1Char('|'));
    QVERIFY2((firstEnd == QLatin1String("ready")) != secondRuns, qPrintable(told));
    QVERIFY2(!secondRuns, qPrintable(told));
    QCOMPARE(boxes.titles, QStringList{RunningTitle});
    QVERIFY(!m_window->mainModel());
    m_window.reset();
    const QString amiss = lockNotHeldBy(lockFile, first.processId());
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
}

void TestMainWindowStartup::aStartKilledWhileAskingLeavesTheFolderToTheNext_data()
{
    addLocksTriedRows();
}

// The first start is killed at its question (the computer switched off, say): the guard of its
// takeover is left behind. The next start takes it over by itself, and asks only about the lock.
void TestMainWindowStartup::aStartKilledWhileAskingLeavesTheFolderToTheNext()
{
    QFETCH(bool, locksTried);
    if (!prepareOtherComputersLock())
        return;
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    const QString guard = m_folder->filePath(ProgramFolderLock::guardFileName());
    const QByteArray lines = m_folder->readFile(MainWindow::lockFileName());
    {
        FirstProgram first(m_folder->path());
        QVERIFY2(first.ask(locksTried ? QStringList() : QStringList{QStringLiteral("untried")}),
                 qPrintable(first.lines.join(QLatin1Char('|'))));
        QVERIFY(first.kill());
    }
    QVERIFY(QFileInfo::exists(guard));
    QCOMPARE(m_folder->readFile(MainWindow::lockFileName()), lines);
    if (!locksTried)
        leaveLocksUntried();

    ConfirmingBoxes boxes;
    QVERIFY(m_window->initProgram());
    QVERIFY(m_window->isStartupDone());
    QVERIFY(!boxes.titles.isEmpty());
    QCOMPARE(boxes.titles.first(), QuestionTitle);
    QCOMPARE(boxes.titles.count(QuestionTitle), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("Geöffnet auf dem Computer „lehrerzimmer-pc“")),
             qPrintable(boxes.texts.first()));
    QVERIFY(!boxes.titles.contains(RunningTitle));
    const QString amiss = lockNotHeldHere(lockFile);
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
    QVERIFY(!QFileInfo::exists(guard));
}

void TestMainWindowStartup::aGuardLeftOnAnotherComputerIsTakenOverOnlyWhenConfirmed_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("started");
    QTest::newRow("both confirmed") << QStringList{Confirm, Confirm} << true;
    QTest::newRow("ended at the start's question") << QStringList{QStringLiteral("Beenden")} << false;
    QTest::newRow("ended at the lock's question") << QStringList{Confirm, QStringLiteral("Beenden")} << false;
}

// A start on the stick's other computer began to take the folder over, and its guard is still
// there: from here nobody can tell whether that start still asks. The teacher is asked about it
// first, then about the lock file; only what was confirmed goes.
void TestMainWindowStartup::aGuardLeftOnAnotherComputerIsTakenOverOnlyWhenConfirmed()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, started);
    if (!prepareOtherComputersLock())
        return;
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    const QString guard = m_folder->filePath(ProgramFolderLock::guardFileName());
    m_folder->writeFile(ProgramFolderLock::guardFileName(), m_folder->readFile(MainWindow::lockFileName()));
    {
        QFile written(guard);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(QDateTime(QDate(2026, 3, 13), QTime(14, 6)), QFileDevice::FileModificationTime));
    }
    const QByteArray lines = m_folder->readFile(MainWindow::lockFileName());
    const QMap<QString, QByteArray> before = folderState(m_folder->path());

    QStringList titles;
    QStringList texts;
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        titles.append(shown.title);
        texts.append(shown.text);
        if (shown.ownButtons.isEmpty())
            return 0;
        return MyMessageBox::ownButtonAnswer(shown.ownButtons.indexOf(answers.value(titles.size() - 1)));
    });
    const auto resetHook =
        qScopeGuard([] { MyMessageBox::Seam::set(tafeltest::unexpectedDialog<MyMessageBox::Seam>); });
    QCOMPARE(m_window->initProgram(), started);

    QVERIFY(titles.size() >= answers.size());
    QCOMPARE(titles.mid(0, answers.size()), QVector<QString>(answers.size(), QuestionTitle).toList());
    QVERIFY2(texts.first().contains(QStringLiteral(
                 "Auf dem Computer „lehrerzimmer-pc“ startet seit Freitag, 13. März 2026, 14:06 Uhr (vor 3 "
                 "Tagen), ein weiterer Tafelkompass und fragt im Fenster „Programmordner belegt“")),
             qPrintable(texts.first()));
    if (answers.size() > 1)
        QVERIFY2(texts.at(1).contains(QStringLiteral("Geöffnet auf dem Computer „lehrerzimmer-pc“, seit "
                                                     "Freitag, 13. März 2026, 14:05 Uhr")),
                 qPrintable(texts.at(1)));
    QVERIFY(!titles.contains(RunningTitle));
    if (started) {
        const QString amiss = lockNotHeldHere(lockFile);
        QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
        QVERIFY(!QFileInfo::exists(guard));
    } else if (answers.size() == 1) {
        QCOMPARE(folderState(m_folder->path()), before);
    } else {
        // The other start's guard went on the teacher's word; the lock not confirmed stays.
        QCOMPARE(m_folder->readFile(MainWindow::lockFileName()), lines);
        QVERIFY(!QFileInfo::exists(guard));
        QVERIFY(!m_window->mainModel());
    }
}

// Another account's lock file, which this account may not read, confirmed with "Trotzdem starten":
// the takeover still knows which file it showed, removes that one (the folder is this account's)
// and takes the folder.
void TestMainWindowStartup::anotherAccountsUnreadableLockIsTakenOverWhenConfirmed()
{
    if (::geteuid() != 0)
        QSKIP("handing the program folder to another account needs root");
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Idle);
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    QVERIFY(handToNobody(m_folder->path()));
    // Root's, as it was written, and for nobody else to read.
    m_folder->writeFile(MainWindow::lockFileName(),
                        lockText(4242, QStringLiteral("tafelkompass"), QSysInfo::machineHostName(),
                                 QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()));
    QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), 0600), 0);

    FirstProgram nobody(m_folder->path());
    QVERIFY2(nobody.ask({QStringLiteral("nobody")}), qPrintable(nobody.lines.join(QLatin1Char('|'))));
    nobody.send(Confirm);
    const QString end = nobody.waitForOneOf({QStringLiteral("ready"), QStringLiteral("ended")});
    QVERIFY2(end == QLatin1String("ready"), qPrintable(nobody.lines.join(QLatin1Char('|'))));
    QCOMPARE(nobody.boxes().value(0), QStringLiteral("box ") + QuestionTitle);
    QVERIFY(!nobody.boxes().contains(QStringLiteral("box ") + RunningTitle));
    QCOMPARE(QFileInfo(lockFile).ownerId(), uint(65534));
    const QString amiss = lockNotHeldBy(lockFile, nobody.processId());
    QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
}

void TestMainWindowStartup::aLockWrittenAnewWhileAskingIsNotTakenOver_data()
{
    QTest::addColumn<bool>("locksTried");
    QTest::newRow("held by the program that wrote it") << true;
    QTest::newRow("without system locks") << false;
}

// While the teacher is asked, the lock file is written anew, with the same lines (the stick's
// computer started its program once more, say): the file the box described is gone, and the new
// one, which nobody was shown, is left to its program.
void TestMainWindowStartup::aLockWrittenAnewWhileAskingIsNotTakenOver()
{
    QFETCH(bool, locksTried);
    if (!prepareOtherComputersLock())
        return;
    const QString lockFile = m_folder->filePath(MainWindow::lockFileName());
    if (!locksTried)
        leaveLocksUntried();
    const QByteArray lines = m_folder->readFile(MainWindow::lockFileName());

    int held = -1;
    const auto release = qScopeGuard([&] {
        if (held >= 0)
            ::close(held);
    });
    struct stat written = {};
    QStringList titles;
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        titles.append(shown.title);
        if (!shown.ownButtons.contains(QStringLiteral("Trotzdem starten")))
            return 0;
        m_folder->writeFile(MainWindow::lockFileName() + QStringLiteral(".neu"), lines);
        const QByteArray name = QFile::encodeName(lockFile);
        if (::rename((name + ".neu").constData(), name.constData()) != 0 ||
            ::stat(name.constData(), &written) != 0)
            return 0;
        // Its program holds it.
        held = locksTried ? ::open(name.constData(), O_RDONLY | O_CLOEXEC) : -1;
        if (held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) != 0)
            return 0;
        return MyMessageBox::ownButtonAnswer(shown.ownButtons.indexOf(QStringLiteral("Trotzdem starten")));
    });
    const auto resetHook =
        qScopeGuard([] { MyMessageBox::Seam::set(tafeltest::unexpectedDialog<MyMessageBox::Seam>); });

    QVERIFY(!m_window->initProgram());
    QCOMPARE(titles, (QStringList{QStringLiteral("Programmordner belegt"),
                                  QStringLiteral("Tafelkompass läuft bereits")}));
    QVERIFY(!m_window->mainModel());
    struct stat now = {};
    QCOMPARE(::stat(QFile::encodeName(lockFile).constData(), &now), 0);
    QCOMPARE(quint64(now.st_ino), quint64(written.st_ino));
    QCOMPARE(m_folder->readFile(MainWindow::lockFileName()), lines);
}

// The box of a start that ends because the folder is in use stands in front of the first program's
// window, which comes up after it, and does not leave its program waiting unseen behind it.
void TestMainWindowStartup::theRefusalOfASecondStartStaysInFront()
{
    m_folder->copyData(m_beispiel, m_daten);
    m_folder->preferences(Idle);
    FirstProgram program(m_folder->path());
    QVERIFY2(program.run(QStringLiteral("ready")), qPrintable(program.lines.join(QLatin1Char('|'))));

    // A start of an earlier test that ended through QCoreApplication::quit() outside the event loop
    // leaves every local event loop (a real box's) ending at once, until the application's own
    // loop has run again: it runs one turn.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCOMPARE(QCoreApplication::exec(), 0);

    // The box as it comes up, closed with its button as the teacher would.
    const tafeltest::RealMessageBoxes real;
    QString title;
    bool inFront = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        MyMessageBox* box = tafeltest::visibleBox();
        if (!box || !title.isEmpty())
            return;
        title = box->windowTitle();
        inFront = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    watch.start(0);
    QCOMPARE(runEntryEndingAWindowThatComesUp(), 0);
    QCOMPARE(title, QStringLiteral("Tafelkompass läuft bereits"));
    QVERIFY(inFront);
    QVERIFY(program.isRunning());
}

TAFEL_TEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindow_startup.moc"
