/*
 * Settles one row of the import table by hand: the left side shows a similar person from the
 * store, the right side the row's data. The constructor looks for candidates by name, then fills
 * both sides. In merge mode the teacher copies values from right to left and the left side is
 * saved as an update of that person; in the other mode the right side is edited and saved as a new
 * person. Both ways end in writeSide, which puts the fields back into the row of the import table,
 * and then mark the row as resolved. The chosen person id and the enabled state of the fields are
 * what the methods share.
 */
#include "import/MergePersonsDialog.h"
#include "ui_MergePersonsDialog.h"

#include "import/ImportModel.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyMessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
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

namespace {
// The two texts of the mode button, two lines each: where a tap on it leads.
const QString ToNewPerson = QStringLiteral("-> Person neu\nanlegen");
const QString ToMerge = QStringLiteral("-> Daten zusam-\nmenführen");
} // namespace

// The row is kept as a plain number into the import table. Removing rows above it while the dialog
// is open would let the later reads and writes hit another pupil.
MergePersonsDialog::MergePersonsDialog(int row, const QString& kurs, MyModel* model, MyRoomModel* roomModel,
                                       MySchedModel* schedModel, MyPrefModel* prefModel,
                                       ImportModel* importModel, QObject* sizeAnchor, QWidget* parent)
    : QDialog(parent), sizeAnchor(sizeAnchor), model(model), roomModel(roomModel), schedModel(schedModel),
      prefModel(prefModel), importModel(importModel), kurs(kurs), row(row), m_ui(new Ui::MergePersonsDialog)
{
    m_ui->setupUi(this);
    // A date edit shows its special text while its date equals the minimum, so emptyDate() stands
    // for "no date" on both sides. The text is a blank because Qt takes an empty one as "no
    // special text" and would show the minimum date itself.
    for (MyDateEdit* edit : {m_ui->geburtstagADateEdit, m_ui->geburtstagBDateEdit}) {
        edit->setMinimumDate(emptyDate());
        edit->setSpecialValueText(QStringLiteral(" "));
        edit->setDate(emptyDate());
    }
    // The measures have to be there before styleThis and showPersonPhoto use them. With h = 60 and
    // s = 40 the bar is 60 - 10 = 50 wide and the photo 60 + 120 = 180 high and 135 wide.
    look = ImportLook::values(sizeAnchor);
    barWidth = look.h - look.h / 6;
    photoHeight = look.h + 3 * look.s;
    photoWidth = int(0.75 * photoHeight);
    setFont(look.textFont);
    styleThis();

    // The order counts: fillPersonSide lists the candidates and reads the values of the person
    // that findCandidates picks.
    findCandidates();
    fillPersonSide();
    // The dialog starts with the import side locked, as merge mode needs it; toggleMode swaps the
    // two sides later. The function fields and the list of courses are outside that swap and stay
    // locked.
    setImportSideEnabled(false);
    m_ui->kurseAListWidget->setEnabled(false);
    m_ui->funktionALineEdit->setEnabled(false);
    m_ui->funktionBLineEdit->setEnabled(false);
    m_ui->funktionCopyButton->setEnabled(false);
    m_ui->funktionDelButton->setEnabled(false);
    fillImportSide();
    // Connected after both sides are filled, so that the first filling runs no slot.
    connectButtons();
    m_ui->aktivACheckBox->hide();
    // Needs the person found above and the enabled state of the left side, so it comes after both.
    updateSaveButtons();
}

MergePersonsDialog::~MergePersonsDialog()
{
    // The Ui object is no QObject and has no parent that would delete it. The widgets it points to
    // are children of the dialog and go with it.
    delete m_ui;
}

// QDateEdit ignores an invalid date and would go on showing the one before, such as the birthday
// of the person chosen earlier. Therefore an invalid date, or one not after emptyDate(), becomes
// emptyDate(), which shows as no date.
void MergePersonsDialog::setDate(MyDateEdit* edit, const QDate& date)
{
    edit->setDate(date.isValid() && date > emptyDate() ? date : emptyDate());
}

// The form "dd.MM.yyyy" is the one in which the import table shows birth dates and reads them
// back.
QString MergePersonsDialog::dateText(const MyDateEdit* edit)
{
    // A field that shows no date writes none: no invented birthday.
    return edit->date() == emptyDate() ? QString()
                                       : MySchedModel::formatDate(edit->date(), QStringLiteral("dd.MM.yyyy"));
}

