/*
 * Builds a cell as one of three kinds: each constructor sets the kind and its own content, leaving
 * the other contents at their defaults.
 */
#include "framework/xls/XlsCell.h"

XlsCell::XlsCell(int row, int column, const QString& text)
    : m_row(row), m_column(column), m_kind(Label), m_text(text)
{
}

XlsCell::XlsCell(int row, int column, double number)
    : m_row(row), m_column(column), m_kind(Number), m_number(number)
{
}

XlsCell::XlsCell(int row, int column, std::unique_ptr<XlsExpression> expression)
    : m_row(row), m_column(column), m_kind(Formula), m_expression(std::move(expression))
{
}
