/*
 * Orders persons by locale-aware comparison of two names and the id, with the entry's mode
 * choosing which name counts first. Single comparisons go through isBefore, while sort precomputes
 * collation keys when the whole list shares one mode. Both take their rules from the same cached
 * collator, so they agree on the order.
 */
#include "model/PersonEintrag.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {
struct SortKeys
{
    QCollatorSortKey first;
    QCollatorSortKey second;
    QCollatorSortKey third;
    int index;
};
} // namespace

const QCollator& PersonEintrag::collator()
{
    // Only the GUI thread sorts names.
    static QLocale locale;
    static QCollator cached(locale);
    const QLocale current;
    // A default-constructed QLocale reflects the current default, so a change made by the program
    // is noticed at the next call and the collator is rebuilt.
    if (current != locale) {
        locale = current;
        cached = QCollator(locale);
    }
    return cached;
}

bool PersonEintrag::isBefore(const PersonEintrag& other) const
{
    return isBefore(other, collator());
}

bool PersonEintrag::isBefore(const PersonEintrag& other, const QCollator& collator) const
{
    const bool surnameFirst = nachnameZuerst == 1;
    // The left entry's mode picks the fields on both sides, so the same kind of name is compared;
    // the id decides between namesakes.
    const QString* mine[] = {surnameFirst ? &nachname : &vorname, surnameFirst ? &vorname : &nachname, &id};
    const QString* theirs[] = {surnameFirst ? &other.nachname : &other.vorname,
                               surnameFirst ? &other.vorname : &other.nachname, &other.id};
    for (int i = 0; i < 3; ++i) {
        const int order = collator.compare(*mine[i], *theirs[i]);
        if (order != 0)
            return order < 0;
    }
    return false;
}

void PersonEintrag::sort(QList<PersonEintrag>& list)
{
    if (list.size() < 2)
        return;
    const QCollator& names = collator();
    const bool surnameFirst = list.first().nachnameZuerst == 1;
    // Any value other than 1 means first name first, so 0 and 2 count as one mode.
    const bool oneMode = std::all_of(list.cbegin(), list.cend(), [surnameFirst](const PersonEintrag& entry) {
        return (entry.nachnameZuerst == 1) == surnameFirst;
    });
    if (!oneMode) {
        for (int i = 1; i < list.size(); ++i) {
            // With mixed modes a can be before b and b before a, which std::stable_sort does not
            // allow; here j only ever moves down to 0.
            for (int j = i; j > 0 && list.at(j).isBefore(list.at(j - 1), names); --j)
                list.swapItemsAt(j, j - 1);
        }
        return;
    }

    // Each text is turned into its collation key once; comparing keys is comparing the texts.
    std::vector<SortKeys> keys;
    keys.reserve(size_t(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        const PersonEintrag& entry = list.at(i);
        keys.push_back({names.sortKey(surnameFirst ? entry.nachname : entry.vorname),
                        names.sortKey(surnameFirst ? entry.vorname : entry.nachname), names.sortKey(entry.id),
                        i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const SortKeys& a, const SortKeys& b) {
        int order = a.first.compare(b.first);
        if (order == 0)
            order = a.second.compare(b.second);
        if (order == 0)
            order = a.third.compare(b.third);
        return order < 0;
    });
    QList<PersonEintrag> sorted;
    sorted.reserve(list.size());
    // The keys were sorted in place of the entries, so each key's index still points into the
    // unchanged list.
    for (const SortKeys& key : keys)
        sorted.append(list.at(key.index));
    list.swap(sorted);
}
