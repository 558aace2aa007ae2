#pragma once

#include "import/ImportLook.h"

#include <QDialog>
#include <QString>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QGridLayout;
class QPushButton;
class QTableView;

// The frame of the windows in which the teacher picks rows of a table (the pupil and course
// imports, the photo import, the whole list): the stores and the look values, a grid whose top row
// holds the window's own filter controls and then "Alle auswählen", "Auswahl löschen", a spacer,
// the button that takes the chosen rows and, where the window has them, "?" and "X", and the table
// of whole rows in which every tap toggles a row. Closing the window is announced with
// isBeingClosed; the window shows no context menu.
class AuswahlFenster : public QDialog
{
    Q_OBJECT

public:
    ~AuswahlFenster() override;

    QTableView* tableView() const { return m_tableView; }
    QPushButton* chooseAllButton() const { return m_chooseAllButton; }
    QPushButton* chooseNoneButton() const { return m_chooseNoneButton; }
    QPushButton* importButton() const { return m_importButton; }
    // Null in a window without help.
    QPushButton* helpPushButton() const { return m_helpPushButton; }

signals:
    void isBeingClosed();

public slots:
    // Every row the filter shows; the table takes the keyboard.
    void selectAllTable();
    virtual void styleThis() = 0;
    // The look values afresh (a changed screen), then the look.
    void reDraw();

protected:
    AuswahlFenster(const QString& objectName, MyModel* model, MyRoomModel* roomModel,
                   MySchedModel* schedModel, MyPrefModel* prefModel, QObject* sizeAnchor, QWidget* parent);

    struct Toolbar
    {
        int chooseColumn;  // "Alle auswählen"; "Auswahl löschen" beside it
        int spacerColumn;  // the spacer; the import button, "?" and "X" follow it
        bool helpAndClose; // whether the window has "?" and "X"
        QString importText;
    };
    // Makes the shared buttons, after the window's own filter controls, then the table (which the
    // window places in the grid).
    template <typename View> View* buildFrame(const Toolbar& toolbar)
    {
        buildToolbar(toolbar);
        auto* view = new View(this);
        adoptTable(view);
        return view;
    }
    void computeSizes();
    // The look the photo import and the whole list share: W2 on the window, the three buttons h
    // high with B2(h, 2h), both headers of the table stretching their last section.
    void styleFrameW2();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    MyModel* model;
    MyRoomModel* roomModel;
    MySchedModel* schedModel;
    MyPrefModel* prefModel;
    QObject* sizeAnchor;
    ImportLook::Values look;

    QGridLayout* m_gridLayout;
    QPushButton* m_chooseAllButton = nullptr;
    QPushButton* m_chooseNoneButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_helpPushButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QTableView* m_tableView = nullptr;

private:
    void buildToolbar(const Toolbar& toolbar);
    void adoptTable(QTableView* table);
};
