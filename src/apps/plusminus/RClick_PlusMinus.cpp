/*
 * Carries out the row buttons of a list of marks: toggle, remove and edit. entfernen() and
 * bearbeiten() take the event id from the object name of the button that sent the signal, so they
 * depend on being called through a signal. As the list spans several courses, they look up the
 * event's course with scopeOf() before they work on it.
 */
#include "apps/plusminus/RClick_PlusMinus.h"

#include "apps/plusminus/PlusMinusLogging.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

const RClickPanelFamily RClick_PlusMinus::family{QString(), &isUnshown, &rowText};

QString RClick_PlusMinus::rowText(const QHash<QString, QString>& event)
{
    const QString datum = event.value(QStringLiteral("Datum"));
    const QString day = dayText(datum);
    const QString anlass = event.value(QStringLiteral("Anlass"));
    QString text = QLatin1Char('(') + event.value(QStringLiteral("Wert")) + QStringLiteral(") ");
    // "Hausaufgaben" is cut to "Hausaufgab,"; without an occasion the comma is left out too.
    if (!anlass.isEmpty())
        text += anlass.left(10) + QLatin1Char(',');
    return text + day + QStringLiteral(", ") + event.value(QStringLiteral("Kurs"));
}

void RClick_PlusMinus::gezeigtSetzen()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    // The condition itself does the toggling, so the call must stay even if the warning goes. The
    // pupil is redrawn in either case.
    if (button && !toggleGezeigt(button))
        qCWarning(lcPlusMinus) << "FEHLER in RClick_PlusMinus::gezeigtSetzen: Vorfall" << button->objectName()
                               << "nicht gefunden";
    redrawPerson();
}

void RClick_PlusMinus::entfernen()
{
    const QObject* origin = sender();
    const QString vorfallId = origin ? origin->objectName() : QString();
    if (vorfallId.isEmpty())
        return;
    const QString scope = scopeOf(vorfallId);
    // Date and occasion are read before the deletion because the question names them.
    const QString datum = m_model->getVorfallValue(m_id, m_appName, scope, vorfallId, QStringLiteral("Datum"));
    const QString anlass = m_model->getVorfallValue(m_id, m_appName, scope, vorfallId, QStringLiteral("Anlass"));
    // "20240307" becomes "07.03.2024".
    const QString date = datum.right(2) + QLatin1Char('.') + datum.mid(4, 2) + QLatin1Char('.') + datum.left(4);
    const int answer = MyMessageBox::ask(
        MyMessageBox::Question, m_model, m_prefs, owner(), this, QString(),
        QStringLiteral("Hiermit löschen Sie die Bewertung ") + anlass + QStringLiteral(" vom ") + date +
            QStringLiteral(" aus der Datenbank."),
        QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"),
        {int(QMessageBox::Yes), int(QMessageBox::No)});
    if (answer != QMessageBox::Yes)
        return;
    if (!m_model->deleteVorfall(m_id, m_appName, scope, vorfallId)) {
        qCWarning(lcPlusMinus) << "FEHLER in RClick_PlusMinus::entfernen: Vorfall" << vorfallId
                               << "nicht gefunden";
        return;
    }
    // The change is reported for the event's own course, which can differ from the panel's
    // m_bereich.
    eventsChanged(m_id, scope);
    redrawPerson();
    closeRClickMenuSlot();
}

void RClick_PlusMinus::bearbeiten()
{
    const QObject* origin = sender();
    const QString vorfallId = origin ? origin->objectName() : QString();
    // The editor reads the mark under its own course.
    const QString before = m_bereich;
    m_bereich = scopeOf(vorfallId);
    edit();
    // m_bereich is how edit() learns the course; it is put back so that later actions use the
    // panel's own scope again.
    m_bereich = before;
}
