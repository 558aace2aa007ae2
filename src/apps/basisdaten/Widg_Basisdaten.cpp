#include "apps/basisdaten/Widg_Basisdaten.h"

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
#include <QFrame>
#include <QGridLayout>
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
const QString Neu = QStringLiteral("[neu]");
const QString Kurslos = QStringLiteral(" [kurslos] ");
const QString Alle = QStringLiteral("(Alle)");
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

const char* const TabOrder[] = {"nachnameEdit",      "vornameEdit",
                                "stufeKlasseEdit",   "geburtstagsEdit",
                                "mwCombo",           "statusCheckBox",
                                "funktionEdit",      "emailEdit",
                                "telefonEdit",       "telefonEdit2",
                                "elternEdit",        "adressEdit",
                                "plzEdit",           "stadtEdit",
                                "emailElternEdit",   "kursCombo",
                                "kursBelegenButton", "kursVerlassenButton",
                                "kursListWidget",    "fotoButton",
                                "sendMailButton",    "sendMailParentsButton",
                                "nameComboBox",      "commentTextEdit",
                                "deletePersonButton"};
} // namespace

Widg_Basisdaten::Widg_Basisdaten(const QString& appName, const QString& id, const QString& kurs,
                                 const Stores& stores, QWidget* parent)
    : ContextWidget(appName.isEmpty() ? QStringLiteral("Basisdaten") : appName, QStringLiteral("Spezialtyp"), id,
                    kurs, stores, parent)
{
    m_appName = QStringLiteral("Basisdaten");
    applyTitle();
    m_widgetHeight = MyModel::getWidgetHeight(m_owner);
    m_scrollBarWidth = m_widgetHeight;
    m_lineHeight = (2 * m_widgetHeight) / 3;
    m_smallLineHeight = m_widgetHeight / 2;
    m_photoHeight = m_widgetHeight + 3 * m_lineHeight;
    m_photoWidth = static_cast<int>(0.75 * m_photoHeight);
    m_panelFont = QFont(QStringLiteral("DejaVu Sans Condensed"));
    m_panelFont.setPixelSize(qMax(1, (3 * m_lineHeight) / 5));
    buildForm();
    for (const char* name :
         {"nachnameEdit",   "nachnameLabel",   "vornameEdit",     "vornameLabel",  "stufeKlasseLabel",
          "statusCheckBox", "mwLabel",         "funktionEdit",    "funktionLabel", "emailEdit",
          "emailLabel",     "telefonEdit",     "telefonLabel",    "telefonEdit2",  "telefonLabel2",
          "elternEdit",     "elternLabel",     "adressEdit",      "adressLabel",   "plzEdit",
          "stadtEdit",      "emailElternEdit", "emailElternLabel"})
        if (QWidget* widget = findChild<QWidget*>(QLatin1String(name)))
            m_rowWidgets.append(widget);
    m_statusCheckBox->hide();
    for (QWidget* child : findChildren<QWidget*>())
        if (child != m_bildLabel)
            child->setFont(m_panelFont);
    for (QComboBox* combo : {m_kursCombo, m_mwCombo, m_nameComboBox, m_kursComboBox})
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    draw(true);
    connectControls();
    setMark(false);
    m_commentLabel->hide();
    m_commentTextEdit->hide();
}

Widg_Basisdaten::~Widg_Basisdaten() = default;

QLineEdit* Widg_Basisdaten::addLine(const QString& name)
{
    auto* line = new QLineEdit(this);
    line->setObjectName(name);
    line->setInputMethodHints(Qt::ImhNoPredictiveText);
    m_lines.insert(name, line);
    return line;
}

QLineEdit* Widg_Basisdaten::lineEdit(const QString& objectName) const
{
    return m_lines.value(objectName);
}

QPushButton* Widg_Basisdaten::button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

