/*
 * Describes the grading panel as data: the family names the list model, the column widths and the
 * function that writes the three summary labels. That function has the averages computed for the
 * panel's pupil and course and words them as the course's display setting asks.
 */
#include "apps/bewertung15_0/Widg_Bewertung15_0.h"

#include "apps/bewertung15_0/BewertungStats.h"
#include "framework/panels/MarkListModel.h"
#include "model/MyModel.h"

#include <QLabel>

namespace {
void writeAverages(const ContextWidget& panel, const ContextPanelFamily::Events&, QLabel* first, QLabel* second,
                   QLabel* third)
{
    MyModel* model = panel.model();
    const QString appName = panel.getAppName();
    const QString kurs = panel.getKurs();
    int total = 0, nbCount = 0, tCount = 0;
    double percent = 0, percentPoints = 0, points = 0;
    QString vorlage;
    calculateBewertungDetails(model, panel.prefs(), appName, kurs, panel.getId(), nullptr, &total, &nbCount, &tCount,
                              &percent, &percentPoints, &points, &vorlage);
    // Only numbers and grade texts of our own go into these two lines: the grade is bold.
    const auto line = [&](const QString& caption, double value) {
        // nbCount holds the events that do not count, so equality means nothing is graded; 0 of 0
        // is covered too.
        if (total == nbCount)
            return QStringLiteral("Durchschnittswert: (keine Daten)");
        // The cast cuts the fraction off: 9.8 shows as 9P with the grade of 9.
        const int p = int(value);
        return caption + QStringLiteral("<b>") + MyModel::punkteToNote(p) + QStringLiteral("</b> (") +
               QString::number(p) + QStringLiteral("P) / ") + QString::number(percent, 'g', 6) +
               QStringLiteral("%");
    };
    const QString percentLine = line(QStringLiteral("Durchschnitt (Prozent): "), percentPoints);
    const QString pointsLine = line(QStringLiteral("Durchschnitt (Punkte): "), points);
    const QString mode = model->getMetaAppValue(appName, kurs, QStringLiteral("Anzeigemodus"));
    first->setTextFormat(Qt::RichText);
    second->setTextFormat(Qt::RichText);
    // A single average takes the first label and the second is emptied, so no line of another mode
    // stays behind.
    if (mode == QLatin1String("beide Berechnungen")) {
        first->setText(percentLine);
        second->setText(pointsLine);
    } else if (mode == QLatin1String("Prozent-Durchschnitt")) {
        first->setText(percentLine);
        second->clear();
    } else if (mode == QLatin1String("Noten-Durchschnitt")) {
        first->setText(pointsLine);
        second->clear();
    }
    // With 12 events, 3 of them uncounted, this reads "12 Vorf. (davon 9 gewertet)".
    third->setText(QStringLiteral("Datenbasis: ") + QString::number(total) +
                   QStringLiteral(" Vorf. (davon ") + QString::number(total - nbCount) +
                   QStringLiteral(" gewertet)"));
}
} // namespace

// The lambda is called on the spot, so the object can be const although its fields are set one by
// one.
const ContextPanelFamily Widg_Bewertung15_0::family = [] {
    ContextPanelFamily panel;
    panel.appType = QStringLiteral("Bewertung15_0");
    panel.makeList = ContextPanelFamily::listOf<MarkListModel>();
    panel.columnWidths = {5, 5, 16, 12};
    panel.redrawSortColumn = 1;
    panel.writeSummary = &writeAverages;
    return panel;
}();
