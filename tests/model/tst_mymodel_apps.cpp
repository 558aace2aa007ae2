/*
 * Drives MyModel's App functions against a small XML store held in memory and checks the returned
 * values, the modified flag and the bar places left behind. The document from fixture() is loaded
 * afresh for each test function and data row, so a test may remove or rename Apps without touching
 * the next one. The tests work through m_model, which points at the object handed out by the store
 * and may be used only between init() and cleanup(). Expected lists follow the order and scopes of
 * the instances in fixture(), so a change there has to be carried into the expectations.
 */
#include "support/MainStore.h"

#include "model/MyModel.h"

#include <memory>

// App instances: creation and its refusals, lookups by name and scope, settings, the maps and
// lists, scope changes and removal with the App bar's gap closed.
class TestMyModelApps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init() and cleanup() by name and runs them around each test and each data row.
    // Renamed, they would run as ordinary tests and the model pointer would stay null.
    void init();
    void cleanup();

    // Qt Test pairs a test with its table by the _data suffix, so both have to be renamed
    // together.
    void getAppTypeList();
    void createMetaApp_data();
    void createMetaApp();
    void getMetaAppValue_lookupRule_data();
    void getMetaAppValue_lookupRule();
    void typeMapsAndLists();
    void getAppPositions_courseAppsUnderZero();
    void getGradingAppsAndTemplateUsers();
    void findPersonApps_data();
    void findPersonApps();
    void setMetaAppValue_writesAndRenames();
    void deleteMetaAppValue_onlyOutbox();
    void scopeChanges();
    void createNotizenApp_once();
    void removeApp_closesBarGap_data();
    void removeApp_closesBarGap();
    void removeApp_withPersonApps();

private:
    QString positions() const;

    // Owns the loaded store. It is replaced in init(), so no test sees the changes of an earlier
    // one.
    std::unique_ptr<tafeltest::MainStore> m_store;
    MyModel* m_model = nullptr;
};

namespace {
const QString Global = QStringLiteral("global");
const QString Mathe = QStringLiteral("Mathe 5a");
const QString Physik = QStringLiteral("Physik 9b");
const QString All = QStringLiteral("[alle Bereiche]");

// An empty position leaves the Position element out altogether, which is not the same as "0": the
// notes App has none, course Apps carry 0. The texts are joined without escaping, so a name with &
// or < would spoil the document.
QByteArray app(const char* name, const char* scope, const char* typ, const char* position,
               const char* more = "")
{
    // The leading QByteArray is needed because two plain char pointers cannot be added.
    QByteArray xml = QByteArray("<META_Anwendung><Anwendungsname Bereich=\"") + scope + "\">" + name +
                     "</Anwendungsname><Typ>" + typ + "</Typ>";
    if (*position)
        xml += QByteArray("<Position>") + position + "</Position>";
    return xml + more + "</META_Anwendung>";
}

// Data1 serves as a marker that tells the persons' elements apart: m1 and p1 have the same App
// name and the same person but different scopes.
QByteArray personApp(const char* name, const char* scope, const char* data)
{
    return QByteArray("<Anwendung><Anwendungsname Bereich=\"") + scope + "\">" + name +
           "</Anwendungsname><Data1>" + data + "</Data1></Anwendung>";
}

// Five global Apps A..E on the bar places 1..5, course Apps, the notes App and a malformed one.
QByteArray fixture()
{
    // The order counts. B in Mathe comes after the global B, Mitarbeit exists in two courses but
    // not globally, and Ohne has an empty scope. The malformed instance has no name but place 9,
    // so it would show up in the position map if it were not passed over. Person 1 holds m1, p1
    // and a1, person 2 holds p2 and b2.
    return "<schoolxbel version=\"1.0\"><META_DB><AnwendungMaxPosition>5</AnwendungMaxPosition></META_DB>" +
           app("A", "global", "Anwesenheit", "1") + app("Notizen", "global", "Spezialtyp", "") +
           app("B", "global", "Zählen", "2") +
           "<META_Anwendung><Typ>Zählen</Typ><Position>9</Position></META_Anwendung>" +
           app("C", "global", "Bewertung+-", "3",
               "<Notenprozente>Wert</Notenprozente><Prozent Wert=\"++\">90</Prozent><Postausgang "
               "Vorfall=\"7\">a</Postausgang><Postausgang Vorfall=\"8\">b</Postausgang>") +
           app("D", "global", "Status", "4") +
           app("E", "global", "Zensur", "5", "<Notenprozente>Streng</Notenprozente>") +
           app("Mitarbeit", "Mathe 5a", "Bewertung15_0", "0", "<Notenprozente>Streng</Notenprozente>") +
           app("Mitarbeit", "Physik 9b", "Bewertung15_0", "0", "<Notenprozente>Wert</Notenprozente>") +
           app("Tests", "Mathe 5a", "Bewertung+-", "0") + app("B", "Mathe 5a", "Status", "0") +
           app("Ohne", "", "Zählen", "0") + "<Person><ID>1</ID>" + personApp("Mitarbeit", "Mathe 5a", "m1") +
           personApp("Mitarbeit", "Physik 9b", "p1") + personApp("A", "global", "a1") + "</Person>" +
           "<Person><ID>2</ID>" + personApp("Mitarbeit", "Physik 9b", "p2") +
           personApp("B", "Mathe 5a", "b2") + "</Person>" + "</schoolxbel>";
}

// Turns the found elements into one text in list order, for example "m1,p1,p2", so a single
// comparison covers number, order and identity. An empty list gives an empty text.
QString joined(const QList<QDomElement>& elements)
{
    QStringList data;
    for (const QDomElement& element : elements)
        data.append(element.firstChildElement(QStringLiteral("Data1")).text());
    return data.join(QLatin1Char(','));
}
} // namespace

