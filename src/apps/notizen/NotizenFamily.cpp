#include "framework/app/AppFamily.h"

// The notes App is not part of the program yet; the kind's facts are.
TAFEL_APP_FAMILY(notizen)
{
    family.kind = QStringLiteral("Notizen");
    family.fixedName = true;
}
