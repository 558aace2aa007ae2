/*
 * Compares the lookups of a store that has been changed in use with those of a second store that
 * loads the bytes the first one writes. The second store supplies the expected values, so a
 * further kind of change needs only a data row and no hand-kept result. One test sweeps all the
 * lookups listed in answers() after a change, one reads other documents into a store already in
 * use, and one asks for a single App right after a change made through a handle. In each, the
 * store must have answered lookups before the change, or a stale index could not show.
 */
#include "support/MainStore.h"

#include "model/MyModel.h"

#include <QBuffer>
#include <QDomElement>

#include <functional>
#include <memory>

// The App instances are found through an index: after every kind of change, made through the
// store or through an element handle it gave out, and after a new document was read, every lookup
// of the instances answers as a store that reads the same document afresh.
class TestMyModelAppIndex : public QObject
{
    Q_OBJECT

private slots:
    void answersAsAFreshStore_data();
    void answersAsAFreshStore();
    void answersAfterReadingAnotherDocument();
    void aLookupByNameNoticesAHandleChange_data();
    void aLookupByNameNoticesAHandleChange();
};

namespace {
const QString Global = QStringLiteral("global");

// Builds one App instance as XML. The arguments go in unescaped, and more is raw markup placed
// after Position, so callers must pass text that is valid XML as it stands.
QByteArray app(const char* name, const char* scope, const char* typ, const char* position,
               const char* more = "")
{
    return QByteArray("<META_Anwendung><Anwendungsname Bereich=\"") + scope + "\">" + name +
           "</Anwendungsname><Typ>" + typ + "</Typ><Position>" + position + "</Position>" + more +
           "</META_Anwendung>";
}

// The course stands both in Kurstitel and in the scope of the person's own App entry. That entry
// is an Anwendung, not a META_Anwendung, yet it has an Anwendungsname child just like the
// instances do.
QByteArray person(const char* id, const char* kurs)
{
    return QByteArray("<Person><ID>") + id + "</ID><Name>P " + id + "</Name><Kurs><Kurstitel>" + kurs +
           "</Kurstitel></Kurs><Anwendung><Anwendungsname Bereich=\"" + kurs +
           "\">Mitarbeit</Anwendungsname><Typ>Bewertung15_0</Typ></Anwendung></Person>";
}

// Apps before the persons and one after them, as an App made later is appended to the root.
QByteArray fixture()
{
    // Mitarbeit exists in 10a with the template Streng and in 11b with Wert, so an answer taken
    // from the wrong scope shows. AnwendungMaxPosition matches the highest position given, the 3
    // of Tests.
    return "<schoolxbel version=\"1.0\"><META_DB><AnwendungMaxPosition>3</AnwendungMaxPosition></META_DB>"
           "<META_Kurs><Kurstitel>10a</Kurstitel><ID>1</ID></META_Kurs>"
           "<META_Kurs><Kurstitel>11b</Kurstitel><ID>2</ID></META_Kurs>" +
           app("Anwesenheit", "global", "Spezialtyp", "1", "<Icon>a.png</Icon>") +
           app("Ermahnungen", "global", "Zählen", "2", "<Schwelle1>3</Schwelle1>") +
           app("Mitarbeit", "10a", "Bewertung15_0", "0", "<Notenprozente>Streng</Notenprozente>") +
           app("Mitarbeit", "11b", "Bewertung15_0", "0", "<Notenprozente>Wert</Notenprozente>") +
           app("Projekt", "10a", "Status", "0", "<Statusanzahl>2</Statusanzahl>") + person("1", "10a") +
           person("2", "11b") +
           app("Tests", "global", "Bewertung+-", "3", "<Notenprozente>Wert</Notenprozente>") +
           "</schoolxbel>";
}

// Every lookup of the instances, as text: what the store answers for each name and scope.
QStringList answers(MyModel& model)
{
    // The last four names are not in the fixture. Neu, Umbenannt and Kopie are given by changes
    // below, so an instance is looked for under its new name as well as its old one.
    const QStringList names{
        QStringLiteral("Anwesenheit"), QStringLiteral("Ermahnungen"), QStringLiteral("Mitarbeit"),
        QStringLiteral("Projekt"),     QStringLiteral("Tests"),       QStringLiteral("Neu"),
        QStringLiteral("Umbenannt"),   QStringLiteral("Notizen"),     QStringLiteral("Kopie")};
    // 12c is no course of the fixture; it appears as a scope when 10a is renamed.
    const QStringList scopes{Global,
                             QStringLiteral("10a"),
                             QStringLiteral("11b"),
                             QStringLiteral("12c"),
                             QString(),
                             QStringLiteral("[alle Bereiche]")};
    // Icon and Schwelle1 stand in one instance each, so a value read from the wrong instance
    // alters a line.
    const QStringList keys{QStringLiteral("Typ"), QStringLiteral("Position"), QStringLiteral("Icon"),
                           QStringLiteral("Schwelle1"), QStringLiteral("Notenprozente")};
    // The list is compared line by line, so the order of what the store returns counts too, not
    // only its content.
    QStringList result;
    for (const QString& name : names) {
        result << name + QStringLiteral(" scopes ") + model.getMetaAppBereiche(name).join(QLatin1Char(','));
        for (const QString& scope : scopes) {
            QString line = name + QLatin1Char('@') + scope + (model.hasMetaApp(name, scope) ? " has" : " -");
            for (const QString& key : keys)
                line += QLatin1Char(' ') + model.getMetaAppValue(name, scope, key);
            result << line;
        }
    }
    for (const QString& scope : scopes) {
        const QMap<QString, QString> types = model.getAppTypeMap(scope);
        for (auto it = types.cbegin(); it != types.cend(); ++it)
            result << QStringLiteral("type %1 %2 %3").arg(scope, it.key(), it.value());
        // Several Apps may share a position, as Mitarbeit and Projekt both have 0 in 10a. A
        // QMultiMap runs through equal keys from the latest inserted to the earliest, so the order
        // of insertion is compared as well.
        const QMultiMap<int, QString> positions = model.getAppPositions(scope);
        for (auto it = positions.cbegin(); it != positions.cend(); ++it)
            result << QStringLiteral("position %1 %2 %3").arg(scope).arg(it.key()).arg(it.value());
    }
    const QMap<QString, QString> all = model.getAppTypeMapAll();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        result << QStringLiteral("all %1 %2").arg(it.key(), it.value());
    result << QStringLiteral("names ") + model.getAllMetaAppNames().join(QLatin1Char(','));
    // Both templates of the fixture are asked for: Wert is used by Mitarbeit in 11b and by Tests,
    // Streng by Mitarbeit in 10a.
    for (const QString& vorlage : {QStringLiteral("Wert"), QStringLiteral("Streng")}) {
        const QMap<QString, QString> users = model.getAppsWithNotenprozente(vorlage);
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            result << QStringLiteral("template %1 %2 %3").arg(vorlage, it.key(), it.value());
    }
    return result;
}

// Writes the document into memory. A failed write gives an empty array; the callers check that the
// store loaded from the result before they compare.
QByteArray written(MyModel& model)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return model.write(&buffer) ? buffer.data() : QByteArray();
}

