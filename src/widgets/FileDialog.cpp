/*
 * Lets the user pick a file or folder in a maximised dialog and returns its path, or an empty
 * string when nothing usable was chosen. choose() runs the dialog modally; the constructor builds
 * the views, fills the type list, connects the signals and only then opens the first folder. The
 * text of the choice line edit is the shared state: the confirming methods fill or check it, and
 * getSelectedFileName() turns it into a path after exec() has ended. Relative names are resolved
 * against m_currentPath, and in save mode a missing extension is added from the filters.
 */
#include "widgets/FileDialog.h"

#include "widgets/FlickCharm.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/HeaderComboBoxDelegate.h"
#include "widgets/HeaderComboBoxModel.h"
#include "widgets/HeaderView.h"

#include "ui_FileDialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace {

// Callers pass the modes as plain integers, and these are the values the code tests for. A file
// mode of 0 skips the existence check in getSelectedFileName(), so a new name can be returned.
constexpr int AcceptSave = 1;
constexpr int ExistingFile = 1;
constexpr int Directory = 4;

} // namespace

const QString FileDialog::AllFilesText = QStringLiteral("Alle Dateien(*.*)");

QString FileDialog::choose(const QString& title, MyModel* model, MyPrefModel* prefModel, QObject* sizeReference,
                          const QStringList& filters, const QString& startFolder, int acceptMode, int fileMode,
                          int viewMode)
{
    // With a hook set no window is built, and its answer goes back unchanged, without the
    // existence check or the added extension.
    if (Seam::isSet()) {
        Request request;
        request.title = title;
        request.filters = filters;
        request.startFolder = startFolder;
        request.acceptMode = acceptMode;
        request.fileMode = fileMode;
        request.viewMode = viewMode;
        return Seam::answer(request);
    }
    FileDialog dialog(title, model, prefModel, sizeReference, filters, startFolder, acceptMode, fileMode,
                      viewMode);
    // 0 is the result of cancelling and of closing the window. After a confirmed run the string
    // can still be empty, as getSelectedFileName() checks the path once more.
    if (dialog.exec() == 0)
        return QString();
    return dialog.getSelectedFileName();
}

FileDialog::FileDialog(const QString& title, MyModel* model, MyPrefModel* prefModel, QObject* sizeReference,
                       const QStringList& filters, const QString& startFolder, int acceptMode, int fileMode,
                       int viewMode)
    : QDialog(nullptr), m_ui(new Ui::FileDialog), m_title(title), m_model(model), m_prefModel(prefModel),
      m_sizeReference(sizeReference), m_filters(filters), m_requestedFilters(filters),
      m_startFolder(startFolder), m_acceptMode(acceptMode), m_fileMode(fileMode), m_viewMode(viewMode)
{
    // choose() keeps the dialog on the stack and reads the line edit after exec(), so closing must
    // not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_ui->setupUi(this);
    m_ui->helpPushButton->hide();
    m_ui->xPushButton->hide();

    // The flags first: setting them re-creates the window and would drop the state.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowShadeButtonHint | Qt::WindowStaysOnTopHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized | Qt::WindowActive);

    auto* header = new HeaderView(Qt::Horizontal, m_ui->rightTreeWidget);
    header->setSectionsMovable(true);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_ui->rightTreeWidget->setHeader(header);

    showMkDirPanel(false);

    m_ui->choiceLineEdit->setInputMethodHints(Qt::ImhNoPredictiveText);
    // Name filters mean nothing for folders. Emptying m_filters also leaves AllFilesText as the
    // only entry of the type list; m_requestedFilters keeps what the caller passed.
    if (m_fileMode == Directory) {
        m_filters.clear();
        m_ui->choiceLabel->setText(QStringLiteral("Ziel"));
    }

    // The look-in list's model exists before the first restyle gives it its delegate.
    m_lookInModel = new HeaderComboBoxModel(this);
    m_ui->lookInComboBox->setModel(m_lookInModel);

    styleThis(MyModel::mainWindowSize(m_sizeReference), false);

    // The casts give the three views one common type, without which the braced list could not be
    // deduced.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_ui->leftListWidget),
                                    static_cast<QAbstractItemView*>(m_ui->rightListWidget),
                                    static_cast<QAbstractItemView*>(m_ui->rightTreeWidget)}) {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    m_ui->rightListWidget->setViewMode(QListView::IconMode);
    // The icon view is laid out while hidden; it must flow into the width it gets when shown.
    m_ui->rightListWidget->setResizeMode(QListView::Adjust);
    m_ui->rightTreeWidget->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_flickCharm = new FlickCharm(this);
    // The scroll bars stay visible unless the preference is exactly "nein"; without a preference
    // model they are shown.
    m_flickCharm->setShowScrollbars(
        !(m_prefModel &&
          m_prefModel->getValue(QStringLiteral("ScrollbarWithFlickcharm")) == QLatin1String("nein")));
    m_flickCharm->activateOn(m_ui->leftListWidget);
    m_flickCharm->activateOn(m_ui->rightListWidget);
    m_flickCharm->activateOn(m_ui->rightTreeWidget);

    buildPlacesList();

    // Exactly one of the two right-hand views is visible: the tree for view mode 0, the icon list
    // for any other value.
    m_ui->rightListWidget->setVisible(m_viewMode != 0);
    m_ui->rightTreeWidget->setVisible(m_viewMode == 0);

    // All filters share one entry, such as "*.csv, *.txt", which comes first and is therefore
    // preselected; AllFilesText follows it.
    if (!m_filters.isEmpty())
        m_ui->typeComboBox->addItem(m_filters.join(QStringLiteral(", ")));
    m_ui->typeComboBox->addItem(AllFilesText);
    m_ui->typeComboBox->setCurrentIndex(0);

    // Connected after the type list is filled, so that filling it does not run
    // typeFilterWasChanged() on a half-built dialog, and before the first folder is opened, so
    // that the slots hear of changes from there on.
    connectSignals();
    changeCurrentPath(m_currentPath, true);
}

