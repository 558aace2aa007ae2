/*
 * Exercises MySchedModel through its public calls on appointments (Termin) and META_DB values,
 * comparing either lookup results or the exact bytes the store writes back. Before each test
 * function and each data row, init() supplies a store with nothing read into it, so a test calls
 * fixture() or reads a small document of its own before it expects entries. Functions ending in
 * _data fill the table whose rows the function of the same name then fetches. Many tests take the
 * written bytes before an operation and compare them afterwards, which also catches changes no
 * lookup would show. The expected ids and counts depend on stundenplan.xmlt, so an edit to that
 * fixture has to be matched here.
 */
#include "support/DocumentBytes.h"
#include "support/QualifiedAttributes.h"
#include "support/StoreTestSupport.h"

#include "model/MySchedModel.h"

using tafeltest::readBytes;

namespace {
QByteArray written(const MySchedModel& store)
{
    return tafeltest::writtenBytes(store);
}

// The default meta holds a TerminMaxID element without a number, so a document built this way has
// a counter that is present but empty. The body lands behind META_Standardzeiten, where the Termin
// entries stand as direct children of the root.
QByteArray timetable(const QByteArray& body, const QByteArray& meta = "<TerminMaxID/>")
{
    return "<schooltimerxbel version=\"1.0\"><META_DB>" + meta + "</META_DB><META_Standardzeiten/>" + body +
           "</schooltimerxbel>";
}

// Lists child elements in document order and keeps repeated names, so callers can check position
// as well as count. Text nodes and comments are skipped, and a null element gives an empty list.
QStringList childTags(const QDomElement& element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags.append(child.tagName());
    return tags;
}
} // namespace

// Qt Test runs the private slots as tests in the order they are declared, apart from init() and
// the _data functions, which it calls by their special names. A new test has to be declared under
// "private slots" to run.
class TestMySchedModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrip();
    void writeFile();
    void readValidation_data();
    void readValidation();
    void keepsQualifiedAttributeNames_data();
    void keepsQualifiedAttributeNames();
    void keepsAttributesBesideOthersOfTheirLocalName_data();
    void keepsAttributesBesideOthersOfTheirLocalName();
    void writesBackEveryNameItReads_data();
    void writesBackEveryNameItReads();

    void metaValues();
    void createTermin();
    void createTerminOnEmptyStore();
    void missingCounter_data();
    void missingCounter();
    void values();
    void qualifiedValues();
    void lookupsFollowChanges();
    void lookupsMissNothing();
    void newIdsAvoidIdsInTheDocument();
    void termineOfKurs();
    void deleteTermineOfKurs();
    void renameKurs();
    void anEmptyCourseTitleReachesNoEntry();
    void deleteTermin();
    void terminList();

private:
    // Declared outside the slots so that Qt Test does not run it as a test of its own.
    void fixture();
    // Replaced by init(), so no change made by one test or data row reaches the next.
    std::unique_ptr<MySchedModel> m_store;
};

void TestMySchedModel::init()
{
    m_store.reset(new MySchedModel(nullptr, nullptr, nullptr));
}

void TestMySchedModel::fixture()
{
    // A QVERIFY here would only return from this helper and let the calling test go on with an
    // empty store, so an unreadable fixture ends the whole run instead.
    if (!tafeltest::readFixture(*m_store, QStringLiteral("stundenplan.xmlt")))
        qFatal("timetable fixture not readable");
}

void TestMySchedModel::roundTrip()
{
    // The comparison is byte for byte, so the fixture must already have the layout the store
    // writes. A change to its indentation or attribute order alone can fail this test.
    const QByteArray original = tafeltest::fileBytes(tafeltest::dataFile(QStringLiteral("stundenplan.xmlt")));
    QVERIFY(readBytes(*m_store, original));
    QCOMPARE(written(*m_store), original);
    // Queries change nothing.
    m_store->getTerminList();
    m_store->getStundenLabels();
    m_store->isTerminFree(MySchedModel::Montag, MySchedModel::JedeWoche, QTime(8, 0), QTime(9, 0), QString());
    QCOMPARE(written(*m_store), original);
}

