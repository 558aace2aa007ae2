#include "apps/status/TableModel_Status.h"

#include "model/MyModel.h"

#include <QGraphicsScene>
#include <QStandardItem>

TableModel_Status::TableModel_Status(const QString& appName, const QString& kursName, MyModel* model,
                                     MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefs,
                                     QGraphicsScene* scene, QObject* parent, bool withNotes)
    : EventTableModel(QStringLiteral("Statusname"), QStringLiteral("Aktueller Status"), withNotes, appName,
                      kursName, model, roomModel, schedModel, prefs, scene, parent),
      m_status(model, appName, kursName)
{
    buildTable();
}

TableModel_Status::~TableModel_Status() = default;

QColor TableModel_Status::getStatusColor(const QString& statusName) const
{
    return m_status.backgroundFor(statusName, m_model->color1);
}

QStandardItem* TableModel_Status::aktuellCell(const QString& id, const QString& key)
{
    QString name =
        m_model->getAppValue(id, m_appName, m_kurs, QStringLiteral("Statusname"), QStringLiteral("Kurs"), m_kurs);
    if (name.isEmpty())
        name = m_status.firstName();
    return colouredCell(name, id, key, getStatusColor(name));
}

QStandardItem* TableModel_Status::eventCell(const QString& id, const QString& key, const QString& value)
{
    return colouredCell(value, id, key, getStatusColor(value));
}