using Change = std::function<void(MyModel&)>;
} // namespace

// Makes the function type usable as a test data column and in QFETCH. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

void TestMyModelAppIndex::answersAsAFreshStore_data()
{
    QTest::addColumn<Change>("change");
    // The lambdas run after this function has returned, so they capture the course by value; a
    // reference would dangle.
    const QString k10 = QStringLiteral("10a");
    // Shows that writing and reading back alone leave the answers as they are; without this row a
    // difference in the others could come from the round trip.
    QTest::newRow("nothing") << Change([](MyModel&) {});
    // A failing QVERIFY in a lambda marks the test as failed but leaves only the lambda, so the
    // calling test still runs on to its comparisons.
    QTest::newRow("create global") << Change([](MyModel& m) {
        QVERIFY(m.createMetaApp(QStringLiteral("Neu"), QStringLiteral("Zählen"), Global));
    });
    QTest::newRow("create in a course") << Change([k10](MyModel& m) {
        // The icon set next must land in the instance just created, which the lookups made earlier
        // could not know.
        QVERIFY(m.createMetaApp(QStringLiteral("Neu"), QStringLiteral("Status"), k10));
        QVERIFY(
            m.setMetaAppValue(QStringLiteral("Neu"), k10, QStringLiteral("Icon"), QStringLiteral("n.png")));
    });
    QTest::newRow("create the notes App") << Change([](MyModel& m) { m.createNotizenApp(); });
    QTest::newRow("rename global") << Change([](MyModel& m) {
        QVERIFY(m.setMetaAppValue(QStringLiteral("Ermahnungen"), Global, QStringLiteral("Anwendungsname"),
                                  QStringLiteral("Umbenannt"), QStringLiteral("Bereich"), Global));
    });
    QTest::newRow("rename in a course") << Change([k10](MyModel& m) {
        QVERIFY(m.setMetaAppValue(QStringLiteral("Mitarbeit"), k10, QStringLiteral("Anwendungsname"),
                                  QStringLiteral("Umbenannt"), QStringLiteral("Bereich"), k10));
    });
    // Anwesenheit already exists globally, so afterwards one name has two instances, in global and
    // in 10a, and both must be found.
    QTest::newRow("rename onto a name in use") << Change([k10](MyModel& m) {
        QVERIFY(m.setMetaAppValue(QStringLiteral("Projekt"), k10, QStringLiteral("Anwendungsname"),
                                  QStringLiteral("Anwesenheit"), QStringLiteral("Bereich"), k10));
    });
    QTest::newRow("remove global") << Change(
        [](MyModel& m) { m.removeApp(QStringLiteral("Anwesenheit"), Global, true); });
    QTest::newRow("remove in a course")
        << Change([k10](MyModel& m) { m.removeApp(QStringLiteral("Mitarbeit"), k10, true); });
    // Tests stands behind the persons, as the last element of the root.
    QTest::newRow("remove the last") << Change(
        [](MyModel& m) { m.removeApp(QStringLiteral("Tests"), Global, false); });
    QTest::newRow("global into a course")
        << Change([k10](MyModel& m) { QVERIFY(m.setMetaAppBereich(QStringLiteral("Ermahnungen"), k10)); });
    QTest::newRow("course into global")
        << Change([k10](MyModel& m) { QVERIFY(m.setMetaAppGlobal(QStringLiteral("Projekt"), k10)); });
    // Two instances have the scope 10a, Mitarbeit and Projekt, so more than one entry is affected
    // by a single call.
    QTest::newRow("rename a course") << Change(
        [](MyModel& m) { QVERIFY(m.renameKurs(QStringLiteral("10a"), QStringLiteral("12c"))); });
    QTest::newRow("delete a course") << Change(
        [](MyModel& m) { QVERIFY(m.deleteKurs(QStringLiteral("11b"), true)); });
    // Changes through the elements the store hands out, which the store never sees.
    QTest::newRow("handle: scope") << Change([](MyModel& m) {
        // A QDomElement is a reference to a shared node, so changing this copy changes the store's
        // document without any call to the store.
        QDomElement name = m.findMetaApp(QStringLiteral("Tests"), Global)
                               .firstChildElement(QStringLiteral("Anwendungsname"));
        name.setAttribute(QStringLiteral("Bereich"), QStringLiteral("11b"));
    });
    QTest::newRow("handle: name text") << Change([](MyModel& m) {
        QDomElement name = m.findMetaApp(QStringLiteral("Anwesenheit"), Global)
                               .firstChildElement(QStringLiteral("Anwendungsname"));
        // Only the text node changes; the App element and its name element stay the same nodes, so
        // comparing nodes alone would not reveal it.
        name.firstChild().setNodeValue(QStringLiteral("Umbenannt"));
    });
    QTest::newRow("handle: name element replaced") << Change([](MyModel& m) {
        QDomElement app = m.findMetaApp(QStringLiteral("Ermahnungen"), Global);
        QDomElement old = app.firstChildElement(QStringLiteral("Anwendungsname"));
        // The clone is deep and takes the scope attribute and the text with it. After the
        // replacement the old name element is detached, still holding the old name, while the App
        // element itself stays in place.
        QDomElement renamed = old.cloneNode(true).toElement();
        renamed.firstChild().setNodeValue(QStringLiteral("Neu"));
        app.replaceChild(renamed, old);
    });
    QTest::newRow("handle: removed") << Change([k10](MyModel& m) {
        QDomElement app = m.findMetaApp(QStringLiteral("Projekt"), k10);
        // The handle keeps the node alive after its removal, so a node that can still be read need
        // not belong to the document any more.
        app.parentNode().removeChild(app);
    });
    QTest::newRow("handle: copy appended") << Change([](MyModel& m) {
        QDomElement app = m.findMetaApp(QStringLiteral("Ermahnungen"), Global);
        // Type, position and threshold are copied too: Kopie has position 2 like Ermahnungen, so
        // that position then holds two global Apps.
        QDomElement copy = app.cloneNode(true).toElement();
        copy.firstChildElement(QStringLiteral("Anwendungsname"))
            .firstChild()
            .setNodeValue(QStringLiteral("Kopie"));
        app.parentNode().appendChild(copy);
    });
    QTest::newRow("handle: second instance of a name") << Change([](MyModel& m) {
        QDomElement app = m.findMetaApp(QStringLiteral("Mitarbeit"), QStringLiteral("11b"));
        // Mitarbeit then has three instances, in 10a, 11b and global, and the new one carries the
        // Wert of 11b. A name known before must not hide an instance added later.
        QDomElement copy = app.cloneNode(true).toElement();
        copy.firstChildElement(QStringLiteral("Anwendungsname"))
            .setAttribute(QStringLiteral("Bereich"), Global);
        app.parentNode().appendChild(copy);
    });
}

