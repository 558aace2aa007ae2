/*
 * Tests the course side of MyModel: the course elements with their titles, icons, room ids and
 * member ids, the course elements inside the persons, and the attendance query. Most tests work on
 * model(), filled from the fixture file named in the constructor; a few build a small document of
 * their own. Each test relies on freshly loaded data, since one renames both courses and the next
 * expects the old titles again. Membership is kept in the course's id list, while seats, notes and
 * status are kept in the person, so writing one side does not in general change the other; the
 * exception is a seat's x coordinate, which also registers its room in the course.
 */
#include "support/MainDataFixture.h"

// Courses, their keys and member lists, the persons' course elements and the absence check.
class TestMyModelKurse : public tafeltest::MainDataTest
{
    Q_OBJECT

public:
    // The expected values rest on this file: Mathe 7b has the members 1, 2 and 4 and the rooms "",
    // 1 and 2; Englisch 9a has the members 2 and 3; person 5 belongs to no course.
    TestMyModelKurse() : MainDataTest(QStringLiteral("hauptdaten_kurse.xmld")) {}

private slots:
    void readCourseValues();
    void findMetaKurs_firstOfItsTitleAfterRenames();
    void getKurse_byCharacterCodes();
    void createMetaKurs_layout();
    void setMetaKursValue_repeatableKeysOnce();
    void setMetaKursValue_singleValuedKeys();
    void deleteMetaKursValue();
    void personKursValues();
    void setPersonKursValue_makesTheCourseElement();
    void setPersonKursValue_registersRoomsByPosX();
    void writers_onMissingCourseOrPerson();
    void membership();
    void getPersonIdByNameInKurs_data();
    void getPersonIdByNameInKurs();
    void isAnwesend_data();
    void isAnwesend();
};

namespace {
// Titles are compared exactly, case included, so these must match the fixture letter for letter.
const QString Mathe = QStringLiteral("Mathe 7b");
const QString Englisch = QStringLiteral("Englisch 9a");
} // namespace

// A missing course or value reads as a null element, an empty string or an empty list, without an
// error. An attribute name and value narrow the search to the element that carries them: Art "alt"
// finds "ja", Art "neu" finds nothing.
void TestMyModelKurse::readCourseValues()
{
    QCOMPARE(model().findMetaKurs(Englisch).firstChildElement(QStringLiteral("Icon")).text(),
             QStringLiteral("englisch.png"));
    QVERIFY(model().findMetaKurs(QStringLiteral("mathe 7b")).isNull());
    QCOMPARE(model().getMetaKursValue(Mathe, QStringLiteral("Icon")), QStringLiteral("mathe.png"));
    // Empty does not mean absent here: the course does have room ids, and one of them is the empty
    // string, as the list below shows.
    QCOMPARE(model().getMetaKursValue(Mathe, QStringLiteral("RaumID")), QString());
    QCOMPARE(model().getMetaKursValue(Mathe, QStringLiteral("FehlstundenAutomatisch"), QStringLiteral("Art"),
                                      QStringLiteral("alt")),
             QStringLiteral("ja"));
    QCOMPARE(model().getMetaKursValue(Mathe, QStringLiteral("FehlstundenAutomatisch"), QStringLiteral("Art"),
                                      QStringLiteral("neu")),
             QString());
    QCOMPARE(model().getMetaKursValue(QStringLiteral("Kunst"), QStringLiteral("Icon")), QString());
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1", "2"}));
    QVERIFY(model().getRaumIdsOfKurs(QStringLiteral("Kunst")).isEmpty());
    // Reading must leave the flag for unsaved changes alone.
    QVERIFY(!model().isModified());
}

