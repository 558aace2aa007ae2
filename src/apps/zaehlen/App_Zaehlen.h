#pragma once

#include "apps/zaehlen/TableModel_Zaehlen.h"
#include "framework/app/FamilyTableApp.h"

// The counting App: a tap on the upper half of a pupil's button counts one up, on the lower half
// one down, in the pupil's event of the day; the button shows the pupil's counter in this course
// and, from one of the two thresholds on, the threshold's icon.
class App_Zaehlen : public FamilyTableApp<App_Zaehlen, TableModel_Zaehlen>
{
    Q_OBJECT

public:
    using FamilyTableApp::FamilyTableApp;

public slots:
    // Adds value to the pupil's counter.
    void valueChange(ButtonItem* button, int value);
    void buttonUpClicked(ButtonItem* button) override;
    void buttonDownClicked(ButtonItem* button) override;
    // The pupil's counter and icon afresh from the events, and the button redrawn.
    void updateData(QString id) override;

protected:
    void drawButton(ButtonItem* button, const QString& personId) override;

private:
    QString thresholdIcon(int counter) const;

    // The App kind and the table's tag, read by the base.
    friend FamilyTableApp;
    static const TableAppFamily family;
};
