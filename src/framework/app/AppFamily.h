#pragma once

#include "framework/Stores.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <Qt>

#include <functional>

class AbstractApp;
class AbstractRClickMenu;
class AbstractVorfallEdit;
class ButtonItem;
class ContextWidget;
class QObject;
class QWidget;
class TischKlasse;

// What the program knows of an App kind besides its classes: how its App and its windows are built,
// how a new event of it starts, and its titles. Every family states this once, in the registration
// file of its folder (apps/<kind>/<Kind>Family.cpp, opened with TAFEL_APP_FAMILY); the main window
// looks it up by kind. A field left empty: the kind has no window of that sort.
struct AppFamily
{
    // What every App is built with; the room builder and the seating plan App also take the tables and
    // seats of the room.
    struct AppArguments
    {
        QString appName;
        QString kursName;
        QString roomId;
        Stores stores;
        QObject* parent = nullptr;
        QList<TischKlasse*> tische;
        QList<QPointF> sitzPositionen;
    };
    struct RClickRequest
    {
        QPoint screenPos;
        QString id;
        QString kurs;
        AbstractApp* app = nullptr;
        QString appName;
        ButtonItem* button = nullptr;
    };

    using AppCreator = std::function<AbstractApp*(const AppArguments& arguments)>;
    using ContextFactory = std::function<ContextWidget*(const QString& appName, const QString& id,
                                                        const QString& kurs, const Stores& stores)>;
    using EditorFactory =
        std::function<AbstractVorfallEdit*(const QString& id, const QString& appName, const QString& bereich,
                                           const QString& vorfallId, const Stores& stores, QWidget* parent)>;
    using RClickFactory =
        std::function<AbstractRClickMenu*(const RClickRequest& request, const Stores& stores)>;
    // The kind's own fields of a new event; course, date and time are added by the caller.
    using NewEventValues = std::function<QHash<QString, QString>(MyModel* model, const QString& appName,
                                                                 const QString& bereich)>;

    // The type text of the kind's App elements ("Spezialtyp" Apps: their name).
    QString kind;
    // Empty: the program has no App of this kind.
    AppCreator app;
    // The App always runs under the kind's name, whatever name is asked for.
    bool fixedName = false;
    // The App puts the course's pupils on the desk.
    bool showsKursOnDesk = false;
    // One of the program's own Apps, which keep nothing in an App element: it is there in every
    // course, also where the data hold no element for it.
    bool alwaysOffered = false;

    ContextFactory context;
    EditorFactory editor;
    // The App name the editor gets whatever the App is called; empty: the App's own name.
    QString editorAppName;
    // The editor is a child of the main window (else a window of its own).
    bool editorInMainWindow = false;
    // The editor may start another App (newApplication) or change the rooms (roomsUpdaten).
    bool editorStartsApps = false;
    bool editorUpdatesRooms = false;
    RClickFactory rClick;
    QString rClickTitle;
    // Empty: a new record of this kind is the editor's own business, it opens without an event.
    NewEventValues newEvent;

    // The factories of the usual constructor shapes.
    template <class App> static AppCreator appOf()
    {
        return [](const AppArguments& a) -> AbstractApp* {
            return new App(a.appName, a.kursName, a.roomId, a.stores, a.parent);
        };
    }
    template <class Panel> static ContextFactory panelOf()
    {
        return [](const QString& appName, const QString& id, const QString& kurs,
                  const Stores& s) -> ContextWidget* { return new Panel(appName, id, kurs, s); };
    }
    template <class Editor> static EditorFactory editorOf()
    {
        return [](const QString& id, const QString& appName, const QString& bereich, const QString& vorfallId,
                  const Stores& s, QWidget* parent) -> AbstractVorfallEdit* {
            return new Editor(id, appName, bereich, vorfallId, s, parent);
        };
    }
    // The right-click panel at the button's place, shown while it is built, three buttons a row, no parent.
    template <class Panel> static RClickFactory rClickOf()
    {
        return [](const RClickRequest& r, const Stores& s) -> AbstractRClickMenu* {
            return new Panel(r.screenPos.x(), r.screenPos.y(), true, 3, r.id, r.kurs, r.app, s.model,
                             s.prefModel, r.button, s.scene, 0, Qt::WindowFlags());
        };
    }
    static NewEventValues fixedValues(const QHash<QString, QString>& values);
    // A new event holds the one value that the kind's editor family gives a new event.
    template <class Editor> static NewEventValues newEventOf()
    {
        return [](MyModel* model, const QString& appName, const QString& bereich) {
            const auto& editor = Editor::family;
            const QString value = editor.newValue ? editor.newValue(model, appName, bereich) : QString();
            return QHash<QString, QString>{{editor.valueKey, value}};
        };
    }
};

// The families of the program, installed from every family's registration file (AppFamilyList).
class AppFamilies
{
public:
    // The kind of an App: its type, or for "Spezialtyp" its name.
    static QString kindOf(const QString& type, const QString& appName);
    // Null for none (also for the empty kind).
    static const AppFamily* find(const QString& kind);
    // The families in the order they were installed (AppFamilyList: the order of their folders); a
    // test may put a stand-in into a field and restore the list afterwards.
    static QList<AppFamily>& all();
    using Registration = void (*)(AppFamily& family);
    // Appends the family each registration function fills in.
    static void install(const QList<Registration>& registrations);
    // A later family of a kind replaces the earlier one.
    static void add(const AppFamily& family);

    // A new event of the person's App of that type in that course with its kind's values, dated now;
    // empty when the kind makes no event on its own, without a course, or when the store could not
    // create it.
    static QString createNewEvent(MyModel* model, const QString& type, const QString& id,
                                  const QString& appName, const QString& bereich);
};

// Opens the registration function of the family in apps/<folder>/; the build collects every
// apps/*/*Family.cpp into AppFamilyList, which installs them.
#define TAFEL_APP_FAMILY(folder) void tafelAppFamily_##folder(AppFamily& family)
