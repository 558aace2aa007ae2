/*
 * Turns the stored events of a course's pupils into table cells, each with a shown text and a
 * separate sort key. buildColumns() reads every pupil's events into m_events and takes from the
 * longest reading how many groups of event columns follow the fixed ones. buildRow() draws on that
 * cache for the figures and the event cells, so the cache has to be filled before rows are built.
 * The figures come from calculateHausaufgabenStats(), which reads the store itself for a person
 * the cache does not hold.
 */
#include "apps/hausaufgaben/TableModel_Hausaufgaben.h"

#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QDate>
#include <QTextDocument>

namespace {
const QString Typ = QStringLiteral("Typ");
const QString Wert = QStringLiteral("Wert");
const QString Datum = QStringLiteral("Datum");
const QString Gezeigt = QStringLiteral("Gezeigt");
const QString Ja = QStringLiteral("ja");
// The sort key of the date of an absent event.
const QDate NoEvent(1971, 1, 1);
} // namespace

TableModel_Hausaufgaben::TableModel_Hausaufgaben(QString appName, QString kursName, const Stores& stores,
                                                 QObject* parent)
    : AppTableModel(appName, kursName, stores, parent)
{
    // Called here and not left to the base constructor: only from this constructor on do virtual
    // calls reach the build functions of this class.
    build();
    alignHeaders();
}

TableModel_Hausaufgaben::~TableModel_Hausaufgaben() = default;

void TableModel_Hausaufgaben::setShortLabels(bool shortLabels)
{
    // The base switches the labels first; the left alignment is then set anew, as after build() in
    // the constructor.
    AppTableModel::setShortLabels(shortLabels);
    alignHeaders();
}

void TableModel_Hausaufgaben::alignHeaders()
{
    setHeaderAlignment(Qt::AlignLeft);
}

