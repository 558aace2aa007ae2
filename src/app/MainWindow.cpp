#include "app/MainWindow.h"

#include "desk/DeskPhotoLoader.h"

#include "app/AppLogging.h"
#include "app/CentralWidget.h"
#include "app/SteuerleisteUI.h"
#include "apps/AppFamilyList.h"
#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "model/AktuelleStunde.h"
#include "model/Clock.h"
#include "model/FileTransaction.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "resources/Fonts.h"
#include "settings/SettingsTabWidget.h"
#include "settings/WelcomeDialog.h"
#include "widgets/LockscreenWahlfeld.h"
#include "widgets/MyMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QSysInfo>
#include <QWindow>

#include <functional>

namespace {
// Tells the first exposure of a window once, then goes.
class FirstExposure : public QObject
{
public:
    FirstExposure(QWindow* window, std::function<void()> exposed) : QObject(window), m_exposed(std::move(exposed))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_exposed && static_cast<QWindow*>(watched)->isExposed()) {
            const std::function<void()> exposed = std::move(m_exposed);
            m_exposed = nullptr;
            deleteLater();
            exposed();
        }
        return false;
    }

private:
    std::function<void()> m_exposed;
};

// Whether the window shown has the size it keeps: maximised, its frame fills the screen's
// available area; full screen, the whole screen; otherwise it keeps the size it was given. A
// window manager that still maximises it changes the size, which is the second resize.
bool hasFinalSize(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (!screen)
        return false;
    const Qt::WindowStates state = window->windowState();
    if (state & Qt::WindowFullScreen)
        return window->frameGeometry().size() == screen->geometry().size();
    if (state & Qt::WindowMaximized)
        return window->frameGeometry().size() == screen->availableGeometry().size();
    return true;
}

// Since when a lock has been held: today and yesterday by name, an older day with its date and how
// long ago.
QString lockSinceText(const QDateTime& since)
{
    const QDate today = Clock::today();
    const QDate day = since.date();
    const QString time =
        MySchedModel::formatTime(since.time(), QStringLiteral("HH:mm")) + QStringLiteral(" Uhr");
    if (day == today)
        return QStringLiteral("heute, ") + time;
    if (day == today.addDays(-1))
        return QStringLiteral("gestern, ") + time;
    QString text =
        MySchedModel::formatDate(day, QStringLiteral("dddd, d. MMMM yyyy")) + QStringLiteral(", ") + time;
    const qint64 days = day.daysTo(today);
    if (days > 1)
        text += QStringLiteral(" (vor %1 Tagen)").arg(days);
    return text;
}

// The computer a lock file or a takeover's guard names, as a piece of a sentence.
QString lockComputerText(const ProgramFolderLock::Holding& holding)
{
    if (!holding.otherComputer)
        return QStringLiteral("auf diesem Computer („%1“)")
            .arg(holding.host.isEmpty() ? QSysInfo::machineHostName() : holding.host);
    if (holding.host.isEmpty())
        return QStringLiteral("auf einem anderen Computer");
    return QStringLiteral("auf dem Computer „%1“").arg(holding.host);
}

QString lockAccountText(const ProgramFolderLock::Holding& holding)
{
    if (!holding.otherAccount)
        return QString();
    return holding.owner.isEmpty() ? QStringLiteral(" in einem anderen Benutzerkonto")
                                   : QStringLiteral(" im Benutzerkonto „%1“").arg(holding.owner);
}

// Where, in whose account and since when another program holds the program folder, as far as its
// lock file tells; or which start of the program is taking it over, as far as its guard tells.
QString lockHolderText(const ProgramFolderLock::Holding& holding)
{
    if (holding.takingOver) {
        // One that runs is at its question now; of one that may have ended, its start is told.
        QString text = lockComputerText(holding);
        text[0] = text[0].toUpper();
        text += lockAccountText(holding);
        if (holding.holder == ProgramFolderLock::Holder::Running || !holding.since.isValid())
            text += QStringLiteral(" startet gerade");
        else
            text += QStringLiteral(" startet seit ") + lockSinceText(holding.since) + QLatin1Char(',');
        return text + QStringLiteral(" ein weiterer Tafelkompass und fragt im Fenster „Programmordner "
                                     "belegt“, ob er den Programmordner übernehmen soll.");
    }
    QString text = QStringLiteral("Geöffnet ") + lockComputerText(holding) + lockAccountText(holding);
    if (holding.since.isValid())
        text += QStringLiteral(", seit ") + lockSinceText(holding.since);
    return text + QLatin1Char('.');
}
} // namespace

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    // The families the window looks up; installed once for the process.
    AppFamilyList::install();
    autoSaveTimer.setSingleShot(true);
    zoomPreferenceTimer.setSingleShot(true);
    zoomPreferenceTimer.setInterval(ZoomSettleMs);
    connect(&zoomPreferenceTimer, &QTimer::timeout, this, &MainWindow::flushZoomPreference);
}

