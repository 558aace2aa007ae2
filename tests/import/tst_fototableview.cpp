/*
 * Sends mouse events to a FotoTableView and checks which signal comes out, which row gets selected
 * and which cell cellAt finds for the event. init builds and shows a fresh view for every test,
 * over one model of empty cells that the tests share and do not change. The last test puts a
 * FlickCharm in between, so the tap reaches the view later than the click.
 */
#include "support/TestSupport.h"

#include "import/FotoTableView.h"
#include "widgets/FlickCharm.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>

class TestFotoTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // The view has to go before m_model, which is declared after it and would thus be destroyed
    // first.
    void cleanup() { m_view.reset(); }

    void releaseBecomesItsOwnSignal_data();
    void releaseBecomesItsOwnSignal();
    void pressTogglesARowInMultiSelection();
    void cellBelowTheLastRowIsNone();
    void resentTapPicksTheTappedRow();

private:
    QScopedPointer<FotoTableView> m_view;
    QStandardItemModel m_model{5, 3};
};

void TestFotoTableView::init()
{
    m_view.reset(new FotoTableView);
    m_view->setModel(&m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::MultiSelection);
    // Tall enough to leave bare viewport under the five rows, which cellBelowTheLastRowIsNone
    // clicks into.
    m_view->resize(400, 600);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
}

void TestFotoTableView::releaseBecomesItsOwnSignal_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("left") << int(Qt::LeftButton) << 1 << 0;
    QTest::newRow("right") << int(Qt::RightButton) << 0 << 1;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << 0;
}

void TestFotoTableView::releaseBecomesItsOwnSignal()
{
    QFETCH(int, button);
    QFETCH(int, left);
    QFETCH(int, right);
    QSignalSpy leftSpy(m_view.data(), &FotoTableView::leftButtonClicked);
    QSignalSpy rightSpy(m_view.data(), &FotoTableView::rightButtonClicked);
    // The clicked signal of the base class must stay silent even for the left button, so a click
    // is not reported twice.
    QSignalSpy clicked(m_view.data(), &QAbstractItemView::clicked);
    const QPoint at = m_view->visualRect(m_model.index(1, 1)).center();
    QTest::mouseClick(m_view->viewport(), Qt::MouseButton(button), Qt::NoModifier, at);
    QCOMPARE(leftSpy.count(), left);
    QCOMPARE(rightSpy.count(), right);
    QCOMPARE(clicked.count(), 0);
}

void TestFotoTableView::pressTogglesARowInMultiSelection()
{
    const QPoint at = m_view->visualRect(m_model.index(2, 0)).center();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(m_view->selectionModel()->isRowSelected(2, QModelIndex()));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!m_view->selectionModel()->isRowSelected(2, QModelIndex()));
}

void TestFotoTableView::cellBelowTheLastRowIsNone()
{
    // Starts out valid, so the check at the end also fails if leftButtonClicked is not emitted at
    // all.
    QModelIndex found = m_model.index(0, 0);
    connect(m_view.data(), &FotoTableView::leftButtonClicked, this,
            [&](QMouseEvent* e) { found = m_view->cellAt(e); });
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, m_view->viewport()->height() - 3));
    QVERIFY(!found.isValid());
}

void TestFotoTableView::resentTapPicksTheTappedRow()
{
    FlickCharm charm;
    charm.activateOn(m_view.data());
    QModelIndex found;
    QPoint screen;
    connect(m_view.data(), &FotoTableView::leftButtonClicked, this, [&](QMouseEvent* e) {
        // Cell and position are read inside the handler, because the event can be relied on only
        // while the signal is being delivered.
        found = m_view->cellAt(e);
        screen = e->globalPos();
    });
    const QPoint at = m_view->visualRect(m_model.index(3, 2)).center();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!found.isValid()); // the charm holds the tap back until the release is handled
    // Runs the queued, re-sent press and release; before this the handler has not seen the tap.
    QCoreApplication::processEvents();
    QCOMPARE(found, m_model.index(3, 2));
    // What the screen position would have found: the re-sent tap carries the cursor's.
    QVERIFY(screen != m_view->viewport()->mapToGlobal(at));
    QVERIFY(m_view->selectionModel()->isRowSelected(3, QModelIndex()));
}

TAFEL_TEST_MAIN(TestFotoTableView)
#include "tst_fototableview.moc"
