#pragma once

#include "app/ProgramFolderLock.h"
#include "framework/Stores.h"
#include "model/AutosaveSet.h"
#include "model/BackgroundWriter.h"
#include "model/BackupSets.h"
#include "model/TestSeam.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class AbstractApp;
class AbstractRClickMenu;
class AbstractVorfallEdit;
class AppButton;
class ButtonItem;
class CentralWidget;
class DeskPhotoLoader;
class ClassroomGraphicsScene;
class ClassroomGraphicsView;
class ContextDialog;
class ContextWidget;
class ContextWindowHost;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class NotizenEditor;
class PultObject;
class QAction;
class QGraphicsProxyWidget;
class QMenu;
class QShortcut;
class RClickMenuHost;
class QCloseEvent;
class QEvent;
class SettingsTabWidget;
class SteuerleisteUI;
class TischKlasse;
class VorfallEdit_KursVerwaltung;
struct AppFamily;

// The program's frame: it owns the four stores, the desk scene and view, the control bar and the
// current App, runs the start-up once the window has its size, and reads the data folder.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The toolkit's plain warning of a start-up that has no preference store to style the
    // program's own box; its seam answers instead.
    struct PlainWarning
    {
        QString title;
        QString text;
    };
    using PlainWarningSeam = TestSeam<PlainWarning, PlainWarning, int>;

    MainWindow();
    ~MainWindow() override;

    // The start-up: true when the window is ready for work. Runs once, from openWelcome().
    bool initProgram();
    // The lock PIN, when one is set: true when it was entered.
    bool checkSperrPIN();
    // The files and folders of the program folder, relative to the current folder.
    static QString exampleFolderName() { return QStringLiteral("beispieldaten/"); }
    static QString lockFileName() { return ProgramFolderLock::fileName(); }
    // One program at a time per program folder, settled first, before any store or the window is
    // there: true when this program may work on the folder; false, after telling the teacher, when
    // another one holds it. The start-up asks it again, and it settles the folder only once.
    bool takeProgramFolderLock();

    bool isStartupDone() const { return startupDone; }
    int resizeEventsSeen() const { return resizeCount; }
    bool isStartupScheduled() const { return startupScheduled; }
    bool isStartupRunning() const { return startupRunning; }
    bool isPinRefused() const { return pinRefused; }
    MyModel* mainModel() const { return model; }
    MyPrefModel* preferences() const { return prefModel; }
    MyRoomModel* rooms() const { return roomModel; }
    MySchedModel* timetable() const { return schedModel; }
    ClassroomGraphicsScene* deskScene() const { return scene; }
    ClassroomGraphicsView* deskView() const { return view; }
    SteuerleisteUI* controlBar() const { return steuerleiste; }
    PultObject* desk() const { return pult; }
    QString currentKurs() const { return currentKursName; }
    QString currentRoom() const { return currentRoomId; }
    QString currentAppName() const { return m_currentAppName; }
    // The texts of the file menu's items, in their order (separators as "").
    QStringList fileMenuTexts() const;
    QList<QMenu*> menus() const { return {dateienMenu, importMenu, exportMenu, hilfeMenu}; }

    // true when subfolder lies inside folder (a plain comparison of the leading characters).
    static bool livesInFolder(const QString& folder, const QString& subfolder);

signals:
    void reDrawNecessary();

public slots:
    void openWelcome();
    void registerFonts();

    bool openDataFile(const QString& fileName = QString(), bool resetApp = true);
    bool openRoomFile(const QString& fileName = QString(), bool resetApp = true);
    bool openStundenplanFile(const QString& fileName = QString());
    void open(bool openTemporarily = false, const QString& forceDataPath = QString());
    void openTemporarily();
    void beispielSetOeffnen();
    void zurueckDataOeffnen();
    void changeDataPath(const QString& newPath);

    // Context windows, event editors, right-click panels, notes, administration windows and help.
