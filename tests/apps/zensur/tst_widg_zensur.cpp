/*
 * Drives the grades side panel through its own widgets and reads back what it shows and emits.
 * Before each test a new desk fixture is filled with component Apps, settings and one pupil's
 * marks; a test may change these, and then builds the panel on top. Labels are found by object
 * name and compared as text and style sheet, while taps and the settings button are checked
 * through signal spies. Pupil and course are switched through the combo boxes, so the panel's
 * redrawing is tested along with its first drawing.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "ZensurData.h"
#include "apps/zensur/Widg_Zensur.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>

namespace {
// These values match the course and pupil ids that the fixture's data must contain.
const QString Zeugnis = QStringLiteral("Zeugnis");
const QString Kurs = QStringLiteral("10a");
const QString Anna = QStringLiteral("1");
const QString Ben = QStringLiteral("2");
} // namespace

// The grades context panel: the given and the computed grade with the tint between them, the
// settings lines, the components and where their taps and the settings button lead.
class TestWidgZensur : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::DeskFixture> m_f;
    // The fixture owns the model, the preferences and the scene that a panel is given, so a panel
    // must not outlive it. The tests keep their panels in locals, which are gone before cleanup()
    // runs.
    MyModel* model() { return m_f->model(); }
    // Store the data first: most tests compare what the panel shows straight after it is built.
    std::unique_ptr<Widg_Zensur> panel(const QString& id = Anna, const QString& kurs = Kurs)
    {
        return std::make_unique<Widg_Zensur>(Zeugnis, id, kurs,
                                             Stores{model(), nullptr, nullptr, m_f->prefs(), m_f->scene()});
    }
    // The info lines are labels named "data1Label", "data2Label" and so on. The result is null for
    // a number without a label, and the callers use it unchecked.
    static QLabel* line(QWidget* w, int i)
    {
        return w->findChild<QLabel*>(QStringLiteral("data%1Label").arg(i));
    }

private slots:
    // Anna: Klausur "2" (11 points) fixed at 40 and Beteiligung "+" (9 points) grown to 60 give
    // 9.8, truncated to "3+" (9 points) whatever "Punkterundung" says; Ben has no marks at all.
    void init()
    {
        m_f = std::make_unique<tafeltest::DeskFixture>(1280, 800, tafeltest::AppFixture::mainData(), true);
        zensurtest::addWertTemplate(model());
        zensurtest::addComponentApps(model(), Kurs);
        // Vorzensur gets no marks in this setup, so its 20 is free and goes to Beteiligung, the
        // variable one: 40 + 20 = 60.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "40", "ja", "nein"},
                               {"Beteiligung", "40", "nein", "nein"},
                               {"Vorzensur", "20", "nein", "nein"}},
                              "Noten-Durchschnitt", "runden");
        zensurtest::giveMarks(model(), Anna, "Klausur", "Bewertung15_0", Kurs, {"2"});
        zensurtest::giveMarks(model(), Anna, "Beteiligung", "Bewertung+-", Kurs, {"+"});
    }
    void cleanup() { m_f.reset(); }

    // The computed grade is 9 points in each row; only the given one changes. No distance means no
    // tint, one point takes colour 3 and two or more take colour 5: "3" is 8 points and so one
    // apart, "2" is 11 and so two apart.
    void givenAndComputedGrade_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("tintColour");
        QTest::newRow("none given") << ""
                                    << "Note: (Keine Note vergeben)" << 0;
        QTest::newRow("equal") << "3+"
                               << "Note: <strong>3+</strong> (9P)" << 0;
        QTest::newRow("one point apart") << "3"
                                         << "Note: <strong>3</strong> (8P)" << 3;
        QTest::newRow("two apart") << "2"
                                   << "Note: <strong>2</strong> (11P)" << 5;
        QTest::newRow("best grade") << "1+"
                                    << "Note: <strong>1+</strong> (15P)" << 5;
        // A text that is no grade counts as -1 point, which is ten away from 9 and so gets the
        // strong tint.
        QTest::newRow("NB") << "NB"
                            << "Note: <strong>NB</strong> (-1P)" << 5;
        // The label shows rich text, so typed markup has to arrive escaped; otherwise it would
        // format the line instead of being displayed.
        QTest::newRow("markup typed") << "<i>2</i>"
                                      << "Note: <strong>&lt;i&gt;2&lt;/i&gt;</strong> (-1P)" << 5;
    }
    void givenAndComputedGrade()
    {
        QFETCH(QString, given);
        QFETCH(QString, first);
        QFETCH(int, tintColour);
        // The "none given" row stores nothing at all, rather than an empty grade.
        if (!given.isEmpty())
            zensurtest::giveGrade(model(), Anna, Zeugnis, Kurs, given);
        auto p = panel();
        QCOMPARE(line(p.get(), 1)->text(), first);
        // 0 stands for an empty style sheet, which is how an untinted line looks.
        QCOMPARE(line(p.get(), 1)->styleSheet(),
                 tintColour == 0   ? QString()
                 : tintColour == 3 ? QStringLiteral("background:") + model()->colorString3 + ";"
                                   : QStringLiteral("background:") + model()->colorString5 + ";");
        QCOMPARE(line(p.get(), 2)->text(), QStringLiteral("Errechnet: 3+ (9P)"));
        QCOMPARE(line(p.get(), 3)->text(), QStringLiteral("Prozent-Noten-Zuordnung: (keine)"));
        QCOMPARE(line(p.get(), 4)->text(), QStringLiteral("Berechnungsmodus: Noten-Durchschnitt"));
        // The panel is never shown here, so isVisible() would be false in any case; isHidden()
        // tells whether the line itself was hidden.
        QVERIFY(!line(p.get(), 4)->isHidden());
    }

    void aPupilWithoutResultLosesTheTint()
    {
        // Both pupils have the same given grade, so the tint can differ only through the computed
        // one: Anna's 8 against 9 is tinted, Ben has nothing to compare with.
        zensurtest::giveGrade(model(), Anna, Zeugnis, Kurs, "3");
        zensurtest::giveGrade(model(), Ben, Zeugnis, Kurs, "3");
        model()->setMetaAppValue(Zeugnis, Kurs, "Notenprozente", "Oberstufe");
        auto p = panel();
        QVERIFY(!line(p.get(), 1)->styleSheet().isEmpty());
        auto* names = p->findChild<QComboBox*>("nameComboBox");
        // The switch happens in the living panel, so the tint left by Anna must be removed, not
        // just left unset.
        names->setCurrentIndex(names->findText(model()->getName(Ben)));
        QCOMPARE(p->getId(), Ben);
        QCOMPARE(line(p.get(), 2)->text(), QStringLiteral("Errechnet: (Kein Ergebnis)"));
        QCOMPARE(line(p.get(), 1)->styleSheet(), QString());
        QCOMPARE(line(p.get(), 3)->text(), QStringLiteral("Prozent-Noten-Zuordnung: Oberstufe"));
    }

    void componentsHeaviestFirstAndTheirTapsSwitchPanels()
    {
        auto p = panel();
        // The view needs a size and a layout before its cells have rectangles that can be clicked.
        p->resize(400, 600);
        p->show();
        QCOMPARE(p->findChild<QLabel*>("listLabel")->text(), QStringLiteral("Zusammensetzung:"));
        QAbstractItemModelTester tester(p->listModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* view = p->findChild<QTreeView*>("listWidget");
        QCOMPARE(view->model()->rowCount(), 3);
        QStringList order;
        for (int r = 0; r < 3; ++r)
            order << view->model()->index(r, 0).data().toString();
        // Beteiligung grew to 60, Klausur stays 40, Vorzensur has no data.
        QCOMPARE(order, (QStringList{"Beteiligung", "Klausur", "Vorzensur"}));

        QSignalSpy switches(p.get(), &ContextWidget::changeContextWidgetTo);
        QSignalSpy edits(p.get(), &ContextWidget::vorfallZuBearbeiten);
        // Row 1 is Klausur. Three different columns are tapped to show that the whole row leads to
        // the component's panel.
        for (int column : {0, 3, 5}) {
            const QModelIndex cell = view->model()->index(1, column);
            // At a width of 400 a column may lie outside the viewport, where a click on its centre
            // would miss.
            view->scrollTo(cell);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
            // Posted events of one tap are delivered before the next one.
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(switches.count(), 3);
        for (const QList<QVariant>& args : qAsConst(switches))
            QCOMPARE(args.at(0).toString(), QStringLiteral("Klausur"));
        // A component row opens another panel and must not be taken for an entry to edit.
        QCOMPARE(edits.count(), 0);
    }

    void settingsButtonOpensTheAppsSettingsAlsoUnderAllCourses()
    {
        auto p = panel();
        auto* button = p->findChild<QPushButton*>("vorfallErzeugenButton");
        QCOMPARE(button->text(), QStringLiteral("+ Einstellungen ändern"));
        QSignalSpy settings(p.get(), &ContextWidget::editAppsSignal);
        QSignalSpy created(p.get(), &ContextWidget::vorfallNeuErstellen);
        // The first press is made with the course set and the second with "(Alle)", where the
        // course is an empty string; the button has to stay enabled there.
        QTest::mouseClick(button, Qt::LeftButton);
        auto* kurse = p->findChild<QComboBox*>("kursComboBox");
        kurse->setCurrentIndex(kurse->findText("(Alle)"));
        QCOMPARE(kurse->currentText(), QStringLiteral("(Alle)"));
        QCOMPARE(p->getKurs(), QString());
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(settings.count(), 2);
        QCOMPARE(settings.at(0), (QList<QVariant>{Zeugnis, Kurs}));
        QCOMPARE(settings.at(1), (QList<QVariant>{Zeugnis, QString()}));
        // The button shares its object name with the creation of entries, but in this panel it
        // must not start one.
        QCOMPARE(created.count(), 0);
    }

    void weightsOverAHundredWarnOncePerPanel()
    {
        // Both weights are fixed and both components have marks, so 80 + 40 = 120 cannot be
        // brought down to 100.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "80", "ja", "nein"}, {"Beteiligung", "40", "ja", "nein"}},
                              "Noten-Durchschnitt", "runden");
        // The recorder exists before the panel, so a box opened during construction is counted
        // too.
        tafeltest::MessageBoxRecorder boxes({QMessageBox::Ok});
        auto p = panel();
        // Drawing again, resizing and a data update may each compute anew, yet the count must stay
        // at one.
        p->draw(false);
        p->resize(500, 700);
        p->dataNeedsUpdate();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Gewichtung über 100%"));
    }
};

TAFEL_TEST_MAIN(TestWidgZensur)
#include "tst_widg_zensur.moc"