void TestMyModelKurse::findMetaKurs_firstOfItsTitleAfterRenames()
{
    // Looked up once, a course is found again at once; a rename still moves the title.
    const QDomElement mathe = model().findMetaKurs(Mathe);
    const QDomElement englisch = model().findMetaKurs(Englisch);
    QVERIFY(!englisch.isNull());
    QCOMPARE(model().findMetaKurs(Englisch), englisch);
    QVERIFY(model().renameKurs(Englisch, QStringLiteral("Kunst")));
    // The old title was looked up just before the rename, so a remembered result that is not
    // dropped would show here.
    QVERIFY(model().findMetaKurs(Englisch).isNull());
    QCOMPARE(model().findMetaKurs(QStringLiteral("Kunst")), englisch);
    // A second course of one title: the first in the file stays the one found.
    QVERIFY(model().createMetaKurs(QStringLiteral("Kunst")));
    QCOMPARE(model().findMetaKurs(QStringLiteral("Kunst")), englisch);
    // Mathe stands before Englisch in the file.
    QVERIFY(model().renameKurs(Mathe, QStringLiteral("Kunst")));
    // Three courses now share the title. Mathe was renamed last but wins, because the order in the
    // document decides and not the order of the renames.
    QCOMPARE(model().findMetaKurs(QStringLiteral("Kunst")), mathe);
    QVERIFY(model().findMetaKurs(Mathe).isNull());
}

// The titles come back sorted by code and not by the rules of a language: the file has Mathe
// before Englisch, the list has them the other way round. The empty title comes first, then M
// (77), d (100) and Ä (196), so capitals stand before small letters and umlauts after both.
void TestMyModelKurse::getKurse_byCharacterCodes()
{
    QCOMPARE(model().getKurse(), QStringList({"Englisch 9a", "Mathe 7b"}));
    tafeltest::MainDataFixture data;
    // A bare root element is enough to add courses to, and it keeps the fixture's own titles out
    // of the list.
    QVERIFY(tafeltest::readBytes(data.model(), "<schoolxbel version=\"1.0\"/>"));
    for (const char* titel : {"deutsch", "Mathe", "Ätzen", ""})
        QVERIFY(data.model().createMetaKurs(QString::fromUtf8(titel)));
    QCOMPARE(data.model().getKurse(), QStringList({"", "Mathe", "deutsch", "Ätzen"}));
}

// A new course gets its three children in a fixed order and no ID, so it starts without members.
// Its RaumID is empty, which is why the room list has one empty entry instead of none.
void TestMyModelKurse::createMetaKurs_layout()
{
    QVERIFY(model().createMetaKurs(QStringLiteral("Kunst")));
    QVERIFY(model().isModified());
    const QDomElement kurs = model().findMetaKurs(QStringLiteral("Kunst"));
    QCOMPARE(tafeltest::childTags(kurs), QStringList({"Kurstitel", "Icon", "RaumID"}));
    QCOMPARE(model().getRaumIdsOfKurs(QStringLiteral("Kunst")), QStringList({""}));
    // The new element stands directly after a person and not next to another course.
    QCOMPARE(kurs.previousSiblingElement().tagName(), QStringLiteral("Person"));

    // Nothing has been read into this model, so there is no main data to add a course to and the
    // call reports false.
    tafeltest::MainDataFixture empty;
    QVERIFY(!empty.model().createMetaKurs(QStringLiteral("Kunst")));
}

// ID and RaumID may occur several times in a course, but each value only once. Writing one appends
// an element even when the last argument is false, and writing a value that is already there
// changes nothing and still returns true.
void TestMyModelKurse::setMetaKursValue_repeatableKeysOnce()
{
    QVERIFY(model().setMetaKursValue(Englisch, QStringLiteral("ID"), QStringLiteral("5"), false));
    QVERIFY(model().setMetaKursValue(Englisch, QStringLiteral("ID"), QStringLiteral("5"), false));
    // Id 2 is a member from the file, so even with true as the last argument no second entry
    // appears.
    QVERIFY(model().setMetaKursValue(Englisch, QStringLiteral("ID"), QStringLiteral("2"), true));
    QCOMPARE(model().getPersonsOfKurs(Englisch, false), QStringList({"2", "3", "5"}));
    QVERIFY(model().setMetaKursValue(Englisch, QStringLiteral("RaumID"), QStringLiteral("1"), false));
    QVERIFY(model().setMetaKursValue(Englisch, QStringLiteral("RaumID"), QStringLiteral("4"), false));
    // The expected list is in ascending order, with room 3 from the file between the two rooms
    // added here.
    QCOMPARE(model().getRaumIdsOfKurs(Englisch), QStringList({"", "1", "3", "4"}));
    QCOMPARE(tafeltest::childTags(model().findMetaKurs(Englisch)).last(), QStringLiteral("RaumID"));
    QVERIFY(model().isModified());
}

