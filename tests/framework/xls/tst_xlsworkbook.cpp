/*
 * Builds workbooks in memory with XlsWorkbook, writes them to a temporary folder and compares what
 * outside readers find there with what was put in. The usual path runs from the sheet calls
 * through bytes() and FileWriter to XlsReader, which hands back JSON; two tests also let Gnumeric
 * open the same file when ssconvert is present. Formula tokens, formula values and legal sheet
 * names are checked directly on the objects. The tests share one file path, so a Gnumeric check
 * must follow the readBack() whose file it means to open.
 */
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "framework/xls/CompoundFile.h"
#include "framework/xls/XlsWorkbook.h"
#include "model/FileWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

using tafeltest::XlsReader;

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data fills the
// table for its namesake, which then runs once for each row.
class TestXlsWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void stringsAcrossRecords_data();
    void stringsAcrossRecords();
    void dimensions_data();
    void dimensions();
    void streamAroundMiniStreamCutoff();
    void limitsOfTheFormat();
    void sheetNames();
    void sumFormulaTokens();
    void storedResultCountsFormulaCells();
    void cellWrittenTwiceKeepsTheLast();
    void failedDumpSaysWhy();

private:
    // Writes the workbook and reads it back; fails the test when the reader refuses it.
    QJsonArray readBack(const XlsWorkbook& workbook, bool full = true);

    // Lives as long as the test object and is removed with it. The workbook file in it is
    // overwritten by the next readBack().
    QTemporaryDir m_dir;
};

// The full reading supplies the cell contents under "cells"; the summary is enough for tests that
// compare only extents, counts or sums.
QJsonArray TestXlsWorkbook::readBack(const XlsWorkbook& workbook, bool full)
{
    const QString path = m_dir.filePath(QStringLiteral("mappe.xls"));
    QString error;
    if (!FileWriter::write(path, workbook.bytes(), &error)) {
        // qFail() records the failure but does not leave the calling test, so the test goes on
        // with an empty array. Its size check then stops it, or its lookups yield undefined
        // values.
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return {};
    }
    const QJsonArray sheets = full ? XlsReader::read(path, &error) : XlsReader::summary(path, &error);
    if (sheets.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("xlrd: ") + error), __FILE__, __LINE__);
    return sheets;
}

// Rows chosen by how the texts fall across the records of the string table. A BIFF8 record holds
// at most 8224 bytes of data, so a longer table has to go on in further records, and a text may be
// split between two of them.
void TestXlsWorkbook::stringsAcrossRecords_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("gnumeric"); // Gnumeric reads the texts back as well

    const QString latin(20000, QLatin1Char('a'));
    // 9004 units of two bytes need more than the 4106 + 4111 = 8217 units that two records can
    // take, so this text reaches into a third. The ending "ende" shows that its tail arrives
    // intact.
    const QString wide = QString(9000, QChar(0x20AC)) + QStringLiteral("ende");
    QTest::newRow("long, one byte each") << QStringList{latin, "b"} << QStringList{latin, "b"} << false;
    QTest::newRow("long, two bytes each")
        << QStringList{"x", wide, "y"} << QStringList{"x", wide, "y"} << false;
    QStringList many;
    // The euro sign does not fit in one byte but "ä" does, so every seventh text needs two bytes a
    // unit while its neighbours need one. The table thus changes width again and again on its way
    // across the records.
    for (int i = 0; i < 3000; ++i)
        many.append(QStringLiteral("Text Nummer %1 ä").arg(i) + (i % 7 == 0 ? QStringLiteral("€") : QString()));
    QTest::newRow("many, the table continued") << many << many << false;
    const QString overlong(40000, QLatin1Char('z'));
    // A text over 32767 units is cut, not refused: label() must still succeed, and the first 32767
    // units come back.
    QTest::newRow("longer than a cell holds")
        << QStringList{overlong} << QStringList{overlong.left(32767)} << false;
    QTest::newRow("empty texts") << QStringList{"", "", "a"} << QStringList{"", "", "a"} << false;

    // A character of two UTF-16 units (an emoji in a remark) where a record of the table ends:
    // the first record takes 4106 units of a first string of two bytes a unit, a continuing
    // record 4111 more.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // With 4104 units before it the emoji just fills the first record, as units 4105 and 4106.
    // With 4105 its two halves would fall on either side of the boundary, and with 4106 it starts
    // the next record. The last value, 8216, sets up the same split at the second boundary, after
    // 4106 + 4111 = 8217 units.
    for (const int before : {4104, 4105, 4106, 4105 + 4111}) {
        const QString text = QString(before, QLatin1Char('a')) + smile + QStringLiteral("ende");
        QTest::newRow(qPrintable(QStringLiteral("emoji after %1 units").arg(before)))
            << QStringList{text, smile} << QStringList{text, smile} << true;
    }
}

