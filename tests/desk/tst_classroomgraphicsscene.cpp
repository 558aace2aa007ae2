/*
 * Checks how clicks on the desk are reported by the scene and by a button in it, and how the view
 * answers events. Each test gets a new desk from init(), sends its input at scene positions and
 * compares the signals and positions that arrive. cleanup() drops the desk before the next test.
 */
#include "support/DeskFixture.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"

#include <QSignalSpy>

class TestClassroomGraphicsScene : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desk = std::make_unique<tafeltest::DeskFixture>(); }
    void cleanup() { m_desk.reset(); }

    void sceneReportsTheClickBeforeTheButton()
    {
        auto* button = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        m_desk->scene()->addItem(button);
        button->setPos(100, 100);

        QStringList order;
        QPointF reported;
        connect(m_desk->scene(), &ClassroomGraphicsScene::clicked, this, [&](QPointF pos) {
            order << QStringLiteral("scene");
            reported = pos;
        });
        // Both handlers append to one list, so the comparison shows the order and also that
        // neither signal came twice.
        connect(button, &ButtonItem::buttonClicked, this, [&] { order << QStringLiteral("button"); });

        m_desk->click(QPointF(120, 110));
        QCOMPARE(order, (QStringList{QStringLiteral("scene"), QStringLiteral("button")}));
        QCOMPARE(reported, QPointF(120, 110));
    }

    void emptyDeskReportsEveryClick()
    {
        QSignalSpy clicked(m_desk->scene(), &ClassroomGraphicsScene::clicked);
        m_desk->click(QPointF(10, 10));
        m_desk->click(QPointF(20, 30));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1).at(0).toPointF(), QPointF(20, 30));
    }

    void rightClickOnEmptyDeskIsReportedOnce()
    {
        QSignalSpy right(m_desk->scene(), &ClassroomGraphicsScene::rightClicked);
        m_desk->contextMenu(QPointF(15, 25));
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).toPointF(), QPointF(15, 25));
    }

    void viewTakesEveryEvent()
    {
        QEvent unknown(QEvent::Type(QEvent::User + 17));
        QVERIFY(QCoreApplication::sendEvent(m_desk->view(), &unknown));
        // sendEvent() returns what the receiver's event() answered. QObject by itself answers true
        // for types from QEvent::User upwards but false for QEvent::None, so this second event
        // shows that the view goes further than the default.
        QEvent none(QEvent::None);
        QVERIFY(QCoreApplication::sendEvent(m_desk->view(), &none));
    }

private:
    std::unique_ptr<tafeltest::DeskFixture> m_desk;
};

TAFEL_TEST_MAIN(TestClassroomGraphicsScene)
#include "tst_classroomgraphicsscene.moc"
