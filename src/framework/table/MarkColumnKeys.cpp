#include "framework/table/MarkColumnKeys.h"

#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QDate>

namespace {

// Sorts after every occasion that has a name.
const QString Anonymous = QStringLiteral("zzzzzz");

QString uniqueKey(const QHash<QString, MarkColumnKeys::Event>& taken, const QString& base)
{
    QString key = base;
    for (int i = 1; taken.contains(key); ++i)
        key = base + QLatin1Char('-') + QString::number(i);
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

void MarkColumnKeys::add(const QList<Event>& events, QHash<QString, Event>& byDate, QHash<QString, Event>& byAnlass)
{
    for (const Event& event : events) {
        const QString datum = event.value(QStringLiteral("Datum"));
        const QString dateKey = uniqueKey(byDate, datum);
        byDate.insert(dateKey, event);
        appendOnce(m_dateKeys, m_dateSeen, dateKey);

        const QString anlass = event.value(QStringLiteral("Anlass"));
        const QString anlassKey =
            uniqueKey(byAnlass, anlass.isEmpty() ? MySchedModel::formatDate(MyModel::stringToDate(datum),
                                                                            QStringLiteral("dd.MM."))
                                                 : anlass);
        byAnlass.insert(anlassKey, event);
        appendOnce(m_anlassKeys, m_anlassSeen, anlass.isEmpty() ? Anonymous + anlassKey : anlassKey);
    }
}

void MarkColumnKeys::finish()
{
    qSortLocaleAware(m_dateKeys);
    qSortLocaleAware(m_anlassKeys);
    for (int i = m_anlassKeys.size() - 1; i >= 0 && m_anlassKeys.at(i).startsWith(Anonymous); --i)
        m_anlassKeys[i].remove(0, Anonymous.size());
}
