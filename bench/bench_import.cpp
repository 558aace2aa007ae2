// Pupil import of whole schools' exports. Not a test: it prints one line per timed section.
// Build in release mode for meaningful numbers.
//
// 1. 500, 1,500 and 5,000 pupils into an empty store: read and show the table, import every row
//    (one course per class), close the window and the table; the cost per row of each.
// 2. A district's file of 44,000 pupils: read and show, import, close.
// 3. A file past the bound of pupil lines: the time until it is refused.
// 4. 1,500 pupils read against a data file of 1,000 persons, one class of 30 imported.
// 5. Alone, with --wide=N: a file whose header has N fields (the export's and empty ones after
//    them), with --wide-rows=R pupils (10,000 by default): read and show, and the memory peak.
//
// Arguments: --sizes=500,1500 (section 1 only for these), --large=N (rows of section 2, 0 leaves
// it out), --no-large-import (section 2 reads and closes only), --no-refusal, --no-persons,
// --wide=N and --wide-rows=R (section 5 alone).

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "import/ImportModel.h"
#include "import/SusImportFenster.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/MyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextCodec>
#include <QWidget>

#include <memory>

using namespace tafelbench;

namespace {

// The smallest main data document that the sections start from: no persons and no courses. Reading
// it into a fresh model gives each section a store of its own, so no match comes from an earlier
// section's pupils.
const QByteArray emptyMainData = "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>\n";

// The peak of the resident memory in kB, from the kernel's accounting of this process.
long peakMemoryKb()
{
    // This file exists on Linux only. Elsewhere the open fails and the caller gets -1, which
    // stands for an unknown peak and not for a size.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel's line has the form "VmHWM:   123456 kB": mid(6) cuts the key, trimmed() the
    // padding, and the first part before a space is the number. The value is a high-water mark
    // that does not fall when memory is released, so a later reading includes the peak of
    // everything the process did before it.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Classes of 30, every field as the office's program writes it, in Windows-1252. Every pupil's
// name is its own: a first name of 39 and a surname, single or double, of 40.
QByteArray schoolExport(int pupils, int fields = 23)
{
    // The literals become QStrings by way of UTF-8, so this source has to stay saved in UTF-8 for
    // the umlauts to come out right.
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
    const int n = nachnamen.size();
    // The 23 columns of the header stand in the same order as the 23 values of each row below; a
    // column added or moved here has to be added or moved there too.
    QString text = QStringLiteral(
        "Nachname;Zusatz;Vorname;Geschlecht;Klasse;E-Mail;Telefon;Geburtsdatum;Erz1: Nachname;Erz1: Vorname;"
        "Erz1: Zusatz;Erz2: Nachname;Erz2: Vorname;Erz2: Zusatz;Erzieherart;Erz: E-Mail;"
        "Erhält Anschreiben;Ort;PLZ;Straße;Telefon 2;Klassenlehrer: Nachname;Klassenlehrer: Vorname");
    // Only the header grows with the parameter: the added names run from "Feld 24" to the
    // requested count, while each pupil's line keeps its 23 values. A count of 23 or less leaves
    // the header as it is.
    for (int f = 23; f < fields; ++f)
        text += QStringLiteral(";Feld %1").arg(f + 1);
    text += QStringLiteral("\r\n");
    // Room for about 300 characters a pupil, so that appending does not copy the growing text
    // again and again. A QString takes two bytes a character: 432,000 pupils reserve about 260 MB,
    // which counts in the memory peak of this process.
    text.reserve(pupils * 300);
    for (int i = 0; i < pupils; ++i) {
        // The block of 39 pupils that share a surname; within a block the first names differ.
        // Blocks 0 to 39 have a single surname, so pupils 0 to 1,559 do. Block 40 starts the
        // double ones with Müller-Schmidt. From block 1,600 on, which is pupil 62,400, the pairs
        // would repeat, and a number is appended: Müller-Müller1.
        const int k = i / vornamen.size();
        const QString nachname = k < n ? nachnamen.at(k)
                                       : nachnamen.at(k % n) + QLatin1Char('-') + nachnamen.at((k / n) % n) +
                                             (k >= n * n ? QString::number(k / (n * n)) : QString());
        const QString vorname = vornamen.at(i % vornamen.size());
        // The year runs from 5 to 13 and changes every 30 pupils, the letter from a to f and
        // changes every 270. Pupil 60 gives 5 + 2 = 7 and a, so 7a. After 9 × 6 = 54 classes, at
        // pupil 1,620, the labels start again at 5a, so a larger export has more than 30 pupils in
        // a class.
        const QString klasse = QString::number(5 + (i / 30) % 9) + QChar(QLatin1Char('a' + (i / 270) % 6));
        // Inside the loop this list hides the parameter of the same name. The numbers made from i
        // keep addresses and telephone numbers distinct. The birth date is year, month and day
        // without separators, with the day at most 28 so that it exists in every month: pupil 13
        // gets 20120214.
        const QStringList fields{nachname,
                                 QString(),
                                 vorname,
                                 i % 2 ? QStringLiteral("M") : QStringLiteral("W"),
                                 klasse,
                                 QStringLiteral("schueler%1@example.org").arg(i),
                                 QStringLiteral("0201 %1").arg(100000 + i),
                                 QStringLiteral("2012%1%2")
                                     .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                     .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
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
        // No value contains a quotation mark, so wrapping each one is enough and nothing has to be
        // doubled. Empty values are written as a pair of quotation marks.
        for (const QString& field : fields)
            quoted.append(QLatin1Char('"') + field + QLatin1Char('"'));
        text += quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QTextCodec::codecForName("Windows-1252")->fromUnicode(text);
}

// The file is flushed and closed when the local QFile goes out of scope, so the caller can read
// the path or ask for its size at once. An existing file of that name is overwritten.
QString writeExport(const BenchApplication& bench, const QString& name, int pupils, int fields = 23)
{
    const QString path = bench.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(schoolExport(pupils, fields));
    return path;
}

struct Times
{
    // The three durations are in milliseconds; import stays 0 when nothing was to be imported or
    // the read failed.
    double read = 0;
    double import = 0;
    double close = 0;
    int rows = 0;
    // Persons and courses that the run added to the store, as differences and not as totals.
    int imported = 0;
    int kurse = 0;
};

// Reads the file, shows the window over it, imports every row when asked to, then closes as the
// main window does: the window deleted later, the table at once.
Times runOnce(MyModel& model, MyPrefModel& prefs, QObject* anchor, const QString& path, bool importAll,
              const QString& label, bool decideConflicts = false)
{
    Times times;
    auto* importModel = new ImportModel(&model, nullptr, nullptr, &prefs, anchor);
    SusImportFenster* window = nullptr;
    bool read = false;
    QElapsedTimer parts;
    double readOnly = 0;
    // The label's converted text is a temporary that lives until the end of this whole statement,
    // and so through the measured call. The inner timer takes the read alone; the window's share
    // is the measured total less that.
    times.read = measure(qPrintable(label + QStringLiteral(": read and show")), [&] {
        parts.start();
        read = importModel->readCSV(path, true);
        readOnly = double(parts.nsecsElapsed()) / 1.0e6;
        window = new SusImportFenster(&model, nullptr, nullptr, &prefs, anchor, importModel);
        window->show();
        // Handles the events that show() has left waiting, so that their cost falls into this
        // section and not into the next one.
        QApplication::processEvents();
    });
    note(QStringLiteral("%1: of it the read %2 ms, the window %3 ms")
             .arg(label)
             .arg(readOnly, 0, 'f', 1)
             .arg(times.read - readOnly, 0, 'f', 1));
    // Taken before the import, so that it is the number of rows as read.
    times.rows = importModel->rowCount();
    if (!read)
        note(label + QStringLiteral(": reading failed"));
    // The store may already hold persons and courses, as in the second run over the district's
    // file; only what is added after this point counts.
    const int before = model.getAllPersonIds().size();
    const int kurseBefore = model.getKurse().size();
    if (decideConflicts && read)
        measure(qPrintable(label + QStringLiteral(": decide the conflicts automatically")), [&] {
            // The check box is found by its object name, which has to match the one the window
            // sets: findChild returns null for an unknown name.
            window->findChild<QCheckBox*>(QStringLiteral("konflikteCheckBox"))->setChecked(true);
            QApplication::processEvents();
        });
    if (importAll && read) {
        times.import = measure(qPrintable(label + QStringLiteral(": import every row")), [&] {
            window->selectAllTable();
            window->importData();
            QApplication::processEvents();
        });
    }
    times.imported = model.getAllPersonIds().size() - before;
    times.kurse = model.getKurse().size() - kurseBefore;
    // The table is deleted while the window still exists, since deleteLater only queues the
    // window's deletion. The call with DeferredDelete then carries it out here; processEvents
    // alone would leave it queued, as no event loop is running, and the time would miss the
    // window's destruction.
    times.close = measure(qPrintable(label + QStringLiteral(": close")), [&] {
        window->close();
        window->deleteLater();
        delete importModel;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    });
    return times;
}

QList<int> intList(const QString& text)
{
    // Empty parts are dropped, so "--sizes=" without a number gives an empty list and leaves
    // section 1 out. A part that is no number becomes 0.
    QList<int> values;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values.append(part.toInt());
    return values;
}

} // namespace

int main(int argc, char** argv)
{
    // Made before any widget, since Qt needs the application object first.
    BenchApplication bench(argc, argv);
    QList<int> sizes{500, 1500, 5000};
    int large = 44000;
    bool largeImport = true;
    bool refusal = true;
    bool persons = true;
    int wide = 0;
    int wideRows = 10000;
    for (int i = 1; i < argc; ++i) {
        // Each mid() below skips exactly the length of its option's name with the equals sign.
        // "--wide=" does not match "--wide-rows=", so the order of these tests is free. Unknown
        // arguments are ignored, and a value that is no number counts as 0, which for --large
        // leaves section 2 out.
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--sizes=")))
            sizes = intList(arg.mid(8));
        else if (arg.startsWith(QLatin1String("--large=")))
            large = arg.mid(8).toInt();
        else if (arg == QLatin1String("--no-large-import"))
            largeImport = false;
        else if (arg == QLatin1String("--no-refusal"))
            refusal = false;
        else if (arg == QLatin1String("--no-persons"))
            persons = false;
        else if (arg.startsWith(QLatin1String("--wide=")))
            wide = arg.mid(7).toInt();
        else if (arg.startsWith(QLatin1String("--wide-rows=")))
            wideRows = arg.mid(12).toInt();
    }
    writeSavedPreferences(bench.filePath(MyPrefModel::FileName));
    MyPrefModel prefs(nullptr);
    QStringList boxes;
    // Answers each message box with 0 and keeps its title, so that the run does not wait for a
    // click and a refusal can be reported. The hook holds a reference to the list, which therefore
    // has to live as long as boxes can appear.
    MyMessageBox::setTestHook([&boxes](const MyMessageBox::Shown& shown) {
        boxes.append(shown.title);
        return 0;
    });
    QWidget window;
    window.resize(1600, 900);
    window.show();
    // Declared after its parent and so destroyed before it; the other way round, the window would
    // delete an object that lies on the stack.
    QObject anchor(&window);

    // 5. A file of many fields a line, alone: the memory peak is the process's.
    if (wide > 0) {
        MyModel model(&prefs, nullptr);
        readInto(model, emptyMainData);
        const QString path = writeExport(bench, QStringLiteral("breit.csv"), wideRows, wide);
        // Read after the export has been written, because generating it in this process raises the
        // peak too. The read's own need shows only as far as it goes beyond this value.
        const long before = peakMemoryKb();
        // Emptied so that the first title printed below belongs to this read; without a box,
        // value(0) gives an empty text.
        boxes.clear();
        const Times t = runOnce(model, prefs, &anchor, path, false, QStringLiteral("%1 fields").arg(wide));
        note(QStringLiteral(
                 "%1 fields a line, %2 rows, %3 MB: %4 rows in the table, box \"%5\"; peak memory %6 MB "
                 "(%7 MB before the read)")
                 .arg(wide)
                 .arg(wideRows)
                 .arg(double(QFileInfo(path).size()) / 1048576.0, 0, 'f', 1)
                 .arg(t.rows)
                 .arg(boxes.value(0))
                 .arg(double(peakMemoryKb()) / 1024.0, 0, 'f', 1)
                 .arg(double(before) / 1024.0, 0, 'f', 1));
        return 0;
    }

    // 1. Whole schools into an empty store.
    for (int pupils : qAsConst(sizes)) {
        // A fresh store for each size: with a shared one, the pupils of the smaller export would
        // already be there when the larger one, which starts with the same names, is read.
        MyModel model(&prefs, nullptr);
        readInto(model, emptyMainData);
        const QString path = writeExport(bench, QStringLiteral("schule%1.csv").arg(pupils), pupils);
        const QString label = QStringLiteral("%1 pupils").arg(pupils);
        const Times t = runOnce(model, prefs, &anchor, path, true, label);
        // Deciding conflicts is not part of the total; this section does not ask for it.
        const double total = t.read + t.import + t.close;
        // Milliseconds times 1000 over the pupils gives microseconds a row: 1,800 ms for 1,500
        // pupils are 1,200 µs. The exports of 500, 1,500 and 5,000 pupils hold 17, 50 and 54
        // classes, to compare with the courses made.
        note(QStringLiteral("%1: %2 rows, %3 persons made, %4 courses; total %5 ms, per row: read %6 µs, "
                            "import %7 µs, close %8 µs, all %9 µs")
                 .arg(label)
                 .arg(t.rows)
                 .arg(t.imported)
                 .arg(t.kurse)
                 .arg(total, 0, 'f', 1)
                 .arg(1000.0 * t.read / pupils, 0, 'f', 1)
                 .arg(1000.0 * t.import / pupils, 0, 'f', 1)
                 .arg(1000.0 * t.close / pupils, 0, 'f', 1)
                 .arg(1000.0 * total / pupils, 0, 'f', 1));
        if (pupils == 1500)
            note(QStringLiteral("goal: 1,500 pupils into an empty store < 2000 ms (%1)")
                     .arg(total < 2000 ? "met" : "missed"));
    }

    // 2. A district's file.
    if (large > 0) {
        MyModel model(&prefs, nullptr);
        readInto(model, emptyMainData);
        const QString path = writeExport(bench, QStringLiteral("bezirk.csv"), large);
        note(QStringLiteral("large file: %1 pupils, %2 MB")
                 .arg(large)
                 .arg(double(QFileInfo(path).size()) / 1048576.0, 0, 'f', 1));
        const Times t = runOnce(model, prefs, &anchor, path, largeImport, QStringLiteral("large file"));
        // The peak is that of the process so far, with section 1 and the writing of this file in
        // it, but without the second run below.
        note(QStringLiteral("large file: %1 rows, %2 persons made, %3 courses; peak memory %4 MB")
                 .arg(t.rows)
                 .arg(t.imported)
                 .arg(t.kurse)
                 .arg(double(peakMemoryKb()) / 1024.0, 0, 'f', 1));
        if (largeImport) {
            // The same file again: every row is a person of the store, in its course already.
            const Times again = runOnce(model, prefs, &anchor, path, true, QStringLiteral("large file again"), true);
            note(QStringLiteral("large file again: %1 rows, %2 persons made, %3 courses")
                     .arg(again.rows)
                     .arg(again.imported)
                     .arg(again.kurse));
        }
    }

    // 3. A file past the bound.
    if (refusal) {
        MyModel model(&prefs, nullptr);
        readInto(model, emptyMainData);
        const QString path = writeExport(bench, QStringLiteral("land.csv"), 432000);
        ImportModel importModel(&model, nullptr, nullptr, &prefs, &anchor);
        boxes.clear();
        // Starts as true, so that "refused" is printed only when readCSV has returned false.
        bool read = true;
        measure("432,000 pupils (refused): read until the message", [&] { read = importModel.readCSV(path, true); });
        note(QStringLiteral("432,000 pupils, %1 MB: %2, box \"%3\"")
                 .arg(double(QFileInfo(path).size()) / 1048576.0, 0, 'f', 1)
                 .arg(read ? QStringLiteral("read") : QStringLiteral("refused"))
                 .arg(boxes.value(0)));
        // Fewer bytes than the bound, more lines.
        const QString lines = writeExport(bench, QStringLiteral("kreis.csv"), ImportModel::MaxPupilLines + 1);
        boxes.clear();
        measure("50,001 pupils (refused): read until the message", [&] { read = importModel.readCSV(lines, true); });
        note(QStringLiteral("50,001 pupils, %1 MB: %2, box \"%3\"")
                 .arg(double(QFileInfo(lines).size()) / 1048576.0, 0, 'f', 1)
                 .arg(read ? QStringLiteral("read") : QStringLiteral("refused"))
                 .arg(boxes.value(0)));
    }

    // 4. Against the persons of a data file.
    if (persons) {
        MyModel model(&prefs, nullptr);
        MainDataShape shape;
        // Few events keep the data file small; this section is about comparing pupils with
        // persons.
        shape.events = 2000;
        if (!readInto(model, generateMainData(shape))) {
            note(QStringLiteral("reading the main data failed"));
            return 1;
        }
        const QString path = writeExport(bench, QStringLiteral("schule.csv"), 1500);
        note(QStringLiteral("data: %1 persons; export: 1500 pupils").arg(model.getAllPersonIds().size()));
        ImportModel importModel(&model, nullptr, nullptr, &prefs, &anchor);
        bool read = false;
        // Declared after the table, so that it is destroyed first on any way out of this block.
        std::unique_ptr<SusImportFenster> importWindow;
        measure("against 1,000 persons: read the export and show the table", [&] {
            read = importModel.readCSV(path, true);
            importWindow =
                std::make_unique<SusImportFenster>(&model, nullptr, nullptr, &prefs, &anchor, &importModel);
            importWindow->show();
            QApplication::processEvents();
        });
        // Counts every row whose status is anything but NoMatch.
        int conflicts = 0;
        for (int r = 0; r < importModel.rowCount(); ++r)
            conflicts += importModel.status(r) != ImportModel::NoMatch;
        note(QStringLiteral("rows: %1, of them similar or same as a person of the data: %2")
                 .arg(importModel.rowCount())
                 .arg(conflicts));
        auto* combo = importWindow->findChild<QComboBox*>(QStringLiteral("klassenComboBox"));
        // With 1,500 pupils the labels do not repeat yet, so 7a is exactly the pupils 60 to 89.
        // Were the class not in the list, findText would give -1 and the box would have no
        // selection.
        combo->setCurrentIndex(combo->findText(QStringLiteral("7a")));
        // Every pupil of the class becomes importable as a new person.
        for (int r = 0; r < importModel.rowCount(); ++r)
            if (importModel.text(r, ImportModel::ColKlasse) == QLatin1String("7a") &&
                importModel.status(r) != ImportModel::NoMatch)
                importModel.markResolved(r, ImportModel::Checked);
        const int before = model.getAllPersonIds().size();
        measure("against 1,000 persons: import one class", [&] {
            importWindow->selectAllTable();
            importWindow->importData();
            QApplication::processEvents();
        });
        // The first number is what the store gained, the second what the new course holds; for a
        // class of 30 imported whole, both are 30.
        note(QStringLiteral("imported: %1 pupils into 7a Import (%2 members)")
                 .arg(model.getAllPersonIds().size() - before)
                 .arg(model.getPersonsOfKurs(QStringLiteral("7a Import"), false).size()));
        importWindow.reset();
    }
    // Covers all sections that ran, with the exports generated for them. The text of section 3's
    // 432,000 pupils weighs heavily here; --no-refusal leaves it out.
    note(QStringLiteral("peak memory: %1 MB").arg(double(peakMemoryKb()) / 1024.0, 0, 'f', 1));
    return 0;
}
