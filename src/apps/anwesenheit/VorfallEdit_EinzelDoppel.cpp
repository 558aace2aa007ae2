#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"

#include <QPushButton>

namespace {
const QString EinzelDoppel = QStringLiteral("EinzelDoppel");
const QString Beginn = QStringLiteral("Beginn");
const QString Einzelstunde = QStringLiteral("Einzelstunde");
const QString Doppelstunde = QStringLiteral("Doppelstunde");
} // namespace

VorfallEdit_EinzelDoppel::VorfallEdit_EinzelDoppel(const QString& id, const QString& appName,
                                                   const QString& bereich, const QString& vorfallId,
                                                   MyModel* model, MyRoomModel* roomModel,
                                                   MySchedModel* schedModel, MyPrefModel* prefModel,
                                                   const QTime& beginn, bool doppelstunde, QObject* owner,
                                                   QWidget* parent, Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, model, roomModel, schedModel, prefModel, QStringList(),
                          owner, parent, flags),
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
        const QString standard = schedModel->getStundeValueAt(Clock::currentTime(), Beginn);
        if (!standard.isEmpty())
            m_beginn = MySchedModel::stringToTime(standard);
    }
    changedValues.insert(EinzelDoppel, m_doppelstunde ? Doppelstunde : Einzelstunde);
    addInfoLabelRow(QStringLiteral("Zur aktuellen Uhrzeit findet kein planmäßiger Unterricht statt.\nBitte geben "
                                   "Sie an, wann die laufende Stunde begonnen hat - nur dann können z.B. "
                                   "Verspätungen richtig bestimmt werden."),
                    QStringLiteral("Info"), 7);
    addComboBoxRow(QStringLiteral("Einzel-/Doppelstunde"), EinzelDoppel, {Einzelstunde, Doppelstunde},
                   m_doppelstunde ? 1 : 0, true);
    addTimeEditRow(QStringLiteral("Stundenbeginn"), Beginn, m_beginn, false);
    changedValues.insert(
        Beginn, m_beginn.isNull() ? QString() : MySchedModel::formatTime(m_beginn, QStringLiteral("hhmmss")));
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
    const QDateTime now = Clock::now();
    model->setMetaAppValue(appName, bereich, QStringLiteral("ManuellStand"),
                           MySchedModel::formatDateTime(now, QStringLiteral("yyyyMMddhhmm")));
    model->setMetaAppValue(appName, bereich, QStringLiteral("ManuellTyp"), changedValues.value(EinzelDoppel));
    model->setMetaAppValue(appName, bereich, QStringLiteral("ManuellBeginn"), beginn);
    if (closeAndUpdate) {
        emit updateStundenStatus(MySchedModel::stringToTime(beginn),
                                 changedValues.value(EinzelDoppel) == Doppelstunde);
        accept();
    }
}
