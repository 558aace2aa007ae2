#pragma once

#include "framework/panels/VorfallListModel.h"

class MyModel;

// A pupil's marks in a grading App, for its context panel: "Bew." (the mark, with the event id),
// "Gez." ("gez." once shown to the parents), "Anlass", "Kurs" and "Datum" (a date-time, so that a
// sort on it is chronological). The scope is the course; empty means all the pupil's courses.
class ListModelBewertung15_0 : public VorfallListModel
{
    Q_OBJECT

public:
    ListModelBewertung15_0(const QString& appName, const QString& personId, const QString& bereich, MyModel* model,
                           int rowHeight, QObject* parent = nullptr);
    ~ListModelBewertung15_0() override;

    // Inserts the event's row at the top.
    void addVorfall(const QString& vorfallId, const QString& wert, const QString& gezeigt, const QString& anlass,
                    const QString& kurs, const QDateTime& dateTime, int rowHeight);
};
