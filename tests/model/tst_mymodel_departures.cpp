/*
 * Runs the model's leave, copy, rename and delete operations against one fixture data set and
 * checks what they take away and what they leave. A test usually arranges note or picture files on
 * disk, calls one model method, then compares query results, the serialized data from saved() and
 * the contents of the text, picture and backup folders. init() builds a new fixture before a test
 * or data row and cleanup() drops it, so no test depends on what another changed. Expected values
 * such as ids and member lists come from the fixture file, so changing that file means adjusting
 * the tests too.
 */
#include "support/DocumentBytes.h"
#include "support/MainDataFixture.h"
#include "support/StoreTestSupport.h"

#include "model/MyModel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QTextStream>
#include <memory>

// Leaving a course, bulk membership, renaming and deleting courses, deleting persons with their
// files.
class TestMyModelDepartures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and again for every
    // data row, so a row starts from unchanged data.
    void init();
    void cleanup();

    void getPersonAppElements();
    void verlasseKurs_keepsTheOtherCourse();
    void verlasseKurs_nonMember();
    void verlasseKurs_idEnteredTwice();
    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending and
    // runs that one once per row defined here.
    void setKursMembers_data();
    void setKursMembers();
    void copyKursMembers_data();
    void copyKursMembers();
    void renameKurs_reachesEveryPlace();
    void renameKurs_savedNotesFollow();
    void renameKurs_discardedKeepsTheNotes_data();
    void renameKurs_discardedKeepsTheNotes();
    void renameKurs_refusesEmptyTitles_data();
    void renameKurs_refusesEmptyTitles();
    void replaceAttributeValue_onlyCarriers();
    void replaceAttributeValue_longSiblingChain();
    void deleteKurs_withMembers();
    void deleteKurs_membersKeepTheirData();
    void deleteKurs_withoutCourseElement();
    void deleteKurs_refusesAnEmptyTitle();
    void deletePerson_movesItsFilesOnly();
    void deletePerson_ownPhotoAndNumberedBackup();
    void deletePerson_unsafePhotoName();
    void deletePerson_unknownId();
    void deletePerson_dropsItsEditedNotes();
    void deleteKurs_dropsItsEditedNote();
    void deletePersons();

private:
    // The name is appended without a separator, so the path from the model has to end in one.
    // Without a name the result is the folder itself, which is what entries() needs.
    QString texte(const QString& name = QString()) const { return m_model->getTextePath() + name; }
    QString bilder(const QString& name = QString()) const { return m_model->getBilderPath() + name; }
    // The folder name is a constant, so the tests expect whatever the model backs up to land in
    // this one folder. An empty sub gives the folder itself, used to check that no backup was
    // made.
    QString backup(const QString& sub) const
    {
        return m_data->folder().filePath(QStringLiteral("backups/20260316/") + sub);
    }
    void put(const QString& path, const QByteArray& content = "x") const;
    // The main data as they would be saved.
    QString saved() const;
    QString noteText(const QString& name) const;
    // The person's element as it would be saved.
    QString personText(const QString& personId) const;

    // Owns the model that m_model points to, so the pointer is valid only between init() and
    // cleanup().
    std::unique_ptr<tafeltest::MainDataFixture> m_data;
    MyModel* m_model = nullptr;
};

namespace {
// The slash is deliberate test data: it cannot stand in a file name, so the notes of this course
// lie on disk as "Mathe 7_8_KursNotizen.htm" while the data keep the title with the slash.
const QString Mathe = QStringLiteral("Mathe 7/8");
const QString Physik = QStringLiteral("Physik");
// QTest::ignoreMessage() compares the complete text and fails the test if the message never comes,
// so this must match the model's wording exactly. The first place takes the course being left, the
// second the scope of the element that was found instead.
const QString VerlasseKursDebug = QStringLiteral(
    "Fehler in Model:verlasseKurs - es wurde ein persAppElement gefunden, das nicht zum Kurs %1 "
    "sondern zum Bereich %2 gehört.");

// Lists files without subfolders, sorted by character code, and gives an empty list for a folder
// that does not exist. Expected lists must follow that order: digits come before capitals, and
// capitals before "[" and "_".
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Takes the text of the first child with the given tag from each element, in list order. An
// element without such a child adds an empty string, so the list keeps its length.
QStringList ids(const QList<QDomElement>& elements, const QString& tag)
{
    QStringList texts;
    for (const QDomElement& element : elements)
        texts.append(element.firstChildElement(tag).text());
    return texts;
}

// Collects the ids from the direct Vorfall children in document order, so a comparison checks both
// which events are left and their sequence.
QStringList vorfallIds(const QDomElement& app)
{
    QStringList texts;
    for (QDomElement vorfall = app.firstChildElement(QStringLiteral("Vorfall")); !vorfall.isNull();
         vorfall = vorfall.nextSiblingElement(QStringLiteral("Vorfall")))
        texts.append(vorfall.firstChildElement(QStringLiteral("ID")).text());
    return texts;
}

// A child without the Kurs attribute shows up as an empty string instead of being skipped, so a
// comparison notices it.
QStringList childCourses(const QDomElement& app, const QString& tag)
{
    QStringList courses;
    for (QDomElement child = app.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag))
        courses.append(child.attribute(QStringLiteral("Kurs")));
    return courses;
}
} // namespace

