#pragma once

#include "framework/Stores.h"

#include "framework/table/AppTableModel.h"
#include "framework/table/MarkColumnKeys.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QGraphicsScene;

// The table of a plus/minus App's course: one row per pupil, thirteen fixed columns (names, the
// proposals of the evaluation, the counts per mark value, the notes) and three blocks of event
// columns, of which the display shows one: "Daten" (a pair per event date), "Anlass" (a pair per
// occasion) and "Reihe" (a triple per event position). Built once from the store; the display
// builds a new model to show new data.
class TableModel_PlusMinus : public AppTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Nachname = 0,
        Vorname,
        Durchschnitt,
        PunkteVorschlag,
        NotenVorschlag,
        AnzahlPlusPlus,
        AnzahlPlus,
        AnzahlNull,
        AnzahlMinus,
        AnzahlMinusMinus,
        NichtBewertbar,
        Taeuschung,
        Notizen,
        FixedColumns
    };

    TableModel_PlusMinus(QString appName, QString kursName, const Stores& stores, QObject* parent = nullptr);
    ~TableModel_PlusMinus() override;

    void setNarrowHeaders(bool narrow);
    int getEventColumnsBegin() const { return FixedColumns; }
    int getAnlassColumnsBegin() const { return m_anlassColumnsBegin; }
    int getReiheColumnsBegin() const { return m_reiheColumnsBegin; }
    int getReiheColumnsEnd() const { return m_columnCount; }
    std::optional<EventBlockColumns> eventBlocks() const override;

    // The table's form of the evaluation for one pupil's marks in this course: adds to the counts
    // (the caller zeroes them), the rated count leaving "NB" out; no average, no points and an empty
    // grade text when nothing but "NB" is rated (an average of -1 is a value like any other).
    void calculatePersonStats(const QString& personId, std::optional<int>* averagePercent,
                              std::optional<int>* points, QString* gradeText, int* ratedCount, int* plusPlus,
                              int* plus, int* null, int* minus, int* minusMinus, int* nb,
                              int* tVersuch) const;
    // The same of the pupil's events as already read (the table reads each pupil's list once).
    void calculatePersonStats(const QString& personId, const VorfallReading& events,
                              std::optional<int>* averagePercent, std::optional<int>* points,
                              QString* gradeText, int* ratedCount, int* plusPlus, int* plus, int* null,
                              int* minus, int* minusMinus, int* nb, int* tVersuch) const;
    // "++" 10, "+" 9, "0" 8, "-" 7, "--" 6, "T!" 5, "NB" 4, anything else 0.
    static int getWertSortRank(const QString& value);

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    using Event = QHash<QString, QString>;
    using Mark = MarkColumnKeys::Mark;
    struct PupilEvents
    {
        VorfallReading list;
        QVector<Mark> marks;
        // The position in marks of the mark under each date and occasion key.
        QHash<QString, int> byDate;
        QHash<QString, int> byAnlass;
    };

    QString notesText(const QString& id) const;
    void alignHeaders();

    QGraphicsScene* m_scene;
    QColor m_color1;
    QColor m_color2;
    QColor m_alarm;
    QStringList m_dateKeys;
    QStringList m_anlassKeys;
    int m_reiheCount = 0;
    QHash<QString, PupilEvents> m_events;
    MarkColumnKeys m_keys;
    int m_anlassColumnsBegin = FixedColumns;
    int m_reiheColumnsBegin = FixedColumns;
    int m_columnCount = FixedColumns;
};
