#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace tafeltest {

// Reads .xls files back with an independent reader, Debian's python3-xlrd, and runs Gnumeric's
// ssconvert on them.
class XlsReader
{
public:
    // The Python that has xlrd: Debian's own before any other on the search path.
    static QString python();

    // One object per sheet: "name", "rows", "cols", "dimensions" and "cells", a list of rows, each
    // a list of [kind, value, font name, font weight] with kind "empty", "text" or "number".
    // "rows" and "cols" are what xlrd counts from the cells; "dimensions" is what the sheet's
    // DIMENSIONS record claims: [first row, last row + 1, first column, last column + 1] (null
    // without the record). Empty on failure, with the reader's complaint in *error.
    static QJsonArray read(const QString& path, QString* error);
    // Per sheet only "name", "rows", "cols", "dimensions", "texts" (count), "numbers" (count),
    // "sum" (of the numbers) and "last" (the cell at the last row and column as [kind, value]):
    // fast on big files.
    static QJsonArray summary(const QString& path, QString* error);

    // ssconvert's path, empty when Gnumeric is missing.
    static QString ssconvert();
    // The first sheet as CSV rows after Gnumeric has computed every formula again; empty rows are
    // kept as empty lists. Empty on failure, with the complaint in *error.
    static QList<QStringList> gnumericCsv(const QString& path, QString* error);
    // The names Gnumeric gives the sheets as it reads them (it renames what it will not take).
    static QStringList gnumericSheetNames(const QString& path, QString* error);
};

} // namespace tafeltest
