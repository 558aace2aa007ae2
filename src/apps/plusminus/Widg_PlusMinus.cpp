/*
 * Fills the three summary lines of a pupil's context panel: proposed grade, count per mark and
 * number of marks used. The family object at the end hands writeProposal to the shared panel code
 * as a function pointer. writeProposal first lets evaluationScope settle whose settings apply,
 * then has the marks evaluated and formats the result. An empty scope means that no grade is
 * shown, though the counts still are.
 */
#include "apps/plusminus/Widg_PlusMinus.h"

#include "apps/plusminus/PlusMinusAuswertung.h"
#include "framework/panels/MarkListModel.h"
#include "model/MyModel.h"

#include <QLabel>

namespace {
const QString Global = QStringLiteral("global");
// The App kind of App_PlusMinus.
const QString Kind = QStringLiteral("Bewertung+-");

// The scope whose settings rate the events.
QString evaluationScope(const ContextWidget& panel, const ContextPanelFamily::Events& events)
{
    if (!panel.getKurs().isEmpty())
        return panel.getKurs();
    if (panel.model()->hasMetaApp(panel.getAppName(), Global))
        return Global;
    // Marks of courses whose settings may differ cannot be rated as one; "NB" carries no worth.
    QString shared;
    // Finds the one course that the marks with a worth have in common. Two marks of "7a" give
    // "7a"; one of "7a" and one of "8b" give an empty scope, as does a list holding nothing but
    // "NB".
    for (const QHash<QString, QString>& event : events) {
        const QString wert = event.value(QStringLiteral("Wert"));
        if (wert.isEmpty() || wert == QLatin1String("NB"))
            continue;
        const QString kurs = event.value(QStringLiteral("Kurs"));
        // A mark without a course cannot be matched to any settings, so it ends the search just as
        // a second course does.
        if (kurs.isEmpty() || (!shared.isEmpty() && kurs != shared))
            return QString();
        shared = kurs;
    }
    return shared;
}

void writeProposal(const ContextWidget& panel, const ContextPanelFamily::Events& events, QLabel* first,
                   QLabel* second, QLabel* third)
{
    const QString scope = evaluationScope(panel, events);
    const PlusMinusAuswertung r = calculatePlusMinusDetails(panel.model(), panel.prefs(), panel.getAppName(), scope,
                                                            panel.getId(), events);
    // Only numbers and fixed texts go into the two rich-text lines.
    first->setTextFormat(Qt::RichText);
    second->setTextFormat(Qt::RichText);
    third->setTextFormat(Qt::PlainText);
    // Equal counts mean that nothing but "NB" is left to rate; 0 == 0 covers the pupil without
    // marks.
    if (r.nb == r.rated || scope.isEmpty()) {
        first->setText(QStringLiteral("Notenvorschlag: (keine Daten)"));
    } else {
        // The cast drops any fraction, so 9.7 would be shown, and turned into a grade, as 9.
        const int points = int(r.points);
        first->setText(QStringLiteral("Notenvorschlag: <b>") + MyModel::punkteToNote(points) +
                       QStringLiteral("</b> (") + QString::number(points) + QStringLiteral("P) / ") +
                       QString::number(r.averagePercent, 'g', 6) + QStringLiteral("%"));
    }
    QString text = QStringLiteral("Einzeln: ");
    const std::pair<int, const char*> items[] = {{r.plusPlus, "x<b>++</b>"},   {r.plus, "x<b>+</b>"},
                                                 {r.null, "x<b>0</b>"},        {r.minus, "x<b>-</b>"},
                                                 {r.minusMinus, "x<b>--</b>"}, {r.nb, "x<b>NB</b>"},
                                                 {r.tVersuch, "x<b>T</b>!"}};
    for (const auto& item : items) {
        if (item.first <= 0)
            continue;
        // The prefix "Einzeln: " is 9 characters long, so a longer text already holds an item and
        // needs a comma. Two "++" and one "NB" read "2x++,1xNB".
        if (text.size() > 9)
            text += QStringLiteral(",");
        text += QString::number(item.first) + QLatin1String(item.second);
    }
    second->setText(r.rated == 0 ? QStringLiteral("Einzeln: -") : text);
    third->setText(QStringLiteral("Datenbasis: ") + QString::number(r.rated) +
                   QStringLiteral(" Vorf. (davon ") + QString::number(r.rated - r.nb) +
                   QStringLiteral(" gewertet)"));
}
} // namespace

// Filled during static initialisation, which follows the order of definition within a file: Kind
// has to stay above it.
const ContextPanelFamily Widg_PlusMinus::family = [] {
    ContextPanelFamily panel;
    panel.appType = QStringLiteral("PlusMinus");
    panel.personAppKind = Kind;
    panel.makeList = ContextPanelFamily::listOf<MarkListModel>();
    panel.columnWidths = {5, 5, 16, 12};
    panel.redrawSortColumn = 1;
    panel.selectsAlle = true;
    panel.writeSummary = &writeProposal;
    return panel;
}();
