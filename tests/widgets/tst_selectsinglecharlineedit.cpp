/*
 * Tests a line edit for hexadecimal keys in which one character, the place, is selected at a time,
 * so that typing overwrites instead of inserting. The tests reach a place by cursor calls, arrow
 * keys, Home and End, clicks, drags and focus changes, and then compare the selection with the
 * pair of start and length. Fixture supplies a shown, active window with a focused line. Mouse
 * tests first measure where a place lies, which itself moves the cursor, so they set another
 * position before they click.
 */
#include "support/TestSupport.h"

#include "widgets/SelectSingleCharLineEdit.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QStyle>
#include <QValidator>

namespace {
// Sixteen different digits, each standing at the place of its own value, so a text that was
// shifted or overwritten at the wrong place cannot look right.
const QString Key = QStringLiteral("0123456789ABCDEF");

// Accepts complete keys only, as the key dialogs do.
class CompleteKeyValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Answers Invalid, not Intermediate, for anything but 16 hex digits. QLineEdit takes back an
    // edit judged invalid, so a change of length is undone while overwriting one digit passes.
    State validate(QString& input, int&) const override
    {
        static const QRegularExpression key(QStringLiteral("^[0-9A-Fa-f]{16}$"));
        return key.match(input).hasMatch() ? Acceptable : Invalid;
    }
};

// The window is declared first because the two line edits are created with it as parent during
// member initialisation. It also deletes them.
struct Fixture
{
    QWidget window;
    SelectSingleCharLineEdit* line = new SelectSingleCharLineEdit(&window);
    // A second widget that can take the focus, placed below so that it does not cover the line.
    QLineEdit* other = new QLineEdit(&window);

    explicit Fixture(const QString& text = Key)
    {
        other->move(0, 40);
        window.show();
        // A widget has the focus only while its window is the active one; without this call
        // hasFocus could be false and key handling might differ.
        QApplication::setActiveWindow(&window);
        line->setFocus();
        // Setting the text leaves the cursor behind the last character, so tests that need another
        // start move it themselves.
        line->setText(text);
    }
    // Start position and length of the selection.
    QPair<int, int> selection() const { return {line->selectionStart(), line->selectedText().length()}; }
    // The horizontal extent of the place, in the line's own coordinates: its right edge is where
    // the cursor stands while the place is selected.
    QPair<int, int> placeExtent(int place) const
    {
        // A side effect callers must reckon with: measuring selects the measured place.
        line->setCursorPosition(place);
        const int right = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        // The left edge is found by going back one character width: a right edge at 50 and a digit
        // 8 pixels wide give (42, 50).
        const int width = line->fontMetrics().horizontalAdvance(line->text().at(place));
        return {right - width, right};
    }
};
} // namespace

class TestSelectSingleCharLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void cursorPlacesTheSelection_data();
    void cursorPlacesTheSelection();
    void typingOverwritesOneDigitAndMovesOn();
    void arrowKeysMoveTheSelection_data();
    void arrowKeysMoveTheSelection();
    void onlyHexDigitsAndEditingKeysReachTheLine_data();
    void onlyHexDigitsAndEditingKeysReachTheLine();
    void backspaceReachesTheLine();
    void returnGivesUpTheFocus();
    void emptyLineSelectsNothing();
    void keyOfFixedLengthUnderAValidator();
    void aClickSelectsThePlaceUnderIt_data();
    void aClickSelectsThePlaceUnderIt();
    void aClickOnAHiddenKeySelectsThePlaceUnderIt();
    void aDoubleClickOrADragKeepsOnePlace();
    void homeAndEndSelectTheFirstAndTheLastPlace();
    void leavingAndComingBackKeepsThePlace_data();
    void leavingAndComingBackKeepsThePlace();
    void typingAfterAClickOverwritesTheClickedPlace();
};

void TestSelectSingleCharLineEdit::cursorPlacesTheSelection_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("middle") << 7 << 7;
    QTest::newRow("last digit") << 15 << 15;
    // Position 16 lies behind the last of 16 digits, where nothing can be overwritten, so the
    // selection falls back to place 15.
    QTest::newRow("end selects the last digit") << 16 << 15;
}

