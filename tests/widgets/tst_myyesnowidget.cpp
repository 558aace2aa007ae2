/*
 * Exercises a yes/no choice made of two radio buttons with one label between them. The label tests
 * look at the text built from the constructor's list; the other two drive the choice, once through
 * the setters and once with the mouse. A signal spy separates the two paths: setters move the
 * choice without a toggled signal, while a click on either button emits one.
 */
#include "support/TestSupport.h"

#include "widgets/MyYesNoWidget.h"

#include <QLabel>
#include <QRadioButton>

class TestMyYesNoWidget : public QObject
{
    Q_OBJECT

private slots:
    void labelTexts_data();
    void labelTexts();
    void startsOnYesAndSetYesIsSilent();
    void everyClickReports();
    void outsideTextIsNotRichText();
};

void TestMyYesNoWidget::labelTexts_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << QStringList() << "ja / nein";
    // A single label is not enough for a pair, so it is dropped and the default texts appear, just
    // as for an empty list. From the third label on, entries are ignored.
    QTest::newRow("one") << QStringList{"An"} << "ja / nein";
    QTest::newRow("two") << QStringList{"An", "Aus"} << "An / Aus";
    QTest::newRow("three") << QStringList{"An", "Aus", "Egal"} << "An / Aus";
}

void TestMyYesNoWidget::labelTexts()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, shown);
    QWidget parent;
    // The parent on the stack owns the widget and deletes it at the end of the test, so there is
    // no delete here.
    auto* widget = new MyYesNoWidget(&parent, labels);
    QCOMPARE(widget->getLabel()->text(), shown);
    QCOMPARE(widget->getLabel()->alignment(), Qt::AlignCenter);
    QVERIFY(widget->getYesButton()->text().isEmpty());
    QVERIFY(widget->getNoButton()->text().isEmpty());
    // Yes on the left of the label, no on the right.
    parent.show();
    // Positions are compared after the parent was shown, since child geometry is settled only when
    // a layout has run.
    QVERIFY(widget->getYesButton()->x() < widget->getLabel()->x());
    QVERIFY(widget->getLabel()->x() < widget->getNoButton()->x());
}

void TestMyYesNoWidget::startsOnYesAndSetYesIsSilent()
{
    MyYesNoWidget widget(nullptr, {});
    QVERIFY(widget.isYes());
    QVERIFY(!widget.isNo());
    QVERIFY(widget.getYesButton()->isChecked());

    // Spying starts before the first setter, so the count of 0 at the end covers setYes in both
    // directions and setNo.
    QSignalSpy toggled(&widget, &MyYesNoWidget::toggled);
    widget.setYes(false);
    QVERIFY(widget.isNo());
    QVERIFY(widget.getNoButton()->isChecked());
    QVERIFY(!widget.getYesButton()->isChecked());
    widget.setYes(true);
    QVERIFY(widget.getYesButton()->isChecked());
    widget.setNo();
    QVERIFY(widget.isNo());
    QCOMPARE(toggled.count(), 0);
}

void TestMyYesNoWidget::everyClickReports()
{
    MyYesNoWidget widget(nullptr, {"ja", "nein"});
    // Starts on no, so that the first click is a real change. The spy is created afterwards and
    // counts mouse clicks alone.
    widget.setYes(false);
    widget.show();
    QSignalSpy toggled(&widget, &MyYesNoWidget::toggled);

    QTest::mouseClick(widget.getYesButton(), Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(widget.isYes());
    QVERIFY(!widget.getNoButton()->isChecked());

    // Also a click on the choice already made.
    QTest::mouseClick(widget.getYesButton(), Qt::LeftButton);
    QCOMPARE(toggled.count(), 2);
    QVERIFY(widget.isYes());

    QTest::mouseClick(widget.getNoButton(), Qt::LeftButton);
    QCOMPARE(toggled.count(), 3);
    QVERIFY(widget.isNo());
    QVERIFY(!widget.getYesButton()->isChecked());
}

void TestMyYesNoWidget::outsideTextIsNotRichText()
{
    MyYesNoWidget widget(nullptr, {"<b>An</b>", "Aus"});
    QCOMPARE(widget.getLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(widget.getLabel()->text(), QStringLiteral("<b>An</b> / Aus"));
}

TAFEL_TEST_MAIN(TestMyYesNoWidget)
#include "tst_myyesnowidget.moc"
