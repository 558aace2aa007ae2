#include "apps/status/TableModel_Status.h"

#include "apps/status/StatusListe.h"
#include "model/MyModel.h"

#include <memory>

namespace {
EventTableModel::Look marksLook(MyModel* model, const QString& appName, const QString& kursName)
{
    // Read once for the whole table.
    const auto marks = std::make_shared<const StatusListe>(model, appName, kursName);
    // The colour of the first mark of that name; the first scheme colour for no mark.
    const auto colour = [model, marks](const QString& name) {
        return marks->backgroundFor(name, model->color1);
    };
    EventTableModel::Look look;
    look.aktuell = [=](const QString& id) {
        const QString name = model->getAppValue(id, appName, kursName, QStringLiteral("Statusname"),
                                                QStringLiteral("Kurs"), kursName);
        return name.isEmpty() ? marks->firstName() : name;
    };
    look.aktuellColour = colour;
    look.eventColour = colour;
    return look;
}
} // namespace

const EventTableModel::Family TableModel_Status::family{QStringLiteral("Statusname"),
                                                        QStringLiteral("Aktueller Status"), &marksLook};
