/*
 * Drives one StundenplanElement inside a real scene and checks its geometry, text, colour and the
 * signals it sends. The tests build the box with make() on a fixture that init() has just loaded,
 * then either call the box directly or send press, move and release through the fixture, so that
 * the scene does the hit testing. Signal spies are attached before the pointer acts, because a spy
 * records nothing emitted earlier. In the drag tests the ghost is checked between move and
 * release, since the release hides it again.
 */
#include "support/TimetableFixture.h"

#include "apps/stundenplan/StundenplanElement.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/PultObject.h"
#include "model/MyModel.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QSignalSpy>

// One box of the timetable, driven by the pointer on a real desk.
class TestStundenplanElement : public QObject
{
    Q_OBJECT

private:
    // QtTest runs init() and cleanup() around every data row as well, so no row sees a box left by
    // another.
    std::unique_ptr<tafeltest::AppFixture> fixture;

    // The box enters the scene by itself and a QGraphicsScene owns its items, so the tests never
    // delete the pointer. The one notiz value fills both trailing arguments; 0 gives a box without
    // a notes icon.
    StundenplanElement* make(const QString& id, const QRectF& rect, double notiz = 0)
    {
        return new StundenplanElement(id, fixture->scene(), fixture->model(), fixture->roomModel(),
                                      fixture->schedModel(), rect, notiz, notiz);
    }

private slots:
    void init()
    {
        fixture = std::make_unique<tafeltest::AppFixture>(tafeltest::Timetable::appFactory());
        // A failure here makes QtTest skip the test body, so no test runs on a half-loaded
        // timetable.
        QVERIFY(tafeltest::Timetable::load(*fixture));
    }
    void cleanup() { fixture.reset(); }

