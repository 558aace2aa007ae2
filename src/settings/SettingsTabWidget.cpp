/*
 * Builds the tabbed settings dialog, wires its controls and keeps controls that depend on each
 * other in step. The constructor fills the controls through loadSettings and does not itself call
 * connectAll; connectAll and disconnectAll switch the slots on and off as one set, through the
 * handles in m_connections. The small slots of the saving tab change other controls only, and the
 * apply and OK buttons lead to applySettings. Every close request ends in closeEvent, which leaves
 * the deletion to the owner.
 */
#include "settings/SettingsTabWidget.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/FlickCharm.h"
#include "widgets/MyMessageBox.h"

#include "ui_SettingsTabWidget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QScrollBar>

// These constants are built at program start, in an order that is not fixed between source files,
// so a static object elsewhere must not use them in its own construction.
const QString SettingsTabWidget::AlleKurse = QStringLiteral("(Alle Kurse)");
const QString SettingsTabWidget::AlleApps = QStringLiteral("(Alle Apps)");
const QString SettingsTabWidget::AlleBereiche = QStringLiteral("[alle Bereiche]");
const QString SettingsTabWidget::KeineAenderung = QStringLiteral("(Keine Änderung)");

const QStringList& SettingsTabWidget::systemApps()
{
    // Built at the first call and then shared, so the returned reference stays valid until the
    // program ends.
    static const QStringList names{QStringLiteral("Stundenplan"), QStringLiteral("Apps"),
                                   QStringLiteral("Basisdaten"),  QStringLiteral("Kurse"),
                                   QStringLiteral("Raumbau"),     QStringLiteral("Notizen"),
                                   QStringLiteral("Sitzplan")};
    return names;
}

