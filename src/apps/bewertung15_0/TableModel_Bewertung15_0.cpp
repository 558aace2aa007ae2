/*
 * Builds the grading table: one row per pupil, with names, averages, counts and notes first, then
 * the marks laid out three times, by date, by occasion and in stored order. buildColumns does the
 * reading: it loads each pupil's events, gathers the date and occasion keys and notes where each
 * block begins. buildRow and appendEventCells then only turn those cached pupils and keys into
 * cells, so the columns must be built before the rows. A cell's column is the number of cells
 * already in its row, which makes the order of the add calls the order of the columns.
 */
#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/bewertung15_0/BewertungStats.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/MarkColumnKeys.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QBrush>
#include <QDate>
#include <QGraphicsScene>
#include <QTextDocument>

namespace {

// With nothing counted, the averages, points and grades stay without a value, so the table can
// show blanks instead of zeros. unshown is taken from all events, "NB" included.
TableModel_Bewertung15_0::Stats statsFrom(const BewertungSums& sums, const MyModel* model)
{
    TableModel_Bewertung15_0::Stats stats;
    stats.total = sums.total;
    stats.counted = sums.counted();
    stats.unshown = sums.total - sums.shown;
    stats.percentAverage = sums.percentAverage();
    stats.pointsAverage = sums.pointsAverage();
    if (stats.percentAverage) {
        stats.percentPoints = model->getNoteFromProzent(*stats.percentAverage, sums.vorlage);
        stats.percentGrade = MyModel::punkteToNote(*stats.percentPoints);
    }
    if (stats.pointsAverage)
        stats.pointsGrade = MyModel::punkteToNote(*stats.pointsAverage);
    return stats;
}

} // namespace

TableModel_Bewertung15_0::TableModel_Bewertung15_0(const QString& appName, const QString& kursName,
                                                   const Stores& stores, QObject* parent)
    : AppTableModel(appName, kursName, stores, parent)
{
    m_warning = m_model->color5;
    m_warning.setAlpha(170);
    setHeaderAlignment(Qt::AlignLeft);
    // Called last, because the rows use m_warning. It belongs in this constructor, as virtual
    // calls made while the base is being constructed would not reach this class's overrides.
    build();
}

TableModel_Bewertung15_0::~TableModel_Bewertung15_0() = default;

std::optional<EventBlockColumns> TableModel_Bewertung15_0::eventBlocks() const
{
    // Each block ends where the next begins. With 11 fixed columns, 2 dates, 3 occasions and at
    // most 4 marks per pupil, the four bounds are 11, 17, 26 and 42.
    return EventBlockColumns(m_eventColumnsBegin, m_anlassColumnsBegin, m_reiheColumnsBegin,
                             m_reiheColumnsEnd);
}

TableModel_Bewertung15_0::Stats TableModel_Bewertung15_0::calculateStats(const QString& personId) const
{
    // Reads the store anew, whereas the rows show the statistics taken at the last build.
    return statsFrom(sumBewertungen(m_model, m_appName, m_kurs, personId), m_model);
}

QStringList TableModel_Bewertung15_0::buildRowIds()
{
    // Filled by buildColumns, so the list is current only once the columns have been built.
    return m_ids;
}

