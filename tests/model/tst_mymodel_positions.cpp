/*
 * Moves Apps between numbered places in MyModel and checks where the others end up. Before each
 * test row init() builds a fresh store from the XML of fixture() and borrows its model, so no row
 * sees the moves of another. A test changes the model once, then reads the outcome back through
 * bar() or desk(), which fold it into one string to compare with the row. The hit test changes no
 * App; it needs scene rectangle and zoom set first, because the borders of the places follow from
 * them.
 */
#include "support/MainStore.h"

#include "model/MyModel.h"

#include <memory>

// App places: the App bar (Position), the desk slots (Pultposition) and the hit test of the bar.
class TestMyModelPositions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lookupsByNumber_data();
    void lookupsByNumber();
    void moveAppToPosition_data();
    void moveAppToPosition();
    void setPultPosition_data();
    void setPultPosition();
    void getAppPositionAt_data();
    void getAppPositionAt();

private:
    QString bar() const;
    QString desk() const;

    std::unique_ptr<tafeltest::MainStore> m_store;
    // Borrowed from m_store and valid only between init() and cleanup().
    MyModel* m_model = nullptr;
};

namespace {
const QString Global = QStringLiteral("global");

// An empty position or pult leaves the child element out altogether instead of writing an empty
// one. The texts go in unescaped, so they must be free of XML special characters.
QByteArray app(const char* name, const char* scope, const char* position, const char* pult)
{
    QByteArray xml = QByteArray("<META_Anwendung><Anwendungsname Bereich=\"") + scope + "\">" + name +
                     "</Anwendungsname><Typ>Typ " + name + "</Typ>";
    // Tests the first character, so "0" still writes a Position element; only "" leaves it out.
    if (*position)
        xml += QByteArray("<Position>") + position + "</Position>";
    if (*pult)
        xml += QByteArray("<Pultposition>") + pult + "</Pultposition>";
    return xml + "</META_Anwendung>";
}

// The notes App first, without places; A on desk slot 2, B on slot 5; a course App at place 0.
QByteArray fixture()
{
    // The counter 5 matches the highest Position below, and the spacing 100 is the width that the
    // points of the hit test are computed from. Quiz and Test share place 0, so document order
    // decides which one a lookup finds.
    return "<schoolxbel version=\"1.0\"><META_DB><AnwendungMaxPosition>5</AnwendungMaxPosition>"
           "<AppIconAbstand>100</AppIconAbstand></META_DB>" +
           app("Notizen", "global", "", "") + app("Quiz", "Mathe 5a", "0", "") +
           app("A", "global", "1", "2") + app("B", "global", "2", "5") + app("C", "global", "3", "") +
           app("D", "global", "4", "") + app("E", "global", "5", "") + app("Test", "Physik 9b", "0", "") +
           "</schoolxbel>";
}
} // namespace

void TestMyModelPositions::init()
{
    m_store.reset(new tafeltest::MainStore(fixture()));
    // When this fails, Qt Test skips the test function, so no test runs with a null m_model.
    QVERIFY(m_store->isLoaded());
    m_model = &m_store->model();
}

void TestMyModelPositions::cleanup()
{
    m_model = nullptr;
    m_store.reset();
}

// Reads places 1 to 5, the range of the fixture's counter. A place without an App adds an empty
// name and shows as a doubled or outer space, so a gap fails the comparison too.
QString TestMyModelPositions::bar() const
{
    QStringList names;
    for (int place = 1; place <= 5; ++place)
        names.append(m_model->getAppNameAtPosition(place));
    return names.join(QLatin1Char(' '));
}

// Joins name and slot number, where 0 means off the desk: the untouched fixture gives "A2 B5 C0".
QString TestMyModelPositions::desk() const
{
    QStringList places;
    for (const char* name : {"A", "B", "C"})
        places.append(name + QString::number(m_model->getPultPosition(QLatin1String(name))));
    return places.join(QLatin1Char(' '));
}

void TestMyModelPositions::lookupsByNumber_data()
{
    QTest::addColumn<bool>("pult");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    // The notes App, first in the document and without either child, stops no lookup.
    QTest::newRow("bar place 1") << false << 1 << "A";
    QTest::newRow("bar place 5") << false << 5 << "E";
    QTest::newRow("place 0 is the first course App") << false << 0 << "Quiz";
    QTest::newRow("no such place") << false << 6 << "";
    QTest::newRow("desk slot 2") << true << 2 << "A";
    QTest::newRow("desk slot 5") << true << 5 << "B";
    QTest::newRow("free desk slot") << true << 1 << "";
}

void TestMyModelPositions::lookupsByNumber()
{
    QFETCH(bool, pult);
    QFETCH(int, number);
    QFETCH(QString, name);
    if (pult) {
        QCOMPARE(m_model->getAppNameAtPultposition(number), name);
        // A hit expects the type that app() derives from the name, such as "Typ A"; a miss expects
        // an empty text.
        QCOMPARE(m_model->getAppTypeAtPultposition(number), name.isEmpty() ? QString() : "Typ " + name);
    } else {
        QCOMPARE(m_model->getAppNameAtPosition(number), name);
    }
}

