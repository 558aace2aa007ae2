// The grading table of a course of 32 pupils with 400 marks each, built as the table display
// builds it each time it is shown. Goal: under 200 ms in a release build.
// Not a test: it prints one line per timed section.

#include "BenchSupport.h"

#include "apps/bewertung15_0/BewertungStats.h"
#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "model/MyModel.h"
#include "support/MarksDocumentXml.h"

#include <memory>

using namespace tafelbench;

namespace {

QByteArray courseOf32()
{
    QByteArray xml =
        "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>20000</VorfallMaxID>";
    xml += marksxml::pointPercentages() + "</META_DB>" + marksxml::course("10a", 32);
    xml += "<META_Anwendung><Anwendungsname Bereich=\"10a\">Noten</Anwendungsname>"
           "<Typ>Bewertung15_0</Typ></META_Anwendung>";
    int id = 0;
    const QDate start(2025, 9, 1);
    for (int p = 1; p <= 32; ++p) {
        xml += "<Person><ID>" + QByteArray::number(p) + "</ID><Name>Vorname" + QByteArray::number(p) +
               " Nachname" + QByteArray::number(p) + "</Name><Vorname>Vorname" + QByteArray::number(p) +
               "</Vorname><Nachname>Nachname" + QByteArray::number(p) +
               "</Nachname><Anwendung><Anwendungsname Bereich=\"10a\">Noten</Anwendungsname>"
               "<Typ>Bewertung15_0</Typ>";
        for (int m = 0; m < 400; ++m) {
            ++id;
            // Marks spread over a school year, several a day, occasions repeating across pupils.
            const QByteArray datum = start.addDays(m / 2).toString(QStringLiteral("yyyyMMdd")).toLatin1();
            xml += "<Vorfall><ID>" + QByteArray::number(id) + "</ID><Datum>" + datum + "</Datum><Uhrzeit>08" +
                   QByteArray::number(1000 + m).right(4) + "</Uhrzeit><Kurs>10a</Kurs><Wert>" +
                   marksxml::Grades[(p + m) % 18] + "</Wert><Anlass>" +
                   (m % 3 ? "Test " + QByteArray::number(m % 40) : "") + "</Anlass><Gezeigt>" +
                   (m % 2 ? "ja" : "nein") + "</Gezeigt></Vorfall>";
        }
        xml += "</Anwendung></Person>";
    }
    return xml + "</schoolxbel>\n";
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    MyModel model(nullptr, nullptr);
    if (!readInto(model, courseOf32())) {
        note(QStringLiteral("reading failed"));
        return 1;
    }
    measure("marks of 32 pupils read and summed", [&] {
        for (const QString& id : model.getPersonsOfKurs(QStringLiteral("10a"), true))
            sumBewertungen(&model, QStringLiteral("Noten"), QStringLiteral("10a"), id);
    });
    int columns = 0;
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        std::unique_ptr<TableModel_Bewertung15_0> table;
        best = qMin(best, measure("grading table, 32 pupils x 400 marks", [&] {
                        table = std::make_unique<TableModel_Bewertung15_0>(
                            QStringLiteral("Noten"), QStringLiteral("10a"),
                            Stores{&model, nullptr, nullptr, nullptr, nullptr});
                    }));
        columns = table->columnCount();
        // Released outside the timed build: the App releases it when the table is hidden.
    }
    note(QStringLiteral("columns: %1; best %2 ms (goal: under 200 ms)").arg(columns).arg(best, 0, 'f', 1));
    return 0;
}