void TestMyModelDepartures::init()
{
    m_data = std::make_unique<tafeltest::MainDataFixture>(QStringLiteral("hauptdaten_abgaenge.xmld"));
    // When this check fails, Qt Test skips the test function, so no test runs with m_model still
    // null.
    QVERIFY(m_data->isRead());
    m_model = &m_data->model();
}

void TestMyModelDepartures::cleanup()
{
    // Cleared before the fixture goes, so the pointer never refers to a destroyed model.
    m_model = nullptr;
    m_data.reset();
}

// The checks in here return from this helper and not from the calling test, which is marked as
// failed but runs on. An existing file is overwritten, and missing parent folders are created
// first.
void TestMyModelDepartures::put(const QString& path, const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

QString TestMyModelDepartures::saved() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed write gives a marker text, which makes the cause visible in the output of a failed
    // comparison.
    return m_model->write(&buffer) ? QString::fromUtf8(bytes) : QStringLiteral("(nicht geschrieben)");
}

QString TestMyModelDepartures::noteText(const QString& name) const
{
    QTextDocument document;
    // The marker keeps a note that cannot be opened apart from a note that is empty.
    return m_model->openTextFile(&document, name, true) ? document.toPlainText() : QStringLiteral("(keine)");
}

QString TestMyModelDepartures::personText(const QString& personId) const
{
    QString text;
    QTextStream stream(&text);
    // Saving a null element writes nothing, so a person that is not found gives an empty string
    // here.
    m_model->findPerson(personId).save(stream, 0);
    return text;
}

void TestMyModelDepartures::getPersonAppElements()
{
    // The order counts as well: later tests pick elements out of this list by index.
    QCOMPARE(
        ids(m_model->getPersonAppElements(QStringLiteral("1")), QStringLiteral("Anwendungsname")),
        (QStringList{QStringLiteral("Anwesenheit"), QStringLiteral("Mitarbeit"), QStringLiteral("Tests")}));
    QVERIFY(m_model->getPersonAppElements(QStringLiteral("99")).isEmpty());
}