MainWindow::~MainWindow()
{
    // An open settings dialog points into the stores.
    delete settingsDialog();
    if (pinRefused)
        return;
    flushZoomPreference();
    // No photo is read or delivered into the stores any more.
    delete photoLoader;
    photoLoader = nullptr;
    // The view lets go of the scene below: its scroll bars and viewport then move, and nothing
    // may lay out the desk any more.
    if (view) {
        view->horizontalScrollBar()->disconnect(this);
        view->verticalScrollBar()->disconnect(this);
        view->disconnect(this);
    }
    // The App and the desk items go before the scene and the stores they point into.
    delete currentApp.data();
    delete scene;
    scene = nullptr;
    delete schedModel;
    delete roomModel;
    delete model;
    delete prefModel;
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (resizeCount == 1) {
        resizeCount = 2;
        scheduleStartup(1);
    } else {
        ++resizeCount;
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (startupScheduled)
        return;
    // Maximising gives the second resize. Where nothing changes the size of the window shown (no
    // window manager, one that maximised it before showing it, a fixed-size screen) it never
    // comes: the start-up runs as soon as the window is on the screen at its final size. A window
    // that is never exposed starts a moment after it was shown.
    QWindow* handle = windowHandle();
    if (handle && !handle->findChild<FirstExposure*>(QString(), Qt::FindDirectChildrenOnly))
        new FirstExposure(handle, [this] {
            if (!startupScheduled && hasFinalSize(this))
                scheduleStartup(1);
        });
    QTimer::singleShot(FallbackStartMs, this, [this] {
        if (!startupScheduled)
            scheduleStartup(1);
    });
}

void MainWindow::scheduleStartup(int delayMs)
{
    if (startupScheduled)
        return;
    startupScheduled = true;
    QTimer::singleShot(delayMs, this, &MainWindow::openWelcome);
}

void MainWindow::openWelcome()
{
    // A start-up already run directly (as the tests and benchmarks do) is not run again.
    if (scene)
        return;
    if (!initProgram())
        QCoreApplication::quit();
}

void MainWindow::registerFonts()
{
    const QStringList failed = Fonts::registerEmbedded();
    if (failed.isEmpty())
        return;
    qCWarning(lcApp) << "fonts not registered:" << failed;
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Schriftart"),
                          QStringLiteral("Die Schriftart „%1“ konnte nicht geladen werden. Texte erscheinen "
                                         "in einer Ersatzschrift.")
                              .arg(failed.join(QStringLiteral("“, „"))));
}

