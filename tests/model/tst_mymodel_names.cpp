/*
 * Checks how MyModel turns the persons and courses of one data file into sorted entries, display
 * names, maps from name to id and similarity scores. The queries differ in their sort text: entry
 * lists, name lists and table order count a title as part of the surname, while sortPersonIds
 * leaves it out. They also differ on unknown ids, which getPersonEntries keeps with empty names
 * and sortPersonIds drops. Several tests add persons or delete courses, and the expectations of
 * later ones rely on starting from the file's own data again.
 */
#include "support/MainDataFixture.h"
#include "support/WatchedStore.h"

// Entry lists in name order, the lists and maps of display names, the sort key and the name
// similarity.
class TestMyModelNames : public tafeltest::MainDataTest
{
    Q_OBJECT

public:
    TestMyModelNames() : MainDataTest(QStringLiteral("hauptdaten_kurse.xmld")) {}

private slots:
    void entryOrder_data();
    void entryOrder();
    void entries_carryTitleAndMode();
    void getPersonEntries_keepsTheGivenOrder();
    void sortPersonIds_eachPersonOnce();
    void idsCompareAsText();
    void tableOrder_data();
    void tableOrder();
    void displayNameKeepsTheTitle();
    void nameLists_data();
    void nameLists();
    void getPersonNameMap();
    void getPersonsWithoutKurs();
    void getSortKey_data();
    void getSortKey();
    void similarity_data();
    void similarity();
    void queriesLeaveTheStoreUnmodified();
};

using tafeltest::entryIds;

void TestMyModelNames::entryOrder_data()
{
    // Anna Zander 1, Bernd Abel 2, Carla Dr. Meier 3, Dieter Özer 4, Emil Fuchs 5.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("nachnameZuerst");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all, first name first") << "all" << false << QStringList{"1", "2", "3", "4", "5"};
    // The title sorts Carla under D; Özer stands with the O, not after Zander.
    QTest::newRow("all, surname first") << "all" << true << QStringList{"2", "3", "5", "4", "1"};
    QTest::newRow("course, first name first") << "Mathe 7b" << false << QStringList{"1", "2", "4"};
    QTest::newRow("course, surname first") << "Mathe 7b" << true << QStringList{"2", "4", "1"};
    QTest::newRow("other course") << "Englisch 9a" << true << QStringList{"2", "3"};
    QTest::newRow("no such course") << "Kunst" << true << QStringList();
}

// The word "all" selects the query over all persons; other values are passed on as a course name.
// Each entry also has to carry the name order it was requested with.
void TestMyModelNames::entryOrder()
{
    QFETCH(QString, list);
    QFETCH(bool, nachnameZuerst);
    QFETCH(QStringList, expected);
    const QList<PersonEintrag> entries = list == QLatin1String("all")
                                             ? model().getAllPersonEntries(nachnameZuerst)
                                             : model().getPersonEntriesOfKurs(list, nachnameZuerst);
    QCOMPARE(entryIds(entries), expected);
    for (const PersonEintrag& e : entries)
        QCOMPARE(e.nachnameZuerst, nachnameZuerst ? 1 : 0);
}

// The title is held inside nachname, so Carla is "Dr. Meier" here and comes second, after Abel.
void TestMyModelNames::entries_carryTitleAndMode()
{
    const QList<PersonEintrag> entries = model().getPersonEntriesOfKurs(QStringLiteral("Englisch 9a"), true);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(1).nachname, QStringLiteral("Dr. Meier"));
    QCOMPARE(entries.at(1).vorname, QStringLiteral("Carla"));
    QCOMPARE(entries.at(1).id, QStringLiteral("3"));
}

// This query neither sorts nor filters: 42 has no person element, yet it keeps its place in the
// list.
void TestMyModelNames::getPersonEntries_keepsTheGivenOrder()
{
    const QList<PersonEintrag> entries = model().getPersonEntries({"4", "42", "3"}, true);
    QCOMPARE(entryIds(entries), QStringList({"4", "42", "3"}));
    QCOMPARE(entries.at(0).nachname, QStringLiteral("Özer"));
    QCOMPARE(entries.at(1).nachname, QString());
    QCOMPARE(entries.at(1).vorname, QString());
    QCOMPARE(entries.at(2).nachname, QStringLiteral("Dr. Meier"));
    QCOMPARE(entries.at(2).nachnameZuerst, 1);

    // Members without a person element give empty names too, and the list is still sorted.
    model().setMetaKursValue(QStringLiteral("Mathe 7b"), QStringLiteral("ID"), QStringLiteral("42"), false);
    const QList<PersonEintrag> members = model().getPersonEntriesOfKurs(QStringLiteral("Mathe 7b"), true);
    // The call added 42 beside the three members, and its empty name sorts before Abel.
    QCOMPARE(entryIds(members), QStringList({"42", "2", "4", "1"}));
}

