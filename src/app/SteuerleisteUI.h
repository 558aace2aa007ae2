#pragma once

#include "app/SteuerQComboBox.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class MyModel;
class MyRoomModel;
class MySchedModel;
class OrientationButton;
class QGraphicsScene;
class QHBoxLayout;

// The strip of controls at the bottom of the desk: App, course, room and display lists, the
// administration buttons, the settings and the save button. It holds no state of the
// application: every choice of the teacher becomes one signal with the chosen text, and the main
// window refills the lists through the update slots; a refill never reports a choice.
class SteuerleisteUI : public QWidget
{
    Q_OBJECT

public:
    SteuerleisteUI(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, QGraphicsScene* scene,
                   const QString& currentAppName, const QString& currentKursName, const QString& currentRoomName);
    ~SteuerleisteUI() override;

    // The widgets of the bar, in their order along it.
    OrientationButton* menuButton() const { return m_menuButton; }
    SteuerQComboBox* displayCombo() const { return m_displayCombo; }
    OrientationButton* kursButton() const { return m_kursButton; }
    SteuerQComboBox* kursCombo() const { return m_kursCombo; }
    OrientationButton* roomButton() const { return m_roomButton; }
    SteuerQComboBox* roomCombo() const { return m_roomCombo; }
    OrientationButton* appButton() const { return m_appButton; }
    SteuerQComboBox* appCombo() const { return m_appCombo; }
    OrientationButton* saveButton() const { return m_saveButton; }

    int scrollBarWidth = 30;

signals:
    void appSelected(const QString& appName);
    void kursSelected(const QString& kursName);
    void roomSelected(const QString& roomName);
    void displaySelected(const QString& displayStatus);
    void appButtonClicked();
    void kursButtonClicked();
    void roomButtonClicked();
    void menuButtonClicked();
    void saveButtonClicked();

public slots:
    void appSelectedSlot(const QString& appName) { emit appSelected(appName); }
    void kursSelectedSlot(const QString& kursName) { emit kursSelected(kursName); }
    void roomSelectedSlot(const QString& roomName) { emit roomSelected(roomName); }
    void displaySelectedSlot(const QString& displayStatus) { emit displaySelected(displayStatus); }
    void appButtonClickedSlot() { emit appButtonClicked(); }
    void kursButtonClickedSlot() { emit kursButtonClicked(); }
    void roomButtonClickedSlot() { emit roomButtonClicked(); }
    void menuButtonClickedSlot() { emit menuButtonClicked(); }

    void updateKursList(const QString& currentKursName);
    void updateKursList() { updateKursList(QString()); }
    void updateRoomList(const QString& currentRoomId);
    void updateRoomList() { updateRoomList(QString()); }
    void updateAppList(const QString& currentKursName, const QString& currentAppName);
    void updateAppList(const QString& currentKursName) { updateAppList(currentKursName, QString()); }
    void updateAppList() { updateAppList(QString(), QString()); }
    void updateDisplayStatesList(const QStringList& displayStates, const QString& currentDisplayState);
    void updateDisplayStatesList(const QStringList& displayStates)
    {
        updateDisplayStatesList(displayStates, QString());
    }
    void updateDisplayStatesList(const QStringList& displayStates, int index);

    // Sizes, fonts and style sheets from the window's size.
    void redraw();

    void setDisabled(bool disabled);
    void enable() { setDisabled(false); }
    void disable() { setDisabled(true); }

private:
    OrientationButton* addButton(const QString& objectName, const QString& text, QSize minimum);
    SteuerQComboBox* addCombo(const QString& objectName);
    // Replaces the entries and makes current the first one that reads wanted, else the first one;
    // the choice is not reported.
    static void refill(QComboBox* combo, const QStringList& entries, const QString& wanted);
    // Makes current the entry that reads name exactly, or none.
    static void select(QComboBox* combo, const QString& name);
    void connectCombo(QComboBox* combo, void (SteuerleisteUI::*slot)(const QString&));
    QString buttonStyle() const;
    QString comboStyle(int itemHeight, int dropDownWidth) const;

    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    QGraphicsScene* m_scene;
    QString m_currentAppName;
    QString m_currentKursName;
    QString m_currentRoomName;

    QHBoxLayout* m_layout = nullptr;
    OrientationButton* m_menuButton = nullptr;
    SteuerQComboBox* m_displayCombo = nullptr;
    OrientationButton* m_kursButton = nullptr;
    SteuerQComboBox* m_kursCombo = nullptr;
    OrientationButton* m_roomButton = nullptr;
    SteuerQComboBox* m_roomCombo = nullptr;
    OrientationButton* m_appButton = nullptr;
    SteuerQComboBox* m_appCombo = nullptr;
    OrientationButton* m_saveButton = nullptr;
};
