/*
 * Checks the data files that ship with the program, and the generator that makes the example set.
 * The data tests read a folder through DataSet, which fills the main store first and gives it to
 * the room and timetable stores; inconsistencies then compares the three stores through their
 * queries and returns the faults as text, so an empty list means that all references fit. The
 * folder tests compare the shipped files with the assembled program folder byte for byte. The
 * generator test makes the example set anew in a temporary folder and holds it against the shipped
 * one.
 */
#include "support/TestSupport.h"

#include "beispieldaten/BeispielDaten.h"

#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"

#include <QDir>
#include <QDirIterator>
#include <QDomElement>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Hauptdaten = QStringLiteral("hauptdaten.xmld");
const QString Raumliste = QStringLiteral("raumliste.xmlr");
const QString Stundenplan = QStringLiteral("stundenplan.xmlt");
// Given to readTextFile without a folder; in a data folder the file itself lies below "texte/".
const QString EmailText = QStringLiteral("Hausaufgaben__EmailText.htm");

// sub is appended as it stands, so a caller that needs a folder path with a closing slash has to
// pass the slash.
QString shipped(const QString& sub)
{
    return QStringLiteral(TAFEL_SHIPPED_FOLDER "/") + sub;
}

// A file that cannot be opened gives an empty array. Two missing files would therefore compare
// equal, which is why the folder tests compare the lists of files as well.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below folder, relative to it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // QDirIterator promises no order, and the lists are compared element by element, so they have
    // to be sorted.
    files.sort();
    return files;
}

// Gives 0 for an empty list, which lets a counter of 0 pass in a store without ids. Text that is
// no number counts as 0 too: "3", "12" and "x" give 12.
int maxId(const QStringList& ids)
{
    int highest = 0;
    for (const QString& id : ids)
        highest = qMax(highest, id.toInt());
    return highest;
}

// One data folder read through the three stores, in a fresh program folder.
class DataSet
{
public:
    // folder has to end in a slash, because the file names are appended to it directly. Reading
    // does not stop the test by itself: a failure only leaves read at false, so a test should
    // check it before it trusts any query.
    explicit DataSet(const QString& folder)
        : model(nullptr, nullptr), rooms(&model, nullptr, nullptr), sched(&model, nullptr, nullptr)
    {
        model.setDataPath(folder);
        QFile main(folder + Hauptdaten);
        QFile roomFile(folder + Raumliste);
        QFile schedFile(folder + Stundenplan);
        // The chain runs from left to right and stops at the first failure: no store reads
        // anything unless all three files are open, and the main store is filled before the two
        // that hold a pointer to it.
        read = main.open(QIODevice::ReadOnly) && roomFile.open(QIODevice::ReadOnly) &&
               schedFile.open(QIODevice::ReadOnly) && model.read(nullptr, &main) &&
               rooms.read(nullptr, &roomFile) && sched.read(nullptr, &schedFile);
    }

    // The order of the members matters, since they are made from top to bottom and destroyed in
    // reverse. The program folder stands before the stores are made and outlasts them, and the
    // main store exists before the other two take its address.
    tafeltest::ProgramFolder programFolder;
    MyModel model;
    MyRoomModel rooms;
    MySchedModel sched;
    bool read = false;
};

// Returns the values that occur again, once for each repeat: 1, 2, 1, 1 gives 1, 1. An empty
// result means that all values differ.
QStringList noDuplicates(const QStringList& values)
{
    QStringList repeated;
    QSet<QString> seen;
    for (const QString& value : values) {
        if (seen.contains(value))
            repeated.append(value);
        seen.insert(value);
    }
    return repeated;
}