SettingsTabWidget::SettingsTabWidget(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                                     MyPrefModel* prefModel, QObject* scene, const QString& appName,
                                     const QString& kursName)
    : QTabWidget(nullptr), ui(new Ui::SettingsTabWidget), model(model), prefModel(prefModel), scene(scene)
{
    Q_UNUSED(roomModel)
    Q_UNUSED(schedModel)
    Q_UNUSED(appName)
    Q_UNUSED(kursName)
    ui->setupUi(this);
    // From here on Qt delivers both gestures to this widget's event() as gesture events.
    grabGesture(Qt::TapAndHoldGesture);
    grabGesture(Qt::TapGesture);

    const QString hell = model->colorString1;
    // The selector with # limits the colour to the container itself; a bare declaration would pass
    // on to every control inside it. The name must match the object name set by setupUi.
    ui->scrollAreaWidgetContents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents {background-color: ") +
                                                hell + QStringLiteral(";}"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2 {background-color: ") + hell + QStringLiteral(";}"));
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_3 {background-color: ") + hell + QStringLiteral(";}"));

    // Explicit groups keep the two questions apart: a choice about the seating plan cannot clear
    // one about deleting, even where the buttons share a parent. The dialog owns the groups.
    sitzplanGroup = new QButtonGroup(this);
    sitzplanGroup->setExclusive(true);
    sitzplanGroup->addButton(ui->sitzplanEineStelleRadioButton);
    sitzplanGroup->addButton(ui->sitzplanRaumVerteilenRadioButton);
    loeschenGroup = new QButtonGroup(this);
    loeschenGroup->setExclusive(true);
    loeschenGroup->addButton(ui->loeschenAlleDatenRadioButton);
    loeschenGroup->addButton(ui->loeschenZeitraumRadioButton);
    loeschenGroup->addButton(ui->loeschenNichtsRadioButton);

    flickCharm = new FlickCharm(this);
    // Any value other than "nein", an empty one included, shows the scroll bars.
    flickCharm->setShowScrollbars(prefModel->getValue(QStringLiteral("ScrollbarWithFlickcharm")) !=
                                  QLatin1String("nein"));
    flickCharm->activateOn(ui->scrollArea);
    flickCharm->activateOn(ui->scrollArea_2);
    flickCharm->activateOn(ui->scrollArea_3);

    // The controls are filled before anything is connected, so that filling them runs no slot.
    loadSettings();
    styleThis(false);
    // Hidden but not removed: the check box still exists and connectAll still connects it.
    ui->tabellenNotizenCheckBox->hide();
    ui->tabellenNotizenLabel->hide();
}

SettingsTabWidget::~SettingsTabWidget()
{
    // The controls are children of this widget and are destroyed by its base class; only the
    // struct that points to them is freed here.
    delete ui;
}

void SettingsTabWidget::connectAll()
{
    // Once connected, a second call adds nothing: a caller that missed its disconnectAll cannot
    // make a slot run twice.
    if (!m_connections.isEmpty())
        return;
    // Every connection made below must be added to this list. One left out would survive
    // disconnectAll, and the next connectAll would make its slot run twice.
    QList<QMetaObject::Connection>& c = m_connections;
    // Turns an index change into a call with the box's current text. Having the dialog as context
    // object ends the connection when the dialog is destroyed. With no entry selected, a box that
    // is not editable passes an empty text.
    const auto comboText = [this](QComboBox* combo, void (SettingsTabWidget::*slot)(const QString&)) {
        return connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                       [this, combo, slot](int) { (this->*slot)(combo->currentText()); });
    };
    // Each of the three tabs has its own set of these buttons, and all sets lead to the same three
    // slots.
    const auto saveButtons = [this, &c](QPushButton* abbruch, QPushButton* uebernehmen, QPushButton* ok) {
        c << connect(abbruch, &QPushButton::clicked, this, &SettingsTabWidget::abbruchPushButtonClicked);
        c << connect(uebernehmen, &QPushButton::clicked, this, &SettingsTabWidget::uebernehmenPushButtonClicked);
        c << connect(ok, &QPushButton::clicked, this, &SettingsTabWidget::okPushButtonClicked);
    };
    // Check boxes are connected through clicked, which setChecked does not emit. A slot may
    // therefore set a tick from code without starting the check box's slot in turn.
    c << connect(ui->zwischenSpeichernCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::zwischenSpeichernCheckBoxClicked);
    // Unlike clicked, valueChanged is also sent when code sets a new value, but not when the value
    // stays the same.
    c << connect(ui->zwischenSpeichernSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
                 &SettingsTabWidget::zwischenSpeichernSpinBoxChanged);
    c << connect(ui->speicherHistoryCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::speicherHistoryCheckBoxClicked);
    c << connect(ui->speicherHistoryBackupsSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
                 &SettingsTabWidget::speicherHistoryBackupsSpinBoxChanged);
    c << connect(ui->keyLineEdit, &QLineEdit::textChanged, this, &SettingsTabWidget::keyLineEditTextChanged);
    c << connect(ui->speicherOrtPushButton, &QPushButton::clicked, this,
                 &SettingsTabWidget::speicherOrtPushButtonClicked);
    saveButtons(ui->abbruch1PushButton, ui->uebernehmen1PushButton, ui->ok1PushButton);
    c << connect(ui->begruessungsCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::begruessungsCheckBoxClicked);
    // The empty qOverload picks the variant without parameters, so the checked flag of clicked is
    // dropped.
    c << connect(ui->autoGroessePushButton, &QPushButton::clicked, this,
                 qOverload<>(&SettingsTabWidget::autoGroessePushButtonClicked));
    c << connect(ui->autoDatenGroessePushButton, &QPushButton::clicked, this,
                 &SettingsTabWidget::autoDatenGroessePushButtonClicked);
    c << connect(ui->groesseSlider, &QSlider::valueChanged, this, &SettingsTabWidget::groesseSliderValueChanged);
    c << connect(ui->groesseDoubleSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                 &SettingsTabWidget::groesseDoubleSpinBoxChanged);
    c << connect(ui->scollBarCheckBox, &QCheckBox::clicked, this, &SettingsTabWidget::scollBarCheckBoxClicked);
    c << connect(ui->tabellenNotizenCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::tabellenNotizenCheckBoxClicked);
    c << connect(ui->tabelleEreignisseCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::tabelleEreignisseCheckBoxClicked);
    c << comboText(ui->tabelleEreignisseComboBox, &SettingsTabWidget::tabelleEreignisseComboBoxChanged);
    c << connect(ui->tabelleBreitCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::tabelleBreitCheckBoxClicked);
    saveButtons(ui->abbruch2PushButton, ui->uebernehmen2PushButton, ui->ok2PushButton);
    c << connect(ui->stundenToleranzVorherSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
                 &SettingsTabWidget::stundenToleranzVorherSpinBoxChanged);
    c << connect(ui->stundenToleranzNachherSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
                 &SettingsTabWidget::stundenToleranzNachherSpinBoxChanged);
    c << connect(ui->sitzplanEineStelleRadioButton, &QRadioButton::clicked, this,
                 &SettingsTabWidget::sitzplanEineStelleRadioButton);
    c << connect(ui->sitzplanRaumVerteilenRadioButton, &QRadioButton::clicked, this,
                 &SettingsTabWidget::sitzplanRaumVerteilenRadioButton);
    c << connect(ui->sitzplanAndereAnwendenCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::sitzplanAndereAnwendenCheckBoxClicked);
    c << connect(ui->sitzPlanAutomatischAppCheckBox, &QCheckBox::clicked, this,
                 &SettingsTabWidget::sitzPlanAutomatischAppCheckBoxClicked);
    c << connect(ui->loeschenAlleDatenRadioButton, &QRadioButton::clicked, this,
                 &SettingsTabWidget::loeschenAlleDatenRadioButton);
    c << connect(ui->loeschenZeitraumRadioButton, &QRadioButton::clicked, this,
                 &SettingsTabWidget::loeschenZeitraumRadioButton);
    c << connect(ui->loeschenVonDateEdit, &QDateEdit::dateChanged, this,
                 &SettingsTabWidget::loeschenVonDateEditChanged);
    c << connect(ui->loeschenBisDateEdit, &QDateEdit::dateChanged, this, &SettingsTabWidget::loeschenBisDateEdit);
    c << comboText(ui->loeschenAppComboBox, &SettingsTabWidget::loeschenAppComboBoxChanged);
    c << comboText(ui->loeschenKursComboBox, &SettingsTabWidget::loeschenKursComboBoxChanged);
    c << connect(ui->jetztLoeschenPushButton, &QPushButton::clicked, this,
                 &SettingsTabWidget::jetztLoeschenPushButtonClicked);
    saveButtons(ui->abbruch3PushButton, ui->uebernehmen3PushButton, ui->ok3PushButton);
    c << connect(ui->help1PushButton, &QPushButton::clicked, this, &SettingsTabWidget::help1PushButtonClicked);
    c << connect(ui->help2PushButton, &QPushButton::clicked, this, &SettingsTabWidget::help2PushButtonClicked);
    c << connect(ui->help3PushButton, &QPushButton::clicked, this, &SettingsTabWidget::help3PushButtonClicked);
    // All fifteen grade bars share one slot. The signal carries the new value but not the bar it
    // came from.
    for (QScrollBar* bar :
         {ui->note1PlusScrollBar, ui->note1ScrollBar, ui->note1MinusScrollBar, ui->note2PlusScrollBar,
          ui->note2ScrollBar, ui->note2MinusScrollBar, ui->note3PlusScrollBar, ui->note3ScrollBar,
          ui->note3MinusScrollBar, ui->note4PlusScrollBar, ui->note4ScrollBar, ui->note4MinusScrollBar,
          ui->note5PlusScrollBar, ui->note5ScrollBar, ui->note5MinusScrollBar})
        c << connect(bar, &QScrollBar::valueChanged, this, &SettingsTabWidget::notenScrollBarChanged);
    // Picking an entry with a different text runs this slot as well as the index slot below, while
    // typing changes the edit text and runs this one.
    c << connect(ui->prozTemplateComboBox, &QComboBox::editTextChanged, this,
                 &SettingsTabWidget::prozTemplateComboEditChanged);
    c << comboText(ui->prozTemplateComboBox, &SettingsTabWidget::prozTemplateComboIndexChanged);
    c << connect(ui->prozTemplateBackPushButton, &QPushButton::clicked, this,
                 &SettingsTabWidget::prozTemplateBackClicked);
    c << connect(ui->prozTemplateDeletePushButton, &QPushButton::clicked, this,
                 &SettingsTabWidget::prozTemplateDeleteClicked);
    c << connect(ui->prozTemplateNewPushButton, &QPushButton::clicked, this,
                 &SettingsTabWidget::prozTemplateNewClicked);
    c << connect(ui->prozTemplateSavePushButton, &QPushButton::clicked, this,
                 &SettingsTabWidget::prozTemplateSaveClicked);
    c << connect(ui->sperrPinLineEdit, &QLineEdit::textChanged, this,
                 &SettingsTabWidget::sperrPinLineEditTextChanged);
    c << connect(ui->sperrPinCheckBox, &QCheckBox::clicked, this, &SettingsTabWidget::sperrPinCheckBoxClicked);
}

// Removes just the connections listed by connectAll; others, such as those inside the flick charm,
// are not touched.
void SettingsTabWidget::disconnectAll()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    // connectAll returns at once while the list has entries, so without this the controls could
    // not be connected again.
    m_connections.clear();
}