void TestMySchedModel::writeFile()
{
    tafeltest::ProgramFolder folder;
    fixture();
    // The edit before writing lets the second store show that the file holds the current document,
    // not merely what was once read.
    QVERIFY(m_store->setTerminValue(QStringLiteral("4"), QStringLiteral("Beginn"), QStringLiteral("1140")));
    const QString path = folder.filePath(QStringLiteral("stundenplan.xmlt"));
    QVERIFY(m_store->writeFile(path));
    MySchedModel again(nullptr, nullptr, nullptr);
    QVERIFY(readBytes(again, folder.readFile(QStringLiteral("stundenplan.xmlt"))));
    QCOMPARE(again.getTerminValue(QStringLiteral("4"), QStringLiteral("Beginn")), QStringLiteral("1140"));

    tafeltest::MessageBoxRecorder boxes;
    // The expected warning must be announced before the call that causes it. Qt Test also fails
    // the test if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("file not written")));
    // Nothing here creates the subfolder "fehlt", so the file cannot be opened. The failure must
    // reach the caller as false and the user as exactly one message box.
    QVERIFY(!m_store->writeFile(folder.filePath(QStringLiteral("fehlt/stundenplan.xmlt"))));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Dateifehler"));
}

void TestMySchedModel::readValidation_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Id 77 marks this content: after an accepted read it must be found, while id 1 of the fixture
    // must be gone.
    const QByteArray body = "<META_DB/><Termin><TerminID>77</TerminID></Termin>";
    const QString versionText = QStringLiteral("Dies ist keine gültige Termindatei-Version (1.0)");
    const QString rootText = QStringLiteral("Dies ist keine gültige Termindatei.");
    QTest::newRow("version 1.0") << "<schooltimerxbel version=\"1.0\">" + body + "</schooltimerxbel>" << true
                                 << QString() << QString();
    // A missing version is accepted although an empty one is refused further down, so the reader
    // must tell an absent attribute from an empty one.
    QTest::newRow("no version") << "<schooltimerxbel>" + body + "</schooltimerxbel>" << true << QString()
                                << QString();
    // The version is matched as text: "1.00" equals 1.0 as a number and is still refused.
    QTest::newRow("version 1.00") << "<schooltimerxbel version=\"1.00\">" + body + "</schooltimerxbel>"
                                  << false << "Fehler" << versionText;
    QTest::newRow("version empty") << "<schooltimerxbel version=\"\">" + body + "</schooltimerxbel>" << false
                                   << "Fehler" << versionText;
    // The root name is case-sensitive. A wrong root and a wrong version are reported under
    // different titles, "Termindaten" and "Fehler".
    QTest::newRow("root in other case") << "<SchoolTimerXbel version=\"1.0\">" + body + "</SchoolTimerXbel>"
                                        << false << "Termindaten" << rootText;
    QTest::newRow("room file") << "<schoolroomxbel version=\"1.0\">" + body + "</schoolroomxbel>" << false
                               << "Termindaten" << rootText;
    QTest::newRow("not well-formed") << QByteArray("<schooltimerxbel>\n<Termin>\n</schooltimerxbel>") << false
                                     << "Termindaten"
                                     << "Parse error at line 3, column ";
}

void TestMySchedModel::readValidation()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(QString, title);
    QFETCH(QString, text);

    fixture();
    // Taken after the fixture is loaded, so a refused read can be shown to have left that
    // timetable in place.
    const QByteArray before = written(*m_store);
    // Must exist before the read, since the boxes to be counted are raised during it.
    tafeltest::MessageBoxRecorder boxes;
    QCOMPARE(readBytes(*m_store, content), accepted);
    if (accepted) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(m_store->getTerminValue(QStringLiteral("77"), QStringLiteral("TerminID")),
                 QStringLiteral("77"));
        // Reading replaces the document and does not merge into it, so the fixture's appointment 1
        // is no longer there.
        QVERIFY(m_store->findTermin(QStringLiteral("1")).isNull());
        return;
    }
    tafeltest::compareReadBox(boxes, title, text);
    // A failed check inside compareReadBox() only leaves that helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // A rejected file leaves the timetable held so far.
    QCOMPARE(written(*m_store), before);
    QCOMPARE(m_store->getTerminValue(QStringLiteral("1"), QStringLiteral("Kursname")),
             QStringLiteral("Mathe 7a"));
}

