/*
 * Checks the conversions of MyModel between grade texts, points, decimal grades and percent. The
 * conversions without a template are static; the others look up thresholds in templates that
 * init() loads from the XML made by fixture(), so the expected numbers follow from the formulas
 * there. Data functions supply the rows, and the matching test compares one row at a time, often
 * in both directions. The last tests write a template under a given name, save the file and read
 * it with a second model, to show which names survive the way through XML.
 */
#include "support/MainStore.h"

#include "model/MyModel.h"

#include <memory>

#include <QXmlStreamReader>

// The grade scale (texts, points, decimal grades) and the percent templates with their
// interpolations.
class TestMyModelGrades : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gradeScale_data();
    void gradeScale();
    void noteToPunkte_invalid_data();
    void noteToPunkte_invalid();
    void dezimalnoteToPunkte_data();
    void dezimalnoteToPunkte();
    void getProzentTabellen();
    void getNoteFromProzent_data();
    void getNoteFromProzent();
    void interpolationsAtWholePoints_data();
    void interpolationsAtWholePoints();
    void getProzentFromDezimalnote_data();
    void getProzentFromDezimalnote();
    void getDezimalnoteFromProzent_data();
    void getDezimalnoteFromProzent();
    void getAppProzentValue();
    void templateNames_data();
    void templateNames();
    void templateNames_refusedWithMessage();

private:
    std::unique_ptr<tafeltest::MainStore> m_store;
    // Points into the model owned by m_store, so cleanup() clears it before the store goes.
    MyModel* m_model = nullptr;
};

namespace {
// "Wert" (the template shown as "Standard"): 95, 90, 85, ... 25 for 15 .. 1 points, with 10 and 11
// points sharing 75. "Streng": 100 for 15 points. "Leer" has an entry without attribute before it.
QByteArray fixture()
{
    QByteArray meta = "<META_DB>";
    for (int p = 15; p >= 1; --p) {
        // Five percent per point: 14 points need 90, 11 need 75, 9 need 65 and 1 needs 25. The
        // formula would give 70 for 10 points; 75 is put there to make two points share one
        // threshold.
        const int percent = p == 10 ? 75 : 95 - 5 * (15 - p);
        meta +=
            "<Prozent Wert=\"" + QByteArray::number(p) + "\">" + QByteArray::number(percent) + "</Prozent>";
        // Six percent per point: 94 for 14 points, down to 16 for 1 point. No two points share a
        // threshold, so this template can be turned round without loss.
        meta += "<Prozent Streng=\"" + QByteArray::number(p) + "\">" +
                QByteArray::number(100 - 6 * (15 - p)) + "</Prozent>";
    }
    // Three odd entries: one without attribute, one whose percent text is no number, and one whose
    // points x is no number. The last is read as 0 points, which gives the Wert template a
    // threshold of 7 there.
    meta += "<Prozent>50</Prozent><Prozent Leer=\"3\">x</Prozent><Prozent Wert=\"x\">7</Prozent></META_DB>";
    // The same element name is used inside META_Anwendung, but those entries belong to the
    // application Plus. Eigen must therefore not turn up among the templates of the grade scale.
    return "<schoolxbel version=\"1.0\">" + meta +
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Plus</Anwendungsname><Typ>Bewertung+-</Typ>"
           "<Prozent Wert=\"+\">75</Prozent><Prozent Wert=\"++\">100</Prozent><Prozent "
           "Eigen=\"++\">90</Prozent>"
           "</META_Anwendung></schoolxbel>";
}

// Repeats the Wert formula of fixture(); the two have to be changed together.
int wert(int p)
{
    return p == 10 ? 75 : 95 - 5 * (15 - p);
}
} // namespace

void TestMyModelGrades::init()
{
    m_store.reset(new tafeltest::MainStore(fixture()));
    // If loading fails, the check leaves init() with m_model still null, and Qt Test skips the
    // test function for that row.
    QVERIFY(m_store->isLoaded());
    m_model = &m_store->model();
}

void TestMyModelGrades::cleanup()
{
    m_model = nullptr;
    m_store.reset();
}

