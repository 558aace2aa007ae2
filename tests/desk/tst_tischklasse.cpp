/*
 * Checks the tables of a room plan: the arithmetic for snapping and turning, and the table item
 * with its six handles, its seats and its picture. The static functions are tested through data
 * rows; the item tests build a table with makeTable() and act on it by method calls, by emitting a
 * handle's signal or by mouse events. Changes to angle, seats and position must also reach the
 * room model, which is read back as a second witness. The room model is loaded anew from a data
 * file before each test.
 */
#include "support/DeskFixture.h"

#include "desk/ClassroomGraphicsScene.h"
#include "desk/GraphicsPushButton.h"
#include "desk/TischKlasse.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>

#include <memory>

// A table of the fixture room: room 1 holds table 1 (2 seats at 100, 50.5) and table 3.
class TestTischKlasse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void snapping_data();
    void snapping();
    void snapDependsOnGridAndShift_data();
    void snapDependsOnGridAndShift();
    void stepRight_data();
    void stepRight();
    void stepLeft_data();
    void stepLeft();

    void newTableIsPlainAndHidesItsHandles();
    void handleSizeIsAThirdOfASmallTable();
    void seatPositionsFollowPositionAndRotation_data();
    void seatPositionsFollowPositionAndRotation();
    void turningWritesTheAngle();
    void dragOnTheTurnHandleTurnsFreely();
    void seatsChangeWithinLimits();
    void cloneAsksForACopyBesideTheTable();
    void removeOnlyAsks();
    void selectionNeedsEditability();
    void releaseSnapsAndStoresThePosition_data();
    void releaseSnapsAndStoresThePosition();
    void missingPictureLeavesTheOutline();
    void pictureFitsTheLength();

private:
    // The id picks the table of room 1 under which changes are stored, so the read-back checks
    // have to ask for the same id.
    TischKlasse* makeTable(const QString& id = QStringLiteral("1"), int seats = 2);

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    // Declared after m_desk and therefore destroyed before it, in the same order that cleanup()
    // uses.
    std::unique_ptr<MyRoomModel> m_rooms;
};

