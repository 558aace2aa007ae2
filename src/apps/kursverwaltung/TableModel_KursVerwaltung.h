#pragma once

#include "framework/Stores.h"

#include "framework/table/AppTableModel.h"

#include <QHash>
#include <QList>
#include <QString>

// The course administration's table: one row per course with its title, its number of members,
// the members by gender ("m/w"), the plain text of the course's note, and one pair of columns per
// timetable entry of the course (day and lesson, room). An overview: no cell is stored anywhere,
// so no cell can be edited.
class TableModel_KursVerwaltung : public AppTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        KursnameColumn = 0,
        PersonenColumn = 1,
        MwColumn = 2,
        NotizenColumn = 3,
        FirstTerminColumn = 4
    };

    TableModel_KursVerwaltung(const QString& appName, const QString& kursName, const Stores& stores,
                              QObject* parent = nullptr);

    // The text of a timetable entry: day, week mark and lesson numbers ("Mo(ger),3.-+4. Std"), or
    // the begin time when it covers no standard lesson exactly ("Fr,14:30").
    static QString terminText(const QHash<QString, QString>& termin, const MySchedModel* schedModel);

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    TableCell readOnlyCell(const QVariant& display, const QString& kurs, const QString& key,
                           const QVariant& sortKey) const;

    // The timetable entries by course name, in stored order, read once per build.
    QHash<QString, QList<QHash<QString, QString>>> m_termine;
    int m_terminPairs = 0;
};
