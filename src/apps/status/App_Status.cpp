/*
 * Moves a person's status on to the next name with each click and shows it on the button as text
 * and overlay. A click stores the new name in the day's event and in the cache, while updateData()
 * fills the same cache from the last event. Drawing takes the name from the cache alone, so the
 * cache has to be set before a button is drawn.
 */
#include "apps/status/App_Status.h"

#include "apps/status/StatusListe.h"
#include "desk/ButtonItem.h"
#include "model/MyModel.h"

namespace {
const QString Statusname = QStringLiteral("Statusname");
} // namespace

const TableAppFamily App_Status::family{QStringLiteral("Status"), QStringLiteral("tabelleStatus")};

QString App_Status::currentName(const QString& id, const StatusListe& marks) const
{
    // An empty entry counts as the first name of the list, so a person without a stored status
    // shows that one, and the first click moves on from it.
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
    // Without an event the cache and the button keep the old name.
    if (vorfallId.isEmpty())
        return;
    setCachedValue(id, Statusname, nextName);
    // A new event was handed the name when it was created; one that already existed gets the time
    // and the name here.
    if (!created) {
        m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, QStringLiteral("Uhrzeit"),
                                 getCurrentTimeString());
        m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, Statusname, nextName);
    }
    updateButtonData(button, id);
}

void App_Status::drawButton(ButtonItem* button, const QString& personId)
{
    const StatusListe marks(m_model, m_appName, m_kursName);
    const QString current = currentName(personId, marks);
    button->setTopRightText(current, QStringLiteral("white"), true);
    QString overlay;
    // When overlayFor() returns false, the button keeps the overlay it has.
    if (StatusListe::overlayFor(marks.colour(marks.indexOf(current)), &overlay))
        button->setOverlay(overlay, overlay.isEmpty() ? QString() : m_model->getIconsPath(), true);
    button->setFaded(false, 0, true);
    button->setTopLeftIcon(QString(), QString(), true);
}

void App_Status::updateData(QString id)
{
    m_model->setUpdateNotwendig(id, m_appName, m_kursName, false);
    const QHash<QString, QString> last = m_model->getLastVorfall(id, m_appName, m_kursName);
    // Without a stored name this writes an empty one, so an outdated name does not stay in the
    // cache.
    setCachedValue(id, Statusname, last.value(Statusname));
    if (ButtonItem* button = m_idToButton.value(id))
        drawButton(button, id);
}
