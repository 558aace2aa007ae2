/*
 * Drives a scroll area with synthetic mouse and timer events and checks how FlickCharm turns them
 * into drags, glides or plain clicks. Fixture builds the area, puts a Recorder on its viewport and
 * activates the charm; a test then sends events, moves the shared monotonic Clock by hand and
 * reads back scrollbar values, state and speed. Because time and glide steps are both supplied by
 * the test, the expected numbers are exact. Clicks the charm withholds reach the Recorder after
 * posted events are flushed, so tests flush before they count.
 */
#include "support/TestSupport.h"

#include "widgets/FlickCharm.h"
#include "model/Clock.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Sees what the charm lets through to the viewport.
class Recorder : public QObject
{
public:
    // Plain copies, because the event itself lives on the stack of Fixture::send() and is gone
    // once it has been delivered.
    struct Seen
    {
        QEvent::Type type;
        QPoint pos;
        Qt::MouseButton button;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ||
            t == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            seen.append({t, mouse->pos(), mouse->button()});
        }
        // False passes the event on, so recording changes nothing in what the viewport receives.
        return false;
    }
};

// Members are destroyed in reverse order: the charm goes first, while the recorder and the area
// still exist.
struct Fixture
{
    QScrollArea area;
    // Created without a parent; setWidget() hands it to the area, which deletes it.
    QWidget* content = new QWidget;
    Recorder recorder;
    FlickCharm charm;

    explicit Fixture(bool showScrollbars = true)
    {
        content->setFixedSize(2000, 5000);
        area.setWidget(content);
        area.resize(300, 300);
        // Qt asks the filter installed last first. The recorder must therefore be installed before
        // activateOn(), or it would also record events that the charm then withholds.
        area.viewport()->installEventFilter(&recorder);
        charm.setShowScrollbars(showScrollbars);
        charm.activateOn(&area);
        area.show();
        // Set after show(), when the layout has given the bars their ranges; a value outside the
        // range would be clamped. Starting at 1000 and 500 leaves room to scroll in all four
        // directions.
        area.verticalScrollBar()->setValue(1000);
        area.horizontalScrollBar()->setValue(500);
    }

    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Follows Qt's convention: a release no longer counts its button as held, and a move names
        // no button of its own but still reports the held one in buttons.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, pos, type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
        QCoreApplication::sendEvent(area.viewport(), &event);
    }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, p, b); }
    void move(QPoint p) { send(QEvent::MouseMove, p); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonRelease, p, b); }
    // Plays one step of the charm's timer without waiting. The clock must move before the event is
    // sent, since the step is worked out from the time that has passed by then.
    void tick(qint64 ms)
    {
        Clock::advanceMonotonic(ms);
        QTimerEvent event(charm.tickerId());
        QCoreApplication::sendEvent(&charm, &event);
    }
    // A flick upwards at 3000 px/s: press, then `moves` steps of 30 px 10 ms apart, release.
    void flickUp(QPoint& p, int moves)
    {
        // No time passes between the press and the first move, so that step scrolls but yields no
        // speed. Three moves thus cover 90 px in 20 ms. The caller's p is moved along and ends at
        // the release point, ready for a further press there.
        press(p);
        for (int i = 0; i < moves; ++i) {
            if (i > 0)
                Clock::advanceMonotonic(10);
            move(p += QPoint(0, -30));
        }
        release(p);
    }
    int v() const { return area.verticalScrollBar()->value(); }
    int h() const { return area.horizontalScrollBar()->value(); }
};
} // namespace

class TestFlickCharm : public QObject
{
    Q_OBJECT

private slots:
    void onlyScrollAreas();
    void scrollbarsFollowTheSetting();
    void tapGivesExactlyOneClick_data();
    void tapGivesExactlyOneClick();
    void dragThreshold_data();
    void dragThreshold();
    void doubleClicksAndModifiers();
    void glideSpeedAndDeceleration();
    void restingFingerCatchesTheGlide();
    void flickAgainAddsAQuarter();
};

