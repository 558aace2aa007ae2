/*
 * Shows one person's base data as a form and collects edits in m_changedValues, a map from person
 * element to new value, until saveData writes them to the model or reloadData drops them. draw
 * refills the controls from the model under signal blockers and then lays the pending values over
 * them, so a redraw loses no typing. setMark keeps m_unsavedData, which changePerson consults
 * before it leaves a person. The id "[neu]" stands for a person not yet created; saveData creates
 * one and goes on as for a stored person. showKursPlease asks for the desk to be shown anew.
 */
#include "apps/basisdaten/Widg_Basisdaten.h"
#include "ui_Widg_Basisdaten.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "model/StyleSheetText.h"
#include "widgets/BlankDateEdit.h"
#include "widgets/DesktopLauncher.h"
#include "widgets/MailtoLink.h"
#include "widgets/MyMessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Stands in m_id while the form describes nobody stored. Code that reads the person by m_id has to
// test for it or cope with an id that finds no person.
const QString Neu = QStringLiteral("[neu]");
// As a value of m_kurs it selects the persons without a course. The blanks belong to it, and the
// table model compares with the same text.
const QString Kurslos = QStringLiteral(" [kurslos] ");
// Only an entry of the course chooser: changeKurs turns it into an empty m_kurs, which draw takes
// as everybody.
const QString Alle = QStringLiteral("(Alle)");
// Appended to the person id to name the notes file that the table shows too.
const QString NotesSuffix = QStringLiteral("_Basisdaten_Notizen.htm");

// The line edits and the person element each of them edits.
const char* const LineFields[][2] = {
    {"nachnameEdit", "Nachname"}, {"vornameEdit", "Vorname"},         {"stufeKlasseEdit", "Klasse"},
    {"funktionEdit", "Funktion"}, {"emailEdit", "Email"},             {"telefonEdit", "Telefon"},
    {"telefonEdit2", "Telefon2"}, {"elternEdit", "Eltern"},           {"adressEdit", "Adresse"},
    {"plzEdit", "PLZ"},           {"stadtEdit", "Stadt"},             {"emailElternEdit", "EmailEltern"},
};

// A valid date before every birthday: the date edit shows it as blank.
const QDate NoDate = BlankDateEdit::noDate();

} // namespace

Widg_Basisdaten::Widg_Basisdaten(const QString& appName, const QString& id, const QString& kurs,
                                 const Stores& stores, QWidget* parent)
    : ContextWidget(appName.isEmpty() ? QStringLiteral("Basisdaten") : appName, QStringLiteral("Spezialtyp"),
                    id, kurs, stores, parent),
      m_ui(new Ui::Widg_Basisdaten)
{
    // The base class was given the caller's name; from here on the panel goes by "Basisdaten", and
    // neuerVorfall passes that on.
    m_appName = QStringLiteral("Basisdaten");
    applyTitle();
    // All sizes derive from this one height by integer division. A height of 30 gives lines of 20
    // and 15, a photo of 30 + 3 * 20 = 90 by 67 (67.5 cut off) and a font of 3 * 20 / 5 = 12
    // pixels. The qMax keeps the font size at 1 or more, since Qt rejects a pixel size of zero.
    m_widgetHeight = MyModel::getWidgetHeight(m_owner);
    m_scrollBarWidth = m_widgetHeight;
    m_lineHeight = (2 * m_widgetHeight) / 3;
    m_smallLineHeight = m_widgetHeight / 2;
    m_photoHeight = m_widgetHeight + 3 * m_lineHeight;
    m_photoWidth = static_cast<int>(0.75 * m_photoHeight);
    m_panelFont = QFont(QStringLiteral("DejaVu Sans Condensed"));
    m_panelFont.setPixelSize(qMax(1, (3 * m_lineHeight) / 5));
    m_ui->setupUi(this);
    // Can only run after setupUi, which creates the children. A name in LineFields without a line
    // edit in the form would be entered as null, and draw uses the entries without a test.
    for (const auto& field : LineFields)
        m_lines.insert(QLatin1String(field[0]), findChild<QLineEdit*>(QLatin1String(field[0])));
    // These widgets all get the line height in applyStyle. A name that is not found is skipped
    // here. The class field is not listed because applyStyle sizes it together with the gender
    // combo.
    for (const char* name :
         {"nachnameEdit",   "nachnameLabel",   "vornameEdit",     "vornameLabel",  "stufeKlasseLabel",
          "statusCheckBox", "mwLabel",         "funktionEdit",    "funktionLabel", "emailEdit",
          "emailLabel",     "telefonEdit",     "telefonLabel",    "telefonEdit2",  "telefonLabel2",
          "elternEdit",     "elternLabel",     "adressEdit",      "adressLabel",   "plzEdit",
          "stadtEdit",      "emailElternEdit", "emailElternLabel"})
        if (QWidget* widget = findChild<QWidget*>(QLatin1String(name)))
            m_rowWidgets.append(widget);
    m_ui->statusCheckBox->hide();
    for (QWidget* child : findChildren<QWidget*>())
        if (child != m_ui->bildLabel)
            child->setFont(m_panelFont);
    // The standard delegate of a combo box ignores the item rules of a style sheet; with a
    // QStyledItemDelegate the item heights and hover colours from applyStyle take effect.
    for (QComboBox* combo : {m_ui->kursCombo, m_ui->mwCombo, m_ui->nameComboBox, m_ui->kursComboBox})
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    // The first fill happens before the connections exist, and the mark is cleared afterwards, so
    // a fresh panel starts with its save and undo buttons disabled.
    draw(true);
    connectControls();
    setMark(false);
    m_ui->commentLabel->hide();
    m_ui->commentTextEdit->hide();
}

