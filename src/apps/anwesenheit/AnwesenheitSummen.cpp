/*
 * Adds up attendance events into whole hours, whole minutes and numbers of events. A whole list
 * goes through of() and a single event through add(), and both end in addEvent, so the rules for
 * what counts are the same on either path. The templates let one body serve plain hashes and
 * events read in the store.
 */
#include "apps/anwesenheit/AnwesenheitSummen.h"

#include "model/VorfallRef.h"

#include <cmath>

namespace {
const QString Typ = QStringLiteral("Typ");
const QString Fehlstunden = QStringLiteral("Fehlstunden");
const QString Verspaetung = QStringLiteral("Verspätung");
const QString Zaehlbar = QStringLiteral("Zählbar");
const QString Entschuldigt = QStringLiteral("Entschuldigt");
const QString Stundenzahl = QStringLiteral("Stundenzahl");
const QString Ja = QStringLiteral("ja");
const QString Nie = QStringLiteral("nie");
} // namespace

double AnwesenheitSummen::number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int AnwesenheitSummen::addTruncated(int total, const QString& text)
{
    // Cutting after each addition makes the order matter: 1.5 then 0.5 goes 0, 1, 1, while 0.5
    // then 1.5 goes 0, 0, 1, then 1 more for another 0.5 only when the fraction is complete.
    const double sum = std::trunc(double(total) + number(text));
    // A figure beyond what an int holds is no attendance figure: the total stays.
    if (sum > 2.0e9 || sum < -2.0e9)
        return total;
    return int(sum);
}

template <typename Events, typename Read>
AnwesenheitSummen AnwesenheitSummen::ofEvents(const Events& events, const QString& kurs, const Read& read)
{
    AnwesenheitSummen sums;
    for (const auto& each : events) {
        // The reference binds to the hash itself or keeps the returned VorfallRef alive for this
        // round, so neither path copies the event's fields.
        const auto& event = read(each);
        if (kurs.isEmpty() || event.value(QStringLiteral("Kurs")) == kurs)
            addEvent(sums, event);
    }
    return sums;
}

AnwesenheitSummen AnwesenheitSummen::of(const QList<QHash<QString, QString>>& events, const QString& kurs)
{
    return ofEvents(events, kurs, [](const QHash<QString, QString>& event) -> const QHash<QString, QString>& {
        return event;
    });
}

AnwesenheitSummen AnwesenheitSummen::of(const VorfallReading& events, const QString& kurs)
{
    return ofEvents(*events, kurs, [](const VorfallRecord& record) { return VorfallRef(record); });
}

template <typename Event> void AnwesenheitSummen::addEvent(AnwesenheitSummen& sums, const Event& event)
{
    const QString typ = event.value(Typ);
    const bool zaehlbar = event.value(Zaehlbar) == Ja;
    if (typ == Fehlstunden) {
        const QString hours = event.value(Stundenzahl);
        // An absence without positive hours is left out of the number of absences too, not just
        // out of the hours.
        if (number(hours) <= 0)
            return;
        if (!zaehlbar) {
            sums.schulischeStunden = addTruncated(sums.schulischeStunden, hours);
            ++sums.schulischeFehlzeiten;
            return;
        }
        sums.gezaehlteStunden = addTruncated(sums.gezaehlteStunden, hours);
        ++sums.gezaehlteFehlzeiten;
        const QString entschuldigt = event.value(Entschuldigt);
        if (entschuldigt != Ja) {
            sums.unentschuldigteStunden = addTruncated(sums.unentschuldigteStunden, hours);
            ++sums.unentschuldigteFehlzeiten;
            // An absence marked "nie" stays in the unexcused hours but not in the open ones: 2
            // hours "nein" and 1 hour "nie" give 3 unexcused and 2 open.
            if (entschuldigt != Nie)
                sums.offeneStunden = addTruncated(sums.offeneStunden, hours);
        }
    } else if (typ == Verspaetung) {
        const QString minutes = event.value(Verspaetung);
        if (number(minutes) <= 0)
            return;
        if (zaehlbar) {
            sums.verspaetungsMinuten = addTruncated(sums.verspaetungsMinuten, minutes);
            ++sums.verspaetungen;
        } else {
            sums.schulischeMinuten = addTruncated(sums.schulischeMinuten, minutes);
        }
    }
}

void AnwesenheitSummen::add(const QHash<QString, QString>& event)
{
    addEvent(*this, event);
}

void AnwesenheitSummen::add(const VorfallRef& event)
{
    addEvent(*this, event);
}