void TestTischKlasse::init()
{
    m_desk = std::make_unique<tafeltest::DeskFixture>(1280, 800);
    // Zoom 1 and grid on are the ground state that the expected numbers rest on; tests that need
    // another set it before making their table.
    m_desk->model()->setZoomFactor(1.0);
    m_desk->model()->setGridOn(true);
    // The room model is given the fixture's model and scene, so the fixture has to exist first and
    // outlive it.
    m_rooms = std::make_unique<MyRoomModel>(m_desk->model(), nullptr, m_desk->scene());
    QFile file(tafeltest::dataFile(QStringLiteral("raumliste.xmlr")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(m_rooms->read(nullptr, &file));
}

void TestTischKlasse::cleanup()
{
    // The room model goes first, because it was built on the model and scene of the fixture.
    m_rooms.reset();
    m_desk.reset();
}

TischKlasse* TestTischKlasse::makeTable(const QString& id, int seats)
{
    // The unit of 85 is the depth of the table and the length per seat, so two seats give 170 by
    // 85. The table enters the scene on construction, and the scene then owns it; no test deletes
    // one.
    auto* table = new TischKlasse(id, QStringLiteral("1"), 85.0, seats, m_rooms.get(), m_desk->model(), nullptr,
                                  m_desk->scene());
    table->setPos(100, 50);
    return table;
}

void TestTischKlasse::snapping_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("snapped");
    QTest::newRow("3.9") << 3.9 << 0.0;
    // Half-way values go towards zero, on both sides: 4 gives 0, 12 gives 8 and -12 gives -8.
    // Ordinary rounding would turn 12 into 16.
    QTest::newRow("4, half-way") << 4.0 << 0.0;
    QTest::newRow("4.1") << 4.1 << 8.0;
    QTest::newRow("12, half-way") << 12.0 << 8.0;
    QTest::newRow("12.5") << 12.5 << 16.0;
    QTest::newRow("-4, half-way") << -4.0 << 0.0;
    QTest::newRow("-4.1") << -4.1 << -8.0;
    QTest::newRow("-12, half-way") << -12.0 << -8.0;
}

void TestTischKlasse::snapping()
{
    QFETCH(double, value);
    QFETCH(double, snapped);
    QCOMPARE(TischKlasse::snapCoordinate(value, 8.0), snapped);
    // Rules out a negative zero, which -4 could easily produce. QCOMPARE takes -0.0 and 0.0 as
    // equal, so the sign bit is looked at separately.
    QVERIFY(!std::signbit(TischKlasse::snapCoordinate(value, 8.0)) || snapped < 0);
}

void TestTischKlasse::snapDependsOnGridAndShift_data()
{
    QTest::addColumn<bool>("gridOn");
    QTest::addColumn<bool>("notShift");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("expected");
    // With step 8, 13 is nearer to 16 than to 8, and -5 nearer to -8 than to 0.
    QTest::newRow("grid on, no shift") << true << true << 1.0 << QPointF(16, -8);
    QTest::newRow("grid on, shift") << true << false << 1.0 << QPointF(13, -5);
    QTest::newRow("grid off, no shift") << false << true << 1.0 << QPointF(13, -5);
    // Shift reverses the grid switch: the point snaps when gridOn and notShift are equal, hence
    // also with the grid off and shift held.
    QTest::newRow("grid off, shift") << false << false << 1.0 << QPointF(16, -8);
    // The step grows with the zoom. At 16, the value 13 still goes to 16, but -5 is now nearer to
    // 0.
    QTest::newRow("zoom 2: step 16") << true << true << 2.0 << QPointF(16, 0);
    // A step of 0 offers no raster to snap to, so the point comes back unchanged.
    QTest::newRow("zoom 0: no step") << true << true << 0.0 << QPointF(13, -5);
}

void TestTischKlasse::snapDependsOnGridAndShift()
{
    QFETCH(bool, gridOn);
    QFETCH(bool, notShift);
    QFETCH(double, zoom);
    QFETCH(QPointF, expected);
    QCOMPARE(TischKlasse::snapToRaster(QPointF(13, -5), notShift, gridOn, zoom), expected);
}

void TestTischKlasse::stepRight_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("after");
    // A step goes to the next multiple of 45, not by 45 degrees: 30 gives 45, not 75.
    QTest::newRow("30") << 30.0 << 45.0;
    // An angle this close below a multiple counts as being there already; otherwise the click
    // would turn the table by a barely visible half degree.
    QTest::newRow("44.5: within a degree of 45") << 44.5 << 90.0;
    QTest::newRow("315 wraps") << 315.0 << 0.0;
    QTest::newRow("0") << 0.0 << 45.0;
    QTest::newRow("-20") << -20.0 << 0.0;
    // 400 is first brought down to 40, and the next multiple above that is 45.
    QTest::newRow("400: 360 off once") << 400.0 << 45.0;
}

void TestTischKlasse::stepRight()
{
    QFETCH(double, angle);
    QFETCH(double, after);
    QCOMPARE(TischKlasse::angleAfterStepRight(angle), after);
}

void TestTischKlasse::stepLeft_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("after");
    QTest::newRow("30") << 30.0 << 0.0;
    QTest::newRow("0 wraps") << 0.0 << 315.0;
    QTest::newRow("46") << 46.0 << 45.0;
    // The counterpart of the tolerance in stepRight_data(): 45.5 counts as 45 and goes on to 0,
    // while 46 in the row above still stops at 45.
    QTest::newRow("45.5: less than a degree above 45") << 45.5 << 0.0;
    QTest::newRow("315") << 315.0 << 270.0;
    // A negative angle is brought into the full circle first: -20 is 340, and the next multiple
    // below is 315.
    QTest::newRow("-20") << -20.0 << 315.0;
}

void TestTischKlasse::stepLeft()
{
    QFETCH(double, angle);
    QFETCH(double, after);
    QCOMPARE(TischKlasse::angleAfterStepLeft(angle), after);
}