bool MainWindow::initProgram()
{
    // Once only, however it was reached.
    startupScheduled = true;
    // Before anything of the start-up reads or writes a file.
    if (!takeProgramFolderLock())
        return false;
    // 1 to 3: the scene and the stores.
    scene = new ClassroomGraphicsScene(this);
    prefModel = new MyPrefModel(scene);
    if (!prefModel->isLoaded()) {
        // No store exists yet that could style the program's own box.
        const PlainWarning warning{QStringLiteral("Fehler"),
                                   QStringLiteral("Die Datei 'einstellungen.xmlp' konnte nicht geladen werden. Das "
                                                  "Programm schließt nun.")};
        if (PlainWarningSeam::isSet())
            PlainWarningSeam::answer(warning);
        else
            QMessageBox::warning(nullptr, warning.title, warning.text, QMessageBox::Ok);
        return false;
    }
    model = new MyModel(prefModel, scene);
    prefModel->setModel(model);
    photoLoader = new DeskPhotoLoader(model, this);
    connect(photoLoader, &DeskPhotoLoader::photoReady, this, &MainWindow::photoReady);

    // 4: the lock PIN.
    pinRefused = false;
    if (!checkSperrPIN()) {
        pinRefused = true;
        return false;
    }

    // 5 to 10.
    roomModel = new MyRoomModel(model, prefModel, scene);
    schedModel = new MySchedModel(model, prefModel, scene);
    setLocale(MySchedModel::germanLocale());
    QDir().mkpath(QStringLiteral("backups"));
    removeCutOffCopies();
    statusBar()->hide();
    startupRunning = true;
    clicksBlocked = false;
    setWindowFlags(Qt::Window);
    registerFonts();
    previousApps.clear();
    nextApps.clear();
    historyStep = false;
    currentApp = nullptr;
    createActions();
    createMenus();
    setWindowTitle(tr("Tafelkompass"));
    statusBar()->showMessage(tr("Ready"));
    setObjectName(QStringLiteral("mainwindow"));

    // 11 and 12: the view in the central widget.
    view = new ClassroomGraphicsView(scene, this);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    centralWidget = new CentralWidget;
    centralWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCentralWidget(centralWidget);
    centralWidget->setLayout(layout);
    layout->addWidget(view);
    centralWidget->setView(view);
    centralWidget->setObjectName(QStringLiteral("Widget"));
    scene->setObjectName(QStringLiteral("scene"));
    layout->setObjectName(QStringLiteral("layout"));
    view->setObjectName(QStringLiteral("view"));
    view->setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    view->setInteractive(true);
    view->setMouseTracking(true);
    scene->setBackgroundBrush(QBrush(model->color1));
    model->calcSteuerleisteRect(scene);
    model->calcPultRect(scene);

    // 13 to 16: the data, from the folder the preferences name. A folder that is not there or lost a
    // file is said so first, and never swapped for another without asking; recovery compares its
    // autosave with that folder's files.
    dataPath = configuredDataFolder();
    // An operation cut off on this folder is taken up before the folder is looked at: until then
    // one of its files may stand aside.
    model->setDataPath(dataPath);
    const QString firstFolder = dataPath;
    const bool takenUp = QFileInfo(dataPath).isDir() && finishUnfinishedOperation(dataPath, true);
    removeCutOffCopiesOfData(dataPath);
    bool folderChosen = false;
    if (!settleDataFolder(&dataPath, true, &folderChosen))
        return false;
    model->setDataPath(dataPath);
    // One that could not be finished just now is not tried a second time in this start.
    if (!takenUp || !FileTransaction::sameFolder(firstFolder, dataPath))
        finishUnfinishedOperation(dataPath, false);
    if (offerRecovery()) {
        if (folderChosen)
            askToKeepKeyAndFolder(false, true);
    } else {
        if (!loadDataFolder(folderChosen))
            return false;
        // An autosave not taken now is older than the files just read, or was declined.
        if (!model->isTemporary() && !AutosaveSet::removeStamp(autosaveStampPath()))
            qCWarning(lcApp) << "old autosave stamp not removed";
        recordDiskState();
    }

    // 17 to 19: the desk, the control bar and the keys.
    pult = new PultObject(scene, nullptr, model);
    if (!pult->scene())
        scene->addItem(pult);
    pult->hide();
    createSteuerleiste(QString());
    steuerleisteItem->hide();
    zoomPlusShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl++")), this);
    zoomMinusShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+-")), this);
    saveShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+s")), this);
    for (QShortcut* shortcut : {zoomPlusShortcut, zoomMinusShortcut, saveShortcut})
        shortcut->setContext(Qt::WindowShortcut);
    connect(zoomPlusShortcut, &QShortcut::activated, this, &MainWindow::zoomPlus, Qt::UniqueConnection);
    connect(zoomMinusShortcut, &QShortcut::activated, this, &MainWindow::zoomMinus, Qt::UniqueConnection);
    connect(saveShortcut, &QShortcut::activated, this, &MainWindow::saveActClicked, Qt::UniqueConnection);

    // 20: the welcome dialog.
    if (!runWelcomeLoop())
        return false;

    // 21 to 23: the first lesson and App, the layout.
    chooseFirstLesson();
    if (currentApp)
        currentApp->viewportResize();
    if (pult)
        pult->updatePultPixmap();
    resizeRect();
    showPultIcons();
    connect(centralWidget, &CentralWidget::centralWidgetWasResized, this, &MainWindow::resizeRect,
            Qt::UniqueConnection);
    connectDeskScrolling();

    // 24: what the start-up read is the saved state; what it recovered or created is not.
    model->setModified(startupChangedData);

    // 25: the mail reminder, of the e-mails the outbox would list: an entry whose e-mail is gone
    // (sent elsewhere, deleted with a new half-year) reminds of nothing.
    if (model->getMetaAppValue(App_Hausaufgaben::Name, currentKursName, QStringLiteral("Mailerinnerung")) ==
            QLatin1String("ja") &&
        App_Hausaufgaben::hasOutboxMails(model, currentKursName))
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Mails verschicken"),
                              QStringLiteral("Es liegen noch unverschickte Hausaufgaben-Mails vor. Öffnen Sie die "
                                             "Hausaufgaben-App, um diese zu versenden."));

    // 26 and 27.
    startupRunning = false;
    startAutoSaveTimer();
    pult->show();
    steuerleisteItem->show();
    activateWindow();
    setFocus();
    startupDone = true;
    showMaximized();
    return true;
}

