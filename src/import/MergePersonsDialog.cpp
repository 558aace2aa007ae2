#include "import/MergePersonsDialog.h"

#include "import/ImportModel.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyMessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

MergePersonsDialog::MergePersonsDialog(int row, const QString& kurs, MyModel* model, MyRoomModel* roomModel,
                                       MySchedModel* schedModel, MyPrefModel* prefModel, ImportModel* importModel,
                                       QObject* sizeAnchor, QWidget* parent)
    : QDialog(parent), sizeAnchor(sizeAnchor), model(model), roomModel(roomModel), schedModel(schedModel),
      prefModel(prefModel), importModel(importModel), kurs(kurs), row(row)
{
    buildForm();
    look = ImportLook::values(sizeAnchor);
    barWidth = look.h - look.h / 6;
    photoHeight = look.h + 3 * look.s;
    photoWidth = int(0.75 * photoHeight);
    setFont(look.textFont);
    styleThis();

    findCandidates();
    fillPersonSide();
    setImportSideEnabled(false);
    kurseAListWidget->setEnabled(false);
    funktionALineEdit->setEnabled(false);
    funktionBLineEdit->setEnabled(false);
    funktionCopyButton->setEnabled(false);
    funktionDelButton->setEnabled(false);
    saveNewPersonButton->setEnabled(false);
    fillImportSide();
    connectButtons();
    aktivACheckBox->hide();
    updateSaveButtons();
}

MergePersonsDialog::~MergePersonsDialog() = default;

