/*
 * Gives the texts of an attendance event's columns in the list. The column table pairs each
 * heading with a function that gets the event's fields and returns the cell's text, so no state is
 * kept between events.
 */
#include "apps/anwesenheit/ListModelAnwesenheit.h"

namespace {
bool isAbsence(const QHash<QString, QString>& event)
{
    return event.value(QStringLiteral("Typ")) == QLatin1String("Fehlstunden");
}

QString typText(const QHash<QString, QString>& event)
{
    return isAbsence(event) ? QStringLiteral("Fehlstd.") : QStringLiteral("Versp.");
}

QString dauerText(const QHash<QString, QString>& event)
{
    return isAbsence(event) ? event.value(QStringLiteral("Stundenzahl")) + QStringLiteral(" Std.")
                            : event.value(QStringLiteral("Verspätung")) + QStringLiteral(" Min.");
}
} // namespace

const QList<VorfallListModel::Column> ListModelAnwesenheit::columns{
    {QStringLiteral("Typ"), {}, nullptr, &typText},
    {QStringLiteral("E/S"), {}, nullptr, &excuseLetter},
    {QStringLiteral("Dauer"), {}, nullptr, &dauerText}};

QString ListModelAnwesenheit::excuseLetter(const QHash<QString, QString>& event)
{
    // Tested before the excuse and so hides it: "nein" here with "Entschuldigt" "ja" gives "S",
    // and so does an event without the field.
    if (event.value(QStringLiteral("Zählbar")) != QLatin1String("ja"))
        return QStringLiteral("S");
    const QString entschuldigt = event.value(QStringLiteral("Entschuldigt"));
    if (entschuldigt == QLatin1String("ja"))
        return QStringLiteral("E");
    if (entschuldigt == QLatin1String("nie"))
        return QStringLiteral("-");
    return QString();
}
