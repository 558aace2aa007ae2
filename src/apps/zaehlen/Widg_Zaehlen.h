#pragma once

#include "framework/panels/FamilyContextWidget.h"

// The counting App's context panel: the sum, the raised and the lowered total of the pupil's
// events, and the events with their direction.
class Widg_Zaehlen : public FamilyContextWidget<Widg_Zaehlen>
{
    Q_OBJECT

public:
    using FamilyContextWidget::FamilyContextWidget;

    static const ContextPanelFamily family;
};
