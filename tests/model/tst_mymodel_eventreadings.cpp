/*
 * Checks that visiting a pupil's events through forEachVorfall() stays in step with the document,
 * whatever happened to it in between. Each row of the main test visits everything once, applies
 * one change and visits again, so a reading kept from before the change would show if it were out
 * of date. The visits are compared with getVorfallList() on the same model, and the latest events
 * with those of a second store loaded from the written document. Further tests replace the whole
 * document and write during a running visit.
 */
#include "support/MainStore.h"

#include "model/MyModel.h"

#include <QBuffer>
#include <QDomElement>

#include <functional>

// A pupil's events are visited from the store's reading of them, kept across writes that leave
// them as they were and brought up to date by the event writers: after every kind of change, and
// after a new document was read, each visit lists what a walk through the document lists.
class TestMyModelEventReadings : public QObject
{
    Q_OBJECT

private slots:
    // Its rows hold functions instead of values: every one is a change to apply to a freshly
    // loaded store.
    void visitsWhatTheDocumentHolds_data();
    void visitsWhatTheDocumentHolds();
    void visitsTheDocumentReadLast();
    void aVisitSeesTheEventsAsItBegan();
};

namespace {
// fixture() spells these names as plain literals, so a change here needs the same change there.
const QString K10 = QStringLiteral("10a");
const QString K11 = QStringLiteral("11b");
const QString Mitarbeit = QStringLiteral("Mitarbeit");
const QString Tests = QStringLiteral("Tests");

// A null kurs leaves the element out entirely, which differs from an empty Kurs. The arguments go
// into the XML unescaped, so they must not contain markup characters.
QByteArray vorfallXml(const char* id, const char* datum, const char* kurs, const char* wert)
{
    return QByteArray("<Vorfall><ID>") + id + "</ID><Datum>" + datum + "</Datum><Uhrzeit>080000</Uhrzeit>" +
           (kurs ? QByteArray("<Kurs>") + kurs + "</Kurs>" : QByteArray()) + "<Wert>" + wert +
           "</Wert></Vorfall>";
}

// Declares an App for the whole document. Name and scope must match those given to personApp() for
// the pupils' elements to belong to it.
QByteArray metaApp(const char* name, const char* scope, const char* typ)
{
    return QByteArray("<META_Anwendung><Anwendungsname Bereich=\"") + scope + "\">" + name +
           "</Anwendungsname><Typ>" + typ + "</Typ></META_Anwendung>";
}

// Data1 stands in front of the events, so a write to it touches the same parent element without
// concerning any event.
QByteArray personApp(const char* name, const char* scope, const QByteArray& events)
{
    return QByteArray("<Anwendung><Anwendungsname Bereich=\"") + scope + "\">" + name +
           "</Anwendungsname><Data1>x</Data1>" + events + "</Anwendung>";
}

// Pupil 1 in both courses: a course App in 10a and a global App with events of both courses, an
// event without a course and one with two values among them. Pupil 2 in 11b only.
QByteArray fixture()
{
    // The event counter of 20 lies above the highest event id, 10, so ids counted on from it do
    // not meet those in use. Events 1 and 3 share date and time, event 6 has no course, and event
    // 7 has two Wert elements and no time.
    return "<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>20</VorfallMaxID></META_DB>"
           "<META_Kurs><Kurstitel>10a</Kurstitel><ID>1</ID></META_Kurs>"
           "<META_Kurs><Kurstitel>11b</Kurstitel><ID>2</ID></META_Kurs>" +
           metaApp("Mitarbeit", "10a", "Bewertung15_0") + metaApp("Tests", "global", "Bewertung+-") +
           "<Person><ID>1</ID><Name>Eins</Name><Kurs><Kurstitel>10a</Kurstitel></Kurs>"
           "<Kurs><Kurstitel>11b</Kurstitel></Kurs>" +
           personApp("Mitarbeit", "10a",
                     vorfallXml("1", "20260316", "10a", "12") + vorfallXml("2", "20260313", "10a", "9") +
                         vorfallXml("3", "20260316", "10a", "15")) +
           personApp("Tests", "global",
                     vorfallXml("4", "20260316", "10a", "+") + vorfallXml("5", "20260316", "11b", "-") +
                         vorfallXml("6", "20260310", nullptr, "0") +
                         "<Vorfall><ID>7</ID><Datum>20260316</Datum><Kurs>11b</Kurs><Wert>+</Wert>"
                         "<Wert>++</Wert></Vorfall>" +
                         vorfallXml("8", "20260309", "10a", "-")) +
           "</Person>"
           "<Person><ID>2</ID><Name>Zwei</Name><Kurs><Kurstitel>11b</Kurstitel></Kurs>" +
           personApp("Tests", "global", vorfallXml("9", "20260316", "11b", "+") + vorfallXml("10", "20260311", "11b", "-")) +
           "</Person></schoolxbel>";
}

// Every visit, as text, beside what the event lists (a fresh walk through the document) hold.
struct Visits
{
    // Both lists are filled in the same order of pupil, App and scope, because they are compared
    // entry by entry.
    QStringList visited;
    QStringList listed;
};

// QHash has no fixed order, so the keys are sorted to make equal events give equal text: Wert 3
// and Kurs 10a become "Kurs=10a Wert=3".
QString line(const QHash<QString, QString>& fields)
{
    QStringList keys = fields.keys();
    keys.sort();
    QStringList parts;
    for (const QString& key : qAsConst(keys))
        parts << key + QLatin1Char('=') + fields.value(key);
    return parts.join(QLatin1Char(' '));
}

// Tries 3 pupils, 3 Apps and 5 scopes, including some the fixture lacks: pupil 3, the App Neu and
// the course 12c. Neu and 12c come into being in some of the changes, and must then show up
// although an earlier visit found nothing there.
Visits visits(const MyModel& model)
{
    Visits result;
    const QStringList scopes{K10, K11, QStringLiteral("12c"), QString(), QStringLiteral("[alle Bereiche]")};
    for (const QString& person : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        for (const QString& app : {Mitarbeit, Tests, QStringLiteral("Neu")}) {
            for (const QString& scope : scopes) {
                // Put in front of each line so that an event reported under the wrong pupil, App
                // or scope makes a difference, even where its fields are the same.
                const QString head = person + QLatin1Char('/') + app + QLatin1Char('@') + scope + QLatin1Char(' ');
                model.forEachVorfall(person, app, scope, [&](const VorfallRef& event) {
                    // Each way of reading a field agrees with the event's fields.
                    const QHash<QString, QString> fields = event.fields();
                    // Goes into the visited text only, never into the listed one, so a reading
                    // that disagrees makes the two lists differ and names the field.
                    QString checks;
                    for (const QString& key : {QStringLiteral("Wert"), QStringLiteral("Kurs")}) {
                        if (event.value(key) != fields.value(key) || !event.hasValue(key, fields.value(key)))
                            checks += QStringLiteral(" [%1 read apart]").arg(key);
                    }
                    result.visited << head + line(fields) + checks;
                });
                for (const QHash<QString, QString>& fields : model.getVorfallList(person, app, scope))
                    result.listed << head + line(fields);
            }
        }
    }
    return result;
}

// The latest event of each pupil, App and course, plain and of one value.
QStringList latest(const MyModel& model)
{
    QStringList result;
    const QStringList scopes{K10, K11, QStringLiteral("12c"), QString(), QStringLiteral("[alle Bereiche]")};
    for (const QString& person : {QStringLiteral("1"), QStringLiteral("2")}) {
        for (const QString& app : {Mitarbeit, Tests, QStringLiteral("Neu")}) {
            for (const QString& scope : scopes) {
                result << line(model.getLastVorfall(person, app, scope))
                       << line(model.getLastVorfall(person, app, scope, QStringLiteral("Wert"), QStringLiteral("+")));
            }
        }
    }
    return result;
}

// Gives empty bytes when writing fails; verifyVisits() then checks whether the store made from
// them has loaded.
QByteArray written(MyModel& model)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return model.write(&buffer) ? buffer.data() : QByteArray();
}