void MergePersonsDialog::buildForm()
{
    setObjectName(QStringLiteral("MergePersonsDialog"));
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout"));
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* grid = new QGridLayout(scrollAreaWidgetContents);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    scrollArea->setWidget(scrollAreaWidgetContents);
    outer->addWidget(scrollArea, 0, 0);

    QWidget* const parent = scrollAreaWidgetContents;
    const auto label = [parent](const char* name, const QString& text) {
        auto* created = new QLabel(text, parent);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    const auto edit = [parent](const char* name) {
        auto* created = new QLineEdit(parent);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    const auto button = [parent](const char* name, const QString& text, int maxWidth) {
        auto* created = new QPushButton(text, parent);
        created->setObjectName(QLatin1String(name));
        if (maxWidth > 0)
            created->setMaximumWidth(maxWidth);
        return created;
    };
    const auto combo = [parent](const char* name) {
        auto* created = new QComboBox(parent);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    const auto date = [parent](const char* name) {
        auto* created = new MyDateEdit(parent);
        created->setObjectName(QLatin1String(name));
        created->setMinimumDate(emptyDate());
        created->setSpecialValueText(QStringLiteral(" "));
        created->setDate(emptyDate());
        return created;
    };
    int lineNumber = 0;
    const auto line = [parent, &lineNumber](bool vertical) {
        auto* created = new QFrame(parent);
        created->setObjectName(lineNumber == 0 ? QStringLiteral("line")
                                               : QStringLiteral("line_") + QString::number(lineNumber + 1));
        ++lineNumber;
        created->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
        created->setFrameShadow(QFrame::Sunken);
        return created;
    };

    vorhandenLabel = label("vorhandenLabel", QStringLiteral("Vorhandene Daten"));
    personComboBox = combo("personComboBox");
    allesCopyButton = button("allesCopyButton", QStringLiteral("<-"), 40);
    allesDelButton = button("allesDelButton", QStringLiteral("x"), 40);
    importLabel = label("importLabel", QStringLiteral("Import-Daten"));
    helpPushButton = button("helpPushButton", QStringLiteral("?"), 0);
    grid->addWidget(vorhandenLabel, 0, 0);
    grid->addWidget(personComboBox, 0, 1, 1, 3);
    grid->addWidget(line(true), 0, 4);
    grid->addWidget(allesCopyButton, 0, 5);
    grid->addWidget(allesDelButton, 0, 6);
    grid->addWidget(line(true), 0, 7);
    grid->addWidget(importLabel, 0, 8);
    grid->addWidget(helpPushButton, 0, 11);
    grid->addWidget(line(false), 1, 0, 1, 12);

    bildALabel = label("bildALabel", QString());
    bildBLabel = label("bildBLabel", QString());
    bildBLabel->setFixedSize(80, 80);
    grid->addWidget(bildALabel, 2, 0, 3, 1);
    grid->addWidget(bildBLabel, 2, 8, 3, 1);

    // One field row: its two labels and the pair of buttons between the sides ("<-" copies to the
    // left, "x" restores the left); rows 2 to 6 stand one column further in than the lower ones.
    const auto pairRow = [&](int r, bool upper, const QString& text, const QString& labelName,
                             const QString& buttonName, QLabel*& a, QLabel*& b, QPushButton*& copy,
                             QPushButton*& del) {
        a = label((labelName + QStringLiteral("ALabel")).toLatin1().constData(), text);
        b = label((labelName + QStringLiteral("BLabel")).toLatin1().constData(), text);
        copy = button((buttonName + QStringLiteral("CopyButton")).toLatin1().constData(), QStringLiteral("<-"), 35);
        del = button((buttonName + QStringLiteral("DelButton")).toLatin1().constData(), QStringLiteral("x"), 35);
        grid->addWidget(a, r, upper ? 1 : 0);
        grid->addWidget(b, r, upper ? 9 : 8);
        grid->addWidget(copy, r, 5);
        grid->addWidget(del, r, 6);
    };
    // A row of one text field on each side.
    const auto textRow = [&](int r, bool upper, const QString& text, const QString& labelName,
                             const QString& fieldName, const QString& buttonName, QLabel*& la, QLabel*& lb,
                             QLineEdit*& a, QLineEdit*& b, QPushButton*& copy, QPushButton*& del) {
        pairRow(r, upper, text, labelName, buttonName, la, lb, copy, del);
        a = edit((fieldName + QStringLiteral("ALineEdit")).toLatin1().constData());
        b = edit((fieldName + QStringLiteral("BLineEdit")).toLatin1().constData());
        grid->addWidget(a, r, upper ? 2 : 1, 1, upper ? 2 : 3);
        grid->addWidget(b, r, upper ? 10 : 9, 1, upper ? 2 : 3);
    };
    textRow(2, true, QStringLiteral("Nachn."), QStringLiteral("nachn"), QStringLiteral("nachn"),
            QStringLiteral("nachn"), nachnALabel, nachnBLabel, nachnALineEdit, nachnBLineEdit, nachnCopyButton,
            nachnDelButton);
    textRow(3, true, QStringLiteral("Vorn."), QStringLiteral("vorn"), QStringLiteral("vorn"), QStringLiteral("vorn"),
            vornALabel, vornBLabel, vornALineEdit, vornBLineEdit, vornCopyButton, vornDelButton);

    pairRow(4, true, QStringLiteral("Kl./Geb."), QStringLiteral("klGeb"), QStringLiteral("klGeb"), klGebALabel,
            klGebBLabel, klGebCopyButton, klGebDelButton);
    klasseALineEdit = edit("klasseALineEdit");
    klasseBLineEdit = edit("klasseBLineEdit");
    geburtstagADateEdit = date("geburtstagADateEdit");
    geburtstagBDateEdit = date("geburtstagBDateEdit");
    grid->addWidget(klasseALineEdit, 4, 2);
    grid->addWidget(geburtstagADateEdit, 4, 3);
    grid->addWidget(klasseBLineEdit, 4, 10);
    grid->addWidget(geburtstagBDateEdit, 4, 11);

    pairRow(5, true, QStringLiteral("m/w"), QStringLiteral("mw"), QStringLiteral("mw"), mwALabel, mwBLabel,
            mwCopyButton, mwDelButton);
    mwAComboBox = combo("mwAComboBox");
    mwBComboBox = combo("mwBComboBox");
    aktivACheckBox = new QCheckBox(QStringLiteral("aktiv"), parent);
    aktivACheckBox->setObjectName(QStringLiteral("aktivACheckBox"));
    grid->addWidget(mwAComboBox, 5, 2);
    grid->addWidget(aktivACheckBox, 5, 3);
    grid->addWidget(mwBComboBox, 5, 10);

    textRow(6, true, QStringLiteral("Funkt."), QStringLiteral("funkt"), QStringLiteral("funktion"),
            QStringLiteral("funktion"), funktALabel, funktBLabel, funktionALineEdit, funktionBLineEdit,
            funktionCopyButton, funktionDelButton);
    textRow(7, false, QStringLiteral("Email"), QStringLiteral("email"), QStringLiteral("email"),
            QStringLiteral("email"), emailALabel, emailBLabel, emailALineEdit, emailBLineEdit, emailCopyButton,
            emailDelButton);
    textRow(8, false, QStringLiteral("Tel."), QStringLiteral("tel"), QStringLiteral("tel"), QStringLiteral("tel"),
            telALabel, telBLabel, telALineEdit, telBLineEdit, telCopyButton, telDelButton);
    textRow(9, false, QStringLiteral("Tel.2"), QStringLiteral("tel2"), QStringLiteral("tel2"), QStringLiteral("tel2"),
            tel2ALabel, tel2BLabel, tel2ALineEdit, tel2BLineEdit, tel2CopyButton, tel2DelButton);
    grid->addWidget(line(false), 10, 0, 1, 4);
    grid->addWidget(line(false), 10, 5, 1, 2);
    grid->addWidget(line(false), 10, 8, 1, 4);
    textRow(11, false, QStringLiteral("Eltern"), QStringLiteral("eltern"), QStringLiteral("eltern"),
            QStringLiteral("eltern"), elternALabel, elternBLabel, elternALineEdit, elternBLineEdit, elternCopyButton,
            elternDelButton);
    textRow(12, false, QStringLiteral("Adr."), QStringLiteral("adr"), QStringLiteral("adresse"),
            QStringLiteral("adresse"), adrALabel, adrBLabel, adresseALineEdit, adresseBLineEdit, adresseCopyButton,
            adresseDelButton);
    // The address buttons stand for the address, postcode and town.
    grid->removeWidget(adresseCopyButton);
    grid->removeWidget(adresseDelButton);
    grid->addWidget(adresseCopyButton, 12, 5, 2, 1);
    grid->addWidget(adresseDelButton, 12, 6, 2, 1);
    plzALineEdit = edit("plzALineEdit");
    plzBLineEdit = edit("plzBLineEdit");
    stadtALineEdit = edit("stadtALineEdit");
    stadtBLineEdit = edit("stadtBLineEdit");
    grid->addWidget(plzALineEdit, 13, 1);
    grid->addWidget(stadtALineEdit, 13, 2, 1, 2);
    grid->addWidget(plzBLineEdit, 13, 9);
    grid->addWidget(stadtBLineEdit, 13, 10, 1, 2);
    textRow(14, false, QStringLiteral("Email"), QStringLiteral("email2"), QStringLiteral("email2"),
            QStringLiteral("email2"), email2ALabel, email2BLabel, email2ALineEdit, email2BLineEdit,
            email2CopyButton, email2DelButton);

    kurseLabel = label("kurseLabel", QStringLiteral("Kurse"));
    kurseAListWidget = new QListWidget(parent);
    kurseAListWidget->setObjectName(QStringLiteral("kurseAListWidget"));
    switchModeButton = button("switchModeButton", QStringLiteral("-> Person neu\nanlegen"), 100);
    saveMergedButton = button("saveMergedButton", QStringLiteral("Übernehmen && Schließen"), 0);
    saveNewPersonButton = button("saveNewPersonButton", QStringLiteral("Übernehmen && Schließen"), 0);
    grid->addWidget(kurseLabel, 15, 0);
    grid->addWidget(kurseAListWidget, 15, 1, 1, 3);
    grid->addWidget(switchModeButton, 15, 5, 2, 2);
    grid->addWidget(saveMergedButton, 16, 2, 1, 2);
    grid->addWidget(saveNewPersonButton, 16, 9, 1, 3);
    grid->addWidget(line(true), 2, 4, 15, 1);
    grid->addWidget(line(true), 2, 7, 15, 1);
}

void MergePersonsDialog::setDate(MyDateEdit* edit, const QDate& date)
{
    edit->setDate(date.isValid() && date > emptyDate() ? date : emptyDate());
}

QString MergePersonsDialog::dateText(const MyDateEdit* edit)
{
    // A field that shows no date writes none: no invented birthday.
    return edit->date() == emptyDate() ? QString()
                                       : MySchedModel::formatDate(edit->date(), QStringLiteral("dd.MM.yyyy"));
}

void MergePersonsDialog::findCandidates()
{
    candidates.clear();
    personId.clear();
    personName.clear();
    importName = importModel->text(row, ImportModel::ColVorname) + QLatin1Char(' ') +
                 importModel->text(row, ImportModel::ColNachname);
    for (const QString& id : model->getAllPersonIds()) {
        const QString name = model->getName(id);
        if (MyModel::isSimilar(name, importName, 80.0, 2, Qt::CaseInsensitive))
            candidates.append({id, name, name});
    }
    // By name, character by character; namesakes in document order, each labelled apart.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.name < b.name; });
    for (int i = 0; i < candidates.size(); ++i) {
        const bool namesake = (i > 0 && candidates.at(i - 1).name == candidates.at(i).name) ||
                              (i + 1 < candidates.size() && candidates.at(i + 1).name == candidates.at(i).name);
        if (!namesake)
            continue;
        Candidate& c = candidates[i];
        const QString klasse = model->getPersonValue(c.id, QStringLiteral("Klasse"));
        c.label = c.name + QStringLiteral(" (") + (klasse.isEmpty() ? QString() : klasse + QStringLiteral(", ")) +
                  QStringLiteral("Nr. ") + c.id + QLatin1Char(')');
    }
    // The row's own match comes first when the import table knows it.
    const QString matched = importModel->personId(row);
    int chosen = candidates.isEmpty() ? -1 : 0;
    for (int i = 0; i < candidates.size(); ++i)
        if (candidates.at(i).id == matched)
            chosen = i;
    if (chosen >= 0) {
        personId = candidates.at(chosen).id;
        personName = candidates.at(chosen).name;
    }
}

QString MergePersonsDialog::personValue(const char* key) const
{
    return model->getPersonValue(personId, QLatin1String(key));
}

void MergePersonsDialog::fillPersonSide()
{
    {
        const QSignalBlocker blocker(personComboBox);
        personComboBox->clear();
        for (const Candidate& c : candidates)
            personComboBox->addItem(c.label, c.id);
        personComboBox->setCurrentIndex(personComboBox->findData(personId));
    }
    nachnALineEdit->setText(model->getNachname(personId));
    vornALineEdit->setText(model->getVorname(personId));
    klasseALineEdit->setText(personValue("Klasse"));
    setDate(geburtstagADateEdit, MySchedModel::stringToDate(personValue("Geburtstag")));
    restoreMw();
    funktionALineEdit->setText(personValue("Funktion"));
    emailALineEdit->setText(personValue("Email"));
    telALineEdit->setText(personValue("Telefon"));
    tel2ALineEdit->setText(personValue("Telefon2"));
    elternALineEdit->setText(personValue("Eltern"));
    adresseALineEdit->setText(personValue("Adresse"));
    plzALineEdit->setText(personValue("PLZ"));
    stadtALineEdit->setText(personValue("Stadt"));
    email2ALineEdit->setText(personValue("EmailEltern"));
    kurseAListWidget->clear();
    if (!personId.isEmpty())
        kurseAListWidget->addItems(model->getKurseOfPerson(personId));

    bildALabel->setFixedSize(photoWidth, photoHeight);
    QPixmap* picture = personId.isEmpty() ? nullptr
                                          : model->getPixmap(model->getBildname(personId),
                                                             model->getDataPath(false) + QStringLiteral("bilder/"),
                                                             true, photoWidth, photoHeight, Qt::KeepAspectRatio);
    if (!picture || picture->isNull()) {
        const QString placeholder = personValue("Geschlecht").toLower() == QLatin1String("w")
                                        ? QStringLiteral("emptyf.png")
                                        : QStringLiteral("emptym.png");
        picture = model->getPixmap(placeholder, model->getIconsPath(), true, photoWidth, photoHeight,
                                   Qt::KeepAspectRatio);
    }
    const QPixmap shown = picture && !picture->isNull() ? *picture : QPixmap(10, 10);
    bildALabel->setPixmap(shown.scaled(bildALabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MergePersonsDialog::fillImportSide()
{
    const auto col = [this](int column) { return importModel->text(row, column); };
    nachnBLineEdit->setText(col(ImportModel::ColNachname));
    vornBLineEdit->setText(col(ImportModel::ColVorname));
    klasseBLineEdit->setText(col(ImportModel::ColKlasse));
    setDate(geburtstagBDateEdit, QDate::fromString(col(ImportModel::ColGeburtstag), QStringLiteral("dd.MM.yyyy")));
    if (mwBComboBox->count() == 0)
        mwBComboBox->addItems({QStringLiteral("m"), QStringLiteral("w")});
    // The export may write the gender in capitals.
    mwBComboBox->setCurrentIndex(mwBComboBox->findText(col(ImportModel::ColGeschlecht).toLower()));
    funktionBLineEdit->clear();
    emailBLineEdit->setText(col(ImportModel::ColEmail));
    telBLineEdit->setText(col(ImportModel::ColTelefon));
    tel2BLineEdit->setText(col(ImportModel::ColTelefon2));
    elternBLineEdit->setText(col(ImportModel::ColEltern));
    adresseBLineEdit->setText(col(ImportModel::ColAdresse));
    plzBLineEdit->setText(col(ImportModel::ColPLZ));
    stadtBLineEdit->setText(col(ImportModel::ColStadt));
    email2BLineEdit->setText(col(ImportModel::ColEmailEltern));
}

void MergePersonsDialog::personChosen(int index)
{
    if (index < 0 || index >= candidates.size())
        return;
    personId = personComboBox->itemData(index).toString();
    for (const Candidate& c : candidates)
        if (c.id == personId)
            personName = c.name;
    fillPersonSide();
}

bool MergePersonsDialog::isMergeMode() const
{
    return nachnALineEdit->isEnabled();
}

void MergePersonsDialog::updateSaveButtons()
{
    // Without a person to update, the left side cannot be taken over.
    saveMergedButton->setEnabled(isMergeMode() && !personId.isEmpty());
    saveNewPersonButton->setEnabled(!isMergeMode());
}

void MergePersonsDialog::setPersonSideEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             personComboBox, aktivACheckBox, nachnALineEdit, vornALineEdit, klasseALineEdit, geburtstagADateEdit,
             mwAComboBox, emailALineEdit, telALineEdit, tel2ALineEdit, elternALineEdit, adresseALineEdit,
             plzALineEdit, stadtALineEdit, email2ALineEdit})
        w->setEnabled(enabled);
}

void MergePersonsDialog::setImportSideEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             nachnBLineEdit, vornBLineEdit, klasseBLineEdit, geburtstagBDateEdit, mwBComboBox, emailBLineEdit,
             telBLineEdit, tel2BLineEdit, elternBLineEdit, adresseBLineEdit, plzBLineEdit, stadtBLineEdit,
             email2BLineEdit})
        w->setEnabled(enabled);
}

