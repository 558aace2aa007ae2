/*
 * Exercises the event functions of MyModel on a small XML store held in memory and compares the
 * ids, fields and change marks that come back with fixed expectations. For each test function and
 * each data row, init builds a program folder, preferences and a model filled from fixture(), and
 * cleanup takes them down again. A test then calls the model and checks the result along separate
 * roads: the field lists, the DOM elements from findVorfaelle, the modified flag, and the save
 * state written to the preference file. Since a freshly loaded model is unmodified, any mark seen
 * later stems from the calls of the test itself.
 */
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

// Events: creation with the counter, the latest event, the lists, the deletions; the road of one
// click on the store alone, and that no query marks the data changed.
class TestMyModelEvents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, and for data-driven tests
    // around every row, so no row sees the changes of another.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending; the
    // column names there must match the QFETCH names here.
    void createVorfall_counter_data();
    void createVorfall_counter();
    void createVorfall_refusals();
    void getLastVorfall_data();
    void getLastVorfall();
    void getVorfallList_data();
    void getVorfallList();
    void getVorfallList_fieldsAsTheElementsRead_data();
    void getVorfallList_fieldsAsTheElementsRead();
    void getVorfallListOfApp_filtersByField();
    void getVorfallListsOfPersons();
    void deleteVorfall_byId();
    void deleteVorfaelle_flagsUpdate();
    void deleteVorfaelleInZeitraum_data();
    void deleteVorfaelleInZeitraum();
    void deleteVorfaelleInZeitraum_reversedRange();
    void stringToDate_data();
    void stringToDate();
    void roadOfOneClick();
    void queries_neverMarkModified();

private:
    // The store over the fixture below with the given META_DB element.
    void
    load(const QByteArray& metaDb = "<META_DB><PersonMaxID>3</PersonMaxID><VorfallMaxID>11</VorfallMaxID>"
                                    "</META_DB>");
    // Ids of the events findVorfaelle yields, in its order. This reads the DOM elements themselves
    // and so serves as a cross-check for the functions that return field lists.
    QStringList eventIds(const QString& personId, const QString& appName, const QString& bereich) const;

    // The three are owned here and build on one another: the preferences are read from the folder,
    // and the model is constructed with the preferences. They are therefore made in this order and
    // deleted in reverse.
    tafeltest::ProgramFolder* m_folder = nullptr;
    MyPrefModel* m_prefs = nullptr;
    MyModel* m_model = nullptr;
};

namespace {
// The scope for every event in getVorfallList, even one without a course. getLastVorfall does not
// treat it specially but compares it with the event's course like any other text.
const QString All = QStringLiteral("[alle Bereiche]");
const QString Zaehler = QStringLiteral("Zähler");
const QString Mitarbeit = QStringLiteral("Mitarbeit");
const QString Mathe = QStringLiteral("Mathe 5a");
const QString Physik = QStringLiteral("Physik 9b");

// Builds one event element as raw XML. An empty kurs still writes an empty Kurs element, which is
// not the same as having none; more is inserted unescaped after the course, so it has to be
// well-formed.
QByteArray event(int id, const char* datum, const char* uhrzeit, const char* kurs, const char* more = "")
{
    QByteArray xml = "<Vorfall><ID>" + QByteArray::number(id) + "</ID>";
    // An empty datum leaves out both the date and the time, whatever uhrzeit says; event 8 of the
    // fixture is made this way.
    if (*datum)
        xml += QByteArray("<Datum>") + datum + "</Datum><Uhrzeit>" + uhrzeit + "</Uhrzeit>";
    return xml + "<Kurs>" + kurs + "</Kurs>" + more + "</Vorfall>";
}

// Anna (1) is in Mathe 5a and Physik 9b, Ben (2) in Mathe 5a; Clara (3) has no App element.
QByteArray fixture(const QByteArray& metaDb)
{
    // Many expected values hang on these details: Physik stands before Mathe, so title order
    // differs from document order; events 2 and 3 share one moment; 5 belongs to a course the
    // store does not list; 6 has an empty course; 8 has no date. Events 1 to 8 are Anna's for
    // Zähler, 9 is hers for Mitarbeit, 10 and 11 are Ben's. A change here moves the expectations
    // of several tests.
    return "<schoolxbel version=\"1.0\">" + metaDb +
           "<META_Kurs><Kurstitel>Physik 9b</Kurstitel><ID>1</ID></META_Kurs>"
           "<META_Kurs><Kurstitel>Mathe 5a</Kurstitel><ID>1</ID><ID>2</ID></META_Kurs>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler</Anwendungsname><Typ>Zählen</Typ>"
           "<Position>1</Position></META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"Mathe 5a\">Mitarbeit</Anwendungsname>"
           "<Typ>Bewertung15_0</Typ><Position>0</Position></META_Anwendung>"
           "<Person><ID>1</ID><Name>Anna</Name>"
           "<Anwendung><Anwendungsname Bereich=\"global\">Zähler</Anwendungsname><Typ>Zählen</Typ>" +
           event(1, "20260310", "080000", "Mathe 5a", "<Wert>1</Wert>") +
           event(2, "20260316", "081500", "Mathe 5a", "<Wert>2</Wert><Art>m</Art>") +
           event(3, "20260316", "081500", "Mathe 5a", "<Wert>3</Wert><Art>m</Art>") +
           event(4, "20260317", "070000", "Physik 9b", "<Wert>4</Wert>") +
           event(5, "20260312", "090000", "Kunst 7c", "<Wert>5</Wert>") +
           event(6, "20260313", "090000", "", "<Wert>6</Wert>") + event(7, "20260318", "090000", "Mathe 5a") +
           event(8, "", "", "Sport") +
           "</Anwendung>"
           "<Anwendung><Anwendungsname Bereich=\"Mathe "
           "5a\">Mitarbeit</Anwendungsname><Typ>Bewertung15_0</Typ>" +
           event(9, "20260316", "100000", "Mathe 5a", "<Wert>12</Wert>") +
           "</Anwendung></Person>"
           "<Person><ID>2</ID><Name>Ben</Name>"
           "<Anwendung><Anwendungsname Bereich=\"global\">Zähler</Anwendungsname><Typ>Zählen</Typ>" +
           event(10, "20260316", "082000", "Mathe 5a", "<Wert>1</Wert>") +
           event(11, "20260317", "082000", "Mathe 5a", "<Wert>2</Wert>") +
           "</Anwendung></Person>"
           "<Person><ID>3</ID><Name>Clara</Name></Person>"
           "</schoolxbel>";
}

// Joins the ids in list order, so a comparison checks order as well as content; an empty list
// gives an empty text.
QString ids(const QList<QHash<QString, QString>>& list)
{
    QStringList result;
    for (const QHash<QString, QString>& entry : list)
        result.append(entry.value(QStringLiteral("ID")));
    return result.join(QLatin1Char(','));
}

// Reads the file on disk rather than m_prefs, so it proves that the state was written. The opening
// tag is part of the pattern; without it "saved" would also be found inside "unsaved".
bool saveStateIs(const tafeltest::ProgramFolder& folder, const char* state)
{
    return folder.readFile(MyPrefModel::FileName)
        .contains(QByteArray("<SaveState>") + state + "</SaveState>");
}
} // namespace

