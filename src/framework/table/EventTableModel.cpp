/*
 * Fills a table with one row per person of a course and one column per event date. buildColumns()
 * runs collect(), which leaves the ids, the sorted dates and the values in members; buildRowIds()
 * and buildRow() only read these, so the columns have to be built before the rows. Texts, colours
 * and sort keys come from the functions of m_look, each with a fallback where none is set.
 */
#include "framework/table/EventTableModel.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QBrush>
#include <QSet>
#include <QTextDocument>

namespace {
const QString Nachname = QStringLiteral("Nachname");
const QString Vorname = QStringLiteral("Vorname");
const QString Aktuell = QStringLiteral("Aktuell");
const QString Notizen = QStringLiteral("Notizen");
} // namespace

// The look is made once here; a family without one gets an empty Look, whose unset functions lead
// to the fallbacks below. No table is built yet, that is left to buildTable().
EventTableModel::EventTableModel(const Family& family, bool withNotes, const QString& appName,
                                 const QString& kurs, const Stores& stores, QObject* parent)
    : AppTableModel(appName, kurs, stores, parent), m_eventKey(family.eventKey),
      m_aktuellLabel(family.aktuellLabel),
      m_look(family.look ? family.look(stores.model, appName, kurs) : Look()), m_withNotes(withNotes)
{
}

EventTableModel::~EventTableModel() = default;

// Called from a derived constructor, build() reaches virtual overrides only down to the class
// whose constructor is running, not those of a class derived further.
void EventTableModel::buildTable()
{
    setHeaderAlignment(Qt::AlignLeft);
    build();
}

// A stored "20240305" becomes "05.03.24".
QString EventTableModel::dateKey(const QString& datum)
{
    return MySchedModel::formatDate(MyModel::stringToDate(datum), QStringLiteral("dd.MM.yy"));
}

void EventTableModel::collect()
{
    // Without a model the list is empty, so the loop below, which uses m_model untested, does not
    // run.
    m_ids = m_model ? m_model->getPersonsOfKurs(m_kurs, true) : QStringList();
    // Emptied first, so that a repeated build does not keep the dates and values of the last one.
    m_dates.clear();
    m_values.clear();
    // Beside the list, so that each date is looked up in constant time: a course has many events.
    QSet<QString> dates;
    for (const QString& id : qAsConst(m_ids)) {
        // Also gives a person without events an (empty) entry. The reference holds because nothing
        // is added to m_values until the next person.
        QMap<QString, QString>& values = m_values[id];
        const VorfallReading events = m_model->vorfallReading(id, m_appName, m_kurs);
        for (const VorfallRecord& record : *events) {
            const VorfallRef event(record);
            const QString datum = event.value(QStringLiteral("Datum"));
            // The last event of a date is shown, not a sum.
            values.insert(datum, event.value(m_eventKey));
            // Dates are gathered over all persons: an event of a single one is enough for a
            // column, which the others then leave empty.
            if (!dates.contains(datum)) {
                dates.insert(datum);
                m_dates.append(datum);
            }
        }
    }
    // "yyyyMMdd" as text sorts by the calendar.
    std::sort(m_dates.begin(), m_dates.end());
}

QList<AppTableModel::ColumnInfo> EventTableModel::buildColumns()
{
    collect();
    QList<ColumnInfo> columns{{Nachname, Nachname, QStringLiteral("Name")},
                              {Vorname, Vorname, QStringLiteral("Vorn.")},
                              {Aktuell, m_aktuellLabel, Aktuell},
                              {Notizen, Notizen, Notizen}};
    for (const QString& datum : qAsConst(m_dates)) {
        const QString label = dateKey(datum);
        // The third text drops the year: "05.03.24" gives "05.03.".
        columns.append({label, label, label.left(6)});
    }
    return columns;
}

QStringList EventTableModel::buildRowIds()
{
    return m_ids;
}

QString EventTableModel::notesOf(const QString& id) const
{
    // Leaves before the file is opened. Otherwise id "12" and App "X" read "12_X_Notizen.htm", of
    // which only the plain text is kept.
    if (!m_withNotes)
        return QString();
    QTextDocument document;
    m_model->openTextFile(&document, id + QStringLiteral("_") + m_appName + QStringLiteral("_Notizen.htm"),
                          false);
    return document.toPlainText();
}

TableRow EventTableModel::buildRow(const QString& id)
{
    const QString n = m_model->getNachname(id);
    const QString v = m_model->getVorname(id);
    const QVariant rowId = id;
    // Each name cell gives its own name first to the sort key. The column numbers 0 to 3 must
    // match the order in buildColumns().
    TableRow cells{makeCell(n, rowId, 0, MyModel::tableNameKey(n, v)),
                   makeCell(v, rowId, 1, MyModel::tableNameKey(v, n)), aktuellCell(id, rowId, 2),
                   makeCell(notesOf(id), rowId, 3)};
    cells.reserve(cells.size() + m_dates.size());
    // A date without an event of this person gives an empty text but still a cell, which keeps the
    // row in step with the columns. The first date gets column 4, the size of the row before the
    // append.
    const QMap<QString, QString> values = m_values.value(id);
    // The date columns follow the four fixed ones in the order of m_dates.
    for (const QString& datum : qAsConst(m_dates))
        cells.append(eventCell(rowId, cells.size(), values.value(datum)));
    return cells;
}

// The reference points into m_brushes, so use it before another call adds a colour.
const QVariant& EventTableModel::brushOf(const QColor& colour) const
{
    // A table has thousands of event cells in a few colours: one brush for each colour.
    for (const auto& known : m_brushes) {
        if (known.first == colour)
            return known.second;
    }
    m_brushes.append({colour, QBrush(colour)});
    return m_brushes.last().second;
}

TableCell EventTableModel::colouredCell(const QString& text, const QVariant& rowId, int column,
                                        const QColor& colour, const QVariant& sortKey) const
{
    TableCell cell = makeCell(text, rowId, column, sortKey);
    cell.setData(brushOf(colour), Qt::BackgroundRole);
    return cell;
}

QColor EventTableModel::aktuellColour(const QString& value) const
{
    // The fallback reads the model, so a look without this function needs one.
    return m_look.aktuellColour ? m_look.aktuellColour(value) : m_model->color1;
}

TableCell EventTableModel::aktuellCell(const QString& id, const QVariant& rowId, int column)
{
    // Without a function for the current value the text is empty; the colour and sort key
    // functions are asked all the same and must cope with that.
    const QString value = m_look.aktuell ? m_look.aktuell(id) : QString();
    return colouredCell(value, rowId, column, aktuellColour(value),
                        m_look.aktuellSortKey ? m_look.aktuellSortKey(value) : QVariant());
}

TableCell EventTableModel::eventCell(const QVariant& rowId, int column, const QString& value)
{
    // An empty value, from a date without an event, also goes through the look's functions.
    return colouredCell(value, rowId, column,
                        m_look.eventColour ? m_look.eventColour(value) : m_model->color1,
                        m_look.eventSortKey ? m_look.eventSortKey(value) : QVariant());
}
