/*
 * Reads and changes courses in the XML document, where a course lives in two places. The course
 * element under the root holds title, icon, rooms and the ids of its members; a course element
 * inside a person holds that person's status and values such as seats. Lookups go by title through
 * findMetaKurs or findPersonKurs and give a null element when nothing fits, which the getters turn
 * into empty results. Setters mark the model as modified before they search, so even a call that
 * returns false has set that mark.
 */
#include "model/MyModel.h"

#include "model/Clock.h"
#include "model/MainDataTags.h"
#include "model/UserGateway.h"
#include "model/VorfallRef.h"

#include <algorithm>

using namespace MainDataTags;

namespace {
const QString TagRaumId = QStringLiteral("RaumID");
const QString Aktiv = QStringLiteral("aktiv");

// These keys may occur many times in one course, so setting one adds an entry and deleting takes
// one away. Other keys hold a single value that is overwritten.
bool isRepeatableKey(const QString& key)
{
    return key == TagId || key == TagRaumId;
}

QDomElement childWithText(const QDomElement& parent, const QString& key, const QString& text)
{
    for (QDomElement child = parent.firstChildElement(key); !child.isNull();
         child = child.nextSiblingElement(key)) {
        if (VorfallRef::elementHasText(child, text))
            return child;
    }
    return QDomElement();
}

// The comparison is exact, including case. An element without a title matches nothing, not even an
// empty title.
bool hasKurstitel(const QDomElement& element, const QString& kurstitel)
{
    const QDomElement titel = element.firstChildElement(TagKurstitel);
    return !titel.isNull() && titel.text() == kurstitel;
}

// "yyyyMMdd", read field by field; anything else gives no valid date.
QDate standDate(const QString& text)
{
    // All three fields have to be numbers. A value out of range, such as month 13, still gives an
    // invalid QDate, which does not equal today in isAnwesend.
    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = text.mid(0, 4).toInt(&yearOk);
    const int month = text.mid(4, 2).toInt(&monthOk);
    const int day = text.mid(6, 2).toInt(&dayOk);
    if (!yearOk || !monthOk || !dayOk)
        return QDate();
    return QDate(year, month, day);
}
} // namespace

// Without an attribute name the first child of that key is taken. A missing attribute reads as
// empty, so an empty attrValue also matches children that lack it. A null parent gives a null
// element whose text is empty, which is why the getters need no check of their own.
QDomElement MyModel::matchingChild(const QDomElement& parent, const QString& key, const QString& attrName,
                                   const QString& attrValue)
{
    QDomElement child = parent.firstChildElement(key);
    if (attrName.isEmpty())
        return child;
    for (; !child.isNull(); child = child.nextSiblingElement(key)) {
        if (child.attribute(attrName) == attrValue)
            return child;
    }
    return QDomElement();
}

QList<QDomElement> MyModel::getKursElements() const
{
    return childElements(m_document.documentElement(), TagMetaKurs);
}

QDomElement MyModel::findMetaKurs(const QString& kurstitel) const
{
    const QDomElement root = m_document.documentElement();
    // One course is asked for many times in a row (an import enrolling a class), and courses
    // made later stand behind thousands of persons. New courses are appended and every title is
    // written through replaceValue, which forgets the hit: it stays the first of its title.
    if (!m_lastMetaKurs.isNull() && m_lastMetaKurs.parentNode() == root && hasKurstitel(m_lastMetaKurs, kurstitel))
        return m_lastMetaKurs;
    // Only a hit is remembered; an unknown title leaves the previous one in place. Where two
    // courses share a title, the first in the document is found.
    for (QDomElement kurs = root.firstChildElement(TagMetaKurs); !kurs.isNull();
         kurs = kurs.nextSiblingElement(TagMetaKurs)) {
        if (hasKurstitel(kurs, kurstitel)) {
            m_lastMetaKurs = kurs;
            return kurs;
        }
    }
    return QDomElement();
}

QString MyModel::getMetaKursValue(const QString& kurstitel, const QString& key, const QString& attrName,
                                  const QString& attrValue) const
{
    return matchingChild(findMetaKurs(kurstitel), key, attrName, attrValue).text();
}

// Courses without a title element are left out, and a title used twice appears twice.
QStringList MyModel::getKurse() const
{
    QStringList titles;
    const QList<QDomElement> kurse = getKursElements();
    for (const QDomElement& kurs : kurse) {
        const QDomElement titel = kurs.firstChildElement(TagKurstitel);
        if (!titel.isNull())
            titles.append(titel.text());
    }
    // By character codes, not by the locale: the course lists keep the order the teacher knows.
    std::sort(titles.begin(), titles.end());
    return titles;
}