void TestSelectSingleCharLineEdit::cursorPlacesTheSelection()
{
    QFETCH(int, cursor);
    QFETCH(int, selected);
    Fixture f;
    // Starts from a different place, 5 for the row at 0 and 0 for the others, so that the next
    // call really moves the cursor.
    f.line->setCursorPosition(cursor == 0 ? 5 : 0);
    f.line->setCursorPosition(cursor);
    QCOMPARE(f.selection(), qMakePair(selected, 1));

    // The program's own way to start at the first digit.
    f.line->setSelection(0, -1);
    // A length of -1 from position 0 covers no character in a plain QLineEdit; here it still ends
    // with the first place selected.
    QCOMPARE(f.selection(), qMakePair(0, 1));
}

void TestSelectSingleCharLineEdit::typingOverwritesOneDigitAndMovesOn()
{
    Fixture f;
    f.line->setCursorPosition(0);
    QTest::keyClicks(f.line, QStringLiteral("FE"));
    // F replaces the 0 at place 0 and E the 1 at place 1, which leaves place 2 selected.
    QCOMPARE(f.line->text(), QStringLiteral("FE23456789ABCDEF"));
    QCOMPARE(f.selection(), qMakePair(2, 1));

    // At the end: the last digit is replaced and stays selected.
    f.line->setCursorPosition(16);
    QCOMPARE(f.selection(), qMakePair(15, 1));
    QTest::keyClick(f.line, Qt::Key_1);
    QCOMPARE(f.line->text(), QStringLiteral("FE23456789ABCDE1"));
    QCOMPARE(f.selection(), qMakePair(15, 1));
    // With no place to move on to, each further digit replaces the last one again, and the text
    // stays at 16 characters.
    QTest::keyClick(f.line, Qt::Key_2);
    QCOMPARE(f.line->text(), QStringLiteral("FE23456789ABCDE2"));
    QCOMPARE(f.selection(), qMakePair(15, 1));
}

void TestSelectSingleCharLineEdit::arrowKeysMoveTheSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("left from the last digit") << 15 << int(Qt::Key_Left) << 14;
    QTest::newRow("left in the middle") << 7 << int(Qt::Key_Left) << 6;
    QTest::newRow("left from the second digit") << 1 << int(Qt::Key_Left) << 0;
    // At both ends the selection stops; it neither wraps round nor disappears.
    QTest::newRow("left on the first digit") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("right from the first digit") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("right in the middle") << 7 << int(Qt::Key_Right) << 8;
    QTest::newRow("right onto the last digit") << 14 << int(Qt::Key_Right) << 15;
    QTest::newRow("right on the last digit") << 15 << int(Qt::Key_Right) << 15;
}

void TestSelectSingleCharLineEdit::arrowKeysMoveTheSelection()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Fixture f;
    f.line->setCursorPosition(from == 0 ? 3 : 0);
    f.line->setCursorPosition(from);
    QCOMPARE(f.selection(), qMakePair(from, 1));
    QTest::keyClick(f.line, Qt::Key(key));
    QCOMPARE(f.selection(), qMakePair(to, 1));
    // Arrow keys must move the selection without touching the text.
    QCOMPARE(f.line->text(), Key);
}

void TestSelectSingleCharLineEdit::onlyHexDigitsAndEditingKeysReachTheLine_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // Rows with this text expect the key to be refused, and the test then expects the cursor to
    // stay at 1. A row must therefore not type "1": it would overwrite place 1 with the same
    // digit, leave the text equal to Key and still move on.
    const QString none = Key;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << int(Qt::NoModifier) << "0723456789ABCDEF";
    QTest::newRow("keypad digit") << int(Qt::Key_9) << "9" << int(Qt::KeypadModifier) << "0923456789ABCDEF";
    QTest::newRow("upper A") << int(Qt::Key_A) << "A" << int(Qt::ShiftModifier) << "0A23456789ABCDEF";
    // Letters are taken in the case they are typed; nothing is converted to upper case.
    QTest::newRow("lower f") << int(Qt::Key_F) << "f" << int(Qt::NoModifier) << "0f23456789ABCDEF";
    QTest::newRow("G") << int(Qt::Key_G) << "G" << int(Qt::ShiftModifier) << none;
    QTest::newRow("Z") << int(Qt::Key_Z) << "z" << int(Qt::NoModifier) << none;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << int(Qt::NoModifier) << none;
    QTest::newRow("delete") << int(Qt::Key_Delete) << "" << int(Qt::NoModifier) << none;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << none;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << "" << int(Qt::NoModifier) << none;
    QTest::newRow("paste") << int(Qt::Key_V) << "" << int(Qt::ControlModifier) << none;
}