void TestMyModelDepartures::verlasseKurs_keepsTheOtherCourse()
{
    // The flag is cleared first, so that the check after the call proves that verlasseKurs()
    // itself set it.
    m_model->setModified(false);
    // Person 1 also holds an App element scoped to Physik. verlasseKurs() reports it and has to
    // leave it alone, so the message is expected here although nothing went wrong.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(VerlasseKursDebug.arg(Mathe, Physik)));
    QVERIFY(m_model->verlasseKurs(QStringLiteral("1"), Mathe));

    QVERIFY(m_model->isModified());
    QCOMPARE(m_model->getPersonsOfKurs(Mathe, false),
             (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(m_model->getKurseOfPerson(QStringLiteral("1")), QStringList{Physik});
    QVERIFY(m_model->findPersonKurs(QStringLiteral("1"), Mathe).isNull());
    // Values kept for the other course survive, including one that is addressed by an additional
    // attribute, here Raum 2.
    QCOMPARE(m_model->getPersonKursValue(QStringLiteral("1"), Physik, QStringLiteral("PosX"),
                                         QStringLiteral("Raum"), QStringLiteral("2")),
             QStringLiteral("30"));

    // Mitarbeit belonged to the course and disappears as a whole. Anwesenheit serves several
    // courses, so it stays and loses just the entries of Mathe: of its events 1 and 2, event 2 is
    // left. Tests therefore moves up to index 1.
    const QList<QDomElement> apps = m_model->getPersonAppElements(QStringLiteral("1"));
    QCOMPARE(ids(apps, QStringLiteral("Anwendungsname")),
             (QStringList{QStringLiteral("Anwesenheit"), QStringLiteral("Tests")}));
    const QDomElement anwesenheit = apps.at(0);
    QCOMPARE(childCourses(anwesenheit, QStringLiteral("Stand")), QStringList{Physik});
    QCOMPARE(childCourses(anwesenheit, QStringLiteral("Zustand")), QStringList{Physik});
    QCOMPARE(vorfallIds(anwesenheit), QStringList{QStringLiteral("2")});
    QCOMPARE(vorfallIds(apps.at(1)), QStringList{QStringLiteral("4")});
    // The course's data elsewhere stay: another member, the App instances.
    QCOMPARE(vorfallIds(m_model->findPersonApp(QStringLiteral("2"), QStringLiteral("Mitarbeit"), Mathe)),
             QStringList{QStringLiteral("5")});
    QVERIFY(
        saved().contains(QStringLiteral("<Anwendungsname Bereich=\"Mathe 7/8\">Mitarbeit</Anwendungsname>")));
}

void TestMyModelDepartures::verlasseKurs_nonMember()
{
    // Gives person 13 data for a course whose member list does not contain them. Leaving must
    // clear such data too, without touching the member lists of either course.
    QVERIFY(m_model->setPersonKursValue(QStringLiteral("13"), Mathe, QStringLiteral("Notiz"),
                                        QStringLiteral("n")));
    QVERIFY(m_model->verlasseKurs(QStringLiteral("13"), Mathe));
    QVERIFY(m_model->findPersonKurs(QStringLiteral("13"), Mathe).isNull());
    QCOMPARE(m_model->getPersonsOfKurs(Mathe, false),
             (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(m_model->getPersonsOfKurs(Physik, false),
             (QStringList{QStringLiteral("1"), QStringLiteral("13")}));
    // Leaving is no failure when there is nothing to leave: an unknown person and an unknown
    // course still give true.
    QVERIFY(m_model->verlasseKurs(QStringLiteral("99"), QStringLiteral("Gibt es nicht")));
}

void TestMyModelDepartures::verlasseKurs_idEnteredTwice()
{
    QByteArray bytes = tafeltest::fileBytes(tafeltest::dataFile(QStringLiteral("hauptdaten_abgaenge.xmld")));
    // The search text includes the indentation and line break of the fixture. If it does not
    // match, replace() changes nothing without any sign, which is why the count of 2 is checked
    // before the course is left.
    bytes.replace("        <ID>13</ID>\n    </META_Kurs>",
                  "        <ID>13</ID>\n        <ID>13</ID>\n    </META_Kurs>");
    QVERIFY(tafeltest::readBytes(*m_model, bytes));
    QCOMPARE(m_model->getPersonsOfKurs(Physik, false).count(QStringLiteral("13")), 2);
    // One call has to remove both entries. If it stopped at the first, 13 would still be listed as
    // a member.
    QVERIFY(m_model->verlasseKurs(QStringLiteral("13"), Physik));
    QCOMPARE(m_model->getPersonsOfKurs(Physik, false), QStringList{QStringLiteral("1")});
    QVERIFY(m_model->getKurseOfPerson(QStringLiteral("13")).isEmpty());
}

void TestMyModelDepartures::setKursMembers_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<bool>("removeOthers");
    QTest::addColumn<QStringList>("members");
    // 13 is given twice and 2 is a member already, yet 13 is entered once, at the end, and 2 is
    // not repeated: 1, 2, 3 becomes 1, 2, 3, 13.
    QTest::newRow("adds only") << QStringList{QStringLiteral("13"), QStringLiteral("2"), QStringLiteral("13")}
                               << false
                               << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                              QStringLiteral("13")};
    // Members who stay keep their place and new ones follow, whatever order was given: 13, 2
    // results in 2, 13.
    QTest::newRow("replaces") << QStringList{QStringLiteral("13"), QStringLiteral("2")} << true
                              << QStringList{QStringLiteral("2"), QStringLiteral("13")};
    // An empty list is a valid request when the others are to be removed, and it leaves the course
    // without members.
    QTest::newRow("empties") << QStringList{} << true << QStringList{};
}

void TestMyModelDepartures::setKursMembers()
{
    QFETCH(QStringList, given);
    QFETCH(bool, removeOthers);
    QFETCH(QStringList, members);
    // Person 1 is in neither of the lists used with removal, so they leave the course in both rows
    // and cause the message about their Physik element. In the row that only adds, nobody leaves,
    // and expecting the message would fail the test.
    if (removeOthers)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(VerlasseKursDebug.arg(Mathe, Physik)));
    m_model->setKursMembers(given, Mathe, removeOthers);
    QCOMPARE(m_model->getPersonsOfKurs(Mathe, false), members);
    // Those who left took their data of the course with them: the course element, the course's
    // App element and the course's events in the global App; the other course's stay.
    QCOMPARE(personText(QStringLiteral("1")).contains(Mathe), !removeOthers);
    QCOMPARE(m_model->findPersonKurs(QStringLiteral("1"), Mathe).isNull(), removeOthers);
    QCOMPARE(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Mitarbeit"), Mathe).isNull(),
             removeOthers);
    // Anwesenheit is found under either title because it is not bound to one course. What changes
    // is its content: event 1 belongs to Mathe and goes, event 2 stays.
    QCOMPARE(vorfallIds(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Anwesenheit"), Mathe)),
             removeOthers ? QStringList{QStringLiteral("2")}
                          : (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QVERIFY(!m_model->findPersonKurs(QStringLiteral("1"), Physik).isNull());
    QCOMPARE(childCourses(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Anwesenheit"), Physik),
                          QStringLiteral("Zustand")),
             removeOthers ? QStringList{Physik} : (QStringList{Mathe, Physik}));
    if (given.contains(QStringLiteral("2")))
        QVERIFY(personText(QStringLiteral("2")).contains(Mathe));
}

void TestMyModelDepartures::copyKursMembers_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("members");
    // Physik has the members 1 and 13, Mathe has 1, 2 and 3. Person 1 is in both and must not be
    // entered a second time.
    QTest::newRow("adds") << Physik << Mathe << false << true
                          << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                         QStringLiteral("13")};
    QTest::newRow("replaces") << Physik << Mathe << true << true
                              << QStringList{QStringLiteral("1"), QStringLiteral("13")};
    // With replacing on, a course copied onto itself must not be emptied before it is read. The
    // call succeeds and changes nothing.
    QTest::newRow("onto itself") << Mathe << Mathe << true << true
                                 << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                QStringLiteral("3")};
    // A source that does not exist must not be taken for a source without members, or replacing
    // would empty Mathe.
    QTest::newRow("unknown source") << QStringLiteral("Latein") << Mathe << true << false
                                    << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                   QStringLiteral("3")};
    // A target that does not exist is not created on the way; the call fails instead.
    QTest::newRow("unknown target") << Physik << QStringLiteral("Latein") << false << false << QStringList{};
}

