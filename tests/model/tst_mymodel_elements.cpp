/*
 * Runs MyModel's element access against a fixture document and small inline ones, checking the
 * returned values, the resulting document and the modified flag. Every test function and data row
 * starts from a model freshly loaded by init() and ends with cleanup(), so no write carries over
 * to the next. Tests that need a special document read it through readXml(). Elements the model
 * hands out are QDom handles onto its live document: the tests use them to inspect what a write
 * left behind and also to change the document without the model's writers.
 */
#include "support/StoreTestSupport.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QBuffer>
#include <QFile>
#include <QThread>

// Element access: the finders, the value readers and writers, removal and the id counters.
class TestMyModelElements : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these two around every test function, and around every row of a data-driven
    // one, so a test may change the model freely.
    void init();
    void cleanup();

    // QtTest pairs a slot with its table by name: findPerson_data() fills the rows that
    // findPerson() is run with. Renaming one means renaming both.
    void findPerson_data();
    void findPerson();
    void findPersonApp_scopes_data();
    void findPersonApp_scopes();
    void findVorfall_ignoresItsCourse();
    void readers_missingGiveEmptyText();
    void getAppValue_qualification_data();
    void getAppValue_qualification();
    void setPersonValue_appendsThenReplaces();
    void qualifiedWrites_appendThenReplace();
    void setAppValue_createAndMissing();
    void setVorfallValue_addsMissingField();
    void writers_markModifiedAlsoWhenNothingFound();
    void deleteElement_removesSubtree();
    void deleteMetaDBValue_onlyPercentEntries();
    void counters_data();
    void counters();
    void counters_withoutMetaDB();
    void personIndex_followsChanges();
    void getMaxValue();
    void pointsToGradeValue_data();
    void pointsToGradeValue();

private:
    // Owned through a raw pointer: made in init(), deleted in cleanup(), null in between.
    MyModel* m_model = nullptr;
    // Made before the model and deleted after it, so it exists for the model's whole life.
    tafeltest::ProgramFolder* m_folder = nullptr;
};

namespace {
// Gives one place per id from 1 to 3, with a dash where findPerson() finds nothing: were person 2
// gone, the text would be "1,-,3".
QString personOrder(MyModel& model)
{
    QStringList ids;
    for (int i = 1; i <= 3; ++i)
        ids.append(model.findPerson(QString::number(i)).isNull() ? QStringLiteral("-") : QString::number(i));
    return ids.join(QLatin1Char(','));
}

// Replaces what the model holds with the given XML and returns read()'s own result. The first
// argument of read() is null, as in init().
bool readXml(MyModel& model, const QByteArray& xml)
{
    // QBuffer works on a pointer to a modifiable array, so the const input is copied. Copy and
    // buffer are locals, which means the model must be done with the device when read() returns.
    QByteArray copy = xml;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return model.read(nullptr, &buffer);
}

// Lists direct children only, in document order and with repeats, so tests can check place and
// number together. Text nodes and deeper elements do not show up.
QStringList childTags(const QDomElement& parent)
{
    QStringList tags;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags.append(child.tagName());
    return tags;
}
} // namespace

