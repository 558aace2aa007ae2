#include "framework/app/AppFamily.h"

// The base data App and its panel are not part of the program yet; the kind's facts are.
TAFEL_APP_FAMILY(basisdaten)
{
    family.kind = QStringLiteral("Basisdaten");
    family.showsKursOnDesk = true;
}
