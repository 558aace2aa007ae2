#include "apps/bewertung15_0/App_Bewertung15_0.h"

#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "framework/AppTabelle.h"
#include "framework/AppTableDisplay.h"
#include "framework/MyExtensionDelegate.h"
#include "framework/MyTextFileDelegate.h"
#include "model/MyModel.h"

#include <QGraphicsScene>
#include <QSortFilterProxyModel>

namespace {
using Col = TableModel_Bewertung15_0::Column;
} // namespace

TableModel_Bewertung15_0* App_Bewertung15_0::tableModel() const
{
    return qobject_cast<TableModel_Bewertung15_0*>(tableDisplay()->model());
}

QList<int> App_Bewertung15_0::averagesLeftOut() const
{
    const QString mode = m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("Anzeigemodus"));
    if (mode == QLatin1String("Prozent-Durchschnitt"))
        return {Col::PunkteDurchschnitt, Col::PunkteNote};
    if (mode == QLatin1String("Noten-Durchschnitt"))
        return {Col::ProzentPunkte, Col::ProzentNote};
    return {};
}

AppTableModel* App_Bewertung15_0::makeTableModel(bool)
{
    return new TableModel_Bewertung15_0(m_appName, m_kursName, m_model, m_roomModel, m_schedModel, m_prefModel,
                                        m_scene);
}

int App_Bewertung15_0::notesColumn() const
{
    return Col::Notizen;
}

std::optional<EventBlockColumns> App_Bewertung15_0::eventBlocksOf(const AppTableModel* model) const
{
    const auto* table = qobject_cast<const TableModel_Bewertung15_0*>(model);
    if (!table)
        return std::nullopt;
    return EventBlockColumns(table->getEventColumnsBegin(), table->getAnlassColumnsBegin(),
                             table->getReiheColumnsBegin(), table->getReiheColumnsEnd());
}

void App_Bewertung15_0::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int)
{
    auto extension = [&](int column, const QString& suffix, int line) {
        setColumnDelegate(view, column, new MyExtensionDelegate(m_model, m_scene, suffix, false, line));
    };
    const QString pkt = QStringLiteral(" Pkt");
    const QString times = QStringLiteral(" x");
    extension(Col::ProzentDurchschnitt, QStringLiteral("%"), 3);
    extension(Col::ProzentPunkte, pkt, 2);
    extension(Col::ProzentNote, QString(), 0);
    extension(Col::PunkteDurchschnitt, pkt, 2);
    extension(Col::PunkteNote, QString(), 0);
    extension(Col::Anzahl, times, 3);
    extension(Col::Gewertet, times, 0);
    extension(Col::OhneUnterschrift, times, 0);
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    notes->setNoteSuffix(QLatin1Char('_') + m_appName + QStringLiteral("_Notizen.htm"));
    setColumnDelegate(view, Col::Notizen, notes);
    const QList<int> leftOut = averagesLeftOut();
    for (int column : leftOut)
        view->setColumnHidden(column, true);
    if (const EventBlockColumns* blocks = eventBlocks())
        blocks->forEachColumn(3, 3, 4, [&](int column, int line) { extension(column, QString(), line); });
}

bool App_Bewertung15_0::isColumnHidden(int column) const
{
    if (column == Col::Notizen || averagesLeftOut().contains(column))
        return true;
    const EventBlockColumns* blocks = eventBlocks();
    // With no block on screen every event column is hidden.
    return blocks && blocks->isEventColumn(column) && !blocks->inBlock(column, ereignisseMode());
}