// A failed QVERIFY here makes QtTest skip the test function, so the tests can count on a loaded
// document.
void TestMyModelElements::init()
{
    m_folder = new tafeltest::ProgramFolder;
    m_model = new MyModel(nullptr, nullptr);
    QFile file(tafeltest::dataFile(QStringLiteral("hauptdaten_plain.xmld")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(m_model->read(nullptr, &file));
}

// Deletes in the reverse order of init(). The pointers are reset so that nothing dangles until the
// next init(), and deleting a null pointer does nothing.
void TestMyModelElements::cleanup()
{
    delete m_model;
    m_model = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

// An empty name column means that no person may be found for the id.
void TestMyModelElements::findPerson_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << QStringLiteral("1") << QStringLiteral("Anna Müller");
    QTest::newRow("after a person without id") << QStringLiteral("3") << QStringLiteral("Clara Weber");
    // Only persons directly below the root count; one lying deeper in the document is not found by
    // its id.
    QTest::newRow("nested person") << QStringLiteral("99") << QString();
    // The fixture has a person without an id, and an empty search text must not match it.
    QTest::newRow("empty id") << QString() << QString();
    // Ids are compared as text: "01" and "1" are the same number but not the same id.
    QTest::newRow("no exact match") << QStringLiteral("01") << QString();
    QTest::newRow("unknown") << QStringLiteral("4") << QString();
}

// Checks the finder and the value reader with the same id, so that the two cannot disagree about
// which person it means.
void TestMyModelElements::findPerson()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    const QDomElement person = m_model->findPerson(id);
    QCOMPARE(person.isNull(), name.isEmpty());
    // On a null element firstChildElement() gives another null element, whose text is empty. The
    // comparison therefore holds for the rows without a match too.
    QCOMPARE(person.firstChildElement(QStringLiteral("Name")).text(), name);
    QCOMPARE(m_model->getPersonValue(id, QStringLiteral("Name")), name);
}

// The scope argument is a course title, "global", the text for all scopes, or empty. An empty
// found column means that no element may be returned.
void TestMyModelElements::findPersonApp_scopes_data()
{
    // Each App element of the fixture holds a letter in its Data1: which one was found.
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("found");
    const QString all = QStringLiteral("[alle Bereiche]");
    const QString mitarbeit = QStringLiteral("Mitarbeit");
    QTest::newRow("course element") << "1" << mitarbeit << "Mathe 5a"
                                    << "M";
    QTest::newRow("second course's element") << "1" << mitarbeit << "Physik 9b"
                                             << "P";
    // Person 1 has a Mitarbeit element for each of two courses, M and P. With all scopes asked
    // for, the first one is taken.
    QTest::newRow("all scopes: first element") << "1" << mitarbeit << all << "M";
    QTest::newRow("no element for the course") << "1" << mitarbeit << "Kunst 7c"
                                               << "";
    // An element whose scope is global serves every course, even one for which the person has no
    // element of its own.
    QTest::newRow("global element, any course") << "1"
                                                << "Anwesenheit"
                                                << "Kunst 7c"
                                                << "A";
    QTest::newRow("global element, global") << "1"
                                            << "Anwesenheit"
                                            << "global"
                                            << "A";
    // Person 2 has both a course element, K, and a global one, G. Physik 9b has to pass over K and
    // end at G, while Mathe 5a in the next row gets K.
    QTest::newRow("global after a course element") << "2" << mitarbeit << "Physik 9b"
                                                   << "G";
    QTest::newRow("course element before the global") << "2" << mitarbeit << "Mathe 5a"
                                                      << "K";
    QTest::newRow("all scopes, course element first") << "2" << mitarbeit << all << "K";
    // A missing scope attribute reads as empty text. It is found by asking for the empty scope and
    // is not treated as global, as the row after this one shows by finding nothing for Physik 9b.
    QTest::newRow("missing scope is the empty text") << "3"
                                                     << "Notizen"
                                                     << ""
                                                     << "N";
    QTest::newRow("missing scope, other course") << "3"
                                                 << "Notizen"
                                                 << "Physik 9b"
                                                 << "";
    QTest::newRow("unknown App") << "1"
                                 << "Zählen"
                                 << "global"
                                 << "";
    QTest::newRow("unknown person") << "7" << mitarbeit << all << "";
}

// The Data1 letter identifies the element, so a wrong choice fails with the letter of the element
// that was taken instead.
void TestMyModelElements::findPersonApp_scopes()
{
    QFETCH(QString, person);
    QFETCH(QString, app);
    QFETCH(QString, bereich);
    QFETCH(QString, found);
    const QDomElement element = m_model->findPersonApp(person, app, bereich);
    QCOMPARE(element.isNull(), found.isEmpty());
    QCOMPARE(element.firstChildElement(QStringLiteral("Data1")).text(), found);
}

// The scope passed in selects the App element, and the id then selects the event within it. The
// event's own Kurs field plays no part in the search.
void TestMyModelElements::findVorfall_ignoresItsCourse()
{
    // Event 4 lies in the Physik element but names Mathe as its course.
    const QDomElement vorfall = m_model->findVorfall(QStringLiteral("1"), QStringLiteral("Mitarbeit"),
                                                     QStringLiteral("Physik 9b"), QStringLiteral("4"));
    QCOMPARE(vorfall.firstChildElement(QStringLiteral("Wert")).text(), QStringLiteral("9"));
    QVERIFY(m_model
                ->findVorfall(QStringLiteral("1"), QStringLiteral("Mitarbeit"), QStringLiteral("Mathe 5a"),
                              QStringLiteral("4"))
                .isNull());
    // The App here is global, so asking with Physik 9b still reaches its event 2. The expected
    // ampersand shows that the text comes back unescaped.
    QCOMPARE(m_model->getVorfallValue(QStringLiteral("1"), QStringLiteral("Anwesenheit"),
                                      QStringLiteral("Physik 9b"), QStringLiteral("2"),
                                      QStringLiteral("Grund")),
             QStringLiteral("Arzttermin & Zahnarzt"));
}

// A caller cannot tell a missing element from an empty one by the readers' result: both give empty
// text. The cases differ in what is missing, from a single field up to the whole event.
void TestMyModelElements::readers_missingGiveEmptyText()
{
    QCOMPARE(m_model->getPersonValue(QStringLiteral("1"), QStringLiteral("Telefon")), QString());
    QCOMPARE(m_model->getAppValue(QStringLiteral("5"), QStringLiteral("Mitarbeit"),
                                  QStringLiteral("Mathe 5a"), QStringLiteral("Data1")),
             QString());
    // Event 1 exists but has no Grund; the next check asks for an event that is not found at all.
    QCOMPARE(m_model->getVorfallValue(QStringLiteral("1"), QStringLiteral("Anwesenheit"),
                                      QStringLiteral("global"), QStringLiteral("1"), QStringLiteral("Grund")),
             QString());
    QCOMPARE(m_model->getVorfallValue(QStringLiteral("1"), QStringLiteral("Anwesenheit"),
                                      QStringLiteral("global"), QStringLiteral("9"), QStringLiteral("Datum")),
             QString());
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("TempDatei")), QString());
    // Reading must not create the missing elements, nor mark the document as changed.
    QVERIFY(!m_model->isModified());
}

