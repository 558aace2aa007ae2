/*
 * Checks HexKeyValidator twice: called directly with a table of texts, and at work inside a line
 * edit. Exactly sixteen ASCII hex digits are acceptable, with spaces anywhere between or around
 * them; everything else in the table is Invalid. The second test shows what follows for typing: an
 * edit that would leave an incomplete key is thrown away.
 */
#include "support/TestSupport.h"

#include "settings/HexKeyValidator.h"

#include <QLineEdit>

class TestHexKeyValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void lineEditKeepsItsLastCompleteKey();
};

void TestHexKeyValidator::validate_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("sixteen zeros") << "0000000000000000" << true;
    QTest::newRow("capitals") << "0123456789ABCDEF" << true;
    QTest::newRow("small letters") << "0123456789abcdef" << true;
    QTest::newRow("mixed case") << "aBcDeF0123456789" << true;
    QTest::newRow("blanks between groups") << "0123 4567 89AB CDEF" << true;
    QTest::newRow("blanks around and doubled") << "  01234567  89abcdef " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only blanks") << "                " << false;
    QTest::newRow("fifteen digits") << "0123456789ABCDE" << false;
    QTest::newRow("seventeen digits") << "0123456789ABCDEF0" << false;
    // Sixteen characters but only fifteen digits: the length of the text alone must not decide.
    QTest::newRow("fifteen digits and a blank") << "0123456789ABCDE " << false;
    QTest::newRow("a letter beyond F") << "0123456789ABCDEG" << false;
    QTest::newRow("a prefix 0x") << "0x0123456789ABCD" << false;
    QTest::newRow("a tab is no blank") << "01234567\t89ABCDE" << false;
    QTest::newRow("a hyphen") << "01234567-89ABCDE" << false;
    // QChar::isDigit() is true for U+0663, so a check built on it would wrongly count sixteen
    // digits here.
    QTest::newRow("another script's digit") << QString("0123456789ABCDE") + QChar(0x0663) << false;
    QTest::newRow("a full-width letter") << QString("0123456789ABCDE") + QChar(0xFF21) << false;
    QTest::newRow("a letter whose capital is two letters")
        << QString("0123456789ABCDE") + QChar(0x00DF) << false;
}

void TestHexKeyValidator::validate()
{
    QFETCH(QString, input);
    QFETCH(bool, acceptable);

    const HexKeyValidator validator(nullptr);
    QString text = input;
    // Deliberately not 0, so that a validator which resets the cursor is noticed.
    int pos = 3;
    const QValidator::State state = validator.validate(text, pos);
    // Only the two final answers: a half-typed key is never Intermediate.
    QCOMPARE(state, acceptable ? QValidator::Acceptable : QValidator::Invalid);
    QCOMPARE(text, input);
    QCOMPARE(pos, 3);
}

void TestHexKeyValidator::lineEditKeepsItsLastCompleteKey()
{
    QLineEdit edit;
    edit.setValidator(new HexKeyValidator(&edit));
    edit.setText(QStringLiteral("0123456789ABCDEF"));
    edit.setCursorPosition(16);
    // Fifteen digits would be left, which is Invalid, so the line edit restores the old text.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("0123456789ABCDEF"));
    // The key is still full, and a seventeenth digit is refused too.
    QTest::keyClick(&edit, Qt::Key_0);
    QCOMPARE(edit.text(), QStringLiteral("0123456789ABCDEF"));
    // Text set by the program is not the validator's business.
    edit.setText(QStringLiteral("123"));
    QCOMPARE(edit.text(), QStringLiteral("123"));
}

TAFEL_TEST_MAIN(TestHexKeyValidator)
#include "tst_hexkeyvalidator.moc"
