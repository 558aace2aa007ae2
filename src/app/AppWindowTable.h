#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class AbstractApp;
class AbstractRClickMenu;
class AbstractVorfallEdit;
class ButtonItem;
class ContextWidget;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QGraphicsScene;
class QWidget;

// The one table from an App kind to the windows the main window builds for it: the context panel,
// the event editor with its wiring, the right-click panel with its title, and the values of a new
// event. Each App family adds its line in AppWindowTable.cpp; a kind without a line, or a column
// left empty, gets no window of that sort.
class AppWindowTable
{
public:
    struct Stores
    {
        MyModel* model = nullptr;
        MyRoomModel* roomModel = nullptr;
        MySchedModel* schedModel = nullptr;
        MyPrefModel* prefModel = nullptr;
        QGraphicsScene* scene = nullptr;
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

    using ContextFactory = std::function<ContextWidget*(const QString& appName, const QString& id,
                                                        const QString& kurs, const Stores& stores)>;
    using EditorFactory =
        std::function<AbstractVorfallEdit*(const QString& id, const QString& appName, const QString& bereich,
                                           const QString& vorfallId, const Stores& stores, QWidget* parent)>;
    using RClickFactory = std::function<AbstractRClickMenu*(const RClickRequest& request, const Stores& stores)>;
    // The kind's own fields of a new event; course, date and time are added by the caller.
    using NewEventValues =
        std::function<QHash<QString, QString>(MyModel* model, const QString& appName, const QString& bereich)>;

    struct Row
    {
        QString kind;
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
    };

    // The kind of an App: its type, or for "Spezialtyp" its name.
    static QString kindOf(const QString& type, const QString& appName);
    // The line of the kind; null for none (also for the empty kind).
    static const Row* find(const QString& kind);
    // The table itself, in the order of its lines; a test may put a stand-in into a column.
    static QList<Row>& rows();
};
