/*
 * Tests an App from the outside: simulated clicks and drags go in through the fixture, and the
 * tests read the signals, the fixture's endings and the state of the buttons. Qt calls init() and
 * cleanup() around each test function, so each gets a new desk and an App made by makeApp(). An
 * App that ends is replaced while the click still runs, so app() can answer another object
 * afterwards; the old one lives until runDeferredDeletes().
 */
#pragma once

#include "support/AppFixture.h"

#include "apps/stundenplan/StundenplanElement.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/NotizButton.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QPointer>
#include <QSignalSpy>

namespace tafeltest {

// The behaviour every App must have, run once per App family: a family's test derives from it,
// says how its App is made, and adds its own test functions.
class AppBehaviourSuite : public QObject
{
    Q_OBJECT

protected:
    // Called by start(), and so again for each successor. During the first call app() is null;
    // during a replacement it still answers the retired App, because start() stores the result
    // afterwards.
    virtual AbstractApp* makeApp(AppFixture& fixture, const QString& kurs, const QString& room) = 0;
    AppFixture& fixture() { return *m_fixture; }
    AbstractApp* app() { return m_fixture->app(); }

    // Drags a button from its middle so that its top-left lands on the point, and lets go.
    void dragTo(ButtonItem* button, const QPointF& topLeft)
    {
        // The pointer holds the button's middle, so it goes to topLeft plus half the size: with
        // size 70 and target (520, 270) it lets go at (555, 305). Points are rounded because the
        // view maps them to whole pixels.
        const QPointF grip(button->getSize() / 2, button->getSize() / 2);
        const QPointF from = button->scenePos() + grip;
        const QPointF to = topLeft + grip;
        m_fixture->press(from.toPoint());
        m_fixture->move(((from + to) / 2).toPoint());
        m_fixture->move(to.toPoint());
        m_fixture->release(to.toPoint());
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<AppFixture>(
            [this](AppFixture& fixture, const QString& kurs, const QString& room) {
                return makeApp(fixture, kurs, room);
            });
        // A failed check here makes Qt skip the test function, so the tests use app() without a
        // null check.
        QVERIFY(m_fixture->isReady());
        QVERIFY(m_fixture->start(QStringLiteral("10a"), QStringLiteral("3")));
    }
    // The fixture goes here and not with the assignment in init(): there the new one would be
    // built first, and the old one's destructor would then put the shared dpi back to -1 under it.
    void cleanup() { m_fixture.reset(); }

    void fourDeskButtonsAfterConstruction()
    {
        QCOMPARE(app()->linksButton()->data(0).toString(), QStringLiteral("LinksButton"));
        QCOMPARE(app()->rechtsButton()->data(0).toString(), QStringLiteral("RechtsButton"));
        QCOMPARE(app()->notizButton()->data(0).toString(), QStringLiteral("NotizButton"));
        QCOMPARE(app()->helperButton()->data(0).toString(), QString());
        const QRectF pult = fixture().model()->getPultRect();
        QVERIFY(app()->linksButton()->sceneBoundingRect().right() <= pult.left());
        QVERIFY(app()->rechtsButton()->sceneBoundingRect().left() >= pult.right());
        const QPointF helper = app()->helperButton()->pos();
        QCOMPARE(QPointF(int(helper.x()), int(helper.y())), app()->helperButton()->homePos());
    }

    void rightArrowEndsWithNext()
    {
        QPointer<AbstractApp> first = app();
        QPointer<ButtonItem> arrow = app()->rechtsButton();
        fixture().click(arrow->sceneBoundingRect().center());
        QCOMPARE(fixture().endings, (QList<QStringList>{{"[next]", "3", "10a"}}));
        // The click ran to its end on a button of the App it replaced; both go afterwards.
        QVERIFY(app() && app() != first.data());
        AppFixture::runDeferredDeletes();
        QVERIFY(first.isNull());
        QVERIFY(arrow.isNull());
    }

    void leftArrowEndsWithPrevious()
    {
        fixture().click(app()->linksButton()->sceneBoundingRect().center());
        QCOMPARE(fixture().endings, (QList<QStringList>{{"[previous]", "3", "10a"}}));
    }

    void arrowsOfTheSuccessorWork()
    {
        fixture().click(app()->rechtsButton()->sceneBoundingRect().center());
        // Deletes the first App, so the second click can only be answered by its successor. The
        // second ending shows that start() connected that one too.
        AppFixture::runDeferredDeletes();
        fixture().click(app()->linksButton()->sceneBoundingRect().center());
        QCOMPARE(fixture().endings.size(), 2);
        QCOMPARE(fixture().endings.last().first(), QStringLiteral("[previous]"));
    }

