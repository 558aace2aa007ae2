/*
 * Fills the family description of the App management: its App and editor classes, the fixed name
 * and how it is offered.
 */
#include "apps/appverwaltung/App_AppVerwaltung.h"
#include "apps/appverwaltung/VorfallEdit_AppVerwaltung.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(appverwaltung)
{
    family.kind = QStringLiteral("Apps");
    family.app = AppFamily::appOf<App_AppVerwaltung>();
    family.fixedName = true;
    family.alwaysOffered = true;
    family.editor = AppFamily::editorOf<VorfallEdit_AppVerwaltung>();
    family.editorInMainWindow = true;
}
