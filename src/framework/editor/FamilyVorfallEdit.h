#pragma once

#include "framework/editor/KursVorfallEdit.h"

// The event editor of an App family that states its events in Editor::family (a KursVorfallEdit::Family);
// the family's editor class derives from it with its own name and takes its constructor over.
template <class Editor> class FamilyVorfallEdit : public KursVorfallEdit
{
public:
    FamilyVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                      const QString& vorfallId, MyModel* model, MyRoomModel* roomModel,
                      MySchedModel* schedModel, MyPrefModel* prefModel, QObject* owner,
                      QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : KursVorfallEdit(Editor::family.valueKey, id, appName, bereich, vorfallId, model, roomModel,
                          schedModel, prefModel, owner, parent, flags)
    {
        buildRows();
    }

    // A new event of the family with the family's new value for the editor; empty when none could be made.
    static QString createNew(MyModel* model, const QString& id, const QString& appName,
                             const QString& bereich)
    {
        return createNewVorfall(Editor::family, model, id, appName, bereich);
    }

protected:
    void addValueRow(const QString& value) override { addFamilyRow(Editor::family, value); }
};
