/*
 * Forms a pupil's grade from weighted components. getZensurKomponenten reads the settings of the
 * components into maps, and calculateZensur passes each map to beitragOf, which turns the pupil's
 * events or a stored grade into points and a percentage. The weighted values are summed as one
 * integer fraction, truncated once and then read as a grade. Callers fetch the components and the
 * events first and hand both in. Between calls nothing is remembered here; the flag that limits
 * the warning belongs to the caller.
 */
#include "apps/zensur/ZensurBerechnung.h"

#include "apps/bewertung15_0/BewertungStats.h"
#include "apps/plusminus/PlusMinusAuswertung.h"
#include "apps/zensur/ZensurLogging.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

namespace {
// These strings are compared with stored settings and App types, so a changed spelling would make
// existing data miss its branch.
const QString NotenDurchschnitt = QStringLiteral("Noten-Durchschnitt");
const QString ProzentDurchschnitt = QStringLiteral("Prozent-Durchschnitt");
const QString ProzentPlus = QStringLiteral("ProzentPLUS");
const QString BeideBerechnungen = QStringLiteral("beide Berechnungen");
const QString TypBewertung = QStringLiteral("Bewertung15_0");
const QString TypPlusMinus = QStringLiteral("Bewertung+-");
const QString TypZensur = QStringLiteral("Zensur");
constexpr int MaxKomponenten = 10;

// Index 2 with the suffix "GewichtProz" gives the key "Bewertung2GewichtProz"; indexes start at 0.
QString key(int index, const char* suffix)
{
    return QStringLiteral("Bewertung") + QString::number(index) + QLatin1String(suffix);
}

// What one component yields for the pupil.
struct Beitrag
{
    // This flag alone tells whether the component counts. Points or percent of -1 do not, because
    // a component with data can have them too.
    bool hasData = false;
    QString text;
    int points = -1;
    int percent = -1;
};

// Two modes meet here: mode belongs to the grade being computed, cmode to the component itself.
// cmode picks between the point average and the percent average, and mode decides what the
// percentage is made from. A failed statistics call returns the untouched Beitrag, which means no
// data.
Beitrag beitragOf(MyModel* model, MyPrefModel* prefs, const Komponente& komponente, const QString& personId,
                  const QString& kurs, const QList<QHash<QString, QString>>& events, const QString& mode,
                  const QString& table)
{
    Beitrag b;
    const QString name = komponente.value(QStringLiteral("Name"));
    const QString typ = komponente.value(QStringLiteral("Typ"));
    QString cmode = komponente.value(QStringLiteral("Berechnungsmodus"));
    // A component without a stored mode is treated as a percent average.
    if (cmode.isEmpty())
        cmode = ProzentDurchschnitt;
    const bool plus = mode == ProzentPlus;
    if (typ == TypBewertung) {
        double avgPercent = 0;
        double pctPoints = 0;
        double avgPoints = 0;
        if (!calculateBewertungStats(model, prefs, name, kurs, personId, events, &avgPercent, &pctPoints,
                                     &avgPoints))
            return b;
        // Both averages are cut, not rounded: 9.8 points count as 9.
        const int byPoints = int(avgPoints);
        const int byPercent = int(pctPoints);
        b.hasData = true;
        if (cmode == NotenDurchschnitt) {
            b.points = byPoints;
            b.text = MyModel::punkteToNote(byPoints);
        } else if (cmode == BeideBerechnungen) {
            // With both computations the outer mode chooses which one counts. If the point average
            // gives 9 and the percent average 10, "Noten-Durchschnitt" takes 9 and the other modes
            // take 10; "ProzentPLUS" also shows both grades, separated by a slash.
            b.points = mode == NotenDurchschnitt ? byPoints : byPercent;
            if (mode == NotenDurchschnitt)
                b.text = MyModel::punkteToNote(byPoints);
            else if (plus)
                b.text = MyModel::punkteToNote(byPoints) + QLatin1Char('/') + MyModel::punkteToNote(byPercent);
            else
                b.text = MyModel::punkteToNote(byPercent);
        } else {
            // This branch serves the percent average and also any mode text not named above.
            b.points = byPercent;
            b.text = MyModel::punkteToNote(byPercent);
        }
        // "ProzentPLUS" hands on the pupil's own percentage. The other modes translate the points
        // back through the table, so pupils with equal points get equal percentages.
        b.percent = plus ? int(avgPercent) : model->getProzentFromNote(b.points, table);
    } else if (typ == TypPlusMinus) {
        double avgPercent = 0;
        double pctPoints = 0;
        if (!calculatePlusMinusStats(model, prefs, name, kurs, personId, events, &avgPercent, &pctPoints))
            return b;
        b.hasData = true;
        b.points = int(pctPoints);
        b.text = MyModel::punkteToNote(b.points);
        b.percent = plus ? int(avgPercent) : model->getProzentFromNote(b.points, table);
    } else if (typ == TypZensur) {
        // The grade given in the other App is read as it stands, not computed from that App's own
        // components, so no chain of grades Apps is followed here.
        const QString given = model->getAppValue(personId, name, kurs, QStringLiteral("Data1"),
                                                 QStringLiteral("Kurs"), kurs);
        // "NB", "T!" and any other text that is no grade say nothing about the pupil's standing.
        const int points = MyModel::noteToPunkte(given);
        if (points < 0)
            return b;
        b.hasData = true;
        b.text = given;
        b.points = points;
        b.percent = model->getProzentFromNote(points, table);
    }
    // A component of another kind (its App gone) yields nothing and its weight does not count.
    return b;
}
} // namespace

