#pragma once

#include "framework/xls/XlsExpression.h"

#include <memory>

class XlsCell;

// Builds the nodes of formulas for XlsWorksheet::formula; reached through
// XlsWorkbook::formulaFactory.
class XlsFormulaFactory
{
public:
    // The rectangle from the upper-left cell to the lower-right one.
    std::unique_ptr<XlsExpression> area(const XlsCell& upper, const XlsCell& lower,
                                        XlsExpression::AddressMode mode,
                                        XlsExpression::OperandClass operandClass) const;
    // A function of one argument.
    std::unique_ptr<XlsExpression> f(XlsExpression::FunctionId function,
                                     std::unique_ptr<XlsExpression> argument) const;
};