// Collects the persons whose name is similar to the row's, sorts them and picks the one to show
// first. The row's name is put together as first name, blank, surname. With no similar person the
// list and personId stay empty, which the other methods take as "nobody to update".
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
    // After the sort equal names are neighbours, so a look at the one before and the one after is
    // enough: of A, B, B the second finds its twin behind it, the third before it. Names are
    // compared, not labels, so a label changed in this loop does not disturb the next comparison.
    for (int i = 0; i < candidates.size(); ++i) {
        const bool namesake = (i > 0 && candidates.at(i - 1).name == candidates.at(i).name) ||
                              (i + 1 < candidates.size() && candidates.at(i + 1).name == candidates.at(i).name);
        if (!namesake)
            continue;
        // The label gets the class and the id, such as "Name (7b, Nr. 12)", or "Name (Nr. 12)" for
        // a person without a class. The name itself stays as it is.
        Candidate& c = candidates[i];
        const QString klasse = model->getPersonValue(c.id, QStringLiteral("Klasse"));
        c.label = c.name + QStringLiteral(" (") + (klasse.isEmpty() ? QString() : klasse + QStringLiteral(", ")) +
                  QStringLiteral("Nr. ") + c.id + QLatin1Char(')');
    }
    // The row's own match comes first when the import table knows it.
    const QString matched = importModel->personId(row);
    // The default is the first by name, not the most similar one. A matched id that is not among
    // the candidates leaves this default in place.
    int chosen = candidates.isEmpty() ? -1 : 0;
    for (int i = 0; i < candidates.size(); ++i)
        if (candidates.at(i).id == matched)
            chosen = i;
    // With chosen at -1 both stay empty; updateSaveButtons then keeps the merge button off.
    if (chosen >= 0) {
        personId = candidates.at(chosen).id;
        personName = candidates.at(chosen).name;
    }
}

// Asks the store anew at each call, so a restore brings back the stored value, whatever has been
// typed or copied on the left since.
QString MergePersonsDialog::personValue(const char* key) const
{
    return model->getPersonValue(personId, QLatin1String(key));
}

// Runs at the start and after each choice of another person. It rebuilds the combo box from the
// candidates and sets the left fields to stored values, so anything edited there before is
// dropped.
void MergePersonsDialog::fillPersonSide()
{
    {
        // Without the blocker, filling the box would run personChosen again: the first item added
        // to an empty box becomes the current one, and that would replace the person just chosen
        // by the first candidate. The braces end the blocking as soon as the box is set.
        const QSignalBlocker blocker(m_ui->personComboBox);
        m_ui->personComboBox->clear();
        for (const Candidate& c : candidates)
            m_ui->personComboBox->addItem(c.label, c.id);
        // Finds the entry by id, since names may occur twice. Without a person findData gives -1
        // and the box shows no choice.
        m_ui->personComboBox->setCurrentIndex(m_ui->personComboBox->findData(personId));
    }
    // The fields as a restore sets them; the function is shown, never copied or restored.
    restoreALL();
    m_ui->funktionALineEdit->setText(personValue("Funktion"));
    m_ui->kurseAListWidget->clear();
    if (!personId.isEmpty())
        m_ui->kurseAListWidget->addItems(model->getKurseOfPerson(personId));
    showPersonPhoto();
}

