/*
 * Runs the table export with recorded dialog answers and checks the files it writes by reading
 * them back. Small tables go through a sorted proxy, big ones are computed on demand, and
 * parameter helpers describe the two kinds of export. A test queues the answers of file chooser
 * and message box, calls run(), then looks at the result, the recorded dialogs and the sheet. The
 * recorders must exist before run() is called. Expected cells follow one layout: keys in sheet row
 * 0, an empty row, data from row 2, and the sums two rows below the last data row.
 */
#include "support/DocumentBytes.h"
#include "support/FileDialogFixture.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "framework/table/XlsTableExport.h"
#include "framework/xls/XlsWorkbook.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <memory>

using tafeltest::XlsReader;

namespace {

// Plain ints, because the recorders take their answers and report the buttons as ints.
constexpr int Yes = QMessageBox::Yes;
constexpr int No = QMessageBox::No;

// A table as the Apps' models hold it: in every cell the person id (role 257), the column key
// (role 258) and the shown value; shown through a proxy sorted by the first column.
class Table
{
public:
    // Row lists may be shorter than the table: cells beyond their end get an empty text, not an
    // invalid value. The items pass to the model with setItem(). The ids P0, P1 and so on number
    // the rows as given, before sorting.
    Table(int columns, const QList<QList<QVariant>>& rows) : m_model(int(rows.size()), columns)
    {
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < columns; ++c) {
                auto* item = new QStandardItem;
                item->setData(QStringLiteral("P%1").arg(r), 257);
                item->setData(key(c), 258);
                item->setData(c < rows[r].size() ? rows[r][c] : QVariant(QString()), Qt::DisplayRole);
                m_model.setItem(r, c, item);
            }
        }
        // Sorted after filling, ascending by shown text. Tests can give rows in any order, but
        // have to expect them sorted: Zorn and Abel come out as Abel, Zorn.
        m_proxy.setSourceModel(&m_model);
        m_proxy.sort(0);
    }
    static QString key(int column) { return QStringLiteral("Spalte%1").arg(column); }

    const QAbstractItemModel* proxy() const { return &m_proxy; }

private:
    // The proxy is declared after the model it reads and is therefore destroyed before it.
    // Pointers from proxy() are valid as long as the table lives.
    QStandardItemModel m_model;
    QSortFilterProxyModel m_proxy;
};

// A table of any size, computed when asked: a name first, then the numbers value(row, column).
// Its texts are made once and shared, as big tables would otherwise take long under the sanitizers.
class Grid : public QAbstractTableModel
{
public:
    // Stays within 0 to 999 for the sizes used here, which is what the prepared texts cover. Row
    // 1, column 254 gives 261; row 1999, column 254 gives 14247 % 1000 = 247.
    static int value(int row, int column) { return (row * 7 + column) % 1000; }

    Grid(int columns, int rows) : m_columns(columns), m_rows(rows)
    {
        // One text for each possible value, found by the value as index. The remainder in value()
        // and this number have to change together.
        for (int i = 0; i < 1000; ++i)
            m_numbers.append(QString::number(i));
        for (int c = 0; c < columns; ++c)
            m_keys.append(Table::key(c));
    }
    // A flat table: below a valid index there are neither rows nor columns.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    // Answers the key role and the shown text; for other roles, the person id among them, the
    // value is invalid. Column 0 holds names padded to four digits, such as Name0007, and the
    // numbers are returned as texts, as in the Apps' tables.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == 258)
            return m_keys.at(index.column());
        if (role != Qt::DisplayRole)
            return {};
        return index.column() == 0 ? QStringLiteral("Name%1").arg(index.row(), 4, 10, QLatin1Char('0'))
                                   : m_numbers.at(value(index.row(), index.column()));
    }
    // Named as in Table, so tests use both the same way. There is no sorting here: sheet rows
    // follow the computed rows.
    const QAbstractItemModel* proxy() const { return this; }
    // The sum of a column over the first rows.
    static double sum(int column, int rows)
    {
        // The numbers are whole and far below the range where a double loses precision, so tests
        // may compare sums exactly. Column 2 over 25 rows gives 7 * 300 + 2 * 25 = 2150.
        double total = 0;
        for (int r = 0; r < rows; ++r)
            total += value(r, column);
        return total;
    }

private:
    int m_columns;
    int m_rows;
    QStringList m_numbers;
    QStringList m_keys;
};

// With events, the whole table is offered and the question above the limit is switched on; without
// them just columns 0 to 10 are. Column 10 holds the notes and is left out when they are not
// wanted. The flag is captured by value, as the function is called after this one has returned.
XlsTableExport::Parameters attendance(int columns, bool events, bool notes)
{
    XlsTableExport::Parameters p;
    p.appName = QStringLiteral("Anwesenheit");
    p.kursName = QStringLiteral("Kurs 1");
    p.columnCount = events ? columns : 11;
    p.leftOut = [notes](int column) { return column == 10 && !notes; };
    p.askAboveLimit = events;
    p.sumRow = true;
    return p;
}