// An empty attribute name means unqualified: the first child with the key's tag is taken. With an
// attribute name, only a child whose attribute equals the value counts.
void TestMyModelElements::getAppValue_qualification_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("attrName");
    QTest::addColumn<QString>("attrValue");
    QTest::addColumn<QString>("value");
    QTest::newRow("first child") << "Zustand"
                                 << ""
                                 << ""
                                 << "anwesend";
    QTest::newRow("qualified") << "Zustand"
                               << "Kurs"
                               << "Physik 9b"
                               << "abwesend";
    // There is no fallback to the first child. Kunst 7c gives empty text although an unqualified
    // read of Zustand would give "anwesend".
    QTest::newRow("qualified, no match") << "Zustand"
                                         << "Kurs"
                                         << "Kunst 7c"
                                         << "";
    // A child without the attribute matches the empty attribute value.
    QTest::newRow("empty value matches missing attribute") << "Typ"
                                                           << "Kurs"
                                                           << ""
                                                           << "Spezialtyp";
}

// Person 1's Anwesenheit element is global, so the scope Mathe 5a leads to it. The course of a
// single value is chosen by the attribute, independently of that scope.
void TestMyModelElements::getAppValue_qualification()
{
    QFETCH(QString, key);
    QFETCH(QString, attrName);
    QFETCH(QString, attrValue);
    QFETCH(QString, value);
    QCOMPARE(m_model->getAppValue(QStringLiteral("1"), QStringLiteral("Anwesenheit"),
                                  QStringLiteral("Mathe 5a"), key, attrName, attrValue),
             value);
}

// Covers both paths of an unqualified write: a missing child goes to the end of the person, an
// existing one is exchanged where it stands.
void TestMyModelElements::setPersonValue_appendsThenReplaces()
{
    const QString id = QStringLiteral("2");
    QVERIFY(m_model->setPersonValue(id, QStringLiteral("Telefon"), QStringLiteral("0201 123")));
    QVERIFY(m_model->isModified());
    // The handle shares its node with the document, so it shows the later writes without being
    // fetched again.
    const QDomElement person = m_model->findPerson(id);
    QCOMPARE(childTags(person).last(), QStringLiteral("Telefon"));

    // The second write replaces in place, dropping what the old child carried.
    person.firstChildElement(QStringLiteral("Telefon"))
        .setAttribute(QStringLiteral("Alt"), QStringLiteral("x"));
    QVERIFY(m_model->setPersonValue(id, QStringLiteral("Telefon"), QStringLiteral("0201 456")));
    QCOMPARE(childTags(person).count(QStringLiteral("Telefon")), 1);
    QCOMPARE(childTags(person).last(), QStringLiteral("Telefon"));
    // Fetched anew after the second write, because a handle taken earlier could still point to the
    // child that was replaced.
    const QDomElement phone = person.firstChildElement(QStringLiteral("Telefon"));
    QCOMPARE(phone.text(), QStringLiteral("0201 456"));
    QVERIFY(!phone.hasAttributes());

    // Replacing keeps the child's place among its siblings.
    const int place = childTags(person).indexOf(QStringLiteral("Vorname"));
    // Telefon was the last child anyway, so its place could not tell an exchange from a removal
    // followed by an append. Vorname is checked against the index it had before the write.
    QVERIFY(m_model->setPersonValue(id, QStringLiteral("Vorname"), QStringLiteral("Benjamin")));
    QCOMPARE(childTags(person).indexOf(QStringLiteral("Vorname")), place);
    QCOMPARE(m_model->getPersonValue(id, QStringLiteral("Vorname")), QStringLiteral("Benjamin"));
}