public:
    ContextDialog* contextWindow() const;
    AbstractRClickMenu* rClickPanel() const;
    bool isRClickMenuOpen() const { return rClickMenuOpen; }
    bool areClicksBlocked() const { return clicksBlocked; }
    // The notes files of a person's and of a course's sticky note, made safe for a file name.
    static QString personNoteFileName(const QString& id);
    static QString kursNoteFileName(const QString& kursName);
public slots:
    void openContext(const QString& id, const QString& firstApp);
    void openContext(const QString& id) { openContext(id, QStringLiteral("[current]")); }
    void openContext() { openContext(QStringLiteral("[noID]"), QStringLiteral("[current]")); }
    void openButtonContext(ButtonItem* button);
    ContextWidget* getContextWidget(const QString& appName, const QString& appType, const QString& id,
                                    const QString& kursName);
    void connectContext(ContextWidget* widget);
    void changeContextWidget(const QString& appName, const QString& appType, const QString& id,
                             const QString& kurs);
    void contextIsBeingClosed();
    void openVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                         const QString& vorfallId, bool closeSender, const QStringList& dataList,
                         bool neuAngelegt);
    void openVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                         const QString& vorfallId, bool closeSender, const QStringList& dataList)
    {
        openVorfallEdit(id, appName, bereich, vorfallId, closeSender, dataList, false);
    }
    void openVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                         const QString& vorfallId, bool closeSender)
    {
        openVorfallEdit(id, appName, bereich, vorfallId, closeSender, QStringList(), false);
    }
    void openNewVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                            bool closeSender);
    void openRClickMenu(ButtonItem* button);
    void closeRClickMenu();
    void notizPersonBeendet(const QString& id, bool notizHinterlassen);
    void notizKursBeendet(const QString& id, bool notizHinterlassen);
    void closeAChildWidget();
    // A pupil's or a course's sticky note on the desk, above the buttons; saved and closed before
    // another App is built.
    void openPersonNote(const QString& id);
    void openKursNote(const QString& kursName);
    void schredderePerson(const QString& id, ButtonItem* button);
    // While an administration window (the settings) is open, no context window, editor or panel opens.
    void blockClicks() { clicksBlocked = true; }
    void enableClicks() { clicksBlocked = false; }
    void editRooms();
    // The settings dialog, one at a time; the main window and the control bar hide while it is open.
    void showSettings();
    SettingsTabWidget* settingsDialog() const;
    // The App editor for the App in the course; without both, for the current App and course.
    void editApps(const QString& appName, const QString& kurs);
    void editApps(const QString& appName) { editApps(appName, QString()); }
    void editApps() { editApps(QString(), QString()); }
    // The course editor for the current course, from the control bar and every App.
    void editKurse();
    // After the course editor changed courses: the control bar's list, and the current course and
    // App follow a renamed or deleted course.
    void kurseUpdatedByEditor();
    void kursRenamedByEditor(const QString& oldTitle, const QString& newTitle);
    // After the App editor applied or deleted: the current App and the history follow a renamed
    // App, and a deleted current App gives way to the timetable.
    void appChangedByEditor(const QString& appName, bool newApp, bool deletedApp);
    void helpNeeded(const QString& objekt, const QString& zusatzInfo, const QString& appName,
                    const QRectF& rect);