// Leaves the other parameters at their defaults, which gives a sheet without sums.
XlsTableExport::Parameters plain(int columns)
{
    XlsTableExport::Parameters p;
    p.appName = QStringLiteral("Status");
    p.kursName = QStringLiteral("Kurs 1");
    p.columnCount = columns;
    return p;
}

} // namespace

// The recorders take a list of answers and hand them out in order, so a test can play several
// rounds of choosing and declining within one run() and count the dialogs afterwards.
class TestXlsTableExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cellValueRule_data();
    void cellValueRule();
    void fileChooserRequest();
    void cancelledChooserWritesNothing();
    void suffix_data();
    void suffix();
    void existingFileDeclinedAsksAgain();
    void existingFileReplacedOnlyByCompleteWrite();
    void failedWriteIsReported();
    void columnLimit_data();
    void columnLimit();
    void rowLimit_data();
    void rowLimit();
    void sheetLayout();
    void cellsReadBack();
    void packedColumnsWithoutNotes();
    void sumRow_data();
    void sumRow();
    void sheetNameMadeLegal_data();
    void sheetNameMadeLegal();
    void largeSheet();
    void gnumericReadsValuesAndSums();

private:
    // Exports through the file chooser answering with path and returns the sheet read back.
    QJsonObject exportAndRead(const QAbstractItemModel* table, const XlsTableExport::Parameters& p);
    // Puts the files into the fixture's folder, where the tests can also list what is left behind.
    QString target(const QString& name) const { return m_f->at(name); }

    std::unique_ptr<tafeltest::FileDialogFixture> m_f;
};

void TestXlsTableExport::init()
{
    // Made anew for each test and each data row, so a file written by one is not met by the next.
    m_f = std::make_unique<tafeltest::FileDialogFixture>();
}

void TestXlsTableExport::cleanup()
{
    m_f.reset();
}

// For tests that care about the sheet and not about the dialogs. If nothing was written or the
// file does not hold exactly one sheet, an empty object comes back, and the comparisons of the
// caller fail on it.
QJsonObject TestXlsTableExport::exportAndRead(const QAbstractItemModel* table, const XlsTableExport::Parameters& p)
{
    tafeltest::FileDialogRecorder chooser({target(QStringLiteral("export.xls"))});
    // A test may call this twice. The second export meets the file of the first and asks whether
    // to replace it, which this answer allows.
    tafeltest::MessageBoxRecorder boxes({Yes});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    if (exporter.run(table, p) != XlsTableExport::Written)
        return {};
    QString error;
    const QJsonArray sheets = XlsReader::read(target(QStringLiteral("export.xls")), &error);
    if (sheets.size() != 1)
        qWarning() << "xlrd:" << error;
    return sheets.size() == 1 ? sheets.first().toObject() : QJsonObject();
}

// A cell is a list of kind, value, font and weight, such as text, Abel, Arial, 400. Outside the
// sheet QJsonArray gives an undefined value, which ends as an empty list, so a wrong position
// fails a comparison and does not crash.
static QJsonArray cellAt(const QJsonObject& sheet, int row, int column)
{
    return sheet.value(QLatin1String("cells")).toArray().at(row).toArray().at(column).toArray();
}

void TestXlsTableExport::cellValueRule_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");

    // The rows share one rule: a text counts as a number if it reads as an int and that int,
    // written again, gives the same text. So 007, +3 and -0 stay texts, as they would come back as
    // 7, 3 and 0.
    QTest::newRow("0") << QVariant(QStringLiteral("0")) << "0" << true;
    QTest::newRow("15") << QVariant(QStringLiteral("15")) << "15" << true;
    QTest::newRow("-2") << QVariant(QStringLiteral("-2")) << "-2" << true;
    // The largest 32-bit int and its successor mark the edge. Beyond it the digits are kept as
    // text instead of being rounded or wrapped.
    QTest::newRow("largest int") << QVariant(QStringLiteral("2147483647")) << "2147483647" << true;
    QTest::newRow("beyond int") << QVariant(QStringLiteral("2147483648")) << "2147483648" << false;
    QTest::newRow("007") << QVariant(QStringLiteral("007")) << "007" << false;
    QTest::newRow("+3") << QVariant(QStringLiteral("+3")) << "+3" << false;
    QTest::newRow("-0") << QVariant(QStringLiteral("-0")) << "-0" << false;
    QTest::newRow("leading blank") << QVariant(QStringLiteral(" 5")) << " 5" << false;
    QTest::newRow("2,5") << QVariant(QStringLiteral("2,5")) << "2,5" << false;
    QTest::newRow("2.5") << QVariant(QStringLiteral("2.5")) << "2.5" << false;
    QTest::newRow("x") << QVariant(QStringLiteral("x")) << "x" << false;
    QTest::newRow("empty") << QVariant(QString()) << "" << false;
    // Of a list the first two entries are joined and the rest is dropped, and the result follows
    // the same number rule: 1, 2, c become 12, a number. An empty first entry makes the whole cell
    // empty, whatever follows.
    QTest::newRow("list a b") << QVariant(QStringList{"a", "b"}) << "ab" << false;
    QTest::newRow("list 1 2 c") << QVariant(QStringList{"1", "2", "c"}) << "12" << true;
    QTest::newRow("list empty b") << QVariant(QStringList{"", "b"}) << "" << false;
    QTest::newRow("list of one") << QVariant(QStringList{"7"}) << "7" << true;
    QTest::newRow("empty list") << QVariant(QStringList{}) << "" << false;
    // A variant that holds an int and no text or list gives an empty cell; the tables deliver
    // their numbers as texts.
    QTest::newRow("not a text") << QVariant(12) << "" << false;
}