// The references of a data set that the stores rely on but do not guard: every reference names
// something that exists, ids are unique and every counter stands above the ids given out.
QStringList inconsistencies(DataSet& data)
{
    // Faults are collected and the checks go on, so one run shows them all and not just the first.
    QStringList faults;
    MyModel& model = data.model;
    const QStringList personIds = model.getAllPersonIds();
    const QSet<QString> persons(personIds.begin(), personIds.end());
    const QStringList kurse = model.getKurse();
    const QStringList raumIds = data.rooms.getRaumIds();
    const auto fault = [&faults](const QString& text) { faults.append(text); };

    for (const QString& id : noDuplicates(personIds))
        fault(QStringLiteral("person id %1 twice").arg(id));
    // A counter equal to the highest id is enough: with the ids 1, 2 and 7 a counter of 7 passes
    // and 6 is a fault. An empty or unreadable counter converts to 0 and becomes a fault as soon
    // as there is an id above 0.
    if (model.getMetaDBValue(QStringLiteral("PersonMaxID")).toInt() < maxId(personIds))
        fault(QStringLiteral("PersonMaxID below a person id"));
    for (const QString& id : noDuplicates(kurse))
        fault(QStringLiteral("course %1 twice").arg(id));

    for (const QString& kurs : kurse) {
        const QStringList members = model.getPersonsOfKurs(kurs, false);
        // Membership is stored at both ends, so it is checked in both directions: here from the
        // course to the person, further down from the person to the course. A link that one end
        // has lost shows up in one of the two loops.
        for (const QString& id : members) {
            // The course element is looked up only for a person that exists, so a stray id gives
            // one fault and not two.
            if (!persons.contains(id))
                fault(QStringLiteral("member %1 of %2 is no person").arg(id, kurs));
            else if (model.findPersonKurs(id, kurs).isNull())
                fault(QStringLiteral("member %1 of %2 has no course element").arg(id, kurs));
        }
        for (const QString& raum : model.getRaumIdsOfKurs(kurs)) {
            // An empty id names no room, so there is nothing to look up for it.
            if (raum.isEmpty())
                continue;
            if (!data.rooms.hasRaum(raum))
                fault(QStringLiteral("course %1 has a plan for the missing room %2").arg(kurs, raum));
            QStringList seats;
            for (const QString& id : members) {
                const QPointF seat = model.getSitzplatz(id, kurs, raum);
                // The point (-99, -99) is what stands here for a member without a seat.
                if (seat == QPointF(-99, -99))
                    fault(QStringLiteral("member %1 of %2 has no seat in room %3").arg(id, kurs, raum));
                // Seats are compared as text such as "2,1". The members without a seat are added
                // too, so two of them are also reported as sharing one.
                seats.append(QStringLiteral("%1,%2").arg(seat.x()).arg(seat.y()));
            }
            if (!noDuplicates(seats).isEmpty())
                fault(QStringLiteral("two members of %1 share a seat in room %2").arg(kurs, raum));
            // Adds up the seats of all tables in the room: three tables with two seats each make 6
            // places, enough for six members but not for seven. This catches a room that is too
            // small even where the seats themselves differ.
            int places = 0;
            for (const QString& tisch : data.rooms.getTischIds(raum))
                places += data.rooms.getTischSitze(raum, tisch);
            if (places < members.size())
                fault(QStringLiteral("room %1 has fewer seats than %2 has members").arg(raum, kurs));
        }
    }

    // Collected over all persons before the check for duplicates, because an event id has to be
    // unique in the whole data set and not only within one person.
    QStringList vorfallIds;
    for (const QString& id : personIds) {
        for (const QString& kurs : model.getKurseOfPerson(id)) {
            // Membership is asked only of a course that exists, so a missing course is reported
            // once, as missing.
            if (!kurse.contains(kurs))
                fault(QStringLiteral("person %1 is in the missing course %2").arg(id, kurs));
            else if (!model.getPersonsOfKurs(kurs, false).contains(id))
                fault(QStringLiteral("person %1 is no member of %2").arg(id, kurs));
        }
        // These seats are reached from the person, so a seat is checked here even when its course
        // does not list the room.
        for (const SitzplatzEintrag& seat : model.getSitzplaetzeOfPerson(id)) {
            if (!data.rooms.hasRaum(seat.raumId))
                fault(QStringLiteral("person %1 has a seat in the missing room %2").arg(id, seat.raumId));
        }
        for (const QDomElement& app : model.getPersonAppElements(id)) {
            const QDomElement name = app.firstChildElement(QStringLiteral("Anwendungsname"));
            const QString appName = name.text();
            // An App is told apart by its name together with its area, and the area is an
            // attribute of the name element.
            const QString bereich = name.attribute(QStringLiteral("Bereich"));
            if (!model.hasMetaApp(appName, bereich))
                fault(QStringLiteral("person %1 has data of the missing App %2").arg(id, appName));
            for (const auto& vorfall : model.getVorfallList(id, appName, QStringLiteral("[alle Bereiche]"))) {
                vorfallIds.append(vorfall.value(QStringLiteral("ID")));
                // fromString gives an invalid value for impossible dates and times as well as for
                // a wrong format: "20260309" with "080000" passes, "20260230" does not, and
                // neither does an empty value.
                if (!QDate::fromString(vorfall.value(QStringLiteral("Datum")), QStringLiteral("yyyyMMdd")).isValid() ||
                    !QTime::fromString(vorfall.value(QStringLiteral("Uhrzeit")), QStringLiteral("hhmmss")).isValid())
                    fault(QStringLiteral("event %1 has no valid date or time").arg(vorfall.value(QStringLiteral("ID"))));
                if (!model.getPersonsOfKurs(vorfall.value(QStringLiteral("Kurs")), false).contains(id))
                    fault(QStringLiteral("event %1 lies in a course of which %2 is no member")
                              .arg(vorfall.value(QStringLiteral("ID")), id));
            }
        }
    }
    for (const QString& id : noDuplicates(vorfallIds))
        fault(QStringLiteral("event id %1 twice").arg(id));
    // As with the persons, a counter equal to the highest event id passes. The ids come from the
    // loop above, so this check has to stay below it.
    if (model.getMetaDBValue(QStringLiteral("VorfallMaxID")).toInt() < maxId(vorfallIds))
        fault(QStringLiteral("VorfallMaxID below an event id"));

    const QStringList appNames = model.getAllMetaAppNames();
    QStringList positions;
    for (const QString& appName : appNames) {
        for (const QString& bereich : model.getMetaAppBereiche(appName)) {
            // "global" is the one area that is not the name of a course; any other has to match an
            // existing one.
            if (bereich != QLatin1String("global") && !kurse.contains(bereich))
                fault(QStringLiteral("App %1 belongs to the missing course %2").arg(appName, bereich));
            const QString position = model.getMetaAppValue(appName, bereich, QStringLiteral("Position"));
            // Only numbers above 0 count as places in the bar. Several Apps may therefore have 0
            // or no number without being reported as sharing a place.
            if (position.toInt() > 0)
                positions.append(position);
        }
    }
    for (const QString& position : noDuplicates(positions))
        fault(QStringLiteral("two Apps at bar place %1").arg(position));
    if (model.getMetaDBValue(QStringLiteral("AnwendungMaxPosition")).toInt() < maxId(positions))
        fault(QStringLiteral("AnwendungMaxPosition below a bar place"));

    for (const QString& id : noDuplicates(raumIds))
        fault(QStringLiteral("room id %1 twice").arg(id));
    if (data.rooms.getMetaDBValue(QStringLiteral("RaumMaxID")).toInt() < maxId(raumIds))
        fault(QStringLiteral("RaumMaxID below a room id"));
    // Having no last used room is allowed, as in the empty templates; a room that is named has to
    // exist.
    const QString lastRoom = data.rooms.getLastUsedRoomId();
    if (!lastRoom.isEmpty() && !data.rooms.hasRaum(lastRoom))
        fault(QStringLiteral("the last used room %1 is missing").arg(lastRoom));
    // Table ids need to be unique only within their room, so both the duplicates and the counter
    // are checked room by room: two rooms may each have a table 1.
    for (const QString& raum : raumIds) {
        const QStringList tische = data.rooms.getTischIds(raum);
        for (const QString& id : noDuplicates(tische))
            fault(QStringLiteral("table id %1 twice in room %2").arg(id, raum));
        if (data.rooms.getRaumValue(raum, QStringLiteral("MaxTischID")).toInt() < maxId(tische))
            fault(QStringLiteral("MaxTischID of room %1 below a table id").arg(raum));
    }

    QStringList terminIds;
    for (const auto& termin : data.sched.getTerminList()) {
        const QString id = termin.value(QStringLiteral("TerminID"));
        terminIds.append(id);
        const QString kurs = termin.value(QStringLiteral("Kursname"));
        // Course and room may be left empty here. The example set is held to more by
        // exampleAppointmentsNameTheirCourseAndRoom, which asks for both.
        if (!kurs.isEmpty() && !kurse.contains(kurs))
            fault(QStringLiteral("appointment %1 names the missing course %2").arg(id, kurs));
        const QString raum = termin.value(QStringLiteral("RaumID"));
        if (!raum.isEmpty() && !data.rooms.hasRaum(raum))
            fault(QStringLiteral("appointment %1 names the missing room %2").arg(id, raum));
        // Weekdays run from 0 to 6, so a number above 6 means that the text names no day.
        if (MySchedModel::tagFromString(termin.value(QStringLiteral("Tag"))) > 6)
            fault(QStringLiteral("appointment %1 has no weekday").arg(id));
        // With >= an appointment without any length, such as 08:00 to 08:00, is a fault too.
        if (MySchedModel::stringToTime(termin.value(QStringLiteral("Beginn"))) >=
            MySchedModel::stringToTime(termin.value(QStringLiteral("Ende"))))
            fault(QStringLiteral("appointment %1 ends before it begins").arg(id));
    }
    for (const QString& id : noDuplicates(terminIds))
        fault(QStringLiteral("appointment id %1 twice").arg(id));
    if (data.sched.getMetaDBValue(QStringLiteral("TerminMaxID")).toInt() < maxId(terminIds))
        fault(QStringLiteral("TerminMaxID below an appointment id"));
    return faults;
}

} // namespace

