/*
 * Fills the controls of the settings dialog from the preferences and the data model. loadSettings
 * runs the three tab loaders, which pass through small helpers that turn stored text into a
 * checkbox state or a number. Many missing or unusable preferences are replaced by a default on
 * the way, and one save at the end covers these writes. Some loaders also keep the state found at
 * opening, such as keyAtOpen and sperrPinSetAtOpen. The preview sizes set here are read later by
 * styleThis, so loading has to come before styling.
 */
#include "settings/SettingsTabWidget.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "settings/HexKeyValidator.h"

#include "ui_SettingsTabWidget.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// The stored spelling of yes and no. Comparisons are case-sensitive, so "Ja" counts as neither.
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");

// The value of key, after a missing (absent or empty) one was written as fallback.
QString valueOr(MyPrefModel* prefs, const QString& key, const QString& fallback)
{
    QString value = prefs->getValue(key);
    if (value.isEmpty()) {
        prefs->setValue(key, fallback);
        value = fallback;
    }
    return value;
}

// A yes/no preference whose every value but `other` is written as `fallback`; true for "ja".
bool yesNo(MyPrefModel* prefs, const QString& key, const QString& fallback)
{
    // Only the exact opposite of the fallback can overrule it. With fallback "ja", a stored "nein"
    // is kept and gives false, while an empty or unknown text is overwritten with "ja" and gives
    // true.
    const QString other = fallback == Ja ? Nein : Ja;
    const QString value = prefs->getValue(key);
    if (value != other && value != fallback)
        prefs->setValue(key, fallback);
    return (value == other ? other : fallback) == Ja;
}

// A number or "nein": the box is checked for a number other than 0.
void numberOrOff(MyPrefModel* prefs, const QString& key, const QString& fallback, QCheckBox* box, QSpinBox* spin)
{
    const QString value = valueOr(prefs, key, fallback);
    // Text that is no number, "nein" included, converts to 0 and so ends as off: "2" checks the
    // box and shows 2, "nein" and "0" clear it and show 0.
    const int number = value.toInt(nullptr, 10);
    const bool on = value != Nein && number != 0;
    box->setChecked(on);
    spin->setValue(on ? number : 0);
}

int clampedInt(const QString& text, int low, int high)
{
    // Text that is no number counts as 0 before the limits apply. With 0 and 99, "120" gives 99
    // and "abc" gives 0; the stored text itself is not corrected.
    return qBound(low, text.toInt(nullptr, 10), high);
}

} // namespace

void SettingsTabWidget::loadSettings()
{
    // Nothing of the dialog is connected yet; should a caller reload, its slots stay muted meanwhile.
    const Muted muted(this);
    loadSpeichernTab();
    loadAnsichtTab();
    loadSonstigesTab();
    // Comes last, so that the defaults written by all three loaders are included.
    prefModel->save();
}

void SettingsTabWidget::loadSpeichernTab()
{
    const bool temporary = model->isTemporary();

    // Autosave.
    ui->zwischenSpeichernSpinBox->setSpecialValueText(QStringLiteral("-"));
    // Set before the value, because a spin box cuts a value to the range in force: a stored 75
    // shows as 59. The 0 that numberOrOff uses for off is the minimum, where the special text "-"
    // appears.
    ui->zwischenSpeichernSpinBox->setRange(0, 59);
    numberOrOff(prefModel, QStringLiteral("AutoSave"), QStringLiteral("2"), ui->zwischenSpeichernCheckBox,
                ui->zwischenSpeichernSpinBox);
    const QString beiDeaktivierung = valueOr(prefModel, QStringLiteral("AutoSaveBeiDeaktivierung"), Ja);
    ui->zwischenSpeichernDeaktivierungCheckBox->setChecked(beiDeaktivierung != Nein);

    // Backups.
    if (temporary) {
        ui->speicherHistoryHeading->setText(QStringLiteral("Backups (Einstellung für den permanenten Datenordner):"));
        ui->speicherHistoryNotfallLabel->setText(QStringLiteral("(im Notfall, ersetzt <strong>permanente</strong> Daten)"));
    } else {
        ui->speicherHistoryHeading->setText(QStringLiteral("Backups:"));
        ui->speicherHistoryNotfallLabel->setText(QStringLiteral("(im Notfall)"));
    }
    ui->speicherHistoryBackupsSpinBox->setSpecialValueText(QStringLiteral("-"));
    ui->speicherHistoryBackupsSpinBox->setRange(0, 99);
    numberOrOff(prefModel, QStringLiteral("Backups"), QStringLiteral("10"), ui->speicherHistoryCheckBox,
                ui->speicherHistoryBackupsSpinBox);
    // Relies on the state numberOrOff has just given the box.
    if (ui->speicherHistoryCheckBox->isChecked()) {
        // Unknown text falls to the default side in both lines: the notes are off only for "nein",
        // the pictures on only for "ja".
        ui->speicherTexteCheckBox->setChecked(valueOr(prefModel, QStringLiteral("BackupsTexte"), Ja) != Nein);
        ui->speicherBilderCheckBox->setChecked(valueOr(prefModel, QStringLiteral("BackupsBilder"), Nein) == Ja);
        ui->speicherTexteCheckBox->setEnabled(true);
        ui->speicherBilderCheckBox->setEnabled(true);
    } else {
        setBackupContentBoxes(false);
    }
    loadBackupList();

    loadKey();
    loadSperrPin();
    loadDataFolder();
}

