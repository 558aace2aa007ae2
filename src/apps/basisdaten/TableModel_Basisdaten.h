#pragma once

#include "framework/table/AppTableModel.h"

#include <QTextDocument>

// The base data App's table: one row per pupil of the course with the personal fields, the base
// data notes, and one column per course that holds at least one of these pupils.
class TableModel_Basisdaten : public AppTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NachnameColumn = 0,
        VornameColumn = 1,
        GeburtstagColumn = 3,
        GeschlechtColumn = 4,
        NotizenColumn = 13,
        FirstKursColumn = 14
    };

    TableModel_Basisdaten(const QString& appName, const QString& kursName, const Stores& stores,
                          QObject* parent = nullptr);

    // The person element that a column's key names; empty for the columns that write nothing.
    static QString personField(const QString& columnKey);
    // The course titles of the course columns, in column order.
    QStringList kursTitles() const { return m_kursTitles; }

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    QStringList m_rowIds;
    QStringList m_kursTitles;
    QList<QSet<QString>> m_kursMembers;
    QTextDocument m_scratch;
};
