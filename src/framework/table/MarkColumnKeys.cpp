/*
 * Gives the events of each pupil keys by date and by occasion and gathers the distinct keys of the
 * course as its columns. marksOf() reads the events into marks, add() files them pupil by pupil,
 * and finish() sorts the course's keys once all pupils are in.
 */
#include "framework/table/MarkColumnKeys.h"

#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

namespace {

// Sorts after every occasion that has a name.
const QString Anonymous = QStringLiteral("zzzzzz");

// The first of base, base-1, base-2 ... not taken. Keys are only ever added, so a base's search
// goes on where its last one ended (tried): a pupil's occasions repeat many times.
QString uniqueKey(const QHash<QString, int>& taken, QHash<QString, int>& tried, const QString& base)
{
    if (!taken.contains(base))
        return base;
    // The counter starts at 0, so three times "Test" gives "Test", "Test-1" and "Test-2". The loop
    // also steps over an occasion that is itself named "Test-1".
    int& i = tried[base];
    QString key;
    do
        key = base + QLatin1Char('-') + QString::number(++i);
    while (taken.contains(key));
    return key;
}

void appendOnce(QStringList& list, QSet<QString>& seen, const QString& entry)
{
    if (!seen.contains(entry)) {
        seen.insert(entry);
        list.append(entry);
    }
}

} // namespace

namespace {
MarkColumnKeys::Mark markOf(const VorfallRef& event)
{
    static const QString wert = QStringLiteral("Wert");
    static const QString datum = QStringLiteral("Datum");
    static const QString anlass = QStringLiteral("Anlass");
    static const QString gezeigt = QStringLiteral("Gezeigt");
    return MarkColumnKeys::Mark{event.value(wert), event.value(datum), event.value(anlass),
                                event.value(gezeigt)};
}
} // namespace

QVector<MarkColumnKeys::Mark> MarkColumnKeys::marksOf(const VorfallReading& events)
{
    QVector<Mark> marks;
    marks.reserve(int(events->size()));
    for (const VorfallRecord& record : *events)
        marks.append(markOf(VorfallRef(record)));
    return marks;
}

MarkColumnKeys::Date MarkColumnKeys::date(const QString& datum)
{
    // A text that gives no valid date is kept as well, so it is parsed only once too.
    auto found = m_dates.constFind(datum);
    if (found == m_dates.constEnd()) {
        const QDate date = MyModel::stringToDate(datum);
        found = m_dates.insert(datum, Date{date, MySchedModel::formatDate(date, QStringLiteral("dd.MM."))});
    }
    return found.value();
}

void MarkColumnKeys::add(const QVector<Mark>& marks, QHash<QString, int>& byDate,
                         QHash<QString, int>& byAnlass)
{
    // The counters belong to the two maps of this call, so they start afresh with each pupil.
    QHash<QString, int> datesTried;
    QHash<QString, int> anlassTried;
    for (int i = 0; i < marks.size(); ++i) {
        const Mark& mark = marks.at(i);
        const QString dateKey = uniqueKey(byDate, datesTried, mark.datum);
        // The maps hold positions, so they fit only this list in this order. Two events on
        // "20240305" take the keys "20240305" and "20240305-1", and the course gets a column for
        // each.
        byDate.insert(dateKey, i);
        appendOnce(m_dateKeys, m_dateSeen, dateKey);

        const QString anlassKey = uniqueKey(byAnlass, anlassTried,
                                            mark.anlass.isEmpty() ? date(mark.datum).shortText : mark.anlass);
        byAnlass.insert(anlassKey, i);
        // Only the course's list carries the prefix: "zzzzzz05.03." there, "05.03." in byAnlass.
        // After finish() both read the same, so a column's key finds the pupil's mark.
        appendOnce(m_anlassKeys, m_anlassSeen, mark.anlass.isEmpty() ? Anonymous + anlassKey : anlassKey);
    }
}

// Call it after the last add(): a later key would stay unsorted and keep its prefix.
void MarkColumnKeys::finish()
{
    qSortLocaleAware(m_dateKeys);
    qSortLocaleAware(m_anlassKeys);
    // The prefixed keys stand together at the end after sorting, so the loop runs backwards and
    // stops at the first key without the prefix.
    for (int i = m_anlassKeys.size() - 1; i >= 0 && m_anlassKeys.at(i).startsWith(Anonymous); --i)
        m_anlassKeys[i].remove(0, Anonymous.size());
}
