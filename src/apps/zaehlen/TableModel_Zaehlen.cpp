#include "apps/zaehlen/TableModel_Zaehlen.h"

#include "model/MyModel.h"

namespace {
EventTableModel::Look counters(MyModel* model, const QString& appName, const QString& kursName)
{
    // The thresholds hold for the whole table: read once, not per cell.
    const QString schwelle1 = model->getMetaAppValue(appName, kursName, QStringLiteral("Schwelle1"));
    const QString schwelle2 = model->getMetaAppValue(appName, kursName, QStringLiteral("Schwelle2"));
    EventTableModel::Look look;
    look.aktuell = [=](const QString& id) {
        return model->getAppValue(id, appName, kursName, QStringLiteral("Data1"), QStringLiteral("Kurs"),
                                  kursName);
    };
    // The fifth scheme colour from "Schwelle2" on, yellow-green from "Schwelle1" on (an empty
    // threshold is off), else the first scheme colour.
    look.aktuellColour = [=](const QString& stand) {
        const int value = stand.toInt();
        if (!schwelle2.isEmpty() && value >= schwelle2.toInt()) {
            QColor colour = model->color5;
            colour.setAlpha(170);
            return colour;
        }
        if (!schwelle1.isEmpty() && value >= schwelle1.toInt())
            return QColor(222, 241, 0, 170);
        return model->color1;
    };
    look.eventColour = [model](const QString&) { return model->color1; };
    look.aktuellSortKey = [](const QString& stand) { return QVariant(stand.toInt()); };
    // Negated: an ascending sort lists the highest values first.
    look.eventSortKey = [](const QString& value) { return QVariant(-value.toInt()); };
    return look;
}
} // namespace

const EventTableModel::Family TableModel_Zaehlen::family{QStringLiteral("Wert"),
                                                         QStringLiteral("Aktueller Stand"), &counters};
