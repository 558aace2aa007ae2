#include "apps/kursverwaltung/App_KursVerwaltung.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "framework/app/AppFamily.h"

// The App builds and connects its course editor itself; the family's editor serves a request for
// the kind's editor by name.
TAFEL_APP_FAMILY(kursverwaltung)
{
    family.kind = QStringLiteral("Kurse");
    family.app = AppFamily::appOf<App_KursVerwaltung>();
    family.fixedName = true;
    family.alwaysOffered = true;
    // The scope names the course; none opens for a scope that is no course of the data.
    family.editor = [](const QString&, const QString& appName, const QString& bereich, const QString&,
                       const Stores& stores, QWidget* parent) -> AbstractVorfallEdit* {
        return VorfallEdit_KursVerwaltung::open(appName, bereich, stores, parent);
    };
}
