/*
 * Runs the grades App on a desk with two pupils and checks the way from component marks to a
 * proposed grade and on to a given one. makeApp() fills the model with three weighted components,
 * and the App works out the proposals when it opens. Tests then give grades through the pad, the
 * adopt button or straight in the model, and read them back from the App, the pupils' buttons, the
 * table or the exported sheet. Pads, message boxes and file dialogs are answered by recorders,
 * which must exist before the action that opens them. A changed component setup takes effect only
 * after restart().
 */
#include "support/AppBehaviourSuite.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/zensur/App_Zensur.h"
#include "apps/zensur/TableModel_Zensur.h"
#include "apps/zensur/ZensurData.h"
#include "desk/ButtonItem.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/Wahlfeld.h"

#include <QGraphicsProxyWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

using tafeltest::AppFixture;

namespace {
// The names and ids used throughout: the App, its course, and three pupils. Anna and Ben have
// buttons from the start; Clara joins only where a test adds her.
const QString Zeugnis = QStringLiteral("Zeugnis");
const QString Kurs = QStringLiteral("10a");
const QString Anna = QStringLiteral("1");
const QString Ben = QStringLiteral("2");
const QString Clara = QStringLiteral("3");

Wahlfeld::Choice choice(const QString& value)
{
    return Wahlfeld::Choice{value, QString(), QString()};
}
} // namespace

class TestAppZensur : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    // Anna: Klausur "2" (11) x 40 and Beteiligung "+" (9) x 60 give 9.8, truncated to "3+" (9
    // points) although "Punkterundung" says "runden"; Ben: "6" and "-" (worth nothing) give "6".
    AbstractApp* makeApp(AppFixture& fixture, const QString& kurs, const QString& room) override
    {
        MyModel* model = fixture.model();
        // The setup runs only while the model lacks the App. On a restart() it is skipped, so
        // settings and grades changed by a test survive into the newly opened App.
        if (!model->hasMetaApp(Zeugnis, Kurs)) {
            zensurtest::addWertTemplate(model);
            zensurtest::addComponentApps(model, Kurs);
            // Only "Klausur" has a fixed weight. Nobody has a grade in "Vorzensur", so its 20 goes
            // to the other variable component and "Beteiligung" counts 40 + 20 = 60. Anna then
            // gets 11 x 0.4 + 9 x 0.6 = 9.8.
            zensurtest::setZensur(model, Zeugnis, Kurs,
                                  {{"Klausur", "40", "ja", "nein"},
                                   {"Beteiligung", "40", "nein", "nein"},
                                   {"Vorzensur", "20", "nein", "nein"}},
                                  "Noten-Durchschnitt", "runden");
            zensurtest::giveMarks(model, Anna, "Klausur", "Bewertung15_0", Kurs, {"2"});
            zensurtest::giveMarks(model, Anna, "Beteiligung", "Bewertung+-", Kurs, {"+"});
            zensurtest::giveMarks(model, Ben, "Klausur", "Bewertung15_0", Kurs, {"6"});
            zensurtest::giveMarks(model, Ben, "Beteiligung", "Bewertung+-", Kurs, {"-"});
        }
        return new App_Zensur(
            Zeugnis, kurs, room,
            Stores{model, fixture.roomModel(), fixture.schedModel(), fixture.prefs(), fixture.scene()},
            nullptr);
    }

private:
    App_Zensur* zensur() { return static_cast<App_Zensur*>(app()); }
    MyModel* model() { return fixture().model(); }
    ButtonItem* button(const QString& id) { return fixture().personButton(id); }
    void tap(const QString& id) { fixture().click(button(id)->sceneBoundingRect().center()); }
    QString given(const QString& id) { return zensur()->givenGrade(id); }
    void joinWithoutButton(const QString& id)
    {
        // Membership is entered on both sides, with the person and with the course. Nothing here
        // redraws the desk, so the pupil belongs to the course but has no button.
        model()->addKursToPerson(id, Kurs);
        model()->setMetaKursValue(Kurs, "ID", id, true);
    }
    void restart()
    {
        // The retired App goes with the deferred deletes, which run before the next one starts on
        // the same scene. Pointers to the App or its buttons taken earlier must be fetched again.
        app()->retire();
        AppFixture::runDeferredDeletes();
        fixture().start(Kurs, QStringLiteral("3"));
    }

