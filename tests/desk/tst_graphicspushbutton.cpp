/*
 * Checks the size, caption, icon and mouse behaviour of a GraphicsPushButton. init() hangs a
 * button of 40 by 40 units on a holder at (100, 50), so it covers 100 to 140 across and 50 to 90
 * down, and a press at (110, 60) lies inside it. The scene owns the holder and the holder owns the
 * button, so neither is deleted by hand. The mouse tests tell a click from a drag by counting
 * which signals the same press and release produce.
 */
#include "support/DeskFixture.h"

#include "desk/ClassroomGraphicsScene.h"
#include "desk/GraphicsPushButton.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QSignalSpy>

class TestGraphicsPushButton : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>();
        m_holder = new QGraphicsRectItem(0, 0, 10, 10);
        m_desk->scene()->addItem(m_holder);
        m_holder->setPos(100, 50);
        m_button = new GraphicsPushButton(QString(), m_holder);
        m_button->setSize(40, 40);
    }
    void cleanup() { m_desk.reset(); }

    void newButtonIsTwentyByTwenty()
    {
        // Has neither parent nor scene, so the stack alone owns it and the default values are seen
        // before any setSize().
        GraphicsPushButton fresh(QStringLiteral("A"), nullptr);
        QCOMPARE(fresh.getWidth(), 20.0);
        QCOMPARE(fresh.getHeight(), 20.0);
        QCOMPARE(fresh.boundingRect(), QRectF(0, 0, 20, 20));
        QCOMPARE(fresh.zValue(), 6.0);
        QCOMPARE(fresh.frameItem()->brush().color(), QColor(Qt::lightGray));
        QVERIFY(fresh.flags() & QGraphicsItem::ItemIsSelectable);
    }

    void captionIsBoldPlainTextCentred()
    {
        // Read as HTML, the angle brackets would form a tag and vanish from the plain text, so
        // getting them back shows that the caption is not treated as markup.
        m_button->setText(QStringLiteral("<x>"));
        QCOMPARE(m_button->captionItem()->toPlainText(), QStringLiteral("<x>"));
        const QRectF caption = m_button->captionItem()->boundingRect();
        QCOMPARE(m_button->captionItem()->pos(),
                 QPointF(20 - caption.width() / 2, 20 - caption.height() / 2));
    }

    void iconIsScaledToTheHeight()
    {
        m_desk->writePicture(QStringLiteral("icons/plus.png"), 100, 100, Qt::black);
        m_button->setIcon(QStringLiteral("plus.png"), m_desk->iconsPath());
        QVERIFY(m_button->iconItem()->isVisible());
        // In a button 40 high the picture of 100 by 100 shrinks to 30, and (40 - 30) / 2 = 5
        // centres it.
        QCOMPARE(m_button->iconItem()->pixmap().height(), 30);
        QCOMPARE(m_button->iconItem()->pos(), QPointF(5, 5));
    }

    void emptyIconNameHidesTheIcon()
    {
        m_button->setIcon(QString(), m_desk->iconsPath());
        QVERIFY(!m_button->iconItem()->isVisible());
    }

    void missingIconKeepsThePreviousOne()
    {
        m_desk->writePicture(QStringLiteral("icons/plus.png"), 100, 100, Qt::black);
        m_button->setIcon(QStringLiteral("plus.png"), m_desk->iconsPath());
        const QImage before = m_button->iconItem()->pixmap().toImage();
        // The test also fails if this message does not come. The pattern leaves the front part of
        // the path open and fixes only the folder at its end.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                 "^------------------ .*/icons/ fehlt.png  konnte nicht geladen werden!$")));
        m_button->setIcon(QStringLiteral("fehlt.png"), m_desk->iconsPath());
        QVERIFY(m_button->iconItem()->isVisible());
        QCOMPARE(m_button->iconItem()->pixmap().toImage(), before);
    }

    void pressAndReleaseIsAClick()
    {
        QSignalSpy clicked(m_button, &GraphicsPushButton::clicked);
        QSignalSpy movedRelease(m_button, &GraphicsPushButton::mouseMovedRelease);
        m_desk->click(QPointF(110, 60));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(movedRelease.count(), 0);
    }

    void sidewaysDragIsStillAClick()
    {
        QSignalSpy clicked(m_button, &GraphicsPushButton::clicked);
        QSignalSpy offsets(m_button, &GraphicsPushButton::mouseBeingMovedSignal);
        m_desk->press(QPointF(110, 60));
        // The pointer ends 40 units to the right, beyond the button's edge at 140, but only 10
        // units down. Sideways distance does not count towards the drag, and the release outside
        // the button is still a click.
        m_desk->move(QPointF(130, 65));
        m_desk->move(QPointF(150, 70));
        m_desk->release(QPointF(150, 70));
        QCOMPARE(offsets.count(), 0);
        QCOMPARE(clicked.count(), 1);
    }

    void downwardDragReportsOffsetsFromThePressPoint()
    {
        QSignalSpy clicked(m_button, &GraphicsPushButton::clicked);
        QSignalSpy offsets(m_button, &GraphicsPushButton::mouseBeingMovedSignal);
        QSignalSpy movedRelease(m_button, &GraphicsPushButton::mouseMovedRelease);
        m_desk->press(QPointF(110, 60));
        m_desk->move(QPointF(110, 90)); // exactly 30: not yet a drag
        m_desk->move(QPointF(110, 95)); // crosses the threshold, emits nothing
        QCOMPARE(offsets.count(), 0);
        m_desk->move(QPointF(112, 100));
        m_desk->move(QPointF(115, 120));
        QCOMPARE(offsets.count(), 2);
        // Measured from the press at (110, 60), not from the point where the threshold was
        // crossed: (112 - 110, 100 - 60) = (2, 40).
        QCOMPARE(offsets.at(0).at(0).toPointF(), QPointF(2, 40));
        QCOMPARE(offsets.at(1).at(0).toPointF(), QPointF(5, 60));
        // After a drag the release is reported by mouseMovedRelease in place of clicked, never by
        // both.
        m_desk->release(QPointF(115, 120));
        QCOMPARE(movedRelease.count(), 1);
        QCOMPARE(clicked.count(), 0);

        // The next press starts afresh.
        m_desk->click(QPointF(110, 60));
        QCOMPARE(clicked.count(), 1);
    }

private:
    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    QGraphicsRectItem* m_holder = nullptr;
    GraphicsPushButton* m_button = nullptr;
};

TAFEL_TEST_MAIN(TestGraphicsPushButton)
#include "tst_graphicspushbutton.moc"
