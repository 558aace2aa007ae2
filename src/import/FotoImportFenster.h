#pragma once

#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>
#include <QString>

class FlickCharm;
class FotoImportModel;
class FotoSortFilterProxyModel;
class FotoTableView;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QMouseEvent;
class QPushButton;

// Where the teacher reviews how the photos of a folder were matched to the persons, corrects the
// matching row by row, narrows the list to one course, selects the sure photos and imports them
// into bilder/ as the persons' photos. Shown non-modal; it takes the photo model over and removes
// itself when closed. An import is refused once the data folder it was opened on is no longer the
// one in use.
class FotoImportFenster : public QDialog
{
    Q_OBJECT

public:
    FotoImportFenster(const QString& kursName, MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                      MyPrefModel* prefModel, FotoImportModel* fotoModel, QObject* sizeReference,
                      QWidget* parent = nullptr);
    ~FotoImportFenster() override;

    static QString allCoursesText() { return QStringLiteral("(Alle Kurse)"); }

    FotoImportModel* fotoModel() const { return m_fotoModel; }
    FotoSortFilterProxyModel* proxy() const { return m_proxy; }
    FotoTableView* tableView() const { return m_tableView; }
    QComboBox* kursComboBox() const { return m_kursComboBox; }
    QCheckBox* unbekanntCheckBox() const { return m_unbekanntCheckBox; }
    QPushButton* importButton() const { return m_importButton; }
    QPushButton* chooseAllButton() const { return m_chooseAllButton; }
    QPushButton* helpPushButton() const { return m_helpPushButton; }

signals:
    void updateData();
    void isBeingClosed();

public slots:
    void showUnknownFotosWasChanged(bool show);
    void tableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void selectAllTable();
    void tableWasClicked(const QModelIndex& index);
    void importData();
    void tableViewWasLeftClicked(QMouseEvent* e);
    void tableViewWasRightClicked(QMouseEvent* e);
    void styleThis();
    void helpButtonWasClicked();
    void reDraw();
    void kursComboChanged(const QString& kursName);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its title bar does.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setupForm();
    void computeSizes();
    // The two changes of a row: confirmed as sure, or cleared of its person.
    void confirmRow(int row);
    void clearRow(int row, bool keepProzentBackground, bool keepFotoDB);
    void assignName(int row);
    // The number of chosen photos on the import button; rows that a question made selectable may
    // have become chosen without a change of the selection.
    void showImportCount();
    // A yes/no box with the row's new photo as icon; true for Yes. informative: rich text.
    bool askAboutRow(int row, const QString& title, const QString& text, const QString& informative);
    // The person as the boxes name it (namesakes with class and id), escaped for rich text.
    QString markedName(int row) const;
    QString dateiname(int row) const;
    bool dataFolderChanged() const;

    QLabel* m_kursLabel = nullptr;
    QComboBox* m_kursComboBox = nullptr;
    QCheckBox* m_unbekanntCheckBox = nullptr;
    QPushButton* m_chooseAllButton = nullptr;
    QPushButton* m_chooseNoneButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_helpPushButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    FotoTableView* m_tableView = nullptr;

    FotoImportModel* m_fotoModel;
    FotoSortFilterProxyModel* m_proxy = nullptr;
    QString m_kursName;
    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    MyPrefModel* m_prefModel;
    int m_h = 0;
    int m_s = 0;
    QObject* m_sizeReference;
    FlickCharm* m_flickCharm = nullptr;
    // The data the photos were matched against: an import into other data is refused.
    QString m_dataPath;
    bool m_temporary = false;
};
