/*
 * Checks the plus and minus marks from the tap on a pupil's button to the exported sheet. A tap
 * opens a pad whose answer comes from a recorder; the app turns it into an event in MyModel and
 * updates the two texts on the button. The table tests write their events straight into the model
 * and then look at column blocks, renames and the xls file. The clock is fixed because the current
 * day decides which mark counts as today's, so tests move it to get a later time or the next day.
 */
#include "support/AppBehaviourSuite.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/plusminus/App_PlusMinus.h"
#include "apps/plusminus/TableModel_PlusMinus.h"
#include "desk/ButtonItem.h"
#include "desk/HelperButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/Wahlfeld.h"

#include <QGraphicsProxyWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

using tafeltest::AppFixture;

namespace {
const QString AppName = QStringLiteral("Mitmachen");
// Anna and Ben stand for the pupils' ids in the model, not for their names.
const QString Anna = QStringLiteral("1");
const QString Ben = QStringLiteral("2");

// Builds a pad answer. Without an occasion the second field stays empty, as on a pad where only a
// key was pressed.
Wahlfeld::Choice choice(const QString& value, const QString& anlass = QString())
{
    return Wahlfeld::Choice{value, anlass, QString()};
}
} // namespace

// The fixture creates the app through makeApp(). One object runs all test functions, so the
// setting in m_mehrfach lasts from one test to the next until it is changed.
class TestAppPlusMinus : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    // Prepares the model and creates the app. The settings are always stored for 10a, while the
    // app itself gets the course it is asked for.
    AbstractApp* makeApp(AppFixture& fixture, const QString& kurs, const QString& room) override
    {
        MyModel* model = fixture.model();
        // The settings are written only once per model. A restart must find what was changed
        // since, so the block is skipped when the entry exists.
        if (!model->hasMetaApp(AppName, QStringLiteral("10a"))) {
            model->createMetaApp(AppName, QStringLiteral("Bewertung+-"), QStringLiteral("10a"));
            model->setMetaAppValue(AppName, QStringLiteral("10a"), QStringLiteral("Mehrfacheingabe"),
                                   m_mehrfach);
            // The percentages feed the average column of the table: one "++" and one "+" give (100
            // + 75) / 2 = 87.5, which the export test reads as 87.
            model->setMetaAppValue(AppName, QStringLiteral("10a"), QStringLiteral("Prozent"),
                                   QStringLiteral("100"), QStringLiteral("Wert"), QStringLiteral("++"));
            model->setMetaAppValue(AppName, QStringLiteral("10a"), QStringLiteral("Prozent"),
                                   QStringLiteral("75"), QStringLiteral("Wert"), QStringLiteral("+"));
        }
        return new App_PlusMinus(
            AppName, kurs, room,
            Stores{model, fixture.roomModel(), fixture.schedModel(), fixture.prefs(), fixture.scene()},
            nullptr);
    }

private:
    // The cast needs no check, because makeApp() creates nothing but App_PlusMinus.
    App_PlusMinus* pm() { return static_cast<App_PlusMinus*>(app()); }
    ButtonItem* button(const QString& id) { return fixture().personButton(id); }
    // The click goes through the scene at the button's present place, so it takes the same way as
    // a user's click and respects blocked clicks.
    void tap(const QString& id) { fixture().click(button(id)->sceneBoundingRect().center()); }
    // Lists one pupil's events for this app. The course is a filter, so events of another course
    // do not show up in the result.
    QList<QHash<QString, QString>> events(const QString& id, const QString& kurs = QStringLiteral("10a"))
    {
        return fixture().model()->getVorfallList(id, AppName, kurs);
    }
    // Starts the App afresh on the fixture's desk with the setting "Mehrfacheingabe".
    void restartWith(const QString& mehrfach)
    {
        m_mehrfach = mehrfach;
        // The value goes straight into the model because makeApp() no longer writes it once the
        // settings exist.
        fixture().model()->setMetaAppValue(AppName, QStringLiteral("10a"), QStringLiteral("Mehrfacheingabe"),
                                           mehrfach);
        // The old app has to be retired and deleted before the next one starts, or both would be
        // on the same desk.
        app()->retire();
        AppFixture::runDeferredDeletes();
        fixture().start(QStringLiteral("10a"), QStringLiteral("3"));
    }

    QString m_mehrfach = QStringLiteral("nein");