void TestSelectSingleCharLineEdit::onlyHexDigitsAndEditingKeysReachTheLine()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Fixture f;
    // Gives the paste row something that would show: had Ctrl+V worked, FFFF would appear in the
    // text.
    QApplication::clipboard()->setText(QStringLiteral("FFFF"));
    f.line->setCursorPosition(5);
    f.line->setCursorPosition(1);
    // Built by hand so that key, text and modifiers are exactly those of the row, for example a
    // keypad digit with its modifier.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
    QApplication::sendEvent(f.line, &press);
    QCOMPARE(f.line->text(), expected);
    // The cursor stays where it was unless a digit was typed.
    QCOMPARE(f.selection(), qMakePair(expected == Key ? 1 : 2, 1));
}

void TestSelectSingleCharLineEdit::backspaceReachesTheLine()
{
    // No validator here, so the text may become shorter.
    Fixture f(QStringLiteral("ABC"));
    f.line->setCursorPosition(0);
    f.line->setCursorPosition(1);
    QTest::keyClick(f.line, Qt::Key_Backspace);
    // Backspace removes the selected B at place 1, not the A to the left of the cursor position
    // that was set.
    QCOMPARE(f.line->text(), QStringLiteral("AC"));
}

void TestSelectSingleCharLineEdit::returnGivesUpTheFocus()
{
    Fixture f;
    // The starting point has to be certain, otherwise the missing focus after Return would prove
    // nothing.
    QVERIFY(f.line->hasFocus());
    QSignalSpy returned(f.line, &QLineEdit::returnPressed);
    QTest::keyClick(f.line, Qt::Key_Return);
    QVERIFY(!f.line->hasFocus());
    // Return is used up for leaving the line, so listeners to returnPressed hear nothing of it.
    QCOMPARE(returned.count(), 0);
    QCOMPARE(f.line->text(), Key);
}

void TestSelectSingleCharLineEdit::emptyLineSelectsNothing()
{
    Fixture f{QString()};
    f.line->setCursorPosition(0);
    QVERIFY(!f.line->hasSelectedText());
    // With no text there is no place to go to; the arrow keys must cope with that and leave the
    // selection empty.
    QTest::keyClick(f.line, Qt::Key_Left);
    QTest::keyClick(f.line, Qt::Key_Right);
    QVERIFY(!f.line->hasSelectedText());
    QVERIFY(f.line->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(f.line->inputMethodHints() & Qt::ImhNoPredictiveText);
}

void TestSelectSingleCharLineEdit::keyOfFixedLengthUnderAValidator()
{
    // As in the key dialogs: a validator that only accepts complete keys; typed digits keep
    // the length, so they are accepted, while Backspace is refused.
    Fixture f(QStringLiteral("0000000000000000"));
    // The validator is a child of the line and is deleted with it.
    f.line->setValidator(new CompleteKeyValidator(f.line));
    f.line->setSelection(0, -1);
    QTest::keyClicks(f.line, QStringLiteral("C0FFEE"));
    QCOMPARE(f.line->text(), QStringLiteral("C0FFEE0000000000"));
    QCOMPARE(f.selection(), qMakePair(6, 1));
    // Backspace would leave 15 digits, which the validator calls invalid, so the old text comes
    // back.
    QTest::keyClick(f.line, Qt::Key_Backspace);
    QCOMPARE(f.line->text(), QStringLiteral("C0FFEE0000000000"));
    // Only the length is checked: the refused key must not leave the line without a selected
    // place, whichever place that is.
    QCOMPARE(f.line->selectedText().length(), 1);
    f.line->setCursorPosition(16);
    // From position 16 the selection is on place 15, Left takes it to 14, and the 1 lands there,
    // second from the end.
    QTest::keyClick(f.line, Qt::Key_Left);
    QTest::keyClick(f.line, Qt::Key_1);
    QCOMPARE(f.line->text(), QStringLiteral("C0FFEE0000000010"));
}

void TestSelectSingleCharLineEdit::aClickSelectsThePlaceUnderIt_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("where"); // -1 left edge, 0 middle, 1 right edge of the place
    // Five places with three spots each give 15 rows, among them both ends of the key and their
    // neighbours.
    for (int place : {0, 1, 7, 14, 15})
        for (int where : {-1, 0, 1})
            QTest::addRow("place %d, %s", place,
                          where < 0   ? "left"
                          : where > 0 ? "right"
                                      : "middle")
                << place << where;
}

