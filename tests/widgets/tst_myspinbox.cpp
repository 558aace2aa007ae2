/*
 * Checks that a spin box passes on the toolkit's own size hint until setSizeHint is called, and
 * afterwards reports the size it was given, with negative sides raised to zero.
 */
#include "support/TestSupport.h"

#include "widgets/MySpinBox.h"

class TestMySpinBox : public QObject
{
    Q_OBJECT

private slots:
    void sizeHintIsTheToolkitsUntilFixed();
    void fixedSizeHint_data();
    void fixedSizeHint();
};

void TestMySpinBox::sizeHintIsTheToolkitsUntilFixed()
{
    MySpinBox box;
    QSpinBox plain;
    QCOMPARE(box.sizeHint(), plain.sizeHint());
}

void TestMySpinBox::fixedSizeHint_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("hint");
    QTest::newRow("plain") << QSize(120, 40) << QSize(120, 40);
    QTest::newRow("negative width") << QSize(-5, 40) << QSize(0, 40);
    QTest::newRow("negative both") << QSize(-1, -1) << QSize(0, 0);
}

void TestMySpinBox::fixedSizeHint()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, hint);
    MySpinBox box;
    box.setSizeHint(asked.width(), asked.height());
    QCOMPARE(box.sizeHint(), hint);
    // QSize counts as valid when both sides are at least 0, so the row asking for (-1, -1) passes
    // here because its hint has become (0, 0).
    QVERIFY(box.sizeHint().isValid());
}

TAFEL_TEST_MAIN(TestMySpinBox)
#include "tst_myspinbox.moc"