void TestMyModelDepartures::copyKursMembers()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, replace);
    QFETCH(bool, result);
    QFETCH(QStringList, members);
    // Taken for the rows that must change nothing. Comparing the complete data also catches side
    // effects that the member list would not show.
    const QString before = saved();
    QCOMPARE(m_model->copyKursMembers(from, to, replace), result);
    QCOMPARE(m_model->getPersonsOfKurs(to, false), members);
    if (!result || from == to)
        QCOMPARE(saved(), before);
    if (replace && result && from != to) {
        // Ben left with everything he held for the course, and keeps his course "3".
        QVERIFY(!personText(QStringLiteral("2")).contains(Mathe));
        QVERIFY(m_model->findPersonApp(QStringLiteral("2"), QStringLiteral("Mitarbeit"), Mathe).isNull());
        QCOMPARE(m_model->getKurseOfPerson(QStringLiteral("2")), QStringList{QStringLiteral("3")});
        // Person 1 is in both courses, so replacing the members must leave their data for Mathe in
        // place.
        QVERIFY(!m_model->findPersonKurs(QStringLiteral("1"), Mathe).isNull());
    }
}

void TestMyModelDepartures::renameKurs_reachesEveryPlace()
{
    const QString before = saved();
    const int places = before.count(Mathe);
    // Guards the test itself: with few or no occurrences in the fixture, the counts below would
    // prove little.
    QVERIFY(places > 10);
    m_model->setModified(false);
    QVERIFY(m_model->renameKurs(Mathe, QStringLiteral("Mathe 8")));

    QVERIFY(m_model->isModified());
    const QString after = saved();
    QCOMPARE(after.count(Mathe), 0);
    // Equal counts show that every occurrence became the new title and that the new title was not
    // in the data before. This makes the replacement back to the old title below unambiguous, and
    // its result shows that nothing else changed.
    QCOMPARE(after.count(QStringLiteral("Mathe 8")), places);
    QString back = after;
    QCOMPARE(back.replace(QStringLiteral("Mathe 8"), Mathe), before);

    QCOMPARE(m_model->getKurse(), (QStringList{QStringLiteral("3"), QStringLiteral("Mathe 8"), Physik}));
    QCOMPARE(m_model->getKurseOfPerson(QStringLiteral("2")),
             (QStringList{QStringLiteral("3"), QStringLiteral("Mathe 8")}));
    QCOMPARE(m_model->getPersonKursValue(QStringLiteral("1"), QStringLiteral("Mathe 8"),
                                         QStringLiteral("PosX"), QStringLiteral("Raum"), QStringLiteral("1")),
             QStringLiteral("10"));
    // The data must also be reachable through the model's lookups under the new title, and no
    // longer under the old one.
    QCOMPARE(vorfallIds(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Mitarbeit"),
                                               QStringLiteral("Mathe 8"))),
             QStringList{QStringLiteral("3")});
    QVERIFY(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Mitarbeit"), Mathe).isNull());
}

void TestMyModelDepartures::renameKurs_savedNotesFollow()
{
    // The course's note was committed once and edited since; a note of an earlier course of the
    // new title still lies in the folder.
    put(texte(QStringLiteral("Mathe 7_8_KursNotizen.htm")), "gespeichert");
    QTextDocument document;
    document.setPlainText(QStringLiteral("bearbeitet"));
    // The name is built from the title with its slash. The model has to map it to the file name
    // with the underscore, as the backup checked at the end shows.
    QVERIFY(m_model->saveTextFile(&document, Mathe + QStringLiteral("_KursNotizen.htm"), true));
    put(texte(QStringLiteral("Algebra_KursNotizen.htm")), "von früher");

    QVERIFY(m_model->renameKurs(Mathe, QStringLiteral("Algebra")));
    // The register of edited notes holds the new name alone. An entry left under the old title
    // would be committed as a second note.
    QCOMPARE(m_model->getMetaDBValues(QStringLiteral("TempDatei")),
             QStringList{QStringLiteral("Algebra_KursNotizen.htm")});
    // The edited copy is read although the older file of the same name, with another text, is
    // still in the folder until the commit.
    QCOMPARE(noteText(QStringLiteral("Algebra_KursNotizen.htm")), QStringLiteral("bearbeitet"));

    // Saved: the note is the new title's alone; what it replaced and the old title's file are kept
    // in the backups.
    QVERIFY(m_model->commitTempFiles());
    QCOMPARE(entries(texte()), QStringList{QStringLiteral("Algebra_KursNotizen.htm")});
    QCOMPARE(noteText(QStringLiteral("Algebra_KursNotizen.htm")), QStringLiteral("bearbeitet"));
    QCOMPARE(tafeltest::fileBytes(backup(QStringLiteral("texte/Algebra_KursNotizen.htm"))),
             QByteArray("von früher"));
    QCOMPARE(tafeltest::fileBytes(backup(QStringLiteral("texte/Mathe 7_8_KursNotizen.htm"))),
             QByteArray("gespeichert"));
}