// The preference file has to exist before m_prefs loads it, and it starts as "saved" so that a
// later "unsaved" can only come from the model. If a check fails in here, Qt Test does not run the
// test function.
void TestMyModelEvents::init()
{
    m_folder = new tafeltest::ProgramFolder;
    m_folder->writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    m_prefs = new MyPrefModel(nullptr);
    QVERIFY(m_prefs->load());
    load();
}

void TestMyModelEvents::cleanup()
{
    // The model goes first, while the preferences it was built with still exist.
    delete m_model;
    // The null is needed: the next init calls load(), which deletes m_model before it makes a new
    // one, and a stale pointer would be deleted twice.
    m_model = nullptr;
    delete m_prefs;
    m_prefs = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

// May be called again within a test to swap the store, as createVorfall_counter does for each row.
// A failed check in here only leaves this function, not the calling test, though the test still
// counts as failed.
void TestMyModelEvents::load(const QByteArray& metaDb)
{
    // On the call from init the pointer is null, and deleting null does nothing.
    delete m_model;
    m_model = new MyModel(m_prefs, nullptr);
    QVERIFY(tafeltest::readBytes(*m_model, fixture(metaDb)));
    // Reading a document must not count as a change, otherwise the later checks of the modified
    // flag would say nothing about the call under test.
    QVERIFY(!m_model->isModified());
}

QStringList TestMyModelEvents::eventIds(const QString& personId, const QString& appName,
                                        const QString& bereich) const
{
    QStringList result;
    const QList<QDomElement> vorfaelle = m_model->findVorfaelle(personId, appName, bereich);
    for (const QDomElement& vorfall : vorfaelle)
        result.append(vorfall.firstChildElement(QStringLiteral("ID")).text());
    return result;
}

void TestMyModelEvents::createVorfall_counter_data()
{
    QTest::addColumn<QByteArray>("metaDb");
    QTest::addColumn<bool>("withEvents");
    QTest::addColumn<QString>("id");
    // The counter decides although the fixture's highest event id is only 11: 41 + 1 = 42.
    QTest::newRow("41 gives 42") << QByteArray("<META_DB><VorfallMaxID>41</VorfallMaxID></META_DB>") << true
                                 << "42";
    QTest::newRow("empty counter, no events")
        << QByteArray("<META_DB><VorfallMaxID/></META_DB>") << false << "1";
    QTest::newRow("missing counter, no events") << QByteArray("<META_DB/>") << false << "1";
    // A lost counter beside existing events would give out their ids again: an edit meant for the
    // new event would reach an old one.
    QTest::newRow("missing counter, events up to 11") << QByteArray("<META_DB/>") << true << "12";
    // A counter that is no number is treated like a missing one: the highest id among the events
    // is 11, so the new event gets 12.
    QTest::newRow("unreadable counter")
        << QByteArray("<META_DB><VorfallMaxID>x</VorfallMaxID></META_DB>") << true << "12";
    // The empty bytes leave the META_DB element out of the document altogether; after the creation
    // the counter must still be readable as 12.
    QTest::newRow("no META_DB") << QByteArray() << true << "12";
}

void TestMyModelEvents::createVorfall_counter()
{
    QFETCH(QByteArray, metaDb);
    QFETCH(bool, withEvents);
    QFETCH(QString, id);
    load(metaDb);
    // These rows read a second document into the same model: one person whose App element holds no
    // events. No existing id can then raise the number, and counting begins at 1.
    if (!withEvents) {
        QVERIFY(tafeltest::readBytes(*m_model,
                                     "<schoolxbel>" + metaDb +
                                         "<Person><ID>1</ID><Anwendung><Anwendungsname Bereich=\"global\">"
                                         "Zähler</Anwendungsname></Anwendung></Person></schoolxbel>"));
    }
    // The values name no course, yet the event is found below under the scope Mathe 5a: for the
    // global App the scope leads to the App element.
    const QString created = m_model->createVorfall(QStringLiteral("1"), Zaehler, Mathe,
                                                   {{QStringLiteral("Wert"), QStringLiteral("7")},
                                                    {QStringLiteral("Datum"), QStringLiteral("20260316")}});
    QCOMPARE(created, id);
    // The counter holds the id given out last, not the next free one.
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("VorfallMaxID")), id);
    QVERIFY(m_model->isModified());

    // The id first, then the fields; the new event is the App element's last child.
    const QDomElement vorfall = m_model->findVorfall(QStringLiteral("1"), Zaehler, Mathe, id);
    // A null element would have no sibling either; the tag name check that follows rules this case
    // out.
    QVERIFY(vorfall.nextSiblingElement().isNull());
    QCOMPARE(vorfall.firstChildElement().tagName(), QStringLiteral("ID"));
    QCOMPARE(m_model->getVorfallValue(QStringLiteral("1"), Zaehler, Mathe, id, QStringLiteral("Wert")),
             QStringLiteral("7"));

    // The next one counts on.
    const QString next = m_model->createVorfall(QStringLiteral("1"), Zaehler, Mathe,
                                                {{QStringLiteral("Wert"), QStringLiteral("8")}});
    // For the first row this is 43 after 42, which shows that the raised counter is used and not
    // worked out afresh from the old value.
    QCOMPARE(next, QString::number(id.toInt() + 1));
}

