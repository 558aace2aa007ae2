/*
 * Drives the panel of unshown marks with real mouse clicks and checks the model, the signals and
 * the owner afterwards. Before each test init() creates a fresh fixture and gives Ben three marks
 * under one App name: two in 10a, one of them already shown, and an unshown one in 11b. The App is
 * started for 10a, so the second row of the panel belongs to another course, and most tests click
 * there to prove that the action reaches the mark's own course.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/bewertung15_0/RClick_Bewertung15_0.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/panels/RClickMenuHost.h"
#include "model/MyModel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Ben's ID in the fixture's data; he has to belong to 10a and 11b for these tests to work.
const QString Ben = QStringLiteral("2");
const QString Mitarbeit = QStringLiteral("Mitarbeit");

} // namespace

// The panel of a course App whose name exists in both of Ben's courses: its rows come from both,
// and every row acts on its mark in the mark's own course.
class TestRClickBewertung15_0 : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::AppFixture> m_fixture;
    // IDs of the marks made by init(): unshown in 10a, shown in 10a, and unshown in 11b.
    QString m_vokabeln, m_gezeigt, m_fremd;

    MyModel* model() { return m_fixture->model(); }
    QString add(const QString& kurs, const QHash<QString, QString>& fields)
    {
        // The App has to be attached to the pupil once per course before a mark can be stored
        // there; the second mark in 10a finds it already present.
        if (!model()->hasPersonApp(Ben, Mitarbeit, kurs))
            model()->addAppToPerson(Ben, Mitarbeit, QStringLiteral("Bewertung15_0"), kurs);
        // The course is put into a copy of the fields, so the "Kurs" stored in a mark cannot
        // differ from the course it is filed under.
        QHash<QString, QString> values = fields;
        values.insert(QStringLiteral("Kurs"), kurs);
        return model()->createVorfall(Ben, Mitarbeit, kurs, values);
    }
    // Returns a bare pointer. The caller has to keep it in a unique_ptr or hand it to an
    // RClickMenuHost, not both, since the host disposes of the panel itself.
    RClick_Bewertung15_0* makePanel(int x = 10, int y = 20)
    {
        return new RClick_Bewertung15_0(x, y, true, 3, Ben, QStringLiteral("10a"), m_fixture->app(), model(),
                                        m_fixture->prefs(), m_fixture->personButton(Ben), m_fixture->scene(),
                                        0, Qt::CustomizeWindowHint);
    }
    QString field(const QString& kurs, const QString& id, const QString& key)
    {
        return model()->getVorfallValue(Ben, Mitarbeit, kurs, id, key);
    }

private slots:
    void init()
    {
        // The fixture calls this factory to create the App, passing in course and room.
        m_fixture = std::make_unique<tafeltest::AppFixture>(
            [](tafeltest::AppFixture& fixture, const QString& kurs, const QString& room) -> AbstractApp* {
                return new App_Bewertung15_0(Mitarbeit, kurs, room, fixture.stores(), fixture.window());
            });
        QVERIFY(m_fixture->isReady());
        // The App has to exist in 11b as well before the foreign mark can be added there.
        QVERIFY(model()->createMetaApp(Mitarbeit, QStringLiteral("Bewertung15_0"), QStringLiteral("11b")));
        m_vokabeln = add(QStringLiteral("10a"), {{"Datum", "20260305"},
                                                 {"Uhrzeit", "080000"},
                                                 {"Wert", "2-"},
                                                 {"Anlass", "Vokabeltest Lektion 4"}});
        m_gezeigt = add(QStringLiteral("10a"),
                        {{"Datum", "20260316"}, {"Uhrzeit", "080000"}, {"Wert", "1"}, {"Gezeigt", "ja"}});
        m_fremd = add(QStringLiteral("11b"),
                      {{"Datum", "20260316"}, {"Uhrzeit", "090000"}, {"Wert", "5+"}, {"Gezeigt", "nein"}});
        // Started last, so the App finds the marks in place when it first draws the buttons.
        QVERIFY(m_fixture->start(QStringLiteral("10a"), QStringLiteral("3")));
    }
    // The panels held by unique_ptr in the tests are gone by now, before the App and model they
    // were given.
    void cleanup() { m_fixture.reset(); }

    void rowsOfTheUnshownMarksOfEveryCourse()
    {
        // German whatever the system's language.
        const tafeltest::EnglishSystemLocale english;
        std::unique_ptr<RClick_Bewertung15_0> panel(makePanel());
        QCOMPARE(panel->nameLabel()->text(), QStringLiteral("<b><font size=+1>Ben Schulz</font></b>"));
        // Of the three marks the shown one gets no row.
        QCOMPARE(panel->rowCount(), 2);
        // The occasion is cut to ten characters, "Vokabeltest Lektion 4" to "Vokabeltes"; a mark
        // without occasion, as in the next row, drops that part along with its comma.
        QCOMPARE(panel->rowLabel(0)->text(), QStringLiteral("(2-) Vokabeltes,Do., 5.3, 10a"));
        QCOMPARE(panel->rowLabel(1)->text(), QStringLiteral("(5+) Mo., 16.3, 11b"));
        const QStringList texts{"U", "X", "Edit"};
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(panel->rowButton(0, column)->text(), texts.at(column));
            // The three buttons of a row carry the mark's ID as object name, which ties a click to
            // its mark.
            QCOMPARE(panel->rowButton(0, column)->objectName(), m_vokabeln);
            QCOMPARE(panel->rowButton(1, column)->objectName(), m_fremd);
        }
        QCOMPARE(panel->kursOf(m_fremd), QStringLiteral("11b"));
    }

    void signatureShownAndBackInTheMarksCourse()
    {
        std::unique_ptr<RClick_Bewertung15_0> panel(makePanel());
        QPushButton* shown = panel->rowButton(1, 0);
        // Checked before the click, so the flag found set afterwards can only come from the click.
        QVERIFY(!model()->isUpdateNotwendig(Ben, Mitarbeit, QStringLiteral("11b")));
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(shown->text(), QStringLiteral("Ok"));
        QCOMPARE(field(QStringLiteral("11b"), m_fremd, "Gezeigt"), QStringLiteral("ja"));
        // The mark's own course computes its figures afresh when it is drawn next.
        QVERIFY(model()->isUpdateNotwendig(Ben, Mitarbeit, QStringLiteral("11b")));
        QTest::mouseClick(shown, Qt::LeftButton);
        QCOMPARE(shown->text(), QStringLiteral("U"));
        // Switching back stores "nein" and does not remove the field.
        QCOMPARE(field(QStringLiteral("11b"), m_fremd, "Gezeigt"), QStringLiteral("nein"));
        // The row stays; the mark of 10a is untouched.
        QCOMPARE(panel->rowCount(), 2);
        // No "Gezeigt" was ever written for this mark, so the field must still read as empty.
        QCOMPARE(field(QStringLiteral("10a"), m_vokabeln, "Gezeigt"), QString());
    }

    void removingAsksThenClosesThroughItsOwner()
    {
        // The answers are used up in order: the first click on X is declined, the second
        // confirmed.
        tafeltest::MessageBoxRecorder boxes({UserGateway::No, UserGateway::Yes});
        RClickMenuHost host;
        // The host takes over the panel, so the test just watches it; the QPointer turns null once
        // the panel is destroyed.
        QPointer<RClick_Bewertung15_0> panel = makePanel();
        QVERIFY(host.open(panel, QStringLiteral("Ungezeigte Bewertungen")));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Ungezeigte Bewertungen"));

        QTest::mouseClick(panel->rowButton(1, 1), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QString());
        // The two blanks are expected: this mark has no occasion, and the text leaves its place
        // empty.
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Hiermit löschen Sie die Bewertung  vom 16.03.2026 aus der Datenbank."));
        QCOMPARE(boxes.last().informativeText,
                 QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"));
        QCOMPARE(boxes.last().buttons, (QList<int>{UserGateway::Yes, UserGateway::No}));
        QVERIFY(host.isOpen());
        QCOMPARE(field(QStringLiteral("11b"), m_fremd, "Wert"), QStringLiteral("5+"));

        // Declining must leave the mark and the update flag alone, otherwise the check after the
        // second click would prove nothing.
        QVERIFY(!model()->isUpdateNotwendig(Ben, Mitarbeit, QStringLiteral("11b")));
        QTest::mouseClick(panel->rowButton(1, 1), Qt::LeftButton);
        QCOMPARE(field(QStringLiteral("11b"), m_fremd, "Wert"), QString());
        QVERIFY(model()->isUpdateNotwendig(Ben, Mitarbeit, QStringLiteral("11b")));
        QVERIFY(model()->getVorfallList(Ben, Mitarbeit, QStringLiteral("11b")).isEmpty());
        // The two marks of 10a survive, although the App there has the same name.
        QCOMPARE(model()->getVorfallList(Ben, Mitarbeit, QStringLiteral("10a")).size(), 2);
        // Closed, and removed only once its own click has run.
        QVERIFY(!host.isOpen());
        // The click handler of a child button is what closes the panel; destroying it right there
        // would pull the button away from under its own signal.
        QVERIFY(panel);
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(panel.isNull());
    }

    void removingAMarkOfThisCourseRedrawsTheButton()
    {
        tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
        std::unique_ptr<RClick_Bewertung15_0> panel(makePanel());
        QTest::mouseClick(panel->rowButton(0, 1), Qt::LeftButton);
        // The question names the full occasion, unlike the shortened row label.
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Hiermit löschen Sie die Bewertung Vokabeltest Lektion 4 vom "
                                "05.03.2026 aus der Datenbank."));
        // The shown "1" is the one mark left in 10a. The texts are read directly after the click,
        // so the button has to be redrawn by then, without waiting for the event loop.
        QCOMPARE(m_fixture->personButton(Ben)->bottomRightText(), QStringLiteral("1"));
        QCOMPARE(m_fixture->personButton(Ben)->topRightText(), QStringLiteral("1"));
    }

    void editOpensTheMarkInItsCourse()
    {
        std::unique_ptr<RClick_Bewertung15_0> panel(makePanel());
        // Both spies must be connected before the click, as they record just what is emitted
        // afterwards.
        QSignalSpy edits(panel.get(), &AbstractRClickMenu::vorfallZuBearbeiten);
        QSignalSpy closes(panel.get(), &AbstractRClickMenu::closeRClickMenuSignal);
        QTest::mouseClick(panel->rowButton(1, 2), Qt::LeftButton);
        QCOMPARE(edits.count(), 1);
        const QList<QVariant> args = edits.first();
        QCOMPARE(args.at(0).toString(), Ben);
        QCOMPARE(args.at(1).toString(), Mitarbeit);
        // The signal names the mark's course, not the 10a the panel was opened for.
        QCOMPARE(args.at(2).toString(), QStringLiteral("11b"));
        QCOMPARE(args.at(3).toString(), m_fremd);
        QCOMPARE(args.at(4).toBool(), false);
        QCOMPARE(closes.count(), 1);
    }

    void noRowsWhenEverythingWasShown()
    {
        // Marking both remaining marks as shown leaves nothing to list in either course.
        QVERIFY(model()->setVorfallValue(Ben, Mitarbeit, QStringLiteral("10a"), m_vokabeln, "Gezeigt", "ja"));
        QVERIFY(model()->setVorfallValue(Ben, Mitarbeit, QStringLiteral("11b"), m_fremd, "Gezeigt", "ja"));
        RClickMenuHost host;
        QPointer<RClick_Bewertung15_0> panel = makePanel();
        QVERIFY(panel->isEmpty());
        // The host refuses an empty panel but still disposes of it, so the caller must not delete
        // it.
        QVERIFY(!host.open(panel, QStringLiteral("Ungezeigte Bewertungen")));
        // An empty panel is thrown away once the event loop runs again.
        QVERIFY(panel.isNull() || panel->isHidden());
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(panel.isNull());
    }

    void placedInsideTheMainWindow()
    {
        const QSize window = MyModel::mainWindowSize(m_fixture->scene());
        std::unique_ptr<RClick_Bewertung15_0> panel(makePanel(window.width() - 5, window.height() - 5));
        const QSize size = panel->getOptimalSize();
        // A panel that would stick out is moved back until its edges touch those of the window: in
        // a window 1000 wide, a panel 200 wide asked for at 995 goes to 800. The second panel fits
        // and stays where it was asked for.
        QCOMPARE(panel->pos(), QPoint(window.width() - size.width(), window.height() - size.height()));
        std::unique_ptr<RClick_Bewertung15_0> inside(makePanel(10, 20));
        QCOMPARE(inside->pos(), QPoint(10, 20));
    }
};

TAFEL_TEST_MAIN(TestRClickBewertung15_0)
#include "tst_rclick_bewertung15_0.moc"