void TestMyModelDepartures::renameKurs_discardedKeepsTheNotes_data()
{
    // The row decides which text has to survive: the file on disk, or the edited copy that was not
    // committed yet.
    QTest::addColumn<bool>("edited");
    QTest::newRow("committed note") << false;
    QTest::newRow("edited note") << true;
}

void TestMyModelDepartures::renameKurs_discardedKeepsTheNotes()
{
    QFETCH(bool, edited);
    const QString note = Mathe + QStringLiteral("_KursNotizen.htm");
    put(texte(QStringLiteral("Mathe 7_8_KursNotizen.htm")), "gespeichert");
    if (edited) {
        QTextDocument document;
        document.setPlainText(QStringLiteral("bearbeitet"));
        QVERIFY(m_model->saveTextFile(&document, note, true));
    }
    const QString expected = edited ? QStringLiteral("bearbeitet") : QStringLiteral("gespeichert");
    // Taken after the note was edited, because the edited copy is registered in the data. Taken
    // earlier, reading it again would lose the registration and the committed text would come
    // back.
    const QByteArray savedData = saved().toUtf8();

    // Up to the commit, the rename must leave the old title's note readable, since discarding
    // restores the data but not the files.
    QVERIFY(m_model->renameKurs(Mathe, QStringLiteral("Algebra")));
    QCOMPARE(noteText(QStringLiteral("Algebra_KursNotizen.htm")), expected);

    // The teacher discards the rename: the data saved last are read again.
    QVERIFY(tafeltest::readBytes(*m_model, savedData));
    QCOMPARE(m_model->getKurse(), (QStringList{QStringLiteral("3"), Mathe, Physik}));
    QCOMPARE(noteText(note), expected);

    // And saves them later: the old title's note is committed, nothing of the rename is left.
    QVERIFY(m_model->commitTempFiles());
    QCOMPARE(entries(texte()), QStringList{QStringLiteral("Mathe 7_8_KursNotizen.htm")});
    QCOMPARE(noteText(note), expected);
    // Even in the edited row, where the commit puts a new text in place of the older one, no
    // backup folder is created.
    QVERIFY(!QFile::exists(backup(QString())));
}

void TestMyModelDepartures::renameKurs_refusesEmptyTitles_data()
{
    QTest::addColumn<QString>("oldTitel");
    QTest::addColumn<QString>("newTitel");
    QTest::newRow("from empty") << QString() << QStringLiteral("Neu");
    QTest::newRow("to empty") << Physik << QString();
}

void TestMyModelDepartures::renameKurs_refusesEmptyTitles()
{
    QFETCH(QString, oldTitel);
    QFETCH(QString, newTitel);
    // Creates a course whose title is empty, so that the empty old title has something to match.
    // The refusal then comes from the rule and not from a failed search.
    QVERIFY(m_model->createMetaKurs(QString()));
    const QString before = saved();
    QVERIFY(!m_model->renameKurs(oldTitel, newTitel));
    QCOMPARE(saved(), before);
}

void TestMyModelDepartures::replaceAttributeValue_onlyCarriers()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<r><a Kurs=\"X\"><b Kurs=\"X\"/><c/><b Kurs=\"Y\"/></a>"
                                               "<b Kurs=\"X\"><b Kurs=\"\"/></b><c Kurs=\"X\"/></r>")));
    // The walk starts at the first child and covers that element, its following siblings and
    // everything below them.
    QDomElement first = document.documentElement().firstChildElement();
    MyModel::replaceAttributeValue(first, QStringLiteral("b"), QStringLiteral("Kurs"), QStringLiteral("X"),
                                   QStringLiteral("Z"));
    // With the tag "b", both b elements holding X change, the nested one and the sibling. The a
    // and c elements keep X because of their tag, and the other b elements keep theirs because of
    // their value.
    QCOMPARE(document.toString(-1), QStringLiteral("<r><a Kurs=\"X\"><b Kurs=\"Z\"/><c/><b Kurs=\"Y\"/></a>"
                                                   "<b Kurs=\"Z\"><b Kurs=\"\"/></b><c Kurs=\"X\"/></r>"));
    // The empty value stands only for itself: elements without the attribute stay as they are.
    MyModel::replaceAttributeValue(first, QString(), QStringLiteral("Kurs"), QString(), QStringLiteral("E"));
    // An empty tag name means elements of any tag. Here b is the single element whose attribute is
    // present and empty, while the inner c has no such attribute and does not gain one.
    QCOMPARE(document.toString(-1), QStringLiteral("<r><a Kurs=\"X\"><b Kurs=\"Z\"/><c/><b Kurs=\"Y\"/></a>"
                                                   "<b Kurs=\"Z\"><b Kurs=\"E\"/></b><c Kurs=\"X\"/></r>"));
}