QStringList MyModel::getRaumIdsOfKurs(const QString& kurstitel) const
{
    QStringList rooms;
    const QDomElement kurs = findMetaKurs(kurstitel);
    for (QDomElement raum = kurs.firstChildElement(TagRaumId); !raum.isNull();
         raum = raum.nextSiblingElement(TagRaumId))
        rooms.append(raum.text());
    return rooms;
}

// Does not look for an existing course of this title. A second one would be listed by getKurse but
// stay out of reach of findMetaKurs, so the caller has to make sure the title is free.
bool MyModel::createMetaKurs(const QString& kurstitel)
{
    setModified(true);
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return false;
    // The title comes first because the lookups depend on it. The room entry starts out empty, so
    // getRaumIdsOfKurs gives one empty string for a new course, not an empty list.
    QDomElement kurs = appendNewElement(root, TagMetaKurs);
    return !kurs.isNull() && appendTextElement(kurs, TagKurstitel, kurstitel) &&
           appendTextElement(kurs, QStringLiteral("Icon"), QString()) &&
           appendTextElement(kurs, TagRaumId, QString());
}

// The create flag matters for single values only; members and rooms are added regardless of it.
bool MyModel::setMetaKursValue(const QString& kurstitel, const QString& key, const QString& value,
                               bool create)
{
    setModified(true);
    QDomElement kurs = findMetaKurs(kurstitel);
    if (kurs.isNull())
        return false;
    if (isRepeatableKey(key)) {
        // Adding a member or room that is already there counts as success and leaves no duplicate,
        // so callers may repeat the call.
        if (!childWithText(kurs, key, value).isNull())
            return true;
        return appendTextElement(kurs, key, value);
    }
    return setChildValue(kurs, key, value, QString(), QString(), create);
}

bool MyModel::deleteMetaKursValue(const QString& kurstitel, const QString& key, const QString& value)
{
    setModified(true);
    const QDomElement kurs = findMetaKurs(kurstitel);
    if (kurs.isNull())
        return false;
    // The title, the icon and the settings are part of every course; only members and rooms go.
    if (!isRepeatableKey(key)) {
        UserGateway::message(
            this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler"),
            QStringLiteral(
                "Das Programm will gerade ein Meta-Kurselement löschen, das nicht gelöscht werden sollte."));
        return false;
    }
    // Only the first entry with this text goes. A missing entry gives false, unlike in
    // setMetaKursValue, where an existing one gives true.
    const QDomElement child = childWithText(kurs, key, value);
    if (child.isNull())
        return false;
    deleteElement(child);
    return true;
}

// An unknown person gives a null element, the loop then finds no child, and the result is null as
// well.
QDomElement MyModel::findPersonKurs(const QString& personId, const QString& kurstitel) const
{
    const QDomElement person = findPerson(personId);
    for (QDomElement kurs = person.firstChildElement(TagKurs); !kurs.isNull();
         kurs = kurs.nextSiblingElement(TagKurs)) {
        if (hasKurstitel(kurs, kurstitel))
            return kurs;
    }
    return QDomElement();
}

QString MyModel::getPersonKursValue(const QString& personId, const QString& kurstitel, const QString& key,
                                    const QString& attrName, const QString& attrValue) const
{
    return matchingChild(findPersonKurs(personId, kurstitel), key, attrName, attrValue).text();
}

bool MyModel::isPersonKursAktiv(const QString& personId, const QString& kurstitel) const
{
    return getPersonKursValue(personId, kurstitel, TagStatus) == Aktiv;
}

// Writes only the person's side, with the status set to active. Membership as getPersonsOfKurs and
// getKurseOfPerson see it is the id in the course element, which has to be added through
// setMetaKursValue. An existing entry for the same course is not looked for here.
bool MyModel::addKursToPerson(const QString& personId, const QString& kurstitel)
{
    setModified(true);
    QDomElement person = findPerson(personId);
    if (person.isNull())
        return false;
    QDomElement kurs = appendNewElement(person, TagKurs);
    return !kurs.isNull() && appendTextElement(kurs, TagKurstitel, kurstitel) &&
           appendTextElement(kurs, TagStatus, Aktiv);
}

