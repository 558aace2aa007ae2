/*
 * Registers the counting App's classes under the kind "Zählen", the same text their own family
 * descriptions carry; one editor class serves both existing and new events.
 */
#include "apps/zaehlen/App_Zaehlen.h"
#include "apps/zaehlen/VorfallEdit_Zaehlen.h"
#include "apps/zaehlen/Widg_Zaehlen.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(zaehlen)
{
    family.kind = QStringLiteral("Zählen");
    family.app = AppFamily::appOf<App_Zaehlen>();
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_Zaehlen>();
    family.editor = AppFamily::editorOf<VorfallEdit_Zaehlen>();
    family.editorInMainWindow = true;
    family.editorStartsApps = true;
    family.newEvent = AppFamily::newEventOf<VorfallEdit_Zaehlen>();
}
