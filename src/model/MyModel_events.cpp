/*
 * Creates, lists and deletes the events held in persons' App elements. Lists come either as copied
 * field hashes or as readings, vectors of records cached per person, App and course in
 * m_eventReadings and handed out as shared pointers. A cached reading is used only while its
 * revision, App element and last child agree with the document. Creating or deleting a single
 * event notes m_revision first and calls keepEventReadings last, which patches the readings that
 * were current instead of having them read again. Bulk deletions gather ids by course and then
 * delete by id, leaving the readings to go stale.
 */
#include "model/MyModel.h"

#include "model/MainDataTags.h"
#include "model/ModelLogging.h"
#include "model/XmlText.h"
#include "model/UserGateway.h"

#include <QSet>

#include <algorithm>

using namespace MainDataTags;

namespace {
const QString CounterVorfall = QStringLiteral("VorfallMaxID");

// An event without a course field is included only in this case; a named course leaves it out.
bool matchesAllCourses(const QString& kurs)
{
    return kurs.isEmpty() || kurs == ScopeAll;
}

qint64 number(const QDomElement& element)
{
    return VorfallRef::textOf(element).toLongLong();
}

// The events of a person's App element that filterVorfaelle keeps, each as VorfallRef::fieldsOf makes it.
// Each event's fields are walked once, for its course (the text of its first "Kurs" field) and for
// its copy: a table reads every event of its course.
QList<QHash<QString, QString>> eventList(const QDomElement& personApp, const QString& kurs)
{
    QList<QHash<QString, QString>> list;
    const bool all = matchesAllCourses(kurs);
    for (QDomElement vorfall = personApp.firstChildElement(TagVorfall); !vorfall.isNull();
         vorfall = vorfall.nextSiblingElement(TagVorfall)) {
        QHash<QString, QString> fields;
        // Of another course once its first course field says so, and when it has none.
        bool courseRead = all;
        bool matches = all;
        for (QDomElement child = vorfall.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString name = child.tagName();
            const QString text = VorfallRef::textOf(child);
            // Only the first course field decides, though a repeated field name keeps its last
            // text in the copy: an event with Kurs=A and then Kurs=B is listed for A, with B in
            // the hash. A mismatch stops the walk, and the half-filled copy is thrown away.
            if (!courseRead && name == TagKurs) {
                courseRead = true;
                matches = text == kurs;
                if (!matches)
                    break;
            }
            fields.insert(name, text);
        }
        if (matches)
            list.append(fields);
    }
    return list;
}
} // namespace

// The result holds handles into the document, gathered beforehand, so a caller may delete the
// events while walking the list.
QList<QDomElement> MyModel::filterVorfaelle(const QDomElement& personApp, const QString& kurs) const
{
    QList<QDomElement> result;
    const bool all = matchesAllCourses(kurs);
    for (QDomElement vorfall = personApp.firstChildElement(TagVorfall); !vorfall.isNull();
         vorfall = vorfall.nextSiblingElement(TagVorfall)) {
        if (all || vorfall.firstChildElement(TagKurs).text() == kurs)
            result.append(vorfall);
    }
    return result;
}

// bereich is used twice: it picks the App element, and as the course it filters the events,
// because a global App element can hold events of several courses.
QList<QDomElement> MyModel::findVorfaelle(const QString& personId, const QString& appName,
                                          const QString& bereich) const
{
    return filterVorfaelle(findPersonApp(personId, appName, bereich), bereich);
}

