#pragma once

#include "framework/app/AbstractApp.h"

#include <QList>
#include <QMultiMap>
#include <QString>

class AppButton;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// The App of the Apps: the App bar with one button per App of the course and a plus button for a
// new one, and the strip of the nine desk slots above the desk. A click on a button switches to its
// App; a drag onto the strip puts the App into that desk slot, a drag onto another bar place moves
// a global App there, and a drop onto the desk, a right click or the plus button opens the App
// editor.
class App_AppVerwaltung : public AbstractApp
{
    Q_OBJECT

public:
    App_AppVerwaltung(const QString& appName, const QString& kursName, const QString& roomId,
                      const Stores& stores, QObject* parent);
    ~App_AppVerwaltung() override;

    void clear() override;
    void updateButtonData(ButtonItem*, QString) override {}
    void viewportResize() override;
    void showAppButtons(bool visible) override;
    bool showsPersons() override { return false; }
    bool showsRoom() override { return false; }
    QString getDisplayState() override { return QStringLiteral("Sitzplan"); }
    QStringList getDisplayStates() override { return {QStringLiteral("Buttons")}; }

    // For the tests: the bar in its order, the strip, the plus button.
    const QList<AppButton*>& appButtons() const { return m_appButtons; }
    QGraphicsRectItem* pultPosLeiste() const { return m_leiste; }
    ButtonItem* plusButton() const { return m_plusButton; }

signals:
    void pultIconsNeedUpdate();

public slots:
    void propagateEndSignal(QString successor, QString raumId, QString kursName);
    void insertPultPositionSlot(QString appName, int ziel);
    void insertAppPositionSlot(QString appName, int ziel);
    void openAppContext(ButtonItem* button);
    void propagateAppChange(QString appName);
    void propagateAppChange(AppButton* a);
    void sceneWasRightClicked(QPointF pos) override;
    void appPreferencesChanged(QString appName, bool newApp, bool deletedApp);
    void plusButtonClicked(ButtonItem* b);
    void vorfallOeffnen(QString appName);

private:
    void createAppButtons();
    AppButton* createAppButton(const QString& appName, int position);
    void createPlusButton();
    double appIconSize();
    // The surplus button may be the sender of the drop that led here: it goes after the event.
    void removeAppButton(AppButton* button);

    QGraphicsRectItem* m_leiste = nullptr;
    QList<QGraphicsSimpleTextItem*> m_labels;
    QList<AppButton*> m_appButtons;
    QMultiMap<int, QString> m_positions;
    ButtonItem* m_plusButton = nullptr;
};
