/*
 * Plays taps, drags, long presses, right clicks, hovering and a key press to a ButtonItem on a
 * test desk and checks which signals come out and where the button and its ghost end up. Before
 * each test init() builds a new desk with one button of edge 60 at (10, 10), and the literal
 * positions in the tests depend on these numbers. SignalLog turns the signals into one ordered
 * list of names, so a single comparison covers kind, order and count. A long press runs from
 * holdStep() through a HoldStep event to ScriptedHold, which initTestCase() must have registered
 * before.
 */
#include "support/DeskFixture.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/GraphicsTextEditableItem.h"
#include "desk/PultObject.h"
#include "model/MyModel.h"

#include <QApplication>
#include <QGestureEvent>
#include <QGestureRecognizer>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QHash>
#include <QKeyEvent>
#include <QPanGesture>
#include <QPointer>
#include <QSignalSpy>
#include <QTapAndHoldGesture>
#include <QTimer>

// Which of the button's signals a gesture produced, in order.
class SignalLog : public QObject
{
public:
    // The log is the context object of each connection, so the connections end with the log, which
    // the tests keep on the stack.
    explicit SignalLog(ButtonItem* button)
    {
        connect(button, &ButtonItem::buttonClicked, this, [this] { names << QStringLiteral("clicked"); });
        connect(button, &ButtonItem::buttonUpClicked, this, [this] { names << QStringLiteral("up"); });
        connect(button, &ButtonItem::buttonDownClicked, this, [this] { names << QStringLiteral("down"); });
        connect(button, &ButtonItem::buttonNameClicked, this, [this] { names << QStringLiteral("name"); });
        connect(button, &ButtonItem::openButtonContext, this, [this] { names << QStringLiteral("context"); });
        connect(button, &ButtonItem::openRClickMenu, this, [this] { names << QStringLiteral("rclick"); });
        connect(button, &ButtonItem::buttonDoubleClicked, this,
                [this] { names << QStringLiteral("double"); });
        // The signal is overloaded, so the wanted form has to be named. The flag becomes part of
        // the logged word, which lets a plain list comparison tell a Shift move from an ordinary
        // one.
        connect(button, qOverload<ButtonItem*, bool>(&ButtonItem::buttonHasBeenMoved), this,
                [this](ButtonItem*, bool shift) {
                    names << (shift ? QStringLiteral("moved+shift") : QStringLiteral("moved"));
                });
    }
    QStringList names;
};

