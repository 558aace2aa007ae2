#pragma once

#include "framework/app/AbstractApp.h"

#include <QList>
#include <QPointF>
#include <QString>

class TischKlasse;

// The room builder: the desk shows the current room's tables, editable, and no pupils. A right
// click on free floor asks the main window for a new table there; the grid button switches the
// placement grid. Everything else (moving, turning, lengthening, cloning, removing) the tables do
// themselves.
class App_Raumbau : public AbstractApp
{
    Q_OBJECT

public:
    // The tables belong to the main window, which may replace them (another room) while the App
    // runs: the App touches them only here.
    App_Raumbau(const QString& appName, const QString& kursName, const QString& roomId,
                const QList<TischKlasse*>& tische, const Stores& stores, QObject* parent);

    ButtonItem* gridButton() const { return m_gridButton; }

    void clear() override;
    void updateButtonData(ButtonItem* button, QString personId) override;
    void showAppButtons(bool visible) override;
    bool showsPersons() override { return false; }
    bool showsRoom() override { return true; }
    QString getDisplayState() override;
    QStringList getDisplayStates() override;

signals:
    // copyId names a table to copy; always empty here.
    void newTableAt(QPointF pos, QString copyId);
    // Wired by the main window to its event editors; the App itself never emits it.
    void vorfallZuBearbeiten(QString kursName, QString app, QString bereich, QString emptyString,
                             bool falseBool);

public slots:
    void sceneWasRightClicked(QPointF pos) override;
    void toggleGrid(ButtonItem* button);
    void viewportResize() override;

private:
    ButtonItem* m_gridButton = nullptr;
};
