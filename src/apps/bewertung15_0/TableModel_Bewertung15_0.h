#pragma once

#include "framework/Stores.h"

#include "framework/table/AppTableModel.h"
#include "framework/table/MarkColumnKeys.h"

#include <QHash>
#include <QList>
#include <QString>

class QGraphicsScene;

// The grading table: one row per pupil of the course, eleven fixed columns (names, averages,
// counts, notes) and three blocks of event columns that show the same marks by date (Daten), by
// occasion (Anlass) and in stored order (Reihe). Built afresh from the store each time the table
// is shown.
class TableModel_Bewertung15_0 : public AppTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Nachname = 0,
        Vorname,
        ProzentDurchschnitt,
        ProzentPunkte,
        ProzentNote,
        PunkteDurchschnitt,
        PunkteNote,
        Anzahl,
        Gewertet,
        OhneUnterschrift,
        Notizen,
        FixedColumns
    };

    // The table statistics of one pupil: no averages and empty grades when nothing counts; an
    // average of -1 (a negative setting for "T!") is a value like any other.
    struct Stats
    {
        int total = 0;
        int counted = 0;
        std::optional<int> percentAverage;
        std::optional<int> percentPoints;
        QString percentGrade;
        std::optional<int> pointsAverage;
        QString pointsGrade;
        int unshown = 0;
    };

    TableModel_Bewertung15_0(const QString& appName, const QString& kursName, const Stores& stores,
                             QObject* parent = nullptr);
    ~TableModel_Bewertung15_0() override;

    Stats calculateStats(const QString& personId) const;

    int getEventColumnsBegin() const { return m_eventColumnsBegin; }
    int getAnlassColumnsBegin() const { return m_anlassColumnsBegin; }
    int getReiheColumnsBegin() const { return m_reiheColumnsBegin; }
    int getReiheColumnsEnd() const { return m_reiheColumnsEnd; }
    std::optional<EventBlockColumns> eventBlocks() const override;

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    using Event = QHash<QString, QString>;
    using Mark = MarkColumnKeys::Mark;
    struct Pupil
    {
        // The events as the store keeps them read; their fields are shared with the marks.
        VorfallReading events;
        QVector<Mark> marks;
        // The position in marks of the mark under each date and occasion key.
        QHash<QString, int> byDate;
        QHash<QString, int> byAnlass;
        Stats stats;
    };
    void appendEventCells(TableRow& cells, const QVariant& id, const Pupil& pupil);

    QStringList m_ids;
    QStringList m_dateKeys;
    QStringList m_anlassKeys;
    MarkColumnKeys m_keys;
    QHash<QString, Pupil> m_pupils;
    // The points of each mark text met, read once: a course has thousands of marks of few texts.
    QHash<QString, int> m_points;
    QColor m_warning;
    int m_eventColumnsBegin = FixedColumns;
    int m_anlassColumnsBegin = FixedColumns;
    int m_reiheColumnsBegin = FixedColumns;
    int m_reiheColumnsEnd = FixedColumns;
};
