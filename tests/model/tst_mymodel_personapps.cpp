/*
 * Checks how MyModel creates, finds, flags and renames the Anwendung elements of a person in an
 * XML document. An element is found by person, name and the scope in the Bereich attribute of its
 * Anwendungsname child, and one with the scope "global" answers for any course asked about here.
 * Its Update child says whether a recomputation is due, for a global App also course by course.
 * init() loads fixture() anew for every test; some tests then read a smaller document over it.
 * Many checks watch isModified(), because setting the flag counts as a change of the data while
 * clearing it does not.
 */
#include "support/MainStore.h"

#include "model/MyModel.h"

#include <QBuffer>

#include <memory>

// The persons' App elements: creation with the scope rule, the "Update" flag, renaming.
class TestMyModelPersonApps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addAppToPerson_data();
    void addAppToPerson();
    void addAppToPerson_missingPerson();
    void isUpdateNotwendig_data();
    void isUpdateNotwendig();
    void setUpdateNotwendig();
    void updateFlagPerCourse();
    void updateFlagAfterDeletion();
    void changeAllPersonsName();

private:
    // Owns the model; m_model only borrows it and is valid between init() and cleanup().
    std::unique_ptr<tafeltest::MainStore> m_store;
    MyModel* m_model = nullptr;
};

namespace {
const QString Mathe = QStringLiteral("Mathe 5a");
const QString Physik = QStringLiteral("Physik 9b");
// Passed in place of a course, it addresses the elements of every scope.
const QString All = QStringLiteral("[alle Bereiche]");

// Person 1 has "Mitarbeit" twice, told apart by scope alone, with the flag set for the Mathe
// element only, and "Alt" without any Bereich attribute. Person 2 has no elements, which leaves
// room for adding some. The values x, y and z show which element a test has reached.
QByteArray fixture()
{
    return "<schoolxbel version=\"1.0\"><META_DB/>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler</Anwendungsname><Typ>Zählen</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"Mathe "
           "5a\">Mitarbeit</Anwendungsname><Typ>Bewertung15_0</Typ>"
           "</META_Anwendung>"
           "<Person><ID>1</ID>"
           "<Anwendung><Anwendungsname Bereich=\"Mathe 5a\">Mitarbeit</Anwendungsname><Data1>x</Data1>"
           "<Update>notwendig</Update></Anwendung>"
           "<Anwendung><Anwendungsname Bereich=\"Physik 9b\">Mitarbeit</Anwendungsname><Data1>y</Data1>"
           "</Anwendung>"
           "<Anwendung><Anwendungsname>Alt</Anwendungsname><Data1>z</Data1></Anwendung>"
           "</Person>"
           "<Person><ID>2</ID></Person>"
           "</schoolxbel>";
}
} // namespace

void TestMyModelPersonApps::init()
{
    // Reading the bytes anew undoes whatever the test before changed and starts with the modified
    // flag unset.
    m_store.reset(new tafeltest::MainStore(fixture()));
    QVERIFY(m_store->isLoaded());
    m_model = &m_store->model();
}

void TestMyModelPersonApps::cleanup()
{
    m_model = nullptr;
    m_store.reset();
}

void TestMyModelPersonApps::addAppToPerson_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("scope");
    // The metadata lists this App as global, which overrides the course passed in: the element
    // gets "global" and not "Mathe 5a".
    QTest::newRow("global App given a course") << "Zähler" << Mathe << "global";
    // The metadata knows this name for "Mathe 5a" only; asked for "Physik 9b", the new element
    // takes the course given.
    QTest::newRow("course App") << "Mitarbeit" << Physik << Physik;
    // With no metadata entry to consult, the course given becomes the scope.
    QTest::newRow("App not yet made") << "Neu" << Mathe << Mathe;
}

