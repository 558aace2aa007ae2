// The display "Tabelle" of the marks and homework Apps, shown through the App as the teacher
// opens it: a course of 32 pupils with 400 marks on 15 to 0 points, 400 plus/minus marks and 200
// homework events each, and the grades App composed of the two marks Apps. Times the whole display
// (model, sort proxy, view, delegates, sorting, sizing, toolbar) per App, median of several runs.
// Build in release mode.

#include "support/MarksDocumentXml.h"
#include "BenchSupport.h"
#include "DeskBench.h"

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

QByteArray courseOf32()
{
    QByteArray xml =
        "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>100000</VorfallMaxID>";
    for (int points = 1; points <= 15; ++points)
        xml += "<Prozent Wert=\"" + QByteArray::number(points) + "\">" + QByteArray::number(15 + 5 * points) +
               "</Prozent>";
    xml += "</META_DB><META_Kurs><Kurstitel>10a</Kurstitel>";
    for (int p = 1; p <= Pupils; ++p)
        xml += "<ID>" + QByteArray::number(p) + "</ID>";
    xml += "</META_Kurs>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Mitarbeit</Anwendungsname><Typ>Bewertung+-</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Zeugnis</Anwendungsname><Typ>Zensur</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname "
           "Bereich=\"global\">Hausaufgaben</Anwendungsname><Typ>Spezialtyp</Typ>"
           "<Schwelle>0</Schwelle></META_Anwendung>";
    int id = 0;
    for (int p = 1; p <= Pupils; ++p) {
        const QByteArray n = QByteArray::number(p);
        xml += "<Person><ID>" + n + "</ID><Name>Vorname" + n + " Nachname" + n + "</Name><Vorname>Vorname" +
               n + "</Vorname><Nachname>Nachname" + n + "</Nachname>";
        xml += app("Noten", "10a", "Bewertung15_0");
        for (int m = 0; m < Marks; ++m) {
            xml += vorfall(++id, m / 2, m,
                           QByteArray("<Wert>") + Grades[(p + m) % 18] + "</Wert><Anlass>" +
                               (m % 3 ? "Test " + QByteArray::number(m % 40) : "") + "</Anlass><Gezeigt>" +
                               (m % 2 ? "ja" : "nein") + "</Gezeigt>");
        }
        xml += "</Anwendung>" + app("Mitarbeit", "10a", "Bewertung+-");
        for (int m = 0; m < Marks; ++m) {
            xml += vorfall(++id, m / 2, m,
                           QByteArray("<Wert>") + PlusMinus[(p + m) % 7] + "</Wert><Anlass>" +
                               (m % 4 ? "Stunde " + QByteArray::number(m % 30) : "") + "</Anlass>");
        }
        xml += "</Anwendung>" + app("Hausaufgaben", "global", "Spezialtyp");
        for (int h = 0; h < Homework; ++h) {
            xml += vorfall(++id, h, h,
                           QByteArray("<Typ>") + (h % 3 ? "Hausaufgaben" : "Material") + "</Typ><Wert>" +
                               (h % 4 ? "1" : "0.5") + "</Wert><Gezeigt>nein</Gezeigt>");
        }
        xml += "</Anwendung>" + app("Zeugnis", "10a", "Zensur") + "</Anwendung></Person>";
    }
    return xml + "</schoolxbel>\n";
}

void addComponents(MyModel& model)
{
    const QString zeugnis = QStringLiteral("Zeugnis");
    const QString kurs = QStringLiteral("10a");
    const QStringList names{QStringLiteral("Noten"), QStringLiteral("Mitarbeit")};
    for (int i = 0; i < 10; ++i) {
        const QString prefix = QStringLiteral("Bewertung") + QString::number(i);
        model.setMetaAppValue(zeugnis, kurs, prefix + "Name", i < names.size() ? names.at(i) : "(keine)");
        model.setMetaAppValue(zeugnis, kurs, prefix + "GewichtProz", i < names.size() ? "50" : "");
        model.setMetaAppValue(zeugnis, kurs, prefix + "Fix", QString());
        model.setMetaAppValue(zeugnis, kurs, prefix + "Obligat", QString());
    }
    model.setMetaAppValue(zeugnis, kurs, QStringLiteral("Berechnungsmodus"),
                          QStringLiteral("Prozent-Durchschnitt"));
    model.setMetaAppValue(QStringLiteral("Mitarbeit"), kurs, QStringLiteral("Prozent"), QStringLiteral("65"),
                          QStringLiteral("Wert"), QStringLiteral("+"));
    model.setMetaAppValue(QStringLiteral("Mitarbeit"), kurs, QStringLiteral("Prozent"), QStringLiteral("100"),
                          QStringLiteral("Wert"), QStringLiteral("++"));
}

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
    if (!desk.readMainData(courseOf32())) {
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