void TestSelectSingleCharLineEdit::aClickSelectsThePlaceUnderIt()
{
    QFETCH(int, place);
    QFETCH(int, where);
    Fixture f;
    // Wide enough for the whole key plus margins. In a narrower line the text would scroll with
    // the cursor, and an extent measured earlier would no longer fit.
    f.line->resize(f.line->fontMetrics().horizontalAdvance(Key) + 40, f.line->height());
    const QPair<int, int> extent = f.placeExtent(place);
    // Two pixels inside the edge still belong to the place. The right edge is the hard case: a
    // plain QLineEdit puts the cursor at the nearest gap between characters, which there is the
    // one behind the digit.
    const int x = where < 0   ? extent.first + 2
                  : where > 0 ? extent.second - 2
                              : (extent.first + extent.second) / 2;
    // Measuring has already selected the place, so the selection is moved away and only the click
    // can bring it back.
    f.line->setCursorPosition(place == 7 ? 3 : 7);
    QTest::mouseClick(f.line, Qt::LeftButton, Qt::NoModifier, QPoint(x, f.line->height() / 2));
    QCOMPARE(f.selection(), qMakePair(place, 1));
    QCOMPARE(f.line->text(), Key);
}

void TestSelectSingleCharLineEdit::aClickOnAHiddenKeySelectsThePlaceUnderIt()
{
    // As the settings show the key until it is asked for: one mask character per place.
    Fixture f;
    f.line->setEchoMode(QLineEdit::Password);
    // The style decides which character hides the text, so its width has to be taken from there
    // and not from the digits.
    const QChar mask(f.line->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, f.line));
    const int cell = f.line->fontMetrics().horizontalAdvance(mask);
    f.line->resize(16 * cell + 40, f.line->height());
    for (int place : {0, 3, 9, 15}) {
        f.line->setCursorPosition(place);
        // Read directly instead of through placeExtent, which would subtract the width of the real
        // digit and not of the mask character.
        const int right = f.line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        f.line->setCursorPosition(place == 3 ? 12 : 3);
        QTest::mouseClick(f.line, Qt::LeftButton, Qt::NoModifier, QPoint(right - 2, f.line->height() / 2));
        QCOMPARE(f.selection(), qMakePair(place, 1));
    }
    QCOMPARE(f.line->text(), Key);
}

void TestSelectSingleCharLineEdit::aDoubleClickOrADragKeepsOnePlace()
{
    Fixture f;
    f.line->resize(f.line->fontMetrics().horizontalAdvance(Key) + 40, f.line->height());
    const int y = f.line->height() / 2;
    const QPair<int, int> four = f.placeExtent(4);
    const QPair<int, int> nine = f.placeExtent(9);
    const QPoint onFour((four.first + four.second) / 2, y);
    const QPoint onNine((nine.first + nine.second) / 2, y);

    // A double click would select the whole word of digits.
    QTest::mouseDClick(f.line, Qt::LeftButton, Qt::NoModifier, onFour);
    // One place remains selected, the one that was double-clicked.
    QCOMPARE(f.selection(), qMakePair(4, 1));

    // Dragging from one place to another ends on the place under the pointer.
    QTest::mousePress(f.line, Qt::LeftButton, Qt::NoModifier, onFour);
    // A move has no button that caused it, while the held left button is listed among the pressed
    // ones; that is what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, onNine, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.line, &move);
    QTest::mouseRelease(f.line, Qt::LeftButton, Qt::NoModifier, onNine);
    QCOMPARE(f.selection(), qMakePair(9, 1));
    QCOMPARE(f.line->text(), Key);
}