FileDialog::~FileDialog()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

void FileDialog::connectSignals()
{
    Ui::FileDialog* ui = m_ui;
    // The look-in list's headings are never chosen, whatever their text says.
    connect(ui->lookInComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int row) {
        if (!HeaderComboBoxModel::isHeading(m_lookInModel->index(row, 0)))
            lookInComboChanged(m_ui->lookInComboBox->itemText(row));
    });
    // The places list hands over the path an entry stands for, not its shown text.
    connect(ui->leftListWidget, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        // The current item is null when the list loses its current entry, for example on clearing;
        // the slot then gets an empty string.
        leftTextChanged(current ? current->data(NameRole).toString() : QString());
    });
    connect(ui->rightListWidget, &QListWidget::itemSelectionChanged, this,
            &FileDialog::listEntrySelectionChanged);
    connect(ui->rightListWidget, &QListWidget::itemDoubleClicked, this, &FileDialog::listEntryDoubleClicked);
    connect(ui->rightListWidget, &QListWidget::clicked, this, &FileDialog::listEntryClicked);
    connect(ui->rightTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { treeEntryDoubleClicked(item); });
    connect(ui->rightTreeWidget, &QTreeWidget::clicked, this, &FileDialog::treeEntryClicked);
    connect(ui->rightTreeWidget, &QTreeWidget::itemSelectionChanged, this,
            &FileDialog::treeEntrySelectionChanged);
    connect(ui->backPushButton, &QPushButton::clicked, this, &FileDialog::backPushButtonClicked);
    connect(ui->forwardPushButton, &QPushButton::clicked, this, &FileDialog::forwardPushButtonClicked);
    connect(ui->upwardPushButton, &QPushButton::clicked, this, &FileDialog::upwardPushButtonClicked);
    connect(ui->createDirPushButton, &QPushButton::clicked, this, &FileDialog::createDirPushButtonClicked);
    connect(ui->iconsPushButton, &QPushButton::clicked, this, &FileDialog::iconsPushButtonClicked);
    connect(ui->listPushButton, &QPushButton::clicked, this, &FileDialog::listPushButtonClicked);
    connect(ui->typeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int row) { typeFilterWasChanged(m_ui->typeComboBox->itemText(row)); });
    connect(ui->choiceLineEdit, &QLineEdit::textChanged, this, &FileDialog::choiceLineEditTextChanged);
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &FileDialog::isBeingCancelled);
    connect(ui->xPushButton, &QPushButton::clicked, this, &FileDialog::isBeingCancelled);
    connect(ui->choosePushButton, &QPushButton::clicked, this, &FileDialog::isBeingConfirmed);
    connect(ui->mkDirCancelPushButton, &QPushButton::clicked, this, &FileDialog::mkDirCancelButtonClicked);
    connect(ui->mkDirCreatePushButton, &QPushButton::clicked, this, &FileDialog::mkDirCreateButtonClicked);
}


// --- choosing and ending -------------------------------------------------------------------------

