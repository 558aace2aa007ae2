/*
 * Checks how semicolon-separated text is cut into fields and records, above all when quotes are
 * misused. The table behind splitsALine feeds single lines to splitLine, while the other tests
 * give whole texts to parse and look at the records with their line numbers. The shared theme is
 * recovery: a quote that cannot enclose a field is kept as an ordinary character, so that rows
 * after it survive. The tests share no state and can run in any order.
 */
#include "support/TestSupport.h"

#include "import/CsvRecordParser.h"

class TestCsvRecordParser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with splitsALine by the _data suffix and runs splitsALine once for
    // each row added here.
    void splitsALine_data();
    void splitsALine();
    void quotedLineBreaksStayInTheirField();
    void recordsKnowTheirLine();
    void anUnclosedQuoteSwallowsNoRows();
    void aQuoteInsidePlainTextSwallowsNoLines();
    void aStrayQuoteAtAFieldsStartSwallowsNoLines_data();
    void aStrayQuoteAtAFieldsStartSwallowsNoLines();
};

void TestCsvRecordParser::splitsALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("a;;b") << "a;;b" << QStringList{"a", "", "b"};
    // A semicolon ends a field and opens none: in "a;" it closes "a", while the second one in
    // "a;;" closes an empty field.
    QTest::newRow("final semicolon adds no field") << "a;" << QStringList{"a"};
    QTest::newRow("two final semicolons") << "a;;" << QStringList{"a", ""};
    QTest::newRow("leading semicolon") << ";a" << QStringList{"", "a"};
    // One semicolon closes one empty field, whereas an empty line gives no fields, so the two stay
    // distinguishable.
    QTest::newRow("semicolon alone") << ";" << QStringList{""};
    QTest::newRow("empty line") << "" << QStringList();
    QTest::newRow("quotes protect the separator") << "\"a;b\";c" << QStringList{"a;b", "c"};
    QTest::newRow("empty quotes are an empty field") << "\"\";x" << QStringList{"", "x"};
    QTest::newRow("doubled quote is one quote") << "\"a\"\"b\"" << QStringList{"a\"b"};
    QTest::newRow("blanks stay") << " a ; b " << QStringList{" a ", " b "};
    QTest::newRow("quote inside a plain field") << "x\"y" << QStringList{"x\"y"};
    QTest::newRow("carriage return dropped") << "a;b\r" << QStringList{"a", "b"};
    QTest::newRow("tab dropped") << "a\tb;c" << QStringList{"ab", "c"};
    QTest::newRow("control characters dropped") << QString("a;b\x1a") << QStringList{"a", "b"};
    QTest::newRow("Ctrl-Z alone is an empty line") << QString("\x1a") << QStringList();
    QTest::newRow("umlauts") << "Müller;Jürgen" << QStringList{"Müller", "Jürgen"};
    QTest::newRow("quotes inside plain fields") << "a\"b;c\"d;e" << QStringList{"a\"b", "c\"d", "e"};
    QTest::newRow("quote ending a plain field") << "Am Hang 5\";x" << QStringList{"Am Hang 5\"", "x"};
    // The blank makes this a plain field, so the quote after it protects nothing and the semicolon
    // splits.
    QTest::newRow("blank before a quote") << " \"a;b\"" << QStringList{" \"a", "b\""};
    QTest::newRow("text after a closing quote") << "\"a\"b;c" << QStringList{"ab", "c"};
    // The second field opens before b and closes at the quote before d. What follows is plain text
    // up to the next semicolon, so d and the last quote are appended, giving b;c;d".
    QTest::newRow("quote closing inside a field") << "\"a\";\"b;c;\"d\"" << QStringList{"a", "b;c;d\""};
    QTest::newRow("unclosed quote at the end") << "\"a\";\"b;c" << QStringList{"a", "\"b", "c"};
}

void TestCsvRecordParser::splitsALine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(CsvRecordParser::splitLine(line), fields);
}

