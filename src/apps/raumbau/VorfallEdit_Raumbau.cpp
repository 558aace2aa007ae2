/*
 * Edits one room or creates a new one: its name, and optionally its tables as a copy of another
 * room's. An empty m_raumId marks a new room throughout. Field changes switch the OK button on and
 * off as a first hint, but the binding checks are in vorfallUebernehmen, which writes to the store
 * after all of them have passed. Saving and deleting both end in finish(), which tells the
 * listeners and closes the editor.
 */
#include "apps/raumbau/VorfallEdit_Raumbau.h"

#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Names the input row and is also the key under which the room store is given the name.
const QString KeyName = QStringLiteral("Name");
const QString KeyModus = QStringLiteral("Modus");
const QString KeyRaumimport = QStringLiteral("Raumimport");
const QString KeyFileimport = QStringLiteral("Fileimport");
const QString ModeHand = QStringLiteral("Von Hand ändern");
const QString ModeCopy = QStringLiteral("Von Raum kopieren");
const QString ModeFile = QStringLiteral("Aus Datei importieren");
const QString Vertroestung = QStringLiteral("Vertröstung");
} // namespace

// The generic editor arguments carry other things here: id is the course name and vorfallId refers
// to the room. If it resolves to no room, the editor is set up for a new one.
VorfallEdit_Raumbau::VorfallEdit_Raumbau(const QString& id, const QString& appName, const QString& bereich,
                                         const QString& vorfallId, const Stores& stores, QWidget* parent,
                                         Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags),
      m_kursName(id), m_modes{ModeHand, ModeCopy, ModeFile}
{
    m_raumId = roomModel->resolveRaumId(vorfallId);
    m_raumName = m_raumId.isEmpty() ? QString() : roomModel->getRaumName(m_raumId);
    if (m_raumId.isEmpty())
        loeschenButton->hide();
    setWindowTitle(m_raumId.isEmpty() ? QStringLiteral("Neuer Raum") : QStringLiteral("Raum ") + m_raumName);
    neuButton->hide();
    // Stays off until a field reports a change.
    okButton->setEnabled(false);
    createFields();
}

void VorfallEdit_Raumbau::createFields()
{
    const bool neu = m_raumId.isEmpty();
    QLineEdit* name =
        addLineEditRow(neu ? QStringLiteral("Raumnamen festlegen") : QStringLiteral("Raumnamen ändern"), KeyName,
                       m_raumName);
    if (neu) {
        name->setPlaceholderText(QStringLiteral("Bitte benennen"));
        name->setFocus();
    }
    addComboBoxRow(QStringLiteral("Tische verändern"), KeyModus, m_modes, -1, true);
    QStringList names;
    // m_sourceIds runs parallel to the names in the combo box, as chosenSourceId turns the
    // selected index into an id. When B is edited among A, B and C, the box lists A and C, and
    // index 1 means C. Filter or sort both lists together.
    m_sourceIds.clear();
    for (const QString& raum : roomModel->getRaumIds()) {
        if (raum == m_raumId)
            continue;
        m_sourceIds << raum;
        names << roomModel->getRaumName(raum);
    }
    addComboBoxRow(QStringLiteral("Von Raum kopieren:"), KeyRaumimport, names, -1, true);
    addFileSelectRow(QStringLiteral("Aus Raumdatei [später]"), KeyFileimport, QString(), false);
    finishLayout();
    // Both source rows start hidden; attributeChanged shows the one that fits the chosen mode.
    setRowHidden(KeyFileimport, true);
    setRowHidden(KeyRaumimport, true);
    updateLayout();
}

void VorfallEdit_Raumbau::lineBeingChanged()
{
    // Enabled before the text has been checked; attributeChanged and vorfallUebernehmen look for
    // duplicates.
    okButton->setEnabled(true);
}

void VorfallEdit_Raumbau::attributeChanged(const QString& key, const QString& value, QObject* sender)
{
    okButton->setEnabled(true);
    if (key == KeyName) {
        // Upper and lower case count as equal here: "aula" is held back if "Aula" exists. This is
        // a hint, not a lock, since the next change in another field enables OK again.
        if (roomModel->getRaumNames().contains(value, Qt::CaseInsensitive)) {
            if (auto* edit = qobject_cast<QLineEdit*>(sender))
                edit->selectAll();
            okButton->setEnabled(false);
        }
    } else if (key == KeyModus) {
        if (value == ModeCopy) {
            setRowHidden(KeyRaumimport, false);
            setRowHidden(KeyFileimport, true);
            // Copying needs a source first. Choosing one calls this method with KeyRaumimport,
            // which matches no branch and so leaves OK enabled by the line at the top.
            okButton->setEnabled(false);
        } else if (value == ModeFile) {
            setRowHidden(KeyRaumimport, true);
            setRowHidden(KeyFileimport, false);
            okButton->setEnabled(false);
            showNotYetThere(QStringLiteral("Diese Funktion steht noch nicht zur Verfügung.\n\n"
                                           "Sie ist aber fest eingeplant. :-)"));
        } else if (value == ModeHand) {
            setRowHidden(KeyRaumimport, true);
            setRowHidden(KeyFileimport, true);
        }
        updateLayout();
    }
}

