/*
 * Moves the dialog from folder to folder and keeps the state that goes with it: m_currentPath, the
 * recent places and the two histories. The navigating slots pick or check a target and hand it to
 * changeCurrentPath, which updates that state, lists the folder and rebuilds the look-in list.
 * buildPlacesList comes before the first listing, because it chooses the start place and sets
 * m_currentPath without listing anything. Making a new folder ends in changeCurrentPath too.
 */
#include "widgets/FileDialog.h"

#include "model/FilePaths.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/HeaderComboBoxModel.h"
#include "widgets/MyMessageBox.h"

#include "ui_FileDialog.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int Directory = 4;
constexpr int MaxRecentPlaces = 6;


void capRecentPlaces(QStringList& places)
{
    // New places are prepended, so the ones dropped at the end are those that have gone unvisited
    // longest.
    while (places.size() > MaxRecentPlaces)
        places.removeLast();
}

bool isExistingFolder(const QString& path)
{
    // QDir treats an empty path as the working directory, which exists, so the empty text has to
    // be ruled out first.
    return !path.isEmpty() && QDir(path).exists();
}

} // namespace

// --- places list and recent places ---------------------------------------------------------------

void FileDialog::buildPlacesList()
{
    QStringList places;
    const QFileInfoList drives = QDir::drives();
    for (const QFileInfo& drive : drives)
        places << drive.absoluteFilePath();
    const QStringList desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty())
        places << desktop.first();
    // Remembered before the append, so it is the row of the working directory: with two drives and
    // a desktop it is 3. The own icon is set on that row below.
    const int programPlace = places.size();
    places << QDir::currentPath();
    const bool startListed = std::any_of(places.cbegin(), places.cend(), [this](const QString& place) {
        return FilePaths::samePath(place, m_startFolder);
    });
    if (!m_startFolder.isEmpty() && !startListed)
        places << m_startFolder;

    // The height comes from the last styleThis; before one has run it is 0 and the rows would get
    // no size.
    const int h = m_widgetHeight;
    QListWidget* list = m_ui->leftListWidget;
    list->setIconSize(QSize(h, h));
    const QFileIconProvider icons;
    int startRow = -1;
    for (const QString& place : qAsConst(places)) {
        const QFileInfo info(place);
        const QString path = info.absoluteFilePath();
        // Constructing the item with the list as parent appends it, so its row is count() - 1. The
        // repaired text is for display; navigation compares the path under NameRole.
        auto* item = new QListWidgetItem(icons.icon(info), MyModel::removeAtilde(path), list);
        item->setData(NameRole, path);
        item->setSizeHint(QSize(h, h));
        if (startRow < 0 && FilePaths::samePath(place, m_startFolder))
            startRow = list->count() - 1;
    }
    if (m_model) {
        const QPixmap own(m_model->getIconsPath() + QStringLiteral("kurse.png"));
        if (!own.isNull())
            list->item(programPlace)->setIcon(QIcon(own));
    }

    // Row 0 is the fallback when no place matches the start folder. The list holds at least the
    // working directory, so currentItem() below is not null.
    list->setCurrentRow(qMax(startRow, 0));
    const QString start = list->currentItem()->data(NameRole).toString();
    // The start place is entered once before the first listing, as a tap on it would: the recent
    // places then read the start folder above the last confirmed one, and the back history holds
    // the start folder after the listing.
    if (isExistingFolder(start)) {
        addRecentPlace(start);
        addLastConfirmedPlace();
    }
    m_currentPath = start;
}

void FileDialog::addRecentPlace(const QString& path)
{
    // Removing before prepending moves a known place to the front instead of listing it twice: A,
    // B, C becomes C, A, B when C is visited.
    m_recentPlaces.erase(std::remove_if(m_recentPlaces.begin(), m_recentPlaces.end(),
                                        [&path](const QString& place) { return FilePaths::samePath(place, path); }),
                         m_recentPlaces.end());
    m_recentPlaces.prepend(path);
    capRecentPlaces(m_recentPlaces);
}