void TestMySchedModel::keepsQualifiedAttributeNames_data()
{
    tafeltest::addAttributeRows();
}

void TestMySchedModel::keepsQualifiedAttributeNames()
{
    QFETCH(QByteArray, attributes);
    // The same attributes stand on the root and on a Termin, so both places are covered by one
    // file.
    const QByteArray file = "<schooltimerxbel version=\"1.0\"" + attributes + "><META_DB/><Termin" + attributes +
                            "><TerminID>1</TerminID></Termin></schooltimerxbel>";
    QVERIFY(readBytes(*m_store, file));
    // The local variable hides the helper written() from here on, which is why writtenBytes() is
    // called by its qualified name in this function.
    const QByteArray written = tafeltest::writtenBytes(*m_store);
    tafeltest::compareAttributes(written, attributes, 2);
    MySchedModel again(nullptr, nullptr, nullptr);
    QVERIFY(readBytes(again, written));
    // Reading the output and writing it again must give the same bytes, so repeated saving does
    // not let names or declarations drift.
    QCOMPARE(tafeltest::writtenBytes(again), written);
}

void TestMySchedModel::keepsAttributesBesideOthersOfTheirLocalName_data()
{
    tafeltest::addSameLocalNameRows();
}

// A hand-edited file may give an attribute a prefixed twin: each keeps its name and value, and a
// course note's flag is found by its plain "Filename" alone.
void TestMySchedModel::keepsAttributesBesideOthersOfTheirLocalName()
{
    const QByteArray content = "<META_DB><TerminMaxID>1</TerminMaxID></META_DB><META_Standardzeiten/><Termin>"
                               "<TerminID>1</TerminID><Kursname>Mathe 7a</Kursname><Notizen" +
                               tafeltest::sameLocalName("Filename", "Mathe 7a_KursNotizen.htm") +
                               ">ja</Notizen></Termin>";
    tafeltest::roundTripSameLocalNames<MySchedModel>(
        "schooltimerxbel", content, [](const MySchedModel& timetable) {
            const QString id = QStringLiteral("1");
            const QString notizen = QStringLiteral("Notizen");
            const QString filename = QStringLiteral("Filename");
            // The fourth argument selects the Notizen element by the value of its Filename
            // attribute, and only then is its text returned.
            QCOMPARE(
                timetable.getTerminValue(id, notizen, filename, QStringLiteral("Mathe 7a_KursNotizen.htm")),
                QStringLiteral("ja"));
            // None of these values may be taken for the value of the plain Filename, so each
            // lookup ends without a match and gives an empty string.
            for (const char* other : {"P", "Q", "D", "X"})
                QCOMPARE(timetable.getTerminValue(id, notizen, filename, QString::fromLatin1(other)),
                         QString());
        });
}

void TestMySchedModel::writesBackEveryNameItReads_data()
{
    tafeltest::addSpelledNameRows();
}

void TestMySchedModel::writesBackEveryNameItReads()
{
    tafeltest::roundTripSpelledNames<MySchedModel>("schooltimerxbel", "Termin", "<TerminID>1</TerminID>");
}

void TestMySchedModel::metaValues()
{
    fixture();
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("StandardStundenBis")), QStringLiteral("6"));
    QVERIFY(m_store->setMetaDBValue(QStringLiteral("StandardStundenVon"), QStringLiteral("2")));
    // setMetaDBValue() adds a key that is missing. The unqualified setTerminValue() does not, as
    // values() shows.
    QVERIFY(m_store->setMetaDBValue(QStringLiteral("Neu"), QStringLiteral("x")));
    const QDomElement meta =
        tafeltest::writtenDocument(*m_store).documentElement().firstChildElement(QStringLiteral("META_DB"));
    // An existing key keeps its place, a new one comes last.
    QCOMPARE(childTags(meta),
             (QStringList{QStringLiteral("TerminMaxID"), QStringLiteral("StandardStundenVon"),
                          QStringLiteral("StandardStundenBis"), QStringLiteral("Neu")}));
    QCOMPARE(meta.firstChildElement(QStringLiteral("StandardStundenVon")).text(), QStringLiteral("2"));

    // With a root but no META_DB there is nowhere to store the key, so the setter returns false
    // and creates nothing. createTermin() differs: it adds a missing META_DB itself, as the last
    // row of missingCounter_data() expects.
    QVERIFY(readBytes(*m_store, "<schooltimerxbel/>"));
    QVERIFY(!m_store->setMetaDBValue(QStringLiteral("StandardStundenVon"), QStringLiteral("1")));
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("StandardStundenVon")), QString());
}

