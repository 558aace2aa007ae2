/*
 * Edits one course, or creates one when opened with the placeholder name, and fills it with
 * members by hand, from the whole list, from another course or from a file. Input gathers in
 * changedValues; an apply takes a snapshot of it, checks it, reads an import file, then writes the
 * title, the members, and the icon and mode, in that order. Signals tell the outside about the App
 * switch, the rename and changed courses. Import windows can call back during an apply, so
 * m_applying blocks a second run and turns a close into a request served at its end.
 */
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"

#include "import/DateiImportFenster.h"
#include "import/GesamtlisteFenster.h"
#include "import/ImportModel.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "model/SafeFileName.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/TemporaryDataGuard.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
// Stands in kursName until the course exists; isUsableTitle refuses it as a real title, since such
// a course could not be told from a new one.
const QString Neu = QStringLiteral("[neu]");
const QString Name = QStringLiteral("Name");
const QString Icon = QStringLiteral("Icon");
const QString Fehlstunden = QStringLiteral("FehlstundenAutomatisch");
// These strings name the rows of the form and are also the keys under which changedValues holds
// what was entered.
const QString ModusKey = QStringLiteral("Modus");
const QString Kurskopie = QStringLiteral("Kurskopie");
const QString Fileimport = QStringLiteral("Fileimport");
const QString DeleteCurrent = QStringLiteral("deleteCurrent");
const QString NameBelegt = QStringLiteral("Name belegt");
const QString NameBelegtText =
    QStringLiteral("Diese Kursbezeichnung existiert schon. Bitte wählen Sie eine andere!");
} // namespace

// The order of modusListe is binding: the index of the chosen text is the mode number that
// attributeChanged and addMembers switch on. neuerKurs is decided here from the name passed in and
// stays true after applyTitle has put the real title into kursName.
VorfallEdit_KursVerwaltung::VorfallEdit_KursVerwaltung(const QString& id, const QString& appName,
                                                       const QString& kursName, const QString&,
                                                       const Stores& stores, QWidget* parent,
                                                       Qt::WindowFlags flags, bool ersterKurs)
    : AbstractVorfallEdit(id, appName, kursName, kursName, stores, QStringList(), parent, flags),
      kursName(kursName),
      modusListe{QStringLiteral("SuS-Daten von Hand eingeben"), QStringLiteral("SuS aus Gesamtliste wählen"),
                 QStringLiteral("Anderen Kurs kopieren"), QStringLiteral("Aus Datei importieren")},
      ersterKurs(ersterKurs), neuerKurs(kursName == Neu)
{
    if (neuerKurs) {
        setWindowTitle(QStringLiteral("Neuen Kurs anlegen"));
        loeschenButton->hide();
    } else {
        setWindowTitle(QLatin1Char('\'') + kursName + QStringLiteral("'' bearbeiten"));
    }
    // Replaces the title set above, because a first course is a new course too.
    if (ersterKurs)
        setWindowTitle(QStringLiteral("Ersten Kurs anlegen."));
    neuButton->hide();
    createFields();
    finishLayout();
}

VorfallEdit_KursVerwaltung::~VorfallEdit_KursVerwaltung() = default;

VorfallEdit_KursVerwaltung::ErsterKurs VorfallEdit_KursVerwaltung::runErsterKurs(const QString& appName,
                                                                                const Stores& stores,
                                                                                QWidget* parent)
{
    const QString title = QStringLiteral("Ersten Kurs anlegen.");
    // When an answer has been set in the seam, it is returned and no dialog is built.
    if (ErsterKursSeam::isSet())
        return ErsterKursSeam::answer({title});
    ErsterKurs result;
    // The editor may be deleted while its modal run lasts, so a guarded pointer is held and tested
    // before it is used again.
    QPointer<VorfallEdit_KursVerwaltung> editor =
        new VorfallEdit_KursVerwaltung(QString(), appName, Neu, QString(), stores, parent, Qt::WindowFlags(), true);
    // The switch is the caller's to make once the modal run is over.
    connect(editor, &AbstractVorfallEdit::newApplication, editor,
            [&result](const QString& app, const QString&, const QString& kurs) {
                result.appName = app;
                result.kurs = kurs;
            });
    editor->exec();
    // The lambda writes into the local result. An editor that outlives the run must be
    // disconnected before this function returns, or a later signal would write to a dead variable.
    if (editor)
        editor->disconnect();
    // Both fields stay empty when the run ended without an App switch, for instance when the
    // dialog was cancelled.
    return result;
}

