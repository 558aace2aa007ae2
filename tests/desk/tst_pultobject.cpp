/*
 * Checks the teacher's desk of the scene: its size from the model, its stacking against buttons,
 * the loading of its picture and its title. Each test gets a new fixture, so a test may delete the
 * picture file or change the model without touching the next one. A reload through
 * updatePultPixmap() has a side effect that several tests turn on: when it succeeds, it raises the
 * z value from 0 to 4.
 */
#include "support/DeskFixture.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/PultObject.h"
#include "model/MyModel.h"

#include <QFile>
#include <QGraphicsTextItem>
#include <QSignalSpy>
#include <QTextDocument>

class TestPultObject : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desk = std::make_unique<tafeltest::DeskFixture>(); }
    void cleanup() { m_desk.reset(); }

    void constructionTagsAndSizesTheDesk()
    {
        PultObject* pult = m_desk->pult();
        QCOMPARE(pult->data(0).toString(), QStringLiteral("Pult"));
        QCOMPARE(pult->zValue(), 0.0);
        const QRectF rect = m_desk->model()->getPultRect();
        QVERIFY(rect.width() > 0 && rect.height() > 0);
        // The desk takes the model's size cut to whole units, so the expected rectangle is cut the
        // same way.
        QCOMPARE(pult->boundingRect(), QRectF(0, 0, int(rect.width()), int(rect.height())));
        QCOMPARE(pult->titleItem()->parentItem(), pult);
    }

    void reloadLiftsTheDeskAboveButtons()
    {
        m_desk->pult()->updatePultPixmap();
        QCOMPARE(m_desk->pult()->zValue(), 4.0);
        // The button serves for its resting z value alone. It lives on the stack and is gone
        // before cleanup() drops the scene.
        ButtonItem button(60, m_desk->model(), nullptr, m_desk->scene());
        QVERIFY(m_desk->pult()->zValue() > button.zValue());
    }

    // The desk stands above resting buttons after a reload; buttons beside it must still take taps.
    void buttonsOutsideTheDeskStayTappableAfterReload()
    {
        m_desk->pult()->updatePultPixmap();
        const QRectF pult = m_desk->pult()->sceneBoundingRect();

        auto* outside = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        m_desk->scene()->addItem(outside);
        outside->setPos(20, pult.top() - 100);
        QVERIFY(!outside->sceneBoundingRect().intersects(pult));
        QSignalSpy clicked(outside, &ButtonItem::buttonClicked);
        // The point (30, 20) lies inside the button of 60 and clear of the desk, which the check
        // above makes sure of.
        m_desk->click(outside->scenePos() + QPointF(30, 20));
        QCOMPARE(clicked.count(), 1);

        // The desk is drawn above a resting button that lies on it.
        auto* covered = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        m_desk->scene()->addItem(covered);
        covered->setPos(pult.left() + 100, pult.top() + 5);
        // items() lists the topmost item first, so the desk must come before the button it covers.
        QCOMPARE(m_desk->scene()->items(covered->sceneBoundingRect().center()).first(),
                 static_cast<QGraphicsItem*>(m_desk->pult()));
    }

    void missingPictureKeepsTheOldOne()
    {
        const QRectF before = m_desk->pult()->boundingRect();
        QVERIFY(QFile::remove(m_desk->iconsPath() + QStringLiteral("pult.png")));
        // With the scene rect changed too, an unchanged bounding rect shows that the failed reload
        // did not touch the size.
        m_desk->model()->setSceneRect(QRectF(0, 0, 1000, 700));
        m_desk->pult()->updatePultPixmap();
        // The lift to 4 comes only with a loaded picture, so a failed reload leaves the z value at
        // 0.
        QCOMPARE(m_desk->pult()->zValue(), 0.0);
        QCOMPARE(m_desk->pult()->boundingRect(), before);
        QVERIFY(!m_desk->pult()->loadPixmap(QStringLiteral("pult.png"), m_desk->iconsPath()));
    }

    void titleIsAHeadingOnTheBottomEdge()
    {
        PultObject* pult = m_desk->pult();
        pult->setTitle(QStringLiteral("Anwesenheit"));
        const QString html = pult->titleItem()->toHtml();
        QVERIFY2(html.contains(QLatin1String("<h1")), qPrintable(html));
        QVERIFY2(html.contains(QLatin1String("#fde792")), qPrintable(html));
        QCOMPARE(pult->titleItem()->toPlainText(), QStringLiteral("Anwesenheit"));
        const QRectF own = pult->boundingRect();
        const QRectF title = pult->titleItem()->boundingRect();
        // Centred along the width and flush with the lower edge: a title 100 wide on a desk 400
        // wide would start at 150.
        QCOMPARE(pult->titleItem()->pos(),
                 QPointF(0.5 * own.width() - 0.5 * title.width(), own.height() - title.height()));
    }

    void titleIsPlainText()
    {
        // The title ends up inside heading markup, so its own markup characters have to be
        // escaped. Unescaped, the plain text would read "Mathe & Co".
        m_desk->pult()->setTitle(QStringLiteral("<b>Mathe</b> & <i>Co</i>"));
        QCOMPARE(m_desk->pult()->titleItem()->toPlainText(), QStringLiteral("<b>Mathe</b> & <i>Co</i>"));
    }

private:
    std::unique_ptr<tafeltest::DeskFixture> m_desk;
};

TAFEL_TEST_MAIN(TestPultObject)
#include "tst_pultobject.moc"