// Tries three pictures in turn: the person's photo, a placeholder by gender, and a small plain
// pixmap. The pointer from getPixmap is only read here, not deleted.
void MergePersonsDialog::showPersonPhoto()
{
    // Comes first because the scaling at the end takes the label's size as its target.
    m_ui->bildALabel->setFixedSize(photoWidth, photoHeight);
    QPixmap* picture = personId.isEmpty() ? nullptr
                                          : model->getPixmap(model->getBildname(personId),
                                                             model->getDataPath(false) + QStringLiteral("bilder/"),
                                                             true, photoWidth, photoHeight, Qt::KeepAspectRatio);
    if (!picture || picture->isNull()) {
        // Any gender other than "w", an empty one too, gets the "emptym.png" placeholder.
        const QString placeholder = personValue("Geschlecht").toLower() == QLatin1String("w")
                                        ? QStringLiteral("emptyf.png")
                                        : QStringLiteral("emptym.png");
        picture = model->getPixmap(placeholder, model->getIconsPath(), true, photoWidth, photoHeight,
                                   Qt::KeepAspectRatio);
    }
    // Guards against a placeholder that cannot be loaded either, since a null pixmap cannot be
    // scaled.
    const QPixmap shown = picture && !picture->isNull() ? *picture : QPixmap(10, 10);
    m_ui->bildALabel->setPixmap(
        shown.scaled(m_ui->bildALabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Sets the right side to what the row's cells hold. toggleMode calls it again on the way back to
// merge mode, which drops what was edited on the right for a new person.
void MergePersonsDialog::fillImportSide()
{
    const auto col = [this](int column) { return importModel->text(row, column); };
    m_ui->nachnBLineEdit->setText(col(ImportModel::ColNachname));
    m_ui->vornBLineEdit->setText(col(ImportModel::ColVorname));
    m_ui->klasseBLineEdit->setText(col(ImportModel::ColKlasse));
    setDate(m_ui->geburtstagBDateEdit, importModel->birthDate(row));
    // The file's text that is no date stands where the date would; it is taken over as none.
    const QString unreadable = importModel->unreadableBirth(row);
    // Works together with the date set above: for a text that is no date birthDate is invalid, the
    // field stands at emptyDate() and so shows the special text. A cell "2010-13-40" appears as
    // "2010-13-40 (nicht lesbar)", while dateText gives an empty text for it.
    m_ui->geburtstagBDateEdit->setSpecialValueText(
        unreadable.isEmpty() ? QStringLiteral(" ") : unreadable + QStringLiteral(" (nicht lesbar)"));
    // The items are added once; this method runs again at a change of mode and would otherwise
    // double them. A gender that is neither "m" nor "w" is not found below and leaves the box
    // without a choice.
    if (m_ui->mwBComboBox->count() == 0)
        m_ui->mwBComboBox->addItems({QStringLiteral("m"), QStringLiteral("w")});
    // The export may write the gender in capitals.
    m_ui->mwBComboBox->setCurrentIndex(
        m_ui->mwBComboBox->findText(col(ImportModel::ColGeschlecht).toLower()));
    // The import table has no column for the function.
    m_ui->funktionBLineEdit->clear();
    m_ui->emailBLineEdit->setText(col(ImportModel::ColEmail));
    m_ui->telBLineEdit->setText(col(ImportModel::ColTelefon));
    m_ui->tel2BLineEdit->setText(col(ImportModel::ColTelefon2));
    m_ui->elternBLineEdit->setText(col(ImportModel::ColEltern));
    m_ui->adresseBLineEdit->setText(col(ImportModel::ColAdresse));
    m_ui->plzBLineEdit->setText(col(ImportModel::ColPLZ));
    m_ui->stadtBLineEdit->setText(col(ImportModel::ColStadt));
    m_ui->email2BLineEdit->setText(col(ImportModel::ColEmailEltern));
}

// The index is -1 when the box has no choice, which leaves the person as it is. Otherwise the id
// stored with the entry decides, not its label, and the whole left side is filled anew.
void MergePersonsDialog::personChosen(int index)
{
    if (index < 0 || index >= candidates.size())
        return;
    personId = m_ui->personComboBox->itemData(index).toString();
    for (const Candidate& c : candidates)
        if (c.id == personId)
            personName = c.name;
    fillPersonSide();
}

// The mode has no variable of its own: it is the enabled state of the left surname field, which
// setPersonSideEnabled switches. Taking that field out of the list there would break the mode. Qt
// also reports a field as disabled while its whole window is.
bool MergePersonsDialog::isMergeMode() const
{
    return m_ui->nachnALineEdit->isEnabled();
}

// To be called after every change of mode. A choice in the combo box does not need it: it swaps
// one candidate for another and cannot turn "nobody" into a person.
void MergePersonsDialog::updateSaveButtons()
{
    // Without a person to update, the left side cannot be taken over.
    m_ui->saveMergedButton->setEnabled(isMergeMode() && !personId.isEmpty());
    // When there is no candidate, both save buttons are off in merge mode, and the mode button
    // leads to saving a new person.
    m_ui->saveNewPersonButton->setEnabled(!isMergeMode());
}

// The element type is spelled out because the fields are of different widget classes, from which
// the compiler could not deduce one common type.
void MergePersonsDialog::setPersonSideEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->personComboBox, m_ui->aktivACheckBox, m_ui->nachnALineEdit, m_ui->vornALineEdit,
             m_ui->klasseALineEdit, m_ui->geburtstagADateEdit, m_ui->mwAComboBox, m_ui->emailALineEdit,
             m_ui->telALineEdit, m_ui->tel2ALineEdit, m_ui->elternALineEdit, m_ui->adresseALineEdit,
             m_ui->plzALineEdit, m_ui->stadtALineEdit, m_ui->email2ALineEdit})
        w->setEnabled(enabled);
}

// Counterpart of setPersonSideEnabled. toggleMode gives the two opposite values, so that one side
// can be edited at a time.
void MergePersonsDialog::setImportSideEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->nachnBLineEdit, m_ui->vornBLineEdit, m_ui->klasseBLineEdit, m_ui->geburtstagBDateEdit,
             m_ui->mwBComboBox, m_ui->emailBLineEdit, m_ui->telBLineEdit, m_ui->tel2BLineEdit,
             m_ui->elternBLineEdit, m_ui->adresseBLineEdit, m_ui->plzBLineEdit, m_ui->stadtBLineEdit,
             m_ui->email2BLineEdit})
        w->setEnabled(enabled);
}

