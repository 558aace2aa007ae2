/*
 * Tests a store of rooms and their tables kept as an XML document, by reading bytes into it,
 * calling it and comparing single values or its whole output. Qt Test runs init() before each test
 * function and each data row, so each starts with an empty store and loads what it needs, from
 * fixture() or from XML built inline. A method ending in _data supplies the rows for the method of
 * the same name without that ending. Where a call must be refused, the tests often take the
 * written bytes before and after it, which shows that nothing at all was changed.
 */
#include "support/DocumentBytes.h"
#include "support/QualifiedAttributes.h"
#include "support/StoreTestSupport.h"

#include "model/MyRoomModel.h"

namespace {
using tafeltest::fileBytes;
using tafeltest::readBytes;

// Gives the whole content as bytes, so a comparison also catches changes in order or attributes
// that no getter would show. A store that has read nothing gives an empty array.
QByteArray written(const MyRoomModel& store)
{
    return tafeltest::writtenBytes(store);
}

// Puts the body after META_DB, so rooms follow the counters. The default RaumMaxID of 7 comes
// without any room, so a new room must get 8 from the counter and not 1 from counting rooms.
// Passing meta replaces both default entries, which is how a test leaves a counter out.
QByteArray roomFile(const QByteArray& body, const QByteArray& meta = "<LastUsedRoomID>0</LastUsedRoomID>"
                                                                     "<RaumMaxID>7</RaumMaxID>")
{
    return "<schoolroomxbel version=\"1.0\"><META_DB>" + meta + "</META_DB>" + body + "</schoolroomxbel>";
}
} // namespace

// Qt Test finds the test functions through the private slots, so a test declared outside that
// section would compile but not run. fixture() is kept out of it because it is a helper and not a
// test.
class TestMyRoomModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrip_data();
    void roundTrip();
    void writeFile();
    void writeFileFailure();
    void readValidation_data();
    void readValidation();
    void keepsQualifiedAttributeNames_data();
    void keepsQualifiedAttributeNames();
    void keepsAttributesBesideOthersOfTheirLocalName_data();
    void keepsAttributesBesideOthersOfTheirLocalName();
    void writesBackEveryNameItReads_data();
    void writesBackEveryNameItReads();

    void metaValues();
    void createRaum();
    void createRaumOnEmptyStore();
    void missingCounters_data();
    void missingCounters();
    void newTischId();
    void roomLookups();
    void lookupsMissNothing();

    void tables();
    void tableLookupsFollowChanges();
    void createTisch();
    void copyRaum();
    void copyRaumOntoItself();
    void copyRaumMissingRoom();
    void deleteRaum();

private:
    MyRoomModel* fixture();
    // Replaced by init() before each run. Tests borrow it through fixture() and must not keep that
    // pointer beyond their own run.
    std::unique_ptr<MyRoomModel> m_store;
};

void TestMyRoomModel::init()
{
    m_store.reset(new MyRoomModel(nullptr, nullptr, nullptr));
}

// Loads the rooms most tests rely on: room 1 "Raum 101" with tables 1 and 3, room 2 "Physiksaal
// Süd" with tables 1, 2 and 5, and room 4 with neither name nor tables. The gaps in the ids let
// tests ask for a missing room 3 or a missing table 2 in room 1. The returned pointer still
// belongs to m_store.
MyRoomModel* TestMyRoomModel::fixture()
{
    // Ends the process on failure. QVERIFY would not do here: it returns without a value, which
    // this return type forbids, and it would leave only the helper while the test went on.
    if (!tafeltest::readFixture(*m_store, QStringLiteral("raumliste.xmlr")))
        qFatal("room fixture not readable");
    return m_store.get();
}

void TestMyRoomModel::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("utf-8") << "raumliste.xmlr";
    // The declared encoding has to be used for reading and for writing again, otherwise the
    // umlauts would come back as other bytes.
    QTest::newRow("latin-1 declared") << "raumliste_latin1.xmlr";
}

