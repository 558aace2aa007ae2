/*
 * Decides which of a pupil's events the panel at the pupil's button lists, words their rows and
 * deletes an event on request. The panel base reaches the filter and the row text through the
 * family record, while the deletion is a slot that learns its event from the clicked button.
 * Deleting touches two places, the event itself and the outbox entry that names it.
 */
#include "apps/hausaufgaben/RClick_Hausaufgaben.h"

#include "model/MyModel.h"
#include "model/UserGateway.h"
#include "widgets/MyMessageBox.h"

#include <QPushButton>

namespace {
const QString App = QStringLiteral("Hausaufgaben");
const QString Typ = QStringLiteral("Typ");
const QString Kurs = QStringLiteral("Kurs");
const QString Hausaufgaben = QStringLiteral("Hausaufgaben");
const QString Email = QStringLiteral("Email");
} // namespace

const RClickPanelFamily RClick_Hausaufgaben::family{App, &isListed, &rowText};

bool RClick_Hausaufgaben::isListed(const QHash<QString, QString>& event)
{
    // Material events are left out whatever their "Gezeigt" value.
    const QString typ = event.value(Typ);
    return (typ == Hausaufgaben || typ == Email) && isUnshown(event);
}

QString RClick_Hausaufgaben::rowText(const QHash<QString, QString>& event)
{
    const bool homework = event.value(Typ) == Hausaufgaben;
    QString text = (homework ? QStringLiteral("HA") : Email) + QStringLiteral(" v. ") +
                   dayText(event.value(QStringLiteral("Datum")));
    if (homework)
        text += QStringLiteral(" (") + event.value(QStringLiteral("Wert")) + QLatin1Char(')');
    return text + QStringLiteral(", ") + event.value(Kurs);
}

void RClick_Hausaufgaben::entfernen()
{
    const QObject* origin = sender();
    // The button's object name carries the event id; without a sender or a name nothing is
    // deleted.
    const QString vorfallId = origin ? origin->objectName() : QString();
    if (vorfallId.isEmpty())
        return;
    const QString scope = scopeOf(vorfallId);
    const QString date = longDate(m_model->getVorfallValue(m_id, App, scope, vorfallId, QStringLiteral("Datum")));
    const int answer = MyMessageBox::ask(
        MyMessageBox::Question, m_model, m_prefs, owner(), this, QString(),
        QStringLiteral("Hiermit löschen Sie den Vorfall vom ") + date + QStringLiteral(" aus der Datenbank."),
        QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"),
        {UserGateway::Yes, UserGateway::No});
    if (answer != UserGateway::Yes)
        return;
    m_model->deleteVorfall(m_id, App, scope, vorfallId);
    eventsChanged(m_id, scope);
    // An e-mail event may still wait in the outbox, and its entry would otherwise name an event
    // that is gone.
    m_model->deleteMetaAppValue(App, scope, QStringLiteral("Postausgang"), m_id, QStringLiteral("Vorfall"),
                                vorfallId);
    redrawPerson();
    closeRClickMenuSlot();
}