// The buttons change the left side, which is not saved while a new person is being made, so they
// go off in that mode. The function's two buttons are left out on purpose of the list: they stay
// disabled in both modes.
void MergePersonsDialog::setTransferButtonsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->nachnCopyButton,   m_ui->nachnDelButton,   m_ui->vornCopyButton,   m_ui->vornDelButton,
             m_ui->klGebCopyButton,   m_ui->klGebDelButton,   m_ui->mwCopyButton,     m_ui->mwDelButton,
             m_ui->emailCopyButton,   m_ui->emailDelButton,   m_ui->telCopyButton,    m_ui->telDelButton,
             m_ui->tel2CopyButton,    m_ui->tel2DelButton,    m_ui->elternCopyButton, m_ui->elternDelButton,
             m_ui->adresseCopyButton, m_ui->adresseDelButton, m_ui->email2CopyButton, m_ui->email2DelButton,
             m_ui->allesCopyButton,   m_ui->allesDelButton})
        w->setEnabled(enabled);
}

// Ties each button to a method without parameters; the checked flag of clicked is dropped.
// UniqueConnection keeps a second call from running a slot twice per tap.
void MergePersonsDialog::connectButtons()
{
    const auto hook = [this](QPushButton* b, void (MergePersonsDialog::*slot)()) {
        connect(b, &QPushButton::clicked, this, slot, Qt::UniqueConnection);
    };
    hook(m_ui->allesCopyButton, &MergePersonsDialog::copyALL);
    hook(m_ui->allesDelButton, &MergePersonsDialog::restoreALL);
    hook(m_ui->nachnCopyButton, &MergePersonsDialog::copyNachname);
    hook(m_ui->nachnDelButton, &MergePersonsDialog::restoreNachname);
    hook(m_ui->vornCopyButton, &MergePersonsDialog::copyVorname);
    hook(m_ui->vornDelButton, &MergePersonsDialog::restoreVorname);
    hook(m_ui->klGebCopyButton, &MergePersonsDialog::copyKlasseGeb);
    hook(m_ui->klGebDelButton, &MergePersonsDialog::restoreKlasseGeb);
    hook(m_ui->mwCopyButton, &MergePersonsDialog::copyMw);
    hook(m_ui->mwDelButton, &MergePersonsDialog::restoreMw);
    hook(m_ui->emailCopyButton, &MergePersonsDialog::copyEmail);
    hook(m_ui->emailDelButton, &MergePersonsDialog::restoreEmail);
    hook(m_ui->telCopyButton, &MergePersonsDialog::copyTel);
    hook(m_ui->telDelButton, &MergePersonsDialog::restoreTel);
    hook(m_ui->tel2CopyButton, &MergePersonsDialog::copyTel2);
    hook(m_ui->tel2DelButton, &MergePersonsDialog::restoreTel2);
    hook(m_ui->elternCopyButton, &MergePersonsDialog::copyEltern);
    hook(m_ui->elternDelButton, &MergePersonsDialog::restoreEltern);
    hook(m_ui->adresseCopyButton, &MergePersonsDialog::copyAdresse);
    hook(m_ui->adresseDelButton, &MergePersonsDialog::restoreAdresse);
    hook(m_ui->email2CopyButton, &MergePersonsDialog::copyEmail2);
    hook(m_ui->email2DelButton, &MergePersonsDialog::restoreEmail2);
    hook(m_ui->saveMergedButton, &MergePersonsDialog::uebernehmeA);
    hook(m_ui->saveNewPersonButton, &MergePersonsDialog::uebernehmeB);
    hook(m_ui->switchModeButton, &MergePersonsDialog::toggleMode);
    hook(m_ui->helpPushButton, &MergePersonsDialog::helpWasClicked);
    // The signal can be overloaded, by index and by text, so the int form is named. It also fires
    // for changes made by code, which is why fillPersonSide blocks it.
    connect(m_ui->personComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MergePersonsDialog::personChosen, Qt::UniqueConnection);
}

// An empty field on the right empties the one on the left as well. The birth date is the
// exception, as copyKlasseGeb keeps the person's date when the row has none. Nothing reaches the
// import table before the merge is saved.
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

