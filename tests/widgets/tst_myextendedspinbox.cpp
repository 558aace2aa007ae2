/*
 * Checks MyExtendedSpinBox, a spin box between two buttons that jump to the next multiple of ten.
 * A jump goes in single steps, each of which reports, and closes with the result and
 * editingFinished; Recorder writes these signals down in order so that the sequence can be
 * compared as a whole. The tests set the range before the value, because a value outside the range
 * is cut to it.
 */
#include "support/TestSupport.h"

#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MySpinBox.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Every signal of the control in the order it came, as "int 22", "text 22" or "finished".
struct Recorder : QObject
{
    // Filled from the moment the recorder is made; the tests make it after setValue(), so the list
    // holds only what the jump sends.
    QStringList seen;
    explicit Recorder(MyExtendedSpinBox& box)
    {
        // The recorder is the context of the connections, so they end with it and the lambdas
        // never write into a list that is gone.
        connect(&box, qOverload<int>(&MyExtendedSpinBox::valueChanged), this,
                [this](int v) { seen << QStringLiteral("int %1").arg(v); });
        connect(&box, qOverload<const QString&>(&MyExtendedSpinBox::valueChanged), this,
                [this](const QString& t) { seen << QStringLiteral("text ") + t; });
        connect(&box, &MyExtendedSpinBox::editingFinished, this,
                [this] { seen << QStringLiteral("finished"); });
    }
};
} // namespace

class TestMyExtendedSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void jumpsToTheNextMultipleOfTen_data();
    void jumpsToTheNextMultipleOfTen();
    void oneJumpReportsEveryStepThenTheResult();
    void jumpOnTheBoundStaysAndStillReports();
    void jumpEndsWhenTheValueWrapsAround();
    void layoutAndForwarding();
};

void TestMyExtendedSpinBox::jumpsToTheNextMultipleOfTen_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");

    // The target is the next multiple of ten strictly beyond the start: 23 goes down to 20, but 20
    // goes on to 10.
    QTest::newRow("23 down") << 0 << 100 << 23 << false << 20;
    QTest::newRow("20 down") << 0 << 100 << 20 << false << 10;
    QTest::newRow("5 down") << 0 << 100 << 5 << false << 0;
    QTest::newRow("95 up") << 0 << 100 << 95 << true << 100;
    // The next multiple would be 0, below the minimum, so the jump ends on the bound 1; likewise
    // 95 ends on 99 in the row after it.
    QTest::newRow("3 down to minimum 1") << 1 << 99 << 3 << false << 1;
    QTest::newRow("95 up to maximum 99") << 1 << 99 << 95 << true << 99;
    // Down means towards the smaller number, not towards zero: -15 goes to -20, and up to -10.
    QTest::newRow("-15 down") << -100 << 100 << -15 << false << -20;
    QTest::newRow("-15 up") << -100 << 100 << -15 << true << -10;
    QTest::newRow("-5 up crosses zero") << -100 << 100 << -5 << true << 0;
    QTest::newRow("20 up") << 0 << 100 << 20 << true << 30;
}

void TestMyExtendedSpinBox::jumpsToTheNextMultipleOfTen()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);

    MyExtendedSpinBox box;
    box.setMinimum(minimum);
    box.setMaximum(maximum);
    box.setValue(start);
    // The right button counts up, the left one down.
    QTest::mouseClick(up ? box.getRightButton() : box.getLeftButton(), Qt::LeftButton);
    QCOMPARE(box.value(), expected);
}

void TestMyExtendedSpinBox::oneJumpReportsEveryStepThenTheResult()
{
    MyExtendedSpinBox box;
    box.setMinimum(0);
    box.setMaximum(100);
    box.setValue(23);
    Recorder recorder(box);
    box.left10clicked();
    // Three steps from 23 to 20, each with the text before the number. Then the result once more,
    // this time the number before the text, and last the end of editing.
    QCOMPARE(recorder.seen, (QStringList{"text 22", "int 22", "text 21", "int 21", "text 20", "int 20",
                                         "int 20", "text 20", "finished"}));
}

void TestMyExtendedSpinBox::jumpOnTheBoundStaysAndStillReports()
{
    MyExtendedSpinBox box;
    box.setMinimum(1);
    box.setMaximum(99);
    box.setValue(1);
    Recorder recorder(box);
    box.left10clicked();
    QCOMPARE(box.value(), 1);
    // No step is possible, so only the closing part of the sequence is left; the value is reported
    // though it has not changed.
    QCOMPARE(recorder.seen, (QStringList{"int 1", "text 1", "finished"}));
}

void TestMyExtendedSpinBox::jumpEndsWhenTheValueWrapsAround()
{
    // No multiple of ten is reachable in steps of 3 from 8 within 1..8: a wrapping spin box
    // must not step round for ever.
    MyExtendedSpinBox box;
    box.setMinimum(1);
    box.setMaximum(8);
    box.getSpinBox()->setSingleStep(3);
    box.getSpinBox()->setWrapping(true);
    box.setValue(8);
    // From 8 the steps go to 5 and 2 and then wrap. A loop that waits only for a multiple of ten
    // would not end, so the real check is that this call returns.
    box.left10clicked();
    QVERIFY(box.value() >= 1 && box.value() <= 8);
}

void TestMyExtendedSpinBox::layoutAndForwarding()
{
    MyExtendedSpinBox box;
    box.setMinimum(0);
    box.setMaximum(50);
    box.setValue(70);
    // 70 is cut to the maximum.
    QCOMPARE(box.value(), 50);
    QVERIFY(box.getLeftButton()->text().isEmpty());
    QVERIFY(box.getLeftButton()->icon().isNull());
    // The same object, not just an equal one: changes made through either way hit the one line
    // edit.
    QCOMPARE(box.getLineEdit(), box.getSpinBox()->getLineEdit());
    QCOMPARE(box.getLineEdit()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);

    box.setMaximumHeights(40);
    QCOMPARE(box.maximumHeight(), 40);
    QCOMPARE(box.getSpinBox()->maximumHeight(), 40);
    QCOMPARE(box.getRightButton()->maximumHeight(), 40);

    QSignalSpy finished(&box, &MyExtendedSpinBox::editingFinished);
    box.show();
    box.getLineEdit()->setFocus();
    // With the old text selected the digits replace it; otherwise they would be added to the 50.
    box.getLineEdit()->selectAll();
    QTest::keyClicks(box.getLineEdit(), QStringLiteral("12"));
    QTest::keyClick(box.getLineEdit(), Qt::Key_Return);
    QCOMPARE(box.value(), 12);
    // The number is left open, since more than one event can end an edit.
    QVERIFY(finished.count() >= 1);
}

TAFEL_TEST_MAIN(TestMyExtendedSpinBox)
#include "tst_myextendedspinbox.moc"
