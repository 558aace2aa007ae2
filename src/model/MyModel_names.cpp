/*
 * Reads persons from the main data as PersonEintrag records, puts them in order and hands them out
 * as entries, ids, display names or a map from name to id. Most listings share one path: entryOf
 * fills a record from the person's element, PersonEintrag::sort orders the records and listedName
 * makes the text. The table order starts from that same sorting and adds two locale-aware passes
 * over lower-cased keys. The similarity functions at the end stand apart and compare two strings
 * by the short pieces they share.
 */
#include "model/MyModel.h"

#include "model/MainDataTags.h"
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <vector>

using namespace MainDataTags;

namespace {
QSet<QString> toSet(const QStringList& list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}
} // namespace

// A null person element is allowed: its child texts read as empty, so the entry keeps the given id
// with blank names.
PersonEintrag MyModel::entryOf(const QDomElement& person, const QString& id, bool nachnameZuerst,
                               bool withTitle)
{
    const QString nachname = person.firstChildElement(QStringLiteral("Nachname")).text();
    PersonEintrag entry;
    entry.nachname =
        withTitle ? nachnameMitTitel(person.firstChildElement(QStringLiteral("Namenstitel")).text(), nachname)
                  : nachname;
    entry.vorname = person.firstChildElement(QStringLiteral("Vorname")).text();
    entry.id = id;
    entry.nachnameZuerst = nachnameZuerst ? 1 : 0;
    return entry;
}

// Keeps the order and the duplicates of personIds and does not sort, so the result matches the
// argument index by index.
QList<PersonEintrag> MyModel::getPersonEntries(const QStringList& personIds, bool nachnameZuerst) const
{
    QList<PersonEintrag> entries;
    entries.reserve(personIds.size());
    for (const QString& id : personIds)
        entries.append(entryOf(findPerson(id), id, nachnameZuerst, true));
    return entries;
}

// Walks the persons, not the course's member list, so the entries come unsorted in document order
// and a repeated membership adds no second entry. An empty kurstitel selects everyone.
QList<PersonEintrag> MyModel::listedEntries(const QString& kurstitel, bool nachnameZuerst) const
{
    const bool allPersons = kurstitel.isEmpty();
    const QSet<QString> members = allPersons ? QSet<QString>() : toSet(getPersonsOfKurs(kurstitel, false));
    QList<PersonEintrag> entries;
    const QList<QDomElement> persons = getPersonElements();
    for (const QDomElement& person : persons) {
        const QDomElement idElement = person.firstChildElement(TagId);
        // A person without an id element could not be looked up again from the listing.
        if (idElement.isNull())
            continue;
        const QString id = idElement.text();
        if (allPersons || members.contains(id))
            entries.append(entryOf(person, id, nachnameZuerst, true));
    }
    return entries;
}

QList<PersonEintrag> MyModel::getAllPersonEntries(bool nachnameZuerst) const
{
    QList<PersonEintrag> entries = listedEntries(QString(), nachnameZuerst);
    PersonEintrag::sort(entries);
    return entries;
}

// Filters the document's persons by the wanted ids instead of looking up each id. Ids without a
// person therefore drop out and repeated ids collapse, so the result can be shorter than the
// argument. Titles are left out of the entries so that they cannot influence the order.
QStringList MyModel::sortPersonIds(const QStringList& personIds) const
{
    const QSet<QString> wanted = toSet(personIds);
    QList<PersonEintrag> entries;
    const QList<QDomElement> persons = getPersonElements();
    for (const QDomElement& person : persons) {
        const QDomElement idElement = person.firstChildElement(TagId);
        if (!idElement.isNull() && wanted.contains(idElement.text()))
            entries.append(entryOf(person, idElement.text(), true, false));
    }
    PersonEintrag::sort(entries);
    QStringList ids;
    ids.reserve(entries.size());
    for (const PersonEintrag& entry : qAsConst(entries))
        ids.append(entry.id);
    return ids;
}

// The second name breaks ties within the first: "Berg" with "Anna" gives "berg anna", which sorts
// before "berg bernd". Umlauts stay as they are, since the caller compares with locale rules.
QString MyModel::tableNameKey(const QString& name, const QString& otherName)
{
    return getSortKey(name + QLatin1Char(' ') + otherName, false);
}

QStringList MyModel::getPersonIdsInTableOrder(const QString& kurstitel) const
{
    QStringList ids =
        sortPersonIds(kurstitel.isEmpty() ? getAllPersonIds() : getPersonsOfKurs(kurstitel, false));
    struct Keyed
    {
        QString vorname;
        QString nachname;
        QString id;
    };
    // Both keys are built once per person here, because the comparisons below run many times and
    // each name needs a lookup by id.
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(ids.size()));
    for (const QString& id : qAsConst(ids)) {
        const QString nachname = getNachname(id);
        const QString vorname = getVorname(id);
        keyed.push_back({tableNameKey(vorname, nachname), tableNameKey(nachname, vorname), id});
    }
    // The tables sort by the first-name column and then, stably, by the surname column, each with
    // the comparison of a locale-aware sort proxy.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return QString::localeAwareCompare(a.vorname, b.vorname) < 0;
    });
    // This pass has to come last, since the last one decides the order. Entries it finds equal
    // keep their first-name order, and those equal in both passes keep the order of sortPersonIds.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return QString::localeAwareCompare(a.nachname, b.nachname) < 0;
    });
    ids.clear();
    for (const Keyed& entry : keyed)
        ids.append(entry.id);
    return ids;
}

