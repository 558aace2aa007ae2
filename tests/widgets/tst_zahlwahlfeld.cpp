/*
 * Drives the number pad by mouse, by keyboard and through its static ask function, and compares
 * the typed text, the title, the dialog result and the returned value. Most tests are tables: a
 * _data function fills the rows and the slot of the same name runs once per row, usually on a
 * fresh pad. The pads share one model and one scene object, built in initTestCase. Two values are
 * kept apart throughout: currentValue follows the typing, while getValue stays empty until the pad
 * is confirmed.
 */
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "widgets/ZahlWahlfeld.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using tafeltest::RealZahlWahlfelder;
using tafeltest::ZahlWahlfeldRecorder;

namespace {

const QString Prompt = QStringLiteral("Stundenzahl:");

// Searches the 4 by 4 grid row by row and returns the first match, or null when no key carries the
// text. On a pad for whole positive numbers "+-" and "," are not found, because those keys are
// blank there, and an empty text finds the first blank key. A caller that passes the result
// straight to a click must therefore ask for a text the pad shows.
QPushButton* keyWithText(ZahlWahlfeld* pad, const QString& text)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (QPushButton* button = pad->buttonAt(row, column); button && button->text() == text)
                return button;
    return nullptr;
}

} // namespace

class TestZahlWahlfeld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void keysOfThePad_data();
    void keysOfThePad();
    void inputRule_data();
    void inputRule();
    void growthIntoTheRange_data();
    void growthIntoTheRange();
    void proposalIsChecked_data();
    void proposalIsChecked();
    void cancelVersusOk_data();
    void cancelVersusOk();
    void keyboard_data();
    void keyboard();
    void escapeLeavesNoValue();
    void askRunsThePadModally();
    void seamAnswersWithoutBuilding();

private:
    // Takes the proposal by value, so a change the pad's constructor makes to it is lost to the
    // caller. proposalIsChecked needs to see that change and builds its pad directly.
    std::unique_ptr<ZahlWahlfeld> makePad(double minimum, double maximum, QString proposal, bool integersOnly,
                                          bool positiveOnly);

    std::unique_ptr<tafeltest::ProgramFolder> m_folder;
    std::unique_ptr<MyModel> m_model;
    std::unique_ptr<QMainWindow> m_window;
    // A child of m_window, which deletes it; it must not be deleted separately or used once the
    // window is gone.
    QObject* m_scene = nullptr;
};

void TestZahlWahlfeld::initTestCase()
{
    // Set before the model and the pads are built, so they work with a fixed value;
    // cleanupTestCase puts -1 back.
    MyModel::setCachedDpi(102);
    m_folder = std::make_unique<tafeltest::ProgramFolder>();
    m_model = std::make_unique<MyModel>(nullptr, nullptr);
    m_window = std::make_unique<QMainWindow>();
    m_window->resize(1600, 900);
    m_scene = new QObject(m_window.get());
}

void TestZahlWahlfeld::cleanupTestCase()
{
    // Taken down in the reverse order of building: the window with the scene object first, then
    // the model, and the program folder last.
    m_window.reset();
    m_model.reset();
    m_folder.reset();
    MyModel::setCachedDpi(-1);
}

std::unique_ptr<ZahlWahlfeld> TestZahlWahlfeld::makePad(double minimum, double maximum, QString proposal,
                                                        bool integersOnly, bool positiveOnly)
{
    return std::make_unique<ZahlWahlfeld>(m_model.get(), m_scene, Prompt, minimum, maximum, proposal, integersOnly,
                                          positiveOnly);
}

void TestZahlWahlfeld::keysOfThePad_data()
{
    // The texts are listed row by row, four to a row, so entry 7 is row 1, column 3 (the sign key)
    // and entry 14 is row 3, column 2 (the comma). With both restrictions set, these two keys stay
    // in the grid but lose their text.
    QTest::addColumn<bool>("integersOnly");
    QTest::addColumn<bool>("positiveOnly");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("all keys") << false << false
                              << QStringList{"1", "2", "3", "X", "4", "5", "6", "+-",
                                             "7", "8", "9", "C", "0", "<", ",", "OK"};
    QTest::newRow("whole, positive") << true << true
                                     << QStringList{"1", "2", "3", "X", "4", "5", "6", "",
                                                    "7", "8", "9", "C", "0", "<", "", "OK"};
}

