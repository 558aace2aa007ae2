#pragma once

// A cell format, made by XlsWorkbook::xformat and owned by the workbook. It keeps the spreadsheet
// programs' defaults (general number format, aligned to the bottom, no border, no fill, locked);
// a cell's font is the cell's own choice and is combined with its format when the file is written.
class XlsFormat
{
public:
    XlsFormat() = default;
    XlsFormat(const XlsFormat&) = delete;
    XlsFormat& operator=(const XlsFormat&) = delete;
};