void TestMyRoomModel::roundTrip()
{
    QFETCH(QString, name);
    const QByteArray original = fileBytes(tafeltest::dataFile(name));
    // Two empty arrays would compare equal, so the data must have content before the round trip
    // can prove anything.
    QVERIFY(!original.isEmpty());
    QVERIFY(readBytes(*m_store, original));
    QCOMPARE(written(*m_store), original);
}

void TestMyRoomModel::writeFile()
{
    tafeltest::ProgramFolder folder;
    const QByteArray original = fileBytes(tafeltest::dataFile(QStringLiteral("raumliste_latin1.xmlr")));
    QVERIFY(readBytes(*m_store, original));
    // Checks the decoded name as well as the bytes. Text misread and then written with the same
    // mistake could still give equal bytes.
    QCOMPARE(m_store->getRaumName(QStringLiteral("1")), QStringLiteral("Musiksaal Süd-Gebäude"));
    // The target exists beforehand, so the test also shows that saving replaces old content and
    // does not append to it.
    folder.writeFile(QStringLiteral("raumliste.xmlr"), "old");
    QVERIFY(m_store->writeFile(folder.filePath(QStringLiteral("raumliste.xmlr"))));
    QCOMPARE(folder.readFile(QStringLiteral("raumliste.xmlr")), original);
}

void TestMyRoomModel::writeFileFailure()
{
    tafeltest::ProgramFolder folder;
    fixture();
    // The recorder has to exist before writeFile() is called, since it collects the boxes shown
    // from then on.
    tafeltest::MessageBoxRecorder boxes;
    // Must be registered before the call that logs. It also makes the test fail if no such warning
    // arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("file not written")));
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    QVERIFY(!m_store->writeFile(folder.filePath(QStringLiteral("fehlt/raumliste.xmlr"))));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Dateifehler"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("raumliste.xmlr")));
}

void TestMyRoomModel::readValidation_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Room 9 does not occur in the fixture, so its presence afterwards proves that the new content
    // was taken over.
    const QByteArray body = "<META_DB><RaumMaxID>9</RaumMaxID></META_DB><Raum><RaumID>9</RaumID></Raum>";
    QTest::newRow("version 1.0") << "<schoolroomxbel version=\"1.0\">" + body + "</schoolroomxbel>" << true
                                 << QString() << QString();
    QTest::newRow("no version") << "<schoolroomxbel>" + body + "</schoolroomxbel>" << true << QString()
                                << QString();
    // The version is compared as text: "1.00" is refused although it equals 1.0 as a number. A
    // missing version is accepted, as the row above shows.
    QTest::newRow("version 1.00") << "<schoolroomxbel version=\"1.00\">" + body + "</schoolroomxbel>" << false
                                  << "Fehler"
                                  << "Dies ist keine gültige Raumdatei-Version (1.0)";
    QTest::newRow("version 2.0") << "<schoolroomxbel version=\"2.0\">" + body + "</schoolroomxbel>" << false
                                 << "Fehler"
                                 << "Dies ist keine gültige Raumdatei-Version (1.0)";
    QTest::newRow("other root") << "<schooltimerxbel version=\"1.0\">" + body + "</schooltimerxbel>" << false
                                << "Raumdaten"
                                << "Dies ist keine gültige Raumdatei.";
    QTest::newRow("root in other case")
        << "<SchoolRoomXbel version=\"1.0\">" + body + "</SchoolRoomXbel>" << false << "Raumdaten"
        << "Dies ist keine gültige Raumdatei.";
    QTest::newRow("not well-formed") << QByteArray(
                                            "<schoolroomxbel version=\"1.0\">\n<Raum>\n</schoolroomxbel>")
                                     << false << "Raumdaten"
                                     << "Parse error at line 3, column ";
    QTest::newRow("empty file") << QByteArray() << false << "Raumdaten"
                                << "Parse error at line 1, column ";
}

