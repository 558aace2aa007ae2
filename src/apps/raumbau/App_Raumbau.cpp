/*
 * Runs the desk while a room is being furnished: it makes the given tables editable, owns the grid
 * button and turns right clicks on free floor into requests for a new table. The tables are not
 * kept after construction, and a new one is requested by signal, not created here. The button
 * lives from the constructor until clear().
 */
#include "apps/raumbau/App_Raumbau.h"

#include "desk/ButtonItem.h"
#include "desk/TischKlasse.h"
#include "framework/app/RasterButton.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

App_Raumbau::App_Raumbau(const QString& appName, const QString& kursName, const QString& roomId,
                         const QList<TischKlasse*>& tische, const Stores& stores, QObject* parent)
    : AbstractApp(appName, kursName, roomId, stores, parent)
{
    setAppName(appName);
    // Null entries in the list are skipped.
    for (TischKlasse* tisch : tische)
        if (tisch)
            tisch->setEditable(true);
    m_gridButton = RasterButton::create(m_model, m_scene, QStringLiteral("RasterButtonRaumbau"));
    connect(m_gridButton, &ButtonItem::buttonClicked, this, &App_Raumbau::toggleGrid, Qt::UniqueConnection);
}

void App_Raumbau::clear()
{
    // The pointer is set to null below, so a second clear() skips this block.
    if (m_gridButton) {
        // The button may be the sender of the click being handled.
        m_gridButton->hide();
        // Deletion waits for the event loop; until then no further click may reach this App.
        m_gridButton->disconnect(this);
        m_gridButton->deleteLater();
        m_gridButton = nullptr;
    }
    AbstractApp::clear();
}

void App_Raumbau::updateButtonData(ButtonItem*, QString) {}

void App_Raumbau::showAppButtons(bool visible)
{
    AbstractApp::showAppButtons(visible);
}

QString App_Raumbau::getDisplayState()
{
    return QStringLiteral("Sitzplan");
}

QStringList App_Raumbau::getDisplayStates()
{
    return {QStringLiteral("Raumansicht")};
}

void App_Raumbau::sceneWasRightClicked(QPointF pos)
{
    if (m_clicksBlocked || !m_scene)
        return;
    // Only free floor gets a table: not a table, a handle, a button or the desk.
    const QList<QGraphicsItem*> under = m_scene->items(pos);
    for (const QGraphicsItem* item : under)
        if (item->isVisible())
            return;
    emit newTableAt(pos, QString());
}

void App_Raumbau::toggleGrid(ButtonItem*)
{
    RasterButton::toggle(m_gridButton, m_model);
}

void App_Raumbau::viewportResize()
{
    // The base class handles the new size first, then the button is placed.
    AbstractApp::viewportResize();
    RasterButton::place(m_gridButton, m_model);
}
