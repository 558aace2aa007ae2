/*
 * Turns the state of the dialog's controls into stored preferences once the user applies them. One
 * run goes from the questions, through the data key and the lock PIN, to the plain preferences and
 * a single write of the settings file. The steps that can be refused or can fail come first, so
 * that a stop there leaves the plain preferences unwritten. Autosave is stopped after the
 * questions, and each later way out decides whether it starts again. The PIN checkbox handler
 * works ahead of all this: it records a confirmed PIN or a wish for removal in members that the
 * apply reads later.
 */
#include "settings/SettingsTabWidget.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/SperrPin.h"
#include "settings/KeyChangeRun.h"
#include "widgets/LockscreenWahlfeld.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include "ui_SettingsTabWidget.h"

#include <QMessageBox>
#include <QScrollArea>

namespace {

// The stored words for on and off. Some preferences hold "nein" or a value instead of "ja":
// "AutoSave" is "nein" or a number, "TabelleEreignisseZeigen" is "nein" or the text of the combo
// box. Readers compare with the exact word, as restartAutoSave does, so changing it would make
// settings already stored read differently.
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");

QString yesNo(bool yes)
{
    return yes ? Ja : Nein;
}

// The paragraphs of the key question, which confirmKeyChange puts together according to the old
// and the new key. They are UTF-8 bytes with umlauts and have to go through QString::fromUtf8.
const char* const NoKeyWarning =
    "Sie haben keine Verschlüsselung aktiviert, Ihre Daten werden daher mit einem Texteditor klar lesbar sein. Das "
    "ist datenschutztechnisch nicht vertretbar, falls Ihre Daten irgendwo anders liegen als in einem geschützten(!) "
    "Verzeichnis eines Gerätes ohne root-Rechte.";
const char* const KeySetText = "Sie haben einen Verschlüsselungs-Key für Ihre Daten festgelegt.";
const char* const SafetyText =
    "Ihre Daten sind damit recht sicher vor Dritten - aber auch vor Ihnen(!), wenn irgendwann eine Neuinstallation "
    "nötig wird und Sie den Schlüssel vergessen haben sollten. Das darf nie passieren! Sie sollten den Key - auf "
    "Papier aufgeschrieben - wiederfindbar und sicher verwahrt wissen.";
const char* const DeviceText = "Auf Geräten, welche dieselben Daten (synchronisiert) benutzen, muss derselbe "
                               "Verschlüsselungs-Key eingestellt werden.";
const char* const OldDataNote =
    "Um alte Daten lesen zu können, die Sie - mit dem bisherigen Key - exportiert und extern gespeichert haben, "
    "müssen Sie diesen evt. erneut eingeben - Sie sollten daher auch den alten Key aufbewahren!";
const char* const SureText = "Sind Sie sicher, dass Sie diese Einstellungen so übernehmen wollen?";

} // namespace

quint64 SettingsTabWidget::enteredKey() const
{
    // text() returns a copy, so removing the blanks leaves the field as the user typed it. A
    // result of 0 is treated by confirmKeyChange as working without encryption.
    return MyModel::hexToKey(ui->keyLineEdit->text().remove(QLatin1Char(' ')));
}