void TestCsvRecordParser::quotedLineBreaksStayInTheirField()
{
    // Inside the quotes the carriage return is dropped and the line feed becomes one blank, which
    // joins "Hauptstr. 1" and "2. OG". The final line break starts no third record.
    const QList<CsvRecordParser::Record> records =
        CsvRecordParser::parse(QStringLiteral("\"Hauptstr. 1\r\n2. OG\";x\r\nnext;row\r\n"));
    QCOMPARE(records.size(), 2);
    // The parentheses around the list are needed: the preprocessor would otherwise take its commas
    // as separators between macro arguments.
    QCOMPARE(records.at(0).fields, (QStringList{"Hauptstr. 1 2. OG", "x"}));
    QCOMPARE(records.at(1).fields, (QStringList{"next", "row"}));
}

void TestCsvRecordParser::recordsKnowTheirLine()
{
    const QList<CsvRecordParser::Record> records =
        CsvRecordParser::parse(QStringLiteral("h\n\"a\nb\"\n\nc\n"));
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(0).line, 1);
    QCOMPARE(records.at(1).line, 2);
    QCOMPARE(records.at(2).line, 4);
    QVERIFY(records.at(2).fields.isEmpty());
    QCOMPARE(records.at(3).line, 5);
    QCOMPARE(records.at(3).fields, QStringList{"c"});
}

void TestCsvRecordParser::anUnclosedQuoteSwallowsNoRows()
{
    const QList<CsvRecordParser::Record> records =
        CsvRecordParser::parse(QStringLiteral("a;\"b\nc;d\ne;f\n"));
    QCOMPARE(records.size(), 3);
    // Without a closing quote the field ends at its own line break and keeps the quote as text.
    QCOMPARE(records.at(0).fields, (QStringList{"a", "\"b"}));
    QCOMPARE(records.at(1).fields, (QStringList{"c", "d"}));
    QCOMPARE(records.at(2).fields, (QStringList{"e", "f"}));
}

void TestCsvRecordParser::aQuoteInsidePlainTextSwallowsNoLines()
{
    // Two addresses typed with a quote too many: the text between them is no field.
    const QList<CsvRecordParser::Record> records = CsvRecordParser::parse(
        QStringLiteral("Name;Vorname;Strasse\r\nKoch;Karl;Am Hang 5\"\r\nLang;Lea;Hof 1\r\n"
                       "Berg;Bo;Hof 2\"\r\nWolf;Wim;Weg 3\r\n"));
    QCOMPARE(records.size(), 5);
    QCOMPARE(records.at(1).fields, (QStringList{"Koch", "Karl", "Am Hang 5\""}));
    QCOMPARE(records.at(2).fields, (QStringList{"Lang", "Lea", "Hof 1"}));
    QCOMPARE(records.at(3).fields, (QStringList{"Berg", "Bo", "Hof 2\""}));
    QCOMPARE(records.at(4).fields, (QStringList{"Wolf", "Wim", "Weg 3"}));
    // Line numbers count from 1, and a record on a single line has the same first and last line.
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(records.at(i).line, i + 1);
        QCOMPARE(records.at(i).lastLine, i + 1);
    }
}

void TestCsvRecordParser::aStrayQuoteAtAFieldsStartSwallowsNoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("third");
    // The quote would close at the next line's first quote, which opens a field there.
    QTest::newRow("closed inside other text")
        << "a;b;c\n\"x;y\n\"p\";q;r\n" << QStringList{"\"x", "y"} << QStringList{"p", "q", "r"};
    // The quote closes properly, but the record would be longer than the header.
    QTest::newRow("more fields than the header")
        << "a;b;c\n\"x;y\nz\";q;r;s\n" << QStringList{"\"x", "y"} << QStringList{"z\"", "q", "r", "s"};
    // The three fields of the header are the measure for the second row of this table; here no
    // later quote exists, so the width does not matter.
    QTest::newRow("never closed") << "a;b;c\n\"x;y\np;q\n" << QStringList{"\"x", "y"} << QStringList{"p", "q"};
}

void TestCsvRecordParser::aStrayQuoteAtAFieldsStartSwallowsNoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, second);
    QFETCH(QStringList, third);
    const QList<CsvRecordParser::Record> records = CsvRecordParser::parse(text);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).fields, second);
    QCOMPARE(records.at(1).lastLine, 2);
    QCOMPARE(records.at(2).fields, third);
    QCOMPARE(records.at(2).line, 3);
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
TAFEL_TEST_MAIN(TestCsvRecordParser)
#include "tst_csvrecordparser.moc"
