// The attendance table of one course of 32 pupils over a school year: about 200 lessons each, on
// the large generated file (640 persons, 200000 events). Times the table model alone (as the App
// builds it, without the hidden notes column, and with it) and the whole display "Tabelle" through
// the App: model, sort proxy, view, delegates, sorting, sizing and toolbar. Goal: under 200 ms.
// Build in release mode.

#include "BenchSupport.h"
#include "DeskBench.h"
#include "MainDataGenerator.h"

#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/anwesenheit/TableModel_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "framework/table/AppTabelle.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QApplication>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <vector>

using namespace tafelbench;

namespace {

// The target counts the events a pupil already has in the course, so fillTheYear only adds what is
// missing up to this number.
const int Lessons = 200;
const int Runs = 7;

// A school year of the course's lessons: absences (some excused, some for school reasons),
// lateness and the lessons without an event, until the pupil has Lessons events in the course.
void fillTheYear(MyModel& model, const QString& kurs, const QStringList& ids)
{
    const QString app = QStringLiteral("Anwesenheit");
    // The seed is fixed and one generator runs on through all pupils, so each pupil's events
    // depend on the order of ids and on the draws made before.
    detail::Lcg random(4711);
    for (const QString& id : ids) {
        // A pupil who starts with 6 events gets 194 more, for lesson 0 to 193; one who already has
        // 200 or more gets none. The lesson number restarts at 0 for each pupil, so the pupils
        // share their dates.
        int have = model.getVorfallList(id, app, kurs).size();
        for (int lesson = 0; have < Lessons; ++lesson, ++have) {
            const bool absent = random.below(3) != 0;
            // The hours are drawn for a late pupil too, although the event then stores 0. Moving
            // this draw into the absent case would shift all later draws and change the data.
            const QString hours =
                random.below(4) == 0 ? QStringLiteral("1.5") : QString::number(1 + random.below(2));
            // A braced list is evaluated from left to right, which keeps the order of the draws
            // below fixed. Hours and lateness exclude each other: an absence stores 0 minutes of
            // lateness, a late arrival 0 hours.
            model.createVorfall(id, app, kurs,
                                {{QStringLiteral("Datum"), detail::dateText(lesson)},
                                 {QStringLiteral("Uhrzeit"), QStringLiteral("081500")},
                                 {QStringLiteral("Kurs"), kurs},
                                 {QStringLiteral("Typ"),
                                  absent ? QStringLiteral("Fehlstunden") : QStringLiteral("Verspätung")},
                                 {QStringLiteral("Stundenzahl"), absent ? hours : QStringLiteral("0")},
                                 {QStringLiteral("Verspätung"),
                                  absent ? QStringLiteral("0") : QString::number(1 + random.below(20))},
                                 {QStringLiteral("Entschuldigt"),
                                  random.below(2) ? QStringLiteral("ja") : QStringLiteral("nein")},
                                 {QStringLiteral("Zählbar"),
                                  random.below(10) ? QStringLiteral("ja") : QStringLiteral("nein")},
                                 {QStringLiteral("Grund"), QString()}});
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    prepareDeskBench(bench, QDateTime(QDate(2026, 3, 16), QTime(8, 12, 0)));

    MainDataShape shape;
    shape.persons = 640; // 40 courses of 32
    shape.events = 200000;
    MainDataFacts facts;
    const QByteArray large = generateMainData(shape, &facts);

    DeskBench desk;
    if (!desk.readMainData(large)) {
        note(QStringLiteral("the main data could not be read"));
        return 1;
    }
    desk.show();

    const QString kurs = facts.courseTitles.first();
    const QStringList ids = desk.model.getPersonsOfKurs(kurs, true);
    // Filling comes before the count and before any table is built, so that the printed number of
    // events is the load the models really meet: 6,400 for 32 pupils, if none had more than 200
    // before.
    fillTheYear(desk.model, kurs, ids);
    int events = 0;
    for (const QString& id : ids)
        events += desk.model.getVorfallList(id, QStringLiteral("Anwesenheit"), kurs).size();
    note(QStringLiteral("large file: %1 MB, %2 persons, %3 events; course %4: %5 pupils with %6 attendance "
                        "events in it")
             .arg(large.size() / 1.0e6, 0, 'f', 1)
             .arg(facts.persons)
             .arg(facts.events)
             .arg(kurs)
             .arg(ids.size())
             .arg(events));

    std::vector<double> plain, withNotes, shown;
    int columns = 0;
    for (int run = 0; run < Runs; ++run) {
        // The table is local to the lambda, so its destruction is part of the work handed to
        // measure, as is the column count, which has to be read while the table still exists.
        plain.push_back(measure("table model", [&] {
            TableModel_Anwesenheit table(
                QStringLiteral("Anwesenheit"), kurs,
                Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, nullptr, false);
            columns = table.columnCount();
        }));
        // Only the last argument differs from the run above, so the gap between the two medians is
        // the cost of the notes column.
        withNotes.push_back(measure("table model with the notes", [&] {
            TableModel_Anwesenheit table(
                QStringLiteral("Anwesenheit"), kurs,
                Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, nullptr, true);
        }));
    }

    // Where the display's time goes, step by step as the table display takes them.
    {
        // The proxy does not take ownership of its source model, so this block deletes the table
        // itself at the end.
        auto* table = new TableModel_Anwesenheit(
            QStringLiteral("Anwesenheit"), kurs,
            Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, nullptr, false);
        QSortFilterProxyModel proxy;
        // Role, locale and dynamic sorting are set while the proxy has no source yet, so changing
        // them sorts nothing and the first step starts from a configured proxy.
        proxy.setSortRole(AppTabelle::SortRole);
        proxy.setSortLocaleAware(true);
        proxy.setDynamicSortFilter(true);
        measure("  proxy over the model", [&] { proxy.setSourceModel(table); });
        AppTabelle view(&desk.model, &desk.rooms, &desk.sched, desk.scene);
        measure("  view over the proxy", [&] { view.setModel(&proxy); });
        measure("  style", [&] { view.styleThis(); });
        measure("  fit the columns", [&] { view.resizeColumnsToContents(); });
        measure("  fit the rows", [&] { view.resizeRowsToContents(); });
        // With dynamic sorting on, Qt skips a sort by the column and order already in force. Going
        // to column 1 first makes the return to column 0 real work, so this figure covers two
        // sorts.
        measure("  sort by name", [&] {
            proxy.sort(1);
            proxy.sort(0);
        });
        // The view lets go of the proxy first, so it does not have to follow the proxy's changes
        // when the source model is deleted beneath it.
        view.setModel(nullptr);
        delete table;
    }

    App_Anwesenheit app(QStringLiteral("Anwesenheit"), kurs, QStringLiteral("1"),
                        Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, &desk.window);
    // The pointer may be null. An editor that exists is closed before the runs, so it is not open
    // while the display is timed.
    if (VorfallEdit_EinzelDoppel* edit = app.einzelDoppelEdit())
        edit->close();
    for (int run = 0; run < Runs; ++run) {
        shown.push_back(measure("display Tabelle", [&] { app.showTabelle(); }));
        // Hiding and the events it leaves behind stay outside the timed call, so each run starts
        // from a hidden table and does not pay for the one before.
        app.hideTabelle();
        QApplication::processEvents();
    }
    app.clear();

    note(QStringLiteral(
             "attendance table of %1 pupils, %2 columns: model %3 ms (median of %4), with notes %5 ms, "
             "whole display %6 ms; goal under 200 ms")
             .arg(ids.size())
             .arg(columns)
             .arg(median(plain), 0, 'f', 1)
             .arg(Runs)
             .arg(median(withNotes), 0, 'f', 1)
             .arg(median(shown), 0, 'f', 1));
    return 0;
}
