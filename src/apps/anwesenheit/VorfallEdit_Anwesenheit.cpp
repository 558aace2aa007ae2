/*
 * Builds and saves the form of one attendance event. The constructor fills the rows from the
 * stored event, attributeChanged keeps dependent rows and the two excuse controls in step while
 * the user edits, and vorfallUebernehmen reduces the result to storable values before the base
 * class takes over. changedValues links these steps: what is not entered there during editing has
 * to be added before the base class runs.
 */
#include "apps/anwesenheit/VorfallEdit_Anwesenheit.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MyYesNoWidget.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {
const QString Typ = QStringLiteral("Typ");
const QString Fehlstunden = QStringLiteral("Fehlstunden");
const QString Stundenzahl = QStringLiteral("Stundenzahl");
// Serves twice, as a choice of Typ and as the key of the lateness row, so a new text would change
// both.
const QString Verspaetung = QStringLiteral("Verspätung");
const QString Entschuldigt = QStringLiteral("Entschuldigt");
// Key of the check box row only. The event keeps this state as the value "nie" of Entschuldigt, so
// the key must not reach the save.
const QString Nie = QStringLiteral("NieEntschuldigen");
const QString Uhrzeit = QStringLiteral("Uhrzeit");
const QString Planstunde = QStringLiteral("Planstunde");
const QString Kurs = QStringLiteral("Kurs");
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");
} // namespace

VorfallEdit_Anwesenheit::VorfallEdit_Anwesenheit(const QString& id, const QString& appName,
                                                 const QString& bereich, const QString& vorfallId,
                                                 const Stores& stores, QWidget* parent, Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags)
{
    // The parameter hides the member of the same name, and createFields reads the member.
    this->appName = appName;
    createFields();
    finishLayout();
    neuButton->hide();
}

VorfallEdit_Anwesenheit::~VorfallEdit_Anwesenheit() = default;

void VorfallEdit_Anwesenheit::createFields()
{
    QHash<QString, QString> values;
    if (!vorfallId.isEmpty()) {
        // The event is looked up under the passed bereich just to learn its own course. From here
        // on bereich is that course, both for the reads below and for the preselected entry of the
        // course box.
        const QString kurs = model->getVorfallValue(id, appName, bereich, vorfallId, Kurs);
        if (!kurs.isEmpty())
            bereich = kurs;
        for (const QString& key : {QStringLiteral("Datum"), Uhrzeit, Kurs, Stundenzahl, Verspaetung,
                                   Entschuldigt, QStringLiteral("Grund"), QStringLiteral("Zählbar"), Typ})
            values.insert(key, model->getVorfallValue(id, appName, bereich, vorfallId, key));
    }
    // Kept from the opening so that the save can tell a withdrawn "nie" from an event that never
    // had it.
    m_storedEntschuldigt = values.value(Entschuldigt);
    // An empty type, as with a new event, counts as lateness and selects entry 1.
    const bool fehlstunden = values.value(Typ) == Fehlstunden;
    addComboBoxRow(QStringLiteral("Typ: Fehlstunde/Verspätung"), Typ, {Fehlstunden, Verspaetung},
                   fehlstunden ? 0 : 1, true);
    addDateEditRow(QStringLiteral("Datum"), QStringLiteral("Datum"),
                   MyModel::stringToDate(values.value("Datum")));
    addSpinBoxRow(QStringLiteral("Fehlstunden hier"), Stundenzahl, values.value(Stundenzahl), 0, 32767);
    addSpinBoxRow(QStringLiteral("Verspätung"), Verspaetung, values.value(Verspaetung), 0, 32767);
    setRowHidden(Stundenzahl, !fehlstunden);
    setRowHidden(Verspaetung, fehlstunden);
    // Anything but "ja" opens the same way as "nein", so both an empty value and "nie" do.
    m_entschuldigt =
        addYesNoRow(QStringLiteral("Entschuldigt"), Entschuldigt, values.value(Entschuldigt) != Ja,
                    {QStringLiteral("unentsch."), QStringLiteral("entsch.")});
    m_nie = addCheckBoxRow(QStringLiteral("Nie entschuldigen"), Nie,
                           values.value(Entschuldigt) == QLatin1String("nie"));
    // Here only a stored "nein" sets the flag, so an event without a value opens like one with
    // "ja".
    addYesNoRow(QStringLiteral("Zählbar (nicht schulisch)"), QStringLiteral("Zählbar"),
                values.value(QStringLiteral("Zählbar")) == Nein,
                {QStringLiteral("schulisch"), QStringLiteral("zählbar")});
    addTimeEditRow(QStringLiteral("Uhrzeit"), Uhrzeit, MySchedModel::stringToTime(values.value(Uhrzeit)),
                   true);
    addCheckBoxRow(QStringLiteral("Zeit der letzten Stunde verwenden"), Planstunde, true);
    QStringList kurse = model->getKurseOfPerson(id);
    // indexOf gives -1 when the person is not in this course; the first course is then
    // preselected.
    const int current = kurse.indexOf(bereich);
    addComboBoxRow(QStringLiteral("Kurs"), Kurs, kurse, current < 0 ? 0 : current, true);
    addTextEditRow(QStringLiteral("Grund, Anmerkungen"), QStringLiteral("Grund"), QString(), false);
}

