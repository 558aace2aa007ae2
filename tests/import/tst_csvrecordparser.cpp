#include "support/TestSupport.h"

#include "import/CsvRecordParser.h"

class TestCsvRecordParser : public QObject
{
    Q_OBJECT

private slots:
    void splitsALine_data();
    void splitsALine();
    void quotedLineBreaksStayInTheirField();
    void recordsKnowTheirLine();
    void anUnclosedQuoteSwallowsNoRows();
};

void TestCsvRecordParser::splitsALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("a;;b") << "a;;b" << QStringList{"a", "", "b"};
    QTest::newRow("final semicolon adds no field") << "a;" << QStringList{"a"};
    QTest::newRow("two final semicolons") << "a;;" << QStringList{"a", ""};
    QTest::newRow("leading semicolon") << ";a" << QStringList{"", "a"};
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
}

void TestCsvRecordParser::splitsALine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(CsvRecordParser::splitLine(line), fields);
}

void TestCsvRecordParser::quotedLineBreaksStayInTheirField()
{
    const QList<CsvRecordParser::Record> records =
        CsvRecordParser::parse(QStringLiteral("\"Hauptstr. 1\r\n2. OG\";x\r\nnext;row\r\n"));
    QCOMPARE(records.size(), 2);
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
    QCOMPARE(records.at(0).fields, (QStringList{"a", "\"b"}));
    QCOMPARE(records.at(1).fields, (QStringList{"c", "d"}));
    QCOMPARE(records.at(2).fields, (QStringList{"e", "f"}));
}

TAFEL_TEST_MAIN(TestCsvRecordParser)
#include "tst_csvrecordparser.moc"
