/*
 * Passes questions and file choices to the installed implementation, held in one pointer for the
 * whole program. message(), information() and warning() fill in an icon and buttons and end in
 * ask(). Where no implementation is installed and no test hook is set, the choice counts as
 * cancelled and is logged. ask() and chooseFile() turn to the implementation first and to the hook
 * second; chooseSaveFileName() does the reverse.
 */
#include "model/UserGateway.h"

#include "model/ModelLogging.h"

namespace {

// Null until install() is called. Whoever installed the object must uninstall it before destroying
// it, or the next question goes through a dangling pointer.
UserGateway::Implementation* implementation = nullptr;

// The caller gets the same answer as from a user who cancels; only this log line tells the two
// apart.
void warnNotShown(const char* what)
{
    qCWarning(lcModel) << what << "not shown: no user interface is installed; answered as cancelled";
}

} // namespace

void UserGateway::install(Implementation* widgets)
{
    implementation = widgets;
}

UserGateway::Implementation* UserGateway::installed()
{
    return implementation;
}

std::optional<int> UserGateway::scriptedAnswer(int icon, const QString& title, const QString& text,
                                               const QString& informativeText, const QList<int>& buttons)
{
    // No value means that no hook is set, which differs from 0, the answer of a closed box.
    if (!MessageBoxSeam::isSet())
        return std::nullopt;
    Shown shown;
    shown.icon = icon;
    shown.title = title;
    shown.text = text;
    shown.informativeText = informativeText;
    // 0 stands for an unused button parameter: {Ok, 0, Cancel, Ok} is recorded as {Ok, Cancel}.
    for (int each : buttons)
        if (each != 0 && !shown.buttons.contains(each))
            shown.buttons.append(each);
    const int answer = MessageBoxSeam::answer(shown);
    return answer < 0 ? 0 : answer;
}

void UserGateway::message(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                          const QString& title, const QString& text)
{
    ask(Information, model, prefs, sizeReference, parent, title, text, QString(), {Ok});
}

int UserGateway::information(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                             const QString& title, const QString& text, int button0, int button1, int button2,
                             int button3)
{
    // The zeros of unused parameters travel along: a call with Ok alone reaches the implementation
    // as {Ok, 0, 0, 0}.
    return ask(Information, model, prefs, sizeReference, parent, title, text, QString(),
               {button0, button1, button2, button3});
}

int UserGateway::warning(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                         const QString& title, const QString& text, int button0, int button1, int button2,
                         int button3)
{
    return ask(Warning, model, prefs, sizeReference, parent, title, text, QString(),
               {button0, button1, button2, button3});
}

int UserGateway::ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                     const QString& title, const QString& text, const QString& informativeText,
                     const QList<int>& buttons)
{
    // With an implementation installed the hook is not consulted here; that is left to the box it
    // shows.
    if (implementation)
        return implementation->ask(icon, model, prefs, sizeReference, parent, title, text, informativeText,
                                   buttons);
    // Tests whether there is an answer, not its value: a scripted 0 is returned as well, without
    // the warning.
    if (const std::optional<int> answer = scriptedAnswer(icon, title, text, informativeText, buttons))
        return *answer;
    warnNotShown("message box");
    return 0;
}

QString UserGateway::chooseFile(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, const QString& title,
                                const QStringList& filters, const QString& startFolder, int acceptMode,
                                int fileMode, int viewMode)
{
    // Filled by position: the three modes are all int, so a changed order here or in FileRequest
    // would still compile and mix them up.
    const FileRequest request{title, filters, startFolder, acceptMode, fileMode, viewMode};
    if (implementation)
        return implementation->chooseFile(model, prefs, sizeReference, request);
    if (FileDialogSeam::isSet())
        return FileDialogSeam::answer(request);
    warnNotShown("file dialog");
    return QString();
}

QString UserGateway::chooseSaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // Asked first, so a hook answers even while an implementation is installed.
    if (SaveFileNameSeam::isSet())
        return SaveFileNameSeam::answer({caption, folder, filter});
    if (implementation)
        return implementation->chooseSaveFileName(caption, folder, filter);
    warnNotShown("save dialog");
    return QString();
}

QObject* UserGateway::windowOf(QObject* object)
{
    // A null object gives null at once and never reaches the implementation.
    return implementation && object ? implementation->windowOf(object) : nullptr;
}
