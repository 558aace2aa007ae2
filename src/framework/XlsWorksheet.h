#pragma once

#include "framework/XlsCell.h"

#include <QString>

#include <map>
#include <memory>

class XlsExpression;
class XlsFormat;

// One worksheet of an XlsWorkbook: its cells by row and column, counted from 0. A cell written
// where one stands replaces it. What the file format cannot hold is refused (null): rows from
// 65536 and columns from 256 on; texts are cut to the 32767 characters a cell can hold.
class XlsWorksheet
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    static constexpr int MaxTextLength = 32767;
    static constexpr int MaxNameLength = 31;

    // A name the spreadsheet programs accept: none of [ ] : * ? / \ (each becomes "_"), at most
    // 31 characters, not empty.
    static QString legalName(const QString& name);

    explicit XlsWorksheet(const QString& name);
    XlsWorksheet(const XlsWorksheet&) = delete;
    XlsWorksheet& operator=(const XlsWorksheet&) = delete;

    QString name() const { return m_name; }

    XlsCell* label(int row, int column, const QString& text, XlsFormat* format = nullptr);
    XlsCell* number(int row, int column, double value, XlsFormat* format = nullptr);
    // The sheet takes over the expression.
    XlsCell* formula(int row, int column, std::unique_ptr<XlsExpression> expression,
                     XlsFormat* format = nullptr);
    // Null where no cell stands.
    XlsCell* findCell(int row, int column) const;

    // Row by row, each row from left to right.
    const std::map<int, std::unique_ptr<XlsCell>>& cells() const { return m_cells; }

private:
    static bool fits(int row, int column);
    XlsCell* place(std::unique_ptr<XlsCell> cell, XlsFormat* format);

    QString m_name;
    std::map<int, std::unique_ptr<XlsCell>> m_cells; // key: row * MaxColumns + column
};
