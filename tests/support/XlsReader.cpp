/*
 * Runs two outside programs on a spreadsheet file and turns their output into Qt values. On the
 * xlrd side an embedded Python script prints JSON, which is parsed into an array; on the Gnumeric
 * side ssconvert exports into a temporary folder and the export is then parsed as CSV or XML. Both
 * sides wait up to two minutes, and take a crash, a timeout or a non-zero exit code as failure,
 * with the program's error output as the complaint. Nothing is kept between calls: each starts a
 * process of its own.
 */
#include "support/XlsReader.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace tafeltest {

namespace {

// Gets the path as argv[1] and the mode as argv[2]. Each record of the stream has a header of 4
// bytes, code and length, so a record of 14 bytes moves pos on by 18. The n-th DIMENSIONS record
// is paired with the n-th sheet. Formatting is loaded in full mode only, where the fonts of the
// cells are looked up.
const char* const ReaderScript = R"PY(
import io, json, struct, sys, xlrd, xlrd.compdoc
path, mode = sys.argv[1], sys.argv[2]
full = mode == 'full'
book = xlrd.open_workbook(path, formatting_info=full)
# The DIMENSIONS record of each sheet, in the order of the sheets, decoded from the stream itself:
# xlrd counts the rows and columns from the cells and does not say what the record claims.
with open(path, 'rb') as f:
    stream = xlrd.compdoc.CompDoc(f.read(), logfile=io.StringIO()).get_named_stream('Workbook')
dimensions, pos = [], 0
while pos + 4 <= len(stream):
    code, length = struct.unpack('<HH', stream[pos:pos + 4])
    if code == 0x0200:
        dimensions.append(list(struct.unpack('<IIHH', stream[pos + 4:pos + 16])))
    pos += 4 + length
kinds = {xlrd.XL_CELL_EMPTY: 'empty', xlrd.XL_CELL_TEXT: 'text', xlrd.XL_CELL_NUMBER: 'number',
         xlrd.XL_CELL_BLANK: 'empty'}
out = []
for index, sheet in enumerate(book.sheets()):
    entry = {'name': sheet.name, 'rows': sheet.nrows, 'cols': sheet.ncols,
             'dimensions': dimensions[index] if index < len(dimensions) else None}
    if full:
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                kind = kinds.get(cell.ctype, 'other')
                name, weight = '', 0
                if kind != 'empty' and cell.xf_index is not None:
                    font = book.font_list[book.xf_list[cell.xf_index].font_index]
                    name, weight = font.name, font.weight
                row.append([kind, cell.value, name, weight])
            rows.append(row)
        entry['cells'] = rows
    else:
        texts = numbers = 0
        total = 0.0
        for r in range(sheet.nrows):
            for c, ctype in enumerate(sheet.row_types(r)):
                if ctype == xlrd.XL_CELL_TEXT:
                    texts += 1
                elif ctype == xlrd.XL_CELL_NUMBER:
                    numbers += 1
                    total += sheet.cell_value(r, c)
        entry.update({'texts': texts, 'numbers': numbers, 'sum': total})
        if sheet.nrows and sheet.ncols:
            last = sheet.cell(sheet.nrows - 1, sheet.ncols - 1)
            entry['last'] = [kinds.get(last.ctype, 'other'), last.value]
    out.append(entry)
json.dump(out, sys.stdout)
)PY";

// error must point to a string, since the failure branches write to it without a check.
QJsonArray runReader(const QString& path, const char* mode, QString* error)
{
    const QString interpreter = XlsReader::python();
    if (interpreter.isEmpty()) {
        *error = QStringLiteral("no python3");
        return {};
    }
    QProcess process;
    // Python puts "-c" itself into argv[0], so path and mode arrive as argv[1] and argv[2], where
    // the script looks for them.
    process.start(interpreter, {QStringLiteral("-c"), QString::fromUtf8(ReaderScript), path,
                                QString::fromLatin1(mode)});
    // waitForFinished also returns false when the process never started, so a failed start ends
    // here too.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput(), &parseError);
    // Output that is no JSON gives a null document, which is no array either, so this one check
    // covers both cases.
    if (!document.isArray()) {
        *error = parseError.errorString();
        return {};
    }
    return document.array();
}

