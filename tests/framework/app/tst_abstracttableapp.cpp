/*
 * Drives the base class of the table Apps through a small subclass whose hooks the tests set from
 * outside, and checks the hidden columns, the toolbar buttons, the export parameters and the
 * teardown. The App's name picks the table shape: start() stores it, the factory given to the
 * fixture in init() hands it to ShapeApp, and ShapeTableModel reads it to serve either three event
 * blocks or one plain block. Hooks are set between start() and showTabelle(), so that they already
 * hold when the table is built. After that the tests press toolbar buttons and read the resulting
 * state back through the App.
 */
#include "support/AppFixture.h"
#include "support/NameTableModel.h"
#include "support/TestSupport.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/HelperButton.h"
#include "framework/app/AbstractTableApp.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableModel.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/MyExtensionDelegate.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QGraphicsScene>
#include <QSortFilterProxyModel>
#include <QStandardItem>

using tafeltest::AppFixture;

namespace {

const QString Kurs = QStringLiteral("10a");
const QString Events = QStringLiteral("tableEreignisseButton");

// The table shapes the base serves, chosen by the App's name: "Marks" has blocks of event columns
// (by date 4-5, by occasion 6-7, in stored order 8-9), any other name a plain block from column 4
// on. Columns 0-3: surname, first name, a value, the notes.
class ShapeTableModel : public AppTableModel
{
public:
    ShapeTableModel(const QString& appName, const QString& kurs, const Stores& stores)
        : AppTableModel(appName, kurs, stores)
    {
        // Called from this constructor's body, where virtual calls already reach the overrides
        // below; during the base constructor they would still go to the base's versions.
        build();
    }

    std::optional<EventBlockColumns> eventBlocks() const override
    {
        if (m_appName != QLatin1String("Marks"))
            return std::nullopt;
        // Each number is the first column of a block and the last one is the end, not itself a
        // column: 4-5, 6-7, 8-9, with 10 as reiheEnd(). It has to agree with the loops below that
        // fill columns 4 to 9.
        return EventBlockColumns(4, 6, 8, 10);
    }

protected:
    QList<ColumnInfo> buildColumns() override
    {
        QList<ColumnInfo> columns{{"Nachname", "Nachname", "Name"},
                                  {"Vorname", "Vorname", "Vorn."},
                                  {"Wert", "Wert", "W"},
                                  {"Notizen", "Notizen", "Not."}};
        // Both shapes get the same ten columns; only eventBlocks() tells them apart. The keys run
        // from "E4" to "E9", and buildRow() has to use the same keys in the same order.
        for (int c = 4; c < 10; ++c)
            columns.append(
                {"E" + QString::number(c), "Ereignis " + QString::number(c), "E" + QString::number(c)});
        return columns;
    }
    QStringList buildRowIds() override { return m_model->getPersonsOfKurs(m_kurs, false); }
    TableRow buildRow(const QString& id) override
    {
        // The cells follow the order of buildColumns(). The value column simply shows the person's
        // id, and the notes stay empty.
        TableRow row{makeCell(m_model->getNachname(id), id, "Nachname"),
                     makeCell(m_model->getVorname(id), id, "Vorname"), makeCell(id, id, "Wert"),
                     makeCell(QString(), id, "Notizen")};
        for (int c = 4; c < 10; ++c)
            row.append(makeCell(QString::number(c), id, "E" + QString::number(c)));
        return row;
    }
};

// An App of the base with each hook set from outside.
class ShapeApp : public AbstractTableApp
{
public:
    // Only the name and the room vary: the name also decides which shape the table model takes,
    // while the course is the one the fixture is started with.
    ShapeApp(const QString& appName, AppFixture& f, const QString& room)
        : AbstractTableApp(QStringLiteral("Form"), QStringLiteral("tabelleForm"), appName, Kurs, room,
                           f.stores(), nullptr)
    {
    }

