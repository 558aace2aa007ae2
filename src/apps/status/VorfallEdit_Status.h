#pragma once

#include "framework/editor/FamilyVorfallEdit.h"

// The editor of one status event: its "Statusname" among the App's marks, date, time and course;
// a new event starts at the first mark.
class VorfallEdit_Status : public FamilyVorfallEdit<VorfallEdit_Status>
{
    Q_OBJECT

public:
    using FamilyVorfallEdit::FamilyVorfallEdit;

    static const Family family;
};
