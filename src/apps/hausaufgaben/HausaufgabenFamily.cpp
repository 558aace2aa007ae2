/*
 * Registers the homework App with the framework by filling one family record with its App class,
 * context panel, event editor and the panel at a pupil's button.
 */
#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "apps/hausaufgaben/RClick_Hausaufgaben.h"
#include "apps/hausaufgaben/VorfallEdit_Hausaufgaben.h"
#include "apps/hausaufgaben/Widg_Hausaufgaben.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(hausaufgaben)
{
    family.kind = QStringLiteral("Hausaufgaben");
    family.app = AppFamily::appOf<App_Hausaufgaben>();
    family.fixedName = true;
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_Hausaufgaben>();
    family.editor = AppFamily::editorOf<VorfallEdit_Hausaufgaben>();
    family.editorInMainWindow = true;
    family.editorStartsApps = true;
    family.rClick = AppFamily::rClickOf<RClick_Hausaufgaben>();
    family.rClickTitle = QStringLiteral("Ungezeigte Nachfertigungen/Mails");
    // A new event starts as one homework mark that has not been shown, so these three values must
    // fit the types and states the panels test for.
    family.newEvent = AppFamily::fixedValues({{QStringLiteral("Gezeigt"), QStringLiteral("nein")},
                                              {QStringLiteral("Typ"), QStringLiteral("Hausaufgaben")},
                                              {QStringLiteral("Wert"), QStringLiteral("1")}});
}