// The files of the program folder that a first start, a new period and the welcome dialog's
// example read: the empty templates, the preferences and the example data set.
class TestBeispielDaten : public QObject
{
    Q_OBJECT

private slots:
    void templateReadsAndWritesBackUnchanged_data()
    {
        QTest::addColumn<QString>("fileName");
        // The file name is the label of the row and also the switch by which the test picks the
        // store that writes.
        for (const QString& name : {Hauptdaten, Raumliste, Stundenplan})
            QTest::newRow(qPrintable(name)) << name;
    }

    // Written back by its own store, a template is byte for byte what the program writes itself.
    void templateReadsAndWritesBackUnchanged()
    {
        QFETCH(QString, fileName);
        // Made before the stores, so that its count covers the reading as well as the writing.
        tafeltest::MessageBoxRecorder boxes;
        DataSet data(shipped(QStringLiteral("leerdateien/")));
        QVERIFY(data.read);
        QTemporaryDir out;
        const QString written = out.filePath(fileName);
        // Each file is written by the store that read it; the other two have been read as well,
        // because DataSet takes a folder only as a whole.
        if (fileName == Hauptdaten)
            QVERIFY(data.model.saveFile(written, true));
        else if (fileName == Raumliste)
            QVERIFY(data.rooms.writeFile(written));
        else
            QVERIFY(data.sched.writeFile(written));
        // Comparing bytes also finds a changed order, encoding or indentation, which a second
        // reading through the store could hide.
        QCOMPARE(bytesOf(written), bytesOf(shipped(QStringLiteral("leerdateien/") + fileName)));
        QCOMPARE(boxes.count(), 0);
    }