void TestMyModelPersonApps::addAppToPerson()
{
    QFETCH(QString, app);
    QFETCH(QString, bereich);
    QFETCH(QString, scope);
    QVERIFY(!m_model->hasPersonApp(QStringLiteral("2"), app, bereich));
    // Looking for an element must not create one or mark the data as modified.
    QVERIFY(!m_model->isModified());
    QVERIFY(m_model->addAppToPerson(QStringLiteral("2"), app, QStringLiteral("Zählen"), bereich));
    QVERIFY(m_model->isModified());
    // Uses the course from the call and not the resulting scope, so for the global row the lookup
    // has to find the "global" element through "Mathe 5a".
    QVERIFY(m_model->hasPersonApp(QStringLiteral("2"), app, bereich));
    const QDomElement element = m_model->findPersonApp(QStringLiteral("2"), app, bereich);
    // New elements go to the end of the person, behind what is already there.
    QCOMPARE(element.parentNode().lastChild().toElement(), element);
    // The name has to be the first child, followed by the type.
    QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("Anwendungsname"));
    QCOMPARE(element.firstChildElement().text(), app);
    QCOMPARE(element.firstChildElement().attribute(QStringLiteral("Bereich")), scope);
    QCOMPARE(element.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("Typ"));
    QCOMPARE(element.firstChildElement(QStringLiteral("Typ")).text(), QStringLiteral("Zählen"));
    // A new element holds the name and the type and nothing more; in particular it starts without
    // an Update flag.
    QCOMPARE(element.childNodes().count(), 2);
}

void TestMyModelPersonApps::addAppToPerson_missingPerson()
{
    QVERIFY(!m_model->hasPersonApp(QStringLiteral("9"), QStringLiteral("Zähler"), Mathe));
    // The fixture has no person 9, and the call must not create one; the return value tells the
    // caller that no element was added.
    QVERIFY(!m_model->addAppToPerson(QStringLiteral("9"), QStringLiteral("Zähler"), QStringLiteral("Zählen"),
                                     Mathe));
    QVERIFY(m_model->isModified());
}

void TestMyModelPersonApps::isUpdateNotwendig_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("set");
    QTest::newRow("notwendig") << QByteArray("<Update>notwendig</Update>") << true;
    // The comparison is exact: neither a different case nor surrounding blanks are forgiven.
    QTest::newRow("capital letter") << QByteArray("<Update>Notwendig</Update>") << false;
    QTest::newRow("trailing blank") << QByteArray("<Update>notwendig </Update>") << false;
    QTest::newRow("empty") << QByteArray("<Update/>") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestMyModelPersonApps::isUpdateNotwendig()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, set);
    // Replaces the document loaded by init(). It has no META_Anwendung, so the element is found
    // through its own "global" scope although the question names "Mathe 5a".
    QVERIFY(tafeltest::readBytes(*m_model, "<schoolxbel><Person><ID>1</ID><Anwendung>"
                                           "<Anwendungsname Bereich=\"global\">Zähler</Anwendungsname>" +
                                               flag + "</Anwendung></Person></schoolxbel>"));
    QCOMPARE(m_model->isUpdateNotwendig(QStringLiteral("1"), QStringLiteral("Zähler"), Mathe), set);
    // Asking for the flag leaves the data unmodified, whatever the flag holds.
    QVERIFY(!m_model->isModified());
}

void TestMyModelPersonApps::setUpdateNotwendig()
{
    const QString person = QStringLiteral("1");
    const QString mitarbeit = QStringLiteral("Mitarbeit");
    // Clearing the flag follows a recomputation of the cache: no change of the data.
    m_model->setUpdateNotwendig(person, mitarbeit, Mathe, false);
    QVERIFY(!m_model->isModified());
    QVERIFY(!m_model->isUpdateNotwendig(person, mitarbeit, Mathe));
    // After clearing, the value reads as empty, so no other word takes the place of "notwendig".
    QCOMPARE(m_model->getAppValue(person, mitarbeit, Mathe, QStringLiteral("Update")), QString());
    // The Physik element has no Update child in the fixture, so setting the flag has to create it.
    m_model->setUpdateNotwendig(person, mitarbeit, Physik, true);
    QVERIFY(m_model->isModified());
    QVERIFY(m_model->isUpdateNotwendig(person, mitarbeit, Physik));
    // The two elements share a name, but each keeps its own flag.
    QVERIFY(!m_model->isUpdateNotwendig(person, mitarbeit, Mathe));

    // Without an element nothing is written.
    m_model->setUpdateNotwendig(QStringLiteral("2"), mitarbeit, Mathe, true);
    // Setting a flag must not bring an element into being for a person who lacks it.
    QVERIFY(!m_model->hasPersonApp(QStringLiteral("2"), mitarbeit, Mathe));

    // Covers both scopes in one call, while the call with a course below touches that course's
    // element alone.
    m_model->setUpdateNotwendigAll(mitarbeit, All, true);
    QVERIFY(m_model->isUpdateNotwendig(person, mitarbeit, Mathe));
    QVERIFY(m_model->isUpdateNotwendig(person, mitarbeit, Physik));
    m_model->setUpdateNotwendigAll(mitarbeit, Physik, false);
    QVERIFY(m_model->isUpdateNotwendig(person, mitarbeit, Mathe));
    QVERIFY(!m_model->isUpdateNotwendig(person, mitarbeit, Physik));
}