QString TableModel_Hausaufgaben::formatWert(double value)
{
    // The rounding comes before the test for ".0": 2.96 becomes "3.0" and then "3", while 2.5
    // keeps its decimal.
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    // -0.04 rounds to "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

namespace {
// A template, because the two statusOf() overloads pass different types that share nothing but
// value(key).
template <typename Event> QString statusOfEvent(const Event& event)
{
    if (event.value(Typ) == QLatin1String("Email")) {
        // "Gezeigt" goes before "Verschickt": an e-mail marked as shown gives "gez." even if it
        // was never marked as sent.
        if (event.value(Gezeigt) == Ja)
            return QStringLiteral("gez.");
        return event.value(QStringLiteral("Verschickt")) == Ja ? QStringLiteral("offen!")
                                                               : QStringLiteral("unversandt!");
    }
    // Tested before the excuse, so an event that does not count gives "s" even when it is excused.
    // An event with neither entry ends as "u".
    if (event.value(QStringLiteral("Zählbar")) == QLatin1String("nein"))
        return QStringLiteral("s");
    return event.value(QStringLiteral("Entschuldigt")) == Ja ? QStringLiteral("e") : QStringLiteral("u");
}
} // namespace

QString TableModel_Hausaufgaben::statusOf(const QHash<QString, QString>& event)
{
    return statusOfEvent(event);
}

QString TableModel_Hausaufgaben::statusOf(const VorfallRef& event)
{
    return statusOfEvent(event);
}

TableModel_Hausaufgaben::Stats
TableModel_Hausaufgaben::calculateHausaufgabenStats(const QString& personId) const
{
    Stats stats;
    if (personId.isEmpty())
        return stats;
    // A cached reading is preferred, so a row's figures and its event cells rest on the same data.
    // A person outside the cache, who has no row here, is read from the store.
    const VorfallReading events = m_events.contains(personId)
                                      ? m_events.value(personId)
                                      : m_model->vorfallReading(personId, m_appName, m_kurs);
    for (const VorfallRecord& record : *events) {
        const VorfallRef event(record);
        // Only the figures are filtered by the event's own course; the event columns show the
        // reading as it is.
        if (event.value(QStringLiteral("Kurs")) != m_kurs)
            continue;
        // toFloat() gives 0 for text it cannot read, such as "0,5" with a comma. Such an event
        // still raises its counter but adds nothing to the sum.
        const double value = double(event.value(Wert).toFloat());
        const QString typ = event.value(Typ);
        const bool shown = event.value(Gezeigt) == Ja;
        if (typ == QLatin1String("Hausaufgaben")) {
            stats.homework += value;
            ++stats.homeworkEvents;
            stats.shownHomework += shown ? 1 : 0;
        } else if (typ == QLatin1String("Material")) {
            stats.material += value;
            ++stats.materialEvents;
        } else if (typ == QLatin1String("Email")) {
            // The value of an e-mail enters neither sum: a homework mark of 2 and an e-mail of
            // -2.5 leave the homework sum at 2.
            ++stats.mails;
            stats.signedMails += shown ? 1 : 0;
        }
    }
    return stats;
}

QStringList TableModel_Hausaufgaben::buildRowIds()
{
    return m_model->getPersonsOfKurs(m_kurs, true);
}

QList<AppTableModel::ColumnInfo> TableModel_Hausaufgaben::buildColumns()
{
    // Cache and group count start afresh, so that a further run keeps neither pupils nor columns
    // of the one before.
    m_events.clear();
    m_eventGroups = 0;
    for (const QString& id : buildRowIds()) {
        const VorfallReading events = m_model->vorfallReading(id, m_appName, m_kurs);
        m_events.insert(id, events);
        // The pupil with the most events sets the width: readings of 2, 5 and 0 events give 5
        // groups, which is 20 columns after the 12 fixed ones.
        m_eventGroups = qMax(m_eventGroups, int(events->size()));
    }
    // The order has to match the enum Column, because buildRow() picks the content by column
    // number. A new fixed column needs an entry in both places, or the event groups shift against
    // their headings.
    QList<ColumnInfo> columns{
        {QStringLiteral("Nachname"), QStringLiteral("Nachname"), QStringLiteral("Name")},
        {QStringLiteral("Vorname"), QStringLiteral("Vorname"), QStringLiteral("Vorn.")},
        {QStringLiteral("Summe"), QStringLiteral("Summe"), QStringLiteral("Sum")},
        {QStringLiteral("Hausaufgaben"), QStringLiteral("davon HA"), QStringLiteral("HA")},
        {QStringLiteral("Material"), QStringLiteral("davon Mat."), QStringLiteral("MA")},
        {QStringLiteral("Ereignisse"), QStringLiteral("Ereignisse"), QStringLiteral("Ergn")},
        {QStringLiteral("HausaufgabenEreignisse"), QStringLiteral("Davon HA"), QStringLiteral("HA")},
        {QStringLiteral("MaterialEreignisse"), QStringLiteral("Davon Mat."), QStringLiteral("MA")},
        {QStringLiteral("NichtGezeigteHA"), QStringLiteral("Nicht gez. HA"), QStringLiteral("ngHA")},
        {QStringLiteral("EMails"), QStringLiteral("Emails"), QStringLiteral("Mail")},
        {QStringLiteral("EMails unterschr."), QStringLiteral("Davon unterschr."), QStringLiteral("(us)")},
        {QStringLiteral("Notizen"), QStringLiteral("Notizen"), QStringLiteral("Notizen")}};
    for (int j = 1; j <= m_eventGroups; ++j) {
        const QString n = QString::number(j);
        // Only the first string carries the group number ("Datum1", "Datum2"), which keeps the
        // columns apart while their headings repeat.
        columns.append({Datum + n, Datum, QStringLiteral("Dat.")});
        columns.append({Typ + n, Typ, Typ});
        columns.append({Wert + n, Wert, Wert});
        columns.append({QStringLiteral("Status") + n, QStringLiteral("Status"), QStringLiteral("Stat")});
    }
    return columns;
}

QString TableModel_Hausaufgaben::notesText(const QString& id) const
{
    // The note is an HTML file; loading it into a document and asking for the plain text drops the
    // markup.
    QTextDocument document;
    m_model->openTextFile(&document, id + noteSuffix(), false);
    return document.toPlainText();
}

TableRow TableModel_Hausaufgaben::buildRow(const QString& id)
{
    const Stats s = calculateHausaufgabenStats(id);
    const QString nachname = m_model->getNachname(id);
    const QString vorname = m_model->getVorname(id);
    const int columns = columnCount();
    const VorfallReading read = m_events.value(id);
    // A person missing from the cache yields an empty reading, which must not be dereferenced. The
    // count 0 then sends all event columns into the branch for absent events.
    const int eventCount = read ? int(read->size()) : 0;
    const QVariant rowId = id;

    TableRow cells;
    cells.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        // A figure: empty with the sort key 1 when 0, so that ascending puts the largest first and
        // the empty cells last.
        auto figure = [&](double value, const QString& text, const QVariant& negated) {
            return value == 0 ? makeCell(QString(), rowId, c, 1) : makeCell(text, rowId, c, negated);
        };
        auto count = [&](int value) { return figure(value, QString::number(value), -value); };
        // The key is the unrounded sum: 4, 1.5 and 0 get the keys -4, -1.5 and 1. Sums of 2.04 and
        // 2.01 both show "2" but still sort apart.
        auto sum = [&](double value) { return figure(value, formatWert(value), -value); };
        switch (c) {
        case Nachname:
            // The key takes both names, the column's own one first.
            cells.append(makeCell(nachname, rowId, c, MyModel::tableNameKey(nachname, vorname)));
            break;
        case Vorname:
            cells.append(makeCell(vorname, rowId, c, MyModel::tableNameKey(vorname, nachname)));
            break;
        case Summe:
            cells.append(sum(s.homework + s.material));
            break;
        case Hausaufgaben:
            cells.append(sum(s.homework));
            break;
        case Material:
            cells.append(sum(s.material));
            break;
        case Ereignisse:
            cells.append(count(s.homeworkEvents + s.materialEvents));
            break;
        case HausaufgabenEreignisse:
            cells.append(count(s.homeworkEvents));
            break;
        case MaterialEreignisse:
            cells.append(count(s.materialEvents));
            break;
        case NichtGezeigteHA:
            // 5 homework events of which 2 were shown give 3.
            cells.append(count(s.homeworkEvents - s.shownHomework));
            break;
        case EMails:
            cells.append(count(s.mails));
            break;
        case EMailsUnterschrieben:
            cells.append(count(s.signedMails));
            break;
        case Notizen: {
            const QString text = notesText(id);
            cells.append(makeCell(text, rowId, c, text));
            break;
        }
        default: {
            // Column 18 gives (18 - 12) / 4 = 1 and (18 - 12) % 4 = 2, the value of the pupil's
            // second event.
            const int group = (c - FixedColumns) / ColumnsPerEvent;
            const int part = (c - FixedColumns) % ColumnsPerEvent;
            if (group >= eventCount) {
                static const QVariant noEvent = NoEvent;
                static const QVariant noText = QString();
                // The date column gets a date as key even where the event is absent, so its keys
                // all have the same type.
                cells.append(makeCell(noText, rowId, c, part == 0 ? noEvent : noText));
                break;
            }
            const VorfallRef event(read->at(group));
            if (part == 0) {
                const QDate date = MySchedModel::stringToDate(event.value(Datum));
                // The cell shows day and month only, but the key is the full date: a December
                // event sorts before one of the following January.
                cells.append(
                    makeCell(MySchedModel::formatDate(date, QStringLiteral("dd.MM.")), rowId, c, date));
            } else {
                const QString text = part == 1   ? event.value(Typ)
                                     : part == 2 ? event.value(Wert)
                                                 : statusOf(event);
                cells.append(makeCell(text, rowId, c, text));
            }
            break;
        }
        }
    }
    return cells;
}
