#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

class XlsWorksheet;

// A node of a formula's tree, made by XlsFormulaFactory: an area of cells or a function over
// further nodes. A formula cell owns its tree.
class XlsExpression
{
public:
    enum Kind
    {
        Area,
        Function
    };
    // The index of a worksheet function in the file format's function table.
    enum FunctionId
    {
        Sum = 4
    };
    enum AddressMode
    {
        RelativeA1,
        AbsoluteA1
    };
    // How an operand is handed to the operator above it: a reference to the cells (what a function
    // such as SUM expects of an area), a single value, or an array of values.
    enum OperandClass
    {
        AsReference = 0x20,
        AsValue = 0x40,
        AsArray = 0x60
    };

    static std::unique_ptr<XlsExpression> makeArea(int firstRow, int firstColumn, int lastRow, int lastColumn,
                                                   AddressMode mode, OperandClass operandClass);
    static std::unique_ptr<XlsExpression> makeFunction(FunctionId function,
                                                       std::vector<std::unique_ptr<XlsExpression>> arguments);

    Kind kind() const { return m_kind; }

    // The parsed form that the FORMULA record carries.
    void encode(QByteArray& tokens) const;
    // The result that the file keeps beside the formula until the spreadsheet program computes it
    // again: the sum of the number and formula cells in an area, the sum of the arguments of SUM.
    double value(const XlsWorksheet& sheet) const;

private:
    XlsExpression() = default;
    // active: the formulas being computed, which count nothing where their own areas meet them.
    double value(const XlsWorksheet& sheet, std::vector<const XlsExpression*>& active) const;

    Kind m_kind = Area;
    int m_firstRow = 0;
    int m_firstColumn = 0;
    int m_lastRow = 0;
    int m_lastColumn = 0;
    AddressMode m_mode = RelativeA1;
    OperandClass m_class = AsReference;
    FunctionId m_function = Sum;
    std::vector<std::unique_ptr<XlsExpression>> m_arguments;
};
