/*
 * Shows the same "Wert" in two columns, plain and as a direction: -3 reads "ab", 0 or unreadable
 * text "-".
 */
#include "apps/zaehlen/ListModelZaehlen.h"

const QList<VorfallListModel::Column> ListModelZaehlen::columns{
    {QStringLiteral("Wert"), QStringLiteral("Wert")},
    {QStringLiteral("+/-"), QStringLiteral("Wert"), &direction}};

QString ListModelZaehlen::direction(const QString& wert)
{
    const int value = wert.toInt();
    return value > 0 ? QStringLiteral("auf") : value < 0 ? QStringLiteral("ab") : QStringLiteral("-");
}