// Unlike the entry lists, the result leaves out ids without a person and repeated ids: 3, 42, 1, 3
// becomes 3, 1, with Meier before Zander.
void TestMyModelNames::sortPersonIds_eachPersonOnce()
{
    // The bare surname counts here: Meier after Fuchs.
    QCOMPARE(model().sortPersonIds({"1", "2", "3", "4", "5"}), QStringList({"2", "5", "3", "4", "1"}));
    QCOMPARE(model().sortPersonIds({"3", "42", "1", "3"}), QStringList({"3", "1"}));
    QCOMPARE(model().getPersonsOfKurs(QStringLiteral("Mathe 7b"), true), QStringList({"2", "4", "1"}));
    QVERIFY(model().sortPersonIds({}).isEmpty());
}

// Two more persons named Bernd Abel leave only the id to decide between them and person 2. As
// text, 10 comes before 2 and 2 before 9; a numeric order would give 2, 9, 10.
void TestMyModelNames::idsCompareAsText()
{
    // createPerson counts on from PersonMaxID, so 8 makes the next ids 9 and 10, the step to two
    // digits that this test needs.
    model().setMetaDBValue(QStringLiteral("PersonMaxID"), QStringLiteral("8"));
    QCOMPARE(model().createPerson(QStringLiteral("Abel"), QStringLiteral("Bernd")), QStringLiteral("9"));
    QCOMPARE(model().createPerson(QStringLiteral("Abel"), QStringLiteral("Bernd")), QStringLiteral("10"));
    QCOMPARE(entryIds(model().getAllPersonEntries(true)).mid(0, 3), QStringList({"10", "2", "9"}));
    // By first name Anna stands in front, so the three equal names start at index 1.
    QCOMPARE(entryIds(model().getAllPersonEntries(false)).mid(1, 3), QStringList({"10", "2", "9"}));
    QCOMPARE(model().sortPersonIds({"9", "10", "2"}), QStringList({"10", "2", "9"}));
}

void TestMyModelNames::tableOrder_data()
{
    // Anna Zander 1, Bernd Abel 2, Carla Dr. Meier 3, Dieter Özer 4, Emil Fuchs 5.
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QStringList>("expected");
    // The title counts as in the tables' name cells: Carla under D.
    QTest::newRow("all persons") << "" << QStringList{"2", "3", "5", "4", "1"};
    QTest::newRow("course") << "Mathe 7b" << QStringList{"2", "4", "1"};
    QTest::newRow("other course") << "Englisch 9a" << QStringList{"2", "3"};
    QTest::newRow("no such course") << "Kunst" << QStringList();
}

// The expected order is compared before persons are added. The new ones belong to no course, so
// the order of equal names is checked only in the row without a course.
void TestMyModelNames::tableOrder()
{
    QFETCH(QString, kurs);
    QFETCH(QStringList, expected);
    QCOMPARE(model().getPersonIdsInTableOrder(kurs), expected);
    QCOMPARE(MyModel::tableNameKey(QStringLiteral("Dr. Meier"), QStringLiteral("Carla")),
             QStringLiteral("dr. meier carla"));
    // Persons of the same name keep the order of their ids as text.
    model().setMetaDBValue(QStringLiteral("PersonMaxID"), QStringLiteral("8"));
    model().createPerson(QStringLiteral("Abel"), QStringLiteral("Bernd"));
    model().createPerson(QStringLiteral("Abel"), QStringLiteral("Bernd"));
    if (kurs.isEmpty())
        QCOMPARE(model().getPersonIdsInTableOrder(kurs).mid(0, 3), QStringList({"10", "2", "9"}));
}

// The first name stands in front and the title stays with the surname. An id without a person and
// a null id both give an empty name.
void TestMyModelNames::displayNameKeepsTheTitle()
{
    QCOMPARE(model().getDisplayName(QStringLiteral("3")), QStringLiteral("Carla Dr. Meier"));
    QCOMPARE(model().getDisplayName(QStringLiteral("4")), QStringLiteral("Dieter Özer"));
    QCOMPARE(model().getDisplayName(QStringLiteral("42")), QString());
    QCOMPARE(model().getDisplayName(QString()), QString());
}