void TestMyModelPersonApps::updateFlagPerCourse()
{
    // The global App's element serves both courses of the pupil; the course App's element one.
    QVERIFY(tafeltest::readBytes(*m_model, "<schoolxbel><META_DB/>"
                                           "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler</Anwendungsname>"
                                           "</META_Anwendung><Person><ID>1</ID><Anwendung>"
                                           "<Anwendungsname Bereich=\"global\">Zähler</Anwendungsname>"
                                           "<Update>notwendig</Update></Anwendung><Anwendung>"
                                           "<Anwendungsname Bereich=\"Mathe 5a\">Mitarbeit</Anwendungsname>"
                                           "<Update>notwendig</Update></Anwendung></Person></schoolxbel>"));
    const QString person = QStringLiteral("1");
    const QString zaehler = QStringLiteral("Zähler");
    // A single Update without a course answers for both courses.
    QVERIFY(m_model->isUpdateNotwendig(person, zaehler, Mathe));
    QVERIFY(m_model->isUpdateNotwendig(person, zaehler, Physik));

    // Drawing one course clears its flag only; a recomputed display changes no data.
    m_model->setUpdateNotwendig(person, zaehler, Mathe, false);
    QVERIFY(!m_model->isModified());
    QVERIFY(!m_model->isUpdateNotwendig(person, zaehler, Mathe));
    QVERIFY(m_model->isUpdateNotwendig(person, zaehler, Physik));

    // The file keeps the answers per course.
    QByteArray written;
    // Writes to memory and reads the result into a second model, so the answers below can come
    // only from the written XML and not from state kept in the first model.
    QBuffer buffer(&written);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(m_model->write(&buffer));
    MyModel again(nullptr, nullptr);
    QVERIFY(tafeltest::readBytes(again, written));
    QVERIFY(!again.isUpdateNotwendig(person, zaehler, Mathe));
    QVERIFY(again.isUpdateNotwendig(person, zaehler, Physik));

    m_model->setUpdateNotwendig(person, zaehler, Physik, false);
    QVERIFY(!m_model->isUpdateNotwendig(person, zaehler, Physik));
    // Clearing the second course must not revive the flag of the first.
    QVERIFY(!m_model->isUpdateNotwendig(person, zaehler, Mathe));

    // A writer flags every course again, whichever course it names.
    m_model->setUpdateNotwendig(person, zaehler, Mathe, true);
    QVERIFY(m_model->isUpdateNotwendig(person, zaehler, Mathe));
    QVERIFY(m_model->isUpdateNotwendig(person, zaehler, Physik));
    const QDomElement element = m_model->findPersonApp(person, zaehler, Mathe);
    // The separate answers for single courses are gone: one Update is left and holds for all of
    // them.
    QCOMPARE(element.elementsByTagName(QStringLiteral("Update")).count(), 1);

    // A course App's element keeps its one plain flag.
    const QString mitarbeit = QStringLiteral("Mitarbeit");
    m_model->setUpdateNotwendig(person, mitarbeit, Mathe, false);
    QVERIFY(!m_model->isUpdateNotwendig(person, mitarbeit, Mathe));
    const QDomElement course = m_model->findPersonApp(person, mitarbeit, Mathe);
    QCOMPARE(course.elementsByTagName(QStringLiteral("Update")).count(), 1);
    // A course App serves one course only, so its flag needs no attribute to say which.
    QVERIFY(!course.firstChildElement(QStringLiteral("Update")).hasAttributes());

    // Without a course: the element as a whole.
    m_model->setUpdateNotwendig(person, zaehler, QStringLiteral("global"), false);
    QVERIFY(!m_model->isUpdateNotwendig(person, zaehler, Physik));
    QCOMPARE(element.elementsByTagName(QStringLiteral("Update")).count(), 1);
}