void TestXlsWorkbook::stringsAcrossRecords()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QFETCH(bool, gnumeric);
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.sheet(QStringLiteral("Texte"));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(sheet->label(i, 0, texts[i]));
    const QJsonArray sheets = readBack(workbook);
    QCOMPARE(sheets.size(), 1);
    const QJsonArray rows = sheets.first().toObject().value("cells").toArray();
    QCOMPARE(rows.size(), expected.size());
    // The indices pick row i, then the first cell in it, then the value, which follows the kind of
    // the cell.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(rows.at(i).toArray().at(0).toArray().at(1).toString(), expected[i]);

    // Without ssconvert on the machine the test ends here and passes on the xlrd comparison alone.
    if (!gnumeric || XlsReader::ssconvert().isEmpty())
        return;
    // Gnumeric shows a broken text as an empty cell, without a word.
    QString error;
    const QList<QStringList> csv =
        XlsReader::gnumericCsv(m_dir.filePath(QStringLiteral("mappe.xls")), &error);
    QVERIFY2(csv.size() == expected.size(), qPrintable(error));
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(csv.at(i).value(0), expected[i]);
}

void TestXlsWorkbook::dimensions_data()
{
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row)
    QTest::addColumn<QJsonArray>("expected"); // first row, last row + 1, first column, last column + 1

    QTest::newRow("no cells") << QList<QPoint>{} << QJsonArray{0, 0, 0, 0};
    QTest::newRow("one cell at the origin") << QList<QPoint>{{0, 0}} << QJsonArray{0, 1, 0, 1};
    // Rows 7, 3 and 9 give 3 to 9, stored as 3 and 10; columns 5, 2 and 4 give 2 to 5, stored as 2
    // and 6. Neither the first nor the last cell written holds all the extremes, so the extent has
    // to be gathered over all three.
    QTest::newRow("away from the origin") << QList<QPoint>{{5, 7}, {2, 3}, {4, 9}} << QJsonArray{3, 10, 2, 6};
    QTest::newRow("the last row and column")
        << QList<QPoint>{{1, 1}, {XlsWorksheet::MaxColumns - 1, XlsWorksheet::MaxRows - 1}}
        << QJsonArray{1, XlsWorksheet::MaxRows, 1, XlsWorksheet::MaxColumns};
}

void TestXlsWorkbook::dimensions()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(QJsonArray, expected);
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.sheet(QStringLiteral("Rand"));
    for (const QPoint& cell : cells)
        QVERIFY(sheet->number(cell.y(), cell.x(), 1));
    const QJsonArray sheets = readBack(workbook, false);
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets.first().toObject().value("dimensions").toArray(), expected);
}

void TestXlsWorkbook::streamAroundMiniStreamCutoff()
{
    // Adds numbers until the stream reaches the cutoff: the last file below it keeps the stream
    // in the mini stream, the first one at or above it in ordinary sectors.
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.sheet(QStringLiteral("Zahlen"));
    int count = 0;
    const auto addNumber = [&] {
        sheet->number(count, 0, count);
        ++count;
    };
    // 18 bytes is the size of one BIFF NUMBER record, 4 of header and 14 of data. The loop stops
    // when one more number would reach the cutoff, so the stream is still below it and the next
    // number carries it over. The stream is built anew on each pass, so building it must leave the
    // workbook open to further cells.
    while (workbook.workbookStream().size() + 18 < CompoundFile::MiniStreamCutoff)
        addNumber();
    for (int step = 0; step < 2; ++step) {
        const int size = workbook.workbookStream().size();
        // Guards the setup: if a number took up another amount of space, the two files might not
        // lie on either side of the cutoff, and this comparison would show it.
        QCOMPARE(size < CompoundFile::MiniStreamCutoff, step == 0);
        const QJsonArray sheets = readBack(workbook, false);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first().toObject().value("numbers").toInt(), count);
        // The values are 0 to count - 1, so their sum is count * (count - 1) / 2; five numbers
        // would give 0 + 1 + 2 + 3 + 4 = 10.
        QCOMPARE(sheets.first().toObject().value("sum").toDouble(), count * (count - 1) / 2.0);
        addNumber();
    }
}

