/*
 * Supplies the columns of the homework event list and turns stored values into short display text.
 */
#include "apps/hausaufgaben/ListModelHausaufgaben.h"

namespace {
QString gezeigtText(const QString& gezeigt)
{
    return gezeigt == QLatin1String("ja") ? QStringLiteral("gez.") : QStringLiteral("-");
}
} // namespace

const QList<VorfallListModel::Column> ListModelHausaufgaben::columns{
    {QStringLiteral("Typ"), QStringLiteral("Typ")},
    {QStringLiteral("gez."), QStringLiteral("Gezeigt"), &gezeigtText},
    {QStringLiteral("Wert"), QStringLiteral("Wert"), &wertText}};

QString ListModelHausaufgaben::wertText(const QString& wert)
{
    // With exactly one decimal, ".0" can only stand at the end: "10" becomes "10.0" and then "10",
    // while "-0.04" becomes "-0" and then "0".
    QString text = QString::number(wert.toDouble(), 'f', 1);
    text.replace(QStringLiteral(".0"), QString());
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