// The separator counts only when the surname comes first; otherwise displayName alone decides the
// form.
QString MyModel::listedName(const PersonEintrag& entry, bool nachnameFirst, const QString& separator)
{
    return nachnameFirst ? entry.nachname + separator + entry.vorname
                         : displayName(entry.vorname, entry.nachname);
}

QStringList MyModel::getPersonNamesOfKurs(const QString& kurstitel, bool vornameFirst,
                                          bool nachnameZuerst) const
{
    // Every course of that title counts, not only the first.
    QList<PersonEintrag> entries;
    const QList<QDomElement> kurse = getKursElements();
    for (const QDomElement& kurs : kurse) {
        const QDomElement titel = kurs.firstChildElement(TagKurstitel);
        if (titel.isNull() || titel.text() != kurstitel)
            continue;
        // Follows the course's own id list, so a person in two courses of this title is named
        // twice, unlike in getPersonNameList.
        for (QDomElement id = kurs.firstChildElement(TagId); !id.isNull(); id = id.nextSiblingElement(TagId))
            entries.append(entryOf(findPerson(id.text()), id.text(), nachnameZuerst, true));
    }
    PersonEintrag::sort(entries);
    QStringList names;
    names.reserve(entries.size());
    for (const PersonEintrag& entry : qAsConst(entries))
        names.append(listedName(entry, !vornameFirst, QStringLiteral(", ")));
    return names;
}

QStringList MyModel::getPersonNameList(bool nachnameFirst, bool nachnameZuerst, const QString& separator,
                                       const QString& kurstitel) const
{
    QList<PersonEintrag> entries = listedEntries(kurstitel, nachnameZuerst);
    PersonEintrag::sort(entries);
    QStringList names;
    names.reserve(entries.size());
    for (const PersonEintrag& entry : qAsConst(entries))
        names.append(listedName(entry, nachnameFirst, separator));
    return names;
}

QMap<QString, QString> MyModel::getPersonNameMap(bool nachnameFirst, bool, const QString& separator,
                                                 const QString& kurstitel) const
{
    QMap<QString, QString> map;
    const QList<PersonEintrag> entries = listedEntries(kurstitel, false);
    for (const PersonEintrag& entry : entries)
        map.insert(listedName(entry, nachnameFirst, separator), entry.id);
    return map;
}

QStringList MyModel::getPersonsWithoutKurs() const
{
    QSet<QString> enrolled;
    const QStringList kurse = getKurse();
    for (const QString& kurs : kurse) {
        const QStringList members = getPersonsOfKurs(kurs, false);
        for (const QString& id : members)
            enrolled.insert(id);
    }
    QStringList ids = getAllPersonIds();
    // remove_if keeps the remaining ids in the order of getAllPersonIds.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [&enrolled](const QString& id) { return enrolled.contains(id); }),
              ids.end());
    return ids;
}

QString MyModel::getSortKey(const QString& text, bool foldUmlauts)
{
    QString key = text.toLower();
    // Runs after lower-casing, so four replacements also cover capitals: "Müller" becomes
    // "mueller" and "Ärzte" becomes "aerzte".
    if (foldUmlauts) {
        key.replace(QStringLiteral("ä"), QStringLiteral("ae"));
        key.replace(QStringLiteral("ö"), QStringLiteral("oe"));
        key.replace(QStringLiteral("ü"), QStringLiteral("ue"));
        key.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    }
    return key;
}

// Counts how many windows of n characters from a occur anywhere in b, as a percentage of the
// window count of the shorter string. For "Anna" and "Anne" with n = 2, the windows " A", "An" and
// "nn" are found but "na" and "a " are not: 3 of 5 gives 60. Only a's windows are searched for, so
// swapping the arguments can change the score.
double MyModel::similarityScore(const QString& a, const QString& b, int n,
                                Qt::CaseSensitivity caseSensitivity)
{
    if (a.isEmpty() || b.isEmpty() || n < 1)
        return 0.0;
    // Padding lets the first and last characters fill as many windows as the inner ones. It also
    // makes even a one-character string long enough for a window, which keeps the divisor above
    // zero.
    const QString padding(n - 1, QLatin1Char(' '));
    const QString paddedA = padding + a + padding;
    const QString paddedB = padding + b + padding;
    const int windows = paddedA.size() - n + 1;
    double hits = 0.0;
    for (int i = 0; i < windows; ++i) {
        if (paddedB.indexOf(QStringView(paddedA).mid(i, n), 0, caseSensitivity) >= 0)
            hits += 1.0;
    }
    const int divisor = paddedB.size() > paddedA.size() ? windows : paddedB.size() - n + 1;
    return 100.0 * hits / divisor;
}

bool MyModel::isSimilar(const QString& a, const QString& b, double threshold, int n,
                        Qt::CaseSensitivity caseSensitivity)
{
    // Checked here as well, because a negative threshold would otherwise accept the 0.0 that such
    // input scores.
    if (a.isEmpty() || b.isEmpty() || n < 1)
        return false;
    // The threshold itself is not enough: a score of 60 fails against 60.
    return similarityScore(a, b, n, caseSensitivity) > threshold;
}

int MyModel::getSimilarity(const QString& a, const QString& b, int n, Qt::CaseSensitivity caseSensitivity)
{
    // The fraction is cut off, not rounded: 2 hits of 3 give 66.
    return int(similarityScore(a, b, n, caseSensitivity));
}
