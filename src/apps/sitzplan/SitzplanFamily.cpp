#include "framework/app/AppFamily.h"

// The seating plan App and its editor are not part of the program yet; the kind's facts are.
TAFEL_APP_FAMILY(sitzplan)
{
    family.kind = QStringLiteral("Sitzplan");
    family.fixedName = true;
    family.showsKursOnDesk = true;
    family.editorAppName = QStringLiteral("Sitzplan");
    family.editorStartsApps = true;
}