void SettingsTabWidget::closeEvent(QCloseEvent* event)
{
    // The owner deletes the dialog later; the event is all this handler touches after the emits.
    emit isAboutToClose();
    // A receiver must not delete the dialog directly, because this handler, close() and perhaps a
    // button's slot are still running on it.
    emit wantsToBeDeleted();
    // An ignored event keeps Qt from hiding the window, and close() returns false. The dialog goes
    // away only when the owner acts on the signals.
    event->ignore();
}

void SettingsTabWidget::abbruchPushButtonClicked()
{
    // No control is read on this path, so nothing is applied.
    close();
}

void SettingsTabWidget::uebernehmenPushButtonClicked()
{
    // The result is not needed, as the dialog stays open either way.
    applySettings();
}

void SettingsTabWidget::okPushButtonClicked()
{
    // When applySettings returns false the dialog stays open with the entries as they are.
    if (applySettings())
        close();
}

// --- the small slots of the saving tab: they keep the controls consistent, nothing is written ---

void SettingsTabWidget::zwischenSpeichernCheckBoxClicked()
{
    // Ticking the box sets 2 and unticking it sets 0. The spin box then reports the change and its
    // slot sets the tick to the state it already has, where the chain ends because setChecked
    // emits no clicked.
    ui->zwischenSpeichernSpinBox->setValue(ui->zwischenSpeichernCheckBox->isChecked() ? 2 : 0);
}

