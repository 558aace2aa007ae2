// Pupil import of a whole school's export: reading 1,500 pupils against a data file of 1,000
// persons and showing them in the import window, then importing one class of 30.
// Not a test: it prints one line per timed section. Build in release mode for meaningful numbers.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "import/ImportModel.h"
#include "import/SusImportFenster.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QComboBox>
#include <QTextCodec>
#include <QFile>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWidget>

#include <memory>

using namespace tafelbench;

namespace {

// The peak of the resident memory in kB, from the kernel's accounting of this process.
long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// 50 classes of 30, every field as the office's program writes it, in Windows-1252.
QByteArray schoolExport(int pupils)
{
    const QStringList nachnamen{"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
                                "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
                                "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann",
                                "Hartmann", "Lange", "Schmitt", "Werner", "Schmitz", "Krause", "Meier", "Lehmann",
                                "Schmid", "Schulze", "Maier", "Köhler", "Herrmann", "König", "Walter", "Mayer",
                                "Huber"};
    const QStringList vornamen{"Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hannes", "Ida", "Jonas",
                               "Klara", "Leon", "Mia", "Noah", "Olivia", "Paul", "Quirin", "Rosa", "Simon",
                               "Tilda", "Udo", "Vera", "Willi", "Xaver", "Yara", "Zoë", "Lina", "Emil", "Maja",
                               "Theo", "Lea", "Finn", "Nele", "Luis", "Ella", "Karl", "Jana", "Moritz", "Lotta"};
    QString text = QStringLiteral(
        "Nachname;Zusatz;Vorname;Geschlecht;Klasse;E-Mail;Telefon;Geburtsdatum;Erz1: Nachname;Erz1: Vorname;"
        "Erz1: Zusatz;Erz2: Nachname;Erz2: Vorname;Erz2: Zusatz;Erzieherart;Erz: E-Mail;Erhält Anschreiben;Ort;"
        "PLZ;Straße;Telefon 2;Klassenlehrer: Nachname;Klassenlehrer: Vorname\r\n");
    for (int i = 0; i < pupils; ++i) {
        const QString nachname = nachnamen.at(i % nachnamen.size());
        const QString vorname = vornamen.at((i / nachnamen.size() + i) % vornamen.size());
        const QString klasse = QString::number(5 + (i / 30) % 9) + QChar(QLatin1Char('a' + (i / 270) % 6));
        const QStringList fields{nachname,
                                 QString(),
                                 vorname,
                                 i % 2 ? QStringLiteral("M") : QStringLiteral("W"),
                                 klasse,
                                 QStringLiteral("schueler%1@example.org").arg(i),
                                 QStringLiteral("0201 %1").arg(100000 + i),
                                 QStringLiteral("2012%1%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                                 nachname,
                                 QStringLiteral("Maria"),
                                 QString(),
                                 nachname,
                                 QStringLiteral("Peter"),
                                 QString(),
                                 QStringLiteral("Eltern"),
                                 QStringLiteral("eltern%1@example.org").arg(i),
                                 QStringLiteral("ja"),
                                 QStringLiteral("Essen"),
                                 QStringLiteral("45127"),
                                 QStringLiteral("Hauptstraße %1").arg(i),
                                 QString(),
                                 QStringLiteral("Klein"),
                                 QStringLiteral("Eva")};
        QStringList quoted;
        for (const QString& field : fields)
            quoted.append(QLatin1Char('"') + field + QLatin1Char('"'));
        text += quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QTextCodec::codecForName("Windows-1252")->fromUnicode(text);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    writeSavedPreferences(bench.filePath(MyPrefModel::FileName));
    MyPrefModel prefs(nullptr);
    MyModel model(&prefs, nullptr);
    MainDataShape shape;
    shape.events = 2000;
    MainDataFacts facts;
    if (!readInto(model, generateMainData(shape, &facts))) {
        note(QStringLiteral("reading the main data failed"));
        return 1;
    }
    const QString exportPath = bench.filePath(QStringLiteral("schule.csv"));
    {
        QFile file(exportPath);
        file.open(QIODevice::WriteOnly);
        file.write(schoolExport(1500));
    }
    note(QStringLiteral("data: %1 persons; export: 1500 pupils").arg(model.getAllPersonIds().size()));

    const long baseKb = peakMemoryKb();
    QWidget window;
    window.resize(1600, 900);
    window.show();
    QObject anchor(&window);
    ImportModel importModel(&model, nullptr, nullptr, &prefs, &anchor);
    bool read = false;
    std::unique_ptr<SusImportFenster> importWindow;
    const double readMs = measure("read the export and show the table", [&] {
        read = importModel.readCSV(exportPath, true);
        importWindow = std::make_unique<SusImportFenster>(&model, nullptr, nullptr, &prefs, &anchor, &importModel);
        importWindow->show();
        QApplication::processEvents();
    });
    if (!read || importModel.rowCount() != 1500) {
        note(QStringLiteral("reading failed: %1 rows").arg(importModel.rowCount()));
        return 1;
    }
    int conflicts = 0;
    for (int r = 0; r < importModel.rowCount(); ++r)
        conflicts += importModel.status(r) != ImportModel::NoMatch;
    note(QStringLiteral("rows: %1, of them similar or same as a person of the data: %2")
             .arg(importModel.rowCount())
             .arg(conflicts));

    auto* combo = importWindow->findChild<QComboBox*>(QStringLiteral("klassenComboBox"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("7a")));
    // Every pupil of the class becomes importable as a new person.
    for (int r = 0; r < importModel.rowCount(); ++r)
        if (importModel.text(r, ImportModel::ColKlasse) == QLatin1String("7a") &&
            importModel.status(r) != ImportModel::NoMatch)
            importModel.markResolved(r, ImportModel::Checked);
    const int before = model.getAllPersonIds().size();
    const double importMs = measure("import one class", [&] {
        importWindow->selectAllTable();
        importWindow->importData();
        QApplication::processEvents();
    });
    const int imported = model.getAllPersonIds().size() - before;
    note(QStringLiteral("imported: %1 pupils into %2 (%3 members)")
             .arg(imported)
             .arg(QStringLiteral("7a Import"))
             .arg(model.getPersonsOfKurs(QStringLiteral("7a Import"), false).size()));
    // The store with its events was in memory before; the import's own part is the growth.
    const double peakMb = double(peakMemoryKb()) / 1024.0;
    const double importMb = peakMb - double(baseKb) / 1024.0;
    note(QStringLiteral("peak memory: %1 MB, of it %2 MB before the read (store, application)")
             .arg(peakMb, 0, 'f', 1)
             .arg(double(baseKb) / 1024.0, 0, 'f', 1));
    note(QStringLiteral("goals: read and table < 1000 ms (%1), import < 1000 ms (%2), memory of the import %3 MB "
                        "< 100 MB (%4)")
             .arg(readMs < 1000 ? "met" : "missed")
             .arg(importMs < 1000 ? "met" : "missed")
             .arg(importMb, 0, 'f', 1)
             .arg(importMb < 100 ? "met" : "missed"));
    return 0;
}
