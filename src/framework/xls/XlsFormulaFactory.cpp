/*
 * Translates worksheet cells into expression nodes. Only the cells' positions are copied, so a
 * node does not depend on the cells staying alive.
 */
#include "framework/xls/XlsFormulaFactory.h"

#include "framework/xls/XlsCell.h"

std::unique_ptr<XlsExpression> XlsFormulaFactory::area(const XlsCell& upper, const XlsCell& lower,
                                                       XlsExpression::AddressMode mode,
                                                       XlsExpression::OperandClass operandClass) const
{
    return XlsExpression::makeArea(upper.row(), upper.column(), lower.row(), lower.column(), mode,
                                   operandClass);
}

std::unique_ptr<XlsExpression> XlsFormulaFactory::f(XlsExpression::FunctionId function,
                                                    std::unique_ptr<XlsExpression> argument) const
{
    std::vector<std::unique_ptr<XlsExpression>> arguments;
    // A null argument yields a function without arguments, whose value is 0; a null child would be
    // dereferenced when the tree is encoded or computed.
    if (argument)
        arguments.push_back(std::move(argument));
    return XlsExpression::makeFunction(function, std::move(arguments));
}
