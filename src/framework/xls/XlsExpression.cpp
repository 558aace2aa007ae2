/*
 * Holds a formula as a tree, with areas as leaves and functions above them, and walks it
 * recursively for two results: the token bytes and the number stored beside them. Encoding needs
 * only the tree, while computing also reads the sheet's cells and follows other formulas found
 * there. A list of the formulas in progress is passed down that walk and keeps circular references
 * from recursing forever.
 */
#include "framework/xls/XlsExpression.h"

#include "framework/xls/BiffRecord.h"
#include "framework/xls/XlsWorksheet.h"

#include <algorithm>

std::unique_ptr<XlsExpression> XlsExpression::makeArea(int firstRow, int firstColumn, int lastRow,
                                                       int lastColumn, AddressMode mode,
                                                       OperandClass operandClass)
{
    std::unique_ptr<XlsExpression> node(new XlsExpression);
    node->m_kind = Area;
    // The corners may come in either order: (5, 2) and (1, 0) give rows 1 to 5 and columns 0 to 2.
    // The loops in value() need first <= last, or they would find no cells.
    node->m_firstRow = std::min(firstRow, lastRow);
    node->m_lastRow = std::max(firstRow, lastRow);
    node->m_firstColumn = std::min(firstColumn, lastColumn);
    node->m_lastColumn = std::max(firstColumn, lastColumn);
    node->m_mode = mode;
    node->m_class = operandClass;
    return node;
}

std::unique_ptr<XlsExpression> XlsExpression::makeFunction(FunctionId function,
                                                           std::vector<std::unique_ptr<XlsExpression>> arguments)
{
    std::unique_ptr<XlsExpression> node(new XlsExpression);
    node->m_kind = Function;
    node->m_function = function;
    node->m_class = AsValue; // the result of a cell's formula is one value
    node->m_arguments = std::move(arguments);
    return node;
}

void XlsExpression::encode(QByteArray& tokens) const
{
    if (m_kind == Area) {
        // Rows and columns are stored as they are; the flags only say whether they move when
        // the formula is copied.
        const int relative = m_mode == RelativeA1 ? 0xC000 : 0;
        BiffRecord::put8(tokens, 0x05 | m_class);
        BiffRecord::put16(tokens, m_firstRow);
        BiffRecord::put16(tokens, m_lastRow);
        // Column numbers stay below 256, so the top two bits are free for the flags: column 3
        // becomes 0xC003 when relative and stays 3 when absolute.
        BiffRecord::put16(tokens, m_firstColumn | relative);
        BiffRecord::put16(tokens, m_lastColumn | relative);
        return;
    }
    // Reverse Polish: the arguments first, then the function with its argument count.
    for (const auto& argument : m_arguments)
        argument->encode(tokens);
    // SUM over one area ends with 0x42 (0x02 | AsValue), the count 1 and the function index 4. The
    // count has a single byte.
    BiffRecord::put8(tokens, 0x02 | m_class);
    BiffRecord::put8(tokens, int(m_arguments.size()));
    BiffRecord::put16(tokens, m_function);
}

double XlsExpression::value(const XlsWorksheet& sheet) const
{
    // The formula itself starts the list, so an area that covers its own cell skips it.
    std::vector<const XlsExpression*> active{this};
    return value(sheet, active);
}

double XlsExpression::value(const XlsWorksheet& sheet, std::vector<const XlsExpression*>& active) const
{
    double sum = 0.0;
    if (m_kind == Area) {
        // Nested formulas call cells() again during this loop; the list is in order by then and is
        // not rebuilt, so the iterators stay valid.
        const std::vector<XlsCell*>& cells = sheet.cells();
        for (int row = m_firstRow; row <= m_lastRow; ++row) {
            // Keys run row by row, so one row's part of the area is a contiguous range: row 2,
            // columns 1 to 3, is 513 to 515. The binary search skips straight to its first cell,
            // and empty places cost nothing.
            const int begin = row * XlsWorksheet::MaxColumns + m_firstColumn;
            const int end = row * XlsWorksheet::MaxColumns + m_lastColumn;
            auto it = std::lower_bound(cells.begin(), cells.end(), begin,
                                       [](const XlsCell* cell, int k) { return XlsWorksheet::key(*cell) < k; });
            for (; it != cells.end() && XlsWorksheet::key(**it) <= end; ++it) {
                const XlsCell& cell = **it;
                if (cell.kind() == XlsCell::Number) {
                    sum += cell.number();
                } else if (cell.kind() == XlsCell::Formula && cell.expression()) {
                    // A formula in the area counts with its result, as the spreadsheet programs
                    // compute it; one that is being computed already (a circle) counts nothing.
                    const XlsExpression* inner = cell.expression();
                    if (std::find(active.begin(), active.end(), inner) != active.end())
                        continue;
                    active.push_back(inner);
                    sum += inner->value(sheet, active);
                    // Only the current path stays listed, so a formula reached again by another
                    // path counts again.
                    active.pop_back();
                }
            }
        }
        return sum;
    }
    for (const auto& argument : m_arguments)
        sum += argument->value(sheet, active);
    return sum;
}