void TestXlsTableExport::cellValueRule()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(XlsTableExport::cellText(value), text);
    int integer = 0;
    QCOMPARE(XlsTableExport::isIntegerText(text, &integer), number);
    // The integer is looked at only for accepted texts. Writing it again has to give the same
    // characters, which is the rule stated in reverse.
    if (number)
        QCOMPARE(QString::number(integer), text);
}

void TestXlsTableExport::fileChooserRequest()
{
    Table table(3, {{"A", "1", "2"}});
    tafeltest::FileDialogRecorder chooser({target(QStringLiteral("a.xls"))});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    QCOMPARE(exporter.run(table.proxy(), plain(3)), XlsTableExport::Written);
    QCOMPARE(chooser.count(), 1);
    QCOMPARE(chooser.last().title, QStringLiteral("Excel-Exportdatei"));
    QCOMPARE(chooser.last().filters, QStringList{QStringLiteral("*.xls")});
    // The chooser starts in the data folder of the model, and the tests of a declined file expect
    // the same place again.
    QCOMPARE(chooser.last().startFolder, m_f->model()->getDataPath(true));
    // In QFileDialog's numbering these are AcceptSave, AnyFile and the Detail view. AnyFile allows
    // a name that does not exist yet.
    QCOMPARE(chooser.last().acceptMode, 1);
    QCOMPARE(chooser.last().fileMode, 0);
    QCOMPARE(chooser.last().viewMode, 0);
    QVERIFY(QFile::exists(target(QStringLiteral("a.xls"))));
}

void TestXlsTableExport::cancelledChooserWritesNothing()
{
    Table table(3, {{"A", "1", "2"}});
    // An empty path stands for a closed chooser.
    tafeltest::FileDialogRecorder chooser({QString()});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    QCOMPARE(exporter.run(table.proxy(), plain(3)), XlsTableExport::Cancelled);
    QCOMPARE(chooser.count(), 1);
    // liste.xls is part of the fixture, so a list with just this name means that the export added
    // nothing.
    QCOMPARE(QDir(m_f->tree()).entryList({QStringLiteral("*.xls")}), QStringList{QStringLiteral("liste.xls")});
}

void TestXlsTableExport::suffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("without") << "Liste" << "Liste.xls";
    QTest::newRow("with") << "Liste.xls" << "Liste.xls";
    // The ending is compared with its case, so .XLS does not count and another .xls is put behind
    // it.
    QTest::newRow("capitals") << "Liste.XLS" << "Liste.XLS.xls";
}

void TestXlsTableExport::suffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    Table table(2, {{"A", "1"}});
    tafeltest::FileDialogRecorder chooser({target(chosen)});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    QCOMPARE(exporter.run(table.proxy(), plain(2)), XlsTableExport::Written);
    QVERIFY(QFile::exists(target(written)));
    // The file must not appear under the name as typed. Since the fixture already has a liste.xls,
    // the names with a capital L are new files only where the file system tells case apart.
    if (chosen != written)
        QVERIFY(!QFile::exists(target(chosen)));
}

