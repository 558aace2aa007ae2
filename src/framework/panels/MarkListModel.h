#pragma once

#include "framework/panels/FamilyListModel.h"

// A pupil's marks in a marks App (grading, plus/minus), for its context panel: "Bew." (the mark),
// "Gez." ("gez." once shown to the parents), "Anlass", "Kurs" and "Datum" (a date-time, so that a
// sort on it is chronological). The scope is the course; empty means all the pupil's courses.
class MarkListModel : public FamilyListModel<MarkListModel>
{
    Q_OBJECT

public:
    using FamilyListModel::FamilyListModel;

    static const QList<Column> columns;
};