void TestXlsWorkbook::limitsOfTheFormat()
{
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.sheet(QStringLiteral("Rand"));
    // Rows and columns count from 0, so MaxRows and MaxColumns are themselves the first places
    // outside. A refused cell yields null and must not widen the sheet, which the extent read back
    // below confirms.
    QVERIFY(!sheet->label(XlsWorksheet::MaxRows, 0, QStringLiteral("x")));
    QVERIFY(!sheet->number(0, XlsWorksheet::MaxColumns, 1));
    QVERIFY(!sheet->label(-1, 0, QStringLiteral("x")));
    QVERIFY(sheet->number(XlsWorksheet::MaxRows - 1, XlsWorksheet::MaxColumns - 1, 42));
    const QJsonArray sheets = readBack(workbook, false);
    const QJsonObject read = sheets.first().toObject();
    QCOMPARE(read.value("rows").toInt(), XlsWorksheet::MaxRows);
    QCOMPARE(read.value("cols").toInt(), XlsWorksheet::MaxColumns);
    QCOMPARE(read.value("last").toArray(), (QJsonArray{"number", 42.0}));
}

void TestXlsWorkbook::sheetNames()
{
    QCOMPARE(XlsWorksheet::legalName(QString()), QStringLiteral("Tabelle1"));
    // A character of two UTF-16 units at the cut is dropped whole.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    // 30 letters and the two units of the clef make 32, one more than the 31 a sheet name may
    // have. Cutting at 31 would leave half a character, so the name ends at 30.
    QCOMPARE(XlsWorksheet::legalName(QString(30, QLatin1Char('a')) + clef), QString(30, QLatin1Char('a')));
    // An apostrophe at either end becomes "_", also where the cut leaves one at the end; inside it stays.
    QCOMPARE(XlsWorksheet::legalName(QStringLiteral("'Kurs 5a'")), QStringLiteral("_Kurs 5a_"));
    QCOMPARE(XlsWorksheet::legalName(QStringLiteral("'")), QStringLiteral("_"));
    QCOMPARE(XlsWorksheet::legalName(QStringLiteral("O'Neill")), QStringLiteral("O'Neill"));
    // The 31st unit is the apostrophe and becomes the last one after the cut, so the replacement
    // has to come after the shortening.
    QCOMPARE(XlsWorksheet::legalName(QString(30, QLatin1Char('a')) + QStringLiteral("'b")),
             QString(30, QLatin1Char('a')) + QLatin1Char('_'));

    XlsWorkbook workbook;
    workbook.sheet(QStringLiteral("Noten 5a"))->label(0, 0, QStringLiteral("eins"));
    // Excel treats sheet names that differ only in case as equal, so this one gets a number.
    // Asking for a name already taken makes a new sheet and does not return the earlier one.
    workbook.sheet(QStringLiteral("noten 5a"))->label(0, 0, QStringLiteral("zwei"));
    workbook.sheet(QString(40, QLatin1Char('n')))->label(0, 0, QStringLiteral("drei"));
    workbook.sheet(QString(40, QLatin1Char('n')))->label(0, 0, QStringLiteral("vier"));
    // Made distinct where the shortened name would end in half of a character of two units.
    const QString withClef = QString(26, QLatin1Char('k')) + clef + QStringLiteral("xyz");
    workbook.sheet(withClef)->label(0, 0, QStringLiteral("fünf"));
    workbook.sheet(withClef)->label(0, 0, QStringLiteral("sechs"));
    const QJsonArray sheets = readBack(workbook);
    QCOMPARE(sheets.size(), 6);
    QCOMPARE(sheets.at(0).toObject().value("name").toString(), QStringLiteral("Noten 5a"));
    QCOMPARE(sheets.at(1).toObject().value("name").toString(), QStringLiteral("noten 5a (2)"));
    QCOMPARE(sheets.at(2).toObject().value("name").toString(), QString(31, QLatin1Char('n')));
    // 27 letters and the 4 units of " (2)" fill the 31 again: the suffix takes its room from the
    // name.
    QCOMPARE(sheets.at(3).toObject().value("name").toString(), QString(27, QLatin1Char('n')) + " (2)");
    QCOMPARE(sheets.at(3).toObject().value("cells").toArray().at(0).toArray().at(0).toArray().at(1).toString(),
             QStringLiteral("vier"));
    QCOMPARE(sheets.at(4).toObject().value("name").toString(), withClef);
    QCOMPARE(sheets.at(5).toObject().value("name").toString(), QString(26, QLatin1Char('k')) + " (2)");
}

