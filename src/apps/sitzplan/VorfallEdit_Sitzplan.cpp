/*
 * Offers three ways to change a course's seating plan in one room and carries out the chosen one.
 * createFields() builds a row for the mode and two detail rows that start hidden;
 * attributeChanged() shows the row a mode needs and switches the OK button; vorfallUebernehmen()
 * then acts on the mode. The place of a text in m_modes serves as the mode's number in both
 * methods, so the order of that list must not change alone. Copying and deleting go to the model
 * first, and newApplication follows.
 */
#include "apps/sitzplan/VorfallEdit_Sitzplan.h"

#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
const QString KeyModus = QStringLiteral("Modus");
const QString KeySitzplanimport = QStringLiteral("Sitzplanimport");
const QString KeyFileimport = QStringLiteral("Fileimport");
} // namespace

VorfallEdit_Sitzplan::VorfallEdit_Sitzplan(const QString& id, const QString& appName, const QString& bereich,
                                           const QString& vorfallId, const Stores& stores, QWidget* parent,
                                           Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags), m_kursName(id),
      m_modes{QStringLiteral("Von Hand ändern"), QStringLiteral("Von Sitzplan kopieren"),
              QStringLiteral("Aus Datei importieren")}
{
    // Resolved before createFields() runs, because that method leaves this room out of the copy
    // sources by comparing ids.
    m_raumId = roomModel->resolveRaumId(vorfallId);
    m_raumName = roomModel->getRaumName(m_raumId);
    setWindowTitle(m_kursName + QStringLiteral(" in ") + m_raumName);
    neuButton->hide();
    okButton->setEnabled(false);
    createFields();
}

void VorfallEdit_Sitzplan::createFields()
{
    addComboBoxRow(QStringLiteral("Sitzplan verändern"), KeyModus, m_modes, -1, true);
    QStringList names;
    // Emptied first so that ids and names start level, even if the fields are created again.
    m_sourceIds.clear();
    for (const QString& raum : model->getRaumIdsOfKurs(m_kursName)) {
        // The course's list may name rooms that are gone, and holds an empty entry.
        if (raum == m_raumId || !roomModel->hasRaum(raum) || m_sourceIds.contains(raum))
            continue;
        // Ids and names grow together: the name at place 1 belongs to the id at place 1.
        // chosenSourceId() relies on this, so an entry skipped for one list has to be skipped for
        // the other.
        m_sourceIds << raum;
        names << roomModel->getRaumName(raum);
    }
    addComboBoxRow(QStringLiteral("Von Sitzplan kopieren:"), KeySitzplanimport, names, -1, true);
    addFileSelectRow(QStringLiteral("Aus Sitzplandatei [später]"), KeyFileimport, QString(), false);
    finishLayout();
    setRowHidden(KeySitzplanimport, true);
    setRowHidden(KeyFileimport, true);
    updateLayout();
}

void VorfallEdit_Sitzplan::attributeChanged(const QString& key, const QString& value, QObject*)
{
    // Any change enables the button, but choosing to copy takes that back below while no source is
    // picked. Picking one then calls this method with another key, which enables the button here
    // and returns.
    okButton->setEnabled(true);
    if (key != KeyModus)
        return;
    // A text that is not in the list gives -1; no branch applies then and the rows stay as they
    // are.
    const int mode = m_modes.indexOf(value);
    if (mode == 1) {
        setRowHidden(KeySitzplanimport, false);
        setRowHidden(KeyFileimport, true);
        if (changedValues.value(KeySitzplanimport).isEmpty())
            okButton->setEnabled(false);
    } else if (mode == 2) {
        setRowHidden(KeySitzplanimport, true);
        setRowHidden(KeyFileimport, false);
    } else if (mode == 0) {
        setRowHidden(KeySitzplanimport, true);
        setRowHidden(KeyFileimport, true);
    }
    updateLayout();
}

QString VorfallEdit_Sitzplan::chosenSourceId() const
{
    // Finds the combo box by its object name, which has to equal the row's key.
    const auto* combo = findChild<MyComboBox*>(KeySitzplanimport);
    if (!combo || !changedValues.contains(KeySitzplanimport))
        return QString();
    // The place in the box is used instead of the name, since two rooms may share a name. An index
    // outside the list, such as -1, gives an empty id.
    return m_sourceIds.value(combo->currentIndex());
}

void VorfallEdit_Sitzplan::vorfallUebernehmen(bool)
{
    if (changedValues.isEmpty())
        return;
    // If only another field was changed, the mode is missing and the index is -1, so none of the
    // branches below runs.
    const int mode = m_modes.indexOf(changedValues.value(KeyModus));
    if (mode == 0) {
        emit newApplication(appName, m_raumId, m_kursName);
        closeAfter(true);
        return;
    }
    if (mode == 1) {
        const QString source = chosenSourceId();
        // The course's rooms are asked for again because the list may have changed since the
        // fields were filled. If the source is no longer among them, nothing is copied and no
        // signal is sent.
        if (!source.isEmpty() && source != m_raumId && model->getRaumIdsOfKurs(m_kursName).contains(source)) {
            model->copySitzplan(m_kursName, source, m_raumId);
            // The desk shows the copied plan, so that the next drop does not store the old one.
            emit newApplication(QStringLiteral("[same]"), m_raumId, m_kursName);
        }
        return;
    }
    if (mode == 2) {
        setRowHidden(KeySitzplanimport, true);
        okButton->setEnabled(false);
        MyMessageBox::ask(MyMessageBox::NoIcon, model, prefModel, owner, this, QString(),
                          QStringLiteral("Diese Funktion steht noch nicht zur Verfügung."),
                          QStringLiteral("Sie ist aber fest eingeplant. :-)"), {QMessageBox::Ok});
    }
}

void VorfallEdit_Sitzplan::vorfallLoeschen()
{
    const int answer =
        MyMessageBox::ask(MyMessageBox::NoIcon, model, prefModel, owner, this, QString(),
                          QStringLiteral("Wollen Sie den Sitzplan von ") + m_kursName + QStringLiteral(" in Raum ") +
                              m_raumName + QStringLiteral(" wirklich löschen?"),
                          QStringLiteral("Wer weiß, ob Sie ihn noch mal brauchen...? :-)"),
                          {QMessageBox::Yes, QMessageBox::No});
    // Any answer but Yes leaves the plan in the model. The deletion comes before the signal, so
    // that a receiver reading the model finds the plan already gone.
    if (answer == QMessageBox::Yes)
        model->deleteSitzplan(m_kursName, m_raumId);
    emit newApplication(QStringLiteral("[same]"), m_raumId, m_kursName);
    closeAfter(true);
}