void TestXlsTableExport::existingFileDeclinedAsksAgain()
{
    Table table(2, {{"A", "1"}});
    const QString existing = target(QStringLiteral("liste.xls"));
    // Two answers: the existing file first, then closing the chooser that opens again after the
    // No. Without the second the declined question would have no way out.
    tafeltest::FileDialogRecorder chooser({existing, QString()});
    tafeltest::MessageBoxRecorder boxes({No});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    QCOMPARE(exporter.run(table.proxy(), plain(2)), XlsTableExport::Cancelled);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(MyMessageBox::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Datei existiert schon!"));
    QCOMPARE(boxes.last().text, QStringLiteral("Es gibt bereits eine Datei mit diesem Pfad:\n\n") + existing +
                                    QStringLiteral(".\n\nSind Sie sicher, dass Sie diese löschen und überschreiben wollen?"));
    QCOMPARE(boxes.last().buttons, (QList<int>{Yes, No}));
    // The chooser opens again in the data folder, not in the folder of the declined file.
    QCOMPARE(chooser.count(), 2);
    QCOMPARE(chooser.last().startFolder, m_f->model()->getDataPath(true));
    // The content of the fixture's file is intact, so nothing was opened for writing before the
    // answer.
    QCOMPARE(tafeltest::fileBytes(existing), QByteArray("0123456789"));
}

void TestXlsTableExport::existingFileReplacedOnlyByCompleteWrite()
{
    Table table(2, {{"A", "1"}});
    const QString existing = target(QStringLiteral("liste.xls"));
    tafeltest::FileDialogRecorder chooser({existing});
    tafeltest::MessageBoxRecorder boxes({Yes});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    // A Yes goes straight on to writing; the chooser has one answer and is not asked again.
    QCOMPARE(exporter.run(table.proxy(), plain(2)), XlsTableExport::Written);
    QCOMPARE(boxes.count(), 1);
    QString error;
    const QJsonArray sheets = XlsReader::read(existing, &error);
    QVERIFY2(sheets.size() == 1, qPrintable(error));
    // Sheet row 2 is the first data row, and the text 1 has become a number in the normal weight.
    QCOMPARE(cellAt(sheets.first().toObject(), 2, 1), (QJsonArray{"number", 1.0, "Arial", 400}));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_f->tree()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void TestXlsTableExport::failedWriteIsReported()
{
    Table table(2, {{"A", "1"}});
    // The folder fehlt does not exist, so the file cannot be created there whatever rights the
    // test runs with.
    const QString unreachable = target(QStringLiteral("fehlt/liste.xls"));
    const QString reachable = target(QStringLiteral("neu.xls"));
    tafeltest::FileDialogRecorder chooser({unreachable, QString()});
    tafeltest::MessageBoxRecorder boxes;
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    // Closing the chooser after a failed attempt gives NotWritten and not Cancelled, so the caller
    // learns that a write was tried.
    QCOMPARE(exporter.run(table.proxy(), plain(2)), XlsTableExport::NotWritten);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(MyMessageBox::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler beim Speichern"));
    // Just the beginning is compared, because the reason behind it depends on the system.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Datei\n") + unreachable +
                                          QStringLiteral("\nkonnte nicht gespeichert werden:\n")),
             qPrintable(boxes.last().text));
    QVERIFY(boxes.last().buttons.isEmpty());
    QCOMPARE(chooser.count(), 2);

    // After the message another place can be chosen.
    chooser.answerNext(unreachable);
    chooser.answerNext(reachable);
    boxes.clear();
    QCOMPARE(exporter.run(table.proxy(), plain(2)), XlsTableExport::Written);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(QFile::exists(reachable));
}

void TestXlsTableExport::columnLimit_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("written"); // sheet columns; -1: no file
    QTest::addColumn<QString>("notice"); // the list of what is missing after a cut without a question

    // The sheet takes table columns 0 to 254, so 300 columns lose 45. Declining and closing the
    // box, which answers 0, both end without a file.
    QTest::newRow("300, declined") << 300 << true << true << No << 1 << -1 << QString();
    QTest::newRow("300, closed") << 300 << true << true << 0 << 1 << -1 << QString();
    QTest::newRow("300, accepted") << 300 << true << true << Yes << 1 << 255 << QString();
    // The cut is made at table column 254 before the left-out column is removed. The sheet
    // therefore ends with 254 columns; column 255 does not move up into the free place.
    QTest::newRow("300, accepted, notes hidden") << 300 << true << false << Yes << 1 << 254 << QString();
    // One column too many is the smallest cut and has its own wording in the singular. Where no
    // question was asked, the loss is told after writing.
    QTest::newRow("256 without question")
        << 256 << false << true << 0 << 0 << 255 << "- die letzte Spalte der Tabelle";
    QTest::newRow("300 without question")
        << 300 << false << true << 0 << 0 << 255 << "- die letzten 45 Spalten der Tabelle";
    // A column beyond the limit that was not to be written anyway is not counted.
    QTest::newRow("300 without question, notes hidden")
        << 300 << false << false << 0 << 0 << 254 << "- die letzten 44 Spalten der Tabelle";
    // The largest table that fits, so neither a question nor a notice comes.
    QTest::newRow("255") << 255 << true << true << 0 << 0 << 255 << QString();
}