// With the counter text unreadable and 57 the highest event id, nextCounterValue first stores and
// returns 1; as 57 is not below 1, 58 is stored and returned instead. A readable counter is used
// without a search.
QString MyModel::nextVorfallId()
{
    // Without a readable counter the ids would start again at 1 beside the events that hold them
    // already, and an edit meant for a new event would reach an old one: go on after the highest id
    // in use.
    bool readable = false;
    getMetaDBValue(CounterVorfall).toLongLong(&readable);
    qint64 highest = 0;
    if (!readable) {
        const QDomElement root = m_document.documentElement();
        for (QDomElement person = root.firstChildElement(TagPerson); !person.isNull();
             person = person.nextSiblingElement(TagPerson)) {
            for (QDomElement app = person.firstChildElement(TagAnwendung); !app.isNull();
                 app = app.nextSiblingElement(TagAnwendung)) {
                for (QDomElement vorfall = app.firstChildElement(TagVorfall); !vorfall.isNull();
                     vorfall = vorfall.nextSiblingElement(TagVorfall))
                    highest = qMax(highest, number(vorfall.firstChildElement(TagId)));
            }
        }
    }
    QString next = nextCounterValue(CounterVorfall);
    // An empty next means the counter could not be stored and is passed on as the failure. Without
    // events highest stays 0 and the 1 just drawn stands.
    if (!next.isEmpty() && highest >= next.toLongLong()) {
        qCWarning(lcModel) << "event counter missing or unreadable; continuing after the highest event id"
                           << highest;
        next = QString::number(highest + 1);
        if (!setMetaDBValue(CounterVorfall, next))
            return QString();
    }
    return next;
}

QString MyModel::createVorfall(const QString& personId, const QString& appName, const QString& bereich,
                               const QHash<QString, QString>& values)
{
    const quint64 before = m_revision;
    setModified(true);
    if (values.isEmpty())
        return QString();
    QDomElement app = findPersonApp(personId, appName, bereich);
    if (app.isNull())
        return QString();
    QDomElement vorfall = m_document.createElement(TagVorfall);
    // Attached before an id is drawn, so a failed append uses up no number.
    if (app.appendChild(vorfall).isNull())
        return QString();
    const QString id = nextVorfallId();
    if (id.isEmpty()) {
        // The event is in the document already and must not stay there without an id.
        deleteElement(vorfall);
        return QString();
    }
    // The id first; then the date, time and course, then the App's own fields by name, so that the
    // file does not change with the hash's order. The id is the counter's alone.
    const auto append = [&](const QString& key, const QString& text) {
        if (!XmlText::isName(key)) {
            qCWarning(lcModel) << "event field not written, no XML name:" << key;
            return;
        }
        appendTextElement(vorfall, key, text);
    };
    append(TagId, id);
    m_lastVorfall = vorfall;
    static const QStringList first{TagDatum, TagUhrzeit, TagKurs};
    for (const QString& key : first) {
        if (values.contains(key))
            append(key, values.value(key));
    }
    // The fields are all written before keepEventReadings is called, which reads the event as it
    // then stands, including its course.
    QStringList rest = values.keys();
    std::sort(rest.begin(), rest.end());
    for (const QString& key : qAsConst(rest)) {
        if (key != TagId && !first.contains(key))
            append(key, values.value(key));
    }
    // Besides the event, only the counter of the ids changed.
    keepEventReadings(before, app, EventWrite::Created, vorfall);
    return id;
}