    void noteDroppedOnAPupil()
    {
        QSignalSpy person(app(), &AbstractApp::notizPersonNeeded);
        // The target lies 5 units inside the pupil's button. The drop must report the pupil once
        // and send the note back home.
        dragTo(app()->notizButton(), fixture().personButton(QStringLiteral("2"))->scenePos() + QPointF(5, 5));
        QCOMPARE(person.count(), 1);
        QCOMPARE(person.at(0).at(0).toString(), QStringLiteral("2"));
        const QPointF home = app()->notizButton()->homePos();
        QCOMPARE(app()->notizButton()->pos(), home);
    }

    void noteDroppedOnAnAppointment_data()
    {
        // In the fixture's own timetable entry 1 names course 10a, entry 2 has an empty course,
        // and 99 does not occur.
        QTest::addColumn<QString>("terminId");
        QTest::newRow("with course") << "1";
        QTest::newRow("without course") << "2";
        QTest::newRow("unknown entry") << "99";
    }
    void noteDroppedOnAnAppointment()
    {
        QFETCH(QString, terminId);
        // A family may bring its own timetable: the course is the one the store names, if any.
        const QString kursName = fixture().schedModel()->getTerminValue(terminId, QStringLiteral("Kursname"));
        const QStringList kurse = kursName.isEmpty() ? QStringList() : QStringList{kursName};
        // An appointment's box as the timetable makes and tags it; it is in the scene.
        auto* termin = new StundenplanElement(terminId, fixture().scene(), fixture().model(),
                                              fixture().roomModel(), fixture().schedModel(),
                                              QRectF(0, 0, 200, 150), 0, 0);
        termin->setData(0, QStringLiteral("Termin"));
        termin->setZValue(20);
        // With its 200 by 150 rectangle the box reaches from (500, 250) to (700, 400), so the drop
        // at (520, 270) begins inside it.
        termin->setPos(500, 250);
        QSignalSpy kurs(app(), &AbstractApp::notizKursNeeded);
        dragTo(app()->notizButton(), QPointF(520, 270));
        // Comparing the whole list checks number and value together: one signal for a course, none
        // without one.
        QStringList seen;
        for (const QList<QVariant>& call : kurs)
            seen << call.at(0).toString();
        QCOMPARE(seen, kurse);
    }

    void noteDroppedOnTheDeskHandsOverToTheNotes()
    {
        const QRectF pult = fixture().pult()->sceneBoundingRect();
        dragTo(app()->notizButton(), pult.topLeft() + QPointF(300, 5));
        QCOMPARE(fixture().endings, (QList<QStringList>{{"Notizen", "3", "10a"}}));
        AppFixture::runDeferredDeletes();
    }

    void blockedClicksIgnoreNoteDrops()
    {
        app()->setClicksBlocked(true);
        QSignalSpy person(app(), &AbstractApp::notizPersonNeeded);
        dragTo(app()->notizButton(), fixture().personButton(QStringLiteral("1"))->scenePos());
        const QRectF pult = fixture().pult()->sceneBoundingRect();
        // dragTo() reads the note's position anew, so this drag grips it wherever the first drop
        // left it.
        dragTo(app()->notizButton(), pult.topLeft() + QPointF(300, 5));
        QCOMPARE(person.count(), 0);
        QCOMPARE(fixture().endings.size(), 0);
        app()->enableClicks();
        QVERIFY(!app()->clicksBlocked());
    }

    void retireRemovesTheDeskButtons()
    {
        QPointer<AbstractApp> old = app();
        QList<QPointer<ButtonItem>> buttons{app()->linksButton(), app()->rechtsButton(),
                                            app()->helperButton(), app()->notizButton()};
        // The buttons must vanish at once but stay alive, since an App can be retired during a
        // click on one of them; their deletion waits for the deferred events.
        old->retire();
        for (const QPointer<ButtonItem>& button : buttons)
            QVERIFY(button && !button->isVisible());
        AppFixture::runDeferredDeletes();
        QVERIFY(old.isNull());
        for (const QPointer<ButtonItem>& button : buttons)
            QVERIFY(button.isNull());
    }

    void showAppButtons()
    {
        app()->showAppButtons(false);
        QVERIFY(!app()->linksButton()->isVisible());
        QVERIFY(!app()->notizButton()->isVisible());
        QVERIFY(app()->helperButton()->isVisible());
        app()->showAppButtons(true);
        QVERIFY(app()->rechtsButton()->isVisible());
    }

private:
    std::unique_ptr<AppFixture> m_fixture;
};

} // namespace tafeltest
