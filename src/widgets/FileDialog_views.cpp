/*
 * Fills the icon list and the detail tree from one folder and turns selections, taps and double
 * taps in them into actions. Both views hold the same entries and keep the raw file name under
 * NameRole, from which the handlers rebuild a path below m_currentPath. The selection handlers set
 * m_pressedIndex and the click handlers clear it, so the tap that selects an entry is told apart
 * from a later tap on it. Tree taps and the double taps of both views end in entryChosen(), which
 * opens folders and may confirm files.
 */
#include "widgets/FileDialog.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/TreeWidgetItem.h"

#include "ui_FileDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>

namespace {

constexpr int ExistingFile = 1;
constexpr int Directory = 4;

} // namespace

// --- folder listing ------------------------------------------------------------------------------

void FileDialog::listFolder(const QString& path)
{
    QListWidget* icons = m_ui->rightListWidget;
    QTreeWidget* details = m_ui->rightTreeWidget;
    icons->clear();
    details->clear();
    details->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Größe"), QStringLiteral("Letzte Änderung")});

    // While the type list is still empty the dialog's filters hold.
    const QStringList nameFilters =
        m_ui->typeComboBox->currentText() == AllFilesText ? QStringList() : m_filters;
    // AllDirs exempts folders from the name filters, so with a filter such as *.txt the subfolders
    // still show and can be entered.
    const QFileInfoList entries = QDir(path).entryInfoList(
        nameFilters, QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name | QDir::DirsFirst);

    // Sorting stays off while the entries go in, otherwise the views would reorder them during
    // filling.
    icons->setSortingEnabled(false);
    details->setSortingEnabled(false);
    const int h = m_widgetHeight;
    // A height of 30 gives cells of 90 by 45 pixels.
    const QSize entrySize(3 * h, int(h * 1.5));
    const QFileIconProvider iconProvider;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(entries.size());
    for (const QFileInfo& info : entries) {
        const QString name = info.fileName();
        const QString shown = MyModel::removeAtilde(name);
        const QIcon icon = iconProvider.icon(info);

        auto* entry = new QListWidgetItem(shown);
        // The shown text may differ from the name on disk, so the handlers read this role and not
        // the text.
        entry->setData(NameRole, name);
        entry->setSizeHint(entrySize);
        entry->setFont(m_smallFont);
        if (!icon.isNull())
            entry->setIcon(icon);
        icons->addItem(entry);

        auto* row = new TreeWidgetItem;
        row->setText(0, shown);
        row->setData(0, NameRole, name);
        if (!icon.isNull())
            row->setIcon(0, icon);
        if (info.isDir()) {
            row->setData(0, Qt::UserRole, TreeWidgetItem::FolderMark);
        } else {
            row->setText(1, QString::number(info.size()));
            // The plain number is kept beside the text because as text "1000" comes before "9".
            row->setData(1, Qt::UserRole, info.size());
        }
        const QDateTime changed = info.lastModified();
        row->setText(2, MySchedModel::formatDateTime(changed, QStringLiteral("dd.MM.yy, hh:mm:ss")));
        // Likewise for the date: as text "01.02.24" comes before "31.01.24", although it is the
        // later day.
        row->setData(2, Qt::UserRole, changed.toSecsSinceEpoch());
        rows.append(row);
    }
    details->addTopLevelItems(rows);

    icons->setSortingEnabled(true);
    // The indicator first, so that switching sorting on sorts once, by name.
    details->header()->setSortIndicator(0, Qt::AscendingOrder);
    details->setSortingEnabled(true);
    details->sortByColumn(0, Qt::AscendingOrder);
}

// --- selection, taps and double taps -------------------------------------------------------------

namespace {

// The persistent index follows its entry when the view sorts and turns invalid when the entry is
// removed. An empty selection gives an invalid index.
QPersistentModelIndex firstSelected(const QAbstractItemView* view)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(selected.first());
}

QString entryName(const QModelIndex& index)
{
    // A tap in the size or date column of the tree gives an index of that column, but the name is
    // stored in column 0 only.
    return index.sibling(index.row(), 0).data(FileDialog::NameRole).toString();
}

} // namespace

void FileDialog::listEntrySelectionChanged()
{
    m_pressedIndex = firstSelected(m_ui->rightListWidget);
    if (m_pressedIndex.isValid())
        entrySelected(entryName(m_pressedIndex));
}

void FileDialog::treeEntrySelectionChanged()
{
    m_pressedIndex = firstSelected(m_ui->rightTreeWidget);
    if (m_pressedIndex.isValid())
        entrySelected(entryName(m_pressedIndex));
}

void FileDialog::entrySelected(const QString& name)
{
    const QString path = foldSlashes(m_currentPath + QLatin1Char('/') + name);
    const bool folder = QFileInfo(path).isDir();
    // In Directory mode the line holds a full path: the selected folder, or the current one when a
    // file is selected. In the other modes it takes just a file's name, and selecting a folder
    // leaves the text as it was.
    if (m_fileMode == Directory)
        m_ui->choiceLineEdit->setText(folder ? path : m_currentPath);
    else if (!folder)
        m_ui->choiceLineEdit->setText(name);
}

void FileDialog::listEntryClicked(const QModelIndex& index)
{
    // A tap that has just selected the entry does nothing more.
    if (m_pressedIndex.isValid()) {
        // Tapping the selected entry again changes no selection, so the index stays invalid and
        // that tap gets past this check.
        m_pressedIndex = QPersistentModelIndex();
        return;
    }
    if (index.isValid()) {
        const QString path = foldSlashes(m_currentPath + QLatin1Char('/') + entryName(index));
        // In the icon list a further tap opens folders only; a file there needs a double tap. The
        // tree sends both kinds to entryChosen().
        if (QFileInfo(path).isDir())
            changeCurrentPath(path, true);
    }
    m_pressedIndex = QPersistentModelIndex();
}

void FileDialog::treeEntryClicked(const QModelIndex& index)
{
    if (m_pressedIndex.isValid()) {
        m_pressedIndex = QPersistentModelIndex();
        return;
    }
    if (index.isValid())
        entryChosen(entryName(index));
    m_pressedIndex = QPersistentModelIndex();
}

void FileDialog::listEntryDoubleClicked(QListWidgetItem* item)
{
    if (item)
        entryChosen(item->data(NameRole).toString());
}

void FileDialog::treeEntryDoubleClicked(QTreeWidgetItem* item)
{
    if (item)
        entryChosen(item->data(0, NameRole).toString());
}

void FileDialog::entryChosen(const QString& name)
{
    const QString path = foldSlashes(m_currentPath + QLatin1Char('/') + name);
    if (QFileInfo(path).isDir()) {
        changeCurrentPath(path, true);
    } else if (m_fileMode == ExistingFile && m_viewMode == 0) {
        // The name is put into the line before the confirmation starts. With another file mode or
        // view mode, choosing a file does nothing here.
        m_ui->choiceLineEdit->setText(name);
        isBeingConfirmed();
    }
}

// --- view buttons --------------------------------------------------------------------------------

void FileDialog::iconsPushButtonClicked()
{
    m_ui->rightListWidget->show();
    m_ui->rightTreeWidget->hide();
    m_ui->rightListWidget->viewport()->update();
}

void FileDialog::listPushButtonClicked()
{
    m_ui->rightListWidget->hide();
    m_ui->rightTreeWidget->show();
    m_ui->rightTreeWidget->viewport()->update();
    styleThis(MyModel::mainWindowSize(m_sizeReference), true);
}