// Compares two ways of getting at the same data. A failed QCOMPARE or QVERIFY leaves only this
// function, so callers that go on afterwards have to ask QTest::currentTestFailed().
void verifyVisits(MyModel& model)
{
    const Visits now = visits(model);
    QCOMPARE(now.visited, now.listed);
    // A store loaded from the written bytes has seen none of the earlier visits or changes, so its
    // latest events come from the document alone.
    tafeltest::MainStore fresh(written(model));
    QVERIFY(fresh.isLoaded());
    QCOMPARE(latest(model), latest(fresh.model()));
}

// The time is one hour after the fixture's 080000, so on an equal date a new event is the later
// one. An empty kurs gives an empty field, not a missing one.
QHash<QString, QString> values(const char* datum, const char* kurs, const char* wert)
{
    return {{QStringLiteral("Datum"), QString::fromLatin1(datum)},
            {QStringLiteral("Uhrzeit"), QStringLiteral("090000")},
            {QStringLiteral("Kurs"), QString::fromUtf8(kurs)},
            {QStringLiteral("Wert"), QString::fromUtf8(wert)}};
}

// Looks in all scopes, so the caller needs no course. The result is a handle into the live
// document.
QDomElement eventElement(MyModel& m, const char* person, const QString& app, const char* id)
{
    return m.findVorfall(QString::fromLatin1(person), app, QStringLiteral("[alle Bereiche]"),
                         QString::fromLatin1(id));
}