void MergePersonsDialog::copyNachname()
{
    m_ui->nachnALineEdit->setText(m_ui->nachnBLineEdit->text());
}
void MergePersonsDialog::copyVorname()
{
    m_ui->vornALineEdit->setText(m_ui->vornBLineEdit->text());
}
void MergePersonsDialog::copyKlasseGeb()
{
    // The class is taken over in any case, the birth date by a condition: a row with "15.03.2011"
    // replaces the date on the left, a row with an empty or unreadable cell leaves it.
    m_ui->klasseALineEdit->setText(m_ui->klasseBLineEdit->text());
    // A row without a birth date the import reads takes none over: the left keeps the person's.
    const QDate birth = importModel->birthDate(row);
    // The test is needed because setDate would turn an invalid date into "no date" and so wipe the
    // person's birthday.
    if (birth.isValid())
        setDate(m_ui->geburtstagADateEdit, birth);
}
// Copying the index works because both boxes hold "m" and "w" in the same order. An index of -1
// takes over "no choice".
void MergePersonsDialog::copyMw()
{
    m_ui->mwAComboBox->setCurrentIndex(m_ui->mwBComboBox->currentIndex());
}
void MergePersonsDialog::copyEmail()
{
    m_ui->emailALineEdit->setText(m_ui->emailBLineEdit->text());
}
void MergePersonsDialog::copyTel()
{
    m_ui->telALineEdit->setText(m_ui->telBLineEdit->text());
}
void MergePersonsDialog::copyTel2()
{
    m_ui->tel2ALineEdit->setText(m_ui->tel2BLineEdit->text());
}
void MergePersonsDialog::copyEltern()
{
    m_ui->elternALineEdit->setText(m_ui->elternBLineEdit->text());
}
// Street, postcode and town go together, so that no address is mixed from two sources.
void MergePersonsDialog::copyAdresse()
{
    m_ui->adresseALineEdit->setText(m_ui->adresseBLineEdit->text());
    m_ui->plzALineEdit->setText(m_ui->plzBLineEdit->text());
    m_ui->stadtALineEdit->setText(m_ui->stadtBLineEdit->text());
}
void MergePersonsDialog::copyEmail2()
{
    m_ui->email2ALineEdit->setText(m_ui->email2BLineEdit->text());
}

// Serves the button, the filling of the left side and the change to the new person mode.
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

// Surname and first name come from their own getters, not from personValue: the surname is shown
// with the title, and uebernehmeA takes the title off again when it saves.
void MergePersonsDialog::restoreNachname()
{
    m_ui->nachnALineEdit->setText(model->getNachname(personId));
}
void MergePersonsDialog::restoreVorname()
{
    m_ui->vornALineEdit->setText(model->getVorname(personId));
}
void MergePersonsDialog::restoreKlasseGeb()
{
    restoreText(m_ui->klasseALineEdit, "Klasse");
    // A stored text that gives no valid date empties the field through setDate.
    setDate(m_ui->geburtstagADateEdit, MySchedModel::stringToDate(personValue("Geburtstag")));
}
void MergePersonsDialog::restoreMw()
{
    // The first call comes from the constructor, before anything else has filled the box; without
    // the items findText would find nothing. Later calls must not add them again.
    if (m_ui->mwAComboBox->count() == 0)
        m_ui->mwAComboBox->addItems({QStringLiteral("m"), QStringLiteral("w")});
    m_ui->mwAComboBox->setCurrentIndex(m_ui->mwAComboBox->findText(personValue("Geschlecht").toLower()));
    m_ui->aktivACheckBox->setChecked(personValue("Status") == QLatin1String("aktiv"));
}
void MergePersonsDialog::restoreEmail()
{
    restoreText(m_ui->emailALineEdit, "Email");
}
void MergePersonsDialog::restoreTel()
{
    restoreText(m_ui->telALineEdit, "Telefon");
}
void MergePersonsDialog::restoreTel2()
{
    restoreText(m_ui->tel2ALineEdit, "Telefon2");
}
void MergePersonsDialog::restoreEltern()
{
    restoreText(m_ui->elternALineEdit, "Eltern");
}
void MergePersonsDialog::restoreAdresse()
{
    restoreText(m_ui->adresseALineEdit, "Adresse");
    restoreText(m_ui->plzALineEdit, "PLZ");
    restoreText(m_ui->stadtALineEdit, "Stadt");
}
void MergePersonsDialog::restoreEmail2()
{
    restoreText(m_ui->email2ALineEdit, "EmailEltern");
}

// Stands in for the plain write of the class cell in writeSide. The import window filters by
// class, so a changed class may hide the row there; hence the question. With "7b" in the table and
// "8a" in the field, Yes leaves "7b" and No writes "8a".
void MergePersonsDialog::askAboutKlasse(const QString& klasse, const QString& vorname, const QString& nachname)
{
    const QString imported = importModel->text(row, ImportModel::ColKlasse);
    // The cell holds this class already, so there is nothing to ask or to write.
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
    // The question is whether to go back to the imported class, so No is the answer that writes
    // the changed one. Any other answer leaves the cell alone.
    if (answer == QMessageBox::No)
        importModel->setData(importModel->index(row, ImportModel::ColKlasse), klasse);
}

