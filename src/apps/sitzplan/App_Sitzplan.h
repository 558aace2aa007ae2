#pragma once

#include "framework/app/AbstractApp.h"

#include <QList>
#include <QPointF>
#include <QString>

// The seating plan App: the teacher drags the pupils' buttons over the room's tables; a button
// dropped near a seat snaps onto it (grid on and Shift not held, or grid off and Shift held), and
// each drop stores the places of all pupils shown on the desk for the course in this room.
// A button beside the grid switch opens the seating plan editor of the course in this room (copy
// the plan the course has in another room, or delete this one).
class App_Sitzplan : public AbstractApp
{
    Q_OBJECT

public:
    // The seats are the centres of all seats of the room's tables, in table and seat order.
    App_Sitzplan(const QString& appName, const QList<QPointF>& sitzPositionen, const QString& kursName,
                 const QString& roomId, const Stores& stores, QObject* parent);

    ButtonItem* rasterButton() const { return m_rasterButton; }
    ButtonItem* planButton() const { return m_planButton; }
    QList<QPointF> seats() const { return m_seats; }

    void updateButtonData(ButtonItem* button, QString personId) override;
    void showAppButtons(bool visible) override;
    bool showsPersons() override { return true; }
    bool showsRoom() override { return true; }
    QString getDisplayState() override;
    QStringList getDisplayStates() override;

signals:
    // Asks the main window for the seating plan editor: the course title as id and scope, the room
    // as the event.
    void vorfallZuBearbeiten(QString kursName, QString app, QString bereich, QString raumId,
                             bool closeSender);

public slots:
    void buttonWasMoved(ButtonItem* button, bool shiftPressed) override;
    void toggleGrid(ButtonItem* button);
    void editPlan();
    void clear() override;
    void viewportResize() override;

private:
    // Snaps the button onto the seats within reach, one after the other; the pupils it lands on go
    // aside.
    void snapToSeats(ButtonItem* button, double zoom);
    void writePosition(ButtonItem* button, const QPointF& unzoomed);

    QList<QPointF> m_seats;
    ButtonItem* m_rasterButton = nullptr;
    ButtonItem* m_planButton = nullptr;
};