void FileDialog::addLastConfirmedPlace()
{
    const QString last = m_prefModel ? m_prefModel->getValue(QStringLiteral("LetzterPfad")) : QString();
    if (last.isEmpty())
        return;
    // Unlike in addRecentPlace, a place that is already listed keeps its position. A missing one
    // goes to the front and, with six listed, pushes out the last.
    if (std::any_of(m_recentPlaces.cbegin(), m_recentPlaces.cend(),
                    [&last](const QString& place) { return FilePaths::samePath(place, last); }))
        return;
    m_recentPlaces.prepend(last);
    capRecentPlaces(m_recentPlaces);
}

// --- moving between folders ----------------------------------------------------------------------

void FileDialog::changeCurrentPath(const QString& path)
{
    changeCurrentPath(path, true);
}

void FileDialog::changeCurrentPath(const QString& path, bool changeHistory)
{
    // Rebuilding the look-in list must not navigate.
    const QSignalBlocker lookInBlocker(m_ui->lookInComboBox);
    const QString folder = foldSlashes(path);
    // A fresh move makes the forward history meaningless. Back, forward and a filter change pass
    // false, as they manage the histories themselves or leave them alone.
    if (changeHistory) {
        m_forwardHistory.clear();
        if (!m_currentPath.isEmpty())
            m_backHistory.append(m_currentPath);
    }
    m_currentPath = folder;

    QListWidget* places = m_ui->leftListWidget;
    places->clearSelection();
    for (int row = 0; row < places->count(); ++row) {
        QListWidgetItem* item = places->item(row);
        if (FilePaths::samePath(item->data(NameRole).toString(), folder)) {
            item->setSelected(true);
            break;
        }
    }

    addRecentPlace(folder);
    listFolder(folder);

    // For an existing folder updateLookInComboBox rebuilds the list anyway. For one that does not
    // exist it returns early, and the row added here is what keeps the folder in the list.
    QComboBox* lookIn = m_ui->lookInComboBox;
    bool shown = false;
    for (int row = 0; row < lookIn->count() && !shown; ++row)
        shown = !HeaderComboBoxModel::isHeading(m_lookInModel->index(row, 0)) &&
                FilePaths::samePath(lookIn->itemText(row), folder);
    if (!shown)
        lookIn->addItem(folder);
    updateLookInComboBox(m_currentPath);

    styleThis(MyModel::mainWindowSize(m_sizeReference), true);
    if (m_fileMode == Directory)
        m_ui->choiceLineEdit->setText(folder);
    // A typed name may name an existing entry in one folder and none in the next.
    choiceLineEditTextChanged(m_ui->choiceLineEdit->text());
}

void FileDialog::updateLookInComboBox(const QString& path)
{
    // A folder that does not exist leaves the old rows in place.
    if (!isExistingFolder(path))
        return;
    QComboBox* lookIn = m_ui->lookInComboBox;
    const QSignalBlocker blocker(lookIn);
    lookIn->clear();
    lookIn->addItem(path);
    QDir dir(path);
    // cdUp fails at the root, which ends the loop: "/srv/data" gives the rows "/srv/data", "/srv"
    // and "/".
    while (dir.cdUp())
        lookIn->addItem(dir.absolutePath());

    addLastConfirmedPlace();
    if (m_recentPlaces.isEmpty())
        return;
    // The mark lets isHeading tell this row from the paths around it.
    lookIn->addItem(QStringLiteral("Letzte Orte"), HeaderComboBoxModel::HeadingMark);
    for (const QString& place : qAsConst(m_recentPlaces))
        lookIn->addItem(place);
}

void FileDialog::leftTextChanged(const QString& text)
{
    if (isExistingFolder(text))
        changeCurrentPath(text, true);
}

void FileDialog::lookInComboChanged(const QString& path)
{
    // A recent place deleted in the meantime stays listed but no longer navigates.
    if (isExistingFolder(path))
        changeCurrentPath(path, true);
}

