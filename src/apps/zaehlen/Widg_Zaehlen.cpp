/*
 * Sums a pupil's counting events in one pass into three lines of text, and describes the panel
 * that shows them above or beside the event list.
 */
#include "apps/zaehlen/Widg_Zaehlen.h"

#include "apps/zaehlen/ListModelZaehlen.h"

#include <QLabel>

namespace {
void writeSums(const ContextWidget&, const ContextPanelFamily::Events& events, QLabel* first, QLabel* second,
               QLabel* third)
{
    qint64 sum = 0, raised = 0, lowered = 0;
    int n = 0, nRaised = 0, nLowered = 0;
    for (const QHash<QString, QString>& event : events) {
        const int v = event.value(QStringLiteral("Wert")).toInt();
        // Events of 0, or without a readable number, do not enter the counts either.
        if (v == 0)
            continue;
        ++n;
        sum += v;
        if (v < 0) {
            ++nLowered;
            // Subtracting the negative value keeps this total positive: -3 adds 3.
            lowered -= v;
        } else {
            ++nRaised;
            raised += v;
        }
    }
    auto line = [](const QString& caption, qint64 total, int count) {
        // The total decides, not the count: events of +2 and -2 give "Summe: -".
        return total == 0 ? caption + QStringLiteral(" -")
                          : caption + QString::number(total) + QStringLiteral(", (") +
                                QString::number(count) + QStringLiteral(" Vorfälle)");
    };
    first->setText(line(QStringLiteral("Summe:"), sum, n));
    second->setText(line(QStringLiteral("Erhöht:"), raised, nRaised));
    third->setText(line(QStringLiteral("Verringert:"), lowered, nLowered));
}
} // namespace

const ContextPanelFamily Widg_Zaehlen::family = [] {
    ContextPanelFamily panel;
    panel.appType = QStringLiteral("Zählen");
    panel.makeList = ContextPanelFamily::listOf<ListModelZaehlen>();
    panel.columnWidths = {4, 4, 12};
    panel.redrawSortColumn = 1;
    panel.writeSummary = &writeSums;
    return panel;
}();