// Entries are read in index order, and the lists filled by calculateZensur keep that order.
// Reading ends at the first empty or "(keine)" name: with index 2 empty, an entry at index 3 is
// not looked at.
QList<Komponente> getZensurKomponenten(MyModel* model, MyPrefModel*, QObject*, const QString& appName,
                                       const QString& kurs)
{
    QList<Komponente> list;
    for (int i = 0; i < MaxKomponenten; ++i) {
        const QString name = model->getMetaAppValue(appName, kurs, key(i, "Name"));
        if (name.isEmpty() || name == QLatin1String("(keine)"))
            break;
        Komponente k;
        k.insert(QStringLiteral("Name"), name);
        // The type is looked up by the component's name within the course. An unknown type is
        // logged but still appended, so it keeps its place in the lists and simply brings no data.
        const QString typ = model->getAppType(name, kurs);
        k.insert(QStringLiteral("Typ"), typ);
        k.insert(QStringLiteral("Gewicht"), model->getMetaAppValue(appName, kurs, key(i, "GewichtProz")));
        k.insert(QStringLiteral("Fix"), model->getMetaAppValue(appName, kurs, key(i, "Fix")));
        k.insert(QStringLiteral("Obligat"), model->getMetaAppValue(appName, kurs, key(i, "Obligat")));
        if (typ == TypBewertung)
            k.insert(QStringLiteral("Berechnungsmodus"),
                     model->getMetaAppValue(name, kurs, QStringLiteral("Anzeigemodus")));
        else if (typ == TypPlusMinus)
            k.insert(QStringLiteral("Berechnungsmodus"), ProzentDurchschnitt);
        else if (typ == TypZensur)
            k.insert(QStringLiteral("Berechnungsmodus"),
                     model->getMetaAppValue(name, kurs, QStringLiteral("Berechnungsmodus")));
        else
            qCDebug(lcZensur) << "FEHLER in App_Zensur - Nr.34l5635";
        list.append(k);
    }
    return list;
}

// A denominator of 0 gives 0 instead of a division by zero.
long long truncateFraction(long long numerator, long long denominator)
{
    // Integer division in C++ truncates toward zero, whatever the signs.
    return denominator == 0 ? 0 : numerator / denominator;
}

