#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class MyModel;
class MyPrefModel;
class QObject;

// The grade of a grades App ("Zensur"): up to ten components (grading, plus/minus or other grades
// Apps of the course), each with a weight in percent, fixed or variable, obligatory or optional,
// combined by the App's "Berechnungsmodus". The computation reads the store and writes nothing.
//
// Weights and sums are worked out exactly in integers: a variable weight that grows to fill the
// weight left free is w * (100 - sum + varSum) / varSum, and the combined value is one fraction
// that is truncated toward zero once, like every other average of the program (11 x 40 + 9 x 60
// over 100 is 9.8, which gives 9 points, "3+"). The settings "Punkterundung" and
// "PunkterundungsStellen" are kept for the App and offered by its settings, but change nothing
// here. The effective weights handed out are the nearest doubles of those fractions.

// One component: "Name", "Typ", "Gewicht", "Fix", "Obligat" and, for a known kind, "Berechnungsmodus".
using Komponente = QMap<QString, QString>;
// Person id to App name to that pupil's events of the App in the course.
using ZensurVorfallListen = QHash<QString, QHash<QString, QList<QHash<QString, QString>>>>;

QList<Komponente> getZensurKomponenten(MyModel* model, MyPrefModel* prefs, QObject* scene, const QString& appName,
                                       const QString& kurs);

// numerator / denominator (denominator not 0) as a whole number, truncated toward zero: 9.8 gives 9,
// -0.5 gives 0.
long long truncateFraction(long long numerator, long long denominator);

// The grade of one pupil. The five lists get one entry per component (points only in the mode
// "Noten-Durchschnitt"); a component without data has no percentage, points or weight, while a
// component with data may well have a percentage or points of -1 (a negative setting for "T!").
// result and resultPoints are written only when a grade is formed. Weights
// of the components with data above 100 are a configuration fault: the warning "Gewichtung über
// 100%" is shown only when overWeightWarned is given and still false, and then it is set, so that
// a caller computing a whole course warns once; a caller passing none (a drawing) never warns.
bool calculateZensur(MyModel* model, MyPrefModel* prefs, QObject* messageParent, const QString& personId,
                     const QString& appName, const QString& kurs, const ZensurVorfallListen& vorfallListen,
                     const QList<Komponente>& komponenten, QList<QString>& texts,
                     QList<std::optional<double>>& percents, QList<std::optional<int>>& points,
                     QList<bool>& hasData, QList<std::optional<double>>& weights, QString& result,
                     int& resultPoints, bool* overWeightWarned = nullptr);

bool calculateZensurErgebnis(MyModel* model, MyPrefModel* prefs, QObject* messageParent, const QString& personId,
                             const QString& appName, const QString& kurs, const ZensurVorfallListen& vorfallListen,
                             const QList<Komponente>& komponenten, QString& result, int& resultPoints,
                             bool* overWeightWarned = nullptr);
