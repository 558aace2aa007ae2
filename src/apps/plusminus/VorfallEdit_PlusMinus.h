#pragma once

#include "framework/editor/MarkVorfallEdit.h"

// The editor of one plus/minus mark.
class VorfallEdit_PlusMinus : public FamilyMarkVorfallEdit<VorfallEdit_PlusMinus>
{
    Q_OBJECT

public:
    using FamilyMarkVorfallEdit::FamilyMarkVorfallEdit;

    static QStringList marks();
};