void TestMyModelPositions::moveAppToPosition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("after");
    // The App lands just before the App that held the target, which keeps its place.
    QTest::newRow("B to 5") << "B" << 5 << "A C D B E";
    // Towards the front the App takes the target itself: D gets 2, while B and C move up to 3 and
    // 4. In the row above B goes the other way, the places behind it close up, and it ends on 4,
    // before E.
    QTest::newRow("D to 2") << "D" << 2 << "A D B C E";
    QTest::newRow("B to 3 changes nothing") << "B" << 3 << "A B C D E";
    QTest::newRow("B onto itself") << "B" << 2 << "A B C D E";
    QTest::newRow("E to the front") << "E" << 1 << "E A B C D";
    // Target 5 would put A before E, so the end of the bar needs 6.
    QTest::newRow("A behind the last") << "A" << 6 << "B C D E A";
    // Places stay 1 up to the counter, whatever is dropped where.
    QTest::newRow("far beyond the end") << "A" << 40 << "B C D E A";
    QTest::newRow("before the first") << "C" << -3 << "C A B D E";
    QTest::newRow("course App") << "Quiz" << 1 << "A B C D E";
    QTest::newRow("notes App without place") << "Notizen" << 2 << "A B C D E";
    QTest::newRow("unknown App") << "Z" << 2 << "A B C D E";
}

void TestMyModelPositions::moveAppToPosition()
{
    QFETCH(QString, name);
    QFETCH(int, target);
    QFETCH(QString, after);
    m_model->moveAppToPosition(name, target);
    // Holds for the rows that change nothing as well: even a call with an unknown name marks the
    // model as modified.
    QVERIFY(m_model->isModified());
    QCOMPARE(bar(), after);
    // bar() starts at place 1 and cannot see a course App, so its place 0 is checked here.
    QCOMPARE(m_model->getMetaAppValue(QStringLiteral("Quiz"), QStringLiteral("Mathe 5a"),
                                      QStringLiteral("Position")),
             QStringLiteral("0"));
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("AnwendungMaxPosition")), QStringLiteral("5"));
}

void TestMyModelPositions::setPultPosition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("after");
    QTest::newRow("two Apps exchange") << "A" << 5 << "A5 B2 C0";
    // C has no slot to give in exchange, so B ends up with none, whereas in the row above B
    // receives A's old slot 2.
    QTest::newRow("new App takes B off the desk") << "C" << 5 << "A2 B0 C5";
    QTest::newRow("free slot") << "C" << 7 << "A2 B5 C7";
    QTest::newRow("own slot") << "A" << 2 << "A2 B5 C0";
    QTest::newRow("course App stays off") << "Quiz" << 5 << "A2 B5 C0";
}

void TestMyModelPositions::setPultPosition()
{
    QFETCH(QString, name);
    QFETCH(int, slot);
    QFETCH(QString, after);
    m_model->setPultPosition(name, slot);
    QVERIFY(m_model->isModified());
    QCOMPARE(desk(), after);
    // Wrapped in QByteArray because comparing two char pointers would compare addresses, not
    // texts.
    if (QByteArray(QTest::currentDataTag()) == "new App takes B off the desk") {
        // B keeps an empty slot child; it is off the desk.
        QCOMPARE(m_model->getMetaAppValue(QStringLiteral("B"), Global, QStringLiteral("Pultposition")),
                 QString());
        // Looks for the element itself, because the comparison above treats a null and an empty
        // string alike.
        QVERIFY(
            !m_model->findMetaApp(QStringLiteral("B"), Global).firstChildElement("Pultposition").isNull());
    }
}

void TestMyModelPositions::getAppPositionAt_data()
{
    // Spacing 100 at zoom 1 on a 1000 x 800 scene: place n is at x = 50 + 100 (n - 1), y = 100 / 6,
    // while it fits in the row.
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<int>("place");
    QTest::newRow("inside place 1") << QPointF(100, 50) << QString() << 1;
    QTest::newRow("inside place 5") << QPointF(451, 110) << QString() << 5;
    // Place 1 ends and place 2 starts at x = 150; the border belongs to neither.
    QTest::newRow("border between 1 and 2") << QPointF(150, 50) << QString() << -1;
    QTest::newRow("top border") << QPointF(100, 100.0 / 6.0) << QString() << -1;
    QTest::newRow("just inside place 2") << QPointF(150.5, 50) << QString() << 2;
    // x = 560 would fall into place 6, from 550 to 650, which no App holds.
    QTest::newRow("place without App") << QPointF(560, 50) << QString() << -1;
    QTest::newRow("course Apps have no place") << QPointF(560, 50) << QStringLiteral("Mathe 5a") << -1;
    QTest::newRow("left of the bar") << QPointF(20, 50) << QString() << -1;
}

void TestMyModelPositions::getAppPositionAt()
{
    QFETCH(QPointF, point);
    QFETCH(QString, bereich);
    QFETCH(int, place);
    m_model->setSceneRect(QRectF(0, 0, 1000, 800));
    m_model->setZoomFactor(1.0);
    QCOMPARE(m_model->getAppPositionAt(point, bereich), place);
    // Scene rectangle and zoom do not count as changes to the data.
    QVERIFY(!m_model->isModified());
}

TAFEL_TEST_MAIN(TestMyModelPositions)
#include "tst_mymodel_positions.moc"
