/*
 * Checks that message boxes, the clock and random numbers can be controlled from a test, so that
 * code using them runs without a user and with repeatable results. Answers are queued in a
 * recorder or computed by a hook, the box call returns them, and the test then compares the
 * recorded request with what the caller passed. Hook, clock and random seed are static state that
 * outlives a single call, so the order of setting and restoring them matters.
 */
#include "support/TestSupport.h"

#include "model/Clock.h"
#include "model/RandomSource.h"
#include "widgets/MyMessageBox.h"

using tafeltest::MessageBoxRecorder;

class TestMyMessageBoxSeam : public QObject
{
    Q_OBJECT

private slots:
    void staticCallsAreRecorded();
    void objectFormReplacesButtonsOfTheSameValue();
    void staticCallsBuildNoBox();
    void clockAndRandomAreFixedForTests();
};

void TestMyMessageBoxSeam::staticCallsAreRecorded()
{
    // Answers are used up in call order: message() takes the 0, warning() takes 0x10000, and
    // information() comes after the list is spent and must still return 0.
    MessageBoxRecorder boxes({0, 0x10000});
    MyMessageBox::message(nullptr, nullptr, nullptr, nullptr, QStringLiteral("Fehler"),
                          QStringLiteral("Text"));
    const int answer = MyMessageBox::warning(nullptr, nullptr, nullptr, nullptr, QStringLiteral("Frage"),
                                             QStringLiteral("<b>Müller</b>?"), 0x4000, 0x10000, 0, 0);
    QCOMPARE(answer, 0x10000);
    QCOMPARE(MyMessageBox::information(nullptr, nullptr, nullptr, nullptr, QStringLiteral("Schülerdaten"),
                                       QStringLiteral("kaputt")),
             0);
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(boxes.requests().at(0).icon, int(MyMessageBox::Information));
    // message() is given no buttons yet must record 0x400, whereas information() below must record
    // an empty list.
    QCOMPARE(boxes.requests().at(0).buttons, QList<int>{0x400});
    QCOMPARE(boxes.requests().at(1).icon, int(MyMessageBox::Warning));
    QCOMPARE(boxes.requests().at(1).text, QStringLiteral("<b>Müller</b>?"));
    // The two trailing zeros passed to warning() must not show up as buttons.
    QCOMPARE(boxes.requests().at(1).buttons, (QList<int>{0x4000, 0x10000}));
    QCOMPARE(boxes.requests().at(2).title, QStringLiteral("Schülerdaten"));
    QVERIFY(boxes.requests().at(2).buttons.isEmpty());
}

void TestMyMessageBoxSeam::objectFormReplacesButtonsOfTheSameValue()
{
    MessageBoxRecorder boxes({0x8000});
    MyMessageBox box(nullptr, nullptr, nullptr);
    box.setIcon(MyMessageBox::Question);
    box.setWindowTitle(QStringLiteral("Datei existiert"));
    box.setText(QStringLiteral("Ersetzen?"));
    box.setInformativeText(QStringLiteral("bild.png"));
    box.addButton(0x4000);
    box.addButton(0x10000);
    // Adding 0x4000 again must neither append an entry nor move the first one, so four calls leave
    // three buttons in the order 0x4000, 0x10000, 0x8000.
    box.addButton(0x4000);
    box.addButton(0x8000);
    QCOMPARE(box.exec(), 0x8000);
    QCOMPARE(boxes.last().buttons, (QList<int>{0x4000, 0x10000, 0x8000}));
    QCOMPARE(boxes.last().icon, int(MyMessageBox::Question));
    QCOMPARE(boxes.last().informativeText, QStringLiteral("bild.png"));
    QCOMPARE(boxes.last().title, QStringLiteral("Datei existiert"));
}

void TestMyMessageBoxSeam::staticCallsBuildNoBox()
{
    // Starting at -1 separates a hook that never ran from one that ran and counted no boxes, which
    // gives 0.
    int boxesBuilt = -1;
    MyMessageBox::setTestHook([&boxesBuilt](const MyMessageBox::Shown& shown) {
        boxesBuilt = 0;
        for (QWidget* each : QApplication::allWidgets())
            boxesBuilt += qobject_cast<MyMessageBox*>(each) ? 1 : 0;
        // Answers with the first button, here 0x10000; value(0) would give 0 for an empty list.
        return shown.buttons.value(0);
    });
    QCOMPARE(MyMessageBox::ask(MyMessageBox::Warning, nullptr, nullptr, nullptr, nullptr, QString(),
                               QStringLiteral("bild.png ist schon vorhanden."), QStringLiteral("Ersetzen?"),
                               {0x10000, 0x4000, 0x10000}),
             0x10000);
    QCOMPARE(boxesBuilt, 0);
    {
        // The recorder puts the failing hook back when it ends.
        MessageBoxRecorder boxes({0x4000});
        QCOMPARE(MyMessageBox::ask(MyMessageBox::Question, nullptr, nullptr, nullptr, nullptr, QString(),
                                   QStringLiteral("Text"), QStringLiteral("Frage"), {0x10000, 0x4000, 0x10000}),
                 0x4000);
        QCOMPARE(boxes.last().informativeText, QStringLiteral("Frage"));
        QCOMPARE(boxes.last().buttons, (QList<int>{0x10000, 0x4000}));
    }
    QVERIFY(MyMessageBox::hasTestHook());
}

void TestMyMessageBoxSeam::clockAndRandomAreFixedForTests()
{
    QVERIFY(Clock::isFixed());
    QCOMPARE(Clock::today(), QDate(2026, 3, 16));
    Clock::setFixed(QDateTime(QDate(2027, 1, 1), QTime(7, 50)));
    QCOMPARE(Clock::currentTime(), QTime(7, 50));
    Clock::clearFixed();
    QVERIFY(Clock::now().isValid());
    // Fixes the clock again on the date checked at the start, since clearFixed() left it unfixed.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30)));

    RandomSource::seed(11);
    // The declarators are initialised left to right, so a holds the first number after seeding and
    // b the second.
    const quint32 a = RandomSource::generate(), b = RandomSource::generate();
    RandomSource::seed(11);
    QCOMPARE(RandomSource::generate(), a);
    QCOMPARE(RandomSource::generate(), b);
}

TAFEL_TEST_MAIN(TestMyMessageBoxSeam)
#include "tst_mymessagebox_seam.moc"