bool MainWindow::takeProgramFolderLock()
{
    // Two programs on one program folder would finish the same cut-off operation at once and then
    // save over each other. The lock lives as long as the window.
    if (folderSettled)
        return true;
    const QString programFolder = QDir::currentPath();
    auto lock = std::make_unique<ProgramFolderLock>(programFolder);
    ProgramFolderLock::Outcome outcome = lock->lock();
    // No store and no window exist yet: the boxes measure the window, in the program's own font.
    QObject sizeReference(this);
    if (outcome != ProgramFolderLock::Outcome::Locked)
        Fonts::registerEmbedded();
    // A start that may have ended while it took the folder over is asked about first, and then
    // the lock file it was taking over.
    bool askedAboutLock = false;
    while (!askedAboutLock && outcome == ProgramFolderLock::Outcome::Taken &&
           lock->holding().holder == ProgramFolderLock::Holder::Unknown) {
        askedAboutLock = !lock->holding().takingOver;
        if (!askToTakeOverFolder(lock->holding(), programFolder, &sizeReference))
            return false;
        outcome = lock->takeOver();
    }
    switch (outcome) {
    case ProgramFolderLock::Outcome::Locked:
        folderLock = std::move(lock);
        folderSettled = true;
        return true;
    case ProgramFolderLock::Outcome::Unlockable:
        // A folder that takes no new file (write-protected, full): the program runs as it always
        // has there; what it cannot write it says when it tries.
        qCWarning(lcApp) << "program folder not locked";
        folderSettled = true;
        return true;
    case ProgramFolderLock::Outcome::Stuck: {
        const ProgramFolderLock::Holding& holding = lock->holding();
        MyMessageBox::warningBeforeStores(
            &sizeReference, QStringLiteral("Sperre nicht aufzuheben"),
            QStringLiteral(
                "Die Sperrdatei, die ein früherer Tafelkompass im Programmordner hinterlassen hat, "
                "lässt sich nicht löschen:\n\n%1\n\nTafelkompass wird deshalb beendet.\n\nSobald "
                "sicher kein Tafelkompass mehr mit diesem Programmordner arbeitet, kann die Datei "
                "gelöscht werden%2; starten Sie Tafelkompass danach neu.")
                .arg(QDir::toNativeSeparators(lock->holdingFilePath()),
                     holding.otherAccount && !holding.owner.isEmpty()
                         ? QStringLiteral(" – vom Benutzerkonto „%1“ oder von einem Administrator")
                               .arg(holding.owner)
                         : QString()));
        return false;
    }
    case ProgramFolderLock::Outcome::Taken:
        break;
    }
    qCWarning(lcApp) << "program folder in use by another program";
    MyMessageBox::warningBeforeStores(
        &sizeReference, QStringLiteral("Tafelkompass läuft bereits"),
        QStringLiteral(
            "Tafelkompass ist für diesen Programmordner bereits geöffnet:\n\n%1\n\n%2\n\nZwei "
            "Programme auf denselben Daten würden gegenseitig ihre Änderungen überschreiben. Dieser "
            "Start wird deshalb beendet. %3")
            .arg(QDir::toNativeSeparators(programFolder), lockHolderText(lock->holding()),
                 // The start that asks is the one to answer there; ending it would not free the folder
                 // for this one, and "Beenden" there ends the only start.
                 lock->holding().takingOver
                     ? QStringLiteral("Beantworten Sie die Frage im Fenster „Programmordner belegt“; "
                                      "dieser Tafelkompass ist dann der einzige auf dem Programmordner.")
                     : QStringLiteral("Arbeiten Sie im schon geöffneten Tafelkompass weiter, oder "
                                      "beenden Sie ihn zuerst.")));
    return false;
}

