#pragma once

#include "framework/editor/MarkVorfallEdit.h"

// The editor of one mark of the grading App (15 to 0 points or grades).
class VorfallEdit_Bewertung15_0 : public FamilyMarkVorfallEdit<VorfallEdit_Bewertung15_0>
{
    Q_OBJECT

public:
    using FamilyMarkVorfallEdit::FamilyMarkVorfallEdit;

    static QStringList marks();
};
