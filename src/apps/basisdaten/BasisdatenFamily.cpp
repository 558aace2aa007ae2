/*
 * Registers the desk App and its panel together under the one kind "Basisdaten".
 */
#include "apps/basisdaten/App_Basisdaten.h"
#include "apps/basisdaten/Widg_Basisdaten.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(basisdaten)
{
    family.kind = QStringLiteral("Basisdaten");
    family.app = AppFamily::appOf<App_Basisdaten>();
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_Basisdaten>();
}