void TestMyModelGrades::gradeScale_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("note");
    // The index is the number of points, from 6 at 0 to 1+ at 15. Grade 6 has no plus or minus,
    // which makes 1 + 5 * 3 = 16 entries.
    const char* const notes[] = {"6", "5-", "5",  "5+", "4-", "4",  "4+", "3-",
                                 "3", "3+", "2-", "2",  "2+", "1-", "1",  "1+"};
    for (int p = 0; p <= 15; ++p)
        QTest::newRow(notes[p]) << p << QString::fromLatin1(notes[p]);
}

void TestMyModelGrades::gradeScale()
{
    QFETCH(int, punkte);
    QFETCH(QString, note);
    QCOMPARE(MyModel::punkteToNote(punkte), note);
    QCOMPARE(MyModel::noteToPunkte(note), punkte);
}

void TestMyModelGrades::noteToPunkte_invalid_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("punkte");
    // A leading 6 settles the result in two-character texts, so even 6x gives 0 points. With other
    // digits the second character counts: a 2 followed by a blank is refused with -1.
    QTest::newRow("6+") << "6+" << 0;
    QTest::newRow("6-") << "6-" << 0;
    QTest::newRow("6x") << "6x" << 0;
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("7") << "7" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("three characters") << "1+ " << -1;
    QTest::newRow("sign first") << "+1" << -1;
    QTest::newRow("digit and blank") << "2 " << -1;
    QTest::newRow("two digits") << "11" << -1;
    QTest::newRow("letter") << "a" << -1;
    // Unicode counts U+0663 as a decimal digit with the value 3, so a test for digits in general
    // would let it pass. It is expected to be refused.
    QTest::newRow("other digit") << QString(QChar(0x0663)) << -1;
}

void TestMyModelGrades::noteToPunkte_invalid()
{
    QFETCH(QString, note);
    QFETCH(int, punkte);
    QCOMPARE(MyModel::noteToPunkte(note), punkte);
    // Points outside 0 to 15 give a question mark; these two checks do not depend on the row.
    QCOMPARE(MyModel::punkteToNote(16), QStringLiteral("?"));
    QCOMPARE(MyModel::punkteToNote(-1), QStringLiteral("?"));
}

void TestMyModelGrades::dezimalnoteToPunkte_data()
{
    QTest::addColumn<double>("note");
    QTest::addColumn<double>("punkte");
    // Up to grade 5 the points are 17 - 3 * grade: 2.5 gives 17 - 7.5 = 9.5. Grades better than
    // 2/3 would pass 15 points and are cut, so 0.5 gives 15 and not 15.5.
    QTest::newRow("1") << 1.0 << 14.0;
    QTest::newRow("0.5 is cut to 15") << 0.5 << 15.0;
    QTest::newRow("2/3") << 2.0 / 3.0 << 15.0;
    QTest::newRow("4/3") << 4.0 / 3.0 << 13.0;
    QTest::newRow("2.5") << 2.5 << 9.5;
    QTest::newRow("5") << 5.0 << 2.0;
    // Between 5 and 6 two points are spread over a whole grade, so 5.5 gives 1; the formula for
    // the better grades would give 0.5.
    QTest::newRow("5.5") << 5.5 << 1.0;
    QTest::newRow("6") << 6.0 << 0.0;
    // Off the scale at either end the result is -1, which no valid grade yields.
    QTest::newRow("7") << 7.0 << -1.0;
    QTest::newRow("negative") << -0.1 << -1.0;
}

// QCOMPARE compares doubles relative to their size, so the row for grade 6 passes only if the
// result is exactly 0.
void TestMyModelGrades::dezimalnoteToPunkte()
{
    QFETCH(double, note);
    QFETCH(double, punkte);
    // Whole points come out exact.
    QCOMPARE(MyModel::dezimalnoteToPunkte(note), punkte);
}