void TestMyModelAppIndex::answersAsAFreshStore()
{
    QFETCH(Change, change);
    tafeltest::MainStore store(fixture());
    QVERIFY(store.isLoaded());
    MyModel& model = store.model();
    // Every lookup once before the change, so that the index is built and in use.
    const QStringList before = answers(model);
    change(model);
    // Taken before the document is written, so that only the change itself lies between the
    // earlier lookups and these.
    const QStringList now = answers(model);

    tafeltest::MainStore fresh(written(model));
    QVERIFY(fresh.isLoaded());
    QCOMPARE(now, answers(fresh.model()));
    // A second look answers the same (a rebuilt index is used as it stands).
    QCOMPARE(answers(model), now);
    // The first answers matter for the lookups they make, not for their text.
    Q_UNUSED(before)
}

void TestMyModelAppIndex::answersAfterReadingAnotherDocument()
{
    tafeltest::MainStore store(fixture());
    QVERIFY(store.isLoaded());
    MyModel& model = store.model();
    // Puts the global instance to use before the next document is read; its 3 is the value that
    // must not survive.
    QCOMPARE(model.getMetaAppValue(QStringLiteral("Ermahnungen"), Global, QStringLiteral("Schwelle1")),
             QStringLiteral("3"));
    // Ermahnungen changes both scope and threshold, from global with 3 to 10a with 7, so leftovers
    // of the first document differ from the right answer in either place.
    const QByteArray other = "<schoolxbel version=\"1.0\"><META_DB/>" +
                             app("Ermahnungen", "10a", "Zählen", "0", "<Schwelle1>7</Schwelle1>") +
                             app("Neu", "global", "Status", "1") + "</schoolxbel>";
    QVERIFY(tafeltest::readBytes(model, other));
    // An instance that is gone gives an empty value.
    QCOMPARE(model.getMetaAppValue(QStringLiteral("Ermahnungen"), Global, QStringLiteral("Schwelle1")),
             QString());
    QCOMPARE(model.getMetaAppValue(QStringLiteral("Ermahnungen"), QStringLiteral("10a"),
                                   QStringLiteral("Schwelle1")),
             QStringLiteral("7"));
    QVERIFY(!model.hasMetaApp(QStringLiteral("Anwesenheit"), Global));
    QVERIFY(model.hasMetaApp(QStringLiteral("Neu"), Global));
    tafeltest::MainStore fresh(other);
    QCOMPARE(answers(model), answers(fresh.model()));
    // And back: the first document read again.
    QVERIFY(tafeltest::readBytes(model, fixture()));
    // The same store has now read three documents in turn and must answer like one that read only
    // the last.
    tafeltest::MainStore first(fixture());
    QCOMPARE(answers(model), answers(first.model()));
}

