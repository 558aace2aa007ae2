#pragma once

#include "framework/editor/FamilyVorfallEdit.h"

// The editor of one counting event: its "Wert" ("Einzelwert"), date, time and course; a new event
// starts at 0.
class VorfallEdit_Zaehlen : public FamilyVorfallEdit<VorfallEdit_Zaehlen>
{
    Q_OBJECT

public:
    using FamilyVorfallEdit::FamilyVorfallEdit;

    static const Family family;
};