void TestMyModelGrades::getProzentTabellen()
{
    const QMap<QString, QHash<int, int>> tables = m_model->getProzentTabellen();
    // QMap returns its keys sorted, so the order in the XML does not matter here.
    QCOMPARE(tables.keys(), QStringList({"Leer", "Streng", "Wert"}));
    // Fifteen entries come from the loop in fixture(), the sixteenth is the one for 0 points.
    QCOMPARE(tables.value(QStringLiteral("Wert")).size(), 16);
    // A later entry of the same points wins; texts and points that are no numbers read 0.
    QCOMPARE(tables.value(QStringLiteral("Wert")).value(0), 7);
    QCOMPARE(tables.value(QStringLiteral("Leer")).value(3), 0);
    QCOMPARE(m_model->getProzentTabelle(QStringLiteral("Wert")).value(14), 90);
    // Standard is only the name shown to the user; this lookup does not translate it to Wert and
    // finds nothing.
    QVERIFY(m_model->getProzentTabelle(QStringLiteral("Standard")).isEmpty());

    const QHash<int, int> inverse = m_model->getProzentTabelleInvers(QStringLiteral("Wert"));
    QCOMPARE(inverse.value(95), 15);
    QCOMPARE(inverse.value(25), 1);
    // Two points claim 75 and QHash promises no order, so either may be left in the inverse table.
    QVERIFY(inverse.value(75) == 10 || inverse.value(75) == 11);
    QCOMPARE(m_model->getProzentFromNote(13, QStringLiteral("Wert")), 85);
    // A missing template reads as 0, the same as a threshold of 0.
    QCOMPARE(m_model->getProzentFromNote(13, QStringLiteral("Fehlt")), 0);
    QVERIFY(!m_model->isModified());
}

void TestMyModelGrades::getNoteFromProzent_data()
{
    QTest::addColumn<int>("prozent");
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<int>("punkte");
    // The result is the highest step whose threshold is reached: 94 misses 95 and falls to the 90
    // of 14 points.
    QTest::newRow("94") << 94 << "Wert" << 14;
    QTest::newRow("95") << 95 << "Wert" << 15;
    QTest::newRow("100") << 100 << "Wert" << 15;
    QTest::newRow("120") << 120 << "Wert" << 15;
    // Below the threshold of 1 point the result is 0 points; the fixture's own entry of 7 for 0
    // points makes no difference.
    QTest::newRow("below 1 point") << 24 << "Wert" << 0;
    QTest::newRow("1 point") << 25 << "Wert" << 1;
    // 10 and 11 points share 75: the smaller wins.
    QTest::newRow("shared threshold") << 76 << "Wert" << 10;
    QTest::newRow("12 points") << 80 << "Wert" << 12;
    QTest::newRow("9 points") << 69 << "Wert" << 9;
    QTest::newRow("shown name not turned") << 99 << "Standard" << 0;
    QTest::newRow("Streng, 99") << 99 << "Streng" << 14;
    QTest::newRow("Streng, 100") << 100 << "Streng" << 15;
    // Leer has one entry, 3 points at threshold 0. Although 99 is above it, the answer is 0 and
    // not 3.
    QTest::newRow("threshold 0 gives 0") << 99 << "Leer" << 0;
}

void TestMyModelGrades::getNoteFromProzent()
{
    QFETCH(int, prozent);
    QFETCH(QString, vorlage);
    QFETCH(int, punkte);
    QCOMPARE(m_model->getNoteFromProzent(prozent, vorlage), punkte);
}

void TestMyModelGrades::interpolationsAtWholePoints_data()
{
    QTest::addColumn<int>("punkte");
    for (int p = 0; p <= 15; ++p)
        QTest::newRow(qPrintable(QString::number(p))) << p;
}

