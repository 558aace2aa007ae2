/*
 * Keeps the cells of one sheet in a map ordered by one number per position. label, number and
 * formula check the position with fits, build the cell and hand it to place, which stores it and
 * returns a pointer the sheet goes on owning. findCell looks up the same key.
 */
#include "framework/XlsWorksheet.h"

XlsWorksheet::XlsWorksheet(const QString& name) : m_name(legalName(name)) {}

QString XlsWorksheet::legalName(const QString& name)
{
    QString legal = name;
    for (QChar& c : legal) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    }
    if (legal.size() > MaxNameLength) {
        // Never keep half of a character that needs two UTF-16 units.
        const int cut = legal.at(MaxNameLength - 1).isHighSurrogate() ? MaxNameLength - 1 : MaxNameLength;
        legal.truncate(cut);
    }
    if (legal.isEmpty())
        legal = QStringLiteral("Tabelle1");
    return legal;
}

bool XlsWorksheet::fits(int row, int column)
{
    return row >= 0 && row < MaxRows && column >= 0 && column < MaxColumns;
}

XlsCell* XlsWorksheet::place(std::unique_ptr<XlsCell> cell, XlsFormat* format)
{
    cell->setFormat(format);
    // Row 2, column 3 gives 2 * 256 + 3 = 515; as columns stay below 256, no two positions share a
    // key. Replacing destroys the old cell, so pointers to it end here.
    std::unique_ptr<XlsCell>& slot = m_cells[cell->row() * MaxColumns + cell->column()];
    slot = std::move(cell);
    return slot.get();
}

XlsCell* XlsWorksheet::label(int row, int column, const QString& text, XlsFormat* format)
{
    if (!fits(row, column))
        return nullptr;
    QString kept = text;
    // A pair split at the limit loses both halves, leaving 32766 units.
    if (kept.size() > MaxTextLength)
        kept.truncate(kept.at(MaxTextLength - 1).isHighSurrogate() ? MaxTextLength - 1 : MaxTextLength);
    return place(std::make_unique<XlsCell>(row, column, kept), format);
}

XlsCell* XlsWorksheet::number(int row, int column, double value, XlsFormat* format)
{
    if (!fits(row, column))
        return nullptr;
    return place(std::make_unique<XlsCell>(row, column, value), format);
}

XlsCell* XlsWorksheet::formula(int row, int column, std::unique_ptr<XlsExpression> expression,
                               XlsFormat* format)
{
    // Taken by value, a refused expression is destroyed too.
    if (!fits(row, column) || !expression)
        return nullptr;
    return place(std::make_unique<XlsCell>(row, column, std::move(expression)), format);
}

XlsCell* XlsWorksheet::findCell(int row, int column) const
{
    if (!fits(row, column))
        return nullptr;
    const auto found = m_cells.find(row * MaxColumns + column);
    return found == m_cells.end() ? nullptr : found->second.get();
}