private slots:
    // Qt runs this after each test function. Tests that move the clock need no reset of their own,
    // and the next one finds 16 March 2026, 9:30 again.
    void cleanup() { Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0))); }

    void padShowsTheMarksAndTheOccasion()
    {
        tafeltest::WahlfeldRecorder pads({choice(QStringLiteral("+"), QStringLiteral("Vokabeln"))});
        tap(Anna);
        QCOMPARE(pads.count(), 1);
        const Wahlfeld::Request request = pads.last();
        QCOMPARE(request.id, Anna);
        QCOMPARE(request.kursTitel, QStringLiteral("10a"));
        QCOMPARE(request.rows, 3);
        QCOMPARE(request.columns, 3);
        QStringList texts;
        // The keys must come in the order of padValues(), as other tests here pick them by index.
        for (const Wahlfeld::Key& key : request.keys)
            texts << key.text;
        QCOMPARE(texts, App_PlusMinus::padValues());
        QCOMPARE(request.keys.at(0).textColour, fixture().model()->colorString5);
        QCOMPARE(request.anlass, QString());
        // A highlighted key would mean a mark given today. Anna has none yet, so no key may have a
        // background.
        for (const Wahlfeld::Key& key : request.keys)
            QVERIFY(key.background.isEmpty());

        const QList<QHash<QString, QString>> list = events(Anna);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).value("Wert"), QStringLiteral("+"));
        QCOMPARE(list.at(0).value("Anlass"), QStringLiteral("Vokabeln"));
        // Date and time are stored as plain digits taken from the fixed clock, 9:30:00 becoming
        // "093000".
        QCOMPARE(list.at(0).value("Datum"), QStringLiteral("20260316"));
        QCOMPARE(list.at(0).value("Uhrzeit"), QStringLiteral("093000"));
        QCOMPARE(list.at(0).value("Kurs"), QStringLiteral("10a"));
        QVERIFY(!list.at(0).contains("Gezeigt"));
        // The top text is today's mark and the bottom one the number of marks.
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("+"));
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("1"));
        QCOMPARE(pm()->lastAnlass(), QStringLiteral("Vokabeln"));

        // The occasion pre-fills the next pad, whichever pupil it is for.
        pads.answerNext(choice(QStringLiteral("X")));
        // The "X" answer stores no event for Ben, and the remembered occasion stays as it was.
        tap(Ben);
        QCOMPARE(pads.last().anlass, QStringLiteral("Vokabeln"));
        QVERIFY(events(Ben).isEmpty());
        QCOMPARE(pm()->lastAnlass(), QStringLiteral("Vokabeln"));
    }

    void padTitleKeepsTheNameParticle()
    {
        // "Name" holds no title: the pad shows the pupil as the lists do.
        fixture().model()->setPersonValue(Anna, QStringLiteral("Namenstitel"), QStringLiteral("von"));
        {
            tafeltest::WahlfeldRecorder pads({choice(QStringLiteral("X"))});
            tap(Anna);
            QCOMPARE(pads.last().title, QStringLiteral("Anna von Berger"));
        }
        tafeltest::RealWahlfelder real;
        tap(Anna);
        Wahlfeld* pad = nullptr;
        // The tap hands back no pointer, so the open pad is searched among the top-level widgets.
        // Hidden pads are passed over.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<Wahlfeld*>(widget); shown && shown->isVisible())
                pad = shown;
        QVERIFY(pad);
        QCOMPARE(pad->titleText(), QStringLiteral("Anna von Berger"));
        // The press closes the test's pad with the first key, which must leave no event behind.
        QTest::mouseClick(pad->buttonAt(0, 0), Qt::LeftButton);
        AppFixture::runDeferredDeletes();
        QVERIFY(events(Anna).isEmpty());
    }

    void todaysMarkIsReplacedAndTakenBack()
    {
        // With one mark a day, a second choice changes the existing event, and choosing the same
        // mark again removes it. The test goes through "+", then "--", then "--" once more.
        tafeltest::WahlfeldRecorder pads({choice(QStringLiteral("+"), QStringLiteral("Test"))});
        tap(Anna);
        // The later time makes it visible that the replaced mark gets a new time, 100005 instead
        // of 093000.
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 0, 5)));
        pads.answerNext(choice(QStringLiteral("--"), QStringLiteral("Anderes")));
        tap(Anna);
        // Today's mark is highlighted in the pad.
        const Wahlfeld::Request second = pads.last();
        // The request was recorded when the second pad opened, before its answer took effect. That
        // is why "+" is highlighted here and not "--".
        QCOMPARE(second.keys.at(2).text, QStringLiteral("+"));
        QCOMPARE(second.keys.at(2).textColour, QStringLiteral("white"));
        QCOMPARE(second.keys.at(2).background, fixture().model()->colorString5);
        QCOMPARE(second.keys.at(2).pressedBackground, QStringLiteral("lightgray"));
        QVERIFY(second.keys.at(1).background.isEmpty());
        QList<QHash<QString, QString>> list = events(Anna);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).value("Wert"), QStringLiteral("--"));
        QCOMPARE(list.at(0).value("Uhrzeit"), QStringLiteral("100005"));
        // The occasion "Anderes" from the second pad is not taken over: replacing a mark changes
        // value and time, but the event keeps its first occasion.
        QCOMPARE(list.at(0).value("Anlass"), QStringLiteral("Test"));
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("--"));

        pads.answerNext(choice(QStringLiteral("--")));
        tap(Anna);
        QVERIFY(events(Anna).isEmpty());
        QCOMPARE(button(Anna)->topRightText(), QString());
        // Directly after the removal the count reads "0"; the full redraw below leaves it empty
        // instead.
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("0"));
        // A full redraw shows nothing for no marks.
        pm()->updateButtonData(button(Anna), Anna);
        QCOMPARE(button(Anna)->bottomRightText(), QString());
    }

    void severalMarksADay()
    {
        // The setting is read from a freshly started app, so the test restarts it rather than just
        // changing the model.
        restartWith(QStringLiteral("ja"));
        QVERIFY(pm()->mehrfacheingabe());
        // Two equal marks in a row are part of the test: with several marks a day the second "+"
        // must add an event and not take back the first.
        tafeltest::WahlfeldRecorder pads({choice("+"), choice("+"), choice("-")});
        tap(Ben);
        tap(Ben);
        tap(Ben);
        QCOMPARE(events(Ben).size(), 3);
        // No key is highlighted, since there is no single mark of today that a choice would
        // replace.
        for (const Wahlfeld::Key& key : pads.last().keys)
            QVERIFY(key.background.isEmpty());
        // The button shows the latest mark, while the count covers all three.
        QCOMPARE(button(Ben)->topRightText(), QStringLiteral("-"));
        QCOMPARE(button(Ben)->bottomRightText(), QStringLiteral("3"));
        // Later tests expect one mark a day, and the member outlives this test, so the setting
        // goes back to "nein".
        restartWith(QStringLiteral("nein"));
    }

    void otherDaysAndCoursesDoNotCount()
    {
        MyModel* model = fixture().model();
        model->addAppToPerson(Ben, AppName, QStringLiteral("Bewertung+-"), QStringLiteral("10a"));
        // Two events that could be mistaken for today's mark: the first has the right course but
        // yesterday's date, the second has today's date but another course.
        model->createVorfall(Ben, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260315"}, {"Uhrzeit", "120000"}, {"Kurs", "10a"}, {"Wert", "+"}});
        model->createVorfall(Ben, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260316"}, {"Uhrzeit", "080000"}, {"Kurs", "11b"}, {"Wert", "++"}});
        tafeltest::WahlfeldRecorder pads({choice("+")});
        tap(Ben);
        for (const Wahlfeld::Key& key : pads.last().keys)
            QVERIFY(key.background.isEmpty());
        const QList<QHash<QString, QString>> list = events(Ben);
        // The tap adds an event instead of replacing one. The list for 10a then holds yesterday's
        // and the new one, and the event of 11b is left out of both list and count.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1).value("Datum"), QStringLiteral("20260316"));
        QCOMPARE(button(Ben)->bottomRightText(), QStringLiteral("2"));
    }

    void noChoiceAndBlockedClicksChangeNothing()
    {
        // The flag is cleared first, so that the last check sees only changes made by this test.
        fixture().model()->setModified(false);
        // The first answer is a pad closed without a choice, the second an "X" with a typed
        // occasion. Both must leave no event, and the occasion must not be remembered.
        tafeltest::WahlfeldRecorder pads({choice(QString()), choice("X", "verworfen")});
        tap(Anna);
        tap(Anna);
        QVERIFY(events(Anna).isEmpty());
        QCOMPARE(pm()->lastAnlass(), QString());
        app()->setClicksBlocked(true);
        tap(Anna);
        // The block has to hold inside valueChange() too, not just for the tap, because it can be
        // called without a pad.
        pm()->valueChange(button(Anna), QStringLiteral("+"), QString());
        // Still two: the tap during the block did not open a third pad.
        QCOMPARE(pads.count(), 2);
        QVERIFY(events(Anna).isEmpty());
        app()->setClicksBlocked(false);
        pm()->updateData(QString());
        QVERIFY(!fixture().model()->isModified());
    }

    void redrawClearsWhatOtherAppsLeft()
    {
        MyModel* model = fixture().model();
        model->addAppToPerson(Anna, AppName, QStringLiteral("Bewertung+-"), QStringLiteral("10a"));
        // The event is written past the app, so the button knows nothing of it. The flag set below
        // tells the redraw to work out its values again.
        model->createVorfall(Anna, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260316"}, {"Uhrzeit", "080000"}, {"Kurs", "10a"}, {"Wert", "0"}});
        model->setUpdateNotwendig(Anna, AppName, QStringLiteral("10a"), true);
        button(Anna)->setFaded(true, 0, true);
        pm()->updateButtonData(button(Anna), Anna);
        // The redraw has to reset the flag once the values are fresh, or each later redraw would
        // do the work again.
        QVERIFY(!model->isUpdateNotwendig(Anna, AppName, QStringLiteral("10a")));
        QVERIFY(!button(Anna)->isFaded(0));
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("0"));
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("1"));
        // The count is also kept in the model, in an entry selected by course.
        QCOMPARE(model->getAppValue(Anna, AppName, "10a", "Data3", "Kurs", "10a"), QStringLiteral("1"));
        // The next day the cached mark is no longer today's.
        Clock::setFixed(QDateTime(QDate(2026, 3, 17), QTime(8, 0)));
        // No new event and no update flag this time: the date alone makes the mark disappear from
        // the button.
        pm()->updateButtonData(button(Anna), Anna);
        QCOMPARE(button(Anna)->topRightText(), QString());
    }

    void tableWithToolbarAndEventBlocks()
    {
        MyModel* model = fixture().model();
        model->addAppToPerson(Anna, AppName, QStringLiteral("Bewertung+-"), QStringLiteral("10a"));
        model->createVorfall(Anna, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260316"},
                              {"Uhrzeit", "080000"},
                              {"Kurs", "10a"},
                              {"Wert", "++"},
                              {"Anlass", "Referat"}});
        // The preference must be set before the table is shown, as the starting block is taken
        // from it. The value "Datum" leads to the mode "Daten".
        fixture().prefs()->setValue(QStringLiteral("TabelleEreignisseZeigen"), QStringLiteral("Datum"));
        QCOMPARE(pm()->getDisplayStates(), (QStringList{"Sitzplan", "Tabelle"}));
        app()->showAppButtons(false);
        pm()->showTabelle();
        QCOMPARE(pm()->getDisplayState(), QStringLiteral("Tabelle"));
        // The notes column, number 12, starts hidden because of this preference.
        QCOMPARE(fixture().prefs()->getValue(QStringLiteral("TabelleNotizenZeigen")), QStringLiteral("nein"));
        QCOMPARE(pm()->tableDisplay()->proxyWidget()->data(0).toString(), QStringLiteral("tabellePlusMinus"));
        QStringList names;
        for (ButtonItem* b : pm()->tableButtonRow())
            names << b->objectName();
        QCOMPARE(names, (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton",
                                     "tableEreignisseButton", "tableNarrowButton", "HelperButton"}));
        // The helper button moves to the end of the row. Positions count from 0, so the sixth
        // button stands at 5.
        QCOMPARE(app()->helperButton()->homePos(), pm()->getTableButtonPos(5));

        TableModel_PlusMinus* table = pm()->tableModel();
        // Each block ends where the next begins, and the last bound lies one past the final
        // column. With one event the blocks are 13 to 14, 15 to 16 and 17 to 19.
        const int a = table->getEventColumnsBegin(), b = table->getAnlassColumnsBegin(),
                  c = table->getReiheColumnsBegin(), d = table->getReiheColumnsEnd();
        QCOMPARE((QList<int>{a, b, c, d}), (QList<int>{13, 15, 17, 20}));
        AppTabelle* view = pm()->tableDisplay()->view();
        QCOMPARE(pm()->ereignisseMode(), QStringLiteral("Daten"));
        QVERIFY(view->isColumnHidden(12));
        // Just one of the three blocks is shown at a time, here the one by date.
        QVERIFY(!view->isColumnHidden(a) && view->isColumnHidden(b) && view->isColumnHidden(c));
        QVERIFY(pm()->isColumnHidden(12));
        // The app's own answer must agree with the view, for fixed columns such as 4 as well as
        // for the blocks.
        QVERIFY(!pm()->isColumnHidden(4) && !pm()->isColumnHidden(a) && pm()->isColumnHidden(b));
        // Rows open in name order: Berger before Schulz.
        QCOMPARE(pm()->tableProxy()->index(0, 0).data().toString(), QStringLiteral("Berger"));
        // The notes column's editor would open the App's own note of the pupil.
        auto* notes = qobject_cast<MyTextFileDelegate*>(view->itemDelegateForColumn(12));
        QVERIFY(notes);
        // The name is built from the pupil's id and the app's name. This also works while the
        // column is hidden.
        QCOMPARE(notes->noteFileName(pm()->tableProxy()->index(0, 12)),
                 QStringLiteral("1_Mitmachen_Notizen.htm"));

        // Four clicks go once round the modes from "Daten" and back to it. The empty mode shows no
        // block at all.
        QStringList modes;
        for (int i = 0; i < 4; ++i) {
            fixture().click(pm()->tableButton("tableEreignisseButton")->sceneBoundingRect().center());
            modes << pm()->ereignisseMode();
        }
        QCOMPARE(modes, (QStringList{"Reihe", "", "Anlass", "Daten"}));
        // The fifth step is made by a direct call and lands on "Reihe", so that block alone is
        // visible.
        pm()->tableButtonClicked(QStringLiteral("tableEreignisseButton"));
        QVERIFY(view->isColumnHidden(a) && view->isColumnHidden(b) && !view->isColumnHidden(c));
        QVERIFY(pm()->isColumnHidden(a) && !pm()->isColumnHidden(c) && !pm()->isColumnHidden(3));

        pm()->tableButtonClicked(QStringLiteral("tableNarrowButton"));
        // The expected heading follows narrowHeaders(), so the check holds whichever width the
        // table started with.
        QCOMPARE(table->headerData(2, Qt::Horizontal).toString(),
                 pm()->narrowHeaders() ? "D-%" : "Durchschnitts-%");

        pm()->hideTabelle();
        // The table's buttons are removed with a delay, so the deferred deletes run before the row
        // is checked.
        AppFixture::runDeferredDeletes();
        QCOMPARE(pm()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(pm()->tableButtonRow().isEmpty());
        QVERIFY(app()->notizButton()->isVisible());
        // A new showing starts afresh from the preferences.
        pm()->showTabelle();
        // The mode was "Reihe" when the table was hidden, so "Daten" shows that the old choice was
        // not kept.
        QCOMPARE(pm()->ereignisseMode(), QStringLiteral("Daten"));
        QCOMPARE(pm()->selectionMode(), QStringLiteral("Einzeln"));
    }

    void renameInTheTable()
    {
        tafeltest::MessageBoxRecorder boxes({0});
        pm()->showTabelle();
        QSortFilterProxyModel* proxy = pm()->tableProxy();
        const QModelIndex vorname = proxy->index(0, 1);
        // Writing through the proxy with the edit role is what a cell editor does when the user
        // confirms.
        proxy->setData(vorname, QStringLiteral("Anja"), Qt::EditRole);
        QCOMPARE(fixture().model()->getName(Anna), QStringLiteral("Anja Berger"));
        QCOMPARE(boxes.count(), 0);
        // Ben Schulz exists: refused, the cell shows the stored name again.
        proxy->setData(proxy->index(0, 0), QStringLiteral("Schulz"), Qt::EditRole);
        // The surname alone is accepted, as there is no other Anja Schulz. Only the first name Ben
        // would create a second Ben Schulz, so exactly one message appears. The row is addressed
        // by number and has to be Anna's still.
        proxy->setData(proxy->index(0, 1), QStringLiteral("Ben"), Qt::EditRole);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Name vergeben"));
        QCOMPARE(fixture().model()->getName(Anna), QStringLiteral("Anja Schulz"));
    }

    void exportReadBack()
    {
        if (tafeltest::XlsReader::python().isEmpty())
            QSKIP("python3-xlrd is missing");
        MyModel* model = fixture().model();
        model->addAppToPerson(Anna, AppName, QStringLiteral("Bewertung+-"), QStringLiteral("10a"));
        model->createVorfall(Anna, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260316"},
                              {"Uhrzeit", "080000"},
                              {"Kurs", "10a"},
                              {"Wert", "++"},
                              {"Anlass", "Referat"}});
        // The second event is older and has no occasion, so its column is headed by its date
        // instead.
        model->createVorfall(Anna, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260310"}, {"Uhrzeit", "080000"}, {"Kurs", "10a"}, {"Wert", "+"}});
        // With this preference the table opens with the block by occasion, and the export takes
        // just the visible block.
        fixture().prefs()->setValue(QStringLiteral("TabelleEreignisseZeigen"), QStringLiteral("Anlass"));
        pm()->showTabelle();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plusminus.xls"));
        tafeltest::FileDialogRecorder chooser({path});
        tafeltest::MessageBoxRecorder boxes({0x400, 0x400});
        fixture().click(pm()->tableButton("xlsButton")->sceneBoundingRect().center());
        QCOMPARE(chooser.count(), 1);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(!sheets.isEmpty(), qPrintable(error));
        const QJsonArray rows = sheets.at(0).toObject().value("cells").toArray();
        auto cell = [&](int r, int c) {
            return rows.at(r).toArray().at(c).toArray().at(1).toVariant().toString();
        };
        // Header, Berger, Schulz; the fixed columns without the notes, then the "Anlass" block.
        QCOMPARE(cell(0, 0), QStringLiteral("Nachname"));
        // The notes column is left out, so the block starts at sheet column 12 instead of 13.
        QCOMPARE(cell(0, 12), QStringLiteral("Referat"));
        QCOMPARE(cell(0, 14), QStringLiteral("10.03."));
        // The data start below an empty row.
        QCOMPARE(cell(2, 0), QStringLiteral("Berger"));
        // The average of 100 and 75 is 87.5; the cell holds 87, so the fraction is cut off.
        QCOMPARE(cell(2, 2).toDouble(), 87.0);
        QCOMPARE(cell(2, 12), QStringLiteral("++"));
        QCOMPARE(cell(2, 14), QStringLiteral("+"));
        QCOMPARE(cell(3, 0), QStringLiteral("Schulz"));
        QCOMPARE(cell(3, 12), QString());
        // Twelve fixed columns and four of the block make 16.
        QCOMPARE(sheets.at(0).toObject().value("cols").toInt(), 16);
    }

    void exportWithoutBlockTakesEveryEventColumn()
    {
        if (tafeltest::XlsReader::python().isEmpty())
            QSKIP("python3-xlrd is missing");
        MyModel* model = fixture().model();
        model->addAppToPerson(Anna, AppName, QStringLiteral("Bewertung+-"), QStringLiteral("10a"));
        model->createVorfall(Anna, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260316"},
                              {"Uhrzeit", "080000"},
                              {"Kurs", "10a"},
                              {"Wert", "++"},
                              {"Anlass", "Referat"}});
        model->createVorfall(Anna, AppName, QStringLiteral("10a"),
                             {{"Datum", "20260310"}, {"Uhrzeit", "080000"}, {"Kurs", "10a"}, {"Wert", "+"}});
        // With "nein" the table opens without a block. The export then writes all event columns
        // instead of none.
        fixture().prefs()->setValue(QStringLiteral("TabelleEreignisseZeigen"), QStringLiteral("nein"));
        pm()->showTabelle();
        QCOMPARE(pm()->ereignisseMode(), QString());
        TableModel_PlusMinus* table = pm()->tableModel();
        const int a = table->getEventColumnsBegin(), d = table->getReiheColumnsEnd();
        // Without this check an empty range would let the header loop below pass without comparing
        // anything.
        QVERIFY(d > a);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ohneblock.xls"));
        tafeltest::FileDialogRecorder chooser({path});
        // No answers are prepared, because this export must not bring up any message box.
        tafeltest::MessageBoxRecorder boxes;
        fixture().click(pm()->tableButton("xlsButton")->sceneBoundingRect().center());
        QCOMPARE(chooser.count(), 1);
        QCOMPARE(boxes.count(), 0);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(!sheets.isEmpty(), qPrintable(error));
        const QJsonObject sheet = sheets.at(0).toObject();
        // The fixed columns without the notes, then all three blocks.
        QCOMPARE(sheet.value("cols").toInt(), 12 + d - a);
        // Row 0 of the sheet holds the headings, one for each exported column.
        const QJsonArray header = sheet.value("cells").toArray().at(0).toArray();
        const QSortFilterProxyModel* proxy = pm()->tableProxy();
        // Because the notes column 12 is missing in the sheet, table column 13 is found at 12, and
        // so on: hence column - 1.
        for (int column = a; column < d; ++column)
            QCOMPARE(header.at(column - 1).toArray().at(1).toString(),
                     proxy->index(0, column).data(258).toString());
    }
};

TAFEL_TEST_MAIN(TestAppPlusMinus)
#include "tst_app_plusminus.moc"
