/*
 * Fills in the family entry of the kind "Zensur", tying App_Zensur to its context panel
 * Widg_Zensur.
 */
#include "apps/zensur/App_Zensur.h"
#include "apps/zensur/Widg_Zensur.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(zensur)
{
    family.kind = QStringLiteral("Zensur");
    family.app = AppFamily::appOf<App_Zensur>();
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_Zensur>();
}
