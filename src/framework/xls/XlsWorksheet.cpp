/*
 * Stores a sheet's cells and hands them out sorted by place. Writing appends to a store with
 * stable addresses and to a list of pointers; a flag records whether that list is still in
 * ascending key order. Reading through cells() or findCell() first restores the order if needed,
 * which lets rows written in sequence avoid sorting altogether.
 */
#include "framework/xls/XlsWorksheet.h"

#include <algorithm>
#include <utility>

XlsWorksheet::XlsWorksheet(const QString& name) : m_name(legalName(name)) {}

QString XlsWorksheet::legalName(const QString& name)
{
    // Cutting comes first; the replacements below swap one character for one, so the length stays
    // within the limit.
    QString legal = cutToLength(name, MaxNameLength);
    for (QChar& c : legal) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    }
    // An apostrophe may stand inside a name, not at its ends (a reference quotes the name in
    // apostrophes): Excel refuses such a name, other programs rename the sheet.
    if (legal.startsWith(QLatin1Char('\'')))
        legal[0] = QLatin1Char('_');
    if (legal.endsWith(QLatin1Char('\'')))
        legal[legal.size() - 1] = QLatin1Char('_');
    if (legal.isEmpty())
        legal = QStringLiteral("Tabelle1");
    return legal;
}

QString XlsWorksheet::cutToLength(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    // Never keep half of a character that needs two UTF-16 units.
    return text.left(length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}

bool XlsWorksheet::fits(int row, int column)
{
    return row >= 0 && row < MaxRows && column >= 0 && column < MaxColumns;
}

XlsCell* XlsWorksheet::place(XlsCell&& cell, XlsFormat* format)
{
    cell.setFormat(format);
    // Writing again to the latest place reuses its object, so pointers to that cell now show the
    // new content, and a font set on it before is gone.
    if (m_ordered && !m_cells.empty() && key(*m_cells.back()) == key(cell)) {
        *m_cells.back() = std::move(cell);
        return m_cells.back();
    }
    // Only a step backwards breaks the order. Duplicates written while the list is unsorted are
    // appended and settled in putInOrder().
    if (!m_cells.empty() && key(*m_cells.back()) > key(cell))
        m_ordered = false;
    // A deque keeps its elements' addresses when it grows at the end, which the pointers in
    // m_cells and those given to callers rely on.
    m_store.push_back(std::move(cell));
    m_cells.push_back(&m_store.back());
    return m_cells.back();
}

void XlsWorksheet::putInOrder() const
{
    if (m_ordered)
        return;
    // Of cells written to one place, the last one stays.
    std::stable_sort(m_cells.begin(), m_cells.end(),
                     [](const XlsCell* a, const XlsCell* b) { return key(*a) < key(*b); });
    // Equal keys are now neighbours in writing order: keys 5, 3, 5 become 3, 5, 5, and the later 5
    // takes the earlier one's slot.
    std::vector<XlsCell*> kept;
    kept.reserve(m_cells.size());
    for (XlsCell* cell : m_cells) {
        if (!kept.empty() && key(*kept.back()) == key(*cell))
            kept.back() = cell;
        else
            kept.push_back(cell);
    }
    m_cells = std::move(kept);
    m_ordered = true;
}

// The reference is to the live list, so writing further cells can invalidate iterators into it.
const std::vector<XlsCell*>& XlsWorksheet::cells() const
{
    putInOrder();
    return m_cells;
}

XlsCell* XlsWorksheet::label(int row, int column, const QString& text, XlsFormat* format)
{
    if (!fits(row, column))
        return nullptr;
    return place(XlsCell(row, column, cutToLength(text, MaxTextLength)), format);
}

XlsCell* XlsWorksheet::number(int row, int column, double value, XlsFormat* format)
{
    if (!fits(row, column))
        return nullptr;
    return place(XlsCell(row, column, value), format);
}

XlsCell* XlsWorksheet::formula(int row, int column, std::unique_ptr<XlsExpression> expression,
                               XlsFormat* format)
{
    if (!fits(row, column) || !expression)
        return nullptr;
    return place(XlsCell(row, column, std::move(expression)), format);
}

XlsCell* XlsWorksheet::findCell(int row, int column) const
{
    // Without this check a column of 256 in row 0 would have the key of row 1, column 0, and find
    // the wrong cell.
    if (!fits(row, column))
        return nullptr;
    putInOrder();
    const int wanted = row * MaxColumns + column;
    const auto found = std::lower_bound(m_cells.begin(), m_cells.end(), wanted,
                                        [](const XlsCell* cell, int k) { return key(*cell) < k; });
    return (found == m_cells.end() || key(**found) != wanted) ? nullptr : *found;
}
