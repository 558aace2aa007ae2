/*
 * Groups seats by room and course title and lists the groups with the largest first. Sorting
 * brings equal pairs together, so one pass comparing each seat with the last group is enough to
 * count them.
 */
#include "model/SitzplanAlternative.h"

#include <algorithm>

void SitzplanAlternative::sortSeats(QList<SitzplatzEintrag>& seats)
{
    std::stable_sort(seats.begin(), seats.end(), [](const SitzplatzEintrag& a, const SitzplatzEintrag& b) {
        const int byRoom = QString::compare(a.raumId, b.raumId, Qt::CaseSensitive);
        if (byRoom != 0)
            return byRoom < 0;
        return QString::compare(a.kurstitel, b.kurstitel, Qt::CaseSensitive) < 0;
    });
}

// The list is taken by value, so sorting it leaves the caller's order alone.
QList<SitzplanAlternative> SitzplanAlternative::fromSeats(QList<SitzplatzEintrag> seats)
{
    sortSeats(seats);
    QList<SitzplanAlternative> alternatives;
    for (const SitzplatzEintrag& seat : qAsConst(seats)) {
        if (!alternatives.isEmpty() && alternatives.last().raumId == seat.raumId &&
            alternatives.last().kurstitel == seat.kurstitel) {
            ++alternatives.last().anzahl;
            continue;
        }
        alternatives.append({seat.raumId, seat.kurstitel, 1});
    }
    // Stability keeps groups of equal size in room and title order: counts 1, 3, 1 become 3, 1, 1.
    std::stable_sort(alternatives.begin(), alternatives.end(),
                     [](const SitzplanAlternative& a, const SitzplanAlternative& b) { return a.anzahl > b.anzahl; });
    return alternatives;
}