void MergePersonsDialog::setTransferButtonsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             nachnCopyButton, nachnDelButton, vornCopyButton, vornDelButton, klGebCopyButton, klGebDelButton,
             mwCopyButton, mwDelButton, emailCopyButton, emailDelButton, telCopyButton, telDelButton,
             tel2CopyButton, tel2DelButton, elternCopyButton, elternDelButton, adresseCopyButton,
             adresseDelButton, email2CopyButton, email2DelButton, allesCopyButton, allesDelButton})
        w->setEnabled(enabled);
}

void MergePersonsDialog::connectButtons()
{
    const auto hook = [this](QPushButton* b, void (MergePersonsDialog::*slot)()) {
        connect(b, &QPushButton::clicked, this, slot, Qt::UniqueConnection);
    };
    hook(allesCopyButton, &MergePersonsDialog::copyALL);
    hook(allesDelButton, &MergePersonsDialog::restoreALL);
    hook(nachnCopyButton, &MergePersonsDialog::copyNachname);
    hook(nachnDelButton, &MergePersonsDialog::restoreNachname);
    hook(vornCopyButton, &MergePersonsDialog::copyVorname);
    hook(vornDelButton, &MergePersonsDialog::restoreVorname);
    hook(klGebCopyButton, &MergePersonsDialog::copyKlasseGeb);
    hook(klGebDelButton, &MergePersonsDialog::restoreKlasseGeb);
    hook(mwCopyButton, &MergePersonsDialog::copyMw);
    hook(mwDelButton, &MergePersonsDialog::restoreMw);
    hook(emailCopyButton, &MergePersonsDialog::copyEmail);
    hook(emailDelButton, &MergePersonsDialog::restoreEmail);
    hook(telCopyButton, &MergePersonsDialog::copyTel);
    hook(telDelButton, &MergePersonsDialog::restoreTel);
    hook(tel2CopyButton, &MergePersonsDialog::copyTel2);
    hook(tel2DelButton, &MergePersonsDialog::restoreTel2);
    hook(elternCopyButton, &MergePersonsDialog::copyEltern);
    hook(elternDelButton, &MergePersonsDialog::restoreEltern);
    hook(adresseCopyButton, &MergePersonsDialog::copyAdresse);
    hook(adresseDelButton, &MergePersonsDialog::restoreAdresse);
    hook(email2CopyButton, &MergePersonsDialog::copyEmail2);
    hook(email2DelButton, &MergePersonsDialog::restoreEmail2);
    hook(saveMergedButton, &MergePersonsDialog::uebernehmeA);
    hook(saveNewPersonButton, &MergePersonsDialog::uebernehmeB);
    hook(switchModeButton, &MergePersonsDialog::toggleMode);
    hook(helpPushButton, &MergePersonsDialog::helpWasClicked);
    connect(personComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MergePersonsDialog::personChosen, Qt::UniqueConnection);
}

