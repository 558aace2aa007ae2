/*
 * Drives the counting app through taps, direct value changes and its table, and checks where the
 * count ends up: in the day's events, in the values cached in the model, and in the text and icon
 * on the person's button. Taps take their date and time from the fixed Clock, so a test moves the
 * clock to reach another minute or day. Some tests put events into the model directly and then tap
 * or refresh, which makes the app sum up data it did not write itself. The last group shows the
 * table, works its buttons and reads an exported sheet back.
 */
#include "support/FamilyAppSuite.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/zaehlen/App_Zaehlen.h"
#include "desk/ButtonItem.h"
#include "desk/GraphicsTextEditableItem.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableModel.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QGraphicsProxyWidget>
#include <QImage>
#include <QPainter>
#include <QJsonArray>
#include <QJsonObject>
#include <QSortFilterProxyModel>

using tafeltest::AppFixture;

namespace {
const QString App = QStringLiteral("Zählen");
// The expected texts "20260316", "16.03.26" and "093100" derive from this moment, so they have to
// change along with it.
const QDateTime Moment(QDate(2026, 3, 16), QTime(9, 30, 0));

// Builds the fields of an event at 08:00:00, earlier in the day than Moment. The value is passed
// as text so that a test can also store something that is no number.
QHash<QString, QString> vorfall(const QString& datum, const QString& kurs, const QString& wert)
{
    return {{"Datum", datum}, {"Uhrzeit", "080000"}, {"Kurs", kurs}, {"Wert", wert}};
}
} // namespace

class TestAppZaehlen : public tafeltest::FamilyAppSuite<App_Zaehlen, App>
{
    Q_OBJECT

protected:
    App_Zaehlen* zaehlen() { return familyApp(); }
    ButtonItem* anna() { return fixture().personButton("1"); }
    // Reads course 10a whatever the person, so events of another course do not show up in the
    // sizes checked below.
    QList<QHash<QString, QString>> events(const QString& id = "1")
    {
        return fixture().model()->getVorfallList(id, App, "10a");
    }
    // A direction of 0 or less taps down. Each tap is a separate click, so several taps also test
    // that the clicks of one day are merged.
    void tap(int times, int direction = 1)
    {
        for (int i = 0; i < times; ++i)
            direction > 0 ? zaehlen()->buttonUpClicked(anna()) : zaehlen()->buttonDownClicked(anna());
    }
    // Writes the defaults only while Icon1 reads empty for the course, so settings that are
    // already there are kept. The tap tests rely on the thresholds 3 and 5 set here.
    void writeSettings(MyModel* m, const QString& kurs) override
    {
        if (m->getMetaAppValue(App, kurs, "Icon1").isEmpty()) {
            m->setMetaAppValue(App, "global", "Schwelle1", "3");
            m->setMetaAppValue(App, "global", "Schwelle2", "5");
            m->setMetaAppValue(App, "global", "Icon1", "cardyellow.png");
            m->setMetaAppValue(App, "global", "Icon2", "cardred.png");
        }
    }

private slots:
    // QtTest runs this after each test function, so a clock moved by one test does not carry over
    // into the next.
    void cleanup() { Clock::setFixed(Moment); }

    void pupilWithoutEventsShowsNothing()
    {
        QCOMPARE(anna()->middleRightText(), QString());
        QCOMPARE(anna()->topRightText(), QString());
        QCOMPARE(anna()->topLeftIconName(), QString());
        QCOMPARE(anna()->overlayName(), QStringLiteral("greenredoverlay.png"));
    }

    void tapsCountAndReachTheThresholds()
    {
        // Walks over both thresholds and back: 3 taps reach Schwelle1 (3), 2 more reach Schwelle2
        // (5), and one tap down leaves 4, which is below the second but still above the first. The
        // icon therefore has to be able to step back, not just forward.
        tap(3);
        QCOMPARE(anna()->middleRightText(), QStringLiteral("3"));
        QCOMPARE(anna()->topLeftIconName(), QStringLiteral("cardyellow.png"));
        tap(2);
        QCOMPARE(anna()->middleRightText(), QStringLiteral("5"));
        QCOMPARE(anna()->topLeftIconName(), QStringLiteral("cardred.png"));
        tap(1, -1);
        QCOMPARE(anna()->middleRightText(), QStringLiteral("4"));
        QCOMPARE(anna()->topLeftIconName(), QStringLiteral("cardyellow.png"));
        // Count and icon are also cached per course as Data1 and Icon; both have to follow the tap
        // down, or a later reader would get the state of 5.
        MyModel* m = fixture().model();
        QCOMPARE(m->getAppValue("1", App, "10a", "Data1", "Kurs", "10a"), QStringLiteral("4"));
        QCOMPARE(m->getAppValue("1", App, "10a", "Icon", "Kurs", "10a"), QStringLiteral("cardyellow.png"));
        // All taps of the day went into one event.
        QCOMPARE(events().size(), 1);
        QCOMPARE(events().first().value("Wert"), QStringLiteral("4"));
        QCOMPARE(events().first().value("Datum"), QStringLiteral("20260316"));
    }

