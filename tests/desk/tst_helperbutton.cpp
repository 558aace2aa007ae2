/*
 * Drags a HelperButton over a desk scene and checks which help topic it reports for the things it
 * is dropped on. The topic comes from the tag that an item carries in data(0), and a fixed ranking
 * decides when several items lie under the button. Each drop runs through press, move and release
 * on the fixture, and signal spies read the result. Pupil buttons get an extra signal, but only
 * when a single one is hit.
 */
#include "support/DeskFixture.h"

#include "desk/ClassroomGraphicsScene.h"
#include "desk/HelperButton.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>

class TestHelperButton : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>();
        m_button = new HelperButton(40, m_desk->model(), nullptr, m_desk->scene());
        m_desk->scene()->addItem(m_button);
        // This home is where droppedOnBackground() expects the button again after the drop.
        m_button->setHomePos(10, 20);
    }
    void cleanup() { m_desk.reset(); }

    void homePosition()
    {
        m_button->setHomePos(10.7, 20.2);
        QCOMPARE(m_button->pos(), QPointF(10.7, 20.2));
        // The position keeps its fraction while the stored home is cut to whole numbers: 10.7
        // becomes 10, not 11.
        QCOMPARE(m_button->homePos(), QPointF(10, 20));
        QCOMPARE(m_button->zValue(), 99.0);
        QCOMPARE(m_button->data(0).toString(), QString());
        // The shape is the bare square of 40, without the name lines below it.
        // nameLinesTakeNoPart() depends on that.
        QCOMPARE(m_button->shape().boundingRect(), QRectF(0, 0, 40, 40));
    }

    void droppedOnBackground()
    {
        QSignalSpy help(m_button, &HelperButton::helpNeeded);
        drop(QPointF(300, 100));
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("Hintergrund"));
        // The reported rectangle starts at the drop point and is 40 wide but 60 high, so it
        // includes the 20 for the name lines, unlike the shape.
        QCOMPARE(help.at(0).at(2).toRectF(), QRectF(300, 100, 40, 60));
        // The button goes back to its home after the report, so a further drop starts from there.
        QCOMPARE(m_button->pos(), QPointF(10, 20));
    }

    // The help topics in the order in which they win; each row lays the topic and the one after
    // it under the button.
    void topicPriority_data()
    {
        const QStringList order = {"PultPosLeiste",
                                   "EinzelDoppelButton",
                                   "BerechneButton",
                                   "RasterButtonSitzplan",
                                   "SitzplanEditorButton",
                                   "RasterButtonRaumbau",
                                   "AppButton",
                                   "KursButton",
                                   "NotizButton",
                                   "NotizenPerson",
                                   "NotizenGlobal",
                                   "NotizenKurs",
                                   "NotizenAppKurs",
                                   "ButtonItem",
                                   "PlusButtonApps",
                                   "PlusButtonBasis",
                                   "PlusButtonKurse",
                                   "KurslosButton",
                                   "RechtsButton",
                                   "LinksButton",
                                   "WocheGeradeUngerade",
                                   "Standardstunde",
                                   "Wochentag",
                                   "Termin",
                                   "tableObject",
                                   "Steuerleiste",
                                   "tableSingleMultiButton",
                                   "tableAllNoneButton",
                                   "tableNotizenButton",
                                   "tableEreignisseButton",
                                   "tableNarrowButton",
                                   "tabelleAnwesenheit",
                                   "tabelleHausaufgaben",
                                   "Pult"};
        // For these tags the signal's second argument carries the item's data(1). For the others
        // it stays empty, although topicPriority() gives each item a name.
        const QStringList withName = {"AppButton",     "KursButton",  "NotizButton",   "NotizenPerson",
                                      "NotizenGlobal", "NotizenKurs", "NotizenAppKurs"};
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("zusatz");
        // Guards the length of the list, so that a topic lost or added by mistake shows up here.
        QCOMPARE(order.size(), 34);
        for (int i = 0; i < order.size(); ++i) {
            const QString& tag = order.at(i);
            const QString zusatz = withName.contains(tag) ? QStringLiteral("Name ") + tag : QString();
            QStringList tags{tag};
            // Neighbouring pairs are enough to fix the whole ranking. The last topic has no
            // successor and is laid down alone.
            if (i + 1 < order.size())
                tags.append(order.at(i + 1));
            QTest::newRow(qPrintable(tag)) << tags << tag << zusatz;
        }
        // An item with an unknown tag yields no signal at all, whereas the empty background does
        // report a topic.
        QTest::newRow("a tag in no row") << QStringList{"Unbekannt"} << QString() << QString();
    }
    void topicPriority()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, topic);
        QFETCH(QString, zusatz);
        // Lower priority on top, so that the order of the colliding list does not decide.
        double z = 10;
        for (const QString& tag : tags) {
            auto* item = new QGraphicsRectItem(0, 0, 100, 100);
            item->setData(0, tag);
            item->setData(1, QStringLiteral("Name ") + tag);
            item->setZValue(z--);
            m_desk->scene()->addItem(item);
            // The item covers 300 to 400 by 100 to 200, so the square dropped at (310, 110) lies
            // wholly inside it and meets each item laid here.
            item->setPos(300, 100);
        }
        QSignalSpy help(m_button, &HelperButton::helpNeeded);
        drop(QPointF(310, 110));
        QCOMPARE(help.count(), topic.isEmpty() ? 0 : 1);
        if (!topic.isEmpty()) {
            QCOMPARE(help.at(0).at(0).toString(), topic);
            QCOMPARE(help.at(0).at(1).toString(), zusatz);
        }
    }

    // One pupil button under the helper is passed on by pointer through ButtonItemChosen. With two
    // there is no telling which is meant, so only the general topic is reported.
    void onePupilIsChosenTwoAreNot()
    {
        QSignalSpy chosen(m_button, &HelperButton::ButtonItemChosen);
        QSignalSpy help(m_button, &HelperButton::helpNeeded);
        auto* first = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        m_desk->scene()->addItem(first);
        first->setPos(300, 100);
        drop(QPointF(310, 110));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).value<ButtonItem*>(), first);
        auto* second = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        m_desk->scene()->addItem(second);
        // The buttons span 300 to 360 and 330 to 390, so a square dropped at 330 touches both.
        second->setPos(330, 100);
        drop(QPointF(330, 110));
        QCOMPARE(chosen.count(), 1);
        // Two drops give two reports: the first drop asked for help as well as choosing the pupil.
        QCOMPARE(help.count(), 2);
        QCOMPARE(help.at(1).at(0).toString(), QStringLiteral("ButtonItem"));
    }

    void nameLinesTakeNoPart()
    {
        auto* item = new QGraphicsRectItem(0, 0, 100, 100);
        item->setData(0, QStringLiteral("Pult"));
        m_desk->scene()->addItem(item);
        // The top edge at 145 falls into the 20 below the square, where the reported rectangle
        // reaches but the shape does not.
        item->setPos(300, 145);
        QSignalSpy help(m_button, &HelperButton::helpNeeded);
        drop(QPointF(300, 100)); // the square ends at 140, the name lines reach 160
        QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("Hintergrund"));
    }

private:
    // Drags the button so that its top-left lands on the point.
    void drop(const QPointF& topLeft)
    {
        // The grip is the middle of the square of 40. Added to both start and target, it cancels
        // out: for a target of (300, 100) from home, the press is at (30, 40) and the release at
        // (320, 120).
        const QPointF grip(20, 20);
        const QPointF from = m_button->scenePos() + grip;
        m_desk->press(from.toPoint());
        m_desk->move((topLeft + grip).toPoint());
        m_desk->release((topLeft + grip).toPoint());
    }

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    HelperButton* m_button = nullptr;
};

TAFEL_TEST_MAIN(TestHelperButton)
#include "tst_helperbutton.moc"
