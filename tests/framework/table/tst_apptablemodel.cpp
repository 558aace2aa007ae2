/*
 * Checks how a table model built over one course of a store shows its cells, headers and rows, and
 * which Qt signals it sends when the store changes. Before each test init() loads a new store from
 * the same document, so edits in one test don't reach the next. A test builds its table on that
 * store, changes the store or the table, and then calls updateRow() or reload() before it looks at
 * the result.
 */
#include "support/NameTableModel.h"
#include "support/TestSupport.h"

#include "framework/table/AppTabelle.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using tafeltest::NameTableModel;

class TestAppTableModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;

    // Valid only between init() and cleanup(). A table built on this pointer is local to its test,
    // so it is gone before cleanup() destroys the store.
    MyModel* model() { return &m_store->model(); }

    // Collects the display text of one column from top to bottom, so a single comparison covers
    // content, order and number of rows. An empty table gives an empty list.
    static QStringList column(const QAbstractItemModel& table, int c)
    {
        QStringList texts;
        for (int r = 0; r < table.rowCount(); ++r)
            texts.append(table.index(r, c).data().toString());
        return texts;
    }

private slots:
    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(tafeltest::namesDocument());
        QVERIFY(m_store->isLoaded());
    }
    void cleanup() { m_store.reset(); }

    void cellsCarryTheTableRoles()
    {
        NameTableModel table(model(), QStringLiteral("Mathe 7b"));
        // The tester checks the model's consistency now and after each later signal; in QtTest
        // mode a violation fails the running test.
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(table.rowCount(), 4);
        QCOMPARE(table.columnCount(), 2);
        const QModelIndex meier = table.index(2, NameTableModel::NachnameColumn);
        QCOMPARE(meier.data().toString(), QStringLiteral("Dr. Meier"));
        QCOMPARE(meier.data(AppTabelle::PersonIdRole).toString(), QStringLiteral("3"));
        QCOMPARE(meier.data(AppTabelle::ColumnKeyRole).toString(), QStringLiteral("Nachname"));
        // The sort text is the shown text in lower case: "Dr. Meier" gives "dr. meier", title
        // included.
        QCOMPARE(meier.data(AppTabelle::SortRole).toString(), QStringLiteral("dr. meier"));
        QCOMPARE(meier.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignTop));
        QCOMPARE(meier.data(Qt::BackgroundRole).value<QBrush>().color(), model()->color1);
        QCOMPARE(meier.data(Qt::ForegroundRole).value<QBrush>().color(), model()->color2);
        QCOMPARE(table.columnOfKey(QStringLiteral("Vorname")), 1);
        // A key without a column gives -1, and so does an id without a row below.
        QCOMPARE(table.columnOfKey(QStringLiteral("Datum")), -1);
        QCOMPARE(table.rowOfId(QStringLiteral("4")), 3);
        QCOMPARE(table.rowOfId(QStringLiteral("5")), -1);
    }

    void cellsFollowAChangeOfColours()
    {
        NameTableModel table(model(), QStringLiteral("Mathe 7b"));
        model()->color1 = QColor(10, 20, 30);
        model()->color2 = QColor(40, 50, 60);
        // The colours are plain fields and send no signal, so the table is told to read them again
        // before the cells are checked.
        table.reload();
        const QModelIndex cell = table.index(0, NameTableModel::NachnameColumn);
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(10, 20, 30));
        QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(40, 50, 60));
    }

    void labelsSwitch()
    {
        NameTableModel table(model(), QStringLiteral("Mathe 7b"));
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vorname"));
        // Short labels change both headers, "Nachname" to "Name" and "Vorname" to "Vorn.";
        // switching back must restore the long ones.
        table.setShortLabels(true);
        QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vorn."));
        table.setShortLabels(false);
        QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vorname"));
    }

    void storeChangesBecomeModelSignals()
    {
        NameTableModel table(model(), QStringLiteral("Mathe 7b"));
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&table, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);

        // A renamed pupil: one change of one cell.
        QVERIFY(model()->setPersonNames(QStringLiteral("2"), QStringLiteral("Bernd"), QStringLiteral("Adler")));
        // The same call serves a changed, a new and a departed member: it compares the row with
        // the store and sends the signal that fits.
        table.updateRow(QStringLiteral("2"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), table.index(1, 0));
        QCOMPARE(table.index(1, 0).data().toString(), QStringLiteral("Adler"));
        QCOMPARE(table.index(1, 0).data(AppTabelle::SortRole).toString(), QStringLiteral("adler"));
        // Nothing differs from the store this time, so no second dataChanged may follow.
        table.updateRow(QStringLiteral("2"));
        QCOMPARE(changed.count(), 1);

        // A new member: one row more.
        QVERIFY(model()->setMetaKursValue(QStringLiteral("Mathe 7b"), QStringLiteral("ID"), QStringLiteral("5"), true));
        table.updateRow(QStringLiteral("5"));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(table.rowCount(), 5);
        // Rows count from 0, so the fifth member stands in row 4, at the end.
        QCOMPARE(table.rowId(4), QStringLiteral("5"));

        // A member who left: the row goes.
        QVERIFY(model()->deleteMetaKursValue(QStringLiteral("Mathe 7b"), QStringLiteral("ID"), QStringLiteral("1")));
        table.updateRow(QStringLiteral("1"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(table.rowCount(), 4);
        QCOMPARE(table.rowOfId(QStringLiteral("1")), -1);
        // The id is neither in the course nor in the table now, so the call must leave the rows
        // alone.
        table.updateRow(QStringLiteral("1"));
        QCOMPARE(removed.count(), 1);

        // Takes the row out of the table only; member 4 stays in the course.
        table.removeRowOf(QStringLiteral("4"));
        QCOMPARE(removed.count(), 2);

        // The one reset counted here comes from reload(), so none of the steps above fell back on
        // resetting the whole model.
        table.reload();
        QCOMPARE(reset.count(), 1);
        // Four names again: members 2, 3, 4 and 5 are in the store, so the row removed by hand has
        // come back while member 1 stays away.
        QCOMPARE(column(table, 0), (QStringList{QStringLiteral("Adler"), QStringLiteral("Dr. Meier"),
                                                QStringLiteral("Özer"), QStringLiteral("Abel")}));
        QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nachname"));
    }
};

TAFEL_TEST_MAIN(TestAppTableModel)
#include "tst_apptablemodel.moc"
