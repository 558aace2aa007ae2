/*
 * Builds the table of a course's marks: fixed columns for names, average, points, grade, counts
 * and notes, then three blocks of event columns, by date, by occasion and in sequence.
 * buildColumns() reads each pupil's events into m_events and derives the keys and the block
 * borders from all of them; buildRow() fills a row from the same readings, so the columns have to
 * be built first. Cells are appended in the order in which the columns were declared, since only
 * the position ties a value to its header.
 */
#include "apps/plusminus/TableModel_PlusMinus.h"

#include "apps/plusminus/PlusMinusAuswertung.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/MarkColumnKeys.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QTextDocument>

namespace {
const QString KeyWert = QStringLiteral("Wert");
const QString KeyDatum = QStringLiteral("Datum");
const QString KeyAnlass = QStringLiteral("Anlass");
const QColor EventBackground(255, 245, 190);

void setBackground(TableCell* cell, const QColor& colour)
{
    cell->setData(QBrush(colour), Qt::BackgroundRole);
}
} // namespace

TableModel_PlusMinus::TableModel_PlusMinus(QString appName, QString kursName, const Stores& stores,
                                           QObject* parent)
    : AppTableModel(appName, kursName, stores, parent), m_scene(stores.scene), m_color1(stores.model->color1),
      m_color2(stores.model->color2), m_alarm(stores.model->color5)
{
    // Set before build(), because the rows take the alarm colour as it is when their cells are
    // made.
    m_alarm.setAlpha(170);
    build();
    alignHeaders();
}

TableModel_PlusMinus::~TableModel_PlusMinus() = default;

std::optional<EventBlockColumns> TableModel_PlusMinus::eventBlocks() const
{
    // The borders are those of the latest buildColumns(). Each block ends where the next begins,
    // and the last one ends at m_columnCount.
    return EventBlockColumns(FixedColumns, m_anlassColumnsBegin, m_reiheColumnsBegin, m_columnCount);
}

void TableModel_PlusMinus::setNarrowHeaders(bool narrow)
{
    setShortLabels(narrow);
    alignHeaders();
}

void TableModel_PlusMinus::alignHeaders()
{
    setHeaderAlignment(Qt::AlignLeft);
}

// A larger rank stands for a better mark, from 10 for "++" down to 6 for "--", with "T!" and "NB"
// below. An unknown value gets 0, still above the -1 that buildRow() gives the date and occasion
// blocks where there is no event.
int TableModel_PlusMinus::getWertSortRank(const QString& value)
{
    static const QHash<QString, int> ranks{{QStringLiteral("++"), 10}, {QStringLiteral("+"), 9},
                                           {QStringLiteral("0"), 8},   {QStringLiteral("-"), 7},
                                           {QStringLiteral("--"), 6},  {QStringLiteral("T!"), 5},
                                           {QStringLiteral("NB"), 4}};
    return ranks.value(value, 0);
}

// Reads the events itself; buildRow() uses the other overload with the reading it already has.
void TableModel_PlusMinus::calculatePersonStats(const QString& personId, std::optional<int>* averagePercent,
                                                std::optional<int>* points, QString* gradeText,
                                                int* ratedCount, int* plusPlus, int* plus, int* null,
                                                int* minus, int* minusMinus, int* nb, int* tVersuch) const
{
    calculatePersonStats(personId, m_model->vorfallReading(personId, m_appName, m_kurs), averagePercent,
                         points, gradeText, ratedCount, plusPlus, plus, null, minus, minusMinus, nb,
                         tVersuch);
}

// The counters are added to and not set, so the caller has to start them at 0. No pointer may be
// null. ratedCount receives the divisor, which leaves "NB" out.
void TableModel_PlusMinus::calculatePersonStats(const QString& personId, const VorfallReading& events,
                                                std::optional<int>* averagePercent,
                                                std::optional<int>* points, QString* gradeText,
                                                int* ratedCount, int* plusPlus, int* plus, int* null,
                                                int* minus, int* minusMinus, int* nb, int* tVersuch) const
{
    const PlusMinusAuswertung result =
        calculatePlusMinusDetails(m_model, m_prefs, m_appName, m_kurs, personId, events);
    *ratedCount += result.divisor();
    *plusPlus += result.plusPlus;
    *plus += result.plus;
    *null += result.null;
    *minus += result.minus;
    *minusMinus += result.minusMinus;
    *nb += result.nb;
    *tVersuch += result.tVersuch;
    // Without a rating the three results are emptied instead of set to 0, so that the table can
    // tell a pupil without marks from one with 0 percent.
    if (!result.hasRating()) {
        averagePercent->reset();
        points->reset();
        gradeText->clear();
        return;
    }
    *averagePercent = int(result.averagePercent);
    *points = int(result.points);
    *gradeText = MyModel::punkteToNote(**points);
}

