/*
 * Condenses a pupil's homework events into three lines of text and describes the context panel
 * that shows them. summary() is handed to the panel as a function pointer in family, next to the
 * list model and the column widths.
 */
#include "apps/hausaufgaben/Widg_Hausaufgaben.h"

#include "apps/hausaufgaben/ListModelHausaufgaben.h"

namespace {
QString sumText(double sum)
{
    // Six significant digits without trailing zeros: 3 gives "3", and a weight of 0.1 read in
    // single precision shows as "0.1" and not with its rounding error.
    return QString::number(sum, 'g', 6);
}

QStringList summary(const ContextPanelFamily::Events& events)
{
    double homework = 0, shown = 0, material = 0;
    int homeworkEvents = 0, materialEvents = 0, mails = 0, signedMails = 0;
    for (const QHash<QString, QString>& event : events) {
        const QString typ = event.value(QStringLiteral("Typ"));
        const bool gezeigt = event.value(QStringLiteral("Gezeigt")) == QLatin1String("ja");
        // Single precision, as the desk reads the weights.
        const double wert = double(event.value(QStringLiteral("Wert")).toFloat());
        if (typ == QLatin1String("Hausaufgaben")) {
            homework += wert;
            ++homeworkEvents;
            // A sum of weights, not a count: weights of 1 (shown), 0.5 and 1 give "2.5 (1
            // nachgez.), 3 Vorf.".
            if (gezeigt)
                shown += wert;
        } else if (typ == QLatin1String("Material")) {
            material += wert;
            ++materialEvents;
        } else if (typ == QLatin1String("Email")) {
            ++mails;
            if (gezeigt)
                ++signedMails;
        }
    }
    // The number of events decides on the dash, not the sum: one event with an unreadable weight
    // still gives "0 (0 nachgez.), 1 Vorf.".
    return {homeworkEvents == 0
                ? QStringLiteral("Fehlende HA: -")
                : QStringLiteral("Fehlende HA: %1 (%2 nachgez.), %3 Vorf.")
                      .arg(sumText(homework), sumText(shown), QString::number(homeworkEvents)),
            materialEvents == 0 ? QStringLiteral("Material verg.: -")
                                : QStringLiteral("Material verg.: %1, %2 Vorf.")
                                      .arg(sumText(material), QString::number(materialEvents)),
            mails == 0 ? QStringLiteral("Emails: -")
                       : QStringLiteral("Emails: %1 (%2 unterschr.)")
                             .arg(QString::number(mails), QString::number(signedMails))};
}
} // namespace

// The lambda is called on the spot, which lets the fields be set one by one although family is
// const.
const ContextPanelFamily Widg_Hausaufgaben::family = [] {
    ContextPanelFamily panel;
    panel.appType = QStringLiteral("Spezialtyp");
    panel.makeList = ContextPanelFamily::listOf<ListModelHausaufgaben>();
    panel.columnWidths = {9, 5, 9, 12};
    panel.redrawSortColumn = 1;
    panel.summaryLines = &summary;
    panel.namedNotesFile = true;
    return panel;
}();