void TestMySchedModel::createTermin()
{
    // The counter element is empty and there are no appointments, so numbering starts at 1.
    QVERIFY(readBytes(*m_store, timetable("")));
    QCOMPARE(m_store->createTermin(), QStringLiteral("1"));
    // The counter holds the id handed out last, not the next free one.
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("TerminMaxID")), QStringLiteral("1"));
    QCOMPARE(m_store->createTermin(), QStringLiteral("2"));
    const QDomElement termin = m_store->findTermin(QStringLiteral("2"));
    // The seven children must exist from the start, because setTerminValue() without an attribute
    // does not add a missing one. Without a Tag element the call below would return true and store
    // nothing.
    QCOMPARE(childTags(termin),
             (QStringList{QStringLiteral("TerminID"), QStringLiteral("Kursname"), QStringLiteral("RaumID"),
                          QStringLiteral("Tag"), QStringLiteral("Beginn"), QStringLiteral("Ende"),
                          QStringLiteral("Woche")}));
    QVERIFY(m_store->setTerminValue(QStringLiteral("2"), QStringLiteral("Tag"), QStringLiteral("Freitag")));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("2"), QStringLiteral("Tag")), QStringLiteral("Freitag"));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("1"), QStringLiteral("Tag")), QString());
    // Found at once, also after lookups were made.
    QCOMPARE(m_store->createTermin(), QStringLiteral("3"));
    QVERIFY(m_store->setTerminValue(QStringLiteral("3"), QStringLiteral("Tag"), QStringLiteral("Montag")));
    // Only appointment 3 has Montag: 1 has no day and 2 has Freitag. Its Woche was not set here,
    // and it is still found under JedeWoche.
    QCOMPARE(m_store->getTermineOfTag(MySchedModel::Montag, MySchedModel::JedeWoche), QStringList{"3"});
}

void TestMySchedModel::createTerminOnEmptyStore()
{
    // With no document read there is no root to add to, so the id comes back empty, the other
    // changes are refused and writing gives no bytes at all.
    QCOMPARE(m_store->createTermin(), QString());
    QVERIFY(m_store->getTerminElements().isEmpty());
    QVERIFY(!m_store->setTerminValue(QStringLiteral("1"), QStringLiteral("Tag"), QStringLiteral("Montag")));
    QVERIFY(!m_store->deleteTermin(QStringLiteral("1")));
    QCOMPARE(written(*m_store), QByteArray());
}

void TestMySchedModel::missingCounter_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // The new id is one more than the larger of the counter and the highest id in use. With ids 3
    // and 12, a counter of 4 gives 13 and a counter of 40 gives 41; a missing or empty counter
    // leaves 12 to decide, which gives 13.
    const QByteArray termine =
        "<Termin><TerminID>3</TerminID></Termin><Termin><TerminID>12</TerminID></Termin>";
    QTest::newRow("counter missing") << timetable(termine, "<StandardStundenVon>1</StandardStundenVon>")
                                     << "13";
    QTest::newRow("counter empty") << timetable(termine) << "13";
    QTest::newRow("counter behind the ids") << timetable(termine, "<TerminMaxID>4</TerminMaxID>") << "13";
    QTest::newRow("counter ahead") << timetable(termine, "<TerminMaxID>40</TerminMaxID>") << "41";
    QTest::newRow("no META_DB") << QByteArray("<schooltimerxbel>" + termine + "</schooltimerxbel>") << "13";
}

void TestMySchedModel::missingCounter()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QVERIFY(readBytes(*m_store, content));
    QCOMPARE(m_store->createTermin(), expected);
    // The counter must be stored even where it, or the whole META_DB, was missing before. The next
    // call then goes on from it, for example 13 and then 14.
    QCOMPARE(m_store->getMetaDBValue(QStringLiteral("TerminMaxID")), expected);
    QCOMPARE(m_store->createTermin(), QString::number(expected.toInt() + 1));
    // A META_DB that had to be created goes in front of the appointments, not behind them.
    QCOMPARE(tafeltest::writtenDocument(*m_store).documentElement().firstChildElement().tagName(),
             QStringLiteral("META_DB"));
}