public slots:
    void about();
    void helpMenuClicked();
    void anleitungClicked();
    bool close();
    void resizeRect();

    // Saving with backup sets, exports, autosave, backup restore, room-file import, new period.
    bool save(bool readable, bool ignoreBackupHistory = false);
    bool save();
    void saveActClicked();
    bool saveReadable();
    bool saveDataFileAs(const QString& fileName = QString(), bool readable = false);
    bool saveEinzelDataFileAs();
    bool saveRoomsAs(const QString& fileName = QString());
    bool saveSchedAs(const QString& fileName = QString());
    void copyDataFolder();
    void startAutoSaveTimer();
    void stopAutoSaveTimer();
    void saveBackup(bool startNewTimer);
    void saveBackup();
    void loadBackupSlot(const QString& prefix);
    void importRoomFile();
    void importSuS();
    void setNewSemesterData();
    void setNewYearData();
    void setNewData();
    void setNewDataEditor(const QString& typeOfNew);

    // The photo import: a folder of photos matched to the persons, reviewed in a window of its own.
    void importFotos();
    // The regular files of a photo folder, in name order; subfolders, FIFOs and system entries
    // are left out.
    static QStringList fotoImportPaths(const QString& folder);

    // --- the App switch, the course on the desk, display states and zoom, desk icons and tables ---
signals:
    // Before every App build but the one that closes the notes App again.
    void ggfNotizSchliessen();

public slots:
    // Every App request ends here; appName may also be "[next]", "[previous]" or "[same]".
    void appDispatcher(const QString& appName, const QString& roomId, const QString& kursName);
    void appDispatcher(const QString& appName);
    // Builds the current App anew, for the same course and room.
    void appDispatcher();
    void appButtonClicked(AppButton* appButton);
    void changeCurrentKurs(const QString& kursName);
    void changeCurrentRoom(const QString& roomName);
    void checkCurrentKurs();
    void showKurs(const QString& kursName);
    void showKurs();
    void updateAllButtonsData();
    void changeCurrentDisplay(const QString& displayTyp);
    void zoomPlus();
    void zoomMinus();
    // 0 stands for automatic.
    void zoomValue(double value);
    void zoomAuto();
    void showPultIcons();
    void updatePultIcons();
    void createNewTableAt(QPointF pos, QString copyId);
    void deleteTable(QString tableId);

public:
    static constexpr double ZoomStep = 0.07;
    static constexpr double ZoomMin = 0.2;
    static constexpr double ZoomMax = 5.0;
    // A zoom factor inside [ZoomMin, ZoomMax].
    static double boundedZoom(double factor);
    // The zoom preference is written once the zooming has settled; a save, an autosave and the
    // close write it at once.
    static constexpr int ZoomSettleMs = 1500;
    void flushZoomPreference();
    // Returns once the photos of the pupils' buttons being read are on their buttons.
    void waitForPhotos();
    QTimer* zoomPreferenceTimerObject() { return &zoomPreferenceTimer; }

    AbstractApp* currentAppObject() const;
    QStringList previousAppNames() const { return previousApps; }
    QStringList nextAppNames() const { return nextApps; }
    QList<ButtonItem*> personButtonItems() const { return personButtons; }
    ButtonItem* personButton(const QString& personId) const { return idToButton.value(personId); }
    QList<AppButton*> pultIconItems() const { return pultIcons; }
    QList<TischKlasse*> tischItems() const { return tische; }
    TischKlasse* tisch(const QString& tischId) const { return idToTisch.value(tischId); }
    QList<QPointF> seatPositions() const { return sitzPositionen; }

    void setPersonButtonsVisible(bool visible);
    void setPultIconsVisible(bool visible);
    void setPersonButtonsMovable(bool movable);
    void setTischeVisible(bool visible);
    void setTischeEditable(bool editable);
    void showTische(const QString& raumId);

