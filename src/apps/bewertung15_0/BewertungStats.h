#pragma once

#include "model/VorfallRef.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class MyModel;
class MyPrefModel;

// The statistics of one pupil's marks in a grading App on 15 to 0 points. Marks are the grade
// texts "1+" (15 points) to "6" (0 points), "NB" (stored, counted in no average), "T!" (counted
// with the App's points and percent settings for it) and the empty text (0 points, 0 percent).
// Averages are whole numbers, truncated toward zero; nothing here writes to the store.

// The grade scale of the grading table: the points of one of the sixteen grade texts, compared
// exactly; -1 for any other text ("NB", "T!", the empty text, "6+").
int bewertungToPunkte(const QString& text);

// The sums over one pupil's events in one App and scope, from which every result is derived.
struct BewertungSums
{
    QString vorlage; // the percent template used: "Standard" and the empty setting read "Wert"
    // As the store keeps them read.
    VorfallReading events;
    int total = 0;
    int nbCount = 0;
    int tCount = 0;
    int shown = 0; // events whose "Gezeigt" is "ja"
    int pointsSum = 0;
    int percentSum = 0;

    int counted() const { return total - nbCount; }
    // Sum divided by the counted events, truncated toward zero; no value while nothing counts (an
    // average of -1 or 0 is a value like any other).
    std::optional<int> pointsAverage() const;
    std::optional<int> percentAverage() const;
};

// Reads the template setting and the pupil's events (an empty scope: of all the pupil's courses)
// and adds them up.
BewertungSums sumBewertungen(MyModel* model, const QString& appName, const QString& bereich,
                             const QString& personId);

// The detailed statistics for the context panel. With nothing counted the three reals are 0 and
// percentPoints is the template's points for 0 percent.
void calculateBewertungDetails(MyModel* model, MyPrefModel* prefs, const QString& appName, const QString& bereich,
                               const QString& personId, QList<QHash<QString, QString>>* events, int* total,
                               int* nbCount, int* tCount, double* percentAverage, double* percentPoints,
                               double* pointsAverage, QString* vorlage);

// The contract the grades App relies on: true when at least one event counts (is not "NB"); then
// the three averages are set, otherwise they are 0. The statistics always use the events the store
// holds for the person, App and scope: the list passed in is neither read nor changed. Any
// out-pointer may be null.
bool calculateBewertungStats(MyModel* model, MyPrefModel* prefs, const QString& appName, const QString& bereich,
                             const QString& personId, const QList<QHash<QString, QString>>& events,
                             double* percentAverage, double* percentPoints, double* pointsAverage);