// Frees only the struct of pointers that setupUi filled; the widgets themselves are children of
// the panel and go with it.
Widg_Basisdaten::~Widg_Basisdaten()
{
    delete m_ui;
}

// Returns null for a name that LineFields does not list.
QLineEdit* Widg_Basisdaten::lineEdit(const QString& objectName) const
{
    return m_lines.value(objectName);
}

QPushButton* Widg_Basisdaten::button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

QComboBox* Widg_Basisdaten::nameComboBox() const
{
    return m_ui->nameComboBox;
}

QComboBox* Widg_Basisdaten::kursComboBox() const
{
    return m_ui->kursComboBox;
}

QComboBox* Widg_Basisdaten::kursCombo() const
{
    return m_ui->kursCombo;
}

QComboBox* Widg_Basisdaten::mwCombo() const
{
    return m_ui->mwCombo;
}

QDateEdit* Widg_Basisdaten::geburtstagsEdit() const
{
    return m_ui->geburtstagsEdit;
}

QListWidget* Widg_Basisdaten::kursListWidget() const
{
    return m_ui->kursListWidget;
}

QTextEdit* Widg_Basisdaten::commentTextEdit() const
{
    return m_ui->commentTextEdit;
}

void Widg_Basisdaten::connectControls()
{
    // Connected once: every refill happens under a QSignalBlocker and reaches no slot.
    connect(m_ui->saveButton, &QPushButton::clicked, this, &Widg_Basisdaten::saveData);
    connect(m_ui->saveButton2, &QPushButton::clicked, this, &Widg_Basisdaten::saveData);
    connect(m_ui->undoButton, &QPushButton::clicked, this, &Widg_Basisdaten::reloadData);
    connect(m_ui->kursBelegenButton, &QPushButton::clicked, this, &Widg_Basisdaten::kursBelegen);
    connect(m_ui->kursVerlassenButton, &QPushButton::clicked, this, &Widg_Basisdaten::kursVerlassen);
    connect(m_ui->kursListWidget, &QListWidget::currentTextChanged, this,
            &Widg_Basisdaten::kursListWidgetSelectionChanged);
    connect(m_ui->kursCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { kursComboSelectionChanged(m_ui->kursCombo->itemText(index)); });
    connect(m_ui->prevButton, &QPushButton::clicked, this, &Widg_Basisdaten::previousPerson);
    connect(m_ui->nextButton, &QPushButton::clicked, this, &Widg_Basisdaten::nextPerson);
    // textEdited is sent for typing only, not for setText. The slot learns the field from the
    // sender's object name, so one slot serves all line edits.
    for (QLineEdit* line : qAsConst(m_lines))
        connect(line, &QLineEdit::textEdited, this, qOverload<QString>(&Widg_Basisdaten::textfeldChange));
    // editingFinished comes with Enter or the loss of focus, so the search for similar names does
    // not run at each keystroke.
    for (const char* name : {"nachnameEdit", "vornameEdit"})
        connect(m_lines.value(QLatin1String(name)), &QLineEdit::editingFinished, this, &Widg_Basisdaten::checkName);
    connect(m_ui->geburtstagsEdit, &QDateEdit::dateChanged, this, &Widg_Basisdaten::birthdayChange);
    // With this as the context object, sender() inside textfeldChange still returns the combo, and
    // fieldOf can map it to "Geschlecht".
    connect(m_ui->mwCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { textfeldChange(m_ui->mwCombo->itemText(index)); });
    connect(m_ui->statusCheckBox, &QCheckBox::clicked, this, &Widg_Basisdaten::statusChange);
    connect(m_ui->fotoButton, &QPushButton::clicked, this, &Widg_Basisdaten::fotoChange);
    connect(m_ui->commentTextEdit, &QTextEdit::textChanged, this,
            qOverload<>(&Widg_Basisdaten::textfeldChange));
    // The chooser switches by the entry's id: a titled person and two namesakes are told apart.
    connect(m_ui->nameComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // An index of -1 means that the chooser has no selection, and there is no person to switch
        // to.
        if (index >= 0)
            changePerson(m_ui->nameComboBox->itemData(index).toString());
    });
    connect(m_ui->kursComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { changeKurs(m_ui->kursComboBox->itemText(index)); });
    // Both mail buttons share one slot, which tells them apart by object name.
    connect(m_ui->sendMailButton, &QPushButton::clicked, this, &Widg_Basisdaten::dispatchMail);
    connect(m_ui->sendMailParentsButton, &QPushButton::clicked, this, &Widg_Basisdaten::dispatchMail);
    connect(m_ui->neuePersonButton, &QPushButton::clicked, this, &Widg_Basisdaten::newPersonInputRequested);
    connect(m_ui->deletePersonButton, &QPushButton::clicked, this, &Widg_Basisdaten::deletePerson);
}

// A new person has no stored name, so the title gets an empty one. Has to be called again whenever
// m_id or the stored name changes.
void Widg_Basisdaten::applyTitle()
{
    titleByPerson(m_model && m_id != Neu ? m_model->getDisplayName(m_id) : QString());
}

// The flag and the three buttons change together here; setting m_unsavedData elsewhere would leave
// the buttons out of step with the question in changePerson.
void Widg_Basisdaten::setMark(bool unsaved)
{
    m_unsavedData = unsaved;
    for (QPushButton* b : {m_ui->saveButton, m_ui->saveButton2, m_ui->undoButton})
        b->setEnabled(unsaved);
}

