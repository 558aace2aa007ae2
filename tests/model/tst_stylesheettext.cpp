/*
 * Checks the text building blocks for style sheets letter for letter, blanks and line ends
 * included. A rule is a selector with a list of name and value pairs in braces, declarations are
 * the same pairs without selector and braces, and the layout decides the spacing of both. Small
 * helpers turn numbers into pixel values and paths into url() values. The layout travels through
 * the test tables as an int and is cast back before the call.
 */
#include "support/StoreTestSupport.h"

#include "model/StyleSheetText.h"

// The pieces of every style sheet: each family of sheets keeps the spacing of its texts, which
// tests of the sheets compare letter for letter.
class TestStyleSheetText : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void declarationsForTheWidgetItself_data();
    void declarationsForTheWidgetItself();
    void pixelsAndPictures();
};

void TestStyleSheetText::rule_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("text");
    QTest::newRow("compact") << int(StyleSheetText::Compact) << "QLabel{color: red;min-height: 12px;}";
    // The blank after each semicolon is also there after the last one, before the closing brace.
    QTest::newRow("spaced") << int(StyleSheetText::Spaced) << "QLabel {color: red; min-height: 12px; }";
    // Only this layout ends the rule with a line break.
    QTest::newRow("lines") << int(StyleSheetText::Lines) << "QLabel { color: red; min-height: 12px; }\n";
}

void TestStyleSheetText::rule()
{
    QFETCH(int, layout);
    QFETCH(QString, text);
    QCOMPARE(StyleSheetText::rule(QStringLiteral("QLabel"),
                                  {{"color", QStringLiteral("red")}, {"min-height", StyleSheetText::px(12)}},
                                  StyleSheetText::Layout(layout)),
             text);
}

void TestStyleSheetText::declarationsForTheWidgetItself_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("text");
    QTest::newRow("compact") << int(StyleSheetText::Compact) << "color: red;border: 0px;";
    QTest::newRow("spaced") << int(StyleSheetText::Spaced) << "color: red; border: 0px; ";
}

void TestStyleSheetText::declarationsForTheWidgetItself()
{
    QFETCH(int, layout);
    QFETCH(QString, text);
    QCOMPARE(
        StyleSheetText::declarations({{"color", QStringLiteral("red")}, {"border", QStringLiteral("0px")}},
                                     StyleSheetText::Layout(layout)),
        text);
}

void TestStyleSheetText::pixelsAndPictures()
{
    QCOMPARE(StyleSheetText::px(0), QStringLiteral("0px"));
    QCOMPARE(StyleSheetText::px(-4), QStringLiteral("-4px"));
    // The path goes in as it is, without quotes or escapes, even with a blank in it.
    QCOMPARE(StyleSheetText::url(QStringLiteral("/p/icons/a b.png")),
             QStringLiteral("url(/p/icons/a b.png)"));
}

TAFEL_TEST_MAIN(TestStyleSheetText)
#include "tst_stylesheettext.moc"
