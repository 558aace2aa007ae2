#pragma once

#include "widgets/FileDialog.h"
#include "widgets/MyMessageBox.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace tafeltest {

// Pins what tests must not take from the machine: locale, clock and random seed.
// Also makes every message box and file dialog shown without a recorder fail the running test
// instead of blocking it.
void prepareEnvironment();

// Records every message box while it lives and answers from a script (0 when it runs out).
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(QList<int> answers = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void answerNext(int answer) { m_answers.append(answer); }
    const QList<MyMessageBox::Shown>& boxes() const { return m_boxes; }
    int count() const { return m_boxes.size(); }
    const MyMessageBox::Shown& last() const { return m_boxes.last(); }
    void clear() { m_boxes.clear(); }

private:
    QList<int> m_answers;
    QList<MyMessageBox::Shown> m_boxes;
};

// Shows message boxes for real while it lives, for tests that drive a box themselves; afterwards a
// box shown without a recorder fails the test again.
class RealMessageBoxes
{
public:
    RealMessageBoxes();
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;
};

// Records every file dialog run while it lives and answers from a script: each answer is the chosen
// path, an empty one stands for a cancelled dialog (so does a script that has run out).
class FileDialogRecorder
{
public:
    explicit FileDialogRecorder(QStringList answers = {});
    ~FileDialogRecorder();
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    void answerNext(const QString& path) { m_answers.append(path); }
    const QList<FileDialog::Request>& requests() const { return m_requests; }
    int count() const { return m_requests.size(); }
    const FileDialog::Request& last() const { return m_requests.last(); }

private:
    QStringList m_answers;
    QList<FileDialog::Request> m_requests;
};

// Runs file dialogs for real while it lives, for tests that drive the dialog themselves;
// afterwards a dialog run without a recorder fails the test again.
class RealFileDialogs
{
public:
    RealFileDialogs();
    ~RealFileDialogs();
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;
};

// A fresh program folder: the process works in a new temporary folder while the object lives.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes a file below the folder (creating sub-folders); fails the test on error.
    void writeFile(const QString& name, const QByteArray& content) const;
    // The preference file with META_DB holding the given key/value pairs.
    void writePreferences(const QList<QPair<QString, QString>>& values = {}) const;
    QByteArray readFile(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Path of a fixture under tests/data.
QString dataFile(const QString& name);

} // namespace tafeltest

// Like QTEST_MAIN, with the environment pinned before the first test runs.
#define TAFEL_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        tafeltest::prepareEnvironment();                                                                     \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