void TestTischKlasse::newTableIsPlainAndHidesItsHandles()
{
    TischKlasse* table = makeTable();
    QCOMPARE(table->scene(), m_desk->scene());
    QCOMPARE(table->data(0).toString(), QStringLiteral("tableObject"));
    QCOMPARE(table->zValue(), 2.0);
    QCOMPARE(table->boundingRect(), QRectF(0, 0, 170, 85));
    QCOMPARE(table->getLength(), 170.0);
    QCOMPARE(table->getUnit(), 85.0);
    QVERIFY(!table->isEditable());
    QVERIFY(!table->isAusgewaehlt());
    QVERIFY(!(table->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(table->flags() & QGraphicsItem::ItemIsSelectable);
    // Walks the enum by number, from TurnLeft to Remove, so the handles have to stay consecutive
    // with these two at the ends.
    for (int h = TischKlasse::TurnLeft; h <= TischKlasse::Remove; ++h)
        QVERIFY(!table->handle(TischKlasse::Handle(h))->isVisible());
    // Handles in their places: middle of each end, middle of each long edge, the two upper corners.
    const double s = table->getHandleSize();
    // The positions are upper left corners, so half the handle size comes off wherever a handle is
    // centred. With a size of 26 this one stands at (0, 29.5) and the opposite one at (144, 29.5).
    QCOMPARE(table->handle(TischKlasse::TurnLeft)->pos(), QPointF(0, 42.5 - s / 2));
    QCOMPARE(table->handle(TischKlasse::TurnRight)->pos(), QPointF(170 - s, 42.5 - s / 2));
    QCOMPARE(table->handle(TischKlasse::MoreSeats)->pos(), QPointF(85 - s / 2, 0));
    QCOMPARE(table->handle(TischKlasse::FewerSeats)->pos(), QPointF(85 - s / 2, 85 - s));
    QCOMPARE(table->handle(TischKlasse::Clone)->pos(), QPointF(0, 0));
    QCOMPARE(table->handle(TischKlasse::Remove)->pos(), QPointF(170 - s, 0));
}

void TestTischKlasse::handleSizeIsAThirdOfASmallTable()
{
    // 7 mm at 96 dpi are 26 pixels; a table of depth 85 takes them (3 x 26 <= 85).
    QCOMPARE(makeTable()->getHandleSize(), MyModel::mmToPx(7, m_desk->scene()));
    // At zoom 0.5 the depth is 42: a third of it.
    m_desk->model()->setZoomFactor(0.5);
    QCOMPARE(makeTable(QStringLiteral("3"))->getHandleSize(), 14);
    TischKlasse* table = makeTable();
    // A size set by hand replaces the computed one and moves the handles along. The zoom is still
    // 0.5 here, yet the table's own length counts as 170, so the handle stands at 140.
    table->setHandleSize(30);
    QCOMPARE(table->handle(TischKlasse::Remove)->getWidth(), 30.0);
    QCOMPARE(table->handle(TischKlasse::Remove)->pos(), QPointF(170 - 30, 0));
}

void TestTischKlasse::seatPositionsFollowPositionAndRotation_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QList<QPointF>>("seats");
    // A seat position is the middle of its square of 85 in scene coordinates: 100 + 42.5 and 50 +
    // 42.5 for the first, 85 further right for the second.
    QTest::newRow("unturned") << 0.0 << QList<QPointF>{{142.5, 92.5}, {227.5, 92.5}};
    // About the centre (185, 92.5): the seats stand above each other.
    QTest::newRow("90 degrees") << 90.0 << QList<QPointF>{{185, 50}, {185, 135}};
    // The order belongs to the table and turns with it: after half a turn the first seat is the
    // right one.
    QTest::newRow("180 degrees") << 180.0 << QList<QPointF>{{227.5, 92.5}, {142.5, 92.5}};
}

void TestTischKlasse::seatPositionsFollowPositionAndRotation()
{
    QFETCH(double, angle);
    QFETCH(QList<QPointF>, seats);
    TischKlasse* table = makeTable();
    table->dreheTisch(angle);
    // Turning happens about the centre and leaves pos() alone. The seats therefore need the
    // rotation worked in and cannot be read from pos() by adding offsets.
    QCOMPARE(table->pos(), QPointF(100, 50));
    const QList<QPointF> got = table->getSeatPositions();
    QCOMPARE(got.size(), seats.size());
    for (int i = 0; i < seats.size(); ++i) {
        // The rotation goes through sine and cosine, so the coordinates are compared with a small
        // tolerance.
        QVERIFY2(qAbs(got.at(i).x() - seats.at(i).x()) < 1e-9 && qAbs(got.at(i).y() - seats.at(i).y()) < 1e-9,
                 qPrintable(QStringLiteral("seat %1: %2, %3").arg(i).arg(got.at(i).x()).arg(got.at(i).y())));
    }
}

void TestTischKlasse::turningWritesTheAngle()
{
    TischKlasse* table = makeTable();
    table->dreheTisch(30);
    QCOMPARE(m_rooms->getTischValue("1", "1", "Winkel"), QStringLiteral("30.00"));
    // Emitting the signal stands in for a mouse click and works although the handles of an
    // uneditable table are hidden. The angle goes from 30 to 45, then by two steps left over 0 to
    // 315.
    emit table->handle(TischKlasse::TurnRight)->clicked();
    QCOMPARE(table->getWinkel(), 45.0);
    emit table->handle(TischKlasse::TurnLeft)->clicked();
    emit table->handle(TischKlasse::TurnLeft)->clicked();
    QCOMPARE(table->getWinkel(), 315.0);
    QCOMPARE(m_rooms->getTischValue("1", "1", "Winkel"), QStringLiteral("315.00"));
}

void TestTischKlasse::dragOnTheTurnHandleTurnsFreely()
{
    TischKlasse* table = makeTable();
    // The first call makes the table editable, the second one selects it, which brings the handles
    // into view for the mouse.
    table->setEditable(true);
    table->setEditable(true);
    table->dreheTisch(90);
    table->dreheTisch(0);
    // The turn-left handle stands at the middle of the left end.
    GraphicsPushButton* handle = table->handle(TischKlasse::TurnLeft);
    const QPointF press = handle->mapToScene(QPointF(2, handle->getHeight() / 2));
    m_desk->press(press);
    // 20 units stay below the handle's threshold, so this move does not turn the table yet.
    m_desk->move(press + QPointF(0, 20));
    // The handle reports only after more than 30 units; the angle follows the whole offset.
    m_desk->move(press + QPointF(0, 35));
    m_desk->move(press + QPointF(0, 40));
    // 40 units down at the left end give -20 degrees. A free turn is neither rounded to a multiple
    // of 45 nor brought into 0 to 360.
    QCOMPARE(table->getWinkel(), -20.0);
    m_desk->release(press + QPointF(0, 40));
    emit table->handle(TischKlasse::TurnRight)->clicked();
    // The next click leads from the free angle back to the multiples of 45: -20 goes to 0.
    QCOMPARE(table->getWinkel(), 0.0);
}

void TestTischKlasse::seatsChangeWithinLimits()
{
    TischKlasse* one = makeTable(QStringLiteral("1"), 1);
    // The file gives table 1 two seats while this item has one. A refused reduction that still
    // wrote to the model would therefore change the stored value.
    const QString before = m_rooms->getTischValue("1", "1", "Sitze");
    one->verkleinereTisch();
    QCOMPARE(one->getSitze(), 1);
    QCOMPARE(m_rooms->getTischValue("1", "1", "Sitze"), before);

    one->erweitereTisch();
    one->erweitereTisch();
    QCOMPARE(one->getSitze(), 3);
    // Three seats of 85 make 255. The outline, the handles at the right end and the seat list all
    // have to follow the new length.
    QCOMPARE(one->boundingRect(), QRectF(0, 0, 255, 85));
    QCOMPARE(one->outlineItem()->rect(), QRectF(0, 0, 255, 85));
    QCOMPARE(m_rooms->getTischValue("1", "1", "Sitze"), QStringLiteral("3"));
    QCOMPARE(one->handle(TischKlasse::Remove)->pos().x(), 255 - one->getHandleSize());
    QCOMPARE(one->getSeatPositions().size(), 3);
    emit one->handle(TischKlasse::FewerSeats)->clicked();
    QCOMPARE(m_rooms->getTischValue("1", "1", "Sitze"), QStringLiteral("2"));
}

void TestTischKlasse::cloneAsksForACopyBesideTheTable()
{
    TischKlasse* table = makeTable();
    table->dreheTisch(45);
    QSignalSpy clones(table, &TischKlasse::createClone);
    emit table->handle(TischKlasse::Clone)->clicked();
    QCOMPARE(clones.count(), 1);
    // The point lies 20 right of and 20 below the centre (185, 92.5). As the centre stays put in a
    // turn, the 45 degrees make no difference.
    QCOMPARE(clones.at(0).at(0).toPointF(), QPointF(205, 112.5));
    QCOMPARE(clones.at(0).at(1).toString(), QStringLiteral("1"));
}

void TestTischKlasse::removeOnlyAsks()
{
    TischKlasse* table = makeTable();
    table->setEditable(true);
    table->setEditable(true);
    QSignalSpy closed(table, &TischKlasse::closed);
    emit table->handle(TischKlasse::Remove)->clicked();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("1"));
    // The signal is a mere request: the table stays visible and the room model keeps its entry
    // until a receiver acts on it.
    QVERIFY(table->isVisible());
    QCOMPARE(m_rooms->getTischIds("1"), (QStringList{"1", "3"}));
}