    // -1 means that the App has no such column. A test that wants this sets it before
    // showTabelle().
    int notes = NotizenColumn;
    int block = FirstDateColumn;
    bool sumRow = false;
    // Not set: the base's answer.
    int asks = -1;
    // What the table looked like when the App was told it is shown.
    QStringList shownRows;
    // Starts at -1 so that "never told" differs from "told while there were no buttons", which
    // gives 0.
    int shownButtons = -1;
    int shownCalls = 0;

    void updateButtonData(ButtonItem*, QString) override {}

    using AbstractTableApp::eventBlocks;
    using AbstractTableApp::exportParameters;
    using AbstractTableApp::shownTableModel;

protected:
    AppTableModel* makeTableModel(bool) override { return newTableModel<ShapeTableModel>(); }
    int notesColumn() const override { return notes; }
    int firstBlockColumn() const override { return block; }
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel*, int) override
    {
        // Gives one column a delegate of its own, so that a test can check its class and its
        // parent.
        setValueDelegate(view, AktuellColumn, QStringLiteral(" Pkt"), 3);
    }
    void tableShown() override
    {
        // Counts the calls, while the rows and buttons below describe only the latest one.
        ++shownCalls;
        shownRows.clear();
        // Read through the proxy, so the names come in the order on screen and not in the order of
        // the model. Without a proxy the list stays empty.
        const QSortFilterProxyModel* proxy = tableProxy();
        for (int row = 0; proxy && row < proxy->rowCount(); ++row)
            shownRows.append(proxy->index(row, NachnameColumn).data().toString());
        shownButtons = tableButtonRow().size();
    }
    bool exportAsksAboveLimit() const override
    {
        // Three states in one int: negative passes the question on to the base, 1 answers yes and
        // 0 answers no.
        return asks < 0 ? AbstractTableApp::exportAsksAboveLimit() : asks == 1;
    }
    bool exportSumRow() const override { return sumRow; }
};

} // namespace

// Each test gets a fresh fixture from init(), so neither hooks nor preferences carry over from one
// test to the next.
class TestAbstractTableApp : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_f;
    QString m_appName;

    // The cast holds because the factory in init() creates nothing but ShapeApp.
    ShapeApp* app() { return static_cast<ShapeApp*>(m_f->app()); }
    AppTabelle* view() { return app()->tableDisplay()->view(); }
    QStringList buttonNames()
    {
        QStringList names;
        for (ButtonItem* b : app()->tableButtonRow())
            names << b->objectName();
        return names;
    }
    QList<int> hiddenColumns() { return tafeltest::hiddenColumns(view()); }
    void start(const QString& appName)
    {
        // Has to be stored before the fixture starts, because the factory reads the name at the
        // moment it creates the App.
        m_appName = appName;
        m_f->start(Kurs, QStringLiteral("3"));
    }

