/*
 * Describes the app of kind "Bewertung+-" to the framework: its app class, context panel, event
 * editor and right-click panel. The kind repeats the text of App_PlusMinus::Typ, so the two have
 * to change together.
 */
#include "apps/plusminus/App_PlusMinus.h"
#include "apps/plusminus/RClick_PlusMinus.h"
#include "apps/plusminus/VorfallEdit_PlusMinus.h"
#include "apps/plusminus/Widg_PlusMinus.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(plusminus)
{
    family.kind = QStringLiteral("Bewertung+-");
    family.app = AppFamily::appOf<App_PlusMinus>();
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_PlusMinus>();
    family.editor = AppFamily::editorOf<VorfallEdit_PlusMinus>();
    family.editorInMainWindow = true;
    family.editorStartsApps = true;
    family.rClick = AppFamily::rClickOf<RClick_PlusMinus>();
    family.rClickTitle = QStringLiteral("Ungezeigte Bewertungen");
    // A new event starts out with the mark "0".
    family.newEvent = AppFamily::fixedValues({{QStringLiteral("Wert"), QStringLiteral("0")}});
}