void VorfallEdit_Anwesenheit::attributeChanged(const QString& attribute, const QString& value, QObject*)
{
    if (attribute == Typ) {
        const bool fehlstunden = value == Fehlstunden;
        setRowHidden(Stundenzahl, !fehlstunden);
        setRowHidden(Entschuldigt, !fehlstunden);
        setRowHidden(Verspaetung, fehlstunden);
        updateLayout();
        update();
    } else if (attribute == Planstunde) {
        applyLessonTime(value == Ja, Uhrzeit);
    } else if (attribute == Entschuldigt && value == Ja) {
        // With its signals blocked nobody hears of the reset box, so its value is entered in
        // changedValues by hand.
        const QSignalBlocker blocker(m_nie);
        m_nie->setChecked(false);
        changedValues.insert(Nie, Nein);
    } else if (attribute == Nie && m_nie->isChecked()) {
        // The mirrored case. Clearing the box does nothing here; the save works out what a
        // withdrawn "nie" becomes.
        const QSignalBlocker blocker(m_entschuldigt);
        m_entschuldigt->setYes(false);
        changedValues.insert(Entschuldigt, Nein);
    }
}

// Folds two controls into one value: a ticked box gives "nie", a box cleared after a stored "nie"
// gives "ja" or "nein" from the other control, and otherwise changedValues stays as the edits left
// it.
void VorfallEdit_Anwesenheit::vorfallUebernehmen(bool closeAndUpdate)
{
    if (m_nie->isChecked()) {
        // The return comes before any change to changedValues, so the dialog stays open with the
        // entries as they are.
        if (m_entschuldigt->isYes()) {
            MyMessageBox::warning(
                model, prefModel, owner, this, QStringLiteral("Unlogisch"),
                QStringLiteral(
                    "Der Zustand, diese Fehlzeit sei entschuldigt, würde aber nie entschuldigt, ist "
                    "sinnlos.\n\nEigentlich hätte die Programmlogik diesen Zustand verhindern müssen.\n\n"
                    "Bitte kontaktieren Sie den Entwickler und nennen ihm den Fehlercode 'nrg7swhjo'. Um "
                    "die eingegebenen Daten abspeichern zu können, korrigieren Sie bitte die "
                    "entsprechende Einstellung."));
            return;
        }
        changedValues.insert(Entschuldigt, QStringLiteral("nie"));
    } else if (m_storedEntschuldigt == QLatin1String("nie")) {
        // "Nie entschuldigen" taken back: the absence is open again, or excused when so set.
        changedValues.insert(Entschuldigt, m_entschuldigt->isYes() ? Ja : Nein);
    }
    changedValues.remove(Nie);
    AbstractVorfallEdit::vorfallUebernehmen(closeAndUpdate);
}
