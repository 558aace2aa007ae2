#pragma once

#include "framework/Stores.h"

#include "framework/table/AppTableModel.h"
#include "model/VorfallRef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct AnwesenheitSummen;

// The attendance table of a course: one row per pupil (by surname, first name), the pupil's sums
// of missed hours, unexcused and school hours and late minutes, the number of events behind each,
// the pupil's attendance notes, and three columns (date, value with its unit, letter) for each of
// the pupil's attendance events in the course, as many slots as the pupil with the most events
// has. A snapshot: the App builds a new one each time the table is shown.
class TableModel_Anwesenheit : public AppTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NachnameColumn = 0,
        VornameColumn = 1,
        FehlstundenColumn = 2,
        UnentschuldigtStundenColumn = 3,
        SchulischStundenColumn = 4,
        VerspaetungZeitColumn = 5,
        FehlstundenEreignisseColumn = 6,
        UnentschuldigtEreignisseColumn = 7,
        SchulischEreignisseColumn = 8,
        VerspaetungEreignisseColumn = 9,
        NotizenColumn = 10,
        FirstEventColumn = 11,
        ColumnsPerEvent = 3
    };

    // withNotes false leaves the notes column empty: no file is read for a column never shown.
    TableModel_Anwesenheit(const QString& appName, const QString& kursName, const Stores& stores,
                           QObject* parent = nullptr, bool withNotes = true);
    ~TableModel_Anwesenheit() override;

    // Adds the person's totals in the course to the counters (the caller sets them to 0 first).
    void getSummen(const QString& personId, int& fehlstunden, int& unentschuldigtStunden,
                   int& schulischStunden, int& verspaetungZeit, int& fehlstundenEreignisse,
                   int& unentschuldigtEreignisse, int& schulischEreignisse, int& verspaetungEreignisse) const;

    // The number of event slots (three columns each).
    int eventSlots() const { return m_slots; }

    // The value cell's sort key of an event that is neither an absence nor a lateness: after every
    // real value, before the empty slots.
    static constexpr int NoValueSortKey = 0;

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    void collect();
    QString notesOf(const QString& id) const;
    TableRow numberCells(const QString& id, const AnwesenheitSummen& sums,
                         const QString& zustand) const;
    // The three cells of an event slot beginning at column, for the event or for none.
    void appendEventCells(TableRow& cells, const QVariant& id, int column, const VorfallRecord* event,
                          const QVariant& zustand) const;
    TableCell cell(const QVariant& display, const QString& id, const QString& key,
                   const QVariant& sortKey, const QString& zustand, bool editable) const;

    bool m_withNotes;
    QStringList m_ids;
    // The cells' values that many events share, made once per table: a date's text and value by
    // "Datum", the hours and the minutes with their unit by the number.
    mutable QHash<QString, QPair<QVariant, QVariant>> m_dates;
    mutable QHash<QString, QVariant> m_hours;
    mutable QHash<QString, QVariant> m_minutes;
    // Person id to the person's events of the App in the course, in stored order.
    QHash<QString, VorfallReading> m_events;
    int m_slots = 0;
};