void TestMyRoomModel::readValidation()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(QString, title);
    QFETCH(QString, text);

    // Loads rooms first, so that a read has something to replace when accepted and something to
    // preserve when refused.
    fixture();
    const QByteArray before = written(*m_store);
    tafeltest::MessageBoxRecorder boxes;
    QCOMPARE(readBytes(*m_store, content), accepted);
    if (accepted) {
        QCOMPARE(boxes.count(), 0);
        // The list holds room 9 alone: reading replaces the rooms of the fixture and does not
        // merge with them.
        QCOMPARE(m_store->getRaumIds(), QStringList{QStringLiteral("9")});
        QVERIFY(m_store->hasRaum(QStringLiteral("9")));
        QVERIFY(!m_store->hasRaum(QStringLiteral("1")));
        return;
    }
    tafeltest::compareReadBox(boxes, title, text);
    // A failed check inside compareReadBox() only leaves that helper, so the test has to ask for
    // the failure and stop by itself.
    if (QTest::currentTestFailed())
        return;
    // A rejected file leaves the rooms held so far, ready to be saved again.
    QCOMPARE(written(*m_store), before);
    QVERIFY(m_store->hasRaum(QStringLiteral("1")));
}

void TestMyRoomModel::keepsQualifiedAttributeNames_data()
{
    tafeltest::addAttributeRows();
}

void TestMyRoomModel::keepsQualifiedAttributeNames()
{
    QFETCH(QByteArray, attributes);
    // The attributes are placed on two elements, the root and the Raum, which matches the 2 passed
    // to compareAttributes() below.
    const QByteArray file = "<schoolroomxbel version=\"1.0\"" + attributes + "><META_DB/><Raum" + attributes +
                            "><RaumID>1</RaumID></Raum></schoolroomxbel>";
    QVERIFY(readBytes(*m_store, file));
    // This local variable hides the written() helper for the rest of the method, which is why the
    // calls here go to tafeltest::writtenBytes() directly.
    const QByteArray written = tafeltest::writtenBytes(*m_store);
    tafeltest::compareAttributes(written, attributes, 2);
    // A second store reads the output and must write the same bytes, so repeated saving does not
    // keep altering the names.
    MyRoomModel again(nullptr, nullptr, nullptr);
    QVERIFY(readBytes(again, written));
    QCOMPARE(tafeltest::writtenBytes(again), written);
}

void TestMyRoomModel::keepsAttributesBesideOthersOfTheirLocalName_data()
{
    tafeltest::addSameLocalNameRows();
}

// A hand-edited file may give an attribute a prefixed twin: each keeps its name and value, and
// the version check meets the plain "version".
void TestMyRoomModel::keepsAttributesBesideOthersOfTheirLocalName()
{
    const QByteArray content =
        "<META_DB><LastUsedRoomID>0</LastUsedRoomID><RaumMaxID>1</RaumMaxID></META_DB><Raum" +
        tafeltest::sameLocalName("folded", "no") + "><RaumID>1</RaumID><Name>R 1</Name><Tisch" +
        tafeltest::sameLocalName("folded", "no") + "><TischID>1</TischID><Sitze>3</Sitze></Tisch></Raum>";
    // Besides the attributes, the ids must still lead to the room and its table. A comparison that
    // fails in here returns from the lambda only.
    tafeltest::roundTripSameLocalNames<MyRoomModel>("schoolroomxbel", content, [](const MyRoomModel& rooms) {
        QCOMPARE(rooms.getRaumIds(), QStringList{QStringLiteral("1")});
        QCOMPARE(rooms.getTischSitze(QStringLiteral("1"), QStringLiteral("1")), 3);
    });
}

void TestMyRoomModel::writesBackEveryNameItReads_data()
{
    tafeltest::addSpelledNameRows();
}

void TestMyRoomModel::writesBackEveryNameItReads()
{
    tafeltest::roundTripSpelledNames<MyRoomModel>("schoolroomxbel", "Raum", "<RaumID>1</RaumID>");
}