void TestMyModelDepartures::replaceAttributeValue_longSiblingChain()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("r"));
    document.appendChild(root);
    QDomElement parent = root;
    // Long sibling chains and deep nesting: the walk must reach the last and the deepest element.
    for (int depth = 0; depth < 1000; ++depth) {
        // Builds a chain 1000 levels deep under the root's first child; parent ends up as its
        // innermost element.
        QDomElement child = document.createElement(QStringLiteral("e"));
        child.setAttribute(QStringLiteral("Bereich"), QStringLiteral("alt"));
        parent.appendChild(child);
        parent = child;
    }
    for (int i = 0; i < 100000; ++i) {
        // These follow the deep chain as siblings of its top element, so the walk has to come back
        // up from the bottom and go on. A walk that recursed once per sibling would need 100000
        // stack frames.
        QDomElement sibling = document.createElement(QStringLiteral("s"));
        sibling.setAttribute(QStringLiteral("Bereich"), QStringLiteral("alt"));
        root.appendChild(sibling);
    }
    MyModel::replaceAttributeValue(root.firstChildElement(), QString(), QStringLiteral("Bereich"),
                                   QStringLiteral("alt"), QStringLiteral("neu"));
    // The two ends stand for the whole: the innermost element of the chain and the last sibling.
    QCOMPARE(parent.attribute(QStringLiteral("Bereich")), QStringLiteral("neu"));
    QCOMPARE(root.lastChildElement().attribute(QStringLiteral("Bereich")), QStringLiteral("neu"));
}