QList<AppTableModel::ColumnInfo> TableModel_PlusMinus::buildColumns()
{
    // What an earlier build left behind goes first, or old keys and pupils would add columns to
    // the new table.
    m_events.clear();
    m_reiheCount = 0;
    m_keys = MarkColumnKeys();
    // The columns depend on the events of the whole course, so all pupils are read before the
    // first column is declared.
    const QStringList ids = buildRowIds();
    for (const QString& id : ids) {
        // A reference into m_events: what is stored here, including the positions that add()
        // enters in byDate and byAnlass, is what buildRow() finds later.
        PupilEvents& pupil = m_events[id];
        pupil.list = m_model->vorfallReading(id, m_appName, m_kurs);
        pupil.marks = MarkColumnKeys::marksOf(pupil.list);
        m_keys.add(pupil.marks, pupil.byDate, pupil.byAnlass);
        // The sequence block is as long as the longest list of marks: pupils with 3, 5 and 1 marks
        // give 5 groups, which makes 15 columns.
        m_reiheCount = qMax(m_reiheCount, int(pupil.marks.size()));
    }
    m_keys.finish();
    m_dateKeys = m_keys.dateKeys();
    m_anlassKeys = m_keys.anlassKeys();

    QList<ColumnInfo> columns{
        {QStringLiteral("Nachname"), QStringLiteral("Nachname"), QStringLiteral("Name")},
        {QStringLiteral("Vorname"), QStringLiteral("Vorname"), QStringLiteral("Vorn.")},
        {QStringLiteral("Durchschnitts-%"), QStringLiteral("Durchschnitts-%"), QStringLiteral("D-%")},
        {QStringLiteral("Punkte-Vorschlag"), QStringLiteral("Punkte-Vorschlag"), QStringLiteral("Pkt")},
        {QStringLiteral("Noten-Vorschlag"), QStringLiteral("Noten-Vorschlag"), QStringLiteral("Note")},
        {QStringLiteral("Anzahl:++"), QStringLiteral("Anzahl:++"), QStringLiteral("++")},
        {QStringLiteral("Anzahl:+"), QStringLiteral("Anzahl:+"), QStringLiteral("+")},
        {QStringLiteral("Anzahl:0"), QStringLiteral("Anzahl:0"), QStringLiteral("0")},
        {QStringLiteral("Anzahl:-"), QStringLiteral("Anzahl:-"), QStringLiteral("-")},
        {QStringLiteral("Anzahl:--"), QStringLiteral("Anzahl:--"), QStringLiteral("--")},
        {QStringLiteral("Nicht bewertbar"), QStringLiteral("Nicht bewertbar"), QStringLiteral("NB")},
        {QStringLiteral("Täuschungsversuch"), QStringLiteral("Täuschungsversuch"), QStringLiteral("T!")},
        {QStringLiteral("Notizen"), QStringLiteral("Notizen"), QStringLiteral("Notizen")}};
    auto add = [&columns](const QString& label, const QString& shortLabel) {
        columns.append({label, label, shortLabel});
    };
    for (const QString& key : qAsConst(m_dateKeys)) {
        // The key begins with the date in eight digits: "20240307" gives the label "07.03.24" and,
        // cut to six characters, the short label "07.03.".
        const QString label =
            MySchedModel::formatDate(MyModel::stringToDate(key.left(8)), QStringLiteral("dd.MM.yy"));
        add(label, label.left(6));
        add(KeyAnlass, QStringLiteral("Anl."));
    }
    // A block begins at the number of columns added so far. With the 13 fixed columns and 2 dates
    // the occasion block begins at 13 + 4 = 17; with 3 occasions the sequence block begins at 17 +
    // 6 = 23.
    m_anlassColumnsBegin = int(columns.size());
    for (const QString& key : qAsConst(m_anlassKeys)) {
        add(key, key.left(8));
        add(KeyDatum, QStringLiteral("Dat"));
    }
    m_reiheColumnsBegin = int(columns.size());
    for (int k = 0; k < m_reiheCount; ++k) {
        add(KeyWert, KeyWert);
        add(KeyDatum, QStringLiteral("Dat"));
        add(KeyAnlass, QStringLiteral("Anl."));
    }
    m_columnCount = int(columns.size());
    return columns;
}