void TestTischKlasse::selectionNeedsEditability()
{
    TischKlasse* table = makeTable();
    QSignalSpy activated(table, &TischKlasse::getsActivated);
    // On a table that is not editable the request is dropped, not remembered: becoming editable
    // below does not select it.
    table->setAusgewaehlt(true);
    QVERIFY(!table->isAusgewaehlt());
    table->setEditable(true);
    QVERIFY(table->isEditable());
    QVERIFY(!table->isAusgewaehlt());
    QCOMPARE(activated.count(), 0);
    // Calling setEditable(true) on a table that is already editable selects it, and getsActivated
    // is emitted once. Other tests use this double call to get a selected table.
    table->setEditable(true);
    QVERIFY(table->isAusgewaehlt());
    QCOMPARE(activated.count(), 1);
    QVERIFY(table->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(table->handle(TischKlasse::Clone)->isVisible());
    // Taking editability away also ends the selection, the movability and the visible handles.
    table->setEditable(false);
    QVERIFY(!table->isAusgewaehlt());
    QVERIFY(!(table->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!table->handle(TischKlasse::Clone)->isVisible());
}

void TestTischKlasse::releaseSnapsAndStoresThePosition_data()
{
    QTest::addColumn<bool>("gridOn");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("grid on") << true << int(Qt::NoModifier) << QPointF(16, -8);
    QTest::newRow("grid on, shift alone") << true << int(Qt::ShiftModifier) << QPointF(13, -5);
    // Shift reverses the grid only when it is the sole modifier. Together with control it counts
    // as not pressed, and the point snaps as usual.
    QTest::newRow("grid on, shift and control") << true << int(Qt::ShiftModifier | Qt::ControlModifier)
                                                << QPointF(16, -8);
    QTest::newRow("grid off") << false << int(Qt::NoModifier) << QPointF(13, -5);
    QTest::newRow("grid off, shift alone") << false << int(Qt::ShiftModifier) << QPointF(16, -8);
}

void TestTischKlasse::releaseSnapsAndStoresThePosition()
{
    QFETCH(bool, gridOn);
    QFETCH(int, modifiers);
    QFETCH(QPointF, expected);
    m_desk->model()->setGridOn(gridOn);
    TischKlasse* table = makeTable();
    table->setEditable(true);
    // The point from the raster test, off the grid in both directions, so that snapping shows in x
    // and y.
    table->setPos(13, -5);
    // A click without a move on the middle of the first seat, away from every handle.
    const QPointF at = table->mapToScene(QPointF(42, 60));
    const auto keys = Qt::KeyboardModifiers(modifiers);
    m_desk->press(at, keys);
    // A pressed table is lifted far above the resting ones, and the release puts it back to 2.
    QCOMPARE(table->zValue(), 200.0);
    m_desk->release(at, keys);
    QCOMPARE(table->zValue(), 2.0);
    QCOMPARE(table->pos(), expected);
    // The snapped position is stored, not the one before the release, and this happens even though
    // the mouse did not move.
    QCOMPARE(m_rooms->getTischPos("1", "1"), expected);
    QVERIFY(table->isAusgewaehlt());
}

void TestTischKlasse::missingPictureLeavesTheOutline()
{
    // Has to happen before makeTable(), since the table looks for its picture while it is built.
    QFile::remove(m_desk->iconsPath() + QStringLiteral("tisch.png"));
    TischKlasse* table = makeTable();
    QVERIFY(!table->pictureItem()->isVisible());
    QVERIFY(table->outlineItem()->isVisible());
    QCOMPARE(table->outlineItem()->rect(), QRectF(0, 0, 170, 85));
}

void TestTischKlasse::pictureFitsTheLength()
{
    m_desk->writePicture(QStringLiteral("icons/tisch.png"), 40, 20, Qt::darkYellow);
    TischKlasse* table = makeTable();
    QVERIFY(table->pictureItem()->isVisible());
    QVERIFY(!table->outlineItem()->isVisible());
    QCOMPARE(table->pictureItem()->pos(), QPointF(-2, -2));
    // The picture of 40 by 20 is stretched without regard to its proportions. It stands out by 2
    // on each side, so 170 by 85 becomes 174 by 89, starting at (-2, -2).
    QCOMPARE(table->pictureItem()->pixmap().size(), QSize(174, 89));
    table->erweitereTisch();
    // One more seat adds 85 to the length, and the picture is scaled anew: 255 + 4 = 259.
    QCOMPARE(table->pictureItem()->pixmap().size(), QSize(259, 89));
}

TAFEL_TEST_MAIN(TestTischKlasse)
#include "tst_tischklasse.moc"
