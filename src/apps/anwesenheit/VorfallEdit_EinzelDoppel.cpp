/*
 * Asks when the running lesson began and whether it is a single or double one, and stores the
 * answer as three settings of the App. createFields enters a complete suggestion in changedValues
 * and keeps a copy; vorfallUebernehmen compares the two, writes the settings and reports the
 * lesson by signal. The base class version of the save is not called.
 */
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"

#include <QPushButton>

#include <optional>

namespace {
const QString EinzelDoppel = QStringLiteral("EinzelDoppel");
const QString Beginn = QStringLiteral("Beginn");
const QString Einzelstunde = QStringLiteral("Einzelstunde");
const QString Doppelstunde = QStringLiteral("Doppelstunde");
} // namespace

VorfallEdit_EinzelDoppel::VorfallEdit_EinzelDoppel(const QString& id, const QString& appName,
                                                   const QString& bereich, const QString& vorfallId,
                                                   const Stores& stores, const QTime& beginn,
                                                   bool doppelstunde, QWidget* parent, Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags),
      m_beginn(beginn), m_doppelstunde(doppelstunde)
{
    setWindowTitle(QStringLiteral("Unklare Stundenzeiten"));
    createFields();
    finishLayout();
    neuButton->hide();
}

VorfallEdit_EinzelDoppel::~VorfallEdit_EinzelDoppel() = default;

void VorfallEdit_EinzelDoppel::createFields()
{
    loeschenButton->hide();
    abbrechenButton->hide();
    // Without a known begin the standard lesson around now is the likeliest answer.
    if (m_beginn.isNull() && schedModel) {
        // An empty answer leaves m_beginn null. The form then opens without a begin, and the save
        // refuses it until one is entered.
        const QString standard = schedModel->getStundeValueAt(Clock::currentTime(), Beginn);
        if (!standard.isEmpty())
            m_beginn = MySchedModel::stringToTime(standard);
    }
    // Entered by hand, as is the begin below, because an untouched form must still deliver both
    // values on "Ok".
    changedValues.insert(EinzelDoppel, m_doppelstunde ? Doppelstunde : Einzelstunde);
    addInfoLabelRow(
        QStringLiteral("Zur aktuellen Uhrzeit findet kein planmäßiger Unterricht statt.\nBitte geben "
                       "Sie an, wann die laufende Stunde begonnen hat - nur dann können z.B. "
                       "Verspätungen richtig bestimmt werden."),
        QStringLiteral("Info"), 7);
    addComboBoxRow(QStringLiteral("Einzel-/Doppelstunde"), EinzelDoppel, {Einzelstunde, Doppelstunde},
                   m_doppelstunde ? 1 : 0, true);
    addTimeEditRow(QStringLiteral("Stundenbeginn"), Beginn, m_beginn, false);
    // Stored as plain digits, so 07:55 becomes "075500"; a null time becomes the empty text that
    // the save checks for.
    changedValues.insert(
        Beginn, m_beginn.isNull() ? QString() : MySchedModel::formatTime(m_beginn, QStringLiteral("hhmmss")));
    // Has to follow both inserts, otherwise a merely confirmed lesson would differ from the
    // suggestion.
    m_suggested = changedValues;
}

void VorfallEdit_EinzelDoppel::vorfallUebernehmen(bool closeAndUpdate)
{
    const QString beginn = changedValues.value(Beginn);
    if (beginn.isEmpty()) {
        // A lesson without a begin would count every lateness from midnight.
        MyMessageBox::warning(model, prefModel, owner, this, QStringLiteral("Stundenbeginn fehlt"),
                              QStringLiteral("Bitte geben Sie an, wann die laufende Stunde begonnen hat."));
        return;
    }
    // A lesson the teacher only confirmed is the program's own suggestion, no change of the data;
    // it is stored all the same, so that the App does not ask again during the lesson.
    std::optional<MyModel::UnmarkedWrites> confirmed;
    // Both values must equal the suggestion. The object lives in the optional outside this
    // condition, so it lasts until the method returns and covers the three writes below.
    if (changedValues.value(Beginn) == m_suggested.value(Beginn) &&
        changedValues.value(EinzelDoppel) == m_suggested.value(EinzelDoppel))
        confirmed.emplace(model);
    // The stamp is exact to the minute: an answer given at 08:05 ends in "0805".
    const QDateTime now = Clock::now();
    model->setMetaAppValue(appName, bereich, QStringLiteral("ManuellStand"),
                           MySchedModel::formatDateTime(now, QStringLiteral("yyyyMMddhhmm")));
    model->setMetaAppValue(appName, bereich, QStringLiteral("ManuellTyp"), changedValues.value(EinzelDoppel));
    model->setMetaAppValue(appName, bereich, QStringLiteral("ManuellBeginn"), beginn);
    // Without closeAndUpdate the lesson is stored, but the dialog stays open and no signal goes
    // out.
    if (closeAndUpdate) {
        emit updateStundenStatus(MySchedModel::stringToTime(beginn),
                                 changedValues.value(EinzelDoppel) == Doppelstunde);
        accept();
    }
}