QString VorfallEdit_Raumbau::chosenSourceId() const
{
    const auto* combo = findChild<MyComboBox*>(KeyRaumimport);
    // Without a recorded choice there is no source, whatever the box displays.
    if (!combo || !changedValues.contains(KeyRaumimport))
        return QString();
    // Goes by index because room names need not be unique. An index of -1 or beyond the list
    // yields an empty id.
    return m_sourceIds.value(combo->currentIndex());
}

void VorfallEdit_Raumbau::refuse(const QString& text, const QString& informativeText)
{
    MyMessageBox::ask(MyMessageBox::NoIcon, model, prefModel, owner, this, QString(), text, informativeText,
                      {QMessageBox::Ok});
}

void VorfallEdit_Raumbau::showNotYetThere(const QString& text)
{
    MyMessageBox::message(model, prefModel, owner, this, Vertroestung, text);
}

void VorfallEdit_Raumbau::finish(const QString& successor)
{
    // Listeners get the room id as it stands now, so m_raumId has to be final before finish() is
    // called: set for a created room, cleared for a deleted one.
    emit newApplication(successor, m_raumId, m_kursName);
    emit roomsUpdaten();
    closeAfter(true);
}

void VorfallEdit_Raumbau::vorfallUebernehmen(bool)
{
    if (changedValues.isEmpty())
        return;
    const QString name = changedValues.value(KeyName);
    const QString modus = changedValues.value(KeyModus);
    const QStringList names = roomModel->getRaumNames();
    const bool neu = m_raumId.isEmpty();
    // An untouched name field gives an empty name, which counts as unchanged. For a new room
    // m_raumName is empty, so whatever name is entered counts as changed.
    const bool nameChanged = !name.isEmpty() && name != m_raumName;
    const bool nameFree = !name.isEmpty() && !names.contains(name);

    if (nameChanged && !nameFree) {
        refuse(QStringLiteral("Der Raumname ") + name + QStringLiteral(" kann nicht vergeben werden."),
               QStringLiteral("Wahrscheinlich gibt es ihn schon. :-)"));
        return;
    }
    // A taken name has already been refused above, so a new room gets here only with no name at
    // all.
    if (neu && !nameFree) {
        refuse(QStringLiteral("Für einen neuen Raum muss ein neuer Name vergeben werden."),
               QStringLiteral("Computer sind da unkreativ. :-)"));
        return;
    }
    // The room may have disappeared from the store since the editor was opened.
    if (!neu && !roomModel->hasRaum(m_raumId)) {
        refuse(QStringLiteral("Der Name von Raum ") + m_raumName + QStringLiteral(" soll in ") + name +
                   QStringLiteral(" geändert werden."),
               QStringLiteral("Fehler: Der Raum ist unauffindbar und der gewünschte Name nicht möglich."));
        return;
    }
    // Refused before anything is written: a new room must not appear for a mode that is not there.
    if (modus == ModeFile) {
        showNotYetThere(QStringLiteral("Diese Funktion ist zur Zeit leider noch nicht implementiert."));
        return;
    }
    QString source;
    if (modus == ModeCopy) {
        source = chosenSourceId();
        // The source is looked up again because it may be gone since the list was filled. OK then
        // stays off until another field change.
        if (source.isEmpty() || source == m_raumId || !roomModel->hasRaum(source)) {
            okButton->setEnabled(false);
            return;
        }
    }

    if (neu) {
        m_raumId = roomModel->createRaum();
        // If the store hands out no id, nothing more is written and the editor stays open.
        if (m_raumId.isEmpty())
            return;
        m_raumName = name;
    }
    // nameChanged was worked out before m_raumName was assigned above, so it still holds for a new
    // room and its name is stored here.
    if (nameChanged) {
        roomModel->setRaumValue(m_raumId, KeyName, name);
        m_raumName = name;
    }
    // With no mode chosen just the name was at stake, so the successor is "[same]"; the modes for
    // editing by hand and copying go on to this editor's own App.
    if (modus.isEmpty()) {
        finish(QStringLiteral("[same]"));
        return;
    }
    if (modus == ModeCopy)
        roomModel->copyRaum(source, m_raumId);
    finish(appName);
}

// Removes what still refers to a deleted room: the seating plans of the courses that use it and,
// if it was the last one used, that entry, which is reset to "0".
void VorfallEdit_Raumbau::forgetRoom(const QString& raumId)
{
    for (const QString& kurs : model->getKurse())
        if (model->getRaumIdsOfKurs(kurs).contains(raumId))
            model->deleteSitzplan(kurs, raumId);
    if (roomModel->getLastUsedRoomId() == raumId)
        roomModel->setMetaDBValue(QStringLiteral("LastUsedRoomID"), QStringLiteral("0"));
}

void VorfallEdit_Raumbau::vorfallLoeschen()
{
    const int answer = MyMessageBox::ask(
        MyMessageBox::NoIcon, model, prefModel, owner, this, QString(),
        QStringLiteral("Wollen Sie den Raum ") + m_raumName + QStringLiteral(" wirklich löschen?"),
        QStringLiteral("Wer weiß, ob Sie ihn noch mal brauchen...? :-)"), {QMessageBox::Yes, QMessageBox::No});
    // The references are cleaned up only after a confirmed and successful deletion; otherwise the
    // seating plans remain.
    if (answer == QMessageBox::Yes && roomModel->deleteRaum(m_raumId)) {
        forgetRoom(m_raumId);
        // Must follow forgetRoom, whose parameter is a reference to this very string and would
        // turn empty with it.
        m_raumId.clear();
    }
    finish(QStringLiteral("[same]"));
}
