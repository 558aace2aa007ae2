#pragma once

#include "framework/Stores.h"

#include "framework/app/AbstractApp.h"

class Stundenplan;

// The App of the kind "Stundenplan": the week timetable on the desk instead of the pupils. It
// owns one timetable grid, rebuilt on every resize, and relays the grid's wish to end (a lesson to
// start, a timetable to rebuild) and the end of the course notes editor.
class App_Stundenplan : public AbstractApp
{
    Q_OBJECT

public:
    App_Stundenplan(const QString& appName, const QString& kursName, const QString& roomId,
                    const Stores& stores, QObject* parent);
    ~App_Stundenplan() override;

    void blockStundenplanClicks();
    Stundenplan* getGrid() const { return grid; }

    void clear() override;
    void updateButtonData(ButtonItem* button, QString personId) override;
    void viewportResize() override;
    void showAppButtons(bool visible) override;
    bool showsPersons() override { return false; }
    bool showsRoom() override { return false; }
    QString getDisplayState() override { return QStringLiteral("Sitzplan"); }
    void setClicksBlocked(bool blocked) override;
    QStringList getDisplayStates() override { return {QStringLiteral("Stundenplan")}; }

signals:
    void notizKursBeendet(QString kursName, bool notizHinterlassen);

public slots:
    void propagateEndSignal(QString successor, QString raumId, QString kursName);
    void notizKursBeendetSlot(QString kursName, bool notizHinterlassen);

private:
    void buildGrid();
    // The grid goes with deleteLater(): its own slot may be what ends this App.
    void dropGrid();

    Stundenplan* grid = nullptr;
};