    void construction()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60), 20);
        QCOMPARE(e->scene(), static_cast<QGraphicsScene*>(fixture->scene()));
        QCOMPARE(e->data(0).toString(), QStringLiteral("Hallo"));
        QVERIFY(e->flags() & QGraphicsItem::ItemIsSelectable);
        // The box itself stays put under the pointer; a drag is shown by the separate ghost item.
        QVERIFY(!e->isMovable());
        // The bounds match the given rectangle exactly, without a margin for an outline.
        QCOMPARE(e->boundingRect(), QRectF(300, 100, 200, 60));
        QCOMPARE(e->backItem()->data(0).toString(), QStringLiteral("back"));
        QCOMPARE(e->color(), QColor(Qt::white));
        QCOMPARE(e->ghostItem()->data(0).toString(), QStringLiteral("moveIt"));
        QVERIFY(!e->ghostItem()->isVisible());
        QVERIFY(e->hasNotizIcon());
        QVERIFY(!e->isNotizIconVisible());
        // The shape starts at its own origin, so the offset 300, 100 that boundingRect() carries
        // must not appear here.
        QCOMPARE(e->elementShape().boundingRect(), QRectF(0, 0, 200, 60));
    }

    void notesIconStaysInTheCorner()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60), 20);
        // The icon has to be placed again on each setRect(): its corner goes from (500, 160) to
        // (90.5, 60), and the half pixel must not be rounded away.
        for (const QRectF& r : {QRectF(300, 100, 200, 60), QRectF(10.5, 20, 80, 40)}) {
            e->setRect(r);
            QCOMPARE(e->notizItem()->mapToParent(e->notizItem()->boundingRect().bottomRight()), r.bottomRight());
        }
        e->setNotizIconVisible(true);
        QVERIFY(e->isNotizIconVisible());
    }

    void withoutNotesIcon()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        QVERIFY(!e->hasNotizIcon());
        // Without an icon the request has no effect and must not be reported as visible.
        e->setNotizIconVisible(true);
        QVERIFY(!e->isNotizIconVisible());
    }

    // Markup in the text has to survive as typed. Read as HTML, the tags would vanish from
    // getText() and show up as real tags in toHtml().
    void textIsPlain()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        e->setText(QStringLiteral("<b>Physik & Co</b>"), QStringLiteral("black"));
        QCOMPARE(e->getText(), QStringLiteral("<b>Physik & Co</b>"));
        QVERIFY(!e->textItem()->toHtml().contains(QStringLiteral("<b>Physik")));
    }

    void inflateGrowsAndNeverShrinks()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 400));
        e->setText(QStringLiteral("10a"), QStringLiteral("black"));
        // An empty list changes neither the text nor the colour.
        e->inflate({});
        QCOMPARE(e->getText(), QStringLiteral("10a"));
        QCOMPARE(e->color(), QColor(Qt::white));
        e->inflate({QStringLiteral("10a"), QStringLiteral("R <3>"), QStringLiteral("von 08:00 Uhr")});
        QCOMPARE(e->getText(), QStringLiteral("10a\nR <3>\nvon 08:00 Uhr"));
        // 400 is far more than three lines need, and the surplus height is kept.
        QCOMPARE(e->getHeight(), 400.0);
        QCOMPARE(e->color(), QColor(200, 200, 255));
        e->setRect(QRectF(300, 100, 20, 2));
        e->inflate({QStringLiteral("a long first line"), QStringLiteral("second")});
        // Two lines cannot fit into a height of 2. The resulting height depends on the font, so
        // just the growth is checked.
        QVERIFY(e->getHeight() > 2);
    }

    void translucentKeepsTheColour()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        e->setColor(QColor(10, 20, 30));
        e->setTranslucent(true);
        // rgb() leaves the alpha out, so this compares the colour alone; the alpha follows
        // separately.
        QCOMPARE(e->color().rgb(), QColor(10, 20, 30).rgb());
        QCOMPARE(e->color().alphaF(), 0.6);
        e->setTranslucent(false);
        QCOMPARE(e->color().alpha(), 255);
    }

    void click()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        QSignalSpy clicked(e, &StundenplanElement::elementClicked);
        QSignalSpy context(e, &StundenplanElement::openElementContext);
        fixture->click(QPointF(350, 120));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(context.count(), 0);
        // The box rests at 3 after a finished click, whereas dragThreshold() sees 5 while the
        // button is down.
        QCOMPARE(e->zValue(), 3.0);
    }

    void dragThreshold_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("drags");
        // The limit is 0.9 times the height, here 0.9 * 60 = 54, and it must be exceeded: 54 is
        // still a click, 55 is a drag.
        QTest::newRow("exactly 0.9 height") << 54.0 << false;
        QTest::newRow("beyond") << 55.0 << true;
    }
    void dragThreshold()
    {
        QFETCH(double, distance);
        QFETCH(bool, drags);
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        QSignalSpy clicked(e, &StundenplanElement::elementClicked);
        fixture->press(QPointF(320, 110));
        // The move is purely horizontal, yet it is measured against the height of the box.
        fixture->move(QPointF(320 + distance, 110));
        QCOMPARE(e->ghostItem()->isVisible(), drags);
        QCOMPARE(e->zValue(), 5.0);
        fixture->release(QPointF(320 + distance, 110));
        QCOMPARE(clicked.count(), drags ? 0 : 1);
        QVERIFY(!e->ghostItem()->isVisible());
    }

    void headersNeverDrag_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("day") << "[Tagname]";
        QTest::newRow("week") << "[Wochensetting]";
    }
    void headersNeverDrag()
    {
        QFETCH(QString, id);
        StundenplanElement* e = make(id, QRectF(300, 100, 200, 60));
        QSignalSpy clicked(e, &StundenplanElement::elementClicked);
        fixture->press(QPointF(320, 110));
        // 160 to the right is well past the limit of 54, but a header shows no ghost and is not
        // raised. The release is still inside the box and counts as a click.
        fixture->move(QPointF(480, 150));
        QVERIFY(!e->ghostItem()->isVisible());
        QCOMPARE(e->zValue(), 0.0);
        fixture->release(QPointF(480, 150));
        QCOMPARE(clicked.count(), 1);
    }

    void heightZeroDragsOnAnyMove()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 0));
        // A box without height cannot be hit: the press is sent to it through the scene's grabber.
        e->setRect(QRectF(300, 100, 200, 0));
        QSignalSpy clicked(e, &StundenplanElement::elementClicked);
        // Height 10 lets the press at y 105 hit the box. It is flat again before the move, so the
        // limit is 0.9 * 0 = 0 and a single pixel exceeds it.
        e->setRect(QRectF(300, 100, 200, 10));
        fixture->press(QPointF(320, 105));
        e->setRect(QRectF(300, 100, 200, 0));
        fixture->move(QPointF(321, 105));
        QVERIFY(e->ghostItem()->isVisible());
        fixture->release(QPointF(321, 105));
        QCOMPARE(clicked.count(), 0);
    }

    void dropOnTheDeskAsksForTheEditor()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        QSignalSpy context(e, &StundenplanElement::openElementContext);
        QSignalSpy clicked(e, &StundenplanElement::elementClicked);
        const QPointF desk = fixture->pult()->sceneBoundingRect().center();
        fixture->press(QPointF(320, 110));
        fixture->move(desk);
        fixture->release(desk);
        QCOMPARE(context.count(), 1);
        // The second argument of the signal is the id the box was made with.
        QCOMPARE(context.at(0).at(1).toString(), QStringLiteral("7"));
        QCOMPARE(clicked.count(), 0);
        // Ready for the next click.
        fixture->click(QPointF(320, 110));
        QCOMPARE(clicked.count(), 1);
    }

    void dropAwayFromTheDeskEmitsNothing()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        QSignalSpy context(e, &StundenplanElement::openElementContext);
        QSignalSpy clicked(e, &StundenplanElement::elementClicked);
        fixture->press(QPointF(320, 110));
        // 280 to the right is past the limit of 54, so the drag has begun and coming back does not
        // undo it.
        fixture->move(QPointF(600, 200));
        // Back within the threshold: the ghost stays where it was, the release is no click.
        fixture->move(QPointF(330, 110));
        QVERIFY(e->ghostItem()->isVisible());
        fixture->release(QPointF(330, 110));
        QCOMPARE(context.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    void doubleAndRightClick()
    {
        StundenplanElement* e = make(QStringLiteral("7"), QRectF(300, 100, 200, 60));
        QSignalSpy clicked(e, &StundenplanElement::elementClicked);
        QSignalSpy doubled(e, &StundenplanElement::elementDoubleClicked);
        QSignalSpy right(e, &StundenplanElement::elementRightClicked);
        fixture->contextMenu(QPointF(320, 110));
        QCOMPARE(right.count(), 1);
        QCOMPARE(clicked.count(), 0);
        fixture->click(QPointF(320, 110));
        fixture->doubleClick(QPointF(320, 110));
        fixture->release(QPointF(320, 110));
        QCOMPARE(doubled.count(), 1);
        // One click comes from click(), the other from the double click with its release; the
        // right click adds none.
        QCOMPARE(clicked.count(), 2);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
TAFEL_TEST_MAIN(TestStundenplanElement)
#include "tst_stundenplanelement.moc"