// For a key that occurs once, the last argument decides what happens when the element is missing:
// false leaves the course as it is, true appends the element at the end. An element that exists is
// replaced in either case.
void TestMyModelKurse::setMetaKursValue_singleValuedKeys()
{
    const QString key = QStringLiteral("FehlstundenAutomatisch");
    // The call returns true although it writes nothing, so the result alone does not tell that the
    // value was stored.
    QVERIFY(model().setMetaKursValue(Englisch, key, QStringLiteral("ja"), false));
    QVERIFY(!tafeltest::childTags(model().findMetaKurs(Englisch)).contains(key));
    QVERIFY(model().setMetaKursValue(Englisch, key, QStringLiteral("ja"), true));
    QCOMPARE(tafeltest::childTags(model().findMetaKurs(Englisch)).last(), key);

    // Replaced in its place, without the old attribute.
    const QStringList before = tafeltest::childTags(model().findMetaKurs(Mathe));
    QVERIFY(model().setMetaKursValue(Mathe, key, QStringLiteral("nein"), false));
    QVERIFY(model().setMetaKursValue(Mathe, QStringLiteral("Icon"), QStringLiteral("neu.png"), false));
    const QDomElement kurs = model().findMetaKurs(Mathe);
    QCOMPARE(tafeltest::childTags(kurs), before);
    QCOMPARE(kurs.firstChildElement(key).text(), QStringLiteral("nein"));
    // The fixture's element carries Art "alt". A write without an attribute still finds it by its
    // key and leaves the new element without any.
    QVERIFY(!kurs.firstChildElement(key).hasAttributes());
    QCOMPARE(model().getMetaKursValue(Mathe, QStringLiteral("Icon")), QStringLiteral("neu.png"));
}

// Member and room ids can be deleted one by one. For Icon the call is refused with a message box
// and the value stays. A value that the course does not hold and a course that does not exist both
// give false.
void TestMyModelKurse::deleteMetaKursValue()
{
    {
        // The inner block limits the recorder to the refused call.
        tafeltest::MessageBoxRecorder boxes;
        QVERIFY(!model().deleteMetaKursValue(Mathe, QStringLiteral("Icon"), QStringLiteral("mathe.png")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Das Programm will gerade ein Meta-Kurselement löschen, das "
                                "nicht gelöscht werden sollte."));
    }
    QCOMPARE(model().getMetaKursValue(Mathe, QStringLiteral("Icon")), QStringLiteral("mathe.png"));
    // The flag is set even though the refused call deleted nothing.
    QVERIFY(model().isModified());

    QVERIFY(!model().deleteMetaKursValue(Mathe, QStringLiteral("ID"), QStringLiteral("3")));
    QVERIFY(!model().deleteMetaKursValue(QStringLiteral("Kunst"), QStringLiteral("ID"), QStringLiteral("1")));
    QVERIFY(model().deleteMetaKursValue(Mathe, QStringLiteral("ID"), QStringLiteral("2")));
    // The remaining ids keep their order: 1, 2, 4 becomes 1, 4.
    QCOMPARE(model().getPersonsOfKurs(Mathe, false), QStringList({"1", "4"}));
    QVERIFY(model().deleteMetaKursValue(Mathe, QStringLiteral("RaumID"), QStringLiteral("2")));
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1"}));
}

// Reads a course element inside a person. The same key can occur once without an attribute and
// again for single rooms: PosX is 12.50 on its own and 100.00 for room 2.
void TestMyModelKurse::personKursValues()
{
    QCOMPARE(model()
                 .findPersonKurs(QStringLiteral("2"), Englisch)
                 .firstChildElement(QStringLiteral("Status"))
                 .text(),
             QStringLiteral("inaktiv"));
    QVERIFY(model().findPersonKurs(QStringLiteral("5"), Mathe).isNull());
    QVERIFY(model().findPersonKurs(QStringLiteral("42"), Mathe).isNull());
    QCOMPARE(model().getPersonKursValue(QStringLiteral("2"), Mathe, QStringLiteral("PosX")),
             QStringLiteral("12.50"));
    QCOMPARE(model().getPersonKursValue(QStringLiteral("2"), Mathe, QStringLiteral("PosX"),
                                        QStringLiteral("Raum"), QStringLiteral("2")),
             QStringLiteral("100.00"));
    // A room without an entry gives an empty string; the plain 12.50 does not step in for it.
    QCOMPARE(model().getPersonKursValue(QStringLiteral("2"), Mathe, QStringLiteral("PosX"),
                                        QStringLiteral("Raum"), QStringLiteral("3")),
             QString());
    QVERIFY(model().isPersonKursAktiv(QStringLiteral("2"), Mathe));
    QVERIFY(!model().isPersonKursAktiv(QStringLiteral("2"), Englisch));
    // Without a course element there is no status to read, and that counts as not active.
    QVERIFY(!model().isPersonKursAktiv(QStringLiteral("5"), Mathe));
    QVERIFY(!model().isModified());
}

