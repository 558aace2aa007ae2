#pragma once

#include "framework/panels/FamilyContextWidget.h"

// The plus/minus App's context panel: the proposed grade of the pupil's marks with its points and
// average, the count of each mark, the number of marks it rests on, and the marks themselves.
// The marks are rated by the settings of the shown course; with "(Alle)" by those of "global" for
// a global App, else of the one course all marks with a worth share, else not at all.
class Widg_PlusMinus : public FamilyContextWidget<Widg_PlusMinus>
{
    Q_OBJECT

public:
    using FamilyContextWidget::FamilyContextWidget;

    static const ContextPanelFamily family;
};
