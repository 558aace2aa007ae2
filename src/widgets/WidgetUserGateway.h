#pragma once

#include "model/UserGateway.h"

// The stores' gateway shown by the program's widgets: MyMessageBox for every message and question,
// FileDialog for every file choice, the toolkit's save dialog for another target name.
class WidgetUserGateway : public UserGateway::Implementation
{
public:
    // Installs the one implementation of the process; a second call changes nothing. The program's
    // start and every test main above the stores call it before the first store is built.
    static void install();

    int ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QObject* parent,
            const QString& title, const QString& text, const QString& informativeText,
            const QList<int>& buttons) override;
    QString chooseFile(MyModel* model, MyPrefModel* prefs, QObject* sizeReference,
                       const UserGateway::FileRequest& request) override;
    QString chooseSaveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QObject* windowOf(QObject* object) override;
};