void TestMyModelApps::init()
{
    m_store.reset(new tafeltest::MainStore(fixture()));
    // On failure QVERIFY leaves init() before the pointer is set, and Qt Test then does not run
    // the test itself.
    QVERIFY(m_store->isLoaded());
    m_model = &m_store->model();
}

void TestMyModelApps::cleanup()
{
    // Cleared before the store goes, so the pointer never refers to a destroyed model.
    m_model = nullptr;
    m_store.reset();
}

// Writes each bar App as name plus place and then the stored maximum: the untouched fixture gives
// "A1 B2 C3 D4 E5 max 5". An App that is gone has no value and appears as its bare letter.
QString TestMyModelApps::positions() const
{
    QStringList places;
    for (const char* name : {"A", "B", "C", "D", "E"})
        places.append(name +
                      m_model->getMetaAppValue(QLatin1String(name), Global, QStringLiteral("Position")));
    return places.join(QLatin1Char(' ')) + QStringLiteral(" max ") +
           m_model->getMetaDBValue(QStringLiteral("AnwendungMaxPosition"));
}

void TestMyModelApps::getAppTypeList()
{
    QCOMPARE(MyModel::getAppTypeList(),
             QStringList({"Zählen", "Bewertung+-", "Bewertung15_0", "Status", "Zensur"}));
    const QStringList all = MyModel::getAppTypeList(true);
    QCOMPARE(all.size(), 14);
    // The extended list puts nine further types behind the five of the short one, which makes the
    // 14 above.
    QCOMPARE(all.mid(5), QStringList({"Anwesenheit", "Raumbau", "Sitzplan", "Stundenplan", "Apps",
                                      "Basisdaten", "Kurse", "Hausaufgaben", "Notizen"}));
}

