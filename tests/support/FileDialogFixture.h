#pragma once

#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/FileDialog.h"

#include <QComboBox>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

#include <memory>

namespace tafeltest {

// What the file dialog tests stand on: a fresh program folder with the preference file, the two
// stores, a main window measured so that the standard control height h is 40 pixels, and a
// temporary tree to browse:
//   Bilder/  Daten/Unter/  liste.xls (10 bytes)  notiz.txt (9 bytes)  zahlen.csv  .versteckt.xls
class FileDialogFixture
{
public:
    static constexpr int H = 40;

    explicit FileDialogFixture(const QList<QPair<QString, QString>>& preferences = {},
                               bool withPictures = true);
    ~FileDialogFixture();
    FileDialogFixture(const FileDialogFixture&) = delete;
    FileDialogFixture& operator=(const FileDialogFixture&) = delete;

    MyModel* model() const { return m_model.get(); }
    MyPrefModel* prefs() const { return m_prefs.get(); }
    QWidget* window() const { return m_window.get(); }
    QObject* sizeReference() const { return m_sizeReference; }
    const ProgramFolder& programFolder() const { return *m_programFolder; }

    // The tree's root (canonical, without a trailing "/") and paths below it.
    QString tree() const { return m_treePath; }
    QString at(const QString& relative) const { return m_treePath + QLatin1Char('/') + relative; }
    void makeFolder(const QString& relative) const;
    void makeFile(const QString& relative, const QByteArray& content = QByteArray()) const;

    std::unique_ptr<FileDialog> open(const QString& startFolder, int acceptMode, int fileMode,
                                     int viewMode = 0, const QStringList& filters = {},
                                     const QString& title = QStringLiteral("Titel")) const;

private:
    std::unique_ptr<ProgramFolder> m_programFolder;
    std::unique_ptr<MyPrefModel> m_prefs;
    std::unique_ptr<MyModel> m_model;
    std::unique_ptr<QWidget> m_window;
    QObject* m_sizeReference = nullptr;
    QTemporaryDir m_treeDir;
    QString m_treePath;
};

// A child widget of the dialog by its object name; fails the test when it is missing.
template <typename T> T* part(const FileDialog* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QLatin1String(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no widget ") + QLatin1String(name)), __FILE__, __LINE__);
    return found;
}

// The texts of a combo box's rows, in order.
QStringList comboTexts(const QComboBox* combo);
// The entry of the dialog's detail view that stands for the named file or folder; null when none does.
QTreeWidgetItem* detailRow(const FileDialog* dialog, const QString& name);

} // namespace tafeltest