// A qualified write looks for the child with both the tag and the attribute value. Other children
// of the same tag stay as they are, and a missing one is appended with the attribute set, even
// though create is false here.
void TestMyModelElements::qualifiedWrites_appendThenReplace()
{
    const QString id = QStringLiteral("1");
    QDomElement kurs = m_model->findPerson(id).firstChildElement(QStringLiteral("Kurs"));
    // The seat in room 3 is new: appended with its attribute, then found and replaced.
    QVERIFY(m_model->setChildValue(kurs, QStringLiteral("PosX"), QStringLiteral("50"), QStringLiteral("Raum"),
                                   QStringLiteral("3"), false));
    QCOMPARE(childTags(kurs), QStringList({"Kurstitel", "Status", "PosX", "PosY", "PosX"}));
    QVERIFY(m_model->setChildValue(kurs, QStringLiteral("PosX"), QStringLiteral("75"), QStringLiteral("Raum"),
                                   QStringLiteral("3"), false));
    // The tag list is the same as after the first write, so the second one replaced the new PosX
    // instead of adding a third.
    QCOMPARE(childTags(kurs), QStringList({"Kurstitel", "Status", "PosX", "PosY", "PosX"}));
    const QDomElement last = kurs.lastChildElement(QStringLiteral("PosX"));
    QCOMPARE(last.attribute(QStringLiteral("Raum")), QStringLiteral("3"));
    QCOMPARE(last.text(), QStringLiteral("75"));
    // The first PosX belongs to another room and must keep its 12.5; an unqualified write would
    // have hit exactly this one.
    QCOMPARE(kurs.firstChildElement(QStringLiteral("PosX")).text(), QStringLiteral("12.5"));

    // The same through the person and META_DB writers.
    QVERIFY(m_model->setMetaDBValue(QStringLiteral("TempDatei"), QStringLiteral("a.htm"),
                                    QStringLiteral("Datei"), QStringLiteral("a.htm")));
    QVERIFY(m_model->setMetaDBValue(QStringLiteral("TempDatei"), QStringLiteral("b.htm"),
                                    QStringLiteral("Datei"), QStringLiteral("b.htm")));
    // An entry for 15 exists already, so this write replaces it and the number of Prozent entries
    // stays at 3. It is also the first of them, which is why the unqualified lookup below reads
    // 97.
    QVERIFY(m_model->setMetaDBValue(QStringLiteral("Prozent"), QStringLiteral("97"), QStringLiteral("Wert"),
                                    QStringLiteral("15")));
    // META_DB is a sibling of the persons, so it is reached through the parent of any top-level
    // person.
    const QDomElement meta =
        m_model->findPerson(id).parentNode().firstChildElement(QStringLiteral("META_DB"));
    QCOMPARE(childTags(meta).count(QStringLiteral("TempDatei")), 2);
    QCOMPARE(childTags(meta).count(QStringLiteral("Prozent")), 3);
    QCOMPARE(meta.firstChildElement(QStringLiteral("Prozent")).text(), QStringLiteral("97"));
}

