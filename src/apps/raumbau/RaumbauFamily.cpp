#include "framework/app/AppFamily.h"

// The room builder and its editor are not part of the program yet; the kind's facts are.
TAFEL_APP_FAMILY(raumbau)
{
    family.kind = QStringLiteral("Raumbau");
    family.fixedName = true;
    family.editorAppName = QStringLiteral("Raumbau");
    family.editorStartsApps = true;
    family.editorUpdatesRooms = true;
}