void TestMyRoomModel::metaValues()
{
    fixture();
    QCOMPARE(m_store->getLastUsedRoomId(), QStringLiteral("2"));
    // "0" is the stored form of having no last used room: getLastUsedRoomId() turns it into an
    // empty string, while getMetaDBValue() returns the raw "0".
    QVERIFY(m_store->setMetaDBValue(QStringLiteral("LastUsedRoomID"), QStringLiteral("0")));
    QCOMPARE(m_store->getLastUsedRoomId(), QString());
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("LastUsedRoomID")), QStringLiteral("0"));
    // An unknown key is not added.
    QVERIFY(m_store->setMetaDBValue(QStringLiteral("Neu"), QStringLiteral("x")));
    // The call above returned true although nothing was stored, so true tells only that META_DB
    // exists, not that the key does.
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("Neu")), QString());

    // With no META_DB at all, setting a value fails and creates nothing.
    QVERIFY(readBytes(*m_store, "<schoolroomxbel version=\"1.0\"/>"));
    QVERIFY(!m_store->setMetaDBValue(QStringLiteral("LastUsedRoomID"), QStringLiteral("1")));
    QCOMPARE(m_store->getLastUsedRoomId(), QString());
}

void TestMyRoomModel::createRaum()
{
    QVERIFY(readBytes(*m_store, roomFile("")));
    QCOMPARE(m_store->createRaum(), QStringLiteral("8"));
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("RaumMaxID")), QStringLiteral("8"));
    QCOMPARE(m_store->getRaumName(QStringLiteral("8")), QString());
    // A new room comes with its values already present. That matters because setRaumValue() does
    // not add a missing one: the Name set below can be stored only because createRaum() made an
    // empty Name.
    QCOMPARE(m_store->getRaumValue(QStringLiteral("8"), QStringLiteral("MaxTischID")), QStringLiteral("0"));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("8"), QStringLiteral("StandardTischSitze")),
             QStringLiteral("2"));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("8"), QStringLiteral("Stand")), QStringLiteral("0"));
    QCOMPARE(m_store->findRaum(QStringLiteral("8")).attribute(QStringLiteral("folded")),
             QStringLiteral("no"));
    QVERIFY(m_store->setRaumValue(QStringLiteral("8"), QStringLiteral("Name"), QStringLiteral("Raum 1")));
    QCOMPARE(m_store->getRaumId(QStringLiteral("Raum 1")), QStringLiteral("8"));
    QCOMPARE(m_store->createRaum(), QStringLiteral("9"));
    QCOMPARE(m_store->getRaumIds(), (QStringList{QStringLiteral("8"), QStringLiteral("9")}));
    QVERIFY(m_store->setRaumValue(QStringLiteral("9"), QStringLiteral("Name"), QStringLiteral("Raum 2")));
    QCOMPARE(m_store->getRaumName(QStringLiteral("9")), QStringLiteral("Raum 2"));
}

void TestMyRoomModel::createRaumOnEmptyStore()
{
    // Before any read there is no document to add a room to. The empty id is the sign of failure,
    // and the store stays empty.
    QCOMPARE(m_store->createRaum(), QString());
    QVERIFY(m_store->getRaumIds().isEmpty());
    QCOMPARE(written(*m_store), QByteArray());
}

void TestMyRoomModel::missingCounters_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // The next id is one above the larger of the counter and the highest room id. With rooms 1 and
    // 5, a missing or empty counter gives 5 + 1 = 6, a counter of 2 also gives 6, and a counter of
    // 12 gives 13. With neither rooms nor counter the result is 1.
    const QByteArray rooms = "<Raum><RaumID>1</RaumID></Raum><Raum><RaumID>5</RaumID></Raum>";
    QTest::newRow("counter missing") << roomFile(rooms, "<LastUsedRoomID>0</LastUsedRoomID>") << "6";
    QTest::newRow("counter empty") << roomFile(rooms, "<RaumMaxID/>") << "6";
    QTest::newRow("no META_DB") << QByteArray("<schoolroomxbel version=\"1.0\">" + rooms +
                                              "</schoolroomxbel>")
                                << "6";
    QTest::newRow("counter behind the ids") << roomFile(rooms, "<RaumMaxID>2</RaumMaxID>") << "6";
    QTest::newRow("counter ahead") << roomFile(rooms, "<RaumMaxID>12</RaumMaxID>") << "13";
    QTest::newRow("no rooms, no counter") << QByteArray("<schoolroomxbel/>") << "1";
}