bool SettingsTabWidget::askYes(const QString& title, const QString& text)
{
    return MyMessageBox::warning(model, prefModel, scene, this, title, text, QMessageBox::Yes,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool SettingsTabWidget::applySettings()
{
    // The apply is one run: a click on this dialog's buttons while its key change lets events
    // through reaches nothing, and a close waits until the apply has returned.
    const LongRunGuard run;
    // Without the guard nothing is asked or written, and the false keeps "Ok" from closing the
    // dialog.
    if (!run.isHeld())
        return false;
    Confirmed confirmed;
    // The questions come before the autosave is stopped, so a refusal here can return at once with
    // nothing to restart.
    if (!askBeforeApplying(&confirmed))
        return false;

    // The autosave rests while the files change their key; the main window waits for a write still
    // running. The progress steps of the key change let events through, but the guard above keeps
    // them from this dialog and the main window, and holds back every save and autosave.
    emit stopAutoSaveTimerSignal();
    // An interval of 0 counts as off even when the box is checked; applyPreferences then stores
    // "nein" and the timer is not started again.
    const bool autoSaveOn = ui->zwischenSpeichernCheckBox->isChecked() && ui->zwischenSpeichernSpinBox->value() != 0;
    // For the failure paths only: the new preferences are not written there, so the stored value
    // decides about the timer and not the checkbox, which may already show something else.
    auto restartAutoSave = [this] {
        const QString stored = prefModel->getValue(QStringLiteral("AutoSave"));
        if (stored != Nein)
            emit startAutoSaveTimerSignal();
    };

    // The data key, before any preference is written: a failed change leaves everything as it was.
    if (confirmed.changeKey) {
        if (!KeyChangeRun::change(model, prefModel, scene, confirmed.newKey)) {
            restartAutoSave();
            return false;
        }
        // From here the new key is the one in force. Should the PIN step below fail, or
        // "Übernehmen" be pressed again, enteredKey() equals keyAtOpen and the files are not
        // converted a second time.
        keyAtOpen = confirmed.newKey;
    }
    if (!applySperrPin(confirmed.newPin)) {
        restartAutoSave();
        return false;
    }
    applyPreferences(autoSaveOn);

    // The settings hold in memory whatever becomes of the file; "Ok" closes only when they are in it.
    const bool saved = prefModel->save();
    // Started even when the file could not be written, because the new settings already hold in
    // memory. With autosave off, the timer stopped above simply stays stopped.
    if (autoSaveOn)
        emit startAutoSaveTimerSignal();
    emit changeZoom(ui->groesseDoubleSpinBox->value());
    if (!saved)
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Einstellungen nicht gespeichert"),
            QStringLiteral("Die Einstellungen konnten nicht in die Datei %1 geschrieben werden. "
                           "Sie gelten vorerst nur, bis Tafelkompass beendet wird.\n\nBitte "
                           "versuchen Sie es mit 'Übernehmen' oder 'Ok' erneut, sobald der "
                           "Datenträger wieder beschreibbar ist.")
                .arg(MyPrefModel::FileName));
    return saved;
}

// Collects the answers without changing key, PIN or plain preferences, so false can stop the apply
// at this point. Only the percent template may be stored here, when the user agrees to it.
bool SettingsTabWidget::askBeforeApplying(Confirmed* confirmed)
{
    // 1. The key question.
    confirmed->newKey = enteredKey();
    // The numbers are compared, not the texts, so blanks added to the field do not count as a
    // change.
    confirmed->changeKey = confirmed->newKey != keyAtOpen;
    if (confirmed->changeKey && model->isTemporary()) {
        MyMessageBox::information(model, prefModel, scene, this, QStringLiteral("Verschlüsselung bleibt!"),
                                  QStringLiteral("Die Verschlüsselung wird nicht geändert, da Sie gerade temporäre "
                                                 "Daten geöffnet haben."),
                                  QMessageBox::Ok);
        // Only the key change is dropped; the other settings are still applied. newKey keeps its
        // value, but applySettings reads it only when changeKey is set.
        confirmed->changeKey = false;
    } else if (confirmed->changeKey && !confirmKeyChange(confirmed->newKey)) {
        return false;
    }

    // 2. The PIN question: only for a PIN typed a second time on the pad.
    const QString pinText = ui->sperrPinLineEdit->text();
    // The field must still hold exactly what was confirmed on the pad. If 1234 was confirmed and
    // the field now reads 12345, newPin stays false and the PIN in the store is not replaced.
    confirmed->newPin =
        ui->sperrPinCheckBox->isChecked() && !pinText.isEmpty() && pinText == sperrPinConfirmed;
    if (confirmed->newPin &&
        !askYes(QStringLiteral("PIN geändert!"),
                QStringLiteral("Sie haben die Sperr-PIN geändert, die beim Starten des Programms verlangt "
                               "wird.\n\nOhne diese kommen Sie ggf. nicht mehr an Ihre Daten!\n\nSind Sie sicher, "
                               "dass Sie sich diese korrekt notiert bzw. gut gemerkt haben?")))
        return false;

    // 3. A percent table changed and not saved.
    return !(prozTemplateRot &&
             askYes(QStringLiteral("Ungespeicherte Tabelle"),
                    QStringLiteral("Die Prozent-Punkte-Zuordnungstabelle mit dem Vorlagennamen '") +
                        ui->prozTemplateComboBox->currentText() +
                        QStringLiteral("' wurde von Ihnen verändert, diese Änderungen aber noch nicht "
                                       "gespeichert.\n\nWollen Sie dies jetzt tun?")) &&
             !prozTemplateSaveClicked());
}

// Asks once when encryption is dropped and twice when a key is set, the second time whether it was
// written down. Any answer but Yes ends in the "Nichts passiert" message and false, which stops
// the whole apply and not just the key change.
bool SettingsTabWidget::confirmKeyChange(quint64 newKey)
{
    // Returns false so that a refusal can show its message and leave the method in one statement.
    auto stopped = [this](const QString& text) {
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Nichts passiert"), text);
        return false;
    };
    const QString gap = QStringLiteral("\n\n");
    QString text;
    if (newKey == 0) {
        text = QString::fromUtf8(NoKeyWarning) + gap + QString::fromUtf8(OldDataNote) + gap;
    } else {
        text = QString::fromUtf8(KeySetText) + gap + QStringLiteral("Dieser lautet: ") +
               ui->keyLineEdit->text().remove(QLatin1Char(' ')) + gap + QString::fromUtf8(SafetyText) + gap +
               QString::fromUtf8(DeviceText) + gap;
        // The advice to keep the old key makes sense only if there was one: going from 0 to a
        // first key leaves it out, replacing one key by another includes it.
        if (keyAtOpen != 0)
            text += QString::fromUtf8(OldDataNote) + gap;
    }
    if (!askYes(QStringLiteral("Sind Sie sicher?"), text + QString::fromUtf8(SureText)))
        return stopped(QStringLiteral("Sie haben den Vorgang abgebrochen, bislang wurde nichts geändert."));
    if (newKey != 0 &&
        !askYes(QStringLiteral("Key notiert?"),
                QStringLiteral("Auf die Gefahr hin, dass es nervt: Der Autor kennt keine Möglichkeit, Daten "
                               "wiederherzustellen, wenn der zugehörige Key fehlt.\n\nHaben Sie den eigenen Key "
                               "altmodisch auf ein Blatt Papier geschrieben und an einem sicheren Ort wiederfindbar "
                               "hinterlegt?")))
        return stopped(
            QStringLiteral("Das war knapp. Sie haben den Vorgang abgebrochen, bislang wurde nichts geändert."));
    return true;
}

bool SettingsTabWidget::applySperrPin(bool newPin)
{
    // The lock PIN: only a confirmed one is stored, and only as its digest. A change that did not
    // reach the file does not stay in memory either, where the next write of the file would take it.
    const QString pinText = ui->sperrPinLineEdit->text();
    // An unchecked box alone is not enough to remove the lock. Checking the box with an empty
    // field, for instance, makes sperrPinCheckBoxClicked uncheck it again without asking for
    // removal. Only a click that unchecked it sets sperrPinRemoveAsked.
    const bool removePin =
        !newPin && !ui->sperrPinCheckBox->isChecked() && sperrPinRemoveAsked && prefModel->hasSperrPIN();
    if (newPin || removePin) {
        // Fetched before setSperrPIN, because afterwards the previous value would no longer be
        // available to put back.
        const QString stored = prefModel->getValue(QStringLiteral("SperrPIN"));
        // An empty string removes the PIN, so both cases share this call and the same way back on
        // failure.
        if (!prefModel->setSperrPIN(newPin ? pinText : QString())) {
            prefModel->setValue(QStringLiteral("SperrPIN"), stored);
            if (newPin)
                MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("PIN nicht gespeichert"),
                                      QStringLiteral("Die Sperr-PIN konnte nicht gespeichert werden. Die "
                                                     "bisherige Einstellung bleibt."));
            else
                MyMessageBox::message(
                    model, prefModel, scene, this, QStringLiteral("PIN nicht entfernt"),
                    QStringLiteral("Die Sperr-PIN konnte nicht entfernt werden, da die "
                                   "Einstellungsdatei nicht geschrieben werden konnte. Beim "
                                   "nächsten Start wird weiterhin die bisherige PIN verlangt."));
            return false;
        }
        // True after a new PIN was stored, false after a removal, so the member keeps matching the
        // store while the dialog stays open after "Übernehmen".
        sperrPinSetAtOpen = newPin;
    } else if (!ui->sperrPinCheckBox->isChecked() && !pinText.isEmpty() && prefModel->hasSperrPIN()) {
        // Typed, but never confirmed: the lock keeps its PIN rather than one that may be mistyped.
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("PIN nicht bestätigt"),
                              QStringLiteral("Die neue Sperr-PIN wurde nicht auf dem Zahlenfeld bestätigt und daher "
                                             "nicht übernommen. Es gilt weiterhin die bisherige PIN."));
    }
    return true;
}

