/*
 * Checks the status panel of one person with no, one and two events: the wording of the count, the
 * hidden second label and the list model behind the panel. The events are stored before the panel
 * is built on them.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/status/ListModelStatus.h"
#include "apps/status/Widg_Status.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QLabel>

class TestWidgStatus : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

public:
    TestWidgStatus() : FamilyDeskTest(QStringLiteral("Status")) {}

private slots:
    void countOfEvents_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "Keine Ereignisse";
        QTest::newRow("one") << 1 << "1 Ereignis";
        QTest::newRow("two") << 2 << "2 Ereignisse";
    }
    void countOfEvents()
    {
        QFETCH(int, events);
        QFETCH(QString, text);
        model()->createMetaApp(App, App, "global");
        model()->addAppToPerson("1", App, App, "global");
        // The index becomes the last digit of the date, so two events fall on 20260310 and
        // 20260311.
        for (int i = 0; i < events; ++i)
            model()->createVorfall(
                "1", App, "10a",
                {{"Datum", "2026031" + QString::number(i)}, {"Kurs", "10a"}, {"Statusname", "Eins"}});
        Widg_Status panel(App, "1", "10a", Stores{model(), nullptr, nullptr, desk().prefs(), desk().scene()});
        QCOMPARE(panel.findChild<QLabel*>("data1Label")->text(), text);
        // The panel is not shown in this test, so isVisible() would be false for both labels;
        // isHidden() tells whether this one was hidden explicitly.
        QVERIFY(panel.findChild<QLabel*>("data2Label")->isHidden());
        QAbstractItemModelTester tester(panel.listModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(panel.listModel()->rowCount(), events);
        QCOMPARE(panel.listModel()->columnCount(), 3);
        // Without events there is no row 0 to read.
        if (events > 0)
            QCOMPARE(panel.listModel()->index(0, 0).data().toString(), QStringLiteral("Eins"));
    }
};

TAFEL_TEST_MAIN(TestWidgStatus)
#include "tst_widg_status.moc"
