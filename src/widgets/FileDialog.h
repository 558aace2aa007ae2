#pragma once

#include "model/TestSeam.h"
#include "model/UserGateway.h"

#include <QDialog>
#include <QFont>
#include <QPersistentModelIndex>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class FlickCharm;
class HeaderComboBoxModel;
class MyModel;
class MyPrefModel;
class QCloseEvent;
class QListWidgetItem;
class QModelIndex;
class QResizeEvent;
class QTreeWidgetItem;

namespace Ui {
class FileDialog;
}

// The program's own chooser of a file to open, a file name to save under, or a folder. Made for
// finger input: it opens maximised, every control is one standard control height tall, the first
// tap on an entry selects it and a second tap on the selected entry opens a folder (or, in the
// detail view of a dialog that opens an existing file, chooses the file), and its lists scroll by
// flicking.
//
// The mode numbers follow QFileDialog: acceptMode 0 open, else save; fileMode 0 any name,
// 1 an existing file, 4 a folder; viewMode 0 the detail view, else the icon view. Paths use "/"
// as separator. The dialog lives on the caller's stack for one modal run; MyModel::getFileName is
// the entry point every caller uses.
class FileDialog : public QDialog
{
    Q_OBJECT

public:
    // What a caller asked for: recorded by the test seam.
    using Request = UserGateway::FileRequest;
    // Test seam of choose(): while a hook is set, nothing of the dialog is built; the hook sees
    // each request and its result is the chosen path (an empty text stands for a cancelled dialog).
    // The seam is the stores' gateway's, so that the stores' choices are recorded alike with and
    // without widgets.
    using Seam = UserGateway::FileDialogSeam;
    using Hook = Seam::Hook;
    static void setTestHook(Hook hook) { Seam::set(std::move(hook)); }
    static bool hasTestHook() { return Seam::isSet(); }

    // A note of the toolkit's plain box about the name of a new folder; its seam answers instead.
    struct PlainNote
    {
        QString title;
        QString text;
    };
    using PlainNoteSeam = TestSeam<PlainNote, PlainNote, int>;

    // One modal run: the chosen path, or the empty text when nothing was chosen.
    static QString choose(const QString& title, MyModel* model, MyPrefModel* prefModel, QObject* sizeReference,
                          const QStringList& filters, const QString& startFolder, int acceptMode, int fileMode,
                          int viewMode);

    // Item data under which an entry keeps the real name (views) or path (places) it stands for;
    // the shown text may have been repaired for display.
    static constexpr int NameRole = Qt::UserRole + 1;
    static const QString AllFilesText; // "Alle Dateien(*.*)"

    FileDialog(const QString& title, MyModel* model, MyPrefModel* prefModel, QObject* sizeReference,
               const QStringList& filters, const QString& startFolder, int acceptMode, int fileMode,
               int viewMode);
    ~FileDialog() override;

    // The chosen path after an accepted run; empty when the name field gives no valid choice. In
    // folder mode the folder with a trailing "/", which is also written back into the name field.
    QString getSelectedFileName();
    // A save name without one of the filters' extensions gets the first filter's extension.
    QString completeWithExtension(const QString& path) const;

    // Sizes, fonts and style sheets from the standard control height; viewOnly fits only the
    // detail view's header.
    void styleThis(QSize size, bool viewOnly);
    void showMkDirPanel(bool show);
    // Rebuilds the look-in list: the folder, its parents and the recent places.
    void updateLookInComboBox(const QString& path);

    QString getCurrentPath() const { return m_currentPath; }
    QStringList getRecentPlaces() const { return m_recentPlaces; }
    QStringList getBackHistory() const { return m_backHistory; }
    QStringList getForwardHistory() const { return m_forwardHistory; }
    bool isMkDirPanelShown() const { return m_mkDirPanelShown; }
    int getWidgetHeight() const { return m_widgetHeight; }
    QFont getBigFont() const { return m_bigFont; }
    QFont getSmallFont() const { return m_smallFont; }

    // Folds the doubled separators that joining a folder and a name produces ("C:/" + "/" + name).
    static QString foldSlashes(QString path);

public slots:
    void leftTextChanged(const QString& text);
    void listEntrySelectionChanged();
    void treeEntrySelectionChanged();
    void changeCurrentPath(const QString& path, bool changeHistory);
    void changeCurrentPath(const QString& path);
    void listEntryDoubleClicked(QListWidgetItem* item);
    void treeEntryDoubleClicked(QTreeWidgetItem* item);
    void listEntryClicked(const QModelIndex& index);
    void treeEntryClicked(const QModelIndex& index);
    void lookInComboChanged(const QString& path);
    void backPushButtonClicked();
    void forwardPushButtonClicked();
    void upwardPushButtonClicked();
    void createDirPushButtonClicked();
    void iconsPushButtonClicked();
    void listPushButtonClicked();
    void typeFilterWasChanged(const QString& text);
    void choiceLineEditTextChanged(const QString& text);
    void mkDirCancelButtonClicked();
    void mkDirCreateButtonClicked();
    void isBeingCancelled();
    void isBeingConfirmed();
    // Escape and a close() through the meta-object leave the dialog open.
    void reject() override;
    bool close();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectSignals();
    // The notes have the dialog as parent: a box without one could open beneath the dialog,
    // which stays on top, and block it unseen.
    void showPlainNote(const QString& title, const QString& text);
    void buildPlacesList();
    void addRecentPlace(const QString& path);
    void addLastConfirmedPlace();
    void listFolder(const QString& path);
    // A selected entry puts its name (a file) or its path (folder mode) into the name field.
    void entrySelected(const QString& name);
    // A tap on the selected entry of the detail view or a double tap: opens a folder, or chooses a
    // file where a tap chooses (an existing file in the detail view).
    void entryChosen(const QString& name);
    // The path a text in the name field stands for: itself when absolute, else below currentPath.
    QString pathOfChoice(const QString& text) const;
    // Remembers the shown folder as the last confirmed one and ends the dialog with 1.
    void confirm();

    Ui::FileDialog* m_ui;
    QString m_currentPath;
    QString m_title;
    QFont m_bigFont;
    QFont m_smallFont;
    MyModel* m_model;
    MyPrefModel* m_prefModel;
    QObject* m_sizeReference;
    QStringList m_filters;
    QStringList m_requestedFilters;
    QString m_startFolder;
    int m_acceptMode;
    int m_fileMode;
    int m_viewMode;
    QStringList m_recentPlaces;
    QStringList m_backHistory;
    QStringList m_forwardHistory;
    // Persistent, so that a listing (which deletes the entries) leaves it invalid, not dangling.
    QPersistentModelIndex m_pressedIndex;
    bool m_mkDirPanelShown = false;
    int m_widgetHeight = 0;
    FlickCharm* m_flickCharm = nullptr;
    HeaderComboBoxModel* m_lookInModel = nullptr;
};