void TestMyRoomModel::missingCounters()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QVERIFY(readBytes(*m_store, content));
    const QString id = m_store->createRaum();
    QCOMPARE(id, expected);
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("RaumMaxID")), expected);
    // The second room shows that the counter was stored and is used again, for example 6 and then
    // 7.
    QCOMPARE(m_store->createRaum(), QString::number(expected.toInt() + 1));
    // The counter lives in META_DB before the first room.
    const QDomDocument reread = tafeltest::writtenDocument(*m_store);
    QCOMPARE(reread.documentElement().firstChildElement().tagName(), QStringLiteral("META_DB"));
    // The new id must belong to exactly one room, which would fail if a counter behind the ids
    // were trusted.
    QCOMPARE(m_store->getRaumIds().count(id), 1);
}

void TestMyRoomModel::newTischId()
{
    QVERIFY(
        readBytes(*m_store, roomFile("<Raum><RaumID>1</RaumID><MaxTischID>0</MaxTischID></Raum>"
                                     "<Raum><RaumID>2</RaumID><Name>ohne Zähler</Name>"
                                     "<Tisch><TischID>1</TischID></Tisch><Tisch><TischID>4</TischID></Tisch>"
                                     "</Raum>")));
    // Room 1 counts from its own MaxTischID, 0 + 1 = 1, independent of the tables in room 2.
    QCOMPARE(m_store->newTischId(QStringLiteral("1")), QStringLiteral("1"));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("1"), QStringLiteral("MaxTischID")), QStringLiteral("1"));

    // No counter: made from the highest table id, placed before the tables.
    QCOMPARE(m_store->newTischId(QStringLiteral("2")), QStringLiteral("5"));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("2"), QStringLiteral("MaxTischID")), QStringLiteral("5"));
    const QDomElement raum = m_store->findRaum(QStringLiteral("2"));
    QCOMPARE(raum.firstChildElement(QStringLiteral("Tisch")).previousSiblingElement().tagName(),
             QStringLiteral("MaxTischID"));
    QCOMPARE(m_store->newTischId(QStringLiteral("2")), QStringLiteral("6"));

    // An unknown room gives 1 and stores nothing.
    const QByteArray before = written(*m_store);
    // The result looks like the first id of an empty room, so a caller cannot tell from it that
    // the room is missing.
    QCOMPARE(m_store->newTischId(QStringLiteral("99")), QStringLiteral("1"));
    QCOMPARE(written(*m_store), before);
}

void TestMyRoomModel::roomLookups()
{
    fixture();
    QCOMPARE(m_store->getRaumIds(),
             (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
    QCOMPARE(m_store->getRaumNames(),
             (QStringList{QStringLiteral("Raum 101"), QStringLiteral("Physiksaal Süd"), QString()}));
    QCOMPARE(m_store->getRaumId(QStringLiteral("Physiksaal Süd")), QStringLiteral("2"));
    QCOMPARE(m_store->getRaumId(QStringLiteral("physiksaal süd")), QString());
    // A null name matches room 4, whose name is empty. Room 4 is therefore found and not reported
    // as a miss.
    QCOMPARE(m_store->getRaumId(QString()), QStringLiteral("4"));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("3"), QStringLiteral("Name")), QString());
    QCOMPARE(m_store->getRaumValue(QStringLiteral("1"), QStringLiteral("Fehlt")), QString());
    // Setting fails only where the room itself is missing. For an existing room it returns true
    // even when the value does not exist, as the next check shows.
    QVERIFY(!m_store->setRaumValue(QStringLiteral("3"), QStringLiteral("Name"), QStringLiteral("x")));
    // Ids are compared as text, so "01" is not room 1.
    QVERIFY(!m_store->hasRaum(QStringLiteral("01")));

    // A value the room lacks is not added.
    QVERIFY(m_store->setRaumValue(QStringLiteral("1"), QStringLiteral("Fehlt"), QStringLiteral("x")));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("1"), QStringLiteral("Fehlt")), QString());

    // A room given a new id is found under it at once.
    QVERIFY(m_store->setRaumValue(QStringLiteral("2"), QStringLiteral("RaumID"), QStringLiteral("20")));
    QVERIFY(!m_store->hasRaum(QStringLiteral("2")));
    QCOMPARE(m_store->getRaumName(QStringLiteral("20")), QStringLiteral("Physiksaal Süd"));
}