void SettingsTabWidget::loadKey()
{
    // Data key: the key file's, not the one in memory. The field hides it until asked.
    if (model->isTemporary()) {
        ui->verschluesselungHeading->setText(QStringLiteral("Verschlüsselung - nur in den Hauptdaten veränderbar!"));
        ui->keyLineEdit->setEnabled(false);
    } else {
        ui->verschluesselungHeading->setText(QStringLiteral("Verschlüsselung der Hauptdaten (empfohlen):"));
    }
    // The key the store reads its files with: a key file that cannot be read must not make the
    // dialog take 0 for the old key.
    keyAtOpen = model->getKey();
    ui->keyLineEdit->setText(keyAtOpen == 0 ? QStringLiteral("0000000000000000") : MyModel::keyToHex(keyAtOpen));
    // The field does not take ownership of a validator; as its child, the validator is deleted
    // along with it.
    ui->keyLineEdit->setValidator(new HexKeyValidator(ui->keyLineEdit));
    ui->keyLineEdit->setEchoMode(QLineEdit::Password);
    // A repeated load would otherwise add a second connection and run the slot twice per click.
    connect(ui->keyZeigenPushButton, &QPushButton::clicked, this, &SettingsTabWidget::keyZeigenPushButtonClicked,
            Qt::UniqueConnection);
}

void SettingsTabWidget::loadSperrPin()
{
    // Lock PIN: the store keeps only its digest, which the field never shows. A new PIN is typed
    // into the empty field.
    sperrPinSetAtOpen = prefModel->hasSperrPIN();
    ui->sperrPinCheckBox->setChecked(sperrPinSetAtOpen);
    // Accepts one to eight digits and nothing else. An empty field counts as unfinished input, so
    // it can still be cleared.
    ui->sperrPinLineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,8}")), ui->sperrPinLineEdit));
    ui->sperrPinLineEdit->clear();
    ui->sperrPinLineEdit->setPlaceholderText(sperrPinSetAtOpen ? QStringLiteral("(gesetzt)") : QString());
    // Taken after clear(), so the starting value is the empty field, not an earlier entry.
    sperrPinAtOpen = ui->sperrPinLineEdit->text();
}

