// The key change on the large generated main data file (1,000 persons, 200,000 events) with a note
// for every person: the time of one enciphered save of the main data plus writing every note
// enciphered (one by one, and as a save writes them: in one batch, their folder synced once),
// beside the key change from no key to a key and from one key to another, with the number of
// progress steps it reports. The goal: a key change takes no longer than twice the save plus the
// notes as a save writes them.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "model/FileWriter.h"
#include "model/KeyChange.h"
#include "model/MyModel.h"

#include <QBuffer>
#include <QDir>

using namespace tafelbench;

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    const QString dataFolder = bench.filePath(QStringLiteral("daten/"));
    QDir().mkpath(dataFolder + QStringLiteral("texte"));
    MainDataFacts facts;
    const QByteArray bytes = generateMainData(MainDataShape(), &facts);
    MyModel model(nullptr, nullptr);
    model.setDataPath(dataFolder);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly) || !model.read(nullptr, &buffer)) {
        note(QStringLiteral("reading failed"));
        return 1;
    }
    const QString mainPath = dataFolder + QStringLiteral("hauptdaten.xmld");
    QString note1;
    for (int i = 0; i < 40; ++i)
        note1 += QStringLiteral("<p>Heute hat Jörg im Unterricht gut mitgearbeitet, Zeile %1.</p>").arg(i);
    const QString noteText = QStringLiteral("<html><body>") + note1 + QStringLiteral("</body></html>");
    auto writeNotes = [&](quint64 key, bool batched) {
        bool ok = true;
        FileWriter::Batch batch;
        for (int p = 1; p <= facts.persons; ++p) {
            QByteArray out;
            QString error;
            const QString path = dataFolder + QStringLiteral("texte/%1_Basisdaten_Notizen.htm").arg(p);
            ok = MyModel::textFileBytes(noteText, key, &out, &error) &&
                 (batched ? batch.write(path, out) : FileWriter::write(path, out)) && ok;
        }
        return batch.commit() && ok;
    };

    constexpr quint64 KeyA = 0x0123456789abcdefULL;
    constexpr quint64 KeyB = 0xfedcba9876543210ULL;
    model.setKey(KeyA);
    bool ok = true;
    const double save = measure("one enciphered save of the main data", [&] { ok = model.saveFile(mainPath); });
    const double single =
        measure("every note written enciphered, one by one", [&] { ok = writeNotes(KeyA, false) && ok; });
    const double notes = measure("every note written enciphered, as a save writes them",
                                 [&] { ok = writeNotes(KeyA, true) && ok; });

    // The files as the change finds them: plain first.
    model.setKey(0);
    ok =
        model.saveFile(mainPath, true) && writeNotes(0, true) && model.saveKey(0, MyModel::KeyFileName) && ok;
    if (!ok) {
        note(QStringLiteral("writing the files failed"));
        return 1;
    }
    int steps = 0;
    KeyChange::Result toKey;
    const double plainToKey = measure("key change 0 -> K", [&] {
        toKey = KeyChange(&model).run(0, KeyA, [&](int, int) { ++steps; });
    });
    KeyChange::Result toOther;
    const double keyToKey = measure("key change K -> K'", [&] { toOther = KeyChange(&model).run(KeyA, KeyB); });
    if (!toKey.changed || !toOther.changed) {
        note(QStringLiteral("the key change failed"));
        return 1;
    }
    const double budget = 2 * (save + notes);
    note(QStringLiteral("files converted: %1, progress steps: %2").arg(toKey.converted).arg(steps));
    note(QStringLiteral("key change / (save + notes): %1 (0 -> K), %2 (K -> K'); goal at most 2, i.e. %3 ms; "
                        "against the notes written one by one: %4, %5")
             .arg(plainToKey / (save + notes), 0, 'f', 2)
             .arg(keyToKey / (save + notes), 0, 'f', 2)
             .arg(budget, 0, 'f', 0)
             .arg(plainToKey / (save + single), 0, 'f', 2)
             .arg(keyToKey / (save + single), 0, 'f', 2));
    return plainToKey <= budget && keyToKey <= budget ? 0 : 1;
}
