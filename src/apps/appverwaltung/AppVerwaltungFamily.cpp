#include "framework/app/AppFamily.h"

// The App administration and its editor are not part of the program yet; the kind's facts are.
TAFEL_APP_FAMILY(appverwaltung)
{
    family.kind = QStringLiteral("Apps");
    family.fixedName = true;
    family.editorInMainWindow = true;
}
