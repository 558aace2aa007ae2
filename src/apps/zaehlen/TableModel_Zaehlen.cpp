#include "apps/zaehlen/TableModel_Zaehlen.h"

#include "model/MyModel.h"

#include <QGraphicsScene>
#include <QStandardItem>

TableModel_Zaehlen::TableModel_Zaehlen(const QString& appName, const QString& kursName, MyModel* model,
                                       MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefs,
                                       QGraphicsScene* scene, QObject* parent, bool withNotes)
    : EventTableModel(QStringLiteral("Wert"), QStringLiteral("Aktueller Stand"), withNotes, appName, kursName, model,
                      roomModel, schedModel, prefs, scene, parent)
{
    // The thresholds hold for the whole table: read once, not per cell.
    m_schwelle1 = model->getMetaAppValue(appName, kursName, QStringLiteral("Schwelle1"));
    m_schwelle2 = model->getMetaAppValue(appName, kursName, QStringLiteral("Schwelle2"));
    buildTable();
}

TableModel_Zaehlen::~TableModel_Zaehlen() = default;

QColor TableModel_Zaehlen::getStandColor(const QString& stand) const
{
    const int value = stand.toInt();
    if (!m_schwelle2.isEmpty() && value >= m_schwelle2.toInt()) {
        QColor colour = m_model->color5;
        colour.setAlpha(170);
        return colour;
    }
    if (!m_schwelle1.isEmpty() && value >= m_schwelle1.toInt())
        return QColor(222, 241, 0, 170);
    return m_model->color1;
}

QStandardItem* TableModel_Zaehlen::aktuellCell(const QString& id, const QString& key)
{
    const QString stand = m_model->getAppValue(id, m_appName, m_kurs, QStringLiteral("Data1"),
                                               QStringLiteral("Kurs"), m_kurs);
    return colouredCell(stand, id, key, getStandColor(stand), stand.toInt());
}

QStandardItem* TableModel_Zaehlen::eventCell(const QString& id, const QString& key, const QString& value)
{
    // Negated: an ascending sort lists the highest values first.
    return colouredCell(value, id, key, m_model->color1, -value.toInt());
}
