/*
 * Adds up one pupil's marks and derives whole-number averages from the sums. sumBewertungen makes
 * the single pass over the events; the two average methods divide its sums by the events that are
 * not "NB". calculateBewertungDetails turns the result into plain out-values, and
 * calculateBewertungStats narrows those to three averages and a flag telling whether anything
 * counted. The store is read anew on each call, and the percent template found at the start is
 * used throughout the pass.
 */
#include "apps/bewertung15_0/BewertungStats.h"

#include "model/MyModel.h"

namespace {

const QString NB = QStringLiteral("NB");
const QString T = QStringLiteral("T!");

// A setting read as a whole number; anything else (empty, "2.5") counts 0.
int wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Makes each out-pointer optional. T is deduced from both arguments and must come out the same,
// which is why callers convert an int to double before storing it through a double pointer.
template <typename T> void put(T* target, const T& value)
{
    if (target)
        *target = value;
}

} // namespace

int bewertungToPunkte(const QString& text)
{
    // The index is the number of points: "6" stands at 0, "4-" at 4 and "1+" at 15. Inserting or
    // moving a text would shift the points of the others.
    static const char* const scale[] = {"6", "5-", "5", "5+", "4-", "4", "4+", "3-",
                                        "3", "3+", "2-", "2", "2+", "1-", "1", "1+"};
    for (int points = 15; points >= 0; --points) {
        if (text == QLatin1String(scale[points]))
            return points;
    }
    return -1;
}

std::optional<int> BewertungSums::pointsAverage() const
{
    // Integer division truncates toward zero, negative sums included.
    if (counted() <= 0)
        return std::nullopt;
    return pointsSum / counted();
}

std::optional<int> BewertungSums::percentAverage() const
{
    // Keeps the division from running with a zero divisor and lets callers tell "nothing counted"
    // from a true average of 0.
    if (counted() <= 0)
        return std::nullopt;
    return percentSum / counted();
}

BewertungSums sumBewertungen(MyModel* model, const QString& appName, const QString& bereich,
                             const QString& personId)
{
    BewertungSums sums;
    sums.vorlage = model->getMetaAppValue(appName, bereich, QStringLiteral("Notenprozente"));
    if (sums.vorlage.isEmpty() || sums.vorlage == QLatin1String("Standard"))
        sums.vorlage = QStringLiteral("Wert");
    sums.events = model->vorfallReading(personId, appName, bereich);

    const QHash<int, int> thresholds = model->getProzentTabelle(sums.vorlage);
    bool tPointsRead = false;
    int tPoints = 0;
    QHash<QString, int> otherPercent;
    for (const VorfallRecord& record : *sums.events) {
        const VorfallRef event(record);
        const QString mark = event.value(QStringLiteral("Wert"));
        const int points = MyModel::noteToPunkte(mark);
        if (points == -1) {
            if (mark == NB)
                ++sums.nbCount;
            else if (mark == T)
                ++sums.tCount;
        }
        // An empty mark adds nothing to the sums but still raises total, so it pulls the averages
        // down: "1+" and an empty mark give 15 / 2 = 7 points. "NB" is taken out of the divisor as
        // well: "2", "3" and "NB" give (11 + 8) / 2 = 9.
        if (!mark.isEmpty() && mark != NB) {
            if (points != -1) {
                sums.percentSum += thresholds.value(points, 0);
                sums.pointsSum += points;
            } else {
                // Percent values of marks outside the scale come from the App's settings and are
                // looked up once per distinct text in this pass. Such a mark adds no points, with
                // "T!" as the exception below.
                auto it = otherPercent.find(mark);
                if (it == otherPercent.end())
                    it = otherPercent.insert(
                        mark, wholeNumber(model->getAppProzentValue(appName, bereich, sums.vorlage, mark)));
                sums.percentSum += it.value();
            }
            if (mark == T) {
                // The setting is read at the first "T!" and reused, so pupils without one cost no
                // lookup. A flag is needed because 0 is a valid setting.
                if (!tPointsRead) {
                    tPoints = wholeNumber(model->getMetaAppValue(appName, bereich, QStringLiteral("Punkte"),
                                                                 QStringLiteral("Wert"), T));
                    tPointsRead = true;
                }
                sums.pointsSum += tPoints;
            }
        }
        if (event.value(QStringLiteral("Gezeigt")) == QLatin1String("ja"))
            ++sums.shown;
        ++sums.total;
    }
    return sums;
}

void calculateBewertungDetails(MyModel* model, MyPrefModel*, const QString& appName, const QString& bereich,
                               const QString& personId, QList<QHash<QString, QString>>* events, int* total,
                               int* nbCount, int* tCount, double* percentAverage, double* percentPoints,
                               double* pointsAverage, QString* vorlage)
{
    const BewertungSums sums = sumBewertungen(model, appName, bereich, personId);
    // The panel's form: 0 where nothing counts, which its caller tells by the counts.
    const int percent = sums.percentAverage().value_or(0);
    if (events) {
        // The caller's list is replaced, not extended.
        events->clear();
        for (const VorfallRecord& record : *sums.events)
            events->append(VorfallRef(record).fields());
    }
    put(total, sums.total);
    put(nbCount, sums.nbCount);
    put(tCount, sums.tCount);
    put(percentAverage, double(percent));
    put(percentPoints, double(model->getNoteFromProzent(percent, sums.vorlage)));
    put(pointsAverage, double(sums.pointsAverage().value_or(0)));
    put(vorlage, sums.vorlage);
}

bool calculateBewertungStats(MyModel* model, MyPrefModel* prefs, const QString& appName, const QString& bereich,
                             const QString& personId, const QList<QHash<QString, QString>>&,
                             double* percentAverage, double* percentPoints, double* pointsAverage)
{
    int total = 0;
    int nbCount = 0;
    double percent = 0;
    double percentPointsValue = 0;
    double points = 0;
    calculateBewertungDetails(model, prefs, appName, bereich, personId, nullptr, &total, &nbCount, nullptr,
                              &percent, &percentPointsValue, &points, nullptr);
    // With nothing but "NB", say 2 events and nbCount 2, the result is false and all three
    // averages are 0. That overrides percentPoints, which the details fill with the template's
    // points for 0 percent.
    const bool counts = total - nbCount > 0;
    put(percentAverage, counts ? percent : 0.0);
    put(percentPoints, counts ? percentPointsValue : 0.0);
    put(pointsAverage, counts ? points : 0.0);
    return counts;
}