// The placeholder passes even without a model; any other name must be a course the model knows at
// this moment.
bool VorfallEdit_KursVerwaltung::opensFor(MyModel* model, const QString& kursName)
{
    return kursName == Neu || (model && !kursName.isEmpty() && model->getKurse().contains(kursName));
}

VorfallEdit_KursVerwaltung* VorfallEdit_KursVerwaltung::open(const QString& appName, const QString& kursName,
                                                             const Stores& stores, QWidget* parent,
                                                             bool ersterKurs)
{
    // Callers must expect a null pointer here, for example for a course that has been deleted.
    if (!opensFor(stores.model, kursName))
        return nullptr;
    return new VorfallEdit_KursVerwaltung(QString(), appName, kursName, QString(), stores, parent,
                                          Qt::WindowFlags(), ersterKurs);
}

// More than a query: for a vanished course it also tells the user and starts closing the editor,
// so callers must return at once when it yields true. A new course never counts as gone, as it
// need not exist yet.
bool VorfallEdit_KursVerwaltung::kursGone()
{
    if (neuerKurs || model->getKurse().contains(kursName))
        return false;
    message(QStringLiteral("Kurs nicht vorhanden"),
            QStringLiteral("Den Kurs „") + kursName +
                QStringLiteral("“ gibt es nicht mehr. Es wurde nichts geändert."));
    closeWhenDone();
    return true;
}

bool VorfallEdit_KursVerwaltung::isUsableTitle(const QString& title)
{
    // Comparing with the trimmed text refuses a title such as " 5a", which would look like "5a"
    // but name a different course.
    if (title.isEmpty() || title.trimmed() != title)
        return false;
    if (title == Neu || title == KURSLOS || title == QLatin1String("global"))
        return false;
    // Its note must have a file of its own in texte/.
    return !SafeFileName::fromData(title).isEmpty();
}

void VorfallEdit_KursVerwaltung::createFields()
{
    QLineEdit* name = addLineEditRow(neuerKurs ? QStringLiteral("Kursnamen festlegen")
                                               : QStringLiteral("Kursnamen ändern"),
                                     Name, neuerKurs ? QString() : kursName);
    if (neuerKurs)
        name->setPlaceholderText(QStringLiteral("Bitte benennen"));
    // A new course has no stored values, so its fields are looked up under an empty title and not
    // under the placeholder.
    const QString titel = neuerKurs ? QString() : kursName;
    addFileSelectRow(QStringLiteral("Icon"), Icon, model->getMetaKursValue(titel, Icon), false);
    addYesNoRow(QStringLiteral("Fehlstundenzahl automatisch"), Fehlstunden,
                model->getMetaKursValue(titel, Fehlstunden) == QLatin1String("nein"),
                {QStringLiteral("Autom."), QStringLiteral("Manuell")});
    MyComboBox* modus = addComboBoxRow(QStringLiteral("SuS hinzufügen"), ModusKey, modusListe, -1, true);
    modus->setFont(smallFont);
    QStringList kurse = model->getKurse();
    // The course itself is taken off the list, so that it cannot be chosen as its own source.
    kurse.removeAll(kursName);
    addComboBoxRow(QStringLiteral("Diesen Kurs kopieren:"), Kurskopie, kurse, -1, true);
    addFileSelectRow(QStringLiteral("SchILD-Export wählen:"), Fileimport, QString(), false);
    // The source rows stay hidden until attributeChanged sees the mode that needs them.
    setRowHidden(Kurskopie, true);
    setRowHidden(Fileimport, true);
    // The row exists only for an existing course. For a new one the key never gets a value, and
    // addMembers reads that as not deleting.
    if (!neuerKurs) {
        addCheckBoxRow(QStringLiteral("Bisherige (") +
                           QString::number(model->getPersonsOfKurs(kursName, false).size()) +
                           QStringLiteral(") SuS löschen"),
                       DeleteCurrent, false);
        setRowHidden(DeleteCurrent, true);
    }
}