QString FileDialog::foldSlashes(QString path)
{
    // Repeated because one pass only halves a run of slashes: "a////b" becomes "a//b" and then
    // "a/b".
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

QString FileDialog::pathOfChoice(const QString& text) const
{
    // An absolute path is taken as typed. Anything else is appended to the current folder, and
    // folding repairs the doubled slash at the root: "/" and "x" give "//x" and then "/x".
    if (!text.isEmpty() && QDir::isAbsolutePath(text))
        return text;
    return foldSlashes(m_currentPath + QLatin1Char('/') + text);
}

void FileDialog::choiceLineEditTextChanged(const QString& text)
{
    // With an empty text pathOfChoice() yields the current folder, which exists, so the button
    // stays usable for an entry that is only selected in the tree; isBeingConfirmed() handles that
    // case. In folder mode an empty text disables the button.
    if (m_fileMode == ExistingFile)
        m_ui->choosePushButton->setEnabled(QFileInfo::exists(pathOfChoice(text)));
    else if (m_fileMode == Directory)
        m_ui->choosePushButton->setEnabled(!text.isEmpty() && QFileInfo(pathOfChoice(text)).isDir());
}

void FileDialog::isBeingConfirmed()
{
    const QString text = m_ui->choiceLineEdit->text();
    // A typed name is confirmed directly. An empty one ends here unless an existing file is
    // wanted, where the selection in the tree may stand in for it.
    if (m_fileMode != ExistingFile || !text.isEmpty()) {
        if (!text.isEmpty())
            confirm();
        return;
    }
    if (m_viewMode != 0)
        return;
    const QList<QTreeWidgetItem*> selected = m_ui->rightTreeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->data(0, NameRole).toString();
    if (name.isEmpty())
        return;
    const QString path = foldSlashes(m_currentPath + QLatin1Char('/') + name);
    // A selected folder is entered instead of returned, and the dialog stays open.
    if (QFileInfo(path).isDir()) {
        changeCurrentPath(path, true);
        return;
    }
    // getSelectedFileName() reads only the line edit, so the selected name has to be put there
    // before confirming.
    m_ui->choiceLineEdit->setText(name);
    confirm();
}

void FileDialog::confirm()
{
    // The folder shown at confirmation is stored, even when an absolute path elsewhere was typed;
    // cancelling stores nothing.
    if (m_prefModel) {
        m_prefModel->setValue(QStringLiteral("LetzterPfad"), m_currentPath);
        m_prefModel->save();
    }
    done(1);
}

void FileDialog::isBeingCancelled()
{
    m_ui->choiceLineEdit->clear();
    done(0);
}

// Escape reaches QDialog through reject(), so the empty body keeps that key from ending the
// dialog.
void FileDialog::reject() {}

bool FileDialog::close()
{
    // Refuses to close when called on this class. QWidget::close() is not virtual, so the window's
    // close button does not come here but to closeEvent().
    return false;
}

void FileDialog::closeEvent(QCloseEvent* event)
{
    // QDialog's own handler would call reject(), which does nothing here, and keep the window
    // open. Accepting hides the dialog, and exec() returns the 0 it started with, so choose()
    // gives an empty string.
    event->accept();
}

QString FileDialog::getSelectedFileName()
{
    const QString text = m_ui->choiceLineEdit->text();
    if (m_fileMode == Directory) {
        if (text.isEmpty())
            return QString();
        QString folder = pathOfChoice(text);
        if (!QFileInfo(folder).isDir())
            return QString();
        // A folder is returned with a closing slash, so "/data/x" becomes "/data/x/", and the line
        // edit is brought into line with it.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        m_ui->choiceLineEdit->setText(folder);
        return folder;
    }
    if (text.isEmpty())
        return QString();
    const QString path = pathOfChoice(text);
    if (m_fileMode != 0 && !QFileInfo::exists(path))
        return QString();
    return completeWithExtension(path);
}

QString FileDialog::completeWithExtension(const QString& path) const
{
    // Only a save with a filter entry selected gets an extension; opening a file or choosing
    // AllFilesText leaves the name as typed.
    if (m_acceptMode != AcceptSave || m_filters.isEmpty() ||
        m_ui->typeComboBox->currentText() == AllFilesText)
        return path;
    // A dot counts only after the last slash, so "/a.b/list" has no extension, and a closing dot
    // does not start one either.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const bool endsInDot = path.endsWith(QLatin1Char('.'));
    const QString extension =
        (dot > path.lastIndexOf(QLatin1Char('/')) && !endsInDot) ? path.mid(dot + 1) : QString();
    // With the filters "*.csv" and "*.txt", "list.txt" stays, "list" and "list." both become
    // "list.csv", and "list.dat" becomes "list.dat.csv". The first filter supplies the extension.
    if (m_filters.contains(QStringLiteral("*.") + extension))
        return path;
    QString first = m_filters.first();
    first.remove(QStringLiteral("*."));
    return endsInDot ? path + first : path + QLatin1Char('.') + first;
}