void TestXlsTableExport::columnLimit()
{
    QFETCH(int, columns);
    QFETCH(bool, ask);
    QFETCH(bool, notes);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, written);
    QFETCH(QString, notice);

    Grid table(columns, 2);
    // Built as an export with events, so all columns are candidates; question and sums are then
    // set for the case at hand. Without sums the last sheet row is the second data row.
    XlsTableExport::Parameters p = attendance(columns, true, notes);
    if (!notes) // and a left-out column beyond the limit, which only the cut meets
        p.leftOut = [](int column) { return column == 10 || column == 260; };
    p.askAboveLimit = ask;
    p.sumRow = false;
    const QString path = target(QStringLiteral("breit.xls"));
    tafeltest::FileDialogRecorder chooser({path});
    tafeltest::MessageBoxRecorder boxes({answer});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    const XlsTableExport::Result result = exporter.run(table.proxy(), p);
    QCOMPARE(result, written < 0 ? XlsTableExport::Cancelled : XlsTableExport::Written);

    // A question and a notice exclude each other in the data: who agreed to the cut beforehand is
    // not told again.
    QCOMPARE(boxes.count(), questions + (notice.isEmpty() ? 0 : 1));
    if (!notice.isEmpty()) {
        QCOMPARE(boxes.last().icon, int(MyMessageBox::Warning));
        QCOMPARE(boxes.last().title, QStringLiteral("Tabelle gekürzt"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral(
                     "Ein Excel-Arbeitsblatt fasst höchstens 65536 Zeilen und 256 Spalten. Die Datei\n") +
                     path + QStringLiteral("\nwurde daher ohne Folgendes geschrieben:\n") + notice);
        QVERIFY(boxes.last().buttons.isEmpty());
    }
    if (questions) {
        QCOMPARE(boxes.at(0).icon, int(MyMessageBox::Warning));
        QCOMPARE(boxes.at(0).title, QStringLiteral("Zuviele Spalten"));
        // The question counts every column behind the limit, left-out ones included: 45 for 300
        // columns. The notice counts what would have been written, which is why it says 44 in the
        // case with column 260 left out.
        QCOMPARE(
            boxes.at(0).text,
            QStringLiteral("Der Excel-Export ist technisch auf maximal 256 Spalten begrenzt, daher werden ") +
                QString::number(columns - 255) +
                QStringLiteral(
                    " Spalten am rechten Ende abgeschnitten.\n\nMöchten Sie die Tabelle trotzdem - in "
                    "gekürzter Form - exportieren?"));
        QCOMPARE(boxes.at(0).buttons, (QList<int>{Yes, No}));
    }
    if (written < 0) {
        // The question comes before the chooser, so a declined export never asks for a path.
        QCOMPARE(chooser.count(), 0);
        QVERIFY(!QFile::exists(path));
        return;
    }
    QString error;
    // The summary gives counts and the last cell instead of every cell, which is enough for big
    // sheets.
    const QJsonArray sheets = XlsReader::summary(path, &error);
    QVERIFY2(sheets.size() == 1, qPrintable(error));
    const QJsonObject sheet = sheets.first().toObject();
    QCOMPARE(sheet.value("cols").toInt(), written);
    // The last sheet column holds table column 254.
    QCOMPARE(sheet.value("last").toArray(), (QJsonArray{"number", double(Grid::value(1, 254))}));
}

void TestXlsTableExport::rowLimit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("sums");
    QTest::addColumn<QString>("notice"); // the list of what is missing; empty: no message

    // The data start in sheet row 2 and the sums stand two rows below them; the last sheet row is 65535.
    QTest::newRow("sums in the last row") << 65532 << true << QString();
    QTest::newRow("no room for the sums") << 65533 << true << "- die Zeile \"Summe:\"";
    // Rows 2 to 65535 hold 65534 data rows at most. Of 65540 rows the last six are cut, and the
    // sums go too, as there is no place below the data.
    QTest::newRow("data to the last row") << 65534 << false << QString();
    QTest::newRow("one row too many")
        << 65535 << false << "- die Tabellenzeile 65535 (die letzte in der angezeigten Reihenfolge)";
    QTest::newRow("rows and sums beyond")
        << 65540 << true
        << "- die Tabellenzeilen 65535 bis 65540 (6 Zeilen am Ende der angezeigten Reihenfolge)\n"
           "- die Zeile \"Summe:\"";
}

