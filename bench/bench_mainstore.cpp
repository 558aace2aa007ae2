// Main data store on a large file: reading, writing plain and enciphered, the element lookups and
// the member lists of the courses.
// Not a test: it prints one line per timed section. Build in release mode for meaningful numbers.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QDomDocument>
#include <QFile>
#include <QPair>

using namespace tafelbench;

namespace {
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store's work of one tap on a pupil's button, as an App does it: find the person and its App
// element (making it when missing), find today's event or make one, set three fields. Each person
// of the file is tapped once in the global attendance App, then once more (the event exists then).
// Returns the microseconds of one tap of each round.
QPair<double, double> tapEveryPerson(MyModel& model, const MainDataFacts& facts, const char* label)
{
    const QString app = facts.globalApps.at(0);
    const QString today = Clock::today().toString(QStringLiteral("yyyyMMdd"));
    const QString now = Clock::currentTime().toString(QStringLiteral("hhmmss"));
    int created = 0;
    const auto tap = [&](int p) {
        const QString person = QString::number(p);
        const QString course = facts.courseTitles.at((p - 1) % facts.courseTitles.size());
        if (model.findPerson(person).isNull())
            return;
        if (!model.hasPersonApp(person, app, course))
            model.addAppToPerson(person, app, QStringLiteral("Spezialtyp"), course);
        const QHash<QString, QString> last = model.getLastVorfall(person, app, course);
        QString id = last.value(QStringLiteral("ID"));
        if (last.value(QStringLiteral("Datum")) != today) {
            id = model.createVorfall(person, app, course,
                                     {{QStringLiteral("Datum"), today},
                                      {QStringLiteral("Uhrzeit"), now},
                                      {QStringLiteral("Kurs"), course}});
            ++created;
        }
        model.setVorfallValue(person, app, course, id, QStringLiteral("Stundenzahl"), QStringLiteral("1"));
        model.setVorfallValue(person, app, course, id, QStringLiteral("Fehlstunden"), QStringLiteral("1"));
        model.setVorfallValue(person, app, course, id, QStringLiteral("Entschuldigt"),
                              QStringLiteral("nein"));
    };
    const QString first = QStringLiteral("%1: first tap of the day, every person").arg(QLatin1String(label));
    const QString second = QStringLiteral("%1: second tap, every person").arg(QLatin1String(label));
    const double a = measure(qPrintable(first), [&] {
        for (int p = 1; p <= facts.persons; ++p)
            tap(p);
    });
    const double b = measure(qPrintable(second), [&] {
        for (int p = 1; p <= facts.persons; ++p)
            tap(p);
    });
    const QPair<double, double> perTap(1000.0 * a / facts.persons, 1000.0 * b / facts.persons);
    note(QStringLiteral("%1: %2 events made; one tap %3 us (new event), %4 us (existing event)")
             .arg(QLatin1String(label))
             .arg(created)
             .arg(perTap.first, 0, 'f', 1)
             .arg(perTap.second, 0, 'f', 1));
    return perTap;
}
} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    const QString plainPath = bench.filePath(QStringLiteral("hauptdaten.xmld"));
    const QString cipherPath = bench.filePath(QStringLiteral("hauptdaten_key.xmld"));

    MainDataFacts facts;
    QByteArray bytes;
    measure("generate", [&] { bytes = generateMainData(MainDataShape(), &facts); });
    note(QStringLiteral("file: %1 persons, %2 events, %3 MB")
             .arg(facts.persons)
             .arg(facts.events)
             .arg(double(bytes.size()) / 1.0e6, 0, 'f', 1));

    // The first large parse of a process also pays for fresh memory; keep that out of the comparison.
    {
        QDomDocument warmUp;
        warmUp.setContent(bytes, true);
    }
    // Destroying a document is not part of parsing it: the documents live past their sections.
    QDomDocument rawDocument;
    const double raw = measure("raw QDomDocument::setContent", [&] { rawDocument.setContent(bytes, true); });

    writeSavedPreferences(bench.filePath(MyPrefModel::FileName));
    MyPrefModel prefs(nullptr);
    MyModel model(&prefs, nullptr);
    bool ok = false;
    const double ours = measure("read plain", [&] { ok = readInto(model, bytes); });
    if (!ok) {
        note(QStringLiteral("reading failed"));
        return 1;
    }
    note(QStringLiteral("read plain / raw parse: %1").arg(ours / raw, 0, 'f', 2));

    // A hand-edited file: a prefixed twin of one attribute sends the reader to the file's own
    // start tags once.
    QByteArray edited = bytes;
    edited.replace("<schoolxbel version=\"1.0\"", "<schoolxbel p:version=\"9\" version=\"1.0\"");
    MyModel editedModel(&prefs, nullptr);
    const double twin = measure("read plain, a prefixed twin of an attribute",
                                [&] { ok = edited != bytes && readInto(editedModel, edited); });
    if (!ok) {
        note(QStringLiteral("reading the hand-edited file failed"));
        return 1;
    }
    note(QStringLiteral("read plain with a prefixed twin / raw parse: %1").arg(twin / raw, 0, 'f', 2));

    measure("write plain (saveFile)", [&] { ok = model.saveFile(plainPath, true); });
    model.setKey(0x0123456789abcdefULL);
    measure("write enciphered (saveFile)", [&] { ok = ok && model.saveFile(cipherPath); });
    const QByteArray cipher = fileContent(cipherPath);
    note(QStringLiteral("enciphered file: %1 MB").arg(double(cipher.size()) / 1.0e6, 0, 'f', 1));
    MyModel cipherModel(nullptr, nullptr);
    cipherModel.setKey(model.getKey());
    measure("read enciphered", [&] { ok = ok && readInto(cipherModel, cipher); });
    if (!ok) {
        note(QStringLiteral("writing or reading the enciphered file failed"));
        return 1;
    }

    // Lookups as the Apps make them: every person, then values of persons, App elements and events.
    int found = 0;
    measure("findPerson, every person once", [&] {
        for (int p = 1; p <= facts.persons; ++p)
            found += model.findPerson(QString::number(p)).isNull() ? 0 : 1;
    });
    measure("getPersonValue, 10 fields of every person", [&] {
        static const char* const keys[] = {"Name",   "Vorname", "Nachname", "Geschlecht", "Status",
                                           "Klasse", "Email",   "Eltern",   "Bildname",   "Telefon"};
        for (int p = 1; p <= facts.persons; ++p) {
            const QString id = QString::number(p);
            for (const char* key : keys)
                found += model.getPersonValue(id, QLatin1String(key)).isEmpty() ? 0 : 1;
        }
    });
    measure("getAppValue, course App of every person", [&] {
        for (int p = 1; p <= facts.persons; ++p) {
            const QString course = facts.courseTitles.at((p - 1) % facts.courseTitles.size());
            found += model.getAppValue(QString::number(p), facts.courseApp, course, QStringLiteral("Data1"),
                                       QStringLiteral("Kurs"), course)
                             .isEmpty()
                         ? 0
                         : 1;
        }
    });
    const int perPerson = facts.events / facts.persons;
    measure("findVorfall, last attendance event of every person", [&] {
        // The attendance events of person p are numbered from (p - 1) * perPerson + 1 on.
        for (int p = 1; p <= facts.persons; ++p) {
            const QString last = QString::number((p - 1) * perPerson + perPerson * 2 / 5);
            found +=
                model.findVorfall(QString::number(p), facts.globalApps.at(0), QStringLiteral("global"), last)
                        .isNull()
                    ? 0
                    : 1;
        }
    });
    measure("setPersonValue, one field of every person", [&] {
        for (int p = 1; p <= facts.persons; ++p)
            found += model.setPersonValue(QString::number(p), QStringLiteral("Klasse"), QStringLiteral("10b"))
                         ? 1
                         : 0;
    });
    int count = 0;
    measure("getMaxValue over the whole document",
            [&] { model.getMaxValue(model.findPerson(QStringLiteral("1")), QStringLiteral("Wert"), count); });
    note(QStringLiteral("lookups answered: %1, values counted: %2").arg(found).arg(count));

    // Showing a course lists its members with their entries in name order.
    const QString course = facts.courseTitles.first();
    QList<PersonEintrag> members;
    measure("getPersonEntriesOfKurs, one course",
            [&] { members = model.getPersonEntriesOfKurs(course, true); });
    int listed = 0;
    measure("getPersonEntriesOfKurs, every course once", [&] {
        for (const QString& title : qAsConst(facts.courseTitles))
            listed += model.getPersonEntriesOfKurs(title, true).size();
    });
    note(QStringLiteral("members of %1: %2, entries of all courses: %3")
             .arg(course)
             .arg(members.size())
             .arg(listed));

    // One tap on the large file and on a class-sized one: the growth of a tap's cost with the data.
    const QPair<double, double> large = tapEveryPerson(model, facts, "large file");
    MainDataShape smallShape;
    smallShape.persons = 30;
    smallShape.events = 3000;
    smallShape.courses = 2;
    MainDataFacts smallFacts;
    MyModel smallModel(&prefs, nullptr);
    if (!readInto(smallModel, generateMainData(smallShape, &smallFacts))) {
        note(QStringLiteral("reading the small file failed"));
        return 1;
    }
    const QPair<double, double> small = tapEveryPerson(smallModel, smallFacts, "small file");
    note(QStringLiteral("one tap, large / small file: %1 (new event), %2 (existing event)")
             .arg(large.first / small.first, 0, 'f', 1)
             .arg(large.second / small.second, 0, 'f', 1));
    return 0;
}
