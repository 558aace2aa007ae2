#include "model/UserGateway.h"

#include "widgets/FileDialog.h"
#include "widgets/MyMessageBox.h"

#include <QFileDialog>

void UserGateway::message(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                          const QString& title, const QString& text)
{
    MyMessageBox::message(model, prefs, sizeReference, parent, title, text);
}

int UserGateway::information(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                             const QString& title, const QString& text, int button0, int button1, int button2,
                             int button3)
{
    return MyMessageBox::information(model, prefs, sizeReference, parent, title, text, button0, button1, button2,
                                     button3);
}

int UserGateway::warning(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                         const QString& title, const QString& text, int button0, int button1, int button2,
                         int button3)
{
    return MyMessageBox::warning(model, prefs, sizeReference, parent, title, text, button0, button1, button2,
                                 button3);
}

int UserGateway::ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                     const QString& title, const QString& text, const QString& informativeText,
                     const QList<int>& buttons)
{
    return MyMessageBox::ask(icon, model, prefs, sizeReference, parent, title, text, informativeText, buttons);
}

QString UserGateway::chooseFile(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, const QString& title,
                                const QStringList& filters, const QString& startFolder, int acceptMode,
                                int fileMode, int viewMode)
{
    return FileDialog::choose(title, model, prefs, sizeReference, filters, startFolder, acceptMode, fileMode,
                              viewMode);
}

QString UserGateway::chooseSaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    if (SaveFileNameSeam::isSet())
        return SaveFileNameSeam::answer({caption, folder, filter});
    return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
}