using Change = std::function<void(MyModel&)>;
} // namespace

// Inside a change: the first difference ends it.
#define VERIFY_VISITS(model)                                                                             \
    do {                                                                                                 \
        verifyVisits(model);                                                                             \
        if (QTest::currentTestFailed())                                                                  \
            return;                                                                                      \
    } while (false)

// Lets the std::function type travel through a QtTest data column. It has to stand outside the
// unnamed namespace, since it specialises a template of the global namespace.
Q_DECLARE_METATYPE(Change)

void TestMyModelEventReadings::visitsWhatTheDocumentHolds_data()
{
    QTest::addColumn<Change>("change");
    // The changes run only after this function has returned, so the lambdas capture these ids by
    // value.
    const QString one = QStringLiteral("1");
    const QString two = QStringLiteral("2");
    QTest::newRow("nothing") << Change([](MyModel&) {});
    QTest::newRow("create in the course") << Change([one](MyModel& m) {
        QVERIFY(!m.createVorfall(one, Mitarbeit, K10, values("20260316", "10a", "3")).isEmpty());
    });
    QTest::newRow("create in the other course of a global App") << Change([one](MyModel& m) {
        QVERIFY(!m.createVorfall(one, Tests, K11, values("20260316", "11b", "--")).isEmpty());
    });
    QTest::newRow("create without a course") << Change([one](MyModel& m) {
        // values() always fills in Kurs, so the key is removed to get an event that lacks the
        // field.
        QHash<QString, QString> fields = values("20260316", "", "0");
        fields.remove(QStringLiteral("Kurs"));
        QVERIFY(!m.createVorfall(one, Tests, K10, fields).isEmpty());
    });
    QTest::newRow("create for a pupil without the App") << Change([two](MyModel& m) {
        // The App has to be added before the event can be created. Visits made before the change
        // found nothing under Neu for this pupil, and that must not be remembered.
        QVERIFY(m.addAppToPerson(two, QStringLiteral("Neu"), QStringLiteral("Zählen"), K11));
        QVERIFY(!m.createVorfall(two, QStringLiteral("Neu"), K11, values("20260316", "11b", "1")).isEmpty());
    });
    QTest::newRow("change a value") << Change([one](MyModel& m) {
        QVERIFY(m.setVorfallValue(one, Mitarbeit, K10, QStringLiteral("2"), QStringLiteral("Wert"),
                                  QStringLiteral("1")));
    });
    QTest::newRow("change the later of two values") << Change([one](MyModel& m) {
        // Event 7 holds the values + and ++, so after the write the visit and the list must still
        // agree on which of them counts.
        QVERIFY(m.setVorfallValue(one, Tests, K11, QStringLiteral("7"), QStringLiteral("Wert"),
                                  QStringLiteral("0")));
    });
    QTest::newRow("add a field") << Change([one](MyModel& m) {
        QVERIFY(m.setVorfallValue(one, Mitarbeit, K10, QStringLiteral("3"), QStringLiteral("Anlass"),
                                  QStringLiteral("Test")));
    });
    QTest::newRow("move to the other course") << Change([one](MyModel& m) {
        // Event 4 must leave the visits of 10a and appear in those of 11b, while its place in the
        // document stays the same.
        QVERIFY(m.setVorfallValue(one, Tests, K10, QStringLiteral("4"), QStringLiteral("Kurs"), K11));
    });
    QTest::newRow("move into the course") << Change([one](MyModel& m) {
        QVERIFY(m.setVorfallValue(one, Tests, K11, QStringLiteral("5"), QStringLiteral("Kurs"), K10));
    });
    QTest::newRow("give a course") << Change([one](MyModel& m) {
        QVERIFY(m.setVorfallValue(one, Tests, K10, QStringLiteral("6"), QStringLiteral("Kurs"), K10));
    });
    QTest::newRow("change the date") << Change([one](MyModel& m) {
        // Event 1 shares the latest date with event 3. Moved back to 2025, it is older than event
        // 2 as well.
        QVERIFY(m.setVorfallValue(one, Mitarbeit, K10, QStringLiteral("1"), QStringLiteral("Datum"),
                                  QStringLiteral("20250101")));
    });
    QTest::newRow("delete the first") << Change(
        [one](MyModel& m) { QVERIFY(m.deleteVorfall(one, Mitarbeit, K10, QStringLiteral("1"))); });
    QTest::newRow("delete one in the middle") << Change(
        [one](MyModel& m) { QVERIFY(m.deleteVorfall(one, Tests, K11, QStringLiteral("5"))); });
    QTest::newRow("delete the last") << Change(
        [one](MyModel& m) { QVERIFY(m.deleteVorfall(one, Tests, K10, QStringLiteral("8"))); });
    QTest::newRow("delete several") << Change([](MyModel& m) {
        // The ids belong to both pupils, 4 and 7 to the first and 9 to the second, so one call has
        // to bring both up to date.
        m.deleteVorfaelle(Tests, QStringLiteral("[alle Bereiche]"),
                          {QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("7")});
    });
    QTest::newRow("delete all of an App")
        << Change([](MyModel& m) { m.deleteAllVorfaelle(Tests, QStringLiteral("[alle Bereiche]")); });
    QTest::newRow("App value replaced") << Change([one](MyModel& m) {
        QVERIFY(m.setAppValue(one, Mitarbeit, K10, QStringLiteral("Data1"), QStringLiteral("y")));
    });
    QTest::newRow("App value appended") << Change([one](MyModel& m) {
        // The fixture has no Data3, so with create set this adds a child to an element that also
        // holds events.
        QVERIFY(m.setAppValue(one, Tests, K10, QStringLiteral("Data3"), QStringLiteral("5"), QString(),
                              QString(), true));
    });
    QTest::newRow("App value unmarked") << Change([one](MyModel& m) {
        // The object lives until the lambda ends, so the write below runs within its scope.
        MyModel::UnmarkedWrites cache(&m);
        QVERIFY(m.setAppValue(one, Tests, K11, QStringLiteral("Data1"), QStringLiteral("z"),
                              QStringLiteral("Kurs"), K11));
    });
    QTest::newRow("update flag") << Change(
        [one](MyModel& m) { m.setUpdateNotwendig(one, Mitarbeit, K10, true); });
    QTest::newRow("person value") << Change([two](MyModel& m) {
        QVERIFY(m.setPersonValue(two, QStringLiteral("Data1"), QStringLiteral("4")));
    });
    QTest::newRow("App renamed for every pupil")
        << Change([](MyModel& m) { m.changeAllPersonsName(Tests, QStringLiteral("Neu"), QStringLiteral("global")); });
    QTest::newRow("rename a course")
        << Change([](MyModel& m) { QVERIFY(m.renameKurs(K10, QStringLiteral("12c"))); });
    QTest::newRow("delete a course") << Change([](MyModel& m) { QVERIFY(m.deleteKurs(K11, true)); });
    QTest::newRow("delete a pupil") << Change([one](MyModel& m) { QVERIFY(m.deletePerson(one)); });
    QTest::newRow("remove an App") << Change([](MyModel& m) { m.removeApp(Mitarbeit, K10, true); });
    // A lesson: taps writing and reading in turn, each read using what the last one left.
    QTest::newRow("a lesson of taps") << Change([one, two](MyModel& m) {
        for (int i = 0; i < 5; ++i) {
            // VERIFY_VISITS contains a return, so the first difference ends the lambda and with it
            // the whole lesson.
            const QString id = m.createVorfall(one, Mitarbeit, K10, values("20260316", "10a", "7"));
            VERIFY_VISITS(m);
            QVERIFY(m.setVorfallValue(one, Mitarbeit, K10, id, QStringLiteral("Wert"), QString::number(i)));
            VERIFY_VISITS(m);
            QVERIFY(m.setAppValue(one, Mitarbeit, K10, QStringLiteral("Data1"), QString::number(i)));
            const QString other = m.createVorfall(two, Tests, K11, values("20260316", "11b", "+"));
            VERIFY_VISITS(m);
            // Pupil 2's event is deleted in rounds 1 and 3 only. Those of rounds 0, 2 and 4 stay,
            // so later rounds work on a growing list.
            if (i % 2)
                QVERIFY(m.deleteVorfall(two, Tests, K11, other));
            QVERIFY(m.deleteVorfall(one, Mitarbeit, K10, id));
            VERIFY_VISITS(m);
        }
    });
    // Events appended or removed at the end through an element the store handed out.
    QTest::newRow("handle: event appended") << Change([](MyModel& m) {
        QDomElement last = eventElement(m, "1", Tests, "8");
        // A deep copy brings the fields along. Its ID text is changed to 99 before it is inserted,
        // so that the two events stay distinct.
        QDomElement copy = last.cloneNode(true).toElement();
        copy.firstChildElement(QStringLiteral("ID")).firstChild().setNodeValue(QStringLiteral("99"));
        last.parentNode().appendChild(copy);
    });
    QTest::newRow("handle: last event removed") << Change([](MyModel& m) {
        // Event 10 is pupil 2's last one. The removal goes through its parent node, without any
        // call to the model's event writers.
        QDomElement last = eventElement(m, "2", Tests, "10");
        last.parentNode().removeChild(last);
    });
}