// The App name and scope are those asked for after the change, which need not be the ones it had
// before.
void TestMyModelAppIndex::aLookupByNameNoticesAHandleChange_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<Change>("change");
    // Asks under the new scope, where Tests did not exist before: the instance must be found with
    // its type and the template Wert.
    QTest::newRow("scope") << QStringLiteral("Tests") << QStringLiteral("11b") << Change([](MyModel& m) {
        m.findMetaApp(QStringLiteral("Tests"), Global)
            .firstChildElement(QStringLiteral("Anwendungsname"))
            .setAttribute(QStringLiteral("Bereich"), QStringLiteral("11b"));
    });
    // Asks for the old name, which no instance has any longer, so the answer must be a miss.
    QTest::newRow("name text") << QStringLiteral("Ermahnungen") << Global << Change([](MyModel& m) {
        m.findMetaApp(QStringLiteral("Ermahnungen"), Global)
            .firstChildElement(QStringLiteral("Anwendungsname"))
            .firstChild()
            .setNodeValue(QStringLiteral("Umbenannt"));
    });
    // Mitarbeit lives on in 11b with the template Wert; a lookup for 10a must neither find the
    // removed element nor fall back on the other one.
    QTest::newRow("removed") << QStringLiteral("Mitarbeit") << QStringLiteral("10a") << Change([](MyModel& m) {
        QDomElement app = m.findMetaApp(QStringLiteral("Mitarbeit"), QStringLiteral("10a"));
        app.parentNode().removeChild(app);
    });
}

