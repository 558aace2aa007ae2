#include "apps/status/VorfallEdit_Status.h"

#include "apps/status/StatusListe.h"

VorfallEdit_Status::VorfallEdit_Status(const QString& id, const QString& appName, const QString& bereich,
                                       const QString& vorfallId, MyModel* model, MyRoomModel* roomModel,
                                       MySchedModel* schedModel, MyPrefModel* prefModel, QObject* owner,
                                       QWidget* parent, Qt::WindowFlags flags)
    : KursVorfallEdit(QStringLiteral("Statusname"), id, appName, bereich, vorfallId, model, roomModel, schedModel,
                      prefModel, owner, parent, flags)
{
    buildRows();
}

VorfallEdit_Status::~VorfallEdit_Status() = default;

QString VorfallEdit_Status::createNew(MyModel* model, const QString& id, const QString& appName,
                                      const QString& bereich)
{
    return createNewVorfall(model, QStringLiteral("Status"), id, appName, bereich,
                            {{QStringLiteral("Statusname"), StatusListe(model, appName, bereich).firstName()}});
}

void VorfallEdit_Status::addValueRow(const QString& value)
{
    QStringList names = StatusListe(model, appName, bereich).names();
    // A name that is no longer a mark is offered as it is.
    if (!names.contains(value))
        names.append(value);
    addComboBoxRow(QStringLiteral("Status"), QStringLiteral("Statusname"), names, names.indexOf(value), true);
}