void TestZahlWahlfeld::keysOfThePad()
{
    QFETCH(bool, integersOnly);
    QFETCH(bool, positiveOnly);
    QFETCH(QStringList, texts);
    auto pad = makePad(0, 12, QString(), integersOnly, positiveOnly);
    QStringList shown;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            shown << pad->buttonAt(row, column)->text();
    QCOMPARE(shown, texts);
    // Only the start of the X key's style is compared, so whatever follows the two colours may
    // change freely.
    QVERIFY(pad->buttonAt(0, 3)->styleSheet().startsWith(
        QStringLiteral("QPushButton{background-color: rgb(90,31,0); color: rgb(209,87,13);")));
    // No proposal was given, so the title still shows the prompt instead of a number.
    QCOMPARE(pad->titleText(), Prompt);
    QVERIFY(pad->isModal());
}

void TestZahlWahlfeld::inputRule_data()
{
    // A key that would lead to an impossible number is dropped and the text before it stays, so
    // later keys go on from there. "value" is the text typed so far; "display" is the title, which
    // equals that text or falls back to the prompt when it is empty.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("integersOnly");
    QTest::addColumn<bool>("positiveOnly");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("display");

    // Range 0 to 12, whole positive numbers: the attendance App's pad.
    QTest::newRow("proposal shown") << 0.0 << 12.0 << true << true << "5" << QStringList{} << "5" << "5";
    // Adding digits only makes 51 larger, so it can never come back under 12.
    QTest::newRow("51 cannot grow into 0..12") << 0.0 << 12.0 << true << true << "5" << QStringList{"1"} << "5"
                                               << "5";
    QTest::newRow("delete to the prompt") << 0.0 << 12.0 << true << true << "5" << QStringList{"<"} << ""
                                          << Prompt;
    QTest::newRow("delete on the prompt") << 0.0 << 12.0 << true << true << "" << QStringList{"<", "<"} << ""
                                          << Prompt;
    QTest::newRow("12, then 3 refused") << 0.0 << 12.0 << true << true << "" << QStringList{"1", "2", "3"}
                                        << "12" << "12";
    QTest::newRow("0 in 0..12") << 0.0 << 12.0 << true << true << "" << QStringList{"0"} << "0" << "0";
    // A whole number starting with 0 is finished: 05 is refused although 5 itself is in range.
    QTest::newRow("no digit after a leading 0") << 0.0 << 12.0 << true << true << "" << QStringList{"0", "5"}
                                                << "0" << "0";
    // C leaves nothing behind if 0 is allowed; otherwise it writes the minimum, as the row with 5
    // to 12 shows.
    QTest::newRow("C empties when 0 is in range") << 0.0 << 12.0 << true << true << "7" << QStringList{"C"} << ""
                                                  << Prompt;
    QTest::newRow("comma ignored for whole numbers") << 0.0 << 12.0 << true << true << "" << QStringList{"1", ","}
                                                     << "1" << "1";
    QTest::newRow("sign ignored for positive numbers") << 0.0 << 12.0 << true << true << "3" << QStringList{"+-"}
                                                       << "3" << "3";
    QTest::newRow("key without text") << 0.0 << 12.0 << true << true << "3" << QStringList{""} << "3" << "3";
    // Every prefix that can still grow into the range.
    QTest::newRow("10 in 5..12") << 5.0 << 12.0 << true << true << "" << QStringList{"1", "0"} << "10" << "10";
    // 1 is below 5 but begins 10, 11 and 12, so it is taken; 13 is past the maximum and is
    // refused.
    QTest::newRow("1 then 3 in 5..12") << 5.0 << 12.0 << true << true << "" << QStringList{"1", "3"} << "1" << "1";
    // 4 is too small and 40 to 49 are too large, so no continuation fits.
    QTest::newRow("4 in 5..12") << 5.0 << 12.0 << true << true << "" << QStringList{"4"} << "" << Prompt;
    // Since no digit may follow a leading 0, it can't reach 5.
    QTest::newRow("0 in 5..12") << 5.0 << 12.0 << true << true << "" << QStringList{"0"} << "" << Prompt;
    QTest::newRow("C gives the minimum") << 5.0 << 12.0 << true << true << "7" << QStringList{"C"} << "5" << "5";
    QTest::newRow("150 in 100..200") << 100.0 << 200.0 << true << true << "" << QStringList{"1", "5", "0"} << "150"
                                     << "150";
    // 3 and 30 to 39 are below 100, while 300 and up are above 200: the range is skipped at each
    // length.
    QTest::newRow("3 in 100..200") << 100.0 << 200.0 << true << true << "" << QStringList{"3"} << "" << Prompt;
    // Decimals.
    QTest::newRow("9,51 in 0..10") << 0.0 << 10.0 << false << true << "" << QStringList{"9", ",", "5", ",", "1"}
                                   << "9,51" << "9,51";
    // "10," still equals 10 and is kept, but the 5 would make 10,5, which is over the maximum.
    QTest::newRow("10,5 beyond 0..10") << 0.0 << 10.0 << false << true << "" << QStringList{"1", "0", ",", "5"}
                                       << "10," << "10,";
    QTest::newRow("comma first") << 0.0 << 10.0 << false << true << "" << QStringList{",", "5"} << ",5" << ",5";
    QTest::newRow("1,5 in 1,2..2") << 1.2 << 2.0 << false << true << "" << QStringList{"1", ",", "5"} << "1,5"
                                   << "1,5";
    // Whatever follows 1,1 stays below 1,2, so the last 1 is dropped and the comma remains.
    QTest::newRow("1,1 below 1,2..2") << 1.2 << 2.0 << false << true << "" << QStringList{"1", ",", "1"} << "1,"
                                      << "1,";
    // The minimum 1.5 has to come out in the pad's own notation, or later keys would continue a
    // text with a point in it.
    QTest::newRow("C writes the minimum with a comma") << 1.5 << 5.0 << false << true << "3" << QStringList{"C"}
                                                       << "1,5" << "1,5";
    // Signs.
    QTest::newRow("sign of 3 in -5..5") << -5.0 << 5.0 << true << false << "3" << QStringList{"+-"} << "-3" << "-3";
    QTest::newRow("sign twice") << -5.0 << 5.0 << true << false << "3" << QStringList{"+-", "+-"} << "3" << "3";
    // A lone minus counts as typed text: it is the current value and replaces the prompt.
    QTest::newRow("sign on nothing") << -5.0 << 5.0 << true << false << "" << QStringList{"+-"} << "-" << "-";
    QTest::newRow("-10 in -12..-5") << -12.0 << -5.0 << true << false << "" << QStringList{"+-", "1", "0"} << "-10"
                                    << "-10";
    // The sign can be added after the digits, so an unsigned 1 is kept for the sake of -10 to -12.
    // For 3 neither way works: -3 is above -5 and -30 is below -12.
    QTest::newRow("1 can still turn into -1x") << -12.0 << -5.0 << true << false << "" << QStringList{"1"} << "1"
                                               << "1";
    QTest::newRow("3 cannot") << -12.0 << -5.0 << true << false << "" << QStringList{"3"} << "" << Prompt;
    // No range at all.
    QTest::newRow("minimum equals maximum") << 0.0 << 0.0 << true << true << "" << QStringList{"9", "8", "7"}
                                            << "987" << "987";
}

