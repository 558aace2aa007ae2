#pragma once

#include "framework/panels/FamilyContextWidget.h"

// The homework App's context panel of a pupil: the missing homework with how much was shown later,
// the forgotten material and the parents' e-mails with how many came back signed, and the pupil's
// homework events; events not yet shown first. The lines are gross sums: the e-mails' values are
// not taken off. The notes file of the homework App has a fixed name.
class Widg_Hausaufgaben : public FamilyContextWidget<Widg_Hausaufgaben>
{
    Q_OBJECT

public:
    using FamilyContextWidget::FamilyContextWidget;

    static const ContextPanelFamily family;
};
