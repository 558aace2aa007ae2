/*
 * Runs the room building app on a desk with one table and checks its right clicks, its grid button
 * and its clean-up. The suite obtains the app through makeApp, and the tests reach it through
 * raumbau and the scene through fixture. The table is watched by a QPointer because a test may
 * delete it while the app is running.
 */
#include "support/AppBehaviourSuite.h"
#include "support/TestSupport.h"

#include "apps/raumbau/App_Raumbau.h"
#include "desk/ButtonItem.h"
#include "desk/GraphicsPushButton.h"
#include "desk/TischKlasse.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"

#include <QPointer>
#include <QSignalSpy>

using tafeltest::AppFixture;

class TestAppRaumbau : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    // Makes a table if there is none or the last one was destroyed, which sets the QPointer to
    // null; otherwise the existing table is reused. Its fixed position gives the tests a known
    // place to click.
    AbstractApp* makeApp(AppFixture& f, const QString& kurs, const QString& room) override
    {
        if (!m_tisch)
            m_tisch = new TischKlasse(QStringLiteral("1"), room, 85, 2, f.roomModel(), f.model(), nullptr, f.scene());
        m_tisch->setPos(300, 120);
        return new App_Raumbau(QStringLiteral("Raumbau"), kurs, room, {m_tisch.data()}, f.stores(), nullptr);
    }
    App_Raumbau* raumbau() { return static_cast<App_Raumbau*>(app()); }
    // A point of the scene where nothing lies.
    QPointF freeFloor()
    {
        // Scans row by row in steps of 10 and returns the first point without an item. (-1, -1)
        // means that none was found, so callers can test for x >= 0.
        for (int y = 5; y < 600; y += 10)
            for (int x = 5; x < 800; x += 10)
                if (fixture().scene()->items(QPointF(x, y)).isEmpty())
                    return QPointF(x, y);
        return QPointF(-1, -1);
    }

private slots:
    void tablesBecomeEditable()
    {
        QVERIFY(m_tisch->isEditable());
        QVERIFY(!raumbau()->showsPersons());
        QVERIFY(raumbau()->showsRoom());
        QCOMPARE(raumbau()->getDisplayStates(), QStringList{"Raumansicht"});
        QCOMPARE(raumbau()->getDisplayState(), QStringLiteral("Sitzplan"));
    }

    void rightClick_data()
    {
        QTest::addColumn<bool>("onTable");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<int>("tables");
        QTest::newRow("free floor") << false << false << 1;
        QTest::newRow("on a table") << true << false << 0;
        QTest::newRow("clicks blocked") << false << true << 0;
    }
    void rightClick()
    {
        QFETCH(bool, onTable);
        QFETCH(bool, blocked);
        QFETCH(int, tables);
        const QPointF floor = freeFloor();
        QVERIFY(floor.x() >= 0);
        const QPointF pos = onTable ? m_tisch->sceneBoundingRect().center() : floor;
        raumbau()->setClicksBlocked(blocked);
        // The app does not create the table itself but asks for one by signal, so the tables
        // column is the number of signals expected.
        QSignalSpy wanted(raumbau(), &App_Raumbau::newTableAt);
        raumbau()->sceneWasRightClicked(pos);
        QCOMPARE(wanted.count(), tables);
        if (tables) {
            QCOMPARE(wanted.at(0).at(0).toPointF(), pos);
            QCOMPARE(wanted.at(0).at(1).toString(), QString());
        }
    }

    void gridButtonTogglesTheSharedSetting()
    {
        ButtonItem* grid = raumbau()->gridButton();
        QCOMPARE(grid->data(0).toString(), QStringLiteral("RasterButtonRaumbau"));
        QCOMPARE(grid->zValue(), 89.0);
        const bool before = fixture().model()->isGridOn();
        // Two clicks bring the setting back, so the test holds whatever value it starts with.
        fixture().click(grid->sceneBoundingRect().center());
        QCOMPARE(fixture().model()->isGridOn(), !before);
        fixture().click(grid->sceneBoundingRect().center());
        QCOMPARE(fixture().model()->isGridOn(), before);
        QCOMPARE(grid->zValue(), 89.0);
    }

    void gridButtonStandsAtSlotOneOnTheLowerEdge()
    {
        ButtonItem* grid = raumbau()->gridButton();
        // Moved away first, so that viewportResize has to do the placing. The item is raised by
        // its total height less its bottom text: with heights of 80 and 20 and a slot at y = 700
        // it would stand at 640.
        grid->setPos(0, 0);
        raumbau()->viewportResize();
        const QPointF slot = fixture().model()->getPultButtonPos(1, true);
        QCOMPARE(grid->pos(), QPointF(slot.x(), slot.y() - grid->getTotalHeight() + grid->getBottomTextHeight()));
    }

    void tablesReplacedWhileTheAppRuns()
    {
        // The main window replaces the tables when the room changes; the App holds none of them.
        delete m_tisch.data();
        QVERIFY(m_tisch.isNull());
        raumbau()->viewportResize();
        raumbau()->sceneWasRightClicked(freeFloor());
        raumbau()->clear();
        AppFixture::runDeferredDeletes();
    }

    void clearRemovesTheGridButton()
    {
        // gridButton turns null at once, but the item itself may live on until the deferred
        // deletes run, hence the two checks.
        QPointer<ButtonItem> grid = raumbau()->gridButton();
        raumbau()->clear();
        QVERIFY(!raumbau()->gridButton());
        AppFixture::runDeferredDeletes();
        QVERIFY(grid.isNull());
    }

private:
    QPointer<TischKlasse> m_tisch;
};

TAFEL_TEST_MAIN(TestAppRaumbau)
#include "tst_app_raumbau.moc"