void TestMyModelKurse::setPersonKursValue_makesTheCourseElement()
{
    // Emil is enrolled but has no course element yet.
    model().setMetaKursValue(Mathe, QStringLiteral("ID"), QStringLiteral("5"), false);
    // The first write creates the person's course element with title and status "aktiv" and then
    // adds the value itself, so a caller need not create the element beforehand.
    QVERIFY(
        model().setPersonKursValue(QStringLiteral("5"), Mathe, QStringLiteral("Notiz"), QStringLiteral("x")));
    QDomElement kurs = model().findPersonKurs(QStringLiteral("5"), Mathe);
    QCOMPARE(tafeltest::childTags(kurs), QStringList({"Kurstitel", "Status", "Notiz"}));
    QCOMPARE(kurs.firstChildElement(QStringLiteral("Status")).text(), QStringLiteral("aktiv"));

    // Replaced in place; a qualified value for a new attribute value goes to the end.
    QVERIFY(model().setPersonKursValue(QStringLiteral("5"), Mathe, QStringLiteral("PosY"),
                                       QStringLiteral("1.00"), QStringLiteral("Raum"), QStringLiteral("1")));
    QVERIFY(
        model().setPersonKursValue(QStringLiteral("5"), Mathe, QStringLiteral("Notiz"), QStringLiteral("y")));
    kurs = model().findPersonKurs(QStringLiteral("5"), Mathe);
    QCOMPARE(tafeltest::childTags(kurs), QStringList({"Kurstitel", "Status", "Notiz", "PosY"}));
    QCOMPARE(model().getPersonKursValue(QStringLiteral("5"), Mathe, QStringLiteral("Notiz")),
             QStringLiteral("y"));
    // The three writes must share one element; a second Kurs would mean that an existing one was
    // not found.
    QCOMPARE(model().findPerson(QStringLiteral("5")).elementsByTagName(QStringLiteral("Kurs")).size(), 1);
}

// Storing a PosX for a room also enters that room in the course's room list, once at most. The
// list starts as "", 1, 2 and gains 7 with the first PosX for room 7; a second person in room 7
// and a seat in the known room 1 add nothing.
void TestMyModelKurse::setPersonKursValue_registersRoomsByPosX()
{
    const QString raum = QStringLiteral("Raum");
    QVERIFY(model().setPersonKursValue(QStringLiteral("1"), Mathe, QStringLiteral("PosY"),
                                       QStringLiteral("3.00"), raum, QStringLiteral("7")));
    // PosY alone has been stored for room 7, so the room is not listed yet.
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1", "2"}));
    QVERIFY(model().setPersonKursValue(QStringLiteral("1"), Mathe, QStringLiteral("PosX"),
                                       QStringLiteral("4.00"), raum, QStringLiteral("7")));
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1", "2", "7"}));
    QVERIFY(model().setPersonKursValue(QStringLiteral("2"), Mathe, QStringLiteral("PosX"),
                                       QStringLiteral("5.00"), raum, QStringLiteral("7")));
    QVERIFY(model().setPersonKursValue(QStringLiteral("2"), Mathe, QStringLiteral("PosX"),
                                       QStringLiteral("6.00"), raum, QStringLiteral("1")));
    QCOMPARE(model().getRaumIdsOfKurs(Mathe), QStringList({"", "1", "2", "7"}));
    // The y value written before the room was registered has been kept: 4.00 and 3.00 make the
    // point (4, 3).
    QCOMPARE(model().getSitzplatz(QStringLiteral("1"), Mathe, QStringLiteral("7")), QPointF(4, 3));
    // Only the seat's x coordinate registers the room: another key with the attribute does not.
    QVERIFY(model().setPersonKursValue(QStringLiteral("1"), Mathe, QStringLiteral("Notiz"),
                                       QStringLiteral("-"), raum, QStringLiteral("8")));
    // Still the four entries "", 1, 2 and 7; room 8 has not been added.
    QCOMPARE(model().getRaumIdsOfKurs(Mathe).size(), 4);
}