// Writes one side into the row, for both ways of saving. The surname comes as text because the
// left one must lose its title first. Most parameters are line edits, so the compiler does not
// notice two of them swapped; keep the order of the calls in step. The status and the class
// teacher's columns are not touched here.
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
    // A box without a choice writes an empty gender.
    put(ImportModel::ColGeschlecht, mw->currentIndex() < 0 ? QString() : mw->currentText());
    askAboutKlasse(klasse->text(), vorname->text(), nachname);
    put(ImportModel::ColEmail, email->text());
    put(ImportModel::ColTelefon, tel->text());
    // An empty date field writes an empty text, which also replaces a text in the cell that was no
    // date.
    put(ImportModel::ColGeburtstag, dateText(geburtstag));
    put(ImportModel::ColEltern, eltern->text());
    put(ImportModel::ColEmailEltern, email2->text());
    put(ImportModel::ColStadt, stadt->text());
    put(ImportModel::ColPLZ, plz->text());
    put(ImportModel::ColAdresse, adresse->text());
    put(ImportModel::ColTelefon2, tel2->text());
}

// Saves the left side as an update of the chosen person. Here the result is the changed row with
// its status and person id; the stored person is read, not written.
void MergePersonsDialog::uebernehmeA()
{
    // The button is disabled without a person; the test keeps the rule for any other caller.
    if (personId.isEmpty())
        return;
    // The surname is shown with the person's title; the title stays in its own field.
    const QString nachname = model->nachnameFromDisplay(personId, m_ui->nachnALineEdit->text());
    writeSide(nachname, m_ui->vornALineEdit, m_ui->mwAComboBox, m_ui->klasseALineEdit,
              m_ui->geburtstagADateEdit, m_ui->emailALineEdit, m_ui->telALineEdit, m_ui->elternALineEdit,
              m_ui->email2ALineEdit, m_ui->stadtALineEdit, m_ui->plzALineEdit, m_ui->adresseALineEdit,
              m_ui->tel2ALineEdit);
    // The status and the id belong together: UpdateId says that an existing person is to be
    // updated, the id says which. Both are set before dataChanged, so that a receiver finds the
    // row complete.
    importModel->markResolved(row, ImportModel::UpdateId);
    importModel->setPersonId(row, personId);
    emit dataChanged();
    close();
}

// Looks for a person who bears exactly this name and may be the row's pupil. The search goes on
// past namesakes, since a later person of the same name can still be the pupil. The birth date is
// the one in the right field, with the teacher's edits.
bool MergePersonsDialog::isNameTaken(const QString& name) const
{
    // A person of the name is a namesake, not the row's pupil, when its birth date differs from the
    // row's, or when this import made it from a row of another pupil of the file.
    const QDate birth = m_ui->geburtstagBDateEdit->date();
    for (const QString& id : model->getAllPersonIds()) {
        if (model->getDisplayName(id) != name)
            continue;
        const QDate stored =
            MySchedModel::stringToDate(model->getPersonValue(id, QStringLiteral("Geburtstag")));
        // Two different dates are needed to tell persons apart: 01.02.2010 against a stored
        // 03.04.2011 is another person, but when either date is lacking the name counts as taken
        // unless the next test clears it. The field is compared with emptyDate() because its "no
        // date" is a valid date to Qt.
        const bool otherBirth = birth != emptyDate() && stored.isValid() && stored != birth;
        if (!otherBirth && !importModel->isOtherPupilsPerson(row, id))
            return true;
    }
    return false;
}

// Saves the right side as a new person. The name is built from the fields, so a name changed by
// the teacher is the one tested.
void MergePersonsDialog::uebernehmeB()
{
    const QString name = m_ui->vornBLineEdit->text() + QLatin1Char(' ') + m_ui->nachnBLineEdit->text();
    if (isNameTaken(name)) {
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Speichern nicht möglich"),
                              QStringLiteral("Der Name ") + name +
                                  QStringLiteral(" ist schon vergeben.\n\nBitte wählen Sie einen anderen!"));
        // The dialog stays open with its input and the row is unchanged, so the teacher can alter
        // the name or go back to merging.
        return;
    }
    writeSide(m_ui->nachnBLineEdit->text(), m_ui->vornBLineEdit, m_ui->mwBComboBox, m_ui->klasseBLineEdit,
              m_ui->geburtstagBDateEdit, m_ui->emailBLineEdit, m_ui->telBLineEdit, m_ui->elternBLineEdit,
              m_ui->email2BLineEdit, m_ui->stadtBLineEdit, m_ui->plzBLineEdit, m_ui->adresseBLineEdit,
              m_ui->tel2BLineEdit);
    // Checked marks a new person decided here, as opposed to the UpdateId of a merge.
    importModel->markResolved(row, ImportModel::Checked);
    emit dataChanged();
    close();
}