void TestXlsWorkbook::sumFormulaTokens()
{
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.sheet(QStringLiteral("S"));
    const XlsCell* upper = sheet->number(2, 2, 1);
    // The first cell is still used after this one and the formula are added, so the pointers a
    // sheet hands out must stay valid while it grows.
    const XlsCell* lower = sheet->number(26, 2, 2);
    const XlsFormulaFactory& factory = workbook.formulaFactory();
    XlsCell* sum = sheet->formula(
        28, 2,
        factory.f(XlsExpression::Sum, factory.area(*upper, *lower, XlsExpression::RelativeA1, XlsExpression::AsReference)));
    QVERIFY(sum);
    // SUM(C3:C27): a relative area handed on as reference, then SUM of one argument.
    QByteArray tokens;
    sum->expression()->encode(tokens);
    // Rows 2 and 26 appear as 02 00 and 1a 00, low byte first. The column is 02 c0 when relative
    // and 02 00 when absolute, as in the second comparison.
    QCOMPARE(tokens.toHex(' '), QByteArray("25 02 00 1a 00 02 c0 02 c0 42 01 04 00"));
    // Only the two ends of the area hold cells, 1 and 2; the empty places between them add
    // nothing.
    QCOMPARE(sum->expression()->value(*sheet), 3.0);

    QByteArray absolute;
    // The corners are given in reverse, yet the smaller row must still be encoded first.
    factory.area(*lower, *upper, XlsExpression::AbsoluteA1, XlsExpression::AsValue)->encode(absolute);
    QCOMPARE(absolute.toHex(' '), QByteArray("45 02 00 1a 00 02 00 02 00"));
}