void SettingsTabWidget::loadAnsichtTab()
{
    ui->begruessungsCheckBox->setChecked(yesNo(prefModel, QStringLiteral("Welcomedialog"), Nein));

    // Display size.
    ui->groesseDoubleSpinBox->setSingleStep(0.05);
    ui->groesseDoubleSpinBox->setDecimals(2);
    ui->groesseDoubleSpinBox->setRange(0.3, 5.0);
    // The same limits as the spin box; the slider holds them times 100, so a zoom of 1.27 stands
    // at 127.
    const double zoom = qBound(0.3, model->getZoomFactor(scene), 5.0);
    ui->groesseDoubleSpinBox->setValue(zoom);
    ui->groesseSlider->setRange(30, 500);
    ui->groesseSlider->setValue(sliderPosition(zoom));
    // Reads the spin box, so it must follow setValue. It also fixes the label heights that
    // styleThis picks up.
    updateSizePreview();

    ui->scollBarCheckBox->setChecked(yesNo(prefModel, QStringLiteral("ScrollbarWithFlickcharm"), Ja));
    ui->tabellenNotizenCheckBox->setChecked(yesNo(prefModel, QStringLiteral("TabelleNotizenZeigen"), Ja));

    // Table of events.
    const QStringList sortKeys{QStringLiteral("Anlass"), QStringLiteral("Datum"), QStringLiteral("Reihe")};
    ui->tabelleEreignisseComboBox->clear();
    ui->tabelleEreignisseComboBox->addItems(sortKeys);
    QString ereignisse = prefModel->getValue(QStringLiteral("TabelleEreignisseZeigen"));
    // "nein" is a valid value here and means that the events are hidden. An empty or unknown one
    // becomes "Anlass" and is written back.
    if (ereignisse != Nein && !sortKeys.contains(ereignisse)) {
        ereignisse = sortKeys.first();
        prefModel->setValue(QStringLiteral("TabelleEreignisseZeigen"), ereignisse);
    }
    ui->tabelleEreignisseCheckBox->setChecked(ereignisse != Nein);
    // "Datum" gives row 1. "nein" is not in the list, and its -1 is raised to 0 so that the box
    // still shows an entry.
    ui->tabelleEreignisseComboBox->setCurrentIndex(qMax(0, sortKeys.indexOf(ereignisse)));
    ui->tabelleBreitCheckBox->setChecked(yesNo(prefModel, QStringLiteral("TabelleBreitZeigen"), Nein));

    // Desk sizes: missing values are shown with their standard, not written.
    ui->pultRatioDoubleSpinBox->setRange(2.0, 10.0);
    ui->pultRatioDoubleSpinBox->setSingleStep(0.125);
    // Steps of 0.125 need three decimals: 4.625 would be rounded with two.
    ui->pultRatioDoubleSpinBox->setDecimals(3);
    // Half the window height in mm, but at least 1, so the upper limit cannot fall below the
    // lower: 300 mm gives 150, a height of 0 gives 1.
    ui->pultMinSpinBox->setRange(1, qMax(1, int(MyModel::mainWindowSizeMM(scene).height() / 2.0)));
    ui->pultIconFaktorDoubleSpinBox->setRange(0.1, 2.0);
    ui->pultIconFaktorDoubleSpinBox->setSingleStep(0.1);
    ui->pultIconFaktorDoubleSpinBox->setDecimals(2);
    const QString ratio = prefModel->getValue(QStringLiteral("PultRatio"));
    const QString least = prefModel->getValue(QStringLiteral("PultMindesthöhe"));
    const QString iconFaktor = prefModel->getValue(QStringLiteral("PultIconFaktor"));
    // The standards 4.5, 12 and 1.0 also stand in pultStandardPushButtonClicked; change them in
    // both places.
    ui->pultRatioDoubleSpinBox->setValue(ratio.isEmpty() ? 4.5 : ratio.toDouble());
    ui->pultMinSpinBox->setValue(least.isEmpty() ? 12 : least.toInt(nullptr, 10));
    ui->pultIconFaktorDoubleSpinBox->setValue(iconFaktor.isEmpty() ? 1.0 : iconFaktor.toDouble());
    connect(ui->pultStandardPushButton, &QPushButton::clicked, this,
            &SettingsTabWidget::pultStandardPushButtonClicked, Qt::UniqueConnection);
}

void SettingsTabWidget::loadSonstigesTab()
{
    // Lesson tolerance.
    ui->stundenToleranzVorherSpinBox->setValue(
        clampedInt(valueOr(prefModel, QStringLiteral("StundeToleranzVorher"), QStringLiteral("5")), 0, 99));
    ui->stundenToleranzNachherSpinBox->setValue(
        clampedInt(valueOr(prefModel, QStringLiteral("StundeToleranzNachher"), QStringLiteral("10")), 0, 99));

    // Missing seating plan.
    const bool verteilen = yesNo(prefModel, QStringLiteral("SitzplanFehltVerteilen"), Ja);
    ui->sitzplanRaumVerteilenRadioButton->setChecked(verteilen);
    ui->sitzplanEineStelleRadioButton->setChecked(!verteilen);
    ui->sitzplanAndereAnwendenCheckBox->setChecked(
        yesNo(prefModel, QStringLiteral("SitzplanFehltAnderenVerwenden"), Nein));
    ui->sitzPlanAutomatischAppCheckBox->setChecked(yesNo(prefModel, QStringLiteral("SitzplanFehltAppWechsel"), Nein));

    loadTemplates();
    loadDeletion();
}

void SettingsTabWidget::loadTemplates()
{
    // Percent templates: complete ones only; "Wert" is shown as "Standard".
    ui->prozTemplateComboBox->clear();
    // More than 14 entries means at least 15, the number of grade bars in styleGradeBars.
    const QMap<QString, QHash<int, int>> templates = model->getProzentTabellen();
    for (auto it = templates.cbegin(); it != templates.cend(); ++it)
        if (it.value().size() > 14)
            ui->prozTemplateComboBox->addItem(it.key() == QLatin1String("Wert") ? QStringLiteral("Standard")
                                                                                 : it.key());
    // The map's order no longer fits after the renaming: "Test" and "Wert" arrive as "Test",
    // "Standard" and are sorted to "Standard", "Test". The selection is therefore looked up by
    // text afterwards.
    ui->prozTemplateComboBox->model()->sort(0, Qt::AscendingOrder);
    ui->prozTemplateComboBox->setCurrentIndex(ui->prozTemplateComboBox->findText(QStringLiteral("Standard")));
    prozTemplateComboIndexChanged(QStringLiteral("Standard"));
}