void TestMyModelEvents::createVorfall_refusals()
{
    const QHash<QString, QString> values{{QStringLiteral("Wert"), QStringLiteral("1")}};
    // A refusal is reported as an empty id. Here the person and the App exist, but there are no
    // values to store.
    QCOMPARE(m_model->createVorfall(QStringLiteral("1"), Zaehler, Mathe, {}), QString());
    // Even this refused call leaves the store marked as modified, so the flag does not tell
    // whether an event was made.
    QVERIFY(m_model->isModified());
    // The three refusals from here on lack the element to hang the event on: Clara has no App
    // element, person 9 does not exist, and Ben has Zähler but not Mitarbeit.
    QCOMPARE(m_model->createVorfall(QStringLiteral("3"), Zaehler, Mathe, values), QString());
    QCOMPARE(m_model->createVorfall(QStringLiteral("9"), Zaehler, Mathe, values), QString());
    QCOMPARE(m_model->createVorfall(QStringLiteral("2"), Mitarbeit, Mathe, values), QString());
    // None of the four refusals has used up an id, so the next event gets 12.
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("VorfallMaxID")), QStringLiteral("11"));
    // The counter's id is the event's own, whatever the values say.
    const QString id = m_model->createVorfall(QStringLiteral("1"), Zaehler, Mathe,
                                              {{QStringLiteral("ID"), QStringLiteral("2")}});
    QCOMPARE(id, QStringLiteral("12"));
    // Event 12 was given neither date nor time and cannot be the latest, so 7 of 18 March stays in
    // front. The empty scope admits the events of any course.
    QCOMPARE(m_model->getLastVorfall(QStringLiteral("1"), Zaehler, QString()).value(QStringLiteral("ID")),
             QStringLiteral("7"));
    // The "ID" among the values must not be added as a second ID element beside the counter's.
    QCOMPARE(m_model->findVorfall(QStringLiteral("1"), Zaehler, Mathe, id).elementsByTagName("ID").count(),
             1);
}