void Widg_Basisdaten::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Widg_Basisdaten"));
    resize(310, 592);
    // The panel's own background: the colour scheme does not reach it.
    setStyleSheet(QStringLiteral(
        "QWidget#Widg_Basisdaten { background-color: rgb(253, 231, 146);color: rgb(90, 31, 0); }"));
    setMinimumSize(310, 0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    const auto pushButton = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    const auto label = [this](const QString& name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto hline = [this](const QString& name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setLineWidth(4);
        return f;
    };
    auto* main = new QGridLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(3);

    auto* chooser = new QGridLayout;
    m_prevButton = pushButton(QStringLiteral("prevButton"), QStringLiteral("<"));
    m_nameComboBox = new QComboBox(this);
    m_nameComboBox->setObjectName(QStringLiteral("nameComboBox"));
    // Typing finds a person; what is typed never becomes an entry of its own.
    m_nameComboBox->setEditable(true);
    m_nameComboBox->setInsertPolicy(QComboBox::NoInsert);
    m_nameComboBox->setLayoutDirection(Qt::LeftToRight);
    m_nextButton = pushButton(QStringLiteral("nextButton"), QStringLiteral(">"));
    m_undoButton = pushButton(QStringLiteral("undoButton"), QStringLiteral("zurücksetzen"));
    m_kursComboBox = new QComboBox(this);
    m_kursComboBox->setObjectName(QStringLiteral("kursComboBox"));
    m_saveButton = pushButton(QStringLiteral("saveButton"), QStringLiteral("übernehmen"));
    chooser->addWidget(m_prevButton, 0, 0);
    chooser->addWidget(m_nameComboBox, 0, 1);
    chooser->addWidget(m_nextButton, 0, 2);
    chooser->addWidget(m_undoButton, 1, 0);
    chooser->addWidget(m_kursComboBox, 1, 1);
    chooser->addWidget(m_saveButton, 1, 2);
    main->addLayout(chooser, 0, 0);

    auto* top = new QGridLayout;
    top->addWidget(hline(QStringLiteral("line_top")), 1, 0, 1, 2);
    auto* photo = new QGridLayout;
    m_bildLabel = new QLabel(this);
    m_bildLabel->setObjectName(QStringLiteral("bildLabel"));
    m_bildLabel->setMargin(0);
    m_fotoButton = pushButton(QStringLiteral("fotoButton"), QStringLiteral("Foto ändern"));
    photo->addWidget(m_bildLabel, 0, 0);
    photo->addWidget(m_fotoButton, 1, 0);
    photo->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    top->addLayout(photo, 2, 0);
    auto* names = new QGridLayout;
    names->addWidget(label(QStringLiteral("nachnameLabel"), QStringLiteral("Nachn.")), 1, 0);
    names->addWidget(addLine(QStringLiteral("nachnameEdit")), 1, 1, 1, 2);
    names->addWidget(label(QStringLiteral("vornameLabel"), QStringLiteral("Vorn.")), 2, 0);
    names->addWidget(addLine(QStringLiteral("vornameEdit")), 2, 1, 1, 2);
    names->addWidget(label(QStringLiteral("stufeKlasseLabel"), QStringLiteral("Kl.")), 3, 0);
    names->addWidget(addLine(QStringLiteral("stufeKlasseEdit")), 3, 1);
    // No birthday shows as blank, not as the date of the person shown before; a blank one can
    // still be typed or picked from the calendar.
    m_geburtstagsEdit = new BlankDateEdit(this);
    m_geburtstagsEdit->setObjectName(QStringLiteral("geburtstagsEdit"));
    m_geburtstagsEdit->setDisplayFormat(QStringLiteral("dd.MM.yy"));
    m_geburtstagsEdit->setCalendarPopup(true);
    m_geburtstagsEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    names->addWidget(m_geburtstagsEdit, 3, 2);
    names->addWidget(label(QStringLiteral("mwLabel"), QStringLiteral("m/w")), 4, 0);
    m_mwCombo = new QComboBox(this);
    m_mwCombo->setObjectName(QStringLiteral("mwCombo"));
    names->addWidget(m_mwCombo, 4, 1);
    m_statusCheckBox = new QCheckBox(QStringLiteral("aktiv"), this);
    m_statusCheckBox->setObjectName(QStringLiteral("statusCheckBox"));
    names->addWidget(m_statusCheckBox, 4, 2);
    names->addWidget(label(QStringLiteral("funktionLabel"), QStringLiteral("Funkt.")), 5, 0);
    names->addWidget(addLine(QStringLiteral("funktionEdit")), 5, 1, 1, 2);
    top->addLayout(names, 2, 1);
    main->addLayout(top, 2, 0);

    auto* contact = new QGridLayout;
    m_sendMailButton = pushButton(QStringLiteral("sendMailButton"), QStringLiteral("S"));
    m_sendMailParentsButton = pushButton(QStringLiteral("sendMailParentsButton"), QStringLiteral("S"));
    contact->addWidget(label(QStringLiteral("emailLabel"), QStringLiteral("Email")), 0, 1);
    contact->addWidget(addLine(QStringLiteral("emailEdit")), 0, 3, 1, 2);
    contact->addWidget(m_sendMailButton, 0, 5);
    contact->addWidget(label(QStringLiteral("telefonLabel"), QStringLiteral("Tel.")), 1, 1);
    contact->addWidget(addLine(QStringLiteral("telefonEdit")), 1, 3, 1, 3);
    contact->addWidget(label(QStringLiteral("telefonLabel2"), QStringLiteral("Tel.2")), 2, 1);
    contact->addWidget(addLine(QStringLiteral("telefonEdit2")), 2, 3, 1, 3);
    contact->addWidget(hline(QStringLiteral("line")), 3, 1, 1, 5);
    contact->addWidget(label(QStringLiteral("elternLabel"), QStringLiteral("Eltern")), 4, 1);
    contact->addWidget(addLine(QStringLiteral("elternEdit")), 4, 3, 1, 3);
    contact->addWidget(label(QStringLiteral("adressLabel"), QStringLiteral("Adr.")), 5, 1);
    contact->addWidget(addLine(QStringLiteral("adressEdit")), 5, 3, 1, 3);
    QLineEdit* plz = addLine(QStringLiteral("plzEdit"));
    plz->setMaximumWidth(80);
    contact->addWidget(plz, 6, 3);
    contact->addWidget(addLine(QStringLiteral("stadtEdit")), 6, 4, 1, 2);
    contact->addWidget(label(QStringLiteral("emailElternLabel"), QStringLiteral("Email")), 7, 1);
    contact->addWidget(addLine(QStringLiteral("emailElternEdit")), 7, 3, 1, 2);
    contact->addWidget(m_sendMailParentsButton, 7, 5);
    main->addLayout(contact, 3, 0);
    main->addWidget(hline(QStringLiteral("line_2")), 4, 0);

    auto* courses = new QGridLayout;
    m_kursBelegenButton = pushButton(QStringLiteral("kursBelegenButton"), QStringLiteral("Kurs Belegen"));
    m_kursCombo = new QComboBox(this);
    m_kursCombo->setObjectName(QStringLiteral("kursCombo"));
    m_kursVerlassenButton = pushButton(QStringLiteral("kursVerlassenButton"), QStringLiteral("Kurs verlassen"));
    m_kursListWidget = new QListWidget(this);
    m_kursListWidget->setObjectName(QStringLiteral("kursListWidget"));
    courses->addWidget(m_kursBelegenButton, 0, 0);
    courses->addWidget(m_kursCombo, 0, 1, 1, 2);
    auto* leave = new QGridLayout;
    leave->addWidget(m_kursVerlassenButton, 0, 0);
    leave->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    courses->addLayout(leave, 1, 0);
    courses->addWidget(m_kursListWidget, 1, 1);
    main->addLayout(courses, 5, 0);

    m_commentLabel = new QLabel(QStringLiteral("Notizen:"), this);
    m_commentLabel->setObjectName(QStringLiteral("commentLabel"));
    main->addWidget(m_commentLabel, 6, 0);
    m_commentTextEdit = new QTextEdit(this);
    m_commentTextEdit->setObjectName(QStringLiteral("commentTextEdit"));
    main->addWidget(m_commentTextEdit, 7, 0);

    auto* bottom = new QGridLayout;
    m_deletePersonButton = pushButton(QStringLiteral("deletePersonButton"), QStringLiteral("X  Diese Person löschen"));
    m_neuePersonButton = pushButton(QStringLiteral("neuePersonButton"), QStringLiteral("+ Neue Person erzeugen"));
    m_saveButton2 = pushButton(QStringLiteral("saveButton2"), QStringLiteral("übernehmen"));
    bottom->addWidget(m_deletePersonButton, 0, 0);
    bottom->addWidget(m_neuePersonButton, 0, 1);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    bottom->addWidget(m_saveButton2, 0, 5);
    main->addLayout(bottom, 8, 0);

    // The keyboard goes through the person's data in reading order, then to the chooser and the notes.
    QWidget* previous = nullptr;
    for (const char* name : TabOrder) {
        QWidget* next = findChild<QWidget*>(QLatin1String(name));
        if (previous && next)
            setTabOrder(previous, next);
        previous = next;
    }
}

void Widg_Basisdaten::connectControls()
{
    // Connected once: every refill happens under a QSignalBlocker and reaches no slot.
    connect(m_saveButton, &QPushButton::clicked, this, &Widg_Basisdaten::saveData);
    connect(m_saveButton2, &QPushButton::clicked, this, &Widg_Basisdaten::saveData);
    connect(m_undoButton, &QPushButton::clicked, this, &Widg_Basisdaten::reloadData);
    connect(m_kursBelegenButton, &QPushButton::clicked, this, &Widg_Basisdaten::kursBelegen);
    connect(m_kursVerlassenButton, &QPushButton::clicked, this, &Widg_Basisdaten::kursVerlassen);
    connect(m_kursListWidget, &QListWidget::currentTextChanged, this,
            &Widg_Basisdaten::kursListWidgetSelectionChanged);
    connect(m_kursCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { kursComboSelectionChanged(m_kursCombo->itemText(index)); });
    connect(m_prevButton, &QPushButton::clicked, this, &Widg_Basisdaten::previousPerson);
    connect(m_nextButton, &QPushButton::clicked, this, &Widg_Basisdaten::nextPerson);
    for (QLineEdit* line : qAsConst(m_lines))
        connect(line, &QLineEdit::textEdited, this, qOverload<QString>(&Widg_Basisdaten::textfeldChange));
    for (const char* name : {"nachnameEdit", "vornameEdit"})
        connect(m_lines.value(QLatin1String(name)), &QLineEdit::editingFinished, this, &Widg_Basisdaten::checkName);
    connect(m_geburtstagsEdit, &QDateEdit::dateChanged, this, &Widg_Basisdaten::birthdayChange);
    connect(m_mwCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { textfeldChange(m_mwCombo->itemText(index)); });
    connect(m_statusCheckBox, &QCheckBox::clicked, this, &Widg_Basisdaten::statusChange);
    connect(m_fotoButton, &QPushButton::clicked, this, &Widg_Basisdaten::fotoChange);
    connect(m_commentTextEdit, &QTextEdit::textChanged, this, qOverload<>(&Widg_Basisdaten::textfeldChange));
    // The chooser switches by the entry's id: a titled person and two namesakes are told apart.
    connect(m_nameComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            changePerson(m_nameComboBox->itemData(index).toString());
    });
    connect(m_kursComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { changeKurs(m_kursComboBox->itemText(index)); });
    connect(m_sendMailButton, &QPushButton::clicked, this, &Widg_Basisdaten::dispatchMail);
    connect(m_sendMailParentsButton, &QPushButton::clicked, this, &Widg_Basisdaten::dispatchMail);
    connect(m_neuePersonButton, &QPushButton::clicked, this, &Widg_Basisdaten::newPersonInputRequested);
    connect(m_deletePersonButton, &QPushButton::clicked, this, &Widg_Basisdaten::deletePerson);
}

