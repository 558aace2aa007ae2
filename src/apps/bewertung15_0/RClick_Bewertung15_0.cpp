#include "apps/bewertung15_0/RClick_Bewertung15_0.h"

#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/UserGateway.h"
#include "widgets/MyMessageBox.h"

#include <QPushButton>

RClick_Bewertung15_0::RClick_Bewertung15_0(int x, int y, bool modal, int buttonsPerRow, const QString& id,
                                           const QString& bereich, AbstractApp* app, MyModel* model,
                                           MyPrefModel* prefs, ButtonItem* button, QObject* owner,
                                           QWidget* parent, Qt::WindowFlags flags)
    : AbstractRClickMenu(x, y, true, buttonsPerRow, id, bereich, app ? app->getAppName() : QString(), model,
                         prefs, button, owner, 0, flags),
      m_app(app)
{
    Q_UNUSED(modal)
    Q_UNUSED(parent)
    setPersonName(m_model->getName(m_id));
    const QList<QHash<QString, QString>> marks = m_model->getVorfallListOfAllKurse(m_id, m_appName);
    for (const QHash<QString, QString>& mark : marks) {
        if (mark.value(QStringLiteral("Gezeigt")) == QLatin1String("ja"))
            continue;
        const int row = addEventRow(mark, rowText(mark));
        QPushButton* remove = rowButton(row, 1);
        QPushButton* edit = rowButton(row, 2);
        if (QPushButton* shown = rowButton(row, 0))
            connect(shown, &QPushButton::clicked, this, &RClick_Bewertung15_0::gezeigtSetzen);
        if (remove)
            connect(remove, &QPushButton::clicked, this, &RClick_Bewertung15_0::entfernen);
        if (edit)
            connect(edit, &QPushButton::clicked, this, &RClick_Bewertung15_0::bearbeiten);
    }
    placeInsideMainWindow();
}

QString RClick_Bewertung15_0::rowText(const QHash<QString, QString>& vorfall)
{
    const QString dateText = dayText(vorfall.value(QStringLiteral("Datum")));
    const QString anlass = vorfall.value(QStringLiteral("Anlass")).left(10);
    QString text = QLatin1Char('(') + vorfall.value(QStringLiteral("Wert")) + QStringLiteral(") ");
    if (!anlass.isEmpty())
        text += anlass + QLatin1Char(',');
    return text + dateText + QStringLiteral(", ") + vorfall.value(QStringLiteral("Kurs"));
}

void RClick_Bewertung15_0::gezeigtSetzen()
{
    toggleGezeigt(qobject_cast<QPushButton*>(sender()));
    if (m_app)
        m_app->updateData(m_id);
}

void RClick_Bewertung15_0::entfernen()
{
    const QString vorfallId = sender() ? sender()->objectName() : QString();
    if (vorfallId.isEmpty())
        return;
    const QString kurs = kursOf(vorfallId);
    const QString datum = m_model->getVorfallValue(m_id, m_appName, kurs, vorfallId, QStringLiteral("Datum"));
    const QString anlass = m_model->getVorfallValue(m_id, m_appName, kurs, vorfallId, QStringLiteral("Anlass"));
    const QString date = datum.mid(6, 2) + QLatin1Char('.') + datum.mid(4, 2) + QLatin1Char('.') + datum.mid(0, 4);
    const int answer = MyMessageBox::ask(
        MyMessageBox::NoIcon, m_model, m_prefs, owner(), this, QString(),
        QStringLiteral("Hiermit löschen Sie die Bewertung ") + anlass + QStringLiteral(" vom ") + date +
            QStringLiteral(" aus der Datenbank."),
        QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"),
        {UserGateway::Yes, UserGateway::No});
    if (answer != UserGateway::Yes)
        return;
    m_model->deleteVorfall(m_id, m_appName, kurs, vorfallId);
    eventsChanged(m_id, kurs);
    if (m_app)
        m_app->updateData(m_id);
    // Whoever opened the panel disposes of it, after this click.
    closeRClickMenuSlot();
}

void RClick_Bewertung15_0::bearbeiten()
{
    const QString vorfallId = sender() ? sender()->objectName() : QString();
    emit vorfallZuBearbeiten(m_id, m_appName, kursOf(vorfallId), vorfallId, false, QStringList());
    closeRClickMenuSlot();
}
