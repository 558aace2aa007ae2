/*
 * Checks how the panel turns one pupil's marks into a proposed grade, a tally and a count, and
 * which signals it sends for new and existing events. Each test starts from a fresh DeskFixture;
 * createApp stores what the marks are worth in per cent, mark adds events for the pupil, and panel
 * then builds the widget on the same model. The marks have to be in the model before the panel is
 * built, since the tests read its labels straight afterwards. A percentage becomes points through
 * the thresholds that data adds, and the points become the grade shown.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/plusminus/Widg_PlusMinus.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/panels/MarkListModel.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTextEdit>
#include <QTreeView>

namespace {
const QString App = QStringLiteral("PM");
const QString Ben = QStringLiteral("2"); // in 10a and 11b

// The desk's data with the template "Wert" of the example data (1:20, 2:27, 3:33, 4:40, then 5
// more per point up to 15:95).
QByteArray data()
{
    QByteArray xml = tafeltest::AppFixture::mainData();
    QByteArray thresholds;
    const int lowest[] = {20, 27, 33, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    // The array counts from 0 and the points from 1, so 11 points take lowest[10] = 75. A
    // percentage earns the highest points whose threshold it reaches: 87 passes 85 but not 90 and
    // gives 13 points.
    for (int punkte = 1; punkte <= 15; ++punkte)
        thresholds +=
            QStringLiteral("<Prozent Wert=\"%1\">%2</Prozent>").arg(punkte).arg(lowest[punkte - 1]).toUtf8();
    return xml.replace("</META_DB>", thresholds + "</META_DB>");
}
} // namespace

class TestWidgPlusMinus : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::DeskFixture> m_f;
    MyModel* model() { return m_f->model(); }
    // The App in scope bereich with "++" = 100, "+" = plus, "0" = 50, "T!" = -100.
    void createApp(const QString& bereich, const QString& plus = QStringLiteral("75"))
    {
        model()->createMetaApp(App, "Bewertung+-", bereich);
        const QList<QPair<QString, QString>> worths{{"++", "100"}, {"+", plus}, {"0", "50"}, {"T!", "-100"}};
        // The percentage is the value and the mark is the "Wert" attribute that selects it, the
        // same form as the thresholds in data. "-" and "NB" get no entry here, and the summary
        // rows depend on that.
        for (const auto& worth : worths)
            model()->setMetaAppValue(App, bereich, "Prozent", worth.second, "Wert", worth.first);
    }
    void mark(const QString& kurs, const QString& wert, const QString& datum = QStringLiteral("20260310"))
    {
        // The pupil's App element is created once, with the first mark, and takes the scope
        // "global" if a global App exists. The event itself still records its own course.
        if (!model()->hasPersonApp(Ben, App, kurs))
            model()->addAppToPerson(Ben, App, "Bewertung+-",
                                    model()->hasMetaApp(App, "global") ? "global" : kurs);
        model()->createVorfall(Ben, App, kurs,
                               {{"Datum", datum}, {"Uhrzeit", "101500"}, {"Kurs", kurs}, {"Wert", wert}});
    }
    std::unique_ptr<Widg_PlusMinus> panel(const QString& kurs = QStringLiteral("10a"))
    {
        return std::make_unique<Widg_PlusMinus>(
            App, Ben, kurs, Stores{model(), nullptr, nullptr, m_f->prefs(), m_f->scene()});
    }
    static QString label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }
    static void chooseKurs(QWidget* w, const QString& text)
    {
        // findText gives -1 for an unknown text, which would clear the selection. Changing the
        // index in code still emits currentIndexChanged, so no click is needed.
        auto* kurse = w->findChild<QComboBox*>("kursComboBox");
        kurse->setCurrentIndex(kurse->findText(text));
    }

private slots:
    void init() { m_f = std::make_unique<tafeltest::DeskFixture>(1280, 800, data(), true); }
    void cleanup() { m_f.reset(); }

    void summary_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::newRow("no events") << QStringList{} << "Notenvorschlag: (keine Daten)"
                                   << "Einzeln: -"
                                   << "Datenbasis: 0 Vorf. (davon 0 gewertet)";
        // The rated marks give (100 + 75 + 50) / 3 = 75 per cent, so 11 points and a 2. "NB"
        // counts as an event but is not rated; the event with an empty mark is left out of all
        // three labels and yet listed, giving five rows for four counted events.
        QTest::newRow("worked example")
            << QStringList{"++", "+", "NB", "0", ""} << "Notenvorschlag: <b>2</b> (11P) / 75%"
            << "Einzeln: 1x<b>++</b>,1x<b>+</b>,1x<b>0</b>,1x<b>NB</b>"
            << "Datenbasis: 4 Vorf. (davon 3 gewertet)";
        // (100 + 75) / 2 is 87.5 and is cut to 87, not rounded to 88.
        QTest::newRow("integer division") << QStringList{"++", "+"} << "Notenvorschlag: <b>1-</b> (13P) / 87%"
                                          << "Einzeln: 1x<b>++</b>,1x<b>+</b>"
                                          << "Datenbasis: 2 Vorf. (davon 2 gewertet)";
        // -100 lies below the lowest threshold, 20, and gives 0 points. The percentage is shown
        // negative, not raised to 0.
        QTest::newRow("cheating") << QStringList{"T!"} << "Notenvorschlag: <b>6</b> (0P) / -100%"
                                  << "Einzeln: 1x<b>T</b>!"
                                  << "Datenbasis: 1 Vorf. (davon 1 gewertet)";
        // With no rated mark there is no average to form, so the text is the same as without
        // events, while the tally and the count still show the three.
        QTest::newRow("only NB") << QStringList{"NB", "NB", "NB"} << "Notenvorschlag: (keine Daten)"
                                 << "Einzeln: 3x<b>NB</b>"
                                 << "Datenbasis: 3 Vorf. (davon 0 gewertet)";
        // "-" has no stored worth but is rated as 0: (75 + 0 + 75) / 3 = 50 per cent, which is 6
        // points.
        QTest::newRow("comma without a blank")
            << QStringList{"+", "-", "+"} << "Notenvorschlag: <b>4+</b> (6P) / 50%"
            << "Einzeln: 2x<b>+</b>,1x<b>-</b>"
            << "Datenbasis: 3 Vorf. (davon 3 gewertet)";
    }
    void summary()
    {
        QFETCH(QStringList, values);
        createApp("10a");
        for (const QString& value : values)
            mark("10a", value);
        auto p = panel();
        QTEST(label(p.get(), "data1Label"), "first");
        QTEST(label(p.get(), "data2Label"), "second");
        QTEST(label(p.get(), "data3Label"), "third");
        QCOMPARE(p->findChild<QLabel*>("data1Label")->textFormat(), Qt::RichText);
        // Checks the list model against Qt's rules for item models as soon as it is constructed
        // and reports a breach as a test failure.
        QAbstractItemModelTester tester(p->listModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(p->listModel()->columnCount(), 5);
        QCOMPARE(p->listModel()->rowCount(), values.size());
        QVERIFY(p->findChild<QTextEdit*>("commentTextEdit")->isHidden());
    }

    // Under "(Alle)" the marks are rated by the settings of their one course; marks of two courses
    // have no one set of settings and propose nothing, rather than a grade from no settings at all.
    void allCoursesRateByTheMarksCourse_data()
    {
        QTest::addColumn<QStringList>("in11b");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("one course") << QStringList{} << "Notenvorschlag: <b>2</b> (11P) / 75%"
                                    << "Einzeln: 1x<b>++</b>,1x<b>0</b>";
        // "NB" is not rated, so it does not make 11b a second course for the rating: (100 + 50) /
        // 2 = 75 still uses the settings of 10a. It does appear in the tally.
        QTest::newRow("only NB elsewhere") << QStringList{"NB"} << "Notenvorschlag: <b>2</b> (11P) / 75%"
                                           << "Einzeln: 1x<b>++</b>,1x<b>0</b>,1x<b>NB</b>";
        QTest::newRow("two courses") << QStringList{"+"} << "Notenvorschlag: (keine Daten)"
                                     << "Einzeln: 1x<b>++</b>,1x<b>+</b>,1x<b>0</b>";
    }
    void allCoursesRateByTheMarksCourse()
    {
        QFETCH(QStringList, in11b);
        createApp("10a");
        // "+" is worth 10 here against 75 in 10a, so no single worth would fit both courses.
        createApp("11b", "10");
        mark("10a", "++");
        mark("10a", "0");
        for (const QString& value : in11b)
            mark("11b", value);
        auto p = panel();
        chooseKurs(p.get(), "(Alle)");
        QCOMPARE(p->getKurs(), QString());
        QCOMPARE(p->findChild<QComboBox*>("kursComboBox")->currentText(), QStringLiteral("(Alle)"));
        QTEST(label(p.get(), "data1Label"), "first");
        QTEST(label(p.get(), "data2Label"), "second");
        QCOMPARE(p->listModel()->rowCount(), 2 + in11b.size());
        QCOMPARE(p->findChild<QComboBox*>("nameComboBox")->count(), 3);
    }

    void globalAppRatesAllCourses()
    {
        createApp("global");
        // One global App means one set of settings, so marks of different courses may be averaged:
        // (100 + 75) / 2 gives 87. With 11b chosen, the "+" stands alone at 75.
        mark("10a", "++");
        mark("11b", "+");
        auto p = panel(QString());
        QCOMPARE(p->findChild<QComboBox*>("kursComboBox")->currentText(), QStringLiteral("(Alle)"));
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Notenvorschlag: <b>1-</b> (13P) / 87%"));
        chooseKurs(p.get(), "11b");
        QCOMPARE(p->getKurs(), QStringLiteral("11b"));
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Notenvorschlag: <b>2</b> (11P) / 75%"));
    }

    void newEventUnderAllGetsTheCurrentCourse_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("expected");
        // The panel has to remember the course shown before the switch to "(Alle)", because the
        // new event needs a real one. If none was shown, 10a is expected.
        QTest::newRow("course last shown") << "11b"
                                           << "11b";
        QTest::newRow("opened under all") << ""
                                          << "10a";
    }
    void newEventUnderAllGetsTheCurrentCourse()
    {
        QFETCH(QString, opened);
        createApp("10a");
        createApp("11b");
        auto p = panel(opened);
        chooseKurs(p.get(), "(Alle)");
        QSignalSpy created(p.get(), &ContextWidget::vorfallNeuErstellen);
        QTest::mouseClick(p->findChild<QPushButton*>("vorfallErzeugenButton"), Qt::LeftButton);
        QCOMPARE(created.count(), 1);
        QTEST(created.at(0).at(2).toString(), "expected");
        QCOMPARE(created.at(0).at(1).toString(), App);
        QCOMPARE(created.at(0).at(3).toBool(), false);
    }

    void tapOnAMarkEditsIt()
    {
        createApp("10a");
        mark("10a", "+", "20260301");
        mark("10a", "++", "20260305");
        auto p = panel();
        // Newest first as constructed.
        QCOMPARE(p->proxyModel()->index(0, 0).data().toString(), QStringLiteral("++"));
        QSignalSpy edit(p.get(), &ContextWidget::vorfallZuBearbeiten);
        const QModelIndex second = p->proxyModel()->index(1, 2);
        p->edit(second);
        QCOMPARE(edit.count(), 1);
        // The view sorts through the proxy, so its row 1 need not be row 1 of the list model. The
        // row is mapped back before the event ID is compared with the one in the signal.
        const QModelIndex source = p->proxyModel()->mapToSource(second);
        QCOMPARE(edit.at(0).at(3).toString(),
                 p->listModel()->index(source.row(), 0).data(MarkListModel::VorfallIdRole).toString());
        QCOMPARE(edit.at(0).at(2).toString(), QStringLiteral("10a"));
    }

    void notesCreateThePupilsPlusMinusElement()
    {
        createApp("10a");
        auto p = panel();
        QVERIFY(!model()->hasPersonApp(Ben, App, "10a"));
        // Opening the panel must not write anything for the pupil; the first text does.
        // setPlainText emits textChanged, so no typing is needed. The stored note name joins the
        // pupil's ID and the App: 2_PM_Notizen.htm.
        p->findChild<QTextEdit*>("commentTextEdit")->setPlainText("Meldet sich oft");
        QVERIFY(model()->hasPersonApp(Ben, App, "10a"));
        QCOMPARE(model()->getAppValue(Ben, App, "10a", "Typ"), QStringLiteral("Bewertung+-"));
        QCOMPARE(model()->getAppValue(Ben, App, "10a", "Notizen"), QStringLiteral("2_PM_Notizen.htm"));
    }

    void titleNamesThePupil()
    {
        createApp("10a");
        auto p = panel();
        QCOMPARE(p->windowTitle(), QStringLiteral("PM - Kontext zu Ben Schulz"));
        QCOMPARE(p->getAppType(), QStringLiteral("PlusMinus"));
    }
};

TAFEL_TEST_MAIN(TestWidgPlusMinus)
#include "tst_widg_plusminus.moc"
