/*
 * Sets up the context panel and writes its summary, using just the first of three labels: "Keine
 * Ereignisse" for 0, "1 Ereignis" for 1, "2 Ereignisse" for 2.
 */
#include "apps/status/Widg_Status.h"

#include "apps/status/ListModelStatus.h"

#include <QLabel>

namespace {
void writeCount(const ContextWidget&, const ContextPanelFamily::Events& events, QLabel* first, QLabel* second,
                QLabel* third)
{
    const int n = events.size();
    first->setText(n == 0 ? QStringLiteral("Keine Ereignisse")
                          : QString::number(n) +
                                (n > 1 ? QStringLiteral(" Ereignisse") : QStringLiteral(" Ereignis")));
    second->hide();
    third->hide();
}
} // namespace

// The lambda fills the struct field by field and runs once, during static initialisation.
const ContextPanelFamily Widg_Status::family = [] {
    ContextPanelFamily panel;
    panel.appType = QStringLiteral("Status");
    panel.makeList = ContextPanelFamily::listOf<ListModelStatus>();
    panel.columnWidths = {14, 14, 16};
    panel.redrawSortColumn = 1;
    panel.writeSummary = &writeCount;
    return panel;
}();
