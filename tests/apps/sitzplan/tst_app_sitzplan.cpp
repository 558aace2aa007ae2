/*
 * Checks how a pupil's button dropped on the desk becomes a stored seat in the seating plan App of
 * course 10a in room 3. The App is built with one seat, and the tests move a button, hand the drop
 * to buttonWasMoved and compare two results: where the button stands and which PosX and PosY the
 * model then holds for that room. Several tests play the drop through dropAlone, while the one
 * that really drags has to connect the button's signal first. Grid, zoom and click block all
 * change the outcome of a drop, so they must be set before it.
 */
#include "support/AppBehaviourSuite.h"
#include "support/TestSupport.h"

#include "apps/sitzplan/App_Sitzplan.h"
#include "desk/ButtonItem.h"
#include "model/MyModel.h"

#include <QPointer>
#include <QSignalSpy>

using tafeltest::AppFixture;

namespace {
const QString Kurs = QStringLiteral("10a");
const QString Raum = QStringLiteral("3");
// The one seat the App is given. A button is laid on it by its reference point, not by its top
// left corner, hence the tests subtract reference() to get the position.
const QPointF Seat(400, 300);
} // namespace

class TestAppSitzplan : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    AbstractApp* makeApp(AppFixture& f, const QString& kurs, const QString& room) override
    {
        // Positions are stored with the zoom divided out, so at factor 1.0 the scene position and
        // the stored seat are the same numbers.
        f.model()->setZoomFactor(1.0);
        return new App_Sitzplan(QStringLiteral("Sitzplan"), {Seat}, kurs, room, f.stores(), nullptr);
    }
    // The cast is not checked at run time: app() has to be the object that makeApp built.
    App_Sitzplan* sitzplan() { return static_cast<App_Sitzplan*>(app()); }
    ButtonItem* button(const QString& id) { return fixture().personButton(id); }
    // The point inside a button that comes to lie on the seat: the middle across, and downwards
    // the middle of the bounding box plus a fifth of the bottom text's height. With size 80, a box
    // 100 high and a text 20 high it is (40, 54), and the button on the seat stands at (360, 246).
    QPointF reference(ButtonItem* b)
    {
        return QPointF(b->getSize() / 2, b->boundingRect().height() / 2 + 0.2 * b->getBottomTextHeight());
    }
    // Reads a seat back as numbers. A seat that was never stored also comes out as (0, 0), because
    // an empty text converts to 0; storedX tells the two apart.
    QPointF stored(const QString& id)
    {
        MyModel* m = fixture().model();
        return QPointF(m->getPersonKursValue(id, Kurs, "PosX", "Raum", Raum).toDouble(),
                       m->getPersonKursValue(id, Kurs, "PosY", "Raum", Raum).toDouble());
    }
    QString storedX(const QString& id)
    {
        return fixture().model()->getPersonKursValue(id, Kurs, "PosX", "Raum", Raum);
    }
    // Plays the drop of a single button by calling the App directly, so no signal has to be
    // connected. The selection is emptied first, because a drop with several buttons selected does
    // not snap.
    void dropAlone(ButtonItem* b, const QPointF& pos, bool shift)
    {
        fixture().scene()->clearSelection();
        b->setPos(pos);
        b->setSelected(true);
        sitzplan()->buttonWasMoved(b, shift);
    }

