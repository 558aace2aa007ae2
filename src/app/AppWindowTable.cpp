/*
 * Maps each App kind to a row of factories and flags for its side panel, right-click panel, event
 * editor and new-event values. A caller turns an element's type and App name into a kind with
 * kindOf, gets the row from find and uses the members that are set. The table is built once, at
 * the first call of rows, and is shared from then on; rows hands it out by reference, so a change
 * made there reaches every later find.
 */
#include "app/AppWindowTable.h"

#include "apps/anwesenheit/RClick_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_Anwesenheit.h"
#include "apps/anwesenheit/Widg_Anwesenheit.h"
#include "apps/bewertung15_0/RClick_Bewertung15_0.h"
#include "apps/bewertung15_0/VorfallEdit_Bewertung15_0.h"
#include "apps/bewertung15_0/Widg_Bewertung15_0.h"
#include "apps/hausaufgaben/RClick_Hausaufgaben.h"
#include "apps/hausaufgaben/VorfallEdit_Hausaufgaben.h"
#include "apps/hausaufgaben/Widg_Hausaufgaben.h"
#include "apps/plusminus/RClick_PlusMinus.h"
#include "apps/plusminus/VorfallEdit_PlusMinus.h"
#include "apps/plusminus/Widg_PlusMinus.h"
#include "apps/status/StatusListe.h"
#include "apps/status/VorfallEdit_Status.h"
#include "apps/status/Widg_Status.h"
#include "apps/zaehlen/VorfallEdit_Zaehlen.h"
#include "apps/zaehlen/Widg_Zaehlen.h"
#include "apps/zensur/Widg_Zensur.h"

#include "framework/app/AbstractApp.h"

#include <QGraphicsScene>
#include <QStandardItemModel>

