#pragma once

#include "framework/app/AbstractTableApp.h"

class ButtonItem;
class HelperButton;

// The base data App: on the desk a plus button that asks for a new person and a shredder that is
// dropped on a pupil to delete the person; a right-click asks for a pupil's base data panel. Its
// table lists the pupils of the course with their personal data, edited in place. Creating,
// editing and deleting persons is the main window's business; the App only asks through signals.
class App_Basisdaten : public AbstractTableApp
{
    Q_OBJECT

public:
    App_Basisdaten(const QString& appName, const QString& kursName, const QString& roomId, const Stores& stores,
                   QObject* parent);
    ~App_Basisdaten() override;

    void clear() override;
    void updateButtonData(ButtonItem*, QString) override {}
    void viewportResize() override;
    bool applyZoom() override;
    void showAppButtons(bool visible) override;
    void createAnwendung(QString) override {}

    ButtonItem* plusButton() const { return m_plusButton; }
    HelperButton* trashButton() const { return m_trashButton; }

public slots:
    void buttonClicked(ButtonItem*) override {}
    void updateData(QString = QString()) override {}
    void sceneWasRightClicked(QPointF pos) override;
    void plusButtonClicked();
    void trashButtonClicked();
    void schredderAnfrage(ButtonItem* button);
    void tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index) override;

signals:
    void plusButtonPressed(QString id);
    void trashButtonSignal(QString id, ButtonItem* button);

protected:
    AppTableModel* makeTableModel(bool withNotes) override;
    int notesColumn() const override;
    int firstBlockColumn() const override;
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;
    void tableShown() override;
    // The text a cell of the person shows for the column, as the store holds it: edits while
    // clicks are blocked are not stored, and the cells get these texts back.
    std::optional<QString> storedCellText(const QString& id, const QString& key,
                                          const QString& shown) const override;
    // The course columns always start hidden, whatever the preference of the events says.
    bool blockShownAtStart() const override { return false; }

private:
    void placeButtons();

    ButtonItem* m_plusButton = nullptr;
    HelperButton* m_trashButton = nullptr;
};