// Separates three outcomes: written, deliberately not written but reported as success, and no
// target element, which is a failure.
void TestMyModelElements::setAppValue_createAndMissing()
{
    const QString id = QStringLiteral("2");
    const QString app = QStringLiteral("Mitarbeit");
    const QString kurs = QStringLiteral("Mathe 5a");
    // Without qualification and create false, a missing child is not written, but that is no failure.
    QVERIFY(m_model->setAppValue(id, app, kurs, QStringLiteral("Data2"), QStringLiteral("x"), QString(),
                                 QString(), false));
    QCOMPARE(m_model->getAppValue(id, app, kurs, QStringLiteral("Data2")), QString());
    // The same call as above except for create, so the flag alone decides whether the missing
    // child appears.
    QVERIFY(m_model->setAppValue(id, app, kurs, QStringLiteral("Data2"), QStringLiteral("x"), QString(),
                                 QString(), true));
    QCOMPARE(m_model->getAppValue(id, app, kurs, QStringLiteral("Data2")), QStringLiteral("x"));
    // Qualified: created whatever create says.
    QVERIFY(m_model->setAppValue(id, app, kurs, QStringLiteral("Data3"), QStringLiteral("4"),
                                 QStringLiteral("Kurs"), kurs, false));
    QCOMPARE(m_model->getAppValue(id, app, kurs, QStringLiteral("Data3"), QStringLiteral("Kurs"), kurs),
             QStringLiteral("4"));

    // The successful writes above have set the flag. It is cleared so that the next checks show
    // that setAppValue() and setChildValue() leave it alone when there is no element to write to,
    // unlike the writers in writers_markModifiedAlsoWhenNothingFound().
    m_model->setModified(false);
    QVERIFY(!m_model->setAppValue(id, QStringLiteral("Zählen"), kurs, QStringLiteral("Data1"),
                                  QStringLiteral("1")));
    QVERIFY(!m_model->setChildValue(QDomElement(), QStringLiteral("Data1"), QStringLiteral("1")));
    QVERIFY(!m_model->isModified());
}

// Uses one field the event lacks and one it has, so appending and replacing are both seen in a
// single tag list.
void TestMyModelElements::setVorfallValue_addsMissingField()
{
    const QString id = QStringLiteral("1");
    const QString app = QStringLiteral("Anwesenheit");
    QVERIFY(m_model->setVorfallValue(id, app, QStringLiteral("global"), QStringLiteral("1"),
                                     QStringLiteral("Grund"), QStringLiteral("Bus")));
    QVERIFY(m_model->setVorfallValue(id, app, QStringLiteral("global"), QStringLiteral("1"),
                                     QStringLiteral("Entschuldigt"), QStringLiteral("ja")));
    const QDomElement vorfall = m_model->findVorfall(id, app, QStringLiteral("global"), QStringLiteral("1"));
    // Grund was written first and still comes last. Entschuldigt therefore was replaced in its old
    // place; had it been appended, it would follow Grund.
    QCOMPARE(childTags(vorfall), QStringList({"ID", "Datum", "Uhrzeit", "Kurs", "Stundenzahl", "Fehlstunden",
                                              "Entschuldigt", "Grund"}));
    QCOMPARE(m_model->getVorfallValue(id, app, QStringLiteral("global"), QStringLiteral("1"),
                                      QStringLiteral("Grund")),
             QStringLiteral("Bus"));
}

// The modified flag and the return value are independent for these writers: a failed write returns
// false and sets the flag nevertheless. Callers must not take the flag as proof of a change.
void TestMyModelElements::writers_markModifiedAlsoWhenNothingFound()
{
    QVERIFY(!m_model->setPersonValue(QStringLiteral("42"), QStringLiteral("Name"), QStringLiteral("x")));
    QVERIFY(m_model->isModified());
    // Cleared between the cases, or the flag left by the first writer would make the second check
    // pass by itself.
    m_model->setModified(false);
    QVERIFY(!m_model->setVorfallValue(QStringLiteral("1"), QStringLiteral("Anwesenheit"),
                                      QStringLiteral("global"), QStringLiteral("42"), QStringLiteral("Wert"),
                                      QStringLiteral("x")));
    QVERIFY(m_model->isModified());

    // A model that has read nothing has no META_DB to write to, which gives the same result as an
    // unknown id.
    MyModel empty(nullptr, nullptr);
    QVERIFY(!empty.setMetaDBValue(QStringLiteral("PersonMaxID"), QStringLiteral("1")));
    QVERIFY(empty.isModified());
}

// All handles and the count are taken before the deletion, since the removed element afterwards
// has neither parent nor siblings to start from.
void TestMyModelElements::deleteElement_removesSubtree()
{
    const QDomElement first = m_model->findPerson(QStringLiteral("1"));
    const QDomElement root = first.parentNode().toElement();
    const QDomElement before = first.previousSiblingElement();
    const QDomElement after = first.nextSiblingElement();
    const int vorfaelle = root.elementsByTagName(QStringLiteral("Vorfall")).count();
    m_model->deleteElement(first);

    // The handle still refers to the detached node. It has been renamed and emptied, so code that
    // kept such a handle can recognise it as deleted.
    QCOMPARE(first.tagName(), QStringLiteral("Löschen"));
    QVERIFY(first.parentNode().isNull());
    QVERIFY(first.firstChildElement().isNull());
    // The former neighbours are now adjacent: nothing remains in the gap, and neither of them was
    // touched.
    QCOMPARE(before.nextSiblingElement(), after);
    // elementsByTagName() searches all descendants of the root. Person 1 holds four events, so the
    // total drops by exactly those 4.
    QCOMPARE(root.elementsByTagName(QStringLiteral("Vorfall")).count(), vorfaelle - 4);
    QVERIFY(m_model->findPerson(QStringLiteral("1")).isNull());
    QCOMPARE(m_model->getPersonValue(QStringLiteral("2"), QStringLiteral("Name")),
             QStringLiteral("Ben Schäfer"));
    m_model->deleteElement(QDomElement()); // nothing happens
}

