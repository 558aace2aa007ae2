#include "apps/anwesenheit/ListModelAnwesenheit.h"

#include "model/MyModel.h"

namespace {
const QString App = QStringLiteral("Anwesenheit");
} // namespace

ListModelAnwesenheit::ListModelAnwesenheit(const QString& kursName, const QString& personId, MyModel* model,
                                           int rowHeight, QObject* parent)
    : VorfallListModel({QStringLiteral("Typ"), QStringLiteral("E/S"), QStringLiteral("Dauer"), QStringLiteral("Kurs"),
                        QStringLiteral("Datum")},
                       App, kursName, rowHeight, parent)
{
    const QList<QHash<QString, QString>> events = model->getVorfallList(personId, App, kursName);
    for (const QHash<QString, QString>& event : events) {
        const bool absence = event.value(QStringLiteral("Typ")) == QLatin1String("Fehlstunden");
        const QString dauer = absence ? event.value(QStringLiteral("Stundenzahl")) + QStringLiteral(" Std.")
                                      : event.value(QStringLiteral("Verspätung")) + QStringLiteral(" Min.");
        addRow(event.value(QStringLiteral("ID")),
               {absence ? QStringLiteral("Fehlstd.") : QStringLiteral("Versp."), excuseLetter(event), dauer,
                event.value(QStringLiteral("Kurs")), dateTimeOf(event)},
               rowHeight);
    }
}

ListModelAnwesenheit::~ListModelAnwesenheit() = default;

QString ListModelAnwesenheit::excuseLetter(const QHash<QString, QString>& event)
{
    if (event.value(QStringLiteral("Zählbar")) != QLatin1String("ja"))
        return QStringLiteral("S");
    const QString entschuldigt = event.value(QStringLiteral("Entschuldigt"));
    if (entschuldigt == QLatin1String("ja"))
        return QStringLiteral("E");
    if (entschuldigt == QLatin1String("nie"))
        return QStringLiteral("-");
    return QString();
}
