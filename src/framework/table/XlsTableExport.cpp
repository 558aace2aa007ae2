/*
 * Turns a table model into an Excel workbook and saves it, asking and informing the user on the
 * way. run settles the column count, then repeats file choice, overwrite question and write until
 * a file is written or the choice is cancelled. buildWorkbook puts the column keys in sheet row 0,
 * leaves row 1 empty, starts the data in row 2 and may add a sum row, while cellText and
 * isIntegerText decide what a cell becomes. What had to be cut is collected in an Omissions value,
 * which omissionsText puts into words after a successful write.
 */
#include "framework/table/XlsTableExport.h"

#include "framework/FrameworkLogging.h"
#include "framework/xls/XlsWorkbook.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QAbstractItemModel>
#include <QMessageBox>
#include <QFile>
#include <QStringList>
#include <QVector>

namespace {

constexpr int Yes = QMessageBox::Yes;
constexpr int No = QMessageBox::No;

} // namespace

// The three pointers are kept but not owned, so the objects have to outlive the export.
XlsTableExport::XlsTableExport(MyModel* model, MyPrefModel* prefs, QObject* sizeReference)
    : m_model(model), m_prefs(prefs), m_sizeReference(sizeReference)
{
}

XlsTableExport::Result XlsTableExport::run(const QAbstractItemModel* table, const Parameters& parameters)
{
    int columnCount = parameters.columnCount;
    int columnsCutUnasked = 0;
    if (columnCount > ColumnLimit) {
        if (parameters.askAboveLimit && !confirmColumns(columnCount))
            return Cancelled;
        // Whether asked or not: a worksheet cannot hold more. Without the question the teacher
        // is told afterwards.
        if (!parameters.askAboveLimit) {
            // Only columns that would have been exported count as lost: of 260 candidates the
            // columns 255 to 259 are cut, and if leftOut names two of these, the count is 3. The
            // limit applies to the candidates, before the columns left out are taken away.
            for (int column = ColumnLimit; column < columnCount; ++column) {
                if (!parameters.leftOut || !parameters.leftOut(column))
                    ++columnsCutUnasked;
            }
        }
        columnCount = ColumnLimit;
    }

    std::unique_ptr<XlsWorkbook> workbook;
    Omissions omitted;
    bool failed = false;
    // The loop ends only through a return; a refused overwrite and a failed write both lead back
    // to the file choice.
    for (;;) {
        QString path = choosePath();
        // An empty path ends the export. After a failed write the result is NotWritten, so that
        // the caller can tell this from a plain cancel.
        if (path.isEmpty())
            return failed ? NotWritten : Cancelled;
        // The suffix is added before the existence test, so that the question and the write
        // concern the same path.
        if (!path.endsWith(QLatin1String(".xls")))
            path += QLatin1String(".xls");

        if (QFile::exists(path)) {
            int answer = 0;
            warn(QStringLiteral("Datei existiert schon!"),
                 QStringLiteral("Es gibt bereits eine Datei mit diesem Pfad:\n\n") + path +
                     QStringLiteral(".\n\nSind Sie sicher, dass Sie diese löschen und überschreiben wollen?"),
                 true, &answer);
            // Any answer but Yes, also a closed question, brings the file choice back instead of
            // cancelling the export.
            if (answer != Yes)
                continue;
            // The old file stays until the new one has been written completely and replaces it.
        }

        // Built only once a path is accepted, so cancelling costs nothing, and kept for further
        // attempts, which then write the same state of the table. buildWorkbook fills in the row
        // part of the omissions; the column count is known only here and is added afterwards.
        if (!workbook) {
            workbook = buildWorkbook(table, parameters, columnCount, &omitted);
            omitted.columnsLeftOut = columnsCutUnasked;
        }
        QString reason;
        if (FileWriter::write(path, workbook->bytes(), &reason)) {
            if (omitted.any()) {
                qCWarning(lcFramework) << "Excel export cut: rows" << omitted.rowsWritten << "of"
                                       << omitted.rows << "sum row left out" << omitted.sumRowLeftOut
                                       << "columns left out" << omitted.columnsLeftOut;
                warn(QStringLiteral("Tabelle gekürzt"), omissionsText(path, omitted), false);
            }
            return Written;
        }
        // Stays set for all later rounds, since it decides what an empty path means.
        failed = true;
        qCWarning(lcFramework) << "Excel export not written:" << path << reason;
        warn(QStringLiteral("Fehler beim Speichern"),
             QStringLiteral("Die Datei\n") + path + QStringLiteral("\nkonnte nicht gespeichert werden:\n") + reason,
             false);
    }
}

