#include "apps/zaehlen/VorfallEdit_Zaehlen.h"

VorfallEdit_Zaehlen::VorfallEdit_Zaehlen(const QString& id, const QString& appName, const QString& bereich,
                                         const QString& vorfallId, MyModel* model, MyRoomModel* roomModel,
                                         MySchedModel* schedModel, MyPrefModel* prefModel, QObject* owner,
                                         QWidget* parent, Qt::WindowFlags flags)
    : KursVorfallEdit(QStringLiteral("Wert"), id, appName, bereich, vorfallId, model, roomModel, schedModel,
                      prefModel, owner, parent, flags)
{
    buildRows();
}

VorfallEdit_Zaehlen::~VorfallEdit_Zaehlen() = default;

QString VorfallEdit_Zaehlen::createNew(MyModel* model, const QString& id, const QString& appName,
                                       const QString& bereich)
{
    return createNewVorfall(model, QStringLiteral("Zählen"), id, appName, bereich,
                            {{QStringLiteral("Wert"), QStringLiteral("0")}});
}

void VorfallEdit_Zaehlen::addValueRow(const QString& value)
{
    addSpinBoxRow(QStringLiteral("Einzelwert"), QStringLiteral("Wert"), value, -32766, 32767);
}