void TestMySchedModel::values()
{
    fixture();
    // Values come back as the text in the file. This one carries seconds, while other times in
    // these tests have four digits, so callers must cope with both lengths.
    QCOMPARE(m_store->getTerminValue(QStringLiteral("2"), QStringLiteral("Ende")), QStringLiteral("103000"));
    // An unknown id and a missing child both give an empty string, so a caller cannot tell the two
    // apart by the result.
    QCOMPARE(m_store->getTerminValue(QStringLiteral("99"), QStringLiteral("Ende")), QString());
    QCOMPARE(m_store->getTerminValue(QStringLiteral("1"), QStringLiteral("Fehlt")), QString());
    QVERIFY(!m_store->setTerminValue(QStringLiteral("99"), QStringLiteral("Ende"), QStringLiteral("1000")));

    // An unqualified value that the appointment lacks is not added.
    const QByteArray before = written(*m_store);
    // The return value says that the appointment was found, not that the value was stored: it is
    // true here although the document stays the same.
    QVERIFY(m_store->setTerminValue(QStringLiteral("1"), QStringLiteral("Fehlt"), QStringLiteral("x")));
    QCOMPARE(written(*m_store), before);

    // A value replaced keeps its place among the children.
    QVERIFY(
        m_store->setTerminValue(QStringLiteral("1"), QStringLiteral("Kursname"), QStringLiteral("Mathe 8a")));
    QCOMPARE(childTags(m_store->findTermin(QStringLiteral("1"))).at(1), QStringLiteral("Kursname"));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("1"), QStringLiteral("Kursname")),
             QStringLiteral("Mathe 8a"));
}

void TestMySchedModel::qualifiedValues()
{
    fixture();
    const QString notizen = QStringLiteral("Notizen");
    const QString filename = QStringLiteral("Filename");
    const QString kunst = QStringLiteral("Kunst 6_KursNotizen.htm");
    // The attribute value must match exactly; another file name gives an empty string instead of
    // falling back to the flag that exists.
    QCOMPARE(m_store->getTerminValue(QStringLiteral("4"), notizen, filename, kunst), QStringLiteral("nein"));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("4"), notizen, filename, QStringLiteral("x.htm")),
             QString());

    // Replaced in place, then added for a file not yet named.
    QVERIFY(m_store->setTerminValue(QStringLiteral("4"), notizen, QStringLiteral("ja"), filename, kunst));
    QVERIFY(m_store->setTerminValue(QStringLiteral("4"), notizen, QStringLiteral("ja"), filename,
                                    QStringLiteral("Kunst 7_KursNotizen.htm")));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("4"), notizen, filename, kunst), QStringLiteral("ja"));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("4"), notizen, filename,
                                     QStringLiteral("Kunst 7_KursNotizen.htm")),
             QStringLiteral("ja"));
    const QDomElement termin = m_store->findTermin(QStringLiteral("4"));
    // One Notizen was replaced and one added, so there are two. The added one comes last and the
    // first still names the old file, which shows that the second call did not overwrite it.
    QCOMPARE(childTags(termin).count(notizen), 2);
    QCOMPARE(childTags(termin).last(), notizen);
    QCOMPARE(termin.firstChildElement(notizen).attribute(filename), kunst);

    // Added to an appointment that had no flag yet.
    QVERIFY(m_store->setTerminValue(QStringLiteral("2"), notizen, QStringLiteral("ja"), filename,
                                    QStringLiteral("Deutsch 8b_KursNotizen.htm")));
    // Without an attribute the lookup takes a Notizen element whatever its Filename says.
    QCOMPARE(m_store->getTerminValue(QStringLiteral("2"), notizen), QStringLiteral("ja"));
}

