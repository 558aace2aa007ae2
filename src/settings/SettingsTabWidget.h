#pragma once

#include "settings/DialogStyle.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QTabWidget>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QButtonGroup;
class QCloseEvent;
class QFont;
class FlickCharm;

namespace Ui {
class SettingsTabWidget;
}

// The settings dialog: three tabs (" Speichern ", " Ansicht ", " Sonstiges ") of preferences, read
// when it is built and written back by "Übernehmen" or "Ok". A few controls act at once: restoring
// a backup set, another data folder, the size preview, the percent templates and deleting events.
//
// The dialog is a top-level window that never hides or destroys itself: closing it emits
// isAboutToClose() and wantsToBeDeleted(), and its owner shows the main window again and deletes
// the dialog later. After either emit the dialog touches nothing of itself.
class SettingsTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    // The entries of the lists of the deletion group that stand for every course or App. They are
    // recognised by their place in the list (the first entry), never by their text, so a course or
    // an App of that name is deleted as itself.
    static const QString AlleKurse; // "(Alle Kurse)"
    static const QString AlleApps;  // "(Alle Apps)"
    static const QString AlleBereiche; // "[alle Bereiche]": the scope of every course
    // The Apps that the deletion list never offers.
    static const QStringList& systemApps();
    // The first entry of the backup list, which restores nothing.
    static const QString KeineAenderung; // "(Keine Änderung)"
    // Item data of a backup list entry: the set's stamp, by which it is found, and the time shown,
    // when its data were saved.
    static constexpr int BackupStampRole = Qt::UserRole;
    static constexpr int BackupTimeRole = Qt::UserRole + 1;

    // The room store, the timetable store, appName and kursName are not used; scene is the desk
    // scene, through which the main window is measured and which every message box receives.
    SettingsTabWidget(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                      QObject* scene, const QString& appName, const QString& kursName);
    ~SettingsTabWidget() override;

    // The form, for the owner's and the tests' look at the controls.
    Ui::SettingsTabWidget* form() const { return ui; }

    // Makes the connections between the form's controls and the dialog's slots; disconnectAll
    // breaks them. The pair can be repeated in any order: afterwards each control is connected at
    // most once. Neither touches the connections of loadSettings or of the owner. The constructor
    // connects once, in styleThis, after the controls were filled; whatever changes controls from
    // code afterwards mutes the slots meanwhile (Muted) and leaves them as it found them.
    void connectAll();
    void disconnectAll();
    bool isConnected() const { return !m_connections.isEmpty(); }

    // The prefix of the backup set of stamp ("yyyyMMdd-hhmmss-"): program folder + "backups/" + stamp.
    static QString backupPrefix(const QString& programPath, const QString& stamp);
    // The text of a backup list entry: "dd.MM.yy, hh:mm:ss".
    static QString backupEntryText(const QDateTime& when);
    // The data folder the user chooses and confirms under "Ändern des Datenpfades" (ending in "/"),
    // or "" when nothing was chosen, the folder holds no data or the user declined.
    static QString chooseNewDataFolder(MyModel* model, MyPrefModel* prefModel, QObject* scene, QWidget* parent);
    // The same folder, whatever its separators, a trailing separator or "." and ".." in it.
    static bool isSameFolder(const QString& a, const QString& b);

signals:
    void isAboutToClose();
    void wantsToBeDeleted();
    void changeZoom(double zoom);
    void stopAutoSaveTimerSignal();
    void startAutoSaveTimerSignal();
    void loadBackupSignal(const QString& backupPrefix);
    // "Alle Backups exportieren": nothing receives it, on purpose (see backupExportButtonClicked).
    void copyBackupFolderSignal();
    void changeDataPathSignal(const QString& newPath);
    // Connected by the owner to its save; the dialog has no use for it yet.
    void dataMustBeSavedNow();

public slots:
    void zwischenSpeichernCheckBoxClicked();
    void zwischenSpeichernSpinBoxChanged(int value);
    void speicherHistoryCheckBoxClicked();
    void speicherHistoryBackupsSpinBoxChanged(int value);
    void backupLadenButtonClicked();
    void backupExportButtonClicked();
    void keyLineEditTextChanged(const QString& newKey);
    void sperrPinLineEditTextChanged(const QString& newPin);
    void sperrPinCheckBoxClicked();
    void speicherOrtPushButtonClicked();
    void abbruchPushButtonClicked();
    void uebernehmenPushButtonClicked();
    void okPushButtonClicked();
    void begruessungsCheckBoxClicked();
    void autoGroessePushButtonClicked(bool ausDatenErmitteln);
    void autoGroessePushButtonClicked();
    void autoDatenGroessePushButtonClicked();
    void groesseSliderValueChanged(int value);
    void groesseDoubleSpinBoxChanged(double value);
    void scollBarCheckBoxClicked();
    void tabellenNotizenCheckBoxClicked();
    void tabelleEreignisseCheckBoxClicked();
    void tabelleEreignisseComboBoxChanged(const QString& text);
    void tabelleBreitCheckBoxClicked();
    void stundenToleranzVorherSpinBoxChanged(int value);
    void stundenToleranzNachherSpinBoxChanged(int value);
    void sitzplanEineStelleRadioButton();
    void sitzplanRaumVerteilenRadioButton();
    void sitzplanAndereAnwendenCheckBoxClicked();
    void sitzPlanAutomatischAppCheckBoxClicked();
    void loeschenAlleDatenRadioButton();
    void loeschenZeitraumRadioButton();
    void loeschenVonDateEditChanged(const QDate& date);
    void loeschenBisDateEdit(const QDate& date);
    void loeschenAppComboBoxChanged(const QString& text);
    void loeschenKursComboBoxChanged(const QString& text);
    void jetztLoeschenPushButtonClicked();
    void loeschenAppComboFill(const QString& bereich, const QString& appPreferred);
    void loeschenAppComboFill(const QString& bereich) { loeschenAppComboFill(bereich, QString()); }
    void help1PushButtonClicked();
    void help2PushButtonClicked();
    void help3PushButtonClicked();
    // Percent templates.
    void notenScrollBarChanged(int value);
    void noteChangeToTemplate(const QString& name);
    void prozTemplateSaveButtonRot(bool rot);
    void prozTemplateComboEditChanged(const QString& text);
    void prozTemplateComboIndexChanged(const QString& text);
    void prozTemplateDeleteClicked();
    void prozTemplateNewClicked();
    bool prozTemplateSaveClicked();
    void prozTemplateBackClicked();
    bool prozTemplateFitsScrollbars();
    void pultStandardPushButtonClicked();
    // Shows the data key in its field, which hides it until asked.
    void keyZeigenPushButtonClicked();