void TestMyRoomModel::lookupsMissNothing()
{
    // Ids changed and rooms added through the elements the store hands out, after a lookup missed.
    fixture();
    // These misses come first on purpose. A store that remembered them, or kept an index without
    // noticing outside changes, would fail the lookups further down.
    QVERIFY(m_store->findRaum(QStringLiteral("777")).isNull());
    QVERIFY(m_store->findTisch(QStringLiteral("2"), QStringLiteral("9")).isNull());
    // A QDomElement is a handle to the node in the document, not a copy. Editing it changes the
    // store without any setter being called, and the handle stays valid when the id changes.
    QDomElement raum = m_store->findRaum(QStringLiteral("2"));
    // The id sits in the text node below RaumID, so the value is set on the first child and not on
    // the element.
    raum.firstChildElement(QStringLiteral("RaumID")).firstChild().setNodeValue(QStringLiteral("777"));
    QCOMPARE(m_store->getRaumName(QStringLiteral("777")), QStringLiteral("Physiksaal Süd"));
    QVERIFY(m_store->findRaum(QStringLiteral("2")).isNull());

    QDomElement tisch = m_store->getTischElements(QStringLiteral("777")).last();
    tisch.firstChildElement(QStringLiteral("TischID")).firstChild().setNodeValue(QStringLiteral("9"));
    // Comparing QDomElements tests for the same node, so an equal but separate table would not
    // pass.
    QCOMPARE(m_store->findTisch(QStringLiteral("777"), QStringLiteral("9")), tisch);

    // The deep clone has no parent until it is appended. Its id is changed before that, so the
    // document never holds two rooms with id 777.
    QDomElement copy = raum.cloneNode(true).toElement();
    copy.firstChildElement(QStringLiteral("RaumID")).firstChild().setNodeValue(QStringLiteral("778"));
    raum.parentNode().appendChild(copy);
    QCOMPARE(m_store->findRaum(QStringLiteral("778")), copy);
}

void TestMyRoomModel::tables()
{
    fixture();
    QCOMPARE(m_store->getTischIds(QStringLiteral("2")),
             (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}));
    QCOMPARE(m_store->getTischElements(QStringLiteral("2")).size(), 3);
    QCOMPARE(m_store->getTischPos(QStringLiteral("1"), QStringLiteral("3")), QPointF(300.25, 50.5));
    QCOMPARE(m_store->getTischWinkel(QStringLiteral("2"), QStringLiteral("2")), 45.0);
    QCOMPARE(m_store->getTischSitze(QStringLiteral("2"), QStringLiteral("5")), 1);
    QCOMPARE(m_store->getTischSize(), 85.0);

    // Misses give neutral results.
    QCOMPARE(m_store->getTischPos(QStringLiteral("1"), QStringLiteral("2")), QPointF(0, 0));
    QCOMPARE(m_store->getTischSitze(QStringLiteral("9"), QStringLiteral("1")), 0);
    QVERIFY(m_store->getTischIds(QStringLiteral("9")).isEmpty());
    QVERIFY(m_store->getTischList(QStringLiteral("4")).isEmpty());

    const QByteArray before = written(*m_store);
    QVERIFY(!m_store->setTischPos(QStringLiteral("1"), QStringLiteral("2"), QPointF(1, 1)));
    QVERIFY(!m_store->setTischWinkel(QStringLiteral("9"), QStringLiteral("1"), 10));
    QCOMPARE(written(*m_store), before);

    // Positions are stored as text with two decimals: 12.5 becomes "12.50" and 7.125 becomes
    // "7.13". A position read back can therefore differ slightly from the one that was set.
    QVERIFY(m_store->setTischPos(QStringLiteral("1"), QStringLiteral("1"), QPointF(12.5, 7.125)));
    QCOMPARE(m_store->getTischValue(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PosX")),
             QStringLiteral("12.50"));
    QCOMPARE(m_store->getTischValue(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PosY")),
             QStringLiteral("7.13"));
    // The negative angle is stored as given, not turned into 330.
    QVERIFY(m_store->setTischWinkel(QStringLiteral("1"), QStringLiteral("1"), -30));
    QCOMPARE(m_store->getTischValue(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Winkel")),
             QStringLiteral("-30.00"));
    QVERIFY(m_store->setTischSitze(QStringLiteral("1"), QStringLiteral("1"), 3));
    QCOMPARE(m_store->getTischSitze(QStringLiteral("1"), QStringLiteral("1")), 3);

    // Each map holds one table's values by name, in document order. The position set above shows
    // up here, so the list reflects current values.
    const QList<MyRoomModel::TischMap> list = m_store->getTischList(QStringLiteral("1"));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).value(QStringLiteral("PosX")), QStringLiteral("12.50"));
    QCOMPARE(list.at(1).value(QStringLiteral("TischID")), QStringLiteral("3"));
    QCOMPARE(list.at(1).size(), 5);
}

