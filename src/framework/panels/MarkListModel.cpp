/*
 * Supplies the mark list's own columns, each pairing a heading with an event key; "Gezeigt" also
 * passes through a text function.
 */
#include "framework/panels/MarkListModel.h"

namespace {
QString gezeigtText(const QString& gezeigt)
{
    // Exactly "ja" counts; other values, a missing one included, leave the cell empty.
    return gezeigt == QLatin1String("ja") ? QStringLiteral("gez.") : QString();
}
} // namespace

const QList<VorfallListModel::Column> MarkListModel::columns{
    {QStringLiteral("Bew."), QStringLiteral("Wert")},
    {QStringLiteral("Gez."), QStringLiteral("Gezeigt"), &gezeigtText},
    {QStringLiteral("Anlass"), QStringLiteral("Anlass")}};