void TestXlsTableExport::rowLimit()
{
    QFETCH(int, rows);
    QFETCH(bool, sums);
    QFETCH(QString, notice);

    Grid table(3, rows);
    XlsTableExport::Parameters p = plain(3);
    p.sumRow = sums;
    const QString path = target(QStringLiteral("lang.xls"));
    tafeltest::FileDialogRecorder chooser({path});
    // No answers are queued, because the notice asks nothing.
    tafeltest::MessageBoxRecorder boxes;
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    // The sheet keeps what it can hold; what is missing is said, never passed over.
    QCOMPARE(exporter.run(table.proxy(), p), XlsTableExport::Written);
    if (notice.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().icon, int(MyMessageBox::Warning));
        QCOMPARE(boxes.last().title, QStringLiteral("Tabelle gekürzt"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral(
                     "Ein Excel-Arbeitsblatt fasst höchstens 65536 Zeilen und 256 Spalten. Die Datei\n") +
                     path + QStringLiteral("\nwurde daher ohne Folgendes geschrieben:\n") + notice);
        QVERIFY(boxes.last().buttons.isEmpty());
    }

    QString error;
    const QJsonArray sheets = XlsReader::summary(path, &error);
    QVERIFY2(sheets.size() == 1, qPrintable(error));
    const QJsonObject sheet = sheets.first().toObject();
    // The same limits worked out apart from the exporter. With sums the last row is rows + 3, with
    // the empty row in between; otherwise it is the last data row, written + 1.
    const int written = std::min(rows, 65534);
    const bool sumRow = sums && rows + 3 <= 65535;
    const int lastRow = sumRow ? rows + 3 : written + 1;
    QCOMPARE(sheet.value("rows").toInt(), lastRow + 1);
    // First row, row after the last, first column, column after the last: the ends are exclusive,
    // hence the + 1.
    QCOMPARE(sheet.value("dimensions").toArray(), (QJsonArray{0, lastRow + 1, 0, 3}));
    // Texts are the three keys, one name for each data row and, if it is there, the label of the
    // sums; everything else is a number.
    QCOMPARE(sheet.value("texts").toInt(), 3 + written + (sumRow ? 1 : 0));
    QCOMPARE(sheet.value("last").toArray(),
             (QJsonArray{"number", sumRow ? Grid::sum(2, rows) : double(Grid::value(written - 1, 2))}));
}

void TestXlsTableExport::sheetLayout()
{
    // Given against the alphabet, so a sheet that took the source order would fail below.
    Table table(3, {{"Zorn", "Anna", "2"}, {"Abel", "Bert", "x"}});
    const QJsonObject sheet = exportAndRead(table.proxy(), plain(3));
    QCOMPARE(sheet.value("name").toString(), QStringLiteral("Status Kurs 1"));
    QCOMPARE(sheet.value("rows").toInt(), 4);
    QCOMPARE(sheet.value("cols").toInt(), 3);
    // The titles are the column keys from role 258, in bold, which is weight 700. The row below
    // them is empty across the whole width.
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(cellAt(sheet, 0, c), (QJsonArray{"text", Table::key(c), "Arial", 700}));
        QCOMPARE(cellAt(sheet, 1, c).at(0).toString(), QStringLiteral("empty"));
    }
    // The rows come in the proxy's order.
    QCOMPARE(cellAt(sheet, 2, 0), (QJsonArray{"text", "Abel", "Arial", 400}));
    QCOMPARE(cellAt(sheet, 2, 2), (QJsonArray{"text", "x", "Arial", 400}));
    QCOMPARE(cellAt(sheet, 3, 0), (QJsonArray{"text", "Zorn", "Arial", 400}));
    QCOMPARE(cellAt(sheet, 3, 2), (QJsonArray{"number", 2.0, "Arial", 400}));
}

void TestXlsTableExport::cellsReadBack()
{
    // One cell for each kind of value, ending with a list. Müller sorts before Straße, so the rows
    // keep their places as sheet rows 2 and 3.
    Table table(10, {{"Müller", "Jürgen", "0", "15", "-2", "007", "2,5", "x", "", QStringList{"a", "b"}},
                     {"Straße", "Ölaf €", "", "", "", "", "", "", "", QStringList{"", "b"}}});
    const QJsonObject sheet = exportAndRead(table.proxy(), plain(10));
    const QJsonArray expected[] = {
        {"text", "Müller"}, {"text", "Jürgen"}, {"number", 0.0}, {"number", 15.0}, {"number", -2.0},
        {"text", "007"},    {"text", "2,5"},    {"text", "x"},   {"text", ""},     {"text", "ab"}};
    // Kind and value are compared here; font and weight are checked in sheetLayout().
    for (int c = 0; c < 10; ++c) {
        const QJsonArray cell = cellAt(sheet, 2, c);
        QCOMPARE((QJsonArray{cell.at(0), cell.at(1)}), expected[c]);
    }
    QCOMPARE(cellAt(sheet, 3, 0).at(1).toString(), QStringLiteral("Straße"));
    QCOMPARE(cellAt(sheet, 3, 1).at(1).toString(), QStringLiteral("Ölaf €"));
    // An empty text is still written as a text cell with its font, in contrast to the empty row
    // under the titles, where no cell is found.
    QCOMPARE(cellAt(sheet, 3, 9), (QJsonArray{"text", "", "Arial", 400}));
}

