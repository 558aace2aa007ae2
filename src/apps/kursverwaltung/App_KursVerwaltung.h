#pragma once

#include "framework/Stores.h"

#include "desk/KursButton.h"
#include "framework/app/AbstractTableApp.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class VorfallEdit_KursVerwaltung;

// The course administration ("Kurse"): one course button per course on the desk, the persons
// without a course first while there are any, and a plus button for a new course; in "Tabelle"
// the courses in a table. A tap selects a course, a second tap opens its attendance; a button
// dropped on the desk, a right-click or the plus button opens the course editor.
class App_KursVerwaltung : public AbstractTableApp
{
    Q_OBJECT

public:
    App_KursVerwaltung(const QString& appName, const QString& kursName, const QString& roomId,
                       const Stores& stores, QObject* parent);
    ~App_KursVerwaltung() override;

    void clear() override;
    void createAnwendung(QString) override {}
    void updateButtonData(ButtonItem*, QString) override {}
    void showAppButtons(bool visible) override;
    // The course buttons are laid out by the zoom: the App is built anew.
    bool applyZoom() override { return false; }
    bool showsPersons() override { return false; }
    bool showsRoom() override { return false; }
    QString getDisplayState() override;
    QStringList getDisplayStates() override;

    // The desk as it stands, for the tests.
    QList<KursButton*> kursButtonList() const;
    QStringList kursNameList() const { return kursNames; }
    ButtonItem* plusButtonItem() const { return plusButton; }
    // The editor opened last, while it is open.
    VorfallEdit_KursVerwaltung* openEditor() const { return m_editor; }

signals:
    // Declared for the main window's connection; this App changes no App buttons.
    void pultIconsNeedUpdate();

public slots:
    void propagateEndSignal(QString successor, QString raumId, QString kursName);
    void openKursContext(ButtonItem* button);
    void propagateKursChange(QString kursName);
    void sceneWasRightClicked(QPointF pos) override;
    void plusButtonClicked(ButtonItem* b);
    void updateData(QString id) override;
    void updateData() { updateData(QString()); }
    void buttonClicked(ButtonItem* button) override;
    void vorfallOeffnen(QString kursName);
    // A course of the editor got another title: the App follows it when it was its own course.
    void kursRenamed(QString oldTitle, QString newTitle);

protected:
    AppTableModel* makeTableModel(bool withNotes) override;
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;
    bool blockShownAtStart() const override { return false; }

private:
    void createKursButtons();
    void createKursButton(const QString& kurstitel, int slot);
    void createPlusButton();
    void placePlusButton();
    double buttonEdge();
    // Takes a desk button out of view and deletes it once the signal that may come from it is over.
    static void dispose(ButtonItem* button);

    QList<QPointer<KursButton>> kursButtons;
    QStringList kursNames;
    QPointer<ButtonItem> plusButton;
    QPointer<VorfallEdit_KursVerwaltung> m_editor;
    bool m_cleared = false;
};
