/*
 * Checks the PIN pad: its keys and size, the masked display, which entries are accepted, and the
 * static ask() that runs it. Most tests build a pad on the stack, show it without an event loop,
 * click or type on it and read the dialog result. The two tests of ask() differ: one lets a real
 * modal pad run and operates it from a timer, the other has a recorder answer in its place. The
 * model, the window and the scene object for sizes are shared by all tests and built once.
 */
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/SperrPin.h"
#include "widgets/LockscreenWahlfeld.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <memory>

using tafeltest::LockscreenRecorder;
using tafeltest::ProgramFolder;
using tafeltest::RealLockscreens;

namespace {

// Finds a key by its label, so tests don't depend on where a key sits. Returns null if no key has
// that text; callers click the result directly and so must ask for labels that exist.
QPushButton* keyWithText(LockscreenWahlfeld* pad, const QString& text)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            if (QPushButton* button = pad->buttonAt(row, column); button && button->text() == text)
                return button;
    return nullptr;
}

// Takes one character per key, which covers the digits and "<". "OK" has two characters and must
// be clicked through keyWithText().
void tap(LockscreenWahlfeld* pad, const QString& keys)
{
    for (const QChar key : keys)
        QTest::mouseClick(keyWithText(pad, QString(key)), Qt::LeftButton);
}

} // namespace

class TestLockscreenWahlfeld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void keysAndSize();
    void pinTable_data();
    void pinTable();
    void displayShowsOnlyStars();
    void emptyPinAcceptsNothingTyped();
    void keyboard_data();
    void keyboard();
    void askRunsThePadModally();
    void seamAnswersWithoutBuilding();

private:
    std::unique_ptr<MyModel> m_model;
    std::unique_ptr<QMainWindow> m_window;
    QObject* m_scene = nullptr;
};

void TestLockscreenWahlfeld::initTestCase()
{
    // 10 mm x 102 / 25.4 = 40.2, rounded to 40: the row height from which the key size is derived.
    MyModel::setCachedDpi(102);
    m_model = std::make_unique<MyModel>(nullptr, nullptr);
    m_window = std::make_unique<QMainWindow>();
    m_window->resize(1600, 900);
    // A child of the window, which deletes it; tests pass it as the measure for the pad's size.
    m_scene = new QObject(m_window.get());
    QCOMPARE(MyModel::getWidgetHeight(m_scene), 40);
}

void TestLockscreenWahlfeld::cleanupTestCase()
{
    // The window goes before the model, and the scene object with it. The dpi is static, so it has
    // to be reset by hand.
    m_window.reset();
    m_model.reset();
    MyModel::setCachedDpi(-1);
}

void TestLockscreenWahlfeld::keysAndSize()
{
    // min(2 x 40, min(1600, 900) / 5) = 80; the title line is 80 / 1.5 = 53 pixels.
    QCOMPARE(LockscreenWahlfeld::keySize(m_scene), 80);
    LockscreenWahlfeld pad(m_model.get(), m_scene, QStringLiteral("1"));
    QCOMPARE(pad.getButtonSize(), 80.0);
    // Three keys across make 240; four rows of keys and two lines of 53 make 426.
    QCOMPARE(pad.size(), QSize(240, 4 * 80 + 2 * 53));
    QStringList texts;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            texts << pad.buttonAt(row, column)->text();
    // Read row by row, so this also fixes the positions: the last row is 0, delete and OK.
    QCOMPARE(texts, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "<", "OK"}));
    QCOMPARE(pad.titleText(), QStringLiteral("-PIN-"));
    QVERIFY(pad.isModal());
}

void TestLockscreenWahlfeld::pinTable_data()
{
    QTest::addColumn<QString>("storedKind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("accepted");
    // Five entries for each of three kinds of stored PIN give 15 rows. The Escape case types the
    // right PIN on purpose: leaving that way is a refusal whatever was typed.
    const struct
    {
        const char* name;
        const char* typed;
        const char* ending;
        bool accepted;
    } cases[] = {
        {"right PIN", "4711", "OK", true},     {"wrong last digit", "4712", "OK", false},
        {"too long", "47110", "OK", false},    {"empty", "", "OK", false},
        {"Escape", "4711", "Escape", false},
    };
    // As the preferences keep it, as an older version kept it, and a new PIN being confirmed.
    for (const char* kind : {"digest", "legacy", "new"})
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kind), QLatin1String(c.name))))
                << QString::fromLatin1(kind) << QString::fromLatin1(c.typed) << QString::fromLatin1(c.ending)
                << c.accepted;
}

