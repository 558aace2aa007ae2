/*
 * Fills in the family record of the attendance App: the factories for its desk App, context panel,
 * event editor and right-click panel, together with the names and the fields a new event starts
 * with. The lambda for the right-click panel builds nothing until it is called with a request.
 */
#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/anwesenheit/RClick_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "apps/anwesenheit/Widg_Anwesenheit.h"
#include "framework/app/AppFamily.h"

TAFEL_APP_FAMILY(anwesenheit)
{
    family.kind = QStringLiteral("Anwesenheit");
    family.app = AppFamily::appOf<App_Anwesenheit>();
    family.fixedName = true;
    family.showsKursOnDesk = true;
    family.context = AppFamily::panelOf<Widg_Anwesenheit>();
    family.editor = AppFamily::editorOf<VorfallEdit_Anwesenheit>();
    family.editorAppName = QStringLiteral("Anwesenheit");
    family.rClick = [](const AppFamily::RClickRequest& r, const Stores& s) -> AbstractRClickMenu* {
        auto* panel =
            new RClick_Anwesenheit(r.screenPos.x(), r.screenPos.y(), true, 3, r.id, r.kurs, r.appName,
                                   s.model, s.prefModel, r.button, s.scene, 0, Qt::WindowFlags());
        // An excused or removed absence shows on the pupil's button at once.
        if (r.app)
            QObject::connect(panel, &RClick_Anwesenheit::dataNeedsUpdate, r.app, &AbstractApp::updateData);
        return panel;
    };
    family.rClickTitle = QStringLiteral("Unentschuldigte Stunden");
    // A new event starts as a counted, unexcused absence of 0 hours. AnwesenheitSummen passes over
    // absences whose hours are not above 0, so the event adds neither hours nor an absence to the
    // sums until hours are entered.
    family.newEvent = AppFamily::fixedValues({{QStringLiteral("Verspätung"), QStringLiteral("0")},
                                              {QStringLiteral("Zählbar"), QStringLiteral("ja")},
                                              {QStringLiteral("Entschuldigt"), QStringLiteral("nein")},
                                              {QStringLiteral("Stundenzahl"), QStringLiteral("0")},
                                              {QStringLiteral("Typ"), QStringLiteral("Fehlstunden")},
                                              {QStringLiteral("Grund"), QString()}});
}
