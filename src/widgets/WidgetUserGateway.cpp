/*
 * Connects the stores' gateway interface to the widget classes. A call that a store makes on
 * UserGateway arrives at the one object that install() registers, and is passed on unchanged to a
 * modal message box or file dialog, whose answer is the return value. The object holds no state of
 * its own.
 */
#include "widgets/WidgetUserGateway.h"

#include "widgets/FileDialog.h"
#include "widgets/MyMessageBox.h"

#include <QFileDialog>
#include <QWidget>

void WidgetUserGateway::install()
{
    // Built on the first call and kept until the process ends, so the registered pointer stays
    // valid.
    static WidgetUserGateway implementation;
    UserGateway::install(&implementation);
}

int WidgetUserGateway::ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference,
                           QObject* parent, const QString& title, const QString& text,
                           const QString& informativeText, const QList<int>& buttons)
{
    // A parent that is no widget becomes null here.
    return MyMessageBox::ask(icon, model, prefs, sizeReference, qobject_cast<QWidget*>(parent), title, text,
                             informativeText, buttons);
}

QString WidgetUserGateway::chooseFile(MyModel* model, MyPrefModel* prefs, QObject* sizeReference,
                                      const UserGateway::FileRequest& request)
{
    return FileDialog::choose(request.title, model, prefs, sizeReference, request.filters,
                              request.startFolder, request.acceptMode, request.fileMode, request.viewMode);
}

QString WidgetUserGateway::chooseSaveFileName(const QString& caption, const QString& folder,
                                              const QString& filter)
{
    // A cancelled dialog yields an empty string.
    return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
}

QObject* WidgetUserGateway::windowOf(QObject* object)
{
    QWidget* widget = qobject_cast<QWidget*>(object);
    // A null object ends here too, since qobject_cast passes null on.
    return widget ? widget->window() : nullptr;
}