void TestMyModelGrades::interpolationsAtWholePoints()
{
    // At the grade of whole points each direction gives the threshold of those points and back. The
    // "Wert" template of the fixture has an entry for 0 points (7); a template normally has none.
    QFETCH(int, punkte);
    const QString vorlage = QStringLiteral("Streng");
    const double note = MyModel::pointsToGradeValue(punkte);
    // Streng has no entry for 0 points, hence 0; the formula alone would give 10.
    const double threshold = punkte == 0 ? 0 : 100 - 6 * (15 - punkte);
    QVERIFY(qAbs(m_model->getProzentFromDezimalnote(note, vorlage) - threshold) < 1e-9);
    if (punkte > 0)
        QVERIFY(qAbs(m_model->getDezimalnoteFromProzent(threshold, vorlage) - note) < 1e-9);
    if (punkte > 0) {
        // 10 and 11 points share a threshold, which reads back as 11 points.
        const double w = wert(punkte);
        QVERIFY(qAbs(m_model->getProzentFromDezimalnote(note, QStringLiteral("Wert")) - w) < 1e-9);
        if (punkte != 10)
            QVERIFY(qAbs(m_model->getDezimalnoteFromProzent(w, QStringLiteral("Wert")) - note) < 1e-9);
    }
}

void TestMyModelGrades::getProzentFromDezimalnote_data()
{
    QTest::addColumn<double>("note");
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<double>("prozent");
    QTest::newRow("0 is 100 %") << 0.0 << "Wert" << 100.0;
    // Grade 0 stands for 100 % and grade 2/3 (15 points) for 95 %. Grade 1/3 lies halfway between
    // them, at 97.5.
    QTest::newRow("above the scale") << 1.0 / 3.0 << "Wert" << 97.5;
    // 7/6 is the middle of 1 (90 %) and 4/3 (85 %).
    QTest::newRow("between 14 and 13") << 7.0 / 6.0 << "Wert" << 87.5;
    QTest::newRow("between 2 and 1") << 5.25 << "Wert" << 27.5;
    // Halfway between 5.5 with 16 % and 6 with 0 %, since no entry for 0 points counts as 0.
    QTest::newRow("between 1 and 0") << 5.75 << "Streng" << 8.0;
    QTest::newRow("6, no entry for 0 points") << 6.0 << "Streng" << 0.0;
    // With 15 points already at 100 % the stretch from grade 2/3 to 0 is flat.
    QTest::newRow("T15 = 100, above the scale") << 0.3 << "Streng" << 100.0;
    QTest::newRow("below 0") << -0.1 << "Wert" << -1.0;
    QTest::newRow("above 6") << 6.1 << "Wert" << -1.0;
    // An unknown template gives 0; -1 is kept for grades off the scale.
    QTest::newRow("missing template") << 1.0 << "Fehlt" << 0.0;
}

void TestMyModelGrades::getProzentFromDezimalnote()
{
    QFETCH(double, note);
    QFETCH(QString, vorlage);
    QFETCH(double, prozent);
    // Thirds have no exact binary form and some rows expect 0, where a relative comparison would
    // demand equality, so an absolute tolerance is used.
    QVERIFY2(qAbs(m_model->getProzentFromDezimalnote(note, vorlage) - prozent) < 1e-9,
             qPrintable(QString::number(m_model->getProzentFromDezimalnote(note, vorlage))));
}

void TestMyModelGrades::getDezimalnoteFromProzent_data()
{
    QTest::addColumn<double>("prozent");
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<double>("note");
    QTest::newRow("0 %") << 0.0 << "Wert" << 6.0;
    QTest::newRow("T1") << 25.0 << "Wert" << 5.5;
    QTest::newRow("T2") << 30.0 << "Wert" << 5.0;
    QTest::newRow("between 13 and 14") << 87.5 << "Wert" << 7.0 / 6.0;
    // 97.5 is half of the way from 95 to 100, so half of the 2/3 above 15 points is taken off,
    // leaving 1/3.
    QTest::newRow("between 15 and 100") << 97.5 << "Wert" << 1.0 / 3.0;
    QTest::newRow("100 %") << 100.0 << "Wert" << 0.0;
    // More than 100 % earns no more than 100 %: the grade stays on the scale.
    QTest::newRow("above 100 %") << 130.0 << "Wert" << 0.0;
    // T15 = 100: nothing lies above 15 points, and nothing is divided by zero.
    QTest::newRow("T15 = 100, 100 %") << 100.0 << "Streng" << 2.0 / 3.0;
    // On this template the best grade that can be reached is 2/3, however high the percentage.
    QTest::newRow("T15 = 100, 150 %") << 150.0 << "Streng" << 2.0 / 3.0;
    QTest::newRow("negative") << -1.0 << "Wert" << -1.0;
}

