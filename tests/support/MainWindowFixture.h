#pragma once

// Helpers of the main-window tests: a copy of the assembled program folder as the current folder,
// and message boxes answered by their titles.

#include "support/TestSupport.h"

#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <utility>

namespace tafeltest {

// A copy of the assembled program folder (pictures, templates as "daten/", example data) as the
// process's current folder.
class StartFolder : public ProgramFolder
{
public:
    StartFolder()
    {
        const QDir from(QStringLiteral(TAFEL_PROGRAM_FOLDER));
        QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QFile file(source);
            if (file.open(QIODevice::ReadOnly))
                writeFile(from.relativeFilePath(source), file.readAll());
        }
    }
    void preferences(const QList<QPair<QString, QString>>& values) const { writePreferences(values); }
    // Copies the three data files of a folder of the program folder into another folder.
    void copyData(const QString& from, const QString& to, const QStringList& names = dataFiles()) const
    {
        for (int i = 0; i < dataFiles().size(); ++i)
            writeFile(to + names.at(i), readFile(from + dataFiles().at(i)));
    }
    static const QStringList& dataFiles()
    {
        static const QStringList names{"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"};
        return names;
    }
};

// Answers message boxes by their title and records every title and text.
class BoxScript
{
public:
    explicit BoxScript(QHash<QString, int> answers) : m_answers(std::move(answers))
    {
        MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
            titles.append(shown.title);
            texts.append(shown.text + shown.informativeText);
            return m_answers.value(shown.title, 0);
        });
    }
    ~BoxScript() { MyMessageBox::Seam::set(unexpectedDialog<MyMessageBox::Seam>); }
    void answer(const QString& title, int value) { m_answers.insert(title, value); }
    QStringList titles;
    QStringList texts;

private:
    QHash<QString, int> m_answers;
};

constexpr int Yes = 0x4000;
constexpr int No = 0x10000;
constexpr int Cancel = 0x400000;

// The folders of a started window's program folder, and the prefix of the backup set a save at the
// tests' fixed moment writes.
inline const QString Daten = QStringLiteral("daten/");
inline const QString Backups = QStringLiteral("backups/");
inline const QString Prefix = QStringLiteral("backups/20260316-093000-");

} // namespace tafeltest

#include "app/MainWindow.h"
#include "model/Clock.h"
#include "model/MyModel.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>
#include <memory>

namespace tafeltest {

// A main window started as the program starts it, over a copy of the example data in "daten/".
class StartedWindow
{
public:
    StartedWindow()
    {
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
        folder.copyData(QStringLiteral("beispieldaten/"), QStringLiteral("daten/"));
        window->resize(1280, 800);
    }
    ~StartedWindow() { window.reset(); }

    // The second resize schedules the start-up, once; the preferences are "saved" and quiet.
    bool start(const QList<QPair<QString, QString>>& preferences = {})
    {
        QList<QPair<QString, QString>> values = preferences;
        for (const QPair<QString, QString>& fallback :
             {qMakePair(QStringLiteral("SaveState"), QStringLiteral("saved")),
              qMakePair(QStringLiteral("Welcomedialog"), QStringLiteral("nein"))})
            if (std::none_of(values.cbegin(), values.cend(), [&](const auto& value) { return value.first == fallback.first; }))
                values.append(fallback);
        folder.preferences(values);
        QResizeEvent first(QSize(800, 600), QSize());
        QApplication::sendEvent(window.get(), &first);
        QResizeEvent second(QSize(1280, 800), QSize(800, 600));
        QApplication::sendEvent(window.get(), &second);
        if (!QTest::qWaitFor([this] { return window->isStartupDone(); }, tafeltest::HangLimitMs))
            return false;
        boxes.titles.clear();
        boxes.texts.clear();
        return true;
    }
    // A change of the main data, each one new.
    bool change() { return window->mainModel()->createMetaKurs(QStringLiteral("Neu %1").arg(++changes)); }
    // "&Speichern" of the file menu, as the teacher saves; false when the menu has none.
    bool saveFromTheMenu() const
    {
        for (QAction* action : window->menus().first()->actions()) {
            if (action->text() == QLatin1String("&Speichern")) {
                action->trigger();
                return true;
            }
        }
        return false;
    }
    bool closeWindow()
    {
        QCloseEvent event;
        QApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }
    // A file below the program folder, by a relative or an absolute path.
    QByteArray file(const QString& path) const
    {
        return folder.readFile(QDir(folder.path()).relativeFilePath(path));
    }
    // A path the writers cannot replace: a folder that holds a file.
    void block(const QString& path) const
    {
        const QString name = QDir(folder.path()).relativeFilePath(path);
        QFile::remove(folder.filePath(name));
        folder.writeFile(name + QStringLiteral("/inside"), "x");
    }
    // Bytes that MyModel reads as a main data file, with the user key when one is given.
    static bool readsBack(QByteArray bytes, quint64 key = 0)
    {
        MyModel reader(nullptr, nullptr);
        reader.setKey(key);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return reader.read(nullptr, &buffer);
    }

    StartFolder folder;
    BoxScript boxes{{}};
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    int changes = 0;
};

} // namespace tafeltest

#include "framework/editor/AbstractVorfallEdit.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "framework/table/AppTabelle.h"

namespace tafeltest {

inline void deferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The event editors on screen.
inline QList<AbstractVorfallEdit*> openEditors()
{
    QList<AbstractVorfallEdit*> found;
    for (QWidget* each : QApplication::allWidgets())
        if (auto* editor = qobject_cast<AbstractVorfallEdit*>(each))
            if (editor->isVisible())
                found.append(editor);
    return found;
}

// The App table on screen; null when none is shown.
inline AppTabelle* shownTable()
{
    AppTabelle* table = nullptr;
    for (QWidget* each : QApplication::allWidgets())
        if (auto* view = qobject_cast<AppTabelle*>(each))
            if (view->isVisible())
                table = view;
    return table;
}

// A main window started on a copy of the example data on a Sunday morning: no lesson runs, so the
// timetable comes first. Tests that share one window for their whole run start it here.
struct ExampleWindow
{
    std::unique_ptr<StartFolder> folder;
    std::unique_ptr<MainWindow> window;

    // true when the start-up got the window ready for work.
    bool start()
    {
        folder = std::make_unique<StartFolder>();
        folder->copyData(QStringLiteral("beispieldaten/"), QStringLiteral("daten/"));
        folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}});
        Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0, 0)));
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        MessageBoxRecorder startBoxes;
        return window->initProgram();
    }
    // What a test left open goes: its event editors and the context window.
    void closeWindows()
    {
        for (AbstractVorfallEdit* editor : openEditors())
            editor->reject();
        if (ContextDialog* context = window->contextWindow())
            context->close();
        deferredDeletes();
    }
    // The window goes first, with what it left for the event loop to delete, then its folder.
    void reset()
    {
        window.reset();
        deferredDeletes();
        folder.reset();
    }
};

} // namespace tafeltest