bool MainWindow::askToTakeOverFolder(const ProgramFolderLock::Holding& holding, const QString& programFolder,
                                     QObject* sizeReference)
{
    // The safe answer comes first, so that Enter, Escape and "N" end the start.
    const int answer = MyMessageBox::chooseBeforeStores(
        MyMessageBox::Warning, sizeReference, QStringLiteral("Programmordner belegt"),
        QStringLiteral(
            "Der Programmordner\n\n%1\n\nist von einem anderen Tafelkompass belegt. %2\n\nOb dieser "
            "noch läuft, lässt sich von hier aus nicht feststellen. Wurde er nicht ordentlich beendet "
            "(Stick abgezogen, Computer ausgeschaltet, Programm abgestürzt), können Sie hier trotzdem "
            "starten.\n\nAchtung: Läuft er noch, überschreiben die beiden Programme gegenseitig ihre "
            "Änderungen, und Daten gehen verloren. Beenden Sie ihn in diesem Fall zuerst dort.")
            .arg(QDir::toNativeSeparators(programFolder), lockHolderText(holding)),
        {{QStringLiteral("Beenden"), QMessageBox::NoRole},
         {QStringLiteral("Trotzdem starten"), QMessageBox::AcceptRole}});
    if (answer != 1)
        qCInfo(lcApp) << "start ended: the program folder's lock was not taken over";
    return answer == 1;
}

bool MainWindow::offerRecovery()
{
    if (!prefModel->isUnsaved())
        return false;
    // Only autosave files newer than the data files they follow; none at all asks nothing.
    const QStringList dataFiles = dataFilePaths(dataPath);
    const AutosaveSet::Recovery found = AutosaveSet::examine(autosaveStampPath(), autosavePaths(), dataFiles);
    if (!found.isOffered()) {
        qCInfo(lcApp) << "no autosave newer than the data folder";
        return false;
    }
    const int answer = MyMessageBox::warning(
        model, prefModel, scene, this, QStringLiteral("Nicht gespeichert"),
        QStringLiteral(
            "Bei der letzten Nutzung wurden Datenänderungen nicht gespeichert.\n\nSoll Tafelkompass "
            "versuchen, sie aus der automatischen Sicherung wiederherzustellen?\n\nDie automatische "
            "Sicherung stammt vom ") +
            MySchedModel::formatDateTime(found.time, QStringLiteral("dd.MM.yyyy, hh:mm")) + QStringLiteral(" Uhr."),
        QMessageBox::Yes, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        prefModel->setSaveState(false);
        return false;
    }
    // A data file that a save replaced after the autosave is newer than its autosave file: it is read.
    QStringList paths = autosavePaths();
    for (int i = 0; i < paths.size(); ++i)
        if (!found.fromAutosave.at(i))
            paths[i] = dataFiles.at(i);
    const bool data = openDataFile(paths.at(0), false);
    const bool rooms = openRoomFile(paths.at(1), false);
    const bool times = openStundenplanFile(paths.at(2));
    if (data && rooms && times) {
        // Recovered data are not on disk yet: they stay marked changed until they are saved.
        startupChangedData = true;
        autosaveBase = found.base;
        autosaveBaseFolder = dataPath;
        autosaveStampOnDisk = found.stamp;
        return true;
    }
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Wiederherstellen nicht möglich"),
                          QStringLiteral("Leider war es nicht möglich, die nicht gespeicherten Daten "
                                         "wiederherzustellen.\n\nEs wird nun versucht, die zuletzt normal "
                                         "gespeicherten Daten zu laden."));
    return false;
}