void MergePersonsDialog::copyALL()
{
    copyNachname();
    copyVorname();
    copyKlasseGeb();
    copyMw();
    copyEmail();
    copyTel();
    copyTel2();
    copyEltern();
    copyAdresse();
    copyEmail2();
}

void MergePersonsDialog::copyNachname() { nachnALineEdit->setText(nachnBLineEdit->text()); }
void MergePersonsDialog::copyVorname() { vornALineEdit->setText(vornBLineEdit->text()); }
void MergePersonsDialog::copyKlasseGeb()
{
    klasseALineEdit->setText(klasseBLineEdit->text());
    geburtstagADateEdit->setDate(geburtstagBDateEdit->date());
}
void MergePersonsDialog::copyMw() { mwAComboBox->setCurrentIndex(mwBComboBox->currentIndex()); }
void MergePersonsDialog::copyEmail() { emailALineEdit->setText(emailBLineEdit->text()); }
void MergePersonsDialog::copyTel() { telALineEdit->setText(telBLineEdit->text()); }
void MergePersonsDialog::copyTel2() { tel2ALineEdit->setText(tel2BLineEdit->text()); }
void MergePersonsDialog::copyEltern() { elternALineEdit->setText(elternBLineEdit->text()); }
void MergePersonsDialog::copyAdresse()
{
    adresseALineEdit->setText(adresseBLineEdit->text());
    plzALineEdit->setText(plzBLineEdit->text());
    stadtALineEdit->setText(stadtBLineEdit->text());
}
void MergePersonsDialog::copyEmail2() { email2ALineEdit->setText(email2BLineEdit->text()); }