QHash<QString, QString> MyModel::getLastVorfall(const QString& personId, const QString& appName,
                                                const QString& bereich, const QString& key,
                                                const QString& value) const
{
    // A query: it never marks the data changed, or every tap and every redraw would report unsaved
    // changes. Fields are read as their first child of the name.
    qint64 bestDate = 0;
    qint64 bestTime = 0;
    // Dates are compared as numbers, so digits in the order year, month, day sort by time. On a
    // tie the event met first is kept: two with date 20240110 and time 930 leave the first. One
    // whose date and time both read as 0 is never chosen.
    const auto better = [&](const VorfallRef& event) {
        const qint64 date = event.firstValue(TagDatum).toLongLong();
        const qint64 time = event.firstValue(TagUhrzeit).toLongLong();
        if (date < bestDate || (date == bestDate && time <= bestTime))
            return false;
        // Tested before the best values move, so a newer event without the wanted value does not
        // hide an older one that has it.
        if (!key.isEmpty() && !event.firstHasValue(key, value, false))
            return false;
        bestDate = date;
        bestTime = time;
        return true;
    };
    QDomElement best;
    if (bereich != ScopeAll) {
        // The reading of the course holds the events whose course is bereich (all without one).
        const VorfallReading events = eventReading(personId, appName, bereich);
        for (const VorfallRecord& record : *events) {
            if (better(VorfallRef(record)))
                best = record.element;
        }
    } else {
        // A reading for ScopeAll would hold events of every course, but this query keeps those
        // whose course field is ScopeAll itself, so the events are read directly.
        const QDomElement app = findPersonApp(personId, appName, bereich);
        for (QDomElement vorfall = app.firstChildElement(TagVorfall); !vorfall.isNull();
             vorfall = vorfall.nextSiblingElement(TagVorfall)) {
            const VorfallRecord record = VorfallRecord::read(vorfall);
            const VorfallRef event(record);
            if (event.firstHasValue(TagKurs, bereich, false) && better(event))
                best = vorfall;
        }
    }
    // An event without id cannot be changed by id: the caller makes a new one instead.
    if (best.isNull() || best.firstChildElement(TagId).text().isEmpty())
        return QHash<QString, QString>();
    return VorfallRef::fieldsOf(best);
}

QList<QHash<QString, QString>> MyModel::getVorfallList(const QString& personId, const QString& appName,
                                                       const QString& bereich) const
{
    if (bereich.isEmpty())
        return getVorfallListOfAllKurse(personId, appName);
    return eventList(findPersonApp(personId, appName, bereich), bereich);
}

QList<QHash<QString, QString>> MyModel::getVorfallListOfAllKurse(const QString& personId,
                                                                 const QString& appName) const
{
    QList<QHash<QString, QString>> list;
    // A course title listed twice must not list its events twice.
    QStringList titles = getKurseOfPerson(personId);
    titles.removeDuplicates();
    for (const QString& title : titles) {
        // Passing an empty title to getVorfallList would lead straight back into this method.
        if (!title.isEmpty())
            list += getVorfallList(personId, appName, title);
    }
    return list;
}

// take gets one reading for a named course, or one per distinct course title of the person; a
// reading may be empty but is not null.
void MyModel::forEachReading(const QString& personId, const QString& appName, const QString& bereich,
                             const std::function<void(const VorfallReading&)>& take) const
{
    // The walk of getVorfallList and getVorfallListOfAllKurse, reading where they copy.
    if (!bereich.isEmpty()) {
        take(eventReading(personId, appName, bereich));
        return;
    }
    QStringList titles = getKurseOfPerson(personId);
    titles.removeDuplicates();
    for (const QString& title : qAsConst(titles)) {
        if (!title.isEmpty())
            take(eventReading(personId, appName, title));
    }
}

void MyModel::forEachVorfall(const QString& personId, const QString& appName, const QString& bereich,
                             const std::function<void(const VorfallRef&)>& visit) const
{
    // Each reading held for its visit: one dropped meanwhile stays whole until the visit ends.
    forEachReading(personId, appName, bereich, [&](const VorfallReading& events) {
        // If visit creates or deletes an event of this App element, keepEventReadings finds the
        // reading held here as well and drops it from the cache rather than alter the vector being
        // walked.
        for (const VorfallRecord& record : *events)
            visit(VorfallRef(record));
    });
}

VorfallReading MyModel::vorfallReading(const QString& personId, const QString& appName,
                                       const QString& bereich) const
{
    if (!bereich.isEmpty())
        return eventReading(personId, appName, bereich);
    // The joined reading is a copy made on each call and is not cached; a single course instead
    // returns the cached reading itself.
    auto all = std::make_shared<std::vector<VorfallRecord>>();
    forEachReading(personId, appName, bereich, [&all](const VorfallReading& events) {
        all->insert(all->end(), events->begin(), events->end());
    });
    return all;
}

