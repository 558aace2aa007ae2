#pragma once

#include "import/AuswahlFenster.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QString>

class FlickCharm;
class FotoImportModel;
class FotoSortFilterProxyModel;
class FotoTableView;
class QCheckBox;
class QComboBox;
class QLabel;
class QMouseEvent;

// Where the teacher reviews how the photos of a folder were matched to the persons, corrects the
// matching row by row, narrows the list to one course, selects the sure photos and imports them
// into bilder/ as the persons' photos. Shown non-modal; it takes the photo model over and removes
// itself when closed. An import is refused once the data folder it was opened on is no longer the
// one in use.
class FotoImportFenster : public AuswahlFenster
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
    FotoTableView* tableView() const;
    QComboBox* kursComboBox() const { return m_kursComboBox; }
    QCheckBox* unbekanntCheckBox() const { return m_unbekanntCheckBox; }

signals:
    void updateData();

public slots:
    void showUnknownFotosWasChanged(bool show);
    void tableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void tableWasClicked(const QModelIndex& index);
    void importData();
    void tableViewWasLeftClicked(QMouseEvent* e);
    void tableViewWasRightClicked(QMouseEvent* e);
    void styleThis() override;
    void helpButtonWasClicked();
    void kursComboChanged(const QString& kursName);

protected:
    // Escape closes the window as its title bar does.

private:
    void setupForm();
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

    FotoImportModel* m_fotoModel;
    FotoSortFilterProxyModel* m_proxy = nullptr;
    QString m_kursName;
    FlickCharm* m_flickCharm = nullptr;
    // The data the photos were matched against: an import into other data is refused.
    QString m_dataPath;
    bool m_temporary = false;
};
