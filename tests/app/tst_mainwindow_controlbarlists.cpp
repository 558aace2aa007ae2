/*
 * Checks that dropping down a list of the control bar shifts neither the view nor the bar. Each
 * data row pairs a window size with a zoom and gets a fresh desk from init(). The test takes a
 * snapshot of scroll values, positions and sizes once, then compares it with a new one after each
 * list has opened and again after it has closed.
 */
#include "support/ExampleDesk.h"

#include "app/SteuerQComboBox.h"
#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsView.h"

#include <QAbstractItemView>
#include <QGraphicsProxyWidget>
#include <QScrollBar>

using namespace tafeltest;

// Opening a list of the control bar leaves the bar and the desk where they stand.
class TestMainWindowControlBarLists : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desk = std::make_unique<ExampleDesk>(); }
    void cleanup() { m_desk.reset(); }

    void openingAListMovesNothing_data();
    void openingAListMovesNothing();

private:
    std::unique_ptr<ExampleDesk> m_desk;
};

void TestMainWindowControlBarLists::openingAListMovesNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("zoom");
    for (const QSize& size : {QSize(1366, 768), QSize(1600, 900)})
        for (const char* zoom : {"auto", "1.50"})
            QTest::addRow("%dx%d at %s", size.width(), size.height(), zoom) << size << QByteArray(zoom);
}

void TestMainWindowControlBarLists::openingAListMovesNothing()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, zoom);
    QVERIFY(m_desk->start(size, zoom));
    QVERIFY(m_desk->show(QStringLiteral("Anwesenheit"), QStringLiteral("7b Mathematik")));
    MainWindow* window = m_desk->window.get();
    QGraphicsView* view = window->deskView();
    SteuerleisteUI* bar = window->controlBar();
    // Reads the live geometry anew on every call, so the list kept in before stays frozen while
    // later calls show any shift. One QCOMPARE covers all seven values.
    const auto where = [&] {
        return QList<QVariant>{view->mapFromScene(0, 0),
                               view->horizontalScrollBar()->value(),
                               view->verticalScrollBar()->value(),
                               view->sceneRect(),
                               view->mapFromScene(window->desk()->scenePos()),
                               bar->graphicsProxyWidget()->scenePos(),
                               view->viewport()->size()};
    };
    const QList<QVariant> before = where();
    for (SteuerQComboBox* combo : bar->findChildren<SteuerQComboBox*>()) {
        // QComboBox opens no popup without items, so an empty list would fail the visibility check
        // below.
        if (combo->count() == 0)
            continue;
        combo->showPopup();
        // Layout requests and the like are posted events. Delivering them before the comparison
        // brings a late shift to light here instead of after the check.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY2(combo->view()->isVisible(), qPrintable(combo->objectName()));
        QCOMPARE(where(), before);
        combo->hidePopup();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(where(), before);
    }
}

TAFEL_TEST_MAIN(TestMainWindowControlBarLists)
#include "tst_mainwindow_controlbarlists.moc"
