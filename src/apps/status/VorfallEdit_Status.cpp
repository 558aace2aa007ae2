/*
 * Gives the event editor its selectable marks and the mark a new event starts with. Both callbacks
 * read the settings afresh on each call, so nothing is cached here.
 */
#include "apps/status/VorfallEdit_Status.h"

#include "apps/status/StatusListe.h"

namespace {
QStringList marks(MyModel* model, const QString& appName, const QString& bereich)
{
    return StatusListe(model, appName, bereich).names();
}

QString firstMark(MyModel* model, const QString& appName, const QString& bereich)
{
    return StatusListe(model, appName, bereich).firstName();
}
} // namespace

const KursVorfallEdit::Family VorfallEdit_Status::family{
    QStringLiteral("Status"), QStringLiteral("Statusname"), QStringLiteral("Status"), 0, 0, &marks, &firstMark};