QList<AppTableModel::ColumnInfo> TableModel_Bewertung15_0::buildColumns()
{
    // buildRow adds its cells in exactly this order, and the App's delegates address these columns
    // by number. A column added or moved here must be moved in those places too.
    QList<ColumnInfo> columns{
        {QStringLiteral("Nachname"), QStringLiteral("Nachname"), QStringLiteral("Name")},
        {QStringLiteral("Vorname"), QStringLiteral("Vorname"), QStringLiteral("Vorn.")},
        {QStringLiteral("Durchschnitts-%"), QStringLiteral("Durchschnitts-%"), QStringLiteral("D-%")},
        {QStringLiteral("%-Durchschnitts-Punkte"), QStringLiteral("%-Durchschnitts-Punkte"),
         QStringLiteral("%D-Pk")},
        {QStringLiteral("%-Durchschnitts-Note"), QStringLiteral("%-Durchschnitts-Note"),
         QStringLiteral("%-DNo")},
        {QStringLiteral("Durchschnitts-Punkte"), QStringLiteral("Durchschnitts-Punkte"),
         QStringLiteral("D-Pk")},
        {QStringLiteral("Durchschnitts-Note"), QStringLiteral("Durchschnitts-Note"), QStringLiteral("DNo")},
        {QStringLiteral("Anzahl Ereignisse"), QStringLiteral("Anzahl Ereignisse"), QStringLiteral("Ergn")},
        {QStringLiteral("Davon gewertet"), QStringLiteral("Davon gewertet"), QStringLiteral("gew.")},
        {QStringLiteral("Davon ohne Unterschrift"), QStringLiteral("Davon o.Unterschrift"),
         QStringLiteral("o.Us")},
        {QStringLiteral("Notizen"), QStringLiteral("Notizen"), QStringLiteral("Notizen")}};
    m_eventColumnsBegin = columns.size();

    // The pupils and their events, read once per build.
    m_ids = m_model->getPersonsOfKurs(m_kurs, true);
    m_pupils.clear();
    m_keys = MarkColumnKeys();
    int reihe = 0;
    // One reading of the events serves the statistics, the keys and the cells. m_keys collects the
    // dates and occasions of the whole course while noting for each pupil which mark belongs to
    // which key; reihe ends as the largest number of marks one pupil has.
    for (const QString& id : qAsConst(m_ids)) {
        const BewertungSums sums = sumBewertungen(m_model, m_appName, m_kurs, id);
        Pupil pupil;
        pupil.events = sums.events;
        pupil.marks = MarkColumnKeys::marksOf(pupil.events);
        pupil.stats = statsFrom(sums, m_model);
        m_keys.add(pupil.marks, pupil.byDate, pupil.byAnlass);
        reihe = qMax(reihe, pupil.marks.size());
        m_pupils.insert(id, pupil);
    }
    // The keys are complete only after the last pupil was added, so they are fetched after this
    // call.
    m_keys.finish();
    m_dateKeys = m_keys.dateKeys();
    m_anlassKeys = m_keys.anlassKeys();

    const ColumnInfo anlassColumn{QStringLiteral("Anlass"), QStringLiteral("Anlass"), QStringLiteral("Anl.")};
    const ColumnInfo datumColumn{QStringLiteral("Datum"), QStringLiteral("Datum"), QStringLiteral("Dat")};
    const ColumnInfo unterschriftColumn{QStringLiteral("Unterschrift"), QStringLiteral("Unterschrift"),
                                        QStringLiteral("US")};
    for (const QString& key : qAsConst(m_dateKeys)) {
        // Only the first eight characters of a key are the date. The short title drops the year:
        // "05.03.24" becomes "05.03.".
        const QString date =
            MySchedModel::formatDate(MyModel::stringToDate(key.left(8)), QStringLiteral("dd.MM.yy"));
        columns << ColumnInfo{date, date, date.left(6)} << anlassColumn << unterschriftColumn;
    }
    m_anlassColumnsBegin = columns.size();
    for (const QString& key : qAsConst(m_anlassKeys))
        columns << ColumnInfo{key, key, key.left(8)} << datumColumn << unterschriftColumn;
    m_reiheColumnsBegin = columns.size();
    for (int i = 0; i < reihe; ++i)
        columns << ColumnInfo{QStringLiteral("Note"), QStringLiteral("Note"), QStringLiteral("Note")}
                << datumColumn << anlassColumn << unterschriftColumn;
    m_reiheColumnsEnd = columns.size();
    return columns;
}