void MergePersonsDialog::restoreALL()
{
    restoreNachname();
    restoreVorname();
    restoreKlasseGeb();
    restoreMw();
    restoreEmail();
    restoreTel();
    restoreTel2();
    restoreEltern();
    restoreAdresse();
    restoreEmail2();
}

void MergePersonsDialog::restoreText(QLineEdit* edit, const char* key)
{
    edit->setText(personValue(key));
}

void MergePersonsDialog::restoreNachname() { nachnALineEdit->setText(model->getNachname(personId)); }
void MergePersonsDialog::restoreVorname() { vornALineEdit->setText(model->getVorname(personId)); }
void MergePersonsDialog::restoreKlasseGeb()
{
    restoreText(klasseALineEdit, "Klasse");
    setDate(geburtstagADateEdit, MySchedModel::stringToDate(personValue("Geburtstag")));
}
void MergePersonsDialog::restoreMw()
{
    if (mwAComboBox->count() == 0)
        mwAComboBox->addItems({QStringLiteral("m"), QStringLiteral("w")});
    mwAComboBox->setCurrentIndex(mwAComboBox->findText(personValue("Geschlecht").toLower()));
    aktivACheckBox->setChecked(personValue("Status") == QLatin1String("aktiv"));
}
void MergePersonsDialog::restoreEmail() { restoreText(emailALineEdit, "Email"); }
void MergePersonsDialog::restoreTel() { restoreText(telALineEdit, "Telefon"); }
void MergePersonsDialog::restoreTel2() { restoreText(tel2ALineEdit, "Telefon2"); }
void MergePersonsDialog::restoreEltern() { restoreText(elternALineEdit, "Eltern"); }
void MergePersonsDialog::restoreAdresse()
{
    restoreText(adresseALineEdit, "Adresse");
    restoreText(plzALineEdit, "PLZ");
    restoreText(stadtALineEdit, "Stadt");
}
void MergePersonsDialog::restoreEmail2() { restoreText(email2ALineEdit, "EmailEltern"); }