void TestMyModelApps::createMetaApp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("position");
    // A global App goes to the end of the bar: the stored maximum 5 becomes 6, and 6 is also its
    // place.
    QTest::newRow("new global App") << "F" << Global << true << "6";
    QTest::newRow("global, name exists globally") << "A" << Global << false << "";
    // A name used in a course blocks a global App too, because the global instance would hide the
    // course's own in lookups by name.
    QTest::newRow("global, name exists in a course") << "Mitarbeit" << Global << false << "";
    // An empty scope is no scope: the name is free for a global App.
    QTest::newRow("global, name only without scope") << "Ohne" << Global << true << "6";
    // A course App gets place 0 and leaves the maximum at 5. Only the same name in the same course
    // refuses it, so Tests is free in Physik but not in Mathe.
    QTest::newRow("new course App") << "Quiz" << Mathe << true << "0";
    QTest::newRow("course App, name in another course") << "Tests" << Physik << true << "0";
    QTest::newRow("course App, name in this course") << "Tests" << Mathe << false << "";
    QTest::newRow("course App beside a global App") << "C" << Physik << true << "0";
}

void TestMyModelApps::createMetaApp()
{
    QFETCH(QString, name);
    QFETCH(QString, bereich);
    QFETCH(bool, created);
    QFETCH(QString, position);
    // Taken before the call so that a refusal can be shown to add nothing; the fixture starts with
    // 11 named instances.
    const int before = m_model->getAllMetaAppNames().size();
    QCOMPARE(m_model->createMetaApp(name, QStringLiteral("Zählen"), bereich), created);
    // A refused creation must not mark the store as changed.
    QCOMPARE(m_model->isModified(), created);
    QCOMPARE(m_model->getAllMetaAppNames().size(), before + (created ? 1 : 0));
    // Only rows that expect place 6 raise the maximum; course Apps and refusals leave it at 5.
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("AnwendungMaxPosition")),
             QString::number(position == QLatin1String("6") ? 6 : 5));
    if (!created)
        return;
    // The new instance is the root's last child: name with scope, kind, place, nothing else.
    const QDomElement instance = m_model->findMetaApp(name, bereich)
                                     .ownerDocument()
                                     .documentElement()
                                     .lastChildElement(QStringLiteral("META_Anwendung"));
    // The instance was taken from the end of the document because findMetaApp() for C in Physik
    // returns the older global C. That result served only to reach the document.
    QCOMPARE(instance.firstChildElement().tagName(), QStringLiteral("Anwendungsname"));
    QCOMPARE(instance.firstChildElement().text(), name);
    QCOMPARE(instance.firstChildElement().attribute(QStringLiteral("Bereich")), bereich);
    QCOMPARE(instance.firstChildElement(QStringLiteral("Typ")).text(), QStringLiteral("Zählen"));
    QCOMPARE(instance.firstChildElement(QStringLiteral("Position")).text(), position);
    QCOMPARE(instance.childNodes().count(), 3);
    // Unlike findMetaApp(), this asks for the exact scope, so C in Physik is confirmed as an
    // instance of its own.
    QVERIFY(m_model->hasMetaApp(name, bereich));
}

void TestMyModelApps::getMetaAppValue_lookupRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("notenprozente");
    // A global App answers whatever scope is asked for, even an empty one.
    QTest::newRow("global App, any course") << "E" << Physik << "Streng";
    QTest::newRow("global App, no scope") << "E"
                                          << ""
                                          << "Streng";
    QTest::newRow("course App in its course") << "Mitarbeit" << Physik << "Wert";
    QTest::newRow("course App, first course") << "Mitarbeit" << Mathe << "Streng";
    // Without a global Mitarbeit, a course that has none gets nothing; the lookup does not fall
    // back to Mathe or Physik.
    QTest::newRow("course App, other course") << "Mitarbeit"
                                              << "Kunst 7c"
                                              << "";
    QTest::newRow("unknown App") << "Z" << Global << "";
}