void TestMyModelEvents::getLastVorfall_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("id");
    // Of the dated Mathe events 1, 2, 3 and 7 the last is from 18 March.
    QTest::newRow("latest in the course") << "1" << Mathe << ""
                                          << ""
                                          << "7";
    // An empty scope does not filter by course: event 4 of Physik now takes part too, but at 17
    // March it is older than 7.
    QTest::newRow("any course") << "1"
                                << ""
                                << ""
                                << ""
                                << "7";
    QTest::newRow("other course") << "1" << Physik << ""
                                  << ""
                                  << "4";
    // The scope is compared with the course in the event, so it finds event 5 although the store
    // has no such course for Anna.
    QTest::newRow("course the person left") << "1"
                                            << "Kunst 7c"
                                            << ""
                                            << ""
                                            << "5";
    // Event 7 is newer but has no "Art"; 2 and 3 share date and time, the first one wins.
    QTest::newRow("field filter, equal moments") << "1" << Mathe << "Art"
                                                 << "m"
                                                 << "2";
    // The filter comes before the choice of the latest: event 1 is the oldest of the course but
    // the only one with this value.
    QTest::newRow("field value") << "1" << Mathe << "Wert"
                                 << "1"
                                 << "1";
    // No event carries this text as its course, so nothing is found.
    QTest::newRow("all scopes is compared as text") << "1" << All << ""
                                                    << ""
                                                    << "";
    // Event 8 is the only one of this course, and without a date it is never the latest, not even
    // without a rival.
    QTest::newRow("an event without date and time") << "1"
                                                    << "Sport"
                                                    << ""
                                                    << ""
                                                    << "";
    QTest::newRow("person without the App") << "3" << Mathe << ""
                                            << ""
                                            << "";
    QTest::newRow("unknown person") << "7" << Mathe << ""
                                    << ""
                                    << "";
}

void TestMyModelEvents::getLastVorfall()
{
    QFETCH(QString, person);
    QFETCH(QString, bereich);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, id);
    const QHash<QString, QString> last = m_model->getLastVorfall(person, Zaehler, bereich, key, value);
    QCOMPARE(last.value(QStringLiteral("ID")), id);
    // When nothing fits, the hash itself is empty; it does not come back with an empty "ID" in it.
    QCOMPARE(last.isEmpty(), id.isEmpty());
    // The row with id 2 also checks the whole hash, so that each child element of the event
    // arrives as a field and nothing is added.
    if (id == QLatin1String("2")) {
        const QHash<QString, QString> expected{{"ID", "2"},     {"Datum", "20260316"}, {"Uhrzeit", "081500"},
                                               {"Kurs", Mathe}, {"Wert", "2"},         {"Art", "m"}};
        QCOMPARE(last, expected);
    }
    QVERIFY(!m_model->isModified());
}

void TestMyModelEvents::getVorfallList_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("ids");
    // Without a scope: the person's present courses in title order; events of a course left or of
    // no course are left out.
    QTest::newRow("all own courses") << "1" << Zaehler << ""
                                     << "1,2,3,7,4";
    QTest::newRow("one course") << "1" << Zaehler << Mathe << "1,2,3,7";
    // This scope also brings 5, 6 and 8, whose course was left, is empty or is not one of Anna's,
    // and the order is that of the document.
    QTest::newRow("all scopes: every event") << "1" << Zaehler << All << "1,2,3,4,5,6,7,8";
    QTest::newRow("course App") << "1" << Mitarbeit << Mathe << "9";
    // Mitarbeit belongs to Mathe 5a, so under another course there is no App element to take
    // events from.
    QTest::newRow("course App, its course only") << "1" << Mitarbeit << Physik << "";
    QTest::newRow("person without App") << "3" << Zaehler << Mathe << "";
}

void TestMyModelEvents::getVorfallList()
{
    QFETCH(QString, person);
    QFETCH(QString, app);
    QFETCH(QString, bereich);
    QFETCH(QString, ids);
    // The leading colons are needed because the fetched column ids hides the function of that
    // name.
    QCOMPARE(::ids(m_model->getVorfallList(person, app, bereich)), ids);
    // An empty scope must give the same as the function for all courses; with a scope given, the
    // list must agree with the elements findVorfaelle returns.
    if (bereich.isEmpty())
        QCOMPARE(::ids(m_model->getVorfallListOfAllKurse(person, app)), ids);
    else
        QCOMPARE(eventIds(person, app, bereich).join(QLatin1Char(',')), ids);
}

void TestMyModelEvents::getVorfallList_fieldsAsTheElementsRead_data()
{
    // Traced for Mathe 5a: event 3 names Physik 9b first and is out, event 4 names Mathe 5a first
    // and is in, event 5 names no course and only shows up under all scopes.
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("ids");
    // The first course field decides; an event without one is of no course.
    QTest::newRow("one course") << Mathe << "1,2,4";
    QTest::newRow("all scopes") << All << "1,2,3,4,5";
}

