#pragma once

#include "framework/table/AppTableModel.h"

#include <QTextDocument>

// The notes App's table: a first row for the course's own notes, then one row per member of the
// course with the date of the last change and the text of the member's sticky note.
class TableModel_Notizen : public AppTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NachnameColumn = 0,
        VornameColumn = 1,
        AenderungColumn = 2,
        KlebezettelColumn = 3
    };

    TableModel_Notizen(const QString& appName, const QString& kursName, const Stores& stores,
                       QObject* parent = nullptr);

    // A member's sticky note, as the main window names it; the course row's file is the store's
    // MyModel::kursNoteFileName.
    static QString personNoteFileName(const QString& id);

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    // One document reused for every row.
    QTextDocument m_scratch;
};