    void upAndDownLeaveZeroAndTheLastTapsTime()
    {
        tap(1);
        // The second tap comes at 09:31:00 and goes into the same event, whose time moves on to
        // 093100. The sum 1 - 1 = 0 stays stored as "0", while the button shows an empty text for
        // it.
        Clock::setFixed(Moment.addSecs(60));
        tap(1, -1);
        QCOMPARE(events().size(), 1);
        QCOMPARE(events().first().value("Wert"), QStringLiteral("0"));
        QCOMPARE(events().first().value("Uhrzeit"), QStringLiteral("093100"));
        QCOMPARE(anna()->middleRightText(), QString());
    }

    // The counter stands between the overlay's "+" (top middle) and "-" (bottom middle) and clear of
    // the threshold icon (top left), however long it is.
    void counterHasItsOwnPlace()
    {
        const QRectF square(0, 0, anna()->getSize(), anna()->getSize());
        // Renders just the button's part of the scene at one pixel per scene unit, so the
        // fractions of the button size used below can serve directly as pixel positions.
        const auto picture = [&] {
            const QRectF rect = anna()->mapRectToScene(square);
            QImage image(rect.size().toSize(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            fixture().scene()->render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
            return image;
        };
        tap(3);
        QCOMPARE(anna()->topLeftIconName(), QStringLiteral("cardyellow.png"));
        // Takes the reference picture with the counter text emptied, so that what differs in a
        // later picture of the "+" and "-" areas can be blamed on the counter.
        anna()->setMiddleRightText(QString(), QStringLiteral("white"), true);
        const QImage without = picture();
        const double e = anna()->getSize();
        // The areas are fractions of the button's edge. With an edge of 100, "+" covers x 36 to 64
        // and y 0 to 26, "-" the same width from y 74 down, and the icon a square of 34 in the top
        // left corner.
        const QList<QRect> symbols{QRect(int(0.36 * e), 0, int(0.28 * e), int(0.26 * e)),
                                   QRect(int(0.36 * e), int(0.74 * e), int(0.28 * e), int(0.26 * e)),
                                   QRect(0, 0, int(0.34 * e), int(0.34 * e))};
        for (const int taps : {1, 120, 1000000}) {
            zaehlen()->valueChange(anna(), taps);
            const QImage with = picture();
            // Without this check a counter that is not drawn at all would pass the area
            // comparisons.
            QVERIFY(with != without);
            for (const QRect& symbol : symbols)
                QCOMPARE(with.copy(symbol), without.copy(symbol));
        }
        // Below the thresholds the icon goes; "+" and "-" stay clear.
        zaehlen()->valueChange(anna(), -3000000);
        QVERIFY(anna()->middleRightText().startsWith(QLatin1Char('-')));
        QCOMPARE(anna()->topLeftIconName(), QString());
        const QImage negative = picture();
        // Leaves out the third area: the reference picture was taken with an icon there, and by
        // now the icon is gone.
        for (const QRect& symbol : symbols.mid(0, 2))
            QCOMPARE(negative.copy(symbol), without.copy(symbol));
    }

    void negativeCounterShowsItsSign()
    {
        // Starting from no events, two taps down give -2; the count is not held at zero, and a
        // negative one stays below both thresholds.
        tap(2, -1);
        QCOMPARE(anna()->middleRightText(), QStringLiteral("-2"));
        QCOMPARE(anna()->topLeftIconName(), QString());
    }

    void nextDayAddsAnEvent()
    {
        tap(2);
        // The new day gets its own event with 1, while the button shows the sum over both days, 2
        // + 1 = 3.
        Clock::setFixed(Moment.addDays(1));
        tap(1);
        QCOMPARE(events().size(), 2);
        QCOMPARE(events().last().value("Wert"), QStringLiteral("1"));
        QCOMPARE(anna()->middleRightText(), QStringLiteral("3"));
    }

    void laterEventIsNeverTheEventOfTheDay()
    {
        MyModel* m = fixture().model();
        zaehlen()->createAnwendung("1");
        // This event lies four days after the fixed clock. The taps need an event of their own for
        // the 16th: had they gone into the later one, there would be a single event with 4 instead
        // of two with 2 each. The button still adds up both.
        m->createVorfall("1", App, "10a", vorfall("20260320", "10a", "2"));
        tap(2);
        QCOMPARE(events().size(), 2);
        QCOMPARE(m->getVorfallValue("1", App, "10a", events().first().value("ID"), "Wert"), QStringLiteral("2"));
        QCOMPARE(anna()->middleRightText(), QStringLiteral("4"));
    }

    void otherCoursesDoNotCount()
    {
        MyModel* m = fixture().model();
        zaehlen()->createAnwendung("2");
        // The 7 belongs to 11b. If courses were mixed, the tap in 10a would show 8 instead of 1.
        // The cache of 11b also has to stay empty, because the tap refreshes the running course
        // alone.
        m->createVorfall("2", App, "11b", vorfall("20260310", "11b", "7"));
        zaehlen()->buttonUpClicked(fixture().personButton("2"));
        QCOMPARE(fixture().personButton("2")->middleRightText(), QStringLiteral("1"));
        QCOMPARE(m->getAppValue("2", App, "10a", "Data1", "Kurs", "10a"), QStringLiteral("1"));
        QCOMPARE(m->getAppValue("2", App, "11b", "Data1", "Kurs", "11b"), QString());
    }

    void wholeNumbersAreWrittenInFull()
    {
        MyModel* m = fixture().model();
        zaehlen()->createAnwendung("1");
        // One tap takes the value from 999999 to 1000000, the point where Qt's default format for
        // floating-point numbers changes to "1e+06". The stored value and the button text both
        // need all the digits.
        m->createVorfall("1", App, "10a", vorfall("20260316", "10a", "999999"));
        tap(1);
        QCOMPARE(events().first().value("Wert"), QStringLiteral("1000000"));
        QCOMPARE(anna()->middleRightText(), QStringLiteral("1000000"));
    }

    void valueThatIsNoNumberCountsZero()
    {
        MyModel* m = fixture().model();
        zaehlen()->createAnwendung("1");
        // "viel" cannot be read as a number and adds 0, so the tap makes 0 + 1 = 1.
        m->createVorfall("1", App, "10a", vorfall("20260301", "10a", "viel"));
        tap(1);
        QCOMPARE(anna()->middleRightText(), QStringLiteral("1"));
    }

    // An empty threshold is switched off, while text that is no number works as 0, so a count of 0
    // already reaches "abc". The second threshold is decisive whenever it is reached, even if it
    // is the lower one: with 5 and 3, a count of 3 shows the second icon.
    void thresholds_data()
    {
        QTest::addColumn<QString>("schwelle1");
        QTest::addColumn<QString>("schwelle2");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("icon");
        QTest::newRow("first off, below second") << "" << "5" << "4" << "";
        QTest::newRow("first off, second reached") << "" << "5" << "5" << "cardred.png";
        QTest::newRow("first no number") << "abc" << "" << "0" << "cardyellow.png";
        QTest::newRow("second below first") << "5" << "3" << "3" << "cardred.png";
        QTest::newRow("second below first, both reached") << "5" << "3" << "6" << "cardred.png";
        QTest::newRow("both off") << "" << "" << "9" << "";
    }
    void thresholds()
    {
        QFETCH(QString, schwelle1);
        QFETCH(QString, schwelle2);
        QFETCH(QString, wert);
        QFETCH(QString, icon);
        MyModel* m = fixture().model();
        // Replaces the default thresholds 3 and 5 before anything is computed from them.
        m->setMetaAppValue(App, "global", "Schwelle1", schwelle1);
        m->setMetaAppValue(App, "global", "Schwelle2", schwelle2);
        zaehlen()->createAnwendung("1");
        m->createVorfall("1", App, "10a", vorfall("20260301", "10a", wert));
        // No tap is involved here: the event of 1 March is summed up by updateData() itself, which
        // has to set both the button's icon and the cached one.
        zaehlen()->updateData("1");
        QCOMPARE(anna()->topLeftIconName(), icon);
        QCOMPARE(m->getAppValue("1", App, "10a", "Icon", "Kurs", "10a"), icon);
    }

    void blockedTapsChangeNothing()
    {
        zaehlen()->setClicksBlocked(true);
        tap(2);
        // A direct value change has to respect the block as well, not just the two click handlers.
        zaehlen()->valueChange(anna(), 5);
        QVERIFY(events().isEmpty());
        QCOMPARE(anna()->middleRightText(), QString());
    }

    void updateDataWithoutButtonWritesNoCache()
    {
        MyModel* m = fixture().model();
        zaehlen()->createAnwendung("3");
        m->createVorfall("3", App, "10a", vorfall("20260301", "10a", "2"));
        zaehlen()->updateData("3");
        // The event holds 2, yet Data1 stays empty. An empty cache therefore does not mean a count
        // of zero.
        QCOMPARE(m->getAppValue("3", App, "10a", "Data1", "Kurs", "10a"), QString());
    }

    void staleCacheIsRebuiltWhenDrawn()
    {
        MyModel* m = fixture().model();
        tap(1);
        m->createVorfall("1", App, "10a", vorfall("20260301", "10a", "4"));
        // Marks the cache as out of date by hand after the extra event. Drawing the button then
        // has to sum up again, 1 + 4 = 5, and clear the mark so that the next drawing can use the
        // cache.
        m->setUpdateNotwendig("1", App, "10a", true);
        zaehlen()->updateButtonData(anna(), "1");
        QCOMPARE(anna()->middleRightText(), QStringLiteral("5"));
        QVERIFY(!m->isUpdateNotwendig("1", App, "10a"));
    }

    void displayStates()
    {
        QCOMPARE(zaehlen()->getDisplayStates(), (QStringList{"Sitzplan", "Tabelle"}));
        QCOMPARE(zaehlen()->getDisplayState(), QStringLiteral("Sitzplan"));
        zaehlen()->showAppButtons(false);
        zaehlen()->showTabelle();
        QCOMPARE(zaehlen()->getDisplayState(), QStringLiteral("Tabelle"));
        zaehlen()->hideTabelle();
        // Objects released with deleteLater() exist until deferred deletes are processed, so they
        // are run before the state after hiding is checked.
        AppFixture::runDeferredDeletes();
        QCOMPARE(zaehlen()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(zaehlen()->linksButton()->isVisible());
    }

    void tableShownTwiceLeavesOneTableAndOneRow()
    {
        // Starts from "ja" to show that opening the table resets the preference: afterwards it
        // reads "nein" and the notes column, index 3, is hidden.
        fixture().prefs()->setValue("TabelleNotizenZeigen", "ja");
        zaehlen()->showAppButtons(false);
        zaehlen()->showTabelle();
        zaehlen()->showTabelle();
        AppFixture::runDeferredDeletes();
        int tables = 0;
        // Table items are recognised by the tag in data(0). After the second showTabelle() one
        // must be left, so the first has to be removed and not merely covered.
        for (QGraphicsItem* item : fixture().scene()->items())
            tables += item->data(0).toString() == QLatin1String("tabelleZaehlen") ? 1 : 0;
        QCOMPARE(tables, 1);
        // The row is the five named buttons checked below plus the helper button at the end; a
        // second row added to the first would double the number.
        QCOMPARE(zaehlen()->tableButtonRow().size(), 6);
        QCOMPARE(zaehlen()->tableButtonRow().last(), static_cast<ButtonItem*>(zaehlen()->helperButton()));
        QCOMPARE(fixture().prefs()->getValue("TabelleNotizenZeigen"), QStringLiteral("nein"));
        QVERIFY(zaehlen()->tableDisplay()->view()->isColumnHidden(3));
        QStringList names;
        for (ButtonItem* b : zaehlen()->tableButtonRow())
            names << b->objectName();
        QCOMPARE(names.mid(0, 5), (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton",
                                               "tableEreignisseButton", "tableNarrowButton"}));
    }

    void eventColumnsFollowThePreferenceAndTheButton()
    {
        tap(1);
        fixture().prefs()->setValue("TabelleEreignisseZeigen", "nein");
        zaehlen()->showTabelle();
        AppTabelle* view = zaehlen()->tableDisplay()->view();
        // Four fixed columns plus one for the date of the tap. Hiding happens in the view: the
        // proxy keeps all five columns, and column 4 is merely not shown.
        QCOMPARE(zaehlen()->tableProxy()->columnCount(), 5);
        QVERIFY(view->isColumnHidden(4));
        QCOMPARE(zaehlen()->tableButton("tableEreignisseButton")->overlayName(), QStringLiteral("crossedoutsingle.png"));
        // The button toggles the columns of the open table and drops the crossed-out overlay, but
        // leaves the stored preference at "nein".
        zaehlen()->tableButtonClicked(QStringLiteral("tableEreignisseButton"));
        QVERIFY(!view->isColumnHidden(4));
        QCOMPARE(zaehlen()->tableButton("tableEreignisseButton")->overlayName(), QString());
        QCOMPARE(fixture().prefs()->getValue("TabelleEreignisseZeigen"), QStringLiteral("nein"));
    }

    void renameInTheTableReachesStoreAndButton()
    {
        zaehlen()->showTabelle();
        QSortFilterProxyModel* proxy = zaehlen()->tableProxy();
        QModelIndex cell;
        // Finds the row by person id, since a row number in the sorting proxy does not identify a
        // person.
        for (int r = 0; r < proxy->rowCount(); ++r) {
            if (proxy->index(r, 0).data(AppTabelle::PersonIdRole).toString() == QLatin1String("1"))
                cell = proxy->index(r, 0);
        }
        QVERIFY(cell.isValid());
        // One edit of the surname has to arrive in three places: the stored field, the full name
        // put together from it, and the label at the bottom of the button.
        proxy->setData(cell, QStringLiteral("Bergmann"));
        QCOMPARE(fixture().model()->getPersonValue("1", "Nachname"), QStringLiteral("Bergmann"));
        QCOMPARE(fixture().model()->getName("1"), QStringLiteral("Anna Bergmann"));
        QCOMPARE(anna()->bottomItem()->toPlainText(), QStringLiteral("Bergmann"));
    }

    void blockedClicksLeaveTheTableAlone()
    {
        zaehlen()->showTabelle();
        zaehlen()->setClicksBlocked(true);
        QSortFilterProxyModel* proxy = zaehlen()->tableProxy();
        // Column 1 is the first name. With clicks blocked the edit must not reach the model, and
        // the button below has to keep its label "Einzeln".
        proxy->setData(proxy->index(0, 1), QStringLiteral("Zora"));
        zaehlen()->tableButtonClicked(QStringLiteral("tableSingleMultiButton"));
        QCOMPARE(zaehlen()->tableButton("tableSingleMultiButton")->topItem()->toPlainText(), QStringLiteral("Einzeln"));
        // Takes the person id from the same row that was edited, so the check holds whoever is
        // sorted to the top.
        QVERIFY(fixture().model()->getPersonValue(proxy->index(0, 1).data(AppTabelle::PersonIdRole).toString(),
                                                  "Vorname") != QLatin1String("Zora"));
    }

    void exportReadBack()
    {
        tap(3);
        zaehlen()->buttonDownClicked(fixture().personButton("2"));
        zaehlen()->showTabelle();
        const QString path = fixture().folder().filePath("zaehlen.xls");
        // Answers the file dialog with the prepared path; the count below makes sure that the
        // export asked exactly once.
        tafeltest::FileDialogRecorder chooser({path});
        zaehlen()->tableButtonClicked(QStringLiteral("xlsButton"));
        QCOMPARE(chooser.count(), 1);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const QJsonArray cells = sheets.first().toObject().value("cells").toArray();
        // A cell is itself an array with its content at index 1, hence the further at(1) in the
        // checks.
        auto at = [&cells](int r, int c) { return cells.at(r).toArray().at(c).toArray(); };
        // The notes column is left out: name, first name, counter, then the one date.
        QCOMPARE(at(0, 0).at(1).toString(), QStringLiteral("Nachname"));
        QCOMPARE(at(0, 2).at(1).toString(), QStringLiteral("Aktuell"));
        QCOMPARE(at(0, 3).at(1).toString(), QStringLiteral("16.03.26"));
        QCOMPARE(at(2, 0).at(1).toString(), QStringLiteral("Berger"));
        QCOMPARE(at(2, 2).at(1).toDouble(), 3.0);
        QCOMPARE(at(3, 0).at(1).toString(), QStringLiteral("Schulz"));
        QCOMPARE(at(3, 3).at(1).toDouble(), -1.0);
    }
};

TAFEL_TEST_MAIN(TestAppZaehlen)
#include "tst_app_zaehlen.moc"