// Stands in for the toolkit's tap-and-hold recogniser: a HoldStep event sent to the view's viewport
// or to a button drives the gesture of that object one state on, the way a real long press does.
class HoldStep : public QEvent
{
public:
    HoldStep(QGestureRecognizer::Result result, const QPoint& hotSpot)
        : QEvent(kind()), result(result), hotSpot(hotSpot)
    {
    }
    static QEvent::Type kind()
    {
        // Each call of registerEventType() hands out a new number, so it is called once and the
        // result kept; otherwise the type of a sent event would not match the one recognize()
        // compares with.
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    QGestureRecognizer::Result result;
    // In global screen coordinates, as QGesture expects for its hot spot; holdStep() does the
    // conversion.
    QPoint hotSpot;
};

class ScriptedHold : public QGestureRecognizer
{
public:
    // The class of the gesture decides its type: registerRecognizer() creates one to read the type
    // from it, and this one makes it return Qt::TapAndHoldGesture.
    QGesture* create(QObject*) override { return new QTapAndHoldGesture; }
    Result recognize(QGesture* gesture, QObject*, QEvent* event) override
    {
        // Other events, such as those of the mouse, arrive here too. They must be turned away
        // before the cast, and Ignore keeps them from moving the gesture on.
        if (event->type() != HoldStep::kind())
            return Ignore;
        const auto* step = static_cast<HoldStep*>(event);
        gesture->setHotSpot(step->hotSpot);
        static_cast<QTapAndHoldGesture*>(gesture)->setPosition(step->hotSpot);
        // The hint uses up the HoldStep here, so the target gets the resulting gesture events but
        // not the event that carried the step.
        return step->result | ConsumeEventHint;
    }
};

class TestButtonItemInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Long presses come from the script, not from a timer.
        QGestureRecognizer::unregisterRecognizer(Qt::TapAndHoldGesture);
        // The built-in recogniser has to go first, or two would serve the same gesture type. The
        // application takes ownership of the new one, so nothing here deletes it.
        QCOMPARE(QGestureRecognizer::registerRecognizer(new ScriptedHold), Qt::TapAndHoldGesture);
    }

    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>();
        m_desk->pult()->updatePultPixmap();
        m_button = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        // From here on the scene owns the button. m_button is only a borrowed pointer, which
        // init() sets anew for each test.
        m_desk->scene()->addItem(m_button);
        // The square part now covers 10 to 70 on both axes, with its centre at (40, 40).
        m_button->setPos(10, 10);
    }
    void cleanup() { m_desk.reset(); }

    void clickRegions_data()
    {
        // Counted from the top of the button: 30 is half of the edge 60, and 60 is its lower end.
        // Each boundary value belongs to the region below it.
        QTest::addColumn<double>("y");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("29.9: upper half") << 29.9 << QStringList{"up", "clicked"};
        QTest::newRow("30: lower half") << 30.0 << QStringList{"down", "clicked"};
        QTest::newRow("59.9: lower half") << 59.9 << QStringList{"down", "clicked"};
        QTest::newRow("60: name lines") << 60.0 << QStringList{"name", "clicked"};
    }
    void clickRegions()
    {
        QFETCH(double, y);
        QFETCH(QStringList, expected);
        // At a scale of 10 a tenth of a unit is one whole view pixel. At scale 1, rounding to
        // pixels could turn 29.9 into 30 and blur the boundary.
        m_desk->setViewScale(10);
        SignalLog log(m_button);
        m_desk->press(QPointF(30, 10 + y));
        m_desk->release(QPointF(30, 10 + y));
        QCOMPARE(log.names, expected);
    }

    void ghostThreshold()
    {
        m_desk->setViewScale(10);
        SignalLog log(m_button);
        m_desk->press(QPointF(40, 20));
        m_desk->move(QPointF(40, 74)); // 54 units: 0.9 edges, not beyond
        QVERIFY(!m_button->ghostItem()->isVisible());
        // The button is already raised while it is held, before any ghost shows; after the release
        // it is back at 3.
        QCOMPARE(m_button->zValue(), 200.0);
        m_desk->move(QPointF(40, 74.1));
        QVERIFY(m_button->ghostItem()->isVisible());
        // The ghost is centred under the pointer, not shifted by the length of the drag. In button
        // coordinates the pointer is at (30, 64.1), and half an edge less on both axes gives (0,
        // 34.1).
        QCOMPARE(m_button->ghostItem()->pos(), QPointF(0, 34.1));
        m_desk->release(QPointF(40, 74.1));
        // Once the ghost has shown, the release no longer counts as a click, and dropped at this
        // place the ghost opens nothing either.
        QCOMPARE(log.names, QStringList());
        QVERIFY(!m_button->ghostItem()->isVisible());
        QCOMPARE(m_button->ghostItem()->pos(), QPointF(0, 0));
        QCOMPARE(m_button->zValue(), 3.0);
        QCOMPARE(m_button->pos(), QPointF(10, 10));

        // At rest again: the next tap is a click.
        m_desk->click(QPointF(40, 20));
        QCOMPARE(log.names, (QStringList{"up", "clicked"}));
    }

    void ghostDroppedWhollyOnTheDeskOpensTheContextOnce()
    {
        SignalLog log(m_button);
        const QRectF pult = m_desk->pult()->sceneBoundingRect();
        m_desk->press(QPointF(40, 40));
        m_desk->move(pult.center());
        m_desk->release(pult.center());
        // The whole list is compared, so a second context signal or a click from the same release
        // would fail here.
        QCOMPARE(log.names, QStringList{"context"});
    }

    void ghostOnlyPartlyOnTheDeskOpensNothing()
    {
        SignalLog log(m_button);
        const QRectF pult = m_desk->pult()->sceneBoundingRect();
        // Centred on a point 10 units below the top of the desk, the ghost begins at 10 - 30 =
        // -20, that is 20 units above the edge, and so lies only partly on the desk.
        const QPointF edge(pult.center().x(), pult.top() + 10);
        m_desk->press(QPointF(40, 40));
        m_desk->move(edge);
        QVERIFY(m_button->ghostItem()->isVisible());
        m_desk->release(edge);
        QCOMPARE(log.names, QStringList());
    }

    void movableButtonOnFreeFloorReportsTheMove_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no key") << int(Qt::NoModifier) << "moved";
        QTest::newRow("Shift alone") << int(Qt::ShiftModifier) << "moved+shift";
        // Shift sets the flag only when it is the sole modifier; with Control added the move is
        // reported as an ordinary one.
        QTest::newRow("Shift and Control") << int(Qt::ShiftModifier | Qt::ControlModifier) << "moved";
    }
    void movableButtonOnFreeFloorReportsTheMove()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        m_button->setMovable(true);
        QVERIFY(m_button->isMovable());
        // Being movable belongs to the button alone; its ghost does not take over the flag.
        QVERIFY(!(m_button->ghostItem()->flags() & QGraphicsItem::ItemIsMovable));
        SignalLog log(m_button);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        m_desk->press(QPointF(40, 40), keys);
        m_desk->move(QPointF(140, 90), keys);
        m_desk->release(QPointF(140, 90), keys);
        QCOMPARE(log.names, QStringList{expected});
        // The button lands with the centre of its square under the pointer: (140 - 30, 90 - 30) =
        // (110, 60).
        QCOMPARE(m_button->pos(), QPointF(110, 60));
        QVERIFY(!m_button->ghostItem()->isVisible());
    }

    void movableButtonIsPushedOffTheDesk()
    {
        m_button->setMovable(true);
        QSignalSpy moved(m_button, qOverload<ButtonItem*, bool>(&ButtonItem::buttonHasBeenMoved));
        const QRectF pult = m_desk->pult()->sceneBoundingRect();
        // Centred here, the button would begin 30 - 30 = 0 units below the top of the desk and so
        // lie on it, which forces a correction after the drop.
        const QPointF target(pult.left() + 200, pult.top() + 30);
        m_desk->press(QPointF(40, 40));
        m_desk->move(target);
        m_desk->release(target);
        // Just clear of the desk: one unit lower would meet it.
        const QRectF rect = m_button->sceneBoundingRect();
        QVERIFY(!rect.intersects(pult));
        QVERIFY(rect.translated(0, 1).intersects(pult));
        // The correction works upwards only; across, the button stays centred on the pointer.
        QCOMPARE(m_button->x(), target.x() - 30);
        // What the App stores is where the button stands.
        QCOMPARE(moved.count(), 1);
    }

    void pushOffStaysInsideTheScene()
    {
        // A control bar that covers the whole scene cannot be left upwards.
        auto* bar = new QGraphicsRectItem(m_desk->scene()->sceneRect());
        bar->setData(0, QStringLiteral("Steuerleiste"));
        m_desk->scene()->addItem(bar);
        m_button->setMovable(true);
        QSignalSpy moved(m_button, qOverload<ButtonItem*, bool>(&ButtonItem::buttonHasBeenMoved));
        m_desk->press(QPointF(40, 40));
        m_desk->move(QPointF(300, 300));
        m_desk->release(QPointF(300, 300));
        // Across, the usual 300 - 30 = 270 holds. No place further up is free of the bar, so the
        // push ends at y 0 instead of leaving the scene, and the move is still reported once.
        QCOMPARE(m_button->pos(), QPointF(270, 0));
        QCOMPARE(moved.count(), 1);
    }

    void buttonDraggedPastTheEdgeComesBackInside()
    {
        m_button->setMovable(true);
        const QRectF scene = m_desk->scene()->sceneRect();
        m_desk->press(QPointF(40, 40));
        // Centred on this point the button would stick out 30 - 5 = 25 units on the right and
        // begin at 20 - 30 = -10, so both axes have to be brought back.
        m_desk->move(QPointF(scene.right() - 5, 20));
        m_desk->release(QPointF(scene.right() - 5, 20));
        QCOMPARE(m_button->sceneBoundingRect().right(), scene.right());
        QCOMPARE(m_button->y(), 0.0);
    }

    // After setClickOnly() a drag of 200 units on both axes shows no ghost and ends as a click.
    // The tap at 65 - 10 = 55 lies in the lower half, yet logs no "down".
    void clickOnlyButtonOnlyEverClicks()
    {
        m_button->setClickOnly();
        SignalLog log(m_button);
        m_desk->press(QPointF(40, 20));
        m_desk->move(QPointF(240, 220));
        QVERIFY(!m_button->ghostItem()->isVisible());
        m_desk->release(QPointF(240, 220));
        m_desk->click(QPointF(40, 65));
        QCOMPARE(log.names, (QStringList{"clicked", "clicked"}));
    }

    // A long press reaches the button through the toolkit's gesture machinery: once recognised for
    // the view and once for the button itself, each gesture passing through its states, so that the
    // button sees every state more than once.
    void tapAndHoldOpensThePanelOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        // The toolkit's own recogniser finishes at once: each gesture is started, then finished.
        QTest::newRow("recognised at once, for view and button")
            << QStringList{"view:finish", "button:finish"};
        QTest::newRow("started, updated, finished, each state twice")
            << QStringList{"view:trigger", "button:trigger", "view:trigger", "button:trigger", "view:finish",
                           "button:finish"};
        QTest::newRow("one gesture after the other")
            << QStringList{"view:trigger", "view:trigger", "view:finish", "button:trigger", "button:trigger",
                           "button:finish"};
        QTest::newRow("the view's gesture alone") << QStringList{"view:trigger", "view:finish"};
        // The start has already opened the panel; the cancel neither takes that back nor opens
        // another one.
        QTest::newRow("cancelled after its start") << QStringList{"view:trigger", "button:trigger", "view:cancel",
                                                                  "button:cancel"};
    }
    void tapAndHoldOpensThePanelOnce()
    {
        QFETCH(QStringList, steps);
        SignalLog log(m_button);
        // The second round shows that nothing remembered from the first long press, such as the
        // release that was not a click, carries over into the next.
        for (int hold = 1; hold <= 2; ++hold) {
            m_desk->press(QPointF(40, 40));
            for (const QString& step : qAsConst(steps))
                holdStep(step, QPointF(40, 40));
            m_desk->release(QPointF(40, 40));
            // One panel per long press, and the release that ends it is no click.
            QCOMPARE(log.names.count(QStringLiteral("rclick")), hold);
            QCOMPARE(log.names.count(QStringLiteral("clicked")), hold - 1);
            // The next tap is a click again.
            m_desk->click(QPointF(40, 40));
            QCOMPARE(log.names.count(QStringLiteral("clicked")), hold);
        }
        // The taps log "down" because (40, 40) lies 30 units below the top of the button, the
        // first value of the lower half.
        QCOMPARE(log.names, (QStringList{"rclick", "down", "clicked", "rclick", "down", "clicked"}));
    }

    // A right-click panel shown during the press takes its release: the toolkit's long-press timer
    // runs out all the same, and the next tap must still be a click.
    void aPressWhoseReleaseWasTakenLosesNoTap_data()
    {
        QTest::addColumn<bool>("rightClick");
        QTest::newRow("right click") << true;
        QTest::newRow("long press") << false;
    }
    void aPressWhoseReleaseWasTakenLosesNoTap()
    {
        QFETCH(bool, rightClick);
        SignalLog log(m_button);
        // After a right click the context menu event has opened the panel already, and the hold
        // steps that follow must not add a second. In the other case the steps themselves open it.
        if (rightClick) {
            m_desk->rightPress(QPointF(40, 40));
            m_desk->contextMenu(QPointF(40, 40));
        } else {
            m_desk->press(QPointF(40, 40));
        }
        for (const char* step : {"view:trigger", "button:trigger", "view:finish", "button:finish"})
            holdStep(QLatin1String(step), QPointF(40, 40));
        // One panel, and the next tap is a click.
        m_desk->click(QPointF(40, 40));
        QCOMPARE(log.names, (QStringList{"rclick", "down", "clicked"}));
    }

    void gestureOfAnotherKindIsNoHold()
    {
        SignalLog log(m_button);
        QPanGesture pan;
        // Built by hand and sent straight to the button, because ScriptedHold makes tap-and-hold
        // gestures only. The event keeps just a pointer to the gesture, so pan has to outlive the
        // call.
        QGestureEvent gesture(QList<QGesture*>{&pan});
        m_desk->scene()->sendEvent(m_button, &gesture);
        QVERIFY(log.names.isEmpty());
    }

    void rightClickOpensThePanel()
    {
        SignalLog log(m_button);
        QSignalSpy sceneRight(m_desk->scene(), &ClassroomGraphicsScene::rightClicked);
        m_desk->contextMenu(QPointF(40, 40));
        QCOMPARE(log.names, QStringList{"rclick"});
        // Button and scene both report the same right click, once each.
        QCOMPARE(sceneRight.count(), 1);
    }

    void doubleClick()
    {
        SignalLog log(m_button);
        m_desk->press(QPointF(40, 20));
        m_desk->release(QPointF(40, 20));
        // Qt delivers the second press of a double click as an event of its own kind, so no second
        // press is sent here. The release after it counts as a click again, hence the second "up"
        // and "clicked".
        m_desk->doubleClick(QPointF(40, 20));
        m_desk->release(QPointF(40, 20));
        QCOMPARE(log.names, (QStringList{"up", "clicked", "double", "up", "clicked"}));
    }

    void hoverIsReported()
    {
        QSignalSpy enter(m_button, &ButtonItem::buttonHoverEnter);
        QSignalSpy leave(m_button, &ButtonItem::buttonHoverLeave);
        // Starting outside makes the entry a real crossing. The step from (40, 40) to (45, 42)
        // stays within the button and must report nothing.
        m_desk->hover(QPointF(300, 300));
        m_desk->hover(QPointF(40, 40));
        m_desk->hover(QPointF(45, 42));
        m_desk->hover(QPointF(300, 40));
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }

    void flashBlinksNineTimesAndEndsVisible()
    {
        auto* timer = m_button->findChild<QTimer*>(QStringLiteral("flashTimer"));
        QVERIFY(timer);
        QSignalSpy visibility(m_button, &QGraphicsObject::visibleChanged);
        m_button->signalizeButton();
        int steps = 0;
        // The timer's signal is emitted by hand, so the test does not wait; no event loop runs in
        // between, so real timeouts cannot add steps. The limit of 50 ends the loop if the timer
        // stays active.
        while (timer->isActive() && steps < 50) {
            QCOMPARE(timer->interval(), 100);
            QVERIFY(timer->isSingleShot());
            QMetaObject::invokeMethod(timer, "timeout");
            ++steps;
        }
        QCOMPARE(steps, 9);
        QVERIFY(m_button->isVisible());
        // Nine toggles, and the last step shows the button again.
        QCOMPARE(visibility.count(), 10);
    }

    void flashOfAnotherButtonDoesNotShortenThisOne()
    {
        ButtonItem other(60, m_desk->model(), nullptr, m_desk->scene());
        auto* timer = m_button->findChild<QTimer*>(QStringLiteral("flashTimer"));
        m_button->signalizeButton(500);
        other.signalizeButton(2000);
        // Two steps of the other flash must not count for this one. With 500 this button takes
        // four steps, against nine for the call without an argument in the test above.
        other.signalizeButtonPrivate();
        other.signalizeButtonPrivate();
        int steps = 0;
        while (timer->isActive() && steps < 50) {
            QMetaObject::invokeMethod(timer, "timeout");
            ++steps;
        }
        QCOMPARE(steps, 4);
        QVERIFY(m_button->isVisible());
    }

    void flashTimerGoesWithTheButton()
    {
        m_button->signalizeButton(2000);
        QPointer<QTimer> timer = m_button->findChild<QTimer*>(QStringLiteral("flashTimer"));
        QVERIFY(timer && timer->isActive());
        // The destructor takes the item out of the scene, so cleanup() does not delete it a second
        // time. m_button must not be used again until init() has set it.
        delete m_button;
        QVERIFY(timer.isNull());
        // A timeout still waiting would be delivered here, with the button already gone.
        QCoreApplication::processEvents();
    }

    void tabInTheBottomLine()
    {
        m_button->setBottomText(QStringLiteral("Meier"), QStringLiteral("#000000"), true);
        m_button->bottomItem()->setEditable(true);
        QStringList seen;
        connect(m_button, &ButtonItem::bottomItemTabPressed, this,
                [&](ButtonItem*, const QString& text) { seen << QStringLiteral("tab:") + text; });
        connect(m_button, &ButtonItem::bottomItemEnterPressed, this,
                [&](ButtonItem*, const QString& text) { seen << QStringLiteral("enter:") + text; });
        QSignalSpy top(m_button, &ButtonItem::topItemEnterPressed);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Sent directly to the text item, so the test does not depend on keyboard focus.
        m_desk->scene()->sendEvent(m_button->bottomItem(), &tab);
        // Tab also ends the entry: both signals come, tab first, each with the text of the line.
        QCOMPARE(seen, (QStringList{"tab:Meier", "enter:Meier"}));
        QCOMPARE(top.count(), 0);
    }

