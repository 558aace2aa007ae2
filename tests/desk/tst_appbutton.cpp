/*
 * Checks AppButton and KursButton on a real desk scene, through the mouse and through the values
 * they store for other code. The tests share one fixture, set up before and dropped after each of
 * them, so no slot, cursor or course label carries over. AppButtons go through add(), which hands
 * them to the scene before any click, since mouse events reach only items in a scene. The tests
 * then follow a button from its slot on the desk through press, drag and release to the signal it
 * sends.
 */
#include "support/AppFixture.h"

#include "desk/AppButton.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/GraphicsTextEditableItem.h"
#include "desk/KursButton.h"
#include "model/MyModel.h"

#include <QGraphicsRectItem>
#include <QPointer>
#include <QSignalSpy>

// App and course buttons over the main data of the App tests.
class TestAppButton : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>(1280, 800, tafeltest::AppFixture::mainData(), true);
        m_desk->model()->setZoomFactor(1.0);
    }
    void cleanup() { m_desk.reset(); }

    void deskButtonSitsAtItsSlotAndClicks()
    {
        auto* button = add(new AppButton(40, m_desk->model(), nullptr, m_desk->scene(),
                                         QStringLiteral("Anwesenheit"), QString(), true, false, false));
        QCOMPARE(button->pos(), m_desk->model()->getPultButtonPos(2, false));
        QVERIFY(button->isVisible());
        QCOMPARE(button->data(0).toString(), QStringLiteral("AppButton"));
        QCOMPARE(button->data(1).toString(), QStringLiteral("Anwesenheit"));
        QCOMPARE(button->data(2).toString(), QStringLiteral("Anwesenheit"));
        // The release lands 200 units below the press and still counts as one click: a button made
        // with these flags does not drag, so its ghost stays hidden on the way.
        QSignalSpy clicked(button, &AppButton::appClickedSignal);
        const QPointF from = button->sceneBoundingRect().center();
        m_desk->press(from);
        m_desk->move(from + QPointF(0, 200));
        QVERIFY(!button->ghostItem()->isVisible());
        m_desk->release(from + QPointF(0, 200));
        QCOMPARE(clicked.count(), 1);
    }

    void deskButtonWithoutSlotIsHidden()
    {
        auto* button = add(new AppButton(40, m_desk->model(), nullptr, m_desk->scene(),
                                         QStringLiteral("Zählen"), QString(), true, false, false));
        QVERIFY(!button->isVisible());
        QCOMPARE(button->pos(), QPointF(0, 0));
    }

    void slotFinderBoundsAreExclusive()
    {
        auto* button = add(new AppButton(40, m_desk->model(), nullptr, m_desk->scene(),
                                         QStringLiteral("Anwesenheit"), QString(), false, true, true));
        const QRectF pult = m_desk->model()->getPultRect();
        auto* bar = new QGraphicsRectItem(pult);
        bar->setData(0, QStringLiteral("PultPosLeiste"));
        m_desk->scene()->addItem(bar);
        // The finder takes the bar from where the ghost lies and the slot from the x of the point
        // it is given. The ghost therefore stays on the bar's middle while only the point changes.
        // Its position is in the button's coordinates, hence mapFromScene.
        button->ghostItem()->setPos(button->mapFromScene(pult.center()));
        const double x3 = m_desk->model()->getPultButtonPos(3, false).x();
        // The distance between slots 1 and 2 serves as the slot width, so slot 3 lies between x3
        // and x3 + w.
        const double w =
            m_desk->model()->getPultButtonPos(2, false).x() - m_desk->model()->getPultButtonPos(1, false).x();
        // Exactly on a border: in neither slot.
        QCOMPARE(button->pultSlotAt(QPointF(x3, 0)), -1);
        QCOMPARE(button->pultSlotAt(QPointF(x3 + 0.5, 0)), 3);
        QCOMPARE(button->pultSlotAt(QPointF(x3 + w - 0.5, 0)), 3);
        // The left border of slot 1 belongs to no slot either.
        QCOMPARE(button->pultSlotAt(QPointF(m_desk->model()->getPultButtonPos(1, false).x(), 0)), -1);
        // Without the slot bar under the ghost there is no slot.
        bar->setData(0, QString());
        QCOMPARE(button->pultSlotAt(QPointF(x3 + 0.5, 0)), -1);
    }

    void cursorsGoWhenTheDragEnds()
    {
        auto* button = add(new AppButton(40, m_desk->model(), nullptr, m_desk->scene(),
                                         QStringLiteral("Anwesenheit"), QString(), false, true, true));
        const QPointF from = button->sceneBoundingRect().center();
        m_desk->press(from);
        button->showAppPositionCursor(1);
        QPointer<QGraphicsRectItem> cursor;
        QVERIFY(button->appPositionCursor());
        QSignalSpy place(button, &AppButton::appPositionSignal);
        m_desk->release(from + QPointF(400, 300));
        QCOMPARE(place.count(), 1);
        // The second argument is the position; -1 means the button was dropped where there is
        // none.
        QCOMPARE(place.at(0).at(1).toInt(), -1);
        QVERIFY(!button->appPositionCursor());
        QVERIFY(!button->pultPositionCursor());
        // A grab lost without a release takes them too.
        m_desk->press(from);
        button->showPultPositionCursor(2);
        // ungrabMouse() takes the grab away without a release event, so the cursors must also be
        // removed when the grab is lost.
        button->ungrabMouse();
        QVERIFY(!button->pultPositionCursor());
        m_desk->release(from);
    }

    void iconFallback()
    {
        auto* button =
            add(new AppButton(40, m_desk->model(), nullptr, m_desk->scene(), QStringLiteral("Mitarbeit"),
                              QStringLiteral("10a"), false, false, true));
        QVERIFY(button->photoItem()->isVisible());
        // The label is the app's name alone, without the 10a.
        QCOMPARE(button->topItem()->toPlainText(), QStringLiteral("Mitarbeit"));
    }

    void courseButtonClickAndLabels()
    {
        auto* kurs =
            new KursButton(50, m_desk->model(), nullptr, m_desk->scene(), QStringLiteral("10a"), 1, true);
        m_desk->scene()->addItem(kurs);
        QCOMPARE(kurs->data(0).toString(), QStringLiteral("KursButton"));
        QCOMPARE(kurs->data(1).toString(), QStringLiteral("10a"));
        QCOMPARE(kurs->topItem()->toPlainText(), QStringLiteral("10a"));
        // The number in brackets is not the one given to the constructor: 1 gives "(2)" here, 2
        // gives "(1)" below.
        QCOMPARE(kurs->bottomItem()->toPlainText(), QStringLiteral("(2)"));
        QSignalSpy clicked(kurs, &KursButton::kursClickedSignal);
        m_desk->click(kurs->sceneBoundingRect().center());
        QCOMPARE(clicked.count(), 1);

        auto* kurslos = new KursButton(50, m_desk->model(), nullptr, m_desk->scene(), KURSLOS, 2, false);
        m_desk->scene()->addItem(kurslos);
        QCOMPARE(kurslos->data(0).toString(), QStringLiteral("KurslosButton"));
        QCOMPARE(kurslos->bottomItem()->toPlainText(), QStringLiteral("(1)"));
    }

private:
    AppButton* add(AppButton* button)
    {
        // The scene owns the button from here on, so no test deletes one.
        m_desk->scene()->addItem(button);
        return button;
    }

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
};

TAFEL_TEST_MAIN(TestAppButton)
#include "tst_appbutton.moc"
