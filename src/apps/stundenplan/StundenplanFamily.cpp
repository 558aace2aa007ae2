/*
 * Registers the timetable as an app family that has a fixed name and is always offered.
 */
#include "apps/stundenplan/App_Stundenplan.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(stundenplan)
{
    family.kind = QStringLiteral("Stundenplan");
    family.app = AppFamily::appOf<App_Stundenplan>();
    family.fixedName = true;
    family.alwaysOffered = true;
}