void TestXlsWorkbook::storedResultCountsFormulaCells()
{
    // 1 to 10 in A1:A10, their sum in A11, and the sum of A1:A11 in A12: 55 and 110. A reader
    // that shows the stored result without computing (xlrd, a file preview) must see 110 too.
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.sheet(QStringLiteral("Summen"));
    for (int row = 0; row < 10; ++row)
        sheet->number(row, 0, row + 1);
    const XlsFormulaFactory& factory = workbook.formulaFactory();
    // Both corners are looked up and dereferenced at once, and findCell() gives null for an empty
    // place. The cell in lastRow must therefore exist before this is called, which fixes the order
    // of the formulas below.
    const auto sumDownTo = [&](int lastRow) {
        return factory.f(XlsExpression::Sum,
                         factory.area(*sheet->findCell(0, 0), *sheet->findCell(lastRow, 0),
                                      XlsExpression::RelativeA1, XlsExpression::AsReference));
    };
    QVERIFY(sheet->formula(10, 0, sumDownTo(9)));
    // A1:A11 takes in the first sum: 55 from the numbers and 55 from A11 make 110. Leaving formula
    // cells out would give 55.
    QVERIFY(sheet->formula(11, 0, sumDownTo(10)));
    QCOMPARE(sheet->findCell(11, 0)->expression()->value(*sheet), 110.0);

    const QJsonArray sheets = readBack(workbook);
    const QJsonArray rows = sheets.first().toObject().value("cells").toArray();
    QCOMPARE(rows.at(10).toArray().at(0).toArray().at(1).toDouble(), 55.0);
    QCOMPARE(rows.at(11).toArray().at(0).toArray().at(1).toDouble(), 110.0);
    if (!XlsReader::ssconvert().isEmpty()) {
        // What Gnumeric computes afresh agrees with what the file keeps.
        QString error;
        const QList<QStringList> csv =
            XlsReader::gnumericCsv(m_dir.filePath(QStringLiteral("mappe.xls")), &error);
        QVERIFY2(csv.size() == 12, qPrintable(error));
        QCOMPARE(csv.at(10).value(0), QStringLiteral("55"));
        QCOMPARE(csv.at(11).value(0), QStringLiteral("110"));
    }

    // A formula whose area holds itself ends: it counts as nothing in its own sum.
    QVERIFY(sheet->formula(12, 0, sumDownTo(11)));
    XlsCell* circular = sheet->formula(
        12, 0,
        factory.f(XlsExpression::Sum, factory.area(*sheet->findCell(0, 0), *sheet->findCell(12, 0),
                                                   XlsExpression::RelativeA1, XlsExpression::AsReference)));
    QVERIFY(circular);
    // 55 from the numbers, 55 from A11 and 110 from A12 make 220, with nothing added for A13
    // itself.
    QCOMPARE(circular->expression()->value(*sheet), 220.0);
}

void TestXlsWorkbook::cellWrittenTwiceKeepsTheLast()
{
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.sheet(QStringLiteral("S"));
    sheet->label(0, 0, QStringLiteral("alt"));
    // The second write changes the kind of the cell as well as its value, and must replace the
    // text instead of adding a second cell at the same place.
    sheet->number(0, 0, 7);
    QCOMPARE(sheet->cells().size(), size_t(1));
    // Out of order as well: rows written backwards, one place twice.
    sheet->label(2, 1, QStringLiteral("b"));
    sheet->label(1, 0, QStringLiteral("a"));
    sheet->number(2, 1, 8);
    sheet->label(2, 0, QStringLiteral("c"));
    // Six writes so far went to four places: A1 and B3 twice, A2 and A3 once.
    QCOMPARE(sheet->cells().size(), size_t(4));
    QCOMPARE(sheet->findCell(0, 0)->kind(), XlsCell::Number);
    QCOMPARE(sheet->findCell(2, 1)->number(), 8.0);
    QVERIFY(!sheet->findCell(1, 1));
    const QJsonArray sheets = readBack(workbook);
    const QJsonArray rows = sheets.first().toObject().value("cells").toArray();
    // A cell reads back as kind, value, font name and font weight; the replaced text must leave no
    // trace in any of them.
    QCOMPARE(rows.at(0).toArray().at(0).toArray(), (QJsonArray{"number", 7.0, "Arial", 400}));
    QCOMPARE(rows.at(1).toArray().at(0).toArray().at(1).toString(), QStringLiteral("a"));
    // Row 3 comes back in column order, "c" before 8, although column B was written first.
    QCOMPARE(rows.at(2).toArray().at(0).toArray().at(1).toString(), QStringLiteral("c"));
    QCOMPARE(rows.at(2).toArray().at(1).toArray().at(1).toDouble(), 8.0);
}

void TestXlsWorkbook::failedDumpSaysWhy()
{
    XlsWorkbook workbook;
    workbook.sheet(QStringLiteral("S"))->label(0, 0, QStringLiteral("x"));
    QString error;
    // The folder "fehlt" is not created anywhere in these tests, so the file cannot be opened for
    // writing. The write must report that by its result and also fill in the error text.
    QVERIFY(!FileWriter::write(m_dir.filePath(QStringLiteral("fehlt/mappe.xls")), workbook.bytes(), &error));
    QVERIFY(!error.isEmpty());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here; without it the class would lack its meta-object, through which Qt Test
// finds the slots.
TAFEL_TEST_MAIN(TestXlsWorkbook)
#include "tst_xlsworkbook.moc"
