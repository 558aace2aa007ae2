#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class MyModel;
class MyPrefModel;
class QAbstractItemModel;
class QObject;
class XlsWorkbook;

// The Excel export of an App's table, one procedure for every App with a table: the question on
// too many columns, the choice of the file, the sheet of the table as it is shown, and the write.
// Each App passes its sort proxy (rows in the order the view shows them, cells with the column key
// under role 258 and the shown value under the display role) and its own parameters.
class XlsTableExport
{
public:
    // What a worksheet can hold: 256 columns, of which the export uses 255.
    static constexpr int ColumnLimit = 255;
    static constexpr int KeyRole = 258;

    struct Parameters
    {
        QString appName;
        QString kursName;
        // Columns 0 to columnCount - 1 of the model are candidates.
        int columnCount = 0;
        // A candidate for which this answers true is left out; the rest are packed to the left.
        std::function<bool(int column)> leftOut;
        // Whether a table of more than 255 candidate columns is exported only after a question;
        // without one it is cut at 255 all the same, and the teacher is told afterwards.
        bool askAboveLimit = false;
        // "Summe:" and a SUM of every column from the third on, two rows below the data.
        bool sumRow = false;
    };

    // What a sheet could not take of the table.
    struct Omissions
    {
        int rows = 0;        // the table's rows
        int rowsWritten = 0; // the first of them, which the sheet holds
        bool sumRowLeftOut = false;
        int columnsLeftOut = 0; // exported columns beyond the limit, cut without a question
        bool any() const { return rowsWritten < rows || sumRowLeftOut || columnsLeftOut > 0; }
    };

    enum Result
    {
        // Also when the sheet could not hold all of the table: the teacher is told what is missing.
        Written,
        Cancelled,
        // Only while the write fails and the user then cancels the file choice.
        NotWritten
    };

    XlsTableExport(MyModel* model, MyPrefModel* prefs, QObject* sizeReference);

    // Runs the whole export modally.
    Result run(const QAbstractItemModel* table, const Parameters& parameters);

    // The workbook of the first columnCount candidates, without any question; what the sheet
    // cannot hold goes into *omitted.
    static std::unique_ptr<XlsWorkbook> buildWorkbook(const QAbstractItemModel* table,
                                                      const Parameters& parameters, int columnCount,
                                                      Omissions* omitted = nullptr);
    // The message on a written file that lacks part of the table.
    static QString omissionsText(const QString& path, const Omissions& omitted);
    // The text a display value gives in the sheet: a text as it is, of a list its first element
    // followed by its second (while the first is not empty), of anything else the empty text.
    static QString cellText(const QVariant& value);
    // True when the text is exactly the decimal form of a 32-bit integer, which goes into *value.
    static bool isIntegerText(const QString& text, int* value);

private:
    bool confirmColumns(int columnCount) const;
    QString choosePath() const;
    void warn(const QString& title, const QString& text, bool yesNo, int* answer = nullptr) const;

    MyModel* m_model;
    MyPrefModel* m_prefs;
    QObject* m_sizeReference;
};
