// The base data App's display "Tabelle" and its panel on the large generated main data (1,000
// persons with their base data and 200,000 events): the table of a course of 32 pupils and the
// table of " [kurslos] " with all 1,000 persons (the same file once every course membership is
// taken out), shown through the App as the teacher opens them (model with the notes of every row,
// sort proxy, view, delegates, sorting, sizing, toolbar); and the redraw of the base data panel
// that a resize runs, for a pupil of the course and with the chooser listing all persons.
// Medians of several runs. Build in release mode.

#include "BenchSupport.h"
#include "DeskBench.h"
#include "MainDataGenerator.h"

#include "apps/basisdaten/App_Basisdaten.h"
#include "apps/basisdaten/Widg_Basisdaten.h"
#include "model/MyModel.h"

#include <QApplication>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSortFilterProxyModel>

#include <vector>

using namespace tafelbench;

namespace {

const int Runs = 7;
// With 63 courses of two per person, "Kurs 2" holds exactly 32 of the 1,000 persons.
const QString KursOf32 = QStringLiteral("Kurs 2");
const QString Kurslos = QStringLiteral(" [kurslos] ");

MainDataShape shape()
{
    MainDataShape s;
    s.courses = 63;
    return s;
}

// The same persons, events and courses, with every course membership taken out.
QByteArray withoutMemberships(QByteArray bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.remove(QRegularExpression(QStringLiteral("<Kurs>\\s*<Kurstitel>.*?</Kurs>\\s*"),
                                   QRegularExpression::DotMatchesEverythingOption));
    QString out;
    out.reserve(text.size());
    const QRegularExpression meta(QStringLiteral("<META_Kurs>.*?</META_Kurs>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression id(QStringLiteral("<ID>\\d+</ID>\\s*"));
    int from = 0;
    for (auto it = meta.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.midRef(from, match.capturedStart() - from);
        out += match.captured().remove(id);
        from = match.capturedEnd();
    }
    out += text.midRef(from);
    return out.toUtf8();
}

double timeTable(const char* name, DeskBench& desk, const QString& kurs, int* rows)
{
    App_Basisdaten app(QStringLiteral("Basisdaten"), kurs, QStringLiteral("1"),
                       Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, &desk.window);
    std::vector<double> shown;
    for (int run = 0; run < Runs; ++run) {
        shown.push_back(measure(name, [&] { app.showTabelle(); }));
        if (rows && app.tableProxy())
            *rows = app.tableProxy()->rowCount();
        app.hideTabelle();
        QApplication::processEvents();
    }
    app.clear();
    QApplication::processEvents();
    return median(shown);
}

double timeRedraw(const char* name, DeskBench& desk, const QString& id, const QString& kurs, int* chooser)
{
    Widg_Basisdaten panel(QStringLiteral("Basisdaten"), id, kurs,
                          Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene});
    panel.resize(420, 700);
    panel.show();
    QApplication::processEvents();
    std::vector<double> redraws;
    for (int run = 0; run < Runs; ++run) {
        const QSize before = panel.size();
        const QSize after(before.width() + (run % 2 ? -20 : 20), before.height());
        redraws.push_back(measure(name, [&] {
            panel.resize(after);
            QResizeEvent event(after, before);
            QApplication::sendEvent(&panel, &event);
            // The redraw that the resize asks for, run at once instead of after the gathering delay.
            panel.draw(false);
            QApplication::processEvents();
        }));
    }
    if (chooser)
        *chooser = panel.personEntries().size();
    return median(redraws);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    prepareDeskBench(bench, QDateTime(QDate(2026, 3, 16), QTime(8, 12, 0)));

    MainDataFacts facts;
    const QByteArray data = generateMainData(shape(), &facts);
    QStringList figures;
    {
        DeskBench desk;
        if (!desk.readMainData(data)) {
            note(QStringLiteral("the main data could not be read"));
            return 1;
        }
        desk.show();
        int rows = 0;
        const double table = timeTable("display Tabelle, course of 32", desk, KursOf32, &rows);
        figures << QStringLiteral("table of %1 pupils %2 ms").arg(rows).arg(table, 0, 'f', 1);
        const QString pupil = desk.model.getPersonsOfKurs(KursOf32, true).value(0);
        int listed = 0;
        const double course =
            timeRedraw("panel redraw on resize, course filter", desk, pupil, KursOf32, &listed);
        figures << QStringLiteral("panel redraw (chooser of %1) %2 ms").arg(listed).arg(course, 0, 'f', 1);
        const double all = timeRedraw("panel redraw on resize, all persons", desk, pupil, QString(), &listed);
        figures << QStringLiteral("panel redraw (chooser of %1) %2 ms").arg(listed).arg(all, 0, 'f', 1);
    }
    QApplication::processEvents();
    {
        DeskBench desk;
        if (!desk.readMainData(withoutMemberships(data))) {
            note(QStringLiteral("the main data without courses could not be read"));
            return 1;
        }
        desk.show();
        int rows = 0;
        const double table = timeTable("display Tabelle, [kurslos]", desk, Kurslos, &rows);
        figures << QStringLiteral("table of \" [kurslos] \" with %1 persons %2 ms")
                       .arg(rows)
                       .arg(table, 0, 'f', 1);
    }
    note(QStringLiteral("%1 persons, %2 events, %3 courses: median of %4: %5")
             .arg(facts.persons)
             .arg(shape().events)
             .arg(facts.courseTitles.size())
             .arg(Runs)
             .arg(figures.join(QStringLiteral(", "))));
    return 0;
}