// Each call packs three things into one text: the first word selects the method, the last the form
// of the name, and the words between are the course, which may itself contain a blank.
void TestMyModelNames::nameLists_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("course, first name first, sorted by first name")
        << "ofKurs Mathe 7b vorname" << QStringList{"Anna Zander", "Bernd Abel", "Dieter Özer"};
    QTest::newRow("course, surname first, sorted by surname")
        << "ofKurs Englisch 9a nachname" << QStringList{"Abel, Bernd", "Dr. Meier, Carla"};
    // The first name is shown in front, but the surname decides the order: Anna comes last because
    // of Zander, and Carla before Emil because "Dr. Meier" precedes "Fuchs".
    QTest::newRow("all, first name first, sorted by surname")
        << "list all vorname"
        << QStringList{"Bernd Abel", "Carla Dr. Meier", "Emil Fuchs", "Dieter Özer", "Anna Zander"};
    QTest::newRow("all, surname first with separator")
        << "list all nachname"
        << QStringList{"Abel; Bernd", "Dr. Meier; Carla", "Fuchs; Emil", "Özer; Dieter", "Zander; Anna"};
    QTest::newRow("course members only")
        << "list Englisch 9a vorname" << QStringList{"Bernd Abel", "Carla Dr. Meier"};
    QTest::newRow("no such course") << "list Kunst vorname" << QStringList();
}

void TestMyModelNames::nameLists()
{
    QFETCH(QString, call);
    QFETCH(QStringList, names);
    const QStringList parts = call.split(QLatin1Char(' '));
    // "list Englisch 9a vorname" has four parts, so mid(1, 2) takes the middle two and the join
    // restores "Englisch 9a".
    const QString kurs = parts.mid(1, parts.size() - 2).join(QLatin1Char(' '));
    const bool nachnameFirst = parts.last() == QLatin1String("nachname");
    if (parts.first() == QLatin1String("ofKurs")) {
        // Both flags flip together, so the surname-first form is checked in surname order and the
        // other form in first-name order.
        QCOMPARE(model().getPersonNamesOfKurs(kurs, !nachnameFirst, nachnameFirst), names);
    } else {
        // Sorted by surname in both forms; the separator only joins the surname-first form.
        QCOMPARE(model().getPersonNameList(nachnameFirst, true, QStringLiteral("; "),
                                           kurs == QLatin1String("all") ? QString() : kurs),
                 names);
    }
}

// The map leads from display name to id. keys() follows QMap's own key order, so Anna Zander comes
// first here, although the lists sorted by surname end with her.
void TestMyModelNames::getPersonNameMap()
{
    const QMap<QString, QString> first =
        model().getPersonNameMap(false, true, QStringLiteral("; "), QString());
    QCOMPARE(first.keys(),
             QStringList({"Anna Zander", "Bernd Abel", "Carla Dr. Meier", "Dieter Özer", "Emil Fuchs"}));
    QCOMPARE(first.value(QStringLiteral("Carla Dr. Meier")), QStringLiteral("3"));
    const QMap<QString, QString> surname =
        model().getPersonNameMap(true, false, QStringLiteral(", "), QStringLiteral("Englisch 9a"));
    QCOMPARE(surname.keys(), QStringList({"Abel, Bernd", "Dr. Meier, Carla"}));

    // Of two persons with one name the later one's id stays.
    const QString twin = model().createPerson(QStringLiteral("Abel"), QStringLiteral("Bernd"));
    // QMap holds one value per key, so the new id replaces 2 under "Bernd Abel" and the map has
    // one entry fewer than there are persons.
    QCOMPARE(model().getPersonNameMap(false, false, QString(), QString()).value(QStringLiteral("Bernd Abel")),
             twin);
}

// Membership follows the ID values in the course elements: taking 3 out of Englisch 9a, Carla's
// only course, puts her beside Emil. With both courses deleted, all persons are returned.
void TestMyModelNames::getPersonsWithoutKurs()
{
    QCOMPARE(model().getPersonsWithoutKurs(), QStringList({"5"}));
    // Carla's leftover course element for Mathe makes her no member.
    model().deleteMetaKursValue(QStringLiteral("Englisch 9a"), QStringLiteral("ID"), QStringLiteral("3"));
    QCOMPARE(model().getPersonsWithoutKurs(), QStringList({"3", "5"}));
    model().deleteElement(model().findMetaKurs(QStringLiteral("Mathe 7b")));
    model().deleteElement(model().findMetaKurs(QStringLiteral("Englisch 9a")));
    QCOMPARE(model().getPersonsWithoutKurs(), model().getAllPersonIds());
}