namespace {

using Row = AppWindowTable::Row;
using Stores = AppWindowTable::Stores;
using Values = QHash<QString, QString>;

// Turns a panel class into a factory. The class must have a constructor taking exactly this
// argument order, App name before id; both are strings, so swapping them would still compile.
template <class Panel>
AppWindowTable::ContextFactory panelOf()
{
    return [](const QString& appName, const QString& id, const QString& kurs, const Stores& s) -> ContextWidget* {
        return new Panel(appName, id, kurs, s.model, s.roomModel, s.schedModel, s.prefModel, s.scene);
    };
}

// A panel of a kind with one App of its own, whose constructor takes no App name.
template <class Panel>
AppWindowTable::ContextFactory fixedPanelOf()
{
    // The App name is accepted to match the common factory signature and then dropped, so callers
    // need not tell the two sorts of panel apart.
    return [](const QString&, const QString& id, const QString& kurs, const Stores& s) -> ContextWidget* {
        return new Panel(id, kurs, s.model, s.roomModel, s.schedModel, s.prefModel, s.scene);
    };
}

// The right-click panel of an App, at the button's place, shown while it is built, with three
// buttons a row and no parent.
template <class Panel>
AppWindowTable::RClickFactory rClickOf()
{
    return [](const AppWindowTable::RClickRequest& r, const Stores& s) -> AbstractRClickMenu* {
        return new Panel(r.screenPos.x(), r.screenPos.y(), true, 3, r.id, r.kurs, r.app, s.model, s.prefModel,
                         r.button, s.scene, 0, Qt::WindowFlags());
    };
}

// Here the id comes before the App name, the reverse of panelOf. The parent is handed on to the
// editor's constructor, whereas the panel factories have none to pass.
template <class Editor>
AppWindowTable::EditorFactory editorOf()
{
    return [](const QString& id, const QString& appName, const QString& bereich, const QString& vorfallId,
              const Stores& s, QWidget* parent) -> AbstractVorfallEdit* {
        return new Editor(id, appName, bereich, vorfallId, s.model, s.roomModel, s.schedModel, s.prefModel,
                          s.scene, parent);
    };
}

// The map is captured by value because the callers pass temporaries that are gone long before the
// factory runs. Each call returns its own copy, so changing one event's values leaves the defaults
// intact.
AppWindowTable::NewEventValues fixed(const Values& values)
{
    return [values](MyModel*, const QString&, const QString&) { return values; };
}

// Each row is filled completely before it is appended: append stores a copy, so a later change to
// the local variable would not reach the table.
QList<Row> defaultRows()
{
    QList<Row> rows;
    Row anwesenheit;
    anwesenheit.kind = QStringLiteral("Anwesenheit");
    anwesenheit.context = fixedPanelOf<Widg_Anwesenheit>();
    // Written out instead of using rClickOf because this constructor takes the App's name rather
    // than the App, and because the panel's signal must be connected. With r.app as receiver, Qt
    // drops the connection when either object is destroyed; without an App the panel is still
    // built, just unconnected.
    anwesenheit.rClick = [](const AppWindowTable::RClickRequest& r, const Stores& s) -> AbstractRClickMenu* {
        auto* panel = new RClick_Anwesenheit(r.screenPos.x(), r.screenPos.y(), true, 3, r.id, r.kurs, r.appName,
                                             s.model, s.prefModel, r.button, s.scene, 0, Qt::WindowFlags());
        // An excused or removed absence shows on the pupil's button at once.
        if (r.app)
            QObject::connect(panel, &RClick_Anwesenheit::dataNeedsUpdate, r.app, &AbstractApp::updateData);
        return panel;
    };
    anwesenheit.editor = editorOf<VorfallEdit_Anwesenheit>();
    anwesenheit.editorAppName = QStringLiteral("Anwesenheit");
    anwesenheit.rClickTitle = QStringLiteral("Unentschuldigte Stunden");
    // Values are strings throughout, numbers and yes/no answers included. Grund is entered with an
    // empty text, so the key exists in a new event.
    anwesenheit.newEvent = fixed({{QStringLiteral("Verspätung"), QStringLiteral("0")},
                                  {QStringLiteral("Zählbar"), QStringLiteral("ja")},
                                  {QStringLiteral("Entschuldigt"), QStringLiteral("nein")},
                                  {QStringLiteral("Stundenzahl"), QStringLiteral("0")},
                                  {QStringLiteral("Typ"), QStringLiteral("Fehlstunden")},
                                  {QStringLiteral("Grund"), QString()}});
    rows.append(anwesenheit);

    // Has flags and an editor App name but no factories, so finding a row does not mean that it
    // can build a panel or an editor. This is the only row that sets editorUpdatesRooms.
    Row raumbau;
    raumbau.kind = QStringLiteral("Raumbau");
    raumbau.editorAppName = QStringLiteral("Raumbau");
    raumbau.editorStartsApps = true;
    raumbau.editorUpdatesRooms = true;
    rows.append(raumbau);

    Row sitzplan;
    sitzplan.kind = QStringLiteral("Sitzplan");
    sitzplan.editorAppName = QStringLiteral("Sitzplan");
    sitzplan.editorStartsApps = true;
    rows.append(sitzplan);

    Row zaehlen;
    zaehlen.kind = QStringLiteral("Zählen");
    zaehlen.context = panelOf<Widg_Zaehlen>();
    zaehlen.editor = editorOf<VorfallEdit_Zaehlen>();
    zaehlen.editorInMainWindow = true;
    zaehlen.editorStartsApps = true;
    zaehlen.newEvent = fixed({{QStringLiteral("Wert"), QStringLiteral("0")}});
    rows.append(zaehlen);

    Row status;
    status.kind = QStringLiteral("Status");
    status.context = panelOf<Widg_Status>();
    status.editor = editorOf<VorfallEdit_Status>();
    status.editorInMainWindow = true;
    status.editorStartsApps = true;
    // Looked up at each call rather than fixed, since the first status name depends on the model,
    // the App and the bereich passed in.
    status.newEvent = [](MyModel* model, const QString& appName, const QString& bereich) {
        return Values{{QStringLiteral("Statusname"), StatusListe(model, appName, bereich).firstName()}};
    };
    rows.append(status);

    Row plusMinus;
    plusMinus.kind = QStringLiteral("Bewertung+-");
    plusMinus.context = panelOf<Widg_PlusMinus>();
    plusMinus.editor = editorOf<VorfallEdit_PlusMinus>();
    plusMinus.editorInMainWindow = true;
    plusMinus.editorStartsApps = true;
    plusMinus.rClick = rClickOf<RClick_PlusMinus>();
    plusMinus.rClickTitle = QStringLiteral("Ungezeigte Bewertungen");
    plusMinus.newEvent = fixed({{QStringLiteral("Wert"), QStringLiteral("0")}});
    rows.append(plusMinus);

    Row punkte;
    punkte.kind = QStringLiteral("Bewertung15_0");
    punkte.context = panelOf<Widg_Bewertung15_0>();
    punkte.editor = editorOf<VorfallEdit_Bewertung15_0>();
    punkte.editorInMainWindow = true;
    punkte.editorStartsApps = true;
    punkte.rClick = rClickOf<RClick_Bewertung15_0>();
    punkte.rClickTitle = QStringLiteral("Ungezeigte Bewertungen");
    // A new event starts at 15 here, while Zählen and Bewertung+- start at 0.
    punkte.newEvent = fixed({{QStringLiteral("Wert"), QStringLiteral("15")}});
    rows.append(punkte);

    Row apps;
    apps.kind = QStringLiteral("Apps");
    apps.editorInMainWindow = true;
    rows.append(apps);

    Row hausaufgaben;
    hausaufgaben.kind = QStringLiteral("Hausaufgaben");
    // The panel takes no App name, yet the editor and the right-click panel below use the general
    // templates and still receive the name or the App.
    hausaufgaben.context = fixedPanelOf<Widg_Hausaufgaben>();
    hausaufgaben.editor = editorOf<VorfallEdit_Hausaufgaben>();
    hausaufgaben.editorInMainWindow = true;
    hausaufgaben.editorStartsApps = true;
    hausaufgaben.rClick = rClickOf<RClick_Hausaufgaben>();
    hausaufgaben.rClickTitle = QStringLiteral("Ungezeigte Nachfertigungen/Mails");
    hausaufgaben.newEvent = fixed({{QStringLiteral("Gezeigt"), QStringLiteral("nein")},
                                   {QStringLiteral("Typ"), QStringLiteral("Hausaufgaben")},
                                   {QStringLiteral("Wert"), QStringLiteral("1")}});
    rows.append(hausaufgaben);

    // Offers a panel only; the editor, right-click and new-event members stay at their defaults.
    Row zensur;
    zensur.kind = QStringLiteral("Zensur");
    zensur.context = panelOf<Widg_Zensur>();
    rows.append(zensur);

    // Carries nothing but its kind, so find returns a row for it where an unknown kind gives null.
    Row basisdaten;
    basisdaten.kind = QStringLiteral("Basisdaten");
    rows.append(basisdaten);
    return rows;
}

} // namespace

// The special type stands for several kinds, told apart by App name: Spezialtyp with Sitzplan
// gives Sitzplan, while Zählen with any App name gives Zählen.
QString AppWindowTable::kindOf(const QString& type, const QString& appName)
{
    return type == QLatin1String("Spezialtyp") ? appName : type;
}

const AppWindowTable::Row* AppWindowTable::find(const QString& kind)
{
    // A row whose kind was never set would match an empty string, so that case is answered first.
    if (kind.isEmpty())
        return nullptr;
    // Iterates by reference because the address of the match is returned and must point into the
    // table. Do not keep that pointer across changes to the list, which may move or remove rows.
    // Kinds are compared exactly, case included, and the first match wins.
    for (const Row& row : rows())
        if (row.kind == kind)
            return &row;
    return nullptr;
}

QList<AppWindowTable::Row>& AppWindowTable::rows()
{
    // A function-local static is built on first use, so it does not depend on the initialisation
    // order of other globals. C++ guards that construction against concurrent calls, but not later
    // changes to the list.
    static QList<Row> table = defaultRows();
    return table;
}