// The side being left goes back to its source, the store or the import table, before it is locked.
// Edits made there are lost, and the locked side shows unedited data again. The mode is read once
// at the top, because switching the left side changes the answer of isMergeMode.
void MergePersonsDialog::toggleMode()
{
    if (isMergeMode()) {
        restoreALL();
        setPersonSideEnabled(false);
        setImportSideEnabled(true);
        setTransferButtonsEnabled(false);
        m_ui->switchModeButton->setText(ToMerge);
    } else {
        fillImportSide();
        setPersonSideEnabled(true);
        setImportSideEnabled(false);
        setTransferButtonsEnabled(true);
        m_ui->switchModeButton->setText(ToNewPerson);
    }
    // Comes last, since it reads the mode from the fields switched above.
    updateSaveButtons();
}

void MergePersonsDialog::helpWasClicked()
{
    MyMessageBox::information(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Hilfe zum Merge-Dialog"),
                              QStringLiteral("Die Daten der linken Seite entsprechen denen einer bereits in der "
                                             "Datenbank *vorhandenen* Person, rechts sehen Sie Daten, die aus der "
                                             "Importdatei stammen.\n\n"));
}

// Runs after a save as well as when the window is closed without one. After a save, receivers get
// dataChanged first and isBeingClosed second. The signal goes out before the base class ends the
// dialog.
void MergePersonsDialog::closeEvent(QCloseEvent* event)
{
    emit isBeingClosed();
    QDialog::closeEvent(event);
}