void TestMySchedModel::lookupsFollowChanges()
{
    fixture();
    // The id is itself a value that can be set, so lookups by id must follow: 3 stops matching at
    // once and 30 leads to the same appointment.
    QVERIFY(m_store->setTerminValue(QStringLiteral("3"), QStringLiteral("TerminID"), QStringLiteral("30")));
    QVERIFY(m_store->findTermin(QStringLiteral("3")).isNull());
    QCOMPARE(m_store->getTerminValue(QStringLiteral("30"), QStringLiteral("Kursname")),
             QStringLiteral("Physik 9c"));

    // Of two appointments with one id, the first is meant, and the second once the first is gone.
    const QString id = m_store->createTermin();
    // The course name has to be set before the id changes. Once this appointment is also called
    // "1", that id leads to the earlier one and this one is out of reach.
    QVERIFY(m_store->setTerminValue(id, QStringLiteral("Kursname"), QStringLiteral("Zweiter")));
    QVERIFY(m_store->setTerminValue(id, QStringLiteral("TerminID"), QStringLiteral("1")));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("1"), QStringLiteral("Kursname")),
             QStringLiteral("Mathe 7a"));
    // Only the first of the two is deleted, so the same id now leads to the second.
    QVERIFY(m_store->deleteTermin(QStringLiteral("1")));
    QCOMPARE(m_store->getTerminValue(QStringLiteral("1"), QStringLiteral("Kursname")),
             QStringLiteral("Zweiter"));
}

void TestMySchedModel::lookupsMissNothing()
{
    // An id changed through an element the store hands out, after a lookup missed.
    fixture();
    // The miss comes first on purpose: a store that remembered "777" as unknown would fail the
    // lookup below.
    QVERIFY(m_store->findTermin(QStringLiteral("777")).isNull());
    QDomElement termin = m_store->getTerminElements().at(2);
    // A QDomElement is a handle on the shared node, so this alters the store's document without
    // any call to the store. Lookups must therefore not rely on setTerminValue() being the only
    // way an id can change.
    termin.firstChildElement(QStringLiteral("TerminID")).firstChild().setNodeValue(QStringLiteral("777"));
    QCOMPARE(m_store->findTermin(QStringLiteral("777")), termin);
    QCOMPARE(m_store->getTerminValue(QStringLiteral("777"), QStringLiteral("Kursname")),
             QStringLiteral("Physik 9c"));
}

void TestMySchedModel::newIdsAvoidIdsInTheDocument()
{
    fixture();
    // The counter now stands at 11, so plain counting would hand out 12 next and then 13, the two
    // ids taken below.
    QCOMPARE(m_store->createTermin(), QStringLiteral("11"));
    // The next ids taken by elements changed and added outside the store's own operations.
    QDomElement termin = m_store->getTerminElements().first();
    termin.firstChildElement(QStringLiteral("TerminID")).firstChild().setNodeValue(QStringLiteral("12"));
    // The deep clone copies the course name and the id 12, which is then changed to 13.
    QDomElement added = termin.cloneNode(true).toElement();
    added.firstChildElement(QStringLiteral("TerminID")).firstChild().setNodeValue(QStringLiteral("13"));
    termin.parentNode().appendChild(added);

    const QString id = m_store->createTermin();
    // The id only has to be free; no particular number is asked for. The message prints it if the
    // check fails.
    QVERIFY2(id != QLatin1String("12") && id != QLatin1String("13"), qPrintable(id));
    // The renumbered first appointment, its clone and the untouched appointment 5 make three.
    QCOMPARE(m_store->getTermineOfKurs(QStringLiteral("Mathe 7a")).size(), 3);
    QStringList ids;
    for (const QDomElement& element : m_store->getTerminElements())
        ids.append(element.firstChildElement(QStringLiteral("TerminID")).text());
    QCOMPARE(ids.count(id), 1);
}