void TestMyModelGrades::getDezimalnoteFromProzent()
{
    QFETCH(double, prozent);
    QFETCH(QString, vorlage);
    QFETCH(double, note);
    const double result = m_model->getDezimalnoteFromProzent(prozent, vorlage);
    QVERIFY2(qAbs(result - note) < 1e-9, qPrintable(QString::number(result)));
}

void TestMyModelGrades::getAppProzentValue()
{
    // Here Standard does find the Wert entries, unlike in getProzentTabelle. The fixture names
    // only the area global, and the value is found for Mathe 5a as well.
    QCOMPARE(m_model->getAppProzentValue(QStringLiteral("Plus"), QStringLiteral("Mathe 5a"),
                                         QStringLiteral("Standard"), QStringLiteral("++")),
             QStringLiteral("100"));
    QCOMPARE(m_model->getAppProzentValue(QStringLiteral("Plus"), QStringLiteral("global"),
                                         QStringLiteral("Eigen"), QStringLiteral("++")),
             QStringLiteral("90"));
    // A sign without an entry gives an empty text, not 0.
    QCOMPARE(m_model->getAppProzentValue(QStringLiteral("Plus"), QStringLiteral("global"),
                                         QStringLiteral("Standard"), QStringLiteral("T!")),
             QString());
}

void TestMyModelGrades::templateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // A name becomes an XML attribute name: digits, dots, hyphens and underscores may follow but a
    // digit may not lead, and a blank or quote would break the tag.
    QTest::newRow("plain") << "Oberstufe" << true;
    QTest::newRow("umlaut") << "Übung" << true;
    QTest::newRow("digits inside") << "Hj_2.Kl-10" << true;
    QTest::newRow("leading digit") << "2Hj" << false;
    QTest::newRow("blank") << "2. Hj" << false;
    QTest::newRow("blank inside") << "Erstes Hj" << false;
    // A colon would make the part before it a namespace prefix, and xmlns would declare a
    // namespace instead of storing a value.
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("quote") << "a\"b" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("namespace declaration") << "xmlns" << false;
    QTest::newRow("middle dot") << QStringLiteral("a\u00B7b") << false;
}

void TestMyModelGrades::templateNames()
{
    // A template is written as the settings dialog writes it, saved and read again: a valid name
    // comes back, an invalid one is refused and the file stays readable.
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(MyModel::isValidProzentvorlageName(name), valid);
    // (An empty attribute name means no qualification to the writer; the dialog asks first.)
    const QString points = QStringLiteral("15");
    if (!name.isEmpty())
        QCOMPARE(m_model->setMetaDBValue(QStringLiteral("Prozent"), QStringLiteral("91"), name, points),
                 valid);
    const QString path = m_store->folder().filePath(QStringLiteral("hauptdaten.xmld"));
    QVERIFY(m_model->saveFile(path));
    // Reads the saved file without MyModel, so that badly formed XML shows up even if the model's
    // own reader were to accept it.
    QXmlStreamReader strict(m_store->folder().readFile(QStringLiteral("hauptdaten.xmld")));
    while (!strict.atEnd())
        strict.readNext();
    QVERIFY2(!strict.hasError(), qPrintable(strict.errorString()));

    MyModel again(nullptr, nullptr);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(again.read(nullptr, &file));
    // A refused name must have left nothing behind, so its lookup gives 0. The untouched 95 in the
    // next check shows that the other templates came through.
    QCOMPARE(again.getProzentFromNote(15, name), valid ? 91 : 0);
    QCOMPARE(again.getProzentFromNote(15, QStringLiteral("Wert")), 95);
}

void TestMyModelGrades::templateNames_refusedWithMessage()
{
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(m_model->checkProzentvorlageName(QStringLiteral("Oberstufe")));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!m_model->checkProzentvorlageName(QStringLiteral("2. Hj")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Ungültiger Vorlagenname"));
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Der Name '2. Hj' kann nicht gespeichert werden.")));
}

TAFEL_TEST_MAIN(TestMyModelGrades)
#include "tst_mymodel_grades.moc"