namespace {
// Readings kept at most; beyond, those of an older count go, then all.
const int MaxEventReadings = 512;

// The separator keeps the parts apart: without it person "1" with App "2X" and person "12" with
// App "X" would share the key "12X".
QString readingKey(const QString& personId, const QString& appName, const QString& kurs)
{
    return personId + QChar(0x1f) + appName + QChar(0x1f) + kurs;
}

bool inReading(const VorfallRecord& record, bool allCourses, const QString& kurs)
{
    return allCourses || VorfallRef(record).firstHasValue(TagKurs, kurs);
}
} // namespace

// Returns the cached reading while readingHolds confirms it, otherwise reads the App element's
// events and stores the result under the same key. A missing App element gives an empty reading,
// which is cached like the others.
VorfallReading MyModel::eventReading(const QString& personId, const QString& appName,
                                     const QString& kurs) const
{
    const QDomElement app = findPersonApp(personId, appName, kurs);
    const QString key = readingKey(personId, appName, kurs);
    auto found = m_eventReadings.find(key);
    if (found != m_eventReadings.end() && readingHolds(*found, app))
        return found->events;

    // Only a new key makes the cache grow; a stale entry is overwritten in place. With 512
    // entries, 500 of them at an older count, 12 stay; if all 512 are current, the whole cache is
    // emptied.
    if (found == m_eventReadings.end() && m_eventReadings.size() >= MaxEventReadings) {
        for (auto it = m_eventReadings.begin(); it != m_eventReadings.end();)
            it = it->revision == m_revision ? std::next(it) : m_eventReadings.erase(it);
        if (m_eventReadings.size() >= MaxEventReadings)
            m_eventReadings.clear();
    }
    EventReading reading;
    reading.revision = m_revision;
    reading.personApp = app;
    // Kept because an append made straight on the App element need not raise m_revision; the
    // changed last child gives it away.
    reading.lastChild = app.lastChild();
    reading.allCourses = matchesAllCourses(kurs);
    reading.kurs = kurs;
    reading.events = std::make_shared<std::vector<VorfallRecord>>();
    for (QDomElement vorfall = app.firstChildElement(TagVorfall); !vorfall.isNull();
         vorfall = vorfall.nextSiblingElement(TagVorfall)) {
        VorfallRecord record = VorfallRecord::read(vorfall);
        if (inReading(record, reading.allCourses, kurs))
            reading.events->push_back(std::move(record));
    }
    // Copied before the move, which leaves reading without its pointer.
    const VorfallReading events = reading.events;
    m_eventReadings.insert(key, std::move(reading));
    return events;
}

bool MyModel::readingHolds(const EventReading& reading, const QDomElement& personApp) const
{
    return reading.revision == m_revision && reading.personApp == personApp &&
           reading.lastChild == personApp.lastChild();
}

QDomElement MyModel::vorfallInReading(const QString& personId, const QString& appName, const QString& bereich,
                                      const QDomElement& personApp, const QString& vorfallId) const
{
    // Only a reading made already: none is made here, inside the writers that look events up.
    const auto found = m_eventReadings.constFind(readingKey(personId, appName, bereich));
    if (found == m_eventReadings.constEnd() || !readingHolds(*found, personApp))
        return QDomElement();
    for (const VorfallRecord& record : *found->events) {
        if (VorfallRef(record).firstHasValue(TagId, vorfallId, false))
            return record.element;
    }
    return QDomElement();
}