private:
    // "view:trigger", "button:finish", ...: one step of the gesture of the view or of the button.
    void holdStep(const QString& step, const QPointF& scenePos)
    {
        const QStringList parts = step.split(QLatin1Char(':'));
        // The state word must be one of these three, as value() answers an unknown word with a
        // default and no warning.
        static const QHash<QString, QGestureRecognizer::Result> results{
            {QStringLiteral("trigger"), QGestureRecognizer::TriggerGesture},
            {QStringLiteral("finish"), QGestureRecognizer::FinishGesture},
            {QStringLiteral("cancel"), QGestureRecognizer::CancelGesture}};
        QWidget* viewport = m_desk->view()->viewport();
        // mapFromScene() gives pixels of the viewport, so it is the viewport that converts them to
        // screen coordinates.
        HoldStep event(results.value(parts.at(1)), viewport->mapToGlobal(m_desk->view()->mapFromScene(scenePos)));
        // Both ways of sending lead through Qt's gesture manager, which calls the recogniser;
        // calling event() on the target directly would bypass it.
        if (parts.at(0) == QLatin1String("view"))
            QApplication::sendEvent(viewport, &event);
        else
            m_desk->scene()->sendEvent(m_button, &event);
    }

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    ButtonItem* m_button = nullptr;
};

TAFEL_TEST_MAIN(TestButtonItemInteraction)
#include "tst_buttonitem_interaction.moc"