private slots:
    void marks_data()
    {
        // The frame compares given and proposed grade by their distance in points: none is green,
        // one is yellow, more is red, and with either side missing there is no frame. The red card
        // looks at the given grade, or at the proposal if none is given.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("proposal");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("card");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "";
        // The limit for the red card lies between these two rows: "4-" (4 points) gets it, "4" (5
        // points) does not.
        QTest::newRow("proposal 4-") << ""
                                     << "4-"
                                     << ""
                                     << "cardred.png";
        QTest::newRow("proposal 4") << ""
                                    << "4"
                                    << ""
                                    << "";
        // "2" is 11 points and "2-" is 10, a distance of 1.
        QTest::newRow("one apart") << "2"
                                   << "2-"
                                   << "statusyellow.png"
                                   << "";
        QTest::newRow("equal") << "2"
                               << "2"
                               << "statusgreen.png"
                               << "";
        // "1+" is 15 points and "3" is 8.
        QTest::newRow("seven apart") << "1+"
                                     << "3"
                                     << "statusred.png"
                                     << "";
        // "NB" is not equal to "6": the pair is framed yellow like grades one point apart, and
        // "NB" also brings the red card.
        QTest::newRow("NB against 6") << "NB"
                                      << "6"
                                      << "statusyellow.png"
                                      << "cardred.png";
        QTest::newRow("given alone decides") << "5"
                                             << ""
                                             << ""
                                             << "cardred.png";
    }
    void marks()
    {
        QFETCH(QString, given);
        QFETCH(QString, proposal);
        QFETCH(QString, frame);
        QFETCH(QString, card);
        QCOMPARE(getAbweichungsRahmen(model(), given, proposal), frame);
        QCOMPARE(getRoteKarteIcon(model(), given, proposal), card);
    }

    void proposalsOnTheDesk()
    {
        QCOMPARE(zensur()->proposal(Anna), QStringLiteral("3+"));
        QCOMPARE(zensur()->proposal(Ben), QStringLiteral("6"));
        // The proposal stands at the bottom right and the given grade at the top right. With
        // nothing given, there is nothing to compare and so no frame.
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("3+"));
        QCOMPARE(button(Anna)->topRightText(), QString());
        QCOMPARE(button(Anna)->overlayName(), QString());
        QCOMPARE(button(Anna)->topLeftIconName(), QString());
        QVERIFY(!button(Anna)->isFaded(3));
        // Nothing is given to Ben, so his proposed "6" alone brings the card.
        QCOMPARE(button(Ben)->topLeftIconName(), QStringLiteral("cardred.png"));
        QCOMPARE(zensur()->uebernehmenButton()->data(0).toString(), QStringLiteral("BerechneButton"));
        QCOMPARE(zensur()->getDisplayStates(), (QStringList{"Sitzplan", "Tabelle"}));
        QCOMPARE(zensur()->getDisplayState(), QStringLiteral("Sitzplan"));
    }

    void noProposalFadesTheQuadrant()
    {
        // An empty list writes "(keine)" into all ten component slots. The App has to be opened
        // again to work with them.
        zensurtest::setZensur(model(), Zeugnis, Kurs, {}, "Noten-Durchschnitt");
        restart();
        QCOMPARE(zensur()->proposal(Anna), QString());
        QVERIFY(button(Anna)->isFaded(3));
        QVERIFY(button(Ben)->isFaded(3));
        // The card from Ben's earlier "6" must go together with the proposal.
        QCOMPARE(button(Ben)->topLeftIconName(), QString());
    }

    void openingWithoutChangesLeavesTheDataUnmodified()
    {
        // Filling the model has set the flag, so it is cleared first. The second opening works out
        // the same proposals and must not mark the data as changed.
        model()->setModified(false);
        restart();
        QVERIFY(!model()->isModified());
    }

    void padGivesAndTakesBackAGrade()
    {
        tafeltest::WahlfeldRecorder pads({choice("2")});
        tap(Anna);
        QCOMPARE(pads.count(), 1);
        const Wahlfeld::Request request = pads.last();
        QCOMPARE(request.rows, 5);
        QCOMPARE(request.columns, 4);
        QVERIFY(!request.anlassVisible);
        QStringList texts;
        for (const Wahlfeld::Key& key : request.keys)
            texts << key.text;
        // The keys have to follow padValues() in order; the check of key 6 below relies on that
        // order.
        QCOMPARE(texts, App_Zensur::padValues());
        QCOMPARE(request.keys.at(0).textColour, model()->colorString4);
        QCOMPARE(given(Anna), QStringLiteral("2"));
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("2"));
        // 11 points given against 9 proposed.
        QCOMPARE(button(Anna)->overlayName(), QStringLiteral("statusred.png"));

        // The given grade is marked in the pad; choosing it again takes it back.
        pads.answerNext(choice("2"));
        tap(Anna);
        // Key 6 is the "2" just given. Its colours are swapped: the normal text colour becomes the
        // background and the text turns white.
        const Wahlfeld::Key marked = pads.last().keys.at(6);
        QCOMPARE(marked.text, QStringLiteral("2"));
        QCOMPARE(marked.textColour, QStringLiteral("white"));
        QCOMPARE(marked.background, model()->colorString4);
        // The same choice acts as a switch: the first "2" sets the grade, the second clears it
        // along with its text and frame.
        QCOMPARE(given(Anna), QString());
        QCOMPARE(button(Anna)->topRightText(), QString());
        QCOMPARE(button(Anna)->overlayName(), QString());
        // The proposal is not recomputed by a given grade.
        QCOMPARE(zensur()->proposal(Anna), QStringLiteral("3+"));
    }

    void padWithoutChoiceChangesNothing()
    {
        model()->setModified(false);
        // One answer for each of the two taps that open a pad: "X" and an empty choice both leave
        // the grade alone.
        tafeltest::WahlfeldRecorder pads({choice("X"), choice(QString())});
        tap(Anna);
        tap(Anna);
        app()->setClicksBlocked(true);
        tap(Anna);
        // The block also holds for a direct call, not just for taps on the desk.
        zensur()->valueChange(button(Anna), "1");
        app()->setClicksBlocked(false);
        // Three taps but two pads: the blocked one never opened any.
        QCOMPARE(pads.count(), 2);
        QCOMPARE(given(Anna), QString());
        QVERIFY(!model()->isModified());
    }

    void aGlobalAppKeepsGradesPerCourse()
    {
        // Ben's element of a global grades App carries one given grade per course.
        model()->createMetaApp("Halbjahr", "Zensur", "global");
        model()->addAppToPerson(Ben, "Halbjahr", "Zensur", "global");
        model()->setAppValue(Ben, "Halbjahr", "11b", "Data1", "4", "Kurs", "11b");
        App_Zensur other("Halbjahr", Kurs, "3", fixture().stores(), nullptr);
        // The "4" belongs to 11b and this App was opened for 10a, so it must not show up here.
        QCOMPARE(other.givenGrade(Ben), QString());
        // The second App works on the stores of the fixture's own App, so it is cleared before it
        // goes out of scope.
        other.clear();
    }

    void adoptRoad_data()
    {
        QTest::addColumn<QString>("annaGiven");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("anna");
        QTest::addColumn<QString>("ben");
        // No box is expected in this row, so its answer of 0 is never used.
        QTest::newRow("nothing given: no question") << "" << 0 << 0 << "3+"
                                                    << "6";
        QTest::newRow("overwrite") << "1" << int(QMessageBox::Yes) << 1 << "3+"
                                   << "6";
        // "No" protects only the grades already there: Anna keeps "1", while Ben's empty place is
        // still filled.
        QTest::newRow("keep") << "1" << int(QMessageBox::No) << 1 << "1"
                              << "6";
        // "Cancel" stops the whole action, so Ben gets nothing either.
        QTest::newRow("cancel") << "1" << int(QMessageBox::Cancel) << 1 << "1"
                                << "";
    }
    void adoptRoad()
    {
        QFETCH(QString, annaGiven);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(QString, anna);
        QFETCH(QString, ben);
        if (!annaGiven.isEmpty()) {
            zensurtest::giveGrade(model(), Anna, Zeugnis, Kurs, annaGiven);
            // The grade went straight into the model, so the button is redrawn by hand. In the
            // cancel row nothing else would bring the "1" onto it.
            zensur()->updateButtonData(button(Anna), Anna);
        }
        // Clara joins the course after the desk was drawn: she has no button. Her given grade has
        // no proposal to replace it and stays.
        joinWithoutButton(Clara);
        // In the first row this is the only given grade, and still no question is expected:
        // without a proposal for Clara there is nothing that could overwrite it.
        zensurtest::giveGrade(model(), Clara, Zeugnis, Kurs, "3");
        tafeltest::MessageBoxRecorder boxes({answer});
        zensur()->uebernehmenButtonClicked(zensur()->uebernehmenButton());
        QCOMPARE(boxes.count(), questions);
        if (questions)
            QCOMPARE(boxes.last().title, QStringLiteral("Daten vorhanden!"));
        QCOMPARE(given(Anna), anna);
        QCOMPARE(given(Ben), ben);
        QCOMPARE(given(Clara), QStringLiteral("3"));
        QCOMPARE(button(Anna)->topRightText(), anna);
        QCOMPARE(button(Ben)->topRightText(), ben);
    }

    void adoptRoadReachesPupilsWithoutAButton()
    {
        // Clara has no button: her entry is written all the same, and every button is redrawn.
        joinWithoutButton(Clara);
        model()->addAppToPerson(Clara, Zeugnis, "Zensur", Kurs);
        // "Data3" holds the stored proposal and "Data1" the given grade. Writing it directly gives
        // Clara a proposal without marks or a button.
        model()->setAppValue(Clara, Zeugnis, Kurs, "Data3", "3", "Kurs", Kurs);
        tafeltest::MessageBoxRecorder boxes;
        zensur()->uebernehmenButtonClicked(zensur()->uebernehmenButton());
        // Nobody has a given grade yet, so there is nothing to ask about.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(given(Clara), QStringLiteral("3"));
        QCOMPARE(given(Anna), QStringLiteral("3+"));
        QCOMPARE(given(Ben), QStringLiteral("6"));
        QCOMPARE(button(Ben)->topRightText(), QStringLiteral("6"));
        QCOMPARE(button(Ben)->overlayName(), QStringLiteral("statusgreen.png"));
    }

    void weightsAboveHundredWarnOncePerOpening()
    {
        // Both weights are fixed and add up to 120, so they cannot be scaled down to fit.
        zensurtest::setZensur(model(), Zeugnis, Kurs,
                              {{"Klausur", "70", "ja", "nein"}, {"Beteiligung", "50", "ja", "nein"}},
                              "Noten-Durchschnitt");
        tafeltest::MessageBoxRecorder boxes;
        restart();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Gewichtung über 100%"));
        // With weights above 100 the App gives no proposal at all, even though Anna has marks in
        // both components.
        QCOMPARE(zensur()->proposal(Anna), QString());
        // Redrawing the desk asks nothing.
        zensur()->updateButtonData(button(Anna), Anna);
        zensur()->viewportResize();
        QCOMPARE(boxes.count(), 1);
    }

    void tableShowsAndHides()
    {
        zensurtest::giveGrade(model(), Anna, Zeugnis, Kurs, "2");
        app()->showAppButtons(false);
        // The adopt button belongs to the seating plan: it is hidden with the other App buttons
        // and must be back after hideTabelle().
        QVERIFY(!zensur()->uebernehmenButton()->isVisible());
        zensur()->showTabelle();
        QCOMPARE(zensur()->getDisplayState(), QStringLiteral("Tabelle"));
        QCOMPARE(fixture().prefs()->getValue("TabelleNotizenZeigen"), QStringLiteral("nein"));
        QCOMPARE(zensur()->tableDisplay()->proxyWidget()->data(0).toString(),
                 QStringLiteral("tabelleBewertung15_0"));
        QStringList names;
        for (ButtonItem* b : zensur()->tableButtonRow())
            names << b->objectName();
        QCOMPARE(names, (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton",
                                     "tableNarrowButton", "HelperButton"}));
        QVERIFY(zensur()->narrowHeaders());
        QSortFilterProxyModel* proxy = zensur()->tableProxy();
        QCOMPARE(proxy->rowCount(), 2);
        QCOMPARE(proxy->index(0, 0).data().toString(), QStringLiteral("Berger"));
        // The table opens with narrow headers, which shorten "verzichtbar" to "verz". "Klausur" is
        // marked so because its "Obligat" is "nein".
        QCOMPARE(proxy->headerData(6, Qt::Horizontal).toString(), QStringLiteral(" Klausur\n(verz)"));
        // The click goes through the scene, so the button must be visible and reachable. It
        // switches the existing proxy's headers without rebuilding the table.
        fixture().click(zensur()->tableButton("tableNarrowButton")->sceneBoundingRect().center());
        QCOMPARE(proxy->headerData(6, Qt::Horizontal).toString(), QStringLiteral(" Klausur\n(verzichtbar)"));
        QVERIFY(!zensur()->narrowHeaders());

        zensur()->hideTabelle();
        QCOMPARE(zensur()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(zensur()->uebernehmenButton()->isVisible());
        // Hiding the table empties its button row, so buttons fetched from it earlier must not be
        // used after this point.
        QCOMPARE(zensur()->tableButtonRow().size(), 0);
        AppFixture::runDeferredDeletes();
    }

    void exportReadBack()
    {
        // Reading the sheet back needs a Python with xlrd; without it the test is skipped, not
        // failed.
        if (tafeltest::XlsReader::python().isEmpty())
            QSKIP("python3-xlrd is missing");
        zensurtest::giveGrade(model(), Ben, Zeugnis, Kurs, "5");
        zensur()->showTabelle();
        // Sorted by the proposal's points: Berger (9 points) before Schulz (0 points).
        zensur()->tableDisplay()->view()->sortByColumn(5, Qt::AscendingOrder);
        QTemporaryDir dir;
        // The chosen path has no ending; the export adds ".xls" itself, as the read below shows.
        const QString path = dir.filePath(QStringLiteral("Zeugnis"));
        tafeltest::FileDialogRecorder chooser({path});
        tafeltest::MessageBoxRecorder boxes;
        fixture().click(zensur()->tableButton("xlsButton")->sceneBoundingRect().center());
        QCOMPARE(chooser.count(), 1);
        QCOMPARE(boxes.count(), 0);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path + ".xls", &error);
        QVERIFY2(!sheets.isEmpty(), qPrintable(error));
        const QJsonObject sheet = sheets.at(0).toObject();
        QCOMPARE(sheet.value("name").toString(), QStringLiteral("Zeugnis 10a"));
        const QJsonArray rows = sheet.value("cells").toArray();
        // Each cell is a pair of kind and value. kind() tells a number from a text that merely
        // looks like one.
        auto kind = [&](int r, int c) { return rows.at(r).toArray().at(c).toArray().at(0).toString(); };
        auto cell = [&](int r, int c) {
            return rows.at(r).toArray().at(c).toArray().at(1).toVariant().toString();
        };
        // Six columns for the pupil, the grades and their points, then a grade and a weight for
        // each of the three components: 6 + 3 x 2 = 12.
        QCOMPARE(sheet.value("cols").toInt(), 12);
        QCOMPARE(cell(0, 0), QStringLiteral("Nachname"));
        QCOMPARE(cell(0, 4), QStringLiteral("Errechnet"));
        QCOMPARE(cell(0, 6), QStringLiteral("Klausur"));
        QCOMPARE(cell(0, 7), QStringLiteral("Gewicht Klausur"));
        // The headers are in row 0 and the first pupil is in row 2.
        QCOMPARE(cell(2, 0), QStringLiteral("Berger"));
        QCOMPARE(cell(2, 4), QStringLiteral("3+"));
        QCOMPARE(kind(2, 4), QStringLiteral("text"));
        QCOMPARE(kind(2, 5), QStringLiteral("number"));
        QCOMPARE(cell(2, 5).toDouble(), 9.0);
        // This is the weight really used for "Beteiligung", 40 plus the unused 20 of "Vorzensur",
        // not the 40 from the settings.
        QCOMPARE(cell(2, 9).toDouble(), 60.0);
        QCOMPARE(kind(2, 2), QStringLiteral("text")); // no given grade: an empty label
        QCOMPARE(cell(3, 0), QStringLiteral("Schulz"));
        QCOMPARE(cell(3, 2), QStringLiteral("5"));
        // Ben's given "5" is exported next to its points, 2, as a number.
        QCOMPARE(cell(3, 3).toDouble(), 2.0);
    }
};

TAFEL_TEST_MAIN(TestAppZensur)
#include "tst_app_zensur.moc"
