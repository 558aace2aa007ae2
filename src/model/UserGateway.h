#pragma once

#include "model/TestSeam.h"

#include <QList>
#include <QString>
#include <QStringList>

class MyModel;
class MyPrefModel;
class QObject;
class QWidget;

// The stores' one way to the user: every message, question and file choice of the stores goes
// through here, so that the stores know nothing of the widgets that show them. The answers are
// the standard-button values of the toolkit's numbering, 0 when a box was closed without one.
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

    // The box measures itself on sizeReference; parent is the window it stands over.
    static void message(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                        const QString& title, const QString& text);
    static int information(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                           const QString& title, const QString& text, int button0 = 0, int button1 = 0,
                           int button2 = 0, int button3 = 0);
    static int warning(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                       const QString& title, const QString& text, int button0 = 0, int button1 = 0, int button2 = 0,
                       int button3 = 0);
    // A question with a text and an informative text, the buttons in the order given.
    static int ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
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
};
