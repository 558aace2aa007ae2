/*
 * Holds the one open right-click panel, passes its edit request on and disposes of it when it
 * closes.
 */
#include "framework/panels/RClickMenuHost.h"

#include "framework/panels/AbstractRClickMenu.h"

RClickMenuHost::RClickMenuHost(QObject* parent) : QObject(parent) {}

RClickMenuHost::~RClickMenuHost()
{
    delete m_panel.data();
}

bool RClickMenuHost::open(AbstractRClickMenu* panel, const QString& title)
{
    if (!panel)
        return false;
    if (panel->isEmpty()) {
        // It may have shown itself while it was built.
        panel->hide();
        panel->deleteLater();
        return false;
    }
    // Opening the panel that is already held must not close it; the unique connections below then
    // stay single too.
    if (m_panel && m_panel != panel)
        closeRClickMenu();
    m_panel = panel;
    connect(panel, &AbstractRClickMenu::closeRClickMenuSignal, this, &RClickMenuHost::closeRClickMenu,
            Qt::UniqueConnection);
    connect(panel, &AbstractRClickMenu::vorfallZuBearbeiten, this, &RClickMenuHost::vorfallZuBearbeiten,
            Qt::UniqueConnection);
    panel->setTitle(title);
    return true;
}

void RClickMenuHost::closeRClickMenu()
{
    AbstractRClickMenu* panel = m_panel;
    if (!panel)
        return;
    // Cleared before close(), which may send the panel's close signal and enter this slot again;
    // the second entry then finds null and returns, so rClickMenuClosed is emitted once.
    m_panel = nullptr;
    panel->close();
    panel->deleteLater();
    emit rClickMenuClosed();
}
