// The display "Tabelle" of the marks and homework Apps, shown through the App as the teacher
// opens it: a course of 32 pupils with 400 marks on 15 to 0 points, 400 plus/minus marks and 200
// homework events each, and the grades App composed of the two marks Apps. Times the whole display
// (model, sort proxy, view, delegates, sorting, sizing, toolbar) per App, median of several runs.
// Build in release mode.

#include "BenchSupport.h"
#include "DeskBench.h"
#include "MarksCourse.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "apps/plusminus/App_PlusMinus.h"
#include "apps/zensur/App_Zensur.h"
#include "desk/ButtonItem.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <vector>

using namespace tafelbench;

using namespace marksxml;

namespace {

const int Pupils = 32;
const int Marks = 400;
const int Homework = 200;
const int Runs = 7;

double timeDisplay(const char* name, AbstractApp& app)
{
    std::vector<double> shown;
    for (int run = 0; run < Runs; ++run) {
        shown.push_back(measure(name, [&] { app.showTabelle(); }));
        app.hideTabelle();
        QApplication::processEvents();
    }
    app.clear();
    QApplication::processEvents();
    return median(shown);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    prepareDeskBench(bench, QDateTime(QDate(2026, 3, 16), QTime(8, 12, 0)));

    DeskBench desk;
    if (!desk.readMainData(courseOf32(Marks, Homework, 0))) {
        note(QStringLiteral("the main data could not be read"));
        return 1;
    }
    addComponents(desk.model);
    desk.show();
    const QString kurs = QStringLiteral("10a");
    const QString room = QStringLiteral("1");

    QStringList figures;
    {
        App_Bewertung15_0 app(QStringLiteral("Noten"), kurs, room,
                              Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene},
                              &desk.window);
        figures
            << QStringLiteral("grading %1 ms").arg(timeDisplay("display Tabelle, grading", app), 0, 'f', 1);
    }
    {
        App_PlusMinus app(QStringLiteral("Mitarbeit"), kurs, room,
                          Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene},
                          &desk.window);
        figures << QStringLiteral("plus/minus %1 ms")
                       .arg(timeDisplay("display Tabelle, plus/minus", app), 0, 'f', 1);
    }
    {
        App_Zensur app(QStringLiteral("Zeugnis"), kurs, room,
                       Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, &desk.window);
        figures << QStringLiteral("grades %1 ms").arg(timeDisplay("display Tabelle, grades", app), 0, 'f', 1);
    }
    {
        App_Hausaufgaben app(QStringLiteral("Hausaufgaben"), kurs, room,
                             Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene},
                             &desk.window);
        figures
            << QStringLiteral("homework %1 ms").arg(timeDisplay("display Tabelle, homework", app), 0, 'f', 1);
    }
    note(QStringLiteral(
             "%1 pupils, %2 marks in each marks App, %3 homework events: whole display, median of %4: %5")
             .arg(Pupils)
             .arg(Marks)
             .arg(Homework)
             .arg(Runs)
             .arg(figures.join(QStringLiteral(", "))));
    return 0;
}
