/*
 * Counts the marks per value, averages their worth in percent and looks up the points for that
 * average. The two calculatePlusMinusDetails() overloads differ only in how they walk their
 * events: each gives evaluate() a function that passes the values to a visitor, so the counting
 * rules exist once. calculatePlusMinusStats() takes the same path and returns a shortened result.
 */
#include "apps/plusminus/PlusMinusAuswertung.h"

#include "model/MyModel.h"

namespace {
const QString KeyWert = QStringLiteral("Wert");
} // namespace

QString plusMinusTemplateName(MyModel* model, const QString& appName, const QString& bereich)
{
    const QString name = model->getMetaAppValue(appName, bereich, QStringLiteral("Notenprozente"));
    if (name.isEmpty() || name == QLatin1String("Standard"))
        return KeyWert;
    return name;
}

int plusMinusPercentOf(MyModel* model, const QString& appName, const QString& bereich, const QString& value)
{
    // toInt gives 0 for text that is no number.
    return model->getMetaAppValue(appName, bereich, QStringLiteral("Prozent"), KeyWert, value).toInt();
}

namespace {
// The evaluation of the values that values(visit) hands to visit, one per event.
template <typename Values>
PlusMinusAuswertung evaluate(MyModel* model, const QString& appName, const QString& bereich,
                             const Values& values)
{
    PlusMinusAuswertung result;
    result.templateName = plusMinusTemplateName(model, appName, bereich);
    // Each value's worth is read once per call, not once per event.
    QHash<QString, int> worth;
    // Wider than int, so that adding up many worths does not overflow.
    long long sum = 0;
    // A value that matches none of the branches raises no counter of its own, but it is still
    // rated below. Without a "Prozent" setting its worth is 0, which pulls the average toward 0.
    values([&](const QString& value) {
        if (value == QLatin1String("++"))
            ++result.plusPlus;
        else if (value == QLatin1String("+"))
            ++result.plus;
        else if (value == QLatin1String("0"))
            ++result.null;
        else if (value == QLatin1String("-"))
            ++result.minus;
        else if (value == QLatin1String("--"))
            ++result.minusMinus;
        else if (value == QLatin1String("T!"))
            ++result.tVersuch;
        else if (value == QLatin1String("NB"))
            ++result.nb;
        if (value.isEmpty())
            return;
        ++result.rated;
        // "NB" has been counted in both rated and nb, so divisor() takes it out again. Its worth
        // must stay out of the sum as well, or the average would no longer match its divisor.
        if (value == QLatin1String("NB"))
            return;
        auto it = worth.find(value);
        if (it == worth.end())
            it = worth.insert(value, plusMinusPercentOf(model, appName, bereich, value));
        sum += it.value();
    });
    // If "++" is worth 100 and "0" is worth 50, the marks "++", "0" and "NB" give rated 3, nb 1
    // and divisor 2, so the average is 150 / 2 = 75.
    const int divisor = result.divisor();
    // C++ integer division truncates toward zero: -50 / 3 gives -16.
    const long long average = divisor > 0 ? sum / divisor : 0;
    result.averagePercent = double(average);
    // With nothing to average, the points are still looked up, for 0 percent; only hasRating()
    // tells this from a real average of 0.
    result.points = double(model->getNoteFromProzent(int(average), result.templateName));
    return result;
}
} // namespace

PlusMinusAuswertung calculatePlusMinusDetails(MyModel* model, MyPrefModel* prefs, const QString& appName,
                                              const QString& bereich, const QString& personId,
                                              const QList<QHash<QString, QString>>& events)
{
    Q_UNUSED(prefs)
    Q_UNUSED(personId)
    return evaluate(model, appName, bereich, [&events](const auto& visit) {
        // evaluate() runs this function before it returns, so capturing events by reference is
        // enough.
        for (const QHash<QString, QString>& event : events)
            visit(event.value(KeyWert));
    });
}

PlusMinusAuswertung calculatePlusMinusDetails(MyModel* model, MyPrefModel* prefs, const QString& appName,
                                              const QString& bereich, const QString& personId,
                                              const VorfallReading& events)
{
    Q_UNUSED(prefs)
    Q_UNUSED(personId)
    return evaluate(model, appName, bereich, [&events](const auto& visit) {
        for (const VorfallRecord& record : *events)
            visit(VorfallRef(record).value(KeyWert));
    });
}

bool calculatePlusMinusStats(MyModel* model, MyPrefModel* prefs, const QString& appName, const QString& bereich,
                             const QString& personId, const QList<QHash<QString, QString>>& events,
                             double* averagePercent, double* points)
{
    const PlusMinusAuswertung result = calculatePlusMinusDetails(model, prefs, appName, bereich, personId, events);
    // Either pointer may be null when a caller wants only one number. Both are written even when
    // the result is false; the average is then 0.
    if (averagePercent)
        *averagePercent = result.averagePercent;
    if (points)
        *points = result.points;
    return result.hasRating();
}