void TestMyModelEvents::getVorfallList_fieldsAsTheElementsRead()
{
    QFETCH(QString, bereich);
    QFETCH(QString, ids);
    // Fields empty, of CDATA, with markup inside, given twice; the course after other fields.
    const QByteArray xml =
        "<schoolxbel version=\"1.0\"><META_DB><PersonMaxID>1</PersonMaxID><VorfallMaxID>5</VorfallMaxID>"
        "</META_DB><META_Kurs><Kurstitel>Mathe 5a</Kurstitel><ID>1</ID></META_Kurs>"
        "<META_Anwendung><Anwendungsname Bereich=\"Mathe 5a\">Mitarbeit</Anwendungsname>"
        "<Typ>Bewertung15_0</Typ></META_Anwendung>"
        "<Person><ID>1</ID><Name>Anna</Name>"
        "<Anwendung><Anwendungsname Bereich=\"Mathe 5a\">Mitarbeit</Anwendungsname><Typ>Bewertung15_0</Typ>"
        "<Vorfall><ID>1</ID><Kurs>Mathe 5a</Kurs><Wert></Wert><Anlass><![CDATA[a < b]]></Anlass></Vorfall>"
        "<Vorfall><ID>2</ID><Wert>3</Wert><Wert>4</Wert><Anlass>Test <b>fett</b> &amp; mehr</Anlass>"
        "<Kurs>Mathe 5a</Kurs></Vorfall>"
        "<Vorfall><ID>3</ID><Kurs>Physik 9b</Kurs><Kurs>Mathe 5a</Kurs></Vorfall>"
        "<Vorfall><ID>4</ID><Kurs>Mathe 5a</Kurs><Kurs>Physik 9b</Kurs><Wert/></Vorfall>"
        "<Vorfall><ID>5</ID><Wert>1</Wert></Vorfall>"
        "</Anwendung></Person></schoolxbel>";
    // A separate model on the same preferences. As a local object it is gone before cleanup
    // deletes m_prefs.
    MyModel model(m_prefs, nullptr);
    QVERIFY(tafeltest::readBytes(model, xml));
    const QString person = QStringLiteral("1");

    // Each event as its elements read: every child's name to its text, of two the later one.
    QList<QHash<QString, QString>> expected;
    const QList<QDomElement> vorfaelle = model.findVorfaelle(person, Mitarbeit, bereich);
    for (const QDomElement& vorfall : vorfaelle) {
        QHash<QString, QString> fields;
        // Inserting overwrites, so event 2 ends with "Wert" 4. Event 4 is listed under Mathe 5a by
        // its first course but carries "Physik 9b" in the hash. The text of nested markup is
        // joined, which gives "Test fett & mehr" for event 2.
        for (QDomElement child = vorfall.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            fields.insert(child.tagName(), child.text());
        expected.append(fields);
    }
    // The expected list comes from the model too, so it is pinned to literal ids first; two empty
    // lists would otherwise agree.
    QCOMPARE(::ids(expected), ids);

    // The list for one person and the one for many persons must both match the plain reading of
    // the elements, field by field.
    const QList<QHash<QString, QString>> lists[] = {
        model.getVorfallList(person, Mitarbeit, bereich),
        model.getVorfallListsOfPersons({person}, {Mitarbeit}, bereich).value(person).value(Mitarbeit)};
    for (const QList<QHash<QString, QString>>& list : lists) {
        QCOMPARE(list, expected);
        // An empty field reads as an empty text, never as a null one.
        for (int i = 0; i < list.size(); ++i) {
            // Comparing the hashes cannot show this, because QString treats a null and an empty
            // text as equal.
            for (auto field = expected.at(i).constBegin(); field != expected.at(i).constEnd(); ++field)
                QCOMPARE(list.at(i).value(field.key()).isNull(), field.value().isNull());
        }
    }
}

void TestMyModelEvents::getVorfallListOfApp_filtersByField()
{
    // Events of all persons in document order: first Anna's of this course, then Ben's 10 and 11.
    QCOMPARE(ids(m_model->getVorfallListOfApp(Zaehler, Mathe)), QStringLiteral("1,2,3,7,10,11"));
    // The filter works across persons: event 2 is Anna's and event 11 Ben's.
    QCOMPARE(ids(m_model->getVorfallListOfApp(Zaehler, Mathe, QStringLiteral("Wert"), QStringLiteral("2"))),
             QStringLiteral("2,11"));
    // A field name with an empty value is a real filter: it picks event 6, whose course element is
    // present but empty.
    QCOMPARE(ids(m_model->getVorfallListOfApp(Zaehler, All, QStringLiteral("Kurs"), QString())),
             QStringLiteral("6"));
    QCOMPARE(ids(m_model->getVorfallListOfApp(Mitarbeit, Physik)), QString());
}

void TestMyModelEvents::getVorfallListsOfPersons()
{
    const auto lists = m_model->getVorfallListsOfPersons(
        {QStringLiteral("2"), QStringLiteral("1"), "3", "42"}, {Zaehler, Mitarbeit}, Physik);
    // Persons 1, 2 and 3 get an entry; the unknown 42 gets none. Clara's entry exists but is
    // empty, so a caller can tell a person without Apps from one who is not in the store.
    QCOMPARE(lists.keys().size(), 3);
    QVERIFY(!lists.contains(QStringLiteral("42")));
    QVERIFY(lists.value(QStringLiteral("3")).isEmpty());
    // The course App of Mathe 5a is not taken for Physik 9b; the global App's events of Physik only.
    QCOMPARE(lists.value(QStringLiteral("1")).keys(), QList<QString>{Zaehler});
    QCOMPARE(ids(lists.value(QStringLiteral("1")).value(Zaehler)), QStringLiteral("4"));
    // Ben has the App but no event in Physik 9b.
    QCOMPARE(ids(lists.value(QStringLiteral("2")).value(Zaehler)), QString());

    const auto everything = m_model->getVorfallListsOfPersons({QStringLiteral("1")}, {Mitarbeit}, All);
    QCOMPARE(ids(everything.value(QStringLiteral("1")).value(Mitarbeit)), QStringLiteral("9"));
}

void TestMyModelEvents::deleteVorfall_byId()
{
    // Event 10 is Ben's. The id is looked up below the given person only, so nothing is deleted.
    QVERIFY(!m_model->deleteVorfall(QStringLiteral("1"), Zaehler, Mathe, QStringLiteral("10")));
    // As with a refused creation, the failed deletion still marks the store as modified.
    QVERIFY(m_model->isModified());
    // Event 4 belongs to Physik 9b and is deleted under Mathe 5a all the same: here the scope
    // finds the App element and does not filter the events, unlike in deleteVorfaelle.
    QVERIFY(m_model->deleteVorfall(QStringLiteral("1"), Zaehler, Mathe, QStringLiteral("4")));
    QCOMPARE(eventIds(QStringLiteral("1"), Zaehler, All), QStringList({"1", "2", "3", "5", "6", "7", "8"}));
}

void TestMyModelEvents::deleteVorfaelle_flagsUpdate()
{
    // One call covers all persons: 2 is Anna's and 10 is Ben's, and both go.
    m_model->deleteVorfaelle(Zaehler, Mathe,
                             {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("10")});
    // 4 is an event of Physik 9b: the scope filters by the events' course.
    QCOMPARE(eventIds(QStringLiteral("1"), Zaehler, All), QStringList({"1", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(eventIds(QStringLiteral("2"), Zaehler, All), QStringList({"11"}));
    QVERIFY(m_model->isModified());
    // The new state reaches the preference file at once, without a separate save.
    QVERIFY(saveStateIs(*m_folder, "unsaved"));
    // The update mark is kept by person and App: both pupils who lost a Zähler event have it,
    // while Anna's Mitarbeit stays without.
    QVERIFY(m_model->isUpdateNotwendig(QStringLiteral("1"), Zaehler, Mathe));
    QVERIFY(m_model->isUpdateNotwendig(QStringLiteral("2"), Zaehler, Mathe));
    QVERIFY(!m_model->isUpdateNotwendig(QStringLiteral("1"), Mitarbeit, Mathe));

    // Reset so that the last check shows that deleteAllVorfaelle marks the store by itself.
    m_model->setModified(false);
    m_model->deleteAllVorfaelle(Mitarbeit, Mathe);
    QVERIFY(eventIds(QStringLiteral("1"), Mitarbeit, All).isEmpty());
    QVERIFY(m_model->isUpdateNotwendig(QStringLiteral("1"), Mitarbeit, Mathe));
    QVERIFY(m_model->isModified());
}

void TestMyModelEvents::deleteVorfaelleInZeitraum_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("remaining");
    // The remaining ids are written as Anna's, a bar, then Ben's. Both ends of the range count, so
    // a range of one day takes 2, 3 and 10; event 9 of the same day belongs to Mitarbeit and is
    // not touched.
    QTest::newRow("one day") << QDate(2026, 3, 16) << QDate(2026, 3, 16) << All << "1,4,5,6,7,8|11";
    // Takes 2, 3, 10 and 11. Event 4 lies in the range but is of Physik 9b, and 7 is a day too
    // late.
    QTest::newRow("range, one course") << QDate(2026, 3, 16) << QDate(2026, 3, 17) << Mathe << "1,4,5,6,7,8|";
    // An event without a date is never taken.
    QTest::newRow("everything") << QDate(2000, 1, 1) << QDate(2100, 1, 1) << All << "8|";
}

void TestMyModelEvents::deleteVorfaelleInZeitraum()
{
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, bereich);
    QFETCH(QString, remaining);
    m_model->deleteVorfaelleInZeitraum(Zaehler, bereich, von, bis);
    // Read under all scopes, so that events the deletion had to spare, such as 4 or 8, show up as
    // well.
    const QString left = eventIds(QStringLiteral("1"), Zaehler, All).join(QLatin1Char(',')) +
                         QLatin1Char('|') +
                         eventIds(QStringLiteral("2"), Zaehler, All).join(QLatin1Char(','));
    QCOMPARE(left, remaining);
    // Holds in every row, because Anna loses at least events 2 and 3 each time.
    QVERIFY(m_model->isUpdateNotwendig(QStringLiteral("1"), Zaehler, Mathe));
}

void TestMyModelEvents::deleteVorfaelleInZeitraum_reversedRange()
{
    // Has to exist before the call, so that the message box it raises is recorded.
    tafeltest::MessageBoxRecorder boxes;
    // The end lies one day before the start. The one-day row above shows that equal dates are
    // still accepted.
    m_model->deleteVorfaelleInZeitraum(Zaehler, All, QDate(2026, 3, 16), QDate(2026, 3, 15));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Information));
    QCOMPARE(boxes.last().title, QStringLiteral("Falsche Daten"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("Das 'bis'-Datum liegt vor dem 'von'-Datum.\n\nNichts wurde gelöscht."));
    QCOMPARE(eventIds(QStringLiteral("1"), Zaehler, All).size(), 8);
    // This refusal comes without a change mark, unlike the refused creation and the failed
    // deletion by id.
    QVERIFY(!m_model->isModified());
}

void TestMyModelEvents::stringToDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // The text is year, month and day without separators. Whatever is no real date gives a null
    // QDate, which compares equal to the default one in these rows.
    QTest::newRow("date") << "20260316" << QDate(2026, 3, 16);
    QTest::newRow("leap day") << "20240229" << QDate(2024, 2, 29);
    // 2025 is no leap year, so the same day and month that were valid for 2024 are refused; the
    // day is not carried over into March.
    QTest::newRow("no such day") << "20250229" << QDate();
    QTest::newRow("month 13") << "20261301" << QDate();
    QTest::newRow("too short") << "202603" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestMyModelEvents::stringToDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(MyModel::stringToDate(text), date);
}

