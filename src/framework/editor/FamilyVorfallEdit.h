#pragma once

#include "framework/Stores.h"

#include "framework/editor/KursVorfallEdit.h"

// The event editor of an App family that states its events in Editor::family (a KursVorfallEdit::Family);
// the family's editor class derives from it with its own name and takes its constructor over.
template <class Editor> class FamilyVorfallEdit : public KursVorfallEdit
{
public:
    FamilyVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                      const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags())
        : KursVorfallEdit(Editor::family.valueKey, id, appName, bereich, vorfallId, stores, parent, flags)
    {
        buildRows();
    }

protected:
    void addValueRow(const QString& value) override { addFamilyRow(Editor::family, value); }
};
