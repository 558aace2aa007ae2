/*
 * Supplies the pupil's attendance panel as data: the static family names the list model, its
 * columns and sorting, and a function that turns the events into three summary lines.
 */
#include "apps/anwesenheit/Widg_Anwesenheit.h"

#include "apps/anwesenheit/AnwesenheitSummen.h"
#include "apps/anwesenheit/ListModelAnwesenheit.h"

namespace {
// Each line shows a dash when there is nothing to report. Three counted absences with five hours,
// one of them unexcused, read "Gefehlt:3x(5Std),1u".
QStringList summary(const ContextPanelFamily::Events& events)
{
    const AnwesenheitSummen s = AnwesenheitSummen::of(events);
    const auto n = [](int value) { return QString::number(value); };
    const QString gefehlt = s.gezaehlteFehlzeiten == 0
                                ? QStringLiteral("Gefehlt: -")
                                : QStringLiteral("Gefehlt:") + n(s.gezaehlteFehlzeiten) +
                                      QStringLiteral("x(") + n(s.gezaehlteStunden) + QStringLiteral("Std),") +
                                      n(s.unentschuldigteFehlzeiten) + QStringLiteral("u");
    const QString verspaetet = s.verspaetungen == 0 ? QStringLiteral("Verspätet: -")
                                                    : QStringLiteral("Verspätet:") + n(s.verspaetungen) +
                                                          QStringLiteral("x(") + n(s.verspaetungsMinuten) +
                                                          QStringLiteral("min)");
    // The dash needs both figures to be zero. With ten minutes of lateness and no absence the line
    // is "Schulisch:0x(0Std), Versp.:10min".
    const QString schulisch = s.schulischeFehlzeiten == 0 && s.schulischeMinuten == 0
                                  ? QStringLiteral("Schulisch: -")
                                  : QStringLiteral("Schulisch:") + n(s.schulischeFehlzeiten) +
                                        QStringLiteral("x(") + n(s.schulischeStunden) +
                                        QStringLiteral("Std), Versp.:") + n(s.schulischeMinuten) +
                                        QStringLiteral("min");
    return {gefehlt, verspaetet, schulisch};
}
} // namespace

// The lambda runs once, when the static member is initialised, so the description can stay const
// although it is filled field by field.
const ContextPanelFamily Widg_Anwesenheit::family = [] {
    ContextPanelFamily panel;
    panel.appType = QStringLiteral("Spezialtyp");
    panel.objectName = QStringLiteral("Widg_Anwesenheit");
    panel.makeList = ContextPanelFamily::listOf<ListModelAnwesenheit>();
    panel.columnWidths = {9, 5, 9, 12};
    panel.redrawSortColumn = 4;
    panel.redrawSortOrder = Qt::DescendingOrder;
    panel.selectsAlle = true;
    panel.summaryLines = &summary;
    return panel;
}();
