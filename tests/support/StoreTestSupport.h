#pragma once

#include "model/UserGateway.h"

class MyModel;

#include <QDateTime>
#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <type_traits>
#include <typeinfo>

// The test support every test shares, down to the stores' tests, which link no widget. The support of
// each layer above (support/TestSupport.h for the widgets, then the desk, the App framework, ...) adds
// the test seams of its layer to what the test main prepares, and a QApplication where widgets are.
namespace tafeltest {

// What a test waits for comes from the event loop (a 0 or 1 ms timer, a posted or queued event, a
// writer thread's end), never from the clock: the limit only ends a hang, so that a machine under
// heavy load never reaches it. Use it with QTRY_*_WITH_TIMEOUT and QTest::qWaitFor.
constexpr int HangLimitMs = 60000;

// Pins what tests must not take from the machine: locale, clock and random seed.
// Also makes every dialog of a test seam shown without a recorder fail the running test instead of
// blocking it: the seams of the stores' gateway here, those of each linked layer's support through
// its preparation.
void prepareEnvironment();

// A layer's support adds what the test main prepares, by a static registration in its library (an
// object library: every test linking it runs the registration).
using Preparation = void (*)();
bool addPreparation(Preparation preparation);
// The support of the widgets layer makes the test main's application a QApplication.
using ApplicationFactory = std::unique_ptr<QGuiApplication> (*)(int& argc, char** argv);
bool setApplicationFactory(ApplicationFactory factory);
// The test main's application: a QGuiApplication for the stores' tests.
std::unique_ptr<QGuiApplication> makeApplication(int& argc, char** argv);

// While it lives, the program runs as on an English system: the default locale is American
// English, as the system's is there. Afterwards German again, as every test expects.
class EnglishSystemLocale
{
public:
    EnglishSystemLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishSystemLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    EnglishSystemLocale(const EnglishSystemLocale&) = delete;
    EnglishSystemLocale& operator=(const EnglishSystemLocale&) = delete;
};

// The title of a request that has one; found by describeRequest.
template <typename Request> auto requestTitle(const Request& request, int) -> decltype(QString(request.title))
{
    return request.title;
}
template <typename Request>
auto requestTitle(const Request& request, long) -> decltype(QString(request.caption))
{
    return request.caption;
}
template <typename Request> void requestTitle(const Request&, ...) {}

// The hook a seam has between recorders: the dialog it stands for fails the running test instead
// of blocking it.
template <typename Seam> typename Seam::Result unexpectedDialog(const typename Seam::Request& request);

// Records every request of one seam while it lives and answers from a script; a script that has
// run out answers with the result's empty value (0, "", no choice).
template <typename Seam> class Recorder
{
public:
    using Request = typename Seam::Request;
    using Result = typename Seam::Result;

    explicit Recorder(QList<Result> answers = {}) : m_answers(std::move(answers))
    {
        Seam::set([this](const Request& request) {
            m_requests.append(request);
            return m_answers.isEmpty() ? Result() : m_answers.takeFirst();
        });
    }
    ~Recorder() { Seam::set(unexpectedDialog<Seam>); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void answerNext(const Result& answer) { m_answers.append(answer); }
    const QList<Request>& requests() const { return m_requests; }
    int count() const { return m_requests.size(); }
    const Request& last() const { return m_requests.last(); }
    const Request& at(int index) const { return m_requests.at(index); }
    void clear() { m_requests.clear(); }

private:
    QList<Result> m_answers;
    QList<Request> m_requests;
};

// Lets one seam's dialogs come up for real while it lives, for tests that drive a dialog
// themselves; afterwards the dialog fails the test again.
template <typename Seam> class RealDialogs
{
public:
    RealDialogs() { Seam::set({}); }
    ~RealDialogs() { Seam::set(unexpectedDialog<Seam>); }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;
};

// What a failed test names of an unexpected dialog: its title, where the request has one.
template <typename Request> QString describeRequest(const Request& request)
{
    if constexpr (std::is_same_v<decltype(requestTitle(request, 0)), QString>)
        return requestTitle(request, 0);
    else
        return QString();
}

void failUnexpected(const char* what, const QString& description);

template <typename Seam> typename Seam::Result unexpectedDialog(const typename Seam::Request& request)
{
    failUnexpected(typeid(typename Seam::Request).name(), describeRequest(request));
    return typename Seam::Result();
}

// The boxes and file choices of the stores (MyMessageBox's and FileDialog's seams).
using MessageBoxRecorder = Recorder<UserGateway::MessageBoxSeam>;
using RealMessageBoxes = RealDialogs<UserGateway::MessageBoxSeam>;
using FileDialogRecorder = Recorder<UserGateway::FileDialogSeam>;
using RealFileDialogs = RealDialogs<UserGateway::FileDialogSeam>;
// The toolkit's save dialog of an import that needs another target name.
using SaveFileNameRecorder = Recorder<UserGateway::SaveFileNameSeam>;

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

// Every file below a folder, by its path relative to the folder, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder);

// The stamps of the backup sets in a backups folder, read from the entries' names alone (a stamp
// followed by one of a set's own names), in the order of the stamps.
QStringList setStampsIn(const QString& backupsFolder);

// The whole sets the list for restoring offers (MyModel::restorableBackups), in the order written:
// their stamps, and the times shown for them.
QStringList offeredStamps(const MyModel& model);
QList<QDateTime> offeredTimes(const MyModel& model);

// Gives each file the modification time when, as a computer whose clock said when would have
// written it; false when one of them cannot take it.
bool setModified(const QStringList& paths, const QDateTime& when);

} // namespace tafeltest

// Like QTEST_MAIN, with the environment pinned before the first test runs.
#define TAFEL_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        const std::unique_ptr<QGuiApplication> app = tafeltest::makeApplication(argc, argv);                 \
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);                                               \
        tafeltest::prepareEnvironment();                                                                     \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
