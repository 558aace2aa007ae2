#pragma once

#include "model/TestSeam.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FileDialog;
class MyModel;
class MyMessageBox;
class MyPrefModel;
class QObject;

// The stores' one way to the user: every message, question and file choice of the stores goes
// through here, so that the stores know nothing of the widgets that show them. The widgets layer
// installs the implementation at the program's start (WidgetUserGateway); the stores only know
// this interface. The answers are the standard-button values of the toolkit's numbering, 0 when a
// box was closed without one.
//
// The test seams of the message box and the file dialog are declared here, so that a store's test
// records what the stores ask without linking any widget; MyMessageBox and FileDialog consult the
// same seams.
class UserGateway
{
public:
    enum Icon : int
    {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };
    enum Button : int
    {
        Ok = 0x400,
        Yes = 0x4000,
        YesToAll = 0x8000,
        No = 0x10000,
        NoToAll = 0x20000,
        Abort = 0x40000,
        Cancel = 0x400000
    };

    // What a message box showed (MyMessageBox::Shown): recorded by the message box's test seam.
    struct Shown
    {
        int icon = NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QList<int> buttons;     // standard buttons in the order they stand; empty when none was named
        QStringList ownButtons; // texts of the caller's own buttons, in the order they stand
        Qt::TextFormat textFormat = Qt::PlainText;
    };
    using MessageBoxSeam = TestSeam<MyMessageBox, Shown, int>;
    // The answer of the message box's seam to a box of standard buttons, while a hook is set: what
    // the box would show, a repeated button in its first place; a box of standard buttons has no
    // buttons of the caller's own, so an answer naming one is 0.
    static std::optional<int> scriptedAnswer(int icon, const QString& title, const QString& text,
                                             const QString& informativeText, const QList<int>& buttons);

    // What a caller of the file dialog asked for (FileDialog::Request): recorded by its test seam.
    struct FileRequest
    {
        QString title;
        QStringList filters; // as the caller gave them
        QString startFolder;
        int acceptMode = 0;
        int fileMode = 0;
        int viewMode = 0;
    };
    using FileDialogSeam = TestSeam<FileDialog, FileRequest, QString>;

    // The widgets that show what the stores ask. Parents and owners are the caller's widgets, passed
    // on as objects.
    class Implementation
    {
    public:
        virtual ~Implementation() = default;
        virtual int ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                        const QString& title, const QString& text, const QString& informativeText,
                        const QList<int>& buttons) = 0;
        virtual QString chooseFile(MyModel* model, MyPrefModel* prefs, QObject* sizeReference,
                                   const UserGateway::FileRequest& request) = 0;
        virtual QString chooseSaveFileName(const QString& caption, const QString& folder,
                                           const QString& filter) = 0;
        // The window the widget object stands in, null for anything else.
        virtual QObject* windowOf(QObject* object) = 0;
    };
    // The implementation stays the caller's; null uninstalls it. Without one, every box answers as
    // closed (0) and every file choice as cancelled (""), with a warning in the log, unless a test
    // seam answers.
    static void install(Implementation* implementation);
    static Implementation* installed();

    // The box measures itself on sizeReference; parent is the window it stands over.
    static void message(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                        const QString& title, const QString& text);
    static int information(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                           const QString& title, const QString& text, int button0 = 0, int button1 = 0,
                           int button2 = 0, int button3 = 0);
    static int warning(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                       const QString& title, const QString& text, int button0 = 0, int button1 = 0,
                       int button2 = 0, int button3 = 0);
    // A question with a text and an informative text, the buttons in the order given.
    static int ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
                   const QString& title, const QString& text, const QString& informativeText,
                   const QList<int>& buttons);

    // The program's file dialog; the modes as MyModel::getFileName has them.
    static QString chooseFile(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, const QString& title,
                              const QStringList& filters, const QString& startFolder, int acceptMode,
                              int fileMode, int viewMode);

    // The toolkit's save dialog, in which an import asks for another target name ("" cancels).
    struct SaveFileNameRequest
    {
        QString caption;
        QString folder;
        QString filter;
    };
    using SaveFileNameSeam = TestSeam<SaveFileNameRequest, SaveFileNameRequest, QString>;
    static QString chooseSaveFileName(const QString& caption, const QString& folder, const QString& filter);

    // The window a widget object stands in (the window a store's message stands over), null for
    // anything else and while no implementation is installed.
    static QObject* windowOf(QObject* object);
};
