/*
 * Tests an App in which a tap on a pupil moves a named, coloured mark one step on. The marks come
 * from settings: a count, and a name and colour word for each number. A tap writes the name into
 * the day's event and into a cached value of the pupil, from which the desk button takes its text
 * and overlay; the table and its export show the same data. Changing settings or stored values
 * does not redraw the button, so tests that do so call updateButtonData before they look.
 */
#include "support/FamilyAppSuite.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/status/App_Status.h"
#include "apps/status/TableModel_Status.h"
#include "desk/ButtonItem.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/Clock.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSortFilterProxyModel>

using tafeltest::AppFixture;

namespace {
// Also a template argument of the test class, so it has to be an object with static storage
// duration and not a local.
const QString App = QStringLiteral("Status");
// The fixed time the tests run at. Its day decides which event a tap writes to and appears as a
// column title in the export.
const QDateTime Moment(QDate(2026, 3, 16), QTime(9, 30, 0));
} // namespace

class TestAppStatus : public tafeltest::FamilyAppSuite<App_Status, App>
{
    Q_OBJECT

protected:
    // Writes names and colours for all given numbers, while the count alone decides how many are
    // in use. A colour list shorter than the names leaves the remaining colours empty.
    void configure(const QStringList& names, const QStringList& colours, const QString& count)
    {
        MyModel* m = fixture().model();
        m->setMetaAppValue(App, "global", "Statusanzahl", count);
        for (int i = 0; i < names.size(); ++i) {
            m->setMetaAppValue(App, "global", "Statusname" + QString::number(i), names.at(i));
            m->setMetaAppValue(App, "global", "Statusfarbe" + QString::number(i), colours.value(i));
        }
    }
    App_Status* status() { return familyApp(); }
    ButtonItem* anna() { return fixture().personButton("1"); }
    // Events of the first pupil in course 10a only; the checks take the last one as the newest.
    QList<QHash<QString, QString>> events() { return fixture().model()->getVorfallList("1", App, "10a"); }
    void tap() { status()->buttonClicked(anna()); }
    void writeSettings(MyModel* m, const QString&) override
    {
        // Settings that already exist are left alone, so later changes made by a test are not
        // overwritten.
        if (m->hasMetaApp(App, "global"))
            return;
        m->createMetaApp(App, App, "global");
        // Five marks are written but only three count, so taps go through Null, Eins and Zwei and
        // never reach Drei or Vier.
        configure({"Null", "Eins", "Zwei", "Drei", "Vier"}, {"keine", "grün", "rot", "gelb", "blau"}, "3");
    }

private slots:
    // Qt Test runs this after each test function. The clock is shared by all of them, so a test
    // that moves it to the next day would otherwise affect the rest.
    void cleanup() { Clock::setFixed(Moment); }

    void tapsCycleThroughTheMarks()
    {
        QCOMPARE(anna()->topRightText(), QStringLiteral("Null"));
        QCOMPARE(anna()->overlayName(), QString());
        // The third tap leads from the last counted mark back to the first, which has no overlay.
        const QList<QPair<QString, QString>> expected{{"Eins", "statusgreen.png"},
                                                      {"Zwei", "statusred.png"},
                                                      {"Null", ""},
                                                      {"Eins", "statusgreen.png"}};
        for (const auto& step : expected) {
            tap();
            QCOMPARE(anna()->topRightText(), step.first);
            QCOMPARE(anna()->overlayName(), step.second);
        }
        // Four taps on one day leave a single event, which holds the last name. The cached value
        // must agree with it.
        QCOMPARE(events().size(), 1);
        QCOMPARE(events().first().value("Statusname"), QStringLiteral("Eins"));
        QCOMPARE(fixture().model()->getAppValue("1", App, "10a", "Statusname", "Kurs", "10a"),
                 QStringLiteral("Eins"));
    }

    void nextDayAddsAnEvent()
    {
        tap();
        Clock::setFixed(Moment.addDays(1));
        // The cycle goes on from the previous day's mark, from Eins to Zwei, but the new day gets
        // an event of its own.
        tap();
        QCOMPARE(events().size(), 2);
        QCOMPARE(events().last().value("Statusname"), QStringLiteral("Zwei"));
    }

    void duplicateNamesFollowTheFirstMark()
    {
        // Only the name is stored, so the third mark cannot be told from the first. Wherever "A"
        // is shown it takes the first one's green, and the blue is never used.
        configure({"A", "B", "A"}, {"grün", "rot", "blau"}, "3");
        status()->updateButtonData(anna(), "1");
        QCOMPARE(anna()->topRightText(), QStringLiteral("A"));
        QCOMPARE(anna()->overlayName(), QStringLiteral("statusgreen.png"));
        tap();
        QCOMPARE(anna()->topRightText(), QStringLiteral("B"));
        tap();
        QCOMPARE(anna()->topRightText(), QStringLiteral("A"));
        // The table colours the name like the desk: by its first mark.
        TableModel_Status table(App, "10a", fixture().stores());
        QCOMPARE(table.aktuellColour("A"), QColor(2, 191, 29, 170));
    }

    void unknownNameShowsTheWarningAndMovesToTheFirstMark()
    {
        tap();
        // Puts a name into the cache that no mark has, as happens when a mark is renamed after
        // use.
        fixture().model()->setAppValue("1", App, "10a", "Statusname", "Alt", "Kurs", "10a", false);
        status()->updateButtonData(anna(), "1");
        QCOMPARE(anna()->topRightText(), QStringLiteral("Alt"));
        QCOMPARE(anna()->overlayName(), QStringLiteral("statuswarning.png"));
        // An unknown name has no place in the cycle, so the next tap starts it from the first
        // mark.
        tap();
        QCOMPARE(anna()->topRightText(), QStringLiteral("Null"));
    }

