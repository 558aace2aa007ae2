/*
 * Builds the attendance table of a course as rows of cells that each carry a display value and a
 * separate sort key. buildColumns reads the pupils and their events through collect and sizes the
 * table by the longest event list; buildRowIds and buildRow work from what collect left behind, so
 * the columns have to be built first. A row is put together strictly in column order: names, eight
 * figures, notes, then three cells per event slot. Texts shared by many events are kept in hashes
 * that collect empties.
 */
#include "apps/anwesenheit/TableModel_Anwesenheit.h"

#include "apps/anwesenheit/AnwesenheitSummen.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QDate>
#include <QTextDocument>

namespace {
// The sums are the attendance App's whatever App shows the table.
const QString Anwesenheit = QStringLiteral("Anwesenheit");
const QString Nachname = QStringLiteral("Nachname");
const QString Vorname = QStringLiteral("Vorname");
const QString Notizen = QStringLiteral("Notizen");
const QString Typ = QStringLiteral("Typ");
const QString Fehlstunden = QStringLiteral("Fehlstunden");
const QString Verspaetung = QStringLiteral("Verspätung");
const QString Ja = QStringLiteral("ja");

const QList<AppTableModel::ColumnInfo>& fixedColumns()
{
    // The order has to match enum Column: numberCells looks up its keys here by index, and the 11
    // entries are what puts FirstEventColumn at 11. Hours and event counts share their headings,
    // such as "Fehlstd.", so only the key tells them apart.
    static const QList<AppTableModel::ColumnInfo> columns{
        {Nachname, Nachname, QStringLiteral("Name")},
        {Vorname, Vorname, QStringLiteral("Vorn.")},
        {QStringLiteral("Fehlstunden"), QStringLiteral("Fehlstd."), QStringLiteral("FS")},
        {QStringLiteral("UnentschuldigtStunden"), QStringLiteral("Unents."), QStringLiteral("UE")},
        {QStringLiteral("SchulischStunden"), QStringLiteral("Schul."), QStringLiteral("S")},
        {QStringLiteral("VerspätungZeit"), QStringLiteral("versp."), QStringLiteral("Vsp")},
        {QStringLiteral("FehlstundenEreignisse"), QStringLiteral("Fehlstd."), QStringLiteral("FS")},
        {QStringLiteral("UnentschuldigtEreignisse"), QStringLiteral("Unents."), QStringLiteral("UE")},
        {QStringLiteral("SchulischEreignisse"), QStringLiteral("Schul."), QStringLiteral("S")},
        {QStringLiteral("VerspätungEreignisse"), QStringLiteral("versp."), QStringLiteral("Vsp")},
        {Notizen, Notizen, Notizen}};
    return columns;
}

// A whole number of the text, 0 when it is none.
int wholeNumber(const QString& text)
{
    // Used for sort keys only: a text such as "1,5" sorts as 0 while the cell still shows it as
    // stored.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Returns exactly one letter in every case; appendEventCells relies on that when it takes the
// first character for the sort key. An event without "Zählbar" is not a school matter here.
template <typename Event> QString letterOf(const Event& event)
{
    // School reasons win over the excuse.
    if (event.value(QStringLiteral("Zählbar")) == QLatin1String("nein"))
        return QStringLiteral("s");
    if (event.value(QStringLiteral("Entschuldigt")) == Ja)
        return QStringLiteral("e");
    return QStringLiteral("u");
}
} // namespace

TableModel_Anwesenheit::TableModel_Anwesenheit(const QString& appName, const QString& kursName,
                                               const Stores& stores, QObject* parent, bool withNotes)
    : AppTableModel(appName, kursName, stores, parent), m_withNotes(withNotes)
{
    setHeaderAlignment(Qt::AlignLeft);
    // Called in this constructor's body because the overrides of this class cannot be reached from
    // the base's constructor, and because m_withNotes must be set before the notes are read.
    build();
}

TableModel_Anwesenheit::~TableModel_Anwesenheit() = default;

void TableModel_Anwesenheit::collect()
{
    // Without a model the id list is empty, which leaves the loop below, where m_model is used
    // unchecked, with nothing to do.
    m_ids = m_model ? m_model->getPersonsOfKurs(m_kurs, true) : QStringList();
    m_events.clear();
    m_dates.clear();
    m_hours.clear();
    m_minutes.clear();
    m_slots = 0;
    for (const QString& id : qAsConst(m_ids)) {
        const VorfallReading events = m_model->vorfallReading(id, m_appName, m_kurs);
        // Pupils with 2, 0 and 5 events give 5 slots, that is 15 event columns for every row.
        m_slots = qMax(m_slots, int(events->size()));
        m_events.insert(id, events);
    }
}

QList<AppTableModel::ColumnInfo> TableModel_Anwesenheit::buildColumns()
{
    // Has to come before the loop, which needs m_slots, and before buildRowIds, which only hands
    // out m_ids.
    collect();
    QList<ColumnInfo> columns = fixedColumns();
    // The keys count from 1 while buildRow counts slots from 0: "Datum1" is column 11, "Datum2"
    // column 14.
    for (int j = 1; j <= m_slots; ++j) {
        const QString n = QString::number(j);
        columns.append({QStringLiteral("Datum") + n, QStringLiteral("Datum"), QStringLiteral("Dat")});
        columns.append({QStringLiteral("Wert") + n, QStringLiteral("Wert"), QStringLiteral("Wert")});
        columns.append({QStringLiteral("Status") + n, QStringLiteral("Status"), QStringLiteral("Stat")});
    }
    return columns;
}

QStringList TableModel_Anwesenheit::buildRowIds()
{
    return m_ids;
}

void TableModel_Anwesenheit::getSummen(const QString& personId, int& fehlstunden, int& unentschuldigtStunden,
                                       int& schulischStunden, int& verspaetungZeit,
                                       int& fehlstundenEreignisse, int& unentschuldigtEreignisse,
                                       int& schulischEreignisse, int& verspaetungEreignisse) const
{
    // The hours and minutes go in as starting values and are assigned back at the end, while the
    // event counts are gathered apart and added with +=. Both ways the totals come on top of what
    // the caller passed in.
    AnwesenheitSummen sums;
    sums.gezaehlteStunden = fehlstunden;
    sums.unentschuldigteStunden = unentschuldigtStunden;
    sums.schulischeStunden = schulischStunden;
    sums.verspaetungsMinuten = verspaetungZeit;
    const VorfallReading events = m_model->vorfallReading(personId, Anwesenheit, m_kurs);
    for (const VorfallRecord& event : *events)
        sums.add(VorfallRef(event));
    fehlstunden = sums.gezaehlteStunden;
    unentschuldigtStunden = sums.unentschuldigteStunden;
    schulischStunden = sums.schulischeStunden;
    verspaetungZeit = sums.verspaetungsMinuten;
    fehlstundenEreignisse += sums.gezaehlteFehlzeiten;
    unentschuldigtEreignisse += sums.unentschuldigteFehlzeiten;
    schulischEreignisse += sums.schulischeFehlzeiten;
    verspaetungEreignisse += sums.verspaetungen;
}

QString TableModel_Anwesenheit::notesOf(const QString& id) const
{
    if (!m_withNotes)
        return QString();
    QTextDocument document;
    m_model->openTextFile(&document, id + QStringLiteral("_Anwesenheit_Notizen.htm"), false);
    return document.toPlainText();
}

TableCell TableModel_Anwesenheit::cell(const QVariant& display, const QString& id, const QString& key,
                                       const QVariant& sortKey, const QString& zustand,
                                       bool editable) const
{
    TableCell item = makeCell(display, id, key, sortKey, zustand);
    item.setEditable(editable);
    return item;
}

TableRow TableModel_Anwesenheit::numberCells(const QString& id, const AnwesenheitSummen& sums,
                                             const QString& zustand) const
{
    // In the order of the columns from FehlstundenColumn on: index 0 is column 2, index 7 is
    // column 9. A figure moved here without its column would appear under the wrong heading.
    const int values[] = {sums.gezaehlteStunden,     sums.unentschuldigteStunden,
                          sums.schulischeStunden,    sums.verspaetungsMinuten,
                          sums.gezaehlteFehlzeiten,  sums.unentschuldigteFehlzeiten,
                          sums.schulischeFehlzeiten, sums.verspaetungen};
    TableRow cells;
    for (int i = 0; i < 8; ++i) {
        const int n = values[i];
        // Negated, so that an ascending sort lists the largest totals first and the empty cells last.
        cells.append(cell(n == 0 ? QString() : QString::number(n), id,
                          fixedColumns().at(FehlstundenColumn + i).key, n == 0 ? 1 : -n, zustand, false));
    }
    return cells;
}

void TableModel_Anwesenheit::appendEventCells(TableRow& cells, const QVariant& id, int column,
                                              const VorfallRecord* record, const QVariant& zustand) const
{
    // Read-only: the table stores no date, so an edit would only change what the table shows.
    const auto add = [&](const QVariant& display, int offset, const QVariant& sortKey) {
        TableCell item = makeCell(display, id, column + offset, sortKey, zustand);
        item.setEditable(false);
        cells.append(std::move(item));
    };
    // An empty slot: its date before every date, its value and letter after every value.
    if (!record) {
        static const QVariant noDate = QDate();
        static const QVariant last = 1;
        static const QVariant empty = QString();
        add(empty, 0, noDate);
        add(empty, 1, last);
        add(empty, 2, last);
        return;
    }
    const VorfallRef event(*record);
    const QString datum = event.value(QStringLiteral("Datum"));
    // Each date text is parsed and formatted once per table; further events of the same day take
    // both values from the hash. After the insert the iterator points to the new entry, so it is
    // valid on either path.
    auto date = m_dates.constFind(datum);
    if (date == m_dates.constEnd()) {
        const QDate day = MySchedModel::stringToDate(datum);
        date = m_dates.insert(datum, {MySchedModel::formatDate(day, QStringLiteral("dd.MM.")), day});
    }
    add(date->first, 0, date->second);

    // The number with its unit behind it.
    const auto valueOf = [](QHash<QString, QVariant>& known, const QString& number, const QString& unit) {
        // A null and an empty text would share one entry.
        if (number.isEmpty())
            return QVariant(QStringList{number, unit});
        // The number alone is the key, so each unit needs a hash of its own: "5" is " Std." in
        // m_hours and " Min." in m_minutes.
        auto found = known.constFind(number);
        if (found == known.constEnd())
            found = known.insert(number, QStringList{number, unit});
        return found.value();
    };
    const QString typ = event.value(Typ);
    if (typ == Fehlstunden) {
        const QString hours = event.value(QStringLiteral("Stundenzahl"));
        // The offset puts absences ahead of latenesses in an ascending sort, the larger value
        // first in each group: 2 hours give -100002, 1 hour -100001, 45 minutes -45. Other events
        // follow with 0 and empty slots with 1.
        add(valueOf(m_hours, hours, QStringLiteral(" Std.")), 1, -wholeNumber(hours) - 100000);
    } else if (typ == Verspaetung) {
        const QString minutes = event.value(Verspaetung);
        add(valueOf(m_minutes, minutes, QStringLiteral(" Min.")), 1, -wholeNumber(minutes));
    } else {
        add(QString(), 1, NoValueSortKey);
    }

    const QString letter = letterOf(event);
    // The negated character codes sort ascending as "u" (-117), "s" (-115), "e" (-101), with the
    // empty slots (1) behind them.
    add(letter, 2, -int(letter.at(0).unicode()));
}

TableRow TableModel_Anwesenheit::buildRow(const QString& id)
{
    const QString zustand = m_model->getAppValue(id, Anwesenheit, m_kurs, QStringLiteral("Zustand"),
                                                 QStringLiteral("Kurs"), m_kurs);
    const QString nachname = m_model->getNachname(id);
    const QString vorname = m_model->getVorname(id);
    VorfallReading events = m_events.value(id);
    // An id that is not in m_events yields a null reading; an empty list takes its place, so that
    // the size can be read below and all slots come out empty.
    if (!events)
        events = std::make_shared<const std::vector<VorfallRecord>>();

    TableRow cells{
        cell(nachname, id, Nachname, MyModel::tableNameKey(nachname, vorname), zustand, true),
        cell(vorname, id, Vorname, MyModel::tableNameKey(vorname, nachname), zustand, true)};
    // The collected events belong to m_appName, the sums to "Anwesenheit". The collected reading
    // is reused only when both are the same; otherwise the attendance events are read separately.
    const AnwesenheitSummen sums = AnwesenheitSummen::of(
        m_appName == Anwesenheit ? events : m_model->vorfallReading(id, Anwesenheit, m_kurs));
    cells += numberCells(id, sums, zustand);
    const QString notes = notesOf(id);
    cells.append(cell(notes, id, Notizen, notes, zustand, true));
    cells.reserve(cells.size() + ColumnsPerEvent * m_slots);
    const QVariant rowId = id;
    const QVariant extra = zustand;
    const int count = int(events->size());
    // Runs over all slots of the table, not just the pupil's events, so that every row has the
    // same number of cells: with 2 events and 5 slots the last three are filled as empty.
    for (int slot = 0; slot < m_slots; ++slot)
        appendEventCells(cells, rowId, FirstEventColumn + ColumnsPerEvent * slot,
                         slot < count ? &events->at(slot) : nullptr, extra);
    return cells;
}