void TestXlsTableExport::packedColumnsWithoutNotes()
{
    Grid table(14, 1);
    // Table column 10 is left out, so from there on sheet column c holds table column c + 1: 11
    // lands in 10, and 13 in 12, the last of 13.
    const QJsonObject sheet = exportAndRead(table.proxy(), attendance(14, true, false));
    QCOMPARE(sheet.value("cols").toInt(), 13);
    QCOMPARE(cellAt(sheet, 0, 9).at(1).toString(), Table::key(9));
    QCOMPARE(cellAt(sheet, 0, 10).at(1).toString(), Table::key(11));
    QCOMPARE(cellAt(sheet, 0, 12).at(1).toString(), Table::key(13));
    QCOMPARE(cellAt(sheet, 2, 10).at(1).toDouble(), double(Grid::value(0, 11)));
    QCOMPARE(cellAt(sheet, 2, 11).at(1).toDouble(), double(Grid::value(0, 12)));
    // The sums follow the packed columns.
    QCOMPARE(cellAt(sheet, 4, 10).at(1).toDouble(), double(Grid::value(0, 11)));

    // Without the event columns only the fixed ones are candidates, and nothing is asked.
    Grid wide(300, 1);
    // The table has 300 columns, but only 11 are offered, so the limit is not met. This export
    // replaces the file written above.
    const QJsonObject fixed = exportAndRead(wide.proxy(), attendance(300, false, true));
    QCOMPARE(fixed.value("cols").toInt(), 11);
}

void TestXlsTableExport::sumRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("25") << 25;
}

void TestXlsTableExport::sumRow()
{
    QFETCH(int, rows);
    Grid table(12, rows);
    const QJsonObject sheet = exportAndRead(table.proxy(), attendance(12, true, true));
    // A table without rows gets neither sums nor the empty row, although a sum row was asked for.
    // The key role is read from cells, so the titles are there but empty.
    if (rows == 0) {
        // Only the header, with empty keys: there is no row to take them from.
        QCOMPARE(sheet.value("rows").toInt(), 1);
        QCOMPARE(sheet.value("cols").toInt(), 12);
        QCOMPARE(cellAt(sheet, 0, 0), (QJsonArray{"text", "", "Arial", 700}));
        QCOMPARE(sheet.value("dimensions").toArray(), (QJsonArray{0, 1, 0, 12}));
        return;
    }
    // Title row, empty row, data, empty row and sums: 25 data rows make 29 sheet rows.
    QCOMPARE(sheet.value("rows").toInt(), rows + 4);
    // What the sheet says of its size takes in the sum row: readers that trust it would drop it.
    QCOMPARE(sheet.value("dimensions").toArray(), (QJsonArray{0, rows + 4, 0, 12}));
    QCOMPARE(cellAt(sheet, rows + 2, 0).at(0).toString(), QStringLiteral("empty"));
    const QJsonArray label = cellAt(sheet, rows + 3, 0);
    QCOMPARE(label.at(0).toString(), QStringLiteral("text"));
    QCOMPARE(label.at(1).toString(), QStringLiteral("Summe:"));
    // Column 0 has the label and column 1 stays free; sums start at column 2, behind the two name
    // columns.
    QCOMPARE(cellAt(sheet, rows + 3, 1).at(0).toString(), QStringLiteral("empty"));
    for (int c = 2; c < 12; ++c)
        QCOMPARE(cellAt(sheet, rows + 3, c).at(1).toDouble(), Grid::sum(c, rows));
}

void TestXlsTableExport::sheetNameMadeLegal_data()
{
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("name");
    QTest::newRow("umlauts") << "Kurs Ä" << "Anwesenheit Kurs Ä";
    // Each of the characters that a sheet name may not contain becomes one underscore, so the
    // length stays the same. Blanks are kept.
    QTest::newRow("forbidden") << "[5a]: b*?/\\" << "Anwesenheit _5a__ b____";
    // Sheet names hold 31 characters: 12 for the App name with its blank leave 19 of the course,
    // which ends the text after Leistung.
    QTest::newRow("long") << "Mathematik Leistungskurs Q2" << "Anwesenheit Mathematik Leistung";
    // Spreadsheet programs refuse or rename a name that ends in an apostrophe.
    QTest::newRow("apostrophe at the end") << "5a'"
                                           << "Anwesenheit 5a_";
    // The apostrophe is the 31st character and becomes the last one through the cut. The ending
    // must therefore be checked after shortening, not before.
    QTest::newRow("apostrophe where the cut ends") << "Mathematik Leistun'g"
                                                   << "Anwesenheit Mathematik Leistun_";
    QTest::newRow("apostrophe inside") << "O'Brien-Kurs"
                                       << "Anwesenheit O'Brien-Kurs";
}