// Gives the widgets sheets, fonts and sizes from look and the store's style methods, so the
// constructor has to fill look first.
void MergePersonsDialog::styleThis()
{
    const MyModel& m = *model;
    const int h = look.h;
    const int s = look.s;
    setStyleSheet(ImportLook::w1(m));
    m_ui->scrollAreaWidgetContents->setStyleSheet(ImportLook::a1(m));
    m_ui->funktALabel->hide();
    m_ui->funktBLabel->hide();
    m_ui->bildALabel->setStyleSheet(ImportLook::l4(m));
    // Reads the sheet back from the other photo label, which must have been set before.
    m_ui->bildBLabel->setStyleSheet(m_ui->bildALabel->styleSheet());
    m_ui->scrollArea->setStyleSheet(m.getScrollAreaStyleSheet(sizeAnchor, barWidth));
    ImportLook::setBarSheets(m, sizeAnchor, m_ui->scrollArea);
    // Unlike the list in setTransferButtonsEnabled this one includes the function's buttons: they
    // stay disabled but get the same look.
    for (QPushButton* b :
         {m_ui->allesCopyButton,   m_ui->allesDelButton,   m_ui->nachnCopyButton,    m_ui->nachnDelButton,
          m_ui->vornCopyButton,    m_ui->vornDelButton,    m_ui->klGebCopyButton,    m_ui->klGebDelButton,
          m_ui->mwCopyButton,      m_ui->mwDelButton,      m_ui->funktionCopyButton, m_ui->funktionDelButton,
          m_ui->emailCopyButton,   m_ui->emailDelButton,   m_ui->telCopyButton,      m_ui->telDelButton,
          m_ui->tel2CopyButton,    m_ui->tel2DelButton,    m_ui->elternCopyButton,   m_ui->elternDelButton,
          m_ui->adresseCopyButton, m_ui->adresseDelButton, m_ui->email2CopyButton,   m_ui->email2DelButton}) {
        b->setStyleSheet(ImportLook::b3(m, s));
        b->setFont(look.buttonFont);
    }
    for (QPushButton* b : {m_ui->saveMergedButton, m_ui->saveNewPersonButton}) {
        b->setStyleSheet(ImportLook::b3(m, s));
        b->setFont(look.textFont);
    }
    m_ui->switchModeButton->setStyleSheet(ImportLook::b3(m, 2 * s));
    m_ui->switchModeButton->setFont(look.textFont);
    // Either text shows whole: the button grows with its font, which follows the control height,
    // beyond the form's width where the text needs it. Its sheet draws a border of one pixel.
    QSize text;
    const QFontMetrics metrics(look.textFont);
    // boundingRect with a rectangle and flags respects the line break, where a plain text width
    // would take both lines as one. expandedTo keeps the larger width and the larger height, so
    // the button keeps its size when the mode changes. A further text for the button has to join
    // this list.
    for (const QString& each : {ToNewPerson, ToMerge})
        text = text.expandedTo(metrics.boundingRect(QRect(), Qt::AlignCenter, each).size());
    // Adds the border on both sides and some air. A text 170 wide with s = 40 gives 170 + 2 + 20 =
    // 192.
    const int width = text.width() + 2 + s / 2;
    m_ui->switchModeButton->setMinimumWidth(width);
    // Raises the form's upper limit where it is below the new minimum, and otherwise keeps it: for
    // 192 a limit of 150 becomes 192, one of 300 stays.
    m_ui->switchModeButton->setMaximumWidth(qMax(width, m_ui->switchModeButton->maximumWidth()));
    // At least two control heights: with h = 60, s = 40 and a text 40 high, 120 wins over 62. A
    // larger font makes the text decide.
    ImportLook::setFixedHeight(m_ui->switchModeButton, qMax(2 * h, text.height() + 2 + s / 2));
    ImportLook::setFixedSize(m_ui->helpPushButton, h);
    m_ui->helpPushButton->setFont(look.buttonFont);
    m_ui->helpPushButton->setStyleSheet(ImportLook::hb(m, h));
    for (QComboBox* c : {m_ui->personComboBox, m_ui->mwAComboBox, m_ui->mwBComboBox}) {
        c->setStyleSheet(ImportLook::k4(m, s));
        c->setFont(look.textFont);
    }
    for (QLabel* l : {m_ui->vorhandenLabel, m_ui->importLabel, m_ui->nachnALabel,  m_ui->nachnBLabel,
                      m_ui->vornALabel,     m_ui->vornBLabel,  m_ui->klGebALabel,  m_ui->klGebBLabel,
                      m_ui->mwALabel,       m_ui->mwBLabel,    m_ui->funktALabel,  m_ui->funktBLabel,
                      m_ui->emailALabel,    m_ui->emailBLabel, m_ui->telALabel,    m_ui->telBLabel,
                      m_ui->tel2ALabel,     m_ui->tel2BLabel,  m_ui->elternALabel, m_ui->elternBLabel,
                      m_ui->adrALabel,      m_ui->adrBLabel,   m_ui->email2ALabel, m_ui->email2BLabel,
                      m_ui->kurseLabel}) {
        l->setStyleSheet(ImportLook::l3(m, s));
        l->setFont(look.textFont);
    }
    for (QLineEdit* e :
         {m_ui->nachnALineEdit,   m_ui->nachnBLineEdit,   m_ui->vornALineEdit,     m_ui->vornBLineEdit,
          m_ui->klasseALineEdit,  m_ui->klasseBLineEdit,  m_ui->funktionALineEdit, m_ui->funktionBLineEdit,
          m_ui->emailALineEdit,   m_ui->emailBLineEdit,   m_ui->telALineEdit,      m_ui->telBLineEdit,
          m_ui->tel2ALineEdit,    m_ui->tel2BLineEdit,    m_ui->elternALineEdit,   m_ui->elternBLineEdit,
          m_ui->adresseALineEdit, m_ui->adresseBLineEdit, m_ui->plzALineEdit,      m_ui->plzBLineEdit,
          m_ui->stadtALineEdit,   m_ui->stadtBLineEdit,   m_ui->email2ALineEdit,   m_ui->email2BLineEdit}) {
        e->setStyleSheet(ImportLook::e2(m, s));
        e->setFont(look.textFont);
    }
    m_ui->aktivACheckBox->setStyleSheet(ImportLook::cb(m, s));
    const QSize calendar = MyModel::getDialogSize(sizeAnchor);
    for (MyDateEdit* d : {m_ui->geburtstagADateEdit, m_ui->geburtstagBDateEdit}) {
        d->setCalendarSize(calendar.width(), calendar.height());
        d->setCalendarPopup(true);
        d->setMaximumHeight(s);
        d->setStyleSheet(m.getDateEditStyleSheet(sizeAnchor, h));
        // The line edit inside the date edit gets its own sheet and font in addition to those of
        // the date edit around it.
        d->getLineEdit()->setStyleSheet(m.getPlainStyleSheet(sizeAnchor, h));
        d->setFont(look.textFont);
        d->getLineEdit()->setFont(look.textFont);
    }
    // The height is set to three control heights; a person with more courses than fit scrolls the
    // list.
    ImportLook::setFixedHeight(m_ui->kurseAListWidget, 3 * h);
    m_ui->kurseAListWidget->setStyleSheet(ImportLook::lw(m, s));
}
