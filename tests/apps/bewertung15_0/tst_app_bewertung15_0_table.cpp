/*
 * Shows the grading table for a small fixed set of marks and checks its columns, toolbar, edits
 * and Excel export. For each test init stores three marks and starts the App; show then sets a
 * preference and a setting and opens the table, in that order, because the table takes its
 * starting mode from them. The expected column numbers all follow from those three marks, so
 * another mark in init can shift every block. Hidden columns are asked for twice, from the App for
 * the export and from the view, and the two answers have to agree.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/HelperButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QGraphicsProxyWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QWidget>

using tafeltest::AppFixture;

namespace {
const QString AppName = QStringLiteral("Mitarbeit");
const QString Kurs = QStringLiteral("10a");
const QString Anna = QStringLiteral("1");
const QString Ben = QStringLiteral("2");
const QString Events = QStringLiteral("tableEreignisseButton");

// The columns of the fixture's table: two dates (Daten 11-16), the occasions "Test" and the
// unnamed 16.03. (Anlass 17-22) and two marks at the most (Reihe 23-30).
QList<int> range(int from, int to)
{
    QList<int> columns;
    for (int c = from; c <= to; ++c)
        columns << c;
    return columns;
}
// Two dates with three columns each make 11 to 16, two occasions with three each 17 to 22, and two
// marks with four each 23 to 30.
const QList<int> DatenBlock = range(11, 16);
const QList<int> AnlassBlock = range(17, 22);
const QList<int> ReiheBlock = range(23, 30);
} // namespace

// The grading table on the desk: display modes, toolbar, edits and the Excel export.
class TestAppBewertung15_0Table : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_f;

    // The unchecked cast relies on the factory in init, which builds only this type.
    App_Bewertung15_0* app() { return static_cast<App_Bewertung15_0*>(m_f->app()); }
    MyModel* model() { return m_f->model(); }
    // Stores a mark straight in the model, creating the person's entry for the App first if it is
    // missing. gezeigt ends up in the signature column, where "ja" is exported as "j" and "nein"
    // as "n".
    void mark(const QString& id, const QString& datum, const QString& wert, const QString& anlass,
              const QString& gezeigt = QStringLiteral("nein"))
    {
        if (!model()->hasPersonApp(id, AppName, Kurs))
            QVERIFY(model()->addAppToPerson(id, AppName, QStringLiteral("Bewertung15_0"), Kurs));
        model()->createVorfall(id, AppName, Kurs,
                               {{"Datum", datum},
                                {"Uhrzeit", "080000"},
                                {"Kurs", Kurs},
                                {"Wert", wert},
                                {"Anlass", anlass},
                                {"Gezeigt", gezeigt}});
    }
    // The table shown with the event preference and the setting "Anzeigemodus".
    void show(const QString& ereignisse, const QString& anzeigemodus = QStringLiteral("beide Berechnungen"))
    {
        // Preference and setting have to be in place before showTabelle; changing them once the
        // table is open is not what these tests cover.
        m_f->prefs()->setValue(QStringLiteral("TabelleEreignisseZeigen"), ereignisse);
        model()->setMetaAppValue(AppName, Kurs, QStringLiteral("Anzeigemodus"), anzeigemodus);
        app()->showAppButtons(false);
        app()->showTabelle();
        QVERIFY(app()->tableModel());
    }
    void clickToolbar(const QString& name)
    {
        // Goes through the scene like a user's click, so blocking and the button's own handling
        // take part. The button must exist, which means the table has to be shown.
        m_f->click(app()->tableButton(name)->sceneBoundingRect().center());
    }
    // Asks the App column by column, by model index, which columns the export leaves out.
    QList<int> hiddenForExport()
    {
        QList<int> hidden;
        for (int c = 0; c < app()->tableModel()->columnCount(); ++c) {
            if (app()->isColumnHidden(c))
                hidden << c;
        }
        return hidden;
    }
    QList<int> hiddenInView() { return tafeltest::hiddenColumns(app()->tableDisplay()->view()); }
    ToolbarButtonFace eventsFace() { return app()->tableDisplay()->toolbar()->face(Events); }

private slots:
    // Builds everything anew for each test, so renamed persons or changed settings don't carry
    // over.
    void init()
    {
        m_f = std::make_unique<AppFixture>(
            [](AppFixture& f, const QString& kurs, const QString& room) -> AbstractApp* {
                return new App_Bewertung15_0(AppName, kurs, room, f.stores(), f.window());
            });
        // The marks go in before start, so the App finds them from the beginning. Anna has two and
        // Ben has one, which is why Reihe needs two groups of columns.
        mark(Anna, "20260310", "2", "Test", "ja");
        mark(Anna, "20260316", "1-", "");
        mark(Ben, "20260310", "4", "Test");
        QVERIFY(m_f->start(Kurs, QStringLiteral("3")));
    }
    void cleanup()
    {
        // The App goes first; the deletions it leaves pending are then run, so that none of them
        // falls into the next test.
        m_f.reset();
        AppFixture::runDeferredDeletes();
    }

    void columnsHiddenPerMode_data()
    {
        QTest::addColumn<QString>("anzeigemodus");
        QTest::addColumn<QString>("ereignisse");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QList<int>>("hidden");
        // This setting hides 3 and 4, the first pair of points and grade, and keeps 5 and 6;
        // "Prozent-Durchschnitt" does the reverse. Column 10, the notes, is hidden in every row
        // because the preference for notes is "nein".
        QTest::newRow("Noten-Durchschnitt, Anlass")
            << "Noten-Durchschnitt"
            << "Anlass"
            << "Anlass"
            << "tableereignisseanlass.png" << (QList<int>{3, 4, 10} + DatenBlock + ReiheBlock);
        // The preference says "Datum" while the mode it leads to is called "Daten".
        QTest::newRow("Prozent-Durchschnitt, Datum")
            << "Prozent-Durchschnitt"
            << "Datum"
            << "Daten"
            << "tableereignissedatum.png" << (QList<int>{5, 6, 10} + AnlassBlock + ReiheBlock);
        QTest::newRow("beide Berechnungen, Reihe")
            << "beide Berechnungen"
            << "Reihe"
            << "Reihe"
            << "tableereignissereihe.png" << (QList<int>{10} + DatenBlock + AnlassBlock);
        // No block shown: no event column goes into the export either.
        QTest::newRow("empty setting, nein")
            << ""
            << "nein"
            << ""
            << "tableereignisse.png" << (QList<int>{10} + DatenBlock + AnlassBlock + ReiheBlock);
        // An empty preference falls back to Anlass. Only "nein" starts the table without a block.
        QTest::newRow("empty preference")
            << "Noten-Durchschnitt"
            << ""
            << "Anlass"
            << "tableereignisseanlass.png" << (QList<int>{3, 4, 10} + DatenBlock + ReiheBlock);
        // "Daten" is the name of a mode but not a valid preference, so Anlass is used. The unknown
        // setting hides neither pair, as the empty one does.
        QTest::newRow("unknown values")
            << "Prozent"
            << "Daten"
            << "Anlass"
            << "tableereignisseanlass.png" << (QList<int>{10} + DatenBlock + ReiheBlock);
    }
    void columnsHiddenPerMode()
    {
        QFETCH(QString, anzeigemodus);
        QFETCH(QString, ereignisse);
        QFETCH(QString, mode);
        QFETCH(QString, picture);
        QFETCH(QList<int>, hidden);
        show(ereignisse, anzeigemodus);
        TableModel_Bewertung15_0* table = app()->tableModel();
        // The blocks lie next to each other, so each begin is also the end of the block before.
        // The last end is exclusive: 31 for a last column of 30.
        QCOMPARE((QList<int>{table->getEventColumnsBegin(), table->getAnlassColumnsBegin(),
                             table->getReiheColumnsBegin(), table->getReiheColumnsEnd()}),
                 (QList<int>{11, 17, 23, 31}));
        QCOMPARE(app()->ereignisseMode(), mode);
        QCOMPARE(eventsFace().photo, picture);
        // The crossed-out overlay appears only when no block is shown, together with the neutral
        // picture.
        QCOMPARE(eventsFace().overlay, mode.isEmpty() ? AppTableToolbar::CrossedOut : QString());
        QCOMPARE(hiddenForExport(), hidden);
        // The export leaves out what the view hides.
        QCOMPARE(hiddenInView(), hidden);
    }

    void eventsButtonCyclesThroughTheBlocks()
    {
        show(QStringLiteral("Anlass"));
        QStringList modes;
        // Four clicks go once round the cycle of three blocks and "off", so the last one arrives
        // back at Anlass.
        for (int i = 0; i < 4; ++i) {
            clickToolbar(Events);
            modes << app()->ereignisseMode();
            QCOMPARE(hiddenInView(), hiddenForExport());
        }
        QCOMPARE(modes, (QStringList{"Daten", "Reihe", "", "Anlass"}));
        QCOMPARE(eventsFace().overlay, QString());
        QCOMPARE(app()->tableButton(Events)->objectName(), Events);
        // The preference is the start of every showing; the button never writes it.
        QCOMPARE(m_f->prefs()->getValue(QStringLiteral("TabelleEreignisseZeigen")), QStringLiteral("Anlass"));
    }

    void tableAndToolbar()
    {
        show(QStringLiteral("Datum"));
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Tabelle"));
        QCOMPARE(m_f->prefs()->getValue(QStringLiteral("TabelleNotizenZeigen")), QStringLiteral("nein"));
        QCOMPARE(app()->tableDisplay()->proxyWidget()->data(0).toString(),
                 QStringLiteral("tabelleBewertung15_0"));
        QStringList names;
        for (ButtonItem* b : app()->tableButtonRow())
            names << b->objectName();
        QCOMPARE(names, (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton", Events,
                                     "tableNarrowButton", "HelperButton"}));
        // A button's place follows from its index in the row: the helper is the sixth name, hence
        // position 5, and tableSingleMultiButton is the second, hence position 1.
        QCOMPARE(app()->helperButton()->homePos(), app()->getTableButtonPos(5));
        QCOMPARE(app()->tableButton("tableSingleMultiButton")->pos(), app()->getTableButtonPos(1));
        QSortFilterProxyModel* proxy = app()->tableProxy();
        QCOMPARE(proxy->sortRole(), int(AppTabelle::SortRole));
        // The rows are read through the proxy, so they come sorted by surname and not in the order
        // of the model.
        QCOMPARE(proxy->index(0, 0).data().toString(), QStringLiteral("Berger"));
        QCOMPARE(proxy->index(1, 0).data().toString(), QStringLiteral("Schulz"));

        // Multiple selection: all/none clears and offers all; single selection takes that back.
        clickToolbar("tableSingleMultiButton");
        QCOMPARE(app()->tableDisplay()->view()->selectionMode(), QAbstractItemView::MultiSelection);
        clickToolbar("tableAllNoneButton");
        QCOMPARE(app()->tableDisplay()->toolbar()->face("tableAllNoneButton").topText,
                 QStringLiteral("Alles ausw."));
        clickToolbar("tableSingleMultiButton");
        QCOMPARE(app()->tableDisplay()->toolbar()->face("tableAllNoneButton").topText,
                 QStringLiteral("Nichts ausw."));

        // Read before the click, because the click switches the labels. With short labels before,
        // the long header is expected afterwards, and the other way round.
        const bool shortLabels = app()->tableDisplay()->toolbar()->shortLabels();
        clickToolbar("tableNarrowButton");
        QCOMPARE(app()->tableModel()->headerData(9, Qt::Horizontal).toString(),
                 shortLabels ? QStringLiteral("Davon o.Unterschrift") : QStringLiteral("o.Us"));

        // Blocked clicks leave the toolbar alone.
        app()->setClicksBlocked(true);
        // Calls the handler directly, past the scene, to show that the block holds there as well.
        app()->tableButtonClicked(Events);
        QCOMPARE(app()->ereignisseMode(), QStringLiteral("Daten"));
        app()->setClicksBlocked(false);

        app()->hideTabelle();
        // The toolbar's buttons are deleted later, so the pending deletions are run before the
        // checks that none are left.
        AppFixture::runDeferredDeletes();
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(app()->tableButtonRow().isEmpty());
        QVERIFY(!app()->tableButton("xlsButton"));
        QVERIFY(m_f->personButton(Anna)->isVisible());
    }

    void delegatesAndLines()
    {
        show(QStringLiteral("Reihe"));
        AppTabelle* view = app()->tableDisplay()->view();
        QStringList seen;
        // Starts at 2 because 0 and 1 hold the names, which can be edited. All further columns are
        // visited, including the blocks hidden in the Reihe mode, as they get their delegates too.
        for (int c = 2; c < app()->tableModel()->columnCount(); ++c) {
            if (c == 10) {
                auto* notes = qobject_cast<MyTextFileDelegate*>(view->itemDelegateForColumn(c));
                QVERIFY(notes);
                // The file name is built from the person's id, the App's name and a fixed ending;
                // proxy row 0 is Anna Berger with id 1.
                QCOMPARE(notes->noteFileName(app()->tableProxy()->index(0, c)), "1_Mitarbeit_Notizen.htm");
                continue;
            }
            auto* delegate = qobject_cast<MyExtensionDelegate*>(view->itemDelegateForColumn(c));
            QVERIFY2(delegate, qPrintable(QString::number(c)));
            QVERIFY(!delegate->isEditable());
            // Each entry reads as column, line width, suffix: "2:3%" is column 2 with a line of
            // width 3 and the suffix "%".
            seen << QStringLiteral("%1:%2%3").arg(c).arg(delegate->lineWidth()).arg(delegate->suffix());
        }
        // Columns 2 to 9 fill the first eight entries. Column 10 adds none, so entry 8 is already
        // column 11.
        QCOMPARE(seen.mid(0, 8),
                 (QStringList{"2:3%", "3:2 Pkt", "4:0", "5:2 Pkt", "6:0", "7:3 x", "8:0 x", "9:0 x"}));
        // Blocks start with 3, further groups with 2: Daten and Anlass in threes, Reihe in fours.
        QCOMPARE(seen.mid(8), (QStringList{"11:3", "12:0", "13:0", "14:2", "15:0", "16:0", "17:3",
                                           "18:0", "19:0", "20:2", "21:0", "22:0", "23:3", "24:0",
                                           "25:0", "26:0", "27:2", "28:0", "29:0", "30:0"}));
    }

    // Edits go in through the proxy, as from the view. The model refuses a full name that another
    // person has, so a shared surname alone is no obstacle.
    void renameInTheTable()
    {
        show(QStringLiteral("Anlass"));
        tafeltest::MessageBoxRecorder boxes({0x400});
        QSortFilterProxyModel* proxy = app()->tableProxy();
        // Berger becomes Schulz: stored.
        proxy->setData(proxy->index(0, 0), QStringLiteral("Schulz"), Qt::EditRole);
        QCOMPARE(model()->getName(Anna), QStringLiteral("Anna Schulz"));
        QCOMPARE(boxes.count(), 0);
        // Ben Schulz exists: refused, the cell shows the stored first name again.
        int row = proxy->index(0, 1).data().toString() == QLatin1String("Anna") ? 0 : 1;
        proxy->setData(proxy->index(row, 1), QStringLiteral("Ben"), Qt::EditRole);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Name vergeben"));
        QCOMPARE(model()->getName(Anna), QStringLiteral("Anna Schulz"));
        // This time the row is found by the person's id, since the first name is the very thing
        // being checked.
        row = proxy->index(0, 1).data(AppTabelle::PersonIdRole).toString() == Anna ? 0 : 1;
        QCOMPARE(proxy->index(row, 1).data().toString(), QStringLiteral("Anna"));
        // Other cells stay in the table only.
        proxy->setData(proxy->index(row, 2), QStringLiteral("99"), Qt::EditRole);
        // The count is still 1: an edit outside the name columns brings up no message.
        QCOMPARE(boxes.count(), 1);
    }

    void exportPerMode_data()
    {
        QTest::addColumn<QString>("ereignisse");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("eventHeaders");
        QTest::addColumn<QStringList>("bergerEvents");
        // The second mark has no occasion, so its date "16.03." heads the group instead of a name.
        QTest::newRow("Anlass") << "Anlass" << 0 << QStringList{"Test",   "Datum", "Unterschrift",
                                                                "16.03.", "Datum", "Unterschrift"}
                                << QStringList{"2", "10.03.", "j", "1-", "16.03.", "n"};
        // Here the headers carry the year and the occasion has a column of its own, which stays
        // empty for the second mark.
        QTest::newRow("Daten") << "Datum" << 0 << QStringList{"10.03.26", "Anlass", "Unterschrift",
                                                              "16.03.26", "Anlass", "Unterschrift"}
                               << QStringList{"2", "Test", "j", "1-", "", "n"};
        QTest::newRow("Reihe") << "Reihe" << 0 << QStringList{"Note", "Datum", "Anlass", "Unterschrift",
                                                              "Note", "Datum", "Anlass", "Unterschrift"}
                               << QStringList{"2", "10.03.", "Test", "j", "1-", "16.03.", "", "n"};
        QTest::newRow("nein") << "nein" << 0 << QStringList() << QStringList();
        // Switched off by the button after opening with a block.
        QTest::newRow("Reihe, then off") << "Reihe" << 1 << QStringList() << QStringList();
    }
    void exportPerMode()
    {
        // Reading the file back needs Python with xlrd. Where that is missing the test is skipped
        // rather than failed.
        if (tafeltest::XlsReader::python().isEmpty())
            QSKIP("python3-xlrd is missing");
        QFETCH(QString, ereignisse);
        QFETCH(int, clicks);
        QFETCH(QStringList, eventHeaders);
        QFETCH(QStringList, bergerEvents);
        show(ereignisse, QStringLiteral("Noten-Durchschnitt"));
        // One click from Reihe leads to "off", so the export must follow the current mode and not
        // the preference it was opened with.
        for (int i = 0; i < clicks; ++i)
            clickToolbar(Events);
        // The folder is removed together with dir at the end of the test, so it has to live until
        // the file has been read.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("noten.xls"));
        // Answers the file dialog with the path, so the export runs without a user.
        tafeltest::FileDialogRecorder chooser({path});
        tafeltest::MessageBoxRecorder boxes({0x400, 0x400});
        clickToolbar("xlsButton");
        QCOMPARE(chooser.count(), 1);
        for (int i = 0; i < boxes.count(); ++i)
            QVERIFY(boxes.at(i).title != QLatin1String("Zuviele Spalten"));

        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(!sheets.isEmpty(), qPrintable(error));
        const QJsonObject sheet = sheets.at(0).toObject();
        const QJsonArray rows = sheet.value("cells").toArray();
        // Gives a row of the sheet as texts. Each cell is an array whose element 1 holds the
        // value, and numbers are turned into text as well.
        auto row = [&](int r) {
            QStringList texts;
            for (const QJsonValue& cell : rows.at(r).toArray())
                texts << cell.toArray().at(1).toVariant().toString();
            return texts;
        };
        // Without columns 3 and 4 ("Noten-Durchschnitt") and the notes.
        const QStringList fixed{
            "Nachname",           "Vorname",           "Durchschnitts-%", "Durchschnitts-Punkte",
            "Durchschnitts-Note", "Anzahl Ereignisse", "Davon gewertet",  "Davon ohne Unterschrift"};
        // Eight fixed columns plus the block: 14 with Anlass or Daten, 16 with Reihe and 8 with
        // none.
        QCOMPARE(sheet.value("cols").toInt(), fixed.size() + eventHeaders.size());
        QCOMPARE(row(0), fixed + eventHeaders);
        // Berger: 2 (11 points) and 1- (13 points): 12 points, "2+".
        const QStringList berger = row(2);
        QCOMPARE(berger.mid(0, 2), (QStringList{"Berger", "Anna"}));
        // Compared as a number, so it doesn't matter whether the cell reads "12" or "12.0".
        QCOMPARE(berger.at(3).toDouble(), 12.0);
        QCOMPARE(berger.at(4), QStringLiteral("2+"));
        // The events begin right after the eight fixed columns, at index 8; with no block the
        // remainder is empty.
        QCOMPARE(berger.mid(fixed.size()), bergerEvents);
        QCOMPARE(row(3).at(0), QStringLiteral("Schulz"));
    }
};

TAFEL_TEST_MAIN(TestAppBewertung15_0Table)
#include "tst_app_bewertung15_0_table.moc"
