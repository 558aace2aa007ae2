// The display "Tabelle" of every App with an event table, side by side in one run, at several
// lengths of a term: a course of 32 pupils with 100, 200, 400 and 800 events each in attendance,
// homework, grading (15 to 0 points), plus/minus, counting and status, and the grades App composed
// of the two marks Apps. Times the whole display through the App as the teacher opens it (model,
// sort proxy, view, delegates, sorting, sizing, toolbar), median of several runs. Goal: every table
// under 200 ms at 400 events, under 400 ms at 800. Build in release mode.
// Arguments (optional): the event counts to run, e.g. "bench_tables 400".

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

#include <memory>
#include <type_traits>
#include <vector>

using namespace tafelbench;

using namespace marksxml;

namespace {

const int Pupils = 32;
const int Runs = 5;

struct Times
{
    double median;
    double first;
};

template <class App> Times timeDisplay(DeskBench& desk, const char* label, const QString& appName, int events)
{
    App app(appName, QStringLiteral("10a"), QStringLiteral("1"),
            Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, &desk.window);
    // The attendance App opens its lesson editor at the start.
    if constexpr (std::is_same_v<App, App_Anwesenheit>) {
        if (VorfallEdit_EinzelDoppel* edit = app.einzelDoppelEdit())
            edit->close();
    }
    std::vector<double> shown;
    const QByteArray name = QByteArray("display Tabelle, ") + label + ", " + QByteArray::number(events);
    for (int run = 0; run < Runs; ++run) {
        shown.push_back(measure(name.constData(), [&] { app.showTabelle(); }));
        app.hideTabelle();
        QApplication::processEvents();
    }
    app.clear();
    QApplication::processEvents();
    return {median(shown), shown.front()};
}

struct Row
{
    const char* label;
    std::vector<Times> ms;
};

// The rows as a table: one column per number of events, a time of each row per column.
QString tableOf(const std::vector<Row>& rows, const std::vector<int>& sizes, double Times::*time,
                bool* inGoal)
{
    QString table = QStringLiteral("%1").arg(QString(), -12);
    for (int events : sizes)
        table += QStringLiteral("%1").arg(QStringLiteral("%1 ev.").arg(events), 10);
    for (const Row& row : rows) {
        table += QLatin1Char('\n') + QStringLiteral("  %1").arg(QString::fromLatin1(row.label), -10);
        for (size_t i = 0; i < row.ms.size(); ++i) {
            // The goal: 200 ms up to 400 events, 400 ms at 800.
            const double ms = row.ms[i].*time;
            const bool over = ms >= (sizes[i] <= 400 ? 200 : 400);
            if (inGoal)
                *inGoal = *inGoal && !over;
            table += QStringLiteral("%1").arg(QString::number(ms, 'f', 1) + (over ? "!" : " ") + " ms", 10);
        }
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    prepareDeskBench(bench, QDateTime(QDate(2026, 3, 16), QTime(8, 12, 0)));

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int n = QByteArray(argv[i]).toInt();
        if (n > 0)
            sizes.push_back(n);
    }
    if (sizes.empty())
        sizes = {100, 200, 400, 800};

    std::vector<Row> rows{{"attendance", {}}, {"homework", {}}, {"grading", {}}, {"plus/minus", {}},
                          {"grades", {}},     {"counting", {}}, {"status", {}}};
    for (int events : sizes) {
        // Each term its own desk, so that one size's documents do not weigh on the next.
        auto desk = std::make_unique<DeskBench>();
        if (!desk->readMainData(courseOf32(events, events, events))) {
            note(QStringLiteral("the main data could not be read"));
            return 1;
        }
        addComponents(desk->model);
        desk->show();
        rows[0].ms.push_back(
            timeDisplay<App_Anwesenheit>(*desk, rows[0].label, QStringLiteral("Anwesenheit"), events));
        rows[1].ms.push_back(
            timeDisplay<App_Hausaufgaben>(*desk, rows[1].label, QStringLiteral("Hausaufgaben"), events));
        rows[2].ms.push_back(
            timeDisplay<App_Bewertung15_0>(*desk, rows[2].label, QStringLiteral("Noten"), events));
        rows[3].ms.push_back(
            timeDisplay<App_PlusMinus>(*desk, rows[3].label, QStringLiteral("Mitarbeit"), events));
        rows[4].ms.push_back(
            timeDisplay<App_Zensur>(*desk, rows[4].label, QStringLiteral("Zeugnis"), events));
        rows[5].ms.push_back(
            timeDisplay<App_Zaehlen>(*desk, rows[5].label, QStringLiteral("Zählen"), events));
        rows[6].ms.push_back(timeDisplay<App_Status>(*desk, rows[6].label, QStringLiteral("Status"), events));
    }

    bool inGoal = true;
    const QString medians = tableOf(rows, sizes, &Times::median, &inGoal);
    note(QStringLiteral("%1 pupils x the events in each App, whole display \"Tabelle\", median of %2 "
                        "(goal: under 200 ms up to 400 events, under 400 ms at 800; ! over it):\n%3\n"
                        "the first of the %2 openings, which reads the events from the document:\n%4")
             .arg(Pupils)
             .arg(Runs)
             .arg(medians, tableOf(rows, sizes, &Times::first, nullptr)));
    return inGoal ? 0 : 1;
}