void TestZahlWahlfeld::inputRule()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, integersOnly);
    QFETCH(bool, positiveOnly);
    QFETCH(QString, proposal);
    QFETCH(QStringList, keys);
    QFETCH(QString, value);
    QFETCH(QString, display);
    auto pad = makePad(minimum, maximum, proposal, integersOnly, positiveOnly);
    // A key without a matching label is sent to touched by its text. This is how "," and "+-"
    // reach a pad that has blanked them, proving that the rule itself ignores them and not just
    // the missing label.
    for (const QString& key : keys) {
        if (QPushButton* button = keyWithText(pad.get(), key))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            pad->touched(key);
    }
    QCOMPARE(pad->currentValue(), value);
    QCOMPARE(pad->titleText(), display);
    // None of the rows presses OK, so nothing has been confirmed yet.
    QCOMPARE(pad->getValue(), QString());
}

// Asks the prefix rule directly, without a pad, and so also covers texts that the keys would not
// let through, such as "00" or "1a".
void TestZahlWahlfeld::growthIntoTheRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("integersOnly");
    QTest::addColumn<bool>("positiveOnly");
    QTest::addColumn<bool>("grows");
    // Nothing typed rules nothing out.
    QTest::newRow("empty") << "" << 5.0 << 12.0 << true << true << true;
    QTest::newRow("1 into 5..12") << "1" << 5.0 << 12.0 << true << true << true;
    QTest::newRow("13 beyond 5..12") << "13" << 5.0 << 12.0 << true << true << false;
    QTest::newRow("0 into 0..12") << "0" << 0.0 << 12.0 << true << true << true;
    QTest::newRow("00") << "00" << 0.0 << 12.0 << true << true << false;
    QTest::newRow("7 into 70..79") << "7" << 70.0 << 79.0 << true << true << true;
    QTest::newRow("8 into 70..79") << "8" << 70.0 << 79.0 << true << true << false;
    // The 1 needs three more digits to become 1000, so the check must look further ahead than one
    // key.
    QTest::newRow("1 into 1000..1000,5") << "1" << 1000.0 << 1000.5 << false << true << true;
    QTest::newRow("1000, into 1000..1000,5") << "1000," << 1000.0 << 1000.5 << false << true << true;
    QTest::newRow("1000,6 beyond") << "1000,6" << 1000.0 << 1000.5 << false << true << false;
    // There is no whole number between 0,2 and 0,8, so 0 leads nowhere; with decimals allowed,
    // "0," can still become 0,2.
    QTest::newRow("whole numbers in 0,2..0,8") << "0" << 0.2 << 0.8 << true << true << false;
    QTest::newRow("0, in 0,2..0,8") << "0," << 0.2 << 0.8 << false << true << true;
    // This rule lets the minus alone pass even for positive numbers; refusing the sign there is
    // left to the key handling, as a row of inputRule shows.
    QTest::newRow("lone minus, positives only") << "-" << -5.0 << 5.0 << true << true << true;
    QTest::newRow("-6 in -5..5") << "-6" << -5.0 << 5.0 << true << false << false;
    QTest::newRow("two commas") << "1,2," << 0.0 << 10.0 << false << true << false;
    QTest::newRow("letters") << "1a" << 0.0 << 10.0 << false << true << false;
}

