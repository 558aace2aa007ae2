#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class AbstractApp;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QGraphicsScene;
class QObject;
class TischKlasse;

// Builds the App of a kind. Every App family registers one creator under its kind (the type
// text of its App element) in registerFamilies(); the main window asks for nothing else.
class AppFactory
{
public:
    // What every App is built with; the room builder and the seating plan App also take the
    // tables and seats of the room.
    struct Arguments
    {
        QString appName;
        QString kursName;
        QString roomId;
        MyModel* model = nullptr;
        MyRoomModel* roomModel = nullptr;
        MySchedModel* schedModel = nullptr;
        MyPrefModel* prefModel = nullptr;
        QGraphicsScene* scene = nullptr;
        QObject* parent = nullptr;
        QList<TischKlasse*> tische;
        QList<QPointF> sitzPositionen;
    };
    using Creator = std::function<AbstractApp*(const Arguments&)>;

    // The creator of an App class whose constructor takes the common arguments.
    template <typename App> static Creator standard()
    {
        return [](const Arguments& a) -> AbstractApp* {
            return new App(a.appName, a.kursName, a.roomId, a.model, a.roomModel, a.schedModel, a.prefModel,
                           a.scene, a.parent);
        };
    }

    // The fourteen kinds of App.
    static QStringList kinds();
    static bool isKnownKind(const QString& kind);
    // The kinds that always run under their own name get it; the others keep the requested one.
    static QString instanceName(const QString& kind, const QString& requestedName);
    // The kinds whose Apps put the course's pupils on the desk.
    static bool showsKursOnDesk(const QString& kind);

    // A later registration of a kind replaces the earlier one.
    static void registerKind(const QString& kind, Creator creator);
    static void unregisterKind(const QString& kind);
    static bool canCreate(const QString& kind);
    // Null when no family of the kind has been registered.
    static AbstractApp* create(const QString& kind, const Arguments& arguments);
};