// Writing to a course or person that does not exist returns false, yet the model counts as
// modified afterwards.
void TestMyModelKurse::writers_onMissingCourseOrPerson()
{
    QVERIFY(
        !model().setMetaKursValue(QStringLiteral("Kunst"), QStringLiteral("ID"), QStringLiteral("1"), false));
    QVERIFY(model().isModified());
    // Cleared so that the next check sees the flag set by the person writer and not the one left
    // by the course writer.
    model().setModified(false);
    QVERIFY(!model().setPersonKursValue(QStringLiteral("42"), Mathe, QStringLiteral("Notiz"),
                                        QStringLiteral("x")));
    QVERIFY(model().isModified());
    QVERIFY(!model().addKursToPerson(QStringLiteral("42"), Mathe));
}

// Membership is read from the ID children of the courses. For a person the titles of the matching
// courses come back sorted, and a course that does not exist has no members.
void TestMyModelKurse::membership()
{
    QCOMPARE(model().getKurseOfPerson(QStringLiteral("2")), QStringList({"Englisch 9a", "Mathe 7b"}));
    // A course element of the person makes no membership; only the course's member list does.
    QCOMPARE(model().getKurseOfPerson(QStringLiteral("3")), QStringList({"Englisch 9a"}));
    QVERIFY(model().getKurseOfPerson(QStringLiteral("5")).isEmpty());
    QCOMPARE(model().getPersonsOfKurs(Mathe, false), QStringList({"1", "2", "4"}));
    QVERIFY(model().getPersonsOfKurs(QStringLiteral("Kunst"), true).isEmpty());

    // An id held twice lists the course once; sorted lists drop ids without person.
    QDomElement kurs = model().findMetaKurs(Englisch);
    for (const char* id : {"2", "42"}) {
        QDomElement child = kurs.ownerDocument().createElement(QStringLiteral("ID"));
        child.appendChild(kurs.ownerDocument().createTextNode(QString::fromLatin1(id)));
        kurs.appendChild(child);
    }
    QCOMPARE(model().getKurseOfPerson(QStringLiteral("2")), QStringList({"Englisch 9a", "Mathe 7b"}));
    // The unsorted list gives the ids as they stand, with the double 2 and with 42, for which
    // there is no person. The sorted one turns 2, 3, 2, 42 into 2, 3.
    QCOMPARE(model().getPersonsOfKurs(Englisch, false), QStringList({"2", "3", "2", "42"}));
    QCOMPARE(model().getPersonsOfKurs(Englisch, true), QStringList({"2", "3"}));
}

// The search covers only the members of the given course: Carla Meier is found as 3 in Englisch 9a
// but not in Mathe 7b. "-1" is the answer both for a name that is no member's and for a course
// that does not exist.
void TestMyModelKurse::getPersonIdByNameInKurs_data()
{
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("member") << Mathe << "Dieter Özer"
                            << "4";
    QTest::newRow("person of another course") << Mathe << "Carla Meier"
                                              << "-1";
    QTest::newRow("display name without title") << Englisch << "Carla Meier"
                                                << "3";
    QTest::newRow("no such course") << "Kunst"
                                    << "Anna Zander"
                                    << "-1";
}

void TestMyModelKurse::getPersonIdByNameInKurs()
{
    QFETCH(QString, kurs);
    QFETCH(QString, name);
    QFETCH(QString, id);
    QCOMPARE(model().getPersonIdByNameInKurs(kurs, name), id);
}