// Keeps the visible rows and the Ok button in step with the chosen mode. A source picked under one
// mode remains in changedValues after a switch to another, but it takes effect only while its own
// mode is chosen.
void VorfallEdit_KursVerwaltung::attributeChanged(const QString& key, const QString& value, QObject*)
{
    // Picking a source supplies what the copy and file modes were waiting for, so Ok is released.
    if (key == Kurskopie || key == Fileimport)
        okButton->setEnabled(true);
    if (key != ModusKey)
        return;
    switch (modusListe.indexOf(value)) {
    case VonHand:
    case Gesamtliste:
        setRowHidden(Kurskopie, true);
        setRowHidden(DeleteCurrent, true);
        setRowHidden(Fileimport, true);
        okButton->setEnabled(true);
        break;
    case KursKopieren:
        setRowHidden(Kurskopie, false);
        setRowHidden(DeleteCurrent, neuerKurs);
        setRowHidden(Fileimport, true);
        // Ok is locked until a course has been picked. One picked before, under another mode,
        // still counts, so switching back does not force a new choice.
        okButton->setEnabled(changedValues.contains(Kurskopie));
        break;
    case DateiImport:
        okButton->setEnabled(changedValues.contains(Fileimport));
        setRowHidden(Kurskopie, true);
        setRowHidden(DeleteCurrent, true);
        setRowHidden(Fileimport, false);
        break;
    default:
        break;
    }
    updateLayout();
}

void VorfallEdit_KursVerwaltung::message(const QString& title, const QString& text)
{
    MyMessageBox::message(model, prefModel, owner, nullptr, title, text);
}

// Used when the file mode was chosen without a file; the mode's text is merely quoted in the
// message.
void VorfallEdit_KursVerwaltung::modusNichtVorhanden(const QString& modus)
{
    message(
        QStringLiteral("Keine Datei gewählt"),
        QStringLiteral("Für „") + modus +
            QStringLiteral("“ wählen Sie bitte unter „SchILD-Export wählen:“ die Datei, aus der die "
                           "Schülerinnen und Schüler übernommen werden sollen. Es wurde nichts geändert."));
}

void VorfallEdit_KursVerwaltung::vorfallUebernehmen(bool)
{
    // A second Ok while a modal import window of this apply runs does nothing.
    if (m_applying || kursGone())
        return;
    // The input is copied once, so the checks and the writing steps work on the same title, mode
    // and source even though message boxes run in between.
    const Choice chosen = choice();
    // Every check first: a refused apply leaves the store as it was.
    if (!checkChoice(chosen))
        return;

    // From here on every way out must reset the flag. Left set, it would make further applies and
    // deletions do nothing and leave each close request waiting.
    m_applying = true;
    // The file first: a file that is no export leaves no course behind, and the editor open to
    // choose another one.
    std::unique_ptr<ImportModel> importModel;
    if (chosen.modusNr == DateiImport) {
        importModel = readDateiImport(chosen);
        if (!importModel) {
            m_applying = false;
            // A close requested while the file was being read was only noted, so it is carried out
            // here.
            if (m_closeRequested)
                closeAfter(false);
            return;
        }
    }
    QString successor;
    QString oldTitle;
    // Fails only when the model refuses to create a new course. Nothing has been written by then,
    // and the editor stays open for another title.
    if (!applyTitle(chosen, &successor, &oldTitle)) {
        m_applying = false;
        message(NameBelegt, NameBelegtText);
        return;
    }
    const bool importWindow = addMembers(chosen, &successor, importModel.get());
    // Must follow applyTitle, since the values are stored under kursName, which holds the new
    // title by now.
    applyIconAndMode();
    // The input has been stored; clearing it keeps a further Ok in an editor that stays open from
    // applying the same rename or copy again.
    changedValues.clear();

    // The App switch first: whoever rebuilds on the reports below then builds for the new title.
    if (!successor.isEmpty())
        emit newApplication(successor, QString(), kursName);
    // oldTitle is filled only when an existing course was renamed, so creating a course sends no
    // rename.
    if (!oldTitle.isEmpty())
        emit kursUmbenannt(oldTitle, kursName);
    // Reset before closing, as closeWhenDone would otherwise just note the request.
    m_applying = false;
    // After a file import the editor stays until the import window reports that it is closing. If
    // that report came during the apply, m_closeRequested is set and the editor closes below.
    if (importWindow && !m_closeRequested)
        return;
    // The file import has already sent this report in addMembers.
    if (!importWindow)
        emit kurseUpdaten();
    // Has to be the last step, because closing deletes the editor and no member may be touched
    // afterwards.
    closeAfter(true);
}