    // All three texts amount to a count of 0, including the word that is not a number.
    void noMarksStoreTheFirstName_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("no number") << "drei";
    }
    void noMarksStoreTheFirstName()
    {
        QFETCH(QString, count);
        fixture().model()->setMetaAppValue(App, "global", "Statusanzahl", count);
        // The first name is stored even though no mark counts. As the name then belongs to none,
        // the button shows the warning.
        tap();
        QCOMPARE(events().first().value("Statusname"), QStringLiteral("Null"));
        QCOMPARE(anna()->overlayName(), QStringLiteral("statuswarning.png"));
    }

    void unknownColourWordLeavesTheOverlay()
    {
        // Colour words are compared with their case: "Rot" is not "rot". The tap changes the text,
        // but the green overlay of the mark before stays.
        configure({"Null", "Eins"}, {"grün", "Rot"}, "2");
        status()->updateButtonData(anna(), "1");
        QCOMPARE(anna()->overlayName(), QStringLiteral("statusgreen.png"));
        tap();
        QCOMPARE(anna()->topRightText(), QStringLiteral("Eins"));
        QCOMPARE(anna()->overlayName(), QStringLiteral("statusgreen.png"));
    }

    void blockedTapsChangeNothing()
    {
        status()->setClicksBlocked(true);
        tap();
        QVERIFY(events().isEmpty());
        QCOMPARE(anna()->topRightText(), QStringLiteral("Null"));
    }

    void staleCacheFollowsTheLatestEvent()
    {
        MyModel* m = fixture().model();
        tap();
        // Changes the event behind the App's back, so the cached value still says Eins.
        m->setVorfallValue("1", App, "10a", events().first().value("ID"), "Statusname", "Zwei");
        // The flag makes the next update read the latest event again; the update clears it, as
        // checked below.
        m->setUpdateNotwendig("1", App, "10a", true);
        status()->updateButtonData(anna(), "1");
        QCOMPARE(anna()->topRightText(), QStringLiteral("Zwei"));
        QVERIFY(!m->isUpdateNotwendig("1", App, "10a"));
        // Without a button the cache is refreshed and nothing drawn.
        status()->createAnwendung("3");
        m->createVorfall("3", App, "10a", {{"Datum", "20260301"}, {"Kurs", "10a"}, {"Statusname", "Eins"}});
        status()->updateData("3");
        QCOMPARE(m->getAppValue("3", App, "10a", "Statusname", "Kurs", "10a"), QStringLiteral("Eins"));
    }

    void tableOfTheMarks()
    {
        tap();
        status()->showAppButtons(false);
        status()->showTabelle();
        QSortFilterProxyModel* proxy = status()->tableProxy();
        // One event exists, so there is one event column at the end, index 4, beside the current
        // mark in column 2.
        QCOMPARE(proxy->columnCount(), 5);
        QCOMPARE(proxy->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Aktuell"));
        QCOMPARE(proxy->index(0, 0).data().toString(), QStringLiteral("Berger"));
        QCOMPARE(proxy->index(0, 2).data().toString(), QStringLiteral("Eins"));
        QCOMPARE(proxy->index(0, 4).data().toString(), QStringLiteral("Eins"));
        // The second pupil was never tapped and shows the first mark.
        QCOMPARE(proxy->index(1, 2).data().toString(), QStringLiteral("Null"));
        QCOMPARE(proxy->index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(2, 191, 29, 170));
        QCOMPARE(status()->getDisplayState(), QStringLiteral("Tabelle"));
        // The notes column's editor would open the App's own note of the pupil.
        auto* notes = qobject_cast<MyTextFileDelegate*>(
            status()->tableDisplay()->view()->itemDelegateForColumn(AbstractTableApp::NotizenColumn));
        QVERIFY(notes);
        QCOMPARE(notes->noteFileName(proxy->index(0, AbstractTableApp::NotizenColumn)),
                 QStringLiteral("1_Status_Notizen.htm"));
    }

    void exportReadBack()
    {
        tap();
        status()->showTabelle();
        const QString path = fixture().folder().filePath("status.xls");
        // Gives the path in place of the file dialog, so it must exist before the export button is
        // used.
        tafeltest::FileDialogRecorder chooser({path});
        status()->tableButtonClicked(QStringLiteral("xlsButton"));
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const QJsonArray cells = sheets.first().toObject().value("cells").toArray();
        // A cell is itself an array with its text at index 1.
        auto at = [&cells](int r, int c) { return cells.at(r).toArray().at(c).toArray().at(1).toString(); };
        // In the sheet the event's column is 3, where the table on screen has it at 4. The pupils
        // start at row 2.
        QCOMPARE(at(0, 3), QStringLiteral("16.03.26"));
        QCOMPARE(at(2, 1), QStringLiteral("Anna"));
        QCOMPARE(at(2, 2), QStringLiteral("Eins"));
        QCOMPARE(at(3, 2), QStringLiteral("Null"));
        // A pupil without events has an empty cell under the day, although the current mark reads
        // Null.
        QCOMPARE(at(3, 3), QString());
    }
};

TAFEL_TEST_MAIN(TestAppStatus)
#include "tst_app_status.moc"