void TestMyRoomModel::tableLookupsFollowChanges()
{
    fixture();
    QVERIFY(m_store->deleteTisch(QStringLiteral("2"), QStringLiteral("2")));
    QVERIFY(m_store->findTisch(QStringLiteral("2"), QStringLiteral("2")).isNull());
    // A second delete returns false, since the table is already gone.
    QVERIFY(!m_store->deleteTisch(QStringLiteral("2"), QStringLiteral("2")));
    QCOMPARE(m_store->getTischIds(QStringLiteral("2")),
             (QStringList{QStringLiteral("1"), QStringLiteral("5")}));

    // Changing TischID renames the table in place: its one seat is then found under 7, and 5 leads
    // nowhere.
    QVERIFY(m_store->setTischValue(QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("TischID"),
                                   QStringLiteral("7")));
    QVERIFY(m_store->findTisch(QStringLiteral("2"), QStringLiteral("5")).isNull());
    QCOMPARE(m_store->getTischSitze(QStringLiteral("2"), QStringLiteral("7")), 1);

    // Of two tables with one id, the first is meant.
    QVERIFY(m_store->createTisch(QStringLiteral("2"), {{QStringLiteral("TischID"), QStringLiteral("1")},
                                                       {QStringLiteral("Sitze"), QStringLiteral("9")}}));
    QCOMPARE(m_store->getTischSitze(QStringLiteral("2"), QStringLiteral("1")), 4);
    QVERIFY(m_store->deleteTisch(QStringLiteral("2"), QStringLiteral("1")));
    QCOMPARE(m_store->getTischSitze(QStringLiteral("2"), QStringLiteral("1")), 9);

    // Tables of one room are not found through another.
    QCOMPARE(m_store->getTischSitze(QStringLiteral("1"), QStringLiteral("7")), 0);
    QCOMPARE(m_store->getTischSitze(QStringLiteral("1"), QStringLiteral("3")), 3);
}

void TestMyRoomModel::createTisch()
{
    fixture();
    // Neither a table without values nor one for a missing room is accepted.
    QVERIFY(!m_store->createTisch(QStringLiteral("1"), {}));
    QVERIFY(!m_store->createTisch(QStringLiteral("9"), {{QStringLiteral("TischID"), QStringLiteral("1")}}));
    // The id has to be fetched first, because createTisch() takes it from the map and does not
    // assign one. Room 4 has no tables, so it is 1.
    const QString id = m_store->newTischId(QStringLiteral("4"));
    QCOMPARE(id, QStringLiteral("1"));
    QVERIFY(m_store->createTisch(QStringLiteral("4"), {{QStringLiteral("TischID"), id},
                                                       {QStringLiteral("Sitze"), QStringLiteral("2")},
                                                       {QStringLiteral("Winkel"), QStringLiteral("0")},
                                                       {QStringLiteral("PosX"), QStringLiteral("1.00")},
                                                       {QStringLiteral("PosY"), QStringLiteral("2.00")}}));
    QCOMPARE(m_store->getTischPos(QStringLiteral("4"), id), QPointF(1, 2));
    QCOMPARE(m_store->findTisch(QStringLiteral("4"), id).attribute(QStringLiteral("folded")),
             QStringLiteral("no"));
}

