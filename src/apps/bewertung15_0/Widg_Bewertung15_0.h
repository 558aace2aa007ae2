#pragma once

#include "framework/panels/FamilyContextWidget.h"

// The grading App's context panel for one pupil: the averages of the pupil's marks in points and
// in percent as the App's setting "Anzeigemodus" asks, how many events they rest on, and the
// pupil's marks, of one course or (with "(Alle)") of all.
class Widg_Bewertung15_0 : public FamilyContextWidget<Widg_Bewertung15_0>
{
    Q_OBJECT

public:
    using FamilyContextWidget::FamilyContextWidget;

    static const ContextPanelFamily family;
};