void TestMyModelEvents::roadOfOneClick()
{
    // A store with one course and one pupil; the Apps are made as the App administration makes them.
    QVERIFY(tafeltest::readBytes(*m_model,
                                 "<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>41</VorfallMaxID>"
                                 "<AnwendungMaxPosition>2</AnwendungMaxPosition></META_DB>"
                                 "<META_Kurs><Kurstitel>Mathe 5a</Kurstitel><ID>1</ID></META_Kurs>"
                                 "<Person><ID>1</ID><Name>Anna</Name></Person></schoolxbel>"));
    QVERIFY(m_model->createMetaApp(Zaehler, QStringLiteral("Zählen"), QStringLiteral("global")));
    QVERIFY(m_model->createMetaApp(Mitarbeit, QStringLiteral("Bewertung15_0"), Mathe));
    // The highest position in the store is 2, so the first App made gets 3. It is read under Mathe
    // 5a although the App is global.
    QCOMPARE(m_model->getMetaAppValue(Zaehler, Mathe, QStringLiteral("Position")), QStringLiteral("3"));
    QVERIFY(m_model->isModified());
    // Clearing the flag also writes "saved" to the preference file, which the next line relies on.
    m_model->setModified(false);
    QVERIFY(saveStateIs(*m_folder, "saved"));

    const QString today = Clock::today().toString(QStringLiteral("yyyyMMdd"));
    const QString person = QStringLiteral("1");
    // A failed check inside the lambda returns from the lambda only; the test runs on but is
    // recorded as failed.
    const auto click = [&](const QString& app, const QString& typ, const QString& wert) {
        // The App makes sure of its element, then finds today's event or makes one.
        if (!m_model->hasPersonApp(person, app, Mathe)) {
            // Asking for the element must not mark the store. This holds only if the flag was
            // cleared before the first click on an App.
            QVERIFY(!m_model->isModified());
            QVERIFY(m_model->addAppToPerson(person, app, typ, Mathe));
        }
        const QHash<QString, QString> last = m_model->getLastVorfall(person, app, Mathe);
        QString id = last.value(QStringLiteral("ID"));
        // Without any event the hash is empty, so its date differs from today and an event is
        // made. On the second tap date and course both match and the id found is used again.
        if (last.value(QStringLiteral("Datum")) != today || last.value(QStringLiteral("Kurs")) != Mathe) {
            id = m_model->createVorfall(person, app, Mathe,
                                        {{QStringLiteral("Datum"), today},
                                         {QStringLiteral("Uhrzeit"), Clock::currentTime().toString("hhmmss")},
                                         {QStringLiteral("Kurs"), Mathe}});
        }
        // An empty id would mean that the creation was refused.
        QVERIFY(!id.isEmpty());
        // "Wert", "Anlass" and "Gezeigt" were not given at the creation, so the first tap has to
        // add these fields and the second has to overwrite them.
        QVERIFY(m_model->setVorfallValue(person, app, Mathe, id, QStringLiteral("Wert"), wert));
        QVERIFY(m_model->setVorfallValue(person, app, Mathe, id, QStringLiteral("Anlass"),
                                         QStringLiteral("Tafel")));
        QVERIFY(m_model->setVorfallValue(person, app, Mathe, id, QStringLiteral("Gezeigt"),
                                         QStringLiteral("nein")));
    };

    click(Zaehler, QStringLiteral("Zählen"), QStringLiteral("1"));
    QVERIFY(m_model->isModified());
    QVERIFY(saveStateIs(*m_folder, "unsaved"));
    // A global App's element carries the scope "global", whatever course was current.
    QCOMPARE(m_model->findPersonApp(person, Zaehler, QStringLiteral("Physik 9b"))
                 .firstChildElement(QStringLiteral("Anwendungsname"))
                 .attribute(QStringLiteral("Bereich")),
             QStringLiteral("global"));

    // Cleared so that the checks below show that reading the event leaves both the flag and the
    // file alone.
    m_model->setModified(false);
    QHash<QString, QString> last = m_model->getLastVorfall(person, Zaehler, Mathe);
    // Date and time are literals, so the test needs Clock to stand at 16 March 2026, 09:30:00. The
    // id is the stored counter plus one, 41 + 1.
    const QHash<QString, QString> expected{{"ID", "42"},       {"Datum", "20260316"}, {"Uhrzeit", "093000"},
                                           {"Kurs", Mathe},    {"Wert", "1"},         {"Anlass", "Tafel"},
                                           {"Gezeigt", "nein"}};
    QCOMPARE(last, expected);
    QVERIFY(!m_model->isModified());
    QVERIFY(saveStateIs(*m_folder, "saved"));

    // The second tap of the day changes that event.
    click(Zaehler, QStringLiteral("Zählen"), QStringLiteral("2"));
    QVERIFY(m_model->isModified());
    // Still one event, and below the counter is still 42: the second tap neither made an event nor
    // used up an id.
    QCOMPARE(m_model->getVorfallList(person, Zaehler, Mathe).size(), 1);
    QCOMPARE(m_model->getLastVorfall(person, Zaehler, Mathe).value(QStringLiteral("Wert")),
             QStringLiteral("2"));
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("VorfallMaxID")), QStringLiteral("42"));

    // A course App keeps the course as its scope; its event gets the next id.
    m_model->setModified(false);
    // The flag had to be cleared just before: Anna has no element for this App yet, so the click
    // runs into its check that the store is unmodified.
    click(Mitarbeit, QStringLiteral("Bewertung15_0"), QStringLiteral("13"));
    QCOMPARE(m_model->findPersonApp(person, Mitarbeit, Mathe)
                 .firstChildElement(QStringLiteral("Anwendungsname"))
                 .attribute(QStringLiteral("Bereich")),
             Mathe);
    // All Apps share one counter, so this event follows on 42 from Zähler.
    QCOMPARE(m_model->getLastVorfall(person, Mitarbeit, Mathe).value(QStringLiteral("ID")),
             QStringLiteral("43"));
    // A course App is not found under another course, whereas the global one was found under
    // Physik 9b above.
    QVERIFY(m_model->findPersonApp(person, Mitarbeit, QStringLiteral("Physik 9b")).isNull());
}