void TestMyModelApps::getMetaAppValue_lookupRule()
{
    QFETCH(QString, name);
    QFETCH(QString, bereich);
    QFETCH(QString, notenprozente);
    QCOMPARE(m_model->getMetaAppValue(name, bereich, QStringLiteral("Notenprozente")), notenprozente);
    // An empty value alone could also mean a missing child element, so the two failing rows are
    // told apart by the null element.
    QCOMPARE(m_model->findMetaApp(name, bereich).isNull(),
             name == QLatin1String("Z") || bereich == "Kunst 7c");
}

void TestMyModelApps::typeMapsAndLists()
{
    // A global name is found as the global instance even though a course instance shares it.
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("B"), Mathe, QStringLiteral("Typ")),
             QStringLiteral("Zählen"));
    // The last two arguments select the Prozent element by its attribute: Wert "++" leads to 90.
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("C"), Mathe, QStringLiteral("Prozent"),
                                      QStringLiteral("Wert"), QStringLiteral("++")),
             QStringLiteral("90"));
    QCOMPARE(m_model->getMetaAppBereiche(QStringLiteral("Mitarbeit")), QStringList({Mathe, Physik}));
    // An empty scope is not reported as a course, and the check below shows that asking for it
    // finds no instance either.
    QCOMPARE(m_model->getMetaAppBereiche(QStringLiteral("Ohne")), QStringList());
    QVERIFY(!m_model->hasMetaApp(QStringLiteral("Ohne"), QString()));
    QVERIFY(m_model->hasMetaApp(QStringLiteral("B"), Global));
    QVERIFY(!m_model->hasMetaApp(QStringLiteral("Mitarbeit"), Global));

    // An empty scope asks for global Apps only. Ohne is left out although its own scope attribute
    // is empty, and the nameless instance is left out as well.
    const QMap<QString, QString> globals = m_model->getAppTypeMap(QString());
    QCOMPARE(globals.keys(), QStringList({"A", "B", "C", "D", "E", "Notizen"}));
    QCOMPARE(globals.value(QStringLiteral("B")), QStringLiteral("Zählen"));
    // The course instance of B comes later and replaces the global entry in the course's map.
    const QMap<QString, QString> mathe = m_model->getAppTypeMap(Mathe);
    QCOMPARE(mathe.keys(), QStringList({"A", "B", "C", "D", "E", "Mitarbeit", "Notizen", "Tests"}));
    QCOMPARE(mathe.value(QStringLiteral("B")), QStringLiteral("Status"));
    QCOMPARE(m_model->getAppType(QStringLiteral("Mitarbeit"), Mathe), QStringLiteral("Bewertung15_0"));
    // A course App has no type when asked without its course, because the map for the empty scope
    // holds only global names.
    QCOMPARE(m_model->getAppType(QStringLiteral("Mitarbeit"), QString()), QString());
    QCOMPARE(m_model->getAppsOfBereich(Physik),
             QStringList({"A", "B", "C", "D", "E", "Mitarbeit", "Notizen"}));
    // Keyed by name: the 11 instances shrink to 9 because B and Mitarbeit each occur twice. Ohne
    // is counted here.
    QCOMPARE(m_model->getAppTypeMapAll().size(), 9);
    // The plain list keeps document order and both duplicates, so it shows where each instance
    // stands.
    QCOMPARE(m_model->getAllMetaAppNames(), QStringList({"A", "Notizen", "B", "C", "D", "E", "Mitarbeit",
                                                         "Mitarbeit", "Tests", "B", "Ohne"}));
}