void TestMyRoomModel::copyRaum()
{
    fixture();
    // Taken before the copy, so that both rooms can be compared with the source as it was.
    const QList<MyRoomModel::TischMap> sourceTables = m_store->getTischList(QStringLiteral("1"));
    QVERIFY(m_store->copyRaum(QStringLiteral("1"), QStringLiteral("2")));

    // The tables of room 1 replace those of room 2: ids 1, 2 and 5 become 1 and 3, nothing is
    // merged.
    QCOMPARE(m_store->getTischIds(QStringLiteral("2")),
             (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    QCOMPARE(m_store->getTischList(QStringLiteral("2")), sourceTables);
    QCOMPARE(m_store->getTischList(QStringLiteral("1")), sourceTables);
    QCOMPARE(m_store->getRaumValue(QStringLiteral("2"), QStringLiteral("MaxTischID")), QStringLiteral("3"));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("2"), QStringLiteral("StandardTischSitze")),
             QStringLiteral("2"));
    // Stand is not taken from room 1, whose own value is checked below. Room 2 also keeps its
    // name.
    QCOMPARE(m_store->getRaumValue(QStringLiteral("2"), QStringLiteral("Stand")), QStringLiteral("20260316"));
    QCOMPARE(m_store->getRaumName(QStringLiteral("2")), QStringLiteral("Physiksaal Süd"));
    QCOMPARE(m_store->getRaumValue(QStringLiteral("1"), QStringLiteral("Stand")), QStringLiteral("20260301"));
    // The next id follows the copied tables, 3 + 1 = 4, so it cannot collide with them.
    QCOMPARE(m_store->newTischId(QStringLiteral("2")), QStringLiteral("4"));
    // The text must appear nowhere in the output. The search uses the bytes of this literal, so it
    // fits the UTF-8 fixture but could miss the word in a Latin-1 file.
    QVERIFY(!written(*m_store).contains("Löschen"));
}

void TestMyRoomModel::copyRaumOntoItself()
{
    fixture();
    const QList<MyRoomModel::TischMap> tables = m_store->getTischList(QStringLiteral("2"));
    // Source and target are the same element here. A copy that cleared the target before reading
    // the source would lose all tables.
    QVERIFY(m_store->copyRaum(QStringLiteral("2"), QStringLiteral("2")));
    QCOMPARE(m_store->getTischList(QStringLiteral("2")), tables);
}

void TestMyRoomModel::copyRaumMissingRoom()
{
    fixture();
    const QByteArray before = written(*m_store);
    // Target and source are each missing once. Both calls must be refused before anything is
    // removed, which the byte comparison confirms.
    QVERIFY(!m_store->copyRaum(QStringLiteral("1"), QStringLiteral("9")));
    QVERIFY(!m_store->copyRaum(QStringLiteral("9"), QStringLiteral("1")));
    QCOMPARE(written(*m_store), before);
}

void TestMyRoomModel::deleteRaum()
{
    fixture();
    QVERIFY(m_store->deleteRaum(QStringLiteral("2")));
    QVERIFY(!m_store->deleteRaum(QStringLiteral("2")));
    QCOMPARE(m_store->getRaumIds(), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    // The tables go with their room, and asking for them gives an empty list and no error.
    QVERIFY(m_store->getTischIds(QStringLiteral("2")).isEmpty());
    const QByteArray bytes = written(*m_store);
    QVERIFY(!bytes.contains("Löschen"));
    QVERIFY(!bytes.contains("Physiksaal"));
    // The trailing space limits the count to Tisch start tags with attributes and skips TischID.
    // The two left are tables 1 and 3 of room 1, as room 4 has none.
    QCOMPARE(bytes.count("<Tisch "), 2);
}

// The class with Q_OBJECT is declared in a source file, so its moc code has to be included below,
// after the declaration. Without it the test would not link.
TAFEL_TEST_MAIN(TestMyRoomModel)
#include "tst_myroommodel.moc"
