#pragma once

#include "framework/panels/FamilyContextWidget.h"

// The status App's context panel: the number of the pupil's status events and the events.
class Widg_Status : public FamilyContextWidget<Widg_Status>
{
    Q_OBJECT

public:
    using FamilyContextWidget::FamilyContextWidget;

    static const ContextPanelFamily family;
};