    void templatesAreEmptyButReady()
    {
        tafeltest::MessageBoxRecorder boxes;
        DataSet data(shipped(QStringLiteral("leerdateien/")));
        QVERIFY(data.read);
        // The cross-check holds for empty stores as well: without ids maxId gives 0, and a counter
        // of 0 is not below that.
        QVERIFY(inconsistencies(data).isEmpty());
        QVERIFY(data.model.getAllPersonIds().isEmpty());
        QVERIFY(data.model.getKurse().isEmpty());
        QVERIFY(data.rooms.getRaumIds().isEmpty());
        QVERIFY(data.rooms.getLastUsedRoomId().isEmpty());
        QVERIFY(data.sched.getTerminList().isEmpty());
        // Stricter than inconsistencies, which accepts a counter of any height above the ids: an
        // empty template has to begin at exactly 0.
        for (const QString& counter : {QStringLiteral("PersonMaxID"), QStringLiteral("VorfallMaxID")})
            QCOMPARE(data.model.getMetaDBValue(counter), QStringLiteral("0"));
        QCOMPARE(data.rooms.getMetaDBValue(QStringLiteral("RaumMaxID")), QStringLiteral("0"));
        QCOMPARE(data.sched.getMetaDBValue(QStringLiteral("TerminMaxID")), QStringLiteral("0"));

        // The desk and the display size settings take their sizes from these values.
        QCOMPARE(data.model.getMetaDBValue(QStringLiteral("ButtonGröße")).toInt(), BeispielDaten::ButtonSize);
        // A missing or unreadable value converts to 0 and fails, so these lines check that the
        // values are there as well as their sign.
        QVERIFY(data.model.getMetaDBValue(QStringLiteral("PultIconGröße")).toFloat() > 0);
        QVERIFY(data.model.getMetaDBValue(QStringLiteral("AppIconGröße")).toFloat() > 0);
        QVERIFY(data.model.getMetaDBValue(QStringLiteral("AppIconAbstand")).toFloat() > 0);

        // The template shown as "Standard": fifteen thresholds that rise with the points.
        const QHash<int, int> standard = data.model.getProzentTabelle(QStringLiteral("Wert"));
        QCOMPARE(standard.size(), 15);
        // Starts at 2 because each threshold is compared with the one below it, which makes 14
        // comparisons for 15 thresholds. Two equal neighbours fail, since one of the two grades
        // could then never be told from the other.
        for (int punkte = 2; punkte <= 15; ++punkte)
            QVERIFY2(standard.value(punkte) > standard.value(punkte - 1), qPrintable(QString::number(punkte)));
        QCOMPARE(data.model.getNoteFromProzent(100, QStringLiteral("Wert")), 15);
        // One percent below the lowest threshold has to give no points: if 1 point began at 20
        // percent, 19 percent would have to give 0.
        QCOMPARE(data.model.getNoteFromProzent(standard.value(1) - 1, QStringLiteral("Wert")), 0);

        // The built-in Apps, each in the bar; a homework threshold of 0 would mail on every click.
        for (const QString& app : {QStringLiteral("Anwesenheit"), QStringLiteral("Hausaufgaben"),
                                   QStringLiteral("Sitzplan"), QStringLiteral("Raumbau"), QStringLiteral("Stundenplan"),
                                   QStringLiteral("Basisdaten"), QStringLiteral("Kurse"), QStringLiteral("Apps")}) {
            // Asking for the type in the area "global" also shows that the App belongs to no
            // single course.
            QCOMPARE(data.model.getAppType(app, QStringLiteral("global")), QStringLiteral("Spezialtyp"));
            QVERIFY(data.model.getMetaAppValue(app, QStringLiteral("global"), QStringLiteral("Position")).toInt() > 0);
        }
        QVERIFY(data.model.getMetaAppValue(QStringLiteral("Hausaufgaben"), QStringLiteral("global"),
                                           QStringLiteral("Schwelle"))
                    .toInt() > 0);
        QCOMPARE(data.model.getMetaAppValue(QStringLiteral("Hausaufgaben"), QStringLiteral("global"),
                                            QStringLiteral("EmailText")),
                 EmailText);

        // Standard lesson times for the timetable and the lesson finder.
        QCOMPARE(data.sched.getStundenNrList().size(), 10);
        // The first minute belongs to the lesson: exactly 08:00 already has to fall into lesson 1.
        QCOMPARE(data.sched.getStundeNrAt(QTime(8, 0)), 1);
        QCOMPARE(boxes.count(), 0);
    }