public:
    // Reads the settings into the controls; the constructor's step, before anything is connected.
    // Run again, it mutes the slots while it fills the controls.
    void loadSettings();
    // Writes the settings of the controls: true when everything was applied, false when the user
    // stopped at a question, the key change failed or a PIN or template could not be stored; every
    // preference is then as before. "Ok" closes only on true.
    virtual bool applySettings();
    // The key in the key field, its blanks removed.
    quint64 enteredKey() const;
    // Redraws the previews of a pupil button and a desk icon at the size in the spin box.
    void updateSizePreview();
    // The slider's position for a display size: its hundredths, rounded (0.57 is 57, not 56).
    static int sliderPosition(double zoom);
    // The one styling pass, run by the constructor; false: the connections are still to be broken.
    void styleThis(bool connectionsRemoved);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // While it lives, a change made from code reaches none of the dialog's slots; afterwards the
    // slots are connected again if, and only if, they were connected before.
    class Muted
    {
    public:
        explicit Muted(SettingsTabWidget* dialog) : m_dialog(dialog), m_wasConnected(dialog->isConnected())
        {
            m_dialog->disconnectAll();
        }
        ~Muted()
        {
            if (m_wasConnected)
                m_dialog->connectAll();
        }
        Muted(const Muted&) = delete;
        Muted& operator=(const Muted&) = delete;

    private:
        SettingsTabWidget* m_dialog;
        bool m_wasConnected;
    };

    // The steps of loadSettings, one per tab, and within them the groups that have their own.
    void loadSpeichernTab();
    void loadAnsichtTab();
    void loadSonstigesTab();
    void loadBackupList();
    void loadKey();
    void loadSperrPin();
    void loadDataFolder();
    void loadTemplates();
    void loadDeletion();
    // The steps of applySettings: the questions, the key and PIN, then the preferences of the three
    // tabs. The questions give what they decided.
    struct Confirmed
    {
        bool changeKey = false;
        quint64 newKey = 0;
        bool newPin = false;
    };
    bool askBeforeApplying(Confirmed* confirmed);
    bool confirmKeyChange(quint64 newKey);
    // False after a message when the PIN could not be stored or removed.
    bool applySperrPin(bool newPin);
    // autoSaveOn: the autosave box checked with an interval.
    void applyPreferences(bool autoSaveOn);
    // A warning with Yes and No; true for Yes.
    bool askYes(const QString& title, const QString& text);
    // The steps of styleThis.
    void styleCombosAndDates(const DialogStyle::Look& look);
    void styleSpinBoxes(const DialogStyle::Look& look);
    void styleFolderAndKeyFields(const DialogStyle::Look& look);
    void styleGradeBars(const DialogStyle::Look& look, const QFont& font);
    // The deletion chosen: the Apps to work on, the scope, the question.
    QStringList appsToDelete(const QString& app, const QString& kurs) const;
    // The course and App chosen in the deletion lists, empty for "all".
    QString chosenKurs() const;
    QString chosenApp() const;
    // The notes and pictures boxes from the stored preferences, while the backup history is on.
    void restoreBackupContentBoxes();
    void setBackupContentBoxes(bool enabled);

    Ui::SettingsTabWidget* ui = nullptr;
    MyModel* model = nullptr;
    MyPrefModel* prefModel = nullptr;
    QObject* scene = nullptr;
    int widgetHeight = 0;
    QString dataPathAtOpen;
    quint64 keyAtOpen = 0;
    // The PIN field's text when loaded. The store keeps only a digest of the PIN, so the field
    // starts empty; sperrPinSetAtOpen says whether a PIN was set.
    QString sperrPinAtOpen;
    bool sperrPinSetAtOpen = false;
    // The PIN typed a second time on the pad; only it is ever stored. Unchecking the box by a click
    // asks to remove the lock.
    QString sperrPinConfirmed;
    bool sperrPinRemoveAsked = false;
    bool jetztLoeschenGedrueckt = false;
    bool prozTemplateRot = false;
    QButtonGroup* sitzplanGroup = nullptr;
    QButtonGroup* loeschenGroup = nullptr;
    FlickCharm* flickCharm = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
