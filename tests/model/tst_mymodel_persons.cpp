/*
 * Runs the person queries and edits of MyModel against the sample data that the fixture loads, and
 * compares the results with fixed ids and texts. QtTest calls each private slot as a test; where a
 * slot of the same name ending in _data exists, it fills a table first and the test runs once per
 * row. Some tests delete an id, add persons or rename one, while several expect the first new
 * person to get id 6, so each test needs a model that no other test has changed. The last test
 * uses a store of its own to show that queries change nothing.
 */
#include "support/MainDataFixture.h"
#include "support/WatchedStore.h"

// Persons: lookups by name, the name fields, lists of persons, creating persons and the display
// and stored forms of the surname.
class TestMyModelPersons : public tafeltest::MainDataTest
{
    Q_OBJECT

public:
    // The tables below rest on this data file: it holds persons 1 to 5, of whom 3 has the title
    // "Dr." and 2 has a Kurs element. The id 42 belongs to nobody and serves as the unknown
    // person.
    TestMyModelPersons() : MainDataTest(QStringLiteral("hauptdaten_kurse.xmld")) {}

private slots:
    void getPersonIdByName_data();
    void getPersonIdByName();
    void nameFields_data();
    void nameFields();
    void isMaennlich_data();
    void isMaennlich();
    void getPersonValues();
    void personLists_skipPersonsWithoutId();
    void getChildTextsByAttribute();
    void createPerson_findableByIdAndName();
    void createPerson_passesOverIdsInUse();
    void createPerson_withoutDocument();
    void nachnameFromDisplay_data();
    void nachnameFromDisplay();
    void setPersonNames_storesTheBareSurname();
    void queriesLeaveTheStoreUnmodified();
};

// The lookup compares the whole display name, first name, blank and surname, exactly and with
// regard to case. No match gives the text "-1", not an empty string, so a caller must test for
// that.
void TestMyModelPersons::getPersonIdByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("first person") << "Anna Zander"
                                  << "1";
    QTest::newRow("display name holds no title") << "Carla Meier"
                                                 << "3";
    // The title is kept apart from the surname in Namenstitel. getNachname() puts it in front, but
    // the name that the lookup compares does not hold it.
    QTest::newRow("title is not in the display name") << "Carla Dr. Meier"
                                                      << "-1";
    QTest::newRow("case counts") << "anna zander"
                                 << "-1";
    QTest::newRow("no such name") << "Zora Ziegler"
                                  << "-1";
    QTest::newRow("empty name") << ""
                                << "-1";
}

void TestMyModelPersons::getPersonIdByName()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QCOMPARE(model().getPersonIdByName(name), id);
}

// For person 3 the name is "Carla Meier" but the surname reads "Dr. Meier", so joining first name
// and surname does not give the display name of a person with a title.
void TestMyModelPersons::nameFields_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("nachname");
    QTest::addColumn<QString>("bildname");
    QTest::newRow("without title") << "1"
                                   << "Anna Zander"
                                   << "Anna"
                                   << "Zander"
                                   << "anna.png";
    QTest::newRow("title before the surname") << "3"
                                              << "Carla Meier"
                                              << "Carla"
                                              << "Dr. Meier"
                                              << "";
    // An unknown id gives empty texts, not "-1". An empty picture name therefore does not tell
    // whether the person exists: person 3 has none either.
    QTest::newRow("unknown person") << "42"
                                    << ""
                                    << ""
                                    << ""
                                    << "";
}

void TestMyModelPersons::nameFields()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, nachname);
    QFETCH(QString, bildname);
    QCOMPARE(model().getName(id), name);
    QCOMPARE(model().getVorname(id), vorname);
    QCOMPARE(model().getNachname(id), nachname);
    QCOMPARE(model().getBildname(id), bildname);
}

// Only the single letter counts, in either case. False is also the answer for longer text and for
// an unknown person, so it must not be read as "female".
void TestMyModelPersons::isMaennlich_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("male");
    QTest::newRow("m") << "4" << true;
    QTest::newRow("M") << "2" << true;
    QTest::newRow("w") << "1" << false;
    QTest::newRow("longer text") << "5" << false;
    QTest::newRow("unknown person") << "42" << false;
}

void TestMyModelPersons::isMaennlich()
{
    QFETCH(QString, id);
    QFETCH(bool, male);
    QCOMPARE(model().isMaennlich(id), male);
}

void TestMyModelPersons::getPersonValues()
{
    // Vorname is asked for twice and appears once, as the result is a hash. Telefon gets no entry
    // at all instead of an empty one, so a caller sees from the absent key that there is no value.
    const QHash<QString, QString> values = model().getPersonValues(
        QStringLiteral("3"), {QStringLiteral("Vorname"), QStringLiteral("Telefon"), QStringLiteral("Vorname"),
                              QStringLiteral("Namenstitel")});
    const QHash<QString, QString> expected{{QStringLiteral("Vorname"), QStringLiteral("Carla")},
                                           {QStringLiteral("Namenstitel"), QStringLiteral("Dr.")}};
    QCOMPARE(values, expected);
    QVERIFY(model().getPersonValues(QStringLiteral("42"), {QStringLiteral("Vorname")}).isEmpty());
}