void TestLockscreenWahlfeld::pinTable()
{
    QFETCH(QString, storedKind);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(bool, accepted);

    ProgramFolder folder;
    QString pin = QStringLiteral("4711");
    // For "new" the pad gets the plain text 4711 itself; for the other two it gets what the
    // preferences return, which must be a digest.
    if (storedKind != QLatin1String("new")) {
        // A digest of few rounds keeps the table quick; the legacy value gets the real count.
        const QString stored = storedKind == QLatin1String("digest") ? SperrPin::hash(pin, 16) : pin;
        // Written before MyPrefModel is created, so that the model finds the value when it reads
        // the file.
        folder.writePreferences({{QStringLiteral("SperrPIN"), stored}});
        MyPrefModel prefs(nullptr);
        pin = prefs.getSperrPIN();
        QVERIFY(SperrPin::isHashed(pin));
        if (storedKind == QLatin1String("legacy")) {
            // Read in the clear this once: the file now holds the digest only.
            const QByteArray file = folder.readFile(QStringLiteral("einstellungen.xmlp"));
            // The legacy file held 4711 in plain text; reading it has replaced that with the same
            // digest that getSperrPIN() returned.
            QVERIFY(file.contains(pin.toUtf8()));
            QVERIFY(!file.contains(">4711<"));
        }
    }

    LockscreenWahlfeld pad(m_model.get(), m_scene, pin);
    pad.show();
    // A new dialog's result is 0, the same as Rejected. With -1 set first, a pad that never
    // finished can't pass for one that refused.
    pad.setResult(-1);
    tap(&pad, typed);
    // One star per typed digit, so "47110" shows five: the display does not stop at the length of
    // the PIN.
    QCOMPARE(pad.titleText(), typed.isEmpty() ? QStringLiteral("-PIN-") : QString(typed.size(), QLatin1Char('*')));
    if (ending == QLatin1String("Escape"))
        QTest::keyClick(&pad, Qt::Key_Escape);
    else
        QTest::mouseClick(keyWithText(&pad, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(pad.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    // A wrong PIN closes the pad as well; there is no second try within the same pad.
    QVERIFY(!pad.isVisible());
}

void TestLockscreenWahlfeld::displayShowsOnlyStars()
{
    LockscreenWahlfeld pad(m_model.get(), m_scene, QStringLiteral("12"));
    pad.show();
    tap(&pad, QStringLiteral("93"));
    QCOMPARE(pad.titleText(), QStringLiteral("**"));
    tap(&pad, QStringLiteral("<"));
    QCOMPARE(pad.titleText(), QStringLiteral("*"));
    tap(&pad, QStringLiteral("<"));
    QCOMPARE(pad.titleText(), QStringLiteral("-PIN-"));
    // A third delete on two digits meets an empty entry and must leave it empty, with the title
    // still shown.
    tap(&pad, QStringLiteral("<"));
    QCOMPARE(pad.titleText(), QStringLiteral("-PIN-"));
    // What was deleted is gone: 1 and 2 now make the PIN.
    tap(&pad, QStringLiteral("12"));
    // Reaching the right PIN does not close the pad by itself; it takes OK.
    QVERIFY(pad.isVisible());
    QTest::mouseClick(keyWithText(&pad, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(pad.result(), int(QDialog::Accepted));
}

void TestLockscreenWahlfeld::emptyPinAcceptsNothingTyped()
{
    LockscreenWahlfeld pad(m_model.get(), m_scene, QString());
    pad.show();
    // With no PIN set, OK on an empty entry is accepted, whereas the "empty" rows of pinTable()
    // are refused because a PIN exists there.
    QTest::mouseClick(keyWithText(&pad, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(pad.result(), int(QDialog::Accepted));
}

void TestLockscreenWahlfeld::keyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("result");
    QTest::newRow("digits and Return") << QList<int>{Qt::Key_2, Qt::Key_5, Qt::Key_8, Qt::Key_Return}
                                       << int(QDialog::Accepted);
    QTest::newRow("Enter") << QList<int>{Qt::Key_2, Qt::Key_5, Qt::Key_8, Qt::Key_Enter} << int(QDialog::Accepted);
    // Tab would normally move the focus to the next key; here it has to confirm like Return.
    QTest::newRow("Tab confirms") << QList<int>{Qt::Key_2, Qt::Key_5, Qt::Key_8, Qt::Key_Tab}
                                  << int(QDialog::Accepted);
    // 2, 5, 9, delete, 8 leaves 258, the PIN that keyboard() sets.
    QTest::newRow("typed < deletes") << QList<int>{Qt::Key_2, Qt::Key_5, Qt::Key_9, Qt::Key_Less, Qt::Key_8,
                                                   Qt::Key_Return}
                                     << int(QDialog::Accepted);
    QTest::newRow("Backspace deletes") << QList<int>{Qt::Key_2, Qt::Key_5, Qt::Key_9, Qt::Key_Backspace, Qt::Key_8,
                                                     Qt::Key_Return}
                                       << int(QDialog::Accepted);
    // The letter is dropped without using up a place, so 2, A, 5, 8 still makes 258.
    QTest::newRow("letters are not digits") << QList<int>{Qt::Key_2, Qt::Key_A, Qt::Key_5, Qt::Key_8,
                                                          Qt::Key_Return}
                                            << int(QDialog::Accepted);
    QTest::newRow("wrong") << QList<int>{Qt::Key_2, Qt::Key_5, Qt::Key_Return} << int(QDialog::Rejected);
}

void TestLockscreenWahlfeld::keyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, result);
    LockscreenWahlfeld pad(m_model.get(), m_scene, SperrPin::hash(QStringLiteral("258"), 16));
    pad.show();
    // As in pinTable(): without this, the "wrong" row would pass even if Return did nothing.
    pad.setResult(-1);
    for (int key : keys)
        QTest::keyClick(&pad, Qt::Key(key));
    QCOMPARE(pad.result(), result);
}

void TestLockscreenWahlfeld::askRunsThePadModally()
{
    RealLockscreens real;
    // ask() blocks until the pad is closed, so the clicks have to be scheduled beforehand; the
    // timer fires once the pad's event loop runs.
    QTimer::singleShot(0, this, [] {
        auto* pad = qobject_cast<LockscreenWahlfeld*>(QApplication::activeModalWidget());
        QVERIFY(pad);
        tap(pad, QStringLiteral("31"));
        QTest::mouseClick(keyWithText(pad, QStringLiteral("OK")), Qt::LeftButton);
    });
    // Keeps a failure from hanging the test: if the pad is still open after five seconds it is
    // closed with 0, ask() returns false and the check fails. As a local, the timer ends with the
    // function.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        if (QWidget* open = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(open)->done(0);
    });
    guard.start(5000);
    QVERIFY(LockscreenWahlfeld::ask(m_model.get(), m_scene, SperrPin::hash(QStringLiteral("31"), 16)));
    // ask() must leave no modal widget behind, or later tests would have their input blocked.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestLockscreenWahlfeld::seamAnswersWithoutBuilding()
{
    // The answers are used in order: the same question gets true first and false second, so they
    // come from the recorder and not from a PIN.
    LockscreenRecorder recorder({true, false});
    QVERIFY(LockscreenWahlfeld::ask(m_model.get(), m_scene, QStringLiteral("1")));
    QVERIFY(!LockscreenWahlfeld::ask(m_model.get(), m_scene, QStringLiteral("1")));
    QCOMPARE(recorder.count(), 2);
    QCOMPARE(recorder.last().title, QStringLiteral("-PIN-"));
    // A pad would be a top-level widget, so finding none shows that ask() answered without
    // creating one that is still around.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<LockscreenWahlfeld*>(widget));
}

TAFEL_TEST_MAIN(TestLockscreenWahlfeld)
#include "tst_lockscreenwahlfeld.moc"