TableRow TableModel_Bewertung15_0::buildRow(const QString& id)
{
    // The entry was made by buildColumns for each id in m_ids. The reference is good only while
    // m_pupils is left unchanged.
    const Pupil& pupil = m_pupils[id];
    const Stats& s = pupil.stats;
    const QString nachname = m_model->getNachname(id);
    const QString vorname = m_model->getVorname(id);
    const QVariant noBackground;

    const QVariant rowId = id;
    TableRow cells;
    cells.reserve(columnCount());
    // Returns the cell just added so that the caller can still colour it; use the reference before
    // the next add. An invalid QVariant as background stands for no brush.
    const auto add = [&](const QVariant& display, const QVariant& sortKey,
                         bool background = true) -> TableCell& {
        TableCell cell = makeCell(display, rowId, cells.size(), sortKey);
        if (!background)
            cell.setData(noBackground, Qt::BackgroundRole);
        cells.append(cell);
        return cells.last();
    };
    // A statistic: nothing shown while nothing counts; low points on the warning colour.
    const auto addPoints = [&](const std::optional<int>& points, const QString& text, const QVariant& sortKey,
                               const QVariant& emptySort) {
        if (!points || text.isEmpty()) {
            add(QString(), emptySort, false);
            return;
        }
        TableCell& cell = add(text, sortKey);
        // 4 points, a "4-", is the highest value that gets the warning colour; 5 points keep the
        // normal background.
        if (*points <= 4)
            cell.setData(QBrush(m_warning), Qt::BackgroundRole);
    };
    const auto number = [](const std::optional<int>& value) {
        return value ? QString::number(*value) : QString();
    };
    // Sort values of cells that have a value.
    const int percentSort = -s.percentAverage.value_or(0);
    // Negated so that an ascending sort puts the best first: 12 points sort as -12, before 9
    // points as -9. Empty cells get 1 and so come after an average of 0.
    const int percentPointsSort = -s.percentPoints.value_or(0);
    const int pointsSort = -s.pointsAverage.value_or(0);
    const auto addCount = [&](int count) {
        if (count == 0)
            add(QString(), 1, false);
        else
            add(QString::number(count), -count);
    };

    add(nachname, MyModel::tableNameKey(nachname, vorname));
    add(vorname, MyModel::tableNameKey(vorname, nachname));
    if (!s.percentAverage)
        add(QString(), 0, false);
    else
        add(number(s.percentAverage), percentSort);
    addPoints(s.percentPoints, number(s.percentPoints), percentPointsSort, 1);
    // Without percent points the grade cell sorts as the points cell would (empty: 1).
    addPoints(s.percentPoints, s.percentGrade, percentPointsSort, s.percentPoints ? percentPointsSort : 1);
    addPoints(s.pointsAverage, number(s.pointsAverage), pointsSort, 1);
    // The points grade sorts by the percent average.
    addPoints(s.pointsAverage, s.pointsGrade, percentSort, 1);
    addCount(s.total);
    addCount(s.counted);
    addCount(s.unshown);

    // The cell holds the notes as plain text, which is also the sort value. Without a file name
    // the document stays empty, and so does the cell.
    QTextDocument notes;
    const QString file = App_Bewertung15_0::notizenFileName(id, m_appName);
    if (!file.isEmpty())
        m_model->openTextFile(&notes, file, false);
    const QString notesText = notes.toPlainText();
    add(notesText, notesText);

    // The row must hold exactly the fixed columns by now, as the event cells continue at the next
    // free column.
    appendEventCells(cells, rowId, pupil);
    return cells;
}

