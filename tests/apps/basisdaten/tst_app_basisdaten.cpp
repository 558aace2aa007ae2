/*
 * Exercises the Basisdaten app on a desk fixture: plus button, shredder, right-clicks, display
 * states, table edits and the xls export. Input goes in as simulated mouse actions, edits through
 * the table's proxy or direct calls on the app; results are read back from signal spies, the
 * model, the view or the exported file. The table tests call showTabelle() before they touch the
 * proxy or the view. Several tests use setClicksBlocked() to check that clicks, drops and edits
 * stay without effect while a notes editor is open, so the spy counts in them are running totals.
 */
#include "support/FamilyAppSuite.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/basisdaten/App_Basisdaten.h"
#include "apps/basisdaten/TableModel_Basisdaten.h"
#include "desk/ButtonItem.h"
#include "desk/HelperButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "model/MyModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

using tafeltest::AppFixture;

namespace {
// Used as a template argument of the suite below. A QString can only be passed there by reference,
// so this has to stay an object at namespace scope and cannot become a local or a temporary.
const QString App = QStringLiteral("Basisdaten");
} // namespace

class TestAppBasisdaten : public tafeltest::FamilyAppSuite<App_Basisdaten, App>
{
    Q_OBJECT

protected:
    App_Basisdaten* basis() { return familyApp(); }
    // Left empty because these tests start without any app settings; what a test needs it writes
    // into the model itself.
    void writeSettings(MyModel*, const QString&) override {}
    // The main window's connection of the scene's right-clicks to the App.
    void connectRightClicks()
    {
        // The unique connection keeps a second call from doubling it, which would report each
        // right-click twice and upset the signal counts.
        connect(fixture().scene(), &ClassroomGraphicsScene::rightClicked, basis(),
                &AbstractApp::sceneWasRightClicked, Qt::UniqueConnection);
    }
    // The proxy's row of the person, -1 when the table has none.
    int rowOf(const QString& id)
    {
        // Column 0 carries the person's id under PersonIdRole. Searching by id keeps the tests
        // independent of the sort order.
        QSortFilterProxyModel* proxy = basis()->tableProxy();
        for (int row = 0; row < proxy->rowCount(); ++row)
            if (proxy->index(row, 0).data(AppTabelle::PersonIdRole).toString() == id)
                return row;
        // A row of -1 gives an invalid index, so a setData() on it returns false instead of
        // changing another person.
        return -1;
    }

private slots:
    void plusButtonAndShredderStandAtTheirDeskSlots()
    {
        ButtonItem* plus = basis()->plusButton();
        HelperButton* shredder = basis()->trashButton();
        QCOMPARE(plus->data(0).toString(), QStringLiteral("PlusButtonBasis"));
        QCOMPARE(shredder->data(0).toString(), QStringLiteral("TrashButton"));
        QVERIFY(plus->isVisible());
        QVERIFY(plus->isClickOnly());
        QCOMPARE(plus->zValue(), 6.0);
        QCOMPARE(shredder->zValue(), 6.0);
        MyModel* m = fixture().model();
        // The slots move with the zoom, so the positions are checked at two factors.
        // viewportResize() has to follow setZoomFactor(), as it is the call that places the
        // buttons anew.
        for (double zoom : {1.0, 1.5}) {
            m->setZoomFactor(zoom);
            basis()->viewportResize();
            const QPointF slot1 = m->getPultButtonPos(1, true);
            const QPointF slot2 = m->getPultButtonPos(2, true);
            QCOMPARE(plus->pos().x(), slot1.x());
            // The lower text hangs below the slot. With a total height of 100, a text height of 20
            // and the slot at y 500, the button is placed at 420 and its upper part ends at 500.
            QCOMPARE(plus->pos().y(), slot1.y() - plus->getTotalHeight() + plus->getBottomTextHeight());
            // The home position has whole coordinates, so the slot's x is cut to an int before the
            // comparison.
            QCOMPARE(shredder->homePos().x(), int(slot2.x()));
            QCOMPARE(shredder->pos().x(), slot2.x());
        }
    }