// The number in the message counts candidates, including those leftOut would drop: 300 candidates
// give 45.
bool XlsTableExport::confirmColumns(int columnCount) const
{
    int answer = 0;
    warn(QStringLiteral("Zuviele Spalten"),
         QStringLiteral("Der Excel-Export ist technisch auf maximal 256 Spalten begrenzt, daher werden ") +
             QString::number(columnCount - ColumnLimit) +
             QStringLiteral(" Spalten am rechten Ende abgeschnitten.\n\nMöchten Sie die Tabelle trotzdem - in "
                            "gekürzter Form - exportieren?"),
         true, &answer);
    return answer == Yes;
}

QString XlsTableExport::choosePath() const
{
    return m_model->getFileName(QStringLiteral("Excel-Exportdatei"), m_sizeReference,
                                {QStringLiteral("*.xls")}, m_model->getDataPath(true), 1, 0, 0);
}

// With yesNo the box gets the two buttons, otherwise the default ones of MyMessageBox. The answer
// may be null when the caller does not need it.
void XlsTableExport::warn(const QString& title, const QString& text, bool yesNo, int* answer) const
{
    const int result = yesNo ? MyMessageBox::warning(m_model, m_prefs, m_sizeReference, nullptr, title, text, Yes, No)
                             : MyMessageBox::warning(m_model, m_prefs, m_sizeReference, nullptr, title, text);
    if (answer)
        *answer = result;
}

// Row numbers in the message count from 1: with 10 rows of which 7 were written, first is 8 and
// count is 3, giving "8 bis 10 (3 Zeilen ...)".
QString XlsTableExport::omissionsText(const QString& path, const Omissions& omitted)
{
    QStringList missing;
    if (omitted.rowsWritten < omitted.rows) {
        const int first = omitted.rowsWritten + 1;
        const int count = omitted.rows - omitted.rowsWritten;
        missing.append(
            count == 1 ? QStringLiteral("- die Tabellenzeile %1 (die letzte in der angezeigten Reihenfolge)")
                             .arg(first)
                       : QStringLiteral("- die Tabellenzeilen %1 bis %2 (%3 Zeilen am Ende der angezeigten "
                                        "Reihenfolge)")
                             .arg(first)
                             .arg(omitted.rows)
                             .arg(count));
    }
    if (omitted.sumRowLeftOut)
        missing.append(QStringLiteral("- die Zeile \"Summe:\""));
    if (omitted.columnsLeftOut == 1)
        missing.append(QStringLiteral("- die letzte Spalte der Tabelle"));
    else if (omitted.columnsLeftOut > 1)
        missing.append(QStringLiteral("- die letzten %1 Spalten der Tabelle").arg(omitted.columnsLeftOut));
    // The path is joined on after the arg calls, so a "%1" within a file name is not taken for a
    // place marker.
    return QStringLiteral("Ein Excel-Arbeitsblatt fasst höchstens %1 Zeilen und %2 Spalten. Die Datei\n")
               .arg(XlsWorksheet::MaxRows)
               .arg(XlsWorksheet::MaxColumns) +
           path + QStringLiteral("\nwurde daher ohne Folgendes geschrieben:\n") +
           missing.join(QLatin1Char('\n'));
}