// Entries can be picked by text or by an attribute. Any key other than Prozent is refused with a
// message, while a Prozent entry that is not there fails without one.
void TestMyModelElements::deleteMetaDBValue_onlyPercentEntries()
{
    const QString prozent = QStringLiteral("Prozent");
    // Has to exist before the first call, so that the message is recorded and the test can check
    // its title and text.
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!m_model->deleteMetaDBValue(QStringLiteral("ButtonGröße"), QString()));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
    QCOMPARE(boxes.last().text,
             QStringLiteral(
                 "Das Programm will gerade ein Meta-DB-Element löschen, das nicht gelöscht werden sollte."));
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("ButtonGröße")), QStringLiteral("60"));
    // The flag is set even though the deletion was refused and the entry still reads 60.
    QVERIFY(m_model->isModified());

    // The first entry for 15 points goes, whatever its text; the second stays.
    QVERIFY(m_model->deleteMetaDBValue(prozent, QString(), QStringLiteral("Wert"), QStringLiteral("15")));
    // An unqualified read takes the first entry left, so 90 shows that the entry in front of it is
    // gone.
    QCOMPARE(m_model->getMetaDBValue(prozent), QStringLiteral("90"));
    QVERIFY(m_model->deleteMetaDBValue(prozent, QStringLiteral("96"), QString(), QString()));
    // The entry with text 96 was deleted just before, so a repeat finds nothing and reports false.
    QVERIFY(!m_model->deleteMetaDBValue(prozent, QStringLiteral("96"), QString(), QString()));
    // The same qualified call succeeded at first. With the entry 96 gone too, none for 15 is left
    // and it fails.
    QVERIFY(!m_model->deleteMetaDBValue(prozent, QString(), QStringLiteral("Wert"), QStringLiteral("15")));
    QCOMPARE(m_model->getMetaDBValue(prozent), QStringLiteral("90"));
    // Still the single message from ButtonGröße: the two failed Prozent deletions showed none.
    QCOMPARE(boxes.count(), 1);
}

// Holds the content of META_DB and the next value expected from each counter, which is the stored
// one plus 1.
void TestMyModelElements::counters_data()
{
    QTest::addColumn<QByteArray>("metaDB");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("vorfall");
    // 2147483647 is the largest 32-bit signed value. Expecting 2147483648 makes sure the event
    // counter is not computed in 32 bits, where adding 1 would overflow.
    QTest::newRow("counters present")
        << QByteArray("<PersonMaxID>41</PersonMaxID><AnwendungMaxPosition>3</AnwendungMaxPosition>"
                      "<VorfallMaxID>2147483647</VorfallMaxID>")
        << "42"
        << "4"
        << "2147483648";
    QTest::newRow("counters missing") << QByteArray() << "1"
                                      << "1"
                                      << "1";
    // Text that is no number and an empty element both count as 0, so the first id is 1. The
    // position counter is missing altogether in this row, with the same result.
    QTest::newRow("counters no numbers")
        << QByteArray("<PersonMaxID>viele</PersonMaxID><VorfallMaxID/>") << "1"
        << "1"
        << "1";
}

// Peeking has to come first: the checks that it neither stores nor marks anything would mean
// nothing once an id has been handed out.
void TestMyModelElements::counters()
{
    QFETCH(QByteArray, metaDB);
    QFETCH(QString, person);
    QFETCH(QString, position);
    QFETCH(QString, vorfall);
    MyModel model(nullptr, nullptr);
    QVERIFY(readXml(model, "<schoolxbel version=\"1.0\"><META_DB>" + metaDB + "</META_DB></schoolxbel>"));
    QCOMPARE(model.peekVorfallId(), vorfall);
    QCOMPARE(model.peekVorfallId(), vorfall); // peeking stores nothing
    QVERIFY(!model.isModified());
    QCOMPARE(model.newPersonId(), person);
    QCOMPARE(model.getMetaDBValue(QStringLiteral("PersonMaxID")), person);
    // The first call stored its id, so the next one goes on from there: with 41 in the file, 42
    // and then 43.
    QCOMPARE(model.newPersonId(), QString::number(person.toInt() + 1));
    QCOMPARE(model.newAppPosition(), position);
    QCOMPARE(model.getMetaDBValue(QStringLiteral("AnwendungMaxPosition")), position);
    QVERIFY(model.isModified());
}