void Widg_Basisdaten::applyTitle()
{
    const QString name = m_model && m_id != Neu ? m_model->getName(m_id) : QString();
    window()->setWindowTitle(name.isEmpty() ? m_appName + QStringLiteral(" - Kontext")
                                            : m_appName + QStringLiteral(" - Kontext zu ") + name);
}

void Widg_Basisdaten::setMark(bool unsaved)
{
    m_unsavedData = unsaved;
    for (QPushButton* b : {m_saveButton, m_saveButton2, m_undoButton})
        b->setEnabled(unsaved);
}

void Widg_Basisdaten::draw(bool firstTime)
{
    Q_UNUSED(firstTime)
    if (!m_model)
        return;
    // Refilling reaches no slot.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    QList<QObject*> controls{m_nameComboBox, m_kursComboBox, m_kursCombo,       m_mwCombo,
                             m_geburtstagsEdit, m_kursListWidget, m_statusCheckBox, m_commentTextEdit};
    for (QLineEdit* line : qAsConst(m_lines))
        controls.append(line);
    for (QObject* control : qAsConst(controls))
        blockers.push_back(std::make_unique<QSignalBlocker>(control));

    applyStyle();
    m_personEntries.clear();
    m_nameComboBox->clear();
    if (m_kurs.isEmpty())
        m_personEntries = m_model->getAllPersonEntries(true);
    else if (m_kurs == Kurslos)
        m_personEntries = m_model->getPersonEntries(m_model->getPersonsWithoutKurs(), true);
    else
        m_personEntries = m_model->getPersonEntriesOfKurs(m_kurs, true);
    for (const PersonEintrag& entry : qAsConst(m_personEntries))
        m_nameComboBox->addItem(entry.vorname + QLatin1Char(' ') + entry.nachname, entry.id);
    m_nameComboBox->setCurrentIndex(m_nameComboBox->findData(m_id));

    QStringList kurse = m_model->getKurse();
    std::sort(kurse.begin(), kurse.end());
    m_kursCombo->clear();
    m_kursCombo->setEditable(false);
    m_kursCombo->addItems(kurse);
    m_kursCombo->setCurrentIndex(-1);

    QStringList own = m_id == Neu ? QStringList() : m_model->getKurseOfPerson(m_id);
    std::sort(own.begin(), own.end());
    m_kursListWidget->clear();
    m_kursListWidget->addItems(own);
    m_kursComboBox->clear();
    m_kursComboBox->addItem(Alle);
    m_kursComboBox->addItems(own);
    m_kursComboBox->setCurrentIndex(m_kursComboBox->findText(m_kurs, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (m_kurs == Kurslos)
        m_kursComboBox->clear();

    showPhoto();
    const QString id = m_id == Neu ? QString() : m_id;
    for (const auto& field : LineFields) {
        const QString element = QLatin1String(field[1]);
        QString value = id.isEmpty() ? QString() : m_model->getPersonValue(id, element);
        m_lines.value(QLatin1String(field[0]))->setText(value);
    }
    // The surname field edits the bare surname: the title stays where it is.
    const QDate birthday = id.isEmpty() ? QDate() : MySchedModel::stringToDate(m_model->getPersonValue(id, QStringLiteral("Geburtstag")));
    m_geburtstagsEdit->setDate(birthday.isValid() ? birthday : NoDate);
    m_mwCombo->clear();
    m_mwCombo->addItems({QStringLiteral("m"), QStringLiteral("w")});
    const QString gender = id.isEmpty() ? QString() : m_model->getPersonValue(id, QStringLiteral("Geschlecht")).toLower();
    m_mwCombo->setCurrentIndex(gender == QLatin1String("m") ? 0 : 1);
    m_statusCheckBox->setChecked(!id.isEmpty() && m_model->getPersonValue(id, QStringLiteral("Status")) == QLatin1String("aktiv"));
    // Pending notes stay as typed.
    if (!m_changedValues.contains(QStringLiteral("Notizen")))
        m_commentTextEdit->clear();
    if (!id.isEmpty() && !m_changedValues.contains(QStringLiteral("Notizen")))
        m_model->openTextFile(m_commentTextEdit->document(), id + NotesSuffix, false);
    m_commentLabel->setText(QStringLiteral("Notizen:"));
    // What the teacher typed and has not saved stays on screen after a redraw.
    showPendingValues();
}

void Widg_Basisdaten::showPendingValues()
{
    for (const auto& field : LineFields) {
        const QString element = QLatin1String(field[1]);
        if (m_changedValues.contains(element))
            m_lines.value(QLatin1String(field[0]))->setText(m_changedValues.value(element));
    }
    if (m_changedValues.contains(QStringLiteral("Geburtstag"))) {
        const QDate date = MySchedModel::stringToDate(m_changedValues.value(QStringLiteral("Geburtstag")));
        m_geburtstagsEdit->setDate(date.isValid() ? date : NoDate);
    }
    if (m_changedValues.contains(QStringLiteral("Geschlecht")))
        m_mwCombo->setCurrentIndex(m_changedValues.value(QStringLiteral("Geschlecht")) == QLatin1String("m") ? 0 : 1);
    if (m_changedValues.contains(QStringLiteral("Status")))
        m_statusCheckBox->setChecked(m_changedValues.value(QStringLiteral("Status")) == QLatin1String("aktiv"));
    if (m_changedValues.contains(QStringLiteral("[Kursliste]"))) {
        m_kursListWidget->clear();
        m_kursListWidget->addItems(m_pendingKurse);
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
    for (QPushButton* button : {m_prevButton, m_nextButton, m_undoButton, m_fotoButton, m_kursBelegenButton,
                                m_kursVerlassenButton, m_deletePersonButton, m_saveButton, m_saveButton2,
                                m_neuePersonButton, m_sendMailButton, m_sendMailParentsButton})
        setSheet(button, buttonSheet);
    const QString fieldSheet = QStringLiteral("background-color: ") + veryLight +
                               QStringLiteral("; border: 0px solid black; border-bottom: 2px solid ") + dark +
                               QStringLiteral(";");
    for (const auto& field : LineFields)
        setSheet(m_lines.value(QLatin1String(field[0])), fieldSheet);
    setSheet(m_kursListWidget,
             QStringLiteral("background-color: ") + veryLight + QStringLiteral("; border: 0px solid ") +
                 dark + QStringLiteral("; border-bottom: 2px solid ") + dark +
                 QStringLiteral("; alternate-background-color: ") + alternate + QStringLiteral(";"));

    setSheet(m_statusCheckBox,
             QStringLiteral("QCheckBox {color: ") + dark + QStringLiteral("; background: ") + light +
                 QStringLiteral("; margin: 0px; margin-left: 5px; border-width: 0px; padding: 0px;}"
                                "QCheckBox::indicator {width: ") +
                 px(q) + QStringLiteral("; height: ") + px(q) +
                 QStringLiteral(";}QCheckBox::indicator:checked {image: url(") + icons +
                 QStringLiteral("checkbox_c.png);}QCheckBox::indicator:unchecked {image: url(") + icons +
                 QStringLiteral("checkbox_u.png);}"));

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
    setSheet(m_nameComboBox, comboSheet());
    if (QLineEdit* chooserLine = m_nameComboBox->lineEdit())
        setSheet(chooserLine, QStringLiteral("background: ") + dark + QStringLiteral("; color: ") + light +
                                  QStringLiteral(";"));
    setSheet(m_mwCombo, comboSheet());
    setSheet(m_kursComboBox, m_nameComboBox->styleSheet());
    setSheet(m_kursCombo, m_nameComboBox->styleSheet());
    setSheet(m_geburtstagsEdit, QStringLiteral("QDateEdit {border: 3px solid ") + dark +
                                    QStringLiteral("; border-radius: 3px; padding: 1px 1px 1px 3px;}"
                                                   "QDateEdit QAbstractItemView::item {color: ") +
                                    dark + QStringLiteral("; background: ") + light +
                                    QStringLiteral(";}QDateEdit QAbstractItemView::item:hover {color: ") +
                                    light + QStringLiteral("; background: ") + dark +
                                    QStringLiteral(";}QDateEdit {color: ") + light +
                                    QStringLiteral("; background: ") + dark +
                                    QStringLiteral("; height: 15px;}QDateEdit::drop-down {width: ") + px(h) +
                                    QStringLiteral(";}"));

    // The sizes.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_nameComboBox, m_kursComboBox, m_undoButton, m_saveButton, m_saveButton2, m_prevButton,
             m_nextButton, m_geburtstagsEdit, m_kursBelegenButton, m_kursVerlassenButton, m_kursCombo,
             m_deletePersonButton, m_neuePersonButton})
        fixHeight(widget, h);
    fixHeight(m_fotoButton, h);
    limitWidth(m_fotoButton, m_photoWidth, m_photoWidth);
    fixHeight(m_bildLabel, m_photoHeight);
    limitWidth(m_bildLabel, m_photoWidth, m_photoWidth);
    for (QWidget* widget : qAsConst(m_rowWidgets))
        fixHeight(widget, q);
    for (QWidget* widget : {static_cast<QWidget*>(m_lines.value(QStringLiteral("stufeKlasseEdit"))),
                            static_cast<QWidget*>(m_mwCombo)}) {
        fixHeight(widget, q);
        limitWidth(widget, 3 * q, 5 * q);
    }
    for (QWidget* widget : {m_sendMailButton, m_sendMailParentsButton}) {
        fixHeight(widget, q);
        limitWidth(widget, q, q);
    }
    fixHeight(m_kursListWidget, 2 * h);
    fixHeight(m_commentLabel, m_smallLineHeight);
    fixHeight(m_commentTextEdit, 4 * q);
    setSheet(m_commentTextEdit, QStringLiteral("QTextEdit {color: ") + dark +
                                    QStringLiteral("; background-color: ") + veryLight +
                                    QStringLiteral(";}QTextEdit QScrollBar {background: ") + dark +
                                    QStringLiteral("; color: ") + light + QStringLiteral("; width: ") +
                                    px(b) + QStringLiteral(";}"));
}

