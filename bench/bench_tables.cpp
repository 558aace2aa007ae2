// The display "Tabelle" of every App with an event table, side by side in one run: a course of 32
// pupils with 200 events each in attendance, homework, grading (15 to 0 points), plus/minus,
// counting and status, and the grades App composed of the two marks Apps. Times the whole display
// through the App as the teacher opens it (model, sort proxy, view, delegates, sorting, sizing,
// toolbar), median of several runs. Goal: every table under 200 ms. Build in release mode.

#include "BenchSupport.h"
#include "DeskBench.h"
#include "MarksCourse.h"

#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "apps/plusminus/App_PlusMinus.h"
#include "apps/status/App_Status.h"
#include "apps/zaehlen/App_Zaehlen.h"
#include "apps/zensur/App_Zensur.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QApplication>

#include <type_traits>
#include <vector>

using namespace tafelbench;

using namespace marksxml;

namespace {

const int Pupils = 32;
const int Events = 200;
const int Runs = 5;

template <class App> QString timeDisplay(DeskBench& desk, const char* label, const QString& appName)
{
    App app(appName, QStringLiteral("10a"), QStringLiteral("1"),
            Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, &desk.window);
    // The attendance App opens its lesson editor at the start.
    if constexpr (std::is_same_v<App, App_Anwesenheit>) {
        if (VorfallEdit_EinzelDoppel* edit = app.einzelDoppelEdit())
            edit->close();
    }
    std::vector<double> shown;
    for (int run = 0; run < Runs; ++run) {
        shown.push_back(
            measure((QByteArray("display Tabelle, ") + label).constData(), [&] { app.showTabelle(); }));
        app.hideTabelle();
        QApplication::processEvents();
    }
    app.clear();
    QApplication::processEvents();
    return QStringLiteral("%1 %2 ms").arg(QString::fromLatin1(label)).arg(median(shown), 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    prepareDeskBench(bench, QDateTime(QDate(2026, 3, 16), QTime(8, 12, 0)));

    DeskBench desk;
    if (!desk.readMainData(courseOf32(Events, Events, Events))) {
        note(QStringLiteral("the main data could not be read"));
        return 1;
    }
    addComponents(desk.model);
    desk.show();

    QStringList figures;
    figures << timeDisplay<App_Anwesenheit>(desk, "attendance", QStringLiteral("Anwesenheit"));
    figures << timeDisplay<App_Hausaufgaben>(desk, "homework", QStringLiteral("Hausaufgaben"));
    figures << timeDisplay<App_Bewertung15_0>(desk, "grading", QStringLiteral("Noten"));
    figures << timeDisplay<App_PlusMinus>(desk, "plus/minus", QStringLiteral("Mitarbeit"));
    figures << timeDisplay<App_Zensur>(desk, "grades", QStringLiteral("Zeugnis"));
    figures << timeDisplay<App_Zaehlen>(desk, "counting", QStringLiteral("Zählen"));
    figures << timeDisplay<App_Status>(desk, "status", QStringLiteral("Status"));
    note(QStringLiteral(
             "%1 pupils x %2 events in each App, whole display \"Tabelle\", median of %3; goal under "
             "200 ms each:\n  %4")
             .arg(Pupils)
             .arg(Events)
             .arg(Runs)
             .arg(figures.join(QStringLiteral("\n  "))));
    return 0;
}
