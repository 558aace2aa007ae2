#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class MyModel;
class MyPrefModel;
class QObject;

// The grade of a grades App ("Zensur"): up to ten components (grading, plus/minus or other grades
// Apps of the course), each with a weight in percent, fixed or variable, obligatory or optional,
// combined by the App's "Berechnungsmodus". The computation reads the store and writes nothing.
//
// Weights and sums are worked out exactly in integers: a variable weight that grows to fill the
// weight left free is w * (100 - sum + varSum) / varSum, and the combined value is one fraction
// that is rounded once, by the App's "Punkterundung" ("runden", the default; "abrunden";
// "aufrunden"). The effective weights handed out are the nearest doubles of those fractions.

// One component: "Name", "Typ", "Gewicht", "Fix", "Obligat" and, for a known kind, "Berechnungsmodus".
using Komponente = QMap<QString, QString>;
// Person id to App name to that pupil's events of the App in the course.
using ZensurVorfallListen = QHash<QString, QHash<QString, QList<QHash<QString, QString>>>>;

QList<Komponente> getZensurKomponenten(MyModel* model, MyPrefModel* prefs, QObject* scene, const QString& appName,
                                       const QString& kurs);

// The rounding of the App's "Punkterundung": "abrunden" truncates, "aufrunden" goes up, anything
// else (the default "runden" and a missing setting) rounds half up.
enum class Punkterundung
{
    Runden,
    Abrunden,
    Aufrunden
};
Punkterundung zensurPunkterundung(MyModel* model, const QString& appName, const QString& kurs);
// numerator / denominator (denominator > 0) to a whole number by the rounding.
long long roundFraction(long long numerator, long long denominator, Punkterundung rundung);

// The grade of one pupil. The five lists get one entry per component (points only in the mode
// "Noten-Durchschnitt"); result and resultPoints are written only when a grade is formed. Weights
// of the components with data above 100 are a configuration fault: the warning "Gewichtung über
// 100%" is shown only when overWeightWarned is given and still false, and then it is set, so that
// a caller computing a whole course warns once; a caller passing none (a drawing) never warns.
bool calculateZensur(MyModel* model, MyPrefModel* prefs, QObject* messageParent, const QString& personId,
                     const QString& appName, const QString& kurs, const ZensurVorfallListen& vorfallListen,
                     const QList<Komponente>& komponenten, QList<QString>& texts, QList<double>& percents,
                     QList<int>& points, QList<bool>& hasData, QList<double>& weights, QString& result,
                     int& resultPoints, bool* overWeightWarned = nullptr);

bool calculateZensurErgebnis(MyModel* model, MyPrefModel* prefs, QObject* messageParent, const QString& personId,
                             const QString& appName, const QString& kurs, const ZensurVorfallListen& vorfallListen,
                             const QList<Komponente>& komponenten, QString& result, int& resultPoints,
                             bool* overWeightWarned = nullptr);
