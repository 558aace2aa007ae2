#include "apps/status/App_Status.h"

#include "apps/status/StatusListe.h"
#include "apps/status/TableModel_Status.h"
#include "desk/ButtonItem.h"
#include "model/MyModel.h"

namespace {
const QString Statusname = QStringLiteral("Statusname");
} // namespace

App_Status::App_Status(const QString& appName, const QString& kursName, const QString& roomId, MyModel* model,
                       MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                       QGraphicsScene* scene, QObject* parent)
    : AbstractTableApp(QStringLiteral("Status"), QStringLiteral("tabelleStatus"), appName, kursName, roomId, model,
                       roomModel, schedModel, prefModel, scene, parent)
{
}

App_Status::~App_Status() = default;

AppTableModel* App_Status::makeTableModel(bool withNotes)
{
    return new TableModel_Status(m_appName, m_kursName, m_model, m_roomModel, m_schedModel, m_prefModel, m_scene,
                                 nullptr, withNotes);
}

QString App_Status::currentName(const QString& id, const StatusListe& marks) const
{
    const QString cached = cachedValue(id, Statusname);
    return cached.isEmpty() ? marks.firstName() : cached;
}

void App_Status::buttonClicked(ButtonItem* button)
{
    if (m_clicksBlocked)
        return;
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    const StatusListe marks(m_model, m_appName, m_kursName);
    const QString nextName = marks.nextName(currentName(id, marks));
    bool created = false;
    const QString vorfallId = ensureVorfallOfTheDay(id, {{Statusname, nextName}}, &created);
    if (vorfallId.isEmpty())
        return;
    setCachedValue(id, Statusname, nextName);
    if (!created) {
        m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, QStringLiteral("Uhrzeit"),
                                 getCurrentTimeString());
        m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, Statusname, nextName);
    }
    updateButtonData(button, id);
}

void App_Status::updateButtonData(ButtonItem* button, QString personId)
{
    if (m_model->isUpdateNotwendig(personId, m_appName, m_kursName)) {
        updateData(personId);
        return;
    }
    if (!button)
        return;
    const StatusListe marks(m_model, m_appName, m_kursName);
    const QString current = currentName(personId, marks);
    button->setTopRightText(current, QStringLiteral("white"), true);
    QString overlay;
    if (StatusListe::overlayFor(marks.colour(marks.indexOf(current)), &overlay))
        button->setOverlay(overlay, overlay.isEmpty() ? QString() : m_model->getIconsPath(), true);
    button->setFaded(false, 0, true);
    button->setTopLeftIcon(QString(), QString(), true);
}

void App_Status::updateData(QString id)
{
    m_model->setUpdateNotwendig(id, m_appName, m_kursName, false);
    const QHash<QString, QString> last = m_model->getLastVorfall(id, m_appName, m_kursName);
    setCachedValue(id, Statusname, last.value(Statusname));
    if (ButtonItem* button = m_idToButton.value(id))
        updateButtonData(button, id);
}