// Rebuilds the whole form: style, choosers, course lists, photo, fields, notes and last the
// pending values, which have to overwrite the stored ones. It changes neither m_changedValues nor
// the mark, so a caller that wants the bare stored state clears the map first, as reloadData does.
void Widg_Basisdaten::draw(bool firstTime)
{
    Q_UNUSED(firstTime)
    if (!m_model)
        return;
    // Refilling reaches no slot.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    // The blockers live until the function returns and so cover showPendingValues too. A control
    // added to the form whose change signal records edits belongs in this list, or each redraw
    // would enter a change of its own.
    QList<QObject*> controls{m_ui->nameComboBox,   m_ui->kursComboBox,    m_ui->kursCombo,
                             m_ui->mwCombo,        m_ui->geburtstagsEdit, m_ui->kursListWidget,
                             m_ui->statusCheckBox, m_ui->commentTextEdit};
    for (QLineEdit* line : qAsConst(m_lines))
        controls.append(line);
    for (QObject* control : qAsConst(controls))
        blockers.push_back(std::make_unique<QSignalBlocker>(control));

    applyStyle();
    m_personEntries.clear();
    m_ui->nameComboBox->clear();
    if (m_kurs.isEmpty())
        m_personEntries = m_model->getAllPersonEntries(true);
    else if (m_kurs == Kurslos)
        m_personEntries = m_model->getPersonEntries(m_model->getPersonsWithoutKurs(), true);
    else
        m_personEntries = m_model->getPersonEntriesOfKurs(m_kurs, true);
    // The id travels as item data, because the visible text is not unique among namesakes.
    for (const PersonEintrag& entry : qAsConst(m_personEntries))
        m_ui->nameComboBox->addItem(entry.vorname + QLatin1Char(' ') + entry.nachname, entry.id);
    // For "[neu]" or a person outside the chosen course findData returns -1, and the chooser stays
    // blank.
    m_ui->nameComboBox->setCurrentIndex(m_ui->nameComboBox->findData(m_id));

    QStringList kurse = m_model->getKurse();
    std::sort(kurse.begin(), kurse.end());
    m_ui->kursCombo->clear();
    m_ui->kursCombo->setEditable(false);
    m_ui->kursCombo->addItems(kurse);
    // Nothing is preselected, so kursBelegen finds an empty text and does nothing until a course
    // is picked.
    m_ui->kursCombo->setCurrentIndex(-1);

    QStringList own = m_id == Neu ? QStringList() : m_model->getKurseOfPerson(m_id);
    std::sort(own.begin(), own.end());
    m_ui->kursListWidget->clear();
    m_ui->kursListWidget->addItems(own);
    m_ui->kursComboBox->clear();
    // The chooser offers "(Alle)" and the courses of the shown person, not all courses of the
    // model.
    m_ui->kursComboBox->addItem(Alle);
    m_ui->kursComboBox->addItems(own);
    m_ui->kursComboBox->setCurrentIndex(
        m_ui->kursComboBox->findText(m_kurs, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (m_kurs == Kurslos)
        m_ui->kursComboBox->clear();

    showPhoto();
    // An empty id marks the new person for the rest of the function; each read below tests it and
    // uses an empty value instead.
    const QString id = m_id == Neu ? QString() : m_id;
    for (const auto& field : LineFields) {
        const QString element = QLatin1String(field[1]);
        QString value = id.isEmpty() ? QString() : m_model->getPersonValue(id, element);
        m_lines.value(QLatin1String(field[0]))->setText(value);
    }
    // The surname field edits the bare surname: the title stays where it is.
    const QDate birthday = id.isEmpty() ? QDate() : MySchedModel::stringToDate(m_model->getPersonValue(id, QStringLiteral("Geburtstag")));
    // A missing or unparsable birthday becomes NoDate, since a date edit cannot hold an invalid
    // date.
    m_ui->geburtstagsEdit->setDate(birthday.isValid() ? birthday : NoDate);
    m_ui->mwCombo->clear();
    m_ui->mwCombo->addItems({QStringLiteral("m"), QStringLiteral("w")});
    const QString gender = id.isEmpty() ? QString() : m_model->getPersonValue(id, QStringLiteral("Geschlecht")).toLower();
    // Everything other than "m", an empty value included, selects "w". Lower case first, so a
    // stored "M" counts as "m".
    m_ui->mwCombo->setCurrentIndex(gender == QLatin1String("m") ? 0 : 1);
    m_ui->statusCheckBox->setChecked(!id.isEmpty() && m_model->getPersonValue(id, QStringLiteral("Status")) ==
                                                          QLatin1String("aktiv"));
    // Pending notes stay as typed.
    if (!m_changedValues.contains(QStringLiteral("Notizen")))
        m_ui->commentTextEdit->clear();
    if (!id.isEmpty() && !m_changedValues.contains(QStringLiteral("Notizen")))
        m_model->openTextFile(m_ui->commentTextEdit->document(), id + NotesSuffix, false);
    m_ui->commentLabel->setText(QStringLiteral("Notizen:"));
    // What the teacher typed and has not saved stays on screen after a redraw.
    showPendingValues();
}

// Runs while the blockers of draw are alive; without them the combo and the date edit would report
// these values as new input. The tests use contains() and not the text, because a field the
// teacher emptied is pending with an empty value and has to be shown empty.
void Widg_Basisdaten::showPendingValues()
{
    for (const auto& field : LineFields) {
        const QString element = QLatin1String(field[1]);
        if (m_changedValues.contains(element))
            m_lines.value(QLatin1String(field[0]))->setText(m_changedValues.value(element));
    }
    if (m_changedValues.contains(QStringLiteral("Geburtstag"))) {
        const QDate date = MySchedModel::stringToDate(m_changedValues.value(QStringLiteral("Geburtstag")));
        m_ui->geburtstagsEdit->setDate(date.isValid() ? date : NoDate);
    }
    if (m_changedValues.contains(QStringLiteral("Geschlecht")))
        m_ui->mwCombo->setCurrentIndex(
            m_changedValues.value(QStringLiteral("Geschlecht")) == QLatin1String("m") ? 0 : 1);
    if (m_changedValues.contains(QStringLiteral("Status")))
        m_ui->statusCheckBox->setChecked(m_changedValues.value(QStringLiteral("Status")) ==
                                         QLatin1String("aktiv"));
    // The entry "[Kursliste]" is only a flag; the titles themselves wait in m_pendingKurse.
    if (m_changedValues.contains(QStringLiteral("[Kursliste]"))) {
        m_ui->kursListWidget->clear();
        m_ui->kursListWidget->addItems(m_pendingKurse);
    }
}

namespace {
// A redraw runs on every resize: a sheet that did not change is not parsed again.
void setSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void fixHeight(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

void limitWidth(QWidget* widget, int minimum, int maximum)
{
    widget->setMinimumWidth(minimum);
    widget->setMaximumWidth(maximum);
}
} // namespace

void Widg_Basisdaten::applyStyle()
{
    // The colours afresh from the scheme, the sizes from the control height fixed at construction.
    const QString light = m_model->colorString1;
    const QString dark = m_model->colorString2;
    const QString veryLight = m_model->colorString3;
    const QString alternate = m_model->colorString4;
    const QString icons = m_model->getIconsPath();
    const int h = m_widgetHeight;
    const int q = m_lineHeight;
    const int b = m_scrollBarWidth;
    const auto px = &StyleSheetText::px;

    const QString buttonSheet = QStringLiteral("QPushButton {background-color: ") + dark +
                                QStringLiteral("; color: ") + light + QStringLiteral("; border: 3px solid ") +
                                dark + QStringLiteral("; border-radius: 3px;}");
    // These buttons share one sheet made of the scheme's colours; a new button has to be added
    // here to follow a change of scheme.
    for (QPushButton* button :
         {m_ui->prevButton, m_ui->nextButton, m_ui->undoButton, m_ui->fotoButton, m_ui->kursBelegenButton,
          m_ui->kursVerlassenButton, m_ui->deletePersonButton, m_ui->saveButton, m_ui->saveButton2,
          m_ui->neuePersonButton, m_ui->sendMailButton, m_ui->sendMailParentsButton})
        setSheet(button, buttonSheet);
    const QString fieldSheet = QStringLiteral("background-color: ") + veryLight +
                               QStringLiteral("; border: 0px solid black; border-bottom: 2px solid ") + dark +
                               QStringLiteral(";");
    for (const auto& field : LineFields)
        setSheet(m_lines.value(QLatin1String(field[0])), fieldSheet);
    setSheet(m_ui->kursListWidget,
             QStringLiteral("background-color: ") + veryLight + QStringLiteral("; border: 0px solid ") +
                 dark + QStringLiteral("; border-bottom: 2px solid ") + dark +
                 QStringLiteral("; alternate-background-color: ") + alternate + QStringLiteral(";"));

    setSheet(m_ui->statusCheckBox,
             QStringLiteral("QCheckBox {color: ") + dark + QStringLiteral("; background: ") + light +
                 QStringLiteral("; margin: 0px; margin-left: 5px; border-width: 0px; padding: 0px;}"
                                "QCheckBox::indicator {width: ") +
                 px(q) + QStringLiteral("; height: ") + px(q) +
                 QStringLiteral(";}QCheckBox::indicator:checked {image: url(") + icons +
                 QStringLiteral("checkbox_c.png);}QCheckBox::indicator:unchecked {image: url(") + icons +
                 QStringLiteral("checkbox_u.png);}"));

    // Within the sheet the later QComboBox rule wins over the first where both set a property, so
    // the minimum height is h and not 30 pixels, while the border of the first rule stays.
    const auto comboSheet = [&]() {
        return QStringLiteral("QComboBox {border: 1px solid ") + dark +
               QStringLiteral(
                   "; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em; min-height: 30px;}"
                   "QComboBox QAbstractItemView::item {min-height: ") +
               px(h) + QStringLiteral(";}QComboBox QAbstractItemView::item:hover {min-height: ") + px(h) +
               QStringLiteral("; color: ") + light + QStringLiteral("; background: ") + dark +
               QStringLiteral(";}QComboBox {margin: 0px; padding: 0px; min-height: ") + px(h) +
               QStringLiteral("; background-color: ") + dark + QStringLiteral("; color: ") + light +
               QStringLiteral(";}QComboBox::drop-down {width: ") + px(b) + QStringLiteral("; image: url(") +
               icons + QStringLiteral("dreieckabw.png);}QComboBox QListView QScrollBar {background: ") +
               dark + QStringLiteral("; color: ") + light + QStringLiteral("; width: ") + px(b) +
               QStringLiteral(";}margin: 0px; padding: 0px; border: 0px; min-height: ") + px(h) +
               QStringLiteral("; background-color: ") + dark + QStringLiteral("; color: ") + light +
               QStringLiteral(";");
    };
    setSheet(m_ui->nameComboBox, comboSheet());
    // A combo box has a line edit only while it is editable; otherwise lineEdit() is null.
    if (QLineEdit* chooserLine = m_ui->nameComboBox->lineEdit())
        setSheet(chooserLine, QStringLiteral("background: ") + dark + QStringLiteral("; color: ") + light +
                                  QStringLiteral(";"));
    setSheet(m_ui->mwCombo, comboSheet());
    // Copies the sheet of the name chooser, so this has to follow the line that sets it.
    setSheet(m_ui->kursComboBox, m_ui->nameComboBox->styleSheet());
    setSheet(m_ui->kursCombo, m_ui->nameComboBox->styleSheet());
    setSheet(m_ui->geburtstagsEdit, QStringLiteral("QDateEdit {border: 3px solid ") + dark +
                                        QStringLiteral("; border-radius: 3px; padding: 1px 1px 1px 3px;}"
                                                       "QDateEdit QAbstractItemView::item {color: ") +
                                        dark + QStringLiteral("; background: ") + light +
                                        QStringLiteral(";}QDateEdit QAbstractItemView::item:hover {color: ") +
                                        light + QStringLiteral("; background: ") + dark +
                                        QStringLiteral(";}QDateEdit {color: ") + light +
                                        QStringLiteral("; background: ") + dark +
                                        QStringLiteral("; height: 15px;}QDateEdit::drop-down {width: ") +
                                        px(h) + QStringLiteral(";}"));

    // The sizes.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->nameComboBox, m_ui->kursComboBox, m_ui->undoButton, m_ui->saveButton, m_ui->saveButton2,
             m_ui->prevButton, m_ui->nextButton, m_ui->geburtstagsEdit, m_ui->kursBelegenButton,
             m_ui->kursVerlassenButton, m_ui->kursCombo, m_ui->deletePersonButton, m_ui->neuePersonButton})
        fixHeight(widget, h);
    fixHeight(m_ui->fotoButton, h);
    limitWidth(m_ui->fotoButton, m_photoWidth, m_photoWidth);
    fixHeight(m_ui->bildLabel, m_photoHeight);
    limitWidth(m_ui->bildLabel, m_photoWidth, m_photoWidth);
    // Form rows get two thirds of the control height: 20 for an h of 30.
    for (QWidget* widget : qAsConst(m_rowWidgets))
        fixHeight(widget, q);
    for (QWidget* widget : {static_cast<QWidget*>(m_lines.value(QStringLiteral("stufeKlasseEdit"))),
                            static_cast<QWidget*>(m_ui->mwCombo)}) {
        fixHeight(widget, q);
        // The class field and the gender combo may grow from three to five line heights, 60 to 100
        // pixels for a line of 20.
        limitWidth(widget, 3 * q, 5 * q);
    }
    for (QWidget* widget : {m_ui->sendMailButton, m_ui->sendMailParentsButton}) {
        fixHeight(widget, q);
        // Height and width are both q, which makes the mail buttons square.
        limitWidth(widget, q, q);
    }
    fixHeight(m_ui->kursListWidget, 2 * h);
    fixHeight(m_ui->commentLabel, m_smallLineHeight);
    fixHeight(m_ui->commentTextEdit, 4 * q);
    setSheet(m_ui->commentTextEdit, QStringLiteral("QTextEdit {color: ") + dark +
                                        QStringLiteral("; background-color: ") + veryLight +
                                        QStringLiteral(";}QTextEdit QScrollBar {background: ") + dark +
                                        QStringLiteral("; color: ") + light + QStringLiteral("; width: ") +
                                        px(b) + QStringLiteral(";}"));
}

// Takes the first picture it finds: the pending photo, the stored one, then a placeholder icon. A
// new person without a chosen photo gets an empty label, as there is no stored name or gender to
// go by.
void Widg_Basisdaten::showPhoto()
{
    m_ui->bildLabel->setMinimumSize(m_photoWidth, m_photoHeight);
    m_ui->bildLabel->setMaximumSize(m_photoWidth, m_photoHeight);
    if (m_id == Neu && !m_changedValues.contains(QStringLiteral("Bildname"))) {
        m_ui->bildLabel->setPixmap(QPixmap());
        return;
    }
    // A photo chosen but not yet saved goes before the stored one.
    const QString name = m_changedValues.value(QStringLiteral("Bildname"), m_model->getBildname(m_id));
    QPixmap* picture = m_model->getPixmap(name, m_model->getBilderPath(), true, m_photoWidth, m_photoHeight,
                                          Qt::KeepAspectRatio);
    if (!picture || picture->isNull()) {
        // The stored gender picks the icon; only "w" leads to emptyf.png, everything else to
        // emptym.png.
        const bool female = m_model->getPersonValue(m_id, QStringLiteral("Geschlecht")).toLower() == QLatin1String("w");
        picture = m_model->getPixmap(female ? QStringLiteral("emptyf.png") : QStringLiteral("emptym.png"),
                                     m_model->getIconsPath(), true, m_photoWidth, m_photoHeight, Qt::KeepAspectRatio);
    }
    // The small substitute keeps scaled() from being called on a null pixmap when even the icon
    // cannot be loaded.
    QPixmap shown = picture && !picture->isNull() ? *picture : QPixmap(10, 10);
    // The proportions stay, so the picture may be smaller than its label: a square photo in a
    // frame of 67 by 90 becomes 67 by 67.
    m_ui->bildLabel->setPixmap(
        shown.scaled(m_ui->bildLabel->maximumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Translates a control's object name into the key used in m_changedValues. The date edit and the
// status box are absent because their own slots convert the value first. An empty result makes
// textfeldChange ignore the signal.
QString Widg_Basisdaten::fieldOf(QObject* sender) const
{
    if (!sender)
        return QString();
    const QString name = sender->objectName();
    for (const auto& field : LineFields)
        if (name == QLatin1String(field[0]))
            return QLatin1String(field[1]);
    if (name == QLatin1String("mwCombo"))
        return QStringLiteral("Geschlecht");
    if (name == QLatin1String("commentTextEdit"))
        return QStringLiteral("Notizen");
    return QString();
}

// Depends on sender() and therefore records something only when a signal of a known control calls
// it.
void Widg_Basisdaten::textfeldChange(QString text)
{
    const QString key = fieldOf(sender());
    if (key.isEmpty())
        return;
    setMark(true);
    // The notes stay in the text edit's document, and the map only gets a non-empty token that
    // says they are pending. draw then leaves the document alone, and saveData knows that it has
    // to write the file.
    if (key == QLatin1String("Notizen"))
        text = QStringLiteral("[platzhalter]");
    // The two name fields also keep a joined "Name" up to date, built from both line edits
    // whichever of them changed. saveData takes it out again before the values are written.
    if (key == QLatin1String("Nachname") || key == QLatin1String("Vorname"))
        m_changedValues.insert(QStringLiteral("Name"), m_lines.value(QStringLiteral("vornameEdit"))->text() +
                                                           QLatin1Char(' ') +
                                                           m_lines.value(QStringLiteral("nachnameEdit"))->text());
    m_changedValues.insert(key, text);
}

void Widg_Basisdaten::birthdayChange(QDate date)
{
    // The blank date is recorded as an empty text, so clearing the birthday is a pending change
    // like any other.
    m_changedValues.insert(QStringLiteral("Geburtstag"), date == NoDate ? QString() : MySchedModel::dateToString(date));
    setMark(true);
}

void Widg_Basisdaten::statusChange(bool active)
{
    m_changedValues.insert(QStringLiteral("Status"), active ? QStringLiteral("aktiv") : QStringLiteral("inaktiv"));
    setMark(true);
}

// The file is imported at once, while its name waits for saveData; undo drops the name and leaves
// the imported file. A cancelled dialog or a failed import changes nothing.
void Widg_Basisdaten::fotoChange()
{
    const QString path = m_model->getFileName(QStringLiteral("Foto öffnen"), m_owner,
                                              {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.gif")},
                                              m_model->getDataPath(false), 0, 1, 0);
    if (path.isEmpty())
        return;
    // The name under which the photo really lies in bilder/; nothing when it was not imported.
    const QString name = m_model->importBild(path);
    if (name.isEmpty())
        return;
    setMark(true);
    m_changedValues.insert(QStringLiteral("Bildname"), name);
    // The name may have been used before; dropping the held pixmap lets showPhoto load the new
    // picture.
    m_model->invalidatePixmap(name, m_model->getBilderPath());
    showPhoto();
}

// Changes only the list in the panel; the model learns of it in saveData. An empty choice and a
// course already listed are ignored, so no title appears twice.
void Widg_Basisdaten::kursBelegen()
{
    const QString kurs = m_ui->kursCombo->currentText();
    if (kurs.isEmpty() ||
        !m_ui->kursListWidget->findItems(kurs, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return;
    m_ui->kursListWidget->addItem(kurs);
    courseListEdited();
}

void Widg_Basisdaten::kursVerlassen()
{
    const QList<QListWidgetItem*> selected = m_ui->kursListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected course is removed in one go, and the question names just that one.
    QListWidgetItem* item = selected.first();
    const QString text = m_model->getName(m_id) + QStringLiteral(" soll den Kurs '") + item->text() +
                         QStringLiteral("' verlassen.\n\nAlle Daten, die innerhalb dieses Kurses angefallen sind, "
                                        "werden dadurch gelöscht, sobald Sie diese Änderung speichern.\n\n Wollen Sie "
                                        "das wirklich tun?");
    if (MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Löschen von Daten!"), text,
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_ui->kursListWidget->takeItem(m_ui->kursListWidget->row(item));
    courseListEdited();
}

// Has to follow each change of the list made by the teacher. The "!" only needs to be non-empty,
// because saveData tests the flag for that; the titles are copied so that draw can rebuild the
// list after refilling it from the model.
void Widg_Basisdaten::courseListEdited()
{
    setMark(true);
    m_changedValues.insert(QStringLiteral("[Kursliste]"), QStringLiteral("!"));
    m_pendingKurse.clear();
    for (int i = 0; i < m_ui->kursListWidget->count(); ++i)
        m_pendingKurse.append(m_ui->kursListWidget->item(i)->text());
}

// The list and the course combo follow each other. Choosing "Bio" in the list sets the combo,
// whose signal sets the list to "Bio" again; that is no change, so the exchange ends there. A
// course the combo does not know leaves it blank.
void Widg_Basisdaten::kursListWidgetSelectionChanged(QString kurs)
{
    m_ui->kursCombo->setCurrentIndex(
        m_ui->kursCombo->findText(kurs, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Widg_Basisdaten::kursComboSelectionChanged(QString kurs)
{
    const QList<QListWidgetItem*> items =
        m_ui->kursListWidget->findItems(kurs, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A course the person does not attend leaves the selection in the list as it was.
    if (!items.isEmpty())
        m_ui->kursListWidget->setCurrentItem(items.first());
}

// Only warns and does not hold back saving. Both names need at least three letters, so "Jo Meier"
// is not checked. Each similar person brings a message of its own.
void Widg_Basisdaten::checkName()
{
    const QString vorname = m_lines.value(QStringLiteral("vornameEdit"))->text();
    const QString nachname = m_lines.value(QStringLiteral("nachnameEdit"))->text();
    if (vorname.length() < 3 || nachname.length() < 3)
        return;
    const QString full = vorname + QLatin1Char(' ') + nachname;
    const QStringList ids = m_model->getAllPersonIds();
    for (const QString& other : ids) {
        const QString otherName = m_model->getName(other);
        // The person being edited is skipped; the id "[neu]" equals no stored id, so a new person
        // is compared with everybody.
        if (other == m_id || !MyModel::isSimilar(full, otherName, 80, 2, Qt::CaseInsensitive))
            continue;
        MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Ähnlicher Name"),
                              QStringLiteral("Es wurde ein ähnlicher Name gefunden.\n\nBitte stellen Sie sicher, dass ") +
                                  full + QStringLiteral(" und ") + otherName +
                                  QStringLiteral(" nicht dieselbe Person sind."));
    }
}

// The steps build on each other: check the form, create the person if needed, then write notes,
// courses, names and the other values under the final id. An incomplete form or a failed creation
// returns early and leaves the pending values and the mark as they were. Only after writing are
// the pending values cleared and the form redrawn.
void Widg_Basisdaten::saveData()
{
    const QString vorname = m_lines.value(QStringLiteral("vornameEdit"))->text();
    const QString nachname = m_lines.value(QStringLiteral("nachnameEdit"))->text();
    if (vorname.isEmpty() || nachname.isEmpty()) {
        MyMessageBox::message(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Daten unvollständig"),
                              QStringLiteral("Bitte geben Sie Vor- und Nachnamen der Person ein!"));
        return;
    }
    if (m_ui->kursListWidget->count() == 0) {
        MyMessageBox::message(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Daten unvollständig"),
                              QStringLiteral("Bitte belegen Sie mindestens einen Kurs."));
        return;
    }
    // Works on a copy, so that keys can be added and taken out while the pending values survive an
    // early return.
    QHash<QString, QString> values = m_changedValues;
    // A window opened for no stored person ("[noID]", a button of nobody) shows an empty form: what
    // the teacher enters there is a new person, never a course member of an id without a person.
    if (m_id != Neu && m_model->findPerson(m_id).isNull())
        m_id = Neu;
    if (m_id == Neu) {
        const QString id = m_model->createPerson(nachname, vorname);
        if (id.isEmpty())
            return;
        // Set before anything else is written, since the notes file, the courses and the values
        // all go by m_id.
        m_id = id;
        m_model->setMetaKursValue(m_kurs, QStringLiteral("ID"), m_id, false);
        // A new person without a photo gets a placeholder, and for that a gender is needed: with
        // none chosen "w" and emptyf.png are entered, with "m" chosen emptym.png.
        if (values.value(QStringLiteral("Bildname")).isEmpty()) {
            if (values.value(QStringLiteral("Geschlecht")).isEmpty())
                values.insert(QStringLiteral("Geschlecht"), QStringLiteral("w"));
            values.insert(QStringLiteral("Bildname"), values.value(QStringLiteral("Geschlecht")).toLower() == QLatin1String("m")
                                                          ? QStringLiteral("emptym.png")
                                                          : QStringLiteral("emptyf.png"));
        }
        // Makes the course comparison below run for the new person in any case, even if no edit
        // set the flag.
        values.insert(QStringLiteral("[Kursliste]"), QStringLiteral("!"));
    }
    // A notes text that could not be written stays in the panel, pending and marked.
    bool notesFailed = false;
    // The file is written only when the notes are pending; the token is non-empty then, and
    // otherwise the second condition is not evaluated.
    if (!values.value(QStringLiteral("Notizen")).isEmpty() &&
        !m_model->saveTextFile(m_ui->commentTextEdit->document(), m_id + NotesSuffix, false)) {
        MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Fehler beim Speichern"),
                              QStringLiteral("Beim Abspeichern der Notizen ist ein Fehler aufgetreten!"));
        notesFailed = true;
    }
    // take() also removes the flag, which would otherwise be written as a person value further
    // down. The loop splits the courses in two: with Bio and Mathe stored and Mathe and Sport
    // listed, neu ends as Sport and have as Bio, so Sport is joined and Bio left, while Mathe is
    // not touched.
    if (!values.take(QStringLiteral("[Kursliste]")).isEmpty()) {
        QStringList have = m_model->getKurseOfPerson(m_id);
        std::sort(have.begin(), have.end());
        QStringList neu;
        for (int i = 0; i < m_ui->kursListWidget->count(); ++i) {
            const QString title = m_ui->kursListWidget->item(i)->text();
            if (have.contains(title))
                have.removeOne(title);
            else
                neu.append(title);
        }
        // Joining comes before leaving, so a person who swaps the only course is not without one
        // in between.
        for (const QString& title : qAsConst(neu))
            m_model->setMetaKursValue(title, QStringLiteral("ID"), m_id, false);
        // Leaving a course costs the data recorded in it, as kursVerlassen warned; only titles
        // missing from the list get here.
        for (const QString& title : qAsConst(have))
            m_model->verlasseKurs(m_id, title);
    }
    // The names go in bare, with the display name made from them; the title is never doubled.
    const bool nameChanged = values.contains(QStringLiteral("Nachname")) || values.contains(QStringLiteral("Vorname"));
    if (nameChanged)
        m_model->setPersonNames(m_id, vorname, nachname);
    // The three name keys are handled by setPersonNames; left in the map, they would be written a
    // second time as plain values.
    values.remove(QStringLiteral("Nachname"));
    values.remove(QStringLiteral("Vorname"));
    values.remove(QStringLiteral("Name"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        m_model->setPersonValue(m_id, it.key(), it.value());
    // Has to be empty before draw, which would otherwise lay the old input over the values just
    // stored.
    m_changedValues.clear();
    m_pendingKurse.clear();
    if (notesFailed)
        m_changedValues.insert(QStringLiteral("Notizen"), QStringLiteral("[platzhalter]"));
    setMark(notesFailed);
    {
        const QSignalBlocker blocker(m_ui->nameComboBox);
        draw(false);
    }
    // After the names are stored, so that the title shows the new one.
    applyTitle();
    emit showKursPlease();
}

// The map is emptied before draw, so only stored values appear. This also loads another person
// once m_id has been changed.
void Widg_Basisdaten::reloadData()
{
    m_changedValues.clear();
    m_pendingKurse.clear();
    draw(false);
    setMark(false);
}

// Each change of person runs through here, so the question about unsaved input is asked in one
// place. After a yes m_id is set first, because the title, the signal and the redraw all use it.
void Widg_Basisdaten::changePerson(QString id, bool emitSignal)
{
    if (m_unsavedData &&
        MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Sicher?"),
                              QStringLiteral("Es befinden sich noch nicht übernommene Daten in diesem Fenster. \n\n "
                                             "Wollen Sie diese wirklich verwerfen?"),
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes) {
        // The chooser already shows the new name and is put back to the current person; without
        // the blocker that would start another change of person.
        const QSignalBlocker blocker(m_ui->nameComboBox);
        m_ui->nameComboBox->setCurrentIndex(m_ui->nameComboBox->findData(m_id));
        return;
    }
    setMark(false);
    if (id != Neu) {
        // The person must be in the chooser's present list and in the model, so one outside the
        // chosen course cannot be reached. "[neu]" is exempt, as it is in neither.
        if (m_ui->nameComboBox->findData(id) < 0 || m_model->findPerson(id).isNull())
            return;
    }
    m_id = id;
    applyTitle();
    if (emitSignal)
        emit idChanged(m_id);
    reloadData();
}

void Widg_Basisdaten::newPersonInputRequested()
{
    changePerson(Neu, true);
}

// Moves only the chooser; its signal then leads to changePerson with the question about unsaved
// input. At the first entry, or with none selected, nothing happens.
void Widg_Basisdaten::previousPerson()
{
    const int index = m_ui->nameComboBox->currentIndex();
    if (index > 0)
        m_ui->nameComboBox->setCurrentIndex(index - 1);
}

// With a new person the index is -1, so this goes to entry 0, the first of the list. At the last
// entry it stays.
void Widg_Basisdaten::nextPerson()
{
    const int index = m_ui->nameComboBox->currentIndex();
    if (index + 1 < m_ui->nameComboBox->count())
        m_ui->nameComboBox->setCurrentIndex(index + 1);
}

// Changes whose names the chooser lists, not the person shown. Pending input therefore stays, and
// no question is asked. The lookup also turns away the empty text of a cleared chooser.
void Widg_Basisdaten::changeKurs(QString name)
{
    if (m_ui->kursComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return;
    m_kurs = name == Alle ? QString() : name;
    draw(false);
}

// For a person not yet created there is nothing to delete, so only the input is dropped.
void Widg_Basisdaten::deletePerson()
{
    if (m_id == Neu) {
        reloadData();
        return;
    }
    const QString name = m_model->getName(m_id);
    if (MyMessageBox::warning(
            m_model, m_prefs, m_owner, nullptr, QStringLiteral("Löschen von '") + name + QStringLiteral("'?"),
            QStringLiteral("Hiermit löschen Sie alle Daten von '") + name +
                QStringLiteral("' ganz aus der Datenbank - auch die einzelnen Vorfälle. Das kann nicht "
                               "rückgängig gemacht werden.\n\nSind Sie sicher, dass Sie den Datensatz "
                               "vollständig löschen wollen?"),
            QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_model->deletePerson(m_id);
    // Set before the title and the form are renewed, as both would otherwise read the person just
    // deleted.
    m_id = Neu;
    applyTitle();
    reloadData();
    // The desk shows the course's pupils: the deleted one's button goes at once.
    emit showKursPlease();
}

void Widg_Basisdaten::neuerVorfall()
{
    emit vorfallNeuErstellen(m_id, m_appName, m_kurs, false);
}

// Address and greeting come from the form as it stands, so input not yet saved is used as well. A
// call from any other sender sends nothing.
void Widg_Basisdaten::dispatchMail()
{
    const QString name = sender() ? sender()->objectName() : QString();
    const QString title = QStringLiteral("Nachricht aus der Schule");
    if (name == QLatin1String("sendMailButton"))
        sendMail(m_lines.value(QStringLiteral("emailEdit"))->text(), title,
                 QStringLiteral("Hallo ") + m_lines.value(QStringLiteral("vornameEdit"))->text() + QStringLiteral(",\n\n"));
    else if (name == QLatin1String("sendMailParentsButton"))
        sendMail(m_lines.value(QStringLiteral("emailElternEdit"))->text(), title,
                 QStringLiteral("Sehr geehrte(r) ") + m_lines.value(QStringLiteral("elternEdit"))->text() +
                     QStringLiteral(",\n\n"));
}

QUrl Widg_Basisdaten::mailUrl(const QString& to, const QString& title, const QString& body)
{
    return MailtoLink::url(to, title, body);
}

void Widg_Basisdaten::sendMail(QString to, QString title, QString body)
{
    // The outcome arrives in the callback, so the message appears only if the mail program did not
    // take the mail.
    DesktopLauncher::open(mailUrl(to, title, body), this, [this](bool taken) {
        if (!taken)
            MyMessageBox::message(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Email nicht geöffnet"),
                                  QStringLiteral("Die Email konnte nicht an das Email-Programm übergeben "
                                                 "werden."));
    });
}

void Widg_Basisdaten::closeEvent(QCloseEvent* event)
{
    // Sent at each close, whether or not something was saved, and before the base class handles
    // the event.
    emit showKursPlease();
    ContextWidget::closeEvent(event);
}