bool MainWindow::loadDataFolder(bool folderChosen)
{
    bool keyEntered = false;
    // The start-up benchmark times the reading of the files within the start by these lines.
    qCDebug(lcApp) << "start-up: reading the data files";
    for (;;) {
        const QString mainFile = dataPath + QStringLiteral("hauptdaten.xmld");
        const bool data = openDataFile(mainFile, false);
        const bool rooms = openRoomFile(dataPath + QStringLiteral("raumliste.xmlr"), false);
        const bool times = openStundenplanFile(dataPath + QStringLiteral("stundenplan.xmlt"));
        if (data && rooms && times) {
            qCDebug(lcApp) << "start-up: data files read";
            if ((keyEntered || folderChosen) && !model->isTemporary())
                askToKeepKeyAndFolder(keyEntered, folderChosen);
            return true;
        }
        // Another key can only help a main data file that looks enciphered and whose start does not
        // decipher with the key tried: not a damaged file.
        const QString attempt = model->lastReadTooShort() ? tooShortToTell(mainFile)
                                : model->getKey() == 0
                                    ? QStringLiteral("Es wurde versucht, die Daten ohne Verschlüsselung "
                                                     "(Key='0000000000000000') zu öffnen.")
                                    : QStringLiteral("Es wurde versucht, die Daten mit einem falschen "
                                                     "Verschlüsselungs-Key zu öffnen.");
        if (!data && looksEnciphered(mainFile) && !model->lastReadDamaged() &&
            MyMessageBox::warning(
                model, prefModel, scene, this, QStringLiteral("Laden nicht möglich"),
                QStringLiteral("Leider war es nicht möglich, gespeicherte Daten zu laden.\n\n") + attempt +
                    QStringLiteral("\n\nWollen Sie einen anderen Verschlüsselungskey eingeben?"),
                QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes &&
            enterKey()) {
            keyEntered = true;
            continue;
        }
        if (MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Kein Lesen möglich"),
                                  QStringLiteral("Es war nicht möglich, die Daten im Pfad\n\n") + dataPath +
                                      QStringLiteral("\n\nzu lesen.\n\nMöchten Sie einen anderen Datenordner "
                                                     "angeben?"),
                                  QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes) {
            const QString chosen = chooseDataFolder();
            if (!chosen.isEmpty() && MyPrefModel::isDataFolder(chosen)) {
                dataPath = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
                model->setDataPath(dataPath);
                folderChosen = true;
                continue;
            }
            MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Falsche Dateien"),
                                  QStringLiteral("Im angegebenen Ordner\n") + chosen +
                                      QStringLiteral("\nliegen nicht die richtigen Dateien für Tafelkompass"));
        }
        giveUp();
        return false;
    }
}

void MainWindow::askToKeepKeyAndFolder(bool keyEntered, bool folderChosen)
{
    const QString title = folderChosen ? QStringLiteral("Key und Ordner speichern?") : QStringLiteral("Key speichern?");
    const QString text = folderChosen ? QStringLiteral("Diese Eingabe war erfolgreich.\nDer Ordner ist\n") + dataPath +
                                            QStringLiteral(".\n\nSoll dies anstatt des alten Ordners") +
                                            (keyEntered ? QStringLiteral(" und Keys") : QString()) +
                                            QStringLiteral("\nabgespeichert werden?")
                                      : QStringLiteral("Diese Eingabe war erfolgreich.\n\nSoll er anstatt des "
                                                       "bisherigen Keys\nabgespeichert werden?");
    if (MyMessageBox::warning(model, prefModel, scene, this, title, text, QMessageBox::Yes, QMessageBox::No) ==
        QMessageBox::Yes) {
        model->saveKey(model->getKey(), QStringLiteral("iconLogo.ico"));
        model->setDataPath(dataPath);
        prefModel->setDatapath(dataPath);
        return;
    }
    MyMessageBox::information(model, prefModel, scene, this, QStringLiteral("Öffne temporär"),
                              QStringLiteral("Die Einstellungen wurden nicht abgespeichert, die Daten werden somit "
                                             "jetzt als temporäre Daten geöffnet."));
    model->setTemporaryDataPath(dataPath);
    // The regular data stay those of the preferences: the way back leads there.
    model->setDataPath(configuredDataFolder());
}