void TestMyModelPersonApps::updateFlagAfterDeletion()
{
    // Shows the stored form of separate answers: the Update without Kurs holds in general, and the
    // empty one with Kurs="Mathe 5a" overrides it for that course. The Vorfall belongs to the
    // other course.
    QVERIFY(tafeltest::readBytes(*m_model, "<schoolxbel><META_DB/>"
                                           "<META_Anwendung><Anwendungsname Bereich=\"global\">Zähler</Anwendungsname>"
                                           "</META_Anwendung><Person><ID>1</ID><Anwendung>"
                                           "<Anwendungsname Bereich=\"global\">Zähler</Anwendungsname>"
                                           "<Update>notwendig</Update><Update Kurs=\"Mathe 5a\"/>"
                                           "<Vorfall><ID>7</ID><Kurs>Physik 9b</Kurs></Vorfall></Anwendung></Person>"
                                           "</schoolxbel>"));
    const QString person = QStringLiteral("1");
    const QString zaehler = QStringLiteral("Zähler");
    // The entry for the course wins over the general "notwendig".
    QVERIFY(!m_model->isUpdateNotwendig(person, zaehler, Mathe));
    // Removing an entry changes what the element's results rest on. The flag therefore returns for
    // "Mathe 5a" as well, although the deleted entry names "Physik 9b".
    m_model->deleteVorfaelle(zaehler, All, {QStringLiteral("7")});
    QVERIFY(m_model->isUpdateNotwendig(person, zaehler, Mathe));
    QVERIFY(m_model->isUpdateNotwendig(person, zaehler, Physik));
}

void TestMyModelPersonApps::changeAllPersonsName()
{
    // Fetched before the renaming. A QDomElement refers to the node and does not copy it, so the
    // comparison below proves that the same node was renamed and not replaced by a new one.
    const QDomElement physik =
        m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Mitarbeit"), Physik);
    m_model->changeAllPersonsName(QStringLiteral("Mitarbeit"), QStringLiteral("Beteiligung"), Physik);
    QVERIFY(m_model->isModified());
    // Only the element of that scope; the name stays first, with its scope, and the rest is kept.
    QCOMPARE(m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Beteiligung"), Physik), physik);
    QCOMPARE(physik.firstChildElement().tagName(), QStringLiteral("Anwendungsname"));
    QCOMPARE(physik.firstChildElement().attribute(QStringLiteral("Bereich")), Physik);
    QCOMPARE(physik.firstChildElement(QStringLiteral("Data1")).text(), QStringLiteral("y"));
    // The element of the same name in the other scope keeps its old name and its data.
    QCOMPARE(m_model->getAppValue(QStringLiteral("1"), QStringLiteral("Mitarbeit"), Mathe,
                                  QStringLiteral("Data1")),
             QStringLiteral("x"));

    // A name without scope gets an empty one.
    m_model->changeAllPersonsName(QStringLiteral("Alt"), QStringLiteral("Neu"), QString());
    const QDomElement renamed = m_model->findPersonApp(QStringLiteral("1"), QStringLiteral("Neu"), QString())
                                    .firstChildElement(QStringLiteral("Anwendungsname"));
    // Needs a check of its own, since attribute() gives an empty string for a missing attribute as
    // well as for an empty one.
    QVERIFY(renamed.hasAttribute(QStringLiteral("Bereich")));
    QCOMPARE(renamed.attribute(QStringLiteral("Bereich")), QString());
}

TAFEL_TEST_MAIN(TestMyModelPersonApps)
#include "tst_mymodel_personapps.moc"