void TestZahlWahlfeld::growthIntoTheRange()
{
    QFETCH(QString, text);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, integersOnly);
    QFETCH(bool, positiveOnly);
    QFETCH(bool, grows);
    QCOMPARE(ZahlWahlfeld::canGrowIntoRange(text, minimum, maximum, integersOnly, positiveOnly), grows);
}

// Each refused proposal breaks just one rule, so the expected message is unambiguous. "-0" has the
// value 0, which lies within 0 to 12, so it is the minus in the text that counts; "2,5" is also in
// range and fails only for its comma.
void TestZahlWahlfeld::proposalIsChecked_data()
{
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<bool>("integersOnly");
    QTest::addColumn<bool>("positiveOnly");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    QTest::newRow("in range") << "5" << true << true << "5" << "";
    QTest::newRow("out of range") << "13" << true << true << ""
                                  << "Fehler im Zahlwahlfeld: Vorschlagsgröße außerhalb des Raumes von min-max.";
    QTest::newRow("negative") << "-0" << true << true << ""
                              << "Fehler im Zahlwahlfeld: Vorschlag ist negativ, nur positive Zahlen sind erlaubt.";
    QTest::newRow("comma") << "2,5" << true << false << ""
                           << "Fehler im Zahlwahlfeld: Vorschlag enthält Komma, nur ganze Zahlen sind erlaubt.";
    QTest::newRow("comma allowed") << "2,5" << false << false << "2,5" << "";
}

void TestZahlWahlfeld::proposalIsChecked()
{
    QFETCH(QString, proposal);
    QFETCH(bool, integersOnly);
    QFETCH(bool, positiveOnly);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    // Must be announced before the pad is built, because the constructor writes the message. An
    // announced message that does not appear fails the test.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    // The constructor clears a refused proposal in the caller's variable, so a variable of its own
    // is passed and then compared.
    QString passed = proposal;
    ZahlWahlfeld pad(m_model.get(), m_scene, Prompt, 0, 12, passed, integersOnly, positiveOnly);
    QCOMPARE(passed, kept);
    QCOMPARE(pad.currentValue(), kept);
    QCOMPARE(pad.titleText(), kept.isEmpty() ? Prompt : kept);
}

