/*
 * Registers the status App with the framework by naming its App class, context panel and editor;
 * one editor class serves both for editing and for creating an event.
 */
#include "apps/status/App_Status.h"
#include "apps/status/VorfallEdit_Status.h"
#include "apps/status/Widg_Status.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(status)
{
    family.kind = QStringLiteral("Status");
    family.app = AppFamily::appOf<App_Status>();
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_Status>();
    family.editor = AppFamily::editorOf<VorfallEdit_Status>();
    family.editorInMainWindow = true;
    family.editorStartsApps = true;
    family.newEvent = AppFamily::newEventOf<VorfallEdit_Status>();
}
