/*
 * Tests a label that emits clicked for each mouse release it receives, whichever button was used
 * and wherever the pointer is by then, and that its constructors pass text and parent on to the
 * toolkit's label.
 */
#include "support/TestSupport.h"

#include "widgets/QLabelClickable.h"

class TestQLabelClickable : public QObject
{
    Q_OBJECT

private slots:
    void everyReleaseIsAClick();
    void constructorsAsTheToolkitsLabel();
};

void TestQLabelClickable::everyReleaseIsAClick()
{
    QWidget window;
    window.resize(300, 200);
    auto* label = new QLabelClickable(QStringLiteral("Beispieldaten"), &window);
    label->setGeometry(10, 10, 120, 30);
    window.show();
    // The window handle used below exists once the window has been created natively, which showing
    // it does.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(label, &QLabelClickable::clicked);

    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);

    // Pressed on the label and let go outside it: the label still gets the release.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Events sent to the window go through the toolkit's own dispatch, which keeps sending them to
    // the widget that was pressed. (20, 20) lies inside the label's 120 x 30 pixels from (10, 10),
    // while (250, 150) does not.
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    QCOMPARE(clicked.count(), 2);

    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 3);

    // A click beside the label is none of its business.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    QCOMPARE(clicked.count(), 3);
}

void TestQLabelClickable::constructorsAsTheToolkitsLabel()
{
    QWidget parent;
    QLabelClickable withText(QStringLiteral("Webseite"), &parent, Qt::Widget);
    QLabelClickable empty(&parent);
    QCOMPARE(withText.text(), QStringLiteral("Webseite"));
    QCOMPARE(withText.parentWidget(), &parent);
    QVERIFY(empty.text().isEmpty());
    QCOMPARE(empty.parentWidget(), &parent);
}

TAFEL_TEST_MAIN(TestQLabelClickable)
#include "tst_qlabelclickable.moc"
