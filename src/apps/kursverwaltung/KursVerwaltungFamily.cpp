#include "framework/app/AppFamily.h"

// The course administration is not part of the program yet; the kind's facts are.
TAFEL_APP_FAMILY(kursverwaltung)
{
    family.kind = QStringLiteral("Kurse");
    family.fixedName = true;
}