QStringList TableModel_PlusMinus::buildRowIds()
{
    return m_model->getPersonsOfKurs(m_kurs, true);
}

QString TableModel_PlusMinus::notesText(const QString& id) const
{
    QTextDocument document;
    m_model->openTextFile(&document, id + QLatin1Char('_') + m_appName + QStringLiteral("_Notizen.htm"),
                          false);
    return document.toPlainText();
}

TableRow TableModel_PlusMinus::buildRow(const QString& id)
{
    std::optional<int> average;
    std::optional<int> points;
    int rated = 0;
    // The order is that of the columns from AnzahlPlusPlus on: "++", "+", "0", "-", "--", "NB",
    // "T!". The default case below relies on it when it computes the index from the column.
    int counts[7] = {0, 0, 0, 0, 0, 0, 0};
    QString grade;
    // The events read for the columns just before.
    const PupilEvents pupil = m_events.value(id);
    // A pupil who is not in m_events gets the statistics from a fresh reading. The event cells
    // stay empty then, because pupil has no marks.
    const auto read = m_events.constFind(id);
    const VorfallReading events =
        read != m_events.constEnd() ? read->list : m_model->vorfallReading(id, m_appName, m_kurs);
    calculatePersonStats(id, events, &average, &points, &grade, &rated, &counts[0], &counts[1], &counts[2],
                         &counts[3], &counts[4], &counts[5], &counts[6]);
    const QString zustand = m_model->getAppValue(id, QStringLiteral("Anwesenheit"), m_kurs,
                                                 QStringLiteral("Zustand"), QStringLiteral("Kurs"), m_kurs);
    const QString nachname = m_model->getNachname(id);
    const QString vorname = m_model->getVorname(id);
    const int columnsOfRow = columnCount();

    // The values that repeat over a row's thousands of cells, made once for the row.
    const QVariant rowId = id;
    const QVariant extra = zustand;
    const QVariant foreground = QBrush(m_color2);
    const QVariant noValue;
    const QVariant emptyText = QString();

    TableRow cells;
    cells.reserve(columnsOfRow);
    for (int c = 0; c < qMin(int(FixedColumns), columnsOfRow); ++c) {
        TableCell cell;
        // A number cell: empty (no background, sort key 0) without a value.
        auto number = [&](const std::optional<int>& value, bool alarm) {
            // The sort key is negated, so an ascending sort puts the highest number first: 85
            // sorts as -85, ahead of 40 as -40. A missing value has the key 0 and follows all
            // positive ones.
            cell =
                makeCell(value ? QString::number(*value) : QString(), rowId, c, value ? -*value : 0, extra);
            if (!value)
                cell.setData(QVariant(), Qt::BackgroundRole);
            else if (alarm)
                setBackground(&cell, m_alarm);
        };
        switch (c) {
        case Nachname:
            cell = makeCell(nachname, rowId, c, MyModel::tableNameKey(nachname, vorname), extra);
            break;
        case Vorname:
            cell = makeCell(vorname, rowId, c, MyModel::tableNameKey(vorname, nachname), extra);
            break;
        case Durchschnitt:
            number(average, false);
            break;
        case PunkteVorschlag:
            // Up to 4 points the cell gets the alarm colour, as does the grade below. The optional
            // is tested first because a pupil without a rating has no points.
            number(points, points && *points <= 4);
            break;
        case NotenVorschlag:
            // The grade sorts by the average and not by its text, so that pupils with the same
            // grade are still ordered by percent.
            cell = makeCell(grade, rowId, c, grade.isEmpty() ? 0 : -average.value_or(0), extra);
            if (grade.isEmpty())
                cell.setData(QVariant(), Qt::BackgroundRole);
            else if (points && *points <= 4)
                setBackground(&cell, m_alarm);
            break;
        case Notizen: {
            const QString text = notesText(id);
            cell = makeCell(text, rowId, c, text, extra);
            break;
        }
        default: {
            // The column of "0" is two after AnzahlPlusPlus and so reads counts[2]. A count of 0
            // is passed on as no value, which leaves the cell empty.
            const int count = counts[c - AnzahlPlusPlus];
            number(count == 0 ? std::nullopt : std::optional<int>(count), false);
        }
        }
        cell.setData(foreground, Qt::ForegroundRole);
        cells.append(std::move(cell));
    }

    // The event cells, each made once with its final values from the pupil's marks, read once: a
    // mark and the date or the occasion beside it; without an event of the key only their sort
    // values, -1 for the mark and the empty date or text beside it.
    const QVariant background = QBrush(EventBackground);
    const QVariant noMark = -1;
    const QVariant noDate = QDate();
    struct MarkCells
    {
        QVariant wert;
        QVariant rank;
        QVariant anlass;
        QVariant shortDate;
        QVariant date;
    };
    // One mark can appear in all three blocks, so its values are made once here. The order of
    // pupil.marks must be kept, because byDate and byAnlass hold positions in that list.
    QVector<MarkCells> marks;
    marks.reserve(pupil.marks.size());
    for (const Mark& mark : pupil.marks) {
        const MarkColumnKeys::Date date = m_keys.date(mark.datum);
        marks.append({mark.wert, getWertSortRank(mark.wert), mark.anlass, date.shortText, date.date});
    }
    enum Part
    {
        MarkPart,
        DatePart,
        AnlassPart
    };
    // Appends the next cell; event is a position in marks, or negative for none. The column is the
    // number of cells so far, so the calls below have to follow the order of buildColumns(). The
    // size check keeps a row from growing beyond the table's columns.
    const auto add = [&](int event, Part part, const QVariant& absentSort) {
        if (cells.size() >= columnsOfRow)
            return;
        TableCell cell;
        if (event < 0) {
            cell = makeCell(emptyText, rowId, cells.size(), noValue, extra);
            cell.setData(absentSort, AppTabelle::SortRole);
        } else {
            const MarkCells& mark = marks.at(event);
            // Each branch names a stored QVariant, so the reference binds to it without a copy.
            const QVariant& display = part == MarkPart   ? mark.wert
                                      : part == DatePart ? mark.shortDate
                                                         : mark.anlass;
            // A date cell shows the short text but sorts by the full date, which keeps the order
            // right across a change of year.
            const QVariant& sort = part == MarkPart ? mark.rank : part == DatePart ? mark.date : mark.anlass;
            cell = makeCell(display, rowId, cells.size(), sort, extra);
            cell.setData(background, Qt::BackgroundRole);
        }
        cell.setData(foreground, Qt::ForegroundRole);
        cells.append(std::move(cell));
    };
    for (const QString& key : qAsConst(m_dateKeys)) {
        // The default -1 marks a missing event, since 0 is the position of the pupil's first mark.
        const int event = pupil.byDate.value(key, -1);
        add(event, MarkPart, noMark);
        add(event, AnlassPart, emptyText);
    }
    for (const QString& key : qAsConst(m_anlassKeys)) {
        const int event = pupil.byAnlass.value(key, -1);
        add(event, MarkPart, noMark);
        add(event, DatePart, noDate);
    }
    // Here the position in the list is the key: in a table with 5 groups a pupil with 2 marks
    // fills the first two and gets three empty ones.
    for (int k = 0; k < m_reiheCount; ++k) {
        const int event = k < marks.size() ? k : -1;
        add(event, MarkPart, noValue);
        add(event, DatePart, noValue);
        add(event, AnlassPart, noValue);
    }
    // Columns beyond the blocks, should the table have any: empty, without a sort value.
    while (cells.size() < columnsOfRow)
        add(-1, MarkPart, noValue);
    return cells;
}
