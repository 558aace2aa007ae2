#pragma once

#include "model/VorfallRef.h"

#include <QHash>
#include <QList>
#include <QString>

class MyModel;
class MyPrefModel;

// The evaluation of plus/minus marks: counts per mark value, the average worth of the rated
// marks and the points that average earns in the App's percent template. It keeps no state and
// writes nothing; every call reads the App's settings ("Prozent" per mark value, "Notenprozente")
// afresh. It counts every event it is given: which events go in is the caller's choice.
struct PlusMinusAuswertung
{
    // Events whose "Wert" is not empty, "NB" and unknown values included.
    int rated = 0;
    int plusPlus = 0;
    int plus = 0;
    int null = 0;
    int minus = 0;
    int minusMinus = 0;
    int nb = 0;
    int tVersuch = 0;
    // A whole number: the sum of the worths divided by the divisor, truncated toward zero.
    double averagePercent = 0;
    // A whole number from 0 to 15.
    double points = 0;
    // "Wert" for the standard template.
    QString templateName;

    // The rated events other than "NB"; the average rests on them.
    int divisor() const { return rated - nb; }
    bool hasRating() const { return divisor() > 0; }
};

// The percent template named by the setting "Notenprozente": "Wert" when it is empty or "Standard".
QString plusMinusTemplateName(MyModel* model, const QString& appName, const QString& bereich);
// The worth of one mark value: the App's "Prozent" setting with "Wert" = value, 0 when missing or
// not a number.
int plusMinusPercentOf(MyModel* model, const QString& appName, const QString& bereich, const QString& value);

// The evaluation of the events under the App's settings in scope bereich (a course or "global").
// prefs and personId are accepted for the callers' sake and not read.
PlusMinusAuswertung calculatePlusMinusDetails(MyModel* model, MyPrefModel* prefs, const QString& appName,
                                              const QString& bereich, const QString& personId,
                                              const QList<QHash<QString, QString>>& events);
// The same over the events as the store keeps them read.
PlusMinusAuswertung calculatePlusMinusDetails(MyModel* model, MyPrefModel* prefs, const QString& appName,
                                              const QString& bereich, const QString& personId,
                                              const VorfallReading& events);

// The grade computation's form: the average and the points; true when anything other than "NB"
// was rated (only then are the two numbers meaningful).
bool calculatePlusMinusStats(MyModel* model, MyPrefModel* prefs, const QString& appName, const QString& bereich,
                             const QString& personId, const QList<QHash<QString, QString>>& events,
                             double* averagePercent, double* points);
