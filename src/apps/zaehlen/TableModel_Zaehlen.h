#pragma once

#include "framework/EventTableModel.h"

#include <QColor>

class QGraphicsScene;

// The counting App's table: the cached counter as "Aktueller Stand", coloured by the thresholds,
// and per date the "Wert" of the pupil's last event, sorted highest first.
class TableModel_Zaehlen : public EventTableModel
{
    Q_OBJECT

public:
    TableModel_Zaehlen(const QString& appName, const QString& kursName, MyModel* model, MyRoomModel* roomModel,
                       MySchedModel* schedModel, MyPrefModel* prefs, QGraphicsScene* scene,
                       QObject* parent = nullptr, bool withNotes = true);
    ~TableModel_Zaehlen() override;

    // The background of a counter: the fifth scheme colour from "Schwelle2" on, yellow-green from
    // "Schwelle1" on (an empty threshold is off), else the first scheme colour.
    QColor getStandColor(const QString& stand) const;

protected:
    QStandardItem* aktuellCell(const QString& id, const QString& key) override;
    QStandardItem* eventCell(const QString& id, const QString& key, const QString& value) override;

private:
    QString m_schwelle1;
    QString m_schwelle2;
};
