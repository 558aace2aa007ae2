/*
 * Registers the room builder with the App framework by filling in a family record: factories for
 * the App, its context panel and its editor, plus the settings that go with them. The App factory
 * passes on the table pointers it is given.
 */
#include "apps/raumbau/App_Raumbau.h"
#include "apps/raumbau/VorfallEdit_Raumbau.h"
#include "apps/raumbau/Widg_Raumbau.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(raumbau)
{
    family.kind = QStringLiteral("Raumbau");
    // The room builder works on the tables the main window shows for the room.
    family.app = [](const AppFamily::AppArguments& a) -> AbstractApp* {
        return new App_Raumbau(a.appName, a.kursName, a.roomId, a.tische, a.stores, a.parent);
    };
    family.fixedName = true;
    family.alwaysOffered = true;
    // The App name goes unused; the panel needs the id, course and stores.
    family.context = [](const QString&, const QString& id, const QString& kurs,
                        const Stores& s) -> ContextWidget* { return new Widg_Raumbau(id, kurs, s); };
    family.editor = AppFamily::editorOf<VorfallEdit_Raumbau>();
    family.editorAppName = QStringLiteral("Raumbau");
    family.editorStartsApps = true;
    family.editorUpdatesRooms = true;
}
