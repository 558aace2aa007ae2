#include "apps/sitzplan/App_Sitzplan.h"
#include "apps/sitzplan/VorfallEdit_Sitzplan.h"
#include "framework/app/AppFamily.h"
#include "model/MyRoomModel.h"

TAFEL_APP_FAMILY(sitzplan)
{
    family.kind = QStringLiteral("Sitzplan");
    // The pupils snap onto the seats of the tables the main window shows for the room.
    family.app = [](const AppFamily::AppArguments& a) -> AbstractApp* {
        return new App_Sitzplan(a.appName, a.sitzPositionen, a.kursName, a.roomId, a.stores, a.parent);
    };
    family.fixedName = true;
    family.alwaysOffered = true;
    family.showsKursOnDesk = true;
    // A seating plan belongs to a room: without one there is nothing to edit.
    family.editor = [](const QString& id, const QString& appName, const QString& bereich, const QString& vorfallId,
                       const Stores& s, QWidget* parent) -> AbstractVorfallEdit* {
        if (!s.roomModel || s.roomModel->resolveRaumId(vorfallId).isEmpty())
            return nullptr;
        return new VorfallEdit_Sitzplan(id, appName, bereich, vorfallId, s, parent);
    };
    family.editorAppName = QStringLiteral("Sitzplan");
    family.editorStartsApps = true;
}
