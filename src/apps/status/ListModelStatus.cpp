/*
 * Ties the list's "Status" column to the event value "Statusname".
 */
#include "apps/status/ListModelStatus.h"

const QList<VorfallListModel::Column> ListModelStatus::columns{
    {QStringLiteral("Status"), QStringLiteral("Statusname")}};