void Widg_Basisdaten::showPhoto()
{
    m_bildLabel->setMinimumSize(m_photoWidth, m_photoHeight);
    m_bildLabel->setMaximumSize(m_photoWidth, m_photoHeight);
    if (m_id == Neu && !m_changedValues.contains(QStringLiteral("Bildname"))) {
        m_bildLabel->setPixmap(QPixmap());
        return;
    }
    const QString name = m_changedValues.value(QStringLiteral("Bildname"), m_model->getBildname(m_id));
    QPixmap* picture = m_model->getPixmap(name, m_model->getBilderPath(), true, m_photoWidth, m_photoHeight,
                                          Qt::KeepAspectRatio);
    if (!picture || picture->isNull()) {
        const bool female = m_model->getPersonValue(m_id, QStringLiteral("Geschlecht")).toLower() == QLatin1String("w");
        picture = m_model->getPixmap(female ? QStringLiteral("emptyf.png") : QStringLiteral("emptym.png"),
                                     m_model->getIconsPath(), true, m_photoWidth, m_photoHeight, Qt::KeepAspectRatio);
    }
    QPixmap shown = picture && !picture->isNull() ? *picture : QPixmap(10, 10);
    m_bildLabel->setPixmap(shown.scaled(m_bildLabel->maximumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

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

void Widg_Basisdaten::textfeldChange(QString text)
{
    const QString key = fieldOf(sender());
    if (key.isEmpty())
        return;
    setMark(true);
    if (key == QLatin1String("Notizen"))
        text = QStringLiteral("[platzhalter]");
    if (key == QLatin1String("Nachname") || key == QLatin1String("Vorname"))
        m_changedValues.insert(QStringLiteral("Name"), m_lines.value(QStringLiteral("vornameEdit"))->text() +
                                                           QLatin1Char(' ') +
                                                           m_lines.value(QStringLiteral("nachnameEdit"))->text());
    m_changedValues.insert(key, text);
}

void Widg_Basisdaten::birthdayChange(QDate date)
{
    m_changedValues.insert(QStringLiteral("Geburtstag"), date == NoDate ? QString() : MySchedModel::dateToString(date));
    setMark(true);
}

void Widg_Basisdaten::statusChange(bool active)
{
    m_changedValues.insert(QStringLiteral("Status"), active ? QStringLiteral("aktiv") : QStringLiteral("inaktiv"));
    setMark(true);
}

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
    m_model->invalidatePixmap(name, m_model->getBilderPath());
    showPhoto();
}

void Widg_Basisdaten::kursBelegen()
{
    const QString kurs = m_kursCombo->currentText();
    if (kurs.isEmpty() || !m_kursListWidget->findItems(kurs, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return;
    m_kursListWidget->addItem(kurs);
    setMark(true);
    m_changedValues.insert(QStringLiteral("[Kursliste]"), QStringLiteral("!"));
    m_pendingKurse.clear();
    for (int i = 0; i < m_kursListWidget->count(); ++i)
        m_pendingKurse.append(m_kursListWidget->item(i)->text());
}

void Widg_Basisdaten::kursVerlassen()
{
    const QList<QListWidgetItem*> selected = m_kursListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem* item = selected.first();
    const QString text = m_model->getName(m_id) + QStringLiteral(" soll den Kurs '") + item->text() +
                         QStringLiteral("' verlassen.\n\nAlle Daten, die innerhalb dieses Kurses angefallen sind, "
                                        "werden dadurch gelöscht, sobald Sie diese Änderung speichern.\n\n Wollen Sie "
                                        "das wirklich tun?");
    if (MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Löschen von Daten!"), text,
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return;
    delete m_kursListWidget->takeItem(m_kursListWidget->row(item));
    setMark(true);
    m_changedValues.insert(QStringLiteral("[Kursliste]"), QStringLiteral("!"));
    m_pendingKurse.clear();
    for (int i = 0; i < m_kursListWidget->count(); ++i)
        m_pendingKurse.append(m_kursListWidget->item(i)->text());
}

void Widg_Basisdaten::kursListWidgetSelectionChanged(QString kurs)
{
    m_kursCombo->setCurrentIndex(m_kursCombo->findText(kurs, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Widg_Basisdaten::kursComboSelectionChanged(QString kurs)
{
    const QList<QListWidgetItem*> items = m_kursListWidget->findItems(kurs, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!items.isEmpty())
        m_kursListWidget->setCurrentItem(items.first());
}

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
        if (other == m_id || !MyModel::isSimilar(full, otherName, 80, 2, Qt::CaseInsensitive))
            continue;
        MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Ähnlicher Name"),
                              QStringLiteral("Es wurde ein ähnlicher Name gefunden.\n\nBitte stellen Sie sicher, dass ") +
                                  full + QStringLiteral(" und ") + otherName +
                                  QStringLiteral(" nicht dieselbe Person sind."));
    }
}

void Widg_Basisdaten::saveData()
{
    const QString vorname = m_lines.value(QStringLiteral("vornameEdit"))->text();
    const QString nachname = m_lines.value(QStringLiteral("nachnameEdit"))->text();
    if (vorname.isEmpty() || nachname.isEmpty()) {
        MyMessageBox::message(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Daten unvollständig"),
                              QStringLiteral("Bitte geben Sie Vor- und Nachnamen der Person ein!"));
        return;
    }
    if (m_kursListWidget->count() == 0) {
        MyMessageBox::message(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Daten unvollständig"),
                              QStringLiteral("Bitte belegen Sie mindestens einen Kurs."));
        return;
    }
    QHash<QString, QString> values = m_changedValues;
    if (m_id == Neu) {
        const QString id = m_model->createPerson(nachname, vorname);
        if (id.isEmpty())
            return;
        m_id = id;
        m_model->setMetaKursValue(m_kurs, QStringLiteral("ID"), m_id, false);
        if (values.value(QStringLiteral("Bildname")).isEmpty()) {
            if (values.value(QStringLiteral("Geschlecht")).isEmpty())
                values.insert(QStringLiteral("Geschlecht"), QStringLiteral("w"));
            values.insert(QStringLiteral("Bildname"), values.value(QStringLiteral("Geschlecht")).toLower() == QLatin1String("m")
                                                          ? QStringLiteral("emptym.png")
                                                          : QStringLiteral("emptyf.png"));
        }
        values.insert(QStringLiteral("[Kursliste]"), QStringLiteral("!"));
    }
    // A notes text that could not be written stays in the panel, pending and marked.
    bool notesFailed = false;
    if (!values.value(QStringLiteral("Notizen")).isEmpty() &&
        !m_model->saveTextFile(m_commentTextEdit->document(), m_id + NotesSuffix, false)) {
        MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Fehler beim Speichern"),
                              QStringLiteral("Beim Abspeichern der Notizen ist ein Fehler aufgetreten!"));
        notesFailed = true;
    }
    if (!values.take(QStringLiteral("[Kursliste]")).isEmpty()) {
        QStringList have = m_model->getKurseOfPerson(m_id);
        std::sort(have.begin(), have.end());
        QStringList neu;
        for (int i = 0; i < m_kursListWidget->count(); ++i) {
            const QString title = m_kursListWidget->item(i)->text();
            if (have.contains(title))
                have.removeOne(title);
            else
                neu.append(title);
        }
        for (const QString& title : qAsConst(neu))
            m_model->setMetaKursValue(title, QStringLiteral("ID"), m_id, false);
        for (const QString& title : qAsConst(have))
            m_model->verlasseKurs(m_id, title);
    }
    // The names go in bare, with the display name made from them; the title is never doubled.
    const bool nameChanged = values.contains(QStringLiteral("Nachname")) || values.contains(QStringLiteral("Vorname"));
    if (nameChanged)
        m_model->setPersonNames(m_id, vorname, nachname);
    values.remove(QStringLiteral("Nachname"));
    values.remove(QStringLiteral("Vorname"));
    values.remove(QStringLiteral("Name"));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        m_model->setPersonValue(m_id, it.key(), it.value());
    m_changedValues.clear();
    m_pendingKurse.clear();
    if (notesFailed)
        m_changedValues.insert(QStringLiteral("Notizen"), QStringLiteral("[platzhalter]"));
    setMark(notesFailed);
    {
        const QSignalBlocker blocker(m_nameComboBox);
        draw(false);
    }
    applyTitle();
    emit showKursPlease();
}

void Widg_Basisdaten::reloadData()
{
    m_changedValues.clear();
    m_pendingKurse.clear();
    draw(false);
    setMark(false);
}

void Widg_Basisdaten::changePerson(QString id, bool emitSignal)
{
    if (m_unsavedData &&
        MyMessageBox::warning(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Sicher?"),
                              QStringLiteral("Es befinden sich noch nicht übernommene Daten in diesem Fenster. \n\n "
                                             "Wollen Sie diese wirklich verwerfen?"),
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes) {
        const QSignalBlocker blocker(m_nameComboBox);
        m_nameComboBox->setCurrentIndex(m_nameComboBox->findData(m_id));
        return;
    }
    setMark(false);
    if (id != Neu) {
        if (m_nameComboBox->findData(id) < 0 || m_model->findPerson(id).isNull())
            return;
    }
    m_id = id;
    if (emitSignal) {
        applyTitle();
        emit idChanged(m_id);
    }
    reloadData();
}

void Widg_Basisdaten::newPersonInputRequested()
{
    changePerson(Neu, true);
}

void Widg_Basisdaten::previousPerson()
{
    const int index = m_nameComboBox->currentIndex();
    if (index > 0)
        m_nameComboBox->setCurrentIndex(index - 1);
}

void Widg_Basisdaten::nextPerson()
{
    const int index = m_nameComboBox->currentIndex();
    if (index + 1 < m_nameComboBox->count())
        m_nameComboBox->setCurrentIndex(index + 1);
}

void Widg_Basisdaten::changeKurs(QString name)
{
    if (m_kursComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return;
    m_kurs = name == Alle ? QString() : name;
    draw(false);
}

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
    m_id = Neu;
    reloadData();
}

void Widg_Basisdaten::neuerVorfall()
{
    emit vorfallNeuErstellen(m_id, m_appName, m_kurs, false);
}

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
    DesktopLauncher::open(mailUrl(to, title, body), this, [this](bool taken) {
        if (!taken)
            MyMessageBox::message(m_model, m_prefs, m_owner, nullptr, QStringLiteral("Email nicht geöffnet"),
                                  QStringLiteral("Die Email konnte nicht an das Email-Programm übergeben "
                                                 "werden."));
    });
}

void Widg_Basisdaten::closeEvent(QCloseEvent* event)
{
    emit showKursPlease();
    ContextWidget::closeEvent(event);
}
