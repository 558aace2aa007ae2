#include "model/AktuelleStunde.h"

#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"

#include <algorithm>

namespace {
// Minutes as seconds on the clock face; any tolerance, however large, stays in range.
int daySeconds(int minutes)
{
    return int(qint64(minutes) * 60 % (24 * 3600));
}

int toleranz(MyPrefModel* prefs, const QString& key, int standard)
{
    const QString text = prefs ? prefs->getValue(key) : QString();
    return text.isEmpty() ? standard : text.toInt();
}
} // namespace

AktuelleStunde::AktuelleStunde(MySchedModel* sched, MyPrefModel* prefs, const QDateTime& zeitpunkt)
    : sched(sched), zeitpunkt(zeitpunkt)
{
    toleranzVorher = toleranz(prefs, QStringLiteral("StundeToleranzVorher"), 5);
    toleranzNachher = toleranz(prefs, QStringLiteral("StundeToleranzNachher"), 10);
    beginn = zeitpunkt.time();
    findeStunde();
}

int AktuelleStunde::getMinutenSeitBeginn() const
{
    return beginn.secsTo(zeitpunkt.time()) / 60;
}

bool AktuelleStunde::findeStunde()
{
    if (!sched)
        return false;
    return findeTermin() || findeStandardStunde();
}

bool AktuelleStunde::findeTermin()
{
    // The moment itself, then about to begin, then just ended; the first hit wins.
    QDomElement termin = sched->findTerminAt(zeitpunkt);
    if (termin.isNull()) {
        termin = sched->findTerminAt(zeitpunkt.addSecs(qint64(toleranzVorher) * 60));
        vorBeginn = !termin.isNull();
    }
    if (termin.isNull()) {
        termin = sched->findTerminAt(zeitpunkt.addSecs(-qint64(toleranzNachher) * 60));
        nachEnde = !termin.isNull();
    }
    if (termin.isNull())
        return false;

    // The values are those of the appointment found, also should two share an id.
    gefunden = true;
    terminId = MySchedModel::getChildValue(termin, QStringLiteral("TerminID"));
    raumId = MySchedModel::getChildValue(termin, QStringLiteral("RaumID"));
    kursname = MySchedModel::getChildValue(termin, QStringLiteral("Kursname"));
    beginn = MySchedModel::stringToTime(MySchedModel::getChildValue(termin, QStringLiteral("Beginn")));
    ende = MySchedModel::stringToTime(MySchedModel::getChildValue(termin, QStringLiteral("Ende")));

    const QList<int> nrs = sched->getStundenNrs(beginn, ende, false);
    if (!nrs.isEmpty()) {
        stundeNr = nrs.first();
        if (MySchedModel::stringToTime(sched->getStundeValue(stundeNr, QStringLiteral("Beginn"))) != beginn)
            stundeNr = -1;
        doppelstunde = nrs.size() > 1;
    }
    return true;
}

bool AktuelleStunde::findeStandardStunde()
{
    // The shifted times wrap around midnight.
    const QTime times[] = {zeitpunkt.time(), zeitpunkt.time().addSecs(daySeconds(toleranzVorher)),
                           zeitpunkt.time().addSecs(-daySeconds(toleranzNachher))};
    int hit = -1;
    for (int i = 0; i < 3 && hit < 0; ++i) {
        if (!sched->getStundeValueAt(times[i], QStringLiteral("Beginn")).isEmpty())
            hit = i;
    }
    if (hit < 0)
        return false; // nothing found: the begin stays at the moment asked about
    standardStunde = hit == 0;
    vorBeginn = hit == 1;
    nachEnde = hit == 2;
    stundeNr = sched->getStundeNrAt(times[hit]);

    // A double lesson counts from its earlier hour. A coupling to a lesson that does not exist
    // is no double lesson: its begin would read as midnight.
    const QString kopplung = sched->getStundeValue(stundeNr, QStringLiteral("Doppelkopplung"));
    if (!kopplung.isEmpty() && kopplung != QLatin1String("nein")) {
        const int partner = kopplung.toInt();
        if (partner != -1 && partner != stundeNr && !sched->findStunde(partner).isNull()) {
            doppelstunde = true;
            stundeNr = std::min(stundeNr, partner);
        }
    }
    beginn = MySchedModel::stringToTime(sched->getStundeValue(stundeNr, QStringLiteral("Beginn")));
    return true;
}