    void emailTextUsesOnlyKnownPlaceholders()
    {
        DataSet data(shipped(QStringLiteral("leerdateien/")));
        const QString text = data.model.readTextFile(EmailText, false);
        QVERIFY(text.contains(QLatin1String("[Einzeldaten]")));
        QVERIFY(text.contains(QLatin1String("[Vorname]")));
        // Upper and lower case count: "erSie" and "ErSie" are two placeholders, so a slip in the
        // case of a letter fails the test just like an unknown word.
        const QSet<QString> known = {
            QStringLiteral("Nachname"),    QStringLiteral("Name"),        QStringLiteral("Vorname"),
            QStringLiteral("enter"),       QStringLiteral("br"),          QStringLiteral("Schwelle"),
            QStringLiteral("Einzeldaten"), QStringLiteral("SohnTochter"), QStringLiteral("IhrIhre"),
            QStringLiteral("IhremIhrer"),  QStringLiteral("IhrenIhre"),   QStringLiteral("erSie"),
            QStringLiteral("ErSie"),       QStringLiteral("seinIhr"),     QStringLiteral("SeinIhr"),
            QStringLiteral("ihnIhr"),      QStringLiteral("IhnIhr"),      QStringLiteral("ihmIhr"),
            QStringLiteral("IhmIhr")};
        // Captures what stands between "[" and the next "]": "[Vorname][br]" gives "Vorname" and
        // "br". An empty pair of brackets matches too and then fails as unknown.
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\[([^\\]]*)\\]")).globalMatch(text);
        int count = 0;
        while (it.hasNext()) {
            const QString placeholder = it.next().captured(1);
            QVERIFY2(known.contains(placeholder), qPrintable(placeholder));
            ++count;
        }
        // Repeated placeholders are counted each time. The lower bound keeps the loop above from
        // passing on a text that has hardly any.
        QVERIFY(count >= 5);
    }

    void defaultPreferencesMakeAFirstStart()
    {
        tafeltest::ProgramFolder folder;
        // The file has to be in place before the preference store is made, because the store reads
        // it in its constructor.
        folder.writeFile(QStringLiteral("einstellungen.xmlp"), bytesOf(shipped(QStringLiteral("einstellungen.xmlp"))));
        MyPrefModel prefs(nullptr);
        QVERIFY(prefs.isLoaded());
        QVERIFY(!prefs.isUnsaved());
        QVERIFY(prefs.getWelcomedialog());
        QCOMPARE(prefs.getValue(QStringLiteral("SperrPIN")), QString());
        // The expected path is built from the current folder, so the check holds wherever the
        // test's program folder happens to lie.
        QCOMPARE(prefs.getDatapath(), QDir::currentPath() + QStringLiteral("/daten/"));
        QCOMPARE(prefs.getValue(QStringLiteral("AutoSave")), QStringLiteral("2"));
        QCOMPARE(prefs.getZoom(), 0.0);
    }

    // The assembled program folder carries the shipped files, and its default data folder, which
    // a first start reads before the welcome dialog, holds the empty templates.
    void programFolderCarriesTheShippedFiles()
    {
        const QString assembled = QStringLiteral(TAFEL_PROGRAM_FOLDER "/");
        for (const QString& sub : {QStringLiteral("leerdateien"), QStringLiteral("beispieldaten")}) {
            // The two lists have to be equal before the contents are compared. That way a file
            // missing from the assembled folder fails, and so does an extra one, which the loop
            // over the shipped names would never look at.
            const QStringList files = filesBelow(shipped(sub));
            QCOMPARE(filesBelow(assembled + sub), files);
            for (const QString& file : files)
                QCOMPARE(bytesOf(assembled + sub + QLatin1Char('/') + file), bytesOf(shipped(sub + QLatin1Char('/') + file)));
        }
        QCOMPARE(bytesOf(assembled + QStringLiteral("einstellungen.xmlp")), bytesOf(shipped(QStringLiteral("einstellungen.xmlp"))));
        // The sample export that the pupil import's message and the manual point to, byte for byte.
        const QByteArray sample = bytesOf(shipped(QStringLiteral("beispiel-schuelerliste.csv")));
        // The byte E4 is the letter "ä" in Windows-1252, while UTF-8 would need two bytes for it,
        // so this fails if the sample is ever saved in the other encoding. The escape ends before
        // the "l", which is no hexadecimal digit.
        QVERIFY(sample.contains("\"Erh\xE4lt Anschreiben\";"));
        QCOMPARE(bytesOf(assembled + QStringLiteral("beispiel-schuelerliste.csv")), sample);
        // The default data folder is compared with the templates by the same two steps: first the
        // names, then the bytes of each file.
        const QStringList templates = filesBelow(shipped(QStringLiteral("leerdateien")));
        QCOMPARE(filesBelow(assembled + QStringLiteral("daten")), templates);
        for (const QString& file : templates)
            QCOMPARE(bytesOf(assembled + QStringLiteral("daten/") + file),
                     bytesOf(shipped(QStringLiteral("leerdateien/") + file)));
        QVERIFY(MyPrefModel::isDataFolder(assembled + QStringLiteral("daten")));
        QVERIFY(MyPrefModel::isDataFolder(assembled + QStringLiteral("beispieldaten")));
    }

    void exampleDataAreConsistent()
    {
        tafeltest::MessageBoxRecorder boxes;
        DataSet data(shipped(QStringLiteral("beispieldaten/")));
        QVERIFY(data.read);
        // Kept in a variable so that the message can list all faults, one to a line, instead of
        // only saying that there were some.
        const QStringList faults = inconsistencies(data);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(boxes.count(), 0);
    }

    void exampleDataShowAClass()
    {
        DataSet data(shipped(QStringLiteral("beispieldaten/")));
        QVERIFY(data.read);
        MyModel& model = data.model;
        const QStringList ids = model.getAllPersonIds();
        // A range and not a fixed number: the class may grow or shrink a little without a change
        // to this test.
        QVERIFY(ids.size() >= 20 && ids.size() <= 30);
        QVERIFY(model.getKurse().size() >= 2 && model.getKurse().size() <= 3);
        // QCOMPARE leaves the test when it fails, so constFirst below never meets an empty list.
        QCOMPARE(data.rooms.getRaumIds().size(), 1);
        const QString raum = data.rooms.getRaumIds().constFirst();
        QCOMPARE(data.rooms.getLastUsedRoomId(), raum);

        int titles = 0;
        int photos = 0;
        QSet<QString> genders;
        for (const QString& id : ids) {
            QVERIFY(!model.getVorname(id).isEmpty());
            if (!model.getPersonValue(id, QStringLiteral("Namenstitel")).isEmpty()) {
                ++titles;
                // The title has to open the name that getNachname returns: with the title "von"
                // that name has to begin with "von".
                QVERIFY(model.getNachname(id).startsWith(model.getPersonValue(id, QStringLiteral("Namenstitel"))));
            }
            genders.insert(model.getPersonValue(id, QStringLiteral("Geschlecht")));
            // The domain is reserved for examples, so a mail sent while trying out the example set
            // reaches no real parent.
            QVERIFY(model.getPersonValue(id, QStringLiteral("EmailEltern")).endsWith(QLatin1String("@example.org")));
            QVERIFY(QDate::fromString(model.getPersonValue(id, QStringLiteral("Geburtstag")), QStringLiteral("yyyyMMdd")).isValid());
            // A photo is optional, and a pupil without one is passed over. Where a name is given,
            // the size check also proves that the file loads, because an image that cannot be read
            // has the size 0 by 0.
            const QString bild = model.getBildname(id);
            if (bild.isEmpty())
                continue;
            ++photos;
            const QImage photo(shipped(QStringLiteral("beispieldaten/bilder/")) + bild);
            QCOMPARE(photo.size(), QSize(BeispielDaten::PhotoWidth, BeispielDaten::PhotoHeight));
        }
        QVERIFY(titles >= 2);
        // The upper bound asks for at least one pupil without a photo, so that the example shows
        // both cases.
        QVERIFY(photos >= 3 && photos < ids.size());
        // Comparing the whole set asks for both values and allows no other; a pupil without an
        // entry would add an empty third one and fail.
        QCOMPARE(genders, (QSet<QString>{QStringLiteral("m"), QStringLiteral("w")}));

        // Every pupil of every course has a seat in the one room.
        for (const QString& kurs : model.getKurse())
            QVERIFY(model.getRaumIdsOfKurs(kurs).contains(raum));

        // Every App kind that records events has some.
        const QMap<QString, QString> types = model.getAppTypeMapAll();
        QSet<QString> kindsWithEvents;
        for (auto it = types.cbegin(); it != types.cend(); ++it) {
            // Built-in Apps all have the type "Spezialtyp", so their own name stands for the kind.
            // For the others the type does: an App of the type "Status" counts as "Status",
            // whatever it is called.
            const QString kind = it.value() == QLatin1String("Spezialtyp") ? it.key() : it.value();
            if (!model.getVorfallListOfApp(it.key(), QStringLiteral("[alle Bereiche]")).isEmpty())
                kindsWithEvents.insert(kind);
        }
        for (const QString& kind : {QStringLiteral("Anwesenheit"), QStringLiteral("Hausaufgaben"),
                                    QStringLiteral("Bewertung15_0"), QStringLiteral("Bewertung+-"),
                                    QStringLiteral("Zählen"), QStringLiteral("Status")})
            QVERIFY2(kindsWithEvents.contains(kind), qPrintable(kind));

        // The outbox names unsent e-mails only.
        const QDomElement homework = model.findMetaApp(QStringLiteral("Hausaufgaben"), QStringLiteral("global"));
        // Counted because the loop checks nothing when the outbox is empty; the check behind it
        // asks for at least one entry.
        int outbox = 0;
        for (QDomElement entry = homework.firstChildElement(QStringLiteral("Postausgang")); !entry.isNull();
             entry = entry.nextSiblingElement(QStringLiteral("Postausgang"))) {
            ++outbox;
            const QString vorfall = entry.attribute(QStringLiteral("Vorfall"));
            // The text of the entry and its attribute "Vorfall" together lead to the event. It has
            // to be an e-mail and, by the next check, one that is still unsent.
            QCOMPARE(model.getVorfallValue(entry.text(), QStringLiteral("Hausaufgaben"), QStringLiteral("global"), vorfall,
                                           QStringLiteral("Typ")),
                     QStringLiteral("Email"));
            QCOMPARE(model.getVorfallValue(entry.text(), QStringLiteral("Hausaufgaben"), QStringLiteral("global"), vorfall,
                                           QStringLiteral("Verschickt")),
                     QStringLiteral("nein"));
        }
        QVERIFY(outbox > 0);

        // A week of lessons at standard lesson times.
        QSet<int> tage;
        for (const auto& termin : data.sched.getTerminList()) {
            // Appointments without a course are no lessons, so they neither count for the days nor
            // have to lie at a lesson time.
            if (termin.value(QStringLiteral("Kursname")).isEmpty())
                continue;
            tage.insert(MySchedModel::tagFromString(termin.value(QStringLiteral("Tag"))));
            QVERIFY(!data.sched
                         .getStundenNrs(MySchedModel::stringToTime(termin.value(QStringLiteral("Beginn"))),
                                        MySchedModel::stringToTime(termin.value(QStringLiteral("Ende"))), false)
                         .isEmpty());
        }
        // The days count from 0, so these are the first five of the week. Comparing the whole set
        // means that each of them has a lesson and the last two have none.
        QCOMPARE(tage, (QSet<int>{0, 1, 2, 3, 4}));

        // The notes are committed, none waits as a working copy.
        QVERIFY(model.getMetaDBValues(QStringLiteral("TempDatei")).isEmpty());
        QVERIFY(!model.readTextFile(EmailText, false).isEmpty());
    }

    // The timetable takes an appointment without its course or room for faulty data: every one of
    // the example names a course of the data and the room, at standard lesson times, in both weeks.
    void exampleAppointmentsNameTheirCourseAndRoom()
    {
        DataSet data(shipped(QStringLiteral("beispieldaten/")));
        QVERIFY(data.read);
        const QStringList kurse = data.model.getKurse();
        const QStringList raeume = data.rooms.getRaumIds();
        QSet<QString> wochen;
        const QList<MySchedModel::ValueHash> termine = data.sched.getTerminList();
        // With an empty list the loop below would check nothing and pass.
        QVERIFY(!termine.isEmpty());
        for (const auto& termin : termine) {
            const QString id = termin.value(QStringLiteral("TerminID"));
            // An empty course or room fails here too, while inconsistencies lets it pass. The id
            // serves as the message, so a failure names the appointment.
            QVERIFY2(kurse.contains(termin.value(QStringLiteral("Kursname"))), qPrintable(id));
            QVERIFY2(raeume.contains(termin.value(QStringLiteral("RaumID"))), qPrintable(id));
            QVERIFY2(!data.sched
                          .getStundenNrs(MySchedModel::stringToTime(termin.value(QStringLiteral("Beginn"))),
                                         MySchedModel::stringToTime(termin.value(QStringLiteral("Ende"))),
                                         false)
                          .isEmpty(),
                     qPrintable(id));
            // Gathers the different values of the week field; only afterwards can the test ask
            // whether odd weeks occur among them.
            wochen.insert(termin.value(QStringLiteral("Woche")));
        }
        // One of them shows only in odd weeks, so that the week switch shows something.
        QVERIFY(wochen.contains(QStringLiteral("ungerade")));
    }

    // The committed set is what the generator makes from the committed templates.
    void generatorMakesTheShippedSet()
    {
        tafeltest::MessageBoxRecorder boxes;
        tafeltest::ProgramFolder folder;
        QTemporaryDir out;
        QString error;
        // Unlike DataSet, the generator is given both folders without a closing slash.
        QVERIFY2(BeispielDaten::generate(shipped(QStringLiteral("leerdateien")), out.path(), &error), qPrintable(error));
        QCOMPARE(boxes.count(), 0);

        QStringList expected = BeispielDaten::dataFiles() + BeispielDaten::photoFiles();
        // filesBelow returns sorted names and the comparison goes by position, so the expected
        // list has to be sorted in the same way.
        expected.sort();
        QCOMPARE(filesBelow(out.path()), expected);
        // The shipped folder has to hold exactly these files, so one left over from an earlier set
        // is found as well as a missing one.
        QCOMPARE(filesBelow(shipped(QStringLiteral("beispieldaten"))), expected);
        // These four are compared byte for byte, so whatever changes from run to run, such as the
        // current time or a random number, must not get into them.
        for (const QString& file : {Hauptdaten, Raumliste, Stundenplan, QStringLiteral("texte/") + EmailText})
            QCOMPARE(bytesOf(out.filePath(file)), bytesOf(shipped(QStringLiteral("beispieldaten/") + file)));

        // Notes and photos go through the toolkit's HTML writer and painter: compared by content.
        MyModel made(nullptr, nullptr);
        // The path of the temporary folder has no closing slash, so it is added here to match the
        // other data paths.
        made.setDataPath(out.path() + QLatin1Char('/'));
        MyModel committed(nullptr, nullptr);
        committed.setDataPath(shipped(QStringLiteral("beispieldaten/")));
        for (const QString& file : BeispielDaten::dataFiles()) {
            if (!file.startsWith(QLatin1String("texte/")))
                continue;
            // "texte/" has six characters, and readTextFile takes the name without that folder:
            // "texte/a.htm" becomes "a.htm".
            const QString note = file.mid(6);
            // Checked before the comparison, because two notes that both came back empty would be
            // equal.
            QVERIFY(!made.readTextFile(note, true).isEmpty());
            QCOMPARE(made.readTextFile(note, true), committed.readTextFile(note, true));
        }
        // Only the sizes are compared, as the pixels may differ with the painter. Two missing
        // photos would both have the size 0 by 0, but the file lists above have already shown that
        // they exist.
        for (const QString& file : BeispielDaten::photoFiles())
            QCOMPARE(QImage(out.filePath(file)).size(), QImage(shipped(QStringLiteral("beispieldaten/") + file)).size());
    }
};

TAFEL_TEST_MAIN(TestBeispielDaten)
#include "tst_beispieldaten.moc"