// Folding spells ä as ae and ß as ss; without it the text is only put in lower case.
void TestMyModelNames::getSortKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fold");
    QTest::addColumn<QString>("key");
    QTest::newRow("lower case, umlauts kept")
        << "Ärger Öztürk Übel Straße" << false << "ärger öztürk übel straße";
    QTest::newRow("umlauts folded") << "Ärger Öztürk Übel Straße" << true << "aerger oeztuerk uebel strasse";
    QTest::newRow("plain text") << "Abel Bernd" << true << "abel bernd";
    QTest::newRow("empty") << "" << true << "";
}

void TestMyModelNames::getSortKey()
{
    QFETCH(QString, text);
    QFETCH(bool, fold);
    QFETCH(QString, key);
    QCOMPARE(MyModel::getSortKey(text, fold), key);
}

// The numbers fit a count of two-character grams, with a blank added at either end of the text,
// divided by the smaller gram count. Meier and Maier share 4 of 6 grams, blank-m, ie, er and
// r-blank, which gives 66.67.
void TestMyModelNames::similarity_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("score"); // to two decimals
    QTest::addColumn<int>("whole");
    QTest::addColumn<bool>("similar"); // at the threshold 80
    QTest::newRow("Meier against Maier") << "Meier"
                                         << "Maier" << 66.67 << 66 << false;
    QTest::newRow("Schmidt against Schmitt") << "Schmidt"
                                             << "Schmitt" << 75.0 << 75 << false;
    QTest::newRow("other capitals") << "Meier"
                                    << "MEIER" << 100.0 << 100 << true;
    // The blank between the names works like those at the ends, so all 11 grams of one text are
    // found in the other.
    QTest::newRow("names swapped") << "Lena Meyer"
                                   << "Meyer Lena" << 100.0 << 100 << true;
    QTest::newRow("Jan against Jana") << "Jan"
                                      << "Jana" << 75.0 << 75 << false;
    // Four of the five grams of Anna occur in Annas, which is exactly 80; a score has to exceed
    // the threshold, not just reach it.
    QTest::newRow("exactly 80 is not similar") << "Anna"
                                               << "Annas" << 80.0 << 80 << false;
    // All 5 grams of "aaaa", three of them "aa", are found in "aa", which has only 3 grams itself:
    // 5 / 3 gives 166.67.
    QTest::newRow("repeated grams exceed 100") << "aaaa"
                                               << "aa" << 166.67 << 166 << true;
    QTest::newRow("empty text") << ""
                                << "Meier" << 0.0 << 0 << false;
    QTest::newRow("empty other text") << "Meier"
                                      << "" << 0.0 << 0 << false;
}

void TestMyModelNames::similarity()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, score);
    QFETCH(int, whole);
    QFETCH(bool, similar);
    const Qt::CaseSensitivity ci = Qt::CaseInsensitive;
    QCOMPARE(MyModel::getSimilarity(a, b, 2, ci), whole);
    QCOMPARE(MyModel::isSimilar(a, b, 80.0, 2, ci), similar);
    // The score lies within half a hundredth of the checked number.
    if (score > 0) {
        // getSimilarity cuts 66.67 to 66, but isSimilar compares the full score, so a threshold
        // just below and one just above pin down the decimals. Scores of 0 are left out of this
        // check.
        QVERIFY(MyModel::isSimilar(a, b, score - 0.005, 2, ci));
        QVERIFY(!MyModel::isSimilar(a, b, score + 0.005, 2, ci));
    }
}

void TestMyModelNames::queriesLeaveTheStoreUnmodified()
{
    // The queries are const, but the document is shared through handles and a mark would
    // rewrite the preference file: both are watched.
    tafeltest::WatchedStore store(QStringLiteral("hauptdaten_kurse.xmld"));
    QVERIFY(store.isRead());
    // The watch starts after the data is read and before the first query. The results below are
    // discarded because only side effects on the store matter here.
    store.watch();
    store.model().getAllPersonEntries(true);
    store.model().getPersonEntriesOfKurs(QStringLiteral("Mathe 7b"), true);
    store.model().sortPersonIds({"1", "2"});
    store.model().getPersonNameList(false, false, QStringLiteral(", "), QString());
    store.model().getPersonNameMap(true, false, QStringLiteral(", "), QString());
    store.model().getPersonNamesOfKurs(QStringLiteral("Mathe 7b"), true, true);
    store.model().getPersonsWithoutKurs();
    store.model().getPersonIdsInTableOrder(QStringLiteral("Mathe 7b"));
    store.model().getDisplayName(QStringLiteral("1"));
    store.verifyUntouched();
}

TAFEL_TEST_MAIN(TestMyModelNames)
#include "tst_mymodel_names.moc"