// A Stand holds a date and a Zustand a state, and the two belong together through the same Kurs. A
// person is absent only if some course has today's date and also "abwesend" or "schulisch
// abwesend".
void TestMyModelKurse::isAnwesend_data()
{
    // The clock stands at 16 March 2026.
    QTest::addColumn<QString>("marks"); // children of the person's global attendance element
    QTest::addColumn<bool>("present");
    // The null string makes the test leave out the whole attendance element; no record counts as
    // present.
    QTest::newRow("no attendance element") << QString() << true;
    QTest::newRow("absent today in the course")
        << "<Stand Kurs=\"Mathe 7b\">20260316</Stand><Zustand Kurs=\"Mathe 7b\">abwesend</Zustand>" << false;
    QTest::newRow("absent for school today")
        << "<Stand Kurs=\"Mathe 7b\">20260316</Stand><Zustand Kurs=\"Mathe 7b\">schulisch abwesend</Zustand>"
        << false;
    // The state is the same as in the first absent row, but the date is 20260315, and a mark holds
    // only for its own day.
    QTest::newRow("absent yesterday")
        << "<Stand Kurs=\"Mathe 7b\">20260315</Stand><Zustand Kurs=\"Mathe 7b\">abwesend</Zustand>" << true;
    // Today's date belongs to Mathe, the absence to Englisch on 20260313. Matching without regard
    // to the course would combine the two and wrongly give absent.
    QTest::newRow("absent in a course without a mark of today")
        << "<Stand Kurs=\"Mathe 7b\">20260316</Stand><Stand Kurs=\"Englisch 9a\">20260313</Stand>"
           "<Zustand Kurs=\"Mathe 7b\">anwesend</Zustand><Zustand Kurs=\"Englisch 9a\">abwesend</Zustand>"
        << true;
    // The pair that counts comes second, so the search must not end at the first course.
    QTest::newRow("second course of today")
        << "<Stand Kurs=\"Englisch 9a\">20260313</Stand><Stand Kurs=\"Mathe 7b\">20260316</Stand>"
           "<Zustand Kurs=\"Englisch 9a\">anwesend</Zustand><Zustand Kurs=\"Mathe 7b\">abwesend</Zustand>"
        << false;
    QTest::newRow("late is present")
        << "<Stand Kurs=\"Mathe 7b\">20260316</Stand><Zustand Kurs=\"Mathe 7b\">verspätet</Zustand>" << true;
    QTest::newRow("state text exact")
        << "<Stand Kurs=\"Mathe 7b\">20260316</Stand><Zustand Kurs=\"Mathe 7b\">Abwesend</Zustand>" << true;
    // A missing Kurs on both elements matches as well, so marks without a course are still
    // evaluated.
    QTest::newRow("no course on either") << "<Stand>20260316</Stand><Zustand>abwesend</Zustand>" << false;
    // Dates are expected as year, month and day without separators. 16.03.2026 names the same day
    // but does not count as today, so the absence has no effect.
    QTest::newRow("unreadable date") << "<Stand Kurs=\"Mathe 7b\">16.03.2026</Stand>"
                                        "<Zustand Kurs=\"Mathe 7b\">abwesend</Zustand>"
                                     << true;
}

void TestMyModelKurse::isAnwesend()
{
    QFETCH(QString, marks);
    QString app;
    // Tests for null and not for empty, since only the null string stands for a person without an
    // attendance element.
    if (!marks.isNull())
        app = QStringLiteral("<Anwendung><Anwendungsname Bereich=\"global\">Anwesenheit</Anwendungsname>%1"
                             "</Anwendung>")
                  .arg(marks);
    // A document of its own with the single person 1, so that no attendance data from the fixture
    // file can affect the result.
    tafeltest::MainDataFixture data;
    QVERIFY(tafeltest::readBytes(
        data.model(), QStringLiteral("<schoolxbel version=\"1.0\"><Person><ID>1</ID>%1</Person></schoolxbel>")
                          .arg(app)
                          .toUtf8()));
    // QTEST takes the expected value straight from the column "present", which is why that one is
    // not fetched above.
    QTEST(data.model().isAnwesend(QStringLiteral("1")), "present");
    // No person 2 exists in this document, and an unknown person counts as present.
    QVERIFY(data.model().isAnwesend(QStringLiteral("2")));
    QVERIFY(!data.model().isModified());
}

TAFEL_TEST_MAIN(TestMyModelKurse)
#include "tst_mymodel_kurse.moc"