void TestZahlWahlfeld::cancelVersusOk_data()
{
    // A result of -1 means that the pad is still open: the test sets it before the clicks, and it
    // differs from both Accepted and Rejected.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("value");
    QTest::newRow("OK confirms") << 0.0 << QStringList{"1", "2", "OK"} << int(QDialog::Accepted) << "12";
    QTest::newRow("X after typing") << 0.0 << QStringList{"1", "2", "X"} << int(QDialog::Rejected) << "";
    // Confirming an empty pad is allowed here; the value stays empty and counts as 0 when read as
    // a number.
    QTest::newRow("OK on nothing, 0 in range") << 0.0 << QStringList{"OK"} << int(QDialog::Accepted) << "";
    QTest::newRow("OK on 0") << 0.0 << QStringList{"0", "OK"} << int(QDialog::Accepted) << "0";
    // The range is checked at OK: 1 is a prefix of 10 to 12, not a number of 5 to 12.
    QTest::newRow("OK refused below the range") << 5.0 << QStringList{"1", "OK"} << -1 << "";
    // A refused OK keeps the typed 1, so the next 1 makes 11, which is in range and can be
    // confirmed.
    QTest::newRow("then completed") << 5.0 << QStringList{"1", "OK", "1", "OK"} << int(QDialog::Accepted) << "11";
    QTest::newRow("OK refused on nothing") << 5.0 << QStringList{"OK"} << -1 << "";
}

void TestZahlWahlfeld::cancelVersusOk()
{
    QFETCH(double, minimum);
    QFETCH(QStringList, keys);
    QFETCH(int, result);
    QFETCH(QString, value);
    auto pad = makePad(minimum, 12, QString(), true, true);
    pad->show();
    // Set before the first click, as a closing key overwrites it with its own result.
    pad->setResult(-1);
    for (const QString& key : keys)
        QTest::mouseClick(keyWithText(pad.get(), key), Qt::LeftButton);
    QCOMPARE(pad->result(), result);
    // The pad must be gone exactly when one of the keys has closed it.
    QCOMPARE(pad->isVisible(), result == -1);
    QCOMPARE(pad->getValue(), value);
    if (result == int(QDialog::Accepted))
        QCOMPARE(pad->getValueInt(), value.toInt());
}

// "value" is the confirmed result and "current" the typed text, so rows without Return, Enter or
// Tab expect an empty value even though something was typed.
void TestZahlWahlfeld::keyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("current");
    QTest::newRow("7 and Return") << QList<int>{Qt::Key_7, Qt::Key_Return} << false << "7" << "7";
    QTest::newRow("Enter") << QList<int>{Qt::Key_9, Qt::Key_Enter} << false << "9" << "9";
    QTest::newRow("Tab confirms") << QList<int>{Qt::Key_1, Qt::Key_1, Qt::Key_Tab} << false << "11" << "11";
    QTest::newRow("Backspace") << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_Backspace} << false << "" << "1";
    QTest::newRow("Delete") << QList<int>{Qt::Key_1, Qt::Key_Delete} << false << "" << "";
    QTest::newRow("typed <") << QList<int>{Qt::Key_1, Qt::Key_Less} << false << "" << "";
    QTest::newRow("minus turns the sign") << QList<int>{Qt::Key_3, Qt::Key_Minus} << false << "" << "-3";
    // Plus does not toggle: 3 becomes -3 with the minus, 3 again with the first plus, and stays 3
    // with the second.
    QTest::newRow("plus turns it back") << QList<int>{Qt::Key_3, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Plus}
                                        << false << "" << "3";
    // Cancelling leaves the typed 3 in place but confirms nothing.
    QTest::newRow("x cancels") << QList<int>{Qt::Key_3, Qt::Key_X} << false << "" << "3";
    QTest::newRow("comma") << QList<int>{Qt::Key_3, Qt::Key_Comma, Qt::Key_5, Qt::Key_Return} << true << "3,5"
                           << "3,5";
    // The pad takes decimals here, yet the period is not accepted in place of the comma.
    QTest::newRow("other keys do nothing") << QList<int>{Qt::Key_3, Qt::Key_A, Qt::Key_Period} << true << "" << "3";
}

