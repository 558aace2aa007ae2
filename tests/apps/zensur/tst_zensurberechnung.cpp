/*
 * Tests the calculation of a pupil's grade from weighted components, without any user interface.
 * Each test writes settings and marks into a fresh store; compute() then reads the component list,
 * fetches the entries of both pupils and runs calculateZensur(), whose output arguments are
 * gathered in one Outcome. The per-component lists follow the order of the component list. Most
 * cases are tables of inputs with hand-computed results, covering weight growth, truncation, the
 * calculation modes, absent data and the warning for weights above 100. A missing number is an
 * empty optional throughout, because -1 can be a real value.
 */
#include "support/AppFixture.h"
#include "support/MainStore.h"
#include "support/TestSupport.h"

#include "apps/zensur/ZensurBerechnung.h"
#include "apps/zensur/ZensurData.h"
#include "model/MyModel.h"

#include <memory>

using zensurtest::Component;

namespace {
// The fixture data is expected to know the ids "1" and "2" as pupils of this course.
const QString Kurs = QStringLiteral("10a");
const QString Zeugnis = QStringLiteral("Zeugnis");
const QString Anna = QStringLiteral("1");
const QString Ben = QStringLiteral("2");
} // namespace

// A number per component; none for a component without data.
using Numbers = QList<std::optional<double>>;
// Test data columns travel through QVariant, so addColumn() and QFETCH need these types
// registered.
Q_DECLARE_METATYPE(Numbers)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

class TestZensurBerechnung : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;
    // Valid from init() to cleanup(), as m_store owns the model.
    MyModel* model() { return &m_store->model(); }

    // Collects everything one calculation returns. ok and result are separate facts: an unknown
    // mode gives ok = true with an empty result, while missing obligatory data gives ok = false.
    struct Outcome
    {
        bool ok = false;
        QString result;
        // -1 stands for no grade here, and the tests expect it whenever result is empty.
        int resultPoints = -1;
        QList<QString> texts;
        Numbers percents;
        // Filled only in "Noten-Durchschnitt"; in the other modes the list stays empty instead of
        // holding empty values.
        QList<std::optional<int>> points;
        QList<bool> hasData;
        // The weights after growth, or as configured where the calculation stops before growing
        // them. A component without data has none.
        Numbers weights;
    };
    // Computes one pupil from what is stored at this moment, so all settings and marks must be
    // written before. With warned left null no message box appears; a caller that passes a flag
    // allows one and can share the flag between calls.
    Outcome compute(const QString& personId, bool* warned = nullptr)
    {
        Outcome o;
        const QList<Komponente> komponenten = getZensurKomponenten(model(), nullptr, nullptr, Zeugnis, Kurs);
        QStringList names;
        for (const Komponente& k : komponenten)
            names << k.value("Name");
        // Entries of both pupils are fetched although one is computed, so the calculation itself
        // has to pick the right pupil's. The names come from the component list, which keeps both
        // in step.
        const ZensurVorfallListen listen = model()->getVorfallListsOfPersons({Anna, Ben}, names, Kurs);
        o.ok = calculateZensur(model(), nullptr, nullptr, personId, Zeugnis, Kurs, listen, komponenten, o.texts,
                               o.percents, o.points, o.hasData, o.weights, o.result, o.resultPoints, warned);
        return o;
    }