private:
    // False when no App was built and the current one, if any, stays.
    bool createApp(QString appTyp, QString appName, bool kursZeigen);
    // The modal editor of the first course, while the data hold none; false when none was made.
    // The App it asked for replaces the one asked for.
    bool createFirstKurs(QString* appTyp, QString* appName);
    bool showNextApp();
    bool showPreviousApp();
    // "Auswahl nicht möglich." for an App of the kind.
    void refuseKind(const QString& appName, const QString& kind);
    void keepCurrentApp();
    void connectApp(AbstractApp* app);
    void connectKindSignals(AbstractApp* app, const QString& kind);
    // Lets go of the current App: nothing reaches it any more, and it goes once the event loop
    // runs again (it may be the sender of the signal that led here).
    void retireCurrentApp();
    void rebuildAfterZoom(double factor);
    // The view's layout: the part of the scene on screen with the control bar and the desk at its
    // bottom, and the scene as large as the pupils and tables shown need.
    void layOutDesk();
    void updateDeskScrollRange();
    // What is shown moved (scrolling): the control bar, the desk, its icons, the App's buttons and
    // the sticky notes follow.
    void followScroll();
    void applyScrollBarPolicy();
    void connectDeskScrolling();
    // The pupils and tables shown, in scene coordinates.
    QRectF seatsShownRect() const;
    // The first member, so that it goes last: the program folder stays this program's until every
    // member that may still write (the autosave's thread) is gone.
    std::unique_ptr<ProgramFolderLock> folderLock;
    bool folderSettled = false;
    bool layingOut = false;
    bool layoutAgain = false;
    bool sceneRectSet = false;
    // The desk's items take the zoom factor in force in place; false when the App cannot, which
    // is then built anew.
    bool zoomInPlace();
    void resizePersonButtons();
    void resizeTische();
    double personButtonSize();
    double pultIconSize();
    // The course's photos at the size of buttons of that edge, read side by side before the
    // buttons take them.
    void readPhotosNow(const QStringList& personIds, double buttonSize);
    // The photo file of each person, empty for a placeholder portrait.
    QStringList deskPhotoNames(const QStringList& personIds) const;
    // A photo read for pupils' buttons that wait for it; a photo that cannot be read gives the
    // placeholder.
    void photoReady(const QString& fileName, const QString& folder, bool readable);
    DeskPhotoLoader* photoLoader = nullptr;
    // folder + file name of a photo being read, to the pupils' buttons that show it once read.
    QMultiHash<QString, ButtonItem*> pendingPhotos;
    void connectPersonButton(ButtonItem* button, bool withRClickMenu);
    void removePersonButtons();
    void resetStaleAbsence(const QString& personId, const QString& kursName);
    void placeInFreePlaces(const QList<ButtonItem*>& buttons, double buttonSize);
    // What a pupil's button would meet at a place of the desk: nothing, other pupils only, or
    // something else (an App's button, an icon). Pupils still to be placed take no place.
    enum class PlaceUse
    {
        Free,
        PupilsOnly,
        Taken
    };
    PlaceUse placeUse(const ButtonItem* button, const QRectF& rect, const QSet<ButtonItem*>& pending) const;
    // The pupils the free-place search put on the desk and still without a seat are placed anew
    // when the desk has changed its size since.
    void placeUnseatedAgain();
    // The pupils in free places that still have no seat, in the order they were placed.
    QList<ButtonItem*> stillUnseated() const;
    int pultSlotOf(const QString& appName) const;
    double pultIconLabelWidth(double iconSize) const;
    TischKlasse* makeTisch(const QString& tischId, const QString& raumId, int sitze);
    // The handle size of the room's tables for the present zoom: a third of a seat on small tables.
    int tischHandleSize() const;
    void updateTischHandles();
    // Without any room there is nothing to build an App on: the editor of a new room opens.
    void openNewRoomEditor();
    void connectEditor(AbstractVorfallEdit* editor, const AppFamily* row);
    // A sticky note's editor in the desk scene above the buttons, tagged sceneTag; finished hears of
    // its closing. It closes when another App is built, and the App's clicks wait while it is open.
    NotizenEditor* openStickyNote(const QString& title, const QString& idTag, const QString& fileName,
                                  const QString& kursName, const QString& sceneTag,
                                  void (MainWindow::*finished)(const QString&, bool));

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int FallbackStartMs = 500;
    void scheduleStartup(int delayMs);
    void createActions();
    void createMenus();
    void createSteuerleiste(const QString& appName);
    // Start-up steps.
    // The teacher's word to take over a lock whose holder may still run.
    bool askToTakeOverFolder(const ProgramFolderLock::Holding& holding, const QString& programFolder,
                             QObject* sizeReference);
    bool offerRecovery();
    // An operation on several files (a key change, a restore, a new period) cut off by the end of
    // the program is finished or undone before the folder's data are read, and the teacher is told
    // which; one of another data folder is left as it is, and, unless ownOnly, the teacher is told
    // where it waits. True when it took up one of this folder, whatever came of it.
    bool finishUnfinishedOperation(const QString& folder, bool ownOnly);
    void finishKeyChange();
    // What writes cut off before their rename left (a killed program, a power loss) beside the
    // program's own files: in the program folder with backups/, and in the data folder the
    // preferences name (the example data too when they are that folder), before anything reads or
    // writes it.
    void removeCutOffCopies();
    void removeCutOffCopiesOfData(const QString& folder);
    bool loadDataFolder(bool folderChosen);
    // The data folder the preference "Datapath" names (the program folder's "daten/" when it names
    // none), whether or not it holds data.
    QString configuredDataFolder() const;
    // A folder that is not there or lost a data file is said so; the user chooses another folder,
    // creates a missing file from its template (only while the main data file is there) or leaves
    // (false). Another folder is never taken without asking.
    bool settleDataFolder(QString* folder, bool atStart, bool* chosen);
    bool createFromTemplates(const QString& folder, const QStringList& names);
    // Only a main data file that looks enciphered is a reason to ask for another key.
    static bool looksEnciphered(const QString& path);
    // Why another key is asked for when the main data file at path is too short to tell a damage
    // from another key's file.
    static QString tooShortToTell(const QString& path);
    // open() with the key the data are read with, set only once the folder is settled and the
    // unsaved changes are dealt with.
    void openFolder(bool openTemporarily, const QString& forceDataPath, std::optional<quint64> key);
    void askToKeepKeyAndFolder(bool keyEntered, bool folderChosen);
    bool runWelcomeLoop();
    void connectDataFolder();
    void chooseFirstLesson();
    // Asks for a key with the key dialog; true when one was entered and taken.
    bool enterKey();
    // The folder chooser of the start-up and the file menu; "" when nothing was chosen.
    QString chooseDataFolder();
    // Ends the program from inside a modal road (a refused folder, a given-up key).
    void giveUp();
    void updateFileMenu();
    bool isExampleOpen() const;
    bool askToSaveBeforeOpening(const QString& informativeText, bool markUnchanged);
    bool readFile(const QString& fileName, const QString& title, const QString& filter,
                  const QString& errorText, int store);
    // The four stores and the scene, as the Apps and their windows are built with them.
    Stores stores() const;

    ClassroomGraphicsView* view = nullptr;
    QStringList previousApps;
    QStringList nextApps;
    bool historyStep = false;
    bool pinRefused = false;
    bool startupDone = false;
    int resizeCount = 0;
    bool startupScheduled = false;
    MyModel* model = nullptr;
    MyRoomModel* roomModel = nullptr;
    MySchedModel* schedModel = nullptr;
    MyPrefModel* prefModel = nullptr;
    ClassroomGraphicsScene* scene = nullptr;
    CentralWidget* centralWidget = nullptr;
    QTimer autoSaveTimer;
    QTimer zoomPreferenceTimer;
    QMenu* dateienMenu = nullptr;
    QMenu* importMenu = nullptr;
    QMenu* exportMenu = nullptr;
    QMenu* hilfeMenu = nullptr;
    QAction* speichernAct = nullptr;
    QAction* beispielAct = nullptr;
    QAction* temporaerAct = nullptr;
    QAction* zurueckAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* anleitungAct = nullptr;
    QAction* hilfeAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* aboutQtAct = nullptr;
    QShortcut* zoomPlusShortcut = nullptr;
    QShortcut* zoomMinusShortcut = nullptr;
    QShortcut* saveShortcut = nullptr;
    QList<ButtonItem*> personButtons;
    QList<AppButton*> pultIcons;
    QString dataPath;
    bool startupRunning = false;
    bool clicksBlocked = false;
    bool givenUp = false;
    bool startupChangedData = false;
    QHash<ButtonItem*, QString> buttonToId;
    QHash<QString, ButtonItem*> idToButton;
    // Guarded: an App retired inside its own signal is deleted later by the event loop.
    QPointer<AbstractApp> currentApp;
    QString m_currentAppName;
    QString currentKursName;
    QString currentRoomId;
    SteuerleisteUI* steuerleiste = nullptr;
    QGraphicsProxyWidget* steuerleisteItem = nullptr;
    PultObject* pult = nullptr;

    // The App switch, the course on the desk and the room's tables.
    QList<TischKlasse*> tische;
    QHash<TischKlasse*, QString> tischToId;
    QHash<QString, TischKlasse*> idToTisch;
    QList<QPointF> sitzPositionen;
    // Pupils that no seat, other plan or free place put on the desk: they stay hidden.
    QSet<ButtonItem*> unplacedButtons;
    // Pupils in free places, in the order they were placed, and the size of the desk they were
    // placed on.
    QList<ButtonItem*> freePlacedButtons;
    QSizeF freePlacedOn;
    // Context windows, event editors and right-click panels; the hosts are made with the stores.
    void createWindowHosts();
    QString currentAppNameForWindows() const;
    void redrawPersonButtons();
    ContextWindowHost* contextHost = nullptr;
    RClickMenuHost* rClickHost = nullptr;
    bool rClickMenuOpen = false;
    QPointer<AbstractVorfallEdit> vorfallEdit;
    // The course editor of the control bar and the Apps; it deletes itself when closed.
    QPointer<VorfallEdit_KursVerwaltung> kursEditor;
    // The open sticky note of a person or course: it follows the window's size.
    QPointer<NotizenEditor> notizEditor;
    // The settings dialog: its closing, and its request for another data folder.
    QPointer<SettingsTabWidget> settingsTabWidget;
    QAction* einstellungenAct = nullptr;
    void connectSettings(SettingsTabWidget* dialog);
    void retireSettings(SettingsTabWidget* dialog);
    // Saving, autosave and restore.
