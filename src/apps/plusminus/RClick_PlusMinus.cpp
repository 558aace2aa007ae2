#include "apps/plusminus/RClick_PlusMinus.h"

#include "apps/plusminus/PlusMinusLogging.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

RClick_PlusMinus::RClick_PlusMinus(int x, int y, bool buildUi, int buttonsPerRow, const QString& id,
                                   const QString& bereich, AbstractApp* app, MyModel* model, MyPrefModel* prefs,
                                   ButtonItem* button, QObject* owner, int spare, Qt::WindowFlags flags)
    : AbstractRClickMenu(x, y, buildUi, buttonsPerRow, id, bereich, app ? app->getAppName() : QString(), model,
                         prefs, button, owner, spare, flags),
      m_app(app), m_sizeReference(owner)
{
    if (!buildUi)
        return;
    setPersonName(m_model->getName(m_id));
    const QList<QHash<QString, QString>> events = m_model->getVorfallListOfAllKurse(m_id, m_appName);
    for (const QHash<QString, QString>& event : events) {
        if (event.value(QStringLiteral("Gezeigt")) == QLatin1String("ja"))
            continue;
        const int row = addEventRow(event, rowText(event));
        if (QPushButton* b = rowButton(row, 0))
            connect(b, &QPushButton::clicked, this, &RClick_PlusMinus::gezeigtSetzen);
        if (QPushButton* b = rowButton(row, 1))
            connect(b, &QPushButton::clicked, this, &RClick_PlusMinus::entfernen);
        if (QPushButton* b = rowButton(row, 2))
            connect(b, &QPushButton::clicked, this, &RClick_PlusMinus::bearbeiten);
    }
    const QSize window = MyModel::mainWindowSize(owner);
    const QSize optimal = getOptimalSize();
    if (m_x + optimal.width() > window.width())
        m_x = window.width() - optimal.width();
    if (m_y + optimal.height() > window.height())
        m_y = window.height() - optimal.height();
    move(m_x, m_y);
}

RClick_PlusMinus::~RClick_PlusMinus() = default;

QString RClick_PlusMinus::rowText(const QHash<QString, QString>& event)
{
    const QString datum = event.value(QStringLiteral("Datum"));
    const QString day = dayText(datum);
    const QString anlass = event.value(QStringLiteral("Anlass"));
    QString text = QLatin1Char('(') + event.value(QStringLiteral("Wert")) + QStringLiteral(") ");
    if (!anlass.isEmpty())
        text += anlass.left(10) + QLatin1Char(',');
    return text + day + QStringLiteral(", ") + event.value(QStringLiteral("Kurs"));
}

void RClick_PlusMinus::gezeigtSetzen()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button && !toggleGezeigt(button))
        qCWarning(lcPlusMinus) << "FEHLER in RClick_PlusMinus::gezeigtSetzen: Vorfall" << button->objectName()
                               << "nicht gefunden";
    if (m_app)
        m_app->updateData(m_id);
}

void RClick_PlusMinus::entfernen()
{
    const QObject* origin = sender();
    const QString vorfallId = origin ? origin->objectName() : QString();
    if (vorfallId.isEmpty())
        return;
    const QString scope = scopeOf(vorfallId);
    const QString datum = m_model->getVorfallValue(m_id, m_appName, scope, vorfallId, QStringLiteral("Datum"));
    const QString anlass = m_model->getVorfallValue(m_id, m_appName, scope, vorfallId, QStringLiteral("Anlass"));
    const QString date = datum.right(2) + QLatin1Char('.') + datum.mid(4, 2) + QLatin1Char('.') + datum.left(4);
    const int answer = MyMessageBox::ask(
        MyMessageBox::Question, m_model, m_prefs, m_sizeReference, this, QString(),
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
    eventsChanged(m_id, scope);
    if (m_app)
        m_app->updateData(m_id);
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
    m_bereich = before;
}
