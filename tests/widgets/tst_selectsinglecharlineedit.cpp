#include "support/TestSupport.h"

#include "widgets/SelectSingleCharLineEdit.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QValidator>

namespace {
const QString Key = QStringLiteral("0123456789ABCDEF");

// Accepts complete keys only, as the key dialogs do.
class CompleteKeyValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        static const QRegularExpression key(QStringLiteral("^[0-9A-Fa-f]{16}$"));
        return key.match(input).hasMatch() ? Acceptable : Invalid;
    }
};

struct Fixture
{
    QWidget window;
    SelectSingleCharLineEdit* line = new SelectSingleCharLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    explicit Fixture(const QString& text = Key)
    {
        other->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        line->setFocus();
        line->setText(text);
    }
    // Start position and length of the selection.
    QPair<int, int> selection() const { return {line->selectionStart(), line->selectedText().length()}; }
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
};

void TestSelectSingleCharLineEdit::cursorPlacesTheSelection_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("middle") << 7 << 7;
    QTest::newRow("last digit") << 15 << 15;
    QTest::newRow("end selects the last digit") << 16 << 15;
}

void TestSelectSingleCharLineEdit::cursorPlacesTheSelection()
{
    QFETCH(int, cursor);
    QFETCH(int, selected);
    Fixture f;
    f.line->setCursorPosition(cursor == 0 ? 5 : 0);
    f.line->setCursorPosition(cursor);
    QCOMPARE(f.selection(), qMakePair(selected, 1));

    // The program's own way to start at the first digit.
    f.line->setSelection(0, -1);
    QCOMPARE(f.selection(), qMakePair(0, 1));
}

void TestSelectSingleCharLineEdit::typingOverwritesOneDigitAndMovesOn()
{
    Fixture f;
    f.line->setCursorPosition(0);
    QTest::keyClicks(f.line, QStringLiteral("FE"));
    QCOMPARE(f.line->text(), QStringLiteral("FE23456789ABCDEF"));
    QCOMPARE(f.selection(), qMakePair(2, 1));

    // At the end: the last digit is replaced and stays selected.
    f.line->setCursorPosition(16);
    QCOMPARE(f.selection(), qMakePair(15, 1));
    QTest::keyClick(f.line, Qt::Key_1);
    QCOMPARE(f.line->text(), QStringLiteral("FE23456789ABCDE1"));
    QCOMPARE(f.selection(), qMakePair(15, 1));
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
    QCOMPARE(f.line->text(), Key);
}

void TestSelectSingleCharLineEdit::onlyHexDigitsAndEditingKeysReachTheLine_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    const QString none = Key;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << int(Qt::NoModifier) << "0723456789ABCDEF";
    QTest::newRow("keypad digit") << int(Qt::Key_9) << "9" << int(Qt::KeypadModifier) << "0923456789ABCDEF";
    QTest::newRow("upper A") << int(Qt::Key_A) << "A" << int(Qt::ShiftModifier) << "0A23456789ABCDEF";
    QTest::newRow("lower f") << int(Qt::Key_F) << "f" << int(Qt::NoModifier) << "0f23456789ABCDEF";
    QTest::newRow("G") << int(Qt::Key_G) << "G" << int(Qt::ShiftModifier) << none;
    QTest::newRow("Z") << int(Qt::Key_Z) << "z" << int(Qt::NoModifier) << none;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << int(Qt::NoModifier) << none;
    QTest::newRow("delete") << int(Qt::Key_Delete) << "" << int(Qt::NoModifier) << none;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << none;
    QTest::newRow("home") << int(Qt::Key_Home) << "" << int(Qt::NoModifier) << none;
    QTest::newRow("paste") << int(Qt::Key_V) << "" << int(Qt::ControlModifier) << none;
}

void TestSelectSingleCharLineEdit::onlyHexDigitsAndEditingKeysReachTheLine()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Fixture f;
    QApplication::clipboard()->setText(QStringLiteral("FFFF"));
    f.line->setCursorPosition(5);
    f.line->setCursorPosition(1);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
    QApplication::sendEvent(f.line, &press);
    QCOMPARE(f.line->text(), expected);
    // The cursor stays where it was unless a digit was typed.
    QCOMPARE(f.selection(), qMakePair(expected == Key ? 1 : 2, 1));
}

void TestSelectSingleCharLineEdit::backspaceReachesTheLine()
{
    Fixture f(QStringLiteral("ABC"));
    f.line->setCursorPosition(0);
    f.line->setCursorPosition(1);
    QTest::keyClick(f.line, Qt::Key_Backspace);
    QCOMPARE(f.line->text(), QStringLiteral("AC"));
}

void TestSelectSingleCharLineEdit::returnGivesUpTheFocus()
{
    Fixture f;
    QVERIFY(f.line->hasFocus());
    QSignalSpy returned(f.line, &QLineEdit::returnPressed);
    QTest::keyClick(f.line, Qt::Key_Return);
    QVERIFY(!f.line->hasFocus());
    QCOMPARE(returned.count(), 0);
    QCOMPARE(f.line->text(), Key);
}

void TestSelectSingleCharLineEdit::emptyLineSelectsNothing()
{
    Fixture f{QString()};
    f.line->setCursorPosition(0);
    QVERIFY(!f.line->hasSelectedText());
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
    f.line->setValidator(new CompleteKeyValidator(f.line));
    f.line->setSelection(0, -1);
    QTest::keyClicks(f.line, QStringLiteral("C0FFEE"));
    QCOMPARE(f.line->text(), QStringLiteral("C0FFEE0000000000"));
    QCOMPARE(f.selection(), qMakePair(6, 1));
    QTest::keyClick(f.line, Qt::Key_Backspace);
    QCOMPARE(f.line->text(), QStringLiteral("C0FFEE0000000000"));
    QCOMPARE(f.line->selectedText().length(), 1);
    f.line->setCursorPosition(16);
    QTest::keyClick(f.line, Qt::Key_Left);
    QTest::keyClick(f.line, Qt::Key_1);
    QCOMPARE(f.line->text(), QStringLiteral("C0FFEE0000000010"));
}

TAFEL_TEST_MAIN(TestSelectSingleCharLineEdit)
#include "tst_selectsinglecharlineedit.moc"
