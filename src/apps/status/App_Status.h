#pragma once

#include "apps/status/TableModel_Status.h"
#include "framework/app/FamilyTableApp.h"

class StatusListe;

// The status App: a tap on a pupil's button moves the pupil to the next of the App's status
// marks, in the pupil's event of the day; the button shows the mark's name and colour.
class App_Status : public FamilyTableApp<App_Status, TableModel_Status>
{
    Q_OBJECT

public:
    using FamilyTableApp::FamilyTableApp;

public slots:
    void buttonClicked(ButtonItem* button) override;
    // The pupil's cached mark afresh from the latest event, and the button redrawn.
    void updateData(QString id) override;

protected:
    void drawButton(ButtonItem* button, const QString& personId) override;

private:
    // The pupil's current mark: the cache, else the first mark's name.
    QString currentName(const QString& id, const StatusListe& marks) const;

    // The App kind and the table's tag, read by the base.
    friend FamilyTableApp;
    static const TableAppFamily family;
};
