#pragma once

#include "framework/xls/XlsExpression.h"

#include <QString>

#include <memory>

class XlsFont;
class XlsFormat;

// One cell of a worksheet: a text ("label"), a number or a formula, with its format and font.
// Made by XlsWorksheet, which owns it; format and font belong to the workbook.
class XlsCell
{
public:
    enum Kind
    {
        Label,
        Number,
        Formula
    };

    XlsCell(int row, int column, const QString& text);
    XlsCell(int row, int column, double number);
    XlsCell(int row, int column, std::unique_ptr<XlsExpression> expression);
    XlsCell(XlsCell&&) noexcept = default;
    XlsCell& operator=(XlsCell&&) noexcept = default;

    int row() const { return m_row; }
    int column() const { return m_column; }
    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    double number() const { return m_number; }
    const XlsExpression* expression() const { return m_expression.get(); }

    XlsFormat* format() const { return m_format; }
    void setFormat(XlsFormat* format) { m_format = format; }
    XlsFont* font() const { return m_font; }
    void setFont(XlsFont* font) { m_font = font; }

private:
    int m_row;
    int m_column;
    Kind m_kind;
    QString m_text;
    double m_number = 0.0;
    std::unique_ptr<XlsExpression> m_expression;
    XlsFormat* m_format = nullptr;
    XlsFont* m_font = nullptr;
};