void TestMyModelApps::getAppPositions_courseAppsUnderZero()
{
    const QMultiMap<int, QString> globals = m_model->getAppPositions(QString());
    // Notizen has no Position, Ohne has 0 but no scope, and the nameless instance claims 9; none
    // of the three may add a key.
    QCOMPARE(globals.keys(), QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(globals.value(2), QStringLiteral("B"));
    const QMultiMap<int, QString> mathe = m_model->getAppPositions(Mathe);
    // The course's Apps all under 0, the one inserted last first.
    QCOMPARE(mathe.values(0), QStringList({"B", "Tests", "Mitarbeit"}));
    // uniqueKeys() folds the three entries under 0 into one, while the global Apps keep 1 to 5 in
    // the course's view.
    QCOMPARE(mathe.uniqueKeys(), QList<int>({0, 1, 2, 3, 4, 5}));
}

void TestMyModelApps::getGradingAppsAndTemplateUsers()
{
    // The types Bewertung+-, Bewertung15_0 and Zensur count as grading. B is missing because
    // neither Zählen nor Status does.
    QMap<QString, QString> grading = m_model->getGradingApps(Mathe);
    QCOMPARE(grading.keys(), QStringList({"C", "E", "Mitarbeit", "Tests"}));
    QCOMPARE(grading.value(QStringLiteral("E")), QStringLiteral("Zensur"));
    QCOMPARE(m_model->getGradingApps(QString()).keys(), QStringList({"C", "E"}));

    // Maps each App that uses the given template to its scope. Mitarbeit appears in both results,
    // under Streng with Mathe and under Wert with Physik.
    const QMap<QString, QString> streng = m_model->getAppsWithNotenprozente(QStringLiteral("Streng"));
    QCOMPARE(streng.keys(), QStringList({"E", "Mitarbeit"}));
    QCOMPARE(streng.value(QStringLiteral("Mitarbeit")), Mathe);
    const QMap<QString, QString> standard = m_model->getAppsWithNotenprozente(QStringLiteral("Wert"));
    QCOMPARE(standard.value(QStringLiteral("C")), Global);
    QCOMPARE(standard.value(QStringLiteral("Mitarbeit")), Physik);
}

void TestMyModelApps::findPersonApps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("found");
    QTest::newRow("course, one per person") << "Mitarbeit" << Physik << "p1,p2";
    QTest::newRow("first course") << "Mitarbeit" << Mathe << "m1";
    // With this scope text the courses are not told apart: person 1 contributes two elements and
    // person 2 one, in document order.
    QTest::newRow("all scopes, every element") << "Mitarbeit" << All << "m1,p1,p2";
    // B exists globally, so its scope is ignored and b2 is found from Physik although the element
    // itself names Mathe.
    QTest::newRow("global name, scope not looked at") << "B" << Physik << "b2";
    QTest::newRow("global App") << "A" << Mathe << "a1";
    QTest::newRow("unknown") << "Z" << All << "";
}

void TestMyModelApps::findPersonApps()
{
    QFETCH(QString, name);
    QFETCH(QString, bereich);
    QFETCH(QString, found);
    QCOMPARE(joined(m_model->findPersonApps(name, bereich)), found);
}

void TestMyModelApps::setMetaAppValue_writesAndRenames()
{
    // The fixture has no such element, so the write has to create it, and only in the Physik
    // instance: Mathe still reads empty below.
    QVERIFY(m_model->setMetaAppValue(QStringLiteral("Mitarbeit"), Physik, QStringLiteral("Mehrfacheingabe"),
                                     QStringLiteral("ja")));
    QVERIFY(m_model->isModified());
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("Mitarbeit"), Physik, QStringLiteral("Mehrfacheingabe")),
             QStringLiteral("ja"));
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("Mitarbeit"), Mathe, QStringLiteral("Mehrfacheingabe")),
             QString());
    // C starts with a Prozent for "++" only. The value is written for "+" and read back from
    // Mathe, which reaches the same global C.
    QVERIFY(m_model->setMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Prozent"),
                                     QStringLiteral("85"), QStringLiteral("Wert"), QStringLiteral("+")));
    QCOMPARE(m_model->getAppProzentValue(QStringLiteral("C"), Mathe, QStringLiteral("Standard"),
                                         QStringLiteral("+")),
             QStringLiteral("85"));

    // Renaming as the App administration does: the new name keeps the scope and the place.
    const QDomElement instance = m_model->findMetaApp(QStringLiteral("Mitarbeit"), Physik);
    // The name is itself a child element, so a rename is a write to Anwendungsname. The Bereich
    // attribute goes along to keep the new name in its course.
    QVERIFY(m_model->setMetaAppValue(QStringLiteral("Mitarbeit"), Physik, QStringLiteral("Anwendungsname"),
                                     QStringLiteral("Beteiligung"), QStringLiteral("Bereich"), Physik));
    // A QDomElement is a handle to a shared node. Equality with the one fetched before the rename
    // shows that the instance was changed in place and not replaced.
    QCOMPARE(m_model->findMetaApp(QStringLiteral("Beteiligung"), Physik), instance);
    QCOMPARE(instance.firstChildElement().tagName(), QStringLiteral("Anwendungsname"));
    QCOMPARE(m_model->getMetaAppBereiche(QStringLiteral("Mitarbeit")), QStringList({Mathe}));

    // Reset so that the last check sees this call alone: a write to an unknown App returns false,
    // yet the flag ends up set.
    m_model->setModified(false);
    QVERIFY(!m_model->setMetaAppValue(QStringLiteral("Z"), Global, QStringLiteral("Icon"),
                                      QStringLiteral("z.png")));
    QVERIFY(m_model->isModified());
}

