#include "apps/zaehlen/VorfallEdit_Zaehlen.h"

namespace {
QString zero(MyModel*, const QString&, const QString&)
{
    return QStringLiteral("0");
}
} // namespace

// "Einzelwert" in a spin box; a new event starts at 0.
const KursVorfallEdit::Family VorfallEdit_Zaehlen::family{
    QStringLiteral("Zählen"), QStringLiteral("Wert"), QStringLiteral("Einzelwert"), -32766, 32767, nullptr, &zero};