// The output lists are appended to, never cleared, and are read back by component index, so the
// caller must pass them in empty. They are filled before the checks that can refuse a grade, so
// after a return of false they still describe the components.
bool calculateZensur(MyModel* model, MyPrefModel* prefs, QObject* messageParent, const QString& personId,
                     const QString& appName, const QString& kurs, const ZensurVorfallListen& vorfallListen,
                     const QList<Komponente>& komponenten, QList<QString>& texts,
                     QList<std::optional<double>>& percents, QList<std::optional<int>>& points,
                     QList<bool>& hasData, QList<std::optional<double>>& weights, QString& result,
                     int& resultPoints, bool* overWeightWarned)
{
    const QString mode = model->getMetaAppValue(appName, kurs, QStringLiteral("Berechnungsmodus"));
    // An unset or "Standard" table is looked up under the name "Wert".
    QString table = model->getMetaAppValue(appName, kurs, QStringLiteral("Notenprozente"));
    if (table.isEmpty() || table == QLatin1String("Standard"))
        table = QStringLiteral("Wert");
    const bool byPoints = mode == NotenDurchschnitt;
    const QHash<QString, QList<QHash<QString, QString>>> ofPerson = vorfallListen.value(personId);

    QList<long long> w;
    QList<long long> value;
    long long sum = 0;
    for (const Komponente& k : komponenten) {
        const QString name = k.value(QStringLiteral("Name"));
        const Beitrag b = beitragOf(model, prefs, k, personId, kurs, ofPerson.value(name), mode, table);
        // Text that is not a whole number becomes weight 0: the component still counts as having
        // data but adds nothing to the sum.
        const long long weight = k.value(QStringLiteral("Gewicht")).toInt();
        w.append(weight);
        hasData.append(b.hasData);
        texts.append(b.hasData ? b.text : QString());
        percents.append(b.hasData ? std::optional<double>(b.percent) : std::nullopt);
        if (byPoints)
            points.append(b.hasData ? std::optional<int>(b.points) : std::nullopt);
        weights.append(b.hasData ? std::optional<double>(weight) : std::nullopt);
        // A component without data appends -1 here to keep the indexes aligned; the sums below
        // skip it by hasData.
        value.append(byPoints ? b.points : b.percent);
        // Weights without data stay out of the sum, which leaves a gap for the variable weights to
        // fill.
        if (b.hasData)
            sum += weight;
    }

    // One obligatory component without data is enough to refuse the grade, whatever the weights
    // are.
    for (int j = 0; j < komponenten.size(); ++j) {
        if (komponenten.at(j).value(QStringLiteral("Obligat")) == QLatin1String("ja") && !hasData.at(j))
            return false;
    }
    if (sum > 100) {
        // The flag is set before the box opens, so a further call with the same flag stays silent.
        if (overWeightWarned && !*overWeightWarned) {
            *overWeightWarned = true;
            MyMessageBox::warning(
                model, prefs, messageParent, nullptr, QStringLiteral("Gewichtung über 100%"),
                QStringLiteral("Es ist ein Fehler aufgetreten, der nicht auftreten sollte: die Summe der "
                               "Gewichtungen ergibt mehr als 100% - die Berechnung wird daher abgebrochen.\n\n"
                               "Bitte kontaktieren Sie den Entwickler - der glaubt nämlich sonst, so etwas "
                               "könnte nie passieren!"));
        }
        return false;
    }

    // The combined value is numerator / denominator. A variable weight w grows to
    // w * (100 - sum + varSum) / varSum; kept as a fraction, no truncation error can creep in.
    long long numerator = 0;
    long long denominator = 100;
    // Example: 11 points at a fixed 40, 9 points at a variable 30, and another variable 30 without
    // data. The sum is 70, varSum 30 and grown 100 - 70 + 30 = 60. The numerator is 11 * 40 * 30 +
    // 9 * 30 * 60 = 29400 and the denominator 3000, which is 9.8 and becomes 9.
    if (sum < 100) {
        QList<bool> variable;
        long long varSum = 0;
        for (int j = 0; j < komponenten.size(); ++j) {
            const bool v = hasData.at(j) && komponenten.at(j).value(QStringLiteral("Fix")) == QLatin1String("nein");
            variable.append(v);
            if (v)
                varSum += w.at(j);
        }
        // Without a variable weight nothing can fill the gap up to 100, so no grade is formed.
        // This also covers a pupil with no data at all, and it keeps varSum from being a divisor
        // of 0 below.
        if (varSum == 0)
            return false;
        const long long grown = 100 - sum + varSum;
        for (int j = 0; j < komponenten.size(); ++j) {
            if (!hasData.at(j))
                continue;
            if (variable.at(j)) {
                // The effective weight replaces the configured one in the output. It is a double
                // for the caller; the sum itself stays in integers.
                weights[j] = double(w.at(j) * grown) / double(varSum);
                numerator += value.at(j) * w.at(j) * grown;
            } else {
                // Fixed weights are multiplied by varSum so that they share the denominator 100 *
                // varSum with the grown ones.
                numerator += value.at(j) * w.at(j) * varSum;
            }
        }
        denominator = 100 * varSum;
    } else {
        // The weights add up to exactly 100 here, so they are used unchanged over the denominator
        // 100.
        for (int j = 0; j < komponenten.size(); ++j) {
            if (hasData.at(j))
                numerator += value.at(j) * w.at(j);
        }
    }

    // Any other mode ends with true although no grade was formed, and result and resultPoints keep
    // what they held. A caller should therefore initialise both.
    if (mode != NotenDurchschnitt && mode != ProzentDurchschnitt && mode != ProzentPlus)
        return true;
    const int combined = int(truncateFraction(numerator, denominator));
    // In the points mode the combined value already is the points; otherwise it is a percentage
    // that the table turns into points.
    resultPoints = byPoints ? combined : model->getNoteFromProzent(combined, table);
    result = MyModel::punkteToNote(resultPoints);
    return true;
}

// For callers that want just the grade: fresh lists are made for each call and dropped afterwards,
// which meets calculateZensur's need for empty ones.
bool calculateZensurErgebnis(MyModel* model, MyPrefModel* prefs, QObject* messageParent, const QString& personId,
                             const QString& appName, const QString& kurs, const ZensurVorfallListen& vorfallListen,
                             const QList<Komponente>& komponenten, QString& result, int& resultPoints,
                             bool* overWeightWarned)
{
    QList<QString> texts;
    QList<std::optional<double>> percents;
    QList<std::optional<int>> points;
    QList<bool> hasData;
    QList<std::optional<double>> weights;
    return calculateZensur(model, prefs, messageParent, personId, appName, kurs, vorfallListen, komponenten, texts,
                           percents, points, hasData, weights, result, resultPoints, overWeightWarned);
}