void TestMyModelPersons::personLists_skipPersonsWithoutId()
{
    QCOMPARE(model().getAllPersonIds(), QStringList({"1", "2", "3", "4", "5"}));
    // Emil loses his id: his name still matches first, so the lookup by name gives no id.
    model().deleteElement(model().findPerson(QStringLiteral("5")).firstChildElement(QStringLiteral("ID")));
    QCOMPARE(model().getAllPersonIds(), QStringList({"1", "2", "3", "4"}));
    QCOMPARE(model().getPersonElements().size(), 5);
    QCOMPARE(model().getPersonElements().last().firstChildElement(QStringLiteral("Name")).text(),
             QStringLiteral("Emil Fuchs"));
    // The freed id 5 is not handed out again. The twin has the same name and a valid id but stands
    // behind the first Emil, and the lookup by name does not go on to him.
    const QString twin = model().createPerson(QStringLiteral("Fuchs"), QStringLiteral("Emil"));
    QCOMPARE(twin, QStringLiteral("6"));
    QCOMPARE(model().getPersonIdByName(QStringLiteral("Emil Fuchs")), QStringLiteral("-1"));
}

void TestMyModelPersons::getChildTextsByAttribute()
{
    // The result maps the Raum attribute of each PosX child to its text: person 2 has 12.50 for
    // Raum 1 and 100.00 for Raum 2.
    QDomElement kurs = model().findPerson(QStringLiteral("2")).firstChildElement(QStringLiteral("Kurs"));
    const QHash<QString, QString> expected{{QStringLiteral("1"), QStringLiteral("12.50")},
                                           {QStringLiteral("2"), QStringLiteral("100.00")}};
    QCOMPARE(MyModel::getChildTextsByAttribute(&kurs, QStringLiteral("PosX"), QStringLiteral("Raum")),
             expected);

    // A later child of the same attribute value wins; an empty or missing attribute counts not.
    QDomDocument document;
    // Of the five children only the first and the last count: "x" is set to 1 and then replaced by
    // 5. The w element has a usable attribute but the wrong tag.
    document.setContent(QStringLiteral("<p><v a=\"x\">1</v><v a=\"\">2</v><v>3</v><w a=\"y\">4</w>"
                                       "<v a=\"x\">5</v></p>"));
    QDomElement parent = document.documentElement();
    QCOMPARE(MyModel::getChildTextsByAttribute(&parent, QStringLiteral("v"), QStringLiteral("a")),
             (QHash<QString, QString>{{QStringLiteral("x"), QStringLiteral("5")}}));
    // A null parent is allowed and gives an empty hash, so a caller need not check for it.
    QVERIFY(MyModel::getChildTextsByAttribute(nullptr, QStringLiteral("v"), QStringLiteral("a")).isEmpty());
}

void TestMyModelPersons::createPerson_findableByIdAndName()
{
    // The person index is built before the persons are added.
    QVERIFY(!model().findPerson(QStringLiteral("1")).isNull());
    const QString first = model().createPerson(QStringLiteral("Gans"), QStringLiteral("Frieda"));
    // Empty names are accepted. The display name is first name, blank, surname, so two empty parts
    // give a single blank, and the lookup below finds the person by it.
    const QString second = model().createPerson(QString(), QString());
    QCOMPARE(first, QStringLiteral("6"));
    QCOMPARE(second, QStringLiteral("7"));
    QVERIFY(model().isModified());
    // The counter holds the last id handed out, not the next one: after 6 and 7 it reads 7.
    QCOMPARE(model().getMetaDBValue(QStringLiteral("PersonMaxID")), QStringLiteral("7"));

    const QDomElement person = model().findPerson(first);
    // The order of the child elements is checked too, so a change in the order in which
    // createPerson() appends them fails here.
    QCOMPARE(tafeltest::childTags(person), QStringList({"Nachname", "Vorname", "Name", "ID"}));
    QCOMPARE(model().getName(first), QStringLiteral("Frieda Gans"));
    QCOMPARE(model().getNachname(first), QStringLiteral("Gans"));
    QCOMPARE(model().getPersonIdByName(QStringLiteral("Frieda Gans")), first);
    QCOMPARE(model().getName(second), QStringLiteral(" "));
    QCOMPARE(model().getPersonIdByName(QStringLiteral(" ")), second);
    QCOMPARE(person.parentNode(), model().findPerson(QStringLiteral("1")).parentNode());
    QCOMPARE(model().getAllPersonIds().last(), second);
}