void SettingsTabWidget::zwischenSpeichernSpinBoxChanged(int value)
{
    // A value of 5 ticks the box and 0 clears it; a negative value would leave the tick alone.
    if (value > 0)
        ui->zwischenSpeichernCheckBox->setChecked(true);
    else if (value == 0)
        ui->zwischenSpeichernCheckBox->setChecked(false);
}

// Shared by the check box and the spin box of the backups, so that both ways of switching them on
// or off treat the two content boxes alike.
void SettingsTabWidget::setBackupContentBoxes(bool enabled)
{
    ui->speicherTexteCheckBox->setEnabled(enabled);
    ui->speicherBilderCheckBox->setEnabled(enabled);
    if (enabled) {
        // The stored preferences, not the boxes' last state.
        ui->speicherTexteCheckBox->setChecked(prefModel->getValue(QStringLiteral("BackupsTexte")) !=
                                              QLatin1String("nein"));
        // The two defaults are opposite: texts are on unless the preference says "nein", pictures
        // are off unless it says "ja". With an empty preference the texts are ticked and the
        // pictures are not.
        ui->speicherBilderCheckBox->setChecked(prefModel->getValue(QStringLiteral("BackupsBilder")) ==
                                               QLatin1String("ja"));
    } else {
        // Switched off, the boxes are cleared as well as disabled, so they read as unticked from
        // here on.
        ui->speicherTexteCheckBox->setChecked(false);
        ui->speicherBilderCheckBox->setChecked(false);
    }
}