void MainWindow::chooseFirstLesson()
{
    const AktuelleStunde stunde(schedModel, prefModel);
    if (!stunde.getKursname().isEmpty()) {
        currentKursName = stunde.getKursname();
        currentRoomId = stunde.getRaumID();
    } else {
        currentKursName = model->getKurse().value(0);
        currentRoomId = roomModel->getLastUsedRoomId();
        if (currentRoomId.isEmpty())
            currentRoomId = roomModel->getRaumIds().value(0);
    }
    steuerleiste->updateKursList(currentKursName);
    steuerleiste->updateRoomList(currentRoomId);
    if (stunde.isGefunden()) {
        steuerleiste->updateAppList(currentKursName);
        appDispatcher(QStringLiteral("Anwesenheit"));
    } else {
        steuerleiste->updateAppList(currentKursName, QStringLiteral("Stundenplan"));
        appDispatcher(QStringLiteral("Stundenplan"));
    }
}

void MainWindow::giveUp()
{
    // The window closes without a question: the start-up has not finished.
    givenUp = true;
    QWidget::close();
    QCoreApplication::exit(0);
}

void MainWindow::createSteuerleiste(const QString& appName)
{
    steuerleiste = new SteuerleisteUI(model, roomModel, schedModel, scene, appName, currentKursName,
                                      roomModel->getRaumName(currentRoomId));
    steuerleisteItem = scene->addWidget(steuerleiste);
    steuerleisteItem->setZValue(100);
    steuerleisteItem->setData(0, QStringLiteral("Steuerleiste"));
    steuerleiste->show();
    connect(steuerleiste, &SteuerleisteUI::appSelected, this, qOverload<const QString&>(&MainWindow::appDispatcher),
            Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::kursSelected, this, &MainWindow::changeCurrentKurs, Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::roomSelected, this, &MainWindow::changeCurrentRoom, Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::displaySelected, this, &MainWindow::changeCurrentDisplay,
            Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::roomButtonClicked, this, &MainWindow::editRooms, Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::menuButtonClicked, this, &MainWindow::showSettings, Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::appButtonClicked, this, qOverload<>(&MainWindow::editApps),
            Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::kursButtonClicked, this, &MainWindow::editKurse, Qt::UniqueConnection);
    connect(steuerleiste, &SteuerleisteUI::saveButtonClicked, this, &MainWindow::saveActClicked,
            Qt::UniqueConnection);
}

bool MainWindow::checkSperrPIN()
{
    if (!prefModel->hasSperrPIN())
        return true;
    // The stored digest (a PIN kept in the clear by an older version becomes one here).
    return LockscreenWahlfeld::ask(model, scene, prefModel->getSperrPIN());
}

bool MainWindow::runWelcomeLoop()
{
    bool wanted = WelcomeDialog::isWantedAtStart(model, roomModel, prefModel);
    while (wanted) {
        const QString answer = WelcomeDialog::run(model, roomModel, schedModel, prefModel, scene);
        if (answer == WelcomeDialog::Abbrechen)
            return false;
        if (answer == WelcomeDialog::Beispiel)
            beispielSetOeffnen();
        else if (answer == WelcomeDialog::Verbinden)
            connectDataFolder();
        else if (answer == WelcomeDialog::SusImport) {
            const quint64 before = model->changeCount();
            importSuS();
            // The imported pupils are not on disk yet.
            startupChangedData = startupChangedData || model->changeCount() != before;
        }
        if (givenUp)
            return false;
        if (answer == WelcomeDialog::Einrichten)
            startupChangedData = true;
        const WelcomeDialog::Created created =
            WelcomeDialog::createMissingOnRequest(model, roomModel, prefModel, scene);
        if (!created.kursName.isEmpty())
            currentKursName = created.kursName;
        if (!created.raumId.isEmpty())
            currentRoomId = created.raumId;
        // What the start-up created is not on disk yet.
        startupChangedData = startupChangedData || !created.kursName.isEmpty() || !created.raumId.isEmpty();
        wanted = WelcomeDialog::isDataMissing(model, roomModel);
    }
    return true;
}

void MainWindow::connectDataFolder()
{
    const QString chosen = SettingsTabWidget::chooseNewDataFolder(model, prefModel, scene, this);
    if (chosen.isEmpty())
        return;
    prefModel->setDatapath(chosen);
    model->setDataPath(chosen);
    open(false, chosen);
}