void TestMyModelElements::counters_withoutMetaDB()
{
    // Ids are handed out only once, even from a file that lacks META_DB.
    MyModel model(nullptr, nullptr);
    QVERIFY(readXml(model, "<schoolxbel version=\"1.0\"><Person><ID>1</ID></Person></schoolxbel>"));
    // The second call can give 2 only if the first one stored its counter, so META_DB must have
    // been created on the way.
    QCOMPARE(model.newPersonId(), QStringLiteral("1"));
    QCOMPARE(model.newPersonId(), QStringLiteral("2"));
    QCOMPARE(model.getMetaDBValue(QStringLiteral("PersonMaxID")), QStringLiteral("2"));

    MyModel empty(nullptr, nullptr);
    // With no document there is nowhere to keep a counter, so no id is given out. The result is
    // empty text and not "1", which could be handed out twice.
    QCOMPARE(empty.newPersonId(), QString());
}

// Runs one model through a series of changes, where every step builds on the ids left by the one
// before, so the steps cannot be reordered. Some changes go through the model's writers and some
// straight through the DOM; findPerson() has to be right after both.
void TestMyModelElements::personIndex_followsChanges()
{
    QCOMPARE(personOrder(*m_model), QStringLiteral("1,2,3"));

    // A new person appended to the root is found.
    QDomElement root = m_model->findPerson(QStringLiteral("1")).parentNode().toElement();
    // Elements must be created by the document that will hold them, so it is taken from the root
    // the model works on.
    QDomDocument document = root.ownerDocument();
    QDomElement person = document.createElement(QStringLiteral("Person"));
    root.appendChild(person);
    // The person is in the document before it has an id. It becomes findable through this write,
    // not through the append.
    QVERIFY(m_model->setChildValue(person, QStringLiteral("ID"), QStringLiteral("4")));
    QCOMPARE(m_model->findPerson(QStringLiteral("4")), person);

    // A person renumbered is found under its new id only.
    QVERIFY(m_model->setPersonValue(QStringLiteral("2"), QStringLiteral("ID"), QStringLiteral("20")));
    // The old id must not lead to the person any more, even though the element itself is still in
    // the document.
    QVERIFY(m_model->findPerson(QStringLiteral("2")).isNull());
    QCOMPARE(m_model->getPersonValue(QStringLiteral("20"), QStringLiteral("Vorname")), QStringLiteral("Ben"));

    // The same, changed behind the store's back.
    QDomElement idOfThree = m_model->findPerson(QStringLiteral("3")).firstChildElement(QStringLiteral("ID"));
    // Changes the text node inside ID directly, so no writer of the model learns of it. A
    // remembered match for 3 has to be checked against the element before it is used.
    idOfThree.firstChild().setNodeValue(QStringLiteral("30"));
    QVERIFY(m_model->findPerson(QStringLiteral("3")).isNull());
    QCOMPARE(m_model->getPersonValue(QStringLiteral("30"), QStringLiteral("Vorname")),
             QStringLiteral("Clara"));

    // A person taken out directly is gone; one removed by the store as well.
    root.removeChild(m_model->findPerson(QStringLiteral("30")));
    QVERIFY(m_model->findPerson(QStringLiteral("30")).isNull());
    // With 30 and 1 gone, the persons 20 and 4 remain for the steps below.
    m_model->deleteElement(m_model->findPerson(QStringLiteral("1")));
    QVERIFY(m_model->findPerson(QStringLiteral("1")).isNull());

    // A second person with a taken id comes after the first and is not the one found.
    QDomElement twin = document.createElement(QStringLiteral("Person"));
    root.appendChild(twin);
    // Now two persons carry id 4. The lookup must keep giving the one that comes first in the
    // document, whichever was numbered last.
    QVERIFY(m_model->setChildValue(twin, QStringLiteral("ID"), QStringLiteral("4")));
    QCOMPARE(m_model->findPerson(QStringLiteral("4")), person);

    // A new document brings its own persons.
    QVERIFY(readXml(*m_model, "<schoolxbel><Person><ID>2</ID><Name>Neu</Name></Person></schoolxbel>"));
    // Id 2 was renumbered to 20 in the old document, so finding it with the name Neu can only come
    // from the new one.
    QCOMPARE(m_model->getPersonValue(QStringLiteral("2"), QStringLiteral("Name")), QStringLiteral("Neu"));
    QVERIFY(m_model->findPerson(QStringLiteral("4")).isNull());
    QVERIFY(m_model->findPerson(QStringLiteral("20")).isNull());
}

