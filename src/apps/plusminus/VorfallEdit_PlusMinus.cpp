/*
 * Supplies the seven selectable marks, from "++" down to "NB", to the shared mark editor.
 */
#include "apps/plusminus/VorfallEdit_PlusMinus.h"

QStringList VorfallEdit_PlusMinus::marks()
{
    return {QStringLiteral("++"), QStringLiteral("+"), QStringLiteral("0"),  QStringLiteral("-"),
            QStringLiteral("--"), QStringLiteral("T!"), QStringLiteral("NB")};
}
