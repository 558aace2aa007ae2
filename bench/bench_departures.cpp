// Departures, renaming and deletion on a large file: renaming and deleting a course, and deleting
// every person as a new school period does, with a notes folder of five files per person.
// Not a test: it prints one line per timed section. Build in release mode for meaningful numbers.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

using namespace tafelbench;

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    // Leaving a course writes a diagnostic for every App element of another course it passes.
    QLoggingCategory::setFilterRules(QStringLiteral("tafel.model.debug=false"));

    MainDataFacts facts;
    const QByteArray bytes = generateMainData(MainDataShape(), &facts);
    note(QStringLiteral("file: %1 persons, %2 events, %3 courses")
             .arg(facts.persons)
             .arg(facts.events)
             .arg(facts.courseTitles.size()));

    writeSavedPreferences(bench.filePath(MyPrefModel::FileName));
    MyPrefModel prefs(nullptr);
    MyModel model(&prefs, nullptr);
    if (!readInto(model, bytes)) {
        note(QStringLiteral("reading failed"));
        return 1;
    }
    QDir().mkpath(model.getTextePath());
    for (int p = 1; p <= facts.persons; ++p) {
        for (const char* ending : {"_Anwesenheit_Notizen.htm", "_Basisdaten_Notizen.htm",
                                   "_Klebezettel_Notizen.htm", "_Hausaufgaben_Notizen.htm", "_1_Grund.htm"}) {
            QFile file(model.getTextePath() + QString::number(p) + QLatin1String(ending));
            file.open(QIODevice::WriteOnly);
            file.write("Notiz");
        }
    }

    const QString first = facts.courseTitles.first();
    measure("renameKurs, one course", [&] { model.renameKurs(first, first + QStringLiteral(" neu")); });
    measure("deleteKurs with members, one course", [&] { model.deleteKurs(facts.courseTitles.at(1), true); });
    QStringList ids = model.getAllPersonIds();
    measure("deletePersons, every person", [&] { model.deletePersons(ids); });
    note(QStringLiteral("persons left: %1, notes left: %2")
             .arg(model.getAllPersonIds().size())
             .arg(QDir(model.getTextePath()).entryList(QDir::Files).size()));
    return 0;
}