void TestMyModelApps::deleteMetaAppValue_onlyOutbox()
{
    // Has to exist before the first refused deletion, whose message it records in place of the
    // user.
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!m_model->deleteMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Notenprozente"),
                                         QString()));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
    QCOMPARE(boxes.last().text,
             QStringLiteral(
                 "Das Programm will gerade ein Meta-App-Element löschen, das nicht gelöscht werden sollte."));
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Notenprozente")),
             QStringLiteral("Wert"));

    // An unknown App and an attribute value without a match return false quietly; the count at the
    // end of the test is still 1.
    QVERIFY(
        !m_model->deleteMetaAppValue(QStringLiteral("Z"), Global, QStringLiteral("Postausgang"), QString()));
    QVERIFY(!m_model->deleteMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Postausgang"),
                                         QString(), QStringLiteral("Vorfall"), QStringLiteral("9")));
    // The attribute picks one of two entries: 8 goes and 7 stays, which is why the later call
    // without an attribute still finds something to delete.
    QVERIFY(m_model->deleteMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Postausgang"), QString(),
                                        QStringLiteral("Vorfall"), QStringLiteral("8")));
    QCOMPARE(
        m_model->getMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Postausgang"), "Vorfall", "8"),
        QString());
    QVERIFY(
        m_model->deleteMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Postausgang"), QString()));
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("C"), Global, QStringLiteral("Postausgang")), QString());
    QCOMPARE(boxes.count(), 1);
}

void TestMyModelApps::scopeChanges()
{
    // A global App becomes a course App and back; each change alone must reach the save question.
    m_model->setModified(false);
    QVERIFY(m_model->setMetaAppBereich(QStringLiteral("D"), Physik));
    QVERIFY(m_model->isModified());
    QCOMPARE(m_model->getMetaAppBereiche(QStringLiteral("D")), QStringList({Physik}));
    // Refused because D is no longer global after the first change; it would have to be made
    // global again before moving to another course.
    QVERIFY(!m_model->setMetaAppBereich(QStringLiteral("D"), Mathe));
    m_model->setModified(false);
    QVERIFY(m_model->setMetaAppGlobal(QStringLiteral("D"), Physik));
    QVERIFY(m_model->isModified());
    QVERIFY(m_model->hasMetaApp(QStringLiteral("D"), Global));
    // The place survives the way to the course and back, so D is again fourth on the bar.
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("D"), Global, QStringLiteral("Position")),
             QStringLiteral("4"));
    // A name in two courses cannot become global.
    QVERIFY(!m_model->setMetaAppGlobal(QStringLiteral("Mitarbeit"), Mathe));
    QVERIFY(!m_model->setMetaAppGlobal(QStringLiteral("Z"), Mathe));
}