void TestFlickCharm::onlyScrollAreas()
{
    QWidget plain;
    FlickCharm charm;
    // Must precede the call it covers. It also makes the test fail if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "FlickCharm only works on QAbstractScrollArea (and derived classes)");
    charm.activateOn(&plain);
    // -1 is the answer for a widget the charm has not taken on, distinct from the real states.
    QCOMPARE(charm.stateOf(&plain), -1);
}

void TestFlickCharm::scrollbarsFollowTheSetting()
{
    Fixture hidden(false);
    QCOMPARE(hidden.area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(hidden.area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    Fixture shown(true);
    QCOMPARE(shown.area.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void TestFlickCharm::tapGivesExactlyOneClick_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::newRow("left") << int(Qt::LeftButton);
    // A right click, and the long touch the system turns into one, must reach right-click boxes.
    QTest::newRow("right") << int(Qt::RightButton);
}

void TestFlickCharm::tapGivesExactlyOneClick()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    Fixture f;
    f.press(QPoint(40, 50), button);
    f.release(QPoint(40, 50), button);
    QVERIFY(f.recorder.seen.isEmpty()); // withheld until the real release is handled
    // The withheld pair is delivered from the event queue, not from within the release handler, so
    // it needs this flush.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.recorder.seen.size(), 2);
    QCOMPARE(f.recorder.seen.at(0).type, QEvent::MouseButtonPress);
    QCOMPARE(f.recorder.seen.at(1).type, QEvent::MouseButtonRelease);
    for (const auto& seen : f.recorder.seen) {
        QCOMPARE(seen.pos, QPoint(40, 50));
        QCOMPARE(seen.button, button); // the tap keeps its button
    }
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Idle));
    // A second flush shows that the replayed press and release are not taken for a new tap, which
    // would produce clicks without end.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.recorder.seen.size(), 2);
}

void TestFlickCharm::dragThreshold_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("click");
    QTest::newRow("still") << QPoint(0, 0) << true;
    QTest::newRow("3 px down") << QPoint(0, 3) << true;
    QTest::newRow("3 px left") << QPoint(-3, 0) << true;
    // Each axis is measured by itself: 3 px both ways is 6 px in sum but still a click.
    QTest::newRow("3 px diagonal") << QPoint(3, -3) << true;
    QTest::newRow("4 px down") << QPoint(0, 4) << false;
    QTest::newRow("4 px up") << QPoint(0, -4) << false;
    QTest::newRow("4 px right") << QPoint(4, 0) << false;
    QTest::newRow("4 px left") << QPoint(-4, 0) << false;
}

void TestFlickCharm::dragThreshold()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, click);
    Fixture f;
    const QPoint start(100, 100);
    f.press(start);
    Clock::advanceMonotonic(10);
    // For "3 px down" the bar goes from 1000 to 997 and the state stays Idle; for "4 px down" it
    // goes to 996 and the state becomes Dragging.
    f.move(start + offset);
    // The content follows the pointer already before the threshold.
    QCOMPARE(f.v(), 1000 - offset.y());
    QCOMPARE(f.h(), 500 - offset.x());
    QCOMPARE(f.charm.stateOf(&f.area), click ? int(FlickCharm::Idle) : int(FlickCharm::Dragging));
    f.release(start + offset);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.recorder.seen.size(), click ? 2 : 0);
    // The click lands where the finger went down, not where it was lifted up to 3 px away.
    if (click)
        QCOMPARE(f.recorder.seen.first().pos, start);
}