private slots:
    // Component Apps are not added here, because tests differ in what "+" is worth.
    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(tafeltest::AppFixture::mainData());
        QVERIFY(m_store->isLoaded());
        zensurtest::addWertTemplate(model());
    }
    void cleanup() { m_store.reset(); }

    // Components: Klausur (grading App by its average points), Beteiligung (plus/minus; "+" worth
    // plusWorth %), Vorzensur (a grades App); weights, fix and obligatory flags per row.
    void workedCases_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("rundung");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QStringList>("fix");
        QTest::addColumn<QStringList>("obligat");
        QTest::addColumn<QString>("plusWorth");
        QTest::addColumn<QStringList>("klausur");
        QTest::addColumn<QStringList>("mitarbeit");
        QTest::addColumn<QString>("vorzensur");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultPoints");
        QTest::addColumn<Numbers>("effective");
        QTest::addColumn<QStringList>("texts");

        const QString noten = QStringLiteral("Noten-Durchschnitt");
        const QString prozent = QStringLiteral("Prozent-Durchschnitt");
        const QString plus = QStringLiteral("ProzentPLUS");
        // In these rows Vorzensur has no data unless a grade is given. Its 20 is then free and
        // goes to Beteiligung, the only variable component with data: 40 x (20 / 40 + 1) = 60,
        // while the fixed Klausur keeps 40.
        const QStringList example{"40", "40", "20"};
        const QStringList exampleFix{"ja", "nein", "nein"};
        const QStringList optional{"nein", "nein", "nein"};
        // One mark per list makes the average equal to the mark, so the points can be followed by
        // hand.
        const QStringList eleven{"2"};       // 11 points
        const QStringList ninePlus{"+"};     // 65 % earn 9 points

        // The worked example: 11 x 40 + 9 x 60 = 980, / 100 = 9.8, truncated to 9: "3+", not "2-".
        // "Punkterundung" is stored for the App but changes nothing, whatever it holds.
        QTest::newRow("example, runden") << noten << "runden" << example << exampleFix << optional << "65" << eleven
                                         << ninePlus << "" << true << "3+" << 9 << Numbers{40, 60, std::nullopt}
                                         << QStringList{"2", "3+", ""};
        QTest::newRow("example, abrunden") << noten << "abrunden" << example << exampleFix << optional << "65"
                                           << eleven << ninePlus << "" << true << "3+" << 9
                                           << Numbers{40, 60, std::nullopt} << QStringList{"2", "3+", ""};
        QTest::newRow("example, no setting") << noten << "" << example << exampleFix << optional << "65" << eleven
                                             << ninePlus << "" << true << "3+" << 9 << Numbers{40, 60, std::nullopt}
                                             << QStringList{"2", "3+", ""};
        QTest::newRow("example, aufrunden") << noten << "aufrunden" << example << exampleFix << optional << "65"
                                            << eleven << ninePlus << "" << true << "3+" << 9
                                            << Numbers{40, 60, std::nullopt} << QStringList{"2", "3+", ""};
        // A variable 60 alone with data grows to exactly 100, not 99.99999999999999.
        QTest::newRow("60 variable, 40 without data, abrunden")
            << noten << "abrunden" << QStringList{"60", "40", "0"} << QStringList{"nein", "ja", "ja"} << optional
            << "65" << eleven << QStringList() << "" << true << "2" << 11 << Numbers{100, std::nullopt, std::nullopt}
            << QStringList{"2", "", ""};
        QTest::newRow("60 variable, 40 without data, runden")
            << noten << "runden" << QStringList{"60", "40", "0"} << QStringList{"nein", "ja", "ja"} << optional
            << "65" << eleven << QStringList() << "" << true << "2" << 11 << Numbers{100, std::nullopt, std::nullopt}
            << QStringList{"2", "", ""};
        // Thirds: 30 grows by (20 / 30 + 1) to 50 exactly; 11 x 50 + 9 x 50 = 1000.
        QTest::newRow("30 variable grows to 50") << noten << "abrunden" << QStringList{"50", "30", "20"}
                                                 << QStringList{"ja", "nein", "ja"} << optional << "65" << eleven
                                                 << ninePlus << "" << true << "2-" << 10
                                                 << Numbers{50, 50, std::nullopt} << QStringList{"2", "3+", ""};
        // 11 x 50 + 9 x 30 + 12 x 20 = 1060: 10.6 gives 10.
        QTest::newRow("exactly 100 keeps the weights") << noten << "runden" << QStringList{"50", "30", "20"}
                                                       << QStringList{"ja", "nein", "nein"} << optional << "65"
                                                       << eleven << ninePlus << "2+" << true << "2-" << 10
                                                       << Numbers{50, 30, 20} << QStringList{"2", "3+", "2+"};
        // Both components with data are fixed, so nothing can take over the missing 20. The sum
        // stays at 80 and no grade is formed, but the texts and the unchanged weights are still
        // returned.
        QTest::newRow("80 fixed: no grade") << noten << "runden" << QStringList{"40", "40", "20"}
                                            << QStringList{"ja", "ja", "ja"} << optional << "65" << eleven
                                            << ninePlus << "" << false << "" << -1 << Numbers{40, 40, std::nullopt}
                                            << QStringList{"2", "3+", ""};
        // Beteiligung stays at 40 although it is variable: the missing obligatory component stops
        // the calculation before any weight grows. In the first example, where Vorzensur is
        // optional, the same marks lead to 60.
        QTest::newRow("obligatory without data") << noten << "runden" << example << exampleFix
                                                 << QStringList{"nein", "nein", "ja"} << "65" << eleven << ninePlus
                                                 << "" << false << "" << -1 << Numbers{40, 40, std::nullopt}
                                                 << QStringList{"2", "3+", ""};
        // Without data there is nothing to grow, and each component returns an empty weight and an
        // empty text.
        QTest::newRow("no data anywhere") << noten << "runden" << example << exampleFix << optional << "65"
                                          << QStringList() << QStringList() << "" << false << "" << -1
                                          << Numbers{std::nullopt, std::nullopt, std::nullopt} << QStringList{"", "", ""};
        // "NB" of a grades component is no grade: no data, as without one.
        QTest::newRow("NB in a grades component") << noten << "abrunden" << example << exampleFix << optional
                                                  << "65" << eleven << ninePlus << "NB" << true << "3+" << 9
                                                  << Numbers{40, 60, std::nullopt} << QStringList{"2", "3+", ""};
        // The grade "T!" counts as no data in a grades component, so even a weight of 100 does not
        // help. As a mark in Klausur it does count, which minusOneIsAValue() shows.
        QTest::newRow("T! as the only component with data")
            << noten << "runden" << QStringList{"0", "0", "100"} << QStringList{"nein", "nein", "nein"} << optional
            << "65" << QStringList() << QStringList() << "T!" << false << "" << -1 << Numbers{std::nullopt, std::nullopt, std::nullopt}
            << QStringList{"", "", ""};
        // Percent modes: Klausur's 11 points stand for 75 %; "+" worth 66 % earns 9 points (65 %).
        QTest::newRow("Prozent-Durchschnitt, thresholds") << prozent << "runden" << example << exampleFix << optional
                                                          << "66" << eleven << ninePlus << "" << true << "3+" << 9
                                                          << Numbers{40, 60, std::nullopt} << QStringList{"2", "3+", ""};
        // 75 x 40 + 66 x 60 = 6960: 69.6 % truncates to 69 (9 points), whatever the rounding setting.
        QTest::newRow("ProzentPLUS, runden") << plus << "runden" << example << exampleFix << optional << "66"
                                             << eleven << ninePlus << "" << true << "3+" << 9
                                             << Numbers{40, 60, std::nullopt} << QStringList{"2", "3+", ""};
        QTest::newRow("ProzentPLUS, abrunden") << plus << "abrunden" << example << exampleFix << optional << "66"
                                               << eleven << ninePlus << "" << true << "3+" << 9
                                               << Numbers{40, 60, std::nullopt} << QStringList{"2", "3+", ""};
        // Data, texts and grown weights come out as usual and ok is true; only the last step,
        // turning them into a grade, is left out.
        QTest::newRow("unknown mode forms no grade") << "Median" << "runden" << example << exampleFix << optional
                                                     << "65" << eleven << ninePlus << "" << true << "" << -1
                                                     << Numbers{40, 60, std::nullopt} << QStringList{"2", "3+", ""};
    }
    void workedCases()
    {
        QFETCH(QString, mode);
        QFETCH(QString, rundung);
        QFETCH(QStringList, weights);
        QFETCH(QStringList, fix);
        QFETCH(QStringList, obligat);
        QFETCH(QString, plusWorth);
        QFETCH(QStringList, klausur);
        QFETCH(QStringList, mitarbeit);
        QFETCH(QString, vorzensur);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        QFETCH(int, resultPoints);
        QFETCH(Numbers, effective);
        QFETCH(QStringList, texts);

        // plusWorth decides how many percent a "+" is worth, so it has to be set along with the
        // Apps and before the marks are rated.
        zensurtest::addComponentApps(model(), Kurs, plusWorth);
        const QStringList names{"Klausur", "Beteiligung", "Vorzensur"};
        QList<Component> components;
        // The fixed order of names is also the order of the expected lists, so index 0 is Klausur
        // in each of them.
        for (int i = 0; i < 3; ++i)
            components.append({names.at(i), weights.at(i), fix.at(i), obligat.at(i)});
        zensurtest::setZensur(model(), Zeugnis, Kurs, components, mode, rundung);
        // An empty list stands for a pupil without marks in that component.
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, klausur);
        zensurtest::giveMarks(model(), Anna, "Beteiligung", "Bewertung+-", Kurs, mitarbeit);
        // An empty string means no grade was given, so nothing is stored for it.
        if (!vorzensur.isEmpty())
            zensurtest::giveGrade(model(), Anna, "Vorzensur", Kurs, vorzensur);
        // Another pupil's marks never reach Anna's grade.
        zensurtest::giveMarks(model(), Ben, "Klausur", "Bewertung15_0", Kurs, {"6"});

        const Outcome o = compute(Anna);
        QCOMPARE(o.ok, ok);
        QCOMPARE(o.result, result);
        QCOMPARE(o.resultPoints, resultPoints);
        // Optional doubles in a list are compared with plain ==, not with the tolerance QCOMPARE
        // has for two doubles. A weight of 99.99999999999999 would therefore fail against 100.
        QCOMPARE(o.weights, effective);
        QCOMPARE(QStringList(o.texts), texts);
        QCOMPARE(o.hasData.size(), 3);
        QCOMPARE(o.percents.size(), 3);
        // Points are returned per component in "Noten-Durchschnitt" alone; the percent modes, and
        // an unknown one, leave the list empty.
        QCOMPARE(o.points.size(), mode == QLatin1String("Noten-Durchschnitt") ? 3 : 0);
        // A component has a text exactly when it has data, so the expected texts serve for both
        // checks.
        for (int j = 0; j < 3; ++j)
            QCOMPARE(o.hasData.at(j), !texts.at(j).isEmpty());
    }

    // The same marks are run through each mode to show which percentage a component returns.
    void percentsByMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Numbers>("percents");
        // Klausur 11 points: 75 % in the template, its own average 75 %; Beteiligung 66 % earns 9
        // points, whose threshold is 65 %; Vorzensur "2+" (12 points): 80 %.
        QTest::newRow("Noten") << "Noten-Durchschnitt" << Numbers{75, 65, 80};
        QTest::newRow("Prozent") << "Prozent-Durchschnitt" << Numbers{75, 65, 80};
        QTest::newRow("PLUS") << "ProzentPLUS" << Numbers{75, 66, 80};
    }
    void percentsByMode()
    {
        QFETCH(QString, mode);
        QFETCH(Numbers, percents);
        zensurtest::addComponentApps(model(), Kurs, "66");
        // All weights are fixed and make 40 + 40 + 20 = 100 with data everywhere, so they come
        // back unchanged.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "40", "ja", "nein"}, {"Beteiligung", "40", "ja", "nein"},
                               {"Vorzensur", "20", "ja", "nein"}},
                              mode);
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"2"});
        zensurtest::giveMarks(model(), Anna, "Beteiligung", "Bewertung+-", Kurs, {"+"});
        zensurtest::giveGrade(model(), Anna, "Vorzensur", Kurs, "2+");
        const Outcome o = compute(Anna);
        QVERIFY(o.ok);
        QCOMPARE(o.percents, percents);
        QCOMPARE(o.weights, (Numbers{40, 40, 20}));
    }

    void bothAveragesOfAGradingComponent()
    {
        zensurtest::addComponentApps(model(), Kurs);
        // With this setting the component shows two averages, one by points and one by percent,
        // joined by a slash.
        model()->setMetaAppValue("Klausur", Kurs, "Anzeigemodus", "beide Berechnungen");
        zensurtest::setZensur(model(), Zeugnis, Kurs, {{"Klausur", "100", "ja", "ja"}}, "ProzentPLUS");
        // Points 11 and 8: average 9 points; percents 75 and 60: 67 %, which earns 9 points.
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"2", "3"});
        const Outcome o = compute(Anna);
        QVERIFY(o.ok);
        QCOMPARE(QStringList(o.texts), QStringList{"3+/3+"});
        // "ProzentPLUS" works on percentages, so no points are returned even though the component
        // has a points average.
        QVERIFY(o.points.isEmpty());
    }

    void componentList()
    {
        zensurtest::addComponentApps(model(), Kurs);
        // The four rows cover the kinds of components: one graded by points, one by percentages,
        // one that is a grades App itself, and a name without an App behind it.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "40", "", ""}, {"Beteiligung", "60", "nein", "ja"}, {"Vorzensur", "", "", ""},
                               {"Gelöscht", "0", "", ""}},
                              "Noten-Durchschnitt");
        // A "(keine)" ends the list even with names behind it.
        model()->setMetaAppValue(Zeugnis, Kurs, "Bewertung4Name", "(keine)");
        model()->setMetaAppValue(Zeugnis, Kurs, "Bewertung5Name", "Klausur");
        // The debug line is expected for the name without an App. QtTest fails the test if an
        // announced message does not come, so this also proves that the case was noticed.
        QTest::ignoreMessage(QtDebugMsg, "FEHLER in App_Zensur - Nr.34l5635");
        const QList<Komponente> list = getZensurKomponenten(model(), nullptr, nullptr, Zeugnis, Kurs);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0).value("Typ"), QStringLiteral("Bewertung15_0"));
        // The mode belongs to the component's own App, not to the grade being formed, which is why
        // the first two differ.
        QCOMPARE(list.at(0).value("Berechnungsmodus"), QStringLiteral("Noten-Durchschnitt"));
        QCOMPARE(list.at(1).value("Berechnungsmodus"), QStringLiteral("Prozent-Durchschnitt"));
        QCOMPARE(list.at(1).value("Gewicht"), QStringLiteral("60"));
        QCOMPARE(list.at(1).value("Fix"), QStringLiteral("nein"));
        QCOMPARE(list.at(2).value("Typ"), QStringLiteral("Zensur"));
        // A grades App carries a mode as well, whereas the unknown component lacks the key
        // altogether. It still stays in the list, so the positions match the stored numbers.
        QVERIFY(list.at(2).contains("Berechnungsmodus"));
        QCOMPARE(list.at(3).value("Typ"), QString());
        QVERIFY(!list.at(3).contains("Berechnungsmodus"));

        // The component of no known kind has no data; the others fill the free weight.
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"2"});
        zensurtest::giveMarks(model(), Anna, "Beteiligung", "Bewertung+-", Kurs, {"+"});
        // compute() reads the component list again, so the message comes a second time and has to
        // be announced again.
        QTest::ignoreMessage(QtDebugMsg, "FEHLER in App_Zensur - Nr.34l5635");
        const Outcome o = compute(Anna);
        QVERIFY(o.ok);
        // Vorzensur is known but has no grade, and the last one has no known kind: both count as
        // having no data and do not stop the calculation.
        QCOMPARE(o.hasData, (QList<bool>{true, true, false, false}));
        QCOMPARE(o.resultPoints, 9); // 11 x 0.4 + 9 x 0.6 = 9.8, truncated
    }

    // An empty component list is no error. It gives empty lists and no grade, and the entries are
    // requested with an empty list of names.
    void noComponents()
    {
        zensurtest::setZensur(model(), Zeugnis, Kurs, {}, "Noten-Durchschnitt");
        const Outcome o = compute(Anna);
        QVERIFY(!o.ok);
        QVERIFY(o.texts.isEmpty());
        QCOMPARE(o.resultPoints, -1);
    }

    void overHundredWarnsOncePerRun()
    {
        zensurtest::addComponentApps(model(), Kurs);
        // Both weights are fixed, so 70 + 50 = 120 stays above 100 for each pupil with marks in
        // both.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "70", "ja", "nein"}, {"Beteiligung", "50", "ja", "nein"}},
                              "Noten-Durchschnitt");
        for (const QString& id : {Anna, Ben}) {
            zensurtest::giveMarks(model(), id, "Klausur", "Bewertung15_0", Kurs, {"2"});
            zensurtest::giveMarks(model(), id, "Beteiligung", "Bewertung+-", Kurs, {"+"});
        }
        tafeltest::MessageBoxRecorder boxes;
        // Without a flag (a drawing) nothing is shown.
        QVERIFY(!compute(Anna).ok);
        QCOMPARE(boxes.count(), 0);
        // One flag serves both calls, as for a table with many rows. The first pupil sets it, so
        // the second fails in the same way but without another box.
        bool warned = false;
        QVERIFY(!compute(Anna, &warned).ok);
        QVERIFY(!compute(Ben, &warned).ok);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Gewichtung über 100%"));
        QVERIFY(boxes.last().text.endsWith("so etwas könnte nie passieren!"));
        QVERIFY(warned);
    }

    void obligatoryComesBeforeTheWeightCheck()
    {
        zensurtest::addComponentApps(model(), Kurs);
        // Klausur and Beteiligung alone would already make 120 and warn. Anna lacks the obligatory
        // Vorzensur, though, and that ends the calculation first.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "70", "ja", "nein"}, {"Beteiligung", "50", "ja", "nein"},
                               {"Vorzensur", "10", "ja", "ja"}},
                              "Noten-Durchschnitt");
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"2"});
        zensurtest::giveMarks(model(), Anna, "Beteiligung", "Bewertung+-", Kurs, {"+"});
        bool warned = false;
        tafeltest::MessageBoxRecorder boxes;
        QVERIFY(!compute(Anna, &warned).ok);
        // A pupil whose grade cannot be formed anyway must not trigger the message, even when a
        // flag permits it.
        QCOMPARE(boxes.count(), 0);
    }

    // The fraction is cut off toward zero, never rounded: 999 / 100 gives 9, and -980 / 100 gives
    // -9 and not -10. The sign may also come from the denominator.
    void truncateFraction_data()
    {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("truncated");
        QTest::newRow("9.8") << 980 << 100 << 9;
        QTest::newRow("9.5") << 950 << 100 << 9;
        QTest::newRow("9.99") << 999 << 100 << 9;
        QTest::newRow("exact") << 1100 << 100 << 11;
        QTest::newRow("10.9") << 1090 << 100 << 10;
        QTest::newRow("negative denominator") << 980 << -100 << -9;
        // Between -1 and 0 the cut ends at 0, where rounding down would give -1, a value that
        // means something else in this calculation.
        QTest::newRow("-0.5") << -50 << 100 << 0;
        QTest::newRow("-9.8") << -980 << 100 << -9;
    }
    void truncateFraction()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, truncated);
        // The leading :: is needed because this slot has the same name and hides the free
        // function. QCOMPARE wants equal types on both sides, hence the cast to the long long that
        // is returned.
        QCOMPARE(::truncateFraction(numerator, denominator), (long long)truncated);
    }

    // A component's percentage or points of -1 (a negative setting for "T!") is a value: the
    // component has data and its number is -1; only a component without data has none.
    void minusOneIsAValue_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("anzeigemodus");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<std::optional<double>>("percent");
        QTest::addColumn<std::optional<int>>("points");
        // The percentage is -1 and the component counts. Points are absent because of the mode,
        // not for lack of data.
        QTest::newRow("ProzentPLUS, average -1 %") << "ProzentPLUS" << "Noten-Durchschnitt" << QStringList{"T!"}
                                                  << true << std::optional<double>(-1) << std::optional<int>();
        // Here -1 is the points average, and the percentage that goes with it is 0 and not -1.
        QTest::newRow("Noten-Durchschnitt, average -1 point")
            << "Noten-Durchschnitt" << "Noten-Durchschnitt" << QStringList{"T!"} << true
            << std::optional<double>(0) << std::optional<int>(-1);
        // "NB" is a mark that is stored but not rated, so it ends like the row without marks: no
        // data and no numbers.
        QTest::newRow("nothing rated") << "ProzentPLUS" << "Noten-Durchschnitt" << QStringList{"NB"} << false
                                       << std::optional<double>() << std::optional<int>();
        QTest::newRow("nothing rated, by points") << "Noten-Durchschnitt" << "Noten-Durchschnitt" << QStringList()
                                                  << false << std::optional<double>() << std::optional<int>();
    }
    void minusOneIsAValue()
    {
        QFETCH(QString, mode);
        QFETCH(QString, anzeigemodus);
        QFETCH(QStringList, marks);
        QFETCH(bool, hasData);
        QFETCH(std::optional<double>, percent);
        QFETCH(std::optional<int>, points);
        zensurtest::addComponentApps(model(), Kurs);
        model()->setMetaAppValue("Klausur", Kurs, "Anzeigemodus", anzeigemodus);
        // Points and percentage of "T!" are both set to -1, so the same mark tests each mode. They
        // have to be set after the component Apps are added and before compute() runs.
        model()->setMetaAppValue("Klausur", Kurs, "Punkte", "-1", "Wert", "T!");
        model()->setMetaAppValue("Klausur", Kurs, "Prozent", "-1", "Wert", "T!");
        zensurtest::setZensur(model(), Zeugnis, Kurs, {{"Klausur", "100", "ja", "nein"}}, mode);
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, marks);
        const Outcome o = compute(Anna);
        QCOMPARE(o.hasData, QList<bool>{hasData});
        QCOMPARE(o.percents.value(0), percent);
        // value(0) gives an empty optional when the list itself is empty, which covers the modes
        // that return no points.
        QCOMPARE(o.points.value(0), points);
        // Klausur is fixed at 100 and stands alone, so it keeps its weight when it has data, even
        // with an average of -1.
        QCOMPARE(o.weights.value(0), hasData ? std::optional<double>(100) : std::optional<double>());
    }
};

TAFEL_TEST_MAIN(TestZensurBerechnung)
#include "tst_zensurberechnung.moc"