// Call this after the write, with the count noted before it. If a write takes the count from 40 to
// 41, a reading at 40 matched the document just before and is patched and set to 41. One at 38 had
// already missed a change, so it stays behind and is read again when next asked for.
void MyModel::keepEventReadings(quint64 before, const QDomElement& personApp, EventWrite write,
                                const QDomElement& vorfall)
{
    for (auto it = m_eventReadings.begin(); it != m_eventReadings.end();) {
        EventReading& reading = *it;
        if (reading.revision != before) {
            ++it;
            continue;
        }
        // Events of another App element, and events beside a changed own value, are as they were,
        // so only the count moves up. The last child is noted anew because the value may have been
        // appended at the end.
        if (reading.personApp != personApp || write == EventWrite::OwnValues) {
            reading.revision = m_revision;
            if (reading.personApp == personApp)
                reading.lastChild = personApp.lastChild();
            ++it;
            continue;
        }
        // A visit in progress keeps its reading as it began; this one is read again.
        std::vector<VorfallRecord>& events = *reading.events;
        // The cache must be the only holder: whoever else holds the pointer would see the records
        // change under it.
        bool kept = reading.events.use_count() == 1;
        // Comparing handles still works for a deleted event, which has left the tree but not the
        // records.
        const auto at = std::find_if(events.begin(), events.end(),
                                     [&vorfall](const VorfallRecord& record) { return record.element == vorfall; });
        if (kept) {
            switch (write) {
            case EventWrite::Created:
                // Appended: the last of its App element, so also of the reading.
                if (at == events.end() && personApp.lastChildElement(TagVorfall) == vorfall) {
                    VorfallRecord record = VorfallRecord::read(vorfall);
                    if (inReading(record, reading.allCourses, reading.kurs))
                        events.push_back(std::move(record));
                } else {
                    kept = false;
                }
                break;
            case EventWrite::Changed:
                // The record is read afresh, since it was made before the change.
                if (at != events.end()) {
                    *at = VorfallRecord::read(vorfall);
                    // Moved to another course: it leaves this reading.
                    if (!inReading(*at, reading.allCourses, reading.kurs))
                        events.erase(at);
                } else {
                    // Whether it came into this course, and where, the document tells.
                    kept = !inReading(VorfallRecord::read(vorfall), reading.allCourses, reading.kurs);
                }
                break;
            case EventWrite::Deleted:
                if (at != events.end())
                    events.erase(at);
                break;
            case EventWrite::OwnValues:
                break;
            }
        }
        if (!kept) {
            it = m_eventReadings.erase(it);
            continue;
        }
        reading.revision = m_revision;
        reading.lastChild = personApp.lastChild();
        ++it;
    }
}

void MyModel::dropEventReadings() const
{
    m_eventReadings.clear();
}

QList<QHash<QString, QString>> MyModel::getVorfallListOfApp(const QString& appName, const QString& bereich,
                                                            const QString& key, const QString& value) const
{
    QList<QHash<QString, QString>> list;
    const QList<QDomElement> personApps = findPersonApps(appName, bereich);
    for (const QDomElement& personApp : personApps) {
        const QList<QDomElement> vorfaelle = filterVorfaelle(personApp, bereich);
        for (const QDomElement& vorfall : vorfaelle) {
            if (!key.isEmpty()) {
                const QDomElement field = vorfall.firstChildElement(key);
                // A missing field is no match, even when value is empty.
                if (field.isNull() || field.text() != value)
                    continue;
            }
            list.append(VorfallRef::fieldsOf(vorfall));
        }
    }
    return list;
}

// One pass over the persons serves the whole request, instead of a lookup for each person and App.
// A person found without a matching App element is entered with an empty hash, while an id not in
// the document has no entry.
QHash<QString, QHash<QString, QList<QHash<QString, QString>>>>
MyModel::getVorfallListsOfPersons(const QStringList& personIds, const QStringList& appNames,
                                  const QString& kurs) const
{
    QHash<QString, QHash<QString, QList<QHash<QString, QString>>>> result;
    const QSet<QString> persons(personIds.begin(), personIds.end());
    const QSet<QString> apps(appNames.begin(), appNames.end());
    const bool allScopes = kurs == ScopeAll;
    const QDomElement root = m_document.documentElement();
    for (QDomElement person = root.firstChildElement(TagPerson); !person.isNull();
         person = person.nextSiblingElement(TagPerson)) {
        const QDomElement id = person.firstChildElement(TagId);
        if (id.isNull() || !persons.contains(id.text()))
            continue;
        QHash<QString, QList<QHash<QString, QString>>> byApp;
        for (QDomElement app = person.firstChildElement(TagAnwendung); !app.isNull();
             app = app.nextSiblingElement(TagAnwendung)) {
            const QDomElement name = app.firstChildElement(TagAnwendungsname);
            if (name.isNull() || !apps.contains(name.text()))
                continue;
            const QString scope = name.attribute(AttrBereich);
            if (scope != ScopeGlobal && scope != kurs && !allScopes)
                continue;
            byApp.insert(name.text(), eventList(app, kurs));
        }
        result.insert(id.text(), byApp);
    }
    return result;
}