void TestMySchedModel::termineOfKurs()
{
    fixture();
    QCOMPARE(m_store->getTermineOfKurs(QStringLiteral("Mathe 7a")),
             (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    // An empty title is a real query here: it finds the appointments without a course. Deleting
    // and renaming by course treat it differently, see anEmptyCourseTitleReachesNoEntry().
    QCOMPARE(m_store->getTermineOfKurs(QString()), (QStringList{QStringLiteral("7"), QStringLiteral("8")}));
    // Titles are compared with case.
    QCOMPARE(m_store->getTermineOfKurs(QStringLiteral("mathe 7a")), QStringList());
}

void TestMySchedModel::deleteTermineOfKurs()
{
    fixture();
    const QByteArray before = written(*m_store);
    // No appointment has this course, so the call must leave every byte as it was.
    m_store->deleteTermineOfKurs(QStringLiteral("Latein"));
    QCOMPARE(written(*m_store), before);

    m_store->deleteTermineOfKurs(QStringLiteral("Mathe 7a"));
    QVERIFY(m_store->getTermineOfKurs(QStringLiteral("Mathe 7a")).isEmpty());
    QVERIFY(m_store->findTermin(QStringLiteral("5")).isNull());
    // Ten appointments less the two of this course, 1 and 5.
    QCOMPARE(m_store->getTerminElements().size(), 8);
    QVERIFY(!written(*m_store).contains("Löschen"));
}

void TestMySchedModel::renameKurs()
{
    fixture();
    // Taken before renaming, to show that the new title replaces the old one in its place and adds
    // no child.
    const QStringList tags = childTags(m_store->findTermin(QStringLiteral("1")));
    m_store->renameKurs(QStringLiteral("Mathe 7a"), QStringLiteral("Mathe 8a"));
    QCOMPARE(m_store->getTermineOfKurs(QStringLiteral("Mathe 8a")),
             (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    QVERIFY(m_store->getTermineOfKurs(QStringLiteral("Mathe 7a")).isEmpty());
    QCOMPARE(childTags(m_store->findTermin(QStringLiteral("1"))), tags);
    QCOMPARE(m_store->getTerminValue(QStringLiteral("6"), QStringLiteral("Kursname")),
             QStringLiteral("Sport 10"));
}

void TestMySchedModel::anEmptyCourseTitleReachesNoEntry()
{
    fixture();
    const QByteArray before = written(*m_store);
    // The entries without a course stay what they are, whatever a caller passes without a title.
    m_store->deleteTermineOfKurs(QString());
    m_store->renameKurs(QString(), QStringLiteral("Mathe 8a"));
    // An empty new title is refused as well: otherwise 1 and 5 would become entries without a
    // course and could no longer be told from 7 and 8.
    m_store->renameKurs(QStringLiteral("Mathe 7a"), QString());
    QCOMPARE(written(*m_store), before);
    QCOMPARE(m_store->getTermineOfKurs(QString()), (QStringList{QStringLiteral("7"), QStringLiteral("8")}));
}

void TestMySchedModel::deleteTermin()
{
    fixture();
    QVERIFY(m_store->deleteTermin(QStringLiteral("4")));
    // The second call finds nothing left to delete and says so with false.
    QVERIFY(!m_store->deleteTermin(QStringLiteral("4")));
    QVERIFY(m_store->findTermin(QStringLiteral("4")).isNull());
    const QByteArray bytes = written(*m_store);
    QVERIFY(!bytes.contains("Löschen"));
    // The course title is also part of the file name in the Notizen flag, so this covers the whole
    // entry and not just its Kursname.
    QVERIFY(!bytes.contains("Kunst 6"));
    // The neighbouring appointment must still be found by its own id after the removal.
    QCOMPARE(m_store->getTerminValue(QStringLiteral("5"), QStringLiteral("Beginn")), QStringLiteral("0810"));
}

void TestMySchedModel::terminList()
{
    fixture();
    // One hash for each appointment in document order, with the child's tag as key and its text as
    // value.
    const QList<MySchedModel::ValueHash> list = m_store->getTerminList();
    QCOMPARE(list.size(), 10);
    QCOMPARE(list.at(0).value(QStringLiteral("Notizen")), QStringLiteral("ja"));
    QCOMPARE(list.at(3).value(QStringLiteral("Farbe")), QStringLiteral("#ffcc00"));
    QCOMPARE(list.at(9).value(QStringLiteral("Beginn")), QString());
    // value() also returns an empty string for a key that is missing, so only contains() shows
    // that the empty Beginn is in the hash.
    QVERIFY(list.at(9).contains(QStringLiteral("Beginn")));

    // Of several flags only the last one is in the hash.
    QVERIFY(m_store->setTerminValue(QStringLiteral("1"), QStringLiteral("Notizen"), QStringLiteral("nein"),
                                    QStringLiteral("Filename"), QStringLiteral("B.htm")));
    QCOMPARE(m_store->getTerminList().at(0).value(QStringLiteral("Notizen")), QStringLiteral("nein"));
}

TAFEL_TEST_MAIN(TestMySchedModel)
#include "tst_myschedmodel.moc"