private slots:
    void displayStates()
    {
        QVERIFY(sitzplan()->showsPersons());
        QVERIFY(sitzplan()->showsRoom());
        QCOMPARE(sitzplan()->getDisplayStates(), QStringList{"Sitzplan"});
        QCOMPARE(sitzplan()->rasterButton()->data(0).toString(), QStringLiteral("RasterButtonSitzplan"));
    }

    // Shift reverses the grid setting for one drop, so a button snaps when exactly one of the two
    // is on. The reach of 60 excludes its end: 59 snaps, 60 does not. It counts to the left as
    // well, as -45 shows.
    void drop_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("dx");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("grid on, near") << true << false << 30.0 << true;
        QTest::newRow("grid on, Shift") << true << true << 30.0 << false;
        QTest::newRow("grid off, Shift") << false << true << 30.0 << true;
        QTest::newRow("grid off") << false << false << 30.0 << false;
        QTest::newRow("just within reach") << true << false << 59.0 << true;
        QTest::newRow("exactly the reach") << true << false << 60.0 << false;
        QTest::newRow("left of the seat") << true << false << -45.0 << true;
    }
    void drop()
    {
        QFETCH(bool, grid);
        QFETCH(bool, shift);
        QFETCH(double, dx);
        QFETCH(bool, snaps);
        fixture().model()->setGridOn(grid);
        ButtonItem* anna = button("1");
        const QPointF onSeat = Seat - reference(anna);
        // The offset is added to the position on the seat, so dx is the distance to be bridged.
        // With dx 30 and no snapping the button stays 30 to the right, and that place is stored.
        const QPointF dropped = onSeat + QPointF(dx, 0);
        dropAlone(anna, dropped, shift);
        const QPointF expected = snaps ? onSeat : dropped;
        QCOMPARE(anna->pos(), expected);
        // Seats are stored as text with two decimals, so the expected value is rounded the same
        // way before comparing.
        QCOMPARE(storedX(QStringLiteral("1")), QString::number(expected.x(), 'f', 2));
        QCOMPARE(stored(QStringLiteral("1")).y(), QString::number(expected.y(), 'f', 2).toDouble());
        fixture().model()->setGridOn(true);
    }

    void aGroupNeverSnaps()
    {
        fixture().model()->setGridOn(true);
        ButtonItem* anna = button("1");
        ButtonItem* bernd = button("2");
        fixture().scene()->clearSelection();
        // Within reach of the seat: alone it would snap.
        const QPointF dropped = Seat - reference(anna) + QPointF(10, 0);
        anna->setPos(dropped);
        bernd->setPos(100, 80);
        anna->setSelected(true);
        bernd->setSelected(true);
        // Only Anna is reported as moved, yet the places of both selected buttons must be stored.
        sitzplan()->buttonWasMoved(anna, false);
        QCOMPARE(anna->pos(), dropped);
        QCOMPARE(bernd->pos(), QPointF(100, 80));
        QCOMPARE(storedX(QStringLiteral("1")), QString::number(dropped.x(), 'f', 2));
        QCOMPARE(stored(QStringLiteral("1")).y(), QString::number(dropped.y(), 'f', 2).toDouble());
        QCOMPARE(stored(QStringLiteral("2")), QPointF(100, 80));
    }

    void aDropStoresEveryPupilShown_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("a pupil on a free place") << true;
        QTest::newRow("a hidden pupil") << false;
    }
    void aDropStoresEveryPupilShown()
    {
        QFETCH(bool, shown);
        fixture().model()->setGridOn(true);
        ButtonItem* anna = button("1");
        ButtonItem* ben = button("2");
        // As the main window wires the pupils while this App is current.
        for (ButtonItem* b : {anna, ben}) {
            // This test does not call buttonWasMoved itself: the button must be movable for the
            // drag, and connected for the drop to reach the App.
            b->setMovable(true);
            connect(b, &ButtonItem::buttonHasBeenMoved, sitzplan(), &AbstractApp::buttonWasMoved);
        }
        // Ben has no seat: he stands where the desk put him, or, with no free place, is hidden.
        const QPointF benShown = ben->pos();
        ben->setVisible(shown);
        QCOMPARE(storedX(QStringLiteral("2")), QString());
        fixture().scene()->clearSelection();
        // The target is more than 200 to the right of the position on the seat, far beyond the
        // reach of 60, so Anna stays where she is let go although the grid is on.
        dragTo(anna, QPointF(600, 150));
        QCOMPARE(anna->pos(), QPointF(600, 150));
        QCOMPARE(stored(QStringLiteral("1")), QPointF(600, 150));
        QCOMPARE(ben->pos(), benShown);
        QCOMPARE(storedX(QStringLiteral("2")), shown ? QString::number(benShown.x(), 'f', 2) : QString());
        QCOMPARE(fixture().model()->getPersonKursValue("2", Kurs, "PosY", "Raum", Raum),
                 shown ? QString::number(benShown.y(), 'f', 2) : QString());
    }

    void aPupilOnTheSeatGoesAsideAndIsStored()
    {
        fixture().model()->setGridOn(true);
        ButtonItem* anna = button("1");
        ButtonItem* bernd = button("2");
        const QPointF onSeat = Seat - reference(anna);
        // Bernd takes the seat first. Anna then lands about 22 away from it and is drawn onto it,
        // which moves Bernd 50 left and 50 up.
        dropAlone(bernd, onSeat, false);
        QCOMPARE(bernd->pos(), onSeat);
        dropAlone(anna, onSeat + QPointF(20, 10), false);
        QCOMPARE(anna->pos(), onSeat);
        QCOMPARE(bernd->pos(), onSeat - QPointF(50, 50));
        // Shown and stored seats agree for both.
        QCOMPARE(stored(QStringLiteral("1")).x(), QString::number(onSeat.x(), 'f', 2).toDouble());
        QCOMPARE(stored(QStringLiteral("2")).x(), QString::number(onSeat.x() - 50, 'f', 2).toDouble());
    }

    void aDropLeftOfTheSceneIsPutBack()
    {
        fixture().model()->setGridOn(false);
        ButtonItem* anna = button("1");
        // Both coordinates are negative and both become 0. The grid is off, so snapping plays no
        // part.
        dropAlone(anna, QPointF(-30, -12), false);
        QCOMPARE(anna->pos(), QPointF(0, 0));
        QCOMPARE(storedX(QStringLiteral("1")), QStringLiteral("0.00"));
        fixture().model()->setGridOn(true);
    }

    void blockedClicksWriteNothing()
    {
        sitzplan()->setClicksBlocked(true);
        dropAlone(button("1"), QPointF(50, 50), false);
        // Empty means that no PosX was written; a stored zero would read "0.00".
        QCOMPARE(storedX(QStringLiteral("1")), QString());
    }

    void aButtonOfNoPupilWritesNothing()
    {
        // Made here and not by the fixture for a pupil, so there is no id to store a seat under.
        // addItem gives the button to the scene, which deletes it.
        auto* stranger = new ButtonItem(40, fixture().model(), nullptr, fixture().scene());
        fixture().scene()->addItem(stranger);
        stranger->setData(0, QStringLiteral("ButtonItem"));
        dropAlone(stranger, QPointF(50, 50), false);
        QCOMPARE(storedX(QString()), QString());
    }

    void zoomIsStoredOut()
    {
        fixture().model()->setGridOn(false);
        fixture().model()->setZoomFactor(2.0);
        // At factor 2 the scene position (100, 60) is stored as (50, 30), so a seat does not
        // depend on the zoom in force when it was set.
        dropAlone(button("1"), QPointF(100, 60), false);
        QCOMPARE(stored(QStringLiteral("1")), QPointF(50, 30));
        fixture().model()->setZoomFactor(1.0);
        fixture().model()->setGridOn(true);
    }

    void rasterButtonToggles()
    {
        // The start state is read, not assumed, and the second click brings it back.
        const bool before = fixture().model()->isGridOn();
        ButtonItem* raster = sitzplan()->rasterButton();
        fixture().click(raster->sceneBoundingRect().center());
        QCOMPARE(fixture().model()->isGridOn(), !before);
        fixture().click(raster->sceneBoundingRect().center());
        QCOMPARE(fixture().model()->isGridOn(), before);
    }

    void thePlanButtonAsksForTheEditorOfThisRoom()
    {
        ButtonItem* plan = sitzplan()->planButton();
        QVERIFY(plan);
        QCOMPARE(plan->data(0).toString(), QStringLiteral("SitzplanEditorButton"));
        // Beside the grid switch, on the desk's lower edge.
        QVERIFY(plan->x() > sitzplan()->rasterButton()->x());
        QCOMPARE(plan->y(), sitzplan()->rasterButton()->y());
        // A spy records only what is emitted after its construction, so it has to exist before the
        // click.
        QSignalSpy asked(sitzplan(), &App_Sitzplan::vorfallZuBearbeiten);
        fixture().click(plan->sceneBoundingRect().center());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first(), (QVariantList{Kurs, QStringLiteral("Sitzplan"), Kurs, Raum, false}));
        // It stays above the desk it stands on.
        QCOMPARE(plan->zValue(), sitzplan()->rasterButton()->zValue());
        // While a note is open, the desk does not answer.
        sitzplan()->setClicksBlocked(true);
        fixture().click(plan->sceneBoundingRect().center());
        QCOMPARE(asked.count(), 1);
        sitzplan()->setClicksBlocked(false);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included at the
// end or its meta object would not be linked.
TAFEL_TEST_MAIN(TestAppSitzplan)
#include "tst_app_sitzplan.moc"
