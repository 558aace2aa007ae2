/*
 * Registers App_Notizen with the framework as the app of kind "Notizen".
 */
#include "apps/notizen/App_Notizen.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(notizen)
{
    family.kind = QStringLiteral("Notizen");
    family.app = AppFamily::appOf<App_Notizen>();
    family.fixedName = true;
}
