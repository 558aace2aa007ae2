#pragma once

#include "framework/app/AppFamily.h"

#include <QString>
#include <QStringList>

// Builds the App of a kind from the kind's family; the main window asks for nothing else.
class AppFactory
{
public:
    using Arguments = AppFamily::AppArguments;
    using Creator = AppFamily::AppCreator;

    // The fourteen kinds of App.
    static QStringList kinds();
    static bool isKnownKind(const QString& kind);
    // The kinds that always run under their own name get it; the others keep the requested one.
    static QString instanceName(const QString& kind, const QString& requestedName);
    // The kinds whose Apps put the course's pupils on the desk.
    static bool showsKursOnDesk(const QString& kind);
    // The program's own Apps, there in every course whether the data hold an element for them or not.
    static bool isAlwaysOffered(const QString& kind);

    // Puts another App class in the kind's place (a test's stand-in); unregisterKind leaves the kind
    // without App.
    static void registerKind(const QString& kind, Creator creator);
    static void unregisterKind(const QString& kind);
    static bool canCreate(const QString& kind);
    // Null when the kind's family has no App.
    static AbstractApp* create(const QString& kind, const Arguments& arguments);
};