void MergePersonsDialog::askAboutKlasse(const QString& klasse, const QString& vorname, const QString& nachname)
{
    const QString imported = importModel->text(row, ImportModel::ColKlasse);
    if (klasse == imported)
        return;
    const int answer = MyMessageBox::warning(
        model, prefModel, sizeAnchor, nullptr, QStringLiteral("Änderung der Klasse"),
        QStringLiteral("Beim Import von ") + vorname + QLatin1Char(' ') + nachname +
            QStringLiteral(" wurde die Klasse von '") + imported + QStringLiteral("'' auf '") + klasse +
            QStringLiteral("' geändert\n\nIn der Auswahl des Importfensters (nach Klasse gefiltert) wird die Person "
                           "daher evtl. nicht mehr angezeigt.\n\nSoll die Klasse wieder auf ") +
            imported + QStringLiteral(" gesetzt werden?"),
        QMessageBox::Yes, QMessageBox::No);
    if (answer == QMessageBox::No)
        importModel->setData(importModel->index(row, ImportModel::ColKlasse), klasse);
}

void MergePersonsDialog::writeSide(const QString& nachname, QLineEdit* vorname, QComboBox* mw, QLineEdit* klasse,
                                   MyDateEdit* geburtstag, QLineEdit* email, QLineEdit* tel, QLineEdit* eltern,
                                   QLineEdit* email2, QLineEdit* stadt, QLineEdit* plz, QLineEdit* adresse,
                                   QLineEdit* tel2)
{
    const auto put = [this](int column, const QString& text) {
        importModel->setData(importModel->index(row, column), text);
    };
    put(ImportModel::ColNachname, nachname);
    put(ImportModel::ColVorname, vorname->text());
    put(ImportModel::ColGeschlecht, mw->currentIndex() < 0 ? QString() : mw->currentText());
    askAboutKlasse(klasse->text(), vorname->text(), nachname);
    put(ImportModel::ColEmail, email->text());
    put(ImportModel::ColTelefon, tel->text());
    put(ImportModel::ColGeburtstag, dateText(geburtstag));
    put(ImportModel::ColEltern, eltern->text());
    put(ImportModel::ColEmailEltern, email2->text());
    put(ImportModel::ColStadt, stadt->text());
    put(ImportModel::ColPLZ, plz->text());
    put(ImportModel::ColAdresse, adresse->text());
    put(ImportModel::ColTelefon2, tel2->text());
}