void SettingsTabWidget::speicherHistoryCheckBoxClicked()
{
    const bool on = ui->speicherHistoryCheckBox->isChecked();
    // Ticking proposes 10 backups and unticking sets 0, whatever number stood there before.
    ui->speicherHistoryBackupsSpinBox->setValue(on ? 10 : 0);
    // A changed number has already done this through the spin box's slot. The direct call covers a
    // number that stays the same, for which no signal is sent.
    setBackupContentBoxes(on);
}

void SettingsTabWidget::speicherHistoryBackupsSpinBoxChanged(int value)
{
    // One backup is enough for the tick, and 0 clears it. The tick is set from code, so
    // speicherHistoryCheckBoxClicked does not run and the typed number is not replaced by 10.
    ui->speicherHistoryCheckBox->setChecked(value >= 1);
    setBackupContentBoxes(value >= 1);
}

void SettingsTabWidget::keyLineEditTextChanged(const QString& newKey)
{
    // A half-typed key has no effect here.
    Q_UNUSED(newKey)
}

void SettingsTabWidget::keyZeigenPushButtonClicked()
{
    // One way only: the key becomes readable and the button that did it disappears, so the same
    // button cannot mask it again.
    ui->keyLineEdit->setEchoMode(QLineEdit::Normal);
    ui->keyZeigenPushButton->hide();
}

// textChanged is also sent when code sets the text, so writing a different PIN while the slots are
// connected clears the tick too.
void SettingsTabWidget::sperrPinLineEditTextChanged(const QString& newPin)
{
    Q_UNUSED(newPin)
    // A changed PIN needs a new confirmation.
    ui->sperrPinCheckBox->setChecked(false);
}

// --- controls read only when the settings are applied ---

void SettingsTabWidget::begruessungsCheckBoxClicked() {}
// connectAll names the empty slots of this section, so removing one means removing its connection
// there as well.
void SettingsTabWidget::scollBarCheckBoxClicked() {}
void SettingsTabWidget::tabellenNotizenCheckBoxClicked() {}
void SettingsTabWidget::tabelleEreignisseCheckBoxClicked() {}
// The text parameter is needed although it is not used: comboText accepts only slots that take a
// string.
void SettingsTabWidget::tabelleEreignisseComboBoxChanged(const QString& text)
{
    Q_UNUSED(text)
}
void SettingsTabWidget::tabelleBreitCheckBoxClicked() {}
void SettingsTabWidget::stundenToleranzVorherSpinBoxChanged(int value)
{
    Q_UNUSED(value)
}
void SettingsTabWidget::stundenToleranzNachherSpinBoxChanged(int value)
{
    Q_UNUSED(value)
}
// The slot bears the same name as the radio button, which is reached through ui->. It has nothing
// to do, because sitzplanGroup already clears the other button.
void SettingsTabWidget::sitzplanEineStelleRadioButton() {}
void SettingsTabWidget::sitzplanRaumVerteilenRadioButton() {}
void SettingsTabWidget::sitzplanAndereAnwendenCheckBoxClicked() {}
void SettingsTabWidget::sitzPlanAutomatischAppCheckBoxClicked() {}
// Choosing what to delete deletes nothing; the button for that has a slot of its own.
// loeschenGroup keeps the three choices exclusive.
void SettingsTabWidget::loeschenAlleDatenRadioButton() {}
void SettingsTabWidget::loeschenZeitraumRadioButton() {}
// Also runs for a date set by code, and leaves the other date field as it is.
void SettingsTabWidget::loeschenVonDateEditChanged(const QDate& date)
{
    Q_UNUSED(date)
}
void SettingsTabWidget::loeschenBisDateEdit(const QDate& date)
{
    Q_UNUSED(date)
}
// Called through comboText with the name of the chosen entry, for changes made by code as well as
// by hand.
void SettingsTabWidget::loeschenAppComboBoxChanged(const QString& text)
{
    Q_UNUSED(text)
}