// A CSV line as Gnumeric writes it: fields split at commas, quotes around fields that need them.
QStringList csvFields(const QString& line)
{
    QStringList fields;
    // An empty line gives no field at all instead of one empty field; gnumericCsv tells the piece
    // after the last line break by that.
    if (line.isEmpty())
        return fields;
    QString field;
    bool quoted = false;
    // Example: the line a,"b,""c""" gives the two fields a and b,"c": the comma inside the quotes
    // belongs to the text, and each doubled quote becomes one.
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // This case has to come before the closing quote. The extra step skips the second
            // quote of the pair, which would otherwise end the quoted part.
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma behind it and is added here. A line that ends in a comma gets a
    // final empty field: "a," gives "a" and "".
    fields.append(field);
    return fields;
}

} // namespace

QString XlsReader::python()
{
    // With a list of folders findExecutable looks in those alone, so the second call, without a
    // list, is needed to search the PATH.
    const QString debian = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

QJsonArray XlsReader::read(const QString& path, QString* error)
{
    return runReader(path, "full", error);
}

QJsonArray XlsReader::summary(const QString& path, QString* error)
{
    return runReader(path, "summary", error);
}

QString XlsReader::ssconvert()
{
    return QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
}

namespace {

// Runs ssconvert on path into the file name in a folder of its own and returns what it wrote.
QByteArray convertWithGnumeric(const QString& path, const QString& exporter, QString* error)
{
    // The folder and the converted file vanish when this goes out of scope, so the content is
    // returned as bytes and not as a path.
    QTemporaryDir home;
    const QString target = home.filePath(QStringLiteral("converted"));
    QProcess process;
    // A home of its own, so that Gnumeric's settings never come from or go to the machine's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    process.setProcessEnvironment(environment);
    process.start(XlsReader::ssconvert(),
                  {QStringLiteral("--recalc"), QStringLiteral("-T"), exporter, path, target});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    QFile file(target);
    // An exit code of 0 is not taken as proof that the target was written.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("nothing written: ") + QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return file.readAll();
}

} // namespace

QList<QStringList> XlsReader::gnumericCsv(const QString& path, QString* error)
{
    const QByteArray csv = convertWithGnumeric(path, QStringLiteral("Gnumeric_stf:stf_csv"), error);
    if (csv.isNull())
        return {};
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(csv).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        rows.append(csvFields(line));
    }
    // Text that ends in a line break splits into one piece too many: "a\nb\n" gives "a", "b" and
    // "". Only that one is dropped, so empty rows before it stay.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

QStringList XlsReader::gnumericSheetNames(const QString& path, QString* error)
{
    const QByteArray xml = convertWithGnumeric(path, QStringLiteral("Gnumeric_XmlIO:sax:0"), error);
    QStringList names;
    QXmlStreamReader reader(xml);
    // The name of a sheet is the element "Name" right inside its "Sheet".
    int depthInSheet = -1;
    // depthInSheet is -1 outside a sheet, 0 right inside it and one more for each element open
    // below. In Sheet > Names > Name the outer element raises it to 1, so the inner Name is not
    // taken for the sheet's.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (depthInSheet < 0 && reader.name() == QLatin1String("Sheet")) {
                depthInSheet = 0;
            } else if (depthInSheet == 0 && reader.name() == QLatin1String("Name")) {
                // readElementText also consumes the end tag of "Name", so the depth must not be
                // raised for it.
                names.append(reader.readElementText());
            } else if (depthInSheet >= 0) {
                ++depthInSheet;
            }
        } else if (reader.isEndElement() && depthInSheet >= 0) {
            --depthInSheet; // the end of the sheet itself leaves -1
        }
    }
    if (reader.hasError() && error)
        *error = reader.errorString();
    return names;
}

} // namespace tafeltest