void TestMyModelDepartures::deleteKurs_withMembers()
{
    put(texte(QStringLiteral("Mathe 7_8_KursNotizen.htm")), "Notiz");
    // The draft of the note lies beside it under a "[TEMP]" prefix and has to go along with it.
    put(texte(QStringLiteral("[TEMP]Mathe 7_8_KursNotizen.htm")), "Entwurf");
    put(texte(QStringLiteral("Physik_KursNotizen.htm")), "andere");

    QTest::ignoreMessage(QtDebugMsg, qPrintable(VerlasseKursDebug.arg(Mathe, Physik)));
    QVERIFY(m_model->deleteKurs(Mathe, true));

    QCOMPARE(m_model->getKurse(), (QStringList{QStringLiteral("3"), Physik}));
    const QString after = saved();
    QCOMPARE(after.count(Mathe), 0);
    // What belongs to the course goes, while the entry with id 11, the hours scoped to Physik and
    // the hours without a scope stay.
    QVERIFY(!after.contains(QStringLiteral("<ID>10</ID>")));
    QVERIFY(after.contains(QStringLiteral("<ID>11</ID>")));
    QVERIFY(after.contains(QStringLiteral("<Stundenzahl Bereich=\"Physik\">1</Stundenzahl>")));
    QVERIFY(after.contains(QStringLiteral("<Stundenzahl>1</Stundenzahl>")));
    QVERIFY(m_model->findPersonApp(QStringLiteral("2"), QStringLiteral("Mitarbeit"), Mathe).isNull());
    QCOMPARE(vorfallIds(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Tests"), Physik)),
             QStringList{QStringLiteral("4")});

    // The notes are kept in the backups, not removed.
    QCOMPARE(entries(texte()), QStringList{QStringLiteral("Physik_KursNotizen.htm")});
    // The name with "[TEMP]" comes second because "[" sorts after "M".
    QCOMPARE(entries(backup(QStringLiteral("texte"))),
             (QStringList{QStringLiteral("Mathe 7_8_KursNotizen.htm"),
                          QStringLiteral("[TEMP]Mathe 7_8_KursNotizen.htm")}));
    QCOMPARE(tafeltest::fileBytes(backup(QStringLiteral("texte/Mathe 7_8_KursNotizen.htm"))),
             QByteArray("Notiz"));
}

void TestMyModelDepartures::deleteKurs_membersKeepTheirData()
{
    put(texte(QStringLiteral("Mathe 7_8_KursNotizen.htm")), "Notiz");
    const QString before = saved();
    QVERIFY(m_model->deleteKurs(Mathe, false));

    // Only the course element and its note go.
    QCOMPARE(m_model->getKurse(), (QStringList{QStringLiteral("3"), Physik}));
    // The title occurs once in the course element, so exactly one occurrence goes. The members'
    // entries keep the title and can still be found by it.
    QCOMPARE(saved().count(Mathe), before.count(Mathe) - 1);
    QVERIFY(!m_model->findPersonKurs(QStringLiteral("1"), Mathe).isNull());
    QCOMPARE(vorfallIds(m_model->findPersonApp(QStringLiteral("2"), QStringLiteral("Mitarbeit"), Mathe)),
             QStringList{QStringLiteral("5")});
    QCOMPARE(vorfallIds(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Anwesenheit"), Mathe)),
             (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QVERIFY(entries(texte()).isEmpty());
    QCOMPARE(tafeltest::fileBytes(backup(QStringLiteral("texte/Mathe 7_8_KursNotizen.htm"))),
             QByteArray("Notiz"));
}

void TestMyModelDepartures::deleteKurs_withoutCourseElement()
{
    put(texte(QStringLiteral("Alt_KursNotizen.htm")), "Notiz");
    // The result is false because there is no course element, yet leftover data and the note of
    // that title are cleared all the same. False therefore does not mean that nothing was changed.
    QVERIFY(!m_model->deleteKurs(QStringLiteral("Alt"), true));
    QVERIFY(!saved().contains(QStringLiteral("Altes Projekt")));
    QVERIFY(entries(texte()).isEmpty());
    QCOMPARE(entries(backup(QStringLiteral("texte"))), QStringList{QStringLiteral("Alt_KursNotizen.htm")});
}

void TestMyModelDepartures::deleteKurs_refusesAnEmptyTitle()
{
    // A course element without a title, and App instances of an empty scope, stay.
    QVERIFY(m_model->createMetaKurs(QString()));
    const QString before = saved();
    // Unlike the title without a course element above, an empty title is refused before anything
    // is touched.
    QVERIFY(!m_model->deleteKurs(QString(), true));
    QCOMPARE(saved(), before);
}

void TestMyModelDepartures::deletePerson_movesItsFilesOnly()
{
    // Written in the order in which entries() lists them, because this list is compared without
    // sorting. The others are sorted further down.
    const QStringList own{QStringLiteral("3_5_Grund.htm"), QStringLiteral("3_Anwesenheit_Notizen.htm"),
                          QStringLiteral("3_Basisdaten_Notizen.htm"),
                          QStringLiteral("[TEMP]3_Anwesenheit_Notizen.htm")};
    // Near misses that must stay: "13_" merely ends like the prefix "3_", "3.htm" lacks the
    // underscore, the KursNotizen files belong to the course titled "3", and the .txt file has
    // another ending.
    const QStringList others{QStringLiteral("13_Anwesenheit_Notizen.htm"), QStringLiteral("3.htm"),
                             QStringLiteral("3_KursNotizen.htm"), QStringLiteral("3_Notizen.txt"),
                             QStringLiteral("[TEMP]3_KursNotizen.htm")};
    for (const QString& name : own + others)
        put(texte(name), name.toUtf8());
    put(bilder(QStringLiteral("geteilt.png")));

    QVERIFY(m_model->deletePerson(QStringLiteral("3")));
    QVERIFY(m_model->findPerson(QStringLiteral("3")).isNull());
    QCOMPARE(m_model->getPersonsOfKurs(Mathe, false),
             (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    QStringList remaining = others;
    remaining.sort();
    QCOMPARE(entries(texte()), remaining);
    QCOMPARE(entries(backup(QStringLiteral("texte"))), own);
    // The file was moved with its content and not just recreated under the name.
    QCOMPARE(tafeltest::fileBytes(backup(QStringLiteral("texte/3_5_Grund.htm"))),
             QByteArray("3_5_Grund.htm"));
    // Ben's photo as well.
    QCOMPARE(entries(bilder()), QStringList{QStringLiteral("geteilt.png")});
}

void TestMyModelDepartures::deletePerson_ownPhotoAndNumberedBackup()
{
    put(bilder(QStringLiteral("dora.png")), "neu");
    // A backup of the same name exists already and must not be overwritten. The new one gets a
    // number before the ending, so dora.png is stored as dora2.png.
    put(backup(QStringLiteral("bilder/dora.png")), "vom Morgen");
    put(texte(QStringLiteral("13_Basisdaten_Notizen.htm")), "Notiz");
    QVERIFY(m_model->deletePerson(QStringLiteral("13")));
    QVERIFY(entries(bilder()).isEmpty());
    QCOMPARE(tafeltest::fileBytes(backup(QStringLiteral("bilder/dora.png"))), QByteArray("vom Morgen"));
    QCOMPARE(tafeltest::fileBytes(backup(QStringLiteral("bilder/dora2.png"))), QByteArray("neu"));
    QCOMPARE(entries(backup(QStringLiteral("texte"))),
             QStringList{QStringLiteral("13_Basisdaten_Notizen.htm")});
    QCOMPARE(m_model->getPersonsOfKurs(Physik, false), QStringList{QStringLiteral("1")});
}

void TestMyModelDepartures::deletePerson_unsafePhotoName()
{
    // This picture name leads out of the picture folder to the main data file. The person is still
    // deleted, but that file stays where it is and no backup is made of it.
    QVERIFY(m_model->setPersonValue(QStringLiteral("13"), QStringLiteral("Bildname"),
                                    QStringLiteral("../hauptdaten.xmld")));
    put(m_model->getDataPath() + QStringLiteral("hauptdaten.xmld"), "Daten");
    QVERIFY(m_model->deletePerson(QStringLiteral("13")));
    QCOMPARE(tafeltest::fileBytes(m_model->getDataPath() + QStringLiteral("hauptdaten.xmld")),
             QByteArray("Daten"));
    QVERIFY(!QFile::exists(backup(QString())));
}

void TestMyModelDepartures::deletePerson_unknownId()
{
    const QString before = saved();
    m_model->setModified(false);
    QVERIFY(!m_model->deletePerson(QStringLiteral("77")));
    // The model counts as modified even though the call returned false, while the data themselves
    // stay the same.
    QVERIFY(m_model->isModified());
    QCOMPARE(saved(), before);
}

void TestMyModelDepartures::deletePerson_dropsItsEditedNotes()
{
    // Edited and not yet saved: the copies are registered in the data. Course 3's note stays.
    QTextDocument document;
    document.setPlainText(QStringLiteral("Entwurf"));
    for (const QString& name :
         {QStringLiteral("3_Anwesenheit_Notizen.htm"), QStringLiteral("3_KursNotizen.htm")})
        QVERIFY(m_model->saveTextFile(&document, name, true));

    QVERIFY(m_model->deletePerson(QStringLiteral("3")));
    // The register keeps the entry of course "3" and loses the person's, although both names begin
    // with "3_".
    QCOMPARE(m_model->getMetaDBValues(QStringLiteral("TempDatei")),
             QStringList{QStringLiteral("3_KursNotizen.htm")});
    QCOMPARE(entries(backup(QStringLiteral("texte"))),
             QStringList{QStringLiteral("[TEMP]3_Anwesenheit_Notizen.htm")});

    // The next save brings nothing of the person back.
    QVERIFY(m_model->commitTempFiles());
    // The commit turns the remaining draft into the note proper, without the "[TEMP]" prefix.
    QCOMPARE(entries(texte()), QStringList{QStringLiteral("3_KursNotizen.htm")});
}

void TestMyModelDepartures::deleteKurs_dropsItsEditedNote()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("Entwurf"));
    // Here the name is given with the underscore, as it stands on disk. Deleting by the title with
    // the slash still has to find it.
    QVERIFY(m_model->saveTextFile(&document, QStringLiteral("Mathe 7_8_KursNotizen.htm"), true));
    QVERIFY(m_model->saveTextFile(&document, QStringLiteral("Physik_KursNotizen.htm"), true));

    // The note goes even though the members keep their data; the second argument concerns the
    // members alone.
    QVERIFY(m_model->deleteKurs(Mathe, false));
    QCOMPARE(m_model->getMetaDBValues(QStringLiteral("TempDatei")),
             QStringList{QStringLiteral("Physik_KursNotizen.htm")});
    QCOMPARE(entries(backup(QStringLiteral("texte"))),
             QStringList{QStringLiteral("[TEMP]Mathe 7_8_KursNotizen.htm")});
    // Committing shows that the deleted course left no entry behind that would bring its note
    // back, while the Physik draft becomes a saved note.
    QVERIFY(m_model->commitTempFiles());
    QCOMPARE(entries(texte()), QStringList{QStringLiteral("Physik_KursNotizen.htm")});
}

void TestMyModelDepartures::deletePersons()
{
    put(bilder(QStringLiteral("anna.png")));
    put(bilder(QStringLiteral("dora.png")));
    put(texte(QStringLiteral("1_Klebezettel_Notizen.htm")));
    put(texte(QStringLiteral("13_Klebezettel_Notizen.htm")));
    // The call's result is not checked, so the test looks at the persons left, the course and the
    // files. Persons 1 and 13 were the members of Physik, which is empty afterwards.
    m_model->deletePersons({QStringLiteral("13"), QStringLiteral("1")});
    QCOMPARE(m_model->getAllPersonIds(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    QVERIFY(m_model->getPersonsOfKurs(Physik, false).isEmpty());
    QCOMPARE(entries(backup(QStringLiteral("bilder"))),
             (QStringList{QStringLiteral("anna.png"), QStringLiteral("dora.png")}));
    // "13_" comes before "1_" because the digit 3 sorts before the underscore.
    QCOMPARE(entries(backup(QStringLiteral("texte"))),
             (QStringList{QStringLiteral("13_Klebezettel_Notizen.htm"),
                          QStringLiteral("1_Klebezettel_Notizen.htm")}));
}

// The test class is declared in a .cpp file, so the moc output has to be included here, after the
// class definition, for its meta-object code to be compiled.
TAFEL_TEST_MAIN(TestMyModelDepartures)
#include "tst_mymodel_departures.moc"