bool MyModel::deleteVorfall(const QString& personId, const QString& appName, const QString& bereich,
                            const QString& vorfallId)
{
    const quint64 before = m_revision;
    setModified(true);
    const QDomElement vorfall = findVorfall(personId, appName, bereich, vorfallId);
    if (vorfall.isNull())
        return false;
    // Taken before the deletion, after which the event no longer leads to its App element.
    const QDomElement app = vorfall.parentNode().toElement();
    deleteElement(vorfall);
    keepEventReadings(before, app, EventWrite::Deleted, vorfall);
    return true;
}

// No count is noted here for keepEventReadings: each deletion raises m_revision, and the readings
// are read again at their next use.
void MyModel::deleteVorfaelle(const QString& appName, const QString& bereich, const QStringList& vorfallIds)
{
    const QSet<QString> ids(vorfallIds.begin(), vorfallIds.end());
    const QList<QDomElement> personApps = findPersonApps(appName, bereich);
    for (QDomElement personApp : personApps) {
        // With ScopeAll as bereich, as both callers below pass it, events of every course are
        // considered and the ids alone decide.
        const QList<QDomElement> vorfaelle = filterVorfaelle(personApp, bereich);
        for (const QDomElement& vorfall : vorfaelle) {
            const QDomElement id = vorfall.firstChildElement(TagId);
            if (id.isNull() || !ids.contains(id.text()))
                continue;
            // The App recomputes the person's display values from the events that remain. The flag
            // goes onto the element that held the event (a person found by id with a named App
            // element, as every element listed here is) and marks the data changed.
            flagForUpdate(personApp);
            deleteElement(vorfall);
        }
    }
}

void MyModel::deleteAllVorfaelle(const QString& appName, const QString& bereich)
{
    QStringList ids;
    const QList<QHash<QString, QString>> list = getVorfallListOfApp(appName, bereich);
    for (const QHash<QString, QString>& entry : list)
        ids.append(entry.value(TagId));
    // The ids were chosen by course already, so the deletion searches all scopes by id.
    deleteVorfaelle(appName, ScopeAll, ids);
}

// Both ends belong to the period, so equal dates delete the events of that one day.
void MyModel::deleteVorfaelleInZeitraum(const QString& appName, const QString& bereich, const QDate& von,
                                        const QDate& bis)
{
    if (bis < von) {
        UserGateway::message(
            this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Falsche Daten"),
            QStringLiteral("Das 'bis'-Datum liegt vor dem 'von'-Datum.\n\nNichts wurde gelöscht."));
        return;
    }
    QStringList ids;
    const QList<QHash<QString, QString>> list = getVorfallListOfApp(appName, bereich);
    for (const QHash<QString, QString>& entry : list) {
        const QDate date = stringToDate(entry.value(TagDatum));
        // An event whose date text gives no valid date is kept.
        if (date.isValid() && date >= von && date <= bis)
            ids.append(entry.value(TagId));
    }
    deleteVorfaelle(appName, ScopeAll, ids);
}

// "20240315" becomes 15 March 2024, and characters after the eighth are ignored. Missing or
// non-digit parts count as 0, so "202403" gives day 0 and an invalid date, which callers must test
// for.
QDate MyModel::stringToDate(const QString& text)
{
    return QDate(text.midRef(0, 4).toInt(), text.midRef(4, 2).toInt(), text.midRef(6, 2).toInt());
}