private slots:
    void init()
    {
        // Captures this instead of a name: when init() runs, the test has not yet chosen its table
        // shape.
        m_f = std::make_unique<AppFixture>([this](AppFixture& f, const QString&, const QString& room) {
            return new ShapeApp(m_appName, f, room);
        });
    }
    void cleanup() { m_f.reset(); }

    void plainBlockTogglesWithItsButton()
    {
        start(QStringLiteral("Plain"));
        // "nein" opens the table with the event block hidden, so columns 4-9 are hidden along with
        // the notes in column 3.
        m_f->prefs()->setValue(QStringLiteral("TabelleEreignisseZeigen"), QStringLiteral("nein"));
        app()->showTabelle();
        QVERIFY(!app()->eventBlocks());
        QCOMPARE(app()->ereignisseMode(), QString());
        QCOMPARE(buttonNames(), (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton",
                                             Events, "tableNarrowButton", "HelperButton"}));
        QCOMPARE(hiddenColumns(), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
        // One press shows the whole block again. The notes do not belong to it and stay hidden.
        app()->tableButtonClicked(Events);
        QCOMPARE(hiddenColumns(), (QList<int>{3}));
        const XlsTableExport::Parameters parameters = app()->exportParameters();
        QCOMPARE(parameters.columnCount, 10);
        // The export still counts all ten columns and leaves the hidden notes out by a test per
        // column; their neighbours on both sides remain.
        QVERIFY(parameters.leftOut(3) && !parameters.leftOut(2) && !parameters.leftOut(4));
        QVERIFY(!parameters.askAboveLimit);
        QVERIFY(!parameters.sumRow);
        QVERIFY(app()->isColumnHidden(3) && !app()->isColumnHidden(4));
    }

    void eventBlocksStepFromThePreference()
    {
        start(QStringLiteral("Marks"));
        // The preference says "Datum" while the mode it leads to is called "Daten". Of the three
        // blocks only columns 4-5 are then visible.
        m_f->prefs()->setValue(QStringLiteral("TabelleEreignisseZeigen"), QStringLiteral("Datum"));
        app()->showTabelle();
        QVERIFY(app()->eventBlocks());
        QCOMPARE(app()->eventBlocks()->reiheEnd(), 10);
        QCOMPARE(app()->ereignisseMode(), QStringLiteral("Daten"));
        QCOMPARE(hiddenColumns(), (QList<int>{3, 6, 7, 8, 9}));
        // The block on screen is fitted like the rest, though it was hidden while the display fitted.
        QVERIFY(view()->columnWidth(4) > 0);
        XlsTableExport::Parameters parameters = app()->exportParameters();
        QCOMPARE(parameters.columnCount, 10);
        QVERIFY(parameters.askAboveLimit);

        QStringList modes;
        // Starting at "Daten", four clicks go once round: "Reihe", none, "Anlass" and "Daten"
        // again. The button is looked up anew for every click, so no pointer to it is held across
        // a step.
        for (int i = 0; i < 4; ++i) {
            m_f->click(app()->tableButton(Events)->sceneBoundingRect().center());
            modes << app()->ereignisseMode();
        }
        QCOMPARE(modes, (QStringList{"Reihe", "", "Anlass", "Daten"}));
        // Two more presses from "Daten" pass "Reihe" and end with no block on screen.
        app()->tableButtonClicked(Events);
        app()->tableButtonClicked(Events);
        QCOMPARE(app()->ereignisseMode(), QString());
        QCOMPARE(hiddenColumns(), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
        // Without a block on screen only the fixed columns are exported.
        parameters = app()->exportParameters();
        QCOMPARE(parameters.columnCount, 4);

        // Hiding drops the table model, so the App has no blocks to report. Showing it again
        // starts from the preference, not from the empty mode in which it was left.
        app()->hideTabelle();
        QVERIFY(!app()->eventBlocks());
        QVERIFY(!app()->shownTableModel());
        app()->showTabelle();
        QCOMPARE(app()->ereignisseMode(), QStringLiteral("Daten"));
    }

    void noOwnButtonNoNotes()
    {
        start(QStringLiteral("Plain"));
        app()->notes = -1;
        // With no block column there is nothing to toggle: the events button is missing, and
        // "nein" in the preference hides no column.
        app()->block = -1;
        m_f->prefs()->setValue(QStringLiteral("TabelleEreignisseZeigen"), QStringLiteral("nein"));
        app()->showTabelle();
        QCOMPARE(buttonNames(), (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton",
                                             "tableNarrowButton", "HelperButton"}));
        QVERIFY(hiddenColumns().isEmpty());
        const XlsTableExport::Parameters parameters = app()->exportParameters();
        QCOMPARE(parameters.columnCount, 10);
        for (int c = 0; c < 10; ++c)
            QVERIFY(!parameters.leftOut(c));
    }

    void exportOptionsOfTheApp_data()
    {
        QTest::addColumn<QString>("appName");
        QTest::addColumn<int>("asks");
        QTest::addColumn<bool>("sumRow");
        QTest::addColumn<bool>("askAboveLimit");
        // A -1 leaves the answer to the base, which asks for a table with blocks and not for a
        // plain one. The last two rows set the opposite answer for each shape, to show that the
        // App's own answer wins.
        QTest::newRow("plain, the base") << "Plain" << -1 << false << false;
        QTest::newRow("blocks, the base") << "Marks" << -1 << false << true;
        QTest::newRow("plain, asks, sums") << "Plain" << 1 << true << true;
        QTest::newRow("blocks, never asks") << "Marks" << 0 << true << false;
    }
    void exportOptionsOfTheApp()
    {
        QFETCH(QString, appName);
        QFETCH(int, asks);
        QFETCH(bool, sumRow);
        QFETCH(bool, askAboveLimit);
        start(appName);
        app()->asks = asks;
        app()->sumRow = sumRow;
        app()->showTabelle();
        const XlsTableExport::Parameters parameters = app()->exportParameters();
        QCOMPARE(parameters.askAboveLimit, askAboveLimit);
        QCOMPARE(parameters.sumRow, sumRow);
        QCOMPARE(parameters.appName, appName);
        QCOMPARE(parameters.kursName, Kurs);
    }

    void toldOnceShownAndSortedBeforeTheButtons()
    {
        start(QStringLiteral("Plain"));
        app()->showTabelle();
        // The three values belong together: the App is told exactly once, the rows are already
        // sorted by surname, and the button row is still empty at that moment.
        QCOMPARE(app()->shownCalls, 1);
        QCOMPARE(app()->shownRows, (QStringList{"Berger", "Schulz"}));
        QCOMPARE(app()->shownButtons, 0);
        QCOMPARE(app()->shownTableModel()->columnCount(), 10);
        QCOMPARE(app()->shownTableModel()->appName(), QStringLiteral("Plain"));
        auto* value = qobject_cast<MyExtensionDelegate*>(
            view()->itemDelegateForColumn(AbstractTableApp::AktuellColumn));
        QVERIFY(value);
        // A view does not take ownership of a delegate set for a column; being its child is what
        // lets the delegate go together with the view.
        QCOMPARE(value->parent(), view());
    }

    void toolbarStatesReadThroughTheApp()
    {
        start(QStringLiteral("Plain"));
        app()->showTabelle();
        QCOMPARE(app()->selectionMode(), QStringLiteral("Einzeln"));
        QCOMPARE(app()->allNoneMode(), QStringLiteral("Nichts"));
        // Remembered instead of assumed, since the test is only about the press flipping the
        // state.
        const bool narrow = app()->narrowHeaders();
        app()->tableButtonClicked(AppTableToolbar::SingleMultiButton);
        app()->tableButtonClicked(AppTableToolbar::AllNoneButton);
        app()->tableButtonClicked(AppTableToolbar::NarrowButton);
        QCOMPARE(app()->selectionMode(), QStringLiteral("Multi"));
        QCOMPARE(app()->allNoneMode(), QStringLiteral("Alle"));
        QCOMPARE(app()->narrowHeaders(), !narrow);
    }

    void secondClearLeavesTheDeskAlone()
    {
        start(QStringLiteral("Plain"));
        app()->showTabelle();
        app()->clear();
        // Carries out the pending deleteLater() calls now, so that the second clear() meets
        // buttons that are really destroyed.
        AppFixture::runDeferredDeletes();
        QVERIFY(app()->tableButtonRow().isEmpty());
        // The desk buttons are gone: a second clear must not reach them.
        app()->clear();
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Sitzplan"));
    }

    void modelsWithoutBlocksSayNone()
    {
        AppFixture& f = *m_f;
        tafeltest::NameTableModel names(f.model(), Kurs);
        QVERIFY(!names.eventBlocks());
        // The main model is the only store that the hooks of ShapeTableModel use, so the others
        // can be null.
        ShapeTableModel plain(QStringLiteral("Plain"), Kurs,
                              Stores{f.model(), nullptr, nullptr, nullptr, nullptr});
        QVERIFY(!plain.eventBlocks());
        ShapeTableModel marks(QStringLiteral("Marks"), Kurs,
                              Stores{f.model(), nullptr, nullptr, nullptr, nullptr});
        // Column 6 is the first column of the "Anlass" block, so this also checks that the lower
        // bound belongs to the block.
        QVERIFY(marks.eventBlocks() && marks.eventBlocks()->inBlock(6, QStringLiteral("Anlass")));
    }
};

TAFEL_TEST_MAIN(TestAbstractTableApp)
#include "tst_abstracttableapp.moc"