void MergePersonsDialog::uebernehmeA()
{
    if (personId.isEmpty())
        return;
    // The surname is shown with the person's title; the title stays in its own field.
    const QString nachname = model->nachnameFromDisplay(personId, nachnALineEdit->text());
    writeSide(nachname, vornALineEdit, mwAComboBox, klasseALineEdit, geburtstagADateEdit, emailALineEdit,
              telALineEdit, elternALineEdit, email2ALineEdit, stadtALineEdit, plzALineEdit, adresseALineEdit,
              tel2ALineEdit);
    importModel->markResolved(row, ImportModel::UpdateId);
    importModel->setPersonId(row, personId);
    emit dataChanged();
    close();
}

void MergePersonsDialog::uebernehmeB()
{
    const QString name = vornBLineEdit->text() + QLatin1Char(' ') + nachnBLineEdit->text();
    if (model->getPersonNameList(false, true, QStringLiteral(", "), QString()).contains(name)) {
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Speichern nicht möglich"),
                              QStringLiteral("Der Name ") + name +
                                  QStringLiteral(" ist schon vergeben.\n\nBitte wählen Sie einen anderen!"));
        return;
    }
    writeSide(nachnBLineEdit->text(), vornBLineEdit, mwBComboBox, klasseBLineEdit, geburtstagBDateEdit,
              emailBLineEdit, telBLineEdit, elternBLineEdit, email2BLineEdit, stadtBLineEdit, plzBLineEdit,
              adresseBLineEdit, tel2BLineEdit);
    importModel->markResolved(row, ImportModel::Checked);
    emit dataChanged();
    close();
}

void MergePersonsDialog::toggleMode()
{
    if (isMergeMode()) {
        restoreALL();
        setPersonSideEnabled(false);
        setImportSideEnabled(true);
        setTransferButtonsEnabled(false);
        switchModeButton->setText(QStringLiteral("-> Daten zusam-\nmenführen"));
    } else {
        fillImportSide();
        setPersonSideEnabled(true);
        setImportSideEnabled(false);
        setTransferButtonsEnabled(true);
        switchModeButton->setText(QStringLiteral("-> Person neu\nanlegen"));
    }
    updateSaveButtons();
}

void MergePersonsDialog::helpWasClicked()
{
    MyMessageBox::information(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Hilfe zum Merge-Dialog"),
                              QStringLiteral("Die Daten der linken Seite entsprechen denen einer bereits in der "
                                             "Datenbank *vorhandenen* Person, rechts sehen Sie Daten, die aus der "
                                             "Importdatei stammen.\n\n"));
}