void TestMyModelEvents::queries_neverMarkModified()
{
    m_model->setModified(false);
    QVERIFY(saveStateIs(*m_folder, "saved"));
    // Rewriting the preference file would show; remove it and see that nothing writes it again.
    QVERIFY(QFile::remove(m_folder->filePath(MyPrefModel::FileName)));

    // The results are dropped, since only side effects matter here. Some calls ask for entries the
    // fixture does not have, such as "Standard" in the last one, and a failed search must not
    // create them.
    const QString p = QStringLiteral("1");
    m_model->getLastVorfall(p, Zaehler, Mathe);
    m_model->getLastVorfall(p, Zaehler, QString(), QStringLiteral("Wert"), QStringLiteral("2"));
    m_model->getVorfallList(p, Zaehler, QString());
    m_model->getVorfallListOfApp(Zaehler, All);
    m_model->getVorfallListsOfPersons({p}, {Zaehler}, Mathe);
    m_model->findVorfaelle(p, Zaehler, Mathe);
    m_model->hasPersonApp(p, Zaehler, Mathe);
    m_model->isUpdateNotwendig(p, Zaehler, Mathe);
    m_model->getMetaAppValue(Zaehler, Mathe, QStringLiteral("Position"));
    m_model->getMetaAppBereiche(Mitarbeit);
    m_model->getAppTypeMap(Mathe);
    m_model->getAppPositions(Mathe);
    m_model->getGradingApps(Mathe);
    m_model->getAppsWithNotenprozente(QStringLiteral("Wert"));
    m_model->findPersonApps(Zaehler, All);
    m_model->getAppNameAtPosition(1);
    m_model->getPultPosition(Zaehler);
    m_model->getAppTypeAtPultposition(1);
    m_model->getProzentTabellen();
    m_model->getNoteFromProzent(50, QStringLiteral("Wert"));
    m_model->getDezimalnoteFromProzent(50, QStringLiteral("Wert"));
    m_model->getAppProzentValue(Mitarbeit, Mathe, QStringLiteral("Standard"), QStringLiteral("T!"));

    QVERIFY(!m_model->isModified());
    // The flag alone would not show a query that sets and clears it again; a rewritten file would.
    QVERIFY(!QFile::exists(m_folder->filePath(MyPrefModel::FileName)));
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included at the end, after the declaration.
TAFEL_TEST_MAIN(TestMyModelEvents)
#include "tst_mymodel_events.moc"
