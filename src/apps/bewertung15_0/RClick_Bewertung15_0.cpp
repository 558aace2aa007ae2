/*
 * Writes the rows of the right-click panel and carries out their remove and edit buttons. Both
 * slots take the event id from the object name of the clicked button and find the mark's course
 * through kursOf, since the rows may come from different courses. Removing asks first, then
 * deletes, announces the change and redraws the pupil; both actions end by closing the panel.
 */
#include "apps/bewertung15_0/RClick_Bewertung15_0.h"

#include "model/MyModel.h"
#include "model/UserGateway.h"
#include "widgets/MyMessageBox.h"

#include <QPushButton>

const RClickPanelFamily RClick_Bewertung15_0::family{QString(), &isUnshown, &rowText};

QString RClick_Bewertung15_0::rowText(const QHash<QString, QString>& vorfall)
{
    const QString dateText = dayText(vorfall.value(QStringLiteral("Datum")));
    const QString anlass = vorfall.value(QStringLiteral("Anlass")).left(10);
    QString text = QLatin1Char('(') + vorfall.value(QStringLiteral("Wert")) + QStringLiteral(") ");
    if (!anlass.isEmpty())
        text += anlass + QLatin1Char(',');
    return text + dateText + QStringLiteral(", ") + vorfall.value(QStringLiteral("Kurs"));
}

void RClick_Bewertung15_0::entfernen()
{
    // sender() is null when the slot is called directly instead of by a signal; without an id
    // nothing is asked or deleted.
    const QString vorfallId = sender() ? sender()->objectName() : QString();
    if (vorfallId.isEmpty())
        return;
    const QString kurs = kursOf(vorfallId);
    const QString datum = m_model->getVorfallValue(m_id, m_appName, kurs, vorfallId, QStringLiteral("Datum"));
    const QString anlass = m_model->getVorfallValue(m_id, m_appName, kurs, vorfallId, QStringLiteral("Anlass"));
    // Turns the stored year-month-day text into day-first form for the question: "20240305"
    // becomes "05.03.2024".
    const QString date = datum.mid(6, 2) + QLatin1Char('.') + datum.mid(4, 2) + QLatin1Char('.') + datum.mid(0, 4);
    const int answer = MyMessageBox::ask(
        MyMessageBox::NoIcon, m_model, m_prefs, owner(), this, QString(),
        QStringLiteral("Hiermit löschen Sie die Bewertung ") + anlass + QStringLiteral(" vom ") + date +
            QStringLiteral(" aus der Datenbank."),
        QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"),
        {UserGateway::Yes, UserGateway::No});
    // Any answer but Yes leaves the mark in the store and the panel open.
    if (answer != UserGateway::Yes)
        return;
    m_model->deleteVorfall(m_id, m_appName, kurs, vorfallId);
    eventsChanged(m_id, kurs);
    redrawPerson();
    // Whoever opened the panel disposes of it, after this click.
    closeRClickMenuSlot();
}

void RClick_Bewertung15_0::bearbeiten()
{
    const QString vorfallId = sender() ? sender()->objectName() : QString();
    emit vorfallZuBearbeiten(m_id, m_appName, kursOf(vorfallId), vorfallId, false, QStringList());
    closeRClickMenuSlot();
}