void MergePersonsDialog::closeEvent(QCloseEvent* event)
{
    emit isBeingClosed();
    QDialog::closeEvent(event);
}

void MergePersonsDialog::styleThis()
{
    const MyModel& m = *model;
    const int h = look.h;
    const int s = look.s;
    setStyleSheet(ImportLook::w1(m));
    scrollAreaWidgetContents->setStyleSheet(ImportLook::a1(m));
    funktALabel->hide();
    funktBLabel->hide();
    bildALabel->setStyleSheet(ImportLook::l4(m));
    bildBLabel->setStyleSheet(bildALabel->styleSheet());
    scrollArea->setStyleSheet(m.getScrollAreaStyleSheet(sizeAnchor, barWidth));
    ImportLook::setBarSheets(m, sizeAnchor, scrollArea);
    for (QPushButton* b : {allesCopyButton, allesDelButton, nachnCopyButton, nachnDelButton, vornCopyButton,
                           vornDelButton, klGebCopyButton, klGebDelButton, mwCopyButton, mwDelButton,
                           funktionCopyButton, funktionDelButton, emailCopyButton, emailDelButton, telCopyButton,
                           telDelButton, tel2CopyButton, tel2DelButton, elternCopyButton, elternDelButton,
                           adresseCopyButton, adresseDelButton, email2CopyButton, email2DelButton}) {
        b->setStyleSheet(ImportLook::b3(m, s));
        b->setFont(look.buttonFont);
    }
    for (QPushButton* b : {saveMergedButton, saveNewPersonButton}) {
        b->setStyleSheet(ImportLook::b3(m, s));
        b->setFont(look.textFont);
    }
    switchModeButton->setStyleSheet(ImportLook::b3(m, 2 * s));
    ImportLook::setFixedHeight(switchModeButton, 2 * h);
    switchModeButton->setFont(look.textFont);
    ImportLook::setFixedSize(helpPushButton, h);
    helpPushButton->setFont(look.buttonFont);
    helpPushButton->setStyleSheet(ImportLook::hb(m, h));
    for (QComboBox* c : {personComboBox, mwAComboBox, mwBComboBox}) {
        c->setStyleSheet(ImportLook::k4(m, s));
        c->setFont(look.textFont);
    }
    for (QLabel* l : {vorhandenLabel, importLabel, nachnALabel, nachnBLabel, vornALabel, vornBLabel, klGebALabel,
                      klGebBLabel, mwALabel, mwBLabel, funktALabel, funktBLabel, emailALabel, emailBLabel, telALabel,
                      telBLabel, tel2ALabel, tel2BLabel, elternALabel, elternBLabel, adrALabel, adrBLabel,
                      email2ALabel, email2BLabel, kurseLabel}) {
        l->setStyleSheet(ImportLook::l3(m, s));
        l->setFont(look.textFont);
    }
    for (QLineEdit* e :
         {nachnALineEdit, nachnBLineEdit, vornALineEdit, vornBLineEdit, klasseALineEdit, klasseBLineEdit,
          funktionALineEdit, funktionBLineEdit, emailALineEdit, emailBLineEdit, telALineEdit, telBLineEdit,
          tel2ALineEdit, tel2BLineEdit, elternALineEdit, elternBLineEdit, adresseALineEdit, adresseBLineEdit,
          plzALineEdit, plzBLineEdit, stadtALineEdit, stadtBLineEdit, email2ALineEdit, email2BLineEdit}) {
        e->setStyleSheet(ImportLook::e2(m, s));
        e->setFont(look.textFont);
    }
    aktivACheckBox->setStyleSheet(ImportLook::cb(m, s));
    const QSize calendar = MyModel::getDialogSize(sizeAnchor);
    for (MyDateEdit* d : {geburtstagADateEdit, geburtstagBDateEdit}) {
        d->setCalendarSize(calendar.width(), calendar.height());
        d->setCalendarPopup(true);
        d->setMaximumHeight(s);
        d->setStyleSheet(m.getDateEditStyleSheet(sizeAnchor, h));
        d->getLineEdit()->setStyleSheet(m.getPlainStyleSheet(sizeAnchor, h));
        d->setFont(look.textFont);
        d->getLineEdit()->setFont(look.textFont);
    }
    ImportLook::setFixedHeight(kurseAListWidget, 3 * h);
    kurseAListWidget->setStyleSheet(ImportLook::lw(m, s));
}