void FileDialog::upwardPushButtonClicked()
{
    QDir dir(m_currentPath);
    // At the root nothing happens, and the histories stay as they are.
    if (dir.cdUp())
        changeCurrentPath(dir.absolutePath(), true);
}

void FileDialog::backPushButtonClicked()
{
    if (m_backHistory.isEmpty())
        return;
    // The current folder must be saved before changeCurrentPath overwrites it. With back A, B and
    // current C, the result is back A, current B, forward C.
    m_forwardHistory.prepend(m_currentPath);
    const QString target = m_backHistory.last();
    changeCurrentPath(target, false);
    m_backHistory.removeLast();
}

void FileDialog::forwardPushButtonClicked()
{
    if (m_forwardHistory.isEmpty())
        return;
    // The mirror of the back step: the nearest forward folder is the first one, because the back
    // step prepends.
    m_backHistory.append(m_currentPath);
    const QString target = m_forwardHistory.first();
    changeCurrentPath(target, false);
    m_forwardHistory.removeFirst();
}

void FileDialog::typeFilterWasChanged(const QString&)
{
    // Lists the same folder again; false keeps it from entering the back history.
    changeCurrentPath(m_currentPath, false);
}

// --- making a folder -----------------------------------------------------------------------------

void FileDialog::showMkDirPanel(bool show)
{
    m_mkDirPanelShown = show;
    // The two groups share the space, so one is hidden whenever the other is shown. The casts give
    // the braced list a single element type.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->choiceLabel), static_cast<QWidget*>(m_ui->typeLabel),
          static_cast<QWidget*>(m_ui->cancelPushButton), static_cast<QWidget*>(m_ui->choosePushButton),
          static_cast<QWidget*>(m_ui->typeComboBox), static_cast<QWidget*>(m_ui->choiceLineEdit)})
        widget->setVisible(!show);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->mkDirLineEdit), static_cast<QWidget*>(m_ui->mkDirLabel),
          static_cast<QWidget*>(m_ui->mkDirCreatePushButton),
          static_cast<QWidget*>(m_ui->mkDirCancelPushButton)})
        widget->setVisible(show);
}

void FileDialog::createDirPushButtonClicked()
{
    showMkDirPanel(!m_mkDirPanelShown);
    m_ui->mkDirLineEdit->setFocus(Qt::OtherFocusReason);
}

void FileDialog::mkDirCancelButtonClicked()
{
    showMkDirPanel(false);
}

void FileDialog::showPlainNote(const QString& title, const QString& text)
{
    // The box is modal and would hold up a test, so a set seam takes the note instead.
    if (PlainNoteSeam::isSet()) {
        PlainNoteSeam::answer({title, text});
        return;
    }
    QMessageBox::about(this, title, text);
}

void FileDialog::mkDirCreateButtonClicked()
{
    const QString name = m_ui->mkDirLineEdit->text();
    const QString target = m_currentPath + QLatin1Char('/') + name;
    // Checked first: with an empty name the target is the current folder itself, which would be
    // reported as already existing.
    if (name.isEmpty()) {
        showPlainNote(QStringLiteral("Ordnername leer"),
                      QStringLiteral("Bitte geben Sie einen Namen für den zu erstellenden Ordner an."));
        return;
    }
    // mkpath also succeeds for a folder that is already there, so this case must be caught before
    // it. A file of that name passes here and makes mkpath fail.
    if (QDir(target).exists()) {
        showPlainNote(QStringLiteral("Bereits vorhanden"),
                      QStringLiteral("Sie haben versucht, einen Ordner zu erstellen, den es bereits gibt."));
        return;
    }
    // mkpath creates missing parents as well, so "a/b" makes two levels. On failure the panel
    // stays open with the typed name.
    if (QDir().mkpath(target)) {
        showMkDirPanel(false);
        changeCurrentPath(target, true);
        return;
    }
    MyMessageBox::warning(m_model, m_prefModel, m_sizeReference, this, QStringLiteral("Nicht erfolgreich"),
                          QStringLiteral("Das Verzeichnis '") + name +
                              QStringLiteral("' konnte nicht erstellt werden."));
}