public:
    // Copies source into target, recursively; false when any entry was not copied. log gets a trace,
    // failed the entries (files, or folders that could not be made) that were not copied.
    static bool copyFolder(const QString& source, const QString& target, bool setPermissions, QString* log,
                           bool overwrite, QStringList* failed = nullptr);
    // Deletes every file directly in folder; true when every deletion succeeded.
    static bool clearFolder(const QString& folder);
    // The autosave files of the program folder, and the stamp that ties them to the data files.
    QStringList autosavePaths() const;
    QString autosaveStampPath() const;
    // Autosave writes started since the window was built, and waiting for the one still running.
    int autosaveWriteCount() const { return autosaveWrites; }
    void waitForAutosave() { autosaveWriter.wait(); }
    QTimer* autosaveTimer() { return &autoSaveTimer; }
    // A backup set of the data as they are in the stores now, with the notes and photos, before a
    // new start deletes them. Its name stamp; empty, after a message, when the set is not whole.
    QString makeSafetyBackupSet();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The three data files of a data folder, in the order they are saved.
    static const QStringList& dataFileNames();
    bool confirmTemporarySave();
    struct BackupSetOutcome
    {
        QStringList failures;       // each entry of the new set not written, as "path: reason"
        bool newSetRemoved = false; // the new set was cut and beyond "Backups": it went again, whole
        QStringList newSetLeft;     // it was to go so, but these of it could not be removed ("path: reason")
    };
    // The save's set of the data folder as it is before the save, then the sets bounded to maximum.
    BackupSetOutcome makeBackupSet(const QString& dataFolder, int maximum);
    // The failures of a set as the teacher reads them, "path: reason", the first ten of them.
    static QStringList failureLines(const QVector<BackupSets::Failure>& failures);
    // The first ten lines, and how many more there are.
    static QStringList shortList(const QStringList& lines);
    bool writeStoreFile(const QString& path, const FileContent& content, const QString& errorTitle);
    // One store's file under fileName, or under a name the teacher chooses; a note in the status bar
    // when it is written.
    bool saveStoreAs(const QString& fileName, const QString& chooserTitle, const QString& filter,
                     const std::function<FileContent()>& content, const QString& errorTitle,
                     const QString& savedNote);
    // set: what became of the save's own set, which maximum ("Backups") bounds.
    void reportIncompleteSave(const QStringList& written, const QStringList& notWritten, bool dataSaved,
                              const BackupSetOutcome& set, int maximum);
    QString errorTitleOf(const QString& path) const;
    bool needsAutosave(bool fromTimer) const;
    void startAutosaveWrite();
    void autosaveWritten();
    // After a save or a discard the autosave files hold nothing newer than the data folder.
    void retireAutosave();
    // The data files of a folder, in the order they are saved.
    static QStringList dataFilePaths(const QString& folder);
    // What the regular data folder's files are now, as the data in memory follow them: after they
    // were read and after they were saved. The autosave ties itself to this state.
    void recordDiskState();
    enum class RestoreResult
    {
        Restored,
        Declined,    // nothing changed
        NotRestored, // the data folder holds the current files
        Mixed        // some files are the set's, the others the current ones: the next start finishes
    };
    struct RestoreOutcome
    {
        RestoreResult result = RestoreResult::NotRestored;
        QString failure;     // the file that stopped the restore, with its reason
        QStringList fromSet; // with Mixed: the files that are the set's already
    };
    // The safety set, then the chosen set's data files, notes and photos in place of the current
    // ones as a whole.
    RestoreOutcome restoreDataFiles(const QString& dataFolder, const QString& prefix,
                                    const QString& safetyPrefix);
    // After a restore (done, or to be finished at the next start): the message, then the end of the
    // program once the restore's run has returned; the data in memory never reach the disk again.
    void endAfterRestore(const QString& title, const QString& text);
    void endProgramAfterRestore();

    BackgroundWriter autosaveWriter;
    // The reason the last store file was not written, for the report of a save.
    QString lastWriteError;
    quint64 autosavedChange = 0;
    quint64 autosaveWritingChange = 0;
    quint64 autosaveFailedChange = 0;
    bool autosaveFailed = false;
    bool autosavePending = false;
    bool autosaveDeferred = false;
    bool autosaveReporting = false;
    bool closeAccepted = false;
    // The data folder holds a restored set: no save, autosave or close question from here on.
    bool restoreEnded = false;
    // An autosave asked for while a long run held the data, and whether it re-arms the timer.
    bool autosaveAfterRun = false;
    bool autosaveRearmAfterRun = false;
    int autosaveWrites = 0;
    // The regular data folder's files as the data follow them, and the stamp of the autosave files on
    // disk; a retired autosave starts a new epoch, whose writes ignore the end of an older one.
    QVector<AutosaveSet::FileState> autosaveBase;
    QString autosaveBaseFolder;
    AutosaveSet::Stamp autosaveStampOnDisk;
    quint64 autosaveEpoch = 0;
    // The store's count of rewritten data files when the record above was taken.
    quint64 autosaveRewrites = 0;
    QAction* neuesHalbjahrAct = nullptr;
    QAction* neuesSchuljahrAct = nullptr;
    QAction* ganzNeuAct = nullptr;
    QAction* raumImportAct = nullptr;
    QAction* susImportAct = nullptr;
    QAction* datenExportAct = nullptr;
    QAction* raumExportAct = nullptr;
    void addFotoImportAction();
    QAction* fotosImportAct = nullptr;
};
