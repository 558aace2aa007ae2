#pragma once

#include "framework/AbstractTableApp.h"

// The counting App: a tap on the upper half of a pupil's button counts one up, on the lower half
// one down, in the pupil's event of the day; the button shows the pupil's counter in this course
// and, from one of the two thresholds on, the threshold's icon.
class App_Zaehlen : public AbstractTableApp
{
    Q_OBJECT

public:
    App_Zaehlen(const QString& appName, const QString& kursName, const QString& roomId, MyModel* model,
                MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel, QGraphicsScene* scene,
                QObject* parent);
    ~App_Zaehlen() override;

    void updateButtonData(ButtonItem* button, QString personId) override;

public slots:
    // Adds value to the pupil's counter.
    void valueChange(ButtonItem* button, int value);
    void buttonUpClicked(ButtonItem* button) override;
    void buttonDownClicked(ButtonItem* button) override;
    // The pupil's counter and icon afresh from the events, and the button redrawn.
    void updateData(QString id) override;

protected:
    AppTableModel* makeTableModel(bool withNotes) override;

private:
    QString thresholdIcon(int counter) const;
};
