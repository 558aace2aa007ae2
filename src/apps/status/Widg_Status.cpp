#include "apps/status/Widg_Status.h"

#include <QLabel>

namespace {
void writeCount(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second, QLabel* third)
{
    const int n = events.size();
    first->setText(n == 0 ? QStringLiteral("Keine Ereignisse")
                          : QString::number(n) +
                                (n > 1 ? QStringLiteral(" Ereignisse") : QStringLiteral(" Ereignis")));
    second->hide();
    third->hide();
}
} // namespace

const ContextPanelFamily Widg_Status::family{QStringLiteral("Status"), {14, 14, 16}, 1, &writeCount};
