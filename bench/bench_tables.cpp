// The display "Tabelle" of every App with an event table, side by side in one run: a course of 32
// pupils with 200 events each in attendance, homework, grading (15 to 0 points), plus/minus,
// counting and status, and the grades App composed of the two marks Apps. Times the whole display
// through the App as the teacher opens it (model, sort proxy, view, delegates, sorting, sizing,
// toolbar), median of several runs. Goal: every table under 200 ms. Build in release mode.

#include "support/MarksDocumentXml.h"
#include "BenchSupport.h"
#include "DeskBench.h"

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

QByteArray courseOf32()
{
    static const char* const states[] = {"Null", "Eins", "Zwei"};
    QByteArray xml =
        "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>1000000</VorfallMaxID>";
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
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Hausaufgaben</Anwendungsname>"
           "<Typ>Spezialtyp</Typ><Schwelle>0</Schwelle></META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Anwesenheit</Anwendungsname>"
           "<Typ>Spezialtyp</Typ></META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Zählen</Anwendungsname><Typ>Zählen</Typ>"
           "<Schwelle1>3</Schwelle1><Schwelle2>5</Schwelle2></META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Status</Anwendungsname><Typ>Status</Typ>"
           "<Statusanzahl>3</Statusanzahl><Statusname0>Null</Statusname0><Statusfarbe0>keine</Statusfarbe0>"
           "<Statusname1>Eins</Statusname1><Statusfarbe1>grün</Statusfarbe1>"
           "<Statusname2>Zwei</Statusname2><Statusfarbe2>rot</Statusfarbe2></META_Anwendung>";
    int id = 0;
    for (int p = 1; p <= Pupils; ++p) {
        const QByteArray n = QByteArray::number(p);
        xml += "<Person><ID>" + n + "</ID><Name>Vorname" + n + " Nachname" + n + "</Name><Vorname>Vorname" +
               n + "</Vorname><Nachname>Nachname" + n + "</Nachname>";
        xml += app("Noten", "10a", "Bewertung15_0");
        for (int m = 0; m < Events; ++m)
            xml += vorfall(++id, m / 2, m,
                           QByteArray("<Wert>") + Grades[(p + m) % 18] + "</Wert><Anlass>" +
                               (m % 3 ? "Test " + QByteArray::number(m % 40) : "") + "</Anlass><Gezeigt>" +
                               (m % 2 ? "ja" : "nein") + "</Gezeigt>");
        xml += "</Anwendung>" + app("Mitarbeit", "10a", "Bewertung+-");
        for (int m = 0; m < Events; ++m)
            xml += vorfall(++id, m / 2, m,
                           QByteArray("<Wert>") + PlusMinus[(p + m) % 7] + "</Wert><Anlass>" +
                               (m % 4 ? "Stunde " + QByteArray::number(m % 30) : "") + "</Anlass>");
        xml += "</Anwendung>" + app("Hausaufgaben", "global", "Spezialtyp");
        for (int h = 0; h < Events; ++h)
            xml += vorfall(++id, h, h,
                           QByteArray("<Typ>") + (h % 3 ? "Hausaufgaben" : "Material") + "</Typ><Wert>" +
                               (h % 4 ? "1" : "0.5") + "</Wert><Gezeigt>nein</Gezeigt>");
        xml += "</Anwendung>" + app("Anwesenheit", "global", "Spezialtyp");
        for (int l = 0; l < Events; ++l) {
            const bool absent = (p + l) % 3 != 0;
            xml += vorfall(
                ++id, l, l,
                QByteArray("<Typ>") + (absent ? "Fehlstunden" : "Verspätung") + "</Typ><Stundenzahl>" +
                    (absent ? QByteArray::number(1 + l % 2) : "0") + "</Stundenzahl><Verspätung>" +
                    (absent ? "0" : QByteArray::number(1 + l % 20)) + "</Verspätung><Entschuldigt>" +
                    (l % 2 ? "ja" : "nein") + "</Entschuldigt><Zählbar>" + (l % 10 ? "ja" : "nein") +
                    "</Zählbar><Grund></Grund>");
        }
        xml += "</Anwendung>" + app("Zählen", "global", "Zählen");
        for (int c = 0; c < Events; ++c)
            xml += vorfall(++id, c, c, "<Wert>" + QByteArray::number(c % 4 - 1) + "</Wert>");
        xml += "</Anwendung>" + app("Status", "global", "Status");
        for (int s = 0; s < Events; ++s)
            xml += vorfall(++id, s, s, QByteArray("<Statusname>") + states[(p + s) % 3] + "</Statusname>");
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
    if (!desk.readMainData(courseOf32())) {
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