// Copies the controls into the preferences in memory; the save() that follows in applySettings
// brings them to the file in one write. It has no way to fail or stop, so everything that may
// refuse has to run before it.
void SettingsTabWidget::applyPreferences(bool autoSaveOn)
{
    // 4 to 6: saving and backups.
    prefModel->setValue(QStringLiteral("AutoSave"), autoSaveOn ? QString::number(ui->zwischenSpeichernSpinBox->value())
                                                               : Nein);
    prefModel->setValue(QStringLiteral("AutoSaveBeiDeaktivierung"),
                        yesNo(ui->zwischenSpeichernDeaktivierungCheckBox->isChecked()));
    // As with autosave, a count of 0 means off: a checked box with 0 backups is stored as "nein",
    // with 5 as "5".
    const bool history = ui->speicherHistoryCheckBox->isChecked() && ui->speicherHistoryBackupsSpinBox->value() != 0;
    prefModel->setValue(QStringLiteral("Backups"),
                        history ? QString::number(ui->speicherHistoryBackupsSpinBox->value()) : Nein);
    prefModel->setValue(QStringLiteral("BackupsTexte"), yesNo(ui->speicherTexteCheckBox->isChecked()));
    prefModel->setValue(QStringLiteral("BackupsBilder"), yesNo(ui->speicherBilderCheckBox->isChecked()));

    // 9 to 15: the view and the rest.
    prefModel->setValue(QStringLiteral("Welcomedialog"), yesNo(ui->begruessungsCheckBox->isChecked()));
    prefModel->setZoom(ui->groesseDoubleSpinBox->value());
    const bool scrollBars = ui->scollBarCheckBox->isChecked();
    prefModel->setValue(QStringLiteral("ScrollbarWithFlickcharm"), yesNo(scrollBars));
    // The open dialog follows the new choice at once, since after "Übernehmen" it stays on screen.
    for (QScrollArea* area : {ui->scrollArea, ui->scrollArea_2, ui->scrollArea_3}) {
        area->setVerticalScrollBarPolicy(scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    prefModel->setValue(QStringLiteral("TabelleNotizenZeigen"), yesNo(ui->tabellenNotizenCheckBox->isChecked()));
    prefModel->setValue(QStringLiteral("TabelleEreignisseZeigen"), ui->tabelleEreignisseCheckBox->isChecked()
                                                                        ? ui->tabelleEreignisseComboBox->currentText()
                                                                        : Nein);
    prefModel->setValue(QStringLiteral("TabelleBreitZeigen"), yesNo(ui->tabelleBreitCheckBox->isChecked()));
    // QString::number writes a decimal point whatever the system's language, and the fixed format
    // keeps three places: 1.5 is stored as "1.500".
    prefModel->setValue(QStringLiteral("PultRatio"), QString::number(ui->pultRatioDoubleSpinBox->value(), 'f', 3));
    prefModel->setValue(QStringLiteral("PultMindesthöhe"), QString::number(ui->pultMinSpinBox->value()));
    prefModel->setValue(QStringLiteral("PultIconFaktor"),
                        QString::number(ui->pultIconFaktorDoubleSpinBox->value(), 'f', 2));
    prefModel->setValue(QStringLiteral("StundeToleranzVorher"),
                        QString::number(ui->stundenToleranzVorherSpinBox->value()));
    prefModel->setValue(QStringLiteral("StundeToleranzNachher"),
                        QString::number(ui->stundenToleranzNachherSpinBox->value()));
    // The preference is the reverse of the button: with the one-place choice checked it becomes
    // "nein", otherwise "ja".
    prefModel->setValue(QStringLiteral("SitzplanFehltVerteilen"),
                        yesNo(!ui->sitzplanEineStelleRadioButton->isChecked()));
    prefModel->setValue(QStringLiteral("SitzplanFehltAnderenVerwenden"),
                        yesNo(ui->sitzplanAndereAnwendenCheckBox->isChecked()));
    prefModel->setValue(QStringLiteral("SitzplanFehltAppWechsel"),
                        yesNo(ui->sitzPlanAutomatischAppCheckBox->isChecked()));

    // 16: the apply step never deletes.
    if (!ui->loeschenNichtsRadioButton->isChecked() && !jetztLoeschenGedrueckt)
        MyMessageBox::information(model, prefModel, scene, this, QStringLiteral("Keine Löschung"),
                                  QStringLiteral("Um Daten zu löschen, müssen Sie die 'Jetzt löschen'-Schaltfläche "
                                                 "betätigen.\n\nFalls Sie das nicht getan haben, wurden keine Daten "
                                                 "gelöscht."),
                                  QMessageBox::Ok);
}

// A click on the PIN box either starts the confirmation on the pad or, with an empty field or a
// box just unchecked, resets the entry. The box ends up checked only after a successful
// confirmation. Nothing is stored here; applySperrPin does that later from the members set below.
void SettingsTabWidget::sperrPinCheckBoxClicked()
{
    const QString text = ui->sperrPinLineEdit->text();
    if (text.isEmpty() || !ui->sperrPinCheckBox->isChecked()) {
        // An empty field confirms nothing; a click that unchecks the box asks to remove the lock.
        const bool removal = !ui->sperrPinCheckBox->isChecked();
        {
            // Unchecking and clearing from code must not run the dialog's own slots. The inner
            // block ends the muting before the members are set.
            const Muted muted(this);
            ui->sperrPinCheckBox->setChecked(false);
            ui->sperrPinLineEdit->clear();
        }
        sperrPinConfirmed.clear();
        // A request for removal stays once made: a later click that checks the box with an empty
        // field does not take it back. Only a PIN confirmed on the pad does.
        sperrPinRemoveAsked = removal || sperrPinRemoveAsked;
        return;
    }
    // The prompt takes the place of the PIN while the pad is open; the PIN itself is kept in text
    // and handed to the pad from there.
    ui->sperrPinLineEdit->setText(QStringLiteral("PIN gut gemerkt? Bitte eingeben!"));
    const bool confirmed = LockscreenWahlfeld::ask(model, scene, text);
    // The PIN has to be back in the field, because askBeforeApplying compares the field's text
    // with sperrPinConfirmed.
    ui->sperrPinLineEdit->setText(text);
    {
        const Muted muted(this);
        ui->sperrPinCheckBox->setChecked(confirmed);
    }
    // A failed attempt also discards an earlier confirmation. The typed PIN stays in the field
    // beside an unchecked box, and applySperrPin then reports it as unconfirmed if a lock exists
    // and no removal was asked for.
    sperrPinConfirmed = confirmed ? text : QString();
    if (confirmed)
        sperrPinRemoveAsked = false;
}