// A person who has no entry for the course yet gets one first, so a value can be written without
// calling addKursToPerson. The attribute tells apart values of the same key, for example PosX in
// two rooms.
bool MyModel::setPersonKursValue(const QString& personId, const QString& kurstitel, const QString& key,
                                 const QString& value, const QString& attrName, const QString& attrValue)
{
    setModified(true);
    QDomElement kurs = findPersonKurs(personId, kurstitel);
    if (kurs.isNull()) {
        addKursToPerson(personId, kurstitel);
        // Searched again because addKursToPerson returns only success or failure. The element is
        // still null when the person does not exist.
        kurs = findPersonKurs(personId, kurstitel);
        if (kurs.isNull())
            return false;
    }
    // A seat written for a room gives the course a plan in that room; the y coordinate follows the x.
    if (attrName == QLatin1String("Raum") && key == QLatin1String("PosX") &&
        !getRaumIdsOfKurs(kurstitel).contains(attrValue))
        setMetaKursValue(kurstitel, TagRaumId, attrValue, false);
    return setChildValue(kurs, key, value, attrName, attrValue, true);
}

// Goes by the member ids in the course elements and not by the person's own entries, so a course
// that only the person's side knows is missing here.
QStringList MyModel::getKurseOfPerson(const QString& personId) const
{
    QStringList titles;
    const QList<QDomElement> kurse = getKursElements();
    for (const QDomElement& kurs : kurse) {
        const QDomElement titel = kurs.firstChildElement(TagKurstitel);
        if (!titel.isNull() && !childWithText(kurs, TagId, personId).isNull())
            titles.append(titel.text());
    }
    std::sort(titles.begin(), titles.end());
    return titles;
}

// Unsorted ids come in document order, the order in which members were appended.
QStringList MyModel::getPersonsOfKurs(const QString& kurstitel, bool sorted) const
{
    QStringList ids;
    const QDomElement kurs = findMetaKurs(kurstitel);
    for (QDomElement id = kurs.firstChildElement(TagId); !id.isNull(); id = id.nextSiblingElement(TagId))
        ids.append(id.text());
    return sorted ? sortPersonIds(ids) : ids;
}

QList<PersonEintrag> MyModel::getPersonEntriesOfKurs(const QString& kurstitel, bool nachnameZuerst) const
{
    // The ids are fetched unsorted because the entries are sorted right after; sorting them twice
    // would be wasted work.
    QList<PersonEintrag> entries = getPersonEntries(getPersonsOfKurs(kurstitel, false), nachnameZuerst);
    PersonEintrag::sort(entries);
    return entries;
}

// Where two members have the same name, the first in document order wins. No match gives the text
// "-1", not an empty string, so callers have to compare with that.
QString MyModel::getPersonIdByNameInKurs(const QString& kurstitel, const QString& name) const
{
    const QStringList members = getPersonsOfKurs(kurstitel, false);
    for (const QString& id : members) {
        if (getName(id) == name)
            return id;
    }
    return QStringLiteral("-1");
}

// A person counts as present unless a record of today says otherwise. Each Stand holds a date and
// names a course, and the Zustand entries with the same course hold the state. An "abwesend" whose
// Stand is from yesterday is therefore ignored, while one from today gives false.
bool MyModel::isAnwesend(const QString& personId) const
{
    const QDomElement app = findPersonApp(personId, QStringLiteral("Anwesenheit"), QStringLiteral("global"));
    if (app.isNull())
        return true;
    const QDate today = Clock::today();
    for (QDomElement stand = app.firstChildElement(QStringLiteral("Stand")); !stand.isNull();
         stand = stand.nextSiblingElement(QStringLiteral("Stand"))) {
        // A state from an earlier day stays in the document but no longer counts.
        if (standDate(stand.text()) != today)
            continue;
        const QString kurs = stand.attribute(TagKurs);
        for (QDomElement zustand = app.firstChildElement(QStringLiteral("Zustand")); !zustand.isNull();
             zustand = zustand.nextSiblingElement(QStringLiteral("Zustand"))) {
            // States of other courses are skipped, since their own Stand may carry an older date.
            // One absence in any course with a Stand of today is enough for false.
            if (zustand.attribute(TagKurs) != kurs)
                continue;
            const QString text = zustand.text();
            if (text == QLatin1String("abwesend") || text == QLatin1String("schulisch abwesend"))
                return false;
        }
    }
    return true;
}
