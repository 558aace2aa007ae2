#pragma once

#include "framework/xls/XlsFont.h"
#include "framework/xls/XlsFormat.h"
#include "framework/xls/XlsFormulaFactory.h"
#include "framework/xls/XlsWorksheet.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// An Excel 97-2003 workbook (".xls"): worksheets of label, number and formula cells with fonts
// and cell formats, written as BIFF8 records in the "Workbook" stream of a compound file. The
// workbook owns everything it makes; it lives for one export.
class XlsWorkbook
{
public:
    XlsWorkbook();
    ~XlsWorkbook();
    XlsWorkbook(const XlsWorkbook&) = delete;
    XlsWorkbook& operator=(const XlsWorkbook&) = delete;

    // A new worksheet after the others; its name is made legal (XlsWorksheet::legalName) and,
    // where another sheet has it already, distinct.
    XlsWorksheet* sheet(const QString& name);
    XlsFormat* xformat();
    // A new font of the given name at 10 pt and normal weight.
    XlsFont* font(const QString& name);
    const XlsFormulaFactory& formulaFactory() const { return m_formulaFactory; }

    const std::vector<std::unique_ptr<XlsWorksheet>>& sheets() const { return m_sheets; }

    // The records of the "Workbook" stream.
    QByteArray workbookStream() const;
    // The whole file; the caller writes it through the stores' checked writer.
    QByteArray bytes() const;

private:
    std::vector<std::unique_ptr<XlsWorksheet>> m_sheets;
    std::vector<std::unique_ptr<XlsFormat>> m_formats;
    std::vector<std::unique_ptr<XlsFont>> m_fonts;
    XlsFormulaFactory m_formulaFactory;
};
