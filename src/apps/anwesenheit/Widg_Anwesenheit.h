#pragma once

#include "framework/panels/FamilyContextWidget.h"

// The attendance App's context panel of a pupil: the counted absences with their hours and how
// many are unexcused, the counted lateness, the absences and lateness for school reasons, and the
// pupil's attendance events, newest first. The figures are the desk's and the table's.
class Widg_Anwesenheit : public FamilyContextWidget<Widg_Anwesenheit>
{
    Q_OBJECT

public:
    using FamilyContextWidget::FamilyContextWidget;

    static const ContextPanelFamily family;
};