VorfallEdit_KursVerwaltung::Choice VorfallEdit_KursVerwaltung::choice() const
{
    Choice chosen;
    chosen.name = changedValues.value(Name);
    chosen.renaming = !neuerKurs && changedValues.contains(Name);
    chosen.modus = changedValues.value(ModusKey);
    // -1 stands for no chosen mode; it matches no case in addMembers, so the members stay as they
    // are.
    chosen.modusNr = chosen.modus.isEmpty() ? -1 : modusListe.indexOf(chosen.modus);
    chosen.kopie = changedValues.value(Kurskopie);
    chosen.datei = changedValues.value(Fileimport);
    return chosen;
}

// Returns true when the apply may go ahead; each refusal has told the user why. It writes nothing
// to the store, which lets vorfallUebernehmen stop without undoing anything.
bool VorfallEdit_KursVerwaltung::checkChoice(const Choice& chosen)
{
    // The title checks are skipped for an existing course whose name was not touched, since its
    // own name would otherwise count as taken.
    const bool titled = neuerKurs || chosen.renaming;
    if (neuerKurs && changedValues.isEmpty()) {
        message(QStringLiteral("Keine Daten"),
                QStringLiteral("Sie haben keine Daten eingegeben, die verarbeitet werden können."));
        return false;
    }
    if (titled && chosen.name.isEmpty()) {
        message(QStringLiteral("Kursname fehlt"), QStringLiteral("Bitte benennen Sie den Kurs!"));
        return false;
    }
    if (titled && !isUsableTitle(chosen.name)) {
        message(QStringLiteral("Kursname nicht möglich"),
                QStringLiteral("Ein Kursname darf nicht mit einem Leerzeichen beginnen oder enden und nicht "
                               "„[neu]“, „[kurslos]“ oder „global“ lauten. Bitte wählen Sie einen anderen!"));
        return false;
    }
    if (titled && model->getKurse().contains(chosen.name)) {
        message(NameBelegt, NameBelegtText);
        return false;
    }
    // Asking the model again covers both no choice and a course that was removed after the list
    // had been filled.
    if (chosen.modusNr == KursKopieren && !model->getKurse().contains(chosen.kopie)) {
        message(QStringLiteral("Kein Kurs gewählt"),
                QStringLiteral("Bitte wählen Sie den Kurs, dessen Teilnehmer übernommen werden sollen."));
        return false;
    }
    if (chosen.modusNr == DateiImport && chosen.datei.isEmpty()) {
        modusNichtVorhanden(chosen.modus);
        return false;
    }
    // The question comes last, so nobody confirms an empty course that is then refused for another
    // reason. It appears only for a new course without a mode, and any answer but Yes stops the
    // apply.
    return !(
        neuerKurs && chosen.modus.isEmpty() &&
        MyMessageBox::warning(model, prefModel, owner, nullptr, QStringLiteral("Keine Schülerdaten"),
                              QStringLiteral("Sie haben dem Kurs noch keine Personen hinzugefügt.\n\nWollen "
                                             "Sie einen leeren Kurs erzeugen?"),
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes);
}

// Gives the course its title in the store and in kursName, which the later steps use. successor
// receives the App to open next and oldTitle the former name; both stay untouched where they do
// not apply. False means that the course could not be created.
bool VorfallEdit_KursVerwaltung::applyTitle(const Choice& chosen, QString* successor, QString* oldTitle)
{
    if (neuerKurs) {
        // After the first successful apply kursName holds the real title while neuerKurs is still
        // true, so this test keeps a later apply from creating another course.
        if (kursName == Neu) {
            if (!model->createMetaKurs(chosen.name))
                return false;
            kursName = chosen.name;
        }
        // With no mode chosen there is nobody to enter or import, so the first course leads to
        // "Anwesenheit" and a further one back to "Kurse".
        if (chosen.modus.isEmpty())
            *successor = ersterKurs ? QStringLiteral("Anwesenheit") : QStringLiteral("Kurse");
    } else if (chosen.renaming) {
        *oldTitle = kursName;
        // The course's members, events, Apps, seats and note go with it, and so do its lessons.
        model->renameKurs(*oldTitle, chosen.name);
        // The timetable is a model of its own and may be absent. It is renamed with the old title,
        // so kursName is changed only after this.
        if (schedModel)
            schedModel->renameKurs(*oldTitle, chosen.name);
        kursName = chosen.name;
    }
    return true;
}

// Carries out the chosen mode for the course now named in kursName. The result is true only for
// the file import, which tells the caller that an import window decides when the editor closes.
bool VorfallEdit_KursVerwaltung::addMembers(const Choice& chosen, QString* successor,
                                            ImportModel* importModel)
{
    switch (chosen.modusNr) {
    case VonHand:
        *successor = QStringLiteral("Basisdaten");
        return false;
    case Gesamtliste:
        runGesamtlisteFenster();
        emit kurseUpdaten();
        return false;
    case KursKopieren:
        // The last argument asks for the previous members to be removed, and only a ticked box
        // gives "ja"; an untouched or missing box leaves them in.
        model->copyKursMembers(chosen.kopie, kursName,
                               changedValues.value(DeleteCurrent) == QLatin1String("ja"));
        return false;
    case DateiImport:
        runDateiImportFenster(importModel);
        emit kurseUpdaten();
        return true;
    default:
        return false;
    }
}

void VorfallEdit_KursVerwaltung::applyIconAndMode()
{
    // The icon, copied into the icons first; the element is made for a course that has none.
    const QString icon = changedValues.value(Icon);
    // An empty value means that no icon was picked, so the stored one stays. It also stays when
    // importIcon returns no name.
    if (!icon.isEmpty()) {
        // Folder and file name are joined without a separator, so the stored folder has to end
        // with one.
        const QString imported = model->importIcon(chosenFolders.value(Icon) + icon);
        if (!imported.isEmpty())
            model->setMetaKursValue(kursName, Icon, imported, true);
    }
    const QString fehlstunden = changedValues.value(Fehlstunden);
    if (!fehlstunden.isEmpty())
        model->setMetaKursValue(kursName, Fehlstunden, fehlstunden, true);
}

// Deletes the course after two confirmations. A course not yet created, a running apply and a
// course that is already gone end it before any question is asked.
void VorfallEdit_KursVerwaltung::vorfallLoeschen()
{
    if (neuerKurs || m_applying || kursGone())
        return;
    const int answer = MyMessageBox::warning(
        model, prefModel, owner, nullptr, kursName + QStringLiteral(" endgültig löschen"),
        QStringLiteral("Vorsicht! Wenn Sie diesen Kurs löschen, gehen auch alle damit verbundenen Einzeldaten "
                       "verloren.\n\nDieser Schritt kann nicht rückgängig gemacht werden!\n\nSind Sie sicher, "
                       "dass Sie ") +
            kursName + QStringLiteral(" löschen wollen?"),
        QMessageBox::Yes, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (!TemporaryDataGuard::confirmDeletion(model, prefModel, owner, nullptr))
        return;
    // The course's note goes into the backups (the store's rule for removed courses).
    model->deleteKurs(kursName, true);
    // The lessons are kept in the timetable model, so deleting the course in the other model is
    // followed by removing them here.
    if (schedModel)
        schedModel->deleteTermineOfKurs(kursName);
    // Sent before closing, since the editor is deleted by it.
    emit kurseUpdaten();
    closeAfter(true);
}

// Passes the request on as a signal, which runGesamtlisteFenster connects to the open selection
// window.
void VorfallEdit_KursVerwaltung::reDraw()
{
    emit reDrawNecessary();
}

void VorfallEdit_KursVerwaltung::dateiImportClosed()
{
    emit kurseUpdaten();
}

// Writes the chosen persons into the course. A new course has no earlier members, so they are
// added without a question; for an existing one the user decides whether the others are removed.
void VorfallEdit_KursVerwaltung::susIdsSelected(QStringList idList)
{
    if (neuerKurs) {
        model->setKursMembers(idList, kursName, false);
        return;
    }
    const int answer = MyMessageBox::warning(
        model, prefModel, owner, nullptr, QStringLiteral("Alte Kursdaten?"),
        QStringLiteral("Sollen die soeben gewählten SuS die Einzigen im Kurs sein?\n\nDrücken Sie auf ja, wenn "
                       "evt. alte Kursteilnehmer aus dem Kurs entfernt werden sollen.\n\nAchtung: das Entfernen "
                       "löscht die von diesen Schülern in diesem Kurs angefallenen Daten, was nicht rückgängig "
                       "gemacht werden kann!"),
        QMessageBox::Yes, QMessageBox::No);
    // Only an explicit Yes removes members, as that also deletes their data in this course; any
    // other answer just adds the chosen ones.
    model->setKursMembers(idList, kursName, answer == QMessageBox::Yes);
}

void VorfallEdit_KursVerwaltung::requestClose()
{
    closeWhenDone();
}

void VorfallEdit_KursVerwaltung::closeWhenDone()
{
    // Closing deletes the editor: never while its own apply is still on the stack.
    if (m_applying) {
        // vorfallUebernehmen looks at this flag once its steps are done and then closes the editor
        // itself.
        m_closeRequested = true;
        return;
    }
    closeAfter(false);
}

// The persons chosen from the whole list join the course; the window closes through its own
// choice, the editor only after its apply has returned.
void VorfallEdit_KursVerwaltung::runGesamtlisteFenster()
{
    // The callback connects the window to this editor's redraw signal, so that it is redrawn
    // together with the editor while the selection is open.
    const QStringList chosen = GesamtlisteFenster::choose(
        model, roomModel, schedModel, prefModel, owner, kursName, [this](GesamtlisteFenster* window) {
            connect(this, &AbstractVorfallEdit::reDrawNecessary, window, &GesamtlisteFenster::reDraw);
        });
    // An empty choice changes nothing, so the question about the old members is not asked either.
    if (!chosen.isEmpty())
        susIdsSelected(chosen);
}

// Reads the chosen file before any course is created or renamed. The caller owns the returned
// model; a null pointer means that the file was missing, unreadable or given up, and the user has
// been told.
std::unique_ptr<ImportModel> VorfallEdit_KursVerwaltung::readDateiImport(const Choice& chosen)
{
    const QString path = chosenFolders.value(Fileimport) + chosen.datei;
    auto importModel = std::make_unique<ImportModel>(model, roomModel, schedModel, prefModel, owner);
    if (!QFileInfo::exists(path) || !importModel->readCSV(path, true)) {
        message(
            QStringLiteral("Fehler beim Datenimport"),
            QStringLiteral("Der Datenimport aus ") + path +
                QStringLiteral(" ist fehlgeschlagen oder wurde abgebrochen. Es wurde nichts geändert; Sie "
                               "können eine andere Datei wählen."));
        return nullptr;
    }
    return importModel;
}

// The school office's export, read for this course, shown in the course import window; the
// window reports each finished import, the editor closes only after its apply has returned.
void VorfallEdit_KursVerwaltung::runDateiImportFenster(ImportModel* importModel)
{
    // importModel is only lent to the window: vorfallUebernehmen owns it and frees it when the
    // apply returns.
    DateiImportFenster::run(kursName, model, roomModel, schedModel, prefModel, importModel, owner,
                            [this](DateiImportFenster* window) {
                                // Using this editor as the receiver ends both connections when it
                                // is deleted. A close reported during the apply passes through
                                // requestClose and is merely noted.
                                connect(window, &DateiImportFenster::updateData, this,
                                        &VorfallEdit_KursVerwaltung::dateiImportClosed);
                                // Closing the import window ends the editor as well.
                                connect(window, &ImportFenster::isBeingClosed, this,
                                        &VorfallEdit_KursVerwaltung::requestClose);
                            });
}