// The caller owns the workbook. omitted may be null; columnsLeftOut is not touched, because the
// count passed in may already have been cut.
std::unique_ptr<XlsWorkbook> XlsTableExport::buildWorkbook(const QAbstractItemModel* table,
                                                           const Parameters& parameters, int columnCount,
                                                           Omissions* omitted)
{
    auto workbook = std::make_unique<XlsWorkbook>();
    XlsWorksheet* sheet = workbook->sheet(parameters.appName + QLatin1Char(' ') + parameters.kursName);
    XlsFormat* format = workbook->xformat();

    // With candidates 0 to 4 and columns 1 and 3 left out this becomes 0, 2, 4, so table column 4
    // lands in sheet column 2.
    QVector<int> columns; // the table column of each sheet column
    // The limit is applied again here for callers that do not come through run.
    for (int column = 0; column < std::min(columnCount, ColumnLimit); ++column) {
        if (!parameters.leftOut || !parameters.leftOut(column))
            columns.append(column);
    }

    XlsFont* headerFont = workbook->font(QStringLiteral("Arial"));
    headerFont->setBoldStyle(XlsFont::Bold);
    // Without rows the index is invalid and the keys are empty.
    for (int c = 0; c < columns.size(); ++c) {
        // The titles are the keys stored in the cells of the first table row, not the model's
        // header data.
        const QString key = table->index(0, columns[c]).data(KeyRole).toString();
        if (XlsCell* cell = sheet->label(0, c, key, format))
            cell->setFont(headerFont);
    }

    XlsFont* dataFont = workbook->font(QStringLiteral("Arial"));
    dataFont->setBoldStyle(XlsFont::Normal);
    const int rows = table->rowCount();
    // The data start in the third row of the sheet; what lies beyond its last row is left out.
    const int rowsWritten = std::min(rows, XlsWorksheet::MaxRows - 2);
    for (int p = 0; p < rowsWritten; ++p) {
        for (int c = 0; c < columns.size(); ++c) {
            const QString text = cellText(table->index(p, columns[c]).data(Qt::DisplayRole));
            int value = 0;
            // Integers are stored as numbers because SUM ignores text in the cells it refers to. A
            // text such as "007" stays a label and keeps its zeros.
            XlsCell* cell = isIntegerText(text, &value) ? sheet->number(p + 2, c, value, format)
                                                        : sheet->label(p + 2, c, text, format);
            if (cell)
                cell->setFont(dataFont);
        }
    }

    // The sum row has the zero-based index rows + 3, which must lie below MaxRows. When it fits,
    // all data rows fit too, so the last data row can be derived from rows below.
    const bool sumRowFits = rows + 3 < XlsWorksheet::MaxRows;
    if (omitted) {
        omitted->rows = rows;
        omitted->rowsWritten = rowsWritten;
        omitted->sumRowLeftOut = parameters.sumRow && rows > 0 && !sumRowFits;
    }
    if (parameters.sumRow && rows > 0 && sumRowFits) {
        // Ten table rows fill sheet rows 2 to 11, row 12 stays empty and the sum stands in row 13.
        const int lastRow = rows + 1;
        const int sumRow = rows + 3;
        const XlsFormulaFactory& factory = workbook->formulaFactory();
        for (int c = 0; c < columns.size(); ++c) {
            // These are sheet columns after packing: the first takes the caption and the second
            // stays empty, whichever table columns they show.
            if (c == 0) {
                sheet->label(sumRow, 0, QStringLiteral("Summe:"), format);
                continue;
            }
            if (c == 1)
                continue;
            // The area is spanned by its two corner cells; a column lacking either of them gets no
            // sum.
            const XlsCell* upper = sheet->findCell(2, c);
            const XlsCell* lower = sheet->findCell(lastRow, c);
            if (!upper || !lower)
                continue;
            // SUM wants its area as a reference to the cells; the program computes the value.
            sheet->formula(sumRow, c,
                           factory.f(XlsExpression::Sum, factory.area(*upper, *lower, XlsExpression::RelativeA1,
                                                                      XlsExpression::AsReference)));
        }
    }
    return workbook;
}

// The list {"A", "B", "C"} gives "AB", and {"", "B"} gives the empty text. Numbers held as such in
// the variant give the empty text too, so a model has to deliver them as strings.
QString XlsTableExport::cellText(const QVariant& value)
{
    if (value.userType() == QMetaType::QString)
        return value.toString();
    if (value.userType() == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        if (list.isEmpty())
            return QString();
        if (list.size() > 1 && !list.first().isEmpty())
            return list.at(0) + list.at(1);
        return list.first();
    }
    return QString();
}

// "0" and "-5" pass; "-0", "007" and "+3" do not, nor does 2147483648, which overflows. On false
// *value is left as it was.
bool XlsTableExport::isIntegerText(const QString& text, int* value)
{
    // The decimal form of an integer: a minus sign only before a number other than 0, no plus
    // sign, no blanks, no leading zeros; whether it fits into 32 bits the conversion says.
    const int digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = text.size() - digitsFrom;
    // The length test comes first: it rejects the empty text and a lone minus sign before at()
    // would read past the end.
    if (digits < 1 || (text.at(digitsFrom) == QLatin1Char('0') && (digits > 1 || digitsFrom == 1)))
        return false;
    // Compared with the plain range because QChar::isDigit also accepts the digits of other
    // scripts.
    for (int i = digitsFrom; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok)
        return false;
    if (value)
        *value = number;
    return true;
}
