/*
 * Decides how the grading table's columns are drawn and which of them count as hidden.
 * setUpDelegates gives the fixed columns and the event blocks their delegates and hides the
 * averages that averagesLeftOut names. isColumnHidden asks the same method, so the view and a
 * caller that skips hidden columns agree on the averages. Event columns are judged by the block
 * that ereignisseMode selects.
 */
#include "apps/bewertung15_0/App_Bewertung15_0.h"

#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"

#include <QGraphicsScene>
#include <QSortFilterProxyModel>

namespace {
using Col = TableModel_Bewertung15_0::Column;
} // namespace

QList<int> App_Bewertung15_0::averagesLeftOut() const
{
    const QString mode = m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("Anzeigemodus"));
    // Each mode drops the points and grade columns of the other kind of average.
    // ProzentDurchschnitt is in neither list, so the percent average stays visible in both modes;
    // any other setting, the empty one included, leaves out nothing.
    if (mode == QLatin1String("Prozent-Durchschnitt"))
        return {Col::PunkteDurchschnitt, Col::PunkteNote};
    if (mode == QLatin1String("Noten-Durchschnitt"))
        return {Col::ProzentPunkte, Col::ProzentNote};
    return {};
}

void App_Bewertung15_0::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int)
{
    const QString pkt = QStringLiteral(" Pkt");
    const QString times = QStringLiteral(" x");
    setValueDelegate(view, Col::ProzentDurchschnitt, QStringLiteral("%"), 3);
    setValueDelegate(view, Col::ProzentPunkte, pkt, 2);
    setValueDelegate(view, Col::ProzentNote, QString(), 0);
    setValueDelegate(view, Col::PunkteDurchschnitt, pkt, 2);
    setValueDelegate(view, Col::PunkteNote, QString(), 0);
    setValueDelegate(view, Col::Anzahl, times, 3);
    setValueDelegate(view, Col::Gewertet, times, 0);
    setValueDelegate(view, Col::OhneUnterschrift, times, 0);
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    notes->setNoteSuffix(QLatin1Char('_') + m_appName + QStringLiteral("_Notizen.htm"));
    setColumnDelegate(view, Col::Notizen, notes);
    const QList<int> leftOut = averagesLeftOut();
    for (int column : leftOut)
        view->setColumnHidden(column, true);
    // The group widths 3, 3 and 4 are those that TableModel_Bewertung15_0::buildColumns lays out
    // by date, by occasion and in stored order. A column added to a group there has to be counted
    // here too.
    if (const EventBlockColumns* blocks = eventBlocks())
        blocks->forEachColumn(3, 3, 4, [&](int column, int line) { setValueDelegate(view, column, QString(), line); });
}

int App_Bewertung15_0::notesColumn() const
{
    return Col::Notizen;
}

bool App_Bewertung15_0::isColumnHidden(int column) const
{
    if (column == Col::Notizen || averagesLeftOut().contains(column))
        return true;
    const EventBlockColumns* blocks = eventBlocks();
    // With no block on screen every event column is hidden.
    return blocks && blocks->isEventColumn(column) && !blocks->inBlock(column, ereignisseMode());
}

TableModel_Bewertung15_0* App_Bewertung15_0::tableModel() const
{
    // Null when no table is shown or when the model is of another class, so callers must check.
    return qobject_cast<TableModel_Bewertung15_0*>(shownTableModel());
}
