/*
 * Builds a disposable world for file dialog tests and tears it down again: a filled program
 * folder, the two stores over it, an unshown window and a small folder tree to browse. The
 * constructor prepares everything, after which open() makes dialogs on those shared objects, as
 * many as a test needs. The free functions then read back what a dialog's widgets hold. Failed
 * copies or writes are recorded as test failures rather than thrown, so set-up runs on to its end.
 */
#include "support/FileDialogFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tafeltest {

namespace {

// Pictures the file dialog names and the colour file, from the program folder the build assembles.
const char* const dialogFiles[] = {
    "filedialogup.png",       "filedialogleft.png", "filedialogright.png", "filedialogiconview.png",
    "filedialogtreeview.png", "kurse.png",          "colors.txt"};

} // namespace

FileDialogFixture::FileDialogFixture(const QList<QPair<QString, QString>>& preferences, bool withPictures)
    : m_programFolder(new ProgramFolder)
{
    // 10 mm at 102 dpi: h = 40 pixels.
    MyModel::setCachedDpi(102);
    // Preferences and pictures are on disk before the stores are built, so anything a store looks
    // up while being constructed is already there.
    m_programFolder->writePreferences(preferences);
    if (withPictures) {
        QDir().mkpath(m_programFolder->filePath(QStringLiteral("icons")));
        for (const char* name : dialogFiles) {
            const QString target = m_programFolder->filePath(QStringLiteral("icons/") + QLatin1String(name));
            if (!QFile::copy(QStringLiteral(TAFEL_PROGRAM_FOLDER "/icons/") + QLatin1String(name), target))
                QTest::qFail(qPrintable(QStringLiteral("cannot copy ") + QLatin1String(name)), __FILE__,
                             __LINE__);
        }
    }
    m_prefs.reset(new MyPrefModel(nullptr));
    m_model.reset(new MyModel(m_prefs.get(), nullptr));
    m_window.reset(new QWidget);
    m_window->resize(1200, 900);
    // Owned by the window as its child, so it goes with m_window and must not be deleted
    // separately.
    m_sizeReference = new QObject(m_window.get());

    // Symbolic links are resolved here, so paths built with at() compare equal to canonical ones
    // even where the temporary folder is reached through a link.
    m_treePath = QFileInfo(m_treeDir.path()).canonicalFilePath();
    makeFolder(QStringLiteral("Bilder"));
    makeFolder(QStringLiteral("Daten/Unter"));
    makeFile(QStringLiteral("liste.xls"), "0123456789");
    makeFile(QStringLiteral("notiz.txt"), "012345678");
    makeFile(QStringLiteral("zahlen.csv"), "1;2");
    // The leading dot makes this a hidden file on Unix systems.
    makeFile(QStringLiteral(".versteckt.xls"), "x");
}

FileDialogFixture::~FileDialogFixture()
{
    // Users go before what they use: the model was given the preference store's pointer, so it is
    // destroyed first. The dpi is static and would otherwise stay at 102 for later tests.
    m_window.reset();
    m_model.reset();
    m_prefs.reset();
    m_programFolder.reset();
    MyModel::setCachedDpi(-1);
}

void FileDialogFixture::makeFolder(const QString& relative) const
{
    // Missing parents are made too, so "Daten/Unter" also yields "Daten"; a folder that already
    // exists counts as success.
    if (!QDir().mkpath(at(relative)))
        QTest::qFail(qPrintable(QStringLiteral("cannot make ") + relative), __FILE__, __LINE__);
}

void FileDialogFixture::makeFile(const QString& relative, const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(at(relative)).absolutePath());
    QFile file(at(relative));
    // An existing file is truncated. A short write fails as well, since the count written must
    // equal the content's size.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write ") + relative), __FILE__, __LINE__);
}

std::unique_ptr<FileDialog> FileDialogFixture::open(const QString& startFolder, int acceptMode, int fileMode,
                                                    int viewMode, const QStringList& filters,
                                                    const QString& title) const
{
    // The caller owns the dialog and should destroy it before the fixture, whose objects it
    // receives as plain pointers.
    return std::unique_ptr<FileDialog>(new FileDialog(title, m_model.get(), m_prefs.get(), m_sizeReference,
                                                      filters, startFolder, acceptMode, fileMode, viewMode));
}

QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int row = 0; row < combo->count(); ++row)
        texts << combo->itemText(row);
    return texts;
}

QTreeWidgetItem* detailRow(const FileDialog* dialog, const QString& name)
{
    auto* tree = part<QTreeWidget>(dialog, "rightTreeWidget");
    // Only top-level rows are searched, by exact, case-sensitive name; the first match wins.
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        if (tree->topLevelItem(row)->data(0, FileDialog::NameRole).toString() == name)
            return tree->topLevelItem(row);
    return nullptr;
}

} // namespace tafeltest