void TestMyModelEventReadings::visitsWhatTheDocumentHolds()
{
    QFETCH(Change, change);
    tafeltest::MainStore store(fixture());
    QVERIFY(store.isLoaded());
    MyModel& model = store.model();
    // Every visit once before the change, so that the readings are made and in use.
    verifyVisits(model);
    // The QVERIFYs inside a change return only from its lambda, so the failure flag has to be
    // asked before going on.
    change(model);
    if (QTest::currentTestFailed())
        return;
    verifyVisits(model);
    // A second look visits the same (a reading made again is used as it stands).
    const Visits first = visits(model);
    QCOMPARE(visits(model).visited, first.visited);
}

void TestMyModelEventReadings::visitsTheDocumentReadLast()
{
    tafeltest::MainStore store(fixture());
    QVERIFY(store.isLoaded());
    MyModel& model = store.model();
    verifyVisits(model);
    // Has the same pupil, App and course as the fixture but a single event with another value. A
    // reading left from the first document would give events 4 and 8 here.
    const QByteArray other = "<schoolxbel version=\"1.0\"><META_DB/>" + metaApp("Tests", "global", "Bewertung+-") +
                             "<Person><ID>1</ID><Kurs><Kurstitel>10a</Kurstitel></Kurs>" +
                             personApp("Tests", "global", vorfallXml("1", "20260316", "10a", "--")) +
                             "</Person></schoolxbel>";
    QVERIFY(tafeltest::readBytes(model, other));
    int seen = 0;
    model.forEachVorfall(QStringLiteral("1"), Tests, K10, [&seen](const VorfallRef& event) {
        ++seen;
        QCOMPARE(event.value(QStringLiteral("Wert")), QStringLiteral("--"));
    });
    // Without the count, a visit that reached no event at all would pass, since the comparison
    // above would never run.
    QCOMPARE(seen, 1);
    verifyVisits(model);
    // Goes back to the first content, so that readings of the document in between must not survive
    // either.
    QVERIFY(tafeltest::readBytes(model, fixture()));
    verifyVisits(model);
}