void TestMyModelElements::getMaxValue()
{
    // The walk covers the given element, its following siblings and all their descendants.
    MyModel model(nullptr, nullptr);
    // The PosY of 900 has the wrong tag and the PosX of 5000 lies outside the person, so both are
    // larger than 300 and must still be left out.
    QVERIFY(readXml(model, "<schoolxbel><Person><ID>1</ID><a><PosX>12.5</PosX><b><PosX>300</PosX></b></a>"
                           "<PosX>-4</PosX><PosY>900</PosY></Person><PosX>5000</PosX></schoolxbel>"));
    // This is the ID element. Its following siblings are a, PosX and PosY, which gives the PosX
    // values 12.5, 300 and -4: maximum 300, count 3.
    const QDomElement start = model.findPerson(QStringLiteral("1")).firstChildElement();
    int count = 0;
    QCOMPARE(MyModel::getMaxValue(start, QStringLiteral("PosX"), count), 300.0);
    QCOMPARE(count, 3);
    count = 0;
    // Two steps on from ID is the PosX of -4, so the element a before it is not visited. The
    // maximum starts at 0 and -4 does not exceed it, yet it is counted.
    QCOMPARE(
        MyModel::getMaxValue(start.nextSiblingElement().nextSiblingElement(), QStringLiteral("PosX"), count),
        0.0);
    QCOMPARE(count, 1);
    count = 0;
    // A null node ends the walk at once, leaving maximum and count at 0.
    QCOMPARE(MyModel::getMaxValue(QDomNode(), QStringLiteral("PosX"), count), 0.0);
    QCOMPARE(count, 0);

    // A sibling chain deeper than a small stack allows a walk that recursed per element: even at
    // 32 bytes a frame, 4000 elements need twice the thread's 64 kB. The timing of long chains
    // is the benchmark's business.
    QByteArray chain = "<schoolxbel><Person><ID>1</ID>";
    // The values run from 0 to 999 four times over, which gives the maximum 999 and a count of
    // 4000.
    for (int i = 0; i < 4000; ++i)
        chain += "<PosX>" + QByteArray::number(i % 1000) + "</PosX>";
    chain += "</Person></schoolxbel>";
    QVERIFY(readXml(model, chain));
    const QDomElement first = model.findPerson(QStringLiteral("1")).firstChildElement();
    double best = 0.0;
    count = 0;
    // The lambda writes best and count by reference, so both must outlive the thread and may be
    // read only after wait() has returned.
    QScopedPointer<QThread> walker(
        QThread::create([&] { best = MyModel::getMaxValue(first, QStringLiteral("PosX"), count); }));
    // The stack size takes effect only if it is set before start().
    walker->setStackSize(64 * 1024);
    walker->start();
    QVERIFY(walker->wait());
    QCOMPARE(best, 999.0);
    QCOMPARE(count, 4000);
}

// The grade is (17 - points) / 3 from 1 to 15 points: 14 gives 1 and 2 gives 5.
void TestMyModelElements::pointsToGradeValue_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("grade");
    QTest::newRow("15") << 15.0 << 2.0 / 3.0;
    QTest::newRow("14") << 14.0 << 1.0;
    QTest::newRow("3") << 3.0 << 14.0 / 3.0;
    QTest::newRow("2") << 2.0 << 5.0;
    // The formula would give 17 / 3, about 5.67, but 0 points count as a full 6.
    QTest::newRow("0") << 0.0 << 6.0;
    // Points outside 0 to 15 give -1, which is no grade, so callers can recognise them.
    QTest::newRow("16") << 16.0 << -1.0;
    QTest::newRow("negative") << -0.5 << -1.0;
}

void TestMyModelElements::pointsToGradeValue()
{
    QFETCH(double, points);
    QFETCH(double, grade);
    // QCOMPARE compares doubles with a small relative tolerance, so thirds such as 2 / 3 need not
    // match to the last bit.
    QCOMPARE(MyModel::pointsToGradeValue(points), grade);
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the declaration.
TAFEL_TEST_MAIN(TestMyModelElements)
#include "tst_mymodel_elements.moc"