void TestMyModelAppIndex::aLookupByNameNoticesAHandleChange()
{
    // Between two writes of the store a lookup checks only the instances of its name: a change of
    // one of those through a handle is still never answered from the index.
    QFETCH(QString, appName);
    QFETCH(QString, bereich);
    QFETCH(Change, change);
    tafeltest::MainStore store(fixture());
    QVERIFY(store.isLoaded());
    MyModel& model = store.model();
    // Fills the index with the state before the change; the returned text is not needed.
    answers(model);
    change(model);
    const QStringList keys{QStringLiteral("Typ"), QStringLiteral("Notenprozente"), QStringLiteral("Schwelle1")};
    // These are the first lookups after the change, and they concern this one name. A full sweep
    // here would ask for other names too and could hide a missed change.
    QStringList now;
    for (const QString& key : keys)
        now << model.getMetaAppValue(appName, bereich, key);
    now << (model.hasMetaApp(appName, bereich) ? "has" : "-");
    // Written only after the answers were taken, so that writing cannot influence them.
    tafeltest::MainStore fresh(written(model));
    QVERIFY(fresh.isLoaded());
    QStringList expected;
    for (const QString& key : keys)
        expected << fresh.model().getMetaAppValue(appName, bereich, key);
    expected << (fresh.model().hasMetaApp(appName, bereich) ? "has" : "-");
    QCOMPARE(now, expected);
}

TAFEL_TEST_MAIN(TestMyModelAppIndex)
#include "tst_mymodel_appindex.moc"