void TestSelectSingleCharLineEdit::homeAndEndSelectTheFirstAndTheLastPlace()
{
    Fixture f;
    f.line->setCursorPosition(0);
    f.line->setCursorPosition(9);
    QCOMPARE(f.selection(), qMakePair(9, 1));
    QTest::keyClick(f.line, Qt::Key_Home);
    QCOMPARE(f.selection(), qMakePair(0, 1));
    QTest::keyClick(f.line, Qt::Key_End);
    QCOMPARE(f.selection(), qMakePair(15, 1));
    QTest::keyClick(f.line, Qt::Key_Home);
    // Typing after Home shows that the selection is also where input goes: the 5 replaces the
    // first digit and place 1 follows.
    QTest::keyClick(f.line, Qt::Key_5);
    QCOMPARE(f.line->text(), QStringLiteral("5123456789ABCDEF"));
    QCOMPARE(f.selection(), qMakePair(1, 1));
}

void TestSelectSingleCharLineEdit::leavingAndComingBackKeepsThePlace_data()
{
    QTest::addColumn<int>("reason");
    // QLineEdit treats the reasons differently. Arriving by Tab, for instance, selects the whole
    // text, after which one digit would replace the entire key.
    QTest::newRow("tab") << int(Qt::TabFocusReason);
    QTest::newRow("mouse elsewhere") << int(Qt::MouseFocusReason);
    QTest::newRow("window change") << int(Qt::ActiveWindowFocusReason);
}

void TestSelectSingleCharLineEdit::leavingAndComingBackKeepsThePlace()
{
    QFETCH(int, reason);
    Fixture f;
    f.line->setCursorPosition(0);
    f.line->setCursorPosition(6);
    QCOMPARE(f.selection(), qMakePair(6, 1));
    // Sent straight to the line, so its focus handlers run with the chosen reason while the real
    // focus stays where it is.
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(f.line, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
    QApplication::sendEvent(f.line, &in);
    QCOMPARE(f.selection(), qMakePair(6, 1));
    QTest::keyClick(f.line, Qt::Key_0);
    // The 0 replaces the 6 at place 6 and nothing else.
    QCOMPARE(f.line->text(), QStringLiteral("0123450789ABCDEF"));
}

void TestSelectSingleCharLineEdit::typingAfterAClickOverwritesTheClickedPlace()
{
    // As in the key dialogs: sixteen places under a validator of complete keys.
    Fixture f(QStringLiteral("0000000000000000"));
    f.line->setValidator(new CompleteKeyValidator(f.line));
    f.line->resize(f.line->fontMetrics().horizontalAdvance(f.line->text()) + 40, f.line->height());
    const int y = f.line->height() / 2;
    const QPair<int, int> first = f.placeExtent(0);
    // Places count from 0, so this is the one with index 10.
    const QPair<int, int> tenth = f.placeExtent(10);
    // Undoes the selection left by measuring; the first place is selected when the clicking
    // starts.
    f.line->setSelection(0, -1);

    // Near the right edge, where rounding to the nearest gap would lead to place 1 and AB would
    // land one digit too far.
    QTest::mouseClick(f.line, Qt::LeftButton, Qt::NoModifier, QPoint(first.second - 2, y));
    QTest::keyClicks(f.line, QStringLiteral("AB"));
    QCOMPARE(f.line->text(), QStringLiteral("AB00000000000000"));
    QTest::mouseClick(f.line, Qt::LeftButton, Qt::NoModifier, QPoint(tenth.second - 2, y));
    QTest::keyClicks(f.line, QStringLiteral("CD"));
    // C and D fill places 10 and 11, so place 12 is next, and the AB typed before is still there.
    QCOMPARE(f.line->text(), QStringLiteral("AB00000000CD0000"));
    QCOMPARE(f.selection(), qMakePair(12, 1));
}

TAFEL_TEST_MAIN(TestSelectSingleCharLineEdit)
#include "tst_selectsinglecharlineedit.moc"
