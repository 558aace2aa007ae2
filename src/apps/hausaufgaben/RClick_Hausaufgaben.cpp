#include "apps/hausaufgaben/RClick_Hausaufgaben.h"

#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/UserGateway.h"
#include "widgets/MyMessageBox.h"

#include <QPushButton>

namespace {
const QString App = QStringLiteral("Hausaufgaben");
const QString Typ = QStringLiteral("Typ");
const QString Gezeigt = QStringLiteral("Gezeigt");
const QString Kurs = QStringLiteral("Kurs");
const QString Hausaufgaben = QStringLiteral("Hausaufgaben");
const QString Email = QStringLiteral("Email");
const QString Ja = QStringLiteral("ja");
} // namespace

RClick_Hausaufgaben::RClick_Hausaufgaben(int x, int y, bool buildUi, int buttonsPerRow, const QString& id,
                                         const QString& bereich, AbstractApp* app, MyModel* model, MyPrefModel* prefs,
                                         ButtonItem* button, QObject* owner, int spare, Qt::WindowFlags flags)
    : AbstractRClickMenu(x, y, buildUi, buttonsPerRow, id, bereich, App, model, prefs, button, owner, spare, flags),
      m_app(app), m_sizeReference(owner)
{
    if (!buildUi)
        return;
    setPersonName(m_model->getName(m_id));
    for (const QHash<QString, QString>& event : m_model->getVorfallListOfAllKurse(m_id, App)) {
        const QString typ = event.value(Typ);
        if ((typ != Hausaufgaben && typ != Email) || event.value(Gezeigt) == Ja)
            continue;
        const int row = addEventRow(event, rowText(event));
        if (QPushButton* b = rowButton(row, 0))
            connect(b, &QPushButton::clicked, this, &RClick_Hausaufgaben::gezeigtSetzen);
        if (QPushButton* b = rowButton(row, 1))
            connect(b, &QPushButton::clicked, this, &RClick_Hausaufgaben::entfernen);
        // The editor addresses the event under its own course, whatever scope it is given.
        if (QPushButton* b = rowButton(row, 2))
            connect(b, &QPushButton::clicked, this, &AbstractRClickMenu::edit);
    }
    placeInsideMainWindow();
}

RClick_Hausaufgaben::~RClick_Hausaufgaben() = default;

QString RClick_Hausaufgaben::rowText(const QHash<QString, QString>& event)
{
    const bool homework = event.value(Typ) == Hausaufgaben;
    QString text = (homework ? QStringLiteral("HA") : Email) + QStringLiteral(" v. ") +
                   dayText(event.value(QStringLiteral("Datum")));
    if (homework)
        text += QStringLiteral(" (") + event.value(QStringLiteral("Wert")) + QLatin1Char(')');
    return text + QStringLiteral(", ") + event.value(Kurs);
}

void RClick_Hausaufgaben::gezeigtSetzen()
{
    toggleGezeigt(qobject_cast<QPushButton*>(sender()));
    if (m_app)
        m_app->updateData(m_id);
}

void RClick_Hausaufgaben::entfernen()
{
    const QObject* origin = sender();
    const QString vorfallId = origin ? origin->objectName() : QString();
    if (vorfallId.isEmpty())
        return;
    const QString scope = scopeOf(vorfallId);
    const QString date = longDate(m_model->getVorfallValue(m_id, App, scope, vorfallId, QStringLiteral("Datum")));
    const int answer = MyMessageBox::ask(
        MyMessageBox::Question, m_model, m_prefs, m_sizeReference, this, QString(),
        QStringLiteral("Hiermit löschen Sie den Vorfall vom ") + date + QStringLiteral(" aus der Datenbank."),
        QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"),
        {UserGateway::Yes, UserGateway::No});
    if (answer != UserGateway::Yes)
        return;
    m_model->deleteVorfall(m_id, App, scope, vorfallId);
    eventsChanged(m_id, scope);
    m_model->deleteMetaAppValue(App, scope, QStringLiteral("Postausgang"), m_id, QStringLiteral("Vorfall"),
                                vorfallId);
    if (m_app)
        m_app->updateData(m_id);
    closeRClickMenuSlot();
}