    void plusButtonAsksForANewPerson()
    {
        QSignalSpy pressed(basis(), &App_Basisdaten::plusButtonPressed);
        // The centre is taken once and used for both clicks, so they differ only in the blocked
        // state.
        const QPointF plus = basis()->plusButton()->sceneBoundingRect().center();
        fixture().click(plus);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().at(0).toString(), QStringLiteral("[neu]"));
        // A notes editor blocks the clicks.
        basis()->setClicksBlocked(true);
        fixture().click(plus);
        // Still 1 from the first click: the blocked one added nothing.
        QCOMPARE(pressed.count(), 1);
    }

    void shredderDroppedOnAPupilAsksToShredThem()
    {
        // The spy keeps signal arguments as QVariants, so the pointer type must be known to the
        // meta type system before the spy is made.
        qRegisterMetaType<ButtonItem*>();
        QSignalSpy shred(basis(), &App_Basisdaten::trashButtonSignal);
        HelperButton* shredder = basis()->trashButton();
        // A plain click only raises the shredder.
        fixture().click(shredder->sceneBoundingRect().center());
        QCOMPARE(shred.count(), 0);
        ButtonItem* ben = fixture().personButton(QStringLiteral("2"));
        // The drop point lies 5 units inside the pupil button's corner, so the shredder is
        // released over the pupil and not beside it.
        dragTo(shredder, ben->scenePos() + QPointF(5, 5));
        QCOMPARE(shred.count(), 1);
        // The signal carries the id and the button, and both must belong to the pupil under the
        // drop.
        QCOMPARE(shred.first().at(0).toString(), QStringLiteral("2"));
        QCOMPARE(shred.first().at(1).value<ButtonItem*>(), ben);
        // After the drop the shredder is back at its home, ready for the next drag.
        QCOMPARE(shredder->pos(), QPointF(shredder->homePos()));
        // While a notes editor is open nobody is shredded.
        basis()->setClicksBlocked(true);
        dragTo(shredder, ben->scenePos() + QPointF(5, 5));
        QCOMPARE(shred.count(), 1);
    }

    void rightClicksAskForAPanel()
    {
        connectRightClicks();
        QSignalSpy context(basis(), &AbstractApp::openContext);
        const QRectF pult = fixture().pult()->sceneBoundingRect();
        // Four places in turn: a corner of the room, the desk, the plus button and pupil 1. Only
        // the pupil brings an id of their own, the others ask for a new person.
        fixture().contextMenu(QPointF(5, 5));
        fixture().contextMenu(pult.center());
        fixture().contextMenu(basis()->plusButton()->sceneBoundingRect().center());
        fixture().contextMenu(fixture().personButton(QStringLiteral("1"))->sceneBoundingRect().center());
        QStringList ids;
        for (const QList<QVariant>& call : context)
            ids << call.at(0).toString();
        QCOMPARE(ids, (QStringList{"[neu]", "[neu]", "[neu]", "1"}));
        // Neither while clicks are blocked nor while the table is shown.
        basis()->setClicksBlocked(true);
        fixture().contextMenu(QPointF(5, 5));
        // Unblocked again first, so that in the next check only the table display can hold the
        // request back.
        basis()->setClicksBlocked(false);
        basis()->showTabelle();
        QCOMPARE(basis()->getDisplayState(), QStringLiteral("Tabelle"));
        // The slot is called directly, so the result does not depend on whether the scene passes
        // on a right-click while the table covers it.
        basis()->sceneWasRightClicked(QPointF(5, 5));
        QCOMPARE(context.count(), 4);
    }

    void displayStates()
    {
        QCOMPARE(basis()->getDisplayStates(), (QStringList{"Sitzplan", "Tabelle"}));
        QCOMPARE(basis()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(basis()->showsPersons());
        QVERIFY(basis()->showsRoom());
        // Going to the table and back must restore the seating plan along with both desk buttons.
        basis()->showTabelle();
        basis()->hideTabelle();
        QCOMPARE(basis()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(basis()->plusButton()->isVisible());
        QVERIFY(basis()->trashButton()->isVisible());
    }

    void courseColumnsStartHidden()
    {
        basis()->showTabelle();
        AppTabelle* view = basis()->tableDisplay()->view();
        const int columns = basis()->tableProxy()->columnCount();
        // The fixture's pupils need two course columns, since Ben attends 10a and 11b.
        QCOMPARE(columns, TableModel_Basisdaten::FirstKursColumn + 2);
        QVERIFY(view->isColumnHidden(TableModel_Basisdaten::NotizenColumn));
        for (int c = TableModel_Basisdaten::FirstKursColumn; c < columns; ++c)
            QVERIFY(view->isColumnHidden(c));
        QVERIFY(!basis()->eventColumnsShown());
        // The same button works as a toggle: the first click shows the course columns, the second
        // hides them.
        basis()->tableButtonClicked(QStringLiteral("tableKurseButton"));
        for (int c = TableModel_Basisdaten::FirstKursColumn; c < columns; ++c)
            QVERIFY(!view->isColumnHidden(c));
        basis()->tableButtonClicked(QStringLiteral("tableKurseButton"));
        QVERIFY(view->isColumnHidden(TableModel_Basisdaten::FirstKursColumn));
        // The notes column has no button and stays hidden.
        QVERIFY(view->isColumnHidden(TableModel_Basisdaten::NotizenColumn));
    }

    void tableEditsReachTheStore_data()
    {
        // Each row gives a table column, the text typed there and the key under which the model
        // must hold it afterwards.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("element");
        QTest::newRow("Klasse") << 2 << "10a"
                                << "Klasse";
        // Header and key differ here: the column headed Straße is stored as Adresse.
        QTest::newRow("Straße is the address") << 9 << "Hauptstr. 1"
                                               << "Adresse";
        QTest::newRow("Eltern-Email") << 12 << "eltern@example.org"
                                      << "EmailEltern";
        QTest::newRow("Vorname by the rename road") << 1 << "Anja"
                                                    << "Vorname";
    }
    void tableEditsReachTheStore()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, element);
        basis()->showTabelle();
        QSortFilterProxyModel* proxy = basis()->tableProxy();
        // The edit takes the way of a cell editor, through the proxy with EditRole, so the mapping
        // to the source row is tested too.
        QVERIFY(proxy->setData(proxy->index(rowOf("1"), column), text, Qt::EditRole));
        QCOMPARE(fixture().model()->getPersonValue("1", element), text);
        // The row is looked up again because a changed name may move the person in a sorted table.
        QCOMPARE(proxy->index(rowOf("1"), column).data().toString(), text);
    }

    void editsWhileClicksAreBlockedGetTheStoredValueBack_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("element");
        // Two name columns and two plain fields, so that both kinds of edit are tried while
        // blocked.
        QTest::newRow("Nachname") << 0 << "Nachname";
        QTest::newRow("Vorname") << 1 << "Vorname";
        QTest::newRow("Telefon") << 6 << "Telefon";
        QTest::newRow("Stadt") << 11 << "Stadt";
    }
    void editsWhileClicksAreBlockedGetTheStoredValueBack()
    {
        QFETCH(int, column);
        QFETCH(QString, element);
        MyModel* m = fixture().model();
        // Both fields get a value beforehand. If they were empty, a cell that the refused edit had
        // merely blanked would pass for a restored one.
        m->setPersonValue("1", "Telefon", "0123");
        m->setPersonValue("1", "Stadt", "Bonn");
        const QString before = m->getPersonValue("1", element);
        basis()->showTabelle();
        QSortFilterProxyModel* proxy = basis()->tableProxy();
        // Taken apart from the stored value, because a cell can show more than the model holds,
        // such as a title before the surname.
        const QString shown = proxy->index(rowOf("1"), column).data().toString();
        basis()->setClicksBlocked(true);
        // The return value is left unchecked; what counts is that the model and the cell are as
        // before.
        proxy->setData(proxy->index(rowOf("1"), column), QStringLiteral("Zzz"), Qt::EditRole);
        QCOMPARE(m->getPersonValue("1", element), before);
        QCOMPARE(proxy->index(rowOf("1"), column).data().toString(), shown);
        // Unblocked, the next edit is stored as usual.
        basis()->setClicksBlocked(false);
        proxy->setData(proxy->index(rowOf("1"), column), QStringLiteral("Zzz"), Qt::EditRole);
        QCOMPARE(m->getPersonValue("1", element), QStringLiteral("Zzz"));
    }

    void aTitledSurnameKeptWhenABlockedEditIsUndone()
    {
        MyModel* m = fixture().model();
        // With a title the cell shows "Dr. Berger" while the model keeps "Berger". Undoing the
        // edit must bring back the shown form and must not write the title into the surname.
        m->setPersonValue("1", "Namenstitel", "Dr.");
        basis()->showTabelle();
        QSortFilterProxyModel* proxy = basis()->tableProxy();
        basis()->setClicksBlocked(true);
        proxy->setData(proxy->index(rowOf("1"), 0), QStringLiteral("Zzz"), Qt::EditRole);
        QCOMPARE(proxy->index(rowOf("1"), 0).data().toString(), QStringLiteral("Dr. Berger"));
        QCOMPARE(m->getPersonValue("1", "Nachname"), QStringLiteral("Berger"));
    }

    void exportReadBack()
    {
        // The file is read back by a Python module, so without it the test is skipped and not
        // failed.
        if (tafeltest::XlsReader::python().isEmpty())
            QSKIP("python3-xlrd is missing");
        MyModel* m = fixture().model();
        // Dates are stored as year, month, day. The export below must give this one as 05.03.12,
        // the form shown in the table.
        m->setPersonValue("1", "Geburtstag", "20120305");
        m->setPersonValue("2", "Adresse", "Am Markt 2");
        basis()->showTabelle();
        // The course columns go into the file only while they are shown.
        basis()->tableButtonClicked(QStringLiteral("tableKurseButton"));
        QVERIFY(basis()->eventColumnsShown());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("basisdaten.xls"));
        // Both recorders must exist before the button is clicked, as they answer the dialogs that
        // would otherwise wait for a user.
        tafeltest::FileDialogRecorder chooser({path});
        tafeltest::MessageBoxRecorder boxes({0x400, 0x400});
        basis()->tableButtonClicked(QStringLiteral("xlsButton"));
        QCOMPARE(chooser.count(), 1);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const QJsonArray rows = sheets.at(0).toObject().value("cells").toArray();
        // The second entry of a cell's array is its value. Going through QVariant turns numbers
        // into text as well, and a missing cell reads as an empty string.
        auto cell = [&rows](int r, int c) {
            return rows.at(r).toArray().at(c).toArray().at(1).toVariant().toString();
        };
        // The notes column stays out: 13 fields and the two course columns.
        QCOMPARE(sheets.at(0).toObject().value("cols").toInt(), 15);
        QStringList header;
        for (int c = 0; c < 15; ++c)
            header << cell(0, c);
        // The first row holds the column keys.
        QCOMPARE(header.mid(0, 4), (QStringList{"Nachname", "Vorname", "Klasse", "Geburtstag"}));
        QCOMPARE(header.at(9), QStringLiteral("Straße"));
        // Without the notes column the courses move one to the left: table columns 14 and 15 are
        // file columns 13 and 14.
        QCOMPARE(header.mid(13), (QStringList{"Kurs1", "Kurs2"}));
        int anna = -1;
        int ben = -1;
        for (int r = 1; r < rows.size(); ++r) {
            if (cell(r, 1) == QLatin1String("Anna"))
                anna = r;
            if (cell(r, 1) == QLatin1String("Ben"))
                ben = r;
        }
        // Row 0 is the header and -1 means not found, so this proves that both pupils are there,
        // Anna above Ben.
        QVERIFY(anna > 0 && ben > anna);
        QCOMPARE(cell(anna, 0), QStringLiteral("Berger"));
        QCOMPARE(cell(anna, 3), QStringLiteral("05.03.12"));
        QCOMPARE(cell(ben, 9), QStringLiteral("Am Markt 2"));
        QCOMPARE(cell(ben, 13), QStringLiteral("10a"));
        QCOMPARE(cell(ben, 14), QStringLiteral("11b"));
        // Anna has one course only, so her second course cell stays empty.
        QCOMPARE(cell(anna, 14), QString());
    }
};

TAFEL_TEST_MAIN(TestAppBasisdaten)
#include "tst_app_basisdaten.moc"