void TestZahlWahlfeld::keyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, decimals);
    QFETCH(QString, value);
    QFETCH(QString, current);
    // The range reaches below zero and signs are allowed, so that -3 is possible; only the comma
    // depends on the row.
    auto pad = makePad(-12, 12, QString(), !decimals, false);
    pad->show();
    // Sent to the pad itself, not to one of its buttons, so the pad's own key handling is what
    // gets tested, including Tab, which would normally move the focus.
    for (int key : keys)
        QTest::keyClick(pad.get(), Qt::Key(key));
    QCOMPARE(pad->getValue(), value);
    QCOMPARE(pad->currentValue(), current);
}

void TestZahlWahlfeld::escapeLeavesNoValue()
{
    auto pad = makePad(0, 12, QString(), true, true);
    pad->show();
    QTest::keyClick(pad.get(), Qt::Key_5);
    // The 5 typed before is valid, so an empty value afterwards shows that Escape discards it.
    QTest::keyClick(pad.get(), Qt::Key_Escape);
    QCOMPARE(pad->result(), int(QDialog::Rejected));
    QVERIFY(!pad->isVisible());
    QCOMPARE(pad->getValue(), QString());
}

void TestZahlWahlfeld::askRunsThePadModally()
{
    // Kept alive until the end of the test, because the timer below expects a real pad to open.
    RealZahlWahlfelder real;
    QString proposal = QStringLiteral("4");
    // ask blocks until the pad closes, so the clicks are queued beforehand and run inside the
    // pad's own event loop.
    QTimer::singleShot(0, this, [] {
        auto* pad = qobject_cast<ZahlWahlfeld*>(QApplication::activeModalWidget());
        QVERIFY(pad);
        QCOMPARE(pad->titleText(), QStringLiteral("4"));
        // The proposed 4 has to go first: with it in place, 1 would make 41, which is over 12 and
        // would be refused.
        QTest::mouseClick(keyWithText(pad, QStringLiteral("<")), Qt::LeftButton);
        QTest::mouseClick(keyWithText(pad, QStringLiteral("1")), Qt::LeftButton);
        QTest::mouseClick(keyWithText(pad, QStringLiteral("0")), Qt::LeftButton);
        QTest::mouseClick(keyWithText(pad, QStringLiteral("OK")), Qt::LeftButton);
    });
    // A failed check in the lambda above leaves only the lambda, and the pad would stay open.
    // After five seconds this timer closes whatever modal dialog is left, so ask returns and the
    // comparisons below can fail instead of the test hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        if (QWidget* open = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(open)->done(0);
    });
    guard.start(5000);
    const QString value = ZahlWahlfeld::ask(m_model.get(), m_scene, Prompt, 0, 12, proposal, true, true);
    QCOMPARE(value, QStringLiteral("10"));
    // A valid proposal stays as it was; the number entered comes back only as the return value.
    QCOMPARE(proposal, QStringLiteral("4"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestZahlWahlfeld::seamAnswersWithoutBuilding()
{
    // The prepared "3" becomes the answer of ask, and the recorder keeps the arguments for the
    // comparisons below.
    ZahlWahlfeldRecorder recorder({QStringLiteral("3")});
    QString proposal = QStringLiteral("13");
    // The proposal is checked even though no pad is built: 13 is over 12, so the message is
    // written, the caller's variable is emptied and the recorder already sees the empty text.
    QTest::ignoreMessage(QtDebugMsg, "Fehler im Zahlwahlfeld: Vorschlagsgröße außerhalb des Raumes von min-max.");
    QCOMPARE(ZahlWahlfeld::ask(m_model.get(), m_scene, Prompt, 0, 12, proposal, true, true), QStringLiteral("3"));
    QCOMPARE(proposal, QString());
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.last().title, Prompt);
    QCOMPARE(recorder.last().maximum, 12.0);
    QVERIFY(recorder.last().integersOnly && recorder.last().positiveOnly);
    QCOMPARE(recorder.last().proposal, QString());
    // Pads of earlier tests were destroyed with their owners, so a pad found here could only come
    // from this call.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ZahlWahlfeld*>(widget));
}

TAFEL_TEST_MAIN(TestZahlWahlfeld)
#include "tst_zahlwahlfeld.moc"
