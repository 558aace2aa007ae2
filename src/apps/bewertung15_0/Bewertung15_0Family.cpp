/*
 * Registers the grading App under the kind "Bewertung15_0", the same text that
 * App_Bewertung15_0::family carries, and ties that kind to its App, context panel, event editor
 * and right-click panel, together with the value a new event starts with.
 */
#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/bewertung15_0/RClick_Bewertung15_0.h"
#include "apps/bewertung15_0/VorfallEdit_Bewertung15_0.h"
#include "apps/bewertung15_0/Widg_Bewertung15_0.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(bewertung15_0)
{
    family.kind = QStringLiteral("Bewertung15_0");
    family.app = AppFamily::appOf<App_Bewertung15_0>();
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_Bewertung15_0>();
    family.editor = AppFamily::editorOf<VorfallEdit_Bewertung15_0>();
    family.editorInMainWindow = true;
    family.editorStartsApps = true;
    family.rClick = AppFamily::rClickOf<RClick_Bewertung15_0>();
    family.rClickTitle = QStringLiteral("Ungezeigte Bewertungen");
    family.newEvent = AppFamily::fixedValues({{QStringLiteral("Wert"), QStringLiteral("15")}});
}