void TestFlickCharm::doubleClicksAndModifiers()
{
    Fixture f;
    // A double click is swallowed and not replayed later, so the count of 3 further down holds the
    // Control events alone.
    f.send(QEvent::MouseButtonDblClick, QPoint(10, 10));
    QVERIFY(f.recorder.seen.isEmpty());

    // With Control held the charm stays out of it: press, move and release pass at once, and the
    // 50 px of movement scroll nothing.
    f.send(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::ControlModifier);
    f.send(QEvent::MouseMove, QPoint(10, 60), Qt::LeftButton, Qt::ControlModifier);
    f.send(QEvent::MouseButtonRelease, QPoint(10, 60), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(f.recorder.seen.size(), 3);
    QCOMPARE(f.v(), 1000);
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Idle));
}

void TestFlickCharm::glideSpeedAndDeceleration()
{
    Fixture f;
    // A steady drag upwards at 3000 px/s: 30 px every 10 ms.
    QPoint p(150, 250);
    f.press(p);
    f.move(p += QPoint(0, -30)); // first position: no speed yet
    Clock::advanceMonotonic(10);
    f.move(p += QPoint(0, -30));
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, -3000));
    Clock::advanceMonotonic(10);
    f.move(p += QPoint(0, -30));
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, -2500));
    // 1000 + 3 x 30: the first step counts for the distance although it gave no speed.
    QCOMPARE(f.v(), 1090);

    f.release(p);
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Gliding));
    QVERIFY(f.charm.isTicking());
    // 2500 px/s for 15 ms is 37.5 px, rounded to 38. The speed falls by 1 px/s per millisecond, so
    // it is 2485 after this step and 2470 after the next.
    f.tick(15);
    QCOMPARE(f.v(), 1090 + 38);
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, -2485));
    f.tick(15);
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, -2470));

    // Until the end of the range: then the glide stops and so does the ticker.
    f.area.verticalScrollBar()->setValue(f.area.verticalScrollBar()->maximum());
    // At the maximum the bar can't move any further, and that ends the glide long before its speed
    // has run out.
    f.tick(15);
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Idle));
    QVERIFY(!f.charm.isTicking());
    // Even after a flush nothing shows up: a press that became a drag never turns into a click.
    QCoreApplication::sendPostedEvents();
    QVERIFY(f.recorder.seen.isEmpty());
}

void TestFlickCharm::restingFingerCatchesTheGlide()
{
    Fixture f;
    QPoint p(150, 250);
    f.flickUp(p, 2);
    f.tick(15);
    const int during = f.v();

    f.press(p);
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Caught));
    f.tick(15); // still gliding while the finger has rested less than 40 ms
    QVERIFY(f.v() > during);
    // 15 + 30 = 45 ms of rest, past the limit of 40. The tick of 0 ms then lets the charm notice
    // it without adding time.
    Clock::advanceMonotonic(30);
    f.tick(0);
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Dragging));
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, 0));
    // A release from a drag enters Gliding even at speed 0; the next tick finds nothing to move
    // and ends it.
    f.release(p);
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Gliding));
    f.tick(15);
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Idle));
}

void TestFlickCharm::flickAgainAddsAQuarter()
{
    Fixture f;
    QPoint p(150, 250);
    f.flickUp(p, 3);
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, -2500));

    f.press(p); // caught; the press itself starts a new measurement
    Clock::advanceMonotonic(10);
    f.move(p += QPoint(0, -40)); // 4000 px/s the same way: a quarter is added
    // The glide's 2500 plus a quarter of 4000 makes 3500. The next step would give 4500, which the
    // limit cuts to 4000.
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, -3500));
    Clock::advanceMonotonic(10);
    f.move(p += QPoint(0, -40));
    QCOMPARE(f.charm.speedOf(&f.area), QPoint(0, -4000)); // capped
    Clock::advanceMonotonic(10);
    f.move(p += QPoint(-40, 40)); // against the glide: stopped, now a drag
    QCOMPARE(f.charm.stateOf(&f.area), int(FlickCharm::Dragging));
}

TAFEL_TEST_MAIN(TestFlickCharm)
#include "tst_flickcharm.moc"
