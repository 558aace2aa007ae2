#pragma once

#include "framework/AbstractTableApp.h"

class StatusListe;

// The status App: a tap on a pupil's button moves the pupil to the next of the App's status
// marks, in the pupil's event of the day; the button shows the mark's name and colour.
class App_Status : public AbstractTableApp
{
    Q_OBJECT

public:
    App_Status(const QString& appName, const QString& kursName, const QString& roomId, MyModel* model,
               MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel, QGraphicsScene* scene,
               QObject* parent);
    ~App_Status() override;

    void updateButtonData(ButtonItem* button, QString personId) override;

public slots:
    void buttonClicked(ButtonItem* button) override;
    // The pupil's cached mark afresh from the latest event, and the button redrawn.
    void updateData(QString id) override;

protected:
    AppTableModel* makeTableModel(bool withNotes) override;

private:
    // The pupil's current mark: the cache, else the first mark's name.
    QString currentName(const QString& id, const StatusListe& marks) const;
};