void TestXlsTableExport::sheetNameMadeLegal()
{
    QFETCH(QString, kurs);
    QFETCH(QString, name);
    Table table(2, {{"A", "1"}});
    XlsTableExport::Parameters p = plain(2);
    // The name joins App and course with a blank; the longer App name makes the cut reachable with
    // ordinary course names.
    p.appName = QStringLiteral("Anwesenheit");
    p.kursName = kurs;
    const QJsonObject sheet = exportAndRead(table.proxy(), p);
    QCOMPARE(sheet.value("name").toString(), name);
    // The second reader is optional: without it the data row ends here with the first check done.
    if (XlsReader::ssconvert().isEmpty())
        return;
    // Gnumeric keeps the name as it is.
    QString error;
    QCOMPARE(XlsReader::gnumericSheetNames(target(QStringLiteral("export.xls")), &error), QStringList{name});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestXlsTableExport::largeSheet()
{
    // At 255 columns the table just fits, so no box is expected and no recorder is set up for one.
    Grid table(255, 2000);
    XlsTableExport::Parameters p = plain(255);
    const QString path = target(QStringLiteral("gross.xls"));
    tafeltest::FileDialogRecorder chooser({path});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    QCOMPARE(exporter.run(table.proxy(), p), XlsTableExport::Written);
    QString error;
    const QJsonArray sheets = XlsReader::summary(path, &error);
    QVERIFY2(sheets.size() == 1, qPrintable(error));
    const QJsonObject sheet = sheets.first().toObject();
    QCOMPARE(sheet.value("rows").toInt(), 2002);
    QCOMPARE(sheet.value("cols").toInt(), 255);
    // 255 keys and 2000 names make 2255 texts, the other 254 columns 508000 numbers.
    QCOMPARE(sheet.value("texts").toInt(), 255 + 2000);
    QCOMPARE(sheet.value("numbers").toInt(), 254 * 2000);
    // Adding up all columns catches swapped or lost cells that the counts alone would pass. The
    // total stays far below the point where doubles stop being exact.
    double sum = 0;
    for (int c = 1; c < 255; ++c)
        sum += Grid::sum(c, 2000);
    QCOMPARE(sheet.value("sum").toDouble(), sum);
    QCOMPARE(sheet.value("last").toArray(), (QJsonArray{"number", double(Grid::value(1999, 254))}));
}

void TestXlsTableExport::gnumericReadsValuesAndSums()
{
    // Skipped and not failed, as this test has no other reader to fall back on.
    if (XlsReader::ssconvert().isEmpty())
        QSKIP("Gnumeric's ssconvert is not installed");
    // Each number column holds a cell that must not count: an empty one, the x, and 007 and 2,5 as
    // texts.
    Table table(5, {{"Özdemir", "Lea", "3", "x", "007"}, {"Berg", "Tom", "4", "2", "-1"}, {"Arndt", "Ida", "", "5", "2,5"}});
    const QString path = target(QStringLiteral("gnumeric.xls"));
    tafeltest::FileDialogRecorder chooser({path});
    XlsTableExport exporter(m_f->model(), m_f->prefs(), m_f->sizeReference());
    XlsTableExport::Parameters p = attendance(5, true, true);
    QCOMPARE(exporter.run(table.proxy(), p), XlsTableExport::Written);

    QString error;
    const QList<QStringList> rows = XlsReader::gnumericCsv(path, &error);
    QVERIFY2(!rows.isEmpty(), qPrintable(error));
    // Sorted by surname, with Özdemir last because the plain comparison puts Ö behind the basic
    // letters. The sums are 4 + 3 = 7, 2 + 5 = 7 and -1 alone, as 007 and 2,5 are texts to the
    // spreadsheet as well.
    const QList<QStringList> expected = {
        {Table::key(0), Table::key(1), Table::key(2), Table::key(3), Table::key(4)},
        {"", "", "", "", ""},
        {"Arndt", "Ida", "", "5", "2,5"},
        {"Berg", "Tom", "4", "2", "-1"},
        {"Özdemir", "Lea", "3", "x", "007"},
        {"", "", "", "", ""},
        {"Summe:", "", "7", "7", "-1"}};
    QCOMPARE(rows, expected);
}

// The moc code of the test class is included below, as the class is declared in a source file and
// not in a header.
TAFEL_TEST_MAIN(TestXlsTableExport)
#include "tst_xlstableexport.moc"
