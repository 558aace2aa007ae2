#pragma once

#include <QString>

// A font of a workbook, made by XlsWorkbook::font and owned by the workbook.
class XlsFont
{
public:
    enum Boldness
    {
        Normal = 400,
        Bold = 700
    };

    explicit XlsFont(const QString& name) : m_name(name) {}

    QString name() const { return m_name; }
    // In twentieths of a point; 10 pt, as the spreadsheet programs start with.
    int height() const { return m_height; }
    int weight() const { return m_weight; }
    void setBoldStyle(Boldness boldness) { m_weight = boldness; }

private:
    QString m_name;
    int m_height = 200;
    int m_weight = Normal;
};
