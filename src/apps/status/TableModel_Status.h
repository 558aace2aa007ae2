#pragma once

#include "apps/status/StatusListe.h"
#include "framework/EventTableModel.h"

#include <QColor>

class QGraphicsScene;

// The status App's table: the cached mark as "Aktueller Status" and per date the "Statusname" of
// the pupil's last event, each in the colour of its mark.
class TableModel_Status : public EventTableModel
{
    Q_OBJECT

public:
    TableModel_Status(const QString& appName, const QString& kursName, MyModel* model, MyRoomModel* roomModel,
                      MySchedModel* schedModel, MyPrefModel* prefs, QGraphicsScene* scene,
                      QObject* parent = nullptr, bool withNotes = true);
    ~TableModel_Status() override;

    // The colour of the first mark of that name; the first scheme colour for no mark.
    QColor getStatusColor(const QString& statusName) const;

protected:
    QStandardItem* aktuellCell(const QString& id, const QString& key) override;
    QStandardItem* eventCell(const QString& id, const QString& key, const QString& value) override;

private:
    // Read once for the whole table.
    StatusListe m_status;
};