// Appends the three blocks in the order buildColumns laid them out, then fills the row up to the
// full column count. The lookup by date or occasion yields an index into pupil.marks, so the
// prepared cells must keep the order and number of those marks.
void TableModel_Bewertung15_0::appendEventCells(TableRow& cells, const QVariant& id, const Pupil& pupil)
{
    // Each cell is made once with its final text and sort value: a course's table has many, so the
    // values of each mark are made once for the row and shared by the cells that show them.
    const QVariant eventBackground = QBrush(m_model->color3);
    const QVariant noValue;
    // Event cells get the event colour. For the others an invalid sort key is written to the sort
    // role explicitly, so that a filler cell carries no sort value.
    const auto add = [&](const QVariant& display, const QVariant& sortKey, bool event) {
        TableCell cell = makeCell(display, id, cells.size(), sortKey);
        if (event)
            cell.setData(eventBackground, Qt::BackgroundRole);
        else if (!sortKey.isValid())
            cell.setData(noValue, AppTabelle::SortRole);
        cells.append(std::move(cell));
    };
    const QVariant emptyText = QString();
    // Below the 0 points of a "6", and equal to what bewertungToPunkte gives for "NB" or "T!", so
    // blanks sort together with marks outside the scale.
    const QVariant noMark = -1;
    const QVariant shownYes = QStringLiteral("j");
    const QVariant shownNo = QStringLiteral("n");
    struct MarkCells
    {
        QVariant wert;
        QVariant points;
        QVariant anlass;
        QVariant shortDate;
        // The two pointers below refer to variants local to this method, so a MarkCells must not
        // outlive the call.
        QVariant date;
        // "j" or "n" in the blocks by date and occasion; in stored order empty for neither "ja" nor "nein".
        const QVariant* shown;
        const QVariant* shownInOrder;
    };
    QVector<MarkCells> marks;
    marks.reserve(pupil.marks.size());
    for (const Mark& mark : pupil.marks) {
        // Points are remembered by mark text across rows. The scale is fixed, so an entry cannot
        // go stale.
        auto known = m_points.constFind(mark.wert);
        if (known == m_points.constEnd())
            known = m_points.insert(mark.wert, bewertungToPunkte(mark.wert));
        const MarkColumnKeys::Date date = m_keys.date(mark.datum);
        const bool ja = mark.gezeigt == QLatin1String("ja");
        marks.append({mark.wert, known.value(), mark.anlass, date.shortText, date.date,
                      ja ? &shownYes : &shownNo,
                      ja                                      ? &shownYes
                      : mark.gezeigt == QLatin1String("nein") ? &shownNo
                                                              : &emptyText});
    }

    for (const QString& key : m_dateKeys) {
        const auto found = pupil.byDate.constFind(key);
        // A pupil without a mark for this key still needs the group's three cells; leaving them
        // out would shift all later cells of the row to the left.
        if (found == pupil.byDate.constEnd()) {
            add(emptyText, noMark, false);
            add(emptyText, emptyText, false);
            add(emptyText, emptyText, false);
            continue;
        }
        const MarkCells& mark = marks.at(found.value());
        add(mark.wert, mark.points, true);
        add(mark.anlass, mark.anlass, true);
        add(*mark.shown, *mark.shown, true);
    }
    // A missing occasion sorts before every real date.
    const QVariant noDate = QDate(1971, 1, 1);
    for (const QString& key : m_anlassKeys) {
        const auto found = pupil.byAnlass.constFind(key);
        if (found == pupil.byAnlass.constEnd()) {
            add(emptyText, noMark, false);
            add(emptyText, noDate, false);
            add(emptyText, emptyText, false);
            continue;
        }
        const MarkCells& mark = marks.at(found.value());
        add(mark.wert, mark.points, true);
        add(mark.shortDate, mark.date, true);
        add(*mark.shown, *mark.shown, true);
    }
    // No lookup is needed here: the pupil's first mark takes the first group, the second the next.
    // If the longest list has 4 marks, a pupil with 2 fills 8 cells and gets 8 empty ones from the
    // loop below.
    for (const MarkCells& mark : qAsConst(marks)) {
        add(mark.wert, mark.points, true);
        add(mark.shortDate, mark.date, true);
        add(mark.anlass, mark.anlass, true);
        add(*mark.shownInOrder, *mark.shownInOrder, true);
    }
    // Groups beyond the pupil's own events stay empty, without a sort value.
    while (cells.size() < columnCount())
        add(emptyText, noValue, false);
}