void TestMyModelEventReadings::aVisitSeesTheEventsAsItBegan()
{
    // A visit holds its reading: a write made while it runs (which a visit must not make, but a
    // slip must not corrupt memory) leaves the events it walks whole; the next visit sees it.
    tafeltest::MainStore store(fixture());
    QVERIFY(store.isLoaded());
    MyModel& model = store.model();
    const QString one = QStringLiteral("1");
    QStringList outer;
    model.forEachVorfall(one, Tests, K10, [&](const VorfallRef& event) {
        // Writes during the first event only. The id is noted after the write, so it is read from
        // the visit's own data when the document has already grown.
        if (outer.isEmpty())
            model.createVorfall(one, Tests, K10, values("20260316", "10a", "0"));
        outer << event.value(QStringLiteral("ID"));
    });
    // For 10a the global App gives events 4 and 8: 5 and 7 belong to 11b and 6 has no course. The
    // new event must not turn up in the running visit.
    QCOMPARE(outer, QStringList({QStringLiteral("4"), QStringLiteral("8")}));
    int after = 0;
    model.forEachVorfall(one, Tests, K10, [&after](const VorfallRef&) { ++after; });
    // The two events from before and the one created during the first visit.
    QCOMPARE(after, 3);
    verifyVisits(model);
}

TAFEL_TEST_MAIN(TestMyModelEventReadings)
#include "tst_mymodel_eventreadings.moc"
