/*
 * Runs a modal dialog that offers seating plans in a combo box and returns the place of the chosen
 * one in the list passed in. choose() is the way in: it takes the answer from the test seam if one
 * is set, otherwise it runs the dialog and reads the index after exec(). The texts from
 * displayTexts() fill the combo box and later serve to find the index, so they have to stay in the
 * order of the suggestions.
 */
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"

#include "model/MyRoomModel.h"
#include "widgets/MyComboBox.h"

#include <QPushButton>

namespace {
const QString VorschlagKey = QStringLiteral("Vorschlag");
}

// No event is edited here, so the base class gets "-1" as id and as event id, and the unnamed
// argument is ignored.
VorfallEdit_AlternativSitzplan::VorfallEdit_AlternativSitzplan(const QList<SitzplanVorschlag>& vorschlaege,
                                                               const QString& anzahlText,
                                                               const QString& appName, const QString& bereich,
                                                               const QString&, const Stores& stores,
                                                               QWidget* parent, Qt::WindowFlags flags)
    : AbstractVorfallEdit(QStringLiteral("-1"), appName, bereich, QStringLiteral("-1"), stores, QStringList(),
                          parent, flags),
      m_vorschlaege(vorschlaege), m_anzahlText(anzahlText)
{
    // choose() holds the dialog on the stack and still reads the index from it after exec(), so
    // closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Sitzplan auswählen"));
    // Needed before createFields(), which hands these texts to the combo box.
    m_texts = displayTexts(m_vorschlaege, m_anzahlText, stores.roomModel);
    createFields();
    finishLayout();
    neuButton->hide();
    loeschenButton->hide();
}

QStringList VorfallEdit_AlternativSitzplan::displayTexts(const QList<SitzplanVorschlag>& vorschlaege,
                                                         const QString& anzahlText,
                                                         const MyRoomModel* roomModel)
{
    QStringList texts;
    // One text for each suggestion, in the same order. The room model is used unchecked and must
    // not be null.
    for (const SitzplanVorschlag& v : vorschlaege)
        texts << QString::number(v.anzahl) + QStringLiteral("/") + anzahlText + QStringLiteral(": ") +
                     roomModel->getRaumName(v.raumId) + QStringLiteral(" & ") + v.kurstitel;
    return texts;
}

int VorfallEdit_AlternativSitzplan::choose(const QList<SitzplanVorschlag>& vorschlaege,
                                           const QString& anzahlText, const QString& appName,
                                           const QString& bereich, const Stores& stores)
{
    if (Seam::isSet())
        return Seam::answer({displayTexts(vorschlaege, anzahlText, stores.roomModel), anzahlText, bereich});
    VorfallEdit_AlternativSitzplan dialog(vorschlaege, anzahlText, appName, bereich, QString(), stores);
    dialog.exec();
    return dialog.getSelectedIndex();
}

void VorfallEdit_AlternativSitzplan::createFields()
{
    addInfoLabelRow(
        QStringLiteral("Für ") + m_anzahlText +
            QStringLiteral(" Personen liegen hier noch keine Sitzplandaten vor. Sie können andere "
                           "Daten übernehmen."),
        QString(), 4);
    MyComboBox* combo =
        addComboBoxRow(QStringLiteral("Vorhandene Sitzplandaten"), VorschlagKey, m_texts, -1, true);
    combo->setPlaceholderText(QStringLiteral("--bitte wählen--"));
}

// Nothing to react to: the choice is read from changedValues when it is taken over.
void VorfallEdit_AlternativSitzplan::attributeChanged(const QString&, const QString&, QObject*) {}

// The chosen text is looked up in m_texts, so the third text gives 2; without a choice the index
// is -1.
void VorfallEdit_AlternativSitzplan::vorfallUebernehmen(bool closeAndUpdate)
{
    // Only the choice is taken: there is no event to write.
    m_selectedIndex =
        changedValues.contains(VorschlagKey) ? m_texts.indexOf(changedValues.value(VorschlagKey)) : -1;
    // Ends exec() in choose(). With false the index is stored and the dialog stays open.
    if (closeAndUpdate)
        QDialog::accept();
}