void TestMyModelPersons::createPerson_passesOverIdsInUse()
{
    // A counter behind the file's ids must not hand out an id that a person holds.
    model().setMetaDBValue(QStringLiteral("PersonMaxID"), QStringLiteral("2"));
    // The counter says 2, but 3, 4 and 5 are held, so the first free id is 6. The counter must
    // catch up to 6 as well, not merely go up to 3.
    const QString id = model().createPerson(QStringLiteral("Gans"), QStringLiteral("Frieda"));
    QCOMPARE(id, QStringLiteral("6"));
    QCOMPARE(model().getMetaDBValue(QStringLiteral("PersonMaxID")), QStringLiteral("6"));
    // Person 3 would be the first to clash if the counter were simply raised by one.
    QCOMPARE(model().getName(QStringLiteral("3")), QStringLiteral("Carla Meier"));
    QCOMPARE(model().getName(id), QStringLiteral("Frieda Gans"));
}

void TestMyModelPersons::createPerson_withoutDocument()
{
    // A fixture made without a file name has no document. An empty id, unlike the "-1" of the
    // lookup, tells the caller that no person was created.
    tafeltest::MainDataFixture empty;
    QCOMPARE(empty.model().createPerson(QStringLiteral("Gans"), QStringLiteral("Frieda")), QString());
    QVERIFY(empty.model().isModified());
}

// The title is cut off only if the person has one and the text starts with it and a blank. For
// person 3, "Dr. Schulze" loses "Dr. " and leaves "Schulze"; "Dr.Schulze" lacks the blank and
// stays whole. Persons 1 and 42 have no title to compare with, so their text comes back as it was.
void TestMyModelPersons::nachnameFromDisplay_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("displayed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("display text loses the title") << "3"
                                                  << "Dr. Schulze"
                                                  << "Schulze";
    QTest::newRow("title removed by the teacher") << "3"
                                                  << "Schulze"
                                                  << "Schulze";
    QTest::newRow("title without blank is a surname") << "3"
                                                      << "Dr.Schulze"
                                                      << "Dr.Schulze";
    QTest::newRow("person without title") << "1"
                                          << "Dr. Zander"
                                          << "Dr. Zander";
    QTest::newRow("unknown person") << "42"
                                    << "Dr. Zander"
                                    << "Dr. Zander";
}

void TestMyModelPersons::nachnameFromDisplay()
{
    QFETCH(QString, id);
    QFETCH(QString, displayed);
    QFETCH(QString, stored);
    QCOMPARE(model().nachnameFromDisplay(id, displayed), stored);
}

void TestMyModelPersons::setPersonNames_storesTheBareSurname()
{
    // An edit of the displayed surname "Dr. Meier" to "Dr. Schulze".
    const QString id = QStringLiteral("3");
    // The displayed text must pass through nachnameFromDisplay() first. Stored as typed, the title
    // would be part of the surname and getNachname() would show it twice.
    QVERIFY(model().setPersonNames(id, QStringLiteral("Carla"),
                                   model().nachnameFromDisplay(id, QStringLiteral("Dr. Schulze"))));
    QCOMPARE(model().getPersonValue(id, QStringLiteral("Nachname")), QStringLiteral("Schulze"));
    QCOMPARE(model().getNachname(id), QStringLiteral("Dr. Schulze"));
    // The display name is built anew from the bare surname, and the lookup by name follows it at
    // once.
    QCOMPARE(model().getName(id), QStringLiteral("Carla Schulze"));
    QCOMPARE(model().getPersonIdByName(QStringLiteral("Carla Schulze")), id);
    // An empty title adds no leading blank.
    QCOMPARE(MyModel::nachnameMitTitel(QString(), QStringLiteral("Abel")), QStringLiteral("Abel"));
    QVERIFY(!model().setPersonNames(QStringLiteral("42"), QStringLiteral("A"), QStringLiteral("B")));
}

void TestMyModelPersons::queriesLeaveTheStoreUnmodified()
{
    // The queries are const, but the document is shared through handles and a mark would
    // rewrite the preference file: both are watched.
    tafeltest::WatchedStore store(QStringLiteral("hauptdaten_kurse.xmld"));
    QVERIFY(store.isRead());
    // Watching starts after the file is read and before the first query, so that verifyUntouched()
    // judges the queries alone.
    store.watch();
    store.model().getPersonIdByName(QStringLiteral("Anna Zander"));
    store.model().getNachname(QStringLiteral("3"));
    store.model().getPersonValues(QStringLiteral("3"), {QStringLiteral("Vorname")});
    store.model().getAllPersonIds();
    store.model().nachnameFromDisplay(QStringLiteral("3"), QStringLiteral("Dr. Meier"));
    store.verifyUntouched();
}

// The class has Q_OBJECT but is declared in a .cpp file, so the moc output must be included below
// it; without that the meta object would be missing when linking.
TAFEL_TEST_MAIN(TestMyModelPersons)
#include "tst_mymodel_persons.moc"