void TestMyModelApps::createNotizenApp_once()
{
    // Replaces the fixture with a document without Apps; with the fixture's own Notizen in place,
    // creation could not be observed.
    QVERIFY(tafeltest::readBytes(*m_model, "<schoolxbel><META_DB/></schoolxbel>"));
    m_model->createNotizenApp();
    QVERIFY(m_model->isModified());
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("Notizen"), Mathe, QStringLiteral("Typ")),
             QStringLiteral("Spezialtyp"));
    // The second call finds the App and adds nothing, so the name appears once in the list below.
    m_model->createNotizenApp();
    QCOMPARE(m_model->getAllMetaAppNames(), QStringList({"Notizen"}));
    // Created without a Position, so it takes no place on the bar and removing it closes no gap.
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("Notizen"), Global, QStringLiteral("Position")),
             QString());
}

void TestMyModelApps::removeApp_closesBarGap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("after");
    // C, D and E each move down by one, from 3, 4 and 5 to 2, 3 and 4, and the maximum drops to 4.
    // B in the result has no number.
    QTest::newRow("place 2 of 5") << "B" << Global << "A1 B C2 D3 E4 max 4";
    // The scope is a course, yet the global E is removed, as in other lookups by name.
    QTest::newRow("last place") << "E" << Mathe << "A1 B2 C3 D4 E max 4";
    QTest::newRow("first place") << "A" << Global << "A B1 C2 D3 E4 max 4";
    // Without a bar place nothing is to close.
    QTest::newRow("notes App") << "Notizen" << Global << "A1 B2 C3 D4 E5 max 5";
    QTest::newRow("course App") << "Tests" << Mathe << "A1 B2 C3 D4 E5 max 5";
    QTest::newRow("unknown App") << "Z" << Global << "A1 B2 C3 D4 E5 max 5";
}

void TestMyModelApps::removeApp_closesBarGap()
{
    QFETCH(QString, name);
    QFETCH(QString, bereich);
    QFETCH(QString, after);
    m_model->removeApp(name, bereich, false);
    // Set in each row, even for the unknown App, where nothing is removed.
    QVERIFY(m_model->isModified());
    QCOMPARE(positions(), after);
    // For B this holds although the Mathe instance remains, because a search in the global scope
    // does not return it.
    QVERIFY(m_model->findMetaApp(name, bereich).isNull());
}

void TestMyModelApps::removeApp_withPersonApps()
{
    // With false only the instance goes. The persons' elements stay and are still found, so that
    // search does not need the instance.
    m_model->removeApp(QStringLiteral("Mitarbeit"), Physik, false);
    QCOMPARE(joined(m_model->findPersonApps(QStringLiteral("Mitarbeit"), All)), QStringLiteral("m1,p1,p2"));
    QCOMPARE(m_model->getMetaAppBereiche(QStringLiteral("Mitarbeit")), QStringList({Mathe}));
    // With true the persons' elements go too, but only those of the given course: m1 disappears,
    // p1 and p2 stay.
    m_model->removeApp(QStringLiteral("Mitarbeit"), Mathe, true);
    QCOMPARE(joined(m_model->findPersonApps(QStringLiteral("Mitarbeit"), All)), QStringLiteral("p1,p2"));
    QVERIFY(m_model->getMetaAppBereiche(QStringLiteral("Mitarbeit")).isEmpty());
    // An App that no longer exists still takes its persons' elements along when asked.
    m_model->removeApp(QStringLiteral("Mitarbeit"), Physik, true);
    QCOMPARE(joined(m_model->findPersonApps(QStringLiteral("Mitarbeit"), All)), QString());
    // Course Apps stand at place 0, so removing them moves nothing on the bar.
    QCOMPARE(positions(), QStringLiteral("A1 B2 C3 D4 E5 max 5"));
}

TAFEL_TEST_MAIN(TestMyModelApps)
#include "tst_mymodel_apps.moc"
