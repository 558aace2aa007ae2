/*
 * Hosts the timetable grid and stands between it and the rest of the program. Resizing and showing
 * both throw the grid away and build a new one; signals pass through in both directions.
 */
#include "apps/stundenplan/App_Stundenplan.h"

#include "apps/stundenplan/Stundenplan.h"

App_Stundenplan::App_Stundenplan(const QString& appName, const QString& kursName, const QString& roomId,
                                 const Stores& stores, QObject* parent)
    : AbstractApp(appName, kursName, roomId, stores, parent)
{
    setAppName(appName);
    buildGrid();
}

App_Stundenplan::~App_Stundenplan()
{
    dropGrid();
}

void App_Stundenplan::buildGrid()
{
    grid = new Stundenplan(m_scene, m_model, m_roomModel, m_schedModel, m_prefModel, m_kursName, m_roomId);
    connect(grid, &Stundenplan::ends, this, &App_Stundenplan::propagateEndSignal, Qt::UniqueConnection);
    // Signal to signal's receiver: what notizKursBeendetSlot emits reaches the grid through this
    // connection.
    connect(this, &App_Stundenplan::notizKursBeendet, grid, &Stundenplan::notizKursBeendet,
            Qt::UniqueConnection);
}

void App_Stundenplan::dropGrid()
{
    if (!grid)
        return;
    // The grid lives on until the event loop deletes it, so the signals are cut in both directions
    // first: grid to App here, App to grid in the next line.
    grid->disconnect(this);
    disconnect(grid);
    grid->deleteLater();
    grid = nullptr;
}

void App_Stundenplan::blockStundenplanClicks()
{
    if (grid)
        grid->blockClicks();
}

void App_Stundenplan::clear()
{
    if (grid)
        grid->deleteItems();
    AbstractApp::clear();
}

void App_Stundenplan::updateButtonData(ButtonItem*, QString) {}

void App_Stundenplan::viewportResize()
{
    AbstractApp::viewportResize();
    // The boxes and lines must go before dropGrid, which releases just the grid object and would
    // leave them on the desk.
    if (grid)
        grid->deleteItems();
    dropGrid();
    buildGrid();
}

void App_Stundenplan::showAppButtons(bool visible)
{
    AbstractApp::showAppButtons(visible);
    // hideAll is not undone; showing again builds a new grid.
    if (visible)
        viewportResize();
    else if (grid)
        grid->hideAll();
}

void App_Stundenplan::setClicksBlocked(bool blocked)
{
    if (grid)
        grid->setClicksBlocked(blocked);
    AbstractApp::setClicksBlocked(blocked);
}

void App_Stundenplan::propagateEndSignal(QString successor, QString raumId, QString kursName)
{
    // The receiver deletes this App before the emit returns.
    emit ends(successor, raumId, kursName);
}

void App_Stundenplan::notizKursBeendetSlot(QString kursName, bool notizHinterlassen)
{
    emit notizKursBeendet(kursName, notizHinterlassen);
}
