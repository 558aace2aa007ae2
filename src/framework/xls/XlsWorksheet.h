#pragma once

#include "framework/xls/XlsCell.h"

#include <QString>

#include <deque>
#include <memory>
#include <vector>

class XlsExpression;
class XlsFormat;

// One worksheet of an XlsWorkbook: its cells by row and column, counted from 0. A cell written
// where one stands replaces it. What the file format cannot hold is refused (null): rows from
// 65536 and columns from 256 on; texts are cut to the 32767 characters a cell can hold.
// A cell stays where it is for the sheet's life; one written over keeps its place in memory but
// no longer belongs to the sheet.
class XlsWorksheet
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    static constexpr int MaxTextLength = 32767;
    static constexpr int MaxNameLength = 31;

    // A name the spreadsheet programs accept: none of [ ] : * ? / \ (each becomes "_"), no
    // apostrophe at the start or the end (it becomes "_"), at most 31 characters, not empty.
    static QString legalName(const QString& name);
    // The text cut to at most length UTF-16 units, without half of a character of two.
    static QString cutToLength(const QString& text, int length);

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
    const std::vector<XlsCell*>& cells() const;

    static int key(const XlsCell& cell) { return cell.row() * MaxColumns + cell.column(); }

private:
    static bool fits(int row, int column);
    XlsCell* place(XlsCell&& cell, XlsFormat* format);
    void putInOrder() const;

    QString m_name;
    // The cells in the order they were written, in blocks that never move, so that a large sheet
    // costs no allocation per cell.
    std::deque<XlsCell> m_store;
    // The cells of the sheet by place: in order while cells come row by row, as they do from a
    // table; sorted when asked otherwise.
    mutable std::vector<XlsCell*> m_cells;
    mutable bool m_ordered = true;
};
